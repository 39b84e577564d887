#pragma once
// The logged-in user's account values as the user replies store them; cleared whole when the club is reset.

#include <cstdint>
#include <vector>

struct tagUserInfo {
    int32_t user_seq = 0;  // the user's number, also sent as user_uin
    int32_t Level = 0;
    int32_t Exp = 0;
    int32_t Dia = 0;
    int32_t game_point = 0;
    int32_t ball_space = 0;
    int32_t ball_all = 0;
    int64_t ball_time = 0;  // ball refill time as received
    int32_t review_status = 0;
    int32_t SLP = 0;  // legend-match points
    uint8_t dia_double_chance_status = 0;
    int32_t buy_dia_check = 0;
    int32_t ticket = 0;
    uint8_t quillon_paying = 0;
    int32_t rank_league_count = 0;
    int32_t low_contract = 0;
    int32_t middle_contract = 0;
    int32_t high_contract = 0;
    int32_t special_contract = 0;
    std::vector<uint32_t> buy_seq_list;  // purchase serials whose delivery is still to be confirmed
    int32_t MonthSeq = 0;                // monthly-item purchase still to be confirmed, 0 none
    int32_t result_retry_interval = 0;   // seconds between re-sends of pending purchase results
    int32_t result_retry_count = 0;      // quick re-sends left before the interval becomes 60 s
    int32_t main_manage_seq = 0;
    int32_t main_costume_dress = 0;
    int32_t player_capacity = 0;  // how many cards the user may hold
};
