/*
 * Creates a node group around one shared texture, which it retains until it is replaced or the
 * group is destroyed.
 */
#include "stage/SpriteGroup.h"

#include "stage/TextureStore.h"

namespace stage {

SpriteGroup::~SpriteGroup() {
    if (m_texture) m_texture->release();
}

SpriteGroup* SpriteGroup::create(const std::string& file) {
    return createWithTexture(TextureStore::shared().add(file));
}

SpriteGroup* SpriteGroup::createWithTexture(Texture* texture) {
    if (!texture) return nullptr;
    auto* g = new SpriteGroup();
    g->setTexture(texture);
    g->autorelease();
    return g;
}

void SpriteGroup::setTexture(Texture* texture) {
    // Retaining first keeps the texture alive when the same one is set again.
    if (texture) texture->retain();
    if (m_texture) m_texture->release();
    m_texture = texture;
}

}  // namespace stage
