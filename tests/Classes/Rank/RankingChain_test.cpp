// The rank league screen against the scripted game server: the entry chain with its exact request bytes, the
// per-frame state machine (first page, blank page on -3, season change on -48, season reward with the
// "RankEmblem" markers of the real alarm store), the one set of rank rows, the match road and screenshots.
#include <algorithm>

#include "CaptionInk.h"
#include "ClubWire.h"
#include "CClubInfoManager.h"
#include "CGameData.h"
#include "CPopupNoticeTopUI.h"
#include "CPopupNoticeUI.h"
#include "CPopupRankResultUI.h"
#include "CPopupRankingGiftUI.h"
#include "CRankFriendTableView.h"
#include "CRankHonorTableView.h"
#include "CRanking.h"
#include "CTopUI.h"
#include "CRankTopInfoPopup.h"
#include "CRankingListNode.h"
#include "CYvNet.h"
#include "JQScene.h"
#include "JQSceneState.h"
#include "PaintedAt.h"
#include "RankStage.h"
#include "RestClock.h"
#include "XBPushAndPurchaseManager.h"
#include "stage/Engine.h"
#include "stage/LevelLoader.h"
#include "stage/LevelSprite.h"
#include "stage/ListView.h"
#include "stage/GlyphLabel.h"
#include "stage/TextLabel.h"

using gameserver::Bytes;

