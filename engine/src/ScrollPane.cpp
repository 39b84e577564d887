/*
 * Scrolls a container node behind a fixed view rectangle by moving the container, whose position
 * is the content offset. Direct sets, finger drags and timed moves all report through
 * offsetChanged, which tells the delegate. A touch is claimed in touchBegan, becomes a drag once
 * it has moved far enough, and ends with a glide back into range or, if it never dragged, as a
 * tap. The constructor makes a container and setContainer refuses null, so most methods use it
 * unchecked.
 */
#include "stage/ScrollPane.h"

#include <algorithm>
#include <cmath>

#include "stage/Actions.h"
#include "stage/GlRecord.h"
#include "stage/Touch.h"

namespace stage {

namespace {
const char* const kWatchTimer = "stage-scroll-watch";
}  // namespace

ScrollPane::ScrollPane() {
    setTouchMode(TouchMode::OneByOne);
    setTouchEnabled(true);
    setContainer(Node::create());
}

ScrollPane::~ScrollPane() {
    if (m_touch) m_touch->release();
}

ScrollPane* ScrollPane::create(Size viewSize, Node* container) {
    auto* p = new ScrollPane();
    if (container) p->setContainer(container);
    p->setViewSize(viewSize);
    p->autorelease();
    return p;
}

void ScrollPane::setViewSize(Size size) {
    m_viewSize = size;
    // The base class is named because this class's own setContentSize resizes the container
    // instead.
    Layer::setContentSize(size);
}

void ScrollPane::setContainer(Node* container) {
    if (!container || container == m_container) return;
    // Held through the swap, because removing the old container could drop the last other
    // reference to the new one.
    container->retain();
    if (m_container) {
        m_container->stopActionByTag(kOffsetActionTag);
        Layer::removeChild(m_container, true);
    }
    m_container = container;
    Layer::addChild(container, container->zOrder(), container->tag());
    container->release();
}

Size ScrollPane::contentSize() const {
    // This is the scaled size: a container set to 400 wide at scale 2 reports 800, while
    // setContentSize takes the unscaled 400.
    const Size s = m_container->contentSize();
    return {s.width * m_container->scaleX(), s.height * m_container->scaleY()};
}

void ScrollPane::setContentSize(const Size& size) {
    m_container->setContentSize(size);
}

Point ScrollPane::contentOffset() const {
    return m_container->position();
}

void ScrollPane::setContentOffset(Point offset, bool animated) {
    if (animated) {
        setContentOffsetInDuration(offset, kBounceSeconds);
        return;
    }
    // A timed move still running would overwrite this position at its next step. The offset is
    // taken as given, without clamping.
    m_container->stopActionByTag(kOffsetActionTag);
    m_container->setPosition(offset);
    offsetChanged();
}

void ScrollPane::setContentOffsetInDuration(Point offset, double seconds) {
    m_container->stopActionByTag(kOffsetActionTag);
    Action* move = act::moveTo(seconds, offset);
    move->setTag(kOffsetActionTag);
    m_container->runAction(move);
    watchAnimation();
}

void ScrollPane::watchAnimation() {
    m_lastSeenOffset = contentOffset();
    // Runs after the actions of each frame: reports every step of the move, then stops watching.
    schedule(kWatchTimer, [this](float) {
        if (contentOffset() != m_lastSeenOffset) offsetChanged();
        // Checked after the report, so the last step of the move is told before the watch ends.
        if (!m_container->actionByTag(kOffsetActionTag)) unschedule(kWatchTimer);
    });
}

Point ScrollPane::minContainerOffset() const {
    // A view 300 high over content 1000 high gives -700; over content 200 high it gives 100.
    const Size c = contentSize();
    return {m_viewSize.width - c.width, m_viewSize.height - c.height};
}

float ScrollPane::zoomScale() const {
    return m_container->scale();
}

void ScrollPane::setZoomScale(float s) {
    m_container->setScale(s);
    if (m_delegate) m_delegate->scrollViewDidZoom(this);
}

void ScrollPane::offsetChanged() {
    m_lastSeenOffset = contentOffset();
    if (m_delegate) m_delegate->scrollViewDidScroll(this);
}

Point ScrollPane::axisFilter(Point d) const {
    switch (m_direction) {
        case ScrollDirection::Horizontal:
            return {d.x, 0};
        case ScrollDirection::Vertical:
            return {0, d.y};
        case ScrollDirection::Both:
            break;
    }
    return d;
}

Point ScrollPane::clampOffset(Point p) const {
    // Content smaller than the view rests at the minimum (for a vertical pane: its top edge at the view's top).
    const Point lo = minContainerOffset(), hi = maxContainerOffset();
    // An axis the pane does not scroll keeps its value, even when that is out of range.
    Point r = p;
    if (m_direction != ScrollDirection::Vertical) r.x = std::max(lo.x, std::min(hi.x, p.x));
    if (m_direction != ScrollDirection::Horizontal) r.y = std::max(lo.y, std::min(hi.y, p.y));
    return r;
}

void ScrollPane::relocate() {
    const Point now = contentOffset();
    const Point to = clampOffset(now);
    if (to != now) setContentOffsetInDuration(to, kBounceSeconds);
}

void ScrollPane::resetTouches() {
    if (m_touch) m_touch->release();
    m_touch = nullptr;
    m_dragging = false;
}

void ScrollPane::addChild(Node* child, int z, int tag) {
    if (child == m_container || !m_container)
        Layer::addChild(child, z, tag);
    else
        m_container->addChild(child, z, tag);
}

void ScrollPane::removeAllChildren(bool cleanup) {
    m_container->removeAllChildren(cleanup);
}

void ScrollPane::registerTouch() {
    TouchRouter::shared().addTargeted(this, touchPriority(), false);
}

bool ScrollPane::claimable(const Touch* touch) const {
    if (!isRunning() || !isTouchEnabled()) return false;
    // A hidden ancestor hides the pane too, though the pane's own flag may still say visible.
    for (const Node* n = this; n; n = n->parent())
        if (!n->isVisible()) return false;
    return worldBoundingBox().containsPoint(touch->location());
}

bool ScrollPane::touchBegan(Touch* touch) {
    if (m_touch || !claimable(touch)) return false;
    touch->retain();
    m_touch = touch;
    m_dragging = false;
    return true;
}

void ScrollPane::touchMoved(Touch* touch) {
    if (touch != m_touch) return;
    Point delta;
    if (!m_dragging) {
        const Point d = touch->location() - touch->startLocation();
        // Measured before the axis filter, so a sideways swipe on a vertical pane also counts as a
        // drag and does not end as a tap.
        if (std::sqrt(d.x * d.x + d.y * d.y) <= kDragThreshold) return;
        m_dragging = true;
        // The first step covers the whole way since the touch began, so the content catches up
        // with the finger.
        delta = axisFilter(d);
    } else {
        delta = axisFilter(touch->delta());
    }
    m_moveOffset = m_moveOffset + delta;
    Point next = contentOffset() + delta;
    if (!m_bounceable) next = clampOffset(next);
    m_container->stopActionByTag(kOffsetActionTag);
    m_container->setPosition(next);
    offsetChanged();
}

void ScrollPane::touchEnded(Touch* touch) {
    if (touch != m_touch) return;
    const bool dragged = m_dragging;
    // resetTouches gives up the pane's reference, and tapped still needs the touch.
    Ref<Touch> keep(touch);
    resetTouches();
    if (dragged)
        relocate();
    else
        tapped(touch);
}

void ScrollPane::touchCancelled(Touch* touch) {
    if (touch != m_touch) return;
    const bool dragged = m_dragging;
    resetTouches();
    if (dragged) relocate();
}

bool ScrollPane::drawClip(Rect& world) const {
    if (!m_clipping) return false;
    world = worldBoundingBox();
    return true;
}

void ScrollPane::visit() {
    if (!isVisible()) return;
    Rect box;
    const bool clip = drawClip(box);
    if (clip) GlRecord::shared().enableScissor(box);
    Layer::visit();
    if (clip) GlRecord::shared().disableScissor();
}

void ScrollPane::onExit() {
    // Leaving in mid-drag drops the touch without a glide back, so the offset stays where the
    // finger left it.
    resetTouches();
    Layer::onExit();
}

}  // namespace stage
