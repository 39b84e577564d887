// Rank-league matches and the crash-recovery record of the running score.
#include "Packets2Rank.h"

#include <cstdio>
#include <string>

#include "CClubInfoManager.h"
#include "CPacketReader.h"
#include "CPacketWriter.h"
#include "GLVCrypto.h"
#include "Packets2Host.h"
#include "Packets2Links.h"
#include "PacketsReward.h"
#include "Rand.h"

namespace {

constexpr int kTopRankersLooked = 3;  // the AI opponent stays below the first of the top three with points

}  // namespace

Packets2Host& Packets2Rank::Host() {
    return static_cast<Packets2Host&>(*this);
}

std::string Packets2Rank::MakeScoreRecord(int ownGoals, int opponentGoals) {
    char plain[64];
    std::snprintf(plain, sizeof(plain), kRecordFormat, ownGoals, opponentGoals);
    return GLVCrypto::encrypt(plain);
}

void Packets2Rank::ResetRecord() {
    Packets2Links::SetSetting(kRecordKey, kRecordNone);
}

void Packets2Rank::CheckRankingBefore() {
    win_status = WIN_STATUS_DRAW_OR_NONE;
    const std::string stored = Packets2Links::Setting(kRecordKey, kRecordNone);
    if (stored == kRecordNone) return;
    const std::string plain = GLVCrypto::decrypt(stored);
    if (plain.find(kRecordTag) == std::string::npos) return;
    int own = 0;
    int opponent = 0;
    std::sscanf(plain.c_str(), kRecordFormat, &own, &opponent);
    win_status = own > opponent ? WIN_STATUS_WIN : (own == opponent ? WIN_STATUS_DRAW_OR_NONE : WIN_STATUS_LOSS);
}

void Packets2Rank::MakeAILeagueRankInfo() {
    other_rank_grade = rank_main.now_grade;
    const int32_t p = rank_main.now_point + 50 - Rand(100);
    other_rank_point = p;
    const std::vector<tagRankLeagueTopClub>& top = Host().top_rankers;
    for (int i = kTopRankersLooked - 1; i >= 0; --i) {
        if (i >= static_cast<int>(top.size())) continue;
        const int32_t point = top[static_cast<std::size_t>(i)].point;
        if (point == 0) continue;
        if (point < p) other_rank_point = point - 1;
        break;
    }
    if (rank_main.above_ranker.seq != -1 && rank_main.above_ranker.point < other_rank_point)
        other_rank_point = rank_main.above_ranker.point - 1;
}

// Main data -----------------------------------------------------------------------------------------------------

void Packets2Rank::API_JQ_CS_INFO_RANK_LEAGUE_MAIN_DATA_V2(CPacketWriter& w) {
    prev_above_ranker = rank_main.above_ranker;
    prev_under_ranker = rank_main.under_ranker;
    rank_main = tagRankMain{};
    w.u8("win_status", static_cast<uint8_t>(win_status));
}

void Packets2Rank::ReadNeighbour(CPacketReader& r, const char* prefix, tagRankNeighbour& n) {
    char name[48];
    auto field = [&](const char* f) {
        std::snprintf(name, sizeof(name), "%s_%s", prefix, f);
        return name;
    };
    n.seq = r.s32(field("seq"));
    n.rank = r.s32(field("rank"));
    n.emblem = r.s16(field("emblem"));
    r.text(field("teamname"), 64, n.teamname);
    n.grade = static_cast<int8_t>(Packets2Host::HeldGrade(r.u8(field("grade"))));
    n.point = r.s32(field("point"));
}

