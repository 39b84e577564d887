// The match entrance on the shared screen stage against the scripted game server: the start chain of every mode
// with its exact request bytes, the delay before the switch through the loading scene, the errors as top toasts,
// the go-to-shop popup without balls, Back and the top bar's home button, leaving without playing after a failed
// start, the line-power gauges and screenshots.
#include <fstream>

#include "CTutorialManagerUI.h"
#include "CScreenNavigationRole.h"
#include "EnteranceStage.h"
#include "Rand.h"
#include "RestClock.h"
#include "ShownWords.h"

namespace {

// Start per mode -----------------------------------------------------------------------------------------------

struct StartRow {
    const char* name;
    int mode;
    bool mission;   // 2309 flags the mission list
    bool daily;     // 2309 flags the daily missions
    int failReply;  // reply that comes back with `code`, 0 none
    int code;
    std::vector<uint16_t> sent;  // requests after the login
    int toast;                   // string id of the toast, 0 none
};

const StartRow kStartRows[] = {
    {"friend", MATCH_FRIEND, false, false, 0, 0, {2308, 1554}, 0},
    {"friend_missions", MATCH_FRIEND, true, true, 0, 0, {2308, 534, 562, 1554}, 0},
    {"challenge_daily", MATCH_CHALLENGE_LEAGUE, false, true, 0, 0, {2308, 562, 1284}, 0},
    {"legend", MATCH_LEGEND_LEAGUE, true, false, 0, 0, {2308, 534, 2824}, 0},
    {"rank", MATCH_RANK_LEAGUE, false, false, 0, 0, {2308}, 0},
    {"rank_missions", MATCH_RANK_LEAGUE, true, false, 0, 0, {2308, 534}, 0},
    {"no_diamonds", MATCH_FRIEND, false, false, 2309, -21, {2308}, 7010035},
    {"no_gp", MATCH_CHALLENGE_LEAGUE, false, false, 2309, -20, {2308}, 1230009},
    {"friend_played", MATCH_FRIEND, false, false, 1555, -46, {2308, 1554}, 1210027},
    {"challenge_no_balls", MATCH_CHALLENGE_LEAGUE, false, false, 1285, -24, {2308, 1284}, 4030002},
    {"legend_refused", MATCH_LEGEND_LEAGUE, false, false, 2825, -61, {2308, 2824}, 2050050},
    {"other_code", MATCH_FRIEND, false, false, 2309, -5, {2308}, 993004},
};

class EnteranceStart : public EnteranceStage, public ::testing::WithParamInterface<StartRow> {};

TEST_P(EnteranceStart, SendsTheChainOfTheModeAndSwitchesOrToasts) {
    const StartRow& row = GetParam();
    ASSERT_NE(Open(row.mode), nullptr);

    // 2308 carries the purchase block (zeroed on entry); the legend match sends its fixed boost values.
    const Bytes purchase = row.mode == MATCH_LEGEND_LEAGUE ? Bytes().u8(3).zeros(24) : Bytes().zeros(25);
    auto& step = server->expect(kItemPurchase).body(purchase);
    if (row.failReply == 2309)
        step.reply(2309, static_cast<int8_t>(row.code), PurchaseReply(false, false));
    else
        step.reply(2309, 0, PurchaseReply(row.mission, row.daily));
    for (uint16_t id : row.sent) {
        if (id == 534) server->expect(534).body("").reply(535, 0, EmptyMissionList());
        if (id == 562) server->expect(562).body("").reply(563, 0, EmptyMissionList());
        const int8_t result = row.failReply == id + 1 ? static_cast<int8_t>(row.code) : 0;
        if (id == 1554) server->expect(1554).body(Bytes().s32(77)).reply(1555, result, BallReply(4));
        if (id == 1284) server->expect(1284).body(Bytes().s32(0).s32(0)).reply(1285, result, BallReply(4));
        if (id == 2824) server->expect(2824).body(Bytes().s32(77)).reply(2825, result);
    }

    EXPECT_TRUE(Tap("StartButton"));
    ASSERT_TRUE(RunUntil([&] { return view().ErrorPending() || view().ReplyDone() || !Toast().empty(); }));
    ASSERT_TRUE(RunUntil([&] { return Idle() && server->stepsLeft() == 0; }));
    d->frames(2);
    EXPECT_EQ(Requests(), row.sent);

    if (row.toast) {
        EXPECT_EQ(Toast(), GetStringData(row.toast));
        EXPECT_FALSE(view().LockInput());
        EXPECT_FALSE(view().ReplyDone());
        d->seconds(1.5);
        EXPECT_EQ(NextScene(), JQSCENE_ENTERANCE);
        return;
    }
    // The switch waits 0.1 s in the rank and legend leagues, 1.0 s after the rising ball otherwise.
    const bool quick = row.mode == MATCH_RANK_LEAGUE || row.mode == MATCH_LEGEND_LEAGUE;
    d->seconds(quick ? 0.05 : 0.9);
    EXPECT_EQ(NextScene(), JQSCENE_ENTERANCE);
    d->seconds(0.2);
    EXPECT_EQ(NextScene(), JQSCENE_SIMUL);
    EXPECT_EQ(CGameData::sharedGameData()->prev_scene, JQSCENE_ENTERANCE);
    // The loading scene takes the hand-over and opens the match scene.
    const int now = g_pJqScene->GetSceneState();
    EXPECT_TRUE(now == JQSCENE_LOADING || now == JQSCENE_SIMUL) << now;
    EXPECT_TRUE(RunUntil([] { return g_pJqScene->GetSceneState() == JQSCENE_SIMUL; }));
}

INSTANTIATE_TEST_SUITE_P(Modes, EnteranceStart, ::testing::ValuesIn(kStartRows),
                         [](const ::testing::TestParamInfo<StartRow>& param) { return std::string(param.param.name); });

TEST_F(EnteranceStage, TheChosenItemsGoOutInThePurchaseBlock) {
    ASSERT_NE(Open(MATCH_FRIEND), nullptr);
    tagTeamInfo& block = *view().BuyItem();
    block.m_nBuyGPFlag = 1;
    block.m_nBuyGPBoost = 304000;
    block.m_nBuyPositFlag[POS_FW] = 1;
    block.m_nBuyPositItem[POS_FW] = 404030;
    block.m_nBuyPositFlag[POS_GK] = 2;
    block.m_nBuyPositItem[POS_GK] = 401010;
    server->expect(kItemPurchase)
        .body(Bytes().u8(1).s32(304000).u8(1).s32(404030).u8(0).s32(0).u8(0).s32(0).u8(2).s32(401010))
        .reply(2309, -21, PurchaseReply(false, false));
    EXPECT_TRUE(Tap("StartButton"));
    ASSERT_TRUE(RunUntil([&] { return !Toast().empty(); }));
    EXPECT_EQ(server->frames().back().body.size(), 25u);

    // The error leaves the choices; Start sends the chain again.
    EXPECT_EQ(block.m_nBuyPositItem[POS_FW], 404030);
    d->seconds(3.5);  // the toast closes after 3 s
    server->expect(kItemPurchase)
        .body(Bytes().u8(1).s32(304000).u8(1).s32(404030).u8(0).s32(0).u8(0).s32(0).u8(2).s32(401010))
        .reply(2309, 0, PurchaseReply(false, false));
    server->expect(1554).reply(1555, 0, BallReply(4));
    EXPECT_TRUE(Tap("StartButton"));
    ASSERT_TRUE(RunUntil([&] { return NextScene() == JQSCENE_SIMUL; }));
}

TEST_F(EnteranceStage, TheFriendMatchSpendsABallRestartsTheRefillAtNineteenAndLowersTheFriendsCounter) {
    for (int before : {1, 0}) {
        SCOPED_TRACE(before);
        net->friend_list.assign(1, tagFriendListInfo{});
        net->friend_list[0].match_status = static_cast<int8_t>(before);
        ASSERT_NE(Open(MATCH_FRIEND), nullptr);
        server->expect(kItemPurchase).reply(2309, 0, PurchaseReply(false, false));
        server->expect(1554).body(Bytes().s32(77)).reply(1555, 0, BallReply(19));
        EXPECT_TRUE(Tap("StartButton"));
        ASSERT_TRUE(RunUntil([&] { return view().StartBall() != nullptr; }));
        CTopUI* bar = CTopUI::GetInstance();
        EXPECT_EQ(bar->m_nBall, 19);
        EXPECT_GE(bar->GetBallTime(), 899);
        const float y = view().StartBall()->position().y;
        EXPECT_FLOAT_EQ(y, 78);
        ASSERT_TRUE(RunUntil([&] { return NextScene() == JQSCENE_SIMUL; }));
        EXPECT_EQ(net->friend_list[0].match_status, before > 0 ? before - 1 : 0);
        Arrive(JQSCENE_SIMUL);
    }
}

// The refill time is lowered by the wall seconds between the start reply and leaving for the match, read from the
// game's clock: here the clock jumps five minutes after the reply, as a device's clock moves while the ball rises.
TEST_F(EnteranceStage, LeavingForTheMatchLowersTheRefillTimeByTheGameClocksSecondsSinceTheStartReply) {
    ASSERT_NE(Open(MATCH_FRIEND), nullptr);
    server->expect(kItemPurchase).reply(2309, 0, PurchaseReply(false, false));
    server->expect(1554).reply(1555, 0, BallReply(4));  // refill time 1200 s
    EXPECT_TRUE(Tap("StartButton"));
    ASSERT_TRUE(RunUntil([&] { return view().StartBall() != nullptr; }));
    d->setWallClock(d->wallSeconds() + 300);
    ASSERT_TRUE(RunUntil([&] { return NextScene() == JQSCENE_SIMUL; }));
    Arrive(JQSCENE_SIMUL);
    // 300 s of the jump, and the one to two seconds of frames the ball's rise and the switch take.
    const int64_t refill = CClubInfoManager::sharedClubInfoManager()->ball_time;
    EXPECT_LE(refill, 1200 - 300);
    EXPECT_GE(refill, 1200 - 303);
}

TEST_F(EnteranceStage, TheChallengeLeagueStoresItsStageAndTheTutorialStartsTheSameChain) {
    stage::Settings::shared().remove("EpisodeLevel");
    ASSERT_NE(Open(MATCH_CHALLENGE_LEAGUE), nullptr);
    server->expect(kItemPurchase).body(Bytes().zeros(25)).reply(2309, 0, PurchaseReply(false, false));
    server->expect(1284).reply(1285, 0, BallReply(3));
    entrance->TutorialFunc0();
    EXPECT_EQ(stage::Settings::shared().getInt("EpisodeLevel", -1), 3);
    EXPECT_TRUE(view().LockInput());
    ASSERT_TRUE(RunUntil([&] { return NextScene() == JQSCENE_SIMUL; }));
    EXPECT_EQ(Requests(), (std::vector<uint16_t>{2308, 1284}));
}

TEST_F(EnteranceStage, NoBallsOpensTheShopPopupSendsNothingAndItsButtonLeadsToTheItemTab) {
    CClubInfoManager::sharedClubInfoManager()->ball_all = 0;
    ASSERT_NE(Open(MATCH_FRIEND), nullptr);
    EXPECT_TRUE(Tap("StartButton"));
    d->frames(5);
    shots::RunToRest(*d);
    EXPECT_TRUE(Requests().empty());
    ASSERT_TRUE(CPopupNoticeUI::m_Inst && CPopupNoticeUI::m_Inst->m_bShow);
    Screenshot("matchflow", "no_balls_popup");
    EXPECT_TRUE(Tap("Button"));
    EXPECT_EQ(NextScene(), JQSCENE_SHOP);
    EXPECT_EQ(CGameData::sharedGameData()->scene_arg, 4);
}

TEST_F(EnteranceStage, AnErrorWhileAnotherSceneRunsIsReportedWhenTheEntranceRunsAgain) {
    ASSERT_NE(Open(MATCH_FRIEND), nullptr);
    JQScene* own = g_pJqScene;
    server->expect(kItemPurchase).reply(2309, -21, PurchaseReply(false, false));
    EXPECT_TRUE(Tap("StartButton"));
    g_pJqScene = nullptr;  // another scene is current: the report waits
    ASSERT_TRUE(RunUntil([&] { return view().ErrorPending(); }));
    d->frames(5);
    EXPECT_EQ(Toast(), "");
    EXPECT_TRUE(view().ErrorPending());
    g_pJqScene = own;
    d->frames(2);
    EXPECT_EQ(Toast(), GetStringData(7010035));
    EXPECT_FALSE(view().ErrorPending());
    EXPECT_FALSE(view().LockInput());
}

// Leaving ------------------------------------------------------------------------------------------------------

TEST_F(EnteranceStage, BackWithoutChangesSwitchesAtOnce) {
    ASSERT_NE(Open(MATCH_FRIEND), nullptr);
    CGameData::sharedGameData()->scene_arg = 9;
    EXPECT_TRUE(Tap("Back"));
    EXPECT_EQ(NextScene(), JQSCENE_FRIEND);
    EXPECT_TRUE(Requests().empty()) << "nothing to save: the entrance sends nothing";
    // The friends screen asks for its lists on arriving (empty here).
    server->expect(1542).reply(1543, 0, Bytes().s32(0));
    server->expect(1560).reply(1561, 0, Bytes().s32(0).s32(7));
    server->expect(1562).reply(1563, 0, Bytes().u8(0));
    Arrive(JQSCENE_FRIEND);
    EXPECT_EQ(CGameData::sharedGameData()->scene_arg, 0);
}

// The friends screen asks for its own lists on arriving, so the saving leave is a case of its own.
TEST_F(EnteranceStage, BackWithChangesSavesFirst) {
    ASSERT_NE(Open(MATCH_CHALLENGE_LEAGUE), nullptr);
    CClubInfoManager* club = CClubInfoManager::sharedClubInfoManager();
    club->my_team.gp_boost = 1;
    club->my_team.fw_item_seq = 404030;
    view().ItemChanged() = true;
    server->expect(kItemSave).body(Bytes().u8(1).s32(404030).s32(-1).s32(-1).s32(-1)).reply(1031, 0, Bytes().u8(1));
    server->expect(534).reply(535, 0, EmptyMissionList());
    EXPECT_TRUE(Tap("Back"));
    EXPECT_EQ(NextScene(), JQSCENE_ENTERANCE);
    ASSERT_TRUE(RunUntil([&] { return NextScene() == JQSCENE_CHALLENGE; }));
    EXPECT_EQ(Requests(), (std::vector<uint16_t>{1030, 534}));
}

TEST_F(EnteranceStage, AFailedSaveToastsAndStays) {
    ASSERT_NE(Open(MATCH_FRIEND), nullptr);
    view().ItemChanged() = true;
    server->expect(kItemSave).reply(1031, -3, Bytes().u8(0));
    EXPECT_TRUE(Tap("Back"));
    ASSERT_TRUE(RunUntil([&] { return !Toast().empty(); }));
    EXPECT_EQ(Toast(), GetStringData(993004));
    d->seconds(1.0);
    EXPECT_EQ(NextScene(), JQSCENE_ENTERANCE);
    EXPECT_FALSE(view().LockInput());
}

TEST_F(EnteranceStage, TheTopBarsHomeButtonIsRefusedInTheRankLeagueDuringAChainAndBeforeTheTutorial) {
    struct Row {
        const char* name;
        int mode;
        bool tutorialDone;
        bool chainRuns;
        int expected;
    };
    const Row rows[] = {
        {"friend", MATCH_FRIEND, true, false, JQSCENE_HOME},
        {"rank_league", MATCH_RANK_LEAGUE, true, false, JQSCENE_ENTERANCE},
        {"tutorial", MATCH_FRIEND, false, false, JQSCENE_ENTERANCE},
        {"chain", MATCH_LEGEND_LEAGUE, true, true, JQSCENE_ENTERANCE},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CGameData::sharedGameData()->tutorial_finished = row.tutorialDone ? 1 : 0;
        ASSERT_NE(Open(row.mode), nullptr);
        view().LockInput() = row.chainRuns;
        CScreenNavigationRole::EnteranceKeyBack(true);
        EXPECT_EQ(NextScene(), row.expected);
        view().LockInput() = false;
        Arrive(row.expected);
    }
    EXPECT_TRUE(Requests().empty());
}

TEST_F(EnteranceStage, TheHomeButtonClosesAnOpenNoticeFirst) {
    CClubInfoManager::sharedClubInfoManager()->ball_all = 0;
    ASSERT_NE(Open(MATCH_FRIEND), nullptr);
    EXPECT_TRUE(Tap("StartButton"));
    ASSERT_TRUE(CPopupNoticeUI::m_Inst->m_bShow);
    CScreenNavigationRole::EnteranceKeyBack(true);
    EXPECT_FALSE(CPopupNoticeUI::m_Inst->m_bShow);
    EXPECT_EQ(NextScene(), JQSCENE_ENTERANCE);
    CScreenNavigationRole::EnteranceKeyBack(true);
    EXPECT_EQ(NextScene(), JQSCENE_HOME);
}

// A failed start chain leaves m_nNextScene at the match scene. Leaving afterwards (here by the top bar's ball
// button, to the shop) must not lower the refill time by a start that never came, and must run the steps of
// leaving without playing: the music back, the unbought item dropped.
TEST_F(EnteranceStage, LeavingAfterAFailedStartIsLeavingWithoutPlaying) {
    ASSERT_NE(Open(MATCH_FRIEND), nullptr);
    view().BuyItem()->m_nBuyPositFlag[POS_MF] = 1;
    view().BuyItem()->m_nBuyPositItem[POS_MF] = 403020;
    CGameData::sharedGameData()->my_match_team.mf_item_seq = 403020;
    server->expect(kItemPurchase).reply(2309, -21, PurchaseReply(false, false));
    EXPECT_TRUE(Tap("StartButton"));
    ASSERT_TRUE(RunUntil([&] { return !Toast().empty(); }));
    d->seconds(3.5);  // the toast closes after 3 s
    EXPECT_EQ(view().NextScene(), JQSCENE_SIMUL);

    stage::Sound::shared().clearLog();
    // The shop may already ask for its lists within the second below: it is refused, the entrance is the subject.
    server->standing(API_JQ_CS_INFO_EVENT_SHOP_LIST, API_JQ_CS_INFO_EVENT_SHOP_LIST + 1, -1);
    EXPECT_TRUE(Tap("BallPlus"));
    EXPECT_EQ(NextScene(), JQSCENE_SHOP);
    d->seconds(1.0);
    CClubInfoManager* club = CClubInfoManager::sharedClubInfoManager();
    EXPECT_EQ(club->ball_time, 1000);
    EXPECT_EQ(CGameData::sharedGameData()->my_match_team.mf_item_seq, -1);
    EXPECT_EQ(m_nNowBGMSoundIdx, 1000);
}

TEST_F(EnteranceStage, TheMusicFadesOutInTwoSecondsThenTheEntranceMusicFadesIn) {
    ASSERT_NE(Open(MATCH_FRIEND), nullptr);
    stage::Sound& sound = stage::Sound::shared();
    d->seconds(1.0);
    EXPECT_LT(sound.musicVolume(), 0.6f);
    EXPECT_GT(sound.musicVolume(), 0.0f);
    d->seconds(1.2);
    EXPECT_EQ(m_nNowBGMSoundIdx, 1001);
    EXPECT_LT(sound.musicVolume(), 0.3f);
    d->seconds(2.2);
    EXPECT_FLOAT_EQ(sound.musicVolume(), 1.0f);
}

// Layout -------------------------------------------------------------------------------------------------------

TEST_F(EnteranceStage, TheGaugesScaleByTheLargestLinePlusThirty) {
    tagTeamInfo empty;
    EXPECT_FLOAT_EQ(CEnterance::GaugeScale(empty, empty), 30.0f);
    EXPECT_FLOAT_EQ(CEnterance::GaugeWidth(0, 30.0f), 0.0f);
    const struct {
        int power;
        float scale;
        float width;
    } rows[] = {{70, 100, 78.4f}, {100, 130, 112.0f * 100 / 130}, {500, 100, 112}, {-5, 100, 0}};
    for (const auto& r : rows) EXPECT_NEAR(CEnterance::GaugeWidth(r.power, r.scale), r.width, 0.01f) << r.power;

    // In the challenge league both clubs are known on entry and the gauges fill at once.
    ASSERT_NE(Open(MATCH_CHALLENGE_LEAGUE), nullptr);
    // The largest line of both clubs is the opponent's defence: every stat 70 with the boosts of one club, country
    // and shirt number on a 4-3-3 (3 + 3 + 4 + 3 = 13 on each defender), 83; the scale is 30 more.
    EXPECT_FLOAT_EQ(view().GaugeMax(), 113);
    float widest = 0;
    for (int row = 0; row < 4; ++row)
        widest = std::max(widest, view().Loader()->sprite("Guage1-" + std::to_string(row))->scaleX());
    EXPECT_NEAR(widest, 83.0f / 113, 0.001f);
    // Each line's power reads beside its gauge, not on the gauge's frame.
    for (int side = 0; side < 2; ++side)
        for (int row = 0; row < 4; ++row) {
            const std::string back = "GuageBack" + std::to_string(side) + "-" + std::to_string(row);
            stage::TextLabel* value = view().GaugeLabels()[side][row];
            ASSERT_NE(value, nullptr);
            EXPECT_GT(value->worldBoundingBox().minX(), view().Loader()->sprite(back)->worldBoundingBox().maxX())
                << back;
        }
    EXPECT_NE(Screenshot("matchflow", "entrance_challenge"), "");
}

// The words of a sample caption picture, as the caption table gives them ("" when it has no row).
std::string SampleCaptionWords(const std::string& picture) {
    std::ifstream table(std::string(GAME_SOURCE_DIR) + "/assets/captions.tsv");
    for (std::string line; std::getline(table, line);) {
        const std::size_t tab = line.find('\t');
        if (tab == std::string::npos || line.compare(0, tab, picture) != 0 || line.size() == tab) continue;
        return line.substr(tab + 1, line.find('\t', tab + 1) - tab - 1);
    }
    return "";
}

// Each club's four gauges, forwards at the top down to the goalkeeper, have the line's word just left of them, on
// their own row and within the club's panel.
TEST_F(EnteranceStage, EachGaugeHasItsLinesWordBesideIt) {
    ASSERT_NE(Open(MATCH_CHALLENGE_LEAGUE), nullptr);
    const char* const lines[4] = {"FW", "MF", "DF", "GK"};
    const char* const panels[2] = {"PanelOwn", "PanelOpp"};
    for (int side = 0; side < 2; ++side)
        for (int row = 0; row < 4; ++row) {
            const std::string at = std::to_string(side) + "-" + std::to_string(row);
            SCOPED_TRACE(at);
            const stage::LevelSprite* word = view().Loader()->findSprite("LineText" + at);
            ASSERT_NE(word, nullptr);
            EXPECT_EQ(SampleCaptionWords("LineText" + at), lines[row]);
            const stage::Rect box = word->worldBoundingBox();
            const stage::Rect gauge = view().Loader()->sprite("GuageBack" + at)->worldBoundingBox();
            EXPECT_FLOAT_EQ(box.midY(), gauge.midY());
            EXPECT_LT(box.maxX(), gauge.minX());
            EXPECT_GT(box.maxX(), gauge.minX() - 10);
            const stage::Rect panel = view().Loader()->sprite(panels[side])->worldBoundingBox();
            EXPECT_GE(box.minX(), panel.minX());
        }
}

// Slot s holds the position item of line s and shows that line's power under it (goalkeeper, defenders,
// midfielders, forwards, left to right): its position word names that line.
TEST_F(EnteranceStage, EachSlotsPositionWordNamesTheLineWhosePowerItShows) {
    ASSERT_NE(Open(MATCH_CHALLENGE_LEAGUE), nullptr);
    const CGameData* data = CGameData::sharedGameData();
    const char* const lines[4] = {"GK", "DF", "MF", "FW"};
    for (int slot = 0; slot < 4; ++slot) {
        SCOPED_TRACE(slot);
        const std::string word = "PosiText" + std::to_string(slot);
        stage::TextLabel* power = view().LinePowerLabels()[slot];
        ASSERT_NE(power, nullptr);
        EXPECT_EQ(power->string(), std::to_string(data->my_match_team.GetPower999ByPos(slot)));
        const stage::LevelSprite* text = view().Loader()->sprite(word);
        ASSERT_NE(text, nullptr);
        EXPECT_NEAR(text->worldBoundingBox().midX(), power->worldBoundingBox().midX(), 1.0f);
        EXPECT_EQ(SampleCaptionWords(word), lines[slot]);
    }
}

TEST_F(EnteranceStage, Screenshots) {
    const struct {
        int mode;
        const char* name;
    } rows[] = {{MATCH_FRIEND, "entrance_friend"},
                {MATCH_RANK_LEAGUE, "entrance_rank"},
                {MATCH_LEGEND_LEAGUE, "entrance_legend"}};
    // Back from the squad view: the entrance's earlier visit made the match copies.
    CGameData::sharedGameData()->MatchTeamInfo();
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        ASSERT_NE(Open(r.mode, JQSCENE_ENTERANCE_SQUARD), nullptr);
        d->frames(2);
        // What each picture shows: the mode's title and both clubs' names; in the rank league their points and the
        // countdown's plate in place of Back; in the legend match league no boost box.
        const bool rank = r.mode == MATCH_RANK_LEAGUE;
        EXPECT_EQ(view().TitleLabel()->string(), GetStringData(CEnterance::TitleStringFor(r.mode)));
        EXPECT_EQ(view().NameLabels()[0]->string(), "Harbour City");
        EXPECT_EQ(view().NameLabels()[1]->string(), "Riverside");
        EXPECT_EQ(view().RankPointLabels()[0] != nullptr, rank);
        if (rank) {
            EXPECT_TRUE(view().RankPointLabels()[0]->isVisible());
            EXPECT_TRUE(view().RankPointLabels()[1]->isVisible());
        }
        EXPECT_EQ(view().Loader()->sprite("Back")->isVisible(), !rank);
        EXPECT_EQ(view().Loader()->sprite("Timerback")->isVisible(), rank);
        EXPECT_EQ(view().BoostBox()->isVisible(), r.mode != MATCH_LEGEND_LEAGUE);
        EXPECT_TRUE(view().Loader()->sprite("StartButton")->isVisible());
        EXPECT_TRUE(CTopUI::m_Inst->isVisible());
        // The search's own pieces never show outside the search.
        for (const char* search : {"RankTitle", "SearchingMsg", "SearchBack1", "Cancel"})
            EXPECT_FALSE(view().Loader()->sprite(search)->isVisible()) << search;
        EXPECT_EQ(view().SearchAni(), nullptr);
        EXPECT_NE(Screenshot("matchflow", r.name), "");
    }
}

}  // namespace

