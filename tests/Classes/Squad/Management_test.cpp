// The management hub on the shared screen stage: the save chain as one table against the scripted game server
// (exact request bodies), errors mid-chain, the entry from the pack-opening scene, tabs and the page table, the
// leave targets, elite-cup mode, the preset rules and the preset error, the bottom and auto buttons.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "CClubInfoManager.h"
#include "CConnectLoadingUI.h"
#include "CGameData.h"
#include "CItemEquip.h"
#include "CManagement.h"
#include "CPlayerManagement.h"
#include "CPopupPlayerInfo.h"
#include "CPopupNoticeTopUI.h"
#include "CPopupMissionNoticeUI.h"
#include "CPopupNoticeUI.h"
#include "CStrategy.h"
#include "CTeamManager.h"
#include "CTraining.h"
#include "CYvNet.h"
#include "ClubAccount.h"
#include "GameStrings.h"
#include "JQScene.h"
#include "JQSceneState.h"
#include "NetTypes.h"
#include "PacketsIds.h"
#include "ScreenStage.h"
#include "ShownWords.h"
#include "SquadTables.h"
#include "SquadPagesStage.h"
#include "SquadTestTeam.h"
#include "stage/LevelLoader.h"
#include "stage/LevelSprite.h"
#include "stage/Settings.h"
#include "stage/TextLabel.h"

using gameserver::Bytes;

namespace {

using squadpages::FillTeam;
using squadpages::Team;

// The request bodies, written from the team as the wire carries them.
std::string PositionsBody() {  // starter 1 moved (see MovePositions)
    // Edit(POSITIONS) puts starter 1 at {5, 16}, so the packed place is 100 * 5 + 16 = 516. The
    // place is read from the team at the time of the call, so the edit has to come first.
    const tagPoint& p = Team().spot[0];
    return Bytes().s32(1).s32(1001).u8(0).s32(static_cast<int32_t>(100 * p.x + p.y)).u8(POS_DF).s32(1);
}
std::string BoostBody() {
    // The flag and count pairs go out in two passes: slots 0 to 4 of all three rows, then slots 5
    // to 8 of all three rows, 15 + 12 = 27 pairs. One loop over nine slots per row would give the
    // same bytes in another order and fail the exact match.
    Bytes b;
    for (int t = 0; t < 3; ++t)
        for (int s = 0; s < 5; ++s) b.u8(Team().boost_flag[t][s]).u8(Team().boost_count[t][s]);
    for (int t = 0; t < 3; ++t)
        for (int s = 5; s < 9; ++s) b.u8(Team().boost_flag[t][s]).u8(Team().boost_count[t][s]);
    return b;
}
std::string FormationBody() {
    const tagTeamInfo& t = Team();
    // The two middle lines are merged into one digit. With line counts 3, 4, 0, 3 this gives 343,
    // sent whole and then again as the digits 3, 4 and 3. The digits split cleanly only while the
    // merged middle line and the last line each stay below 10.
    const int p = 100 * t.line_count[0] + 10 * (t.line_count[1] + t.line_count[2]) + t.line_count[3];
    // The team counts preset slots from 0 and the wire from 1, hence the + 1 on the last byte.
    return Bytes().s32(p).u8(p / 100).u8((p / 10) % 10).u8(p % 10).u8(1).u8(t.preset_index + 1);
}
std::string KickBody() {
    // The order is penalty, free kick, long free kick, corner. Edit(KICKERS) changes only the
    // first of the four, so the other three show that unchanged takers are sent along.
    const tagTeamInfo& t = Team();
    return Bytes()
        .s32(t.take_penalty_player_seq)
        .s32(t.take_free_player_seq)
        .s32(t.take_long_free_player_seq)
        .s32(t.take_corner_player_seq);
}
std::string StrategyBody() {
    const tagTeamInfo& t = Team();
    return Bytes()
        .u8(t.team_strategy_match)
        .u8(t.team_strategy_attack)
        .u8(t.team_strategy_defense)
        .u8(t.team_strategy_pass);
}
std::string ItemsBody() {
    // One byte for the boost, then the four item numbers from the forwards back to the goalkeeper.
    // Edit(ITEMS) changes the boost and the third of these numbers.
    const tagTeamInfo& t = Team();
    return Bytes().u8(t.gp_boost).s32(t.fw_item_seq).s32(t.mf_item_seq).s32(t.df_item_seq).s32(t.gk_item_seq);
}

// The squad edits a page makes, one per part of the chain.
enum Part : unsigned { POSITIONS = 1, BOOSTS = 2, FORMATION = 4, KICKERS = 8, STRATEGY = 16, ITEMS = 32 };

// Writes fixed values straight into the team, without going through a page. The hub finds the
// difference by comparing with its snapshots, so an edit normally follows EnterHub. A second call
// with the same parts writes the same values and is no new change unless the team was refilled in
// between.
void Edit(unsigned parts) {
    tagTeamInfo& t = Team();
    if (parts & POSITIONS) t.spot[0] = {5, 16};
    if (parts & BOOSTS) t.boost_count[0][1] = 3;
    if (parts & FORMATION) {
        t.line_count[0] = 3;
        t.line_count[1] = 4;
    }
    if (parts & KICKERS) t.take_penalty_player_seq = 1010;
    if (parts & STRATEGY) t.team_strategy_attack = 2;
    if (parts & ITEMS) {
        t.gp_boost = 1;
        t.df_item_seq = 303020;
        // The items part also raises a flag on the item page, reached through the hub's instance.
        // ITEMS can therefore be edited only once a hub has been entered.
        CManagement::m_Inst->GetItemEquip()->m_bChangePositionItem = true;
    }
}

}  // namespace

// The hub's page stage, with the hub's own touches and a pump that lets its delayed steps run.
class ManagementStage : public SquadPagesStage {
public:
    stage::LevelSprite* Sprite(const std::string& name) { return Hub()->GetLoader()->findSprite(name); }
    CManagement* Hub() { return CManagement::m_Inst; }

