/*
 * Converts between chat messages and their wire text, and masks banned words. Received text is a
 * chain of "<length>$<bytes>" fields: parse_submsg cuts one and returns where the next begins, and
 * deserialize and parse_whisper_body follow that chain. Sent text is built differently, with "$"
 * between the parts and no lengths. Lengths and positions count bytes, not characters.
 */
#include "r4x/WireText.h"

#include <climits>

namespace r4x {
namespace client {
namespace ver_01 {

namespace {

// The length before a "$", read as the C library reads a decimal number (leading blanks, a sign, digits; no
// digits read 0), but held at INT_MAX instead of overflowing.
long long ReadLength(const std::string& text, size_t from, size_t to) {
    size_t i = from;
    while (i < to && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r'))) ++i;
    bool negative = false;
    if (i < to && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    long long value = 0;
    for (; i < to && text[i] >= '0' && text[i] <= '9'; ++i) {
        value = value * 10 + (text[i] - '0');
        // Capped after every digit, so the next multiplication cannot overflow however many digits
        // follow.
        if (value > INT_MAX) value = INT_MAX;
    }
    return negative ? -value : value;
}

}  // namespace

std::pair<int, std::string> parse_submsg(const std::string& text, int offset) {
    // In "4$chat2$17", offset 0 gives {6, "chat"} and offset 6 gives {10, "17"}. Offset 10 is the
    // end and fails, so even an empty field must be present as "0$".
    if (offset < 0 || static_cast<size_t>(offset) >= text.size()) return {-1, std::string()};
    size_t dollar = text.find('$', static_cast<size_t>(offset));
    if (dollar == std::string::npos) return {-1, std::string()};
    long long length = ReadLength(text, static_cast<size_t>(offset), dollar);
    if (length < 0) return {-1, std::string()};
    // A length beyond the end yields just the bytes that remain. The returned offset then lies
    // past the text, so reading a further field fails.
    std::string field = text.substr(dollar + 1, static_cast<size_t>(length));
    long long next = static_cast<long long>(dollar) + 1 + length;
    if (next > INT_MAX) next = INT_MAX;
    return {static_cast<int>(next), field};
}

std::pair<bool, ChatMsg> deserialize(const std::string& text) {
    ChatMsg msg;
    std::string* fields[5] = {&msg.type, &msg.first, &msg.number, &msg.second, &msg.body};
    int offset = 0;
    for (std::string* field : fields) {
        std::pair<int, std::string> read = parse_submsg(text, offset);
        // Returns a blank message, never a half-filled one.
        if (read.first < 0) return {false, ChatMsg()};
        *field = std::move(read.second);
        offset = read.first;
    }
    return {true, msg};
}

bool parse_whisper_body(const std::string& body, User* target, std::string* text) {
    std::string* fields[3] = {&target->first, &target->second, text};
    int offset = 0;
    for (std::string* field : fields) {
        std::pair<int, std::string> read = parse_submsg(body, offset);
        // Fields read before the failure stay in the outputs, so they count only when true is
        // returned.
        if (read.first < 0) return false;
        *field = std::move(read.second);
        offset = read.first;
    }
    return true;
}

bool is_ban_ignored(unsigned char c) {
    // Covers space to "(", "+" to "@" with the digits, "[" to "`" and "{" to "}". Bytes from 128
    // up are kept, so UTF-8 letters stay whole.
    return (c >= 32 && c <= 40) || (c >= 43 && c <= 64) || (c >= 91 && c <= 96) || (c >= 123 && c <= 125);
}

std::string filter_with_ban_words(const std::string& text, const std::vector<std::string>& words) {
    std::string result = text;
    std::string stripped;
    std::vector<long long> position;  // where each stripped byte stands in the result; -1 once masked
    for (size_t i = 0; i < text.size(); ++i) {
        if (is_ban_ignored(static_cast<unsigned char>(text[i]))) continue;
        stripped.push_back(text[i]);
        position.push_back(static_cast<long long>(i));
    }
    if (words.empty()) return result;
    for (const std::string& word : words) {
        // An empty word would match everywhere and make i + n - 1 wrap below zero at the start.
        if (word.empty()) continue;
        size_t n = word.size();
        size_t from = 0;
        for (;;) {
            size_t i = stripped.find(word, from);
            if (i == std::string::npos) break;
            // A match that begins on or reaches into a stretch an earlier match masked ends this word's search.
            bool touchesMasked = false;
            for (size_t k = i; k < i + n; ++k) touchesMasked = touchesMasked || position[k] < 0;
            if (touchesMasked) break;
            long long first = position[i];
            long long span = position[i + n - 1] - first;
            result.replace(static_cast<size_t>(first), static_cast<size_t>(span + 1), "*");
            for (size_t k = i; k < i + n; ++k) position[k] = -1;
            for (size_t k = i + n; k < position.size(); ++k) {
                // The match shrank to one "*", so later bytes move left by span. With "a b-c d"
                // and the word "bc", positions 0, 2, 4, 6 become 0, -1, -1, 4 and the result is "a
                // * d".
                position[k] -= span;
                if (position[k] < -1) position[k] = -1;
            }
            from = i + 1;
        }
    }
    return result;
}

std::string chat_contents(const std::string& text) {
    return "ver_01$chat$" + text;
}

std::string whisper_contents(const User& target, const std::string& text) {
    return "ver_01$chat_to$" + target.first + "$" + target.second + "$" + text;
}

}  // namespace ver_01
}  // namespace client
}  // namespace r4x
