// The top bar: its layout and values, the client-side ball refill with its countdown label, re-attaching to
// another screen, its three buttons with the input locks, and the team-work block request.

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "XBPushAndPurchaseManager.h"
#include "CChatRole.h"
#include "CClubInfoManager.h"
#include "CGameData.h"
#include "CPopupNoticeTopUI.h"
#include "CPopupNoticeUI.h"
#include "CTopUI.h"
#include "CYvNet.h"
#include "ScriptedGameServer.h"
#include "UiKitStage.h"
#include "StandInManagementScreen.h"
#include "stage/GlyphLabel.h"
#include "stage/LevelLoader.h"
#include "stage/LevelSprite.h"
#include "stage/Sound.h"
#include "stage/TextLabel.h"

namespace {

using gameserver::ScriptedGameServer;

class TopBarTest : public UiKitStage {
public:
    CTopUI* Bar() { return CTopUI::GetInstance(); }
    CClubInfoManager* Club() { return CClubInfoManager::sharedClubInfoManager(); }
    // Attaches the bar to the screen layer of the running scene.
    CTopUI* Attach() {
        EXPECT_EQ(Bar()->InitTopUI(scene->screen(), 10), 1);
        return Bar();
    }
    int Clicks() const {
        const auto files = stage::Sound::shared().filesOf("playEffect");
        return static_cast<int>(std::count(files.begin(), files.end(), "sound/2000.ogg"));
    }
    void JumpWallClock(int seconds) { d->setWallClock(d->wallSeconds() + seconds); }
    bool BallTimerRunning() { return Bar()->isScheduled(stage::TimerKey(&CTopUI::BallCountUpdate)); }
    int VisibleBallIcons() {
        int n = 0;
        for (const char* name : {"Ball0", "Ball1", "Ball2", "Ball3", "Ball4"})
            n += Bar()->GetLHSprite(name)->isVisible();
        return n;
    }
};

TEST_F(TopBarTest, FirstAttachFillsTheBarFromTheClubAtItsPlaces) {
    CTopUI* bar = Attach();
    ASSERT_EQ(bar->parent(), scene->screen());
    EXPECT_EQ(bar->m_pTeamName->string(), "Harbour City");
    EXPECT_EQ(bar->m_pTeamName->position(), stage::Point(123, 806));
    EXPECT_EQ(bar->m_pDiamond->string(), "1,234");
    EXPECT_EQ(bar->m_pDiamond->position(), stage::Point(516, 836));
    EXPECT_EQ(bar->m_pGP->string(), "56,789");
    EXPECT_EQ(bar->m_pLevel->string(), "10");
    EXPECT_EQ(bar->m_pBallCount->string(), "10");
    EXPECT_FLOAT_EQ(bar->m_pBallCount->scale(), 0.45f);
    EXPECT_EQ(bar->m_pBallTime->string(), "15:00");
    EXPECT_EQ(VisibleBallIcons(), 5);
    EXPECT_EQ(bar->GetLHSprite("Emblem")->frame(), 7);
    EXPECT_FALSE(bar->GetLHSprite("RankEmblem")->isVisible());
    EXPECT_FALSE(bar->GetLHSprite("teamwork_lock")->isVisible());
    EXPECT_TRUE(BallTimerRunning());

    // Level 10 starts at 8100 experience, level 11 at 10000: 400 of 1900 fill 52 points.
    EXPECT_NEAR(bar->m_pLevelGuage->contentSize().width, 400.0f / 1900.0f * 52.0f, 1e-3);

    // Power: the starters' average power at team work 100. Card i has every stat 60 + i and strengthen level i
    // (+i): 60 + 2i, 770 in all, / 11 = 70.
    EXPECT_EQ(bar->m_pPower->string(), "70");
    EXPECT_EQ(bar->m_pTeamwork->string(), "100");
    EXPECT_NE(Screenshot("top_bar"), "");
}

TEST_F(TopBarTest, RankAndVipEmblemsMoveTheClubName) {
    Club()->my_team.rank_league_emblem = 3;
    Club()->my_team.vip_grade = 2;
    CTopUI* bar = Attach();
    EXPECT_EQ(bar->m_pTeamName->position(), stage::Point(145, 806));
    EXPECT_TRUE(bar->GetLHSprite("RankEmblem")->isVisible());
    EXPECT_EQ(bar->GetLHSprite("RankEmblem")->frame(), 3);

    bar->SetVIPEmblem();
    EXPECT_EQ(bar->m_pTeamName->position(), stage::Point(166, 806));
    EXPECT_EQ(bar->GetLHSprite("VIPEmblem")->position(), stage::Point(153, 806));
    EXPECT_EQ(bar->GetLHSprite("VIPEmblem")->frame(), 1);
    EXPECT_NE(Screenshot("top_bar_emblems"), "");

    // A withheld rank emblem puts the name back alone.
    XBPushAndPurchaseManager::getInstance()->AddDBAlarmSetData(XBPushAndPurchaseManager::kRankEmblem, -1);
    bar->SetRankEmblem(0.5f);
    EXPECT_EQ(bar->m_pTeamName->position(), stage::Point(123, 806));
    EXPECT_FALSE(bar->GetLHSprite("RankEmblem")->isVisible());

    // Shown again with a duration and no VIP emblem: the name slides from 123 to 145 and the emblem pops in.
    XBPushAndPurchaseManager::getInstance()->RemoveDBAlarmSetData(XBPushAndPurchaseManager::kRankEmblem);
    Club()->my_team.vip_grade = 0;
    bar->SetVIPEmblem();
    bar->SetRankEmblem(0.5f);
    EXPECT_EQ(bar->m_pTeamName->position(), stage::Point(123, 806));
    EXPECT_EQ(bar->GetLHSprite("RankEmblem")->opacity(), 0);
    d->seconds(1.0);
    EXPECT_EQ(bar->m_pTeamName->position(), stage::Point(145, 806));
    EXPECT_EQ(bar->GetLHSprite("RankEmblem")->opacity(), 255);
    EXPECT_FLOAT_EQ(bar->GetLHSprite("RankEmblem")->scale(), 1.0f);
}

// One countdown step after the wall clock moved on: balls earned, the countdown left and the label.
TEST_F(TopBarTest, CountdownStepEarnsOneBallPerStartedRefillPeriod) {
    struct Case {
        int balls;      // at the step
        int countdown;  // seconds before the step
        int elapsed;    // wall seconds since the last step
        int wantBalls;
        const char* wantLabel;
        bool wantTimer;
    };
    const Case cases[] = {
        {10, 900, 1, 10, "14:59", true},     {10, 100, 100, 10, "00:00", true},  // exactly due: no ball yet
        {10, 100, 101, 11, "14:59", true},                                       // overdue by 1
        {10, 100, 1000, 11, "00:00", true},   // overdue by 900: one ball, nothing left over
        {10, 100, 1001, 12, "14:59", true},   // overdue by 901: two balls
        {3, 0, 1800, 5, "00:00", true},       // icons pop in up to the fifth
        {19, 10, 2000, 20, "MAX", false},     // never more than 20 by refill
        {18, 10, 9000000, 20, "MAX", false},  // days overdue
        {10, 5000, 0, 10, "15:00", true},     // a long countdown shows at most 15:00
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.balls << " balls, " << c.countdown << " s, +" << c.elapsed);
        Club()->ball_all = c.balls;
        Club()->ball_time = 900;
        CTopUI* bar = Attach();
        bar->m_nBallTime = c.countdown;
        JumpWallClock(c.elapsed);
        bar->BallCountUpdate(0);
        EXPECT_EQ(bar->m_nBall, c.wantBalls);
        EXPECT_EQ(Club()->ball_all, c.wantBalls);
        EXPECT_EQ(bar->m_pBallCount->string(), std::to_string(c.wantBalls));
        EXPECT_EQ(bar->m_pBallTime->string(), c.wantLabel);
        EXPECT_EQ(BallTimerRunning(), c.wantTimer);
        EXPECT_EQ(VisibleBallIcons(), std::min(c.wantBalls, 5));
        bar->DisableTopUI();
    }
}