// The rank-league search ---------------------------------------------------------------------------------------

namespace {

std::string SearchStartReply(int status, int otherId) {
    return Bytes().s32(status).s32(55).s32(otherId).u8(3).s32(1600).s32(4).s64(100).s32(2).u8(0);
}
std::string SearchRetryReply(int status, int otherId) {
    return Bytes().s32(status).s32(otherId).u8(3).s32(1600);
}

class EnteranceSearch : public EnteranceStage {
public:
    void SetUp() override {
        EnteranceStage::SetUp();
        SeedRand(11);  // the computer club a search finds is drawn: the same one in every run
    }
    // The search label's text; the label is held, since the frame that shows "0" also leaves the entrance.
    std::string SearchLabel() {
        if (entrance->isRunning() && view().SearchCountLabel())
            heldLabel = stage::Ref<stage::TextLabel>(view().SearchCountLabel());
        return heldLabel ? heldLabel->string() : "";
    }
    stage::Ref<stage::TextLabel> heldLabel;
};

}  // namespace

// While the rank league looks for an opponent, its title and message say so in the picture.
TEST_F(EnteranceSearch, TheSearchsTitleAndMessageSayWhatIsGoingOn) {
    server->expect(API_JQ_CS_START_RANK_LEAGUE_MATCH_V2).body("").reply(2071, 0, SearchStartReply(0, -1));
    CYvNet::getInstance()->rank_main.above_ranker.seq = -1;
    ASSERT_NE(Open(MATCH_RANK_LEAGUE, JQSCENE_RANKING), nullptr);
    ASSERT_TRUE(view().Searching());
    ShowPlaceholderNames(false);
    const std::string shot = Screenshot("matchflow", "rank_search_words");
    EXPECT_TRUE(screenpaint::ShowsWords(shot, view().Loader()->sprite("RankTitle"), "Rank league match"));
    EXPECT_TRUE(screenpaint::ShowsWords(shot, view().Loader()->sprite("SearchingMsg"), "Searching for an opponent..."));
}

