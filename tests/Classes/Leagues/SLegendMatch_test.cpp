// The legend-match league screen against the scripted game server on loopback: entering and the three views,
// the row count held to the table, the row buttons by view, the vote with its exact request bytes and its
// errors, the final ranking with its champion panel and the season result, the countdown and the timed refresh
// on the server clock of a scripted login, the team info popup, the reward table and the back key.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <string>

#include "CaptionInk.h"
#include "PaintedAt.h"
#include "CBoostTableViewCell.h"
#include "CClubInfoManager.h"
#include "CConnectLoadingUI.h"
#include "CPopupTeamInfo.h"
#include "CGameData.h"
#include "CPopupNoticeTopUI.h"
#include "CPopupNoticeUI.h"
#include "CSLMInfoPopup.h"
#include "CSLMInputLayer.h"
#include "CSLMInvitation.h"
#include "CSLMResultPopup.h"
#include "CSLMRewardPopup.h"
#include "CSLMVotePopup.h"
#include "CSLegendMatch.h"
#include "CTeamManager.h"
#include "CTopUI.h"
#include "CYvNet.h"
#include "GameStrings.h"
#include "JQScene.h"
#include "JQSceneState.h"
#include "LegendReplies.h"
#include "PacketsIds.h"
#include "PurchaseReplies.h"
#include "RestClock.h"
#include "ScreenReads.h"
#include "ScreenStage.h"
#include "SeenBeside.h"
#include "ZKSQLiteHelper.h"
#include "stage/LevelLoader.h"
#include "stage/LevelSprite.h"
#include "stage/ListView.h"
#include "stage/Text.h"
#include "stage/TextLabel.h"

using gameserver::Bytes;
using gameserver::SlmMainBody;
using gameserver::SlmMainSpec;
using gameserver::SlmRankerSpec;

namespace {

constexpr uint64_t kNow = 1800000000;  // server seconds of the scripted login
constexpr int32_t kMe = 1001;

SlmRankerSpec Ranker(int32_t uin, int16_t rank, const std::string& name) {
    SlmRankerSpec r;
    r.uin = uin;
    r.rank = rank;
    r.emblem = static_cast<int16_t>(rank + 2);
    r.teamname = name;
    r.comment = "Go " + name;
    r.rankLeaguePoint = 1000 - rank;
    r.votes = 10 * rank;
    r.win = static_cast<int16_t>(rank);
    r.draw = 1;
    r.lose = 2;
    r.nowPoint = static_cast<int16_t>(3 * rank + 1);
    return r;
}

// Three clubs, the own one second; the vote phase unless changed.
SlmMainSpec Season(int8_t kind = 0, int8_t status = 0) {
    SlmMainSpec m;
    m.kind = kind;
    m.status = status;
    m.leftTime = static_cast<int64_t>(kNow) + 3600;
    m.rankers = {Ranker(2001, 1, "Red Lions"), Ranker(kMe, 2, "My Club"), Ranker(2003, 3, "Blue Hawks")};
    return m;
}

std::string Text(int id) {
    return GetStringData(id);
}

template <class... V>
std::string Filled(int id, V... values) {
    return ZKSQLiteHelper::GetStringData(id, stage::Text::create(values)...);
}

class LegendMatchTest : public ScreenStage {
protected:
    void SetUp() override {
        ScreenStage::SetUp();
        if (HasFatalFailure()) return;
        CClubInfoManager* club = CClubInfoManager::sharedClubInfoManager();
        club->InitMyClubInfo();
        std::strcpy(club->my_team.team_name, "My Club");
        club->user_seq = kMe;
        club->game_point = 50000;
        CGameData* data = CGameData::sharedGameData();
        data->touch_lock = 0;
        data->tutorial_finished = 1;
        data->next_scene = JQSCENE_HOME;
        data->prev_scene = JQSCENE_HOME;
        net->pay_info_list.clear();
        net->slm_league_indem_item = false;
        ConnectAndLogin(kNow);
        server->standing(API_JQ_CS_PING, API_JQ_CS_PING + 1, 0);
    }
    void TearDown() override {
        screen = nullptr;
        ScreenStage::TearDown();
        CGameData::sharedGameData()->touch_lock = 0;
    }

    // Enters the screen with the main data reply scripted and waits for the reload.
    // The vote phase with the own club listed and no comment yet (the season in `m`), its message panel tapped: the
    // comment input, or null.
    CSLMInputLayer* OpenCommentInput(SlmMainSpec& m) {
        m = Season(0, 1);
        m.rankers[1].comment = "-1";
        EnterWith(m);
        TapNode(RowSprite(1, "MsgPanel"));
        return Child<CSLMInputLayer>();
    }
    void EnterWith(const SlmMainSpec& m) {
        server->expect(API_JQ_CS_INFO_SLM_MAIN_DATA)
            .body("")
            .reply(API_JQ_CS_INFO_SLM_MAIN_DATA + 1, 0, SlmMainBody(m));
        EnterScreen();
        WaitServer();
        d->frames(3);
    }
    // Enters after the season has ended with its reward waiting: no running season (-60), the final ranking with
    // Red Lions first and the own club second, and an empty reward, so the season result opens over the final view.
    void EnterSeasonResult() {
        gameserver::SlmTopRankSpec top;
        top.rankers = {Ranker(2001, 1, "Red Lions"), Ranker(kMe, 2, "My Club")};
        net->slm_league_indem_item = true;
        server->expect(API_JQ_CS_INFO_SLM_MAIN_DATA).reply(API_JQ_CS_INFO_SLM_MAIN_DATA + 1, -60);
        server->expect(API_JQ_CS_INFO_TOP_RANK).reply(API_JQ_CS_INFO_TOP_RANK + 1, 0, SlmTopRankBody(top));
        server->expect(API_JQ_CS_INFO_SLM_LEAGUE_INDEMN_ITEM)
            .reply(API_JQ_CS_INFO_SLM_LEAGUE_INDEMN_ITEM + 1, 0, SlmRewardBody(gameserver::SlmRewardSpec{}));
        EnterScreen();
        WaitServer();
    }
    void EnterScreen() {
        JQScene* scene = Enter(JQSCENE_SLM);
        ASSERT_NE(scene, nullptr);
        screen = dynamic_cast<CSLegendMatch*>(scene->GetScreenLayer());
        ASSERT_NE(screen, nullptr);
    }
    // Frames until the script is done (and the replies handled).
    void WaitServer() {
        for (int i = 0; i < 300 && server->stepsLeft() > 0; ++i) d->frames(1);
        d->frames(3);
        EXPECT_EQ(server->stepsLeft(), 0u);
    }
    static bool OverlayShown() { return LoadingOverlayShown(); }
    static std::string ToastText() { return ShownToastText(); }
    static bool NoticeShown() { return CPopupNoticeUI::m_Inst && CPopupNoticeUI::m_Inst->m_bShow; }
    stage::LevelSprite* RowSprite(int r, const char* name) {
        stage::LevelLoader* loader = screen->RowLoader(r);
        return loader ? loader->sprite(name) : nullptr;
    }
    stage::TextLabel* RowLabel(int r, int tag) {
        stage::LevelLoader* loader = screen->RowLoader(r);
        return loader ? loader->layer("MAIN_LAYER")->childByTag<stage::TextLabel>(tag) : nullptr;
    }
    template <class T>
    T* Child() const {
        for (stage::Node* n : screen->children())
            if (auto* t = dynamic_cast<T*>(n)) return t;
        return nullptr;
    }
    // In the vote phase, the third row's info button asks for its club (uin 2003) and the other-club popup opens.
    void OpenTheThirdRowsClub() {
        EnterWith(Season());
        server->expect(API_JQ_CS_INFO_OTHER)
            .body(Bytes().s32(2003))
            .reply(API_JQ_CS_INFO_OTHER + 1, 0, gameserver::SlmOtherClubBody(17, "Blue Hawks"));
        TapNode(RowSprite(2, "InfoBtn"));
        WaitServer();
        d->frames(3);
    }
    void TapNode(stage::Node* node) {
        ASSERT_NE(node, nullptr);
        d->tap(stage::TouchTarget(node));
        d->frames(2);
    }
    size_t Sent(uint16_t id) const {
        size_t n = 0;
        for (uint16_t i : server->ids()) n += i == id ? 1 : 0;
        return n;
    }

    CSLegendMatch* screen = nullptr;
};

}  // namespace

