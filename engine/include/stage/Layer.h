#pragma once
// A layer: a node positioned by its bottom-left corner, sized to the window, that can take touches (one by one
// through the targeted walk, or all at once as a multi-touch handler) and back-key presses. It registers on
// enter, before its children enter, and unregisters on exit.

#include "stage/Keypad.h"
#include "stage/Node.h"
#include "stage/TouchRouter.h"

namespace stage {

enum class TouchMode {
    AllAtOnce,  // multi-touch handler (the default)
    OneByOne,   // targeted handler
};

class Layer : public Node, public TouchHandler, public MultiTouchHandler, public KeypadHandler {
public:
    Layer();
    ~Layer() override;
    static Layer* create();

    bool isTouchEnabled() const { return m_touchEnabled; }
    // On a running layer, registers (or unregisters) at once.
    void setTouchEnabled(bool enabled);
    TouchMode touchMode() const { return m_touchMode; }
    void setTouchMode(TouchMode mode);
    int touchPriority() const { return m_touchPriority; }
    // A registered layer is re-sorted at once.
    void setTouchPriority(int priority);
    bool swallowsTouches() const { return m_swallows; }
    // Takes effect at the next registration.
    void setSwallowsTouches(bool swallows) { m_swallows = swallows; }
    bool isKeypadEnabled() const { return m_keypadEnabled; }
    void setKeypadEnabled(bool enabled);
    // Accepted and ignored: no device.
    void setAccelerometerEnabled(bool) {}

    // Registers with the router in the current mode with the layer's priority and swallow flag. Game layers
    // override it to choose their own priority and swallowing.
    virtual void registerTouch();
    void unregisterTouch();

protected:
    void registerHandlers() override;
    void unregisterHandlers() override;

private:
    bool m_touchEnabled = false;
    TouchMode m_touchMode = TouchMode::AllAtOnce;
    int m_touchPriority = 0;
    bool m_swallows = true;  // targeted mode only
    bool m_keypadEnabled = false;
};

}  // namespace stage