TEST_F(EnteranceSearch, TheRankRoadFindsAComputerClubCountsFiftySecondsAndStartsByItself) {
    server->expect(API_JQ_CS_START_RANK_LEAGUE_MATCH_V2).body("").reply(2071, 0, SearchStartReply(0, -1));
    server->expect(API_JQ_CS_RETRY_START_RANK_LEAGUE_MATCH_V2)
        .body(Bytes().s32(55))
        .reply(2073, 0, SearchRetryReply(0, -1));
    server->expect(API_JQ_CS_RETRY_START_RANK_LEAGUE_MATCH_V2)
        .body(Bytes().s32(55))
        .reply(2073, 0, SearchRetryReply(2, 9001));
    // The rank screen before found nobody ranked above the club.
    CYvNet::getInstance()->rank_main.above_ranker.seq = -1;
    ASSERT_NE(Open(MATCH_RANK_LEAGUE, JQSCENE_RANKING), nullptr);
    EXPECT_TRUE(view().Searching());
    EXPECT_TRUE(CGameData::sharedGameData()->touch_lock);
    EXPECT_FALSE(CTopUI::m_Inst->isVisible());
    EXPECT_EQ(SearchLabel(), "30" + GetStringData(2030054));

    ASSERT_TRUE(RunUntil([&] { return view().SearchState() == 2; }));
    EXPECT_EQ(Requests(), (std::vector<uint16_t>{2070, 2072, 2072}));
    EXPECT_EQ(std::string(CGameData::sharedGameData()->opp_match_team.team_name), "Riverside Rovers");
    EXPECT_EQ(CGameData::sharedGameData()->opp_match_team.now_grade, 2);  // held as the wire grade minus 1
    // The search screen: its title and message, its panel over the background picture, the three animations,
    // the countdown and Cancel; the emblems parked off screen until the found-team sequence.
    for (const char* shown : {"RankTitle", "SearchingMsg", "SearchBack1", "Cancel", "CancelText"})
        EXPECT_TRUE(view().Loader()->sprite(shown)->isVisible()) << shown;
    ASSERT_NE(view().BackgroundImage(), nullptr);
    EXPECT_TRUE(view().BackgroundImage()->isVisible());
    for (stage::Node* animation : {view().SearchAni(), view().SearchBackAni(), view().MainBackAni()}) {
        ASSERT_NE(animation, nullptr);
        EXPECT_EQ(animation->parent(), view().MainLayer());
    }
    EXPECT_FALSE(view().SearchShadows()[0]->isVisible());
    EXPECT_FLOAT_EQ(view().LeftEmblem()->position().x, -355);
    EXPECT_FLOAT_EQ(view().RightEmblem()->position().x, 924);
    EXPECT_FLOAT_EQ(view().VS()->position().y, 498);
    const float searchY = view().SearchAni()->position().y;
    Screenshot("matchflow", "rank_search");

    // The next tick: the searching animation dips 100 points and flies off the top, the search's texts fade.
    ASSERT_TRUE(RunUntil([&] { return view().SearchAni() && view().SearchAni()->numberOfRunningActions(); }));
    d->seconds(0.5);
    ASSERT_NE(view().SearchAni(), nullptr);
    EXPECT_NEAR(view().SearchAni()->position().y, searchY - 100, 4.0);
    d->seconds(0.19);
    ASSERT_NE(view().SearchAni(), nullptr);
    EXPECT_GT(view().SearchAni()->position().y, searchY + 600);

    // The next tick plays the found-team sequence; then the countdown runs on the server clock.
    ASSERT_TRUE(RunUntil([&] { return CGameData::sharedGameData()->match_start_deadline != 0; }));
    const int64_t shown = net->GetCurrentTimeServerTimeBase();
    EXPECT_NEAR(static_cast<double>(CGameData::sharedGameData()->match_start_deadline - shown), 50000.0, 50.0);
    EXPECT_FALSE(CGameData::sharedGameData()->touch_lock);
    d->seconds(1.2);
    EXPECT_TRUE(CTopUI::m_Inst->isVisible());
    const int left = std::atoi(view().StartCountLabel()->string().c_str());
    EXPECT_TRUE(left == 48 || left == 49) << left;
    EXPECT_EQ(view().RankPointLabels()[0]->string(), "1600 " + GetStringData(1070008));
    // The found club in its place: the search's pieces faded or removed, the emblems and VS at the top.
    EXPECT_EQ(view().SearchAni(), nullptr);
    EXPECT_EQ(view().SearchBackAni(), nullptr);
    EXPECT_EQ(view().MainBackAni(), nullptr);
    for (const char* faded : {"RankTitle", "SearchingMsg", "Cancel"})
        EXPECT_EQ(view().Loader()->sprite(faded)->opacity(), 0) << faded;
    EXPECT_EQ(view().BackgroundImage()->opacity(), 0);
    EXPECT_EQ(view().SearchBack()->opacity(), 0);
    EXPECT_EQ(view().SearchShadows()[1]->opacity(), 0);
    EXPECT_EQ(view().LeftEmblem()->position(), stage::Point(165, 653));
    EXPECT_EQ(view().RightEmblem()->position(), stage::Point(405, 653));
    EXPECT_EQ(view().VS()->position(), stage::Point(285, 645));
    EXPECT_TRUE(view().StartCountLabel()->isVisible());
    EXPECT_EQ(view().NameLabels()[1]->string(), "Riverside Rovers");
    // The computer club's points are made up around the club's own 1600.
    const int opponentPoints = std::atoi(view().RankPointLabels()[1]->string().c_str());
    EXPECT_GE(opponentPoints, 1551);
    EXPECT_LE(opponentPoints, 1650);
    Screenshot("matchflow", "rank_found_countdown");

    server->expect(kItemPurchase).body(Bytes().zeros(25)).reply(2309, 0, PurchaseReply(false, false));
    d->seconds(45);
    EXPECT_EQ(NextScene(), JQSCENE_ENTERANCE);
    EXPECT_EQ(Requests().size(), 3u);
    ASSERT_TRUE(RunUntil([&] { return NextScene() == JQSCENE_SIMUL; }));
    EXPECT_EQ(view().StartCount(), 0);
    EXPECT_EQ(Requests(), (std::vector<uint16_t>{2070, 2072, 2072, 2308}));
}

