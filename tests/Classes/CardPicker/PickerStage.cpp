/*
 * Brings up the strengthen screen on a logged-in scripted server and gives the tests shortcuts for
 * touching and reading it. SetUp registers the two scenes, logs in and then starts the card
 * account over that connection; tests adjust the squad after that and call EnterStrengthen. That
 * call fills screen, through which Picker and TapPickerCard work, and both cope with a null
 * screen.
 */
#include "PickerStage.h"

#include <typeinfo>

#include "CGameData.h"
#include "CPlayerCard.h"
#include "CPopupNoticeTopUI.h"
#include "CPopupSelectCardUI.h"
#include "CStengthen.h"
#include "CStengthenScene.h"
#include "CardAccount.h"
#include "JQScene.h"
#include "JQSceneState.h"
#include "JQSceneTable.h"
#include "SceneEntry.h"
#include "StubLoadingScene.h"
#include "stage/Engine.h"
#include "stage/LevelSprite.h"
#include "stage/Scene.h"
#include "stage/TextLabel.h"

void PickerStage::SetUp() {
    LightServerStage::SetUp();
    JQSceneTable::Register(
        JQSCENE_LOADING, []() -> JQScene* { return new StubLoadingScene(); }, typeid(StubLoadingScene));
    JQSceneTable::Register(
        JQSCENE_STRENGTHEN, []() -> JQScene* { return new CStengthenScene(); }, typeid(CStengthenScene));
    ConnectAndLogin();
    cardaccount::Start(*net);
}

void PickerStage::TearDown() {
    screen = nullptr;
    // Each scripted server step must have been used up by the end of a test.
    EXPECT_EQ(server->stepsLeft(), 0u);
    LightServerStage::TearDown();
}

CStengthen* PickerStage::EnterStrengthen(int handOver) {
    CGameData* data = CGameData::sharedGameData();
    data->scene_arg = handOver;
    lightscenes::Enter(*d, JQSCENE_STRENGTHEN);
    data->prev_scene = JQSCENE_HOME;
    stage::Scene* running = stage::Engine::shared().runningScene();
    // Stays null when no scene runs or the tagged child is not a CStengthen, and the caller gets
    // that null back.
    screen = running ? dynamic_cast<CStengthen*>(running->childByTag(CStengthen::kLayerTag)) : nullptr;
    d->frames(20);
    return screen;
}

CPopupSelectCardUI* PickerStage::Picker() {
    return screen ? screen->Picker() : nullptr;
}

bool PickerStage::TapPickerCard(int p) {
    CPopupSelectCardUI* picker = Picker();
    CPlayerCard* view = picker ? picker->ViewAt(p) : nullptr;
    // A position whose view has not been built yet gives false instead of a tap.
    if (!view) return false;
    return d->tap(view->GetLHSprite("CardBody"));
}

bool PickerStage::Tap(const std::string& name) {
    return d->tap(name);
}

std::string PickerStage::ToastText() const {
    CPopupNoticeTopUI* toast = CPopupNoticeTopUI::m_Inst;
    if (!toast || !toast->m_bShow || !toast->m_pLabel) return "";
    return toast->m_pLabel->string();
}

std::string PickerStage::Screenshot(const std::string& name) {
    return LightServerStage::Screenshot("cards", name);
}
