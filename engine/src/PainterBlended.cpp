// The painter's blends worked out pixel by pixel: a node's fragments and quad on scratch surfaces, then GL's blend
// of the one over the canvas where the other covers it.

#include <algorithm>
#include <cmath>

#include "CanvasBlend.h"
#include "CanvasScratch.h"
#include "Painter.h"

namespace stage {
namespace canvas {

void Painter::paintBlended(Node* n, const NodeKind& kind, const Affine& world, BlendFunc blend) {
    if (!kind.sprite && !kind.layer && !kind.glyphs) return;  // nothing of its own to draw
    const Size s = n->contentSize();
    if (s.width <= 0 || s.height <= 0) return;
    PixelBox box;
    if (!quadBox(world, s, box)) return;
    // The scratch surfaces are asked for at the canvas's width and m_h rows, so box names the same
    // pixels on all three and needs no offset.
    const int tw = cairo_image_surface_get_width(cairo_get_target(m_cr));
    blendScratch().ensure(tw, m_h);
    cairo_surface_t* fragments = blendScratch().fragments();
    cairo_surface_t* quad = blendScratch().quad();
    coverQuad(quad, box, world, s);
    paintFragments(fragments, box, n, kind, world);
    blendOver(blend, cairo_get_target(m_cr), fragments, quad, box);
}

// Finds the whole pixels a quad touches inside m_box, or returns false when there are none. World
// y runs up and device y down, so with m_h at 600 a corner at y 100 lands on 500. All four corners
// are tried because a turned quad can have its extremes at any of them.
bool Painter::quadBox(const Affine& world, Size s, PixelBox& box) const {
    // std::min and std::max keep their first argument when the second is not a number, so such
    // corners leave these infinities in place and the test below fails.
    double x0 = HUGE_VAL, y0 = HUGE_VAL, x1 = -HUGE_VAL, y1 = -HUGE_VAL;
    for (float ux : {0.0f, s.width})
        for (float uy : {0.0f, s.height}) {
            const Point p = world.apply(Point(ux, uy));
            const double dx = p.x, dy = m_h - static_cast<double>(p.y);
            x0 = std::min(x0, dx), x1 = std::max(x1, dx), y0 = std::min(y0, dy), y1 = std::max(y1, dy);
        }
    if (!(x1 > m_box.x0 && y1 > m_box.y0 && x0 < m_box.x1 && y0 < m_box.y1)) return false;  // outside (or not a number)
    box = m_box.meet({static_cast<int>(std::floor(x0)), static_cast<int>(std::floor(y0)),
                      static_cast<int>(std::ceil(x1)), static_cast<int>(std::ceil(y1))});
    return box.x1 > box.x0 && box.y1 > box.y0;
}

void Painter::coverQuad(cairo_surface_t* quad, const PixelBox& box, const Affine& world, Size s) const {
    const int bw = box.x1 - box.x0, bh = box.y1 - box.y0;
    cairo_t* q = cairo_create(quad);
    // SOURCE replaces what an earlier node left in the box; a transparent colour laid OVER it
    // would change nothing.
    cairo_set_operator(q, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_rgba(q, 0, 0, 0, 0);
    cairo_rectangle(q, box.x0, box.y0, bw, bh);
    cairo_fill(q);
    cairo_rectangle(q, box.x0, box.y0, bw, bh);
    cairo_clip(q);
    cairo_matrix_t m;
    cairo_matrix_init(&m, world.a, -world.b, world.c, -world.d, world.tx, m_h - world.ty);
    cairo_set_matrix(q, &m);
    // Without antialiasing a pixel is either covered or not, so the quad's edges get no partial
    // coverage.
    cairo_set_antialias(q, CAIRO_ANTIALIAS_NONE);
    cairo_set_source_rgba(q, 0, 0, 0, 1);
    cairo_rectangle(q, 0, 0, s.width, s.height);
    cairo_fill(q);
    cairo_destroy(q);
}

void Painter::paintFragments(cairo_surface_t* fragments, const PixelBox& box, Node* n, const NodeKind& kind,
                             const Affine& world) {
    const int bw = box.x1 - box.x0, bh = box.y1 - box.y0;
    cairo_t* f = cairo_create(fragments);
    cairo_set_operator(f, CAIRO_OPERATOR_CLEAR);
    cairo_rectangle(f, box.x0, box.y0, bw, bh);
    cairo_fill(f);
    cairo_set_operator(f, CAIRO_OPERATOR_OVER);
    cairo_rectangle(f, box.x0, box.y0, bw, bh);
    cairo_clip(f);
    // paintContent draws through m_cr, so it and m_box are switched to the scratch surface and put
    // back before f is destroyed. m_uniform is cleared at both switches so that a value set for
    // one context is not carried to the other.
    cairo_t* canvas = m_cr;
    const PixelBox outer = m_box;
    m_cr = f;
    m_box = box;
    m_uniform = false;
    toNode(world);
    paintContent(n, kind);
    m_cr = canvas;
    m_box = outer;
    cairo_destroy(f);
    m_uniform = false;
}

}  // namespace canvas
}  // namespace stage
