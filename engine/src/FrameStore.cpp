/*
 * Keeps sprite frames by name for the whole program. The first use of shared hooks the store into
 * the engine's cache purge, which drops unused frames, and into the engine reset, which drops them
 * all.
 */
#include "stage/FrameStore.h"

#include "CacheSweep.h"
#include "stage/Engine.h"
#include "stage/ResetRegistry.h"

namespace stage {

FrameStore::FrameStore() {
    Engine::shared().addPurgeHook("frames", [] { FrameStore::shared().removeUnused(); });
    ResetRegistry::onEngineReset("frames", [] { FrameStore::shared().removeAll(); });
}

FrameStore& FrameStore::shared() {
    static FrameStore* instance = new FrameStore();
    return *instance;
}

void FrameStore::add(SpriteFrame* frame, const std::string& name) {
    if (!frame) return;
    // A frame already stored under this name is replaced.
    m_frames[name] = frame;
}

SpriteFrame* FrameStore::find(const std::string& name) const {
    auto it = m_frames.find(name);
    // The pointer is borrowed: a caller that keeps it past a removal must retain it.
    return it == m_frames.end() ? nullptr : it->second.get();
}

bool FrameStore::remove(const std::string& name) {
    return m_frames.erase(name) != 0;
}

std::size_t FrameStore::removeUnused() {
    return eraseUnused(m_frames);
}

void FrameStore::removeAll() {
    m_frames.clear();
}

}  // namespace stage
