#pragma once
// StubLoadingScene: stands in for the loading scene in the screen suites. A switch to it only puts up an empty
// layer and replaces the running scene, so a suite sees that the screen left through the loading scene (and with
// which next scene and argument) without the loading screen going on to its target.

#include "JQScene.h"
#include "stage/Engine.h"
#include "stage/Layer.h"

class StubLoadingScene : public JQScene {
public:
    void runScene() override {
        addChild(stage::Layer::create());
        stage::Engine::shared().replaceScene(this);
    }
};
