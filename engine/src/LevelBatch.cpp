#include "stage/LevelBatch.h"

#include "stage/LevelSprite.h"

namespace stage {

LevelBatch::LevelBatch() = default;

LevelBatch* LevelBatch::create(const std::string& uniqueName) {
    auto* b = new LevelBatch();
    b->setName(uniqueName);
    b->autorelease();
    return b;
}

std::vector<LevelSprite*> LevelBatch::sprites() const {
    std::vector<LevelSprite*> out;
    for (Node* n : children())
        if (auto* s = dynamic_cast<LevelSprite*>(n)) out.push_back(s);
    return out;
}

int LevelBatch::indexOf(const LevelSprite* sprite) const {
    int i = 0;
    for (Node* n : children()) {
        auto* s = dynamic_cast<LevelSprite*>(n);
        if (!s) continue;
        if (s == sprite) return i;
        ++i;
    }
    return -1;
}

void LevelBatch::setVisible(bool visible) {
    SpriteGroup::setVisible(visible);
    for (LevelSprite* s : sprites()) s->setVisible(visible);
}

}  // namespace stage