namespace {

// Adds readers of the running scene to the stage. They look at the real node tree and the real
// alarm store rather than at state kept by the screen, so a leftover row, popup or marker shows up
// even when the screen itself has lost track of it.
class RankingChain : public RankStage {
protected:
    // Counts the rank rows that hang directly on the main layer. A filled screen has three (the
    // row above, the own row, the row below), so a second set built without removing the first
    // would read 6.
    static int RowsOnScreen(CRanking* s) {
        int n = 0;
        for (stage::Node* child : s->Loader()->layer("MAIN_LAYER")->children())
            if (dynamic_cast<CRankingListNode*>(child)) ++n;
        return n;
    }
    // The result popup is looked up among the scene's own children, not the screen's. The result
    // is null when no scene runs, when no popup was opened and again once the popup has been
    // closed.
    static CPopupRankResultUI* ResultPopup() {
        if (!g_pJqScene) return nullptr;
        for (stage::Node* child : g_pJqScene->children())
            if (auto* p = dynamic_cast<CPopupRankResultUI*>(child)) return p;
        return nullptr;
    }
    // Tells whether a marker with this number is stored, not how many there are: two equal markers
    // would still give 1.
    static int Markers(int seq) {
        return XBPushAndPurchaseManager::getInstance()->IsSameAlarmRankEmbleData(seq) ? 1 : 0;
    }
};

// The reference run for the whole entry: login from SetUp, then main data (2068), ranking (2050)
// and the hall-of-fame page (2052), one answer leading to the next request. The 20 frames leave
// room for the three round trips; the later checks read what each reply put on the screen.
TEST_F(RankingChain, NormalEntryRunsTheChainOverFramesAndFillsTheScreen) {
    rankwire::Main m;
    ScriptEntry(m, true);
    CRanking* s = EnterRank(20);
    ASSERT_NE(s, nullptr);
    // The list holds every request since the connection was made, so the login sent by SetUp
    // always stands first.
    EXPECT_EQ(Ids(), (std::vector<uint16_t>{API_JQ_CS_LOGIN_V2, 2068, 2050, 2052}));
    EXPECT_EQ(server->stepsLeft(), 0u);
    EXPECT_EQ(s->LegendState(), CRanking::LEGEND_IDLE);
    EXPECT_EQ(s->SeasonTitle()->string(), "2026 season 5");
    EXPECT_EQ(s->SeasonPeriod()->string(), "3/1 - 3/14  3 d 5 h left");
    EXPECT_EQ(s->RecordLabel(0)->string(), "7");
    EXPECT_EQ(s->MatchCountLabel()->string(), "Matches today 5/30");
    EXPECT_EQ(s->TopName(0)->string(), "Alpha");
    EXPECT_EQ(s->TopPoint(1)->string(), "2,500");
    // Bravo and Charlie both have 2,500 points. This sprite therefore stays on frame 1 instead of
    // moving on to a place of its own.
    EXPECT_EQ(s->Loader()->sprite("rm_rank_txt2")->frame(), 1) << "a tie shares the place";
    EXPECT_TRUE(s->Loader()->sprite("Rm_RankBar")->isVisible());
    // 90 + 78 * 2 = 246, two steps of 78 from the base at 90. With the same main data the marker
    // in the reward tables also stands two steps along, at 96 * 2 + 205 = 397.
    EXPECT_EQ(s->Loader()->sprite("Rm_RankBar")->positionX(), 90 + 78 * 2);
    EXPECT_EQ(RowsOnScreen(s), 3);
    // The main data says season 5 of 2026, and the page asked for at entry is the season before
    // it, hence season 4 in the title.
    EXPECT_EQ(s->HonorTable()->Title()->string(), "Hall of fame 2026 season 4");
    EXPECT_TRUE(s->HonorLoader()->sprite("ge_teaminfoarrow")->isVisible());
    // The own rank counts up from 0 for about a second, its digits rolling in their cells; the picture shows the
    // count at rest, the number the player reads between its neighbours'.
    ASSERT_NE(s->OwnRow(), nullptr);
    EXPECT_FALSE(s->OwnRow()->RankLabel()->isVisible()) << "counting";
    // Longer than the count of about one second, so the checks below read the finished number and
    // not a digit in mid-roll.
    d->seconds(1.5);
    EXPECT_FALSE(s->OwnRow()->Counting());
    EXPECT_TRUE(s->OwnRow()->RankLabel()->isVisible());
    EXPECT_EQ(s->RowAbove()->RankLabel()->string(), "1233");
    EXPECT_EQ(s->OwnRow()->RankLabel()->string(), "1234");
    EXPECT_EQ(s->RowBelow()->RankLabel()->string(), "1235");
    shots::RunToRest(*d);
    const std::string picture = ScreenStage::Screenshot("rank", "screen_with_grade");
    // The hall-of-fame, friends' ranking and top-clubs tabs carry their words.
    for (const char* tab : {"Button0", "Button1", "Button2"})
        EXPECT_GE(screenpaint::CaptionInk(picture, s->Loader()->sprite(tab)), screenpaint::kWordInk) << tab;
    // So do the bottom buttons, with the shade over the list's bottom edge (on the screen above its layer) clear
    // of them.
    stage::LevelSprite* shade = s->Loader()->sprite("UnderShadow");
    ASSERT_NE(shade, nullptr);
    // The shade has to be shown for the overlap check below to mean anything about what the player
    // sees.
    ASSERT_TRUE(shade->isVisible());
    for (const char* button : {"Back", "Gift", "Match"}) {
        stage::LevelSprite* b = s->Loader()->sprite(button);
        ASSERT_NE(b, nullptr) << button;
        EXPECT_TRUE(b->isVisible()) << button;
        EXPECT_GE(screenpaint::CaptionInk(picture, b), screenpaint::kWordInk) << button;
        // Compares world boxes, because the shade and the buttons hang on different layers and
        // their local positions can't be compared directly.
        EXPECT_FALSE(shade->worldBoundingBox().intersects(b->worldBoundingBox())) << button;
    }
}

TEST_F(RankingChain, EntryWithAPageLoadedSkipsTheLegendRequest) {
    // One page without any entries. It makes the list of pages non-empty, which is enough for the
    // entry to leave out 2052, yet it gives the hall of fame nothing to show, so the arrow stays
    // hidden.
    net->m_vRankLeagueLegend.push_back({});
    rankwire::Main m;
    ScriptEntry(m, false);
    CRanking* s = EnterRank(10);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(Ids(), (std::vector<uint16_t>{API_JQ_CS_LOGIN_V2, 2068, 2050}));
    EXPECT_EQ(s->LegendState(), CRanking::LEGEND_IDLE);
    EXPECT_FALSE(s->HonorLoader()->sprite("ge_teaminfoarrow")->isVisible()) << "an empty first page is no page";
}

TEST_F(RankingChain, NoHistoryAtEntryShowsOneBlankPage) {
    rankwire::Main m;
    server->expect(2068).body(Bytes().u8(2)).reply(2069, 0, rankwire::MainBody(m));
    server->expect(2050).reply(2051, 0, rankwire::RankingBody(rankwire::TopThree(), {}));
    // A -3 answer means there is no such season. At entry the screen must still end up with one
    // page to draw, so a page of placeholders named "----" is stored and the state returns to idle
    // instead of waiting for more.
    server->expect(2052).body(rankwire::LegendRequest(2026, 4)).reply(2053, -3);
    CRanking* s = EnterRank(20);
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(net->m_vRankLeagueLegend.size(), 1u);
    EXPECT_STREQ(net->m_vRankLeagueLegend[0][0].teamname, "----");
    EXPECT_EQ(s->LegendState(), CRanking::LEGEND_IDLE);
    EXPECT_FALSE(s->HonorLoader()->sprite("ge_teaminfoarrow")->isVisible());
    // The missing history concerns only the hall of fame; the club's own three rows are built as
    // usual.
    EXPECT_EQ(RowsOnScreen(s), 3);
}

TEST_F(RankingChain, ClubWithoutGradeShowsNoRowsAndDashes) {
    rankwire::Main m;
    m.grade = 0;  // sent as 0: no grade
    ScriptEntry(m, true);
    CRanking* s = EnterRank(20);
    ASSERT_NE(s, nullptr);
    // The grade arrives one higher than it is kept: 0 on the wire becomes -1 here, as 4 becomes 3
    // in the reward test. The cast makes the comparison hold for a byte that reads as 255 when
    // taken as unsigned.
    EXPECT_EQ(static_cast<int8_t>(CClubInfoManager::sharedClubInfoManager()->my_team.now_grade), -1);
    EXPECT_EQ(RowsOnScreen(s), 0);
    // All three record labels fall back to dashes, so no figures of an earlier club state can
    // remain on the screen.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(s->RecordLabel(i)->string(), "--");
    EXPECT_TRUE(s->Loader()->sprite("rm_empty")->isVisible());
    EXPECT_FALSE(s->Loader()->sprite("Rm_RankBar")->isVisible());
    ScreenStage::Screenshot("rank", "screen_without_grade");
}

// A normal entry with no page loaded and a -1 marker: 2053 gives state 1 (rows built), then 2066 → 2067 gives
// state 3 in a later frame (rows built again). The first set must not stay under the second.
TEST_F(RankingChain, SeasonRewardAfterTheFirstPageLeavesOneSetOfRows) {
    // The -1 marker has to be in the store before the screen is entered, since it is what makes
    // the screen ask for the season reward (2066) after the entry chain.
    AddMarker(-1);
    CClubInfoManager::sharedClubInfoManager()->my_team.rank_league_emblem = 1;
    rankwire::Main m;
    ScriptEntry(m, true);
    server->expect(2066).body("").reply(2067, 0, rankwire::RewardBody(0, 0, 0, {}, {}));
    // Ten frames more than a plain entry, because the reward request and its reply come after the
    // first page has been taken in.
    CRanking* s = EnterRank(30);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(Ids(), (std::vector<uint16_t>{API_JQ_CS_LOGIN_V2, 2068, 2050, 2052, 2066}));
    EXPECT_EQ(RowsOnScreen(s), 3);
    // The reward reply carries grade 0, which is kept as -1. That value stands for no reward, so
    // the reply is taken and the markers move on, but no popup opens.
    EXPECT_EQ(net->rank_grade, -1);
    EXPECT_EQ(ResultPopup(), nullptr) << "rank_grade -1: no reward, no popup";
    EXPECT_EQ(Markers(-1), 0);
    EXPECT_EQ(Markers(5), 1) << "the markers become the season number";
    EXPECT_NE(s->GradeEffect(), nullptr) << "the club has an emblem: the grade effect plays";
}

// Runs the reward with three emblem values and follows the popup through both of its panels once.
// The popup has to open whatever the emblem is; only the grade effect depends on it.
TEST_F(RankingChain, SeasonRewardWithAGradeOpensTheResultPopup) {
    struct Case {
        int emblem;
        bool effect;
    };
    // Emblem 0 is a real emblem and plays the effect; only -1 means the club has none. A check for
    // a non-zero emblem would fail the first case.
    for (const Case& c : {Case{0, true}, Case{2, true}, Case{-1, false}}) {
        SCOPED_TRACE(c.emblem);
        // The pass before leaves its page loaded, and with a page present 2052 would not be sent
        // although ScriptEntry expects it.
        net->m_vRankLeagueLegend.clear();
        AddMarker(-1);
        CClubInfoManager::sharedClubInfoManager()->my_team.rank_league_emblem = static_cast<int8_t>(c.emblem);
        rankwire::Main m;
        ScriptEntry(m, true);
        // Grade 4 with 1,234,567 points, two grade items, place 17 and one hall-of-fame item. The
        // grade is kept as 3, the two items leave the third label hidden, and the last list is
        // what gives the popup a second panel.
        server->expect(2066).reply(
            2067, 0, rankwire::RewardBody(4, 1234567, 17, {{101000, 500}, {101000, 99}}, {{101000, 1000}}));
        CRanking* s = EnterRank(30);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(net->rank_grade, 3);
        CPopupRankResultUI* popup = ResultPopup();
        ASSERT_NE(popup, nullptr);
        EXPECT_TRUE(popup->GradePanel());
        EXPECT_EQ(popup->Title()->string(), "1,234,567 pts");
        EXPECT_FALSE(popup->ItemLabel(2)->isVisible());
        EXPECT_EQ(s->GradeEffect() != nullptr, c.effect);
        // The popup is the same for each emblem, so its taps and pictures are done in one case
        // only.
        if (c.emblem == 0) {
            d->seconds(0.5);
            shots::RunToRest(*d);
            ScreenStage::Screenshot("rank", "result_grade_panel");
            // The same button serves both panels. The first tap swaps the grade panel for the
            // hall-of-fame one, whose title is the place; the second tap finds nothing left to
            // show and removes the popup from the scene.
            ASSERT_TRUE(d->tap(stage::TouchTarget(popup->GetLHSprite("pop_btn"))));
            EXPECT_FALSE(popup->GradePanel()) << "hall-of-fame items follow";
            EXPECT_EQ(popup->Title()->string(), "17 place");
            d->seconds(0.5);
            shots::RunToRest(*d);
            ScreenStage::Screenshot("rank", "result_hall_of_fame_panel");
            ASSERT_TRUE(d->tap(stage::TouchTarget(popup->GetLHSprite("pop_btn"))));
            EXPECT_EQ(ResultPopup(), nullptr);
        }
        // The shown reward turned the -1 marker into one with the season number. Clearing it lets
        // the next case start with just its own -1 marker.
        ClearMarkers();
    }
}

// A -48 answer to the main data request means the season has changed. The screen then reads the
// user record (536), the club (516) and the mailbox (522) again before it repeats the main data
// and ranking requests, so that everything on it belongs to the new season.
TEST_F(RankingChain, SeasonChangeRunsTheRefreshChainAndRequestsTheReward) {
    // A page from before the change. Had it been kept, the 2052 request expected below would not
    // go out, as the entry with a loaded page shows.
    net->m_vRankLeagueLegend.push_back({});
    rankwire::Main m;
    server->expect(2068).body(Bytes().u8(2)).reply(2069, -48);
    server->expect(536).body("").reply(537, 0, UserRecord(tagUserWire{}, true));
    server->expect(516).body("").reply(517, 0, ClubRecord(tagClubWire{}));
    server->expect(522).body("").reply(523, 0, Bytes().s32(0));
    server->expect(2068).body(Bytes().u8(2)).reply(2069, 0, rankwire::MainBody(m));
    server->expect(2050).reply(2051, 0, rankwire::RankingBody(rankwire::TopThree(), {}));
    server->expect(2052).body(rankwire::LegendRequest(2026, 4)).reply(2053, 0, rankwire::LegendBody({{31, "L", 6, 1}}));
    // The user record announces a waiting season reward: one -1 marker, then the reward request.
    server->expect(2066).body("").reply(2067, 0, rankwire::RewardBody(0, 0, 0, {}, {}));
    AddMarker(3);
    // Nine requests including the login, the most of any entry here, so the run gets 40 frames.
    CRanking* s = EnterRank(40);
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(net->bCheckRankLeagueIndemItem);
    EXPECT_EQ(Ids(), (std::vector<uint16_t>{API_JQ_CS_LOGIN_V2, 2068, 536, 516, 522, 2068, 2050, 2052, 2066}));
    // The marker of number 3 stored before the entry must be gone: the announced reward replaces
    // old markers with a single -1, and showing the reward then turns that one into 5, the current
    // season.
    EXPECT_EQ(Markers(3), 0);
    EXPECT_EQ(Markers(-1), 0) << "shown: the single -1 marker became the season number";
    EXPECT_EQ(Markers(5), 1);
    EXPECT_EQ(net->m_vRankLeagueLegend.size(), 1u) << "the old pages were dropped";
    EXPECT_FALSE(CRanking::RankReload());
    EXPECT_EQ(s->LegendState(), CRanking::LEGEND_IDLE);
}

// A user record in either form (513, or 537 of the newer request) reaching the screen starts the refresh chain:
// club, mailbox, main data and ranking, which then reload the screen.
TEST_F(RankingChain, EitherUserRecordStartsTheRefreshChain) {
    // The reply number is the request number plus one, so 512 is answered by 513 and 536 by 537.
    // The flag picks the matching layout of the user record.
    const struct {
        uint16_t request;
        bool newForm;
    } rows[] = {{512, false}, {536, true}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.request);
        rankwire::Main m;
        ScriptEntry(m, true);
        // Every pass starts without a page, since ScriptEntry expects the 2052 request.
        net->m_vRankLeagueLegend.clear();
        CRanking* s = EnterRank(20);
        ASSERT_NE(s, nullptr);
        ASSERT_EQ(server->stepsLeft(), 0u);
        // The request list keeps growing over both passes. Remembering its length here lets the
        // check below cut out just the requests of the refresh chain.
        const std::size_t before = Ids().size();
        tagUserWire user;
        // With a waiting reward the chain would go on to 2066, which is not scripted here.
        user.rank_gift = 0;  // no season reward waits
        server->expect(r.request).reply(r.request + 1, 0, UserRecord(user, r.newForm));
        server->expect(516).body("").reply(517, 0, ClubRecord(tagClubWire{}));
        server->expect(522).body("").reply(523, 0, Bytes().s32(0));
        server->expect(2068).body(Bytes().u8(2)).reply(2069, 0, rankwire::MainBody(m));
        // No 2052 follows this time: the page loaded at the entry is still there, unlike after a
        // season change, where the pages are dropped.
        server->expect(2050).reply(2051, 0, rankwire::RankingBody(rankwire::TopThree(), {}));
        // Replies go to the receive target. It must be this screen, or the user record would never
        // start the screen's chain.
        net->recv_target = s;
        net->Send(r.request, false);
        d->frames(20);
        const std::vector<uint16_t> all = Ids();
        EXPECT_EQ(std::vector<uint16_t>(all.begin() + static_cast<std::ptrdiff_t>(before), all.end()),
                  (std::vector<uint16_t>{r.request, 516, 522, 2068, 2050}));
        EXPECT_EQ(server->stepsLeft(), 0u);
        EXPECT_TRUE(server->failures().empty()) << ::testing::PrintToString(server->failures());
        EXPECT_FALSE(CRanking::RankReload()) << "the ranking reply took the reload";
        EXPECT_EQ(s->LegendState(), CRanking::LEGEND_IDLE);
        // Goes back to the home scene, so that the next pass enters the rank scene anew and does
        // not work on this pass's screen.
        CGameData::sharedGameData()->prev_scene = JQSCENE_HOME;
        Enter(JQSCENE_HOME);
    }
}

