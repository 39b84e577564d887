#pragma once
// The canvas's text in its pixel font (engine internal): a line's glyph pixels as Cairo shapes, and the coverage
// masks those shapes fill, kept between passes so a label shown again composites in one step instead of filling
// hundreds of small squares again.

#include <cairo.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>

#include "stage/TextMetrics.h"

namespace stage {
namespace canvas {

// How far a character moves the pen: the label font's advance for a point size, or a bitmap font's fixed advance.
struct TextAdvance {
    float size = 0;   // the label font's point size, when `fixed` is 0
    float fixed = 0;  // points per character
    float operator()(std::uint32_t cp) const {
        return fixed > 0 ? fixed : static_cast<float>(TextMetrics::advance(cp, size));
    }
};

// One line of pixel-font text: its left edge, the top of its glyphs (node space, y up) and its glyph pixel size.
struct TextLine {
    const std::string& text;
    float x, glyphTop, pixel;
    TextAdvance advance;
};

// The line's shapes as a path: one square per lit glyph pixel, an outlined box per character outside the font.
void addLineShapes(cairo_t* cr, const TextLine& t);

// A line's coverage: alpha only, its corner (x, y) in device pixels from the whole-pixel part of the transform's
// offset. No surface when the line covers nothing or is too large for a mask (`shapes`: it is filled as shapes).
struct TextMask {
    cairo_surface_t* surface = nullptr;
    bool shapes = false;
    int x = 0, y = 0;
};

// The line's coverage in an alpha-only picture over its device box under the transform `m`, the box's corner
// relative to (shiftX, shiftY), the whole pixel part of the transform's offset.
TextMask makeMask(const TextLine& t, const cairo_matrix_t& m, double shiftX, double shiftY);

// The masks of the lines drawn so far, by everything that shapes them: the text, its place and pixel size in the
// node, the transform's linear part and the fraction of its offset. Shared by every canvas (they depend on
// nothing else); past a bound the store starts over, so it never grows with what has been shown.
class TextMaskStore {
public:
    TextMaskStore();
    // The mask under `key`, made by `make` when there is none yet.
    template <class Make>
    TextMask* find(const std::string& key, Make make) {
        auto it = m_masks.find(key);
        if (it != m_masks.end()) return &it->second;
        if (m_masks.size() >= kMaxMasks) clear();
        return &m_masks.emplace(key, make()).first->second;
    }
    void clear();

private:
    static constexpr std::size_t kMaxMasks = 4096;
    std::unordered_map<std::string, TextMask> m_masks;
};

TextMaskStore& textMasks();

}  // namespace canvas
}  // namespace stage
