/*
 * Pairs a texture with a rectangle and lets sprites show, report and compare such frames. A frame
 * holds its own reference to the texture from construction to destruction, so it stays usable
 * after the sprite it came from is gone.
 */
#include "stage/SpriteFrame.h"

#include "stage/Sprite.h"
#include "stage/TextureStore.h"

namespace stage {

SpriteFrame::SpriteFrame(Texture* texture, const Rect& rect) : m_texture(texture), m_rect(rect) {
    if (m_texture) m_texture->retain();
}

SpriteFrame::~SpriteFrame() {
    if (m_texture) m_texture->release();
}

SpriteFrame* SpriteFrame::create(Texture* texture, const Rect& rect) {
    if (!texture) return nullptr;
    auto* f = new SpriteFrame(texture, rect);
    f->autorelease();
    return f;
}

SpriteFrame* SpriteFrame::create(const std::string& file, const Rect& rect) {
    // A null texture from the store is caught by the other create(), so the result is null.
    return create(TextureStore::shared().add(file), rect);
}

void setDisplayFrame(Sprite* sprite, SpriteFrame* frame) {
    if (!sprite || !frame) return;
    sprite->setTexture(frame->texture());
    // Must follow setTexture(), which gives a sprite without a rectangle the full texture size.
    sprite->setTextureRect(frame->rect());
}

SpriteFrame* displayFrame(const Sprite* sprite) {
    if (!sprite || !sprite->texture()) return nullptr;
    // Makes a new frame on every call, so compare with isFrameDisplayed() and not by pointer.
    return SpriteFrame::create(sprite->texture(), sprite->textureRect());
}

bool isFrameDisplayed(const Sprite* sprite, const SpriteFrame* frame) {
    return sprite && frame && sprite->texture() == frame->texture() && sprite->textureRect() == frame->rect();
}

Sprite* createSprite(SpriteFrame* frame) {
    if (!frame) return nullptr;
    return Sprite::createWithTexture(frame->texture(), frame->rect());
}

}  // namespace stage
