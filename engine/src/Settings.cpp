/*
 * Keeps typed key/value settings in memory and mirrors them to one text file that is rewritten
 * whole after a change. The first access opens the file lazily through ensureOpenLocked(); until a
 * writable path is known, values live in memory alone. Methods ending in Locked expect the caller
 * to hold m_mutex, which is not recursive, so they must not call the locking public methods. A
 * crash flag takes a second route: armLocked() prepares a line and an open descriptor,
 * raiseCrashFlag() writes that line from a signal handler, and the next loadLocked() merges it
 * into the settings.
 */
#include "stage/Settings.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <vector>

#include "stage/FileWrite.h"
#include "stage/FileUtils.h"
#include "stage/Log.h"

namespace stage {

namespace {
constexpr const char* kFileName = "settings.kv";
constexpr const char* kCrashSuffix = ".crash";
// Version 2 files end with kEndLine, so a file cut short is told from a whole one; version 1 files (no end line)
// are still read as they are.
constexpr const char* kHeader = "#stage-settings 2\n";
// The same text as kHeader without its line break, because readLines() compares lines after
// std::getline() has removed the break. The two must change together, or files written here would
// be read as version 1.
constexpr const char* kHeaderV2 = "#stage-settings 2";
constexpr const char* kEndLine = "#end";
constexpr const char* kDamagedSuffix = ".damaged";
// A tag added here also needs a case in validFor(), whose default rejects the line.
constexpr const char kTags[] = "bifds";  // bool, int, float, double, string

// The crash flag lives outside the object: the signal path reads only these.
constexpr std::size_t kCrashLineMax = 1024;
// Holds the finished, already escaped line, so that raising the flag needs no string work.
// armLocked() refuses a line longer than this buffer.
char g_crashLine[kCrashLineMax];
std::size_t g_crashLen = 0;
std::atomic<int> g_crashFd{-1};

// An empty path stays empty instead of becoming "/", since an empty m_folder is what marks the
// memory-only state.
std::string withSlash(const std::string& p) {
    if (p.empty() || p.back() == '/') return p;
    return p + "/";
}

// Backslash, tab, line breaks and other control bytes are escaped so one entry is one line.
std::string escape(const std::string& s) {
    static const char hex[] = "0123456789abcdef";
    std::string out;
    out.reserve(s.size());
    // A line that starts with '#' is a comment: a key starting with one is written escaped.
    std::size_t from = 0;
    // The key "#a" is written as "\x23a", and unescape() turns it back into "#a". Values pass
    // through here too, where the extra escape does no harm.
    if (!s.empty() && s[0] == '#') {
        out += "\\x23";
        from = 1;
    }
    // The unsigned type matters: bytes from 0x80 up compare as large numbers and fall through to
    // the plain copy, so UTF-8 text is stored unchanged.
    for (unsigned char c : s.substr(from)) {
        switch (c) {
            case '\\':
                out += "\\\\";
                break;
            case '\t':
                out += "\\t";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            default:
                // Writes two hex digits, high half first: byte 0x1B gives "\x1b".
                if (c < 0x20 || c == 0x7F) {
                    out += "\\x";
                    out += hex[c >> 4];
                    out += hex[c & 15];
                } else {
                    out += static_cast<char>(c);
                }
        }
    }
    return out;
}

// Returns -1 for a character that is no hex digit, which unescape() uses to reject the line.
int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Reverses escape(). On false, out holds the part decoded so far, so a caller must drop it.
bool unescape(const std::string& s, std::string& out) {
    out.clear();
    for (std::size_t i = 0; i < s.size(); ++i) {
        char c = s[i];
        if (c != '\\') {
            out += c;
            continue;
        }
        // A lone backslash at the end has nothing to escape, as when a line was cut there.
        if (++i >= s.size()) return false;
        switch (s[i]) {
            case '\\':
                out += '\\';
                break;
            case 't':
                out += '\t';
                break;
            case 'n':
                out += '\n';
                break;
            case 'r':
                out += '\r';
                break;
            case 'x': {
                // Here i stands on the 'x', so both digits must lie at i + 1 and i + 2. For "\x4"
                // the check fails before anything is read past the end.
                if (i + 2 >= s.size()) return false;
                int hi = hexDigit(s[i + 1]), lo = hexDigit(s[i + 2]);
                if (hi < 0 || lo < 0) return false;
                out += static_cast<char>(hi * 16 + lo);
                i += 2;
                break;
            }
            default:
                return false;
        }
    }
    return true;
}

// from_chars() does not accept a leading plus, so it is stepped over first. The whole text must be
// consumed: "12px" and "2.7" fail, and so does a number too large for long long.
bool parseInt(const std::string& s, long long& out) {
    if (s.empty()) return false;
    const char* b = s.data();
    if (*b == '+') ++b;
    auto r = std::from_chars(b, s.data() + s.size(), out);
    return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

// Works like parseInt() for floating point, and also refuses "inf" and "nan", which from_chars()
// would accept.
bool parseNumber(const std::string& s, double& out) {
    if (s.empty()) return false;
    const char* b = s.data();
    if (*b == '+') ++b;
    auto r = std::from_chars(b, s.data() + s.size(), out);
    return r.ec == std::errc() && r.ptr == s.data() + s.size() && std::isfinite(out);
}

// Takes true and false in any letter case, or a number where anything but zero is true: "0.0"
// gives false, "2" gives true.
bool parseBool(const std::string& s, bool& out) {
    if (strcasecmp(s.c_str(), "true") == 0) {
        out = true;
        return true;
    }
    if (strcasecmp(s.c_str(), "false") == 0) {
        out = false;
        return true;
    }
    double d = 0;
    if (!parseNumber(s, d)) return false;
    out = d != 0;
    return true;
}

// A stored value must read back as its own tag.
bool validFor(char type, const std::string& text) {
    // The parsed results are thrown away; what counts is whether the text parses.
    long long i = 0;
    double d = 0;
    bool b = false;
    switch (type) {
        case 'b':
            return text == "true" || text == "false" || parseBool(text, b);
        case 'i':
            return parseInt(text, i);
        case 'f':
        case 'd':
            return parseNumber(text, d);
        case 's':
            return true;
        default:
            return false;
    }
}

// Formatting in the value's own type keeps the text short: 0.1f becomes "0.1", while the same
// value widened to double would need many more digits. The buffer has ample room for float and
// double.
template <class T>
std::string formatNumber(T v) {
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, v);  // shortest form that reads back exactly
    return std::string(buf, r.ptr);
}

struct ParsedLine {
    std::string key;
    char type = 's';
    std::string text;
};

// Splits "key, tab, tag, tab, value". For a key "vol" with tag f, t1 is 3 and t2 is 5, so the tag
// is the single character at 4. Tabs inside keys and values are escaped, so a third raw tab means
// a broken line.
bool parseLine(const std::string& line, ParsedLine& out) {
    std::size_t t1 = line.find('\t');
    if (t1 == std::string::npos) return false;
    std::size_t t2 = line.find('\t', t1 + 1);
    if (t2 == std::string::npos || t2 != t1 + 2) return false;
    if (line.find('\t', t2 + 1) != std::string::npos) return false;
    out.type = line[t1 + 1];
    // strchr() also finds the terminating zero of kTags, so a zero byte as tag has to be refused
    // separately.
    if (std::strchr(kTags, out.type) == nullptr || out.type == '\0') return false;
    if (!unescape(line.substr(0, t1), out.key) || !unescape(line.substr(t2 + 1), out.text)) return false;
    return validFor(out.type, out.text);
}

// What reading one file found.
struct ReadResult {
    bool opened = false;   // false: the file could not be opened (a missing file gives nothing)
    bool damaged = false;  // bad lines were skipped, or a version-2 file lacks its end line
};

// Reads every good line of a file. In a version-2 file that is cut short (no end line) the last line is dropped
// when it is unterminated, since its value may have lost its end.
template <class Fn>
ReadResult readLines(const std::string& path, Fn&& onEntry) {
    ReadResult r;
    std::ifstream in(path, std::ios::binary);
    if (!in) return r;
    r.opened = true;
    std::vector<std::string> lines;
    std::string line;
    bool lastTerminated = true;
    while (std::getline(in, line)) {
        // getline() sets eof when it runs out of input before finding a line break, so after the
        // loop this tells whether the last line was complete.
        lastTerminated = !in.eof();
        lines.push_back(line);
    }
    // The version is taken from the first line alone, with or without a carriage return. The crash
    // side file has no header, so it is read under the version 1 rules and needs no end line.
    bool v2 = !lines.empty() && (lines[0] == kHeaderV2 || lines[0] == std::string(kHeaderV2) + "\r");
    bool ended = false;
    int bad = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::string& l = lines[i];
        // escape() writes a carriage return inside a value as "\r", so a raw one at the end can
        // only belong to the line ending.
        if (!l.empty() && l.back() == '\r') l.pop_back();
        // Must come before the '#' test, which would skip the end line as a comment, and before
        // the unterminated test, so an end line without its line break still counts.
        if (l == kEndLine) {
            ended = true;
            continue;
        }
        if (l.empty() || l[0] == '#') continue;
        // Without this, a value 125 cut down to 12 would still parse and be taken as a good
        // setting.
        if (v2 && i + 1 == lines.size() && !lastTerminated) {
            ++bad;  // cut inside its value
            continue;
        }
        ParsedLine p;
        if (parseLine(l, p))
            onEntry(p);
        else
            ++bad;
    }
    if (bad) log("settings: %d bad line(s) skipped in %s", bad, path.c_str());
    if (v2 && !ended) log("settings: %s is cut short (no end line)", path.c_str());
    r.damaged = bad > 0 || (v2 && !ended);
    return r;
}

// Keeps a damaged settings file beside it before anything rewrites it; an earlier copy is never overwritten, so
// the first damage found stays readable.
void keepDamagedCopy(const std::string& path) {
    const std::string copy = path + kDamagedSuffix;
    std::error_code ec;
    // When the copy already exists the new damage is not copied, so repeated loads of a damaged
    // file leave the first copy as it is.
    if (std::filesystem::exists(copy, ec)) return;
    std::filesystem::copy_file(path, copy, ec);
    if (ec)
        log("settings: cannot keep a copy of damaged %s: %s", path.c_str(), ec.message().c_str());
    else
        log("settings: damaged %s kept as %s", path.c_str(), copy.c_str());
}

// Takes the descriptor out of the atomic before closing it, so a later raiseCrashFlag() finds -1
// and does nothing. Calling it again is harmless.
void closeCrashFd() {
    int fd = g_crashFd.exchange(-1);
    if (fd >= 0) ::close(fd);
}
}  // namespace

