#include "CrashHandler.h"

#include <unistd.h>
#include <unwind.h>

#include <atomic>
#include <cstdio>
#include <cstring>

#include "stage/Log.h"
#include "stage/Settings.h"

namespace {
// The five crash signals, in installation order.
constexpr int kCrashSignals[] = {SIGILL, SIGABRT, SIGBUS, SIGFPE, SIGSEGV};
constexpr int kMaxSignal = 32;  // table room (signal numbers up to 31)

struct sigaction g_previous[kMaxSignal];  // written once, before any handler can run
std::atomic<bool> g_installed{false};
std::atomic<std::uint32_t> g_adjustment{CrashHandler::kUnknownAdjustment};

struct SnapshotState {
    std::uint32_t* out;
    std::uint16_t capacity;
    std::uint16_t count;
    std::uint32_t adjustment;
};

_Unwind_Reason_Code snapshotFrame(_Unwind_Context* context, void* arg) {
    auto* s = static_cast<SnapshotState*>(arg);
    const std::uintptr_t pc = _Unwind_GetIP(context);
    // The walk goes on to the end of the stack; frames beyond the capacity are skipped.
    if (pc != 0 && s->count < s->capacity) {
        s->out[s->count] = static_cast<std::uint32_t>(pc & ~static_cast<std::uintptr_t>(1)) - s->adjustment;
        ++s->count;
    }
    return _URC_NO_REASON;
}

void writeAll(int fd, const char* p, std::size_t n) {
    while (n > 0) {
        ssize_t w = ::write(fd, p, n);
        if (w < 0) {
            if (errno == EINTR) continue;
            return;
        }
        p += w;
        n -= static_cast<std::size_t>(w);
    }
}
}  // namespace

std::size_t CrashHandler::FormatSignalLine(int sig, char* buf, std::size_t size) {
    static constexpr char kPrefix[] = "[sigtest]Sending signal:";
    std::size_t n = 0;
    for (const char* p = kPrefix; *p && n + 1 < size; ++p) buf[n++] = *p;
    char digits[12];
    int d = 0;
    unsigned v = sig < 0 ? static_cast<unsigned>(-static_cast<long>(sig)) : static_cast<unsigned>(sig);
    do {
        digits[d++] = static_cast<char>('0' + v % 10);
        v /= 10;
    } while (v && d < 11);
    if (sig < 0 && n + 1 < size) buf[n++] = '-';
    while (d > 0 && n + 1 < size) buf[n++] = digits[--d];
    if (n + 1 < size) buf[n++] = '\n';
    if (n < size) buf[n] = '\0';
    return n;
}

void android_handle(int sig, siginfo_t* info, void* context) {
    const int savedErrno = errno;
    // The engine's log takes locks and allocates: the line goes straight to the log descriptor.
    char line[64];
    writeAll(STDERR_FILENO, line, CrashHandler::FormatSignalLine(sig, line, sizeof line));

    // The flag survives the process: the next run's settings load merges it.
    stage::Settings::raiseCrashFlag();
    errno = savedErrno;

    if (sig <= 0 || sig >= kMaxSignal) return;
    const struct sigaction& prev = g_previous[sig];
    if (prev.sa_flags & SA_SIGINFO) {
        if (prev.sa_sigaction) prev.sa_sigaction(sig, info, context);
        return;
    }
    // Default or ignore: returning lets the repeated fault (or the abort) end the process with the default
    // action, since ours was reset on delivery.
    if (prev.sa_handler == SIG_DFL || prev.sa_handler == SIG_IGN) return;
    prev.sa_handler(sig);
}

int GetCallStackSnapshot(std::uint16_t capacity, std::uint32_t* out) {
    SnapshotState s{out, capacity, 0, CrashHandler::LibraryAdjustment()};
    if (!out) s.capacity = 0;
    _Unwind_Backtrace(&snapshotFrame, &s);
    return s.count;
}

void CrashHandler::Install() {
    bool expected = false;
    if (!g_installed.compare_exchange_strong(expected, true)) return;

    // Everything the handler needs is made ready here: the flag's descriptor and the library adjustment.
    stage::Settings::armCrashFlag(kCrashFlagKey);
    LibraryAdjustment();

    for (int sig : kCrashSignals) {
        struct sigaction action;
        std::memset(&action, 0, sizeof action);
        sigemptyset(&action.sa_mask);
        // Extended information is taken so that a previous three-argument handler gets its real arguments.
        action.sa_sigaction = &android_handle;
        action.sa_flags = static_cast<int>(SA_RESETHAND | SA_SIGINFO);
        struct sigaction previous;
        std::memset(&previous, 0, sizeof previous);
        if (sigaction(sig, &action, &previous) == 0) g_previous[sig] = previous;
    }
}

bool CrashHandler::IsInstalled() {
    return g_installed.load();
}

struct sigaction CrashHandler::PreviousAction(int sig) {
    struct sigaction a;
    std::memset(&a, 0, sizeof a);
    a.sa_handler = SIG_DFL;
    if (sig > 0 && sig < kMaxSignal && g_installed.load()) a = g_previous[sig];
    return a;
}

std::uint32_t CrashHandler::ComputeLibraryAdjustment(const std::string& mapsPath, const std::string& libraryName) {
    FILE* f = std::fopen(mapsPath.c_str(), "r");
    if (!f) return 0;
    std::uint32_t adjustment = 0;
    char line[256];
    while (std::fgets(line, sizeof line, f)) {
        std::size_t len = std::strlen(line);
        if (len > 0 && line[len - 1] == '\n') line[--len] = '\0';
        if (len <= 10 || len < libraryName.size()) continue;
        if (std::strcmp(line + len - libraryName.size(), libraryName.c_str()) != 0) continue;
        std::size_t start = 0, end = 0, offset = 0;
        char r = 0, w = 0, x = 0, p = 0;
        if (std::sscanf(line, "%zx-%zx %c%c%c%c %zx", &start, &end, &r, &w, &x, &p, &offset) != 7) continue;
        if (r == 'r' && w == '-' && x == 'x') {
            adjustment = static_cast<std::uint32_t>(start - offset);
            break;
        }
    }
    std::fclose(f);
    return adjustment;
}

std::uint32_t CrashHandler::LibraryAdjustment() {
    std::uint32_t a = g_adjustment.load();
    if (a != kUnknownAdjustment) return a;
    // Addresses are kept in 32 bits: offsets inside the library survive the truncation (modular arithmetic).
    const std::uint32_t computed = ComputeLibraryAdjustment("/proc/self/maps", kLibraryName);
    if (!g_adjustment.compare_exchange_strong(a, computed)) return a;  // another thread was first
    a = computed;
    char text[64];
    std::snprintf(text, sizeof text, "Setting library adjustment to:%p",
                  reinterpret_cast<void*>(static_cast<std::uintptr_t>(a)));
    stage::platformLog(stage::LogDebug, "CallStackSaver()", text);
    return a;
}
