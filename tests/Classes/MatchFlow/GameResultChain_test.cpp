// The result screen's request chain against the scripted game server: the end request of every mode with its
// exact bytes, the mission, daily-mission, progress and chance-card requests in order, the display states, the
// rank values and the running-score record, the match items used up on entry, the errors and the way out after
// them, the re-draw and the prize, and OK through the loading scene to the mode's screen.
#include <gtest/gtest.h>

#include "CClubInfoManager.h"
#include "CConnectLoadingUI.h"
#include "CGameData.h"
#include "CPopupNoticeTopUI.h"
#include "CPopupNoticeUI.h"
#include "CYvNet.h"
#include "GameResultStage.h"
#include "GameStrings.h"
#include "JQScene.h"
#include "JQSceneState.h"
#include "ModelTypes.h"
#include "NetTypes.h"
#include "PacketsChance.h"
#include "PacketsIds.h"
#include "PacketsRank.h"
#include "stage/LevelLoader.h"
#include "stage/LevelSprite.h"
#include "stage/Settings.h"
#include "stage/TextLabel.h"

namespace {

using namespace resultstage;

// The shared reward table: entry 0 is a player card, entry 1 is 250 GP and entry 2 is an item. The
// winning entry is named by its code, so a table won by 140042 gives chosen index 2, 101000 gives
// 1 and 100101 gives 0. Changing the order changes the indexes that the tests compare.
const std::vector<tagCard> kCards = {{1, 100101, 1}, {2, 101000, 250}, {2, 140042, 1}};

// A stage with one match against the computer club, 1 trophy held before.
void ChallengeStage(int trophiesBefore) {
    CClubInfoManager* club = CClubInfoManager::sharedClubInfoManager();
    // The tests call this once per table row, so the list is emptied first; otherwise the stages
    // of earlier rows would pile up in the shared manager.
    club->episode_list.clear();
    tagCEpisodeInfo stage;
    // The numbers set here come back in the body of the challenge report: stage 4, match 41 and
    // opponent club 9. Change them together with the expected bytes in the chain test.
    stage.episode_seq = 4;
    stage.trophy_need = 99;
    tagChallengeInfo match;
    match.club_seq = 41;
    match.episode_trophy_num = trophiesBefore;
    stage.matches.push_back(match);
    stage.trophy_sum = trophiesBefore;
    club->episode_list.push_back(stage);
    club->episode_level = 1;
    club->episode_match_index = 0;
    club->opp_team.club_id = 9;
}

class ResultChain : public ResultStage {
public:
    // Leaves the result for a screen that sends nothing.
    void Leave() { Enter(JQSCENE_ITEMEQUIP); }
};

// One run of the chain. The list of sent ids serves twice: it decides which replies are scripted
// after the end request, and it is the exact order the client must have produced.
struct ChainRow {
    const char* name;
    int mode;
    int own, opp;
    bool mission, daily;  // flags of the end reply
    bool dailyOnTable;    // the first chance-card reply flags the daily missions
    std::vector<uint16_t> sent;
};

// The first id is the end request of the mode. After it, 534 asks for the missions, 562 for the
// daily missions, 1286 for the challenge league and 2304 for the chance cards. When the first
// table flags the daily missions, 562 is followed by a second table request, and in challenge mode
// by the league request before it: 1280, 1286, 2304, 562, 1286, 2304.
const ChainRow kChainRows[] = {
    {"friend draw", MATCH_FRIEND, 2, 2, false, false, false, {1556, 2304}},
    {"friend missions", MATCH_FRIEND, 1, 0, true, true, false, {1556, 534, 562, 2304}},
    {"friend daily on the table", MATCH_FRIEND, 0, 3, false, false, true, {1556, 2304, 562, 2304}},
    {"rank daily", MATCH_RANK_LEAGUE, 3, 1, false, true, false, {2074, 562, 2304}},
    {"rank mission", MATCH_RANK_LEAGUE, 0, 0, true, false, false, {2074, 534, 2304}},
    {"challenge", MATCH_CHALLENGE_LEAGUE, 2, 0, false, false, false, {1280, 1286, 2304}},
    {"challenge both", MATCH_CHALLENGE_LEAGUE, 1, 1, true, true, false, {1280, 534, 562, 1286, 2304}},
    {"challenge daily on the table",
     MATCH_CHALLENGE_LEAGUE,
     1,
     0,
     false,
     false,
     true,
     {1280, 1286, 2304, 562, 1286, 2304}},
};

// Each row scripts its replies first, then opens the screen and lets it run on its own until the
// chance cards are ready. The flags in the replies decide which request comes next, so a wrong
// flag shows up as a different id list.
TEST_F(ResultChain, EndRequestAndFollowUpsByModeAndFlags) {
    for (const ChainRow& row : kChainRows) {
        SCOPED_TRACE(row.name);
        HandOver(row.own, row.opp);
        ChallengeStage(0);
        tagEndReply end;
        end.mission = row.mission;
        end.daily = row.daily;
        // The request log keeps growing over the rows of this test, so its length is noted here
        // and the older ids are cut off before the comparison.
        const std::size_t before = Requests().size();
        switch (row.mode) {
            case MATCH_FRIEND:
                server->expect(API_JQ_CS_END_MATCH_FRIEND)
                    .body(Bytes().s32(77).s32(row.own).s32(row.opp))
                    .reply(API_JQ_CS_END_MATCH_FRIEND + 1, 0, FriendEnd(end));
                break;
            case MATCH_RANK_LEAGUE:
                // A computer opponent: its rank point stands in the sequence field.
                server->expect(API_JQ_CS_END_RANK_LEAGUE_MATCH_V2)
                    .body(Bytes().u8(1).s32(1500).s32(row.own).s32(row.opp))
                    .reply(API_JQ_CS_END_RANK_LEAGUE_MATCH_V2 + 1, 0, RankEnd(end));
                break;
            // This branch stands for the challenge mode, the one other mode in the table. A row
            // with a further mode would need its own case, or it would be scripted with the
            // challenge report and its reply.
            default:
                server->expect(API_JQ_CS_UPDATE_RESULT_CH_SCORE)
                    .body(Bytes().s32(4).s32(41).s32(row.own).s32(row.opp).u8(0).s32(9))
                    .reply(API_JQ_CS_UPDATE_RESULT_CH_SCORE + 1, 0, ChallengeEnd(end));
                break;
        }
        bool tableFlag = row.dailyOnTable;  // only the first table flags the daily missions
        // Index 0 is the end request scripted above, so the follow-ups start at 1. A reply id is
        // the request id plus one.
        for (std::size_t i = 1; i < row.sent.size(); ++i) {
            const uint16_t id = row.sent[i];
            if (id == API_JQ_CS_INFO_MISSION) {
                server->expect(id).body("").reply(id + 1, 0, EmptyMissions());
            } else if (id == API_JQ_CS_INFO_DAILY_MISSION) {
                server->expect(id).body("").reply(id + 1, 0, EmptyMissions());
            } else if (id == API_JQ_CS_INFO_CH_LEAGUE) {
                // The league reply repeats the score of the row and carries 2 as the new trophy
                // count, against 0 held before.
                server->expect(id).body("").reply(id + 1, 0, ChallengeLeague(4, row.own, row.opp, 2));
            } else {
                // The flag is taken once and then cleared, so the second table of a row ends the
                // chain instead of pointing to the daily missions again.
                const bool flagged = tableFlag;
                tableFlag = false;
                // The body is the match mode and then a byte that is 0 for the free table; a paid
                // re-draw sends 1 there. In the reply, the first number is the diamonds held, the
                // second the price of a re-draw and the third the code of the winning card.
                server->expect(id)
                    .body(Bytes().u8(static_cast<uint64_t>(row.mode)).u8(0))
                    .reply(id + 1, 0, ChanceTable(30, 20, 140042, flagged, kCards));
            }
        }
        ASSERT_NE(Open(row.mode), nullptr);
        ASSERT_TRUE(RunToState(RESULT_CHANCE_READY));
        // The state is reached before the periodic check has acted on it. The two frames give the
        // check time to hide the overlay and mark the cards as seen, which is read below.
        d->frames(2);
        std::vector<uint16_t> sent = Requests();
        sent.erase(sent.begin(), sent.begin() + static_cast<long>(before));
        EXPECT_EQ(sent, row.sent);
        // The id list alone would not reveal a scripted reply that was left over; no steps left
        // means that the whole script was used.
        EXPECT_EQ(server->stepsLeft(), 0u);
        EXPECT_TRUE(view().ChanceSeen());
        EXPECT_FALSE(CConnectLoadingUI::m_Inst->m_bShown) << "the check hid the overlay";
        EXPECT_EQ(view().ScoreLabels()[0]->string(), std::to_string(row.own));
        EXPECT_EQ(view().ScoreLabels()[1]->string(), std::to_string(row.opp));
        EXPECT_EQ(view().PriceLabel()->string(), "x20");
        // From 0 trophies before to 2 in the league reply makes two steps.
        if (row.mode == MATCH_CHALLENGE_LEAGUE) {
            EXPECT_EQ(view().TrophySteps(), 2);
        }
        Leave();  // the result goes before the next row
    }
}

// The legend mode has a chain of a single request: after its reply the state goes straight to
// idle, without passing through the chance cards. The score 1:2 is a loss on purpose, since a win
// would not bring up the help character.
TEST_F(ResultChain, LegendMatchConfirmsAndOnlyOffersOk) {
    HandOver(1, 2);
    server->expect(API_JQ_CS_END_SLM_LEAGUE_MATCH)
        .body(Bytes().s32(77).s32(1).s32(2))
        .reply(API_JQ_CS_END_SLM_LEAGUE_MATCH + 1, 0, LegendEnd(88));
    ASSERT_NE(Open(MATCH_LEGEND_LEAGUE), nullptr);
    EXPECT_FALSE(screen->Sprite("Next")->isVisible());
    EXPECT_EQ(view().ScoreLabels()[0]->string(), "1");
    ASSERT_TRUE(RunUntil([&] { return view().State() == RESULT_IDLE; }));
    EXPECT_TRUE(screen->Sprite("OK")->isVisible());
    // OK is visible as soon as the state is idle but still has to fade in, so its opacity is read
    // after a wait.
    d->seconds(0.6);
    EXPECT_EQ(screen->Sprite("OK")->opacity(), 255);
    EXPECT_EQ(Requests(), std::vector<uint16_t>{2826}) << "no chance cards and no rewards";
    EXPECT_EQ(view().PickPhase(), PICK_NONE);
    // A match not won with the tutorial done: the help character comments, and OK waits for it to go.
    EXPECT_TRUE(view().HelpActive());
    Screenshot("result", "legend_help");
    // The touch area of the help starts disabled, and a tap before it is enabled would not close
    // the help.
    ASSERT_TRUE(RunUntil([&] { return !view().HelpLoader()->findSprite("Touch")->isTouchDisabled(); }));
    ASSERT_TRUE(TapSprite(view().HelpLoader()->findSprite("Touch")));
    d->seconds(0.4);
    EXPECT_FALSE(view().HelpActive());
    ASSERT_TRUE(TapSprite(screen->Sprite("OK")));
    CGameData* data = CGameData::sharedGameData();
    // The target is kept in the shared data while the scene itself is already the loading scene,
    // so both have to be checked.
    EXPECT_EQ(data->next_scene, JQSCENE_SLM);
    EXPECT_EQ(g_pJqScene->GetSceneState(), JQSCENE_LOADING);
}

// A grade that stays the same is stored as replied. A changed grade is stored as the replied one
// plus 10, whether it went up or down: 3 to 4 gives 14, and 5 to 2 gives 12. Code that reads the
// stored grade must reckon with both forms.
TEST_F(ResultChain, RankLeagueStoresTheGradeAndPointsAndReportsTheRecord) {
    struct Row {
        int stored, replied;
        int expectGrade;
    };
    const Row rows[] = {{3, 3, 3}, {3, 4, 14}, {5, 2, 12}};
    for (const Row& r : rows) {
        HandOver(2, 1);
        CClubInfoManager* club = CClubInfoManager::sharedClubInfoManager();
        club->my_team.now_grade = static_cast<uint8_t>(r.stored);
        // Both places that hold the points start at 1000, so the replied 1040 has to give a gain
        // of 40.
        club->my_team.now_point = 1000;
        net->rank_main.now_point = 1000;
        stage::Settings::shared().setString("grvd_d", CPacketsRank::MakeScoreRecord(2, 1));
        tagEndReply end;
        end.grade = r.replied;
        end.point = 1040;
        server->expect(API_JQ_CS_END_RANK_LEAGUE_MATCH_V2)
            .reply(API_JQ_CS_END_RANK_LEAGUE_MATCH_V2 + 1, 0, RankEnd(end));
        server->expect(API_JQ_CS_INFO_CHANCE_CARD_ITEM)
            .reply(API_JQ_SC_INFO_CHANCE_CARD_ITEM, 0, ChanceTable(30, 20, 140042, false, kCards));
        ASSERT_NE(Open(MATCH_RANK_LEAGUE), nullptr);
        // This is read before the chain is run on to the chance cards: the record is cleared on
        // building the report, not at the end of the chain.
        EXPECT_EQ(stage::Settings::shared().getString("grvd_d", ""), "NONE") << "the report is built";
        ASSERT_TRUE(RunToState(RESULT_CHANCE_READY));
        EXPECT_EQ(club->my_team.now_grade, r.expectGrade) << r.stored << " -> " << r.replied;
        EXPECT_EQ(club->my_team.now_point, 1040);
        EXPECT_EQ(club->my_team.point_gain, 40);
        Leave();
    }
}

// The record belongs to the rank league alone. There it is reset although the report is answered
// with an error, while a friend match must leave the text exactly as it was.
TEST_F(ResultChain, RecordIsResetEvenWhenTheReportFailsAndAFriendMatchLeavesIt) {
    HandOver(0, 0);
    stage::Settings::shared().setString("grvd_d", "running");
    server->expect(API_JQ_CS_END_RANK_LEAGUE_MATCH_V2).reply(API_JQ_CS_END_RANK_LEAGUE_MATCH_V2 + 1, -3);
    ASSERT_NE(Open(MATCH_RANK_LEAGUE), nullptr);
    EXPECT_EQ(stage::Settings::shared().getString("grvd_d", ""), "NONE");
    Leave();

    HandOver(1, 0);
    stage::Settings::shared().setString("grvd_d", "running");
    server->expect(API_JQ_CS_END_MATCH_FRIEND).reply(API_JQ_CS_END_MATCH_FRIEND + 1, 0, FriendEnd({}));
    server->expect(API_JQ_CS_INFO_CHANCE_CARD_ITEM)
        .reply(API_JQ_SC_INFO_CHANCE_CARD_ITEM, 0, ChanceTable(30, 20, 140042, false, kCards));
    ASSERT_NE(Open(MATCH_FRIEND), nullptr);
    ASSERT_TRUE(RunToState(RESULT_CHANCE_READY));
    EXPECT_EQ(stage::Settings::shared().getString("grvd_d", ""), "running");
}

// Using up an item depends on the count found on entry. A booster count of 1 drops to 0 and the
// boost flag stays set; with a count of 0 or no entry the flag is cleared. The defenders' item is
// taken off (-1) when this match uses the last one, 1 to 0. With 3 it goes to 2 and stays
// equipped, and a count that is already 0 neither goes negative nor changes what is equipped.
TEST_F(ResultChain, MatchItemsAreUsedUpOnEntry) {
    struct Row {
        const char* name;
        int boosterCount;   // -1: no booster entry
        int positionCount;  // count of the equipped defenders' item
        bool boosterKept;
        int boosterLeft;
        int equippedAfter;
        int positionLeft;
    };
    const Row rows[] = {
        {"last booster", 1, 1, true, 0, -1, 0},
        {"booster already empty", 0, 3, false, 0, 303020, 2},
        {"no booster entry", -1, 0, false, -1, 303020, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        HandOver(3, 0);
        CClubInfoManager* club = CClubInfoManager::sharedClubInfoManager();
        // List 1 holds the position items and list 2 the boosters. Both are set anew for each row,
        // because the club manager is shared and the row before has changed the counts.
        club->inventory[1] = {{1, 303020, r.positionCount}};
        club->inventory[2].clear();
        if (r.boosterCount >= 0) club->inventory[2].push_back({2, CGameResult::kBoosterItem, r.boosterCount});
        club->my_team.gp_boost = 1;
        club->game_point = 4000;
        club->my_team.df_item_seq = 303020;
        tagEndReply end;
        end.gp = 5000;  // 1000 gained
        server->expect(API_JQ_CS_END_MATCH_FRIEND).reply(API_JQ_CS_END_MATCH_FRIEND + 1, 0, FriendEnd(end));
        server->expect(API_JQ_CS_INFO_CHANCE_CARD_ITEM)
            .reply(API_JQ_SC_INFO_CHANCE_CARD_ITEM, 0, ChanceTable(30, 20, 140042, false, kCards));
        ASSERT_NE(Open(MATCH_FRIEND), nullptr);
        // Clearing the boost flag must not lose the boost of the match just played, so the screen
        // keeps its own mark, which is set in all three rows.
        EXPECT_TRUE(view().BoosterUsed()) << "the share is shown for this match";
        EXPECT_EQ(club->my_team.gp_boost != 0, r.boosterKept);
        // Without a booster entry the list is empty, and reading its first element would be out of
        // range.
        if (r.boosterLeft >= 0) {
            EXPECT_EQ(club->inventory[2][0].item_count, r.boosterLeft);
        }
        EXPECT_EQ(club->my_team.df_item_seq, r.equippedAfter);
        EXPECT_EQ(club->inventory[1][0].item_count, r.positionLeft);
        ASSERT_TRUE(RunToState(RESULT_CHANCE_READY));
        // Half of the GP gained is shown as the booster's share: 5000 - 4000 = 1000, and 1000 / 2
        // = 500. It is read after the end reply, which brings the new total.
        EXPECT_EQ(view().BoosterShare(), 500);
        Leave();
    }
}

// A failed challenge report, legend report or chance table brings up the notice. A failed friend
// report, rank report or mission list stops the chain without one. In both cases the player can
// leave with OK, and the target depends on the mode alone, not on the request that failed.
TEST_F(ResultChain, ErrorsShowTheNoticeOnlyForTheirRepliesAndOkLeadsOut) {
    struct Row {
        const char* name;
        int mode;
        int failingRequest;
        bool popup;
        int target;
    };
    const Row rows[] = {
        {"challenge report", MATCH_CHALLENGE_LEAGUE, API_JQ_CS_UPDATE_RESULT_CH_SCORE, true, JQSCENE_CHALLENGE},
        {"chance table", MATCH_FRIEND, API_JQ_CS_INFO_CHANCE_CARD_ITEM, true, JQSCENE_FRIEND},
        {"legend report", MATCH_LEGEND_LEAGUE, API_JQ_CS_END_SLM_LEAGUE_MATCH, true, JQSCENE_SLM},
        {"friend report", MATCH_FRIEND, API_JQ_CS_END_MATCH_FRIEND, false, JQSCENE_FRIEND},
        {"rank report", MATCH_RANK_LEAGUE, API_JQ_CS_END_RANK_LEAGUE_MATCH_V2, false, JQSCENE_RANKING},
        {"missions", MATCH_FRIEND, API_JQ_CS_INFO_MISSION, false, JQSCENE_FRIEND},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        HandOver(2, 0);  // a win: no help character
        ChallengeStage(0);
        const int end = CGameResult::EndRequestFor(r.mode);
        tagEndReply reply;
        // The mission request is sent only when the end reply asks for it, so the flag is set for
        // the row in which that request has to fail.
        reply.mission = r.failingRequest == API_JQ_CS_INFO_MISSION;
        const Bytes body = r.mode == MATCH_CHALLENGE_LEAGUE ? ChallengeEnd(reply) : FriendEnd(reply);
        // Either the end request itself fails, or it succeeds and the next request fails. Only the
        // two friend rows with a failing follow-up take the second way, so the reply body built
        // above matters for them alone.
        if (end == r.failingRequest) {
            server->expect(static_cast<uint16_t>(end)).reply(static_cast<uint16_t>(end + 1), -10);
        } else {
            server->expect(static_cast<uint16_t>(end)).reply(static_cast<uint16_t>(end + 1), 0, body);
            server->expect(static_cast<uint16_t>(r.failingRequest))
                .reply(static_cast<uint16_t>(r.failingRequest + 1), -10);
        }
        ASSERT_NE(Open(r.mode), nullptr);
        d->frames(4);
        CPopupNoticeUI* notice = CPopupNoticeUI::m_Inst;
        // The notice is a shared instance that may be null or hidden, so the pointer, the shown
        // flag and the text are checked together.
        const bool shown = notice && notice->m_bShow && notice->m_pLabel->string() == "Network Error";
        EXPECT_EQ(shown, r.popup);
        EXPECT_EQ(view().ErrorPopup(), r.popup);
        // The periodic check has to be off after an error, with or without a notice; if it went
        // on, it could carry the chain further.
        EXPECT_FALSE(screen->isScheduled(stage::TimerKey(&CGameResult::CheckState)));
        if (r.popup) {
            EXPECT_FALSE(OkEnabled()) << "the notice comes first";
            // The notice blocks OK until it is closed. Closing it also clears the error mark of
            // the screen.
            ASSERT_TRUE(TapSprite(notice->m_pClose));
            EXPECT_FALSE(view().ErrorPopup());
        }
        ASSERT_TRUE(RunUntil([&] { return OkEnabled(); }));
        const std::size_t sent = Requests().size();
        ASSERT_TRUE(TapSprite(screen->Sprite("OK")));
        EXPECT_EQ(Requests().size(), sent) << "nothing is sent again";
        EXPECT_EQ(CGameData::sharedGameData()->next_scene, r.target);
        Leave();
    }
}

// The price is compared with the diamonds held before the question appears: 19 against 20 gives
// the toast and no request, while an exact match is enough. The request goes out after the
// question is confirmed.
TEST_F(ResultChain, RetryChecksTheDiamondsAndRedrawsAfterConfirmation) {
    HandOver(2, 0);
    CClubInfoManager* club = CClubInfoManager::sharedClubInfoManager();
    server->expect(API_JQ_CS_END_MATCH_FRIEND).reply(API_JQ_CS_END_MATCH_FRIEND + 1, 0, FriendEnd({}));
    server->expect(API_JQ_CS_INFO_CHANCE_CARD_ITEM)
        .body(Bytes().u8(0).u8(0))
        .reply(API_JQ_SC_INFO_CHANCE_CARD_ITEM, 0, ChanceTable(20, 20, 140042, false, kCards));
    ASSERT_NE(Open(MATCH_FRIEND), nullptr);
    ASSERT_TRUE(RunToState(RESULT_CHANCE_READY));
    DealAndOpen(0);
    EXPECT_EQ(view().SelectedCard(), 0);
    Screenshot("result", "card_opened_retry_up");

    // Diamonds below the price: the toast, nothing sent.
    club->Dia = 19;
    const std::size_t sent = Requests().size();
    ASSERT_TRUE(TapSprite(view().RetryButton()));
    ASSERT_NE(CPopupNoticeTopUI::m_Inst, nullptr);
    EXPECT_TRUE(CPopupNoticeTopUI::m_Inst->m_bShow);
    EXPECT_EQ(CPopupNoticeTopUI::m_Inst->m_pLabel->string(), GetStringData(7010035));
    EXPECT_EQ(Requests().size(), sent);
    // The toast is given time to pass before the button is tapped again.
    d->seconds(2.5);

    // Two paid re-draws in a row, each with diamonds exactly at the price.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        // The price comes from the table last received, so it moves with the rounds: 20 in the
        // first, then 25 from the first re-draw, and after the second the label shows x26.
        const int price = CPacketsChance::table().retry_dia;
        club->Dia = price;
        ASSERT_TRUE(TapSprite(view().RetryButton()));
        CPopupNoticeUI* box = CPopupNoticeUI::m_Inst;
        ASSERT_TRUE(box && box->m_bShow);
        EXPECT_EQ(box->m_pLabel->string(), "Use " + std::to_string(price) + " diamonds?");
        // The reply is scripted after the question has appeared and before it is confirmed,
        // because the tap on OK sends the request. The byte 1 marks the paid draw, and the 0
        // diamonds in the reply are what the label shows afterwards.
        server->expect(API_JQ_CS_INFO_CHANCE_CARD_ITEM)
            .body(Bytes().u8(0).u8(1))
            .reply(API_JQ_SC_INFO_CHANCE_CARD_ITEM, 0,
                   ChanceTable(0, 25 + round, round == 0 ? 101000 : 100101, false, kCards));
        ASSERT_TRUE(TapSprite(box->m_pOK));
        // The reply is in as soon as the tap returns, but the pick has not started over yet. That
        // takes one frame of the check, which also drops the earlier choice (-1) and starts the
        // new deal.
        EXPECT_EQ(view().State(), RESULT_REDRAW_READY);
        d->frames(1);
        EXPECT_EQ(view().PickPhase(), PICK_REDRAWN);
        EXPECT_EQ(view().SelectedCard(), -1);
        EXPECT_EQ(view().PickStep(), PICK_STEP_REDEAL);
        EXPECT_EQ(view().PriceLabel()->string(), "x" + std::to_string(25 + round));
        EXPECT_EQ(view().DiamondLabel()->string(), "0");
        // The cards can be chosen again only when the new deal is over, and the next round needs
        // this pick to be fully opened before it can retry.
        ASSERT_TRUE(RunUntil([&] { return view().PickStep() == PICK_STEP_CHOOSE; }));
        ASSERT_TRUE(TapSprite(view().CardSprites()[2]));
        ASSERT_TRUE(RunUntil([&] { return view().PickStep() == PICK_STEP_OPENED; }));
        d->seconds(0.6);
        // The winner differs from round to round, index 1 and then index 0, while the touched
        // position stays 2. A map left over from the draw before would therefore be noticed.
        const int winning = CPacketsChance::table().chosen_index;
        EXPECT_EQ(view().PositionMap()[2], winning) << "the prize lies under the chosen card";
    }
}

// The squad limit does not turn a won card away: with a capacity of 18 the squad ends at 19, the
// new player comes last, and a toast tells the player about it.
TEST_F(ResultChain, AWonPlayerCardJoinsAFullSquadWithAToast) {
    HandOver(2, 0);
    CClubInfoManager* club = CClubInfoManager::sharedClubInfoManager();
    club->player_capacity = 18;
    server->expect(API_JQ_CS_END_MATCH_FRIEND).reply(API_JQ_CS_END_MATCH_FRIEND + 1, 0, FriendEnd({}));
    server->expect(API_JQ_CS_INFO_CHANCE_CARD_ITEM)
        .reply(API_JQ_SC_INFO_CHANCE_CARD_ITEM, 0, ChanceTable(30, 20, 100101, false, kCards));
    ASSERT_NE(Open(MATCH_FRIEND), nullptr);
    ASSERT_TRUE(RunToState(RESULT_CHANCE_READY));
    DealAndOpen(1);
    // The request for the prize has an empty body: the client does not name a card, and what was
    // won is taken from the reply.
    server->expect(API_JQ_CS_GET_CHANCE_CARD_ITEM)
        .body("")
        .reply(API_JQ_SC_GET_CHANCE_CARD_ITEM, 0, PrizeCard(9001, 100101, 5001));
    ASSERT_TRUE(TapSprite(screen->Sprite("Next")));
    ASSERT_TRUE(RunUntil([&] { return view().State() == RESULT_PRIZE_READY; }));
    d->frames(2);
    ASSERT_EQ(club->my_team.squad.size(), 19u);
    EXPECT_EQ(club->my_team.squad.back().player_seq, 9001u);
    ASSERT_TRUE(CPopupNoticeTopUI::m_Inst && CPopupNoticeTopUI::m_Inst->m_bShow);
    // The name is looked up from the card code in the same way as the expected toast needs it, so
    // the test does not depend on the player data.
    const std::string name = club->MakePlayerInfo("100101", 0).Tran_CN;
    EXPECT_EQ(CPopupNoticeTopUI::m_Inst->m_pLabel->string(),
              "Your squad is full. " + name + " has joined it all the same.");
    EXPECT_FALSE(screen->Sprite("Next")->isVisible());
}

// Each mode is played through to the taken prize before OK is tapped. The legend mode has no cards
// and is covered by its own test.
TEST_F(ResultChain, OkLeadsToTheModeScreenThroughTheLoadingScene) {
    struct Row {
        int mode;
        int target;
    };
    const Row rows[] = {{MATCH_FRIEND, JQSCENE_FRIEND},
                        {MATCH_RANK_LEAGUE, JQSCENE_RANKING},
                        {MATCH_CHALLENGE_LEAGUE, JQSCENE_CHALLENGE}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.mode);
        HandOver(1, 0);
        ChallengeStage(0);
        const int end = CGameResult::EndRequestFor(r.mode);
        tagEndReply reply;
        const Bytes body = r.mode == MATCH_FRIEND
                               ? FriendEnd(reply)
                               : (r.mode == MATCH_RANK_LEAGUE ? RankEnd(reply) : ChallengeEnd(reply));
        server->expect(static_cast<uint16_t>(end)).reply(static_cast<uint16_t>(end + 1), 0, body);
        // Only the challenge chain asks for the league between the report and the cards; in the
        // other modes this step would stay unused in the script.
        if (r.mode == MATCH_CHALLENGE_LEAGUE)
            server->expect(API_JQ_CS_INFO_CH_LEAGUE)
                .reply(API_JQ_CS_INFO_CH_LEAGUE + 1, 0, ChallengeLeague(4, 1, 0, 2));
        server->expect(API_JQ_CS_INFO_CHANCE_CARD_ITEM)
            .reply(API_JQ_SC_INFO_CHANCE_CARD_ITEM, 0, ChanceTable(30, 20, 140042, false, kCards));
        ASSERT_NE(Open(r.mode), nullptr);
        ASSERT_TRUE(RunToState(RESULT_CHANCE_READY));
        DealAndOpen(-1);  // "Next" opens a card at random
        TakePrizeAndCount(PrizeItem(140042, 1));
        CGameData* data = CGameData::sharedGameData();
        // A value other than 0 is put in first, so that the reset on the way to the friend screen
        // can be seen.
        data->scene_arg = 5;
        ASSERT_TRUE(TapSprite(screen->Sprite("OK")));
        EXPECT_EQ(data->prev_scene, JQSCENE_RESULT);
        EXPECT_EQ(data->next_scene, r.target);
        if (r.mode == MATCH_FRIEND) {
            EXPECT_EQ(data->scene_arg, 0);
        }
        EXPECT_EQ(g_pJqScene->GetSceneState(), JQSCENE_LOADING);
        Leave();
    }
}

}  // namespace

