#pragma once
// Rank-league rankings and reward tables (group 0x08): the season's top rankers, the friends ranked with the
// user among them, the legends of past seasons, and the grade and place reward tables. A part of the packet
// singleton (see Packets2Host).

#include <cstdint>
#include <vector>

#include "tagRankRecords.h"

class CPacketReader;
class CPacketWriter;
class Packets2Host;

class Packets2Ranking {
public:
    static constexpr int kGradeLists = 6;  // grades 1..6
    static constexpr int kPlaceLists = 9;  // places 1, 2, 3, 10, 20, 50, 100, 250, 500
    // Place thresholds of the place reward lists 1..8; any other place goes to list 0.
    static constexpr int16_t kPlaceThresholds[kPlaceLists] = {1, 2, 3, 10, 20, 50, 100, 250, 500};

    // List index of a grade reward entry and of a place reward entry.
    static int GradeList(int wireGrade);
    static int PlaceList(int place);
    // year and month_count for the k-th season back (k = 1 the season before the current one).
    void ChooseLegendSeason(int k);

    void API_JQ_SC_INFO_RANK_LEAGUE_RANKING(CPacketReader& r, int replyId);
    void API_JQ_CS_INFO_RANK_LEAGUE_LEGEND(CPacketWriter& w);
    void API_JQ_SC_INFO_RANK_LEAGUE_LEGEND(CPacketReader& r, int replyId);
    void API_JQ_CS_INFO_RANK_LEAGUE_GIFT(CPacketWriter& w);
    void API_JQ_SC_INFO_RANK_LEAGUE_GIFT(CPacketReader& r, int replyId);
    void API_JQ_CS_INFO_RANK_LEAGUE_LEGEND_GIFT(CPacketWriter& w);
    void API_JQ_SC_INFO_RANK_LEAGUE_LEGEND_GIFT(CPacketReader& r, int replyId);

    std::vector<tagRankLeagueTopClub> top_rankers;
    std::vector<tagRankLeagueFriend> friend_rankers;  // the user among them, higher points first
    int32_t year = 0;                                 // season the legend request asks for
    int32_t month_count = 0;
    std::vector<std::vector<tagRankLeagueLegend>> legend_seasons;  // one list per legend reply
    std::vector<std::vector<tagRankGift>> rank_gift_table = std::vector<std::vector<tagRankGift>>(kGradeLists);
    std::vector<std::vector<tagRankGift>> legend_gift_table = std::vector<std::vector<tagRankGift>>(kPlaceLists);

private:
    Packets2Host& Host();
};
