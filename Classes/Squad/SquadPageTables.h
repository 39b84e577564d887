#pragma once
// The fixed tables of the hub's pages: the own-players rows' looks by node type, strengthen bands and the "Year"
// frames, the strategy page's set-piece slots and their skills, and the training page's slots and price rows.

#include "stage/Geometry.h"

namespace squad {

// Node tags of the labels and pictures an own-players row carries.
constexpr int kTagLevel = 3;
constexpr int kTagName = 4;
constexpr int kTagPower = 5;
constexpr int kTagFlag = 6;
constexpr int kTagYear = 7;
constexpr int kTagNumber = 8;
constexpr int kTagLeague = 9;

// How a row of a node type looks: "EntryIcon" frame, "Bar" frame, text colour, league colour.
struct tagNodeLook {
    int nodeType;
    int entryIconFrame;
    int barFrame;
    stage::Color3 text;
    stage::Color3 league;
};
constexpr stage::Color3 kReserveGrey{116, 116, 116};
constexpr tagNodeLook kNodeLooks[] = {
    {0, 0, 0, {255, 255, 255}, {60, 211, 254}}, {1, 1, 0, {31, 141, 225}, {31, 141, 225}},
    {3, 2, 3, kReserveGrey, kReserveGrey},      {4, 4, 3, kReserveGrey, kReserveGrey},
    {5, 5, 3, kReserveGrey, kReserveGrey},
};
constexpr const tagNodeLook& NodeLook(int nodeType) {
    for (const tagNodeLook& look : kNodeLooks)
        if (look.nodeType == nodeType) return look;
    return kNodeLooks[2];
}
// The league line of a block row, whatever the node type.
constexpr stage::Color3 kBlockLeagueColour{240, 255, 0};

// "StrengthPanel" frame by strengthen level: the band whose upper level is the first at or above it.
struct tagLevelBand {
    int upTo;
    int frame;
};
constexpr tagLevelBand kStrengthPanelBands[] = {{3, 0}, {6, 1}, {9, 2}, {12, 3}, {15, 4}};
constexpr int kStrengthPanelBandCount = sizeof(kStrengthPanelBands) / sizeof(kStrengthPanelBands[0]);
// The strategy page's "STPanel" bands.
constexpr tagLevelBand kStrategyPanelBands[] = {{6, 0}, {12, 1}, {15, 2}};

// "Year" frame by card category; -1 hides it.
struct tagYearFrame {
    int category;
    int frame;
};
constexpr tagYearFrame kYearFrames[] = {{14, 0}, {15, 1}};
constexpr int YearFrame(int category) {
    for (const tagYearFrame& row : kYearFrames)
        if (row.category == category) return row.frame;
    return -1;
}

// The strategy page's set-piece slots, in the order of its card slots (the order of the takers' save request):
// the team's taker slot they write (the team keeps long free kick, free kick, corner, penalty) and the skills the
// takers list marks, in the order they are looked for (-1 none).
enum eKickerField { KICK_LONG_FREE = 0, KICK_FREE = 1, KICK_CORNER = 2, KICK_PENALTY = 3 };
struct tagKickSlot {
    int pageSlot;
    int teamField;
    int skills[2];
};
constexpr tagKickSlot kKickSlots[] = {
    {0, KICK_PENALTY, {10, -1}},
    {1, KICK_FREE, {20, -1}},
    {2, KICK_LONG_FREE, {20, -1}},
    {3, KICK_CORNER, {30, 100}},
};
constexpr int kKickSlotCount = sizeof(kKickSlots) / sizeof(kKickSlots[0]);

// The twelve strategy animations by team strategy kind (match, attack, defense, pass) and choice.
constexpr const char* kStrategyAnimations[4][3] = {
    {"playtype_attack.ccbi", "playtype_normal.ccbi", "playtype_defense.ccbi"},
    {"attacktype_side.ccbi", "attacktype_normal.ccbi", "attacktype_center.ccbi"},
    {"defensetype_mantoman.ccbi", "defensetype_normal.ccbi", "defensetype_space.ccbi"},
    {"passtype_player.ccbi", "passtype_mix.ccbi", "passtype_space.ccbi"},
};

// Training slots: length in seconds, caption and team-work gain.
constexpr int kTrainingSlots = 3;
extern const int iTempTime[kTrainingSlots];
extern const char chTWTime[kTrainingSlots][10];
// The finish-now price row of a training with t seconds left: one row per started minute of the last half hour,
// row 30 beyond; -1 for no time left (price 0).
constexpr int TrainingPriceRow(int seconds) {
    if (seconds <= 0) return -1;
    if (seconds > 1800) return 30;
    return (seconds - 1) / 60;
}

}  // namespace squad
