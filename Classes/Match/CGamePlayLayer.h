#pragma once
// The match HUD of the match scene: it builds the board inside a container node of its own, holds the cut-scene
// layer, the goal and notice panels, the period panel and the strategy panel, and shows what the board hands it:
// clock, score, player cards and commentary. The board reads its match speed, its result-only flag and its
// visibility (a hidden play layer freezes the match). The HUD pictures are drawn by the match screens; what the
// board asked for is kept here.

#include <cstdint>

#include "stage/Layer.h"

class CAnimationLayer;
class CGameBoard;
class CJqPlayer;
class CResultAlarmLayer;
class CResultLayer;
class CStrategyLayer;

namespace stage {
class Sprite;
}

class CGamePlayLayer : public stage::Layer {
public:
    static CGamePlayLayer* create();
    CGamePlayLayer();

    // Zeroes both team records of CGameData and seeds the possession (120) and third (40) counters, clears the
    // substitution lists, then adds a container node holding a new board. The board sets itself up when the
    // layer is on stage. Returns the board (held by the container).
    CGameBoard* CreateBoard();
    CGameBoard* GetBoard() const { return m_pBoard; }

    // A match picture of the sheet "Gameplay.pshs" by name, autoreleased.
    stage::Sprite* CreatePicture(const char* name);

    void SetTimer(int minutes, int seconds, bool endOfPeriod);
    // Goals of the side attacking +x first.
    void SetScore(int first, int second);
    void SetPPLKickOffAni(int side);
    void SetPlayerCard(int side, CJqPlayer* player, bool force, bool animate);
    bool IsNowPlayerCard(int side, const CJqPlayer* player) const;
    // slot: eNameType 0..11; a copy of the text is kept (cut to 63 bytes).
    void SetCommentaryName(int slot, const char* text);
    void SetCommentary(int screenSide, int minute, int second, int code, int emblem);
    // Rebinds the pitch players of the pending substitutions to their incoming cards.
    void ApplyChangePlayer();
    // Rebinds team 0's slots to the cards now playing in them.
    void ReloadPlayer();
    void ChangeEmblem(int period) { m_nEmblemPeriod = period; }
    void SetSimulResultMode(bool on) { m_bResultOnly = on ? 1 : 0; }

    int m_nSpeed = 0;              // 0 normal, 1 fast, 2 skip
    uint8_t m_bResultOnly = 0;     // result-only mode
    CAnimationLayer* m_pAniLayer;  // children of this layer
    CResultLayer* m_pResultLayer;
    CResultAlarmLayer* m_pAlarmLayer;
    CStrategyLayer* m_pStrategyLayer;
    stage::Node* m_pReplayMarker;  // shown and blinked while a replay runs
    char m_szShirt[2][64] = {};    // shirt textures of side 0 and side 1, written by the board
    char m_szName[12][64] = {};    // commentary name slots

    // What the HUD was last asked to show.
    int m_nTimerMin = 0, m_nTimerSec = 0;
    bool m_bTimerEnd = false;
    int m_nScore[2] = {};
    int m_nKickOffAnis = 0;
    const CJqPlayer* m_pCard[2] = {};  // player in each side's card
    int m_nCommentaries = 0;
    int m_nLastCommentary = -1;
    int m_nEmblemPeriod = 0;

private:
    CGameBoard* m_pBoard = nullptr;  // held by its container child
};