TEST_F(LegendMatchTest, EnteringWaitsThenAsksForTheSeasonUnderTheOverlay) {
    server->expect(API_JQ_CS_INFO_SLM_MAIN_DATA)
        .body("")
        .pause(std::chrono::milliseconds(100))
        .reply(API_JQ_CS_INFO_SLM_MAIN_DATA + 1, 0, SlmMainBody(Season()));
    EnterScreen();
    EXPECT_EQ(screen->View(), CSLegendMatch::VIEW_WAITING);
    EXPECT_EQ(Sent(API_JQ_CS_INFO_SLM_MAIN_DATA), 0u);
    EXPECT_EQ(d->text(screen->TitleLabel()), Filled(2050034, "2014", "15"));
    for (int i = 0; i < 120 && !OverlayShown(); ++i) d->frames(1);
    EXPECT_TRUE(OverlayShown());
    WaitServer();
    for (int i = 0; i < 3000 && screen->View() == CSLegendMatch::VIEW_WAITING; ++i) d->frames(1);
    d->frames(3);
    EXPECT_EQ(screen->View(), CSLegendMatch::VIEW_VOTE);
    EXPECT_FALSE(OverlayShown());
    EXPECT_EQ(d->text(screen->TitleLabel()), Filled(2050035, "2026", "7"));
    EXPECT_EQ(screen->RowCount(), 3);
    ASSERT_NE(screen->Table(), nullptr);
    EXPECT_TRUE(screen->Table()->isVisible());
    // The reward table waits hidden; "Topmenu02" is the only tab.
    ASSERT_NE(screen->RewardPopup(), nullptr);
    EXPECT_FLOAT_EQ(screen->RewardPopup()->positionX(), 2000);
    EXPECT_FALSE(screen->Loader()->sprite("Topmenu00")->isVisible());
    EXPECT_TRUE(screen->Loader()->sprite("Topmenu02")->isVisible());
    EXPECT_EQ(CGameData::sharedGameData()->touch_lock, 0);
    const std::string picture = Screenshot("leagues", "legend_vote_phase");
    // The reward tab and a row's vote and info buttons carry their words.
    EXPECT_GE(screenpaint::CaptionInk(picture, screen->Loader()->sprite("Topmenu02")), screenpaint::kWordInk);
    for (const char* button : {"VoteBtn", "InfoBtn"})
        EXPECT_GE(screenpaint::CaptionInk(picture, RowSprite(0, button)), screenpaint::kWordInk) << button;
}

// The records keep the count as received; the table holds 32 places.
TEST_F(LegendMatchTest, RowCountIsHeldToTheTablePlaces) {
    const std::pair<int32_t, int> cases[] = {{40, 32}, {-1, 0}, {32, 32}, {3, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first);
        SlmMainSpec m = Season();
        m.count = c.first;
        m.rankers.clear();
        for (int i = 0; i < (c.first > 0 ? c.first : 0); ++i)
            m.rankers.push_back(Ranker(3000 + i, static_cast<int16_t>(i + 1), "Club " + std::to_string(i)));
        EnterWith(m);
        EXPECT_EQ(screen->RowCount(), c.second);
        EXPECT_EQ(screen->numberOfCellsInTableView(screen->Table()), static_cast<unsigned>(c.second));
        EXPECT_FALSE(screen->IsVoted());
    }
}

// The row look and its buttons by view and row.
TEST_F(LegendMatchTest, RowLookAndButtonsByView) {
    struct Case {
        const char* what;
        int8_t kind, status;
        int8_t vote1;   // vote_status of row 0 (others -1)
        int8_t match0;  // match_status of row 0
        int row;
        bool panel, mine;
        int band;  // -1 hidden
        bool vs, vsTouch;
        int vsFrame;
        bool vote, voteTouch;
        int voteFrame;
    } cases[] = {
        {"vote, not voted, other", 0, 0, -1, 0, 0, true, false, -1, false, false, -1, true, true, 0},
        {"vote, voted for row 0", 0, 0, 0, 0, 0, false, true, 1, false, false, -1, true, false, 2},
        {"vote, voted, other row", 0, 0, 0, 0, 2, true, false, -1, false, false, -1, true, false, 3},
        {"vote, own row", 0, 0, -1, 0, 1, false, true, 0, false, false, -1, true, true, 0},
        {"vote, comments", 0, 1, -1, 0, 0, true, false, -1, false, false, -1, false, false, -1},
        {"match, playable", 1, 1, -1, 0, 0, true, false, -1, true, true, 0, false, false, -1},
        {"match, played", 1, 1, -1, 1, 0, true, false, -1, true, false, 2, false, false, -1},
        {"match, other status", 1, 1, -1, 5, 0, true, false, -1, false, false, -1, false, false, -1},
        {"match, own row", 1, 1, -1, 0, 1, false, true, 0, false, false, -1, false, false, -1},
        {"match, status 0", 1, 0, -1, 0, 0, true, false, -1, false, false, -1, false, false, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SlmMainSpec m = Season(c.kind, c.status);
        m.rankers[0].voteStatus = c.vote1;
        m.rankers[0].matchStatus = c.match0;
        EnterWith(m);
        stage::LevelSprite* vs = RowSprite(c.row, "VSBtn");
        ASSERT_NE(vs, nullptr);
        EXPECT_EQ(RowSprite(c.row, "Panel")->isVisible(), c.panel);
        EXPECT_EQ(RowSprite(c.row, "PanelMine")->isVisible(), c.mine);
        EXPECT_EQ(RowSprite(c.row, "Band")->isVisible(), c.band >= 0);
        if (c.band >= 0) {
            EXPECT_EQ(RowSprite(c.row, "Band")->frame(), c.band);
        }
        EXPECT_EQ(vs->isVisible(), c.vs);
        EXPECT_EQ(!vs->isTouchDisabled(), c.vsTouch);
        if (c.vsFrame >= 0) {
            EXPECT_EQ(vs->frame(), c.vsFrame);
        }
        stage::LevelSprite* vote = RowSprite(c.row, "VoteBtn");
        EXPECT_EQ(vote->isVisible(), c.vote);
        EXPECT_EQ(!vote->isTouchDisabled(), c.voteTouch);
        if (c.voteFrame >= 0) {
            EXPECT_EQ(vote->frame(), c.voteFrame);
        }
        EXPECT_TRUE(RowSprite(c.row, "InfoBtn")->isVisible());
        EXPECT_FALSE(RowSprite(c.row, "InfoBtn")->isTouchDisabled());
    }
}

TEST_F(LegendMatchTest, RowTextsAndTheCommentArrow) {
    SlmMainSpec m = Season(0, 1);
    EnterWith(m);
    EXPECT_EQ(d->text(RowLabel(0, 100)), "1");
    EXPECT_EQ(d->text(RowLabel(0, 200)), "Red Lions");
    EXPECT_EQ(d->text(RowLabel(0, 300)), "999" + Text(1070008));
    EXPECT_EQ(d->text(RowLabel(0, 400)), Filled(2050004, " 10"));
    EXPECT_FLOAT_EQ(RowLabel(0, 400)->positionX(), 319.5f);
    EXPECT_EQ(d->text(RowLabel(0, 500)), "Go Red Lions");
    // The own club has no comment yet: the hint at half opacity, the bouncing arrow, a tappable message panel.
    EXPECT_EQ(d->text(RowLabel(1, 500)), "Go My Club");
    m.rankers[1].comment = "-1";
    EnterWith(m);
    EXPECT_EQ(d->text(RowLabel(1, 500)), Text(2050043));
    EXPECT_EQ(RowLabel(1, 500)->opacity(), 128);
    EXPECT_TRUE(RowSprite(1, "MoveArrow")->isVisible());
    EXPECT_GT(RowSprite(1, "MoveArrow")->numberOfRunningActions(), 0u);
    EXPECT_FALSE(RowSprite(1, "MsgPanel")->isTouchDisabled());
    EXPECT_FALSE(RowSprite(0, "MoveArrow")->isVisible());
    EXPECT_TRUE(RowSprite(0, "MsgPanel")->isTouchDisabled());
    // The league layout: record and points.
    EnterWith(Season(1, 1));
    EXPECT_EQ(d->text(RowLabel(2, 300)), Filled(2050014, "  3", "  1", "  2"));
    EXPECT_EQ(d->text(RowLabel(2, 400)), Filled(2050041, " 10"));
    EXPECT_EQ(d->text(screen->TitleLabel()), Filled(2050034, "2026", "7"));
    shots::RunToRest(*d);
    Screenshot("leagues", "legend_league_phase");
}

// The emblem sheet holds the 64 club emblems: the last one shows as itself, not as the first.
TEST_F(LegendMatchTest, EveryEmblemOfTheSheetShowsItsOwnFrame) {
    SlmMainSpec m = Season(0, 1);
    const int16_t emblems[] = {63, 0, 62};
    ASSERT_GE(m.rankers.size(), std::size(emblems));
    for (std::size_t r = 0; r < std::size(emblems); ++r) m.rankers[r].emblem = emblems[r];
    EnterWith(m);
    for (int r = 0; r < static_cast<int>(std::size(emblems)); ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(RowSprite(r, "Emblem")->frame(), emblems[r]);
    }
}

TEST_F(LegendMatchTest, VoteNeedsTenThousandGpThenSendsTheRowsUinOnce) {
    EnterWith(Season());
    CClubInfoManager::sharedClubInfoManager()->game_point = 9999;
    TapNode(RowSprite(2, "VoteBtn"));
    d->frames(2);
    EXPECT_EQ(ToastText(), Filled(1230009, "9999"));
    EXPECT_EQ(Child<CSLMVotePopup>(), nullptr);

    CClubInfoManager::sharedClubInfoManager()->game_point = 10000;
    TapNode(RowSprite(2, "VoteBtn"));
    CSLMVotePopup* popup = Child<CSLMVotePopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(net->slm_ranker_index, 2);
    EXPECT_EQ(d->text(popup->ClubLabel()), "Blue Hawks");
    shots::RunToRest(*d);
    Screenshot("leagues", "legend_vote_popup");

    SlmMainSpec after = Season();
    after.rankers[2].voteStatus = 0;
    after.rankers[2].votes = 31;
    server->expect(API_JQ_CS_TAKE_VOTE).body(Bytes().s32(2003)).reply(API_JQ_CS_TAKE_VOTE + 1, 0, Bytes().s32(123));
    server->expect(API_JQ_CS_INFO_SLM_MAIN_DATA)
        .body("")
        .reply(API_JQ_CS_INFO_SLM_MAIN_DATA + 1, 0, SlmMainBody(after));
    // Two taps on OK within the 0.1 s: one vote.
    stage::LevelSprite* ok = popup->Loader()->sprite("OK");
    d->tap(stage::TouchTarget(ok));
    d->tap(stage::TouchTarget(ok));
    d->seconds(0.12);
    EXPECT_EQ(Child<CSLMVotePopup>(), nullptr);
    WaitServer();
    d->frames(3);
    EXPECT_EQ(Sent(API_JQ_CS_TAKE_VOTE), 1u);
    EXPECT_EQ(CClubInfoManager::sharedClubInfoManager()->game_point, 123);
    EXPECT_TRUE(screen->IsVoted());
    EXPECT_EQ(RowSprite(2, "Band")->frame(), 1);
    EXPECT_EQ(RowSprite(0, "VoteBtn")->frame(), 3);
    EXPECT_FALSE(OverlayShown());
    shots::RunToRest(*d);
    Screenshot("leagues", "legend_vote_after");
}

TEST_F(LegendMatchTest, VotePopupCloseAndBackKeySendNothing) {
    EnterWith(Season());
    for (int way = 0; way < 2; ++way) {
        TapNode(RowSprite(0, "VoteBtn"));
        CSLMVotePopup* popup = Child<CSLMVotePopup>();
        ASSERT_NE(popup, nullptr);
        if (way == 0)
            TapNode(popup->Loader()->sprite("Close"));
        else
            d->back();
        d->seconds(0.2);
        EXPECT_EQ(Child<CSLMVotePopup>(), nullptr);
        EXPECT_EQ(CGameData::sharedGameData()->next_scene, JQSCENE_SLM);  // the screen stayed
        EXPECT_EQ(g_pJqScene->GetScreenLayer(), screen);
    }
    EXPECT_EQ(Sent(API_JQ_CS_TAKE_VOTE), 0u);
}

TEST_F(LegendMatchTest, ErrorsBecomeToastsOnTheNextFrame) {
    struct Case {
        uint16_t request;
        int8_t code;
        int toast;
    } cases[] = {{API_JQ_CS_TAKE_VOTE, -62, 2050044},
                 {API_JQ_CS_TAKE_VOTE, -57, 2050006},
                 {API_JQ_CS_TAKE_VOTE, -50, 993004},
                 {API_JQ_CS_INFO_SLM_MAIN_DATA, -50, 993004},
                 {API_JQ_CS_INFO_SLM_TEAM_DATA, -50, 993004}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.request * 1000 - c.code);
        EnterWith(Season(c.request == API_JQ_CS_INFO_SLM_TEAM_DATA ? 1 : 0, 0));
        server->expect(c.request).reply(static_cast<uint16_t>(c.request + 1), c.code);
        if (c.request == API_JQ_CS_INFO_SLM_MAIN_DATA)
            screen->SendFirstIn();
        else if (c.request == API_JQ_CS_TAKE_VOTE)
            screen->SendVote();
        else
            TapNode(RowSprite(0, "InfoBtn"));
        WaitServer();
        EXPECT_EQ(ToastText(), Text(c.toast));
        EXPECT_FALSE(OverlayShown());
        if (c.request == API_JQ_CS_INFO_SLM_MAIN_DATA) {
            EXPECT_FALSE(screen->IsCurrentSeason());
            EXPECT_FALSE(screen->IsVoteKind());
        }
        if (CPopupNoticeTopUI::m_Inst) CPopupNoticeTopUI::m_Inst->DisablePopUp();
    }
}

