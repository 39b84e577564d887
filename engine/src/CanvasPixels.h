#pragma once
// Pixels between the engine's pictures and the canvas's Cairo surfaces (engine internal): the engine's pictures
// are straight RGBA, top row first; Cairo paints premultiplied ARGB32, and a GL render target reads bottom first.

#include <cairo.h>

#include <cstdint>

#include "stage/Image.h"

namespace stage {
namespace canvas {

// A premultiplied ARGB32 surface of an RGBA picture.
cairo_surface_t* surfaceOf(const Image& img);
// Straight RGBA (r << 24 | g << 16 | b << 8 | a) of a premultiplied ARGB32 pixel.
std::uint32_t unpremultiplied(std::uint32_t argb);
// RGBA rows of the surface, top first, or bottom first when `glOrder`.
Image* imageOf(cairo_surface_t* s, bool glOrder);

}  // namespace canvas
}  // namespace stage