    // Presses and releases a hub sprite with a touch id; `inside` false ends the touch outside it.
    void Press(const std::string& name, int id = 0, bool inside = true) {
        // A failed ASSERT leaves only this helper, not the calling test, which runs on without the
        // touch.
        stage::LevelSprite* s = Sprite(name);
        ASSERT_NE(s, nullptr) << name;
        d->touchBegan(stage::TouchTarget(s), id);
        if (inside)
            d->touchEnded(id);
        else
            d->touchEnded(id, stage::TouchTarget(stage::GlPt{5, 5}));
        // One frame lets the hub act on the release. When there is nothing to save, a tab switch
        // is complete after it, and tests that edited nothing need no Pump.
        d->frames(1);
    }
    void Tab(int n, bool inside = true) { Press("TabButton" + std::to_string(n), 0, inside); }

    // Runs frames until the script is used up and the connection idle, then the hub's delayed steps.
    void Pump() {
        // Both conditions are needed: the last scripted step can be used up while its reply is
        // still on the way. The limit of 600 frames ends the wait if a request is never sent; the
        // leftover step then shows in stepsLeft().
        for (int i = 0; i < 600 && (server->stepsLeft() > 0 || net->m_nState != NET_STATE_IDLE); ++i) d->frames(1);
        // The hub runs a pending action 0.2 s after the chain's finish, so 0.3 s covers that wait
        // with some margin.
        d->seconds(0.3);
    }
    // The error policy's message box, closed as the user would.
    void CloseMessageBox() {
        // Does nothing but let time pass when no box is up. Otherwise the half second gives the
        // box time to leave its parent, which the assertion below checks before the test touches
        // the hub again.
        if (CPopupNoticeUI::m_Inst && CPopupNoticeUI::m_Inst->parent()) CPopupNoticeUI::m_Inst->DisablePopUp(false);
        d->seconds(0.5);
        ASSERT_FALSE(CPopupNoticeUI::m_Inst && CPopupNoticeUI::m_Inst->parent());
    }
};

// The save chain ------------------------------------------------------------------------------------------------

