#pragma once
// Rank-league rankings and reward tables (group 0x08): the season's top rankers, the friends ranked with the
// user among them, the legends of past seasons, and the grade and place reward tables. A part of the packet
// singleton: its members are the singleton's, its rows are listed in CPacketTable.

#include <cstdint>
#include <vector>

#include "tagRankRecords.h"

class CPacketReader;
class CYvNet;
class CPacketWriter;

class CPacketsRanking {
public:
    static constexpr int kGradeLists = 6;  // grades 1..6
    static constexpr int kPlaceLists = 9;  // places 1, 2, 3, 10, 20, 50, 100, 250, 500
    // Place thresholds of the place reward lists 1..8; any other place goes to list 0.
    static constexpr int16_t kPlaceThresholds[kPlaceLists] = {1, 2, 3, 10, 20, 50, 100, 250, 500};

    // List index of a grade reward entry and of a place reward entry.
    static int GradeList(int wireGrade);
    static int PlaceList(int place);
    // year and month_count for the k-th season back (k = 1 the season before the current one).
    static void ChooseLegendSeason(CYvNet& net, int k);

    static void API_JQ_SC_INFO_RANK_LEAGUE_RANKING(CYvNet& net, CPacketReader& r, int replyId);
    static void API_JQ_CS_INFO_RANK_LEAGUE_LEGEND(CYvNet& net, CPacketWriter& w);
    static void API_JQ_SC_INFO_RANK_LEAGUE_LEGEND(CYvNet& net, CPacketReader& r, int replyId);
    static void API_JQ_CS_INFO_RANK_LEAGUE_GIFT(CYvNet& net, CPacketWriter& w);
    static void API_JQ_SC_INFO_RANK_LEAGUE_GIFT(CYvNet& net, CPacketReader& r, int replyId);
    static void API_JQ_CS_INFO_RANK_LEAGUE_LEGEND_GIFT(CYvNet& net, CPacketWriter& w);
    static void API_JQ_SC_INFO_RANK_LEAGUE_LEGEND_GIFT(CYvNet& net, CPacketReader& r, int replyId);

    // The members of these packets (part of the packet singleton).
    struct State {
        std::vector<tagRankLeagueTopClub> top_rankers;
        std::vector<tagRankLeagueFriend> friend_rankers;  // the user among them, higher points first
        int32_t year = 0;                                 // season the legend request asks for
        int32_t month_count = 0;
        std::vector<std::vector<tagRankLeagueLegend>> legend_seasons;  // one list per legend reply
        std::vector<std::vector<tagRankGift>> rank_gift_table = std::vector<std::vector<tagRankGift>>(kGradeLists);
        std::vector<std::vector<tagRankGift>> legend_gift_table = std::vector<std::vector<tagRankGift>>(kPlaceLists);
    };
};
