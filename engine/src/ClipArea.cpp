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

void ClipArea::visit() {
    if (!isVisible()) return;
    if (!m_on) {
        Node::visit();
        return;
    }
    GlRecord::shared().enableScissor(nodeToWorldTransform().apply(m_clip));
    Node::visit();
    GlRecord::shared().disableScissor();
}

}  // namespace stage
