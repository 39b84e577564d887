#pragma once
// Elite cup records: the current stage with its bracket, the team the user entered, and the results of one cup
// day. Team names are 64 characters kept terminated.

#include <cstdint>
#include <vector>

struct tagEliteMain {
    int32_t status_seq = 0;   // stage: 0 registration, 3 round of 32, 4..6 bracket of 16, 7/8 final, 9/10 results
    int32_t emblem[32] = {};  // by bracket slot
    int32_t uin[16] = {};     // by slot, for the stages that carry it
    int32_t my_slot = -1;     // slot of the own club's name, -1 none
    char team_name[32][65] = {};
    std::vector<int32_t> advance_slots;  // slots of the clubs that went through
    int64_t LimitTime = 0;               // the received value plus 2
    int64_t NowServerTime = 0;           // as received
    uint8_t Joinded = 0;                 // 1 when the user entered this cup
};

struct tagMyEliteTeam {
    int32_t iTeamPower = 0;
    int32_t PlayerID[11] = {};
    int32_t pos_x[11] = {};
    int32_t pos_y[11] = {};
};

struct tagEliteCupHistoryInfo {
    uint8_t empty = 0;        // 1 for a placeholder day without data (the elite screen adds those)
    int32_t emblem8[8] = {};  // the last eight clubs
    char name8[8][65] = {};
    std::vector<int32_t> place_index;  // for places 1..4, the index 0..3 among the first four that holds it
    int32_t my_index = -1;             // index among the sixteen of the own club, -1 none
    int32_t stage16[16] = {};          // 1..4 final place, 8 out in the quarter-final, 16 out in the round of 16
    int32_t emblem16[16] = {};
    char name16[16][65] = {};
};
