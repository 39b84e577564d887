// The pixel-by-pixel blend's kept scratch surfaces.

#include "CanvasScratch.h"

#include "stage/ResetRegistry.h"

namespace stage {
namespace canvas {

// Hands out a pair of same-sized surfaces that ensure() rebuilds on a size change; an engine reset
// frees them, so ensure() has to run before each use of the getters.
BlendScratch::BlendScratch() {
    ResetRegistry::onEngineReset("canvas-blend-scratch", [this] { clear(); });
}

void BlendScratch::ensure(int w, int h) {
    if (m_fragments && w == m_w && h == m_h) return;
    // Frees the old pair first, since its pointers are overwritten below.
    clear();
    m_w = w;
    m_h = h;
    m_fragments = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    m_quad = cairo_image_surface_create(CAIRO_FORMAT_A8, w, h);
}

void BlendScratch::clear() {
    if (m_fragments) cairo_surface_destroy(m_fragments);
    if (m_quad) cairo_surface_destroy(m_quad);
    m_fragments = m_quad = nullptr;
}

BlendScratch& blendScratch() {
    static BlendScratch* s = new BlendScratch();
    return *s;
}

}  // namespace canvas
}  // namespace stage
