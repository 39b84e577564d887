// The new-user wipe under real kills: a child process (a fork of this one) runs the wipe on a real settings file
// and is killed with SIGKILL before and after each change to that file; the file left must hold the old keys or
// the new ones, whole. The changes are seen by this program's own unlink(2) and rename(2), which the engine's
// calls reach before the C library's, so no product code knows of the test.
#include <dlfcn.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "CTitle.h"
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

// The keys of a settings file as written, read through the store itself (a fresh load of the folder).
Keys Read(const std::string& folder) {
    stage::Settings& s = stage::Settings::shared();
    s.reset(true);
    s.open(folder);
    Keys keys;
    for (const char* k : {"NickName", "ChannelName", "productsList", "HV_VERSION", "Notice_00", "Notice_01",
                          "Notice_03", "OP_BGM", "recent_zone_1"})
        if (s.has(k)) keys[k] = s.getString(k);
    s.reset(true);
    return keys;
}

class NewUserWipeKill : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "new-user-wipe-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder = pattern + "/";
    }
    void TearDown() override {
        stage::Settings::shared().reset();
        std::error_code ec;
        fs::remove_all(folder, ec);
    }

    void WriteOld() {
        stage::Settings& s = stage::Settings::shared();
        s.reset();
        s.open(folder);
        s.setString("NickName", "Tester");
        s.setString("ChannelName", "Zone One");
        s.setString("productsList", R"([{"inapp_id":"p1"}])");
        s.setBool("HV_VERSION", true);
        s.setDouble("Notice_00", 11);
        s.setDouble("Notice_01", 12);
        s.setDouble("Notice_03", 14);
        s.setString("recent_zone_1", "Zone Two");
        s.setBool("OP_BGM", false);
        s.reset(true);
    }

    // Runs the wipe in a child killed at the point; true when it was killed.
    bool WipeKilledAt(int point) {
        WriteOld();
        const pid_t child = ::fork();
        if (child == 0) {
            stage::Settings& s = stage::Settings::shared();
            s.open(folder);
            g_watched = s.filePath();
            g_killPoint = point;
            CTitle::WipeForNewUser();
            std::_Exit(0);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    }

    std::string folder;
};

TEST_F(NewUserWipeKill, AKillAtAnyChangeLeavesTheOldKeysOrTheNewOnes) {
    WriteOld();
    const Keys old = Read(folder);
    ASSERT_EQ(old.size(), 9u);
    Keys fresh = old;
    for (const char* gone : {"Notice_03", "OP_BGM", "recent_zone_1"}) fresh.erase(gone);

    int killed = 0;
    for (int point = 0; point < 64; ++point) {
        SCOPED_TRACE("kill point " + std::to_string(point));
        const bool wasKilled = WipeKilledAt(point);
        ASSERT_TRUE(fs::exists(folder + "settings.kv"));
        const Keys left = Read(folder);
        if (!wasKilled) {
            EXPECT_EQ(left, fresh) << "the wipe ran to its end";
            break;
        }
        ++killed;
        EXPECT_TRUE(left == old || left == fresh) << ::testing::PrintToString(left);
    }
    // Before and after its one replace of the file: the kill points were reached.
    EXPECT_EQ(killed, 2);
}

}  // namespace
