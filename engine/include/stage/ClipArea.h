#pragma once
// A clipping node: its visits record a scissor rectangle (its clip rectangle in world space) around the subtree.
// Nothing is cut from touches; a canvas clips its software drawing to the rectangle.

#include "stage/Node.h"

namespace stage {

class ClipArea : public Node {
public:
    static ClipArea* create(const Rect& clip);
    // In the node's own space.
    const Rect& clipRect() const { return m_clip; }
    void setClipRect(const Rect& r) { m_clip = r; }
    bool isClipping() const { return m_on; }
    void setClipping(bool on) { m_on = on; }
    void visit() override;
    bool drawClip(Rect& world) const override;

private:
    Rect m_clip;
    bool m_on = true;
};

}  // namespace stage
