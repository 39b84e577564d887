#pragma once
// One manager (coach) of the user, at its manage_seq 0..5 in the manager table.

#include <cstdint>

struct tagManageInfo {
    static constexpr int kCostumes = 8;  // costume item_seq 0..7
    uint8_t held;                        // 1 when the user holds this manager
    int32_t costume_dress;               // the costume worn
    uint8_t status;                      // as the server sends it
    uint8_t slot_seq;                    // as the server sends it
    int32_t job_time;                    // low 32 bits of the 64-bit job time
    int32_t costume_count;               // costumes in the last manager item reply
    uint8_t costume_items[kCostumes];    // 1 for each costume owned
};
