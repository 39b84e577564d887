#pragma once
// The cost of raising a skill that stands at one level: element n of the cost lists is the cost from level n.

#include <cstdint>

struct tagSkillUpData {
    int8_t level;
    int32_t gp;          // GP cost of the level-up
    int32_t lv_up_card;  // level-up cards needed
};
