#pragma once
// One gift of the monthly attendance calendar.

#include <cstdint>

struct tagAttendItem {
    int8_t attendance_indemn_item_type;
    int32_t attendance_indemn_item_seq;
    int32_t attendance_indemn_item_num;
};
