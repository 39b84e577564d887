/*
 * Makes autoreleased particle systems that keep their plist's name, and counts restarts without
 * simulating any particles here.
 */
#include "stage/Particles.h"

namespace stage {

ParticleSystem* ParticleSystem::create(const std::string& plistFile) {
    auto* p = new ParticleSystem();
    p->m_plist = plistFile;
    p->setAnchorPoint(Point(0.5f, 0.5f));
    p->autorelease();
    return p;
}

void ParticleSystem::restart() {
    ++m_restarts;
    m_active = true;
}

}  // namespace stage
