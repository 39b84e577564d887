#pragma once
// The match itself: the two sides, their 22 players, the ball, the game state with its clock and periods, the
// set-piece and working records and the pictures of the pitch. The play layer builds it; on entering the stage
// it sets itself up and ticks every 0.02 s, running 1, 4 or 8 logic steps per tick by the match speed (always 2
// in the rank league), then once moving the camera, the ball picture and the depth order.
//
// The logic steps touch no engine object apart from placing the players' pictures in the first step of a tick,
// so a test can drive Update tick by tick without a screen. The board is also a receive target of the packet
// layer, which hands it the reply that finishes a match after a reconnection.

#include <cstdint>

#include "CYkRecvTarget.h"
#include "JqP3D.h"
#include "JqSound.h"
#include "MatchTypes.h"
#include "stage/Layer.h"
#include "tagGameTeamInfo.h"
#include "tagProcessValue.h"
#include "tagRestart.h"

class CAnimationLayer;
class CClubInfoManager;
class CGamePlayLayer;
class CJqBall;
class CJqPlayer;
class CResultAlarmLayer;
class CResultLayer;
class GVXLLoader;
struct tagRecordTeam;

namespace stage {
class Sprite;
}

// Whom a nearest-player search of one side counts: by default every active player of the side; each setter
// narrows it, so a call names what it asks (`tagNearSearch().SkipKeeper().AheadOnly()`).
struct tagNearSearch {
    int* outSlot = nullptr;   // receives the nearest slot; left unchanged when nobody qualifies
    int excludeSlot = -1;     // this slot never counts (-1: none)
    bool skipKeeper = false;  // slot 0 never counts
    int line = -1;            // ePlayerLine the search keeps to (-1: any line)
    bool invertLine = false;  // counts everybody but that line instead
    bool aheadOnly = false;   // only players in front of the point, towards the goal the side attacks

    constexpr tagNearSearch& SlotInto(int* slot) {
        outSlot = slot;
        return *this;
    }
    constexpr tagNearSearch& Excluding(int slot) {
        excludeSlot = slot;
        return *this;
    }
    constexpr tagNearSearch& SkipKeeper() {
        skipKeeper = true;
        return *this;
    }
    constexpr tagNearSearch& OnLine(int position) {
        line = position;
        return *this;
    }
    constexpr tagNearSearch& NotOnLine(int position) {
        line = position;
        invertLine = true;
        return *this;
    }
    constexpr tagNearSearch& AheadOnly() {
        aheadOnly = true;
        return *this;
    }
};

class CGameBoard : public stage::Layer, public CYkRecvTarget {
public:
    static CGameBoard* create();
    CGameBoard();
    ~CGameBoard() override;

    // Engine hooks: set-up on entering, release on leaving, the offside drawing, replay skipping by touch.
    void onEnter() override;
    void onExit() override;
    void draw() override;
    void touchesEnded(const std::vector<stage::Touch*>& touches) override;

    // The match-end hook after a reconnection (the reply id is not used).
    void OnNetReceive(int replyId) override;

    // Main loop ---------------------------------------------------------------------------------------------
    void Update(float dt);
    void DoLogic();
    void DoAniPlayer();
    void InitTeamInfo();
    // Logic steps per tick at the current speed and mode.
    int GetStepCount() const;

    // Game states, periods and clock ------------------------------------------------------------------------
    void SetState(int state);
    void DoLogicInGame();
    void DoLogicGoal();
    void DoLogicPSO() {}
    void InitPeriod(int kickTeam);
    void InitPosition(int kickTeam);
    // Match seconds of the clock label: base of the period plus the steps played at the clock rate.
    int GetClockSeconds() const;
    // Seconds played in the current period (single precision, as the period-end rule takes them).
    float GetPeriodSeconds() const;
    void ProcessPeriodEnd();
    void FinishMatch();

    // Team analysis and the player step ---------------------------------------------------------------------
    void CheckTeamInfo();
    unsigned int GetPosNearRangePow(int team, const JqP3D& pos, const tagNearSearch& search = tagNearSearch());
    void UpdatePlayer(bool organize);
    void InitSetPiece();
    void InitShootingPosInfo();

