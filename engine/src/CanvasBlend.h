#pragma once
// GL's blend arithmetic for the software canvas (engine internal): which factor pairs Cairo's own operators paint
// as GL would, and, for every other pair, GL's per-pixel blend of a node's fragments over the canvas, so an
// additive glow or a mask blends in a screenshot as it does on the device.

#include <cairo.h>

#include <cstdint>

#include "PixelBox.h"
#include "stage/Geometry.h"

namespace stage {
namespace canvas {

// The Cairo operator of a pair, or none when the pair needs GL's arithmetic.
bool cairoOperator(BlendFunc b, cairo_operator_t& op);
// The plain over of a straight or a premultiplied picture.
bool isOver(BlendFunc b);
// Whether GL knows the factor (one it does not leaves the blend as it was).
bool knownFactor(unsigned f);

// GL's blend of the fragments over the target, both premultiplied ARGB32 surfaces of one size, at the pixels of
// `box` that the A8 `quad` covers.
void blendOver(BlendFunc blend, cairo_surface_t* target, cairo_surface_t* fragments, cairo_surface_t* quad,
               const PixelBox& box);

}  // namespace canvas
}  // namespace stage
