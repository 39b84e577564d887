/*
 * Writes and reads the challenge-league packets around one shared ladder, episode_list in the club
 * manager. The ladder reply rebuilds that list; CurrentStage and CurrentMatch then pick a place in
 * it from episode_level and episode_match_index. The score report updates trophies and clear state
 * locally and leaves the old GP and experience in CPacketsReward::change(), where its reply picks
 * them up to work out the gains. A score reply therefore belongs after its report. Each reply
 * stores its values before NotifyReceive, so whoever is notified finds them in place.
 */
#include "PacketsChallenge.h"

#include <algorithm>

#include "CClubInfoManager.h"
#include "CGameData.h"
#include "CPacketReader.h"
#include "CPacketWriter.h"
#include "CYvNet.h"
#include "PacketsIds.h"
#include "CPacketTable.h"
#include "tagCEpisodeInfo.h"

namespace {

const tagPacketRow kChallengeRows[] = {
    {API_JQ_CS_UPDATE_RESULT_CH_SCORE, "UPDATE_RESULT_CH_SCORE", &CPacketsChallenge::API_JQ_CS_UPDATE_RESULT_CH_SCORE,
     &CPacketsChallenge::API_JQ_SC_UPDATE_RESULT_CH_SCORE, kPacketTraced},
    {API_JQ_CS_INFO_CHALLENGE_INDEMN, "INFO_CHALLENGE_INDEMN", &CPacketsChallenge::API_JQ_CS_INFO_CHALLENGE_INDEMN,
     &CPacketsChallenge::API_JQ_SC_INFO_CHALLENGE_INDEMN, kPacketTraced},
    {API_JQ_CS_START_CH_LEAGUE, "START_CH_LEAGUE", &CPacketsChallenge::API_JQ_CS_START_CH_LEAGUE,
     &CPacketsChallenge::API_JQ_SC_START_CH_LEAGUE, kPacketTraced},
    {API_JQ_CS_INFO_CH_LEAGUE, "INFO_CH_LEAGUE", &CPacketsChallenge::API_JQ_CS_INFO_CH_LEAGUE,
     &CPacketsChallenge::API_JQ_SC_INFO_CH_LEAGUE, kPacketTraced},
};

constexpr int kMaxTeamWork = 100;

CClubInfoManager& Club() {
    return *CClubInfoManager::sharedClubInfoManager();
}

}  // namespace

// A const object at namespace scope is private to its source file by default; extern makes the
// group visible to other files. The row count follows the array, so a new row needs no other
// change.
extern const tagPacketGroup kPacketGroupChallenge = {kChallengeRows,
                                                     sizeof(kChallengeRows) / sizeof(kChallengeRows[0])};

const tagRewardKind CPacketsChallenge::kStageRewards[] = {
    {1, REWARD_CARD},
    {2, REWARD_ITEM},
};
// Worked out here because the header declares the array without a size, so sizeof cannot be used
// on it elsewhere.
const std::size_t CPacketsChallenge::kStageRewardCount = sizeof(kStageRewards) / sizeof(kStageRewards[0]);

// episode_level counts from 1 and the list from 0: level 1 gives index 0, while level 0 gives -1
// and so null. The pointer leads into episode_list and must not be kept across a ladder reply,
// which clears that list.
tagCEpisodeInfo* CPacketsChallenge::CurrentStage() {
    CClubInfoManager& club = Club();
    const int32_t e = club.episode_level - 1;
    if (e < 0 || static_cast<std::size_t>(e) >= club.episode_list.size()) return nullptr;
    return &club.episode_list[static_cast<std::size_t>(e)];
}

// Unlike the level, episode_match_index already counts from 0. A result other than null also means
// that CurrentStage found a stage.
tagChallengeInfo* CPacketsChallenge::CurrentMatch() {
    tagCEpisodeInfo* stage = CurrentStage();
    const int32_t m = Club().episode_match_index;
    if (!stage || m < 0 || static_cast<std::size_t>(m) >= stage->matches.size()) return nullptr;
    return &stage->matches[static_cast<std::size_t>(m)];
}

// Requests ---------------------------------------------------------------------------------------------------------