TEST_F(ManagementStage, SaveChainSendsEveryChangedPartInOrderFromThePreviousReply) {
    // The three ways into the chain: a press on another tab, the Back button, and an action that
    // wants the squad saved before it runs.
    enum Trigger { SWITCH, BACK, RUN_UPDATE };
    struct Row {
        const char* name;
        int tab;           // page shown
        unsigned edits;    // parts changed
        unsigned flagged;  // replies carrying the mission flag (POSITIONS, BOOSTS, ITEMS)
        Trigger trigger;
        int target;  // tab asked for (SWITCH)
        // Serves twice: it scripts the server in this order, and it is the exact list of ids the
        // hub must have sent.
        std::vector<uint16_t> requests;
    };
    // A mission flag in a reply puts request 534 next, and after it the chain sends the following
    // part without testing whether it changed. In the fourth row only the positions are edited,
    // yet 1028 goes out after 534; in the fifth the same happens to 1026. Without a flag,
    // unchanged parts are skipped, as in the row that goes from 1024 straight to 1042.
    const std::vector<Row> rows = {
        {"nothing changed", 0, 0, 0, SWITCH, 1, {}},
        {"page 2 with items: 1030 only", 2, ITEMS, 0, SWITCH, 0, {1030}},
        {"flagged 1031 goes through the mission list", 2, ITEMS, ITEMS, SWITCH, 0, {1030, 534}},
        {"flagged 1025: 534, then 1028 untested", 0, POSITIONS, POSITIONS, SWITCH, 1, {1024, 534, 1028}},
        {"flagged 1029: 534, then 1026 untested", 0, POSITIONS | BOOSTS, BOOSTS, SWITCH, 1, {1024, 1028, 534, 1026}},
        {"positions, boosts, formation", 0, POSITIONS | BOOSTS | FORMATION, 0, SWITCH, 1, {1024, 1028, 1026}},
        {"takers after the player list (mended)", 1, POSITIONS | KICKERS, 0, SWITCH, 0, {1024, 1042}},
        {"every part (mended)",
         0,
         POSITIONS | BOOSTS | FORMATION | KICKERS | STRATEGY | ITEMS,
         0,
         SWITCH,
         1,
         {1024, 1028, 1026, 1042, 1054, 1030}},
        {"strategy after the formation (mended)",
         0,
         POSITIONS | FORMATION | STRATEGY,
         0,
         SWITCH,
         1,
         {1024, 1026, 1054}},
        {"tab 4: takers then strategy", 4, KICKERS | STRATEGY, 0, SWITCH, 0, {1042, 1054}},
        {"tab 4: the items after the strategy (mended)", 4, STRATEGY | ITEMS, 0, SWITCH, 0, {1054, 1030}},
        {"tab 3 picks no first request", 3, STRATEGY, 0, SWITCH, 0, {}},
        {"leave: positions and formation", 0, POSITIONS | FORMATION, 0, BACK, 0, {1024, 1026}},
        {"leave: takers, strategy, items (1030 after another request, mended)",
         1,
         KICKERS | STRATEGY | ITEMS,
         0,
         BACK,
         0,
         {1042, 1054, 1030}},
        {"leave: nothing changed", 1, 0, 0, BACK, 0, {}},
        {"captain choice after the positions", 0, POSITIONS | KICKERS, 0, RUN_UPDATE, 0, {1024, 1042}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A fresh team before each entry, so that the hub's snapshots hold unedited values and the
        // edits below count as changes in every row.
        FillTeam(Team(), 18);
        CManagement* hub = EnterHub(row.tab);
        ASSERT_NE(hub, nullptr);
        ASSERT_EQ(hub->CurrentTab(), row.tab);
        // The server's list of ids keeps growing over the rows, so the row's own requests are
        // those after this mark.
        const std::size_t before = server->ids().size();
        Edit(row.edits);
        for (uint16_t id : row.requests) {
            // The bodies are built here, before the trigger but after Edit, so they hold the
            // edited values the hub has to send.
            auto& step = server->expect(id);
            switch (id) {
                case 1024:
                    step.body(PositionsBody()).reply(1025, 0, Bytes().u8(row.flagged & POSITIONS ? 1 : 0));
                    break;
                case 1028:
                    step.body(BoostBody()).reply(1029, 0, Bytes().u8(row.flagged & BOOSTS ? 1 : 0));
                    break;
                case 1026:
                    step.body(FormationBody()).reply(1027, 0);
                    break;
                case 1042:
                    step.body(KickBody()).reply(1043, 0);
                    break;
                case 1054:
                    step.body(StrategyBody()).reply(1055, 0);
                    break;
                case 1030:
                    step.body(ItemsBody()).reply(1031, 0, Bytes().u8(row.flagged & ITEMS ? 1 : 0));
                    break;
                case 534:
                    // The mission list is asked for with an empty body. The reply carries a count
                    // of 0, so no mission is announced and only the place of 534 in the chain
                    // matters here.
                    step.body("").reply(535, 0, Bytes().s32(0));
                    break;
                default:
                    break;
            }
        }
        int actions = 0;
        if (row.trigger == SWITCH) {
            Tab(row.target);
        } else if (row.trigger == BACK) {
            Press("Back");
        } else {
            // The lambda holds a reference to this row's counter, so the action has to run before
            // the row ends; the Pump below sees to that.
            hub->RunUpdatePlayer([&actions] { ++actions; });
        }
        Pump();
        const std::vector<uint16_t> all = server->ids();
        std::vector<uint16_t> sent(all.begin() + static_cast<std::ptrdiff_t>(before), all.end());
        EXPECT_EQ(sent, row.requests);
        EXPECT_EQ(server->stepsLeft(), 0u);
        // Whatever the route, and also when nothing was sent, the chain must leave the touch lock
        // at zero and the loading overlay hidden.
        EXPECT_EQ(CGameData::sharedGameData()->touch_lock, 0);
        EXPECT_FALSE(OverlayShown());
        CClubInfoManager* club = CClubInfoManager::sharedClubInfoManager();
        if (row.trigger == SWITCH) {
            EXPECT_EQ(hub->CurrentTab(), row.target);
            // The shown tab is also kept as the scene argument, so the two have to agree after a
            // switch.
            EXPECT_EQ(CGameData::sharedGameData()->scene_arg, row.target);
            // The switch takes the snapshots: nothing counts as changed afterwards.
            EXPECT_FALSE(club->IsChangePlayerList());
            EXPECT_FALSE(club->IsChangeKicker());
            EXPECT_FALSE(club->IsChangeStrategy());
        } else if (row.trigger == BACK) {
            EXPECT_EQ(CGameData::sharedGameData()->next_scene, JQSCENE_HOME);
            // The leaving flag is cleared once a leave succeeds. After a failed one it stays set,
            // see AfterAFailedLeaveTheBackKeyStaysDeadUntilBack.
            EXPECT_FALSE(hub->IsLeaving());
        } else {
            // Exactly one run: the action is neither lost behind the two requests nor run once per
            // reply.
            EXPECT_EQ(actions, 1);
            EXPECT_FALSE(hub->HasPendingAction());
        }
        EXPECT_TRUE(server->failures().empty()) << ::testing::PrintToString(server->failures());
        // Back to a plain running scene for the next row.
        Enter(JQSCENE_LOADING);
    }
}

// A mission the save chain's re-read brings is announced on the hub, where the user is.
TEST_F(ManagementStage, AMissionOfTheSaveChainIsAnnouncedOnTheHub) {
    // The setting remembers which missions were already announced. It is cleared first so that
    // 3001 counts as new, and the check near the end expects it to have become 1.
    stage::Settings::shared().setInt("MS_3001", 0);
    CManagement* hub = EnterHub(2);
    ASSERT_NE(hub, nullptr);
    CPopupMissionNoticeUI* banner = CPopupMissionNoticeUI::GetInstance();
    EXPECT_EQ(banner->parent(), hub);
    EXPECT_EQ(banner->zOrder(), 500);
    Edit(ITEMS);
    // The flag byte 1 in this reply is what makes the hub ask for the mission list next.
    server->expect(1030).body(ItemsBody()).reply(1031, 0, Bytes().u8(1));
    // Mission 3001 has newly appeared (status 0).
    server->expect(534).body("").reply(535, 0, Bytes().s32(1).s8(0).s32(3001).s32(0));
    Tab(0);
    Pump();
    EXPECT_EQ(server->stepsLeft(), 0u);
    EXPECT_EQ(hub->CurrentTab(), 0);
    // The banner appears only after its own delay, so the test waits just past it before looking
    // at the nodes.
    d->seconds(CPopupMissionNoticeUI::kDelay + 0.05);
    ASSERT_EQ(banner->parent(), hub);
    stage::Node* shown = banner->AnimationNode(CPopupMissionNoticeUI::ANI_NEW);
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->isVisible());
    EXPECT_EQ(d->text(banner->TitleLabel(CPopupMissionNoticeUI::ANI_NEW)), "First wins");
    EXPECT_EQ(d->text(banner->ContentLabel(CPopupMissionNoticeUI::ANI_NEW)), "Win 5 matches");
    EXPECT_EQ(stage::Settings::shared().getInt("MS_3001"), 1);
    Screenshot("squad", "management_mission_toast");
}

