#pragma once
// One squad entry waiting to be written by the position save: its squad index and the card's serial. The card
// is looked up again when the batch is built, so a squad that changed in between never leaves a dangling entry.

#include <cstdint>

struct tagPositionUpdate {
    int32_t index;        // squad index
    uint32_t player_seq;  // the card standing there when the entry was listed
};
