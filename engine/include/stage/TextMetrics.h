#pragma once
// The TTF metric: deterministic text widths, line heights and wrapping, whatever the font.

#include <cstdint>
#include <string>
#include <vector>

namespace stage {

struct TextLayout {
    std::vector<std::string> lines;
    int width = 0;   // whole pixels: dimensions.w, or the widest line
    int height = 0;  // whole pixels: dimensions.h, or lines x line height
};

class TextMetrics {
public:
    // ceil(size / 2) below 0x80 (space included), size (rounded up) for any other code point.
    static int advance(std::uint32_t codePoint, float size);
    // ceil(1.25 * size).
    static int lineHeight(float size);
    // Sum of the advances of a UTF-8 line (an invalid byte counts as one non-ASCII character).
    static int lineWidth(const std::string& utf8, float size);
    // "\n" breaks lines; a positive width wraps greedily at spaces, and anywhere in a run without spaces that is
    // wider than the width. Dimensions of 0 fit the text; a positive height keeps the lines that fit in it whole,
    // at least the first.
    static TextLayout layout(const std::string& text, float size, float width = 0, float height = 0);
    // Code points of a UTF-8 text (an invalid byte gives 0xFFFD).
    static std::vector<std::uint32_t> decode(const std::string& utf8);
};

}  // namespace stage