TEST_F(ManagementStage, AnErrorMidChainStopsItAndTheNextChainSendsTheRest) {
    CManagement* hub = EnterHub(1);
    // Two parts are changed so that the chain has one request that succeeds before the one that
    // fails.
    Edit(POSITIONS | KICKERS);
    server->expect(1024).body(PositionsBody()).reply(1025, 0, Bytes().u8(0));
    // The negative result makes this reply an error. The chain stops at it, the tab stays at 1 and
    // the takers still count as changed.
    server->expect(1042).body(KickBody()).reply(1043, -20);
    Tab(0);
    Pump();
    EXPECT_EQ(hub->CurrentTab(), 1) << "no switch after a failed chain";
    EXPECT_EQ(CGameData::sharedGameData()->touch_lock, 0);
    EXPECT_FALSE(OverlayShown());
    EXPECT_TRUE(CClubInfoManager::sharedClubInfoManager()->IsChangeKicker()) << "no snapshot taken";
    // The next chain sends what still counts as changed.
    CloseMessageBox();
    // The positions are sent a second time although the server accepted them in the first chain.
    // Snapshots are taken at the end of a whole chain and not per reply, so a failure keeps every
    // part of that chain marked as changed.
    server->expect(1024).body(PositionsBody()).reply(1025, 0, Bytes().u8(0));
    server->expect(1042).body(KickBody()).reply(1043, 0);
    Tab(0);
    Pump();
    EXPECT_EQ(Requests(), (std::vector<uint16_t>{1024, 1042, 1024, 1042}));
    EXPECT_EQ(hub->CurrentTab(), 0);
}

TEST_F(ManagementStage, EntryFromThePackOpeningKeepsTheOldSnapshots) {
    // This first visit takes the snapshots that the later entry is compared with.
    EnterHub(0);
    Enter(JQSCENE_LOADING);
    Edit(POSITIONS);  // the new card's place, made while the pack was opened
    // Coming from the pack opening, the hub must not take new snapshots. If it did, the moved card
    // would already be part of them and the tab press below would send nothing instead of 1024.
    CManagement* hub = EnterHub(0, JQSCENE_CARDOPEN);
    server->expect(1024).body(PositionsBody()).reply(1025, 0, Bytes().u8(0));
    Tab(1);
    Pump();
    EXPECT_EQ(Requests(), std::vector<uint16_t>{1024});
    EXPECT_EQ(hub->CurrentTab(), 1);
}

TEST_F(ManagementStage, PurchaseResultOpensTheNoticeOnlyWithPayInfos) {
    CManagement* hub = EnterHub(0);
    // No pay info has been added to the connection's list here, so the result has to pass without
    // any box. The case with one entry is tested further down.
    hub->OnNetReceive(API_JQ_SC_BUY_ITEM_RESULT);
    d->frames(2);
    EXPECT_TRUE(d->messageBoxes().empty());
    EXPECT_FALSE(CPopupNoticeUI::m_Inst && CPopupNoticeUI::m_Inst->parent());
}

// Leaving --------------------------------------------------------------------------------------------------------

TEST_F(ManagementStage, LeaveTargetsPickTheScene) {
    struct Row {
        int value;
        int scene;
    };
    // Values 0, 2, 3 and 4 have a scene of their own. 1 and 9 both end in the shop, which shows
    // the shop taking a value outside the listed ones.
    for (const Row& row : {Row{0, JQSCENE_HOME}, Row{2, JQSCENE_CARDOPEN}, Row{3, JQSCENE_STRENGTHEN},
                           Row{4, JQSCENE_SETTING}, Row{1, JQSCENE_SHOP}, Row{9, JQSCENE_SHOP}}) {
        SCOPED_TRACE(row.value);
        CManagement* hub = EnterHub(1);
        // Cleared so that the 4 expected for the shop must come from GoNextScene and cannot be
        // left over from the row before.
        CGameData::sharedGameData()->scene_arg = 0;
        hub->GoNextScene(row.value);
        d->frames(2);
        EXPECT_EQ(CGameData::sharedGameData()->next_scene, row.scene);
        EXPECT_EQ(CGameData::sharedGameData()->prev_scene, JQSCENE_MANAGEMENT);
        if (row.scene == JQSCENE_SHOP) {
            EXPECT_EQ(CGameData::sharedGameData()->scene_arg, 4);
        }
        Enter(JQSCENE_LOADING);
    }
}

TEST_F(ManagementStage, EliteCupBackReturnsWithoutSavingWhileTheBackKeySavesAndGoesHome) {
    CGameData* data = CGameData::sharedGameData();
    // This mode has a team of its own beside the ordinary one, and both have to be filled before
    // the entry.
    FillTeam(data->elite_cup_team, 18);
    CManagement* hub = EnterHub(0, JQSCENE_ELITE_WORLDCUP);
    // Tab 3 is not offered in this mode, and tab 4 moves to the left.
    EXPECT_FALSE(Sprite("TabText3")->isVisible());
    EXPECT_FLOAT_EQ(Sprite("TabText4")->positionX(), 381);
    EXPECT_FLOAT_EQ(Sprite("TabButton4")->positionX(), 390);
    Edit(POSITIONS);
    Tab(1);  // no save on a tab change in this mode
    EXPECT_EQ(hub->CurrentTab(), 1);
    EXPECT_TRUE(Requests().empty());
    Press("Back");
    EXPECT_TRUE(Requests().empty());
    EXPECT_EQ(data->next_scene, JQSCENE_ELITE_WORLDCUP);

    // The back key goes through the chain to the home screen.
    FillTeam(data->elite_cup_team, 18);
    // The first half left starter 1 at {5, 16}. Without a refill the next Edit would write the
    // same place again, nothing would count as changed and 1024 would not be sent.
    FillTeam(Team(), 18);
    hub = EnterHub(1, JQSCENE_ELITE_WORLDCUP);
    Edit(POSITIONS);
    server->expect(1024).body(PositionsBody()).reply(1025, 0, Bytes().u8(0));
    ASSERT_EQ(g_pJqScene, d->runningScene());
    // In the same mode the key takes another road than the button: Back above returned to the cup
    // without a request, while the key saves the positions first and goes home.
    hub->keyBackClicked();
    Pump();
    EXPECT_EQ(Requests(), std::vector<uint16_t>{1024});
    EXPECT_EQ(data->next_scene, JQSCENE_HOME);
}