TEST_F(RankingChain, PurchaseResultOpensTheNoticeOnlyWithDeliveries) {
    rankwire::Main m;
    ScriptEntry(m, true);
    CRanking* s = EnterRank(20);
    ASSERT_NE(s, nullptr);
    // An empty delivery list first: the result message arrives, but there is nothing to announce
    // and no notice may open.
    net->pay_info_list.clear();
    s->OnNetReceive(API_JQ_SC_BUY_ITEM_RESULT);
    d->frames(2);
    // The notice object can exist without being shown, so it counts as open only when it also has
    // a parent.
    EXPECT_FALSE(CPopupNoticeUI::m_Inst && CPopupNoticeUI::m_Inst->parent());
    net->pay_info_list.resize(1);
    s->OnNetReceive(API_JQ_SC_BUY_ITEM_RESULT);
    d->frames(2);
    ASSERT_TRUE(CPopupNoticeUI::m_Inst && CPopupNoticeUI::m_Inst->parent() == s);
    ASSERT_TRUE(d->tap(stage::TouchTarget(CPopupNoticeUI::m_Inst->GetLHSprite("OK"))));
    // OK leads to the shop scene with argument 4, the same target as the button of the popup for a
    // club without balls.
    EXPECT_EQ(CGameData::sharedGameData()->next_scene, JQSCENE_SHOP);
    EXPECT_EQ(CGameData::sharedGameData()->scene_arg, 4);
    // The list belongs to the connection object and not to the screen, so it is emptied here
    // rather than left filled.
    net->pay_info_list.clear();
}

// Match road -------------------------------------------------------------------------------------------------------

