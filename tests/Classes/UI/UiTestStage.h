#pragma once
// A stage for the shared UI kit's tests: a resource root with a small GameData.sqlite of the test's texts and
// sound groups, the driver with the kit's layout fixture, and a running scene-base scene with a screen layer
// that counts the touches reaching it.

#include <memory>
#include <string>

#include "AssetSandbox.h"
#include "JQScene.h"
#include "stage/Layer.h"
#include "stage/TestDriver.h"

// A screen that takes every touch that reaches it (priority 0, not swallowing).
class CountingScreen : public stage::Layer {
public:
    CountingScreen();
    bool touchBegan(stage::Touch* touch) override;
    int began = 0;
};

// A scene of the base whose run builds a CountingScreen and enters at once.
class PlainTestScene : public JQScene {
public:
    void runScene() override;
    CountingScreen* screen() const;
};

class UiTestStage {
public:
    UiTestStage();
    ~UiTestStage();

    // Puts a PlainTestScene on the stage as the current scene and runs a frame.
    PlainTestScene* EnterScene();

    std::unique_ptr<AssetSandbox> box;
    std::unique_ptr<stage::TestDriver> d;
};

// The kit's layout fixture file in the source tree.
std::string UiFixturePath();
