#pragma once
// The frame loop and scene owner. One frame is one call of frame(dt): (1) the scheduler phase unless paused,
// (2) a pending scene change is applied, (3) the draw traversal of the running scene, (4) the autorelease pool
// is drained. A scene change requested in the scheduler phase thus shows in the same frame's draw; one requested
// while drawing or from input, in the next frame.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "stage/Geometry.h"
#include "stage/Object.h"
#include "stage/Texture.h"

namespace stage {

class Scene;
class Transition;
class View;

enum class Projection { TwoD, ThreeD };

class Engine {
public:
    static Engine& shared();

    // One frame of dt microseconds (the host passes real elapsed time, the driver 16 667 µs).
    void frame(std::int64_t dtMicros);
    std::uint64_t frameCount() const { return m_frames; }
    static constexpr std::int64_t kFrameMicros = 16667;  // one frame at 60 per second

    // ---- view ----
    bool hasView() const { return m_view != nullptr; }
    View* view() const { return m_view; }
    void setView(View* view);  // retained
    Size windowSize() const;
    Size visibleSize() const;
    Point visibleOrigin() const;

    // Seconds per frame; stored for the host (1/60 by default).
    void setAnimationInterval(double seconds) { m_interval = seconds; }
    double animationInterval() const { return m_interval; }

    // While paused, frames run only the draw traversal; the frame after resume() has dt 0.
    void pause();
    void resume();
    bool isPaused() const { return m_paused; }
    // While stopped, frames do nothing (engine time still moves).
    void stopAnimation() { m_animating = false; }
    void startAnimation() { m_animating = true; }
    bool isAnimating() const { return m_animating; }
    // The running scene leaves the stage, every scene is released, caches are purged.
    void end();
    bool isEnded() const { return m_ended; }

    // ---- scenes ----
    // Both record a pending scene (or transition); a later request replaces an earlier unapplied one, which is
    // released without ever entering. While a transition runs, a request waits for its end.
    void runWithScene(Scene* scene) { replaceScene(scene); }
    void replaceScene(Scene* scene);
    Scene* runningScene() const { return m_running; }
    Scene* pendingScene() const { return m_pending; }
    bool isRunningSceneTransition() const;
    // Transition side: the transition's time is up (called in the scheduler phase).
    void finishTransition(Transition* t);

    // Unused textures and sprite frames, glyph caches (each cache registers its purge).
    void purgeCachedData();
    void addPurgeHook(const std::string& name, std::function<void()> fn);

    // ---- stored switches ----
    void setDisplayStats(bool on) { m_displayStats = on; }
    bool displayStats() const { return m_displayStats; }
    void setDepthTest(bool on) { m_depthTest = on; }
    bool depthTest() const { return m_depthTest; }
    void setProjection(Projection p) { m_projection = p; }
    Projection projection() const { return m_projection; }
    void setClearColor(Color4F c) { m_clearColor = c; }
    Color4F clearColor() const { return m_clearColor; }
    void setPvrPremultiplied(bool on) { m_pvrPremultiplied = on; }
    bool pvrPremultiplied() const { return m_pvrPremultiplied; }
    // Recorded on every texture at load (kept by Texture).
    void setDefaultPixelFormat(PixelFormat f) { Texture::setDefaultPixelFormat(f); }
    PixelFormat defaultPixelFormat() const { return Texture::defaultPixelFormat(); }

    // Back to a fresh engine: ends the stage if needed, forgets the view, switches and the ended state
    // (the driver's reset).
    void reset();

private:
    Engine();
    void applyPending();
    void releaseAll();

    View* m_view = nullptr;      // retained
    Scene* m_running = nullptr;  // retained
    Scene* m_pending = nullptr;  // retained
    std::uint64_t m_frames = 0;
    double m_interval = 1.0 / 60;  // seconds
    bool m_paused = false;
    bool m_zeroNextDt = false;  // the frame after resume()
    bool m_animating = true;
    bool m_ended = false;
    bool m_threadPinned = false;
    bool m_displayStats = false;
    bool m_depthTest = false;
    Projection m_projection = Projection::ThreeD;
    Color4F m_clearColor{0, 0, 0, 1};
    bool m_pvrPremultiplied = false;
    std::vector<std::pair<std::string, std::function<void()>>> m_purgeHooks;
};

}  // namespace stage
