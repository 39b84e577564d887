#pragma once
// Match statistics of one squad entry: thirteen counters written by the match board. Plain data.

#include <cstdint>

struct tagRecordPlayer {
    int32_t m_nShoot;
    int32_t m_nShootOnTarget;
    int32_t m_nGoal;
    int32_t m_nCounter3;
    int32_t m_nCounter4;
    int32_t m_nFoul;
    int32_t m_nYellow;
    int32_t m_nRed;
    int32_t m_nPass;         // passes played
    int32_t m_nPassSuccess;  // passes that reached a team-mate
    int32_t m_nCounter10;
    int32_t m_nCounter11;
    int32_t m_nCounter12;
};
