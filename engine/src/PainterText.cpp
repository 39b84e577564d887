// The painter's lines of text: from kept coverage masks where it can, else as the pixel font's shapes.

#include <algorithm>
#include <cmath>

#include "Painter.h"
#include "PixelFont.h"

namespace stage {
namespace canvas {

void Painter::setColour(Color3 c, double alpha) {
    m_textColour = c;
    m_textAlpha = alpha;
    cairo_set_source_rgba(m_cr, c.r / 255.0, c.g / 255.0, c.b / 255.0, alpha);
}

void Painter::paintLine(const std::string& line, float x, float top, float lineHeight, float pixel,
                        TextAdvance advance) {
    const TextLine t{line, x, top - (lineHeight - pixel * pixelfont::kRows) / 2, pixel, advance};
    if (!g_shortcuts || m_cutText || !paintFromMask(t)) {
        addLineShapes(m_cr, t);
        cairo_fill(m_cr);
    }
}

bool Painter::paintFromMask(const TextLine& t) {
    cairo_matrix_t m;
    cairo_get_matrix(m_cr, &m);
    const double shiftX = std::floor(m.x0), shiftY = std::floor(m.y0);
    std::string key;
    key.reserve(t.text.size() + 80);
    auto put = [&key](const auto& v) { key.append(reinterpret_cast<const char*>(&v), sizeof v); };
    put(t.x), put(t.glyphTop), put(t.pixel), put(t.advance.fixed), put(t.advance.size);
    put(m.xx), put(m.yx), put(m.xy), put(m.yy);
    put(m.x0 - shiftX), put(m.y0 - shiftY);
    key += t.text;
    TextMask* mask = textMasks().find(key, [&] { return makeMask(t, m, shiftX, shiftY); });
    if (mask->shapes) return false;
    if (!mask->surface) return true;
    const cairo_operator_t op = cairo_get_operator(m_cr);
    if (op == CAIRO_OPERATOR_OVER && m_textAlpha == 1.0) {
        blendOpaque(*mask, static_cast<int>(shiftX) + mask->x, static_cast<int>(shiftY) + mask->y);
        return true;
    }
    // A copy is blended by the fill in its own way (as an opaque colour is, above); every other blend goes
    // through the compositing that a mask does too.
    if (op == CAIRO_OPERATOR_SOURCE) return false;
    cairo_save(m_cr);
    cairo_identity_matrix(m_cr);
    cairo_mask_surface(m_cr, mask->surface, shiftX + mask->x, shiftY + mask->y);
    cairo_restore(m_cr);
    return true;
}

void Painter::blendOpaque(const TextMask& mask, int left, int top) {
    cairo_surface_t* target = cairo_get_target(m_cr);
    const int tw = cairo_image_surface_get_width(target), th = cairo_image_surface_get_height(target);
    const int mw = cairo_image_surface_get_width(mask.surface), mh = cairo_image_surface_get_height(mask.surface);
    const int x0 = std::max({0, left, m_box.x0}), y0 = std::max({0, top, m_box.y0});
    const int x1 = std::min({tw, left + mw, m_box.x1}), y1 = std::min({th, top + mh, m_box.y1});
    if (x0 >= x1 || y0 >= y1) return;
    cairo_surface_flush(target);
    unsigned char* data = cairo_image_surface_get_data(target);
    const int stride = cairo_image_surface_get_stride(target);
    const unsigned char* coverage = cairo_image_surface_get_data(mask.surface);
    const int mstride = cairo_image_surface_get_stride(mask.surface);
    const std::uint32_t colour = 0xFF000000u | (static_cast<std::uint32_t>(m_textColour.r) << 16) |
                                 (static_cast<std::uint32_t>(m_textColour.g) << 8) | m_textColour.b;
    // Two channels at a time (red and blue, alpha and green), each in its own 16 bits: a product with its
    // rounding stays below 65536, so the lanes never mix, and the two terms of a channel add to at most 255.
    auto mul2 = [](std::uint32_t lanes, std::uint32_t m) {
        const std::uint32_t t = (lanes & 0x00FF00FFu) * m + 0x007F007Fu;
        return ((t + ((t >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
    };
    const std::uint32_t colourRB = colour & 0x00FF00FFu, colourAG = (colour >> 8) & 0x00FF00FFu;
    for (int y = y0; y < y1; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(data + y * stride);
        const unsigned char* cov = coverage + (y - top) * mstride - left;
        for (int x = x0; x < x1; ++x) {
            const std::uint32_t m = cov[x];
            if (m == 0) continue;
            if (m == 255) {
                row[x] = colour;
                continue;
            }
            const std::uint32_t d = row[x];
            row[x] = (mul2(colourRB, m) + mul2(d, 255 - m)) | ((mul2(colourAG, m) + mul2(d >> 8, 255 - m)) << 8);
        }
    }
    cairo_surface_mark_dirty_rectangle(target, x0, y0, x1 - x0, y1 - y0);
}

}  // namespace canvas
}  // namespace stage
