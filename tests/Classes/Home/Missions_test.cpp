// The mission popup: hosted on a plain screen for its lists, marks, tabs, refresh and detail (the slot and button
// tables, the one-off condition, the markers a detail writes, the rewards announced and the cards taken into the
// squad), and on the home screen against the scripted game server for the claims (normal and daily, the errors),
// GO, the squad check, the item popup's flag, "Close" and the tutorial's hooks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <deque>
#include <string>
#include <vector>

#include "CClubInfoManager.h"
#include "CConnectLoadingUI.h"
#include "CGameData.h"
#include "CHome.h"
#include "CPlayerCard.h"
#include "CPopupBuyItem.h"
#include "CPopupGetItemUI.h"
#include "CPopupMailUI.h"
#include "CPopupMissionUI.h"
#include "CPopupNoticeTopUI.h"
#include "CScreenSeams.h"
#include "CYvNet.h"
#include "GameStrings.h"
#include "JQScene.h"
#include "JQSceneState.h"
#include "LoginWire.h"
#include "PacketsIds.h"
#include "PacketsMission.h"
#include "HomeTestStage.h"
#include "PopupHostStage.h"
#include "RestClock.h"
#include "ScreenStage.h"
#include "stage/GlyphLabel.h"
#include "stage/Layer.h"
#include "stage/LevelLoader.h"
#include "stage/LevelSprite.h"
#include "stage/Scene.h"
#include "stage/ScrollPane.h"
#include "stage/Settings.h"
#include "stage/TextLabel.h"
#include "stage/Touch.h"

namespace {

using gameserver::Bytes;
using Mission = CPopupMissionUI;

tabMissionInfo M(int id, int status = 0, int count = 0) {
    return tabMissionInfo{static_cast<int8_t>(status), id, count};
}

stage::Settings& settings() {
    return stage::Settings::shared();
}
int Marker(int id) {
    return settings().getInt(CPacketsMission::MarkerKey(id), 0);
}
void SetMarker(int id, int value) {
    settings().setInt(CPacketsMission::MarkerKey(id), value);
}
CClubInfoManager& club() {
    return *CClubInfoManager::sharedClubInfoManager();
}

// The received-item popup's queue as (content, value, count), from the mark set by MarkAnnounced.
std::size_t g_announcedFrom = 0;
void MarkAnnounced() {
    g_announcedFrom = CPopupGetItemUI::GetInstance()->QueuedCount();
}
std::vector<std::vector<int>> Announced() {
    std::vector<std::vector<int>> out;
    const std::deque<stGetItem>& queued = CPopupGetItemUI::GetInstance()->Queued();
    for (std::size_t i = g_announcedFrom; i < queued.size(); ++i)
        out.push_back({queued[i].content, queued[i].value, queued[i].count});
    return out;
}

class MissionPopupTest : public PopupHostStage {
protected:
    void SetUp() override {
        PopupHostStage::SetUp();
        net->mission_list.clear();
        net->daily_mission_list.clear();
        net->received_cards.clear();
        for (int id : {3001, 3002, 3003, 3004, 3005, 3101, 3102}) settings().remove(CPacketsMission::MarkerKey(id));
    }
    Mission* Open(const std::vector<tabMissionInfo>& normal, const std::vector<tabMissionInfo>& daily = {}) {
        net->mission_list = normal;
        net->daily_mission_list = daily;
        Mission* popup = Mission::GetInstance();
        popup->ShowPopup(host, CPopupHandler(), true, 100);
        d->seconds(0.3);
        return popup;
    }
    static stage::LevelSprite* RowSprite(int tab, int row, int tag) {
        stage::Node* node = Mission::GetInstance()->RowAt(tab, row);
        return node ? node->childByTag<stage::LevelSprite>(tag) : nullptr;
    }
    static stage::LevelSprite* Sub(const char* name) { return Mission::GetInstance()->GetSubLHSprite(name); }
    static stage::LevelSprite* Main(const char* name) { return Mission::GetInstance()->GetLHSprite(name); }
    // A node's rectangle in world space (the nodes here are not turned).
    static stage::Rect WorldBox(const stage::Node* n) {
        const stage::Point a = n->convertToWorldSpace({0, 0});
        const stage::Point b = n->convertToWorldSpace({n->contentSize().width, n->contentSize().height});
        return stage::Rect(std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y));
    }
};

