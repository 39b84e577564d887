#pragma once
// An empty layer that, once on the stage, claims every touch at priority -128 (or the one it is made with) and
// swallows it, so nothing below it gets any; modal content built on or above it (registered later at the same
// priority) still does. It also carries the OK handlers of the two fatal-error message boxes: quit the application,
// or back to the title.

#include "stage/Layer.h"
#include "stage/TouchObservers.h"

class CTouchSwallowLayer : public stage::Layer {
public:
    static constexpr int kTouchPriority = -128;

    CTouchSwallowLayer();
    ~CTouchSwallowLayer() override;
    // A new layer, autoreleased (the parent it is added to owns it); `priority` for content that must stay behind
    // message boxes and popups opened over it.
    static CTouchSwallowLayer* create(int priority = kTouchPriority);

    void onEnter() override;
    void registerTouch() override;
    bool touchBegan(stage::Touch* touch) override;
    void touchMoved(stage::Touch* touch) override;
    void touchEnded(stage::Touch* touch) override;
    void touchCancelled(stage::Touch* touch) override;

    // OK of an exit popup: closes the notice and quits the application.
    void GameExitPopupEvent(stage::TouchRecord* record);
    // OK of a go-to-title popup: closes the notice and goes to the title through the loading scene.
    void ClosePopupNetDisconnect(stage::TouchRecord* record);

private:
    int m_nPriority = kTouchPriority;
};
