#include "stage/FrameStore.h"

#include "stage/Engine.h"
#include "stage/TestDriver.h"

namespace stage {

FrameStore::FrameStore() {
    Engine::shared().addPurgeHook("frames", [] { FrameStore::shared().removeUnused(); });
    TestDriver::onEngineReset("frames", [] { FrameStore::shared().removeAll(); });
}

FrameStore& FrameStore::shared() {
    static FrameStore* instance = new FrameStore();
    return *instance;
}

void FrameStore::add(SpriteFrame* frame, const std::string& name) {
    if (!frame) return;
    m_frames[name] = frame;
}

SpriteFrame* FrameStore::find(const std::string& name) const {
    auto it = m_frames.find(name);
    return it == m_frames.end() ? nullptr : it->second.get();
}

bool FrameStore::remove(const std::string& name) { return m_frames.erase(name) != 0; }

std::size_t FrameStore::removeUnused() {
    std::size_t n = 0;
    for (auto it = m_frames.begin(); it != m_frames.end();) {
        if (it->second->refCount() == 1) {
            it = m_frames.erase(it);
            ++n;
        } else {
            ++it;
        }
    }
    return n;
}

void FrameStore::removeAll() { m_frames.clear(); }

}  // namespace stage
