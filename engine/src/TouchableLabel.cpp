/*
 * Creates autoreleased text labels with touch observers, the short form using an empty size and
 * centred, top-aligned text.
 */
#include "stage/TouchableLabel.h"

namespace stage {

TouchableLabel* TouchableLabel::create(const std::string& text, const std::string& font, float size) {
    return create(text, font, size, Size(), HAlign::Center, VAlign::Top);
}

TouchableLabel* TouchableLabel::create(const std::string& text, const std::string& font, float size, Size dimensions,
                                       HAlign h, VAlign v) {
    auto* l = new TouchableLabel();
    l->setFontName(font);
    l->setFontSize(size);
    l->setDimensions(dimensions);
    l->setHorizontalAlignment(h);
    l->setVerticalAlignment(v);
    l->setString(text);
    l->autorelease();
    return l;
}

// Leaving the scene also clears the callbacks, so a label that enters again needs them set anew.
void TouchableLabel::onExit() {
    m_observers.stop();
    TextLabel::onExit();
}

}  // namespace stage
