#include "TextRules.h"

#include <array>
#include <cstdint>

namespace stage {
namespace textrules {

namespace {

// Code point ranges whose UTF-8 bytes are allowed (CJK unified ideographs, extension A, compatibility).
constexpr std::uint32_t kAllowedRanges[][2] = {
    {0x4E00, 0x9FCC},
    {0x3400, 0x4DBF},
    {0xF900, 0xFAFF},
};

// The allowed set is tested byte by byte: every byte that occurs in the UTF-8 form of an allowed code point,
// plus digits, space and ASCII letters.
std::array<bool, 256> buildAllowedBytes() {
    std::array<bool, 256> allowed{};
    for (const auto& r : kAllowedRanges) {
        for (std::uint32_t cp = r[0]; cp <= r[1]; ++cp) {
            // Every range lies in the three-byte form.
            allowed[0xE0 | (cp >> 12)] = true;
            allowed[0x80 | ((cp >> 6) & 0x3F)] = true;
            allowed[0x80 | (cp & 0x3F)] = true;
        }
    }
    for (int c = '0'; c <= '9'; ++c) allowed[c] = true;
    for (int c = 'a'; c <= 'z'; ++c) allowed[c] = true;
    for (int c = 'A'; c <= 'Z'; ++c) allowed[c] = true;
    allowed[' '] = true;
    return allowed;
}

const std::array<bool, 256>& allowedBytes() {
    static const std::array<bool, 256> table = buildAllowedBytes();
    return table;
}

bool isLetter(unsigned char b) {
    return (b >= 'a' && b <= 'z') || (b >= 'A' && b <= 'Z');
}
bool isDigit(unsigned char b) {
    return b >= '0' && b <= '9';
}
bool isPunctOrControl(unsigned char b) {
    return b <= 0x1F || (b >= 0x21 && b <= 0x2F) || (b >= 0x3A && b <= 0x40) || (b >= 0x5B && b <= 0x60) ||
           (b >= 0x7B && b <= 0x7F);
}

// True when some byte that is not a continuation byte passes the test.
template <class Test>
bool anyByte(const std::string& s, Test test) {
    for (unsigned char b : s) {
        if (isContinuation(b)) continue;
        if (test(b)) return true;
    }
    return false;
}

}  // namespace

std::size_t countChars(const std::string& s) {
    std::size_t n = 0;
    for (unsigned char b : s)
        if (!isContinuation(b)) ++n;
    return n;
}

bool popLastChar(std::string& s) {
    if (s.empty()) return false;
    std::size_t i = s.size();
    while (i > 0 && isContinuation(static_cast<unsigned char>(s[i - 1]))) --i;
    // A run of stray continuation bytes with no lead goes as one character.
    s.erase(i > 0 ? i - 1 : 0);
    return true;
}

int limitCharType(const std::string& s, int mask) {
    if ((mask & 1) && anyByte(s, isLetter)) return 1;
    if ((mask & 2) && anyByte(s, isDigit)) return 2;
    if (mask & 4) {
        if (s.empty() || anyByte(s, isPunctOrControl)) return 4;
        for (unsigned char b : s)
            if (!allowedBytes()[b]) return 4;
    }
    if (mask & 8) {
        for (unsigned char b : s)
            if (b >= 0x80) return 8;
    }
    if ((mask & 16) && anyByte(s, [](unsigned char b) { return b == ' '; })) return 16;
    if ((mask & 32) && !s.empty() && s.front() == ' ') return 32;
    if ((mask & 64) && !s.empty() && s.back() == ' ') return 64;
    return 0;
}

int limitCharNum(const std::string& s, int min, int max, int mode) {
    int ascii = 0, other = 0;
    for (unsigned char b : s) {
        if (isContinuation(b)) continue;
        if (b < 0x80)
            ++ascii;
        else
            ++other;
    }
    int n = 0;
    switch (mode) {
        case 1:
            n = ascii;
            break;
        case 2:
            n = other;
            break;
        case 3:
            n = ascii + 2 * other;
            break;
        default:
            n = ascii + other;
            break;
    }
    return (min > 0 && n < min ? 1 : 0) + (max > 0 && n > max ? 2 : 0);
}

}  // namespace textrules
}  // namespace stage
