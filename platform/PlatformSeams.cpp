/*
 * Routes each platform call through a replaceable function held in one shared Hooks object. Every
 * wrapper tests its hook before calling it, because calling an empty std::function throws; an
 * empty hook gives the default instead.
 */
#include "PlatformSeams.h"

#include "stage/Log.h"

PlatformSeams::Hooks& PlatformSeams::hooks() {
    // Built on first use, so hooks can be installed even during static initialization.
    static Hooks h;
    return h;
}

void PlatformSeams::Reset() {
    hooks() = Hooks();
}

bool PlatformSeams::HasCurrentScene() {
    return hooks().HasCurrentScene ? hooks().HasCurrentScene() : false;
}

void PlatformSeams::PrepareBackground() {
    if (hooks().PrepareBackground) hooks().PrepareBackground();
}

void PlatformSeams::RestoreScene() {
    if (hooks().RestoreScene) hooks().RestoreScene();
}

bool PlatformSeams::IsSettingScene() {
    return hooks().IsSettingScene ? hooks().IsSettingScene() : false;
}

int PlatformSeams::NetState() {
    return hooks().NetState ? hooks().NetState() : NET_STATE_CLOSED;
}

void PlatformSeams::ShowPopupNetError() {
    if (hooks().ShowPopupNetError)
        hooks().ShowPopupNetError();
    else
        stage::log("platform: network error reported by the platform SDK (no popup yet)");
}

int PlatformSeams::NextBallSeconds() {
    return hooks().NextBallSeconds ? hooks().NextBallSeconds() : 0;
}
