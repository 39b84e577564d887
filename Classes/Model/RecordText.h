#pragma once
// Writing texts into the fixed NUL-terminated character fields of the records.

#include <cstddef>
#include <string>

// Copies src into dst (size bytes including the terminator). A text that does not fit is cut before the last
// whole UTF-8 character that fits, so the field never ends in half a character.
void SetRecordText(char* dst, std::size_t size, const std::string& src);

template <std::size_t N>
void SetRecordText(char (&dst)[N], const std::string& src) {
    SetRecordText(dst, N, src);
}