void CPacketsChallenge::API_JQ_CS_UPDATE_RESULT_CH_SCORE(CYvNet& net, CPacketWriter& w) {
    CClubInfoManager& club = Club();
    const CGameData* game = CGameData::sharedGameData();
    tagCEpisodeInfo* stage = CurrentStage();
    tagChallengeInfo* match = CurrentMatch();
    const int32_t own = game->team_record[0].m_nGoal;
    const int32_t opp = game->team_record[1].m_nGoal;

    // Without a stage or match the sequence numbers go out as 0, but the fields are still written,
    // so the layout of the packet does not change.
    w.s32("episode_seq", stage ? stage->episode_seq : 0);
    w.s32("episode_match_seq", match ? match->club_seq : 0);
    if (match) {
        match->episode_my_score = static_cast<int16_t>(own);
        match->episode_ai_score = static_cast<int16_t>(opp);
    }
    w.s32("episode_my_score", own);
    w.s32("episode_ai_score", opp);
    net.new_stage_cleared = 0;

    // A weaker win never lowers the trophies of a match.
    if (match) {
        const int t = tagChallengeInfo::TrophiesOf(own, opp);
        if (t > match->episode_trophy_num) {
            // Adding just the difference keeps the sum in step with the match: going from 1 trophy
            // to 3 adds 2 to the stage.
            stage->trophy_sum += t - match->episode_trophy_num;
            match->episode_trophy_num = t;
        }
    }
    // Testing match is enough to protect stage as well, since a match is found through its stage.
    // The sum still meets the need on a replay, so a stage cleared before is reported as cleared
    // again.
    const bool cleared = match && stage->trophy_sum >= stage->trophy_need;
    if (cleared) {
        // Must be tested before episode_play_clear_re is set below, or no clear would count as the
        // first.
        if (!stage->episode_play_clear_re && club.episode_level <= kLastNewClearLevel) {
            net.new_stage_cleared = 1;
            club.episode_cleared = 1;
        }
        stage->episode_play_clear_re = 1;
        // Moves on by one at most per report. With level 5 and count 5 the count becomes 6;
        // replaying level 3 with count 5 leaves it, as 5 is not below 4. The first test stops this
        // step from raising the count above 48.
        if (club.episode_clear_count <= kLastNewClearLevel && club.episode_clear_count < club.episode_level + 1)
            ++club.episode_clear_count;
    }
    w.u8("episode_play_clear_re", cleared ? 1 : 0);
    w.s32("episode_ai_id", club.opp_team.club_id);

    // The reply turns these into the gains of the match.
    CPacketsReward::change().game_point = club.game_point;
    CPacketsReward::change().Exp = club.Exp;
    net.level_status = 0;
}

void CPacketsChallenge::API_JQ_CS_INFO_CHALLENGE_INDEMN(CYvNet& net, CPacketWriter& w) {
    w.s32("stage_seq", net.stage_seq);
    w.s32("stage_item_slot_seq", net.stage_item_slot_seq);
}

void CPacketsChallenge::API_JQ_CS_START_CH_LEAGUE(CYvNet&, CPacketWriter& w) {
    const tagCEpisodeInfo* stage = CurrentStage();
    const tagChallengeInfo* match = CurrentMatch();
    w.s32("episode_seq", stage ? stage->episode_seq : 0);
    w.s32("episode_match_seq", match ? match->club_seq : 0);
}

void CPacketsChallenge::API_JQ_CS_INFO_CH_LEAGUE(CYvNet& net, CPacketWriter&) {
    net.new_stage_cleared = 0;
}

// Replies ----------------------------------------------------------------------------------------------------------

