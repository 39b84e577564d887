#pragma once
// One TOTO match of the server's list with the user's bet on it.

#include <cstdint>

struct tagTOTOInfo {
    int16_t yaer = 0;
    int16_t month = 0;
    int16_t day = 0;
    int32_t play_seq = 0;       // the match's number, sent back by the actions
    char team_1_name[65] = {};  // 64 on the wire, terminated
    char team_2_name[65] = {};
    int32_t team_1_emblem = 0;
    int32_t team_2_emblem = 0;
    int32_t team_1_score = 0;
    int32_t team_2_score = 0;
    int32_t team_1_penalty_score = 0;
    int32_t team_2_penalty_score = 0;
    int8_t batting_team_kind = 0;      // team_kind of the bet
    int32_t batting_ticket_count = 0;  // tickets staked
    int64_t left_batting_time = 0;     // as received
    int8_t status = 0;                 // 0 open, 1/2 closed, 3 decided, 4 cancelled
    float draw = 0.0f;                 // odds
    float team_1_win = 0.0f;
    float team_2_win = 0.0f;
};

// Outcomes of a bet (team_kind).
enum { TOTO_TEAM_1_WIN = 1, TOTO_TEAM_2_WIN = 2, TOTO_DRAW = 3 };
