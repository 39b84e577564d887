/*
 * Builds sprites from a file or a texture and tracks which part of the texture they show. The
 * factories go through finish(), which returns an autoreleased sprite or null. setTexture() owns
 * the reference counting, and setTextureRect() keeps the node's content size equal to the shown
 * rectangle.
 */
#include "stage/Sprite.h"

#include "stage/TextureStore.h"

namespace stage {

Sprite::Sprite() {
    setAnchorPoint(Point(0.5f, 0.5f));
}

Sprite::~Sprite() {
    if (m_texture) m_texture->release();
}

namespace {
Sprite* finish(Sprite* s, bool ok) {
    if (!ok) {
        // A sprite that failed to initialise was not yet autoreleased, so it is deleted directly;
        // its destructor releases a texture if one was set.
        delete s;
        return nullptr;
    }
    s->autorelease();
    return s;
}
}  // namespace

Sprite* Sprite::create() {
    return finish(new Sprite(), true);
}

Sprite* Sprite::create(const std::string& file) {
    auto* s = new Sprite();
    return finish(s, s->initWithFile(file));
}

Sprite* Sprite::create(const std::string& file, const Rect& rect) {
    auto* s = new Sprite();
    const bool ok = s->initWithFile(file);
    // initWithFile() first shows the whole texture, so the requested rectangle must be set after
    // it.
    if (ok) s->setTextureRect(rect);
    return finish(s, ok);
}

Sprite* Sprite::createWithTexture(Texture* texture) {
    auto* s = new Sprite();
    return finish(s, s->initWithTexture(texture));
}

Sprite* Sprite::createWithTexture(Texture* texture, const Rect& rect) {
    auto* s = new Sprite();
    return finish(s, s->initWithTexture(texture, rect));
}

bool Sprite::initWithFile(const std::string& file) {
    Texture* t = TextureStore::shared().add(file);
    if (!t) return false;
    m_file = file;
    return initWithTexture(t);
}

bool Sprite::initWithTexture(Texture* texture) {
    if (!texture) return false;
    return initWithTexture(
        texture, Rect(0, 0, static_cast<float>(texture->pixelWidth()), static_cast<float>(texture->pixelHeight())));
}

bool Sprite::initWithTexture(Texture* texture, const Rect& rect) {
    if (!texture) return false;
    setTexture(texture);
    setTextureRect(rect);
    return true;
}

void Sprite::setTexture(Texture* texture) {
    if (texture == m_texture) return;
    // The new texture is retained before the old one is released, in case the old one holds the
    // last reference to it.
    if (texture) texture->retain();
    if (m_texture) m_texture->release();
    m_texture = texture;
    // Only a sprite without a rectangle takes the full texture size. After a 64 by 32 texture, a
    // 128 by 128 one is still shown through the 64 by 32 rectangle until setTextureRect() changes
    // it.
    if (m_texture && !m_hasRect)
        setTextureRect(
            Rect(0, 0, static_cast<float>(m_texture->pixelWidth()), static_cast<float>(m_texture->pixelHeight())));
}

void Sprite::setTextureRect(const Rect& rect) {
    m_rect = rect;
    m_hasRect = true;
    setContentSize(rect.size);
}

}  // namespace stage