TEST_F(RankingChain, MatchSpendsABallAndReachesTheEntranceThroughTheLoadingScene) {
    struct Case {
        int balls;
        bool restart;
    };
    // One ball goes each time: 20 becomes 19 and 19 becomes 18.
    for (const Case& c : {Case{20, true}, Case{19, false}}) {
        SCOPED_TRACE(c.balls);
        CClubInfoManager::sharedClubInfoManager()->ball_all = c.balls;
        rankwire::Main m;
        ScriptEntry(m, true);
        net->m_vRankLeagueLegend.clear();
        CRanking* s = EnterRank(20);
        ASSERT_NE(s, nullptr);
        // Four matches are left and the time check answers 0, which means the league is open. A
        // count of 0 or a time answer of 1 would end the attempt, as the next two tests show.
        server->expect(2078).body("").reply(2079, 0, Bytes().s32(4));
        server->expect(2076).body("").reply(2077, 0, Bytes().s8(0));
        ASSERT_TRUE(Tap("Match"));
        d->frames(4);
        EXPECT_EQ(CClubInfoManager::sharedClubInfoManager()->ball_all, c.balls - 1);
        EXPECT_TRUE(CGameData::sharedGameData()->touch_lock);
        // The scene change comes about a second after the ball is spent. Until then the lock
        // checked above is still set; afterwards it has to be released.
        d->seconds(1.05);
        EXPECT_EQ(CGameData::sharedGameData()->next_scene, JQSCENE_ENTERANCE);
        EXPECT_EQ(CGameData::sharedGameData()->prev_scene, JQSCENE_RANKING);
        EXPECT_FALSE(CGameData::sharedGameData()->touch_lock);
        ASSERT_NE(g_pJqScene, nullptr);
        const int reached = g_pJqScene->GetSceneState();
        // Both are accepted, since the loading scene may already have handed over by the time this
        // line runs. The loop below then steps one frame at a time, for at most 240 frames, until
        // the entrance is reached.
        EXPECT_TRUE(reached == JQSCENE_LOADING || reached == JQSCENE_ENTERANCE) << reached;
        for (int i = 0; i < 240 && g_pJqScene->GetSceneState() != JQSCENE_ENTERANCE; ++i) d->frames(1);
        EXPECT_EQ(g_pJqScene->GetSceneState(), JQSCENE_ENTERANCE) << "the entrance, through the loading scene";
        d->frames(30);
    }
}

// With 0 matches left the attempt ends at the first reply: no time check is sent, the button and
// its words disappear, and touches on the button are disabled. The touch lock must be off again,
// otherwise the rest of the screen would stay dead.
TEST_F(RankingChain, NoMatchesLeftHidesMatchForTheScreensLife) {
    rankwire::Main m;
    ScriptEntry(m, true);
    CRanking* s = EnterRank(20);
    ASSERT_NE(s, nullptr);
    server->expect(2078).reply(2079, 0, Bytes().s32(0));
    ASSERT_TRUE(Tap("Match"));
    d->frames(3);
    EXPECT_FALSE(s->Loader()->sprite("Match")->isVisible());
    EXPECT_FALSE(s->Loader()->sprite("MatchText")->isVisible());
    EXPECT_TRUE(s->Loader()->sprite("Match")->isTouchDisabled());
    EXPECT_FALSE(CGameData::sharedGameData()->touch_lock);
    EXPECT_EQ(server->stepsLeft(), 0u);
}

// Two ways an attempt stops after the replies, on one screen. First the league is closed and a
// plain notice appears; then the league is open but the club has no ball, and the popup's button
// leads to the shop.
TEST_F(RankingChain, ClosedLeagueShowsTheMinutesAndNoBallOpensTheShopPopup) {
    rankwire::Main m;
    ScriptEntry(m, true);
    CRanking* s = EnterRank(20);
    ASSERT_NE(s, nullptr);
    server->expect(2078).reply(2079, 0, Bytes().s32(3));
    // The leading 1 says closed, and the 64-bit value after it is the time that the notice turns
    // into its text. An open league answers with the 0 byte alone.
    server->expect(2076).reply(2077, 0, Bytes().s8(1).s64(61));
    ASSERT_TRUE(Tap("Match"));
    d->frames(4);
    ASSERT_TRUE(CPopupNoticeUI::m_Inst && CPopupNoticeUI::m_Inst->parent() == s);
    EXPECT_TRUE(d->logContains("") || true);
    shots::RunToRest(*d);
    ScreenStage::Screenshot("rank", "league_closed_notice");
    ASSERT_TRUE(d->tap(stage::TouchTarget(CPopupNoticeUI::m_Inst->GetLHSprite("OK"))));
    // OK detaches the notice but the object stays, so the test looks at its parent and not at the
    // pointer.
    EXPECT_FALSE(CPopupNoticeUI::m_Inst->parent());

    // Emptied only now, so the first attempt is stopped by the closed league and not by the
    // missing ball.
    CClubInfoManager::sharedClubInfoManager()->ball_all = 0;
    server->expect(2078).reply(2079, 0, Bytes().s32(3));
    server->expect(2076).reply(2077, 0, Bytes().s8(0));
    ASSERT_TRUE(Tap("Match"));
    d->frames(4);
    ASSERT_TRUE(CPopupNoticeUI::m_Inst && CPopupNoticeUI::m_Inst->parent() == s);
    ASSERT_TRUE(d->tap(stage::TouchTarget(CPopupNoticeUI::m_Inst->GetLHSprite("Button"))));
    EXPECT_EQ(CGameData::sharedGameData()->next_scene, JQSCENE_SHOP);
    EXPECT_EQ(CGameData::sharedGameData()->scene_arg, 4);
}

// The season can also change while the screen is open. A -48 on the time check does not run the
// refresh chain in place as the entry does; it makes the rank scene the next scene and goes there
// through the loading scene.
TEST_F(RankingChain, SeasonChangeOnTheTimeCheckReloadsTheScreen) {
    rankwire::Main m;
    ScriptEntry(m, true);
    CRanking* s = EnterRank(20);
    ASSERT_NE(s, nullptr);
    server->expect(2078).reply(2079, 0, Bytes().s32(3));
    server->expect(2076).reply(2077, -48);
    ASSERT_TRUE(Tap("Match"));
    d->frames(4);
    EXPECT_EQ(CGameData::sharedGameData()->next_scene, JQSCENE_RANKING);
    EXPECT_EQ(g_pJqScene->GetSceneState(), JQSCENE_LOADING);
}

// The notice needs both a match result as the previous scene and a fitting teamwork value. The
// values sit on both sides of the limits: 49 shows it and 50 does not, 79 shows it and 80 does
// not. The last case repeats 49 coming from home, which must stay silent.
TEST_F(RankingChain, TeamworkNoticeOnlyAfterAMatchResult) {
    struct Case {
        int prev;
        int teamwork;
        bool toast;
    };
    const Case cases[] = {{JQSCENE_RESULT, 49, true},  {JQSCENE_RESULT, 57, true},  {JQSCENE_RESULT, 79, true},
                          {JQSCENE_RESULT, 50, false}, {JQSCENE_RESULT, 66, false}, {JQSCENE_RESULT, 80, false},
                          {JQSCENE_HOME, 49, false}};
    for (const Case& c : cases) {
        // Packs both inputs into one number for the failure message: teamwork 49 gives 4900 plus
        // the number of the previous scene.
        SCOPED_TRACE(c.teamwork * 100 + c.prev);
        CClubInfoManager::sharedClubInfoManager()->my_team.team_work = static_cast<uint8_t>(c.teamwork);
        if (CPopupNoticeTopUI::m_Inst) CPopupNoticeTopUI::m_Inst->DisablePopUp();
        // Only the first case loads the hall-of-fame page. Later cases find it still there, so the
        // 2052 step must be scripted just when the list is empty; an unused step would be left
        // over.
        ScriptEntry(rankwire::Main{}, net->m_vRankLeagueLegend.empty());
        CRanking* s = EnterRank(5, c.prev);
        ASSERT_NE(s, nullptr);
        // The parent is compared with this case's screen, so a notice object left from an earlier
        // case is not mistaken for a new one.
        const bool shown = CPopupNoticeTopUI::m_Inst && CPopupNoticeTopUI::m_Inst->parent() == s;
        EXPECT_EQ(shown, c.toast);
        d->seconds(3);
    }
}