void Packets2Rank::API_JQ_SC_INFO_RANK_LEAGUE_MAIN_DATA_V2(CPacketReader& r, int replyId) {
    tagRankMain& m = rank_main;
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
    m.now_grade = static_cast<int8_t>(Packets2Host::HeldGrade(r.u8("now_grade")));
    m.now_grade_rank = r.s32("now_grade_rank");
    m.now_point = r.s32("now_point");
    ReadNeighbour(r, "above_ranker", m.above_ranker);
    ReadNeighbour(r, "under_ranker", m.under_ranker);
    m.friend_rank = r.s16("friend_rank");
    m.leftranktime = r.s64("leftranktime");
    if (CClubInfoManager* club = Packets2Links::Club()) {
        club->my_team.now_grade = static_cast<uint8_t>(m.now_grade);
        club->my_team.now_point = m.now_point;
    }
    ResetRecord();
    Packets2Links::Notify(replyId);
}

// Opponent search -----------------------------------------------------------------------------------------------

void Packets2Rank::API_JQ_CS_START_RANK_LEAGUE_MATCH_V2(CPacketWriter&) {
    first_rank_league = false;
}

void Packets2Rank::StartTail(int grade, int32_t point) {
    if (match_status != MATCH_SEARCHING) {
        rank_main.now_grade = static_cast<int8_t>(grade);
        rank_main.now_point = point;
        if (CClubInfoManager* club = Packets2Links::Club()) {
            club->my_team.now_grade = static_cast<uint8_t>(grade);
            club->my_team.now_point = point;
        }
    }
    if (match_status == MATCH_COMPUTER_CLUB && other_seq != -1) MakeAILeagueRankInfo();
}

void Packets2Rank::API_JQ_SC_START_RANK_LEAGUE_MATCH_V2(CPacketReader& r, int replyId) {
    match_status = r.s32("match_status");
    match_seq = r.s32("match_seq");
    other_seq = r.s32("other_uin");
    const int grade = Packets2Host::HeldGrade(r.u8("now_grade"));
    const int32_t point = r.s32("now_point");
    Packets2Links::SetBalance(BAL_BALL, r.s32("ball_all"));
    const int64_t ballTime = r.s64("ball_time");
    const int32_t plays = r.s32("rank_league_count");
    if (CClubInfoManager* club = Packets2Links::Club()) {
        club->ball_time = ballTime;
        club->rank_league_count = plays;
    }
    first_rank_league = r.flag("first_rank_league");
    StartTail(grade, point);
    Packets2Links::Notify(replyId);
}

void Packets2Rank::API_JQ_CS_RETRY_START_RANK_LEAGUE_MATCH_V2(CPacketWriter& w) {
    w.s32("match_seq", match_seq);
}

void Packets2Rank::API_JQ_SC_RETRY_START_RANK_LEAGUE_MATCH_V2(CPacketReader& r, int replyId) {
    match_status = r.s32("match_status");
    other_seq = r.s32("A.I_seq");
    const int grade = Packets2Host::HeldGrade(r.u8("now_grade"));
    const int32_t point = r.s32("now_point");
    StartTail(grade, point);
    Packets2Links::Notify(replyId);
}

void Packets2Rank::API_JQ_CS_CANCEL_RANK_LEAGUE_MATCH(CPacketWriter& w) {
    w.s32("match_seq", match_seq);
}

void Packets2Rank::API_JQ_SC_CANCEL_RANK_LEAGUE_MATCH(CPacketReader& r, int replyId) {
    Packets2Links::SetBalance(BAL_BALL, r.s32("ball_all"));
    const int32_t plays = r.s32("rank_league_count");
    if (CClubInfoManager* club = Packets2Links::Club()) club->rank_league_count = plays;
    Packets2Links::Notify(replyId);
}

// Result report -------------------------------------------------------------------------------------------------

void Packets2Rank::API_JQ_CS_END_RANK_LEAGUE_MATCH_V2(CPacketWriter& w) {
    const bool computer = match_status == MATCH_COMPUTER_CLUB;
    w.u8("other_kind", computer ? 1 : 0);
    w.s32("other_seq", computer ? other_rank_point : other_seq);
    w.s32("my_score", my_score);
    w.s32("other_score", other_score);
    Packets2Links::Prime(BAL_GP);
    Packets2Links::Prime(BAL_EXP);
    Packets2Links::SetLevelStatus(0);
    ResetRecord();  // the match counts as reported once its report is built
}