namespace {

// When the prize request fails, the opened card and the step stay as they were, so the pick is
// neither dealt again nor counted as taken. After the notice is closed, OK goes to the friend
// screen without asking for the prize a second time.
TEST_F(ResultChain, AFailedPrizeShowsTheNoticeLeavesThePickAndOkLeadsOut) {
    HandOver(2, 0);
    server->expect(API_JQ_CS_END_MATCH_FRIEND).reply(API_JQ_CS_END_MATCH_FRIEND + 1, 0, FriendEnd({}));
    server->expect(API_JQ_CS_INFO_CHANCE_CARD_ITEM)
        .reply(API_JQ_SC_INFO_CHANCE_CARD_ITEM, 0, ChanceTable(30, 20, 140042, false, kCards));
    ASSERT_NE(Open(MATCH_FRIEND), nullptr);
    ASSERT_TRUE(RunToState(RESULT_CHANCE_READY));
    DealAndOpen(0);
    server->expect(API_JQ_CS_GET_CHANCE_CARD_ITEM).body("").reply(API_JQ_SC_GET_CHANCE_CARD_ITEM, -10);
    ASSERT_TRUE(TapSprite(screen->Sprite("Next")));
    d->frames(3);
    CPopupNoticeUI* notice = CPopupNoticeUI::m_Inst;
    ASSERT_TRUE(notice && notice->m_bShow);
    EXPECT_EQ(notice->m_pLabel->string(), "Network Error");
    EXPECT_EQ(view().PickStep(), PICK_STEP_OPENED) << "the pick is left as it was";
    EXPECT_EQ(view().SelectedCard(), 0);
    // The count is taken after the failed request, so the comparison below covers both closing the
    // notice and tapping OK.
    const std::size_t sent = Requests().size();
    ASSERT_TRUE(TapSprite(notice->m_pClose));
    ASSERT_TRUE(RunUntil([&] { return OkEnabled(); }));
    ASSERT_TRUE(TapSprite(screen->Sprite("OK")));
    EXPECT_EQ(Requests().size(), sent) << "nothing is sent again";
    EXPECT_EQ(CGameData::sharedGameData()->next_scene, JQSCENE_FRIEND);
}

}  // namespace
