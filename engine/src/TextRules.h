#pragma once
// UTF-8 helpers and the text rules of the text input (character classes and counts).

#include <cstddef>
#include <string>

namespace stage {
namespace textrules {

inline bool isContinuation(unsigned char b) {
    return b >= 0x80 && b <= 0xBF;
}

// Number of UTF-8 characters (lead bytes).
std::size_t countChars(const std::string& s);
// Removes the last UTF-8 character; false when the text was empty.
bool popLastChar(std::string& s);
// The first broken rule of mask (1 letter, 2 digit, 4 punctuation/control/empty/byte outside the allowed set,
// 8 non-ASCII, 16 space, 32 leading space, 64 trailing space), tested in that order; 0 when none.
int limitCharType(const std::string& s, int mask);
// Counted by mode (0 all, 1 ASCII only, 2 non-ASCII only, 3 ASCII plus twice non-ASCII):
// (min > 0 && n < min ? 1 : 0) + (max > 0 && n > max ? 2 : 0).
int limitCharNum(const std::string& s, int min, int max, int mode);

}  // namespace textrules
}  // namespace stage
