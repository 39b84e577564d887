// The legend-match league.
#include "PacketsLegend.h"

#include <limits>

#include "CPacketTable.h"
#include "CYvNet.h"
#include "PacketsIds.h"

#include <cstring>

#include "CClubInfoManager.h"
#include "CPacketReader.h"
#include "CPacketWriter.h"
#include "PacketsLinks.h"

namespace {

// Each row ties a request id to its builder and the parser of its reply. INPUT_COMMENT and
// START_SLM_LEAGUE_MATCH carry no reply data this class keeps, so the shared ParseNotify takes
// their replies.
const tagPacketRow kLegendRows[] = {
    {API_JQ_CS_INFO_SLM_MAIN_DATA, "INFO_SLM_MAIN_DATA", &CPacketsLegend::API_JQ_CS_INFO_SLM_MAIN_DATA,
     &CPacketsLegend::API_JQ_SC_INFO_SLM_MAIN_DATA, kPacketTraced},
    {API_JQ_CS_TAKE_VOTE, "TAKE_VOTE", &CPacketsLegend::API_JQ_CS_TAKE_VOTE, &CPacketsLegend::API_JQ_SC_TAKE_VOTE,
     kPacketTraced},
    {API_JQ_CS_INPUT_COMMENT, "INPUT_COMMENT", &CPacketsLegend::API_JQ_CS_INPUT_COMMENT, &CPacketTable::ParseNotify,
     kPacketTraced},
    {API_JQ_CS_INFO_SLM_TEAM_DATA, "INFO_SLM_TEAM_DATA", &CPacketsLegend::API_JQ_CS_INFO_SLM_TEAM_DATA,
     &CPacketsLegend::API_JQ_SC_INFO_SLM_TEAM_DATA, kPacketTraced},
    {API_JQ_CS_START_SLM_LEAGUE_MATCH, "START_SLM_LEAGUE_MATCH", &CPacketsLegend::API_JQ_CS_START_SLM_LEAGUE_MATCH,
     &CPacketTable::ParseNotify, kPacketTraced},
    {API_JQ_CS_END_SLM_LEAGUE_MATCH, "END_SLM_LEAGUE_MATCH", &CPacketsLegend::API_JQ_CS_END_SLM_LEAGUE_MATCH,
     &CPacketsLegend::API_JQ_SC_END_SLM_LEAGUE_MATCH, kPacketTraced},
    {API_JQ_CS_INFO_TOP_RANK, "INFO_TOP_RANK", &CPacketsLegend::API_JQ_CS_INFO_TOP_RANK,
     &CPacketsLegend::API_JQ_SC_INFO_TOP_RANK, kPacketTraced},
    {API_JQ_CS_INFO_SLM_LEAGUE_INDEMN_ITEM, "INFO_SLM_LEAGUE_INDEMN_ITEM",
     &CPacketsLegend::API_JQ_CS_INFO_SLM_LEAGUE_INDEMN_ITEM, &CPacketsLegend::API_JQ_SC_INFO_SLM_LEAGUE_INDEMN_ITEM,
     kPacketTraced},
    {API_JQ_CS_INFO_END_SLM_TEAM_DATA, "INFO_END_SLM_TEAM_DATA", &CPacketsLegend::API_JQ_CS_INFO_END_SLM_TEAM_DATA,
     &CPacketsLegend::API_JQ_SC_INFO_END_SLM_TEAM_DATA, kPacketTraced},
};

// The sizes are sums of the field widths the loops below read, so a field added to a loop must be
// added here. For a club: uin 4, rank 2, emblem 2, name 64, comment 72, league points 4, votes 4
// and four 16-bit results make 160.
constexpr int kRankerBytes = 160;  // without the optional byte
constexpr int kFixtureBytes = 80;
constexpr int kTopRankBytes = 156;

// Takes the block by reference, so sizeof covers the whole record; given a pointer it would clear
// the pointer alone. Fit for plain data records, since memset runs no constructors.
template <class T>
void Zero(T& block) {
    std::memset(&block, 0, sizeof(block));
}

// The club and its standing that open both team replies, the running season's and an ended one's.
void ReadTeamStanding(CPacketReader& r, tagSlmTeam& t) {
    t.ranker_uin = r.s32("ranker_uin");
    t.ranker_emblem = r.s16("ranker_emblem");
    r.text("ranker_teamname", 64, t.ranker_teamname);
    t.win = r.s16("win");
    t.draw = r.s16("draw");
    t.lose = r.s16("lose");
    t.now_point = r.s16("now_point");
    t.goal_point = r.s32("goal_point");
}

}  // namespace

// A const at namespace scope is local to its source file by default; extern lets the packet table
// link to this group.
extern const tagPacketGroup kPacketGroupLegend = {kLegendRows, sizeof(kLegendRows) / sizeof(kLegendRows[0])};

