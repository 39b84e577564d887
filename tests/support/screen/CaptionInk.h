// How much of a sample caption's word a written picture shows inside a node's box: the pixels of the captions'
// button white (#FFFFFF). A placeholder panel's own name is drawn in a tint of its panel, never in that white, so a
// button whose caption is missing shows none. For asserting that a button of a suite picture carries its word.
#pragma once

#include <algorithm>
#include <cmath>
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

}  // namespace screenpaint
