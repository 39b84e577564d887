#pragma once
// One mission or daily mission as the mission lists hold it.

#include <cstdint>

struct tabMissionInfo {
    int8_t mission_clear_status;  // 0 open, 1 cleared; other values as the server sends them
    int32_t mission_id;           // key of the mission tables and of the "MS_%d" marker
    int32_t mission_count;        // the record's third value, as sent
};