void Packets2Rank::API_JQ_SC_END_RANK_LEAGUE_MATCH_V2(CPacketReader& r, int replyId) {
    Packets2Links::SetPrimed(BAL_GP, r.s32("gp"));
    Packets2Links::SetPrimed(BAL_EXP, static_cast<int32_t>(r.s64("Exp_Total").low32()));
    Packets2Links::SetLevelStatus(r.s8("level_status"));
    r.s32("level");
    const NetWire teamWork = r.s32("team_work");
    Packets2Links::SetBalance(BAL_BALL, r.s32("ball_all"));
    rank_main.now_grade = static_cast<int8_t>(Packets2Host::HeldGrade(r.u8("now_grade")));
    r.u8("best_grade");
    const int32_t point = r.s32("now_point");
    rank_main.point_change = CPacketsReward::Delta(point, rank_main.now_point);
    rank_main.now_point = point;
    r.s32("best_point");
    r.s32("now_point_percent");
    rank_main.season_win = r.s32("season_win");
    rank_main.season_lose = r.s32("season_lose");
    r.s32("season_win_percent");
    r.s32("season_con_win");
    Packets2Links::SetMissionFlag(r.flag("mission_flg"));
    r.s32("now_grade_rank");
    rank_main.season_draw = r.s32("season_draw");
    Packets2Links::SetLevelUpGp(r.u16("lv_gp"));
    Packets2Links::SetDailyMissionFlag(r.flag("daily_mission_flg"));
    if (CClubInfoManager* club = Packets2Links::Club())
        club->my_team.team_work = static_cast<uint8_t>(teamWork.clamp(0, 100));
    Packets2Links::Notify(replyId);
}

// Checks and the season reward ----------------------------------------------------------------------------------

void Packets2Rank::API_JQ_CS_RANK_LEAGUE_TIME_CHECK(CPacketWriter&) {
    rank_league_open = 1;
    left_time = 0;
}

void Packets2Rank::API_JQ_SC_RANK_LEAGUE_TIME_CHECK(CPacketReader& r, int replyId) {
    const NetWire flag = r.s8("time_check_flg");
    rank_league_open = flag.low8() <= 1 ? static_cast<uint8_t>(1 - flag.low8()) : 0;
    if (rank_league_open == 0) left_time = r.s64("left_time");
    Packets2Links::Notify(replyId);
}

void Packets2Rank::API_JQ_SC_RANK_LEAGUE_DAILY_CHECK(CPacketReader& r, int replyId) {
    const int32_t plays = r.s32("rank_league_count");
    if (CClubInfoManager* club = Packets2Links::Club()) club->rank_league_count = plays;
    Packets2Links::Notify(replyId);
}

void Packets2Rank::API_JQ_CS_INFO_RANK_LEAGUE_INDEMN_ITEM(CPacketWriter&) {
    grade_indemn_items.clear();
    legend_indemn_items.clear();
}

void Packets2Rank::API_JQ_SC_INFO_RANK_LEAGUE_INDEMN_ITEM(CPacketReader& r, int replyId) {
    rank_grade = Packets2Host::HeldGrade(r.s32("rank_grade"));
    rank_point = r.s32("rank_point");
    ranking = r.s32("ranking");
    auto readGifts = [&](const char* countName, std::vector<tagRankGift>& out) {
        const int count = r.count(r.u8(countName), 8);
        for (int i = 0; i < count; ++i) {
            tagRankGift gift;
            gift.item_seq = r.s32("itemid");
            gift.item_count = r.s32("itemcount");
            out.push_back(gift);
        }
    };
    readGifts("GradeIndemItemCount", grade_indemn_items);
    readGifts("LegendIndemItemCount", legend_indemn_items);
    Packets2Links::Notify(replyId);
}
