#pragma once
// The sprite-frame cache: frames by name. Purged with the engine's cached data (unused frames only).

#include <cstddef>
#include <map>
#include <string>

#include "stage/Object.h"
#include "stage/SpriteFrame.h"

namespace stage {

class FrameStore {
public:
    static FrameStore& shared();

    // Replaces a frame already stored under the name.
    void add(SpriteFrame* frame, const std::string& name);
    // Null when absent.
    SpriteFrame* find(const std::string& name) const;
    bool remove(const std::string& name);
    // Drops the frames only the store holds; returns how many.
    std::size_t removeUnused();
    void removeAll();
    std::size_t count() const { return m_frames.size(); }

private:
    FrameStore();
    std::map<std::string, Ref<SpriteFrame>> m_frames;
};

}  // namespace stage