TEST_F(EnteranceSearch, ThirtyTicksWithoutAnOpponentReturnToTheRankingWithoutACancel) {
    server->expect(API_JQ_CS_START_RANK_LEAGUE_MATCH_V2).reply(2071, 0, SearchStartReply(0, -1));
    server->standing(API_JQ_CS_RETRY_START_RANK_LEAGUE_MATCH_V2, 2073, 0, SearchRetryReply(0, -1));
    ASSERT_NE(Open(MATCH_RANK_LEAGUE, JQSCENE_RANKING), nullptr);
    std::vector<std::string> labels;
    for (int i = 0; i < 3000 && NextScene() == JQSCENE_ENTERANCE; ++i) {
        d->frames(1);
        const std::string label = SearchLabel();
        if (!label.empty() && (labels.empty() || labels.back() != label)) labels.push_back(label);
    }
    EXPECT_EQ(NextScene(), JQSCENE_RANKING);
    ASSERT_GE(labels.size(), 2u);
    EXPECT_EQ(labels[1], "29" + GetStringData(2030054));
    EXPECT_EQ(labels.back(), "0" + GetStringData(2030054));
    EXPECT_EQ(labels.size(), 31u);
    for (uint16_t id : Requests()) EXPECT_NE(id, API_JQ_CS_CANCEL_RANK_LEAGUE_MATCH);
    EXPECT_FALSE(CGameData::sharedGameData()->touch_lock);
}