TEST_F(TopBarTest, TheTimerStepsOncePerSecondAndStopsAtTheCap) {
    Club()->ball_all = 19;
    Club()->ball_time = 3;
    CTopUI* bar = Attach();
    EXPECT_EQ(bar->m_pBallTime->string(), "00:03");
    d->seconds(1.0);
    EXPECT_EQ(bar->m_pBallTime->string(), "00:02");
    d->seconds(3.0);
    EXPECT_EQ(bar->m_nBall, 20);
    EXPECT_EQ(bar->m_pBallTime->string(), "MAX");
    EXPECT_FALSE(BallTimerRunning());
    EXPECT_EQ(bar->m_nBallTime, 900);
    EXPECT_NE(Screenshot("top_bar_max"), "");
}

TEST_F(TopBarTest, FullBarsShowMaxWithoutATimerAndCountsAreCutAt999) {
    const struct {
        int balls;
        const char* shown;
        int record;
    } cases[] = {{20, "20", 20}, {25, "25", 25}, {999, "999", 999}, {1000, "999", 999}, {4000, "999", 999}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.balls);
        Club()->ball_all = c.balls;
        CTopUI* bar = Attach();
        EXPECT_EQ(bar->m_pBallCount->string(), c.shown);
        EXPECT_EQ(Club()->ball_all, c.record);
        EXPECT_EQ(bar->m_pBallTime->string(), "MAX");
        EXPECT_FALSE(BallTimerRunning());
        EXPECT_EQ(VisibleBallIcons(), 5);
        bar->DisableTopUI();
    }
}

