// The per-frame hook of the current scene: its order (chat tick, team-work refresh, the packet singleton's queue
// pump against the scripted game server, purchase re-send) and where it stops (no screen layer, the loading scene,
// a screen not yet running); and the hand-over of delivered purchases when a scene enters.
#include <gtest/gtest.h>
#include <functional>
#include <memory>

#include "MarkerWatch.h"
#include "XBPushAndPurchaseManager.h"
#include "stage/Dict.h"
#include "stage/NotificationCenter.h"

#include <algorithm>
#include <string>
#include <vector>

#include "XBPushAndPurchaseManager.h"
#include "CClubInfoManager.h"
#include "CGameData.h"
#include "ScriptedModelHostRole.h"
#include "CPopupNoticeTopUI.h"
#include "CPopupNoticeUI.h"
#include "CYvNet.h"
#include "SceneStage.h"
#include "stage/Clock.h"
#include "stage/Engine.h"
#include "stage/Layer.h"
#include "stage/TextLabel.h"

namespace {

int Count(const std::vector<std::string>& log, const std::string& what) {
    return static_cast<int>(std::count(log.begin(), log.end(), what));
}

class FrameHookTest : public ::testing::Test {
protected:
    void SetUp() override { s.Connect(); }
    void TearDown() override { XBPushAndPurchaseManager::destroyInstance(); }
    SceneStage s;
};

TEST_F(FrameHookTest, ScreenSceneTicksChatThenPumpsEveryFrame) {
    s.Start(JQSCENE_MARKET);
    s.d->frames(3);
    EXPECT_EQ(s.Log(), (std::vector<std::string>{"chat", "ping", "chat", "ping", "chat", "ping"}));
}

TEST_F(FrameHookTest, TeamworkRefreshRunsBetweenChatAndPumpWhileTheHomeFlagIsSet) {
    JQScene* market = s.Start(JQSCENE_MARKET);
    ScriptedModelHostRole host;
    host.serverTimeMs = [] { return int64_t{10000}; };
    // The finished training is marked in the push manager, which refreshes the home badges.
    MarkerWatch watch([this] {
        s.log.push_back(std::string("alarm:") +
                        (XBPushAndPurchaseManager::getInstance()->IsAlarmTraining() ? "Training" : "none"));
    });
    CClubInfoManager* club = CClubInfoManager::sharedClubInfoManager();
    club->training_active = 1;
    club->training_kind = 2;
    club->training_end = 5000;

    s.d->frames(1);
    EXPECT_EQ(s.Log(), (std::vector<std::string>{"chat", "ping"})) << "nothing without the home flag";

    s.ClearLog();
    CGameData::sharedGameData()->home_entered = 1;
    s.d->frames(2);
    EXPECT_EQ(s.Log(), (std::vector<std::string>{"chat", "alarm:Training", "ping", "chat", "ping"}));
    // The finished training's notice shows as a toast on the screen layer.
    CPopupNoticeTopUI* toast = CPopupNoticeTopUI::m_Inst;
    ASSERT_NE(toast, nullptr);
    EXPECT_TRUE(toast->m_bShow);
    EXPECT_EQ(toast->parent(), market->GetScreenLayer());
    EXPECT_EQ(toast->m_pLabel->string(), "Team-work training finished!");
}

TEST_F(FrameHookTest, LoadingSceneOnlyTicksChat) {
    CClubInfoManager::sharedClubInfoManager()->buy_seq_list = {77};
    JQScene* loading = s.Start(JQSCENE_LOADING);
    // The loading screen would switch to its target at once; it stays for these frames.
    loading->GetScreenLayer()->unscheduleAll();
    s.d->frames(4);
    EXPECT_EQ(s.Log(), (std::vector<std::string>{"chat", "chat", "chat", "chat"}));
}

TEST_F(FrameHookTest, NewScreenWaitsUntilItRuns) {
    JQScene* market = s.Start(JQSCENE_MARKET);
    market->SetState(JQSCENE_HOME);
    // 30 frames of fade: the first half draws the running market, the second the home scene, not yet running.
    std::vector<int> pings;
    for (int i = 0; i < 30; ++i) {
        s.ClearLog();
        s.d->frames(1);
        EXPECT_EQ(Count(s.Log(), "chat"), 1) << "frame " << i;
        pings.push_back(Count(s.Log(), "ping"));
    }
    EXPECT_EQ(std::count(pings.begin(), pings.begin() + 15, 1), 15);
    EXPECT_EQ(std::count(pings.begin() + 15, pings.end(), 0), 15);
    s.ClearLog();
    s.d->frames(2);
    EXPECT_EQ(s.Log(), (std::vector<std::string>{"chat", "ping", "chat", "ping"}))
        << "the home screen runs from the frame the fade ends";
}

TEST_F(FrameHookTest, SceneWithoutScreenLayerOnlyTicksChat) {
    JQScene* market = s.Start(JQSCENE_MARKET);
    market->addChild(stage::Node::create(), -1);  // child 0 is now a plain node
    s.d->frames(2);
    EXPECT_EQ(s.Log(), (std::vector<std::string>{"chat", "chat"}));
    market->removeAllChildren();
    s.ClearLog();
    s.d->frames(1);
    EXPECT_EQ(s.Log(), (std::vector<std::string>{"chat"}));
}

TEST_F(FrameHookTest, EnteringHandsOverDeliveredPurchasesExceptInTheShop) {
    struct Case {
        const char* name;
        int scene;
        bool handed;
        int listedAfterASecond;  // -1: not looked at
    };
    const Case cases[] = {
        {"home", JQSCENE_HOME, true, 1},
        {"the shop credits its own", JQSCENE_SHOP, false, 0},
        {"strategy takes no purchase results", JQSCENE_STRATEGY, false, 1},
        {"market", JQSCENE_MARKET, true, 1},
        {"nobody waits on the loading screen", JQSCENE_LOADING, false, -1},  // last: it moves on by itself
    };
    CYvNet* net = CYvNet::getInstance();
    JQScene* from = s.Start(JQSCENE_TITLE);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A purchase the store delivered while no screen could credit it.
        tabPayInfo pay;
        pay.Buy_Seq = 501;
        pay.Succes = 1;
        pay.iItem_Id = 3001;
        net->pay_info_list = {pay};
        net->pay_retry_time = 0;
        from->SetState(c.scene);
        from = g_pJqScene;
        s.Settle();
        // Handing it over restamps the re-send clock; it stays listed until a screen credits it.
        EXPECT_EQ(net->pay_retry_time, c.handed ? static_cast<int32_t>(stage::Clock::nowSeconds()) : 0);
        if (c.listedAfterASecond < 0) continue;
        s.d->seconds(1);
        EXPECT_EQ(static_cast<int>(net->pay_info_list.size()), c.listedAfterASecond);
        if (!c.handed) continue;
        ASSERT_NE(CPopupNoticeUI::m_Inst, nullptr);
        EXPECT_TRUE(CPopupNoticeUI::m_Inst->m_bShow) << "the screen tells of the arrived purchase";
        EXPECT_EQ(CPopupNoticeUI::m_Inst->parent(), g_pJqScene->GetScreenLayer());
    }
}

}  // namespace
