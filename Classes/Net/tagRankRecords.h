#pragma once
// Rank-league records: the main data with the two neighbouring rankers, the ranking lists and the reward
// entries. Grades are held 0-based; team names are 64 characters kept terminated.

#include <cstdint>

struct tagRankNeighbour {
    int32_t seq = 0;  // user number, -1 none (as the server sends it)
    int32_t rank = 0;
    int16_t emblem = 0;
    char teamname[65] = {};
    int8_t grade = 0;  // 0-based
    int32_t point = 0;
};

// The main data of the rank league (cleared as a whole when the main-data request is built).
struct tagRankMain {
    int32_t season_year = 0;
    int16_t season_count = 0;  // season number within its year
    int16_t season_start_month = 0;
    int16_t season_start_day = 0;
    int16_t season_end_month = 0;
    int16_t season_end_day = 0;
    int16_t season_end_day_limit = 0;
    int16_t last_season_count = 0;
    int32_t season_win = 0;
    int32_t season_draw = 0;
    int32_t season_lose = 0;
    int8_t now_grade = 0;  // 0..5
    int32_t now_grade_rank = 0;
    int32_t now_point = 0;
    int32_t point_change = 0;  // rank points of the last reported match
    int16_t friend_rank = 0;   // 1-based place among the friends
    tagRankNeighbour above_ranker;
    tagRankNeighbour under_ranker;
    int64_t leftranktime = 0;
};

// One club of a ranking list: what the top, friend and legend lists all give of it.
struct tagRankLeagueClub {
    int32_t seq = 0;
    uint8_t rank = 0;
    int16_t emblem = 0;
    char teamname[65] = {};
    uint8_t grade = 0;  // 0-based
    int32_t point = 0;
};

struct tagRankLeagueTopClub : tagRankLeagueClub {
    uint8_t rank_emblem = 0;
    uint32_t vip_level = 0;
};

struct tagRankLeagueFriend : tagRankLeagueClub {};

struct tagRankLeagueLegend : tagRankLeagueClub {
    int32_t power = 0;  // club power
};

struct tagRankGift {
    int16_t grade = 0;  // the wire grade or place threshold of the entry
    int32_t item_seq = 0;
    int32_t item_count = 0;
};

// cmpPoint: a before b when b's point is lower.
inline bool cmpPoint(const tagRankLeagueFriend& a, const tagRankLeagueFriend& b) {
    return b.point < a.point;
}