TEST_F(TopBarTest, AttachingAgainCatchesUpTheTimeOffTheStage) {
    Club()->ball_all = 10;
    Club()->ball_time = 900;
    CTopUI* bar = Attach();
    bar->SetDiamond(99, false);
    bar->DisableTopUI();
    EXPECT_EQ(bar->parent(), nullptr);
    EXPECT_FALSE(BallTimerRunning());

    // 30 minutes elsewhere; meanwhile a reply changed the money.
    JumpWallClock(1801);
    Club()->Dia = 500;
    Club()->game_point = 700;
    KitScene* other = EnterScene();
    ASSERT_EQ(bar->InitTopUI(other->screen(), 3), 1);
    EXPECT_EQ(bar->parent(), other->screen());
    EXPECT_EQ(bar->m_nBall, 12);  // overdue by 901: two balls, 899 s to the next
    EXPECT_EQ(bar->m_pBallTime->string(), "14:59");
    EXPECT_TRUE(BallTimerRunning());
    // The labels show what the bar records as shown, so a later setter with the same value has nothing to do.
    EXPECT_EQ(bar->m_pDiamond->string(), "500");
    EXPECT_EQ(bar->m_pGP->string(), "700");
    EXPECT_EQ(bar->m_nGP, 700);
}

TEST_F(TopBarTest, RestartingTheCountdownStartsFromNow) {
    Club()->ball_all = 20;
    CTopUI* bar = Attach();
    EXPECT_FALSE(BallTimerRunning());
    // An hour at the cap, then a rank match takes a ball: a fresh 15 minutes, no balls for the hour at the cap.
    JumpWallClock(3600);
    Club()->ball_all = 19;
    bar->SetBall(19, false);
    bar->RestartBallTime(900);
    EXPECT_EQ(bar->m_nBall, 19);
    EXPECT_EQ(bar->m_pBallTime->string(), "15:00");
    EXPECT_TRUE(BallTimerRunning());
    d->seconds(1.0);
    EXPECT_EQ(bar->m_pBallTime->string(), "14:59");
}

TEST_F(TopBarTest, ResetInfoRefreshesEveryValue) {
    CTopUI* bar = Attach();
    Club()->Dia = 1000000;
    Club()->game_point = 5;
    Club()->Level = 60;
    Club()->Exp = 999999;
    Club()->ball_all = 4;
    Club()->my_team.team_work = 85;
    std::snprintf(Club()->my_team.team_name, sizeof(Club()->my_team.team_name), "%s", "Renamed FC");
    Club()->my_team.team_emblem = 12;
    bar->ResetInfo();
    EXPECT_EQ(bar->m_pTeamName->string(), "Renamed FC");
    EXPECT_EQ(bar->m_pDiamond->string(), "1,000,000");
    EXPECT_EQ(bar->m_pGP->string(), "5");
    EXPECT_EQ(bar->m_pLevel->string(), "60");
    EXPECT_EQ(bar->m_pBallCount->string(), "4");
    EXPECT_EQ(VisibleBallIcons(), 4);
    EXPECT_EQ(bar->m_pTeamwork->string(), "85");
    EXPECT_EQ(bar->GetLHSprite("Emblem")->frame(), 12);
    EXPECT_FLOAT_EQ(bar->m_pLevelGuage->contentSize().width, 0.0f);  // level 60: empty gauge
}

