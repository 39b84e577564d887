// The crash handler in forked children (so the test process keeps its own signal actions), the crash flag across
// the process's death, chaining to earlier handlers, and the call-stack snapshot's library adjustment.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "CrashHandler.h"
#include "stage/FileUtils.h"
#include "stage/Settings.h"

namespace {

enum class Previous { Default, OneArg, ThreeArg };

// What the previous handlers report, written with write(2) only.
void say(const char* text) {
    (void)!::write(STDERR_FILENO, text, std::strlen(text));
}

void oneArgHandler(int) {
    say("prev1\n");
}

void threeArgHandler(int sig, siginfo_t* info, void* ctx) {
    // The chained call must carry the real information and context.
    say(info && info->si_signo == sig && ctx ? "prev3 ok\n" : "prev3 bad\n");
}

struct ChildRun {
    int status = 0;
    std::string err;  // the child's standard error
};

// Runs fn in a forked child with its standard error captured.
template <class Fn>
ChildRun runChild(Fn fn) {
    int fds[2];
    EXPECT_EQ(::pipe(fds), 0);
    pid_t pid = ::fork();
    if (pid == 0) {
        ::close(fds[0]);
        ::dup2(fds[1], STDERR_FILENO);
        struct rlimit noCore {
            0, 0
        };
        ::setrlimit(RLIMIT_CORE, &noCore);  // the deaths below leave no core files
        fn();
        ::_exit(0);
    }
    ::close(fds[1]);
    ChildRun r;
    char buf[512];
    ssize_t n;
    while ((n = ::read(fds[0], buf, sizeof buf)) > 0) r.err.append(buf, static_cast<std::size_t>(n));
    ::close(fds[0]);
    ::waitpid(pid, &r.status, 0);
    return r;
}

std::size_t occurrences(const std::string& text, const std::string& part) {
    std::size_t n = 0;
    for (std::size_t p = text.find(part); p != std::string::npos; p = text.find(part, p + 1)) ++n;
    return n;
}

class CrashHandlerTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/crash-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        m_dir = std::string(pattern) + "/";
    }
    void TearDown() override {
        stage::Settings::shared().reset();
        std::error_code ec;
        std::filesystem::remove_all(m_dir, ec);
    }
    // The child's start: the settings store in the test folder, as the application has it at launch.
    void openSettings() const {
        stage::FileUtils::shared().setWritablePath(m_dir);
        stage::Settings::shared().open(m_dir);
    }
    // The parent's view after the child's death: a fresh load merges the crash side file.
    bool crashFlagAfterRestart() const {
        stage::Settings::shared().open(m_dir);
        return stage::Settings::shared().getBool(CrashHandler::kCrashFlagKey, false);
    }

    std::string m_dir;
};

struct CrashCase {
    const char* name;
    int sig;
    Previous previous;
    bool realFault;  // a real fault instead of raise()
    const char* previousSays;
};

const CrashCase kCases[] = {
    {"SIGILL raised", SIGILL, Previous::Default, false, nullptr},
    {"SIGABRT raised", SIGABRT, Previous::Default, false, nullptr},
    {"SIGBUS raised", SIGBUS, Previous::Default, false, nullptr},
    {"SIGFPE after a one-argument handler", SIGFPE, Previous::OneArg, false, "prev1\n"},
    {"SIGSEGV after a three-argument handler", SIGSEGV, Previous::ThreeArg, false, "prev3 ok\n"},
    {"a real null dereference", SIGSEGV, Previous::Default, true, nullptr},
    {"a real division by zero", SIGFPE, Previous::Default, true, nullptr},
};

void install(const CrashCase& c) {
    // The previous action is exactly the case's (a sanitizer runtime may have installed its own).
    ::signal(c.sig, SIG_DFL);
    if (c.previous == Previous::OneArg) {
        ::signal(c.sig, oneArgHandler);
    } else if (c.previous == Previous::ThreeArg) {
        struct sigaction a {};
        a.sa_sigaction = threeArgHandler;
        a.sa_flags = SA_SIGINFO;
        sigemptyset(&a.sa_mask);
        ::sigaction(c.sig, &a, nullptr);
    }
    CrashHandler::Install();
}

// The faults are meant: the undefined-behaviour sanitizer must let them reach the signal handler.
__attribute__((no_sanitize("undefined"))) void fault(const CrashCase& c) {
    if (!c.realFault) {
        ::raise(c.sig);
        return;
    }
    if (c.sig == SIGSEGV) {
        volatile int* volatile p = nullptr;
        *p = 1;
    } else {
        volatile int zero = 0;
        volatile int seven = 7;  // 1 / x would be folded into a compare without a division
        volatile int x = seven / zero;
        (void)x;
    }
}

}  // namespace

TEST_F(CrashHandlerTest, EachSignalIsCaughtOnceFlaggedAndThenTakesItsDefaultAction) {
    for (const CrashCase& c : kCases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(m_dir + "settings.kv");
        ChildRun run = runChild([&] {
            openSettings();
            install(c);
            if (c.realFault) {
                fault(c);  // the handler returns, the fault repeats and the default action ends the child
            } else {
                fault(c);
                say("after the first\n");
                fault(c);  // reset to the default on the first delivery
            }
            say("survived\n");
        });
        ASSERT_TRUE(WIFSIGNALED(run.status)) << run.err;
        EXPECT_EQ(WTERMSIG(run.status), c.sig);
        const std::string line = "[sigtest]Sending signal:" + std::to_string(c.sig) + "\n";
        EXPECT_EQ(occurrences(run.err, line), 1u) << run.err;
        EXPECT_EQ(run.err.find("survived"), std::string::npos);
        if (!c.realFault) {
            EXPECT_NE(run.err.find("after the first"), std::string::npos) << run.err;
        }
        if (c.previousSays) {
            EXPECT_EQ(occurrences(run.err, c.previousSays), 1u) << run.err;
        }
        EXPECT_TRUE(crashFlagAfterRestart());
        stage::Settings::shared().reset();
    }
}