TEST_F(ManagementStage, AfterAFailedLeaveTheBackKeyStaysDeadUntilBack) {
    CManagement* hub = EnterHub(1);
    Edit(KICKERS);
    server->expect(1042).body(KickBody()).reply(1043, -20);
    hub->keyBackClicked();
    Pump();
    // The error ends the chain but leaves the leaving flag set. Neither the key nor GoNextScene
    // gets a second request out in this state, so the count below stays at one.
    EXPECT_TRUE(hub->IsLeaving());
    hub->keyBackClicked();
    hub->GoNextScene(2);
    d->frames(2);
    EXPECT_EQ(Requests(), std::vector<uint16_t>{1042});
    server->expect(1042).body(KickBody()).reply(1043, 0);
    CloseMessageBox();
    // The Back button still works in this state and starts the chain again. The takers are sent
    // anew because the failed request took no snapshot.
    Press("Back");
    Pump();
    EXPECT_EQ(Requests(), (std::vector<uint16_t>{1042, 1042}));
    EXPECT_EQ(CGameData::sharedGameData()->next_scene, JQSCENE_HOME);
}

// Tabs ------------------------------------------------------------------------------------------------------------

TEST_F(ManagementStage, PageTablePerTab) {
    CManagement* hub = EnterHub(0);
    CTeamManager* board = CTeamManager::m_Inst;
    EXPECT_TRUE(board->isVisible());
    EXPECT_FLOAT_EQ(board->positionX(), 0);
    EXPECT_TRUE(Sprite("Formation")->isVisible());
    EXPECT_TRUE(Sprite("CSButton")->isVisible());
    // The highlight stands behind the current tab, at 93 for tab 0 and 189 for tab 1. The current
    // tab's caption uses frame 1, the others frame 0.
    EXPECT_FLOAT_EQ(Sprite("TabBack")->positionX(), 93);
    EXPECT_EQ(Sprite("TabText0")->frame(), 1);

    Tab(1);
    EXPECT_FALSE(board->isVisible());
    // A page that is not shown is hidden and also moved to x = 2000, off the screen; coming back
    // puts it at 0 again.
    EXPECT_FLOAT_EQ(board->positionX(), 2000);
    EXPECT_FALSE(Sprite("Formation")->isVisible());
    EXPECT_TRUE(Sprite("Release")->isVisible());
    EXPECT_TRUE(Sprite("UnderLine2")->isVisible());
    EXPECT_TRUE(hub->GetPlayerManagement()->isVisible());
    EXPECT_EQ(hub->GetPlayerManagement()->RowCount(), 18);
    EXPECT_FLOAT_EQ(Sprite("TabBack")->positionX(), 189);

    Tab(2);
    EXPECT_FALSE(Sprite("Release")->isVisible());
    EXPECT_TRUE(hub->GetItemEquip()->isVisible());
    EXPECT_FALSE(Sprite("UnderLine2")->isVisible());

    Tab(3);
    EXPECT_TRUE(hub->GetTraining()->IsShown());
    EXPECT_TRUE(Sprite("TopBlock")->isVisible());
    EXPECT_FLOAT_EQ(hub->GetItemEquip()->positionX(), 2000);

    // Tab 4 shows the toggle its view flag names: the page enters on its strategy view.
    Tab(4);
    EXPECT_FALSE(Sprite("TopBlock")->isVisible());
    EXPECT_TRUE(Sprite("OwnPlayer")->isVisible());
    EXPECT_FALSE(Sprite("Strategy")->isVisible());
    EXPECT_TRUE(hub->GetStrategy()->isVisible());
    EXPECT_TRUE(hub->GetStrategy()->IsStrategyView());
    // OwnPlayer switches the view: the page hides it, the hub shows Strategy.
    Press("OwnPlayer");
    EXPECT_FALSE(Sprite("OwnPlayer")->isVisible());
    EXPECT_TRUE(Sprite("Strategy")->isVisible());
    EXPECT_TRUE(Sprite("StrategyText")->isVisible());

    Tab(0);
    EXPECT_TRUE(board->isVisible());
    EXPECT_FALSE(Sprite("Strategy")->isVisible());
    EXPECT_EQ(Sprite("CSButtonTxt1")->frame(), 0);
}

TEST_F(ManagementStage, TabReleaseOutsideSavesButStaysAndTheCurrentTabDoesNothing) {
    CManagement* hub = EnterHub(0);
    Edit(POSITIONS);
    server->expect(1024).body(PositionsBody()).reply(1025, 0, Bytes().u8(0));
    // Releasing outside the button calls off only the switch. The save still runs to its end and
    // takes its snapshot, which is why the positions no longer count as changed below.
    Tab(1, false);
    Pump();
    EXPECT_EQ(Requests(), std::vector<uint16_t>{1024});
    EXPECT_EQ(hub->CurrentTab(), 0);
    EXPECT_EQ(Sprite("TabText1")->frame(), 0);
    EXPECT_FALSE(CClubInfoManager::sharedClubInfoManager()->IsChangePlayerList());

    Edit(POSITIONS);
    Tab(0);
    d->frames(2);
    EXPECT_EQ(Requests(), std::vector<uint16_t>{1024}) << "the current tab sends nothing";
    EXPECT_EQ(hub->CurrentTab(), 0);
}

TEST_F(ManagementStage, ASecondFingerIsIgnoredByEachGroup) {
    CManagement* hub = EnterHub(0);
    d->touchBegan(stage::TouchTarget(Sprite("TabButton1")), 1);
    d->touchBegan(stage::TouchTarget(Sprite("TabButton2")), 2);
    // The first finger owns the whole tab group, not just its button. The second finger's begin
    // and end on TabButton2 are both dropped, and the first finger's release still switches to its
    // own tab.
    EXPECT_EQ(hub->TouchOwner(CManagement::GROUP_TAB), 1);
    d->touchEnded(2);
    EXPECT_EQ(hub->CurrentTab(), 0);
    d->touchEnded(1);
    d->frames(1);
    EXPECT_EQ(hub->CurrentTab(), 1);
    EXPECT_EQ(hub->TouchOwner(CManagement::GROUP_TAB), CManagement::kNoTouch);
}