TEST_F(LegendMatchTest, NoRunningSeasonShowsTheFinalRankingAndTheSeasonResult) {
    gameserver::SlmTopRankSpec top;
    top.rankers = {Ranker(2001, 1, "Red Lions"), Ranker(kMe, 2, "My Club")};
    top.rankers[0].votes = 12345;
    top.rankers[0].nowPoint = 70;
    top.leftTime = static_cast<int64_t>(kNow) + 2 * 86400 + 3 * 3600 + 4 * 60;
    net->slm_league_indem_item = true;
    gameserver::SlmRewardSpec reward;
    server->expect(API_JQ_CS_INFO_SLM_MAIN_DATA).body("").reply(API_JQ_CS_INFO_SLM_MAIN_DATA + 1, -60);
    server->expect(API_JQ_CS_INFO_TOP_RANK).body("").reply(API_JQ_CS_INFO_TOP_RANK + 1, 0, SlmTopRankBody(top));
    server->expect(API_JQ_CS_INFO_SLM_LEAGUE_INDEMN_ITEM)
        .body("")
        .reply(API_JQ_CS_INFO_SLM_LEAGUE_INDEMN_ITEM + 1, 0, SlmRewardBody(reward));
    EnterScreen();
    WaitServer();
    d->frames(3);
    EXPECT_EQ(ToastText(), "");
    EXPECT_EQ(screen->View(), CSLegendMatch::VIEW_FINAL_PANEL);
    EXPECT_EQ(screen->RowCount(), 2);
    EXPECT_FALSE(screen->Table()->isVisible());
    EXPECT_EQ(d->text(screen->TimeLabel()), Text(2050037));
    stage::Node* main = screen->Loader()->layer("MAIN_LAYER");
    EXPECT_EQ(d->text(main->childByTag(1000)), Filled(2050038, "6"));
    EXPECT_EQ(d->text(main->childByTag(1001)), "Red Lions");
    EXPECT_EQ(d->text(main->childByTag(1002)), Filled(2050039, "70") + Text(1070008));
    EXPECT_EQ(d->text(main->childByTag(1003)), Filled(2050040, "12,345"));
    // 2 d 3 h 4 min left; a started minute counts.
    EXPECT_EQ(d->text(main->childByTag(1004)), Filled(2050053, "2", "3", "4"));
    EXPECT_TRUE(screen->Loader()->sprite("TopEmblem")->isVisible());
    EXPECT_EQ(screen->Loader()->sprite("TopEmblem")->frame(), 3);
    // The season result holds the touch lock above it.
    CSLMResultPopup* result = screen->ResultPopup();
    ASSERT_NE(result, nullptr);
    EXPECT_FLOAT_EQ(result->positionX(), 0);
    EXPECT_EQ(CGameData::sharedGameData()->touch_lock, 1);
    EXPECT_FALSE(net->slm_league_indem_item);
    EXPECT_EQ(d->text(result->Label(CSLMResultPopup::LABEL_SLP)), "1,500 SLP");
    EXPECT_EQ(d->text(result->Label(CSLMResultPopup::LABEL_GP)), "20,000 GP");
    EXPECT_EQ(d->text(result->Label(CSLMResultPopup::LABEL_STATUS)), Text(2050048));
    Screenshot("leagues", "legend_season_result");
    TapNode(result->Loader()->sprite("OK"));
    d->seconds(0.15);
    EXPECT_FLOAT_EQ(result->positionX(), 2000);
    EXPECT_EQ(CGameData::sharedGameData()->touch_lock, 0);
    const std::string panel = Screenshot("leagues", "legend_final_panel");
    // The champion and final-table tabs carry their words.
    for (const char* tab : {"Topmenu00", "Topmenu01"})
        EXPECT_GE(screenpaint::CaptionInk(panel, screen->Loader()->sprite(tab)), screenpaint::kWordInk) << tab;

    // "Topmenu01" switches to the table after 0.1 s, "Topmenu00" back.
    TapNode(screen->Loader()->sprite("Topmenu01"));
    EXPECT_TRUE(screen->IsChampionShown());
    d->seconds(0.15);
    EXPECT_EQ(screen->View(), CSLegendMatch::VIEW_FINAL_TABLE);
    EXPECT_TRUE(screen->Table()->isVisible());
    EXPECT_FALSE(main->childByTag(1001)->isVisible());
    EXPECT_FALSE(RowSprite(0, "VSBtn")->isVisible());
    EXPECT_FALSE(RowSprite(0, "VoteBtn")->isVisible());
    EXPECT_TRUE(RowSprite(0, "InfoBtn")->isVisible());
    Screenshot("leagues", "legend_final_table");
    TapNode(screen->Loader()->sprite("Topmenu00"));
    d->seconds(0.15);
    EXPECT_EQ(screen->View(), CSLegendMatch::VIEW_FINAL_PANEL);
    EXPECT_TRUE(main->childByTag(1001)->isVisible());
}

TEST_F(LegendMatchTest, SeasonResultWithoutGpShowsTheLegendPointsAlone) {
    struct Case {
        int32_t gp;
        int8_t status;
        bool gpLabel;
        float slpX;
    } cases[] = {{-1, 1, false, 285.5f}, {0, 2, true, 365}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gp);
        gameserver::SlmRewardSpec reward;
        reward.gp = c.gp;
        reward.status = c.status;
        net->slm_league_indem_item = true;
        server->expect(API_JQ_CS_INFO_SLM_MAIN_DATA).reply(API_JQ_CS_INFO_SLM_MAIN_DATA + 1, -60);
        server->expect(API_JQ_CS_INFO_TOP_RANK)
            .reply(API_JQ_CS_INFO_TOP_RANK + 1, 0, gameserver::SlmTopRankBody(gameserver::SlmTopRankSpec{}));
        server->expect(API_JQ_CS_INFO_SLM_LEAGUE_INDEMN_ITEM)
            .reply(API_JQ_CS_INFO_SLM_LEAGUE_INDEMN_ITEM + 1, 0, SlmRewardBody(reward));
        EnterScreen();
        WaitServer();
        CSLMResultPopup* result = screen->ResultPopup();
        ASSERT_NE(result, nullptr);
        EXPECT_EQ(result->Label(CSLMResultPopup::LABEL_GP) != nullptr, c.gpLabel);
        EXPECT_EQ(result->Loader()->sprite("Item0")->isVisible(), c.gpLabel);
        EXPECT_FLOAT_EQ(result->Label(CSLMResultPopup::LABEL_SLP)->positionX(), c.slpX);
        if (c.gp == 0) {
            EXPECT_EQ(d->text(result->Label(CSLMResultPopup::LABEL_GP)), "0 GP");
            // A status other than 0 or 1 repeats the season line.
            EXPECT_EQ(d->text(result->Label(CSLMResultPopup::LABEL_STATUS)),
                      d->text(result->Label(CSLMResultPopup::LABEL_SEASON)));
        } else {
            EXPECT_EQ(d->text(result->Label(CSLMResultPopup::LABEL_STATUS)), Text(2050049));
        }
        CGameData::sharedGameData()->touch_lock = 0;
    }
}