// A normal row's mark follows its local marker, a daily row's its clear status; the badges follow the rows.
TEST_F(MissionPopupTest, MarksFollowTheMarkersAndTheClearStatus) {
    struct Case {
        int marker;
        bool shown;
        int frame;
    } cases[] = {{0, true, 0}, {1, true, 0}, {2, false, 0}, {3, true, 1}, {4, true, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.marker);
        SetMarker(3001, c.marker);
        Mission* popup = Open({M(3001)});
        stage::LevelSprite* mark = RowSprite(0, 0, Mission::kMarkTag);
        ASSERT_NE(mark, nullptr);
        EXPECT_EQ(mark->isVisible(), c.shown);
        if (c.shown) {
            EXPECT_EQ(mark->frame(), c.frame);
        }
        EXPECT_EQ(Main("TabNew0")->isVisible(), c.shown);
        EXPECT_EQ(popup->GetCurrentTab(), 0);
        popup->DisablePopUp(false);
    }
    SetMarker(3001, 2);
    // A daily mission waiting for its reward shows the cleared mark and opens the daily tab.
    Mission* popup = Open({M(3001)}, {M(3101, 0), M(3102, 1)});
    EXPECT_FALSE(RowSprite(1, 0, Mission::kMarkTag)->isVisible());
    EXPECT_TRUE(RowSprite(1, 1, Mission::kMarkTag)->isVisible());
    EXPECT_EQ(RowSprite(1, 1, Mission::kMarkTag)->frame(), 1);
    EXPECT_NE(RowSprite(1, 1, Mission::kDailyIconTag), nullptr);
    EXPECT_EQ(RowSprite(0, 0, Mission::kDailyIconTag), nullptr);
    EXPECT_TRUE(Main("TabNew1")->isVisible());
    EXPECT_FALSE(Main("TabNew0")->isVisible());
    EXPECT_EQ(popup->GetCurrentTab(), 1);
    EXPECT_EQ(Main("Tab1")->frame(), 1);
    EXPECT_EQ(Main("Tab0")->frame(), 0);
    EXPECT_FLOAT_EQ(popup->GetScrollView(1)->position().x, 52);
    EXPECT_FLOAT_EQ(popup->GetScrollView(0)->position().x, 2052);
    Screenshot("home", "missions_daily_tab");
    // The tab: a tap on the normal tab switches; a tap on the current one changes nothing.
    ASSERT_TRUE(d->tap(stage::TouchTarget(Main("Tab0"))));
    EXPECT_EQ(popup->GetCurrentTab(), 0);
    EXPECT_EQ(Main("Tab0")->frame(), 1);
    EXPECT_EQ(Main("Tab1")->frame(), 0);
    EXPECT_FLOAT_EQ(popup->GetScrollView(0)->position().x, 52);
    ASSERT_TRUE(d->tap(stage::TouchTarget(Main("Tab0"))));
    EXPECT_EQ(popup->GetCurrentTab(), 0);
    // Titles and icons from the game data.
    stage::Node* row = popup->RowAt(0, 0);
    EXPECT_EQ(row->childByTag<stage::TextLabel>(Mission::kTitleTag)->string(), "First wins");
    EXPECT_EQ(RowSprite(0, 0, Mission::kIconTag)->frame(), 1);
    Screenshot("home", "missions_normal_tab");
}

// Six rows fit the view, seven scroll; the last record's row stands on top; a refresh grows and shrinks in place.
TEST_F(MissionPopupTest, ListsScrollFromSevenRowsAndRefreshInPlace) {
    std::vector<tabMissionInfo> six(6, M(3001)), seven(7, M(3001));
    Mission* popup = Open(six);
    EXPECT_FALSE(popup->GetScrollView(0)->isTouchEnabled());
    EXPECT_FLOAT_EQ(popup->GetScrollView(0)->contentOffset().y, 540 - 6 * 88);
    popup->DisablePopUp(false);
    popup = Open(seven);
    EXPECT_TRUE(popup->GetScrollView(0)->isTouchEnabled());
    EXPECT_FLOAT_EQ(popup->GetScrollView(0)->contentOffset().y, 540 - 7 * 88);
    EXPECT_FLOAT_EQ(popup->RowAt(0, 6)->position().y, 6 * 88);
    stage::Node* first = popup->RowAt(0, 0);

    net->mission_list = {M(3002), M(3003)};
    popup->RefreshMissionList();
    EXPECT_EQ(popup->GetRowCount(0), 2);
    EXPECT_EQ(popup->RowAt(0, 0), first) << "the remaining rows are refilled, not rebuilt";
    EXPECT_EQ(popup->RowAt(0, 2), nullptr);
    EXPECT_EQ(popup->RowAt(0, 1)->childByTag<stage::TextLabel>(Mission::kTitleTag)->string(), "Two new faces");
    EXPECT_FALSE(popup->GetScrollView(0)->isTouchEnabled());
    EXPECT_FLOAT_EQ(popup->GetScrollView(0)->contentSize().height, 2 * 88);
    net->mission_list = {M(3002), M(3003), M(3004)};
    popup->RefreshMissionList();
    EXPECT_EQ(popup->GetRowCount(0), 3);
    EXPECT_EQ(popup->RowAt(0, 2)->childByTag<stage::TextLabel>(Mission::kTitleTag)->string(), "Climb the ranking");
    // An empty list: no rows, no badge, no scrolling.
    net->mission_list.clear();
    popup->RefreshMissionList();
    EXPECT_EQ(popup->RowAt(0, 0), nullptr);
    EXPECT_FALSE(Main("TabNew0")->isVisible());
    EXPECT_FLOAT_EQ(popup->GetScrollView(0)->contentOffset().y, 540);
}