TEST_F(EnteranceSearch, CancelSendsTheCancelInPlaceOfTheNextRetryAndLeavesAfterItsReply) {
    server->expect(API_JQ_CS_START_RANK_LEAGUE_MATCH_V2).reply(2071, 0, SearchStartReply(0, -1));
    server->expect(API_JQ_CS_CANCEL_RANK_LEAGUE_MATCH).body(Bytes().s32(55)).reply(2061, 0, Bytes().s32(4).s32(2));
    ASSERT_NE(Open(MATCH_RANK_LEAGUE, JQSCENE_RANKING), nullptr);
    ASSERT_TRUE(RunUntil([&] { return view().SearchState() == 0 && Idle() && server->stepsLeft() == 1; }));
    d->frames(2);
    EXPECT_TRUE(Tap("Cancel"));
    EXPECT_EQ(view().SearchState(), -2);
    ASSERT_TRUE(RunUntil([&] { return server->stepsLeft() == 0 && Idle(); }));
    d->seconds(0.4);
    EXPECT_EQ(NextScene(), JQSCENE_ENTERANCE);
    // 0.5 to 1.5 s after the reply reached the screen.
    EXPECT_TRUE(RunUntil([] { return NextScene() == JQSCENE_RANKING; }, 80));
    EXPECT_EQ(Requests(), (std::vector<uint16_t>{2070, 2060}));
}

