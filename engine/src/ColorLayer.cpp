/*
 * Builds autoreleased layers of one colour, splitting the RGBA value into the node's colour and
 * opacity; the sized overload adds a content size.
 */
#include "stage/ColorLayer.h"

namespace stage {

ColorLayer::ColorLayer() = default;

ColorLayer* ColorLayer::create(Color4 color) {
    auto* l = new ColorLayer();
    l->setColor(Color3{color.r, color.g, color.b});
    l->setOpacity(color.a);
    l->autorelease();
    return l;
}

ColorLayer* ColorLayer::create(Color4 color, float width, float height) {
    ColorLayer* l = create(color);
    l->setContentSize(Size(width, height));
    return l;
}

}  // namespace stage
