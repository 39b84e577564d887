// Challenge-league packets: golden requests and scripted replies for each, trophies and clears of the score
// report before the server answers, the ladder reply and the stage rewards.
#include "PacketsStage.h"

#include "CGameData.h"
#include "PacketsChallenge.h"
#include "PacketsIds.h"
#include "PacketsReward.h"
#include "tagCEpisodeInfo.h"

namespace {

// The packet singleton, whose members these packets read and write.
CYvNet& S() {
    return *CYvNet::getInstance();
}

// The tests build a ladder and a score, send a packet and compare its body and the changed club
// state with fixed numbers. The stage serials and match numbers differ, so a body shows which
// stage and match it was built from.
class ChallengePackets : public PacketsStage {
protected:
    // A ladder of `stages` stages (serials 101...) of three matches each (club_seq 10 x stage + match), the
    // current stage `level` (1-based) and match 0, a trophy need of 4.
    void Ladder(int stages, int level) {
        // A test may call this several times. Without the clear, new stages would be appended
        // behind the old ones while the level still counted from the front.
        club().episode_list.clear();
        for (int s = 0; s < stages; ++s) {
            tagCEpisodeInfo e;
            e.episode_seq = 101 + s;
            for (int m = 0; m < 3; ++m) {
                tagChallengeInfo c;
                c.club_seq = 10 * (s + 1) + m;
                e.matches.push_back(c);
            }
            e.trophy_max = 9;
            e.trophy_need = 4;
            club().episode_list.push_back(std::move(e));
        }
        // The level counts from 1 and the match index from 0: Ladder(3, 2) makes stage 102
        // current, with match 10 * 2 + 0 = 20.
        club().episode_level = level;
        club().episode_match_index = 0;
        club().episode_clear_count = level;
        club().opp_team.club_id = 3003;
    }
    // Record 0 holds the own goals and record 1 the opponent's; the score report takes its result
    // and its trophies from them.
    void Score(int own, int opp) {
        CGameData::sharedGameData()->team_record[0].m_nGoal = own;
        CGameData::sharedGameData()->team_record[1].m_nGoal = opp;
    }
    // Stage and Match dereference the current entry without a check, so call them only after
    // Ladder with a level from 1 to the number of stages.
    tagCEpisodeInfo& Stage() { return *CPacketsChallenge::CurrentStage(); }
    tagChallengeInfo& Match() { return *CPacketsChallenge::CurrentMatch(); }
};

TEST_F(ChallengePackets, EveryPacket) {
    ConnectNow();
    // Each case gives the request id, the set-up, the body expected from the client, the reply
    // body after its result byte, and the checks to run once the reply is parsed.
    RunCases({
        {"score report", API_JQ_CS_UPDATE_RESULT_CH_SCORE,
         [this] {
             Ladder(3, 2);
             // A 6:1 win earns 3 trophies, so the sum becomes 2 + 3 = 5. That reaches the need of
             // 4, and the request therefore carries 1 as its cleared byte.
             Stage().trophy_sum = 2;
             Score(6, 1);
             club().game_point = 1000;
             club().Exp = 50;
             club().ball_all = 4;
         },
         Bytes().s32(102).s32(20).s32(6).s32(1).u8(1).s32(3003),
         Bytes().u8(1).u8(3).s32(1400).s64(0x100000078LL).u8(1).s32(8).s32(130).s32(3).u8(1).u16(500).u8(1),
         [this] {
             EXPECT_EQ(Match().episode_my_score, 6);
             EXPECT_EQ(Match().episode_ai_score, 1);
             EXPECT_EQ(Match().episode_trophy_num, 3);
             EXPECT_EQ(Stage().trophy_sum, 5);
             EXPECT_EQ(Stage().episode_play_clear_re, 1);
             EXPECT_EQ(S().new_stage_cleared, 1);
             EXPECT_EQ(club().episode_cleared, 1);
             // Clearing stage 2 moves the count from 2 to 3, one past the cleared stage.
             EXPECT_EQ(club().episode_clear_count, 3);
             EXPECT_EQ(club().game_point, 1400);
             // The change object keeps differences, not totals: 1400 - 1000 = 400 here, and 3 - 4
             // = -1 for the balls below.
             EXPECT_EQ(CPacketsReward::change().game_point, 400);
             // Only the low 32 bits of the 64-bit value 0x100000078 arrive, which is 120, so the
             // change is 120 - 50 = 70.
             EXPECT_EQ(club().Exp, 0x78);
             EXPECT_EQ(CPacketsReward::change().Exp, 0x78 - 50);
             EXPECT_EQ(S().level_status, 1);
             EXPECT_EQ(S().lv_gp, 500);
             // The value stops at 100 although the reply carries 130.
             EXPECT_EQ(team().team_work, 100);
             EXPECT_EQ(club().ball_all, 3);
             EXPECT_EQ(CPacketsReward::change().ball_all, -1);
             EXPECT_TRUE(net->mission_flg);
             EXPECT_TRUE(net->daily_mission_flg);
         }},
        {"stage reward", API_JQ_CS_INFO_CHALLENGE_INDEMN,
         [this] {
             S().stage_seq = 104;
             S().stage_item_slot_seq = 2;
             club().Dia = 5;
         },
         Bytes().s32(104).s32(2),
         Bytes()
             .s32(25)
             .s32(300)
             .s32(9)
             .s8(3)
             .u8(0)
             .u8(2)
             .raw(ItemRecord(4, 2, 307000, 2))
             .u8(1)
             .raw(CardRecord(61, 100103, 5003))
             .u8(1),
         [this] {
             EXPECT_EQ(club().Dia, 25);
             EXPECT_EQ(CPacketsReward::change().Dia, 20);
             EXPECT_EQ(club().game_point, 300);
             EXPECT_EQ(club().ball_all, 9);
             // The reply lists three rewards: status 0 with nothing behind it, status 2 with an
             // item record and status 1 with a card record. One item and one card must come out,
             // which also shows that the empty entry took a single byte.
             ASSERT_EQ(club().inventory[2].size(), 1u);
             ASSERT_EQ(net->received_cards.size(), 1u);
             const tagPlayerInfo& c = net->received_cards[0];
             EXPECT_EQ(c.preset_group[1], 2);
             EXPECT_EQ(c.player_first_skill, -1);
             EXPECT_EQ(c.player_captain_skill_lv, 1);
             EXPECT_TRUE(net->mission_flg);
         }},
        {"match start", API_JQ_CS_START_CH_LEAGUE,
         [this] {
             Ladder(2, 2);
             // Match index 2 of stage 2 has the number 10 * 2 + 2 = 22, which the request must
             // carry.
             club().episode_match_index = 2;
             club().ball_all = 5;
         },
         Bytes().s32(102).s32(22), Bytes().s32(4).s64(1700000500),
         [this] {
             EXPECT_EQ(club().ball_all, 4);
             EXPECT_EQ(CPacketsReward::change().ball_all, -1);
             EXPECT_EQ(club().ball_time, 1700000500);
         }},
        {"ladder", API_JQ_CS_INFO_CH_LEAGUE,
         [this] {
             Ladder(4, 1);
             // Starts at 1 so that the check can see the ladder reply set it back to 0.
             S().new_stage_cleared = 1;
         },
         "",
         Bytes()
             .u16(2)
             .u16(101)
             .u8(1)
             .u8(1)
             .u8(0)
             .u8(0)
             .u16(2)
             .s16(3)
             .s16(1)
             .u8(1)
             .s8(0)
             .s16(5)
             .s16(0)
             .u8(3)
             .s8(1)
             .u16(102)
             .u8(0)
             .u8(0)
             .u8(0)
             .u8(1)
             .u16(1)
             .s16(0)
             .s16(0)
             .u8(0)
             .s8(0),
         [this] {
             EXPECT_EQ(S().new_stage_cleared, 0);
             ASSERT_EQ(club().episode_list.size(), 2u);
             const tagCEpisodeInfo& a = club().episode_list[0];
             EXPECT_EQ(a.episode_seq, 101);
             EXPECT_EQ(a.episode_play_clear_re, 1);
             EXPECT_EQ(a.episode_indemn_1_status, 1);
             ASSERT_EQ(a.matches.size(), 2u);
             EXPECT_EQ(a.matches[1].episode_my_score, 5);
             EXPECT_EQ(a.contract_check, 1);
             // The sum is added up from the matches, 1 + 3, and the maximum is three for each of
             // the two matches, 6.
             EXPECT_EQ(a.trophy_sum, 4);
             EXPECT_EQ(a.trophy_max, 6);
             // The reply replaces the whole list, so the need of 4 and the match numbers that
             // Ladder had set are gone and read as 0.
             EXPECT_EQ(a.trophy_need, 0);
             EXPECT_EQ(a.matches[0].club_seq, 0);
             EXPECT_EQ(club().episode_list[1].episode_indemn_3_status, 1);
             EXPECT_EQ(club().episode_list[1].contract_check, 0);
             // One leading stage is cleared, and the count goes one past it: 1 + 1 = 2.
             EXPECT_EQ(club().episode_clear_count, 2);
         }},
    });
}

// In these rows a draw or a loss earns 0, a win by two goals 1, by three goals 2 and by five goals
// 3. The sum grows only by what a match gains over its earlier best, so the last row adds nothing.
TEST_F(ChallengePackets, TrophiesOfAResult) {
    ConnectNow();
    struct Row {
        int own, opp, before;
        int want, wantSum;
    };
    const Row rows[] = {
        {2, 2, 0, 0, 0}, {1, 3, 0, 0, 0}, {3, 1, 0, 1, 1},
        {4, 1, 0, 2, 2}, {6, 1, 0, 3, 3}, {3, 0, 3, 3, 3},  // a weaker win after a 6:0 keeps 3 and adds nothing
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.own) + ":" + std::to_string(row.opp));
        Ladder(1, 1);
        // A need of 99 is out of reach, so no row clears the stage and the cleared byte stays 0.
        Stage().trophy_need = 99;
        Match().episode_trophy_num = row.before;
        Stage().trophy_sum = row.before;
        Score(row.own, row.opp);
        server->expect(API_JQ_CS_UPDATE_RESULT_CH_SCORE)
            .check([](const gameserver::Frame& f) {
                // Four 32-bit fields fill bytes 0 to 15, so byte 16 is the cleared byte; with the
                // 32-bit opponent id behind it the body has 21 bytes.
                return f.body.size() == 21 && f.body[16] == 0 ? std::string() : "cleared or wrong size";
            })
            .reply(API_JQ_SC_UPDATE_RESULT_CH_SCORE, -20);
        // The server answers with an error, so the trophies checked below can only come from the
        // client's own step before the reply.
        net->Send(API_JQ_CS_UPDATE_RESULT_CH_SCORE);
        EXPECT_EQ(Match().episode_trophy_num, row.want);
        EXPECT_EQ(Stage().trophy_sum, row.wantSum);
    }
}

