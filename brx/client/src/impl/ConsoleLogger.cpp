#include "impl/ConsoleLogger.h"

#include <cstdio>
#include <string>

#ifdef __ANDROID__
#include <android/log.h>
#endif

namespace qmo {
namespace brx {
namespace client {
namespace logger {

namespace {

constexpr int kPriorityByLevel[6] = {7, 6, 5, 4, 3, 2};
constexpr char kPriorityLetter[8] = {'?', '?', 'V', 'D', 'I', 'W', 'E', 'F'};

}  // namespace

int ConsoleLogger::priority(BRXLogLevel level) {
    return (level >= kBRXLogFatal && level <= kBRXLogTrace) ? kPriorityByLevel[level] : 0;
}

void ConsoleLogger::handle_log(BRXLogLevel level, const std::string& text) {
    if (!accepts(level)) return;
    int prio = priority(level);
#ifdef __ANDROID__
    __android_log_write(prio, kTag, text.c_str());
#else
    // One write per line, in the Android log's "P/tag: text" form.
    std::string line;
    line.reserve(text.size() + 24);
    line += kPriorityLetter[prio];
    line += '/';
    line += kTag;
    line += ": ";
    line += text;
    line += '\n';
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fflush(stderr);
#endif
}

}  // namespace logger
}  // namespace client
}  // namespace brx
}  // namespace qmo
