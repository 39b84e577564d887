#pragma once
// A batch of the level-design kit: a named node holding kit sprites in order. Showing it shows every sprite in it.

#include <string>
#include <vector>

#include "stage/SpriteGroup.h"

namespace stage {

class LevelSprite;

class LevelBatch : public SpriteGroup {
public:
    LevelBatch();
    static LevelBatch* create(const std::string& uniqueName);

    const std::string& uniqueName() const { return name(); }
    void setUniqueName(const std::string& n) { setName(n); }
    // Its kit sprites in child order.
    std::vector<LevelSprite*> sprites() const;
    // Index of a sprite among sprites(), or -1.
    int indexOf(const LevelSprite* sprite) const;
    // Also sets every sprite in it visible (or hidden).
    void setVisible(bool visible) override;
};

}  // namespace stage
