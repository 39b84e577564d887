#pragma once
// A small headless stage for the widget, asset and kit suites: a 569 x 853 view, one running scene, frames of
// 16 667 µs and touches given in GL points. Everything it touched is reset when it goes away.

#include <gtest/gtest.h>

#include <cstdint>
#include <thread>

#include "stage/ActionManager.h"
#include "stage/Engine.h"
#include "stage/GlRecord.h"
#include "stage/Ime.h"
#include "stage/Object.h"
#include "stage/Scene.h"
#include "stage/Scheduler.h"
#include "stage/Thread.h"
#include "stage/TouchRouter.h"
#include "stage/View.h"

class StepHarness : public ::testing::Test {
protected:
    static constexpr float kHeight = 853;

    void SetUp() override {
        stage::setEngineThread(std::this_thread::get_id());
        stage::View* view = stage::View::create(569, kHeight);
        view->setDesignResolution(569, kHeight, stage::Letterbox::Crop);
        stage::Engine::shared().setView(view);
        m_scene = stage::Scene::create();
        stage::Engine::shared().runWithScene(m_scene);
        frames(1);
    }
    void TearDown() override {
        stage::Engine::shared().reset();
        stage::AutoreleasePool::drain();
        stage::Scheduler::shared().clear();
        stage::ActionManager::shared().clear();
        stage::TouchRouter::shared().clear();
        stage::Ime::shared().reset();
        stage::GlRecord::shared().reset();
        stage::clearEngineThread();
    }

    void frames(int n) {
        for (int i = 0; i < n; ++i) stage::Engine::shared().frame(stage::Engine::kFrameMicros);
    }
    stage::Scene* scene() const { return m_scene; }
    stage::View* view() const { return stage::Engine::shared().view(); }

    // Touches in GL points (y up); each returns whether a handler claimed the touch.
    bool began(stage::Point gl, int id = 0) { return view()->touchBegan(id, toView(gl)); }
    bool moved(stage::Point gl, int id = 0) { return view()->touchMoved(id, toView(gl)); }
    bool ended(stage::Point gl, int id = 0) { return view()->touchEnded(id, toView(gl)); }
    bool tap(stage::Point gl, int id = 0) {
        const bool claimed = began(gl, id);
        ended(gl, id);
        return claimed;
    }
    // A drag in `steps` equal moves, then the release at the end point.
    void drag(stage::Point from, stage::Point by, int steps = 4, int id = 0) {
        began(from, id);
        for (int i = 1; i <= steps; ++i) moved(from + by * (static_cast<float>(i) / static_cast<float>(steps)), id);
        ended(from + by, id);
    }

private:
    static stage::Point toView(stage::Point gl) { return {gl.x, kHeight - gl.y}; }
    stage::Scene* m_scene = nullptr;
};
