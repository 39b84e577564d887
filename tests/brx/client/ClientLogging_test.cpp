// The library's logging end to end, alone in its process: the log set-up is process-wide and only the
// gateway's first log-level notice counts.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <fstream>
#include <regex>
#include <sstream>

#include "ClientTestSupport.h"
#include "RealtimePeer.h"

namespace {

using namespace brxtest;
using realtime_peer::RealtimePeer;

const char* const kSecret = "hunter2-secret-token";

std::string ReadFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> out;
    std::stringstream s(text);
    std::string line;
    while (std::getline(s, line)) out.push_back(line);
    return out;
}

// Standard error into a file for the life of the object.
class StderrCapture {
public:
    StderrCapture() {
        char tmpl[] = "/tmp/brxstderrXXXXXX";
        fd_ = mkstemp(tmpl);
        path_ = tmpl;
        fflush(stderr);
        saved_ = dup(2);
        dup2(fd_, 2);
    }
    ~StderrCapture() {
        restore();
        unlink(path_.c_str());
    }
    void restore() {
        if (saved_ < 0) return;
        fflush(stderr);
        dup2(saved_, 2);
        close(saved_);
        close(fd_);
        saved_ = -1;
    }
    std::string text() {
        fflush(stderr);
        return ReadFile(path_);
    }

private:
    int fd_ = -1, saved_ = -1;
    std::string path_;
};

TEST(ClientLogging, OffUntilTheGatewaySaysThenUpToItsLevelWithoutSecrets) {
    char dir_template[] = "/tmp/brxclientlogXXXXXX";
    ASSERT_NE(mkdtemp(dir_template), nullptr);
    const std::string dir = dir_template;
    const std::string file = dir + "/brxclient.log";
    set_brx_log_directory(dir.c_str());
    StderrCapture console;

    RealtimePeer peer;
    ClientPtr client = NewClient();
    EventLog log(client.get());
    auto session = [&](const char* text, size_t round) {
        ASSERT_TRUE(client->connect("127.0.0.1", peer.port()));
        ASSERT_TRUE(log.wait_count(CONNECT, round));
        ASSERT_TRUE(peer.wait_connections(round));
        ReqLogin login;
        login.member_info = kSecret;
        ASSERT_TRUE(client->send(login));
        ForwardToRoomContents say;
        say.contents_message = text;
        ASSERT_TRUE(client->send(say));
        ASSERT_TRUE(log.wait_message(kForwardFromRoomContents, round));
    };

    // Before any notice nothing is written, whatever the level of the statement.
    session("quiet", 1);
    EXPECT_FALSE(std::ifstream(file).good());
    EXPECT_EQ(console.text().find("BRX_Client_Library"), std::string::npos);

    peer.send_log_level("DEBUG");
    peer.send_notice("after the notice");
    ASSERT_TRUE(log.wait_message(kNtfNotice));
    client->close(false);
    ASSERT_TRUE(log.wait_count(DISCONNECT));
    session("loud", 2);

    // A later notice changes nothing: the first loggers keep their level.
    peer.send_log_level("TRACE");
    peer.send_notice("second notice");
    ASSERT_TRUE(log.wait_message(kNtfNotice, 2));
    client->close(false);
    ASSERT_TRUE(log.wait_count(DISCONNECT, 2));
    log.clear();
    client.reset();
    console.restore();

    std::vector<std::string> lines = Lines(ReadFile(file));
    ASSERT_FALSE(lines.empty());
    std::regex shape(
        "BRX : \"\\d{4}\\.\\d{2}\\.\\d{2}\t\\d{2}:\\d{2}:\\d{2}\"\t[A-Za-z]+\\.cpp:\\d+,\t\\[\\w+\\] \t"
        "\\[(FATAL|ERROR|WARNING|INFO|DEBUG)\\]\t.*");
    for (const std::string& l : lines) EXPECT_TRUE(std::regex_match(l, shape)) << l;
    std::string all = ReadFile(file);
    EXPECT_EQ(all.find("[TRACE]"), std::string::npos);
    EXPECT_EQ(all.find(kSecret), std::string::npos);
    EXPECT_NE(all.find("[INFO]\tConnecting to IP : 127.0.0.1, Port : " + std::to_string(peer.port())),
              std::string::npos);
    EXPECT_NE(all.find("[send] \t[DEBUG]\tClient library received request"), std::string::npos);
    EXPECT_NE(all.find("[INFO]\tClient library disconnected"), std::string::npos);
    EXPECT_NE(all.find("ReqLogin Serializing"), std::string::npos);
    EXPECT_NE(all.find("ForwardFromRoomContents Deserializing"), std::string::npos);

    // The console got the same lines, one each, console first per statement.
    std::vector<std::string> shown = Lines(console.text());
    std::vector<std::string> ours;
    for (const std::string& l : shown)
        if (l.find("/BRX_Client_Library: ") == 1)
            ours.push_back(l.substr(std::string("X/BRX_Client_Library: ").size()));
    EXPECT_EQ(ours, lines);
    EXPECT_EQ(console.text().find(kSecret), std::string::npos);

    unlink(file.c_str());
    rmdir(dir.c_str());
}

}  // namespace
