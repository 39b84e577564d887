/*
 * Limits the drawing of a node's subtree to a rectangle by turning the scissor on around the
 * ordinary node visit.
 */
#include "stage/ClipArea.h"

#include "stage/GlRecord.h"

namespace stage {

ClipArea* ClipArea::create(const Rect& clip) {
    auto* c = new ClipArea();
    c->m_clip = clip;
    c->setContentSize(clip.size);
    c->autorelease();
    return c;
}

bool ClipArea::drawClip(Rect& world) const {
    if (!m_on) return false;
    // m_clip is in the node's own space, so it is transformed on each visit and follows moved
    // parents.
    world = nodeToWorldTransform().apply(m_clip);
    return true;
}

void ClipArea::visit() {
    if (!isVisible()) return;
    Rect clip;
    if (!drawClip(clip)) {
        Node::visit();
        return;
    }
    GlRecord::shared().enableScissor(clip);
    Node::visit();
    GlRecord::shared().disableScissor();
}

}  // namespace stage