TEST_F(TopBarTest, SettersPulseOnlyWhenTheirValueChanges) {
    CTopUI* bar = Attach();
    d->frames(1);
    bar->SetGP(56789, true);  // already shown
    EXPECT_EQ(bar->m_pGP->numberOfRunningActions(), 0u);
    bar->SetGP(100, true);
    EXPECT_EQ(bar->m_pGP->string(), "100");
    EXPECT_EQ(bar->m_pGP->numberOfRunningActions(), 1u);
    bar->SetDiamond(1234, true);  // always rewritten and pulsed
    EXPECT_EQ(bar->m_pDiamond->numberOfRunningActions(), 1u);
    d->seconds(0.5);
    EXPECT_FLOAT_EQ(bar->m_pDiamond->scale(), 1.0f);

    bar->SetBall(10, true);  // the same count: no pulse
    EXPECT_EQ(bar->m_pBallCount->numberOfRunningActions(), 0u);
    bar->SetBall(11, true);
    EXPECT_EQ(bar->m_pBallCount->numberOfRunningActions(), 1u);

    // Team-work colours by value.
    const struct {
        int teamwork;
        stage::Color3 color;
    } colours[] = {{100, {255, 255, 255}}, {91, {255, 255, 255}}, {90, {255, 203, 0}},
                   {81, {255, 203, 0}},    {80, {255, 13, 0}},    {0, {255, 13, 0}}};
    for (const auto& c : colours) {
        bar->SetTeamwork(c.teamwork, false);
        EXPECT_EQ(bar->m_pTeamwork->color(), c.color) << c.teamwork;
        EXPECT_EQ(bar->m_pTeamwork->string(), std::to_string(c.teamwork));
    }
}

TEST_F(TopBarTest, LevelGaugeTable) {
    CTopUI* bar = Attach();
    const struct {
        int level, exp, start, next;
        float width;
    } cases[] = {
        {10, 8100, 8100, 10000, 0}, {10, 10000, 8100, 10000, 52}, {10, 20000, 8100, 10000, 52},
        {10, 100, 8100, 10000, 0},  {59, 5, 0, 10, 26},           {60, 5, 0, 10, 0},
        {10, 5, 10, 10, 0},  // a table whose next level does not start later fills nothing
    };
    for (const auto& c : cases) {
        Club()->Level = c.level;
        bar->SetLevelGuage(c.exp, c.start, c.next);
        EXPECT_NEAR(bar->m_pLevelGuage->contentSize().width, c.width, 1e-3) << c.level << " " << c.exp;
    }
}

