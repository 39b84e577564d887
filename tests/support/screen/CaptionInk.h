// How much of a sample caption's word a written picture shows inside a node's box: the pixels of the captions'
// button white (#FFFFFF). A placeholder panel's own name is drawn in a tint of its panel, never in that white, so a
// button whose caption is missing shows none. For asserting that a button of a suite picture carries its word.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "stage/Image.h"
#include "stage/Node.h"

namespace screenpaint {

// At least what the pixel font's shortest word ("VS", "x1") leaves in white.
constexpr int kWordInk = 12;

inline int CaptionInk(const std::string& png, const stage::Node* node) {
    stage::Image picture;
    if (png.empty() || !node || !picture.initWithFile(png)) return -1;
    // World points are the picture's pixels, y counted from the bottom.
    const stage::Rect box = node->worldBoundingBox();
    const int x0 = std::max(0, static_cast<int>(std::lround(box.minX())));
    const int x1 = std::min(picture.width(), static_cast<int>(std::lround(box.maxX())));
    const int y0 = std::max(0, picture.height() - static_cast<int>(std::lround(box.maxY())));
    const int y1 = std::min(picture.height(), picture.height() - static_cast<int>(std::lround(box.minY())));
    int ink = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if ((picture.pixel(x, y) >> 8) == 0xFFFFFFu) ++ink;
    return ink;
}

// Whether a written picture shows a sample caption picture (a file under Captions/ of the resource root) inside a
// node's box, at the whole scale the canvas draws captions at: every fully opaque pixel of the caption, word and
// outline, found in place. Tells apart captions of the same colour ("Half time" / "Full time") where ink alone
// would not.
inline bool ShowsCaption(const std::string& png, const stage::Node* node, const std::string& captionPng) {
    stage::Image picture, caption;
    if (png.empty() || !node || !picture.initWithFile(png) || !caption.initWithFile(captionPng)) return false;
    const stage::Rect box = node->worldBoundingBox();
    const int x0 = std::max(0, static_cast<int>(std::floor(box.minX())));
    const int x1 = std::min(picture.width(), static_cast<int>(std::ceil(box.maxX())));
    const int y0 = std::max(0, picture.height() - static_cast<int>(std::ceil(box.maxY())));
    const int y1 = std::min(picture.height(), picture.height() - static_cast<int>(std::floor(box.minY())));
    auto fits = [&](int ox, int oy, int scale) {
        for (int cy = 0; cy < caption.height(); ++cy)
            for (int cx = 0; cx < caption.width(); ++cx) {
                const std::uint32_t want = caption.pixel(cx, cy);
                if ((want & 0xFFu) != 0xFFu) continue;
                for (int j = 0; j < scale; ++j)
                    for (int i = 0; i < scale; ++i)
                        if ((picture.pixel(ox + cx * scale + i, oy + cy * scale + j) >> 8) != (want >> 8)) return false;
            }
        return true;
    };
    for (int scale = 1; scale <= 2; ++scale)
        for (int oy = y0; oy + caption.height() * scale <= y1; ++oy)
            for (int ox = x0; ox + caption.width() * scale <= x1; ++ox)
                if (fits(ox, oy, scale)) return true;
    return false;
}

}  // namespace screenpaint
