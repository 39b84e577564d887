#pragma once
// A box of whole device pixels on a canvas (engine internal): where the painter may draw, a kept sprite's place,
// a shown text's or a placeholder name's extent.

#include <algorithm>

namespace stage {
namespace canvas {

// Device pixels [x0, x1) x [y0, y1).
struct PixelBox {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool meets(const PixelBox& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
    bool holds(const PixelBox& o) const { return x0 <= o.x0 && y0 <= o.y0 && o.x1 <= x1 && o.y1 <= y1; }
    // The common part (empty when they do not meet: x1 <= x0 or y1 <= y0).
    PixelBox meet(const PixelBox& o) const {
        return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
    }
};

}  // namespace canvas
}  // namespace stage
