// Rank-league matches and the crash-recovery record of the running score.
#include "PacketsRank.h"

#include "CPacketTable.h"
#include "CYvNet.h"
#include "PacketsIds.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <string>

#include "CClubInfoManager.h"
#include "CPacketReader.h"
#include "CPacketWriter.h"
#include "GLVCrypto.h"
#include "PacketsLinks.h"
#include "PacketsReward.h"
#include "Rand.h"

namespace {

// Carries a rank-league match through its packets, from opponent search to result report, along
// with the season data, the opening checks and the reward lists. CheckRankingBefore turns the
// encrypted score record into win_status, the main-data request sends it, and the reply clears the
// record. Start and retry replies both end in StartTail, which applies grade and points and makes
// up the points of a computer opponent. The end request reports the score and its reply updates
// balances and standing. State is shared through CYvNet, above all rank_main and match_status.
// Grades are held one lower than they are sent.
const tagPacketRow kRankRows[] = {
    {API_JQ_CS_CANCEL_RANK_LEAGUE_MATCH, "CANCEL_RANK_LEAGUE_MATCH", &CPacketsRank::API_JQ_CS_CANCEL_RANK_LEAGUE_MATCH,
     &CPacketsRank::API_JQ_SC_CANCEL_RANK_LEAGUE_MATCH, kPacketTraced},
    {API_JQ_CS_INFO_RANK_LEAGUE_INDEMN_ITEM, "INFO_RANK_LEAGUE_INDEMN_ITEM",
     &CPacketsRank::API_JQ_CS_INFO_RANK_LEAGUE_INDEMN_ITEM, &CPacketsRank::API_JQ_SC_INFO_RANK_LEAGUE_INDEMN_ITEM,
     kPacketTraced},
    {API_JQ_CS_INFO_RANK_LEAGUE_MAIN_DATA_V2, "INFO_RANK_LEAGUE_MAIN_DATA_V2",
     &CPacketsRank::API_JQ_CS_INFO_RANK_LEAGUE_MAIN_DATA_V2, &CPacketsRank::API_JQ_SC_INFO_RANK_LEAGUE_MAIN_DATA_V2,
     kPacketTraced},
    {API_JQ_CS_START_RANK_LEAGUE_MATCH_V2, "START_RANK_LEAGUE_MATCH_V2",
     &CPacketsRank::API_JQ_CS_START_RANK_LEAGUE_MATCH_V2, &CPacketsRank::API_JQ_SC_START_RANK_LEAGUE_MATCH_V2,
     kPacketTraced},
    {API_JQ_CS_RETRY_START_RANK_LEAGUE_MATCH_V2, "RETRY_START_RANK_LEAGUE_MATCH_V2",
     &CPacketsRank::API_JQ_CS_RETRY_START_RANK_LEAGUE_MATCH_V2,
     &CPacketsRank::API_JQ_SC_RETRY_START_RANK_LEAGUE_MATCH_V2, kPacketTraced},
    {API_JQ_CS_END_RANK_LEAGUE_MATCH_V2, "END_RANK_LEAGUE_MATCH_V2", &CPacketsRank::API_JQ_CS_END_RANK_LEAGUE_MATCH_V2,
     &CPacketsRank::API_JQ_SC_END_RANK_LEAGUE_MATCH_V2, kPacketTraced},
    {API_JQ_CS_RANK_LEAGUE_TIME_CHECK, "RANK_LEAGUE_TIME_CHECK", &CPacketsRank::API_JQ_CS_RANK_LEAGUE_TIME_CHECK,
     &CPacketsRank::API_JQ_SC_RANK_LEAGUE_TIME_CHECK, kPacketTraced},
    {API_JQ_CS_RANK_LEAGUE_DAILY_CHECK, "RANK_LEAGUE_DAILY_CHECK", nullptr,
     &CPacketsRank::API_JQ_SC_RANK_LEAGUE_DAILY_CHECK, kPacketTraced},
};

constexpr int kTopRankersLooked = 3;  // the AI opponent stays below the first of the top three with points

}  // namespace

extern const tagPacketGroup kPacketGroupRank = {kRankRows, sizeof(kRankRows) / sizeof(kRankRows[0])};