TEST_F(LegendMatchTest, CountdownAndTheTimedRefreshOnTheServerClock) {
    // The device's clock reads 22:13 UTC, 07:13 in a zone nine hours ahead.
    d->setTimeZone("KST-9");
    d->setWallClock(1699999980);  // 2023-11-14 22:13:00 UTC
    EnterWith(Season());
    const std::string localClock = d->text(screen->TimeLabel());
    auto now = [this] { return net->GetCurrentTimeServerTimeBase() / 1000; };
    ASSERT_GT(now(), 0);
    // Left time on the server clock: the label counts down; at 0 s or less it keeps the last text.
    // 25 h left shows the hours of the day and the minutes, rounded up: "01:00"; 5 h 1 min "05:01".
    net->slm_main.left_time = now() + 5 * 3600 + 61;
    d->seconds(1.0);
    EXPECT_EQ(d->text(screen->TimeLabel()), "05:01");
    net->slm_main.left_time = now() + 90000;
    d->seconds(1.0);
    EXPECT_EQ(d->text(screen->TimeLabel()), "01:00");
    const std::string shown = d->text(screen->TimeLabel());
    net->slm_main.left_time = now() - 10;
    d->seconds(1.0);
    EXPECT_EQ(d->text(screen->TimeLabel()), shown);
    EXPECT_EQ(Sent(API_JQ_CS_INFO_SLM_MAIN_DATA), 1u);  // passed, but not a minute ago
    // Kind 2 and a left time of 0: neither countdown nor refresh.
    for (int variant = 0; variant < 2; ++variant) {
        net->slm_main.slm_kind = variant == 0 ? 2 : 0;
        net->slm_main.left_time = variant == 0 ? now() - 100 : 0;
        d->seconds(2.0);
        EXPECT_EQ(Sent(API_JQ_CS_INFO_SLM_MAIN_DATA), 1u);
    }
    // A modal box keeps the refresh idle.
    net->slm_main.slm_kind = 0;
    net->slm_main.left_time = now() - 61;
    auto* invitation = CSLMInvitation::create();
    screen->addChild(invitation, 100);
    d->seconds(2.0);
    EXPECT_EQ(Sent(API_JQ_CS_INFO_SLM_MAIN_DATA), 1u);
    invitation->RemoveSelf();
    // A minute after the phase end the next state is fetched, once while the reply is awaited.
    SlmMainSpec next = Season();
    next.leftTime = now() + 7200;
    server->expect(API_JQ_CS_INFO_SLM_MAIN_DATA).body("").reply(API_JQ_CS_INFO_SLM_MAIN_DATA + 1, 0, SlmMainBody(next));
    d->seconds(1.0);
    WaitServer();
    EXPECT_EQ(Sent(API_JQ_CS_INFO_SLM_MAIN_DATA), 2u);
    EXPECT_EQ(localClock, "07:13") << "the entry shows the device's local time, hours and minutes";
}

TEST_F(LegendMatchTest, CommentInputStepsAndTheWireBytes) {
    SlmMainSpec m;
    CSLMInputLayer* input = OpenCommentInput(m);
    ASSERT_NE(input, nullptr);
    d->seconds(0.15);
    ASSERT_TRUE(input->IsBuilt());
    EXPECT_TRUE(input->IsEditStep());
    EXPECT_FALSE(d->keyboardShown());
    // Empty: toast 2050043, the step stays.
    TapNode(input->Loader()->sprite("Btn0"));
    EXPECT_EQ(ToastText(), Text(2050043));
    EXPECT_TRUE(input->IsEditStep());
    // The box opens the keyboard; the caret stands behind the text.
    TapNode(input->Loader()->sprite("Box"));
    ASSERT_TRUE(d->keyboardShown());
    EXPECT_TRUE(input->CaretOn());
    EXPECT_FALSE(input->HintLabel()->isVisible());
    std::string chars;
    for (int i = 0; i < 25; ++i) chars += "\xE4\xB8\xAD";
    d->imeInsert(chars);
    d->frames(1);
    EXPECT_FLOAT_EQ(input->Caret()->positionX(), 67 + input->CalcCursorPosition(input->Field()->text(), false));
    // 25 characters: toast 2050012 with the text kept.
    TapNode(input->Loader()->sprite("Btn0"));
    EXPECT_EQ(ToastText(), Text(2050012));
    EXPECT_TRUE(input->IsEditStep());
    EXPECT_EQ(input->Field()->characterCount(), 25u);
    EXPECT_FALSE(d->keyboardShown());
    // A second tap on the box while attached re-opens the keyboard with key type 1.
    TapNode(input->Loader()->sprite("Box"));
    d->imeDelete();
    TapNode(input->Loader()->sprite("Box"));
    EXPECT_TRUE(d->keyboardShown());
    EXPECT_EQ(d->keyboardKind(), 1);
    // A line break ends the typing; the hint stays hidden over a text.
    d->imeInsert("\n");
    d->frames(1);
    EXPECT_FALSE(d->keyboardShown());
    EXPECT_FALSE(input->HintLabel()->isVisible());
    EXPECT_EQ(input->Field()->characterCount(), 24u);
    // The longest comment stands inside the box it is typed in, from its first character (the box began right of
    // the field, so the text started outside it).
    const stage::Rect box = input->Loader()->sprite("Box")->worldBoundingBox();
    const stage::Rect typed = input->Field()->worldBoundingBox();
    EXPECT_GE(typed.minX(), box.minX());
    EXPECT_LE(typed.maxX(), box.maxX());
    shots::RunToRest(*d);
    Screenshot("leagues", "legend_comment_edit");
    TapNode(input->Loader()->sprite("Btn0"));
    EXPECT_FALSE(input->IsEditStep());
    EXPECT_EQ(d->text(input->StepLabel()), Text(2050013));
    EXPECT_FLOAT_EQ(input->StepLabel()->positionY(), 552);
    shots::RunToRest(*d);
    Screenshot("leagues", "legend_comment_confirm");
    // The back key goes back to the edit step: the field emptied, the keyboard attached.
    d->back();
    d->frames(1);
    EXPECT_TRUE(input->IsEditStep());
    EXPECT_EQ(input->Field()->text(), "");
    EXPECT_TRUE(d->keyboardShown());
    EXPECT_FLOAT_EQ(input->StepLabel()->positionY(), 555);
    EXPECT_EQ(Child<CSLMInputLayer>(), input);
    d->imeInsert(chars.substr(3));
    d->imeEnter();
    d->frames(1);
    TapNode(input->Loader()->sprite("Btn0"));
    ASSERT_FALSE(input->IsEditStep());
    // 24 three-byte characters fill the 72 bytes exactly.
    SlmMainSpec after = m;
    after.rankers[1].comment = chars.substr(3);
    server->expect(API_JQ_CS_INPUT_COMMENT).body(chars.substr(3)).reply(API_JQ_CS_INPUT_COMMENT + 1, 0);
    server->expect(API_JQ_CS_INFO_SLM_MAIN_DATA)
        .body("")
        .reply(API_JQ_CS_INFO_SLM_MAIN_DATA + 1, 0, SlmMainBody(after));
    TapNode(input->Loader()->sprite("Btn0"));
    d->seconds(0.12);
    EXPECT_EQ(Child<CSLMInputLayer>(), nullptr);
    WaitServer();
    d->frames(3);
    EXPECT_EQ(d->text(RowLabel(1, 500)), chars.substr(3));
    EXPECT_FALSE(RowSprite(1, "MoveArrow")->isVisible());
    EXPECT_EQ(Sent(API_JQ_CS_INPUT_COMMENT), 1u);
}

