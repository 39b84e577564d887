// The whole road of a new user on the test driver: zones from the local patch server, the game server answering as
// the local game peer does for an account without a club, the title's login chain into club creation, an emblem,
// a typed name, the creation and its data chain, the first players on the formation board and the home screen
// through the loading scene.
#include <functional>

#include "CGameData.h"
#include "CLogin.h"
#include "CTitle.h"
#include "CTitleScene.h"
#include "CTutorialManagerUI.h"
#include "CYvNet.h"
#include "ChannelManager.h"
#include "JQScene.h"
#include "JQSceneState.h"
#include "LoginWire.h"
#include "PacketsIds.h"
#include "PatchServer.h"
#include "PatchServerScreen.h"
#include "ScreenStage.h"
#include "ZKHttpHelper.h"
#include "stage/Dict.h"
#include "stage/Http.h"
#include "stage/Scene.h"
#include "stage/Scheduler.h"
#include "stage/Settings.h"

class ClubRoad : public PatchServerScreen {
public:
    void SetUp() override {
        PatchServerScreen::SetUp();
        // The tutorial's club-creation balloons are passed at once (the tutorial's own suite plays them): the
        // overlay leaves the screen in the frame after each attach, so the screen takes its touches.
        stage::Scheduler::shared().scheduleUpdate(&tutorialPasser, 0, [](float) {
            if (CTutorialManagerUI::m_Inst && CTutorialManagerUI::m_Inst->parent())
                CTutorialManagerUI::m_Inst->DisableTutorialLayer();
        });
        OpenPatchServer("club-road", {ZoneOne()});
    }
    bool RunUntil(const std::function<bool()>& done, int frames = 4000) {
        return PatchServerScreen::RunUntil(done, frames);
    }
    int Running() const {
        auto* scene = dynamic_cast<JQScene*>(d->runningScene());
        return scene && !d->isTransition() ? scene->GetSceneState() : -1;
    }
    CLogin* Login() const { return RunningLogin(*d); }

    stage::Dict tutorialPasser;
};

TEST_F(ClubRoad, ANewUserGoesFromTheTitleThroughClubCreationToHome) {
    tagLoginAccount account;
    account.has_club = false;
    loginwire::ServeAccount(*server, account);
    patchStarted = patch->start();
    ASSERT_TRUE(patchStarted);
    ASSERT_NO_FATAL_FAILURE(LoadZones());
    // A stored platform login (the second start of a run).
    CGameData::sharedGameData()->login_data = LoginDict("member-5", "Newcomer", "a|b|c|TOKEN|e", "u-5", "PORTAL");
    stage::Settings& settings = stage::Settings::shared();
    settings.setString("NickName", "Newcomer");
    settings.setString("ChannelName", "Zone One");
    settings.flush();

    Enter(JQSCENE_TITLE);
    ASSERT_TRUE(RunUntil([this] {
        stage::Scene* running = d->runningScene();
        auto* title = running ? dynamic_cast<CTitle*>(running->childByTag(CTitleScene::kLayerTag)) : nullptr;
        return title && title->state() == CTitle::State::Settled;
    }));
    ASSERT_TRUE(Tap("pop_btn04"));
    ASSERT_TRUE(RunUntil([this] { return Running() == JQSCENE_LOGIN; })) << ::testing::PrintToString(server->ids());

    CLogin* screen = Login();
    ASSERT_NE(screen, nullptr);
    if (CTutorialManagerUI::m_Inst) CTutorialManagerUI::m_Inst->DisableTutorialLayer();  // its balloon passed
    ASSERT_TRUE(Tap("Button1"));                                                         // this emblem
    ASSERT_TRUE(RunUntil([screen] { return screen->state() == CLogin::STATE_NAMING; }));
    EXPECT_EQ(screen->nameField()->text(), account.proposed_name);
    ASSERT_TRUE(Tap("InputImage3"));
    ASSERT_TRUE(d->imeInsert("Hilltop"));
    d->imeEnter();
    ASSERT_TRUE(Tap("Button1"));  // create
    ASSERT_TRUE(RunUntil([screen] { return screen->step() == 3; })) << ::testing::PrintToString(server->ids());
    if (CTutorialManagerUI::m_Inst) CTutorialManagerUI::m_Inst->DisableTutorialLayer();  // its balloon passed
    ASSERT_TRUE(Tap("OK"));
    ASSERT_TRUE(RunUntil([screen] { return screen->state() == CLogin::STATE_FIRST_PLAYERS; }));
    ASSERT_TRUE(Tap("Button1"));  // into the game
    ASSERT_TRUE(RunUntil([this] { return Running() == JQSCENE_HOME; })) << ::testing::PrintToString(server->ids());

    const std::vector<uint16_t> ids = server->ids();
    auto count = [&ids](uint16_t id) { return std::count(ids.begin(), ids.end(), id); };
    EXPECT_EQ(count(API_JQ_CS_CREATE_TEAM), 1);
    EXPECT_EQ(count(API_JQ_CS_CREATE_PLAYER), 1);
    EXPECT_EQ(count(API_JQ_CS_INFO_MONTH_ITEM), 1);
    for (const gameserver::Frame& f : server->frames()) {
        if (f.id == API_JQ_CS_CREATE_TEAM) {
            EXPECT_EQ(f.body.substr(0, 8), std::string("Hilltop\0", 8));
        }
    }
    EXPECT_EQ(CGameData::sharedGameData()->prev_scene, JQSCENE_LOGIN);
}