// The detail of each sample mission: slots, texts, the action button, and what it stores for the home screen.
TEST_F(MissionPopupTest, DetailShowsSlotsAndTheActionButtonPerMission) {
    struct Case {
        int id, status, count;
        const char* condition;
        const char* progress;
        float gauge;
        int types[2];
        bool item[2];  // the item sprite shows
        bool card[2];  // the reward card shows
        int frame[2];  // the item sprite's frame when it shows
        bool plus;
        const char* button;  // the shown text sprite
        int scene, subTab, cards;
    } cases[] = {
        {3003,
         0,
         5,
         "Sign 10 players",
         "5 / 10",
         77,
         {1, 1},
         {false, false},
         {true, true},
         {0, 0},
         true,
         "OKText",
         -1,
         -1,
         2},
        {3004,
         0,
         3,
         "Keep #[] as it is",
         "3 / 0",
         0,
         {4, 2},
         {true, true},
         {false, false},
         {75, 39},
         true,
         "GOText",
         10,
         -1,
         0},
        {3005,
         0,
         9,
         "Use 4 items",
         "9 / 4",
         154,
         {2, 4},
         {true, true},
         {false, false},
         {10, 0},
         true,
         "GOText",
         4,
         2,
         0},
        {3001,
         1,
         5,
         "Win 5 matches",
         "5 / 5",
         154,
         {1, 0},
         {false, false},
         {true, false},
         {0, 0},
         false,
         "GetText",
         -1,
         -1,
         1},
        {3002,
         1,
         0,
         "Hold #[] cards\nin the squad",
         "1 / 1",
         154,
         {0, 0},
         {false, false},
         {false, false},
         {0, 0},
         false,
         "GetText",
         -1,
         -1,
         0},
        {3002,
         0,
         6,
         "Hold #[] cards\nin the squad",
         "0 / 1",
         0,
         {0, 0},
         {false, false},
         {false, false},
         {0, 0},
         false,
         "OKText",
         -1,
         -1,
         0},
    };
    const char* texts[] = {"OKText", "GOText", "GetText"};
    int shot = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + " status " + std::to_string(c.status));
        Mission* popup = Open({M(c.id, c.status, c.count)});
        popup->ShowSubPopup(0);
        d->seconds(0.3);
        ASSERT_TRUE(popup->m_bShowSubPopup);
        EXPECT_FLOAT_EQ(popup->GetMainPanel()->position().x, 2000);
        EXPECT_FLOAT_EQ(popup->GetSubPanel()->position().x, 0);
        EXPECT_EQ(net->success_mission_id, c.id);
        EXPECT_EQ(popup->GetConditionLabel()->string(), c.condition);
        EXPECT_EQ(popup->GetProgressLabel()->string(), c.progress);
        EXPECT_FLOAT_EQ(Sub("Guage")->textureRect().size.width, c.gauge);
        EXPECT_EQ(Sub("Plus")->isVisible(), c.plus);
        for (int s = 0; s < 2; ++s) {
            SCOPED_TRACE(s);
            EXPECT_EQ(popup->RewardSlot(s).type, c.types[s]);
            stage::LevelSprite* item = Sub(s == 0 ? "Item0" : "Item1");
            EXPECT_EQ(item->isVisible(), c.item[s]);
            if (c.item[s]) {
                if (c.frame[s] >= 0) {
                    EXPECT_EQ(item->frame(), c.frame[s]);
                }
                EXPECT_TRUE(popup->GetCountLabel(s)->isVisible());
            }
            EXPECT_EQ(popup->GetRewardCard(s)->GetMainLayer()->isVisible(), c.card[s]);
            if (c.card[s]) {
                // A card stands over its slot's count label.
                const stage::LevelSprite* body = popup->GetRewardCard(s)->GetLHSprite("CardBody");
                const float mid = body->convertToWorldSpace(stage::Point(body->contentSize().width / 2, 0)).x;
                const stage::GlyphLabel* count = popup->GetCountLabel(s);
                EXPECT_NEAR(mid, count->convertToWorldSpace(stage::Point(count->contentSize().width / 2, 0)).x, 4);
                // ... on its slot, inside the detail's window and clear of Close.
                const stage::Rect card = WorldBox(body);
                const stage::Rect window = WorldBox(Sub("Body"));
                EXPECT_TRUE(window.minX() <= card.minX() && card.maxX() <= window.maxX() &&
                            window.minY() <= card.minY() && card.maxY() <= window.maxY());
                EXPECT_FALSE(WorldBox(Sub("Close")).intersects(card));
                EXPECT_TRUE(WorldBox(Sub(s == 0 ? "Item0" : "Item1")).intersects(card));
            }
        }
        for (const char* text : texts) EXPECT_EQ(Sub(text)->isVisible(), std::string(text) == c.button) << text;
        const bool get = std::string(c.button) == "GetText";
        EXPECT_EQ(Sub("GetButton")->isVisible(), get);
        EXPECT_EQ(Sub("OKButton")->isVisible(), !get);
        if (!get) {
            EXPECT_EQ(popup->GetSceneID(), c.scene);
            EXPECT_EQ(popup->GetSubTabID(), c.subTab);
        }
        EXPECT_EQ(popup->GetCardRewardCount(), c.cards);
        if (shot < 3 && (c.id == 3003 || c.id == 3005 || (c.id == 3001 && get))) {
            Screenshot("home", "mission_detail_" + std::to_string(c.id));
            ++shot;
        }
        popup->DisableSubPopup();
        EXPECT_FALSE(popup->m_bShowSubPopup);
        EXPECT_FLOAT_EQ(popup->GetMainPanel()->position().x, 0);
        popup->DisablePopUp(false);
    }
    // The description: escapes become line breaks and the target fills its mark.
    Mission* popup = Open({M(3003)});
    popup->ShowSubPopup(0);
    EXPECT_EQ(popup->GetContentLabel()->string(), "Sign 10 players.\nThey join at once.");
    EXPECT_EQ(popup->GetTitleLabel()->string(), "Two new faces");
}

