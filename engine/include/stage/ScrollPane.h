#pragma once
// The scroll view: a window of `viewSize` onto a container node whose position is the content offset.
// Touches: a targeted handler at priority 0 that does not swallow; it claims a touch inside its view rectangle
// while it and its ancestors are visible and touches are on. A move of more than 7 points from the touch's start
// starts dragging; from then on the offset follows the finger (no inertia). On release an offset beyond the limits
// moves back to the nearest limit over 0.15 s when bounceable.

#include "stage/Geometry.h"
#include "stage/Layer.h"

namespace stage {

class ScrollPane;

class ScrollPaneDelegate {
public:
    virtual ~ScrollPaneDelegate() = default;
    // Every change of the offset: set, animated, dragged, bounced.
    virtual void scrollViewDidScroll(ScrollPane* view) { (void)view; }
    virtual void scrollViewDidZoom(ScrollPane* view) { (void)view; }
};

enum class ScrollDirection { Horizontal, Vertical, Both };

class ScrollPane : public Layer {
public:
    static constexpr float kDragThreshold = 7.0f;    // points from the touch's start
    static constexpr double kBounceSeconds = 0.15;   // the move back inside the limits
    static constexpr int kOffsetActionTag = 0x5C01;  // tag of the container's offset animation

    ScrollPane();
    ~ScrollPane() override;
    // Autoreleased; a new empty container when none is given.
    static ScrollPane* create(Size viewSize, Node* container = nullptr);

    ScrollDirection direction() const { return m_direction; }
    void setDirection(ScrollDirection d) { m_direction = d; }
    // The window; also the node's own content size (its bounding box).
    Size viewSize() const { return m_viewSize; }
    virtual void setViewSize(Size size);
    Node* container() const { return m_container; }
    // Replaces the container (the old one is removed with clean-up).
    void setContainer(Node* container);
    // The container's size (the node's own size is the view size).
    Size contentSize() const;
    void setContentSize(const Size& size) override;

    // The container's position. Never clamped when set.
    Point contentOffset() const;
    virtual void setContentOffset(Point offset, bool animated = false);
    virtual void setContentOffsetInDuration(Point offset, double seconds);
    // Limits per axis: min = view − content, max = 0.
    Point minContainerOffset() const;
    Point maxContainerOffset() const { return {0, 0}; }

    float zoomScale() const;
    void setZoomScale(float s);

    bool isBounceable() const { return m_bounceable; }
    void setBounceable(bool b) { m_bounceable = b; }
    bool isDragging() const { return m_dragging; }
    // Drops a touch or a scroll in progress (no bounce).
    void resetTouches();
    // The sum of every drag move applied to the offset (the chat window snaps to it).
    Point moveOffset() const { return m_moveOffset; }
    void setMoveOffset(Point p) { m_moveOffset = p; }
    // Visual only: a clipping pane records a scissor rectangle around its visit.
    bool isClippingToBounds() const { return m_clipping; }
    void setClippingToBounds(bool on) { m_clipping = on; }

    ScrollPaneDelegate* delegate() const { return m_delegate; }
    void setDelegate(ScrollPaneDelegate* d) { m_delegate = d; }

    // Children go into the container (except the container itself).
    void addChild(Node* child, int z, int tag) override;
    using Node::addChild;
    // Empties the container; the container stays.
    void removeAllChildren(bool cleanup = true) override;

    void registerTouch() override;
    bool touchBegan(Touch* touch) override;
    void touchMoved(Touch* touch) override;
    void touchEnded(Touch* touch) override;
    void touchCancelled(Touch* touch) override;
    void visit() override;
    // The pane's view rectangle while it clips.
    bool drawClip(Rect& world) const override;
    void onExit() override;

protected:
    // Hooks for the list view.
    virtual void offsetChanged();
    // A release without a drag (a tap), at the touch's GL location.
    virtual void tapped(Touch* touch) { (void)touch; }
    bool claimable(const Touch* touch) const;
    Point clampOffset(Point p) const;
    Point axisFilter(Point delta) const;

private:
    void relocate();
    void watchAnimation();

    ScrollDirection m_direction = ScrollDirection::Both;
    Size m_viewSize;
    Node* m_container = nullptr;  // a child of this pane
    ScrollPaneDelegate* m_delegate = nullptr;
    bool m_bounceable = true;
    bool m_clipping = true;
    bool m_dragging = false;
    Touch* m_touch = nullptr;  // the tracked touch, retained
    Point m_moveOffset;
    Point m_lastSeenOffset;  // for reporting animated changes
};

}  // namespace stage
