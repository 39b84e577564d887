#pragma once
// GameBoardTestView: what the match suites, the headless driver and the match benchmarks may observe of the board
// beyond what the players and the screens use. The board keeps its pictures, its clock and period counters, its
// offside, sound and camera fields, its squads of players and its replay ring to itself; the suites read them here,
// by name, so that a test that looks at one says so in one place. A view is a borrowed pointer, read only while the
// board lives.
//
// Each field is handed out by reference: most suites only read it; those that write one put the board where the
// match would have got to by then (a period's steps played, a state's step, a player put in a slot).

#include "CGameBoard.h"

struct GameBoardTestView {
    explicit GameBoardTestView(CGameBoard* board) : b(board) {}

    // ---- the layers and pictures ----
    CGamePlayLayer*& PlayLayer() const { return b->m_pPlayLayer; }
    CResultAlarmLayer*& AlarmLayer() const { return b->m_pAlarmLayer; }
    int& PitchEdgeX() const { return b->m_nPitchEdgeX; }
    stage::Node*& BallNode() const { return b->m_pBallNode; }

    // ---- the players and the ball (slots 0-10 of each side are made) ----
    CJqPlayer* (&Players() const)[2][18] { return b->m_pPlayer; }
    CJqBall*& Ball() const { return b->m_pBall; }

    // ---- the state, the clock and the periods ----
    int& StateFrm() const { return b->m_nStateFrm; }
    int& FoulCard() const { return b->m_nFoulCard; }
    int& MatchKind() const { return b->m_nMatchKind; }
    int& PeriodFrm() const { return b->m_nPeriodFrm; }
    int& AddedMin() const { return b->m_nAddedMin; }
    int& EndGrace() const { return b->m_nEndGrace; }
    bool& AddedSound() const { return b->m_bAddedSound; }
    int& Ground() const { return b->m_nGround; }
    bool& TouchSkillOn() const { return b->m_bTouchSkillOn; }
    bool& FirstStep() const { return b->m_bFirstStep; }
    uint32_t& LogicSteps() const { return b->m_nLogicSteps; }
    bool& MatchOver() const { return b->m_bMatchOver; }

    // ---- offside ----
    uint8_t& NoOffside() const { return b->m_bNoOffside; }
    int& OffsideTeam() const { return b->m_nOffsideTeam; }
    int& OffsideLineX() const { return b->m_nOffsideLineX; }
    uint8_t (&Offside() const)[11] { return b->m_bOffside; }
    int (&OffsideX() const)[11] { return b->m_nOffsideX; }

    // ---- sounds and the camera ----
    int& MentEffect() const { return b->m_nMentEffect; }
    int& MentWait() const { return b->m_nMentWait; }
    int& SoundID() const { return b->m_nSoundID; }
    bool& CamSmooth() const { return b->m_bCamSmooth; }
    float& CamX() const { return b->m_fCamX; }

    // ---- the replay ring ----
    int& ReplayHead() const { return b->m_nReplayHead; }
    int& ReplayCount() const { return b->m_nReplayCount; }
    CGameBoard::stReplayData*& CurFrame() const { return b->m_pCurFrame; }

    CGameBoard* b;
};