// A 5:0 win earns 3 trophies, exactly the need, so each row clears its stage. The count normally
// moves to level + 1, as from 47 to 48 or from 5 to 6, but at level 48 it stays at 48.
TEST_F(ChallengePackets, ClearingTheLastStages) {
    ConnectNow();
    struct Row {
        const char* name;
        int level;
        bool clearedBefore;
        bool wantNew;
        int wantCount;
    };
    const Row rows[] = {
        {"stage 47 announces its first clear", 47, false, true, 48},
        {"stage 48 is cleared without an announcement", 48, false, false, 48},
        {"a stage cleared before", 5, true, false, 6},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Without the reset, the announcement flag set by the first row would still be 1 in the
        // next one, which expects 0.
        ResetState();
        Ladder(50, row.level);
        Stage().trophy_need = 3;
        Stage().episode_play_clear_re = row.clearedBefore ? 1 : 0;
        Score(5, 0);
        server->expect(API_JQ_CS_UPDATE_RESULT_CH_SCORE).reply(API_JQ_SC_UPDATE_RESULT_CH_SCORE, 0);
        net->Send(API_JQ_CS_UPDATE_RESULT_CH_SCORE);
        EXPECT_EQ(Stage().episode_play_clear_re, 1);
        EXPECT_EQ(S().new_stage_cleared, row.wantNew ? 1 : 0);
        EXPECT_EQ(club().episode_clear_count, row.wantCount);
    }
}

