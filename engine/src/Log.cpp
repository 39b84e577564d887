/*
 * Formats log messages and keeps the newest ones in memory, with optional echo to stderr. Engine
 * lines, message boxes and platform lines go into separate capped lists, which LogCapture can read
 * back or clear. The state sits behind one non-recursive mutex that each LogCapture accessor
 * locks, so none of them may call another while holding it.
 */
#include "stage/Log.h"

#include <cstdarg>
#include <cstdio>
#include <deque>
#include <mutex>
#include <utility>
#include <vector>

namespace stage {

namespace {
struct CaptureState {
    std::mutex mutex;
    std::deque<std::string> lines;
    std::deque<MessageBoxRecord> boxes;
    std::deque<PlatformLogRecord> platform;
    bool echo = false;
    std::vector<LogCapture::Muted> muted;  // engine lines kept but not copied to stderr
};

CaptureState& state() {
    // Built on first use, so logging also works during the static initialisation of other files.
    static CaptureState s;
    return s;
}

template <class T>
void pushCapped(std::deque<T>& list, T value) {
    // Drops the oldest entry to make room. The caller must hold the mutex.
    if (list.size() >= LogCapture::kCapacity) list.pop_front();
    list.push_back(std::move(value));
}

constexpr char kPriorityLetters[] = "??VDIWEF";  // index = priority 2..7
}  // namespace

void log(const char* fmt, ...) {
    char small[512];
    va_list args;
    va_start(args, fmt);
    va_list copy;
    // The first vsnprintf uses up args, so the second pass for long text needs its own copy.
    va_copy(copy, args);
    int n = std::vsnprintf(small, sizeof small, fmt, args);
    va_end(args);
    std::string line;
    if (n < 0) {
        // On a formatting error the raw format string is logged, so the message is not lost.
        line = fmt;
    } else if (static_cast<std::size_t>(n) < sizeof small) {
        line.assign(small, static_cast<std::size_t>(n));
    } else {
        // The extra byte is for the terminator vsnprintf writes, cut off again below: 600
        // characters need 601. Text of exactly 512 characters also comes this way, as small holds
        // 511 plus the terminator.
        line.resize(static_cast<std::size_t>(n) + 1);
        std::vsnprintf(line.data(), line.size(), fmt, copy);
        line.resize(static_cast<std::size_t>(n));
    }
    va_end(copy);
    while (!line.empty() && line.back() == '\n') line.pop_back();
    LogCapture::shared().addLine(std::move(line));
}

void messageBox(const std::string& text, const std::string& title) {
    // Nothing is displayed: the box is recorded, then also logged as a normal line.
    LogCapture::shared().addMessageBox({text, title});
    log("messageBox [%s] %s", title.c_str(), text.c_str());
}

void platformLog(int prio, const std::string& tag, const std::string& text) {
    // addPlatformLine uses prio as an unchecked index into kPriorityLetters, so it must be within
    // 2 to 7 by then.
    if (prio < LogVerbose) prio = LogVerbose;
    if (prio > LogFatal) prio = LogFatal;
    LogCapture::shared().addPlatformLine({prio, tag, text});
}

LogCapture& LogCapture::shared() {
    static LogCapture capture;
    return capture;
}

std::vector<std::string> LogCapture::lines() const {
    std::lock_guard<std::mutex> lock(state().mutex);
    // Returns a copy made under the lock, so the caller can walk it while other threads log.
    return {state().lines.begin(), state().lines.end()};
}

std::vector<MessageBoxRecord> LogCapture::messageBoxes() const {
    std::lock_guard<std::mutex> lock(state().mutex);
    return {state().boxes.begin(), state().boxes.end()};
}

std::vector<PlatformLogRecord> LogCapture::platformLines() const {
    std::lock_guard<std::mutex> lock(state().mutex);
    return {state().platform.begin(), state().platform.end()};
}

// Counts matching lines, not occurrences, and only among lines still kept.
std::size_t LogCapture::count(const std::string& part) const {
    std::lock_guard<std::mutex> lock(state().mutex);
    std::size_t n = 0;
    for (const auto& l : state().lines)
        if (l.find(part) != std::string::npos) ++n;
    return n;
}

void LogCapture::clear() {
    std::lock_guard<std::mutex> lock(state().mutex);
    // The echo switch and the muted list survive a clear.
    state().lines.clear();
    state().boxes.clear();
    state().platform.clear();
}

void LogCapture::setEcho(bool on) {
    std::lock_guard<std::mutex> lock(state().mutex);
    state().echo = on;
}

void LogCapture::setEchoMuted(std::vector<Muted> muted) {
    std::lock_guard<std::mutex> lock(state().mutex);
    state().muted = std::move(muted);
}

bool LogCapture::echo() const {
    std::lock_guard<std::mutex> lock(state().mutex);
    return state().echo;
}

void LogCapture::addLine(std::string line) {
    std::lock_guard<std::mutex> lock(state().mutex);
    bool muted = false;
    // Prefix and suffix must not overlap: "ab" with "bc" does not mute "abc", which is shorter
    // than 4.
    for (const Muted& m : state().muted)
        muted = muted ||
                (line.size() >= m.prefix.size() + m.suffix.size() && line.compare(0, m.prefix.size(), m.prefix) == 0 &&
                 line.compare(line.size() - m.suffix.size(), m.suffix.size(), m.suffix) == 0);
    if (state().echo && !muted) std::fprintf(stderr, "stage: %s\n", line.c_str());
    // Muted lines are still stored. The move must come after the echo, which reads the line.
    pushCapped(state().lines, std::move(line));
}

void LogCapture::addMessageBox(MessageBoxRecord r) {
    std::lock_guard<std::mutex> lock(state().mutex);
    pushCapped(state().boxes, std::move(r));
}

void LogCapture::addPlatformLine(PlatformLogRecord r) {
    std::lock_guard<std::mutex> lock(state().mutex);
    // Muting is not consulted here; it covers engine lines only.
    if (state().echo) std::fprintf(stderr, "%c/%s: %s\n", kPriorityLetters[r.prio], r.tag.c_str(), r.text.c_str());
    pushCapped(state().platform, std::move(r));
}

}  // namespace stage
