#pragma once
// Rank-league matches (group 0x08): the main data with the report of a match that never reached the server, the
// opponent search (start, retry, cancel), the result report, the open-time and daily checks and the season reward.
// The running score of a rank-league match is kept enciphered under the settings key "grvd_d" ("NONE" when
// nothing is to be reported); CheckRankingBefore reads it, the main-data reply and the result report reset it.
// A part of the packet singleton: its members are the singleton's, its rows are listed in CPacketTable.

#include <cstdint>
#include <string>
#include <vector>

#include "tagRankRecords.h"

class CPacketReader;
class CYvNet;
class CPacketWriter;

class CPacketsRank {
public:
    static constexpr const char* kRecordKey = "grvd_d";
    static constexpr const char* kRecordNone = "NONE";
    static constexpr const char* kRecordTag = "QuivaZermo";
    static constexpr const char* kRecordFormat = "[%d-%d]QuivaZermo";  // own goals, opponent goals

    // Result of an unfinished match.
    enum { WIN_STATUS_WIN = 1, WIN_STATUS_DRAW_OR_NONE = 2, WIN_STATUS_LOSS = 3 };
    // Opponent search states.
    enum { MATCH_SEARCHING = 0, MATCH_USER_CLUB = 1, MATCH_COMPUTER_CLUB = 2 };

    // A 1-based rank-league grade from the wire, held 0-based: the value sent minus one, so a wire 0 is held as
    // "no grade" (-1 in the signed byte fields, 255 in the unsigned ones). Screens that index pictures with a grade
    // check it with HasGrade first.
    static int HeldGrade(int64_t wire);
    // A held grade that names one of the six grades (a byte field is read through int8_t, so 255 is -1).
    static bool HasGrade(int held);
    static constexpr int kGrades = 6;

    // The enciphered record of a running score (what the match board writes).
    static std::string MakeScoreRecord(int ownGoals, int opponentGoals);
    // win_status from "grvd_d"; the record stays until the main-data reply.
    static void CheckRankingBefore(CYvNet& net);
    // Rank values of a computer opponent near the user's.
    static void MakeAILeagueRankInfo(CYvNet& net);

    static void API_JQ_CS_INFO_RANK_LEAGUE_MAIN_DATA_V2(CYvNet& net, CPacketWriter& w);
    static void API_JQ_SC_INFO_RANK_LEAGUE_MAIN_DATA_V2(CYvNet& net, CPacketReader& r, int replyId);
    static void API_JQ_CS_START_RANK_LEAGUE_MATCH_V2(CYvNet& net, CPacketWriter& w);
    static void API_JQ_SC_START_RANK_LEAGUE_MATCH_V2(CYvNet& net, CPacketReader& r, int replyId);
    static void API_JQ_CS_RETRY_START_RANK_LEAGUE_MATCH_V2(CYvNet& net, CPacketWriter& w);
    static void API_JQ_SC_RETRY_START_RANK_LEAGUE_MATCH_V2(CYvNet& net, CPacketReader& r, int replyId);
    static void API_JQ_CS_CANCEL_RANK_LEAGUE_MATCH(CYvNet& net, CPacketWriter& w);
    static void API_JQ_SC_CANCEL_RANK_LEAGUE_MATCH(CYvNet& net, CPacketReader& r, int replyId);
    static void API_JQ_CS_END_RANK_LEAGUE_MATCH_V2(CYvNet& net, CPacketWriter& w);
    static void API_JQ_SC_END_RANK_LEAGUE_MATCH_V2(CYvNet& net, CPacketReader& r, int replyId);
    static void API_JQ_CS_RANK_LEAGUE_TIME_CHECK(CYvNet& net, CPacketWriter& w);
    static void API_JQ_SC_RANK_LEAGUE_TIME_CHECK(CYvNet& net, CPacketReader& r, int replyId);
    static void API_JQ_SC_RANK_LEAGUE_DAILY_CHECK(CYvNet& net, CPacketReader& r, int replyId);
    static void API_JQ_CS_INFO_RANK_LEAGUE_INDEMN_ITEM(CYvNet& net, CPacketWriter& w);
    static void API_JQ_SC_INFO_RANK_LEAGUE_INDEMN_ITEM(CYvNet& net, CPacketReader& r, int replyId);

    // The members of these packets (part of the packet singleton).
    struct State {
        int32_t win_status = WIN_STATUS_DRAW_OR_NONE;
        tagRankMain rank_main;
        tagRankNeighbour prev_above_ranker;
        tagRankNeighbour prev_under_ranker;
        int32_t match_status = MATCH_SEARCHING;
        int32_t match_seq = 0;
        int32_t other_seq = -1;        // user number, catalogue club id or -1 (also set by screens)
        int32_t other_rank_grade = 0;  // 0-based
        int32_t other_rank_point = 0;
        int32_t my_score = 0;
        int32_t other_score = 0;
        bool first_rank_league = false;
        uint8_t rank_league_open = 0;
        int64_t left_time = 0;   // s until the league opens
        int32_t rank_grade = 0;  // season reward, 0-based
        int32_t rank_point = 0;
        int32_t ranking = 0;
        std::vector<tagRankGift> grade_indemn_items;
        std::vector<tagRankGift> legend_indemn_items;
    };

private:
    static void ReadNeighbour(CYvNet& net, CPacketReader& r, const char* prefix, tagRankNeighbour& n);
    // What 2071 and 2073 share after their fields.
    static void StartTail(CYvNet& net, int grade, int32_t point);
    static void ResetRecord();
};