// Grade 1 on the wire is held as 0, so it can serve as an index. A wire value of 0 becomes -1,
// which HasGrade rejects.
int CPacketsRank::HeldGrade(int64_t wire) {
    return static_cast<int>(wire - 1);
}

bool CPacketsRank::HasGrade(int held) {
    return held >= 0 && held < kGrades;
}

std::string CPacketsRank::MakeScoreRecord(int ownGoals, int opponentGoals) {
    char plain[64];
    // CheckRankingBefore parses with the same kRecordFormat and looks for kRecordTag in the text,
    // so the format must go on producing that tag. snprintf cuts an overlong text to the buffer
    // instead of writing past it.
    std::snprintf(plain, sizeof(plain), kRecordFormat, ownGoals, opponentGoals);
    return GLVCrypto::encrypt(plain);
}

void CPacketsRank::ResetRecord() {
    CPacketsLinks::SetSetting(kRecordKey, kRecordNone);
}

void CPacketsRank::CheckRankingBefore(CYvNet& net) {
    // Set first because the early returns below leave it as the answer: no record, or a text
    // without the tag, counts as draw or none.
    net.win_status = WIN_STATUS_DRAW_OR_NONE;
    const std::string stored = CPacketsLinks::Setting(kRecordKey, kRecordNone);
    if (stored == kRecordNone) return;
    const std::string plain = GLVCrypto::decrypt(stored);
    if (plain.find(kRecordTag) == std::string::npos) return;
    int own = 0;
    int opponent = 0;
    // Both scores start at 0, so a number that cannot be parsed counts as 0 goals.
    std::sscanf(plain.c_str(), kRecordFormat, &own, &opponent);
    // A record of 2 to 1 gives a win, 0 to 3 a loss. A 1 to 1 record gives the same value as
    // having no record.
    net.win_status = own > opponent ? WIN_STATUS_WIN : (own == opponent ? WIN_STATUS_DRAW_OR_NONE : WIN_STATUS_LOSS);
}