    // Kicks, collisions, fouls and offside ------------------------------------------------------------------
    void Force(int team, int slot, int angle, int power, int speedZ, int spin, bool flag);
    void PredictShootingPosInfo();
    void CollisionPlayer();
    void FoulCheck(int team, int fouler, int victim, int strength);
    void OffsideCheck(int team, int slot);
    // The foul and card decision without positions, for a quick simulation; the live match does not use it.
    void FoulCheckSimul(int team, int fouler, int victim, int strength);
    void InitOffsideCheck();
    bool IsGKCatched() const;

    // Set pieces --------------------------------------------------------------------------------------------
    int GetLFreeKicker(int side);
    int GetSFreeKicker(int side);
    int GetconnerKicker(int side);
    int GetPenaltyKicker(int side);
    // The side's taker for kind 0 long free kick, 1 short free kick, 2 corner, 3 penalty: the club's choice
    // when he can play, else the highest slot that can, else 10.
    int GetSetPieceTaker(int side, int kind);
    void OrganizeSetPiece();
    void InitPenaltykick();
    // Formation type 0-11 of a side for the set-piece tables (its line counts, plus 1 with the ball at y < 0).
    int SetPieceFormationType(int team);
    void InitFreekick();
    void FreeKickDefWall(int team, const signed char* defenceRow, int centreIdx, int memberIdx, int offset);
    void InitThrowing();
    void InitCornerkcik();

    // Statistics and commentary -----------------------------------------------------------------------------
    void RecordShoot(int team, int slot);
    void RecordGoal(int team, int slot);
    void RecordPass(int team, int slot);
    void RecordFoul(int team, int slot);
    void RecordYellow(int team, int slot);
    void RecordRed(int team, int slot);
    void RecordCorner(int team, int slot);
    void RecordOffside(int team, int slot);
    void SetEventMsg(int team, int slot, int code);
    bool IsMatchPowerfulTeam(int team);
    // Writes the running score of a rank-league match to the settings store (key and plain text below,
    // enciphered); the network layer reports a match that never ended from it.
    void SaveRunningScore();
    static constexpr const char* kRunningScoreKey = "grvd_d";
    static constexpr const char* kRunningScoreFormat = "[%d-%d]QuivaZermo";  // own goals, opponent goals

    // Sounds ------------------------------------------------------------------------------------------------
    void NowPlaySound(int id, bool loop, eSoundType type);
    void ProcessCommonMentSound();
    // Commentary on a pass in the attacking half; the pass code calls it for every pass.
    void PlayMoveBallMentSound();
    // JqReserveSound of an eSoundSink, except in the result-only mode.
    void ReserveSound(int sink);
    void DoLogicSetPieceEtc();

    // Replays -----------------------------------------------------------------------------------------------
    // One recorded tick: players 0-10 of team 0, 0-10 of team 1, then the ball.
    struct stReplayData {
        JqP3D m_Pos[23];
        int m_nOrder[23];     // drawing order
        int m_nRotate[22];    // body rotation, whole degrees
        int m_nCamX;          // the board's screen x
        int m_nCamY;          // written 0
        uint8_t m_bIncident;  // recorded during a foul or offside
    };
    static constexpr int kReplayFrames = 400;
    void InitReplayData();
    void ProcessReplayData();
    void InitReplayFrms();
    void DoReplayLogic();
    void StopReplayState();
    void DeleteReplayData();
    bool IsReplayRunning() const;
    // Fills the current frame from the board as this tick left it; nothing without a current frame.
    void WriteReplayFrame();
    void MakeSimulationData();
    int GetReplayFrameCount() const { return m_nReplayCount; }
    const stReplayData* GetReplayFrame(int i) const;  // 0 = oldest recorded
    static int s_nReplayStep;                         // replay step counter shared by all boards