TEST_F(ManagementStage, ExitFreesTheTouchOwnersAndRemovesTheMarkersOfVisitedTabs) {
    CManagement* hub = EnterHub(0);
    d->touchBegan(stage::TouchTarget(Sprite("TabButton1")), 4);  // never ended: the scene changes under it
    EXPECT_EQ(hub->TouchOwner(CManagement::GROUP_TAB), 4);
    // This press uses touch id 0 while id 4 still owns the group, so it cannot free the owner;
    // only leaving the scene does.
    Tab(0);
    Enter(JQSCENE_LOADING);
    // The hub is read after its scene has gone, so these checks rely on the hub object outliving
    // its visit. Between visits it has no touch owner and its current tab is -1.
    EXPECT_EQ(hub->TouchOwner(CManagement::GROUP_TAB), CManagement::kNoTouch);
    EXPECT_EQ(hub->CurrentTab(), -1);
    hub = EnterHub(0);
    Tab(2);
    EXPECT_EQ(hub->CurrentTab(), 2) << "the tab group answers on the next visit";
    // Tab 2 was opened on this visit and tab 3 was not, so only the first is marked as visited.
    EXPECT_TRUE(hub->IsVisited(2));
    EXPECT_FALSE(hub->IsVisited(3));
}

// Presets ---------------------------------------------------------------------------------------------------------

TEST_F(ManagementStage, PresetSlotsNeedOwnedSlotsAndVipGrade) {
    EnterHub(0);
    CManagement* hub = Hub();
    struct Row {
        int owned, vip;
        bool slot1, slot2;
    };
    // Slot n needs more than n owned slots and a grade of at least n, and both must hold. With 3
    // owned and grade 1, slot 1 is usable and slot 2 is not; with 1 owned, grade 2 opens neither.
    // Slot 0 is usable in every row, and index 3 in none.
    for (const Row& row :
         {Row{1, 0, false, false}, Row{1, 2, false, false}, Row{2, 0, false, false}, Row{2, 1, true, false},
          Row{3, 1, true, false}, Row{3, 2, true, true}, Row{2, 2, true, false}}) {
        Team().preset_count = row.owned;
        Team().vip_grade = row.vip;
        EXPECT_TRUE(hub->IsAbleFormationPreset(0));
        EXPECT_EQ(hub->IsAbleFormationPreset(1), row.slot1) << row.owned << "/" << row.vip;
        EXPECT_EQ(hub->IsAbleFormationPreset(2), row.slot2) << row.owned << "/" << row.vip;
        EXPECT_FALSE(hub->IsAbleFormationPreset(3));
    }
    // A slot that is not usable shows frame 2, 3, 4 for slots 0, 1, 2.
    ASSERT_EQ(std::size(squad::kPresetRules), 3u);
    const int lockedFrames[3] = {2, 3, 4};
    for (int slot = 0; slot < 3; ++slot) {
        EXPECT_EQ(squad::kPresetRules[slot].slot, slot);
        EXPECT_EQ(squad::kPresetRules[slot].lockedFrame, lockedFrames[slot]) << slot;
    }
    // The grade is still 2 from the last row, so the two slots are locked here by the owned count
    // alone.
    Team().preset_count = 1;
    hub->ShowFormationPreset();
    // The panel's sprites carry their slot number as tag. The cast yields null for a node of
    // another type, which the assertion below catches before the frames are read.
    auto* slot1 = dynamic_cast<stage::LevelSprite*>(hub->PresetPanel()->childByTag(1));
    auto* slot2 = dynamic_cast<stage::LevelSprite*>(hub->PresetPanel()->childByTag(2));
    ASSERT_TRUE(slot1 && slot2);
    EXPECT_EQ(slot1->frame(), 3);
    EXPECT_EQ(slot2->frame(), 4);
    EXPECT_TRUE(slot1->isTouchDisabled());
}

TEST_F(ManagementStage, PresetRoadEndsOnThePageShownAgain) {
    CManagement* hub = EnterHub(0);
    // Three owned slots and grade 2 are the least that make slot 2 usable.
    Team().preset_count = 3;
    Team().vip_grade = 2;
    Press("CSButton");
    d->seconds(0.3);
    ASSERT_TRUE(hub->IsPresetShown());
    Screenshot("squad", "management_preset_panel");
    server->expect(1050).reply(1051, 0, Bytes().s32(0));
    server->expect(568);  // the player pages follow; the script ends here
    Press("FPButton2");
    // Pump would also wait for an idle connection, but 568 has no scripted reply. This loop ends
    // as soon as the script is used up, while the preset change is still under way, so preset mode
    // is still on below.
    for (int i = 0; i < 60 && server->stepsLeft() > 0; ++i) d->frames(1);
    EXPECT_TRUE(hub->IsPresetMode());
    EXPECT_EQ(Team().preset_index, 2);
    // The caption's frame is twice the slot here: slot 2 shows frame 4, and slot 1 shows frame 2
    // in the test of the current slot.
    EXPECT_EQ(Sprite("CSButtonTxt1")->frame(), 4);
    EXPECT_EQ(Requests(), (std::vector<uint16_t>{1050, 568}));
}

TEST_F(ManagementStage, AnErrorInPresetModeEndsItAndTheNextSaveWritesNoSlot) {
    CManagement* hub = EnterHub(0);
    Team().preset_count = 2;
    Team().vip_grade = 1;
    Edit(POSITIONS);
    // A preset change saves the edited squad first. The error comes in that save, before any
    // preset request, so the slot in the team must still be 0.
    server->expect(1024).body(PositionsBody()).reply(1025, -20);
    hub->RunChangeFormationPreset(1);
    Pump();
    EXPECT_FALSE(hub->IsPresetMode());
    // The remembered slot has to go together with the mode. If it stayed at 1, the next successful
    // save could still be taken for the first half of a preset change.
    EXPECT_EQ(hub->PresetSlotToApply(), -1);
    EXPECT_EQ(Team().preset_index, 0);
    // The next save of the positions is an ordinary save: the slot stays 0 and the chain goes on.
    CloseMessageBox();
    server->expect(1024).body(PositionsBody()).reply(1025, 0, Bytes().u8(0));
    Tab(1);
    Pump();
    EXPECT_EQ(Team().preset_index, 0);
    EXPECT_EQ(hub->CurrentTab(), 1);
    EXPECT_EQ(Sprite("CSButtonTxt1")->frame(), 0);
}