tagSlmRanker* CPacketsLegend::ChosenRanker(CYvNet& net) {
    // slm_user_count keeps the server's number, which may exceed the stored clubs, so it is capped
    // first. With 40 clubs reported, index 31 gives the last stored club and index 35 gives null;
    // with an emptied table no index is valid.
    const int count = net.slm_main.slm_user_count < kSlmTableClubs ? net.slm_main.slm_user_count : kSlmTableClubs;
    if (net.slm_ranker_index < 0 || net.slm_ranker_index >= count) return nullptr;
    return &net.slm_main.rankers[net.slm_ranker_index];
}

void CPacketsLegend::API_JQ_CS_INFO_SLM_MAIN_DATA(CYvNet& net, CPacketWriter&) {
    // The request has no fields. Emptying the table here also sets the club count to 0, so
    // ChosenRanker returns null until the reply has filled it.
    Zero(net.slm_main);
}

void CPacketsLegend::API_JQ_SC_INFO_SLM_MAIN_DATA(CYvNet& net, CPacketReader& r, int replyId) {
    tagSlmMain& m = net.slm_main;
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
    // The vote byte is sent with status 0 and the match byte with status 1, never both: a record
    // is 161 bytes in those two states and 160 in any other.
    const int count = r.count(NetWire{m.slm_user_count}, kRankerBytes + (votes || matches ? 1 : 0));
    for (int i = 0; i < count; ++i) {
        tagSlmRanker scratch;
        // A club past the table's end is still parsed, into the scratch record, so the reader
        // moves on by a whole record.
        tagSlmRanker& k = i < kSlmTableClubs ? m.rankers[i] : scratch;
        Zero(k);
        // These stand for "not sent" when the status leaves the byte out. Zero alone would not do:
        // 0 is the value a vote reply stores in vote_status.
        k.vote_status = -2;
        k.match_status = -1;
        k.uin = r.s32("ranker_uin");
        k.rank = r.s16("ranker_rank");
        k.emblem = r.s16("ranker_emblem");
        r.text("ranker_teamname", 64, k.teamname);
        r.text("ranker_comment", 72, k.comment);
        k.rank_league_point = r.s32("rank_league_point");
        k.vote_count = r.s32("ranker_vote_count");
        // The optional byte sits in the middle of the record here, while match_status closes it.
        // Moving either read would shift the fields behind it.
        if (votes) k.vote_status = r.s8("vote_status");
        k.win = r.s16("win");
        k.draw = r.s16("draw");
        k.lose = r.s16("lose");
        k.now_point = r.s16("now_point");
        if (matches) k.match_status = r.s8("match_status");
    }
    net.NotifyReceive(replyId);
}

void CPacketsLegend::API_JQ_CS_TAKE_VOTE(CYvNet& net, CPacketWriter& w) {
    const tagSlmRanker* k = ChosenRanker(net);
    // With no club chosen the field still goes out, as 0, so the request keeps its length.
    w.s32("uin", k ? k->uin : 0);
}

void CPacketsLegend::API_JQ_SC_TAKE_VOTE(CYvNet& net, CPacketReader& r, int replyId) {
    // The balance is taken first and does not depend on the table: it is set even when no club is
    // chosen. The new vote is then counted locally, because the reply brings no vote count.
    CPacketsLinks::SetBalance(BAL_GP, r.s32("Gp"));
    if (tagSlmRanker* k = ChosenRanker(net)) {
        k->vote_status = 0;
        // The count came from the server: at the top of its range it stays there.
        if (k->vote_count < std::numeric_limits<int32_t>::max()) ++k->vote_count;
    }
    net.NotifyReceive(replyId);
}

void CPacketsLegend::API_JQ_CS_INPUT_COMMENT(CYvNet& net, CPacketWriter& w) {
    // The comment fills its 72 bytes: it is stored cut on a whole character, so no terminator is needed.
    w.text("slm_comment", 72, net.slm_comment, kFieldFillWidth);
}

void CPacketsLegend::API_JQ_CS_INFO_SLM_TEAM_DATA(CYvNet& net, CPacketWriter& w) {
    const tagSlmRanker* k = ChosenRanker(net);
    w.s32("uin", k ? k->uin : 0);
    // Drops the previous club's standing and fixtures, so they cannot show under the new club
    // while the reply is pending. The running club's uin comes from slm_main and is not touched.
    Zero(net.slm_team);
}

// Shared by both team replies, which end in the same fixture list. The stored slm_team_count is
// the number sent, not the number kept, so code that walks matches must cap it at kSlmFixtures.
void CPacketsLegend::ReadFixtures(CYvNet& net, CPacketReader& r, bool ended) {
    net.slm_team.slm_team_count = r.s32("slm_team_count");
    const int count = r.count(NetWire{net.slm_team.slm_team_count}, kFixtureBytes);
    for (int i = 0; i < count; ++i) {
        tagSlmMatch scratch;
        tagSlmMatch& f = i < kSlmFixtures ? net.slm_team.matches[i] : scratch;
        Zero(f);
        f.uin = r.s32("uin");
        r.text("other_teamname", 64, f.other_teamname);
        f.emblem = r.s16("emblem");
        f.my_score = r.s32("my_score");
        f.other_score = r.s32("other_score");
        f.win_status = r.s8("win_status");
        f.match_status = r.s8("match_status");
        // The byte is on the wire for an ended season too and has to be read to stay aligned; its
        // value is then replaced.
        if (ended) f.match_status = -1;
    }
}