void CPacketsChallenge::API_JQ_SC_UPDATE_RESULT_CH_SCORE(CYvNet& net, CPacketReader& r, int replyId) {
    CClubInfoManager& club = Club();
    tagBalanceChange& change = CPacketsReward::change();
    r.u8("match_result");  // not kept
    const uint8_t trophies = r.u8("get_trophy");
    const int32_t gp = r.s32("gp");
    const int32_t exp = static_cast<int32_t>(r.s64("Exp_Total").low32());
    net.level_status = r.u8("level_status");
    r.s32("level");  // not kept
    // The clamp comes before the narrowing cast: 130 becomes 100 and -5 becomes 0, where a bare
    // cast of -5 would give 251.
    club.my_team.team_work = static_cast<uint8_t>(r.s32("team_work").clamp(0, kMaxTeamWork));
    CPacketsReward::SetBalance(BALANCE_BALL, r.s32("ball_all"), true);
    net.mission_flg = r.flag("mission_flg");
    net.lv_gp = r.u16("lv_gp");
    net.daily_mission_flg = r.flag("daily_mission_flg");

    club.Exp = exp;
    // change.Exp is both input and result: it holds the total from before the match until this
    // line replaces it with the gain. The same goes for game_point below.
    change.Exp = CPacketsReward::Delta(exp, change.Exp);
    club.game_point = gp;
    change.game_point = CPacketsReward::Delta(gp, change.game_point);
    // The server's trophy count replaces the one the report worked out locally.
    if (tagChallengeInfo* match = CurrentMatch()) match->episode_trophy_num = trophies;
    net.NotifyReceive(replyId);
}

void CPacketsChallenge::API_JQ_SC_INFO_CHALLENGE_INDEMN(CYvNet& net, CPacketReader& r, int replyId) {
    CPacketsReward::SetBalance(BALANCE_DIA, r.s32("Dia"), true);
    CPacketsReward::SetBalance(BALANCE_GP, r.s32("Gp"), true);
    CPacketsReward::SetBalance(BALANCE_BALL, r.s32("Ball_All"), true);
    CPacketsReward::ApplyList(net, r, r.count(r.s8("stage_item_num"), 1), kStageRewards, kStageRewardCount);
    net.mission_flg = r.flag("mission_flg");
    net.NotifyReceive(replyId);
}

void CPacketsChallenge::API_JQ_SC_START_CH_LEAGUE(CYvNet& net, CPacketReader& r, int replyId) {
    CPacketsReward::SetBalance(BALANCE_BALL, r.s32("ball_all"), true);
    Club().ball_time = r.s64("ball_time");
    net.NotifyReceive(replyId);
}

void CPacketsChallenge::API_JQ_SC_INFO_CH_LEAGUE(CYvNet& net, CPacketReader& r, int replyId) {
    CClubInfoManager& club = Club();
    club.episode_list.clear();
    // The 8 bytes are two 16-bit numbers and four single-byte flags, the part each stage has even
    // without matches.
    const int stages = r.count(r.u16("episode_num"), kStageHeaderBytes);
    for (int s = 0; s < stages; ++s) {
        tagCEpisodeInfo stage;
        stage.episode_seq = r.u16("episode_seq");
        stage.episode_play_clear_re = r.u8("episode_play_clear_re").isSet() ? 1 : 0;
        stage.episode_indemn_1_status = r.u8("episode_indemn_1_status").isSet() ? 1 : 0;
        stage.episode_indemn_2_status = r.u8("episode_indemn_2_status").isSet() ? 1 : 0;
        stage.episode_indemn_3_status = r.u8("episode_indemn_3_status").isSet() ? 1 : 0;
        // A match takes 6 bytes: two 16-bit scores and two single bytes.
        const int matches = r.count(r.u16("episode_match_team_num"), kMatchBytes);
        for (int m = 0; m < matches; ++m) {
            tagChallengeInfo match;
            match.episode_my_score = r.s16("episode_my_score");
            match.episode_ai_score = r.s16("episode_ai_score");
            match.episode_trophy_num = r.u8("episode_trophy_num");
            match.contract_check_flg = r.s8("contract_check_flg");
            // One match with the flag at exactly 1 marks the whole stage.
            if (match.contract_check_flg == 1) stage.contract_check = 1;
            stage.trophy_sum += match.episode_trophy_num;
            stage.matches.push_back(match);
        }
        // Three trophies a match, so a stage of 5 matches can reach 15.
        stage.trophy_max = 3 * matches;
        club.episode_list.push_back(std::move(stage));
    }
    // The first stage not cleared yet, or the last one when every stage is.
    int leading = 0;
    while (leading < stages && club.episode_list[static_cast<std::size_t>(leading)].episode_play_clear_re) ++leading;
    // Counts from 1, like episode_level. Cleared, cleared, open gives leading 2 and count 3; with
    // all three cleared leading is 3 and min(4, 3) keeps the count at 3. An empty ladder gives 0.
    club.episode_clear_count = stages == 0 ? 0 : std::min(leading + 1, stages);
    net.NotifyReceive(replyId);
}
