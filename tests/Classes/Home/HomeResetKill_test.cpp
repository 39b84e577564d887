// The club settings reset under real kills: a child process (a fork of this one) runs the reset on a real settings
// file and is killed with SIGKILL before and after each change to that file; the file left must hold the user's
// old keys or the reset's kept ones, whole. The changes are seen by this program's own unlink(2) and rename(2),
// which the engine's calls reach before the C library's, so no product code knows of the test.
#include <dlfcn.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

#include "CHome.h"
#include "stage/FileUtils.h"
#include "stage/Settings.h"

namespace fs = std::filesystem;

namespace {

std::string g_watched;  // the settings file, in the child
int g_killPoint = -1;   // 2 * n: before the n-th change of it, 2 * n + 1: after it; -1: none
int g_changes = 0;

void Changing(const char* path, bool after) {
    if (g_watched.empty() || !path || g_watched != path) return;
    if (g_killPoint == 2 * g_changes + (after ? 1 : 0)) ::kill(::getpid(), SIGKILL);
    if (after) ++g_changes;
}

}  // namespace

extern "C" int unlink(const char* path) {
    static auto* real = reinterpret_cast<int (*)(const char*)>(::dlsym(RTLD_NEXT, "unlink"));
    Changing(path, false);
    const int r = real(path);
    Changing(path, true);
    return r;
}

extern "C" int rename(const char* from, const char* to) {
    static auto* real = reinterpret_cast<int (*)(const char*, const char*)>(::dlsym(RTLD_NEXT, "rename"));
    Changing(to, false);
    const int r = real(from, to);
    Changing(to, true);
    return r;
}

namespace {

using Keys = std::map<std::string, std::string>;

constexpr const char* kSeen[] = {
    "NickName",         "ChannelName", "productsList", "HV_VERSION",       "recent_zone_1",
    "recent_zone_2",    "Notice_00",   "Notice_01",    "ChannelTeamName0", "ChannelTeamName1",
    "ChannelTeamName4", "id",          "OP_BGM"};

// The keys of a settings file as written, read through the store itself (a fresh load of the folder).
Keys Read(const std::string& folder) {
    stage::Settings& s = stage::Settings::shared();
    s.reset(true);
    s.open(folder);
    Keys keys;
    for (const char* k : kSeen)
        if (s.has(k)) keys[k] = s.getString(k);
    s.reset(true);
    return keys;
}

class HomeResetKill : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "home-reset-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder = pattern + "/";
    }
    void TearDown() override {
        stage::Settings::shared().reset();
        std::error_code ec;
        fs::remove_all(folder, ec);
    }

    void WriteOld() {
        // A fresh file: the reset of an unopened store leaves the last run's file, whose keys would mix in.
        std::error_code ec;
        fs::remove(folder + "settings.kv", ec);
        stage::Settings& s = stage::Settings::shared();
        s.reset();
        s.open(folder);
        s.setString("NickName", "Tester");
        s.setString("ChannelName", "Zone One");
        s.setString("productsList", "p1,p2");
        s.setBool("HV_VERSION", true);
        s.setInt("recent_zone_1", 11);
        s.setDouble("Notice_00", 1700000001.0);
        s.setDouble("Notice_01", 1700000100.0);
        s.setString("ChannelTeamName4", "Fifth");
        s.setString("id", "member");
        s.setBool("OP_BGM", false);
        s.reset(true);
    }

    // Runs the reset in a child killed at the point; true when it was killed there.
    bool ResetKilledAt(int point) {
        WriteOld();
        const pid_t child = ::fork();
        if (child == 0) {
            stage::FileUtils::shared().setWritablePath(folder);
            stage::Settings& s = stage::Settings::shared();
            s.open(folder);
            g_watched = s.filePath();
            g_killPoint = point;
            CHome::ResetUserSetting(false);
            std::_Exit(0);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        EXPECT_TRUE(WIFSIGNALED(status) || (WIFEXITED(status) && WEXITSTATUS(status) == 0)) << "status " << status;
        return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    }

    std::string folder;
};

TEST_F(HomeResetKill, AKillAtAnyChangeLeavesTheUsersKeysOrTheKeptOnes) {
    WriteOld();
    const Keys old = Read(folder);
    ASSERT_EQ(old.size(), 10u);
    // What the reset keeps of them: the device's keys, the second zone as 0, the first team name moved to index 0;
    // the club's own keys ("id", "OP_BGM") gone.
    const Keys kept = {{"NickName", "Tester"},      {"ChannelName", "Zone One"}, {"productsList", "p1,p2"},
                       {"HV_VERSION", "true"},      {"recent_zone_1", "11"},     {"recent_zone_2", "0"},
                       {"Notice_00", "1700000001"}, {"Notice_01", "1700000100"}, {"ChannelTeamName0", "Fifth"}};

    int killed = 0;
    for (int point = 0; point < 64; ++point) {
        SCOPED_TRACE("kill point " + std::to_string(point));
        const bool wasKilled = ResetKilledAt(point);
        ASSERT_TRUE(fs::exists(folder + "settings.kv")) << "the user's settings file is gone";
        const Keys left = Read(folder);
        if (!wasKilled) {
            EXPECT_EQ(left, kept) << "the reset ran to its end";
            break;
        }
        ++killed;
        EXPECT_TRUE(left == old || left == kept) << ::testing::PrintToString(left);
    }
    // Before and after its one replace of the file: the kill points were reached.
    EXPECT_EQ(killed, 2);
}

}  // namespace
