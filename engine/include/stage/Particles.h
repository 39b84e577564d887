#pragma once
// A particle system from a plist name: a node with a position type and a restart counter. Nothing is simulated
// or drawn.

#include <string>

#include "stage/Node.h"

namespace stage {

enum class ParticlePositionType { Free, Relative, Grouped };

class ParticleSystem : public Node {
public:
    static ParticleSystem* create(const std::string& plistFile);

    const std::string& plistFile() const { return m_plist; }
    ParticlePositionType positionType() const { return m_type; }
    void setPositionType(ParticlePositionType t) { m_type = t; }
    // Starts the emission again (counted).
    void restart();
    int restartCount() const { return m_restarts; }
    void stop() { m_active = false; }
    bool isActive() const { return m_active; }
    bool autoRemoveOnFinish() const { return m_autoRemove; }
    void setAutoRemoveOnFinish(bool on) { m_autoRemove = on; }

private:
    std::string m_plist;
    ParticlePositionType m_type = ParticlePositionType::Free;
    int m_restarts = 0;
    bool m_active = true;
    bool m_autoRemove = false;
};

}  // namespace stage
