#pragma once
// One starter's place in the line-up as the game server holds it: the current serial and spot code, and the same
// pair saved for each of the three formation presets. Spot codes are x * 100 + y; 0 marks the goalkeeper.

#include <cstdint>

struct tagFormationSlot {
    int32_t player_seq;
    int32_t player_xy;
    int32_t preset_seq[3];
    int32_t preset_xy[3];
};

constexpr int FORMATION_SLOT_COUNT = 11;
