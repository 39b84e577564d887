#pragma once
// A textured node: a texture (from a file through the texture store, or given) and the rectangle of it shown,
// which is also its content size. Flips, blend function, colour and opacity are recorded. Anchor (0.5, 0.5).

#include <string>

#include "stage/Geometry.h"
#include "stage/Node.h"
#include "stage/Texture.h"
#include "stage/Tintable.h"

namespace stage {

class Sprite : public Node, public Tintable {
public:
    Sprite();
    ~Sprite() override;
    Tintable* tintable() override { return this; }
    // An empty sprite (no texture, size 0 × 0).
    static Sprite* create();
    // Null when the store cannot load the file (the caller's fallback runs).
    static Sprite* create(const std::string& file);
    static Sprite* create(const std::string& file, const Rect& rect);
    static Sprite* createWithTexture(Texture* texture);
    static Sprite* createWithTexture(Texture* texture, const Rect& rect);

    // For subclasses: false when the file does not load.
    bool initWithFile(const std::string& file);
    bool initWithTexture(Texture* texture);
    bool initWithTexture(Texture* texture, const Rect& rect);

    Texture* texture() const { return m_texture; }
    // Keeps the shown rectangle; a sprite without one shows the whole new texture.
    virtual void setTexture(Texture* texture);
    const Rect& textureRect() const { return m_rect; }
    // Changes the content size to the rectangle's size; larger than the texture or a negative origin is allowed.
    virtual void setTextureRect(const Rect& rect);
    // The file it was made from ("" when made from a texture).
    const std::string& fileName() const { return m_file; }

    bool isFlipX() const { return m_flipX; }
    bool isFlipY() const { return m_flipY; }
    void setFlipX(bool flip) { m_flipX = flip; }
    void setFlipY(bool flip) { m_flipY = flip; }
    BlendFunc blendFunc() const { return m_blend; }
    void setBlendFunc(BlendFunc blend) { m_blend = blend; }

private:
    Texture* m_texture = nullptr;  // retained
    Rect m_rect;                   // pixels of the texture shown
    bool m_hasRect = false;
    std::string m_file;
    bool m_flipX = false, m_flipY = false;
    BlendFunc m_blend;
};

}  // namespace stage