    // Motion table ------------------------------------------------------------------------------------------
    static constexpr int kAniRows = 62;     // motions
    static constexpr int kAniColumns = 33;  // columns the players read
    // Reads the motion table's cells once (null or an empty table: every cell 0). The board reads the match-data
    // singleton's table when it is built and when it enters the stage.
    void LoadMotionTable(GVXLLoader* table);
    using AniRow = int[kAniColumns];
    // The cells, a row per motion; the players read them in line.
    const AniRow* AniCells() const { return m_nAniCells; }
    int GetAniCell(int motion, int column) const {
        return motion >= 0 && motion < kAniRows && column >= 0 && column < kAniColumns ? m_nAniCells[motion][column]
                                                                                       : 0;
    }
    // The step factors of the running motions' next kForecastFrames frames from a first column, each distinct
    // factor once with the number of frames it moves in: a player's forecast of his place moves by each factor's
    // step times its count instead of frame by frame. Filled with the cells.
    static constexpr int kForecastFrames = 8;
    struct tagFactorRuns {
        uint8_t count;                    // distinct factors (0: none of the frames moves)
        uint8_t factor[kForecastFrames];  // step factor in quarters
        uint8_t frames[kForecastFrames];  // frames of the window with that factor
    };
    // sprint: the sprint's row, else the run's; first 0..kAniColumns-1.
    const tagFactorRuns& ForecastRuns(bool sprint, int first) const { return m_ForecastRuns[sprint ? 1 : 0][first]; }

    // Lookups -----------------------------------------------------------------------------------------------
    CJqPlayer* GetPlayer(int team, int slot) const;
    CJqBall* GetBall() const { return m_pBall; }
    CJqBall* GetScratchBall() const { return m_pScratchBall; }
    CGamePlayLayer* GetPlayLayer() const { return m_pPlayLayer; }
    int GetState() const { return m_eState; }
    int GetMatchSpeed() const;
    bool IsResultOnly() const;
    // The player's name for the commentary and the name tags.
    const char* GetPlayerName(int team, int slot) const;

    // ---- what the players, the play layer and the match screen read and write ----
    tagGameTeamInfo m_GameTeam[2];
    tagRecordTeam* m_pRecord[2];  // CGameData's match records; first int = goals
    CAnimationLayer* m_pAniLayer;
    CResultLayer* m_pResultLayer;
    int m_eState;       // eGameState
    int m_nGoalTeam;    // side that scored last; the other kicks off
    int m_nGoalScorer;  // slot credited with the last goal, -1 none
    tagProcessValue m_Process;
    // The ball's last zone the home spots asked for: its place along and across as one word, the side, the zone (a
    // side's players ask one after another with the ball where it was).
    struct tagZoneMemo {
        uint64_t at = 0;
        int dir = -1;  // none yet
        int zone = 0;
    } m_HomeZoneMemo;
    tagSetPiece m_SetPiece;
    int m_nPeriod;       // 0 first half, 1 second half
    float m_fClockRate;  // logic steps per match second: 1.3 challenge league, else 0.8
    int m_nPowerDiff;    // own power minus opponent power; 20 in an assisted match
    bool m_bAssist;      // assisted match for the own club
    int m_nSpeedAvg, m_nSpeedMin, m_nSpeedMax;
    float m_fSpeedMid, m_fSpeedLow, m_fSpeedHigh;
    bool m_bSpeedWideHigh, m_bSpeedWideLow;
    int m_nBoxFreeze[2];  // box-freeze steps to hand to each side's defenders after the step
    int m_nRunFacing;     // facing stored by the last movement step of any player, -1 none

private:
    // The suites, the headless match driver and the match benchmarks observe the rest through their test view.
    friend struct GameBoardTestView;

