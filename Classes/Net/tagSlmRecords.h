#pragma once
// Legend-match league records: the league table (at most 32 clubs), one club's fixtures (at most 31), the final
// table and the season reward. Each record is a plain block zeroed by its request.

#include <cstdint>

struct tagSlmRanker {
    int32_t uin;  // user number
    int16_t rank;
    int16_t emblem;
    char teamname[65];  // 64 on the wire, terminated
    char comment[73];   // 72 on the wire, terminated
    int32_t rank_league_point;
    int32_t vote_count;
    int8_t vote_status;  // -2 when the reply carries none
    int16_t win;
    int16_t draw;
    int16_t lose;
    int16_t now_point;    // league points
    int8_t match_status;  // -1 when the reply carries none
};

struct tagSlmMatch {
    int32_t uin;  // the other club's user number
    char other_teamname[65];
    int32_t my_score;
    int32_t other_score;
    int8_t win_status;
    int8_t match_status;
    int16_t emblem;  // the other club's emblem
};

constexpr int kSlmTableClubs = 32;
constexpr int kSlmFixtures = 31;

struct tagSlmMain {
    int32_t season_year;
    int16_t season_count;
    int8_t slm_kind;
    int8_t slm_flag;
    int64_t left_time;
    int8_t slm_not_normal_play;
    int8_t slm_status;       // 0: records carry vote_status, 1: match_status
    int32_t slm_user_count;  // as received
    tagSlmRanker rankers[kSlmTableClubs];
};

struct tagSlmTopRank {
    int32_t season_year;
    int16_t season_count;
    int32_t slm_team_count;  // as received
    int64_t left_time;
    tagSlmRanker rankers[kSlmTableClubs];
};

struct tagSlmTeam {
    int32_t ranker_uin;
    int16_t ranker_emblem;
    char ranker_teamname[65];
    int16_t win;
    int16_t draw;
    int16_t lose;
    int16_t now_point;
    int32_t goal_point;
    int32_t get_gp;          // -1 for an ended season
    int32_t get_slp;         // -1 for an ended season
    uint8_t season_ended;    // 0 current season, 1 ended
    int32_t slm_team_count;  // as received
    tagSlmMatch matches[kSlmFixtures];
};

struct tagSlmReward {
    int8_t slm_status;
    int16_t ranker_rank;
    int16_t ranker_emblem;
    char ranker_teamname[65];
    char ranker_comment[73];
    int16_t win;
    int16_t draw;
    int16_t lose;
    int16_t now_point;
    int32_t get_slp;
    int32_t get_gp;
    int32_t season_year;
    int16_t season_count;
};
