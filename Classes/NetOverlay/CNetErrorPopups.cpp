/*
 * Works with two notions of the current scene: the one the engine runs and the game's own
 * g_pJqScene. The exit notice and the reconnect overlay need both to be the same scene and answer
 * false otherwise, while the title notice goes on whatever scene runs. Each notice gets a new
 * touch-swallowing layer, which is its parent and also receives its button callback.
 */
#include "CNetErrorPopups.h"

#include "CPopupNoticeUI.h"
#include "CReconnectLayer.h"
#include "CTouchSwallowLayer.h"
#include "JQScene.h"
#include "JQSceneTable.h"
#include "stage/Engine.h"
#include "stage/Scene.h"

namespace {

constexpr int kSwallowZ = 10;
constexpr int kAboveAllZ = 100000;  // above every screen's popups and its toast

// The engine's running scene when it is one of the game's (a transition is not).
JQScene* RunningJqScene() {
    // The cast gives null for a scene of another type and also when no scene runs, so
    // RunningSceneIs answers false in both cases.
    return dynamic_cast<JQScene*>(stage::Engine::shared().runningScene());
}

bool RunningSceneIs(int sceneId) {
    JQScene* scene = RunningJqScene();
    return scene && scene->GetSceneState() == sceneId;
}

}  // namespace

CNetErrorPopups& CNetErrorPopups::shared() {
    static CNetErrorPopups popups;
    return popups;
}

bool CNetErrorPopups::HasScene() const {
    return g_pJqScene != nullptr;
}

bool CNetErrorPopups::TitleRunning() const {
    return RunningSceneIs(JQSCENE_TITLE);
}

bool CNetErrorPopups::SimulatedMatchRunning() const {
    return RunningSceneIs(JQSCENE_SIMUL);
}

bool CNetErrorPopups::RunningSceneTakesPurchaseResults() const {
    return JQScene::IsProcessItemResult(RunningJqScene());
}

// Reads m_Inst directly and accepts null. The instance outlives its removal from a scene, so its
// existence alone does not mean that it is showing.
bool CNetErrorPopups::ReconnectShowing() const {
    CReconnectLayer* overlay = CReconnectLayer::m_Inst;
    return overlay && overlay->isRunning() && overlay->parent();
}

bool CNetErrorPopups::ShowGoTitlePopup(int textId) {
    if (stage::Scene* running = stage::Engine::shared().runningScene()) {
        CTouchSwallowLayer* layer = CTouchSwallowLayer::create();
        running->addChild(layer, kSwallowZ);
        CPopupNoticeUI::GetInstance()->ShowOKPopup(layer, textId, layer, &CTouchSwallowLayer::ClosePopupNetDisconnect,
                                                   true, kAboveAllZ, false);
    }
    return true;
}

bool CNetErrorPopups::ShowExitPopup(int textId) {
    stage::Scene* running = stage::Engine::shared().runningScene();
    // During a transition the running scene is not g_pJqScene; nothing is opened then, and false
    // tells the caller so.
    if (!g_pJqScene || running != g_pJqScene) return false;
    CTouchSwallowLayer* layer = CTouchSwallowLayer::create();
    g_pJqScene->addChild(layer, kSwallowZ);
    CPopupNoticeUI::GetInstance()->ShowOKPopup(layer, textId, layer, &CTouchSwallowLayer::GameExitPopupEvent, true,
                                               kAboveAllZ, false);
    return true;
}

bool CNetErrorPopups::ShowReconnect(uint16_t lastCmd) {
    stage::Scene* running = stage::Engine::shared().runningScene();
    if (!running || running != g_pJqScene) return false;
    CReconnectLayer::GetInstance()->AddLayer(lastCmd, false, false);
    return true;
}