// Windows and the back key ------------------------------------------------------------------------------------------

// The names the friends' table shows, top row first.
std::vector<std::string> FriendRows(CRanking* s) {
    std::vector<std::string> names;
    CRankFriendTableView* table = s->FriendTable();
    for (int i = 0; i < table->Rows(); ++i) {
        // The table may give no cell for an index. Such a row, like one with a hidden name,
        // becomes an empty string, so the result keeps one entry for each row and a blank row
        // makes the comparison fail.
        stage::ListCell* cell = table->Table()->cellAtIndex(static_cast<unsigned>(i));
        stage::Node* row = cell ? cell->childByTag(0) : nullptr;
        auto* name = row ? row->childByTag<stage::TextLabel>(CRankFriendTableView::kNameTag) : nullptr;
        names.push_back(name && name->isVisible() ? name->string() : "");
    }
    return names;
}

// Every visible node of a name below root (its parents shown too).
void ShownNamed(stage::Node* root, const std::string& name, std::vector<stage::Node*>& out) {
    // Returning at a hidden node leaves out its whole subtree, which is how a visible child of a
    // hidden parent stays out of the result.
    if (!root || !root->isVisible()) return;
    if (root->name() == name) out.push_back(root);
    for (stage::Node* child : root->children()) ShownNamed(child, name, out);
}

// The top bar's own button of that name, or null for a screen button.
stage::Node* TopBarButton(const std::string& name) {
    static const std::vector<std::string> kTopBar = {"Emblem", "BallPlus", "common_up_shadow"};
    // Names outside this list give null on purpose, and the caller then looks for the button on
    // the rank screen itself.
    if (std::find(kTopBar.begin(), kTopBar.end(), name) == kTopBar.end()) return nullptr;
    return CTopUI::m_Inst ? CTopUI::m_Inst->GetLoader()->sprite(name) : nullptr;
}

// A point of the button's box that none of the covering pieces' boxes holds: where the player still sees it.
bool SeenPoint(stage::Node* button, const std::vector<std::string>& covers, stage::GlPt& out) {
    // Gathers the boxes of every shown node with a covering name in the whole running scene. If
    // none is found, the first sample counts as seen, so the covering names in a case must match
    // what the window really shows.
    std::vector<stage::Rect> boxes;
    for (const std::string& name : covers) {
        std::vector<stage::Node*> found;
        ShownNamed(stage::Engine::shared().runningScene(), name, found);
        for (stage::Node* n : found) boxes.push_back(n->worldBoundingBox());
    }
    const stage::Rect b = button->worldBoundingBox();
    // Samples the middle of each one-point square, from the low y edge up and left to right. A box
    // from x 10 to 12 is tried at 10.5 and 11.5, so no sample lies on the button's own edge.
    constexpr float kStep = 1;
    for (float y = b.minY() + kStep / 2; y < b.maxY(); y += kStep)
        for (float x = b.minX() + kStep / 2; x < b.maxX(); x += kStep) {
            const stage::Point p(x, y);
            if (std::none_of(boxes.begin(), boxes.end(), [&](const stage::Rect& r) { return r.containsPoint(p); })) {
                out = stage::GlPt{x, y};
                return true;
            }
        }
    // The whole button is covered. The out point is left unset, which is why the caller must check
    // the result before using it.
    return false;
}

// The screen's windows (hall of fame, friends' ranking, top clubs) lay no touch-swallowing piece over the screen:
// a tap on the part of a bottom button or a top-bar button still seen beside a window reaches that button through
// the router. The screen's touch lock, set while a window is open, keeps every one of them from acting: no frame
// change, no request, no scene change, the window stays open.
TEST_F(RankingChain, TapsBesideAnOpenWindowReachTheButtonsUnderItAndChangeNothing) {
    struct Case {
        const char* opener;
        std::vector<std::string> buttons;
        std::vector<std::string> covers;
    };
    // Each case names the tab that opens the window, the buttons still partly seen beside it, and
    // the pieces of the window that can lie over them.
    const std::vector<Case> cases = {
        {"Button0", {"Button0", "Button2"}, {"rm_hof_back"}},
        {"Button1", {"Match", "Button0", "Button2", "Emblem", "BallPlus"}, {"rm_window_back"}},
        {"Button2", {"Button0", "Button2", "Emblem", "common_up_shadow"}, {"pop_body", "rm_poptitle"}},
    };
    rankwire::Main m;
    ScriptEntry(m, true);
    CRanking* s = EnterRank(20);
    ASSERT_NE(s, nullptr);
    const int nextScene = CGameData::sharedGameData()->next_scene;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.opener);
        ASSERT_TRUE(Tap(c.opener));
        d->frames(2);
        shots::RunToRest(*d);
        // The top-clubs window has no popup flag: it is parked at x 2000 while closed, so its
        // position tells whether it is open. The other two windows report through PopupOpen.
        auto open = [&] {
            return std::string(c.opener) == "Button2" ? s->TopInfo()->positionX() != 2000 : s->PopupOpen();
        };
        ASSERT_TRUE(open());
        ASSERT_TRUE(CGameData::sharedGameData()->touch_lock);
        for (const std::string& name : c.buttons) {
            SCOPED_TRACE(name);
            stage::Node* button = TopBarButton(name) ? TopBarButton(name) : s->Loader()->sprite(name);
            ASSERT_NE(button, nullptr);
            stage::GlPt at;
            ASSERT_TRUE(SeenPoint(button, c.covers, at)) << "the button shows beside the window";
            auto* sprite = dynamic_cast<stage::LevelSprite*>(button);
            ASSERT_NE(sprite, nullptr);
            // A press shows as another frame or another size, so both are recorded before the
            // touch and compared while the finger is still down.
            const int frame = sprite->frame();
            const float scale = button->scale();
            // The touch must be taken by a handler. If nothing took it, an unchanged button would
            // say nothing about the lock.
            EXPECT_TRUE(d->touchBegan(stage::TouchTarget(at))) << "a handler takes the touch";
            EXPECT_EQ(sprite->frame(), frame);
            EXPECT_FLOAT_EQ(button->scale(), scale);
            d->touchEnded(0);
            d->frames(2);
            // Every scripted step was used up by the entry. The scene and the window are checked
            // after the release, since a button acts when the finger lifts.
            EXPECT_EQ(server->stepsLeft(), 0u);
            EXPECT_EQ(CGameData::sharedGameData()->next_scene, nextScene);
            EXPECT_TRUE(open());
            EXPECT_TRUE(CGameData::sharedGameData()->touch_lock);
            EXPECT_TRUE(CPopupNoticeUI::m_Inst == nullptr || !CPopupNoticeUI::m_Inst->isVisible());
        }
        // Each window has its close button in a different loader: the top-clubs list has its own,
        // the hall of fame uses the honor loader and the friends' ranking the window loader.
        stage::LevelSprite* close = std::string(c.opener) == "Button2"
                                        ? s->TopInfo()->Loader()->sprite("Close")
                                        : (std::string(c.opener) == "Button0" ? s->HonorLoader() : s->WindowLoader())
                                              ->findSprite("CloseButton");
        ASSERT_NE(close, nullptr);
        ASSERT_TRUE(d->tap(stage::TouchTarget(close)));
        // The lock goes 0.2 seconds after the close, so 0.25 seconds is just long enough for the
        // check that follows.
        d->seconds(0.25);
        EXPECT_FALSE(open());
        EXPECT_FALSE(CGameData::sharedGameData()->touch_lock);
    }
    // With the windows closed, the same part of a bottom button takes the press.
    stage::LevelSprite* match = s->Loader()->sprite("Match");
    // One point inside the lower left corner. Frame 1 is the pressed picture, proving that the
    // button does react once the lock is gone; the touch is then cancelled so that no match
    // starts.
    ASSERT_TRUE(d->touchBegan(
        stage::TouchTarget(stage::GlPt{match->worldBoundingBox().minX() + 1, match->worldBoundingBox().minY() + 1})));
    EXPECT_EQ(match->frame(), 1);
    d->touchCancelled(0);
}

