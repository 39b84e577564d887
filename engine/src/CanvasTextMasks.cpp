// Pixel-font lines as shapes and their kept coverage masks.

#include "CanvasTextMasks.h"

#include <algorithm>
#include <cmath>

#include "PixelFont.h"
#include "stage/ResetRegistry.h"

namespace stage {
namespace canvas {

void addLineShapes(cairo_t* cr, const TextLine& t) {
    const float pixel = t.pixel, glyphTop = t.glyphTop;
    float x = t.x;
    for (std::uint32_t cp : TextMetrics::decode(t.text)) {
        const float adv = t.advance(cp);
        if (const std::uint8_t* g = pixelfont::glyph(cp)) {
            for (int col = 0; col < pixelfont::kColumns; ++col)
                for (int row = 0; row < pixelfont::kRows; ++row)
                    if (g[col] & (1u << row))
                        cairo_rectangle(cr, x + pixel * static_cast<float>(col),
                                        glyphTop - pixel * static_cast<float>(row + 1), pixel, pixel);
        } else {
            const float l = x + pixel, r = x + adv - pixel, t2 = glyphTop - pixel, b = glyphTop - pixel * 7;
            cairo_rectangle(cr, l, b, r - l, pixel);
            cairo_rectangle(cr, l, t2 - pixel, r - l, pixel);
            cairo_rectangle(cr, l, b, pixel, t2 - b);
            cairo_rectangle(cr, r - pixel, b, pixel, t2 - b);
        }
        x += adv;
    }
}

TextMask makeMask(const TextLine& t, const cairo_matrix_t& m, double shiftX, double shiftY) {
    // The box: the line's cell (every shape lies inside it), through the transform, with a pixel to spare.
    float width = 0;
    for (std::uint32_t cp : TextMetrics::decode(t.text)) width += t.advance(cp);
    const double ux[2] = {t.x, t.x + width};
    const double uy[2] = {t.glyphTop, t.glyphTop - t.pixel * pixelfont::kRows};
    double x0 = HUGE_VAL, y0 = HUGE_VAL, x1 = -HUGE_VAL, y1 = -HUGE_VAL;
    for (double px : ux)
        for (double py : uy) {
            double dx = px, dy = py;
            cairo_matrix_transform_point(&m, &dx, &dy);
            x0 = std::min(x0, dx), x1 = std::max(x1, dx), y0 = std::min(y0, dy), y1 = std::max(y1, dy);
        }
    TextMask mask;
    // A box past what a canvas holds (a label scaled up far, or off in the distance): drawn as shapes.
    constexpr double kMaxSide = 4096;
    if (!(x1 - x0 <= kMaxSide && y1 - y0 <= kMaxSide && std::fabs(x0 - shiftX) <= kMaxSide &&
          std::fabs(y0 - shiftY) <= kMaxSide)) {
        mask.shapes = true;
        return mask;
    }
    const int left = static_cast<int>(std::floor(x0 - shiftX)) - 1, top = static_cast<int>(std::floor(y0 - shiftY)) - 1;
    const int w = static_cast<int>(std::ceil(x1 - shiftX)) + 1 - left,
              h = static_cast<int>(std::ceil(y1 - shiftY)) + 1 - top;
    mask.x = left;
    mask.y = top;
    if (width <= 0 || w <= 0 || h <= 0) return mask;
    mask.surface = cairo_image_surface_create(CAIRO_FORMAT_A8, w, h);
    cairo_t* cr = cairo_create(mask.surface);
    // The same transform, moved by whole pixels so the box's corner is the mask's (0, 0).
    cairo_matrix_t at = m;
    at.x0 = m.x0 - shiftX - left;
    at.y0 = m.y0 - shiftY - top;
    cairo_set_matrix(cr, &at);
    cairo_set_source_rgba(cr, 0, 0, 0, 1);
    addLineShapes(cr, t);
    cairo_fill(cr);
    cairo_destroy(cr);
    cairo_surface_flush(mask.surface);
    return mask;
}

TextMaskStore::TextMaskStore() {
    ResetRegistry::onEngineReset("canvas-text", [this] { clear(); });
}

void TextMaskStore::clear() {
    for (auto& entry : m_masks)
        if (entry.second.surface) cairo_surface_destroy(entry.second.surface);
    m_masks.clear();
}

TextMaskStore& textMasks() {
    static TextMaskStore* s = new TextMaskStore();
    return *s;
}

}  // namespace canvas
}  // namespace stage
