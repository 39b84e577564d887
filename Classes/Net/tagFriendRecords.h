#pragma once
// Friend records: a friend with the user's record against him, a recommended club, a received gift ball and a
// friendly match. Team names are 64 characters kept terminated.

#include <cstdint>

struct tagFriendListInfo {
    int32_t friend_rank = 0;  // from the list; for an invited friend its index in the list
    int32_t friend_seq = 0;   // user number
    char friend_team_name[65] = {};
    int16_t friend_emblem = 0;
    int8_t ball_status = 0;  // 1 when a gift ball went to him today
    int8_t match_status = 0;
    int32_t match_win = 0;  // friendly matches of the user against him, each at most 998
    int32_t match_draw = 0;
    int32_t match_lose = 0;
    int8_t rank_league_emblem = 0;
    int32_t vip_grade = 0;
    int8_t rank_grade = 0;   // invitation reply only
    int32_t rank_point = 0;  // invitation reply only
};

struct tagFriendRecommendListInfo {
    int32_t friend_level = 0;
    int16_t friend_emblem = 0;
    char friend_team_name[65] = {};
};

struct tagFriendBallInfo {
    int16_t friend_emblem = 0;
    char friend_team_name[65] = {};
    int64_t recv_date = 0;   // as received
    int8_t ball_status = 0;  // 0 waiting, 1 taken
};

struct tagFriendMatchInfo {
    int32_t f_uin = 0;
    int16_t f_emblem = 0;
    char f_team_name[65] = {};
    int32_t my_score = 0;
    int32_t f_score = 0;
    int32_t gift_amount = 0;  // GP
    int8_t gift_status = 0;   // 2 once taken
    int64_t match_date = 0;   // as received
};
