#pragma once
// The tutorial suites' stage: the shared light stage (no wiring, no connection) with the tutorial's test screens
// registered for the ids the script visits and the product's loading scene for the switches between them, effects
// switched on (the click sound is logged) and helpers to enter a screen as the scene switch does, to attach the
// overlay to a test screen at a chosen level and sub-step, to touch its two invisible items through the engine's
// touch router, and to run the test clock.

#include <string>
#include <vector>

#include "CTutorialManagerUI.h"
#include "JQScene.h"
#include "LightStage.h"
#include "TutorialScreens.h"

class TutorialStage : public LightStage {
public:
    // A point inside the full-screen item and away from every highlighted control.
    static constexpr float kFadeTouchX = 20;
    static constexpr float kFadeTouchY = 840;

    void SetUp() override;
    // The driver's reset (the overlay goes back to its constructed state) with the device name (empty: none).
    void Restart(const std::string& deviceName);
    void SetDeviceName(const std::string& name);

    // Enters the scene of the id the way the scene switch does (it becomes the current scene) and runs frames
    // until it is the running scene.
    JQScene* Enter(int sceneId);
    // Enters the test screen of the scene id with the overlay at (level, step) before its attach; the attach's
    // script run comes with the next frame.
    tutorialtest::TestScreen* EnterAt(int sceneId, int level, int step);
    tutorialtest::TestScreen* Screen() const;
    // Runs frames through a scene switch that has been asked for (the loading scene included) until a test screen
    // runs again; the new screen.
    tutorialtest::TestScreen* FollowSwitch();
    CTutorialManagerUI* Overlay() const { return CTutorialManagerUI::GetInstance(); }

    // Touches through the router: the highlighted button's centre, a point of the full-screen item.
    bool TouchButton();
    bool TouchFade();
    // Clicks played so far.
    int Clicks() const;
    // The hooks and screen events logged since the last call.
    std::vector<std::string> TakeLog();
    // Hooks only (entries with a '.'), since the last call.
    std::vector<std::string> TakeHooks();
    // Children of the touch layer at z -1 (the holes).
    int HoleCount() const;
};
