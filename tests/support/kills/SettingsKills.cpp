/*
 * Interposes unlink and rename so that a forked child can die around a chosen change of one
 * watched file, after which the parent checks what is left on disk. RunKilledAt arms the watch
 * through globals that only the child sets, and Changing, called on both sides of the real call,
 * counts and kills. KillAtEachPoint repeats this with rising points until a child exits by itself.
 */
#include "SettingsKills.h"

#include <dlfcn.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "stage/Settings.h"

namespace {

std::string g_watched;  // the settings file, in the child
int g_killPoint = -1;   // 2 * n: before the n-th change of it, 2 * n + 1: after it; -1: none
int g_changes = 0;

void Changing(const char* path, bool after) {
    if (g_watched.empty() || !path || g_watched != path) return;
    // Changes count from 0: with g_killPoint 3 the first change passes as 0 and 1, then the second
    // computes 2 * 1 + 1 = 3 after its call and kills.
    if (g_killPoint == 2 * g_changes + (after ? 1 : 0)) ::kill(::getpid(), SIGKILL);
    if (after) ++g_changes;
}

}  // namespace

extern "C" int unlink(const char* path) {
    // RTLD_NEXT skips this definition; calling unlink by name would recurse.
    static auto* real = reinterpret_cast<int (*)(const char*)>(::dlsym(RTLD_NEXT, "unlink"));
    Changing(path, false);
    const int r = real(path);
    Changing(path, true);
    return r;
}

extern "C" int rename(const char* from, const char* to) {
    static auto* real = reinterpret_cast<int (*)(const char*, const char*)>(::dlsym(RTLD_NEXT, "rename"));
    // Only the target is compared, so moving another file onto the watched path is one change.
    Changing(to, false);
    const int r = real(from, to);
    Changing(to, true);
    return r;
}

namespace settingskills {

std::string NewFolder(const char* prefix) {
    std::string pattern = (std::filesystem::temp_directory_path() / (std::string(prefix) + "-XXXXXX")).string();
    if (!::mkdtemp(pattern.data())) return "";
    return pattern + "/";
}

bool RunKilledAt(const std::string& folder, int point, const std::function<void()>& write) {
    const pid_t child = ::fork();
    if (child == 0) {
        stage::Settings& s = stage::Settings::shared();
        s.open(folder);
        // Set after open, so nothing open does to the file is counted.
        g_watched = s.filePath();
        g_killPoint = point;
        write();
        // Skips the exit handlers and static destructors inherited from the parent's test run.
        std::_Exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status) || (WIFEXITED(status) && WEXITSTATUS(status) == 0)) << "status " << status;
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

Keys Read(const std::string& folder, std::initializer_list<const char*> names) {
    stage::Settings& s = stage::Settings::shared();
    s.reset(true);
    s.open(folder);
    // An absent key gets no entry, so it differs from one holding an empty string.
    Keys keys;
    for (const char* k : names)
        if (s.has(k)) keys[k] = s.getString(k);
    s.reset(true);
    return keys;
}

void KillSuite::SetUp() {
    folder = NewFolder(m_prefix);
    ASSERT_FALSE(folder.empty());
}

void KillSuite::TearDown() {
    stage::Settings::shared().reset();
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
}

int KillAtEachPoint(const std::string& folder, const Sweep& sweep, const Keys& old, const Keys& done) {
    constexpr int kPoints = 64;  // far more than the changes of one write
    int killed = 0;
    for (int point = 0; point < kPoints; ++point) {
        SCOPED_TRACE("kill point " + std::to_string(point));
        sweep.writeOld();
        const bool wasKilled = RunKilledAt(folder, point, sweep.write);
        if (!std::filesystem::exists(folder + "settings.kv")) {
            ADD_FAILURE() << "the settings file is gone";
            return killed;
        }
        const Keys left = sweep.read();
        // A write with two changes is killed at points 0 to 3, ends by itself at 4 and returns 4.
        if (!wasKilled) {
            EXPECT_EQ(left, done) << "the write ran to its end";
            return killed;
        }
        ++killed;
        EXPECT_TRUE(left == old || left == done) << ::testing::PrintToString(left);
    }
    ADD_FAILURE() << "the write never ran to its end";
    return killed;
}

}  // namespace settingskills
