#pragma once
// A TTF label that takes touch observers like a kit sprite (chat lines: names and card links are touched).

#include <string>

#include "stage/TextLabel.h"
#include "stage/TouchObservers.h"

namespace stage {

class TouchableLabel : public TextLabel {
public:
    static TouchableLabel* create(const std::string& text, const std::string& font, float size);
    static TouchableLabel* create(const std::string& text, const std::string& font, float size, Size dimensions,
                                  HAlign h = HAlign::Center, VAlign v = VAlign::Top);

    TouchObservers& touchObservers() { return m_observers; }
    template <class T>
    void onTouchBegan(T* target, void (T::*fn)(TouchRecord*)) {
        m_observers.onTouchBegan(target, fn);
    }
    template <class T>
    void onTouchEnded(T* target, void (T::*fn)(TouchRecord*)) {
        m_observers.onTouchEnded(target, fn);
    }
    void stopTouchObservers() { m_observers.stop(); }

    void onExit() override;

private:
    TouchObservers m_observers{this};
};

}  // namespace stage