Settings& Settings::shared() {
    static Settings s;
    return s;
}

void Settings::open(const std::string& folder) {
    std::lock_guard<std::mutex> lock(m_mutex);
    openLocked(folder);
}

// Switches to a folder and replaces the entries in memory with what is stored there. An empty
// folder leaves the store unopened, so a later access tries the writable path again.
void Settings::openLocked(const std::string& folder) {
    m_folder = withSlash(folder);
    m_failedWrites = 0;
    // Has to be set before loadLocked(), because that can reach armLocked() and
    // ensureOpenLocked(), which would otherwise start opening again.
    m_opened = !m_folder.empty();
    m_entries.clear();
    loadLocked();
    if (!m_crashKey.empty()) armLocked(m_crashKey);  // the side file now lives in the new folder
}

void Settings::ensureOpenLocked() {
    if (m_opened) return;
    std::string folder = FileUtils::shared().writablePath();
    if (folder.empty()) return;  // memory only until a writable path exists
    // Values set before the path was known are kept over the file's.
    auto early = std::move(m_entries);
    // Opening clears m_entries, which is why the early values were moved out first. They go back
    // on top of the loaded ones and are then written, so file and memory agree.
    openLocked(folder);
    if (!early.empty()) {
        for (auto& e : early) m_entries[e.first] = std::move(e.second);
        writeLocked();
    }
}