// Which button does what on which screen.
TEST_F(TopBarTest, ButtonsActByScreen) {
    int shopTab = -1, goNext = -1, keyBack = 0, enteranceBack = 0;
    kit->navigation.shopInitFirstTab = [&](int tab) { shopTab = tab; };
    kit->navigation.enteranceKeyBack = [&](bool) { ++enteranceBack; };
    struct Case {
        const char* button;
        int next, prev;
        int wantNext, wantPrev, wantArg, wantLoading, wantShopTab, wantGoNext, wantKeyBack, wantEnteranceBack;
        // The management rows put the bar on a stand-in management screen, unless the screen is a plain one.
        bool plainScreen = false;
    };
    const Case cases[] = {
        {"BallPlus", JQSCENE_SHOP, 6, JQSCENE_SHOP, 6, 0, 0, 4, -1, 0, 0},
        {"BallPlus", JQSCENE_MANAGEMENT, 6, JQSCENE_MANAGEMENT, 6, 0, 0, -1, 1, 0, 0},
        {"BallPlus", JQSCENE_MANAGEMENT, JQSCENE_ELITE_WORLDCUP, JQSCENE_ELITE_WORLDCUP, JQSCENE_MANAGEMENT, 0, 0, -1,
         1, 0, 0},
        {"BallPlus", JQSCENE_RANKING, 6, JQSCENE_SHOP, JQSCENE_RANKING, 4, 1, -1, -1, 0, 0},
        {"Emblem", JQSCENE_HOME, 3, JQSCENE_HOME, 3, 0, 0, -1, -1, 0, 0},
        {"Emblem", JQSCENE_MANAGEMENT, 6, JQSCENE_MANAGEMENT, 6, 0, 0, -1, -1, 1, 0},
        {"BallPlus", JQSCENE_MANAGEMENT, 6, JQSCENE_MANAGEMENT, 6, 0, 0, -1, -1, 0, 0, true},
        {"Emblem", JQSCENE_MANAGEMENT, 6, JQSCENE_MANAGEMENT, 6, 0, 0, -1, -1, 0, 0, true},
        {"Emblem", JQSCENE_ENTERANCE, 6, JQSCENE_ENTERANCE, 6, 0, 0, -1, -1, 0, 1},
        {"Emblem", JQSCENE_MARKET, 6, JQSCENE_HOME, JQSCENE_MARKET, 0, 1, -1, -1, 0, 0},
    };
    CGameData* data = CGameData::sharedGameData();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.button << " on " << c.next << (c.plainScreen ? " plain" : ""));
        KitScene* screen = EnterScene();
        stage::Node* parent = screen->screen();
        if (c.next == JQSCENE_MANAGEMENT && !c.plainScreen) {
            StandInManagementScreen* hub = StandInManagementScreen::create();
            hub->onGoNextScene = [&](int kind) { goNext = kind; };
            hub->onKeyBack = [&] { ++keyBack; };
            screen->screen()->addChild(hub);
            parent = hub;
        }
        ASSERT_EQ(CTopUI::GetInstance()->InitTopUI(parent, 10), 1);
        data->next_scene = c.next;
        data->prev_scene = c.prev;
        data->scene_arg = 0;
        shopTab = goNext = -1;
        keyBack = enteranceBack = 0;
        KitLoadingScene::s_nRuns = 0;
        const int clicks = Clicks();
        ASSERT_TRUE(d->tap(c.button));
        EXPECT_EQ(Clicks(), clicks + 1);
        EXPECT_EQ(data->next_scene, c.wantNext);
        EXPECT_EQ(data->prev_scene, c.wantPrev);
        EXPECT_EQ(data->scene_arg, c.wantArg);
        EXPECT_EQ(KitLoadingScene::s_nRuns, c.wantLoading);
        EXPECT_EQ(shopTab, c.wantShopTab);
        EXPECT_EQ(goNext, c.wantGoNext);
        EXPECT_EQ(keyBack, c.wantKeyBack);
        EXPECT_EQ(enteranceBack, c.wantEnteranceBack);
        d->frames(1);
    }
}

TEST_F(TopBarTest, PressedLooksAndReleasesOutsideTheButton) {
    CTopUI* bar = Attach();
    stage::LevelSprite* plus = bar->GetLHSprite("BallPlus");
    stage::LevelSprite* emblem = bar->GetLHSprite("Emblem");
    d->touchBegan("BallPlus");
    EXPECT_EQ(plus->frame(), 1);
    d->touchEnded(0, stage::GlPt{560, 20});
    EXPECT_EQ(plus->frame(), 0);
    d->touchBegan("Emblem");
    EXPECT_FLOAT_EQ(emblem->scale(), 0.45f);
    d->touchEnded(0, stage::GlPt{560, 20});
    EXPECT_FLOAT_EQ(emblem->scale(), 0.5f);
    EXPECT_EQ(Clicks(), 0);
    EXPECT_EQ(KitLoadingScene::s_nRuns, 0);
}

TEST_F(TopBarTest, LocksMakeTheButtonsReactToNothing) {
    CGameData* data = CGameData::sharedGameData();
    data->next_scene = JQSCENE_MARKET;
    bool chat = false, overlay = false;
    struct ChatWindow : CChatRole {
        bool* shown;
        explicit ChatWindow(bool* s) : shown(s) {}
        void OnFrame() override {}
        bool ChatWindowVisible() const override { return *shown; }
    } window(&chat);
    CChatRole* before = CChatRole::Installed();
    CChatRole::Install(&window);
    kit->connecting.connectLayerShowing = [&] { return overlay; };
    CTopUI* bar = Attach();
    for (int lock = 0; lock < 5; ++lock) {
        SCOPED_TRACE(lock);
        chat = lock == 0;
        overlay = lock == 1;
        data->touch_lock = lock == 2;
        bar->m_bTouchBlock = lock == 3;
        if (lock == 4) CPopupNoticeTopUI::GetInstance()->ShowPopup(scene->screen(), 1170084, nullptr, 50, 2.0f);
        d->touchBegan("BallPlus");
        EXPECT_EQ(bar->GetLHSprite("BallPlus")->frame(), 0);
        d->touchEnded(0);
        EXPECT_EQ(Clicks(), 0);
        EXPECT_EQ(data->next_scene, JQSCENE_MARKET);
    }
    CChatRole::Install(before);
}