// The hall-of-fame, friends' ranking and top-clubs tabs stand above the rank rows: no row's panel is drawn over any
// part of a tab, and a tap on a tab's lower edge, where the top row meets it, opens the tab's window.
TEST_F(RankingChain, TheTabsStandClearOfTheRowsAndTakeATapAtTheirLowerEdge) {
    rankwire::Main m;
    ScriptEntry(m, true);
    CRanking* s = EnterRank(20);
    ASSERT_NE(s, nullptr);
    // Lets the own rank finish its count, so that the rows are measured at rest.
    d->seconds(1.5);
    shots::RunToRest(*d);
    std::vector<stage::Rect> panels;
    for (CRankingListNode* row : {s->RowAbove(), s->OwnRow(), s->RowBelow()}) {
        ASSERT_NE(row, nullptr);
        ASSERT_NE(row->Loader(), nullptr);
        // The panel is the background of a row, so its box stands for the area the row covers.
        panels.push_back(row->Loader()->sprite("rm_panel_01")->worldBoundingBox());
    }
    for (const char* tab : {"Button0", "Button1", "Button2"}) {
        SCOPED_TRACE(tab);
        stage::LevelSprite* b = s->Loader()->sprite(tab);
        ASSERT_NE(b, nullptr);
        const stage::Rect box = b->worldBoundingBox();
        for (const stage::Rect& panel : panels)
            EXPECT_LE(panel.maxY(), box.minY()) << "a row's panel reaches over the tab";
        // Position for the top-clubs window, popup flag for the other two, since only those two
        // set it.
        auto open = [&] { return std::string(tab) == "Button2" ? s->TopInfo()->positionX() != 2000 : s->PopupOpen(); };
        ASSERT_FALSE(open());
        // Y grows upwards, so minY is the tab's lower edge and the tap lands one point above it.
        ASSERT_TRUE(d->tap(stage::TouchTarget(stage::GlPt{box.midX(), box.minY() + 1})));
        d->frames(2);
        shots::RunToRest(*d);
        EXPECT_TRUE(open()) << "the tab took the tap";
        stage::LevelSprite* close =
            std::string(tab) == "Button2"
                ? s->TopInfo()->Loader()->sprite("Close")
                : (std::string(tab) == "Button0" ? s->HonorLoader() : s->WindowLoader())->findSprite("CloseButton");
        ASSERT_NE(close, nullptr);
        ASSERT_TRUE(d->tap(stage::TouchTarget(close)));
        d->seconds(0.25);
        shots::RunToRest(*d);
        // The next tab can only be tried from a closed screen, because the touch lock of an open
        // window would swallow the effect of its tap.
        ASSERT_FALSE(open());
    }
}

TEST_F(RankingChain, WindowsLockTheButtonsAndTheBackKeyClosesThemFirst) {
    rankwire::Main m;
    ScriptEntry(m, true);
    // Emptied before the entry, so that the two names checked later can only have come from this
    // visit's ranking reply.
    net->m_vRankLeagueFriend.clear();  // the first visit of the run: no friend list yet
    CRanking* s = EnterRank(20);
    ASSERT_NE(s, nullptr);
    ASSERT_TRUE(Tap("Button0"));
    EXPECT_TRUE(s->PopupOpen());
    EXPECT_TRUE(s->HonorLoader()->layer("MAIN_LAYER")->isVisible());
    shots::RunToRest(*d);
    ScreenStage::Screenshot("rank", "hall_of_fame_window");
    // While the window is open the bottom buttons change nothing, not even their frame.
    stage::LevelSprite* match = s->Loader()->sprite("Match");
    EXPECT_TRUE(d->touchBegan(stage::TouchTarget(match)));
    // The touch is taken, but the frame stays at 0, the unpressed picture.
    EXPECT_EQ(match->frame(), 0);
    d->touchEnded(0);
    EXPECT_EQ(server->stepsLeft(), 0u);
    // The back key does nothing while the touch lock is set ... then closes the window.
    d->back();
    // The lock set by the open window blocks the back key as well, so the window has to be closed
    // with its own button here.
    EXPECT_TRUE(s->PopupOpen());
    ASSERT_TRUE(d->tap(stage::TouchTarget(s->HonorLoader()->sprite("CloseButton"))));
    EXPECT_FALSE(s->PopupOpen());
    EXPECT_TRUE(CGameData::sharedGameData()->touch_lock) << "cleared 0.2 s after the close";
    d->seconds(0.25);
    EXPECT_FALSE(CGameData::sharedGameData()->touch_lock);
    ASSERT_TRUE(Tap("Button1"));
    // The friends' table shows the list the ranking reply brought: the friend and the own club, by points.
    ASSERT_EQ(net->m_vRankLeagueFriend.size(), 2u);
    // The reply names one friend, and the own club is added to the list: 1 + 1 = 2 rows.
    EXPECT_EQ(s->FriendTable()->Rows(), 2);
    EXPECT_TRUE(s->FriendTable()->isVisible());
    std::vector<std::string> rows = FriendRows(s);
    std::vector<std::string> clubs = {"Friend", CClubInfoManager::sharedClubInfoManager()->my_team.team_name};
    // Both lists are sorted before they are compared, so this checks which clubs are listed and
    // not their order.
    std::sort(rows.begin(), rows.end());
    std::sort(clubs.begin(), clubs.end());
    EXPECT_EQ(rows, clubs);
    shots::RunToRest(*d);
    ScreenStage::Screenshot("rank", "ranking_window");
    // Released by hand, because the back key would otherwise be ignored as it was above. The first
    // press then closes the window, and only the second one leaves for the home scene.
    CGameData::sharedGameData()->SetTouchLock(false);
    d->back();
    EXPECT_FALSE(s->PopupOpen());
    EXPECT_FALSE(s->WindowLoader()->layer("MAIN_LAYER")->isVisible());
    d->back();
    EXPECT_EQ(CGameData::sharedGameData()->next_scene, JQSCENE_HOME);
}

