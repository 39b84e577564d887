/*
 * Creates a sprite from a file, cropped only when the rect has a positive size, and stores its cap
 * insets.
 */
#include "stage/NineSlice.h"

namespace stage {

NineSlice* NineSlice::create(const std::string& file, const Rect& rect, const Rect& capInsets) {
    auto* n = new NineSlice();
    if (!n->initWithFile(file)) {
        n->release();
        return nullptr;
    }
    if (rect.size.width > 0 && rect.size.height > 0) n->setTextureRect(rect);
    n->m_insets = capInsets;
    n->autorelease();
    return n;
}

}  // namespace stage