bool Settings::isOpen() const {
    return m_opened;
}

// Empty while the store is memory only.
std::string Settings::filePath() const {
    return m_folder.empty() ? std::string() : m_folder + kFileName;
}

void Settings::loadLocked() {
    m_entries.clear();
    if (m_folder.empty()) return;
    const std::string path = m_folder + kFileName;
    // Entries are assigned in file order, so when a key occurs twice the later line wins.
    ReadResult main = readLines(path, [this](ParsedLine& p) { m_entries[p.key] = Entry{p.type, std::move(p.text)}; });
    // Must happen before the crash merge below, whose writeLocked() would replace the damaged
    // file.
    if (main.damaged) keepDamagedCopy(path);
    // A crash flag raised by the previous run: merge it, persist it, then drop the side file.
    const std::string crash = path + kCrashSuffix;
    bool merged = false;
    bool found = readLines(crash, [&](ParsedLine& p) {
                     m_entries[p.key] = Entry{p.type, std::move(p.text)};
                     merged = true;
                 }).opened;
    if (found) {
        // An empty side file, left by a run that armed the flag but never raised it, is simply
        // removed. If the flag was merged but the write failed, the side file stays so that the
        // next load can merge it again.
        if (!merged || writeLocked()) ::unlink(crash.c_str());
        if (!m_crashKey.empty()) armLocked(m_crashKey);  // the armed descriptor pointed at the removed file
    }
}