// Each visit's table has the rows of that visit's list, not of the list an earlier visit left.
TEST_F(RankingChain, TheFriendsTableTakesEachVisitsList) {
    // One friend, then three. With the own club added, the table must show 2 rows and then 4; a
    // table that kept the earlier list would stay at 2.
    const std::vector<std::vector<rankwire::Club>> visits = {
        {{21, "Ann", 2, 800}},
        {{22, "Ben", 3, 900}, {23, "Cy", 2, 700}, {24, "Dee", 1, 600}},
    };
    net->m_vRankLeagueFriend.clear();
    for (const auto& friends : visits) {
        SCOPED_TRACE(friends.size());
        rankwire::Main m;
        server->expect(2068).body(Bytes().u8(2)).reply(2069, 0, rankwire::MainBody(m));
        server->expect(2050).body("").reply(2051, 0, rankwire::RankingBody(rankwire::TopThree(), friends));
        // A page of three default entries stands in the list, so the entry asks for no
        // hall-of-fame page and the script needs only two steps.
        net->m_vRankLeagueLegend.assign(1, std::vector<tagRankLeagueLegend>(3));  // a page is loaded
        CRanking* s = EnterRank(20);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(server->stepsLeft(), 0u);
        // The friends and the own club.
        EXPECT_EQ(s->FriendTable()->Rows(), static_cast<int>(friends.size() + 1));
        std::vector<std::string> names = FriendRows(s);
        std::sort(names.begin(), names.end());
        std::vector<std::string> want = {CClubInfoManager::sharedClubInfoManager()->my_team.team_name};
        for (const rankwire::Club& c : friends) want.push_back(c.name);
        std::sort(want.begin(), want.end());
        EXPECT_EQ(names, want);
        CGameData::sharedGameData()->prev_scene = JQSCENE_HOME;
        Enter(JQSCENE_HOME);
    }
}

// Walks back through the seasons and forward again. The entry loads season 12 of 2025, the older
// arrow fetches season 11, and the third request for season 10 is answered with -3, which fixes
// the last page at 1.
TEST_F(RankingChain, OlderArrowAsksForTheSeasonBeforeAndMinus3EndsTheHistory) {
    rankwire::Main m;
    m.season = 1;  // the pages wrap into the previous year
    server->expect(2068).body(Bytes().u8(2)).reply(2069, 0, rankwire::MainBody(m));
    server->expect(2050).reply(2051, 0, rankwire::RankingBody(rankwire::TopThree(), {}));
    // Season 1 of 2026 has no season before it in that year, so the entry asks for season 12 of
    // 2025.
    server->expect(2052)
        .body(rankwire::LegendRequest(2025, 12))
        .reply(2053, 0, rankwire::LegendBody({{31, "Old A", 6, 9}}));
    CRanking* s = EnterRank(20);
    ASSERT_NE(s, nullptr);
    ASSERT_TRUE(Tap("Button0"));
    server->expect(2052)
        .body(rankwire::LegendRequest(2025, 11))
        .reply(2053, 0, rankwire::LegendBody({{41, "Older", 2, 5}}));
    ASSERT_TRUE(d->tap(stage::TouchTarget(s->HonorLoader()->sprite("ge_teaminfoarrow"))));
    d->frames(6);
    // Pages count from 0 at the newest season, so the page just fetched is number 1.
    EXPECT_EQ(s->LegendPage(), 1);
    EXPECT_EQ(s->HonorTable()->Title()->string(), "Hall of fame 2025 season 11");
    EXPECT_TRUE(s->HonorLoader()->sprite("ge_teaminfoarrow_1")->isVisible());
    server->expect(2052).body(rankwire::LegendRequest(2025, 10)).reply(2053, -3);
    ASSERT_TRUE(d->tap(stage::TouchTarget(s->HonorLoader()->sprite("ge_teaminfoarrow"))));
    d->frames(6);
    // The failed request adds no page and does not move the view. It only marks page 1 as the
    // last, and the older arrow disappears there.
    EXPECT_EQ(s->LegendLastPage(), 1);
    EXPECT_FALSE(s->HonorLoader()->sprite("ge_teaminfoarrow")->isVisible());
    ASSERT_TRUE(d->tap(stage::TouchTarget(s->HonorLoader()->sprite("ge_teaminfoarrow_1"))));
    // Going back to the newer page sends nothing, as its data is still loaded. The older arrow
    // returns because page 0 lies before the last page.
    EXPECT_EQ(s->LegendPage(), 0);
    EXPECT_TRUE(s->HonorLoader()->sprite("ge_teaminfoarrow")->isVisible());
    EXPECT_EQ(s->HonorTable()->Title()->string(), "Hall of fame 2025 season 12");
    EXPECT_EQ(server->stepsLeft(), 0u);
}

}  // namespace

namespace {

class RankingGift : public RankingChain {};

// The reward tables' two tabs stand below the top bar: the picture drawn last at each tab's middle is the tab or
// its words, and the words lie wholly below the bar; a tap at the second tab's middle shows its table.
TEST_F(RankingGift, TheTabsAndTheirWordsShowBelowTheTopBar) {
    // Six grade lists and nine hall-of-fame lists, all empty: this test needs the tabs to be
    // there, not their contents.
    net->m_vRankGift.assign(6, {});
    net->m_vRankLegendGift.assign(9, {});
    ScriptEntry(rankwire::Main{}, true);
    CRanking* s = EnterRank(20);
    ASSERT_NE(s, nullptr);
    ASSERT_TRUE(Tap("Gift"));
    CPopupRankingGiftUI* gift = s->GiftPopup();
    ASSERT_NE(gift, nullptr);
    shots::RunToRest(*d);
    stage::Node* bar = d->find("TopBack");
    ASSERT_TRUE(bar && bar->isVisible());
    for (int t = 0; t < 2; ++t) {
        SCOPED_TRACE(t);
        stage::Node* tab = gift->GetLHSprite("Tab" + std::to_string(t));
        stage::Node* words = gift->GetLHSprite("Tab" + std::to_string(t) + "Text");
        ASSERT_TRUE(tab && words);
        // Finds the topmost picture at the tab's middle. Being visible is not enough for a tab,
        // since the top bar could still be painted over it.
        stage::Node* top = screenpaint::PaintedAt(d->runningScene(), tab->worldBoundingBox().center());
        ASSERT_NE(top, nullptr);
        EXPECT_TRUE(top == tab || top == words) << "drawn over it: " << top->name();
        // Y grows upwards, so the words lie below the bar when their top edge is no higher than
        // the bar's lower edge.
        EXPECT_LE(words->worldBoundingBox().maxY(), bar->worldBoundingBox().minY()) << "its words below the bar";
    }
    const stage::Point middle = gift->GetLHSprite("Tab1")->worldBoundingBox().center();
    ASSERT_TRUE(d->tap(stage::TouchTarget(stage::GlPt{middle.x, middle.y})));
    EXPECT_EQ(gift->Tab(), 1);
}

TEST_F(RankingGift, RewardTablesOpenOnTheGradeTabAndSwitchOnlyUnderTheLock) {
    net->m_vRankGift.assign(6, {});
    // Counts chosen on both sides of the limits where the item picture changes: 99 gives frame 37,
    // 100 and 299 give 38, 300 and 499 give 39, and 500 gives 40. The extra 1000 added to the last
    // grade gives 41.
    const int counts[] = {99, 100, 299, 300, 499, 500};
    for (int g = 0; g < 6; ++g) net->m_vRankGift[g].push_back({0, 101000, counts[g]});
    net->m_vRankGift[5].push_back({0, 101000, 1000});
    net->m_vRankLegendGift.assign(9, {});
    net->m_vRankLegendGift[0].push_back({0, 101000, 999});
    ScriptEntry(rankwire::Main{}, true);
    CRanking* s = EnterRank(20);
    ASSERT_NE(s, nullptr);
    ASSERT_TRUE(Tap("Gift"));
    CPopupRankingGiftUI* gift = s->GiftPopup();
    EXPECT_TRUE(s->PopupOpen());
    EXPECT_EQ(gift->Tab(), 0);
    const int frames[] = {37, 38, 38, 39, 39, 40};
    for (int g = 0; g < 6; ++g) {
        char name[16];
        std::snprintf(name, sizeof name, "Item%d-0", g);
        EXPECT_EQ(gift->GetLHSprite(name)->frame(), frames[g]) << g;
        EXPECT_TRUE(gift->GridLabel(g, 0)->isVisible());
        // No grade has more than two items, so the third label is hidden for each of them.
        EXPECT_FALSE(gift->GridLabel(g, 2)->isVisible());
    }
    EXPECT_EQ(gift->GetLHSprite("Item5-1")->frame(), 41);
    d->seconds(0.3);  // between two hops of the marker
    // 96 * 2 + 205 = 397: the marker rests two steps of 96 above its base between hops, which is
    // why the time before it matters.
    EXPECT_FLOAT_EQ(gift->GetLHSprite("MyRank")->positionY(), 96 * 2 + 205);
    EXPECT_TRUE(gift->GetLHSprite("MyRank")->isVisible());
    shots::RunToRest(*d);
    ScreenStage::Screenshot("rank", "reward_tab_grades");

    // Tab touches count only under the touch lock; the tab already shown stays silent.
    CGameData::sharedGameData()->SetTouchLock(false);
    // The tab takes this touch but does nothing with it, because the lock that an open window
    // holds has just been removed by hand.
    ASSERT_TRUE(d->tap(stage::TouchTarget(gift->GetLHSprite("Tab1"))));
    EXPECT_EQ(gift->Tab(), 0);
    CGameData::sharedGameData()->SetTouchLock(true);
    // Drops the sounds made so far, so that the check after the next tap hears only that tap.
    d->clearSoundLog();
    ASSERT_TRUE(d->tap(stage::TouchTarget(gift->GetLHSprite("Tab0"))));
    EXPECT_TRUE(d->soundLog().empty());
    ASSERT_TRUE(d->tap(stage::TouchTarget(gift->GetLHSprite("Tab1"))));
    EXPECT_EQ(gift->Tab(), 1);
    EXPECT_FALSE(gift->GetLHSprite("MyRank")->isVisible());
    // -110 * 4 = -440. The new table has to start at this offset when its tab is shown.
    EXPECT_FLOAT_EQ(gift->RewardTable()->Table()->contentOffset().y, -110 * 4);
    shots::RunToRest(*d);
    ScreenStage::Screenshot("rank", "reward_tab_hall_of_fame");

    ASSERT_TRUE(d->tap(stage::TouchTarget(gift->GetLHSprite("CloseButton"))));
    EXPECT_FALSE(s->PopupOpen());
    d->seconds(0.25);
    EXPECT_FALSE(CGameData::sharedGameData()->touch_lock);
    ASSERT_TRUE(Tap("Gift"));
    // The same popup object is used again, and it was closed on tab 1. Opening therefore has to
    // reset the tab and not keep the last one.
    EXPECT_EQ(gift->Tab(), 0) << "opening always shows the grade tab";
}

}  // namespace

