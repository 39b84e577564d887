// The legend-match league.
#include "Packets2Legend.h"

#include <cstring>

#include "CClubInfoManager.h"
#include "CPacketReader.h"
#include "CPacketWriter.h"
#include "Packets2Host.h"
#include "Packets2Links.h"

namespace {

// Sum of the fixed fields read per club: 4 + 2 + 2 + 64 + 72 + 4 + 4 and four 2-byte results make
// 160. Adding or removing a field in the loop means changing this number.
constexpr int kRankerBytes = 160;  // without the optional byte
// 4 + 64 + 2 + 4 + 4 + 1 + 1, as read in ReadFixtures().
constexpr int kFixtureBytes = 80;
// 4 + 64 + 72 + 2 + 4 + 4 and three 2-byte results; the rank is not on the wire.
constexpr int kTopRankBytes = 156;

// Clears raw bytes, so it suits only plain records; a member such as std::string would be
// corrupted. The reference parameter makes sizeof give the record's size, not a pointer's.
template <class T>
void Zero(T& block) {
    std::memset(&block, 0, sizeof(block));
}

}  // namespace

Packets2Legend::Packets2Legend() {
    std::memset(slm_comment, 0, sizeof(slm_comment));
    Zero(slm_main);
    Zero(slm_top_rank);
    Zero(slm_team);
    Zero(slm_reward);
}

// The downcast is valid only because this object is a base of the one Packets2Host; a
// Packets2Legend created on its own must not call it.
Packets2Host& Packets2Legend::Host() {
    return static_cast<Packets2Host&>(*this);
}

// Limits the index to clubs the table can hold: with 40 clubs reported, 31 is the last valid
// index. A zero or negative count gives null, as it does between the main-data request and its
// reply.
tagSlmRanker* Packets2Legend::ChosenRanker() {
    const int count = slm_main.slm_user_count < kSlmTableClubs ? slm_main.slm_user_count : kSlmTableClubs;
    if (slm_ranker_index < 0 || slm_ranker_index >= count) return nullptr;
    return &slm_main.rankers[slm_ranker_index];
}

// The request has no body; building it clears the old table, so ChosenRanker() finds nothing until
// the reply is stored.
void Packets2Legend::API_JQ_CS_INFO_SLM_MAIN_DATA(CPacketWriter&) {
    Zero(slm_main);
}

void Packets2Legend::API_JQ_SC_INFO_SLM_MAIN_DATA(CPacketReader& r, int replyId) {
    tagSlmMain& m = slm_main;
    m.season_year = r.s32("season_year");
    m.season_count = r.s16("season_count");
    m.slm_kind = r.s8("slm_kind");
    m.slm_flag = r.s8("slm_flag");
    m.left_time = r.s64("left_time");
    m.slm_not_normal_play = r.s8("slm_not_normal_play");
    m.slm_status = r.s8("slm_status");
    m.slm_user_count = r.s32("slm_user_count");
    const bool votes = m.slm_status == 0;
    const bool matches = m.slm_status == 1;
    // Each record is one byte longer in status 0 (vote byte) or status 1 (match byte), so 161
    // instead of 160.
    const int count = r.count(NetWire{m.slm_user_count}, kRankerBytes + (votes || matches ? 1 : 0));
    for (int i = 0; i < count; ++i) {
        tagSlmRanker scratch;
        // Clubs beyond the table are parsed into a throwaway record, which keeps the reader in
        // step without writing past the array.
        tagSlmRanker& k = i < kSlmTableClubs ? m.rankers[i] : scratch;
        Zero(k);
        // These defaults remain when the record carries no such byte, which tells "not sent" apart
        // from a received 0.
        k.vote_status = -2;
        k.match_status = -1;
        k.uin = r.s32("ranker_uin");
        k.rank = r.s16("ranker_rank");
        k.emblem = r.s16("ranker_emblem");
        r.text("ranker_teamname", 64, k.teamname);
        r.text("ranker_comment", 72, k.comment);
        k.rank_league_point = r.s32("rank_league_point");
        k.vote_count = r.s32("ranker_vote_count");
        if (votes) k.vote_status = r.s8("vote_status");
        k.win = r.s16("win");
        k.draw = r.s16("draw");
        k.lose = r.s16("lose");
        k.now_point = r.s16("now_point");
        if (matches) k.match_status = r.s8("match_status");
    }
    Packets2Links::Notify(replyId);
}

