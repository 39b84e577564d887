#pragma once
// Engine logs: the printf-like engine log, recorded message boxes and the stand-in for the phone's system log.
// Every line is kept by LogCapture (the test driver reads and clears it); all of it is thread-safe.

#include <cstddef>
#include <string>
#include <vector>

namespace stage {

// Priorities of the phone's system log.
enum LogPriority {
    LogVerbose = 2,
    LogDebug = 3,
    LogInfo = 4,
    LogWarn = 5,
    LogError = 6,
    LogFatal = 7,
};

// printf-like engine log line (no trailing newline needed).
void log(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
// A message box: there is no window, so it is only recorded (and logged).
void messageBox(const std::string& text, const std::string& title);
// The phone's system log; prio 2..7 (out-of-range values are clamped).
void platformLog(int prio, const std::string& tag, const std::string& text);

struct MessageBoxRecord {
    std::string text;
    std::string title;
};

struct PlatformLogRecord {
    int prio = LogInfo;  // 2..7
    std::string tag;
    std::string text;
};

// What the logs produced since the last clear. Each list keeps at most kCapacity entries (the oldest are dropped),
// so a long host run does not grow without bound.
class LogCapture {
public:
    static constexpr std::size_t kCapacity = 100000;

    static LogCapture& shared();

    std::vector<std::string> lines() const;
    std::vector<MessageBoxRecord> messageBoxes() const;
    std::vector<PlatformLogRecord> platformLines() const;
    // Engine log lines containing `part`.
    std::size_t count(const std::string& part) const;
    bool contains(const std::string& part) const { return count(part) != 0; }
    void clear();

    // Copies every line to stderr as well (the desktop host turns this on; tests keep it off).
    void setEcho(bool on);
    bool echo() const;
    // Engine lines that begin with `prefix` and end with `suffix` are kept but not copied to stderr (the desktop
    // host's quiet log leaves out the texture cache's listing).
    struct Muted {
        std::string prefix;
        std::string suffix;
    };
    void setEchoMuted(std::vector<Muted> muted);

    // Used by the log functions.
    void addLine(std::string line);
    void addMessageBox(MessageBoxRecord r);
    void addPlatformLine(PlatformLogRecord r);

private:
    LogCapture() = default;
};

}  // namespace stage