void CPacketsLegend::API_JQ_SC_INFO_SLM_TEAM_DATA(CYvNet& net, CPacketReader& r, int replyId) {
    tagSlmTeam& t = net.slm_team;
    t.season_ended = 0;
    ReadTeamStanding(r, t);
    // Both gains lie between the standing and the fixtures in this reply. The ended season's reply
    // lacks them and stores -1 instead, so 0 can still mean a real gain of nothing.
    t.get_gp = r.s32("get_gp");
    t.get_slp = r.s32("get_slp");
    ReadFixtures(net, r, false);
    net.NotifyReceive(replyId);
}

void CPacketsLegend::API_JQ_CS_INFO_END_SLM_TEAM_DATA(CYvNet& net, CPacketWriter& w) {
    // The club is taken from other_seq here, not from the chosen row of the league table, so the
    // caller must set it before sending.
    w.s32("uin", net.other_seq);
    Zero(net.slm_team);
}

void CPacketsLegend::API_JQ_SC_INFO_END_SLM_TEAM_DATA(CYvNet& net, CPacketReader& r, int replyId) {
    tagSlmTeam& t = net.slm_team;
    t.season_ended = 1;
    ReadTeamStanding(r, t);
    t.get_gp = -1;
    t.get_slp = -1;
    ReadFixtures(net, r, true);
    net.NotifyReceive(replyId);
}

void CPacketsLegend::API_JQ_CS_START_SLM_LEAGUE_MATCH(CYvNet& net, CPacketWriter& w) {
    w.s32("other_seq", net.other_seq);
}

void CPacketsLegend::API_JQ_CS_END_SLM_LEAGUE_MATCH(CYvNet& net, CPacketWriter& w) {
    w.s32("other_seq", net.other_seq);
    w.s32("my_score", net.my_score);
    w.s32("other_score", net.other_score);
}

void CPacketsLegend::API_JQ_SC_END_SLM_LEAGUE_MATCH(CYvNet& net, CPacketReader& r, int replyId) {
    // Clamping comes before the narrowing to a byte: 300 becomes 100, where a bare cast would give
    // 44, and -5 becomes 0 instead of 251.
    const NetWire teamWork = r.s32("team_work");
    if (CClubInfoManager* club = CPacketsLinks::Club())
        club->my_team.team_work = static_cast<uint8_t>(teamWork.clamp(0, 100));
    net.NotifyReceive(replyId);
}

void CPacketsLegend::API_JQ_CS_INFO_TOP_RANK(CYvNet& net, CPacketWriter&) {
    Zero(net.slm_top_rank);
}

void CPacketsLegend::API_JQ_SC_INFO_TOP_RANK(CYvNet& net, CPacketReader& r, int replyId) {
    tagSlmTopRank& t = net.slm_top_rank;
    t.season_year = r.s32("season_year");
    t.season_count = r.s16("season_count");
    t.slm_team_count = r.s32("slm_team_count");
    const int count = r.count(NetWire{t.slm_team_count}, kTopRankBytes);
    for (int i = 0; i < count; ++i) {
        tagSlmRanker scratch;
        tagSlmRanker& k = i < kSlmTableClubs ? t.rankers[i] : scratch;
        Zero(k);
        // No rank is sent: the records arrive in rank order, so the first gets 1. The vote and
        // match states stay 0 in this table, unlike the -2 and -1 of the main one.
        k.rank = static_cast<int16_t>(i + 1);
        k.uin = r.s32("uin");
        r.text("teamname", 64, k.teamname);
        r.text("comment", 72, k.comment);
        k.emblem = r.s16("ranker_emblem");
        // The points take 4 bytes on the wire but share the 16-bit now_point of the main table, so
        // the low half is kept.
        k.now_point = static_cast<int16_t>(r.s32("slm_point").low16());
        k.vote_count = r.s32("vote_count");
        k.win = r.s16("win");
        k.draw = r.s16("draw");
        k.lose = r.s16("lose");
    }
    // This field follows the list, which is why the surplus clubs above must be read and not
    // skipped.
    t.left_time = r.s64("left_time");
    net.NotifyReceive(replyId);
}

void CPacketsLegend::API_JQ_CS_INFO_SLM_LEAGUE_INDEMN_ITEM(CYvNet& net, CPacketWriter&) {
    Zero(net.slm_reward);
}

void CPacketsLegend::API_JQ_SC_INFO_SLM_LEAGUE_INDEMN_ITEM(CYvNet& net, CPacketReader& r, int replyId) {
    tagSlmReward& w = net.slm_reward;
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
    // Cleared once the whole reward is stored and before the notification, so whoever is notified
    // finds the data and the flag in agreement.
    net.slm_league_indem_item = false;
    net.NotifyReceive(replyId);
}
