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

// Where a written picture shows a sample caption picture (a file under Captions/ of the resource root) inside a
// node's box, at a whole scale the canvas draws captions at: the place where every fully opaque pixel of the
// caption is found, its words lighter and its outline darker than the middle grey (a dark outline under light
// words, as the table's colours give; a tint or a glow over the button keeps that). Tells apart captions of the
// same colour ("Half time" / "Full time") where ink alone would not. The box in world points, empty when none.
inline stage::Rect FindCaption(const std::string& png, const stage::Node* node, const std::string& captionPng) {
    stage::Image picture, caption;
    if (png.empty() || !node || !picture.initWithFile(png) || !caption.initWithFile(captionPng)) return {};
    const stage::Rect box = node->worldBoundingBox();
    const int x0 = std::max(0, static_cast<int>(std::floor(box.minX())));
    const int x1 = std::min(picture.width(), static_cast<int>(std::ceil(box.maxX())));
    const int y0 = std::max(0, picture.height() - static_cast<int>(std::ceil(box.maxY())));
    const int y1 = std::min(picture.height(), picture.height() - static_cast<int>(std::floor(box.minY())));
    auto light = [](std::uint32_t rgba) {
        const int r = static_cast<int>(rgba >> 24), g = static_cast<int>((rgba >> 16) & 0xFF),
                  b = static_cast<int>((rgba >> 8) & 0xFF);
        return (r * 299 + g * 587 + b * 114) / 1000 >= 110;
    };
    auto fits = [&](int ox, int oy, int scale) {
        for (int cy = 0; cy < caption.height(); ++cy)
            for (int cx = 0; cx < caption.width(); ++cx) {
                const std::uint32_t want = caption.pixel(cx, cy);
                if ((want & 0xFFu) != 0xFFu) continue;
                for (int j = 0; j < scale; ++j)
                    for (int i = 0; i < scale; ++i)
                        if (light(picture.pixel(ox + cx * scale + i, oy + cy * scale + j)) != light(want)) return false;
            }
        return true;
    };
    for (int scale = 1; scale <= 2; ++scale)
        for (int oy = y0; oy + caption.height() * scale <= y1; ++oy)
            for (int ox = x0; ox + caption.width() * scale <= x1; ++ox)
                if (fits(ox, oy, scale)) {
                    const float w = static_cast<float>(caption.width() * scale);
                    const float h = static_cast<float>(caption.height() * scale);
                    return stage::Rect(static_cast<float>(ox), static_cast<float>(picture.height() - oy) - h, w, h);
                }
    return {};
}

inline bool ShowsCaption(const std::string& png, const stage::Node* node, const std::string& captionPng) {
    return FindCaption(png, node, captionPng).size.width > 0;
}

}  // namespace screenpaint
