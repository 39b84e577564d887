#pragma once
// A scene change that takes time. While it runs it is the running scene: the first half draws only the old scene,
// the second half only the new one. At its end (in the scheduler phase) the old scene leaves the stage, then the
// new one enters and becomes the running scene. Nothing is drawn; kind and duration are recorded.

#include <cstdint>

#include "stage/Scene.h"

namespace stage {

enum class TransitionKind {
    Fade,               // through black
    TiledFadeTopRight,  // tiles fading from the top-right corner
    SplitRows,          // rows sliding apart
};

class Transition : public Scene {
public:
    Transition(TransitionKind kind, double seconds, Scene* in);
    ~Transition() override;
    static Transition* fade(double seconds, Scene* in);
    static Transition* tiledFadeTopRight(double seconds, Scene* in);
    static Transition* splitRows(double seconds, Scene* in);

    TransitionKind kind() const { return m_kind; }
    double duration() const { return static_cast<double>(m_duration) / 1e6; }
    std::int64_t durationMicros() const { return m_duration; }
    Scene* inScene() const { return m_in; }
    Scene* outScene() const { return m_out; }
    // Engine time since it was applied, µs.
    std::int64_t elapsedMicros() const;
    bool isSecondHalf() const { return elapsedMicros() * 2 >= m_duration; }

    void onEnter() override;
    void visit() override;

    // Engine side: the transition takes over from `out` (may be null; retained).
    void takeOver(Scene* out);
    // Engine side: lets go of both scenes (Engine::end()).
    void releaseScenes();

private:
    void tick();

    TransitionKind m_kind;
    std::int64_t m_duration;   // µs
    std::int64_t m_start = 0;  // engine time when applied, µs
    Scene* m_in;               // retained
    Scene* m_out = nullptr;    // retained
};

}  // namespace stage
