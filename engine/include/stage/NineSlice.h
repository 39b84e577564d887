#pragma once
// A nine-slice sprite, recorded: the texture rectangle, the cap insets and the preferred size (its content size).
// Drawn stretched to the preferred size by a canvas.

#include <string>

#include "stage/Sprite.h"

namespace stage {

class NineSlice : public Sprite {
public:
    // Null when the image does not load. An empty rect means the whole texture.
    static NineSlice* create(const std::string& file, const Rect& rect = Rect(), const Rect& capInsets = Rect());

    const Rect& capInsets() const { return m_insets; }
    void setCapInsets(const Rect& r) { m_insets = r; }
    Size preferredSize() const { return contentSize(); }
    void setPreferredSize(Size s) { setContentSize(s); }
    // The original size of the texture rectangle.
    Size originalSize() const { return textureRect().size; }

private:
    Rect m_insets;
};

}  // namespace stage