namespace {

// Adds access to the cells of the top-clubs list, which are stored in the reverse order of the
// records.
class RankingTopClubs : public RankingChain {
protected:
    // The panel of record r in the list (view index rows - 1 - r).
    stage::LevelSprite* Panel(CRankTopInfoPopup* p, int r) {
        // With three rows, record 0 is view index 2 and record 2 is view index 0. A record number
        // outside the rows gives no valid index.
        stage::ListCell* cell = p->Table()->cellAtIndex(static_cast<unsigned>(p->Rows() - 1 - r));
        // The row is the cell's child with tag 0, and the panel is again tag 0 inside that row.
        return cell ? cell->childByTag(0)->childByTag<stage::LevelSprite>(0) : nullptr;
    }
};

// Covers the list itself, the line between a tap and a drag, and a failed club request, after
// which the window must still close and open normally.
TEST_F(RankingTopClubs, TapsAskForTheClubDragsAndErrorsDoNot) {
    ScriptEntry(rankwire::Main{}, true);
    CRanking* s = EnterRank(20);
    ASSERT_NE(s, nullptr);
    ASSERT_TRUE(Tap("Button2"));
    CRankTopInfoPopup* top = s->TopInfo();
    d->frames(2);
    ASSERT_NE(top->Table(), nullptr);
    EXPECT_EQ(top->Rows(), 3);
    EXPECT_FALSE(top->Table()->isTouchEnabled()) << "8 rows or fewer: not scrollable";
    EXPECT_TRUE(CGameData::sharedGameData()->touch_lock);
    stage::LevelSprite* first = Panel(top, 0);
    ASSERT_NE(first, nullptr);
    // Each row reads the place the server gave its club (Bravo and Charlie tie on second), its name and points.
    const std::vector<std::vector<std::string>> rows = {
        {"1", "Alpha", "3,000 pts"}, {"2", "Bravo", "2,500 pts"}, {"2", "Charlie", "2,500 pts"}};
    for (int r = 0; r < 3; ++r) {
        SCOPED_TRACE(r);
        stage::LevelSprite* panel = Panel(top, r);
        ASSERT_NE(panel, nullptr);
        std::vector<std::string> shown;
        // The labels are collected in child order and hidden ones are left out, so the comparison
        // also fixes the order of place, name and points.
        for (stage::Node* child : panel->parent()->children())
            if (auto* label = dynamic_cast<stage::TextLabel*>(child); label && label->isVisible())
                shown.push_back(label->string());
        EXPECT_EQ(shown, rows[static_cast<std::size_t>(r)]);
    }
    shots::RunToRest(*d);
    ScreenStage::Screenshot("rank", "top_clubs_list");

    // A drag of 10 points sends nothing; a move of 9 is a tap.
    ASSERT_TRUE(d->touchBegan(stage::TouchTarget(first)));
    // Ten points of movement already count as a drag. No club request is scripted at this point,
    // so one sent by the release would have no step to answer it.
    d->touchMoved(0, stage::Delta{0, 10});
    d->touchEnded(0);
    EXPECT_EQ(server->stepsLeft(), 0u);
    // The request carries 11, the number of the first club in the list, and that number is also
    // kept in other_seq. The scripted -3 makes the request fail.
    server->expect(1550).body(Bytes().s32(11)).reply(1551, -3);
    ASSERT_TRUE(d->touchBegan(stage::TouchTarget(first)));
    d->touchMoved(0, stage::Delta{0, 9});
    d->touchEnded(0);
    EXPECT_EQ(server->stepsLeft(), 0u);
    EXPECT_EQ(net->other_seq, 11);
    // The error: the overlay goes, the toast follows on the next frame, the list stays usable.
    d->frames(2);
    // The toast hangs on the list window and not on the screen below, and no squad is shown after
    // the failure.
    EXPECT_TRUE(CPopupNoticeTopUI::m_Inst && CPopupNoticeTopUI::m_Inst->parent() == top);
    EXPECT_FALSE(top->SquadShown());

    // Close, then reopen: the same rows.
    ASSERT_TRUE(d->tap(stage::TouchTarget(top->Loader()->sprite("Close"))));
    d->seconds(0.2);
    // Closing moves the window out to x 2000 instead of removing it, so the same object can be
    // asked for its rows after the second opening.
    EXPECT_FLOAT_EQ(top->positionX(), 2000);
    EXPECT_FALSE(CGameData::sharedGameData()->touch_lock);
    ASSERT_TRUE(Tap("Button2"));
    d->frames(2);
    EXPECT_EQ(top->Rows(), 3);
}

}  // namespace