TEST_F(LegendMatchTest, InvitationModesDatesAndRank) {
    struct Case {
        int8_t kind, status;
        int64_t leftTime;  // UTC
        bool shown, mode1;
        const char* month;
        const char* day;
        bool listed;
    } cases[] = {
        {1, 1, 1798761599, true, true, "1", "1", true},   // 2026-12-31 23:59:59 + 1 day
        {1, 1, 1798761600, true, true, "1", "2", false},  // 2027-01-01 00:00:00 + 1 day
        {0, 0, 1798761599, true, false, "12", "31", true}, {0, 0, 1798761600, true, false, "1", "1", true},
        {1, 0, 1798761600, false, false, "", "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.leftTime * 10 + c.kind);
        SlmMainSpec m = Season(c.kind, c.status);
        m.flag = 1;
        m.season = 1234;
        m.leftTime = c.leftTime;
        if (!c.listed) m.rankers[1].uin = 4444;
        EnterWith(m);
        CSLMInvitation* invitation = Child<CSLMInvitation>();
        ASSERT_EQ(invitation != nullptr, c.shown);
        if (!invitation) continue;
        EXPECT_EQ(invitation->Mode1(), c.mode1);
        EXPECT_EQ(invitation->Loader()->sprite("Invitation")->frame(), c.mode1 ? 1 : 0);
        EXPECT_EQ(d->text(invitation->SeasonLabel()), "1234");
        EXPECT_FLOAT_EQ(invitation->SeasonLabel()->fontSize(), 90);
        EXPECT_EQ(d->text(invitation->DateLabel()), Filled(c.mode1 ? 2050045 : 2050046, c.month, c.day));
        EXPECT_EQ(d->text(invitation->MessageLabel()),
                  c.mode1 ? Filled(2050002, c.listed ? "2" : "31") : Text(2050003));
        shots::RunToRest(*d);
        Screenshot("leagues", c.mode1 ? "legend_invitation_league" : "legend_invitation_vote");
        // The screen's back key leaves the box to itself, which closes.
        d->back();
        d->frames(1);
        EXPECT_EQ(Child<CSLMInvitation>(), nullptr);
        EXPECT_EQ(CGameData::sharedGameData()->next_scene, JQSCENE_SLM);
    }
}

TEST_F(LegendMatchTest, IrregularSeasonShowsOnlyTheNotice) {
    SlmMainSpec m = Season(1, 1);
    m.flag = 1;
    m.notNormal = 1;
    EnterWith(m);
    EXPECT_TRUE(NoticeShown());
    EXPECT_EQ(Child<CSLMInvitation>(), nullptr);
    EXPECT_EQ(d->text(CPopupNoticeUI::m_Inst->m_pLabel), Text(2050042));
    // The back key closes only the notice.
    d->back();
    d->frames(1);
    EXPECT_FALSE(NoticeShown());
    EXPECT_EQ(CGameData::sharedGameData()->next_scene, JQSCENE_SLM);
    d->back();
    d->frames(2);
    EXPECT_EQ(CGameData::sharedGameData()->next_scene, JQSCENE_HOME);
}

TEST_F(LegendMatchTest, InfoPopupOfTheOwnClubShowsTheFixturesReceivedAndStartsAMatch) {
    EnterWith(Season(1, 1));
    gameserver::SlmTeamSpec team;
    team.uin = kMe;
    team.teamname = "My Club";
    team.win = 5;  // the table says 2-1-2: Close asks for the table again
    team.draw = 1;
    team.lose = 2;
    team.gp = 12000;
    team.slp = -1;
    const int8_t statuses[] = {-1, 0, 1, 2, 3};
    for (int i = 0; i < 5; ++i) {
        gameserver::SlmFixtureSpec f;
        f.uin = 5000 + i;
        f.teamname = "Opp " + std::to_string(i);
        f.myScore = i;
        f.otherScore = 1;
        f.winStatus = statuses[i];
        f.matchStatus = i == 4 ? -1 : 0;
        team.fixtures.push_back(f);
    }
    server->expect(API_JQ_CS_INFO_SLM_TEAM_DATA)
        .body(Bytes().s32(kMe))
        .reply(API_JQ_CS_INFO_SLM_TEAM_DATA + 1, 0, gameserver::SlmTeamBody(team, false));
    TapNode(RowSprite(1, "InfoBtn"));
    WaitServer();
    d->frames(3);
    CSLMInfoPopup* info = screen->InfoPopup();
    ASSERT_TRUE(info->IsOpen());
    EXPECT_TRUE(info->OwnClub());
    EXPECT_EQ(info->RowCount(), 5);
    EXPECT_EQ(CGameData::sharedGameData()->touch_lock, 1);
    EXPECT_EQ(d->text(info->Label(CSLMInfoPopup::LABEL_GP)), "12,000");
    EXPECT_FALSE(info->Label(CSLMInfoPopup::LABEL_SLP)->isVisible());
    EXPECT_FALSE(info->Loader()->sprite("sl_pop_panel_sub02")->isVisible());
    struct Row {
        bool score, result;
        int frame;
        bool vs, vsTouch, note;
    } rows[] = {{false, false, -1, true, true, false},
                {true, true, 0, true, false, false},
                {true, true, 2, true, false, false},
                {true, true, 1, true, false, false},
                {false, true, 1, false, false, true}};
    for (int k = 0; k < 5; ++k) {
        SCOPED_TRACE(k);
        stage::Node* row = info->RowOf(k);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->childByTag(CSLMInfoPopup::TAG_SCORE)->isVisible(), rows[k].score);
        auto* result = row->childByTag<stage::LevelSprite>(CSLMInfoPopup::TAG_RESULT);
        EXPECT_EQ(result->isVisible(), rows[k].result);
        if (rows[k].frame >= 0) {
            EXPECT_EQ(result->frame(), rows[k].frame);
        }
        auto* vs = row->childByTag<stage::LevelSprite>(CSLMInfoPopup::TAG_VS);
        EXPECT_EQ(vs->isVisible(), rows[k].vs);
        EXPECT_EQ(!vs->isTouchDisabled(), rows[k].vsTouch);
        EXPECT_EQ(row->childByTag(CSLMInfoPopup::TAG_NOTE)->isVisible(), rows[k].note);
    }
    EXPECT_EQ(d->text(info->RowOf(1)->childByTag(CSLMInfoPopup::TAG_SCORE)), "1-1");
    // The VS button is the friends screen's 60 x 50 button, inside its 448 x 72 row.
    auto* vs = info->RowOf(0)->childByTag<stage::LevelSprite>(CSLMInfoPopup::TAG_VS);
    EXPECT_FLOAT_EQ(vs->contentSize().width, 60);
    EXPECT_FLOAT_EQ(vs->contentSize().height, 50);
    const stage::Point low = vs->convertToWorldSpace({0, 0}), high = vs->convertToWorldSpace({60, 50});
    const stage::Point rowLow = info->RowOf(0)->convertToWorldSpace({0, 0});
    EXPECT_GE(low.x, rowLow.x);
    EXPECT_LE(high.x, rowLow.x + 448);
    EXPECT_GE(low.y, rowLow.y);
    EXPECT_LE(high.y, rowLow.y + 72);
    Screenshot("leagues", "legend_info_own_club");
    // The unplayed fixture's VS, released near its right edge: other_seq, match mode 3, the entrance through the
    // loading scene.
    const stage::Point press = d->pointOf(stage::TouchTarget(vs));
    const stage::GlPt edge{press.x + 26, press.y};
    d->touchBegan(edge, 1);
    d->touchEnded(1, edge);
    d->frames(2);
    EXPECT_EQ(net->other_seq, 5000);
    EXPECT_EQ(CClubInfoManager::sharedClubInfoManager()->match_mode, MATCH_LEGEND_LEAGUE);
    EXPECT_EQ(CGameData::sharedGameData()->next_scene, JQSCENE_ENTERANCE);
    EXPECT_EQ(CGameData::sharedGameData()->prev_scene, JQSCENE_SLM);
}

TEST_F(LegendMatchTest, InfoPopupCloseReloadsOnlyWhenTheRecordChanged) {
    for (int changed = 0; changed < 2; ++changed) {
        SCOPED_TRACE(changed);
        EnterWith(Season(1, 1));
        gameserver::SlmTeamSpec team;
        team.uin = 2001;
        team.teamname = "Red Lions";
        team.win = static_cast<int16_t>(changed ? 2 : 1);
        team.draw = 1;
        team.lose = 2;
        server->expect(API_JQ_CS_INFO_SLM_TEAM_DATA)
            .body(Bytes().s32(2001))
            .reply(API_JQ_CS_INFO_SLM_TEAM_DATA + 1, 0, gameserver::SlmTeamBody(team, false));
        if (changed)
            server->expect(API_JQ_CS_INFO_SLM_MAIN_DATA)
                .body("")
                .reply(API_JQ_CS_INFO_SLM_MAIN_DATA + 1, 0, SlmMainBody(Season(1, 1)));
        const size_t before = Sent(API_JQ_CS_INFO_SLM_MAIN_DATA);
        TapNode(RowSprite(0, "InfoBtn"));
        for (int i = 0; i < 300 && !screen->InfoPopup()->IsOpen(); ++i) d->frames(1);
        CSLMInfoPopup* info = screen->InfoPopup();
        ASSERT_TRUE(info->IsOpen());
        EXPECT_FALSE(info->OwnClub());
        EXPECT_EQ(info->RowCount(), 0);
        TapNode(info->Loader()->sprite("Close"));
        d->seconds(0.15);
        EXPECT_FALSE(info->IsOpen());
        EXPECT_FLOAT_EQ(info->positionX(), 2000);
        WaitServer();
        EXPECT_EQ(Sent(API_JQ_CS_INFO_SLM_MAIN_DATA) - before, changed ? 1u : 0u);
        EXPECT_EQ(CGameData::sharedGameData()->touch_lock, 0);
    }
}

TEST_F(LegendMatchTest, FinalTableInfoAsksForTheEndedTeamData) {
    gameserver::SlmTopRankSpec top;
    top.rankers = {Ranker(2001, 1, "Red Lions"), Ranker(2002, 2, "Old Boys")};
    server->expect(API_JQ_CS_INFO_SLM_MAIN_DATA).reply(API_JQ_CS_INFO_SLM_MAIN_DATA + 1, -60);
    server->expect(API_JQ_CS_INFO_TOP_RANK).reply(API_JQ_CS_INFO_TOP_RANK + 1, 0, SlmTopRankBody(top));
    EnterScreen();
    WaitServer();
    TapNode(screen->Loader()->sprite("Topmenu01"));
    d->seconds(0.15);
    gameserver::SlmTeamSpec team;
    team.uin = 2002;
    team.teamname = "Old Boys";
    team.fixtures = {gameserver::SlmFixtureSpec{2001, "Red Lions", 3, 1, 2, 1, 0}};
    server->expect(API_JQ_CS_INFO_END_SLM_TEAM_DATA)
        .body(Bytes().s32(2002))
        .reply(API_JQ_CS_INFO_END_SLM_TEAM_DATA + 1, 0, gameserver::SlmTeamBody(team, true));
    TapNode(RowSprite(1, "InfoBtn"));
    WaitServer();
    d->frames(3);
    CSLMInfoPopup* info = screen->InfoPopup();
    ASSERT_TRUE(info->IsOpen());
    EXPECT_FALSE(info->Label(CSLMInfoPopup::LABEL_GP)->isVisible());
    EXPECT_FALSE(info->Loader()->sprite("sl_pop_panel_sub01")->isVisible());
    EXPECT_FALSE(info->RowOf(0)->childByTag(CSLMInfoPopup::TAG_VS)->isVisible());
}