// A search error leaves for the ranking without a notice; "no ball left" (-24) also sets the count to 0.
class EnteranceSearchError : public EnteranceSearch, public ::testing::WithParamInterface<int> {};

TEST_P(EnteranceSearchError, LeavesForTheRankingWithoutANotice) {
    const int code = GetParam();
    server->expect(API_JQ_CS_START_RANK_LEAGUE_MATCH_V2)
        .reply(2071, static_cast<int8_t>(code), SearchStartReply(0, -1));
    ASSERT_NE(Open(MATCH_RANK_LEAGUE, JQSCENE_RANKING), nullptr);
    // No tick runs while the search request is in flight: a slow reply may take many frames.
    ASSERT_TRUE(RunUntil([&] { return NextScene() == JQSCENE_RANKING; }, 3000));
    EXPECT_EQ(Toast(), "");
    EXPECT_EQ(CClubInfoManager::sharedClubInfoManager()->ball_all, code == -24 ? 0 : 5);
    EXPECT_FALSE(CGameData::sharedGameData()->touch_lock);
}

INSTANTIATE_TEST_SUITE_P(Codes, EnteranceSearchError, ::testing::Values(-24, -3));

TEST_F(EnteranceSearch, GoingToTheBackgroundWhileSearchingCancels) {
    server->expect(API_JQ_CS_START_RANK_LEAGUE_MATCH_V2).reply(2071, 0, SearchStartReply(0, -1));
    server->expect(API_JQ_CS_CANCEL_RANK_LEAGUE_MATCH).body(Bytes().s32(55)).reply(2061, 0, Bytes().s32(4).s32(2));
    ASSERT_NE(Open(MATCH_RANK_LEAGUE, JQSCENE_RANKING), nullptr);
    ASSERT_TRUE(RunUntil([&] { return view().SearchState() == 0 && Idle() && server->stepsLeft() == 1; }));
    g_pJqScene->PrepareBackground();
    EXPECT_EQ(view().SearchState(), -2);
    ASSERT_TRUE(RunUntil([&] { return NextScene() == JQSCENE_RANKING; }));
    EXPECT_EQ(Requests(), (std::vector<uint16_t>{2070, 2060}));
}