TEST_F(CrashHandlerTest, WithoutACrashTheFlagStaysUnset) {
    ChildRun run = runChild([&] {
        openSettings();
        CrashHandler::Install();
    });
    ASSERT_TRUE(WIFEXITED(run.status));
    EXPECT_FALSE(crashFlagAfterRestart());
}

TEST_F(CrashHandlerTest, OnlyTheFirstInstallSavesThePreviousActions) {
    // A second install must not save the handler itself as "previous" (it would then call itself forever).
    ChildRun run = runChild([&] {
        openSettings();
        ::signal(SIGFPE, oneArgHandler);
        CrashHandler::Install();
        CrashHandler::Install();
        struct sigaction prev = CrashHandler::PreviousAction(SIGFPE);
        say(prev.sa_handler == oneArgHandler ? "kept\n" : "replaced\n");
        struct sigaction now {};
        ::sigaction(SIGFPE, nullptr, &now);
        const bool ours = (now.sa_flags & SA_SIGINFO) && now.sa_sigaction == android_handle &&
                          (now.sa_flags & SA_RESETHAND) && sigisemptyset(&now.sa_mask);
        say(ours ? "installed\n" : "not installed\n");
    });
    ASSERT_TRUE(WIFEXITED(run.status));
    EXPECT_NE(run.err.find("kept"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("installed\n"), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find("not installed"), std::string::npos) << run.err;
}

TEST(CrashSignalLine, IsFormattedWithoutTheCLibrary) {
    char buf[64];
    struct Row {
        int sig;
        const char* text;
    };
    for (const Row& r : {Row{11, "[sigtest]Sending signal:11\n"}, Row{4, "[sigtest]Sending signal:4\n"},
                         Row{0, "[sigtest]Sending signal:0\n"}, Row{-6, "[sigtest]Sending signal:-6\n"}}) {
        std::size_t n = CrashHandler::FormatSignalLine(r.sig, buf, sizeof buf);
        EXPECT_EQ(std::string(buf, n), r.text);
    }
    // A short buffer is cut, never overrun.
    char small[8];
    std::size_t n = CrashHandler::FormatSignalLine(11, small, sizeof small);
    EXPECT_EQ(n, 7u);
    EXPECT_EQ(std::string(small), "[sigtes");
}

TEST(LibraryAdjustment, IsTheStartMinusTheOffsetOfTheFirstReadableExecutableMappingOfTheLibrary) {
    const std::string path = std::filesystem::temp_directory_path() / "maps-fixture.txt";
    struct Row {
        const char* name;
        const char* maps;
        std::uint32_t expected;
    };
    const Row rows[] = {
        {"executable mapping after a read-only one",
         "5a000000-5a001000 r--p 00000000 08:01 42 /data/app/lib/libgame.so\n"
         "5a001000-5a009000 r-xp 00001000 08:01 42 /data/app/lib/libgame.so\n"
         "5a009000-5a00a000 rw-p 00009000 08:01 42 /data/app/lib/libgame.so\n",
         0x5a000000u},
        {"other libraries are ignored",
         "10000000-10001000 r-xp 00000000 08:01 7 /system/lib/libc.so\n"
         "6b002000-6b003000 r-xp 00002000 08:01 9 /data/app/lib/libgame.so\n",
         0x6b000000u},
        {"a writable executable mapping does not count",
         "70000000-70001000 rwxp 00000000 08:01 9 /data/app/lib/libgame.so\n", 0u},
        {"the name must end the line", "70000000-70001000 r-xp 00000000 08:01 9 /data/app/lib/libgame.so.old\n", 0u},
        {"a short line is skipped", "libgame.so\n", 0u},
        {"an unparsable line is skipped", "zz r-xp what /data/app/lib/libgame.so\n", 0u},
        {"empty", "", 0u},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        std::ofstream(path) << r.maps;
        EXPECT_EQ(CrashHandler::ComputeLibraryAdjustment(path, "libgame.so"), r.expected);
    }
    std::filesystem::remove(path);
    EXPECT_EQ(CrashHandler::ComputeLibraryAdjustment("/nonexistent/maps", "libgame.so"), 0u);
}

TEST(CallStackSnapshot, FillsAtMostTheCapacityInnermostFirst) {
    // The test program is no libgame.so: the adjustment is 0 and the addresses are absolute (low 32 bits).
    EXPECT_EQ(CrashHandler::LibraryAdjustment(), 0u);
    std::uint32_t frames[63] = {};
    const int all = GetCallStackSnapshot(63, frames);
    EXPECT_GT(all, 2);
    EXPECT_LE(all, 63);
    std::uint32_t two[2] = {};
    EXPECT_EQ(GetCallStackSnapshot(2, two), 2);
    // The innermost frame is the same return point inside GetCallStackSnapshot for both walks.
    EXPECT_EQ(two[0], frames[0]);
    EXPECT_EQ(GetCallStackSnapshot(0, frames), 0);
    // Bit 0 (the Thumb bit) is cleared from every address.
    for (int i = 0; i < all; ++i) EXPECT_EQ(frames[i] & 1u, 0u);
}