// The returned pointer leads into m_entries, so it may be used only while the lock is held and
// before the entry is removed.
const Settings::Entry* Settings::findLocked(const std::string& key) {
    ensureOpenLocked();
    auto it = m_entries.find(key);
    return it == m_entries.end() ? nullptr : &it->second;
}

// The getters parse the stored text and ignore the tag, so a string "true" also reads as a bool.
// Text that does not parse gives the default.
bool Settings::getBool(const std::string& key, bool def) {
    std::lock_guard<std::mutex> lock(m_mutex);
    const Entry* e = findLocked(key);
    bool v = def;
    return e && parseBool(e->text, v) ? v : def;
}

int Settings::getInt(const std::string& key, int def) {
    std::lock_guard<std::mutex> lock(m_mutex);
    const Entry* e = findLocked(key);
    if (!e) return def;
    long long i = 0;
    // Text that is a whole number is settled here: inside the int range it is returned, outside it
    // the default is. Only text such as "2.7" goes on to the float path, where it gives 2.
    if (parseInt(e->text, i))
        return i >= std::numeric_limits<int>::min() && i <= std::numeric_limits<int>::max() ? static_cast<int>(i) : def;
    double d = 0;
    // The limits are exclusive and one beyond the int range, because truncation goes toward zero:
    // 2147483647.5 still fits as 2147483647, while 2147483648.0 does not.
    if (parseNumber(e->text, d) && d > std::numeric_limits<int>::min() - 1.0 &&
        d < std::numeric_limits<int>::max() + 1.0)
        return static_cast<int>(d);  // a float value read as int truncates
    return def;
}

float Settings::getFloat(const std::string& key, float def) {
    std::lock_guard<std::mutex> lock(m_mutex);
    const Entry* e = findLocked(key);
    double d = 0;
    return e && parseNumber(e->text, d) ? static_cast<float>(d) : def;
}

double Settings::getDouble(const std::string& key, double def) {
    std::lock_guard<std::mutex> lock(m_mutex);
    const Entry* e = findLocked(key);
    double d = 0;
    return e && parseNumber(e->text, d) ? d : def;
}

