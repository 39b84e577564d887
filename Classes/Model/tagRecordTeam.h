#pragma once
// Match statistics of one club, written by the match board and copied whole by the match-data singleton.
// Plain data; the first field is the club's goals.

#include <cstdint>

struct tagRecordTeam {
    int32_t m_nGoal;
    int32_t m_nPeriodGoal[5];  // by match period
    int32_t m_nPossession;     // logic frames with the ball held
    int32_t m_nThird[3];       // possession by third: attacking, middle, own
    int32_t m_nFlank[3];       // possession by lane: left, centre, right
    int32_t m_nShoot;
    int32_t m_nShootOnTarget;
    int32_t m_nUnused;
    int32_t m_nFoul;
    int32_t m_nYellow;
    int32_t m_nRed;
    int32_t m_nCorner;
    int32_t m_nOffside;
    int16_t m_nGoalTime[32];    // match second of each goal
    int16_t m_nGoalScorer[32];  // line-up slot 0..10 of each scorer
    int32_t m_nSpare;
};
