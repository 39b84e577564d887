#pragma once
// Small enumerations and values shared by the player and club records. The records keep these as plain integers.

#include <cstdint>

// A card's four stats, in the order of the catalogue columns "Ab1_Main" .. "Ab4_Pass".
enum ePlayerStat {
    STAT_MAIN = 0,
    STAT_SPEED = 1,
    STAT_PHYSICAL = 2,
    STAT_PASS = 3,
    STAT_COUNT = 4,
};

// A card's position and the line a squad index plays in.
enum ePosition {
    POS_GK = 0,
    POS_DF = 1,
    POS_MF = 2,
    POS_FW = 3,
};

// Card grade 0..3, the catalogue column "Class".
enum eCardGrade {
    GRADE_0 = 0,
    GRADE_1 = 1,
    GRADE_2 = 2,
    GRADE_3 = 3,
};

// Condition 0..4; indexes the condition table (stat percentage per condition).
enum eCardCondition {
    CONDITION_0 = 0,
    CONDITION_1 = 1,
    CONDITION_NORMAL = 2,
    CONDITION_3 = 3,
    CONDITION_4 = 4,
};

// How far a stat is carried through the club rules.
enum eGetStatType {
    STAT_TYPE_BASE = 0,      // the card's base stat
    STAT_TYPE_CARD = 1,      // strengthen level and condition
    STAT_TYPE_TEAM = 2,      // plus boosts, position items and captain
    STAT_TYPE_POSITION = 3,  // plus the out-of-position penalty
    STAT_TYPE_TEAMWORK = 4,  // plus the teamwork factor
};

// Boost codes: base code of the kind plus the tier 0..2.
enum eTypeBoost {
    BOOST_FW_UNIFORM = 0,
    BOOST_MF_UNIFORM = 10,
    BOOST_DF_UNIFORM = 20,
    BOOST_FW_CLUB = 30,
    BOOST_MF_CLUB = 40,
    BOOST_DF_CLUB = 50,
    BOOST_ALL_CLUB = 60,
    BOOST_ALL_COUNTRY = 70,
    BOOST_SAME_PLAYER = 80,
    BOOST_DEFENCE_LINE = 90,
};

// The mode of the match about to be played; sent as match_kind.
enum eMatchMode {
    MATCH_FRIEND = 0,
    MATCH_RANK_LEAGUE = 1,
    MATCH_CHALLENGE_LEAGUE = 2,
    MATCH_LEGEND_LEAGUE = 3,
};

// A formation spot on the pitch grid: x across (left to right), y along (larger is nearer the own goal).
struct tagPoint {
    float x;
    float y;
};

// Squad order of every club: 0 goalkeeper, 1..10 outfield starters, 11..17 bench, 18 on reserves.
constexpr int SQUAD_GOALKEEPER = 0;
constexpr int SQUAD_LAST_STARTER = 10;
constexpr int SQUAD_STARTERS = 11;
constexpr int SQUAD_FIRST_BENCH = 11;
constexpr int SQUAD_FIRST_RESERVE = 18;
constexpr int SQUAD_MATCH_SIZE = 18;  // starters and bench
constexpr int SPOT_COUNT = 10;

// Group of a squad index: 0 starter (0..10), 1 bench (11..17), 2 reserve (18 on).
constexpr int SquadGroupOf(int index) {
    return index <= SQUAD_LAST_STARTER ? 0 : (index < SQUAD_FIRST_RESERVE ? 1 : 2);
}