// Returns the text form whatever the tag, so a value stored with setInt(key, 5) reads as "5".
std::string Settings::getString(const std::string& key, const std::string& def) {
    std::lock_guard<std::mutex> lock(m_mutex);
    const Entry* e = findLocked(key);
    return e ? e->text : def;
}

bool Settings::has(const std::string& key) {
    std::lock_guard<std::mutex> lock(m_mutex);
    return findLocked(key) != nullptr;
}

void Settings::setLocked(const std::string& key, char type, std::string text) {
    ensureOpenLocked();
    auto it = m_entries.find(key);
    // Setting an unchanged value costs no disk write. The tag counts as well: changing int 1 to
    // string "1" is written.
    if (it != m_entries.end() && it->second.type == type && it->second.text == text) return;
    m_entries[key] = Entry{type, std::move(text)};
    writeLocked();
}

void Settings::setBool(const std::string& key, bool value) {
    std::lock_guard<std::mutex> lock(m_mutex);
    setLocked(key, 'b', value ? "true" : "false");
}

void Settings::setInt(const std::string& key, int value) {
    std::lock_guard<std::mutex> lock(m_mutex);
    setLocked(key, 'i', std::to_string(value));
}

void Settings::setFloat(const std::string& key, float value) {
    std::lock_guard<std::mutex> lock(m_mutex);
    // validFor() rejects "nan" and "inf", so such a line would be skipped on the next load and
    // mark the file as damaged.
    if (!std::isfinite(value)) value = 0;  // the text form must read back
    setLocked(key, 'f', formatNumber(value));
}

void Settings::setDouble(const std::string& key, double value) {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!std::isfinite(value)) value = 0;
    setLocked(key, 'd', formatNumber(value));
}

void Settings::setString(const std::string& key, const std::string& value) {
    std::lock_guard<std::mutex> lock(m_mutex);
    setLocked(key, 's', value);
}

void Settings::remove(const std::string& key) {
    std::lock_guard<std::mutex> lock(m_mutex);
    ensureOpenLocked();
    // Removing a key that is not there does not touch the file.
    if (m_entries.erase(key)) writeLocked();
}

void Settings::clear() {
    std::lock_guard<std::mutex> lock(m_mutex);
    ensureOpenLocked();
    m_entries.clear();
    if (m_folder.empty()) return;
    const std::string path = m_folder + kFileName;
    ::unlink(path.c_str());
    ::unlink((path + filewrite::kTempSuffix).c_str());
}

// The Fresh setters fill a separate map without lock or disk access; nothing reaches the store
// until replaceAll() takes the whole set.
void Settings::Fresh::setBool(const std::string& key, bool value) {
    m_entries[key] = Entry{'b', value ? "true" : "false"};
}

void Settings::Fresh::setInt(const std::string& key, int value) {
    m_entries[key] = Entry{'i', std::to_string(value)};
}

void Settings::Fresh::setDouble(const std::string& key, double value) {
    m_entries[key] = Entry{'d', formatNumber(std::isfinite(value) ? value : 0)};
}

void Settings::Fresh::setString(const std::string& key, const std::string& value) {
    m_entries[key] = Entry{'s', value};
}

// Swaps in the complete set with one write, so keys missing from fresh are gone afterwards. On
// false the new values are in memory but not on disk.
bool Settings::replaceAll(const Fresh& fresh) {
    std::lock_guard<std::mutex> lock(m_mutex);
    ensureOpenLocked();
    m_entries = fresh.m_entries;
    return writeLocked();
}

// Writes even when nothing has changed, which also retries after an earlier failed write.
bool Settings::flush() {
    std::lock_guard<std::mutex> lock(m_mutex);
    ensureOpenLocked();
    return writeLocked();
}

