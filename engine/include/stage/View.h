#pragma once
// The stand-in GL view: frame size in device pixels, design resolution and letterbox policy, visible size and
// origin, the platform's touch entry (device pixels to design points), keyboard state and the context-loss
// counters.

#include <functional>
#include <map>
#include <vector>

#include "stage/Geometry.h"
#include "stage/Object.h"
#include "stage/Touch.h"

namespace stage {

enum class Letterbox {
    Crop,  // scale = max(fw/dw, fh/dh): the design fills the frame, the overflow is cut (centred)
    Fit,   // scale = min(fw/dw, fh/dh): the whole design shows, with borders
};

// Counters raised by reloadAfterContextLoss().
struct ContextLossCounters {
    int glStateInvalidated = 0;
    int shadersReloaded = 0;
    int primitivesReinitialised = 0;
    int texturesReloaded = 0;  // one per texture in the cache at each loss
};

class View : public Object {
public:
    View() = default;
    static View* create(float frameWidth, float frameHeight);

    void setFrameSize(float w, float h);
    Size frameSize() const { return m_frame; }
    void setDesignResolution(float w, float h, Letterbox policy);
    bool hasDesignResolution() const { return m_hasDesign; }
    Size designSize() const { return m_hasDesign ? m_design : m_frame; }
    Letterbox letterbox() const { return m_policy; }
    float scaleX() const { return m_scaleX; }
    float scaleY() const { return m_scaleY; }
    // The frame size until a design resolution is set, then the design size.
    Size windowSize() const { return designSize(); }
    // The part of the design space the frame shows.
    Size visibleSize() const;
    Point visibleOrigin() const;
    // Device-pixel offset of the design origin: (frame − design·scale)/2, negative when cropping.
    Point viewportOffset() const;
    // Device pixels (origin top-left) to view coordinates in design points: (p − offset)/scale.
    Point toDesign(Point devicePixel) const;

    // Touch entry in view coordinates (design points, y down). Each returns whether a handler claimed.
    bool touchBegan(int id, Point view);
    bool touchMoved(int id, Point view);
    bool touchEnded(int id, Point view);
    bool touchCancelled(int id);
    // Touch entry from the platform, in device pixels.
    bool handleTouches(int phase, int count, const int* ids, const float* xs, const float* ys);
    // The live touch of an id, or null.
    Touch* touch(int id) const;
    void forgetTouches() { m_touches.clear(); }

    // Keyboard state, recorded; the listener (the JNI helper) carries it to the Java shell.
    void setKeyboardShown(bool shown, int kind = 0);
    bool keyboardShown() const { return m_keyboardShown; }
    int keyboardKind() const { return m_keyboardKind; }  // 0 default, 1, 2
    void setKeyboardHeight(float h) { m_keyboardHeight = h; }
    float keyboardHeight() const { return m_keyboardHeight; }  // design points
    void setKeyboardListener(std::function<void(bool shown, int kind)> fn) { m_keyboardListener = std::move(fn); }

    // The platform's later native initialisations (the GL context was lost and rebuilt).
    void reloadAfterContextLoss();
    const ContextLossCounters& contextLossCounters() const { return m_loss; }
    // Raised by each context loss; objects built earlier compare theirs with it.
    static int contextGeneration();
    // Extra work done on a context loss (texture reloads, shader rebuilds of later modules).
    static void addContextLossHook(std::function<int()> hook);

private:
    void computeScale();

    Size m_frame;
    Size m_design;
    bool m_hasDesign = false;
    Letterbox m_policy = Letterbox::Crop;
    float m_scaleX = 1, m_scaleY = 1;
    std::map<int, Ref<Touch>> m_touches;
    bool m_keyboardShown = false;
    int m_keyboardKind = 0;
    float m_keyboardHeight = 0;
    std::function<void(bool, int)> m_keyboardListener;
    ContextLossCounters m_loss;
};

}  // namespace stage