// Bottom and auto buttons -------------------------------------------------------------------------------------------

TEST_F(ManagementStage, WithThePresetPanelBackAndFormationOnlyHideIt) {
    CManagement* hub = EnterHub(0);
    hub->ShowFormationPreset();
    // The frame is compared before and after, because with the panel open the press must not even
    // change the button's look.
    const int frame = Sprite("Back")->frame();
    Press("Back");
    EXPECT_EQ(Sprite("Back")->frame(), frame) << "no press look";
    EXPECT_FALSE(hub->IsPresetShown());
    // The next scene is still the hub itself: the press was used up by closing the panel and
    // started no leave.
    EXPECT_EQ(CGameData::sharedGameData()->next_scene, JQSCENE_MANAGEMENT);
    hub->ShowFormationPreset();
    Press("Formation");
    EXPECT_FALSE(hub->IsPresetShown());
    EXPECT_FALSE(hub->IsFormationListOpen());
}

TEST_F(ManagementStage, FormationListOpensClosesAndLinesUp) {
    CManagement* hub = EnterHub(0);
    Press("Formation");
    d->seconds(0.2);
    EXPECT_TRUE(hub->IsFormationListOpen());
    // The board lies under the open list, so its touches are locked for as long as the list is
    // open and freed again on closing.
    EXPECT_TRUE(CTeamManager::m_Inst->m_bLockTouch);
    EXPECT_TRUE(hub->FormationTable()->isVisible());
    EXPECT_EQ(Sprite("Formation")->frame(), 3);
    Screenshot("squad", "management_formation_list");
    // The cell handler is called directly with the cell at index 2, and the cell's index becomes
    // the selected formation.
    hub->tableCellTouched(hub->FormationTable(), hub->FormationTable()->cellAtIndex(2));
    EXPECT_EQ(hub->SelectedFormation(), 2);
    Press("CloseFormation1");
    d->seconds(0.2);
    EXPECT_FALSE(hub->IsFormationListOpen());
    EXPECT_FALSE(CTeamManager::m_Inst->m_bLockTouch);
}

TEST_F(ManagementStage, FewerThan18PlayersRefuseTheCellAndTheAutoButton) {
    // One player short of the 18 both roads need. The auto button answers with the top notice, and
    // choosing cell 3 leaves the selection at 0.
    FillTeam(Team(), 17);
    CManagement* hub = EnterHub(0);
    d->tap(stage::TouchTarget(d->find("tm_autopoisition_btn")));
    d->frames(1);
    // The instance is tested for null first, as the notice may not have been created yet.
    EXPECT_EQ(CPopupNoticeTopUI::m_Inst != nullptr && CPopupNoticeTopUI::m_Inst->m_bShow, true);
    Press("Formation");
    d->seconds(0.2);
    hub->tableCellTouched(hub->FormationTable(), hub->FormationTable()->cellAtIndex(3));
    EXPECT_EQ(hub->SelectedFormation(), 0);
}

// The auto button reads its word where a player meets it: above the board on the first tab and on the own-players
// page.
TEST_F(ManagementStage, TheAutoButtonReadsAutoOnTheBoardAndOnTheOwnPlayersPage) {
    CManagement* hub = EnterHub(0);
    d->seconds(0.5);
    stage::Node* boardAuto = d->find("tm_autopoisition_btn", hub);
    ASSERT_NE(boardAuto, nullptr);
    ASSERT_TRUE(boardAuto->isVisible());
    const std::string board = Screenshot("squad", "management_board_auto_button");
    EXPECT_TRUE(screenpaint::ShowsWords(board, boardAuto, "Auto"));

    Tab(1);
    Pump();
    ASSERT_EQ(hub->CurrentTab(), 1);
    stage::LevelSprite* pageAuto = hub->GetPlayerManagement()->AutoButton();
    ASSERT_NE(pageAuto, nullptr);
    ASSERT_TRUE(pageAuto->isVisible());
    // Both pages have an auto button. The board's must be hidden by now, so the word found in the
    // next picture belongs to the page's own button.
    EXPECT_FALSE(boardAuto->isVisible()) << "the board's button goes with its tab";
    const std::string page = Screenshot("squad", "own_players_auto_button");
    EXPECT_TRUE(screenpaint::ShowsWords(page, pageAuto, "Auto"));
}

TEST_F(ManagementStage, RunUpdatePlayerRunsTheActionAtOnceOrAFifthOfASecondAfterTheSave) {
    CManagement* hub = EnterHub(0);
    int runs = 0;
    hub->RunUpdatePlayer([&runs] { ++runs; });
    // Checked without running a frame: with nothing to save, the action runs inside the call
    // itself.
    EXPECT_EQ(runs, 1) << "nothing changed: at once";
    EXPECT_TRUE(Requests().empty());

    Edit(POSITIONS);
    server->expect(1024).body(PositionsBody()).reply(1025, 0, Bytes().u8(0));
    hub->RunUpdatePlayer([&runs] { ++runs; });
    // The same wait as in Pump but without its extra 0.3 s, which would let the delayed action run
    // before the check that it has not run yet.
    for (int i = 0; i < 600 && (server->stepsLeft() > 0 || net->m_nState != NET_STATE_IDLE); ++i) d->frames(1);
    EXPECT_EQ(runs, 1) << "the action waits 0.2 s after the finish";
    // Just over the 0.2 s delay, so the second run has to fall within this wait.
    d->seconds(0.25);
    EXPECT_EQ(runs, 2);
    EXPECT_FALSE(hub->HasPendingAction());
    EXPECT_EQ(hub->CurrentTab(), 0) << "no switch after an action's save";
}

