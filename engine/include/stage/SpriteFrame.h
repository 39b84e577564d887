#pragma once
// A sprite frame: a texture and the rectangle of it a sprite shows. Sprites take and report frames through the
// free functions below (a frame is nothing more than the sprite's texture and texture rectangle).

#include <string>

#include "stage/Geometry.h"
#include "stage/Object.h"
#include "stage/Texture.h"

namespace stage {

class Sprite;

class SpriteFrame : public Object {
public:
    SpriteFrame(Texture* texture, const Rect& rect);
    ~SpriteFrame() override;
    // Autoreleased; null without a texture.
    static SpriteFrame* create(Texture* texture, const Rect& rect);
    // The texture through the texture store; null when the image does not load.
    static SpriteFrame* create(const std::string& file, const Rect& rect);

    Texture* texture() const { return m_texture; }
    const Rect& rect() const { return m_rect; }  // pixels of the texture
    Size originalSize() const { return m_rect.size; }

private:
    Texture* m_texture;  // retained
    Rect m_rect;
};

// The sprite shows the frame's texture and rectangle (its content size becomes the rectangle's size).
void setDisplayFrame(Sprite* sprite, SpriteFrame* frame);
// The frame the sprite shows now (a new autoreleased frame; null when it has no texture).
SpriteFrame* displayFrame(const Sprite* sprite);
// Same texture and rectangle.
bool isFrameDisplayed(const Sprite* sprite, const SpriteFrame* frame);
// A sprite showing the frame (autoreleased; null without a frame).
Sprite* createSprite(SpriteFrame* frame);

}  // namespace stage