// A failed purchase at the end of the countdown: the toast shows, Back stays hidden and Start sends the chain again.
TEST_F(EnteranceSearch, AFailedStartAtZeroLetsStartSendTheChainAgain) {
    CGameData* data = CGameData::sharedGameData();
    data->MatchTeamInfo();
    data->match_start_deadline = net->GetCurrentTimeServerTimeBase() + 1500;
    server->expect(kItemPurchase).body(Bytes().zeros(25)).reply(2309, -21, PurchaseReply(false, false));
    ASSERT_NE(Open(MATCH_RANK_LEAGUE, JQSCENE_ENTERANCE_SQUARD), nullptr);
    ASSERT_TRUE(RunUntil([&] { return !Toast().empty(); }, 600));
    EXPECT_EQ(Toast(), GetStringData(7010035));
    EXPECT_FALSE(view().Loader()->sprite("Back")->isVisible());
    EXPECT_FALSE(view().Loader()->sprite("StartButton")->isTouchDisabled());
    d->seconds(3.5);  // the toast closes after 3 s
    server->expect(kItemPurchase).body(Bytes().zeros(25)).reply(2309, 0, PurchaseReply(false, false));
    EXPECT_TRUE(Tap("StartButton"));
    ASSERT_TRUE(RunUntil([&] { return NextScene() == JQSCENE_SIMUL; }));
    EXPECT_EQ(Requests(), (std::vector<uint16_t>{2308, 2308}));
}

TEST_F(EnteranceSearch, TheStartCountdownReadsTheServerClock) {
    CGameData* data = CGameData::sharedGameData();
    const int64_t now = net->GetCurrentTimeServerTimeBase();
    const struct {
        int64_t deadline;
        int seconds;
    } rows[] = {{now + 50000, 50}, {now + 2999, 2}, {now + 999, 0}, {now, 0}, {now - 5000, 0}};
    for (const auto& r : rows) {
        data->match_start_deadline = r.deadline;
        EXPECT_EQ(data->GetLastRankingStartTime(), r.seconds) << r.deadline - now;
    }
}

// The marks beside both names during the search and in the final places, by the mark rule: each club's name moves
// right to make room for its rank emblem and VIP mark, which stand 12 and 20 points further left on the name's line.
struct SearchMarks {
    bool rank;
    bool vip;
    float nameShift;  // name x - base
    float rankAt;     // emblem x - (base - w / 2)
    float vipAt;      // mark x - (base - w / 2)
};
constexpr SearchMarks kNoMarks{false, false, 0, 0, 0};
constexpr SearchMarks kRankOnly{true, false, 10, -2, 0};
constexpr SearchMarks kVipOnly{false, true, 10, 0, -2};
constexpr SearchMarks kBothMarks{true, true, 22, -10, 10};

struct SearchMarkRow {
    const char* name;
    SearchMarks own;
    SearchMarks opp;
};
void PrintTo(const SearchMarkRow& row, std::ostream* os) {
    *os << row.name;
}

class EnteranceSearchMarks : public EnteranceSearch, public ::testing::WithParamInterface<SearchMarkRow> {
public:
    // The club's name and shown marks at base x and the line y.
    void ExpectMarks(int side, const SearchMarks& want, float base, float y) {
        SCOPED_TRACE(side);
        stage::TextLabel* name = view().NameLabels()[side];
        const float left = base - name->contentSize().width / 2;
        EXPECT_FLOAT_EQ(name->position().x, base + want.nameShift);
        EXPECT_FLOAT_EQ(name->position().y, y);
        stage::LevelSprite* rank = view().RankEmblems()[side];
        stage::LevelSprite* vip = view().VipEmblems()[side];
        EXPECT_EQ(rank->isVisible(), want.rank);
        EXPECT_EQ(vip->isVisible(), want.vip);
        if (want.rank) {
            EXPECT_FLOAT_EQ(rank->position().x, left + want.rankAt);
            EXPECT_FLOAT_EQ(rank->position().y, y);
            EXPECT_EQ(rank->frame(), 2);
        }
        if (want.vip) {
            EXPECT_FLOAT_EQ(vip->position().x, left + want.vipAt);
            EXPECT_FLOAT_EQ(vip->position().y, y);
            EXPECT_EQ(vip->frame(), 2);
        }
    }
};