TEST_F(LegendMatchTest, RewardTableReadsRankOneAtTheTopEveryTime) {
    EnterWith(Season());
    TapNode(screen->Loader()->sprite("Topmenu02"));
    d->frames(3);
    CSLMRewardPopup* reward = screen->RewardPopup();
    ASSERT_NE(reward->Table(), nullptr);
    EXPECT_FLOAT_EQ(reward->positionX(), 0);
    EXPECT_EQ(CGameData::sharedGameData()->touch_lock, 1);
    const char* amounts[32] = {"3,000", "2,000", "1,500", "1,000", "900", "800", "780", "760", "740", "720", "710",
                               "700",   "690",   "680",   "670",   "660", "650", "640", "630", "620", "610", "600",
                               "590",   "580",   "570",   "560",   "550", "540", "530", "520", "510", "500"};
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        stage::ListView* table = reward->Table();
        EXPECT_FLOAT_EQ(table->contentOffset().y, 602 - 72 * 32);
        // Walk every row from the top: rank r at index 32 - r.
        for (int rank = 1; rank <= 32; ++rank) {
            table->setContentOffset({0, 602 - 72 * 32 + 72.0f * static_cast<float>(rank - 1)}, false);
            stage::ListCell* cell = table->cellAtIndex(static_cast<unsigned>(32 - rank));
            ASSERT_NE(cell, nullptr) << rank;
            stage::Node* row = cell->childByTag(0);
            EXPECT_EQ(d->text(row->childByTag(CSLMRewardPopup::TAG_RANK)), std::to_string(rank));
            EXPECT_EQ(d->text(row->childByTag(CSLMRewardPopup::TAG_AMOUNT)), amounts[rank - 1]);
        }
        if (pass == 0) {
            TapNode(reward->Loader()->sprite("Close"));
            d->seconds(0.15);
            EXPECT_FLOAT_EQ(reward->positionX(), 2000);
            EXPECT_EQ(CGameData::sharedGameData()->touch_lock, 0);
            TapNode(screen->Loader()->sprite("Topmenu02"));
            d->frames(3);
            Screenshot("leagues", "legend_reward_table");
        }
    }
}

TEST_F(LegendMatchTest, VsButtonHandsOverToTheEntranceInModeThree) {
    EnterWith(Season(1, 1));
    TapNode(RowSprite(2, "VSBtn"));
    EXPECT_EQ(net->other_seq, 2003);
    EXPECT_EQ(CClubInfoManager::sharedClubInfoManager()->match_mode, MATCH_LEGEND_LEAGUE);
    EXPECT_EQ(CGameData::sharedGameData()->next_scene, JQSCENE_ENTERANCE);
    EXPECT_EQ(CGameData::sharedGameData()->prev_scene, JQSCENE_SLM);
}

// A press counts only inside the table's band (view y 363..773) and a release at most 9 points away vertically;
// the short-GP toast of a vote button shows whether the release acted.
TEST_F(LegendMatchTest, RowButtonsActOnlyForTapsInTheBandWithoutDrag) {
    struct Case {
        float pressY;
        float drag;
        bool pressed;
        bool acts;
    } cases[] = {{362, 0, false, false}, {363, 0, true, true}, {773, 0, true, true},
                 {774, 0, false, false}, {500, 9, true, true}, {500, 10, true, false}};
    EnterWith(Season());
    CClubInfoManager::sharedClubInfoManager()->game_point = 100;
    stage::LevelSprite* vote = RowSprite(0, "VoteBtn");
    const float baseY = vote->positionY();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pressY * 100 + c.drag);
        if (CPopupNoticeTopUI::m_Inst) CPopupNoticeTopUI::m_Inst->DisablePopUp();
        // Move the button so that its centre lies at the press point (it is 44 points high).
        vote->setPositionY(baseY);
        const float viewY = 853 - d->pointOf(stage::TouchTarget(vote)).y;
        vote->setPositionY(baseY + (viewY - c.pressY));
        const float x = d->pointOf(stage::TouchTarget(vote)).x;
        d->touchBegan(stage::ViewPt{x, c.pressY}, 1);
        EXPECT_EQ(vote->frame(), c.pressed ? 1 : 0);
        d->touchEnded(1, stage::ViewPt{x, c.pressY + c.drag});
        d->frames(2);
        EXPECT_EQ(vote->frame(), 0);
        EXPECT_EQ(ToastText() != "", c.acts);
    }
}

TEST_F(LegendMatchTest, BackKeyAndTheBottomButtons) {
    EnterWith(Season());
    // The touch lock or the overlay: nothing.
    CGameData::sharedGameData()->touch_lock = 1;
    d->back();
    d->frames(1);
    EXPECT_EQ(CGameData::sharedGameData()->next_scene, JQSCENE_SLM);
    CGameData::sharedGameData()->touch_lock = 0;
    // A vote popup topmost takes the key itself.
    TapNode(RowSprite(0, "VoteBtn"));
    ASSERT_NE(Child<CSLMVotePopup>(), nullptr);
    d->back();
    d->frames(1);
    EXPECT_EQ(Child<CSLMVotePopup>(), nullptr);
    EXPECT_EQ(CGameData::sharedGameData()->next_scene, JQSCENE_SLM);
    // "Shop" goes to the legend-point shop.
    TapNode(screen->Loader()->sprite("Shop"));
    EXPECT_EQ(CGameData::sharedGameData()->next_scene, JQSCENE_SLP_SHOP);
}

TEST_F(LegendMatchTest, PurchaseNoticeLeadsToTheShop) {
    EnterWith(Season());
    server->expect(API_JQ_CS_BUY_ITEM_RESULT).reply(API_JQ_SC_BUY_ITEM_RESULT, 0, Bytes().s32(0));
    net->recv_target = screen;
    net->Send(API_JQ_CS_BUY_ITEM_RESULT);
    WaitServer();
    EXPECT_FALSE(NoticeShown());  // an empty list: nothing
}

// The other-club popup is drawn over the top bar: the picture drawn last at the middle of its Close is the Close,
// and a tap there closes the popup.
TEST_F(LegendMatchTest, TheOtherClubPopupsCloseShowsAtItsPlaceAndATapThereClosesIt) {
    OpenTheThirdRowsClub();
    ASSERT_TRUE(screen->TeamInfoShown());
    CPopupTeamInfo* club = screen->TeamInfoPopup();
    ASSERT_NE(club, nullptr);
    ASSERT_TRUE(screenpaint::TapWhereItShows(*d, club->GetLHSprite("Close")));
    d->seconds(0.25);
    EXPECT_FALSE(screen->TeamInfoShown());
}

// In the vote phase a row's info button shows the club's squad in the other-club popup (1550 with the row's uin).
TEST_F(LegendMatchTest, VotePhaseInfoShowsTheOtherClubPopup) {
    OpenTheThirdRowsClub();
    EXPECT_EQ(net->other_seq, 2003);
    ASSERT_TRUE(screen->TeamInfoShown());
    CPopupTeamInfo* club = screen->TeamInfoPopup();
    ASSERT_NE(club, nullptr);
    EXPECT_TRUE(club->m_pMainLayer->isVisible());
    EXPECT_EQ(net->other_level, 17);
    EXPECT_EQ(CGameData::sharedGameData()->touch_lock, 1);
    EXPECT_FALSE(OverlayShown());
    Screenshot("leagues", "legend_other_club");
    // The back key does nothing while it is up; its Close hides it 0.2 s later and frees the screen.
    d->back();
    d->frames(1);
    EXPECT_EQ(CGameData::sharedGameData()->next_scene, JQSCENE_SLM);
    TapNode(club->GetLHSprite("Close"));
    d->seconds(0.25);
    EXPECT_FALSE(screen->TeamInfoShown());
    EXPECT_FALSE(club->m_pMainLayer->isVisible());
    EXPECT_EQ(CGameData::sharedGameData()->touch_lock, 0);
}

// The comment input ignores its buttons and the back key while the touch lock is set or the overlay shows.
TEST_F(LegendMatchTest, CommentInputDoesNothingWhileLockedOrWaiting) {
    SlmMainSpec m;
    CSLMInputLayer* input = OpenCommentInput(m);
    ASSERT_NE(input, nullptr);
    d->seconds(0.15);
    for (int way = 0; way < 2; ++way) {
        SCOPED_TRACE(way);
        if (way == 0)
            CGameData::sharedGameData()->touch_lock = 1;
        else
            CConnectLoadingUI::GetInstance()->EnableConnectLayer(screen, true, 500);
        TapNode(input->Loader()->sprite("Box"));
        EXPECT_FALSE(d->keyboardShown());
        TapNode(input->Loader()->sprite("Btn2"));
        d->back();
        d->frames(1);
        EXPECT_EQ(Child<CSLMInputLayer>(), input);
        CGameData::sharedGameData()->touch_lock = 0;
        CConnectLoadingUI::m_Inst->DisableConnectLayer();
    }
    // Unlocked, "Btn2" closes it without a request.
    TapNode(input->Loader()->sprite("Btn2"));
    EXPECT_EQ(Child<CSLMInputLayer>(), nullptr);
    EXPECT_EQ(Sent(API_JQ_CS_INPUT_COMMENT), 0u);
}

