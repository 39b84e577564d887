#pragma once
// A 5 x 8 pixel font for the printable ASCII characters (engine internal): the canvas draws label text with it,
// so screenshots show words the same way on every machine, with no font files involved.

#include <cstdint>

namespace stage {
namespace pixelfont {

constexpr int kColumns = 5;  // pixels per glyph, plus one of spacing in a cell of 6
constexpr int kRows = 8;     // row 7 holds descenders

// One glyph: kColumns bytes, left to right; bit r of a byte = row r from the top. Null for other characters.
const std::uint8_t* glyph(std::uint32_t codePoint);

}  // namespace pixelfont
}  // namespace stage
