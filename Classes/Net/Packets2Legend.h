#pragma once
// The legend-match league (group 0x0B): the league table with comments and votes, a vote, the user's comment, a
// club's fixtures of the current or an ended season, the league match start and report, the final table and the
// season reward. The tables hold at most 32 clubs and 31 fixtures; surplus records are read and dropped. A part
// of the packet singleton (see Packets2Host).

#include <cstdint>

#include "tagSlmRecords.h"

class CPacketReader;
class CPacketWriter;
class Packets2Host;

class Packets2Legend {
public:
    Packets2Legend();

    void API_JQ_CS_INFO_SLM_MAIN_DATA(CPacketWriter& w);
    void API_JQ_SC_INFO_SLM_MAIN_DATA(CPacketReader& r, int replyId);
    void API_JQ_CS_TAKE_VOTE(CPacketWriter& w);
    void API_JQ_SC_TAKE_VOTE(CPacketReader& r, int replyId);
    void API_JQ_CS_INPUT_COMMENT(CPacketWriter& w);
    void API_JQ_CS_INFO_SLM_TEAM_DATA(CPacketWriter& w);
    void API_JQ_SC_INFO_SLM_TEAM_DATA(CPacketReader& r, int replyId);
    void API_JQ_CS_START_SLM_LEAGUE_MATCH(CPacketWriter& w);
    void API_JQ_CS_END_SLM_LEAGUE_MATCH(CPacketWriter& w);
    void API_JQ_SC_END_SLM_LEAGUE_MATCH(CPacketReader& r, int replyId);
    void API_JQ_CS_INFO_TOP_RANK(CPacketWriter& w);
    void API_JQ_SC_INFO_TOP_RANK(CPacketReader& r, int replyId);
    void API_JQ_CS_INFO_SLM_LEAGUE_INDEMN_ITEM(CPacketWriter& w);
    void API_JQ_SC_INFO_SLM_LEAGUE_INDEMN_ITEM(CPacketReader& r, int replyId);
    void API_JQ_CS_INFO_END_SLM_TEAM_DATA(CPacketWriter& w);
    void API_JQ_SC_INFO_END_SLM_TEAM_DATA(CPacketReader& r, int replyId);

    int32_t slm_ranker_index = 0;  // club of the table the user chose
    char slm_comment[73];          // the user's new comment (72 on the wire)
    tagSlmMain slm_main;
    tagSlmTopRank slm_top_rank;
    tagSlmTeam slm_team;
    tagSlmReward slm_reward;

private:
    Packets2Host& Host();
    // The chosen club of the table, null when the index names none.
    tagSlmRanker* ChosenRanker();
    // The fixtures of 2823 and 2833 (an ended season's are read with match_status -1).
    void ReadFixtures(CPacketReader& r, bool ended);
};
