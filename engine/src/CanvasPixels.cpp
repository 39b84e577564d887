// Conversions between straight RGBA pictures and the canvas's premultiplied Cairo surfaces.

#include "CanvasPixels.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace stage {
namespace canvas {

// Converts between pictures and Cairo surfaces, walking rows by the surface's stride and handling
// each pixel as a 32-bit value with shifts, so the byte order in memory does not matter. Going in,
// surfaceOf() multiplies colour by alpha and drops the fraction; coming back, imageOf() divides it
// out through unpremultiplied(). The round trip can lose a little: 200 at alpha 128 is stored as
// 200 * 128 / 255 = 100 and returns as (100 * 255 + 64) / 128 = 199. The surface or image made
// belongs to the caller, who has to release it.
cairo_surface_t* surfaceOf(const Image& img) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, img.width(), img.height());
    cairo_surface_flush(s);
    unsigned char* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    const auto& px = img.pixels();
    for (int y = 0; y < img.height(); ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(data + y * stride);
        for (int x = 0; x < img.width(); ++x) {
            const std::uint8_t* p = &px[(static_cast<std::size_t>(y) * img.width() + x) * 4];
            const unsigned a = p[3];
            // Opaque and clear pixels (most of a picture) need no arithmetic: c * 255 / 255 is c, c * 0 is 0.
            if (a == 255)
                row[x] = 0xFF000000u | (static_cast<unsigned>(p[0]) << 16) | (static_cast<unsigned>(p[1]) << 8) | p[2];
            else if (a == 0)
                row[x] = 0;
            else
                row[x] = (a << 24) | ((p[0] * a / 255) << 16) | ((p[1] * a / 255) << 8) | (p[2] * a / 255);
        }
    }
    cairo_surface_mark_dirty(s);
    return s;
}

std::uint32_t unpremultiplied(std::uint32_t argb) {
    const unsigned a = argb >> 24;
    // Opaque: (c * 255 + 127) / 255 is c, so the channels move as they are.
    if (a == 255) return (argb << 8) | 0xFF;
    // Clear pixels give 0 rather than dividing by zero. The cap matters where colour exceeds
    // alpha: 130 at alpha 128 works out at 259 and is held at 255.
    auto un = [a](unsigned c) { return a ? std::min(255u, (c * 255 + a / 2) / a) : 0u; };
    return (un((argb >> 16) & 0xFF) << 24) | (un((argb >> 8) & 0xFF) << 16) | (un(argb & 0xFF) << 8) | a;
}

Image* imageOf(cairo_surface_t* s, bool glOrder) {
    // Finishes pending drawing so the bytes read below are current.
    cairo_surface_flush(s);
    const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    const unsigned char* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y) {
        // In GL order the last row comes first: with h = 3, y = 0 reads row 2.
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + (glOrder ? h - 1 - y : y) * stride);
        std::uint8_t* p = &rgba[static_cast<std::size_t>(y) * w * 4];
        for (int x = 0; x < w; ++x, p += 4) {
            const std::uint32_t argb = row[x];
            if ((argb >> 24) == 255) {
                // Opaque, as most of a frame is: the channels as they are.
                p[0] = static_cast<std::uint8_t>(argb >> 16);
                p[1] = static_cast<std::uint8_t>(argb >> 8);
                p[2] = static_cast<std::uint8_t>(argb);
                p[3] = 255;
                continue;
            }
            const std::uint32_t c = unpremultiplied(argb);
            for (int k = 0; k < 4; ++k) p[k] = static_cast<std::uint8_t>(c >> (24 - 8 * k));
        }
    }
    auto* img = new Image();
    img->initWithPixels(w, h, std::move(rgba), true);
    return img;
}

}  // namespace canvas
}  // namespace stage