// Opening a normal mission turns a new marker into "seen" and hides its mark; a cleared marker stays.
TEST_F(MissionPopupTest, OpeningANormalMissionMarksItSeen) {
    const struct {
        int before, after;
        bool markLeft;
    } cases[] = {{0, 2, false}, {1, 2, false}, {2, 2, false}, {3, 3, true}, {4, 4, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.before);
        SetMarker(3001, c.before);
        Mission* popup = Open({M(3001)});
        popup->ShowSubPopup(0);
        EXPECT_EQ(Marker(3001), c.after);
        EXPECT_EQ(RowSprite(0, 0, Mission::kMarkTag)->isVisible(), c.markLeft);
        popup->DisablePopUp(false);
    }
    // A daily mission's marker is not touched by its detail.
    SetMarker(3101, 1);
    Mission* popup = Open({}, {M(3101)});
    popup->ShowSubPopup(0);
    EXPECT_EQ(Marker(3101), 1);
}

// A tap on a row opens its detail; a drag of 10 points or a tap outside the band opens nothing.
TEST_F(MissionPopupTest, RowTapsInsideTheBandOpenTheDetail) {
    Mission* popup = Open({M(3001), M(3002)});
    stage::LevelSprite* panel = RowSprite(0, 1, Mission::kPanelTag);
    int opened = 0;
    panel->onTouchEnded(host, [&opened, popup](stage::TouchRecord* r) {
        if (popup->IsRowTap(r)) ++opened;
    });
    const stage::Point at = d->pointOf(stage::TouchTarget(panel));
    const float viewY = 853 - at.y;
    ASSERT_GE(viewY, Mission::kBandTop);
    const struct {
        float drag;
        bool tap;
    } cases[] = {{0, true}, {9, true}, {9.9f, true}, {10, false}, {-12, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.drag);
        opened = 0;
        d->touchBegan(stage::ViewPt{at.x, viewY}, 1);
        EXPECT_EQ(panel->frame(), 1);
        d->touchEnded(1, stage::ViewPt{at.x, viewY + c.drag});
        EXPECT_EQ(opened, c.tap ? 1 : 0);
    }
}