void Packets2Legend::API_JQ_CS_TAKE_VOTE(CPacketWriter& w) {
    const tagSlmRanker* k = ChosenRanker();
    w.s32("uin", k ? k->uin : 0);
}

void Packets2Legend::API_JQ_SC_TAKE_VOTE(CPacketReader& r, int replyId) {
    Packets2Links::SetBalance(BAL_GP, r.s32("Gp"));
    // The reply does not name the club, so the vote is booked on whichever club slm_ranker_index
    // names now; the index must stay put between request and reply. The count is raised locally
    // rather than read.
    if (tagSlmRanker* k = ChosenRanker()) {
        k->vote_status = 0;
        ++k->vote_count;
    }
    Packets2Links::Notify(replyId);
}

void Packets2Legend::API_JQ_CS_INPUT_COMMENT(CPacketWriter& w) {
    w.text("slm_comment", 72, slm_comment);
}

void Packets2Legend::API_JQ_CS_INFO_SLM_TEAM_DATA(CPacketWriter& w) {
    const tagSlmRanker* k = ChosenRanker();
    w.s32("uin", k ? k->uin : 0);
    // Clearing slm_team does not disturb the choice above, which is looked up in slm_main.
    Zero(slm_team);
}

// Shared tail of both team replies; the caller must have read the header fields first. The raw
// wire count is kept in slm_team_count, so it can exceed the fixtures stored, and a loop over
// matches needs its own limit.
void Packets2Legend::ReadFixtures(CPacketReader& r, bool ended) {
    slm_team.slm_team_count = r.s32("slm_team_count");
    const int count = r.count(NetWire{slm_team.slm_team_count}, kFixtureBytes);
    for (int i = 0; i < count; ++i) {
        tagSlmMatch scratch;
        tagSlmMatch& f = i < kSlmFixtures ? slm_team.matches[i] : scratch;
        Zero(f);
        f.uin = r.s32("uin");
        r.text("other_teamname", 64, f.other_teamname);
        f.emblem = r.s16("emblem");
        f.my_score = r.s32("my_score");
        f.other_score = r.s32("other_score");
        f.win_status = r.s8("win_status");
        f.match_status = r.s8("match_status");
        // The byte is still read above, because the record has the same layout in both replies;
        // only its value is replaced.
        if (ended) f.match_status = -1;
    }
}

void Packets2Legend::API_JQ_SC_INFO_SLM_TEAM_DATA(CPacketReader& r, int replyId) {
    tagSlmTeam& t = slm_team;
    t.season_ended = 0;
    t.ranker_uin = r.s32("ranker_uin");
    t.ranker_emblem = r.s16("ranker_emblem");
    r.text("ranker_teamname", 64, t.ranker_teamname);
    t.win = r.s16("win");
    t.draw = r.s16("draw");
    t.lose = r.s16("lose");
    t.now_point = r.s16("now_point");
    t.goal_point = r.s32("goal_point");
    t.get_gp = r.s32("get_gp");
    t.get_slp = r.s32("get_slp");
    ReadFixtures(r, false);
    Packets2Links::Notify(replyId);
}

// Here the club comes from other_seq in a sibling part, not from the chosen row of the league
// table.
void Packets2Legend::API_JQ_CS_INFO_END_SLM_TEAM_DATA(CPacketWriter& w) {
    w.s32("uin", Host().other_seq);
    Zero(slm_team);
}

void Packets2Legend::API_JQ_SC_INFO_END_SLM_TEAM_DATA(CPacketReader& r, int replyId) {
    tagSlmTeam& t = slm_team;
    t.season_ended = 1;
    t.ranker_uin = r.s32("ranker_uin");
    t.ranker_emblem = r.s16("ranker_emblem");
    r.text("ranker_teamname", 64, t.ranker_teamname);
    t.win = r.s16("win");
    t.draw = r.s16("draw");
    t.lose = r.s16("lose");
    t.now_point = r.s16("now_point");
    t.goal_point = r.s32("goal_point");
    // An ended season's reply has no reward fields. They are marked -1 instead of read, since
    // reading them would swallow the fixture count that follows.
    t.get_gp = -1;
    t.get_slp = -1;
    ReadFixtures(r, true);
    Packets2Links::Notify(replyId);
}

