/*
 * Fills the hook tables of three seam classes with captureless lambdas. They look up the current
 * scene, top bar or manager when called, not when installed, so a later scene switch needs no new
 * Install.
 */
#include "PlatformWiring.h"

#include "CSettingScene.h"
#include "CTopUI.h"
#include "CUIKitSeams.h"
#include "CUISeams.h"
#include "JQScene.h"
#include "PlatformBridge.h"
#include "PlatformSeams.h"
#include "XBPushAndPurchaseManager.h"

void PlatformWiring::Install() {
    // Hooks are assigned one by one, so NetState and ShowPopupNetError keep whatever was installed
    // before.
    PlatformSeams::Hooks& p = PlatformSeams::hooks();
    p.HasCurrentScene = [] { return g_pJqScene != nullptr; };
    p.PrepareBackground = [] {
        if (g_pJqScene) g_pJqScene->PrepareBackground();
    };
    p.RestoreScene = [] {
        if (g_pJqScene) g_pJqScene->RestoreScene();
    };
    // dynamic_cast of a null scene yields null, so no scene answers false.
    p.IsSettingScene = [] { return dynamic_cast<CSettingScene*>(g_pJqScene) != nullptr; };
    // The match-ball reminder counts from the top bar's countdown; before any screen made the bar, from now.
    p.NextBallSeconds = [] { return CTopUI::m_Inst ? CTopUI::m_Inst->GetBallTime() : 0; };

    CUISeams::Hooks& ui = CUISeams::hooks();
    ui.SendEventFlurry = [](const char* name, bool timed) { PlatformBridge::sendEventFlurry(name, timed); };
    ui.AppDestroy = [] { PlatformBridge::appDestroy(); };

    CUIKitSeams::hooks().IsSameAlarmRankEmbleData = [](int number) {
        return XBPushAndPurchaseManager::getInstance()->IsSameAlarmRankEmbleData(number);
    };
}
