#pragma once
// Test support: plays a whole match headless. It builds the two match clubs from the sample assets (the user's
// eighteen sample cards in the default 4-4-2 against a computer club), seeds the random stream, enters a play
// layer holding a new board and runs the engine's scheduler phase 0.02 s at a time (the board's tick, its
// actions and the cut-scene timelines), closing the period panels the board waits for. Nothing is drawn. Not a
// game feature.
//
// The club manager and the match-data singleton must exist and the engine's resource root must point at the
// sample assets while a driver sets up (tests create both in their environment).

#include <cstdint>
#include <functional>
#include <string>

#include "tagRecordPlayer.h"
#include "tagRecordTeam.h"

class CGameBoard;
class CGamePlayLayer;

class CMatchDriver {
public:
    struct Options {
        long seed = 1;                      // seed of the shared random stream
        int speed = 2;                      // match speed of the play layer: 0 normal, 1 fast, 2 skip
        int mode = 0;                       // eMatchMode
        std::string opponent = "9002";      // ClubData id of the opponent
        bool ownFromCatalogue = true;       // own club: the eighteen sample cards; false: a second computer club
        std::string ownClub = "9001";       // ClubData id used when ownFromCatalogue is false
        int maxTicks = 400000;              // guard against a match that never ends
        bool requireTables = true;          // SetUp fails when a match table is missing or empty
        std::function<void()> beforeEnter;  // runs after the clubs are built, just before the board enters
        double timelineSeconds = -1;        // length of every cut-scene sequence (< 0: the files' own)
        // false: the board's tick is called directly, without the engine's phase (no actions, no cut-scene
        // timelines: for the fast speeds only, where the board alone is measured).
        bool engineFrames = true;
        // The three sound options (effects, voice, music) while the driver lives; they are put back after. Off,
        // nothing plays and every effect id the board keeps stays -1, whatever options an earlier test left.
        bool soundOn = false;
    };

    struct Result {
        bool finished = false;  // the board handed the match over
        int ticks = 0;
        uint32_t steps = 0;  // logic steps run
        int panels = 0;      // period panels closed
        tagRecordTeam team[2] = {};
        int passes[2] = {};  // passes played, over the match records of the side's slots
        int passesCompleted[2] = {};
        int shots[2] = {};
        int shotsOnTarget[2] = {};
        int goals[2] = {};
        int replayTicks = 0;      // ticks that played a replay frame step instead of the logic
        int cutSceneTicks = 0;    // ticks held by a running cut-scene
        int shotCutScenes = 0;    // shot cut-scenes started
        int keeperCutScenes = 0;  // keeper cut-scenes started
    };

    explicit CMatchDriver(const Options& options);
    ~CMatchDriver();
    CMatchDriver(const CMatchDriver&) = delete;
    CMatchDriver& operator=(const CMatchDriver&) = delete;

    // Builds the clubs, loads the match tables and enters the board (kick-off state). False on a missing table
    // (unless the options allow it) or when the board is not at its kick-off.
    bool SetUp();
    // One tick of the board; a period panel that shows is closed at once.
    void Tick();
    // Ticks until the match is handed over (or the tick guard runs out) and reports.
    Result Run();
    // The statistics as they stand.
    Result Snapshot() const;
    bool IsOver() const;

    CGameBoard* board() const { return m_pBoard; }
    CGamePlayLayer* playLayer() const { return m_pPlayLayer; }

private:
    Options m_Options;
    CGamePlayLayer* m_pPlayLayer = nullptr;  // retained
    CGameBoard* m_pBoard = nullptr;
    int m_nTicks = 0;
    int m_nPanels = 0;
    int m_nReplayTicks = 0;
    int m_nCutSceneTicks = 0;
    uint8_t m_SavedSound[3] = {};  // fx_on, voice_on, bgm_on before SetUp
    bool m_bSoundSet = false;
};