TEST_F(TopBarTest, BlockItemAsksThenSendsAndTheReplyShowsTheBlock) {
    Club()->inventory[2] = {{1, 305060, 2}, {2, 307000, 0}, {3, 307000, 3}};
    // The packet singleton connected to the scripted game server on loopback.
    ScriptedGameServer server;
    CYvNet* net = CYvNet::getInstance();
    net->SetServerList(server.address().c_str(), "", "", -1);
    net->Connect(NET_LINK_NONE);
    d->seconds(CYkNetCore::kDispatchInterval);
    ASSERT_EQ(net->m_nState, NET_STATE_IDLE);
    CTopUI* bar = Attach();

    ASSERT_TRUE(d->tap("common_up_shadow"));
    CPopupNoticeUI* notice = CPopupNoticeUI::GetInstance();
    ASSERT_TRUE(notice->m_bShow);
    EXPECT_EQ(notice->parent(), scene->screen());
    EXPECT_EQ(notice->m_pLabel->string(), "Use a team-work block item?");
    EXPECT_EQ(bar->m_nBlockItemIdx, 2);  // the first entry with a count
    EXPECT_TRUE(server.ids().empty());

    // The reply (read within the send) sets a 24-hour block and hides the connecting overlay that is up while
    // the request waits; 0.1 s later the bar shows the block.
    server.expect(1844)
        .body("")
        .check([this](const gameserver::Frame&) {
            kit->connecting.showing = true;  // the client waits in its read meanwhile
            return std::string();
        })
        .reply(1845, 0);
    ASSERT_TRUE(d->tap("OK"));
    EXPECT_FALSE(notice->m_bShow);
    EXPECT_EQ(server.ids(), std::vector<uint16_t>{1844});
    EXPECT_EQ(net->recv_target, static_cast<CYkRecvTarget*>(bar));
    EXPECT_EQ(server.stepsLeft(), 0u);
    EXPECT_FALSE(kit->connecting.showing);
    EXPECT_EQ(Club()->inventory[2][2].item_count, 2);
    EXPECT_EQ(bar->m_nBlockItemIdx, CTopUI::kNoEntry);
    EXPECT_FALSE(bar->GetLHSprite("teamwork_lock")->isVisible());
    d->seconds(0.2);
    EXPECT_TRUE(bar->GetLHSprite("teamwork_lock")->isVisible());
    EXPECT_EQ(bar->GetLHSprite("teamwork_lock")->opacity(), 255);
    EXPECT_NE(Screenshot("top_bar_block"), "");

    // While the block runs the button does nothing.
    ASSERT_TRUE(d->tap("common_up_shadow"));
    EXPECT_FALSE(notice->m_bShow);

    // Direct use: no item, or a connection that is not idle, sends nothing.
    Club()->inventory[2] = {{2, 307000, 0}};
    EXPECT_EQ(bar->UseBlockItem(), -1);
    Club()->inventory[2] = {{2, 307000, 1}};
    net->Disconnect(false);
    ASSERT_NE(net->m_nState, NET_STATE_IDLE);
    EXPECT_EQ(bar->UseBlockItem(), 0);
    EXPECT_EQ(server.ids().size(), 1u);
    EXPECT_TRUE(Sent().empty());
    EXPECT_EQ(bar->m_nBlockItemIdx, 0);  // still pending
    bar->OnNetError(1845, -30);
    EXPECT_EQ(bar->m_nBlockItemIdx, CTopUI::kNoEntry);
    d.reset();  // the packet singleton goes before its server
    EXPECT_TRUE(server.failures().empty()) << ::testing::PrintToString(server.failures());
}

TEST_F(TopBarTest, BlockIndicatorOnTheFirstFrameAfterAttachingFadesAtTheBlocksEnd) {
    CYvNet::getInstance()->left_team_work_item_time = 2;  // no server clock yet: the seconds left
    CTopUI* bar = Attach();
    d->frames(1);
    stage::LevelSprite* lock = bar->GetLHSprite("teamwork_lock");
    EXPECT_TRUE(lock->isVisible());
    EXPECT_EQ(lock->opacity(), 255);
    d->seconds(2.3);
    EXPECT_EQ(lock->opacity(), 0);
}

}  // namespace
