#pragma once
// The legend-match league (group 0x0B): the league table with comments and votes, a vote, the user's comment, a
// club's fixtures of the current or an ended season, the league match start and report, the final table and the
// season reward. The tables hold at most 32 clubs and 31 fixtures; surplus records are read and dropped. A part
// of the packet singleton: its members are the singleton's, its rows are listed in CPacketTable.

#include <cstdint>

#include "tagSlmRecords.h"

class CPacketReader;
class CYvNet;
class CPacketWriter;

class CPacketsLegend {
public:
    static void API_JQ_CS_INFO_SLM_MAIN_DATA(CYvNet& net, CPacketWriter& w);
    static void API_JQ_SC_INFO_SLM_MAIN_DATA(CYvNet& net, CPacketReader& r, int replyId);
    static void API_JQ_CS_TAKE_VOTE(CYvNet& net, CPacketWriter& w);
    static void API_JQ_SC_TAKE_VOTE(CYvNet& net, CPacketReader& r, int replyId);
    static void API_JQ_CS_INPUT_COMMENT(CYvNet& net, CPacketWriter& w);
    static void API_JQ_CS_INFO_SLM_TEAM_DATA(CYvNet& net, CPacketWriter& w);
    static void API_JQ_SC_INFO_SLM_TEAM_DATA(CYvNet& net, CPacketReader& r, int replyId);
    static void API_JQ_CS_START_SLM_LEAGUE_MATCH(CYvNet& net, CPacketWriter& w);
    static void API_JQ_CS_END_SLM_LEAGUE_MATCH(CYvNet& net, CPacketWriter& w);
    static void API_JQ_SC_END_SLM_LEAGUE_MATCH(CYvNet& net, CPacketReader& r, int replyId);
    static void API_JQ_CS_INFO_TOP_RANK(CYvNet& net, CPacketWriter& w);
    static void API_JQ_SC_INFO_TOP_RANK(CYvNet& net, CPacketReader& r, int replyId);
    static void API_JQ_CS_INFO_SLM_LEAGUE_INDEMN_ITEM(CYvNet& net, CPacketWriter& w);
    static void API_JQ_SC_INFO_SLM_LEAGUE_INDEMN_ITEM(CYvNet& net, CPacketReader& r, int replyId);
    static void API_JQ_CS_INFO_END_SLM_TEAM_DATA(CYvNet& net, CPacketWriter& w);
    static void API_JQ_SC_INFO_END_SLM_TEAM_DATA(CYvNet& net, CPacketReader& r, int replyId);

    // The members of these packets (part of the packet singleton).
    struct State {
        int32_t slm_ranker_index = 0;  // club of the table the user chose
        char slm_comment[73] = {};     // the user's new comment (72 on the wire)
        tagSlmMain slm_main{};
        tagSlmTopRank slm_top_rank{};
        tagSlmTeam slm_team{};
        tagSlmReward slm_reward{};
    };

private:
    // The chosen club of the table, null when the index names none.
    static tagSlmRanker* ChosenRanker(CYvNet& net);
    // The fixtures of 2823 and 2833 (an ended season's are read with match_status -1).
    static void ReadFixtures(CYvNet& net, CPacketReader& r, bool ended);
};
