// The logging layer on its own: level names, the registry, the end loggers and the line pieces.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <fstream>
#include <regex>
#include <sstream>

#include "impl/BRXCompositeLogger.h"
#include "impl/BRXLoggerUtil.h"
#include "impl/ConsoleLogger.h"
#include "impl/FileLogger.h"

namespace {

using namespace qmo::brx::client::logger;

std::string ReadFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// A temporary log directory, handed to the file logger for the life of the fixture.
class LogDirectory : public ::testing::Test {
protected:
    void SetUp() override {
        char tmpl[] = "/tmp/brxlogXXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        dir_ = tmpl;
        FileLogger::set_log_directory(dir_);
    }
    void TearDown() override {
        FileLogger::set_log_directory("");
        unlink((dir_ + "/brxclient.log").c_str());
        rmdir(dir_.c_str());
    }
    std::string log_file() const { return ReadFile(dir_ + "/brxclient.log"); }
    std::string dir_;
};

// Records what reaches it, to see the registry's order.
class Recorder : public BRXLogger {
public:
    Recorder(std::vector<std::string>* seen, const char* name) : BRXLogger(kBRXLogTrace), seen_(seen), name_(name) {}
    void handle_log(BRXLogLevel, const std::string& text) override { seen_->push_back(name_ + ":" + text); }

private:
    std::vector<std::string>* seen_;
    std::string name_;
};

TEST(BRXLoggerUtil, LevelNamesAreExactAndCaseSensitive) {
    const std::pair<const char*, BRXLogLevel> cases[] = {
        {"TRACE", kBRXLogTrace}, {"DEBUG", kBRXLogDebug}, {"INFO", kBRXLogInfo}, {"WARNING", kBRXLogWarning},
        {"ERROR", kBRXLogError}, {"FATAL", kBRXLogFatal}, {"debug", kBRXLogOff}, {" DEBUG", kBRXLogOff},
        {"DEBUG ", kBRXLogOff},  {"", kBRXLogOff},        {"WARN", kBRXLogOff},
    };
    for (const auto& c : cases) EXPECT_EQ(BRXLoggerUtil::parse_log_string(c.first), c.second) << '"' << c.first << '"';
}

TEST(BRXCompositeLogger, KeepsTheFirstLoggerOfANameAndWalksInNameOrder) {
    BRXCompositeLogger composite;
    std::vector<std::string> seen;
    EXPECT_TRUE(composite.add_logger(new Recorder(&seen, "file"), "file"));
    EXPECT_TRUE(composite.add_logger(new Recorder(&seen, "console"), "console"));
    EXPECT_FALSE(composite.add_logger(new Recorder(&seen, "second file"), "file"));
    EXPECT_FALSE(composite.add_logger(nullptr, "other"));
    EXPECT_EQ(composite.logger_count(), 2u);
    composite.handle_log(kBRXLogInfo, "line");
    EXPECT_EQ(seen, (std::vector<std::string>{"console:line", "file:line"}));
}

TEST_F(LogDirectory, FileLoggerWritesUpToItsLevelOneLinePerCall) {
    FileLogger debug(kBRXLogDebug);
    for (int level = kBRXLogOff; level <= kBRXLogTrace; ++level)
        debug.handle_log(static_cast<BRXLogLevel>(level), "L" + std::to_string(level));
    EXPECT_EQ(log_file(), "L0\nL1\nL2\nL3\nL4\n");

    FileLogger off(kBRXLogOff);
    off.handle_log(kBRXLogFatal, "never");
    EXPECT_EQ(log_file().find("never"), std::string::npos);

    FileLogger::set_log_directory("");  // no writable path known: nothing is written, nothing fails
    debug.handle_log(kBRXLogFatal, "dropped");
    FileLogger::set_log_directory("/nonexistent/dir");
    debug.handle_log(kBRXLogFatal, "dropped");
    FileLogger::set_log_directory(dir_ + "/");
    EXPECT_EQ(FileLogger::log_path(), dir_ + "/brxclient.log");
    EXPECT_EQ(log_file().find("dropped"), std::string::npos);
}

TEST(ConsoleLogger, AndroidPrioritiesAndOutput) {
    const int expected[] = {7, 6, 5, 4, 3, 2};
    for (int level = 0; level < 6; ++level)
        EXPECT_EQ(ConsoleLogger::priority(static_cast<BRXLogLevel>(level)), expected[level]);

    char path[] = "/tmp/brxconsoleXXXXXX";
    int capture = mkstemp(path);
    ASSERT_GE(capture, 0);
    fflush(stderr);
    int saved = dup(2);
    dup2(capture, 2);
    ConsoleLogger info(kBRXLogInfo);
    info.handle_log(kBRXLogError, "shown");
    info.handle_log(kBRXLogDebug, "hidden");
    fflush(stderr);
    dup2(saved, 2);
    close(saved);
    close(capture);
    std::string out = ReadFile(path);
    unlink(path);
    EXPECT_EQ(out, "E/BRX_Client_Library: shown\n");
}

TEST(BRXLog, LinePieces) {
    std::regex stamp("BRX : \"\\d{4}\\.\\d{2}\\.\\d{2}\t\\d{2}:\\d{2}:\\d{2}\"\t");
    EXPECT_TRUE(std::regex_match(BRXLog::header(), stamp)) << BRXLog::header();
    EXPECT_STREQ(BRXLog::base_name("/a/b/BRXClientImpl.cpp"), "BRXClientImpl.cpp");
    EXPECT_STREQ(BRXLog::base_name("plain.cpp"), "plain.cpp");
    EXPECT_EQ(BRXLog::info("Connecting to IP : %s, Port : %d", "1.2.3.4", 80),
              "[INFO]\tConnecting to IP : 1.2.3.4, Port : 80");
    EXPECT_EQ(BRXLog::fatal("x"), "[FATAL]\tx");
    EXPECT_EQ(BRXLog::warning("x"), "[WARNING]\tx");
    EXPECT_EQ(BRXLog::trace("x"), "[TRACE]\tx");
    std::string long_text(20000, 'm');
    std::string cut = BRXLog::debug("%s", long_text.c_str());
    EXPECT_EQ(cut, "[DEBUG]\t" + std::string(10239, 'm'));
}

}  // namespace