// Delivered purchases waiting: the purchase-arrived notice, whose OK leads to the item shop's tab 4.
TEST_F(LegendMatchTest, DeliveredPurchasesOpenTheNoticeToTheShop) {
    EnterWith(Season());
    net->pay_info_list.push_back(tabPayInfo{});
    screen->OnNetReceive(API_JQ_SC_BUY_ITEM_RESULT);
    d->frames(2);
    ASSERT_TRUE(NoticeShown());
    EXPECT_EQ(d->text(CPopupNoticeUI::m_Inst->m_pLabel), Text(991003));
    TapNode(CPopupNoticeUI::m_Inst->m_pOK);
    EXPECT_EQ(CGameData::sharedGameData()->next_scene, JQSCENE_SHOP);
    net->pay_info_list.clear();
}

// The panel popups are modal: with the reward table, a club's info, another club's squad or the season result open,
// a touch on what is still seen of the screen beside the window (the bottom buttons, the tabs, the top bar), and a
// drag on the rows of the season table there or on the popup's own table, reach nothing under it: the screen stays,
// nothing is sent, the season table does not move (the touch lock alone left it free to scroll under the first
// three, and a drag on the reward table scrolled it too). The season result stands over the final view, whose
// table is hidden: its touch lock keeps the buttons beside it still. The popup's own pieces still answer (the
// other club's boost icons their press, Close or the result's OK), and once it is closed the same drag scrolls the
// table again.
TEST_F(LegendMatchTest, TouchesBesideAnOpenPanelPopupReachNothingUnderIt) {
    enum Popup { REWARD, INFO, OTHER_CLUB, RESULT };
    const struct {
        const char* what;
        Popup popup;
        bool table;  // the season table shows under the popup
    } cases[] = {
        {"reward table", REWARD, true},
        {"info", INFO, true},
        {"other club", OTHER_CLUB, true},
        {"season result", RESULT, false},
    };
    auto season = [](int8_t kind) {
        SlmMainSpec m = Season(kind, 1);
        for (int i = 3; i < 10; ++i)
            m.rankers.push_back(Ranker(3000 + i, static_cast<int16_t>(i + 1), "Club " + std::to_string(i)));
        return m;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<stage::Node*> window;
        stage::LevelSprite* close = nullptr;
        stage::ListView* own = nullptr;  // the popup's own table
        auto open = [&] {
            switch (c.popup) {
                case REWARD:
                    return screen->RewardPopup()->positionX() == 0;
                case INFO:
                    return screen->InfoPopup()->IsOpen();
                case OTHER_CLUB:
                    return screen->TeamInfoShown();
                case RESULT:
                    return screen->ResultPopup() && screen->ResultPopup()->positionX() == 0;
            }
            return false;
        };
        if (c.popup == RESULT) {
            EnterSeasonResult();
            window = {screen->ResultPopup()};
            close = screen->ResultPopup()->Loader()->sprite("OK");
        } else {
            EnterWith(season(c.popup == INFO ? 1 : 0));
            if (c.popup == REWARD) {
                TapNode(screen->Loader()->sprite("Topmenu02"));
                d->frames(3);
                window = {screen->RewardPopup()};
                close = screen->RewardPopup()->Loader()->sprite("Close");
                own = screen->RewardPopup()->Table();
                ASSERT_NE(own, nullptr) << "the reward popup has its own table";
            } else if (c.popup == INFO) {
                gameserver::SlmTeamSpec team;
                team.uin = 2001;
                team.teamname = "Red Lions";
                team.win = 1;  // the record the table shows: Close asks for nothing
                team.draw = 1;
                team.lose = 2;
                server->expect(API_JQ_CS_INFO_SLM_TEAM_DATA)
                    .body(Bytes().s32(2001))
                    .reply(API_JQ_CS_INFO_SLM_TEAM_DATA + 1, 0, gameserver::SlmTeamBody(team, false));
                TapNode(RowSprite(0, "InfoBtn"));
                WaitServer();
                window = {screen->InfoPopup()};
                close = screen->InfoPopup()->Loader()->sprite("Close");
            } else {
                server->expect(API_JQ_CS_INFO_OTHER)
                    .body(Bytes().s32(2001))
                    .reply(API_JQ_CS_INFO_OTHER + 1, 0, gameserver::SlmOtherClubBody(17, "Red Lions"));
                TapNode(RowSprite(0, "InfoBtn"));
                WaitServer();
                window = {screen->TeamInfoPopup()->m_pMainLayer};
                close = screen->TeamInfoPopup()->GetLHSprite("Close");
            }
        }
        d->seconds(0.5);
        ASSERT_TRUE(open());
        ASSERT_NE(close, nullptr);
        ASSERT_EQ(CGameData::sharedGameData()->touch_lock, 1);
        const size_t sent = server->ids().size();
        const float offset = screen->Table()->contentOffset().y;
        auto nothingActed = [&](const std::string& where) {
            SCOPED_TRACE(where);
            EXPECT_TRUE(open());
            EXPECT_EQ(CGameData::sharedGameData()->next_scene, JQSCENE_SLM);
            EXPECT_EQ(g_pJqScene->GetScreenLayer(), screen);
            EXPECT_EQ(server->ids().size(), sent);
            EXPECT_FLOAT_EQ(screen->Table()->contentOffset().y, offset);
            EXPECT_FALSE(NoticeShown());
            EXPECT_EQ(Child<CSLMVotePopup>(), nullptr);
            EXPECT_EQ(Child<CSLMInputLayer>(), nullptr);
        };
        // The screen's buttons, tabs and top-bar buttons, where they are seen beside the window.
        int tapped = 0;
        std::vector<stage::LevelSprite*> buttons;
        for (const char* name : {"Back", "Shop", "Topmenu00", "Topmenu01", "Topmenu02"})
            buttons.push_back(screen->Loader()->sprite(name));
        for (const char* name : {"Emblem", "common_up_shadow", "BallPlus"})
            buttons.push_back(CTopUI::GetInstance()->GetLHSprite(name));
        for (stage::LevelSprite* button : buttons) {
            ASSERT_NE(button, nullptr);
            if (!button->isVisible() || button->isTouchDisabled()) continue;
            const std::optional<stage::GlPt> at = seen::Beside(button->worldBoundingBox(), window);
            if (!at) continue;
            seen::Tap(*d, *at);
            nothingActed(button->uniqueName());
            ++tapped;
        }
        EXPECT_GE(tapped, 3) << "the bottom and top-bar buttons show beside the window";
        // The season table's rows beside the window, and the popup's own table over them.
        std::optional<stage::GlPt> rows;
        if (c.table) {
            stage::ListView* table = screen->Table();
            const stage::Point low = table->convertToWorldSpace({0, 0});
            rows = seen::Beside(stage::Rect(low.x, low.y, table->viewSize().width, table->viewSize().height), window);
            ASSERT_TRUE(rows) << "the season table shows beside the window";
            EXPECT_TRUE(seen::Drag(*d, *rows));
            nothingActed("the season table");
        }
        if (c.popup == REWARD) {
            const float before = own->contentOffset().y;
            const stage::Point low = own->convertToWorldSpace({0, 0});
            const stage::Size size = own->viewSize();
            EXPECT_TRUE(seen::Drag(*d, stage::GlPt{low.x + size.width / 2, low.y + size.height / 2}));
            nothingActed("the popup's table");
            EXPECT_NE(own->contentOffset().y, before) << "the popup's own table scrolls";
        }
        // The other club's boost icons still answer a press with their description.
        if (c.popup == OTHER_CLUB) {
            stage::ListView* strip = CTeamManager::GetInstance()->m_pBoostList;
            ASSERT_NE(strip, nullptr);
            auto* cell = dynamic_cast<CBoostTableViewCell*>(strip->cellAtIndex(0));
            ASSERT_TRUE(cell && cell->m_pIcon) << "the sample club shows a boost";
            d->touchBegan(stage::TouchTarget(cell->m_pIcon), 8);
            d->frames(1);
            EXPECT_NE(ToastText(), "");
            d->touchEnded(8);
            d->frames(1);
            if (CPopupNoticeTopUI::m_Inst) CPopupNoticeTopUI::m_Inst->DisablePopUp();
        }
        // Close answers; then the rows take the drag again.
        TapNode(close);
        d->seconds(0.3);
        EXPECT_FALSE(open());
        EXPECT_EQ(CGameData::sharedGameData()->touch_lock, 0);
        if (rows) {
            seen::Drag(*d, *rows);
            EXPECT_NE(screen->Table()->contentOffset().y, offset) << "the table scrolls once the popup is closed";
        }
        WaitServer();
    }
}

