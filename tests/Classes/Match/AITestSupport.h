#pragma once
// Helpers of the decision suites: a random source that always gives the same raw draw, the match-data tables
// swapped for small ones built in the test, and a board fixture whose situation every case sets from scratch.

#include <memory>
#include <string>
#include <vector>

#include "MatchTestSupport.h"
#include "Rand.h"
#include "ScriptedRand.h"
#include "tagProcessValue.h"
#include "tagRestart.h"

namespace aitest {

// Every draw returns the same raw value: 0 makes every chance succeed, kNever makes every chance of 1000 or
// 100 fail (Rand(1000) = 999, Rand(100) = 99, Rand(4) = 3).
constexpr long kAlways = 0;
constexpr long kNever = 999999999;

using ConstRand = ::InstalledRand;

// Text of a table of s16 cells, rows given in order.
inline std::string CellTableText(int columns, const std::vector<std::vector<int>>& rows) {
    std::string text = "gxl 1\n";
    for (int c = 0; c < columns; ++c) text += "column c" + std::to_string(c) + " s16\n";
    for (const std::vector<int>& r : rows) {
        text += "row";
        for (int c = 0; c < columns; ++c) text += " " + std::to_string(c < static_cast<int>(r.size()) ? r[c] : 0);
        text += "\n";
    }
    return text;
}

// While it lives one of CGameData's tables is the given one (null = no table); the sample table comes back after.
class TableSwap {
public:
    TableSwap(std::unique_ptr<GVXLLoader> CGameData::*slot, std::unique_ptr<GVXLLoader> table)
        : m_pSlot(slot), m_pSaved(std::move(CGameData::sharedGameData()->*slot)) {
        CGameData::sharedGameData()->*slot = std::move(table);
        ++CGameData::sharedGameData()->table_stamp;
    }
    ~TableSwap() {
        CGameData::sharedGameData()->*m_pSlot = std::move(m_pSaved);
        ++CGameData::sharedGameData()->table_stamp;
    }
    TableSwap(const TableSwap&) = delete;
    TableSwap& operator=(const TableSwap&) = delete;

private:
    std::unique_ptr<GVXLLoader> CGameData::*m_pSlot;
    std::unique_ptr<GVXLLoader> m_pSaved;
};

// A board in open play; Reset gives fresh players far apart, the ball at rest on the centre spot last touched by
// the other side's slot 9, and a cleared working record. Team 0 attacks +x.
class DecisionTest : public matchtest::BoardTest {
protected:
    void Reset() {
        MakePlayers();
        ClearPitch();
        board->m_eState = GAME_INPLAY;
        board->m_SetPiece = tagSetPiece();
        board->m_SetPiece.m_nTeam = -1;
        board->m_SetPiece.m_nTaker = -1;
        board->m_Process = tagProcessValue();
        CJqBall& b = Ball();
        b.Init();
        *b.m_pPos = JqP3D(0, 0, 0);
        b.m_nTouchTeam = 1;
        b.m_nTouchIdx = 9;
        for (int t = 0; t < 2; ++t) {
            board->m_GameTeam[t].m_nNearIdx = -1;
            board->m_GameTeam[t].m_nNearDist = 50000;
            board->m_GameTeam[t].m_nReceiverIdx = -1;
            board->m_GameTeam[t].m_nLastLineX = t == 0 ? -20000 : 20000;
        }
        board->m_GameTeam[1].m_nNearIdx = 9;  // the other side's man on the ball, whom a marker marks
        Pv().m_nBallArea = 3;
        Pv().m_nBallGoalDist = 33600;
        Pv().m_nAheadCount = 9;
        Pv().m_nBehindCount = 9;
    }

    tagProcessValue& Pv() { return board->m_Process; }
};

}  // namespace aitest