// The count is the number of cleared stages before the first uncleared one, plus one, but no more
// than the list holds. {1, 1, 0, 1} gives 2 + 1 = 3, the later cleared stage being ignored, and
// five cleared stages out of five give 5.
TEST_F(ChallengePackets, LadderClearCount) {
    ConnectNow();
    struct Row {
        const char* name;
        std::vector<uint8_t> cleared;
        int want;
    };
    const Row rows[] = {
        {"empty", {}, 0},
        {"first not cleared", {0, 1, 1}, 1},
        {"two leading cleared", {1, 1, 0, 1}, 3},
        {"all five cleared", {1, 1, 1, 1, 1}, 5},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Bytes b;
        b.u16(row.cleared.size());
        // Each stage takes 8 bytes here: the serial, the cleared byte, three more status bytes and
        // a match count of 0, so no match records follow.
        for (std::size_t s = 0; s < row.cleared.size(); ++s) b.u16(201 + s).u8(row.cleared[s]).u8(0).u8(0).u8(0).u16(0);
        server->expect(API_JQ_CS_INFO_CH_LEAGUE).reply(API_JQ_SC_INFO_CH_LEAGUE, 0, b);
        net->Send(API_JQ_CS_INFO_CH_LEAGUE);
        EXPECT_EQ(club().episode_list.size(), row.cleared.size());
        EXPECT_EQ(club().episode_clear_count, row.want);
    }

    // Counts far beyond the reply read only what the bytes can hold: the stage and its one match, then a stage
    // whose bytes are partly there (here: none of its own) reads as zeros.
    server->expect(API_JQ_CS_INFO_CH_LEAGUE)
        .reply(API_JQ_SC_INFO_CH_LEAGUE, 0,
               Bytes().u16(60000).u16(7).u8(0).u8(0).u8(0).u8(0).u16(60000).s16(1).s16(0).u8(1).s8(0));
    net->Send(API_JQ_CS_INFO_CH_LEAGUE);
    ASSERT_EQ(club().episode_list.size(), 2u);
    EXPECT_EQ(club().episode_list[0].matches.size(), 1u);
    EXPECT_EQ(club().episode_list[1].episode_seq, 0);
    EXPECT_TRUE(club().episode_list[1].matches.empty());
}

