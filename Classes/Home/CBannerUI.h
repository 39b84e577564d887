#pragma once
// A strip of banner pictures clipped to one window: it shows one banner at a time and slides to the next after a
// pause, endlessly; the banner that left on the left joins again at the right end. The banners are the layer's
// children, tagged by their order of addition.

#include "stage/Geometry.h"
#include "stage/Layer.h"

class CBannerUI : public stage::Layer {
public:
    // Autoreleased.
    static CBannerUI* create();
    CBannerUI() = default;
    ~CBannerUI() override = default;

    // The window of the strip in screen points; its width and height are also one banner's size. Set it before
    // adding banners.
    virtual stage::Rect getClippingRect() const { return m_ClippingRect; }
    virtual void setClippingRect(const stage::Rect& rect) { m_ClippingRect = rect; }

    void update(float) override {}
    void onEnter() override { stage::Layer::onEnter(); }
    void onExit() override { stage::Layer::onExit(); }
    void draw() override { stage::Layer::draw(); }
    // Draws the strip with the scissor test on the window.
    void visit() override;
    // The window, in screen points.
    bool drawClip(stage::Rect& world) const override;

    // Places the banner right of the others; a sprite is scaled to exactly one window.
    void AddBanner(stage::Node* banner);
    // Starts sliding: each banner stays `pause` seconds, each move takes `moveTime`.
    void StartMove(float pause, float moveTime);
    void StartAction();
    // The tag of the banner in view; -1 without banners.
    int GetBannerIndex() const;

    stage::Rect m_ClippingRect;
    float m_fPause = 0;
    float m_fMoveTime = 0;
    int m_nStep = 0;  // moves started so far
};