// Drops the values in memory in favour of the file's. A store that was never opened goes through
// ensureOpenLocked() instead, which keeps values set early.
void Settings::reload() {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_opened) {
        ensureOpenLocked();
        return;
    }
    loadLocked();
}

// Builds the whole file as one string and hands it to replaceFile(). Returns true in the
// memory-only state, so true does not prove that a file exists.
bool Settings::writeLocked() {
    if (m_folder.empty()) return true;  // memory only
    const std::string path = m_folder + kFileName;
    std::string body = kHeader;
    for (const auto& e : m_entries) {
        body += escape(e.first);
        body += '\t';
        body += e.second.type;
        body += '\t';
        body += escape(e.second.text);
        body += '\n';
    }
    body += kEndLine;
    body += '\n';
    if (!filewrite::replaceFile(path, body.data(), body.size())) {
        // Said once for a run of failures (a settings path that is a folder fails every write alike); the next
        // write that succeeds ends the run.
        if (m_failedWrites++ == 0)
            log("settings: cannot replace %s: %s; settings changed from now on are not kept once the game ends",
                path.c_str(), std::strerror(errno));
        return false;
    }
    if (m_failedWrites > 0) log("settings: %s written again after %d failed writes", path.c_str(), m_failedWrites);
    m_failedWrites = 0;
    return true;
}

// The key is remembered even when there is no folder yet or the side file cannot be opened, so a
// later openLocked() can arm it again. Only a line that is too long clears it.
bool Settings::armLocked(const std::string& key) {
    ensureOpenLocked();
    // The old descriptor is withdrawn before the shared line changes, so a signal arriving
    // meanwhile finds -1 and not a half-copied line.
    closeCrashFd();
    m_crashKey = key;
    if (m_folder.empty()) return false;
    std::string line = escape(key) + "\tb\ttrue\n";
    if (line.size() > kCrashLineMax) {
        m_crashKey.clear();
        return false;
    }
    std::memcpy(g_crashLine, line.data(), line.size());
    g_crashLen = line.size();
    const std::string crash = m_folder + kFileName + kCrashSuffix;
    // The file is created now, because the signal path only writes. With O_APPEND a flag that is
    // still waiting to be merged is kept.
    int fd = ::open(crash.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0) {
        log("settings: cannot arm the crash flag in %s: %s", crash.c_str(), std::strerror(errno));
        return false;
    }
    // Published last: once the descriptor is visible, the line and its length must be complete.
    g_crashFd.store(fd);
    return true;
}

bool Settings::armCrashFlag(const std::string& key) {
    Settings& s = shared();
    std::lock_guard<std::mutex> lock(s.m_mutex);
    return s.armLocked(key);
}

void Settings::raiseCrashFlag() {
    // Async-signal-safe: no locks, no allocation; write(2) and fsync(2) only.
    int fd = g_crashFd.load();
    if (fd < 0) return;
    // The handler may interrupt code that is about to read errno, so the value is put back after
    // the calls.
    int savedErrno = errno;
    filewrite::writeAll(fd, g_crashLine, g_crashLen);
    ::fsync(fd);
    errno = savedErrno;
}

void Settings::disarmCrashFlag() {
    Settings& s = shared();
    std::lock_guard<std::mutex> lock(s.m_mutex);
    closeCrashFd();
    s.m_crashKey.clear();
}

// Returns the store to its unopened state. With keepFile the files stay on disk, so opening the
// same folder again finds the saved values.
void Settings::reset(bool keepFile) {
    std::lock_guard<std::mutex> lock(m_mutex);
    closeCrashFd();
    m_crashKey.clear();
    if (!keepFile && !m_folder.empty()) {
        const std::string path = m_folder + kFileName;
        ::unlink(path.c_str());
        ::unlink((path + filewrite::kTempSuffix).c_str());
        ::unlink((path + kCrashSuffix).c_str());
    }
    m_folder.clear();
    m_opened = false;
    m_entries.clear();
    m_failedWrites = 0;
}

}  // namespace stage