    CGamePlayLayer* m_pPlayLayer;  // the board's grandparent; not owned
    CResultAlarmLayer* m_pAlarmLayer;
    stage::Node* m_pGround;        // pitch node, z -1
    int m_nPitchEdgeX;             // screen x of per-mille (1000, 1000), the camera limit
    CJqPlayer* m_pPlayer[2][18];   // slots 0-10 made, 11-17 empty; owned
    CJqBall* m_pBall;              // owned (its picture proxy is a child of the board)
    CJqBall* m_pScratchBall;       // prediction copy of the match ball; owned
    stage::Sprite* m_pBallSprite;  // "ball_01"
    stage::Sprite* m_pGoalPost[4];
    stage::Sprite* m_pBallShadow;
    stage::Node* m_pBallNode;  // the ball's own node: hidden, z 2, tag 123455, carries its drawing order
    int m_nStateFrm;           // logic steps since the last SetState
    int m_nFoulCard;           // bit 0 yellow, bit 1 red of the foul being shown
    int m_nMatchKind;          // always 0: two halves
    int m_nPeriodFrm;          // logic steps played in the period
    int m_nAddedMin;           // announced added minutes
    int m_nEndGrace;           // period-end countdown, ticks
    bool m_bAddedSound;
    int m_nGround;         // ground picture kind 0-2
    bool m_bTouchSkillOn;  // a free kick grants control skill 140
    bool m_bFirstStep;     // first logic step of the tick
    uint8_t m_bNoOffside;  // set by a corner or throw-in until the next free kick
    int m_nOffsideTeam;    // side examined at the last kick, -1 none
    int m_nOffsideLineX;   // the defending line at that kick
    uint8_t m_bOffside[11];
    int m_nOffsideX[11];
    int m_nMentEffect;  // commentary effect speaking, -1 none
    int m_nMentWait;    // commentary cooldown
    int m_nSoundID;     // last effect started by the board, -1 none
    bool m_bCamSmooth;
    float m_fCamX;                                     // camera focus x, screen units
    uint32_t m_nLogicSteps;                            // logic steps run since set-up
    bool m_bMatchOver;                                 // the finished match has been handed over
    stReplayData* m_pReplayPool[kReplayFrames] = {};   // owned; made once, reused from m_nPoolFront on
    int m_nPoolFront = 0;                              // pool frame to reuse next
    stReplayData* m_pReplayQueue[kReplayFrames] = {};  // recorded frames, a ring from m_nReplayHead
    int m_nReplayHead = 0;                             // oldest recorded frame in the ring
    int m_nReplayCount = 0;                            // recorded frames, 0-400
    stReplayData* m_pCurFrame = nullptr;               // frame this tick writes, none between recordings

private:
    void SetUpPictures();
    void SetUpPlayers();
    void UpdateStatistics();
    void UpdateCamera();
    void UpdateDepthOrder();
    void UpdateBallAnimation();
    void EnterGoal();
    void EnterPeriodEnd();
    void StepPeriodEnd();
    void StepGoal();
    void StepFoul();
    void StepSetPiece();
    void StepKickOff();
    void BallSubStep();
    // Steps of a new match.
    void ResetClock(int mode);
    void SetPowerDifference();
    void AssistFirstMatches(const CClubInfoManager* club, int mode);
    void SetSpeedBand();
    // Steps of the team analysis.
    JqP3D PlaceBallReach();
    void AimThrowIn();
    // Steps of the players' update; the inline one runs for every player in every step and is only called in
    // its own file, so that the compiler may fold it into its caller.
    inline void FollowBallLabels(int state, int i, int j, CJqPlayer* p);
    bool BallLockedFor(int state, bool organize, const CJqPlayer& p) const;
    void PassCompletion(int i, int j);
    void ShotCutScene();
    // Steps of entering a state.
    void ShowPlayerCard(int side, int slot, bool force, bool animate);
    void EnterKickOff();
    void AwardGoalKick();
    void AwardThrowIn();
    void EnterFoul();
    void EnterOffside();
    // Steps of organising a restart.
    void PlaceOnHomeSpots(int side, int (&stamina)[2][SQUAD_STARTERS]);
    void SettleAfterWarmUp(const int (&stamina)[2][SQUAD_STARTERS], const CJqPlayer* taker);
    void TakeRestart(int side, bool attacksPlusX, CJqPlayer* taker);
    void DrawMissingReceivers(int side);
    void ThrowInRunZones(int side, const JqP3D& b, bool plusX);
    void MarkThrowInReceivers(int side);
    float WindowWidth() const;
    float WindowHeight() const;

    int m_nAniCells[kAniRows][kAniColumns];        // the motion table's cells
    tagFactorRuns m_ForecastRuns[2][kAniColumns];  // of the run and the sprint, from the cells
    stage::Node* m_pDepth[23];                     // ball node and players, sorted each tick
    int m_nDepthOrder[23];                         // indices into m_pDepth, front first, as the last tick sorted them
    float m_fBallDelay;                            // frame delay of the ball picture's animation, seconds
    bool m_bBallPaused;
};
