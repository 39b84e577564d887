#pragma once
// A batch: a node whose children are sprites of one texture (drawn in one go on a GPU; here a plain node that
// keeps the texture and blend function).

#include <string>

#include "stage/Node.h"
#include "stage/Texture.h"

namespace stage {

class SpriteGroup : public Node {
public:
    SpriteGroup() = default;
    ~SpriteGroup() override;
    // Null when the image does not load.
    static SpriteGroup* create(const std::string& file);
    static SpriteGroup* createWithTexture(Texture* texture);

    Texture* texture() const { return m_texture; }
    void setTexture(Texture* texture);
    BlendFunc blendFunc() const { return m_blend; }
    void setBlendFunc(BlendFunc b) { m_blend = b; }

private:
    Texture* m_texture = nullptr;  // retained
    BlendFunc m_blend;
};

}  // namespace stage
