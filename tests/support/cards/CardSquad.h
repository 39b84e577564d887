#pragma once
// The card suites' test squads on the own club: blank cards with known values (serial 70000 + squad index) and the
// real-player counts that follow them. No stage of its own: the card screens' stage and the light suites share it.

#include <cstdint>

#include "tagPlayerInfo.h"

// A card of a test squad.
struct tagTestCard {
    int playerId = 0;
    int grade = 0;
    int level = 0;
    int potential = 0;
    int category = 14;
    int points = 0;  // strengthen points
};

class CardSquad {
public:
    // Serial of squad index i in the test squads.
    static uint32_t SerialOf(int i) { return 70000 + static_cast<uint32_t>(i); }
    // A blank card with the values, serial 70000 + index, position by index, presets all reserve.
    static tagPlayerInfo MakeCard(int index, const tagTestCard& c);
    // Fills the own club with n cards: PlayerIDs 6000 + i (so no duplicates), grade i % 2, level 0, potential 3;
    // the real-player counts follow.
    static void FillSquad(int n);
    static tagPlayerInfo& Card(int index);
    static void CountRealPlayers();
};