TEST_F(ManagementStage, AutoButtonLinesUpOrIsRefusedOrClosesThePanel) {
    CManagement* hub = EnterHub(0);
    stage::Node* autoButton = d->find("tm_autopoisition_btn");
    ASSERT_NE(autoButton, nullptr);
    // The preset panel open: the press only hides it.
    hub->ShowFormationPreset();
    d->tap(stage::TouchTarget(autoButton));
    d->frames(1);
    EXPECT_FALSE(hub->IsPresetShown());
    // The list open: nothing.
    Press("Formation");
    d->seconds(0.2);
    // Formation 3 is chosen so that the two taps can be told apart: ignored, the selection stays
    // at 3; carried out, it goes back to 0.
    hub->tableCellTouched(hub->FormationTable(), hub->FormationTable()->cellAtIndex(3));
    ASSERT_EQ(hub->SelectedFormation(), 3);
    d->tap(stage::TouchTarget(autoButton));
    d->frames(1);
    EXPECT_EQ(hub->SelectedFormation(), 3);
    // The same button closes the open list, which frees the auto button for the last case.
    Press("Formation");
    d->seconds(0.2);
    // 18 different players: the automatic line-up, formation 0.
    d->tap(stage::TouchTarget(autoButton));
    d->frames(1);
    EXPECT_EQ(hub->SelectedFormation(), 0);
    EXPECT_EQ(dynamic_cast<stage::LevelSprite*>(autoButton)->frame(), 0);
}

// Purchases, the back key and the current preset slot ---------------------------------------------------------------

TEST_F(ManagementStage, PurchaseResultWithPayInfosLeadsThroughTheNoticeToTheShopsItemTab) {
    CManagement* hub = EnterHub(0);
    // A default entry is enough, as it only has to make the list non-empty.
    net->pay_info_list.push_back(tabPayInfo{});
    hub->OnNetReceive(API_JQ_SC_BUY_ITEM_RESULT);
    d->frames(2);
    CPopupNoticeUI* notice = CPopupNoticeUI::m_Inst;
    ASSERT_TRUE(notice && notice->parent() == hub && notice->m_bShow);
    EXPECT_EQ(notice->m_pLabel->string(), GetStringData(991003));
    stage::LevelSprite* ok = notice->GetLHSprite("OK");
    // The OK button belongs to the notice's own layout, so it is touched directly; Press looks up
    // names in the hub's layout only.
    d->touchBegan(stage::TouchTarget(ok), 0);
    d->touchEnded(0);
    d->frames(1);
    EXPECT_EQ(CGameData::sharedGameData()->next_scene, JQSCENE_SHOP);
    EXPECT_EQ(CGameData::sharedGameData()->scene_arg, 4);
    EXPECT_TRUE(Requests().empty());
}

TEST_F(ManagementStage, TheBackKeyClosesTheMessageBoxThenThePlayerPopupBeforeLeaving) {
    CManagement* hub = EnterHub(0);
    CPopupPlayerInfo* player = CPopupPlayerInfo::GetInstance();
    // Both popups are put on the hub, the message box last, so that each press of the key can be
    // seen to close one of them.
    player->InitPopup(hub, true, true, 60);
    player->SetPopupInfo(0, nullptr);
    CPopupNoticeUI::GetInstance()->ShowOKPopup(hub, 991003, nullptr, nullptr, true, 100, true);
    ASSERT_TRUE(CPopupNoticeUI::m_Inst->m_bShow);
    // Each press does one thing only: the box closes while the player popup stays on the hub, and
    // no leave begins until both are gone.
    hub->keyBackClicked();
    EXPECT_FALSE(CPopupNoticeUI::m_Inst->m_bShow) << "the message box first";
    EXPECT_EQ(player->parent(), hub);
    EXPECT_FALSE(hub->IsLeaving());
    hub->keyBackClicked();
    EXPECT_EQ(player->parent(), nullptr) << "then the player popup";
    EXPECT_FALSE(hub->IsLeaving());
    EXPECT_EQ(CGameData::sharedGameData()->next_scene, JQSCENE_MANAGEMENT);
    hub->keyBackClicked();  // nothing changed: home at once
    d->frames(2);
    EXPECT_TRUE(Requests().empty());
    EXPECT_EQ(CGameData::sharedGameData()->next_scene, JQSCENE_HOME);
}

TEST_F(ManagementStage, TheCurrentPresetSlotOnlyUpdatesItsCaptionAndAReleaseOutsideHidesThePanelNextFrame) {
    CManagement* hub = EnterHub(0);
    Team().preset_count = 3;
    Team().vip_grade = 2;
    Team().preset_index = 1;
    Press("CSButton");
    d->seconds(0.3);
    ASSERT_TRUE(hub->IsPresetShown());
    // Set to a wrong frame on purpose, so that the 2 expected below can only come from the press
    // on the current slot.
    Sprite("CSButtonTxt1")->setFrame(0);
    Press("FPButton1");
    d->frames(3);
    EXPECT_EQ(Sprite("CSButtonTxt1")->frame(), 2);
    EXPECT_FALSE(hub->IsPresetMode());
    EXPECT_TRUE(Requests().empty()) << "the current slot sends nothing";

    // Whether the press on the current slot closed the panel is left open here; the second half
    // just needs it shown.
    if (!hub->IsPresetShown()) {
        Press("CSButton");
        d->seconds(0.3);
    }
    ASSERT_TRUE(hub->IsPresetShown());
    d->touchBegan(stage::TouchTarget(Sprite("FPButton2")), 0);
    // The release lands outside the slot's button, so slot 2 is not chosen and no request goes
    // out. The panel is still visible right after the touch and disappears in the next frame,
    // without a fade running.
    d->touchEnded(0, stage::TouchTarget(stage::GlPt{5, 5}));
    EXPECT_TRUE(hub->PresetPanel()->isVisible()) << "hidden at the next frame";
    d->frames(1);
    EXPECT_FALSE(hub->IsPresetShown());
    EXPECT_FALSE(hub->IsAnimationFormationPreset()) << "without fading";
    EXPECT_TRUE(Requests().empty());
}
