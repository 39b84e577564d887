/*
 * Brings a test to a logged-in account and drives the strengthen screen from there. SetUp logs in
 * and resets the account, EnterStrengthen stores the running layer in screen, and the picker
 * helpers go through that pointer, giving null or false until it is set. Input and waiting run
 * through the base stage's driver, and what the server received is read back from its recorded
 * frames.
 */
#include "CardStage.h"

#include <algorithm>

#include "CClubInfoManager.h"
#include "CGameData.h"
#include "CPlayerCard.h"
#include "CPopupNoticeTopUI.h"
#include "CPopupSelectCardUI.h"
#include "CStengthen.h"
#include "CYvNet.h"
#include "CardAccount.h"
#include "JQScene.h"
#include "JQSceneTable.h"
#include "stage/Engine.h"
#include "stage/Scene.h"
#include "stage/LevelSprite.h"
#include "stage/TextLabel.h"
#include "stage/TimelineReader.h"

namespace {

// Stands in for the loading scene: a switch to it is only recorded.
class StageLoadingScene : public JQScene {
public:
    void runScene() override {
        addChild(stage::Layer::create());
        stage::Engine::shared().replaceScene(this);
    }
};

}  // namespace

void CardStage::SetUp() {
    ScreenStage::SetUp();
    JQSceneTable::Register(
        JQSCENE_LOADING, []() -> JQScene* { return new StageLoadingScene(); }, typeid(StageLoadingScene));
    ConnectAndLogin();
    // Taken right after the login, so that SentIds can cut off exactly the login's requests.
    loginFrames = server->frames().size();
    cardaccount::Start(*net);
}

void CardStage::TearDown() {
    screen = nullptr;
    // A scripted server step that was never reached fails the test; EXPECT does not return, so the
    // base teardown still runs.
    EXPECT_EQ(server->stepsLeft(), 0u);
    ScreenStage::TearDown();
}

CStengthen* CardStage::EnterStrengthen(int handOver) {
    CGameData* data = CGameData::sharedGameData();
    data->scene_arg = handOver;
    Enter(JQSCENE_STRENGTHEN);
    // Set again after Enter, so home is the previous scene whatever the switch left there.
    data->prev_scene = JQSCENE_HOME;
    stage::Scene* running = stage::Engine::shared().runningScene();
    screen = running ? dynamic_cast<CStengthen*>(running->childByTag(CStengthen::kLayerTag)) : nullptr;
    d->frames(20);
    return screen;
}

CPopupSelectCardUI* CardStage::Picker() {
    return screen ? screen->Picker() : nullptr;
}

bool CardStage::TapPickerCard(int p) {
    CPopupSelectCardUI* picker = Picker();
    CPlayerCard* view = picker ? picker->ViewAt(p) : nullptr;
    if (!view) return false;
    return d->tap(view->GetLHSprite("CardBody"));
}

bool CardStage::Tap(const std::string& name) {
    return d->tap(name);
}

std::string CardStage::ToastText() const {
    CPopupNoticeTopUI* toast = CPopupNoticeTopUI::m_Inst;
    if (!toast || !toast->m_bShow || !toast->m_pLabel) return "";
    return toast->m_pLabel->string();
}

void CardStage::Exchange(double seconds) {
    d->seconds(seconds);
}

std::vector<uint16_t> CardStage::SentIds() const {
    std::vector<uint16_t> ids = server->ids();
    // With 12 login frames and 15 ids the last 3 remain; the min keeps the erase within the list
    // when it is shorter.
    ids.erase(ids.begin(), ids.begin() + static_cast<std::ptrdiff_t>(std::min(loginFrames, ids.size())));
    return ids;
}

std::string CardStage::Screenshot(const std::string& name) {
    return ScreenStage::Screenshot("cards", name);
}