void Packets2Legend::API_JQ_CS_START_SLM_LEAGUE_MATCH(CPacketWriter& w) {
    w.s32("other_seq", Host().other_seq);
}

void Packets2Legend::API_JQ_CS_END_SLM_LEAGUE_MATCH(CPacketWriter& w) {
    w.s32("other_seq", Host().other_seq);
    w.s32("my_score", Host().my_score);
    w.s32("other_score", Host().other_score);
}

void Packets2Legend::API_JQ_SC_END_SLM_LEAGUE_MATCH(CPacketReader& r, int replyId) {
    const NetWire teamWork = r.s32("team_work");
    // The value is read even without a club, and limited before narrowing to a byte: 130 is stored
    // as 100, not wrapped.
    if (CClubInfoManager* club = Packets2Links::Club())
        club->my_team.team_work = static_cast<uint8_t>(teamWork.clamp(0, 100));
    Packets2Links::Notify(replyId);
}

void Packets2Legend::API_JQ_CS_INFO_TOP_RANK(CPacketWriter&) {
    Zero(slm_top_rank);
}

void Packets2Legend::API_JQ_SC_INFO_TOP_RANK(CPacketReader& r, int replyId) {
    tagSlmTopRank& t = slm_top_rank;
    t.season_year = r.s32("season_year");
    t.season_count = r.s16("season_count");
    t.slm_team_count = r.s32("slm_team_count");
    const int count = r.count(NetWire{t.slm_team_count}, kTopRankBytes);
    for (int i = 0; i < count; ++i) {
        tagSlmRanker scratch;
        tagSlmRanker& k = i < kSlmTableClubs ? t.rankers[i] : scratch;
        Zero(k);
        // Rank follows arrival order, so the first record gets 1; the server's order must be kept.
        k.rank = static_cast<int16_t>(i + 1);
        k.uin = r.s32("uin");
        r.text("teamname", 64, k.teamname);
        r.text("comment", 72, k.comment);
        k.emblem = r.s16("ranker_emblem");
        // Sent as 32 bits but held in 16, so only the low half survives.
        k.now_point = static_cast<int16_t>(r.s32("slm_point").low16());
        k.vote_count = r.s32("vote_count");
        k.win = r.s16("win");
        k.draw = r.s16("draw");
        k.lose = r.s16("lose");
    }
    // Follows the list on the wire, so it reads correctly only if the loop has consumed the
    // surplus clubs too.
    t.left_time = r.s64("left_time");
    Packets2Links::Notify(replyId);
}

void Packets2Legend::API_JQ_CS_INFO_SLM_LEAGUE_INDEMN_ITEM(CPacketWriter&) {
    Zero(slm_reward);
}

void Packets2Legend::API_JQ_SC_INFO_SLM_LEAGUE_INDEMN_ITEM(CPacketReader& r, int replyId) {
    tagSlmReward& w = slm_reward;
    w.season_year = r.s32("season_year");
    w.season_count = r.s16("season_count");
    w.slm_status = r.s8("slm_status");
    w.ranker_rank = r.s16("ranker_rank");
    w.ranker_emblem = r.s16("ranker_emblem");
    r.text("ranker_teamname", 64, w.ranker_teamname);
    r.text("ranker_comment", 72, w.ranker_comment);
    w.win = r.s16("win");
    w.draw = r.s16("draw");
    w.lose = r.s16("lose");
    w.now_point = r.s16("now_point");
    w.get_slp = r.s32("get_slp");
    w.get_gp = r.s32("get_gp");
    // Cleared when the reward arrives, not when it is requested, so the flag stays set if no reply
    // comes.
    Packets2Links::SlmLeagueIndemItem() = false;
    Packets2Links::Notify(replyId);
}
