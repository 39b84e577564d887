#pragma once
// A layer filled with one colour (recorded; nothing is drawn).

#include "stage/Layer.h"
#include "stage/Tintable.h"

namespace stage {

class ColorLayer : public Layer, public Tintable {
public:
    ColorLayer();
    Tintable* tintable() override { return this; }
    // Window-sized, or of the given size.
    static ColorLayer* create(Color4 color);
    static ColorLayer* create(Color4 color, float width, float height);

    BlendFunc blendFunc() const { return m_blend; }
    void setBlendFunc(BlendFunc blend) { m_blend = blend; }
    void changeWidth(float w) { setContentSize(Size(w, contentSize().height)); }
    void changeHeight(float h) { setContentSize(Size(contentSize().width, h)); }
    void changeWidthAndHeight(float w, float h) { setContentSize(Size(w, h)); }

private:
    BlendFunc m_blend{kGlSrcAlpha, kGlOneMinusSrcAlpha};
};

}  // namespace stage
