#pragma once
// The application object: created by the renderer's first native initialisation (its constructor installs the
// crash handler), it fixes the screen geometry, frame rate, GL defaults and search paths at launch, installs the
// wiring (GameWiring::InstallAll) and starts the splash screen; on entering the background it schedules the local
// reminders and prepares the current scene, on returning it cancels them and restores the scene.

#include "PlatformBridge.h"
#include "stage/View.h"

class GameApplication : public PlatformBridge {
public:
    static constexpr float kDesignWidth = 569;   // points
    static constexpr float kDesignHeight = 853;  // points

    // Tests that keep their process's signal actions pass false.
    explicit GameApplication(bool installCrashHandler = true);
    ~GameApplication() override;

    bool onLaunch() override;
    void onBackground() override;
    void onForeground() override;

    // Crop (fill the screen, cut the overflow) when width / height <= 569 / 853 as 32-bit floats, else Fit.
    static stage::Letterbox ChooseLetterbox(float width, float height);

    // The platform's GL view, made by the native initialiser and given to the director at launch (retained).
    static void setSharedGLView(stage::View* view);
    static stage::View* sharedGLView();
};