// The invitation and the comment input are modal boxes over the season table, each on a touch-swallowing layer at
// the modal priority with its buttons in front of it: a tap on a row's buttons, the bottom buttons or the tab still
// seen beside the box, and a drag on the rows there, reach nothing of the screen; the box's button takes a tap on
// the part of it that lies over a row's panel (the invitation's button reaches past the card's lower edge onto the
// row under it; the input's buttons stand on its window over the top row).
TEST_F(LegendMatchTest, AModalBoxTakesItsWholeButtonsOverTheRowsAndNothingBesideItActs) {
    enum Box { INVITATION_LEAGUE, INVITATION_VOTE, COMMENT_EDIT, COMMENT_CONFIRM };
    const struct {
        const char* what;
        Box box;
        const char* button;  // the box's button over a row's panel
    } cases[] = {
        {"invitation, league phase", INVITATION_LEAGUE, "Btn0"},
        {"invitation, vote phase", INVITATION_VOTE, "Btn0"},
        {"comment, edit step", COMMENT_EDIT, "Btn0"},
        {"comment, edit step, cancel", COMMENT_EDIT, "Btn2"},
        {"comment, confirm step", COMMENT_CONFIRM, "Btn1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        stage::Layer* box = nullptr;
        stage::LevelLoader* loader = nullptr;
        CSLMInputLayer* input = nullptr;
        if (c.box == INVITATION_LEAGUE || c.box == INVITATION_VOTE) {
            const bool league = c.box == INVITATION_LEAGUE;
            SlmMainSpec m = Season(league ? 1 : 0, league ? 1 : 0);
            m.flag = 1;
            EnterWith(m);
            auto* invitation = Child<CSLMInvitation>();
            ASSERT_NE(invitation, nullptr);
            box = invitation;
            loader = invitation->Loader();
        } else {
            SlmMainSpec m;
            input = OpenCommentInput(m);
            ASSERT_NE(input, nullptr);
            d->seconds(0.15);
            ASSERT_TRUE(input->IsBuilt());
            if (c.box == COMMENT_CONFIRM) {
                TapNode(input->Loader()->sprite("Box"));
                d->imeInsert("Hello");
                d->imeEnter();
                d->frames(1);
                TapNode(input->Loader()->sprite("Btn0"));
                ASSERT_FALSE(input->IsEditStep());
            }
            box = input;
            loader = input->Loader();
        }
        shots::RunToRest(*d);
        if (CPopupNoticeTopUI::m_Inst) CPopupNoticeTopUI::m_Inst->DisablePopUp();
        const size_t sent = server->ids().size();
        const float offset = screen->Table()->contentOffset().y;
        auto boxOpen = [&] { return input ? Child<CSLMInputLayer>() == input : Child<CSLMInvitation>() == box; };
        // The screen's buttons seen beside the box.
        std::vector<stage::LevelSprite*> buttons;
        for (const char* name : {"Back", "Shop", "Topmenu02"}) buttons.push_back(screen->Loader()->sprite(name));
        for (int r = 0; r < screen->RowCount(); ++r)
            for (const char* name : {"VSBtn", "VoteBtn", "InfoBtn", "MsgPanel"})
                if (stage::LevelSprite* b = RowSprite(r, name)) buttons.push_back(b);
        int tapped = 0;
        for (stage::LevelSprite* button : buttons) {
            if (!button->isVisible() || button->isTouchDisabled()) continue;
            const std::optional<stage::GlPt> at = seen::Beside(button->worldBoundingBox(), {box});
            if (!at) continue;
            seen::Tap(*d, *at);
            SCOPED_TRACE(button->uniqueName());
            EXPECT_TRUE(boxOpen());
            EXPECT_EQ(Child<CSLMVotePopup>(), nullptr);
            EXPECT_EQ(CGameData::sharedGameData()->next_scene, JQSCENE_SLM);
            EXPECT_EQ(server->ids().size(), sent);
            EXPECT_EQ(ToastText(), "");
            ++tapped;
        }
        EXPECT_GE(tapped, 4) << "the bottom buttons and a row's buttons show beside the box";
        stage::ListView* table = screen->Table();
        const stage::Point low = table->convertToWorldSpace({0, 0});
        const std::optional<stage::GlPt> rows =
            seen::Beside(stage::Rect(low.x, low.y, table->viewSize().width, table->viewSize().height), {box});
        ASSERT_TRUE(rows) << "rows show beside the box";
        seen::Drag(*d, *rows);
        EXPECT_FLOAT_EQ(table->contentOffset().y, offset);
        // The box's button, tapped where it lies over a row's panel.
        stage::LevelSprite* button = loader->sprite(c.button);
        ASSERT_TRUE(button->isVisible());
        const stage::Rect b = button->worldBoundingBox();
        std::optional<stage::GlPt> over;
        for (int r = 0; r < screen->RowCount() && !over; ++r)
            for (const char* name : {"Panel", "PanelMine"}) {
                stage::LevelSprite* panel = RowSprite(r, name);
                if (!panel || !panel->isVisible()) continue;
                const stage::Rect p = panel->worldBoundingBox();
                const float x0 = std::max(b.minX(), p.minX()), x1 = std::min(b.maxX(), p.maxX());
                const float y0 = std::max(b.minY(), p.minY()), y1 = std::min(b.maxY(), p.maxY());
                if (x0 < x1 && y0 < y1) over = stage::GlPt{(x0 + x1) / 2, (y0 + y1) / 2};
            }
        ASSERT_TRUE(over) << "the button lies over a row's panel";
        EXPECT_TRUE(seen::Tap(*d, *over));
        d->seconds(0.15);
        switch (c.box) {
            case INVITATION_LEAGUE:
            case INVITATION_VOTE:
                EXPECT_EQ(Child<CSLMInvitation>(), nullptr) << "the invitation closes";
                break;
            case COMMENT_EDIT:
                if (std::string(c.button) == "Btn0") {
                    EXPECT_EQ(ToastText(), Text(2050043)) << "an empty comment is refused";
                    EXPECT_TRUE(input->IsEditStep());
                } else {
                    EXPECT_EQ(Child<CSLMInputLayer>(), nullptr) << "the input closes";
                }
                break;
            case COMMENT_CONFIRM:
                EXPECT_TRUE(input->IsEditStep()) << "back to the edit step";
                break;
        }
        EXPECT_EQ(server->ids().size(), sent);
        EXPECT_EQ(CGameData::sharedGameData()->next_scene, JQSCENE_SLM);
        if (CPopupNoticeTopUI::m_Inst) CPopupNoticeTopUI::m_Inst->DisablePopUp();
        if (Child<CSLMInputLayer>()) Child<CSLMInputLayer>()->RemoveSelf();
    }
}

// A purchase delivered while the season result is shown: the purchase poll's answer lists it and the notice asks to
// open the shop over the result; the back key closes the notice and the result stays, and a tap on the tabs and
// top-bar buttons still seen beside its window reaches none of them (the key's close cleared the touch lock the
// result holds, and the table tab then switched the final view, the top bar's emblem left for the home screen).
TEST_F(LegendMatchTest, ThePurchaseNoticeClosedByTheBackKeyOverTheSeasonResultLeavesTheScreenQuiet) {
    EnterSeasonResult();
    d->seconds(0.5);
    CSLMResultPopup* result = screen->ResultPopup();
    ASSERT_TRUE(result && result->positionX() == 0);
    ASSERT_EQ(CGameData::sharedGameData()->touch_lock, 1);

    CClubInfoManager* club = CClubInfoManager::sharedClubInfoManager();
    PurchaseDeliveredOnPoll(*net, *server, 4711);  // a store purchase waiting for its result: the scene polls it
    for (int i = 0; i < 180 && !NoticeShown(); ++i) d->frames(1);
    ASSERT_TRUE(NoticeShown()) << "the purchase-arrived notice";
    ASSERT_EQ(CPopupNoticeUI::m_Inst->parent(), screen);
    d->seconds(0.3);
    screen->keyBackClicked();
    d->frames(2);
    ASSERT_FALSE(NoticeShown());
    ASSERT_EQ(CGameData::sharedGameData()->next_scene, JQSCENE_SLM) << "the key only closes the notice";
    EXPECT_EQ(CGameData::sharedGameData()->touch_lock, 1) << "the season result is still shown";

    const bool champion = screen->IsChampionShown();
    const size_t sent = server->ids().size();
    std::vector<stage::LevelSprite*> buttons;
    for (const char* name : {"Topmenu00", "Topmenu01", "Topmenu02"}) buttons.push_back(screen->Loader()->sprite(name));
    for (const char* name : {"Emblem", "common_up_shadow", "BallPlus"})
        buttons.push_back(CTopUI::GetInstance()->GetLHSprite(name));
    int tapped = 0;
    for (stage::LevelSprite* button : buttons) {
        ASSERT_NE(button, nullptr);
        if (!button->isVisible() || button->isTouchDisabled()) continue;
        const std::optional<stage::GlPt> at = seen::Beside(button->worldBoundingBox(), {result});
        if (!at) continue;
        seen::Tap(*d, *at);
        d->seconds(0.2);
        SCOPED_TRACE(button->uniqueName());
        ASSERT_EQ(result->positionX(), 0);
        ASSERT_EQ(CGameData::sharedGameData()->next_scene, JQSCENE_SLM);
        ASSERT_EQ(g_pJqScene->GetScreenLayer(), screen);
        ASSERT_EQ(screen->IsChampionShown(), champion);
        ASSERT_NE(screen->RewardPopup()->positionX(), 0);
        EXPECT_FALSE(NoticeShown());
        EXPECT_EQ(server->ids().size(), sent);
        ++tapped;
    }
    EXPECT_GE(tapped, 2) << "the top-bar buttons show beside the window";
    TapNode(result->Loader()->sprite("OK"));
    d->seconds(0.3);
    EXPECT_NE(result->positionX(), 0);
    EXPECT_EQ(CGameData::sharedGameData()->touch_lock, 0);
    net->pay_info_list.clear();
    club->buy_seq_list.clear();
}
