#pragma once
// The crash signal handler and the call-stack snapshot. The handler runs on whichever thread faulted, so it does
// only what is safe in a signal handler: a pre-formatted write(2) to the log, the pre-armed crash flag of the
// settings store (written with write(2) and fsync(2)), and the hand-over to the action installed before it.

#include <signal.h>

#include <cstdint>
#include <string>

// The crash handler; installed by the application's constructor for SIGILL, SIGABRT, SIGBUS, SIGFPE and SIGSEGV.
void android_handle(int sig, siginfo_t* info, void* context);

// At most `capacity` return addresses of the calling thread's stack, innermost first, relative to the library
// adjustment; returns how many were stored.
int GetCallStackSnapshot(std::uint16_t capacity, std::uint32_t* out);

class CrashHandler {
public:
    // The library's own shared-object file name (its 10 characters are relied on).
    static constexpr const char* kLibraryName = "libgame.so";
    static constexpr const char* kCrashFlagKey = "AppErrToast";
    static constexpr std::uint32_t kUnknownAdjustment = 0xFFFFFFFFu;

    // Installs the handler for the five signals, each with an empty mask and reset-to-default on delivery, and
    // saves the actions installed before. Only the first call installs; later ones change nothing. Also arms
    // the crash flag and computes the library adjustment, so the handler needs neither files nor locks.
    static void Install();
    static bool IsInstalled();
    // The action saved for a signal before the handler was installed (SIG_DFL when none was saved).
    static struct sigaction PreviousAction(int sig);

    // The load base of the library's executable mapping (its start minus its file offset), computed once from
    // "/proc/self/maps" and logged once; 0 when no such mapping exists.
    static std::uint32_t LibraryAdjustment();
    // The same search over any maps file, for a library file name; 0 when nothing qualifies.
    static std::uint32_t ComputeLibraryAdjustment(const std::string& mapsPath, const std::string& libraryName);

    // "[sigtest]Sending signal:<n>\n" into `buf` without the C library's formatting; returns its length.
    static std::size_t FormatSignalLine(int sig, char* buf, std::size_t size);
};
