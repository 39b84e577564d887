#pragma once
// One active team boost: its code (eTypeBoost plus tier), the key the group shares and the squad indexes of the
// group's members. Owned by the club's boost list.

#include <cstdint>
#include <vector>

struct tagBoostInfo {
    uint32_t code = 0;         // eTypeBoost base code + tier 0..2
    int32_t key = 0;           // shared uniform number, club, country or player id; 0 for the defence line
    std::vector<int> members;  // squad indexes 0..10
};