// The refresh announces the last detail's rewards and takes as many cards as the claim reply queued.
TEST_F(MissionPopupTest, RefreshAnnouncesTheRewardsAndTakesEveryQueuedCard) {
    struct Case {
        int id;
        std::vector<std::vector<int>> messages;
    } cases[] = {
        {3003, {{4, 100101, 1}, {4, 100102, 1}}},
        {3004, {{3, 101000, 300}}},  // a package without contents announces nothing
        {3005, {{3, 302000, 2}, {3, 305001, 3}, {3, 306001, 1200}, {3, 307001, 1}, {4, 500104, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        Mission* popup = Open({M(c.id, 1)});
        popup->ShowSubPopup(0);
        popup->DisableSubPopup();
        MarkAnnounced();
        popup->RefreshMissionList();
        EXPECT_EQ(Announced(), c.messages);
        EXPECT_EQ(popup->RewardSlot(0).type, 0);
        EXPECT_EQ(popup->RewardSlot(1).type, 0);
        MarkAnnounced();
        popup->RefreshMissionList();
        EXPECT_TRUE(Announced().empty()) << "announced once";
        popup->DisablePopUp(false);
    }
    // The claim queued three cards (two card slots and a package card's worth); one more waited from before.
    auto card = [](int id) {
        tagPlayerInfo p = tagPlayerInfo::MakeBlank();
        p.player_cardId = id;
        return p;
    };
    net->received_cards = {card(100105), card(100101), card(100102), card(500104)};
    net->mission_reward_cards = 3;
    Mission* popup = Open({M(3003, 1)});
    popup->ShowSubPopup(0);
    popup->RefreshMissionList();
    EXPECT_EQ(club().my_team.squad.size(), 3u);
    ASSERT_EQ(net->received_cards.size(), 1u) << "only the claim's cards are taken";
    EXPECT_EQ(net->mission_reward_cards, 0);
    // A failed daily claim: the reward info is cleared and nothing is announced.
    net->received_cards.clear();
    popup->DisablePopUp(false);
    popup = Open({}, {M(3102, 1)});
    popup->ShowSubPopup(0);
    popup->ResetRewardInfo();
    MarkAnnounced();
    popup->RefreshDailyMissionList();
    EXPECT_TRUE(Announced().empty());
}

TEST_F(MissionPopupTest, ClosingWithoutAParentKeepsTheInputBusyFlag) {
    Mission* popup = Open({M(3001)});
    EXPECT_TRUE(CGameData::sharedGameData()->touch_lock);
    popup->DisablePopUp(false);
    EXPECT_FALSE(CGameData::sharedGameData()->touch_lock);
    CGameData::sharedGameData()->SetTouchLock(true);
    popup->DisablePopUp(false);
    EXPECT_TRUE(CGameData::sharedGameData()->touch_lock);
    CGameData::sharedGameData()->SetTouchLock(false);
}

// ---- on the home screen against the scripted game server -------------------------------------------------------

// A received card record of a claim reply.
Bytes CardRecord(int32_t serial, int32_t cardId, int32_t playerId) {
    return Bytes().s32(serial).s32(cardId).s32(playerId).u8(1).u8(2).u8(7).u8(8).u8(2).s32(3).s32(99).s32(0).u8(1).u8(
        5);
}
Bytes MissionList(const std::vector<tabMissionInfo>& missions) {
    Bytes b;
    b.s32(static_cast<int64_t>(missions.size()));
    for (const tabMissionInfo& m : missions) b.s8(m.mission_clear_status).s32(m.mission_id).s32(m.mission_count);
    return b;
}

// One daily claim case: its reply result, whether the daily list is fetched again, the toast, the outcome.
struct tagDailyCase {
    const char* name;
    int result;
    bool refetch;
    int toastId;  // 0: none
    bool announced;
    bool detailOpen;
};

class MissionHome : public HomeTestStage {
public:
    void SetUp() override {
        HomeTestStage::SetUp();
        if (HasFatalFailure()) return;
        net->today_attend_status = 1;
        HomeTestView::FirstAttendanceShown() = false;
        CGameData::sharedGameData()->scene_arg = -1;
        for (int id : {3001, 3002, 3003, 3004, 3005, 3101, 3102}) settings().remove(CPacketsMission::MarkerKey(id));
        Login();
    }
    // Enters the home screen with these missions and opens the popup from the side menu.
    Mission* OpenOnHome(const std::vector<tabMissionInfo>& normal, const std::vector<tabMissionInfo>& daily = {}) {
        if (!EnterHome()) return nullptr;
        club().my_team.squad.clear();
        club().player_capacity = 40;
        net->received_cards.clear();
        net->mission_list = normal;
        net->daily_mission_list = daily;
        stage::Node* entry = view().HomeLoader()->findSprite("Mission");
        if (!entry) entry = d->find("Mission", home);
        if (!entry || !d->tap(stage::TouchTarget(entry))) return nullptr;
        d->seconds(0.3);
        return Mission::m_Inst;
    }
    bool Tap(stage::Node* node) { return node && d->tap(stage::TouchTarget(node)); }
    static stage::LevelSprite* Sub(const char* name) { return Mission::m_Inst->GetSubLHSprite(name); }
    // One daily claim on a fresh home screen.
    void RunDaily(const tagDailyCase& c);
    void RunGo(int id, int scene, int subTab, int matchMode);
};

// GET on a normal mission: 526 with the mission id, 527 with three cards, 534, 535; the detail closes, the marker
// goes, the list shows the next mission, the two card slots are announced and the squad takes the three cards.
TEST_F(MissionHome, ANormalClaimRunsItsRoadAndTakesEveryCardItGave) {
    SetMarker(3003, 3);
    Mission* popup = OpenOnHome({M(3003, 1, 10)});
    ASSERT_NE(popup, nullptr);
    tagPlayerInfo waiting = tagPlayerInfo::MakeBlank();
    waiting.player_cardId = 100105;
    net->received_cards.push_back(waiting);  // a card of an earlier reply, not yet taken
    ASSERT_TRUE(Tap(popup->RowAt(0, 0)->childByTag(Mission::kPanelTag)));
    ASSERT_TRUE(popup->m_bShowSubPopup);
    EXPECT_TRUE(Sub("GetButton")->isVisible());
    MarkAnnounced();
    server->expect(API_JQ_CS_END_MISSION_INDEMN_ITEM)
        .body(Bytes().s32(3003).str())
        .reply(API_JQ_SC_END_MISSION_INDEMN_ITEM, 0,
               Bytes()
                   .u8(4)
                   .u8(3)
                   .raw(CardRecord(9001, 100101, 7001).str())
                   .u8(3)
                   .raw(CardRecord(9002, 100102, 7002).str())
                   .u8(3)
                   .raw(CardRecord(9003, 500104, 7003).str())
                   .u8(1)
                   .s32(4321));
    server->expect(API_JQ_CS_INFO_MISSION).body("").reply(API_JQ_SC_INFO_MISSION, 0, MissionList({M(3004)}));
    ASSERT_TRUE(Tap(Sub("GetButton")));
    ASSERT_TRUE(UntilIdle()) << "state " << view().ReplyState();
    EXPECT_EQ(server->stepsLeft(), 0u);
    EXPECT_FALSE(OverlayUp());
    EXPECT_FALSE(popup->m_bShowSubPopup);
    EXPECT_FALSE(settings().has(CPacketsMission::MarkerKey(3003)));
    EXPECT_EQ(popup->RowAt(0, 0)->childByTag<stage::TextLabel>(Mission::kTitleTag)->string(), "Climb the ranking");
    EXPECT_EQ(Announced(), (std::vector<std::vector<int>>{{4, 100101, 1}, {4, 100102, 1}}));
    EXPECT_EQ(club().my_team.squad.size(), 3u) << "every card of the reply joins the squad";
    EXPECT_EQ(net->received_cards.size(), 1u) << "the earlier card stays queued";
    EXPECT_EQ(club().game_point, 4321);
}

// The daily roads: a claim (564, 565, 562, 563), the "already taken" error (-73: toast, refetch, nothing
// announced) and another error (toast with the code, the detail stays).
TEST_F(MissionHome, ADailyClaimRunsItsRoad) {
    RunDaily({"claimed", 0, true, 0, true, false});
}
TEST_F(MissionHome, AnAlreadyTakenDailyRewardIsRefetchedAndAnnouncesNothing) {
    RunDaily({"already taken", -73, true, 1130000, false, false});
}
TEST_F(MissionHome, AnotherDailyErrorShowsItsCodeAndKeepsTheDetail) {
    RunDaily({"another error", -16, false, 993000, false, true});
}

void MissionHome::RunDaily(const tagDailyCase& c) {
    Mission* popup = OpenOnHome({}, {M(3102, 1, 2)});
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->GetCurrentTab(), 1);
    popup->ShowSubPopup(0);
    MarkAnnounced();
    if (c.result == 0)
        server->expect(API_JQ_CS_END_DAILY_MISSION_INDEMN_ITEM)
            .body(Bytes().s32(3102).str())
            .reply(API_JQ_CS_END_DAILY_MISSION_INDEMN_ITEM + 1, 0,
                   Bytes().u8(1).u8(3).raw(CardRecord(9101, 100103, 7101).str()));
    else
        server->expect(API_JQ_CS_END_DAILY_MISSION_INDEMN_ITEM)
            .body(Bytes().s32(3102).str())
            .reply(API_JQ_CS_END_DAILY_MISSION_INDEMN_ITEM + 1, c.result);
    if (c.refetch)
        server->expect(API_JQ_CS_INFO_DAILY_MISSION)
            .body("")
            .reply(API_JQ_CS_INFO_DAILY_MISSION + 1, 0, MissionList({M(3101)}));
    ASSERT_TRUE(Tap(Sub("GetButton")));
    ASSERT_TRUE(UntilIdle()) << "state " << view().ReplyState();
    EXPECT_EQ(server->stepsLeft(), 0u);
    EXPECT_EQ(popup->m_bShowSubPopup, c.detailOpen);
    EXPECT_EQ(!Announced().empty(), c.announced);
    if (c.announced) {
        EXPECT_EQ(club().my_team.squad.size(), 1u);
    }
    if (c.toastId != 0) {
        std::string want = GetStringData(c.toastId);
        const std::size_t mark = want.find("#[]");
        if (mark != std::string::npos) want.replace(mark, 3, std::to_string(c.result));
        EXPECT_EQ(ToastText(), want);
    }
    if (c.refetch) {
        EXPECT_EQ(popup->GetRowCount(1), 1);
    }
}

// GET refuses card rewards the squad has no room for; with room it claims.
TEST_F(MissionHome, GetChecksTheSquadRoomForCardRewards) {
    Mission* popup = OpenOnHome({M(3003, 1)});
    ASSERT_NE(popup, nullptr);
    popup->ShowSubPopup(0);
    ASSERT_EQ(popup->GetCardRewardCount(), 2);
    club().my_team.squad.assign(3, tagPlayerInfo::MakeBlank());
    club().player_capacity = 4;  // one free place
    ASSERT_TRUE(Tap(Sub("GetButton")));
    EXPECT_EQ(ToastText(), GetStringData(1090005));
    EXPECT_EQ(view().ReplyState(), 0);
    EXPECT_FALSE(OverlayUp());
    club().player_capacity = 5;  // two free places
    server->expect(API_JQ_CS_END_MISSION_INDEMN_ITEM)
        .body(Bytes().s32(3003).str())
        .reply(API_JQ_SC_END_MISSION_INDEMN_ITEM, -30);
    ASSERT_TRUE(Tap(Sub("GetButton")));
    ASSERT_TRUE(UntilIdle());
    EXPECT_EQ(server->stepsLeft(), 0u) << "claimed";
    EXPECT_TRUE(popup->m_bShowSubPopup) << "an error leaves the detail open";
}

// OK closes only the detail.
TEST_F(MissionHome, OkClosesTheDetail) {
    Mission* popup = OpenOnHome({M(3003)});
    ASSERT_NE(popup, nullptr);
    popup->ShowSubPopup(0);
    EXPECT_TRUE(Sub("OKText")->isVisible());
    ASSERT_TRUE(Tap(Sub("OKButton")));
    EXPECT_FALSE(popup->m_bShowSubPopup);
    EXPECT_EQ(popup->parent(), home);
}

// GO leads through the loading scene with the sub-tab (0 for -1) and, for the ranking screen, the rank league's
// match mode.
void MissionHome::RunGo(int id, int scene, int subTab, int matchMode) {
    Mission* popup = OpenOnHome({M(id)});
    ASSERT_NE(popup, nullptr);
    club().match_mode = 0;
    popup->ShowSubPopup(0);
    ASSERT_TRUE(Sub("GOText")->isVisible());
    ASSERT_TRUE(Tap(Sub("OKButton")));
    CGameData* data = CGameData::sharedGameData();
    EXPECT_EQ(data->next_scene, scene);
    EXPECT_EQ(data->scene_arg, subTab);
    EXPECT_EQ(club().match_mode, matchMode);
    home = nullptr;
}

TEST_F(MissionHome, GoToTheRankingSetsTheRankLeague) {
    RunGo(3004, JQSCENE_RANKING, 0, 1);
}

TEST_F(MissionHome, GoHandsTheSubTabOn) {
    RunGo(3005, 4, 2, 0);
}

// The reward's item popup blocks every tap of the mission popup until 0.1 s after it closes; "Close" closes the
// detail first, then the popup with its mission mark.
TEST_F(MissionHome, TheItemPopupBlocksTapsAndCloseClosesTheDetailFirst) {
    Mission* popup = OpenOnHome({M(3005)});
    ASSERT_NE(popup, nullptr);
    popup->ShowSubPopup(0);
    ASSERT_TRUE(Tap(Sub("Item0")));
    EXPECT_TRUE(popup->m_bShowItemPopup);
    ASSERT_NE(CPopupBuyItem::m_Inst, nullptr);
    EXPECT_EQ(CPopupBuyItem::m_Inst->parent(), home);
    shots::RunToRest(*d);
    Screenshot("home", "mission_item_popup");
    popup->m_bShowItemPopup = true;
    home->EventMissionPopupButtonUp(nullptr);
    Tap(Sub("Close"));
    EXPECT_TRUE(popup->m_bShowSubPopup) << "the detail ignores taps under the item popup";
    ASSERT_TRUE(Tap(CPopupBuyItem::m_Inst->m_pClose));
    EXPECT_EQ(CPopupBuyItem::m_Inst->parent(), nullptr);
    EXPECT_TRUE(popup->m_bShowItemPopup);
    d->seconds(0.15);
    EXPECT_FALSE(popup->m_bShowItemPopup);

    ASSERT_TRUE(Tap(Sub("Close")));
    EXPECT_FALSE(popup->m_bShowSubPopup);
    EXPECT_EQ(popup->parent(), home);
    ASSERT_TRUE(Tap(popup->GetLHSprite("Close")));
    EXPECT_EQ(popup->parent(), home);
    d->seconds(0.15);
    EXPECT_EQ(popup->parent(), nullptr);
    EXPECT_EQ(home->m_strOpenPopup, "");
    EXPECT_TRUE(view().MissionNew()->isVisible());
    EXPECT_EQ(view().MissionNew()->frame(), 1) << "3005 was opened (seen): no mark";
}

// The tutorial's hooks: their look, the open state and the input-busy flag each leaves, the claim it sends.
TEST_F(MissionHome, TutorialHooks) {
    Mission* popup = OpenOnHome({M(3001, 1, 5)});
    ASSERT_NE(popup, nullptr);
    popup->DisablePopUp(false);
    home->m_strOpenPopup.clear();
    home->m_bPopupOpen = 0;
    view().FadeScreen()->setVisible(false);
    CGameData* data = CGameData::sharedGameData();

    // Mode panel: shown with the fade screen; the open state and the input flag untouched.
    data->SetTouchLock(false);
    home->TutorialFunc0();
    d->seconds(0.3);
    EXPECT_TRUE(view().FadeScreen()->isVisible());
    EXPECT_TRUE(view().ModeMenuLayer()->isVisible());
    EXPECT_FLOAT_EQ(view().ModeButton()->scale(), 1.1f);
    EXPECT_EQ(home->m_bPopupOpen, 0);
    EXPECT_FALSE(data->touch_lock);
    home->EventFadeScreenUp(nullptr);  // a tap beside the panel
    EXPECT_TRUE(view().FadeScreen()->isVisible()) << "the fade screen needs the open state";
    view().FadeScreen()->setVisible(false);

    // Management panel.
    home->TutorialFunc3();
    d->seconds(0.3);
    EXPECT_TRUE(view().ManageMenuLayer()->isVisible());
    EXPECT_EQ(home->m_bPopupOpen, 0);
    EXPECT_FALSE(data->touch_lock);

    // Mission popup and the claim of row 0.
    home->TutorialFunc1();
    d->seconds(0.3);
    EXPECT_EQ(popup->parent(), home);
    EXPECT_TRUE(data->touch_lock);
    EXPECT_EQ(home->m_strOpenPopup, "");
    EXPECT_EQ(home->m_bPopupOpen, 0);
    popup->ShowSubPopup(0);
    server->expect(API_JQ_CS_END_MISSION_INDEMN_ITEM)
        .body(Bytes().s32(3001).str())
        .reply(API_JQ_SC_END_MISSION_INDEMN_ITEM, 0, Bytes().u8(0));
    server->expect(API_JQ_CS_INFO_MISSION).body("").reply(API_JQ_SC_INFO_MISSION, 0, MissionList({M(3002)}));
    home->TutorialFunc2();
    ASSERT_TRUE(UntilIdle());
    EXPECT_EQ(server->stepsLeft(), 0u);
    EXPECT_FALSE(popup->m_bShowSubPopup);
    popup->DisablePopUp(false);

    // Mailbox: the open state is set, so the fade screen closes it.
    net->mail_list.clear();
    home->TutorialFunc4();
    d->seconds(0.3);
    EXPECT_EQ(home->m_strOpenPopup, "Mail");
    EXPECT_EQ(home->m_bPopupOpen, 1);
    EXPECT_TRUE(data->touch_lock);
    EXPECT_EQ(CPopupMailUI::m_Inst->parent(), home);
    ASSERT_EQ(view().ButtonDown(), 0) << "the tutorial step holds no button";
    home->EventFadeScreenUp(nullptr);  // a tap beside the mailbox
    EXPECT_EQ(CPopupMailUI::m_Inst->parent(), nullptr);
    EXPECT_EQ(home->m_bPopupOpen, 0);

    // The mode button's highlight.
    data->SetTouchLock(false);
    home->TutorialFunc5();
    EXPECT_TRUE(view().ModeButton()->isAnimationLooping());
    EXPECT_FALSE(data->touch_lock);
}

}  // namespace
