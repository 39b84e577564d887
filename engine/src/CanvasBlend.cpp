// GL's blend factors worked out pixel by pixel over the canvas, and the pairs Cairo paints itself.

#include "CanvasBlend.h"

#include <algorithm>

namespace stage {
namespace canvas {

namespace {

// GL blend factors whose result Cairo's own operator paints, and that operator. Every other pair is worked out
// pixel by pixel with GL's arithmetic (see blendOver).
struct BlendRow {
    unsigned src, dst;
    cairo_operator_t op;
};
constexpr BlendRow kBlends[] = {
    {kGlSrcAlpha, kGlOneMinusSrcAlpha, CAIRO_OPERATOR_OVER},
    {kGlOne, kGlOneMinusSrcAlpha, CAIRO_OPERATOR_OVER},       // premultiplied
    {kGlDstAlpha, kGlZero, CAIRO_OPERATOR_IN},                // the source where the canvas is opaque (masks)
    {kGlZero, kGlSrcAlpha, CAIRO_OPERATOR_DEST_IN},           // keep the canvas where the source is opaque
    {kGlZero, kGlOneMinusSrcAlpha, CAIRO_OPERATOR_DEST_OUT},  // cut the source out
    {kGlOne, kGlZero, CAIRO_OPERATOR_SOURCE},                 // copy
};

// One blend factor for channel k (0..2 colour, 3 alpha) of fragment s over framebuffer d, all 0..255 (255 is one).
// The blend colour is never set, so it is GL's initial (0, 0, 0, 0).
unsigned glFactor(unsigned f, int k, const unsigned s[4], const unsigned d[4]) {
    switch (f) {
        case kGlZero:
            return 0;
        case kGlOne:
            return 255;
        case kGlSrcColor:
            return s[k];
        case kGlOneMinusSrcColor:
            return 255 - s[k];
        case kGlSrcAlpha:
            return s[3];
        case kGlOneMinusSrcAlpha:
            return 255 - s[3];
        case kGlDstAlpha:
            return d[3];
        case kGlOneMinusDstAlpha:
            return 255 - d[3];
        case kGlDstColor:
            return d[k];
        case kGlOneMinusDstColor:
            return 255 - d[k];
        case kGlSrcAlphaSaturate:
            return k == 3 ? 255 : std::min(s[3], 255 - d[3]);
        case kGlConstantColor:
        case kGlConstantAlpha:
            return 0;
        default:
            return 255;  // one minus a constant of zero
    }
}

// A pair whose source factor weighs the source by its own alpha is the pair of a straight (not premultiplied)
// picture, so the fragment is given to it straight; every other pair takes it premultiplied, as the engine's
// pictures and default blend are.
bool takesStraight(BlendFunc b) {
    return b.src == kGlSrcAlpha || b.src == kGlOneMinusSrcAlpha || b.src == kGlSrcAlphaSaturate;
}

// A premultiplied pixel holds no more colour than alpha: where GL's alpha falls below its colour, the colour (what
// the screen shows) is kept and the alpha raised to it.
std::uint32_t packBlended(unsigned r, unsigned g, unsigned b, unsigned a) {
    a = std::max({a, r, g, b});
    return (a << 24) | (r << 16) | (g << 8) | b;
}

// GL's blend of one fragment over one framebuffer pixel, both premultiplied ARGB32 as the canvas holds them, each
// sum clamped to one.
std::uint32_t glBlend(BlendFunc b, std::uint32_t fragment, std::uint32_t pixel) {
    unsigned s[4], d[4];
    for (int k = 0; k < 3; ++k) {
        s[k] = (fragment >> (16 - 8 * k)) & 0xFF;
        d[k] = (pixel >> (16 - 8 * k)) & 0xFF;
    }
    s[3] = fragment >> 24;
    d[3] = pixel >> 24;
    if (takesStraight(b))
        for (int k = 0; k < 3; ++k) s[k] = s[3] ? std::min(255u, (s[k] * 255 + s[3] / 2) / s[3]) : 0;
    unsigned out[4];
    for (int k = 0; k < 4; ++k)
        out[k] = std::min(255u, (s[k] * glFactor(b.src, k, s, d) + d[k] * glFactor(b.dst, k, s, d) + 127) / 255);
    return packBlended(out[0], out[1], out[2], out[3]);
}

// The four bytes of x and y added, each held at 255 (the low seven bits of each byte add without a carry into the
// next; the top bit and the carry out come from the three top bits).
std::uint32_t addBytesSaturated(std::uint32_t x, std::uint32_t y) {
    const std::uint32_t t = (x & 0x7F7F7F7Fu) + (y & 0x7F7F7F7Fu);
    const std::uint32_t hx = x & 0x80808080u, hy = y & 0x80808080u, ht = t & 0x80808080u;
    const std::uint32_t sum = (t & 0x7F7F7F7Fu) | (ht ^ hx ^ hy);
    const std::uint32_t carry = (ht & hx) | (ht & hy) | (hx & hy);
    return sum | (carry >> 7) * 0xFFu;
}

// The additive pairs of glows, (one or source alpha, one), over the pixels of a row that the quad covers: the
// premultiplied colour added to the canvas's (the straight colour times its alpha is that colour); the alpha adds
// the fragment's alpha, squared for source alpha. Branch-free, so the compiler may do several pixels at once.
template <bool SourceAlpha>
void addRow(std::uint32_t* row, const std::uint32_t* fragments, const unsigned char* covered, int x0, int x1) {
    for (int x = x0; x < x1; ++x) {
        const std::uint32_t f = fragments[x], p = row[x];
        const std::uint32_t colour = addBytesSaturated(f & 0xFFFFFFu, p & 0xFFFFFFu);
        const std::uint32_t sa = f >> 24;
        const std::uint32_t term = SourceAlpha ? (sa * sa + 127) / 255 : sa;
        std::uint32_t a = std::min(255u, (p >> 24) + term);
        a = std::max({a, (colour >> 16) & 0xFF, (colour >> 8) & 0xFF, colour & 0xFF});
        row[x] = covered[x] ? (a << 24) | colour : p;
    }
}

}  // namespace

// The Cairo operator of a pair, or none when the pair needs GL's arithmetic.
bool cairoOperator(BlendFunc b, cairo_operator_t& op) {
    for (const BlendRow& r : kBlends)
        if (r.src == b.src && r.dst == b.dst) {
            op = r.op;
            return true;
        }
    return false;
}

bool isOver(BlendFunc b) {
    return b.dst == kGlOneMinusSrcAlpha && (b.src == kGlOne || b.src == kGlSrcAlpha);
}

bool knownFactor(unsigned f) {
    return f <= kGlOne || (f >= kGlSrcColor && f <= kGlSrcAlphaSaturate) ||
           (f >= kGlConstantColor && f <= kGlOneMinusConstantAlpha);
}

void blendOver(BlendFunc blend, cairo_surface_t* target, cairo_surface_t* fragments, cairo_surface_t* quad,
               const PixelBox& box) {
    cairo_surface_flush(target);
    cairo_surface_flush(fragments);
    cairo_surface_flush(quad);
    unsigned char* dst = cairo_image_surface_get_data(target);
    const unsigned char* src = cairo_image_surface_get_data(fragments);
    const unsigned char* cover = cairo_image_surface_get_data(quad);
    const int stride = cairo_image_surface_get_stride(target), fstride = cairo_image_surface_get_stride(fragments),
              qstride = cairo_image_surface_get_stride(quad);
    // A clear fragment leaves the canvas as it is when the destination factor is then one.
    const bool clearKeeps = blend.dst == kGlOne || blend.dst == kGlOneMinusSrcAlpha ||
                            blend.dst == kGlOneMinusSrcColor || blend.dst == kGlOneMinusConstantColor ||
                            blend.dst == kGlOneMinusConstantAlpha;
    const bool additive = blend.dst == kGlOne && (blend.src == kGlOne || blend.src == kGlSrcAlpha);
    for (int y = box.y0; y < box.y1; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(dst + y * stride);
        const auto* frow = reinterpret_cast<const std::uint32_t*>(src + y * fstride);
        const unsigned char* qrow = cover + y * qstride;
        if (additive && blend.src == kGlSrcAlpha) {
            addRow<true>(row, frow, qrow, box.x0, box.x1);
            continue;
        }
        if (additive) {
            addRow<false>(row, frow, qrow, box.x0, box.x1);
            continue;
        }
        for (int x = box.x0; x < box.x1; ++x)
            if (qrow[x] && !(clearKeeps && frow[x] == 0)) row[x] = glBlend(blend, frow[x], row[x]);
    }
    cairo_surface_mark_dirty_rectangle(target, box.x0, box.y0, box.x1 - box.x0, box.y1 - box.y0);
}

}  // namespace canvas
}  // namespace stage