TEST_P(EnteranceSearchMarks, StandBesideTheNamesDuringTheSearchAndInTheFinalPlaces) {
    const SearchMarkRow& row = GetParam();
    CClubInfoManager* club = CClubInfoManager::sharedClubInfoManager();
    club->my_team.rank_league_emblem = row.own.rank ? 2 : -1;
    club->my_team.vip_grade = row.own.vip ? 3 : 0;
    server->expect(API_JQ_CS_START_RANK_LEAGUE_MATCH_V2).body("").reply(2071, 0, SearchStartReply(1, 4242));
    server->expect(API_JQ_CS_INFO_OTHER)
        .body(Bytes().s32(4242))
        .reply(API_JQ_CS_INFO_OTHER + 1, 0,
               OtherClubReply("Harbour Lions", row.opp.rank ? 2 : -1, row.opp.vip ? 3 : 0));
    ASSERT_NE(Open(MATCH_RANK_LEAGUE, JQSCENE_RANKING), nullptr);
    // While searching the own club stands left of the middle, its marks beside it on the search line.
    EXPECT_EQ(view().NameLabels()[0]->string(), "Harbour City");
    ExpectMarks(0, row.own, 145, 419);
    EXPECT_EQ(view().NameLabels()[1]->string(), "??????");
    if (row.own.rank && row.own.vip) Screenshot("matchflow", "rank_search_marks");

    ASSERT_TRUE(RunUntil([&] { return view().SearchState() == 3; }));
    ASSERT_TRUE(RunUntil([&] { return CGameData::sharedGameData()->match_start_deadline != 0; }));
    d->frames(2);
    EXPECT_EQ(view().NameLabels()[0]->string(), "Harbour City");
    EXPECT_EQ(view().NameLabels()[1]->string(), "Harbour Lions");
    ExpectMarks(0, row.own, 165, 566);
    ExpectMarks(1, row.opp, 405, 566);
    for (int side = 0; side < 2; ++side) {
        EXPECT_FLOAT_EQ(view().RankPointLabels()[side]->position().x, side == 0 ? 165 : 405);
        EXPECT_FLOAT_EQ(view().RankPointLabels()[side]->position().y, 536);
        EXPECT_EQ(view().NameLabels()[side]->opacity(), 255);
    }
    if (row.own.rank && row.own.vip) {
        d->seconds(0.7);  // the top bar's drop
        EXPECT_TRUE(CTopUI::m_Inst->isVisible());
        EXPECT_FLOAT_EQ(CTopUI::m_Inst->position().y, 0);
        Screenshot("matchflow", "rank_found_marks");
    }
    EXPECT_EQ(Requests(), (std::vector<uint16_t>{2070, 1550}));
}

const SearchMarkRow kSearchMarkRows[] = {
    {"own_none_opp_both", kNoMarks, kBothMarks},
    {"own_rank_opp_vip", kRankOnly, kVipOnly},
    {"own_vip_opp_rank", kVipOnly, kRankOnly},
    {"own_both_opp_none", kBothMarks, kNoMarks},
};

INSTANTIATE_TEST_SUITE_P(Rule, EnteranceSearchMarks, ::testing::ValuesIn(kSearchMarkRows),
                         [](const ::testing::TestParamInfo<SearchMarkRow>& p) { return std::string(p.param.name); });

// Below 3 seconds before the start the arrows refuse touches, and the countdown greys them.
TEST_F(EnteranceSearch, TheCountdownGreysTheArrowsAtTwoSeconds) {
    CGameData* data = CGameData::sharedGameData();
    data->MatchTeamInfo();
    const struct {
        int64_t left;  // ms before the start
        stage::Color3 colour;
    } rows[] = {{3500, {255, 255, 255}}, {2500, {100, 100, 100}}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.left);
        data->match_start_deadline = net->GetCurrentTimeServerTimeBase() + 60000;
        ASSERT_NE(Open(MATCH_RANK_LEAGUE, JQSCENE_ENTERANCE_SQUARD), nullptr);
        data->match_start_deadline = net->GetCurrentTimeServerTimeBase() + r.left + 250;
        d->seconds(0.25);
        EXPECT_EQ(data->GetLastRankingStartTime(), static_cast<int>(r.left / 1000));
        EXPECT_EQ(view().StartCountLabel()->string(), std::to_string(r.left / 1000) + GetStringData(2030054));
        EXPECT_TRUE(view().LeftArrow()->color() == r.colour);
        EXPECT_TRUE(view().RightArrow()->color() == r.colour);
        if (r.left < 3000) Screenshot("matchflow", "rank_countdown_grey_arrows");
        Arrive(JQSCENE_ENTERANCE);
    }
}

TEST_F(EnteranceStage, EnteringAttachesTheMissionToastAndBeforeTheTutorialItsOverlay) {
    CEnterance* screen = Open(MATCH_CHALLENGE_LEAGUE);
    ASSERT_NE(screen, nullptr);
    ASSERT_NE(CPopupMissionNoticeUI::m_Inst, nullptr);
    EXPECT_EQ(CPopupMissionNoticeUI::m_Inst->parent(), screen);
    EXPECT_EQ(CPopupMissionNoticeUI::m_Inst->zOrder(), 500);
    EXPECT_TRUE(!CTutorialManagerUI::m_Inst || CTutorialManagerUI::m_Inst->parent() != screen);
    Arrive(JQSCENE_ENTERANCE);
    CGameData::sharedGameData()->tutorial_finished = 0;
    CEnterance* again = Open(MATCH_CHALLENGE_LEAGUE);
    ASSERT_NE(again, nullptr);
    ASSERT_NE(CTutorialManagerUI::m_Inst, nullptr);
    EXPECT_EQ(CTutorialManagerUI::m_Inst->parent(), again);
    EXPECT_EQ(CTutorialManagerUI::m_Inst->zOrder(), 510);
    CTutorialManagerUI::m_Inst->DisableTutorialLayer();
}