// Invents a standing for a computer opponent near the player's own. It reads now_grade and
// now_point from rank_main, so those must be up to date before the call.
void CPacketsRank::MakeAILeagueRankInfo(CYvNet& net) {
    // The points come from the server: the sums are made wide and the result kept within the point's range.
    auto inRange = [](int64_t v) {
        return static_cast<int32_t>(
            std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
    };
    net.other_rank_grade = net.rank_main.now_grade;
    // With 1000 points and a Rand result of 30 this gives 1000 + 50 - 30 = 1020.
    const int32_t p = inRange(int64_t{net.rank_main.now_point} + 50 - Rand(100));
    net.other_rank_point = p;
    const std::vector<tagRankLeagueTopClub>& top = net.top_rankers;
    // Goes from third place up to first and stops at the first entry with points. With 900, 800,
    // 700 and p = 750, third place decides and the opponent gets 699.
    for (int i = kTopRankersLooked - 1; i >= 0; --i) {
        // The list may hold fewer than three clubs; places beyond its end are passed over.
        if (i >= static_cast<int>(top.size())) continue;
        const int32_t point = top[static_cast<std::size_t>(i)].point;
        if (point == 0) continue;
        if (point < p) net.other_rank_point = inRange(int64_t{point} - 1);
        // Ends the search even if the points were not lowered, so one top club at most sets the
        // limit.
        break;
    }
    // A seq of -1 stands for no club above. The test uses the points as already lowered, so the
    // lower limit wins: from 699, a club above with 690 brings the opponent to 689.
    if (net.rank_main.above_ranker.seq != -1 && net.rank_main.above_ranker.point < net.other_rank_point)
        net.other_rank_point = inRange(int64_t{net.rank_main.above_ranker.point} - 1);
}

// Main data -----------------------------------------------------------------------------------------------------

void CPacketsRank::API_JQ_CS_INFO_RANK_LEAGUE_MAIN_DATA_V2(CYvNet& net, CPacketWriter& w) {
    // Both neighbours are copied before rank_main is reset below, which would wipe them; the
    // previous pair then stays available beside the new one.
    net.prev_above_ranker = net.rank_main.above_ranker;
    net.prev_under_ranker = net.rank_main.under_ranker;
    // Clears the whole standing, so until the reply arrives rank_main holds default values and not
    // the old season's.
    net.rank_main = tagRankMain{};
    w.u8("win_status", static_cast<uint8_t>(net.win_status));
}

void CPacketsRank::ReadNeighbour(CYvNet&, CPacketReader& r, const char* prefix, tagRankNeighbour& n) {
    char name[48];
    // Joins prefix and field, such as above_ranker and seq into above_ranker_seq. All names share
    // one buffer, so a returned pointer is good only until the next call; use one name per read.
    auto field = [&](const char* f) {
        std::snprintf(name, sizeof(name), "%s_%s", prefix, f);
        return name;
    };
    n.seq = r.s32(field("seq"));
    n.rank = r.s32(field("rank"));
    n.emblem = r.s16(field("emblem"));
    r.text(field("teamname"), 64, n.teamname);
    // A neighbour sent with grade 0 is held as -1, which fits because the member is signed.
    n.grade = static_cast<int8_t>(CPacketsRank::HeldGrade(r.u8(field("grade"))));
    n.point = r.s32(field("point"));
}

void CPacketsRank::API_JQ_SC_INFO_RANK_LEAGUE_MAIN_DATA_V2(CYvNet& net, CPacketReader& r, int replyId) {
    tagRankMain& m = net.rank_main;
    m.season_year = r.s32("season_year");
    m.season_count = r.s16("season_count");
    m.season_start_month = r.s16("season_start_month");
    m.season_start_day = r.s16("season_start_day");
    m.season_end_month = r.s16("season_end_month");
    m.season_end_day = r.s16("season_end_day");
    m.season_end_day_limit = r.s16("season_end_day_limit");
    m.last_season_count = r.s16("last_season_count");
    m.season_win = r.s32("season_win");
    m.season_draw = r.s32("season_draw");
    m.season_lose = r.s32("season_lose");
    m.now_grade = static_cast<int8_t>(CPacketsRank::HeldGrade(r.u8("now_grade")));
    m.now_grade_rank = r.s32("now_grade_rank");
    m.now_point = r.s32("now_point");
    // The two neighbours sit in the middle of the reply, above before under, so these calls cannot
    // move relative to the reads around them.
    ReadNeighbour(net, r, "above_ranker", m.above_ranker);
    ReadNeighbour(net, r, "under_ranker", m.under_ranker);
    m.friend_rank = r.s16("friend_rank");
    m.leftranktime = r.s64("leftranktime");
    if (CClubInfoManager* club = CPacketsLinks::Club()) {
        // The club's copy is unsigned, so a held grade of -1 appears there as 255.
        club->my_team.now_grade = static_cast<uint8_t>(m.now_grade);
        club->my_team.now_point = m.now_point;
    }
    // The record is dropped on the reply and not when the request is built, so a main-data request
    // that gets no answer leaves it for the next attempt.
    ResetRecord();
    net.NotifyReceive(replyId);
}

// Opponent search -----------------------------------------------------------------------------------------------

void CPacketsRank::API_JQ_CS_START_RANK_LEAGUE_MATCH_V2(CYvNet& net, CPacketWriter&) {
    // Clears the flag of an earlier search; the start reply sets it anew.
    net.first_rank_league = false;
}

void CPacketsRank::StartTail(CYvNet& net, int grade, int32_t point) {
    // While the search is still running, the grade and points in the reply are not applied and the
    // held standing stays.
    if (net.match_status != MATCH_SEARCHING) {
        net.rank_main.now_grade = static_cast<int8_t>(grade);
        net.rank_main.now_point = point;
        if (CClubInfoManager* club = CPacketsLinks::Club()) {
            club->my_team.now_grade = static_cast<uint8_t>(grade);
            club->my_team.now_point = point;
        }
    }
    // Has to follow the block above, since the opponent's points are derived from the now_point
    // just stored. An other_seq of -1 means no opponent was given, so none is made up.
    if (net.match_status == MATCH_COMPUTER_CLUB && net.other_seq != -1) MakeAILeagueRankInfo(net);
}

void CPacketsRank::API_JQ_SC_START_RANK_LEAGUE_MATCH_V2(CYvNet& net, CPacketReader& r, int replyId) {
    net.match_status = r.s32("match_status");
    net.match_seq = r.s32("match_seq");
    net.other_seq = r.s32("other_uin");
    // Grade and points wait in locals because StartTail decides from match_status whether they
    // count.
    const int grade = CPacketsRank::HeldGrade(r.u8("now_grade"));
    const int32_t point = r.s32("now_point");
    CPacketsLinks::SetBalance(BAL_BALL, r.s32("ball_all"));
    // Read outside the club test, as is the count below, so that the fields after them are found
    // at the right place even without a club manager.
    const int64_t ballTime = r.s64("ball_time");
    const int32_t plays = r.s32("rank_league_count");
    if (CClubInfoManager* club = CPacketsLinks::Club()) {
        club->ball_time = ballTime;
        club->rank_league_count = plays;
    }
    net.first_rank_league = r.flag("first_rank_league");
    StartTail(net, grade, point);
    net.NotifyReceive(replyId);
}

void CPacketsRank::API_JQ_CS_RETRY_START_RANK_LEAGUE_MATCH_V2(CYvNet& net, CPacketWriter& w) {
    // The retry reply brings no match number, so the one from the start reply goes on identifying
    // the match here, and in a cancel too.
    w.s32("match_seq", net.match_seq);
}

void CPacketsRank::API_JQ_SC_RETRY_START_RANK_LEAGUE_MATCH_V2(CYvNet& net, CPacketReader& r, int replyId) {
    // Must be set before StartTail, which bases both of its decisions on it.
    net.match_status = r.s32("match_status");
    net.other_seq = r.s32("A.I_seq");
    const int grade = CPacketsRank::HeldGrade(r.u8("now_grade"));
    const int32_t point = r.s32("now_point");
    StartTail(net, grade, point);
    net.NotifyReceive(replyId);
}

void CPacketsRank::API_JQ_CS_CANCEL_RANK_LEAGUE_MATCH(CYvNet& net, CPacketWriter& w) {
    w.s32("match_seq", net.match_seq);
}

void CPacketsRank::API_JQ_SC_CANCEL_RANK_LEAGUE_MATCH(CYvNet& net, CPacketReader& r, int replyId) {
    CPacketsLinks::SetBalance(BAL_BALL, r.s32("ball_all"));
    const int32_t plays = r.s32("rank_league_count");
    if (CClubInfoManager* club = CPacketsLinks::Club()) club->rank_league_count = plays;
    net.NotifyReceive(replyId);
}

// Result report -------------------------------------------------------------------------------------------------

void CPacketsRank::API_JQ_CS_END_RANK_LEAGUE_MATCH_V2(CYvNet& net, CPacketWriter& w) {
    const bool computer = net.match_status == MATCH_COMPUTER_CLUB;
    w.u8("other_kind", computer ? 1 : 0);
    // The meaning of this field depends on other_kind: for a computer club it carries the made-up
    // points, otherwise the opponent's number. A computer with 689 points is sent as kind 1 and
    // 689.
    w.s32("other_seq", computer ? net.other_rank_point : net.other_seq);
    w.s32("my_score", net.my_score);
    w.s32("other_score", net.other_score);
    // Primes the two balances that the reply later fills through SetPrimed; keep the pairs
    // matched.
    CPacketsLinks::Prime(BAL_GP);
    CPacketsLinks::Prime(BAL_EXP);
    CPacketsLinks::SetLevelStatus(0);
    ResetRecord();  // the match counts as reported once its report is built
}

void CPacketsRank::API_JQ_SC_END_RANK_LEAGUE_MATCH_V2(CYvNet& net, CPacketReader& r, int replyId) {
    CPacketsLinks::SetPrimed(BAL_GP, r.s32("gp"));
    // The total arrives as 64 bits, but the balance takes 32, so the low half is used.
    CPacketsLinks::SetPrimed(BAL_EXP, static_cast<int32_t>(r.s64("Exp_Total").low32()));
    CPacketsLinks::SetLevelStatus(r.s8("level_status"));
    // The value is not needed, but the read moves the reader to the next field. The other reads
    // without a target below are there for the same reason.
    r.s32("level");
    const NetWire teamWork = r.s32("team_work");
    CPacketsLinks::SetBalance(BAL_BALL, r.s32("ball_all"));
    net.rank_main.now_grade = static_cast<int8_t>(CPacketsRank::HeldGrade(r.u8("now_grade")));
    r.u8("best_grade");
    const int32_t point = r.s32("now_point");
    // Must run before now_point is overwritten on the next line, because the change is measured
    // against the points held before the match.
    net.rank_main.point_change = CPacketsReward::Delta(point, net.rank_main.now_point);
    net.rank_main.now_point = point;
    r.s32("best_point");
    r.s32("now_point_percent");
    net.rank_main.season_win = r.s32("season_win");
    net.rank_main.season_lose = r.s32("season_lose");
    r.s32("season_win_percent");
    r.s32("season_con_win");
    net.mission_flg = r.flag("mission_flg");
    r.s32("now_grade_rank");
    net.rank_main.season_draw = r.s32("season_draw");
    CPacketsLinks::SetLevelUpGp(r.u16("lv_gp"));
    net.daily_mission_flg = r.flag("daily_mission_flg");
    // Clamped to 0 to 100 before narrowing to eight bits; unclamped, a value of 300 would turn
    // into 44.
    if (CClubInfoManager* club = CPacketsLinks::Club())
        club->my_team.team_work = static_cast<uint8_t>(teamWork.clamp(0, 100));
    net.NotifyReceive(replyId);
}

// Checks and the season reward ----------------------------------------------------------------------------------

void CPacketsRank::API_JQ_CS_RANK_LEAGUE_TIME_CHECK(CYvNet& net, CPacketWriter&) {
    // Starts from open with no time left, which are the values in force until the reply changes
    // them.
    net.rank_league_open = 1;
    net.left_time = 0;
}

void CPacketsRank::API_JQ_SC_RANK_LEAGUE_TIME_CHECK(CYvNet& net, CPacketReader& r, int replyId) {
    const NetWire flag = r.s8("time_check_flg");
    // The flag is inverted: 0 becomes open (1) and 1 becomes closed (0). Without the test, a flag
    // of 2 would give 1 - 2 and wrap to 255; it counts as closed instead.
    net.rank_league_open = flag.low8() <= 1 ? static_cast<uint8_t>(1 - flag.low8()) : 0;
    // The remaining time is read only for a closed league; for an open one, left_time keeps the 0
    // set by the request.
    if (net.rank_league_open == 0) net.left_time = r.s64("left_time");
    net.NotifyReceive(replyId);
}

void CPacketsRank::API_JQ_SC_RANK_LEAGUE_DAILY_CHECK(CYvNet& net, CPacketReader& r, int replyId) {
    const int32_t plays = r.s32("rank_league_count");
    if (CClubInfoManager* club = CPacketsLinks::Club()) club->rank_league_count = plays;
    net.NotifyReceive(replyId);
}

void CPacketsRank::API_JQ_CS_INFO_RANK_LEAGUE_INDEMN_ITEM(CYvNet& net, CPacketWriter&) {
    // The reply appends to both lists, so without clearing them here a second request would show
    // the gifts twice.
    net.grade_indemn_items.clear();
    net.legend_indemn_items.clear();
}

void CPacketsRank::API_JQ_SC_INFO_RANK_LEAGUE_INDEMN_ITEM(CYvNet& net, CPacketReader& r, int replyId) {
    net.rank_grade = CPacketsRank::HeldGrade(r.s32("rank_grade"));
    net.rank_point = r.s32("rank_point");
    net.ranking = r.s32("ranking");
    auto readGifts = [&](const char* countName, std::vector<tagRankGift>& out) {
        // One gift takes 8 bytes, a 4-byte item id and a 4-byte count; this size must follow any
        // change to the fields read in the loop.
        const int count = r.count(r.u8(countName), 8);
        for (int i = 0; i < count; ++i) {
            tagRankGift gift;
            gift.item_seq = r.s32("itemid");
            gift.item_count = r.s32("itemcount");
            out.push_back(gift);
        }
    };
    // The grade gifts come first in the reply and the legend gifts directly after, so these two
    // calls cannot be swapped.
    readGifts("GradeIndemItemCount", net.grade_indemn_items);
    readGifts("LegendIndemItemCount", net.legend_indemn_items);
    net.NotifyReceive(replyId);
}
