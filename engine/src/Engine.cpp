/*
 * Runs the frame loop and owns the running scene. Each active frame advances the clock, ticks the
 * scheduler, applies a waiting scene change, visits the running scene and drains the autorelease
 * pool. replaceScene only parks a scene in m_pending; the swap happens between tick and visit, so
 * timers never lose their scene halfway through a tick. A Transition runs as the current scene
 * until finishTransition puts its incoming scene in its place. The engine holds one reference each
 * to the running scene, the pending scene and the view.
 */
#include "stage/Engine.h"

#include "stage/ActionManager.h"
#include "stage/Clock.h"
#include "stage/Http.h"
#include "stage/Scene.h"
#include "stage/Scheduler.h"
#include "stage/TextureStore.h"
#include "stage/Thread.h"
#include "stage/Transition.h"
#include "stage/View.h"

namespace stage {

Engine& Engine::shared() {
    static Engine* instance = new Engine();
    return *instance;
}

Engine::Engine() {
    // The hand-over pumps run first among the timers, one completion per queue per frame.
    Scheduler::shared().addPump("stage-http", [] { Http::shared().pump(); });
    m_purgeHooks.emplace_back("textures", [] { TextureStore::shared().removeUnused(); });
    View::addContextLossHook([] { return static_cast<int>(TextureStore::shared().reloadAll()); });
}

void Engine::frame(std::int64_t dtMicros) {
    if (dtMicros < 0) dtMicros = 0;
    // Comes before the early return, so engine time goes on while the engine is paused, not
    // animating or ended; a pause stops only the scheduler.
    Clock::advance(dtMicros);
    if (!m_animating || m_ended) return;
    if (!m_threadPinned) {
        // The thread that runs frames is the engine thread (the driver pins it at construction already).
        setEngineThread(std::this_thread::get_id());
        m_threadPinned = true;
    }
    STAGE_ASSERT_ENGINE_THREAD();
    ++m_frames;
    // The first frame after resume ticks with 0, so timers do not jump by the time spent paused.
    // The clock has already received the full step.
    if (m_zeroNextDt) {
        dtMicros = 0;
        m_zeroNextDt = false;
    }
    if (!m_paused) Scheduler::shared().tick(dtMicros);
    applyPending();
    if (m_running) {
        // Keeps the scene alive through its own visit, even if something called from there makes
        // the engine drop its reference.
        Ref<Scene> keep(m_running);
        m_running->visit();
    }
    AutoreleasePool::drain();
}

void Engine::setView(View* view) {
    // Retain before release, so passing the current view again cannot destroy it.
    if (view) view->retain();
    if (m_view) m_view->release();
    m_view = view;
}

Size Engine::windowSize() const {
    return m_view ? m_view->windowSize() : Size();
}
Size Engine::visibleSize() const {
    return m_view ? m_view->visibleSize() : Size();
}
Point Engine::visibleOrigin() const {
    return m_view ? m_view->visibleOrigin() : Point();
}

void Engine::pause() {
    m_paused = true;
}

void Engine::resume() {
    if (!m_paused) return;
    m_paused = false;
    m_zeroNextDt = true;
}

void Engine::replaceScene(Scene* scene) {
    STAGE_ASSERT_ENGINE_THREAD();
    if (!scene || m_ended) return;
    scene->retain();
    // Of several calls before the next swap, the last one wins.
    if (m_pending) m_pending->release();  // never entered
    m_pending = scene;
}

bool Engine::isRunningSceneTransition() const {
    return dynamic_cast<Transition*>(m_running) != nullptr;
}

void Engine::applyPending() {
    // While a transition runs, the request stays parked and is taken up in the first frame that
    // finds the transition finished.
    if (!m_pending || isRunningSceneTransition()) return;
    Scene* next = m_pending;
    m_pending = nullptr;
    Scene* old = m_running;
    if (auto* t = dynamic_cast<Transition*>(next)) {
        // The old scene stays on the stage until the transition's end.
        t->takeOver(old);
        // Only after takeOver, so the transition can take hold of the old scene while the engine's
        // reference still keeps it alive.
        if (old) old->release();
        m_running = t;
        t->onEnter();
        return;
    }
    // Cleared first, so exit callbacks of the old scene do not find it as the running one.
    m_running = nullptr;
    if (old) {
        old->onExit();
        old->cleanup();
        old->release();
    }
    m_running = next;
    next->onEnter();
}

void Engine::finishTransition(Transition* t) {
    // Ignores a late or repeated call from a transition that is no longer running.
    if (!t || t != m_running) return;
    Ref<Transition> keep(t);
    Scene* out = t->outScene();
    Scene* in = t->inScene();
    if (out) {
        out->onExit();
        out->cleanup();
    }
    // This becomes the engine's own reference; it must be taken before releaseScenes gives up the
    // transition's hold.
    if (in) in->retain();
    m_running = in;
    t->onExit();
    t->cleanup();
    t->releaseScenes();
    // The transition may be inside its own per-frame hook: let it go at the frame's end.
    t->autorelease();
    if (in) in->onEnter();
}

void Engine::releaseAll() {
    if (m_pending) m_pending->release();
    m_pending = nullptr;
    // Both members are cleared before any callback runs, so a nested call finds nothing left to
    // release twice.
    Scene* running = m_running;
    m_running = nullptr;
    if (!running) return;
    if (auto* t = dynamic_cast<Transition*>(running)) {
        if (Scene* out = t->outScene()) {
            out->onExit();
            out->cleanup();
        }
        t->onExit();
        t->cleanup();
        t->releaseScenes();
    } else {
        running->onExit();
        running->cleanup();
    }
    running->release();
}

void Engine::end() {
    STAGE_ASSERT_ENGINE_THREAD();
    releaseAll();
    purgeCachedData();
    // From here on frame only advances the clock and replaceScene does nothing, until reset clears
    // the flag.
    m_ended = true;
    AutoreleasePool::drain();
}

void Engine::purgeCachedData() {
    for (auto& hook : m_purgeHooks)
        if (hook.second) hook.second();
}

void Engine::addPurgeHook(const std::string& name, std::function<void()> fn) {
    for (auto& hook : m_purgeHooks)
        if (hook.first == name) {
            // A known name keeps its place in the order and only its function changes, so
            // registering twice does not run two hooks.
            hook.second = std::move(fn);
            return;
        }
    m_purgeHooks.emplace_back(name, std::move(fn));
}

void Engine::reset() {
    STAGE_ASSERT_ENGINE_THREAD();
    releaseAll();
    AutoreleasePool::drain();
    // Purge hooks and the pinned thread are kept across a reset; only scenes, view and settings go
    // back to their defaults.
    setView(nullptr);
    m_frames = 0;
    m_interval = 1.0 / 60;
    m_paused = false;
    m_zeroNextDt = false;
    m_animating = true;
    m_ended = false;
    m_displayStats = false;
    m_depthTest = false;
    m_projection = Projection::ThreeD;
    m_clearColor = Color4F{0, 0, 0, 1};
    m_pvrPremultiplied = false;
    Texture::setDefaultPixelFormat(PixelFormat::RGBA8888);
}

}  // namespace stage
