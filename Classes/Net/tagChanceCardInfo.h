#pragma once
// The chance-card table the result screen shows after a match: three cards face down, the row of the prize and
// the price of a redraw.

#include <cstdint>

struct tagChanceCardRow {
    int32_t item_type;
    int32_t item_id;
    int32_t item_count;
};

struct tagChanceCardInfo {
    static constexpr int kRows = 3;
    int32_t chosen_index;  // row of the prize, 0..2
    int32_t retry_dia;     // diamonds of a redraw
    tagChanceCardRow rows[kRows];
    uint8_t retry_status;  // 0 the first draw after a match, 1 a paid redraw; set by the result screen
};
