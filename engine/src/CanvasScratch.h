#pragma once
// Scratch surfaces for blends the canvas works out pixel by pixel (engine internal): the node's fragments and the
// pixels its quad covers, of the size of the canvas last drawn with one, kept between passes so a glow drawn
// every frame allocates nothing.

#include <cairo.h>

namespace stage {
namespace canvas {

class BlendScratch {
public:
    BlendScratch();
    // Surfaces of w x h pixels, made again only when the size changes.
    void ensure(int w, int h);
    cairo_surface_t* fragments() const { return m_fragments; }  // ARGB32
    cairo_surface_t* quad() const { return m_quad; }            // A8

private:
    void clear();
    int m_w = 0, m_h = 0;
    cairo_surface_t* m_fragments = nullptr;
    cairo_surface_t* m_quad = nullptr;
};

BlendScratch& blendScratch();

}  // namespace canvas
}  // namespace stage