TEST_F(ChallengePackets, StageRewardKinds) {
    ConnectNow();
    // Statuses 0 and 2: one byte, then a status byte and an item record.
    server->expect(API_JQ_CS_INFO_CHALLENGE_INDEMN)
        .reply(API_JQ_SC_INFO_CHALLENGE_INDEMN, 0,
               Bytes().s32(0).s32(0).s32(0).s8(2).u8(0).u8(2).raw(ItemRecord(4, 0, 301000, 6)).u8(1));
    net->Send(API_JQ_CS_INFO_CHALLENGE_INDEMN);
    // The record's second value, 0, picks the inventory list, and its last value is the count of
    // 6.
    ASSERT_EQ(club().inventory[0].size(), 1u);
    EXPECT_EQ(club().inventory[0][0].item_count, 6);
    EXPECT_TRUE(net->received_cards.empty());
    EXPECT_TRUE(net->mission_flg);
    EXPECT_EQ(CPacketsChallenge::kStageRewardCount, 2u);
}

TEST_F(ChallengePackets, NoStageBeingPlayed) {
    ConnectNow();
    // Indexes that name no stage: the report carries zeros for them and changes no ladder.
    Ladder(2, 0);
    Score(3, 0);
    server->expect(API_JQ_CS_UPDATE_RESULT_CH_SCORE)
        .body(Bytes().s32(0).s32(0).s32(3).s32(0).u8(0).s32(3003))
        .reply(API_JQ_SC_UPDATE_RESULT_CH_SCORE, 0, Bytes().u8(1).u8(2));
    net->Send(API_JQ_CS_UPDATE_RESULT_CH_SCORE);
    // The reply brings trophies, but with no current stage they must not land on one of the two
    // existing stages.
    for (const tagCEpisodeInfo& e : club().episode_list) EXPECT_EQ(e.trophy_sum, 0);
}

}  // namespace
