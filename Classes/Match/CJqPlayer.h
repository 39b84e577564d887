#pragma once
// One of the 22 players on the pitch. It is bound to a card of its side's line-up (abilities, speed, formation
// line and role, cards), plays motions from the motion table (a row per motion, a cell per table frame with the
// step factor and the contact mark), runs a state machine of 21 player states that the AI, the set pieces and
// the board post to, and once per logic step moves along its motion, controls, plays or carries the ball and
// spends stamina. The logic holds no engine state; the node that shows the player (body, shadow, marker and name
// tag) is placed from it.

#include "CFsmMgr.h"
#include "CJqObject.h"
#include "JqP3D.h"
#include "MatchTypes.h"
#include "stage/Node.h"

#include <cstdint>
#include <vector>

class CAnimationLayer;
class CGameBoard;
class CJqBall;
class GVXLLoader;
struct tagGameTeamInfo;
struct tagProcessValue;
struct tagRecordPlayer;
struct tagSetPiece;
struct tagPlayerInfo;

namespace stage {
class Action;
class Node;
class Sprite;
class TextLabel;
}  // namespace stage

// Logic steps per motion-table frame.
constexpr int g_nFrmRate = 2;

// Motions (rows of the motion table) the code names.
enum ePlayerMotionDef {
    MOTION_NONE = -1,
    MOTION_STAND = 0,
    MOTION_RUN = 1,
    MOTION_SPRINT = 2,
    MOTION_KICK = 3,
    MOTION_KICK_STRONG = 4,
    MOTION_PASS = 5,
    MOTION_PASS_HIGH = 6,
    MOTION_TOUCH = 7,
    MOTION_TOUCH_HIGH = 8,
    MOTION_SLIDING = 9,
    MOTION_KICK_LEFT = 10,
    MOTION_KICK_RIGHT = 11,
    MOTION_PASS_LEFT = 12,
    MOTION_PASS_RIGHT = 13,
    MOTION_JUMP = 17,
    MOTION_GK_HOLD = 18,
    MOTION_GK_DIVE = 20,
    MOTION_GK_DIVE_END = 21,
    MOTION_GK_PUNCH = 22,
    MOTION_GK_PUNCH_END = 23,
    MOTION_DRIBBLE_A = 24,
    MOTION_DRIBBLE_B = 25,
    MOTION_GK_THROW = 26,
    MOTION_GK_THROW_END = 27,
    MOTION_GK_CARRY = 29,
    MOTION_GK_BALL_A = 30,
    MOTION_GK_BALL_B = 31,
    MOTION_GK_BALL_C = 32,
    MOTION_GK_KICKOUT = 33,
    MOTION_GK_KICKOUT_END = 34,
    MOTION_THROWIN_HOLD = 35,
    MOTION_THROWIN = 36,
    MOTION_TURN = 37,
    MOTION_FREEKICK = 39,
    MOTION_ROBBED = 40,
    MOTION_ROBBED_SOFT = 41,
    MOTION_BOARD_FIRST = 42,
    MOTION_BOARD_LAST = 49,
    MOTION_CELEBRATE_A = 51,
    MOTION_CELEBRATE_B = 52,
    MOTION_CELEBRATE_C = 53,
    MOTION_WALL_A = 59,
    MOTION_WALL_B = 60,
    MOTION_STEPOVER = 61,
    MOTION_COUNT = 62,
};

// Player state-machine states.
enum ePlayerFsm {
    PLAYER_STAND = 1,
    PLAYER_MOVE = 2,
    PLAYER_PASS = 3,
    PLAYER_KICK = 4,
    PLAYER_TOUCH = 5,
    PLAYER_ROBBED = 6,
    PLAYER_SLIDING = 7,
    PLAYER_THROWING = 8,
    PLAYER_JUMP = 9,
    PLAYER_ONESHOT = 10,
    PLAYER_AIRBORNE = 11,
    PLAYER_GK_PUNCHING = 12,
    PLAYER_GK_DIVING = 13,
    PLAYER_DRIBBLE = 14,
    PLAYER_GK_BALLACT = 15,
    PLAYER_GK_BALLSUPPLY = 16,
    PLAYER_WALL = 17,
    PLAYER_BOARD_MOTION = 18,
    PLAYER_CELEBRATE = 19,
    PLAYER_STEPOVER = 20,
    PLAYER_TURN = 21,
};

// The line of a player's slot in his side's formation (m_nLine).
enum ePlayerLine {
    LINE_NONE = -1,
    LINE_GOALKEEPER = 0,
    LINE_DEFENDER = 1,
    LINE_MIDFIELDER = 2,
    LINE_FORWARD = 3,
};

// The player's role within his line (m_nRole); a goalkeeper has none.
enum ePlayerRole {
    ROLE_NONE = -1,
    ROLE_FORWARD = 0,
    ROLE_CENTRAL_MIDFIELDER = 1,
    ROLE_DEFENSIVE_MIDFIELDER = 2,
    ROLE_WIDE_MIDFIELDER = 3,
    ROLE_CENTRAL_DEFENDER = 4,
    ROLE_WIDE_DEFENDER = 5,
};

// How far the AI and the state posts may move a player (m_nHoldMode).
enum eHoldMode {
    HOLD_FREE = 0,
    HOLD_HELD = 1,            // he does not turn and refuses stands and moves
    HOLD_COMMITTED = 2,       // to a jump, a dive or a pass-and-run
    HOLD_SET_PIECE_PASS = 3,  // his contact with the ball plays a pass (a headed pass, a set-piece pass)
};

// The first parameter of the states that take a choice there, and the flags that follow it; a parameter left
// out is 0. A stand commits the player (p1) or holds him (p2).
enum eStandParam { STAND_UNCOMMITTED = 0, STAND_COMMITTED = 1 };
enum eStandHold { STAND_UNHELD = 0, STAND_HELD = 1 };
// A move runs or sprints (p1), commits a runner (p2), locks itself against other moves (p3); p4 is the dash.
enum eMoveParam { MOVE_RUN = 0, MOVE_SPRINT = 1 };
enum eMoveCommit { MOVE_UNCOMMITTED = 0, MOVE_COMMITTED = 1 };
enum eMoveLock { MOVE_UNLOCKED = 0, MOVE_LOCKED = 1 };
// A pass plays the ground or the high pass motion (p1); p2 is what follows it: after an ordinary or a pressed pass
// the passer runs on when the strategy says so, after one marked to run on always; a pressed pass played to a
// team-mate behind the passer is marked to run on.
enum ePassParam { PASS_GROUND = 0, PASS_HIGH = 1 };
enum ePassFollow { PASS_ORDINARY = 0, PASS_RUN_ON = 1, PASS_PRESSED = 2 };
// Robbed of the ball: a stumble, or knocked over sideways (p1).
enum eRobbedParam { ROBBED_STUMBLE = 0, ROBBED_KNOCKED_OVER = 1 };
// A throw-in: the thrower holds the ball, or throws it (p1).
enum eThrowingParam { THROWING_HOLD = 0, THROWING_THROW = 1 };
// The flights (a jump, a leap, a punch) do not read p1: the header jump posts 1 there, the keeper's leap and punch
// 0. Their p2..p4 are the climb, the slowdown per step and the horizontal step.
enum eFlightParam { FLIGHT_KEEPER = 0, FLIGHT_HEADER = 1 };
// A dive commits the keeper (p1); p2..p4 are its flight, as a punch's.
enum eDiveParam { DIVE_UNCOMMITTED = 0, DIVE_COMMITTED = 1 };
// The keeper's actions with the ball in his hands (p1), each the motion of its name.
enum eKeeperBallAct { BALLACT_A = 0, BALLACT_C = 1, BALLACT_HOLD = 2, BALLACT_B = 3 };
// The keeper plays the ball out: a kick-out or a throw (p1).
enum eBallSupplyParam { SUPPLY_KICKOUT = 0, SUPPLY_THROW = 1 };

// Motion-table columns.
enum eAniColumn {
    ANI_LENGTH = 0,           // table frames
    ANI_FIRST_FRAME = 1,      // 1..24: low 4 bits step factor in quarters, 0x40 contact frame
    ANI_CONTROL_LOW = 25,     // 25..27: per-cent control chance at low, middle, high height
    ANI_FEET_REACH = 29,      // > 0: the ball goes to the feet after a contact; reach of a stopped ball
    ANI_NO_INTERRUPT = 31,    // not 0: the AI may not interrupt the motion
    ANI_STEP_DIRECTION = 32,  // 0 the facing, 1 towards the ball, other values angle 0
};

// The motion table as the board keeps it: a row per motion, the columns the players read.
constexpr int kAniTableRows = MOTION_COUNT;
constexpr int kAniTableColumns = ANI_STEP_DIRECTION + 1;

constexpr int kAniContactBit = 0x40;
constexpr int kFullStamina = 320000;
constexpr int kFullBurst = 3200;

// How a player runs in TraceTarget: by default a run without dash, turning toward the target by at most 30 degrees a
// step, the AI free to choose again at the next step; each setter changes one of these, so a call names how the
// player runs (`tagTrace().Sprint().Wait(8).Snap()`).
struct tagTrace {
    bool sprint = false;  // a sprint instead of a run
    bool commit = false;  // the player is committed to the run (hold mode 2)
    int aiSteps = 0;      // motion-table frames the AI leaves him on it
    bool snap = false;    // he faces the target at once
    int dash = 0;         // extra speed per cent of the move

    constexpr tagTrace& Sprint(bool on = true) {
        sprint = on;
        return *this;
    }
    constexpr tagTrace& Commit() {
        commit = true;
        return *this;
    }
    constexpr tagTrace& Wait(int steps) {
        aiSteps = steps;
        return *this;
    }
    constexpr tagTrace& Snap() {
        snap = true;
        return *this;
    }
    constexpr tagTrace& Dash(int value) {
        dash = value;
        return *this;
    }
};

// What a movement step (Update) does besides moving: by default it neither handles the ball, nor keeps the player
// on the pitch, nor places his picture; `tagMoveStep().Control().Clamp()` names what a call asks.
struct tagMoveStep {
    bool control = false;  // the player may control or play the ball at a contact
    bool clamp = false;    // his position is held inside the pitch bounds
    bool place = false;    // his picture is placed on the screen (the first step of a tick)

    constexpr tagMoveStep& Control(bool on = true) {
        control = on;
        return *this;
    }
    constexpr tagMoveStep& Clamp(bool on = true) {
        clamp = on;
        return *this;
    }
    constexpr tagMoveStep& Place(bool on = true) {
        place = on;
        return *this;
    }
};

class CJqPlayer final : public CJqObject, public CFsmMgr {
public:
    CJqPlayer(CGameBoard* board, int team, int slot, int squadIdx);
    ~CJqPlayer() override;

    // Binding to the line-up ---------------------------------------------------------------------------------
    void InitPlayerInfo();
    void SetPlayerInfo(int squadIdx);
    void ReloadPlayerInfo(int squadIdx);
    void GetPosByFormation(int team, int slot);
    // The card now playing in the slot, or null.
    const tagPlayerInfo* GetCard() const;

    // Motions ------------------------------------------------------------------------------------------------
    void InitMotion(int motion, bool loop);
    void ChangeMotion(int motion, bool loop);
    bool IsEndAnimation() const { return m_nMotionFrm >= m_nMotionLen; }
    void DoAnimate();
    // A cell of the current motion's row (0 outside the table). Read in line, through the row kept with the
    // motion: the movement and the forecasts read several cells of every player in every step, most of them at a
    // fixed column, whose test then folds away.
    int GetAniVal(int column) const { return column >= 0 && column < kAniTableColumns ? m_pAniRow[column] : 0; }
    // Names the current motion without starting it again: its frame, length and loop stay as they are.
    void SetMotion(int motion) {
        m_nMotion = motion;
        m_pAniRow = motion >= 0 && motion < kAniTableRows ? m_pAniCells[motion] : kNoAniRow;
    }
    int GetAniVal(int motion, int column) const {
        return motion >= 0 && motion < kAniTableRows && column >= 0 && column < kAniTableColumns
                   ? m_pAniCells[motion][column]
                   : 0;
    }

    // Speeds and stamina -------------------------------------------------------------------------------------
    int GetInitSpeed() const { return m_nInitSpeed; }
    void SetSpeedStart();
    void SetSpeedSlow();
    void SetSpeedAcc();
    void SetSpeedTouch();
    // Per-cent pace left by the stamina, at least 70.
    int GetHPMov100() const { return HPMov100(m_nStamina); }
    static int HPMov100(int stamina) {
        const int f = static_cast<int>(100.0f - static_cast<float>(kFullStamina - stamina) * 0.5f / 3200.0f);
        return f > 70 ? f : 70;
    }

    // Situation tests ----------------------------------------------------------------------------------------
    bool IsOffsidePlayer() const;
    bool IsGKCatchable() const;
    // Visible, not sent off and on a pitch slot (in line: asked for every player several times a step, so the
    // three are kept as one mask, changed where each of them is).
    bool IsActive() const { return m_nOutOfPlay == 0; }
    // The player's own mask answers for the node: the node's visibility is set only by SetVisible and by
    // AttachNode, which give it the mask's; nothing else shows or hides a player's node (the play layer hides the
    // board's holder, a parent, and the replay blinks the marker, a child).
    bool IsVisible() const { return (m_nOutOfPlay & kOutHidden) == 0; }
    void SetVisible(bool visible);
    // Sent off by a red card.
    bool IsSentOff() const { return (m_nOutOfPlay & kOutSentOff) != 0; }
    void SetSentOff(bool off) {
        m_nOutOfPlay = static_cast<uint8_t>(off ? m_nOutOfPlay | kOutSentOff : m_nOutOfPlay & ~kOutSentOff);
    }
    // This player touched the ball last.
    bool IsBallOwner() const;
    bool HasBallInHands() const;

    // Node actions -------------------------------------------------------------------------------------------
    void setFadeIn();
    void setFadeOut();
    void stopAction();
    bool IsAction() const;
    // The body is fully opaque. Asked for every player in most steps: once the body was seen opaque with no fade
    // on it, it stays so until a fade starts (only the player's fades change its opacity), and is not asked.
    bool IsOpaque() const { return !m_bFadeSeen || BodyOpaque(); }

    // State machine ------------------------------------------------------------------------------------------
    using CFsmMgr::PushFSM;
    tagFSMMsg* PushFSM(int fsm, void* data, int p1, int p2, int p3, int p4, int p5) override;
    void InitFSM() override;
    void NextFSM() override;
    void NextSpotFSM() override;
    void InitFSMLogic() override;
    void DoFSMLogic() override;
    // Whether the state's step (DoFSMLogic) does anything: standing, running and the wall have none, so the
    // player's logic does not run it for them.
    static bool HasStateStep(int state) {
        return state != PLAYER_STAND && state != PLAYER_MOVE && state != PLAYER_WALL;
    }
    // Post the state and enter it at once.
    void SwitchFSM(int fsm, int p1 = 0, int p2 = 0, int p3 = 0, int p4 = 0, int p5 = 0);
    // Drop the current state, then SwitchFSM.
    void RestartFSM(int fsm, int p1 = 0, int p2 = 0, int p3 = 0, int p4 = 0, int p5 = 0);

    // Facing and running -------------------------------------------------------------------------------------
    void FaceAngle(int angle, bool snap);
    void FaceTarget(const JqP3D& p);
    // Inline, so that each call's options reach the run as plain arguments: a call site costs what the bare flags
    // did, and the player step still inlines its whole rule chain.
    void TraceTarget(int angle, const tagTrace& how) {
        RunTowards(angle, how.sprint, how.commit, how.aiSteps, how.snap, how.dash);
    }
    void TraceTarget(const JqP3D& p, const tagTrace& how) {
        RunTowards(p, how.sprint, how.commit, how.aiSteps, how.snap, how.dash);
    }
    void TraceBall(const JqP3D& p, int dash);

    // Direction choice: a pair is the angle in the low 16 bits and its distance in the high 16 bits.
    static int MakeAngPair(int angle, int dist) {
        return static_cast<int>((static_cast<uint32_t>(dist) << 16) | (static_cast<uint32_t>(angle) & 0xFFFFu));
    }
    static int PairAngle(int pair) { return static_cast<int16_t>(pair & 0xFFFF); }
    static int PairDist(int pair) { return pair >> 16; }
    static int GetNearAng(int a, int b, int want);
    static int GetAbleAng0(int want, int b, int c);
    static int GetAbleAng1(int want, int centre, int pressure, int b, int c);
    static int GetAbleAng2(int want, int centre1, int pressure1, int centre2, int pressure2, int b, int c);
    static int GetSelectAng(const SSAngle* list, int count, int want);

    // Movement step: -1 no contact, -2 ball stopped or stuck, -3 control failed, else the motion that played it.
    // Inline, so that the options reach the step as plain arguments, as cheap as the bare flags were.
    int Update(const tagMoveStep& moveStep) { return MoveStep(moveStep.control, moveStep.clamp, moveStep.place); }

    // Decisions ----------------------------------------------------------------------------------------------
    void DoLogic(bool inPlay);
    void CheckInfo();
    void ProcessInGame();
    void ProcessSetPiece();
    bool DoAI();
    void DoAction();
    inline void ActionStep();  // its body, in line in the player's step
    bool DoAIGoalKeeper();
    bool DoAIRecievePlayer();
    bool DoAINearBallPlayer();
    bool DoAISetPieceMove();
    bool DoAISkill();
    bool DoAIBreakThroughPlayer();
    bool DoAIHighBallPlayer();
    bool DoAIOutOfOffside() { return false; }
    bool DoAIAttackNoneBallPlayer();
    bool DoAIDefencePlayer();
    bool DoAIAttackNoneBallPlayer2();
    bool DoAIForwardPlayer();
    bool DoAIBackwardPlayer();
    bool DoAINearRangePlayer();
    inline bool NearRangeRule();  // its body, in line in the rule chain
    void AIToMarkPlayer();
    void AIToKeeper();
    int GetPredictMoveFrm(const JqP3D& p) const;
    int GetPredictDivingFrm(const JqP3D& p) const;

    // Formation positions ------------------------------------------------------------------------------------
    JqP3D GetDefaultPos();
    // At a kick-off: the random draw that working out the spot takes, without the spot.
    void DrawKickOffSpot();
    bool DoAIDefaultPosition();
    JqP3D GetPredictPos(int frames) const;
    JqP3D GetPredictMovePos(int frames) const;

    // Playing the ball ---------------------------------------------------------------------------------------
    int ApplyPass(int motion);
    int SelectReceivePlayer(bool noPressureCheck, int& mode);
    int GetReceivePlayer(int motion, int angle, int power, int& dist);
    void ApplyKick(bool unused);
    void ApplyHeading();
    void ApplySliding() {}
    void ApplyTurn() {}
    void ApplyDiving(int motion);
    void CheckDribble(int wantAngle);
    void ApplyDribble(int angle);
    void StickBall(int height);
    void InitFSM_PLAYER_STEPOVER();
    void BallCatch();
    void BallRelease();
    bool IsAbleSkill(eSkillType code) const;
    float GetSkillLv(eSkillType code) const;

    // The node that shows the player, retained; children: body (m_pSprite), shadow (tag 1010101), marker (tag
    // 1010102) and the name tag.
    stage::Node* GetNode() const { return m_pNode; }
    void AttachNode(stage::Node* node, stage::Sprite* body);

    CGameBoard* m_pBoard;         // not owned
    tagGameTeamInfo* m_pMyTeam;   // the board's block of this side
    tagGameTeamInfo* m_pOppTeam;  // the other side's block
    tagSetPiece* m_pSetPiece;
    GVXLLoader* m_pAniTable;     // data/XlsAniTable.dat, may be null
    tagRecordPlayer* m_pRecord;  // this slot's statistics; set by the board
    int m_nMotion;               // ePlayerMotionDef, -1 none; set through SetMotion, which keeps its row
    int m_nHoldMode;             // eHoldMode
    int m_nAIWait;               // logic steps the AI leaves the player alone
    bool m_bPushRefused;         // the last post was refused
    bool m_bMoveLock;            // the running move may not be replaced by another move
    int m_nMotionFrm;            // logic steps into the motion
    int m_nMotionLen;            // motion length in logic steps
    bool m_bMotionLoop;
    int m_nAIDelay;    // countdown run by the AI step
    int m_nGKReach;    // keeper's distance to the ball when a dive or punch began, 0 none
    int m_nRunRate;    // 200 = full pace
    int m_nShotAlert;  // keeper's quick reaction to a shot, logic steps
    CJqBall* m_pBall;
    CAnimationLayer* m_pAniLayer;
    tagProcessValue* m_pProcess;
    bool m_bBooked;
    int m_nCardState;  // after binding 2 x sent off + booked; 100 in the sliding motion, else 0
    int m_nLine;       // ePlayerLine
    int m_nRole;       // ePlayerRole
    int m_nTeam;       // 0 own club, 1 opponent
    int m_nSlot;       // line-up slot 0-10
    int m_nFirstSquadIdx;
    int m_nSquadIdx;                                     // squad index of the card now playing in the slot
    int m_nInitSpeed;                                    // start speed, sub-units per step
    int m_nTopSpeed;                                     // cap of acceleration
    int m_nAccel;                                        // 128
    int m_nDiveRate;                                     // horizontal step of a jump, or /32 scale of the dive steps
    int m_nGravity;                                      // vertical slowdown per step while airborne; not 0 = airborne
    int m_nBoxHold;                                      // steps the player stays put inside his own penalty area
    int m_nDashRate;                                     // extra speed per cent of the current move
    bool m_bTouchSkill;                                  // ball control uses skill 140
    int m_nStamina;                                      // 0..320000
    int m_nBurst;                                        // sprint reserve 0..3200
    int m_nMain, m_nPass, m_nPhysical, m_nSpeedAbility;  // abilities x 10
    int m_nDribbleAngle;                                 // dribble direction kept among several opponents
    stage::TextLabel* m_pNameTag;                        // child of the node, made by the board
    stage::Sprite* m_pSprite;                            // body sprite

private:
    // The movement step of Update, its options spelled out.
    int MoveStep(bool control, bool clamp, bool place);
    // The run of TraceTarget, its options spelled out.
    void RunTowards(int angle, bool sprint, bool commit, int aiSteps, bool snap, int dash);
    void RunTowards(const JqP3D& p, bool sprint, bool commit, int aiSteps, bool snap, int dash);

    void ResetMotionState();
    void ReadAbilities(int squadIdx);
    void ReadSpeeds();
    int BandSpeed(int s) const;
    void UpdateRunRate();
    int RunRateFloor() const;
    [[gnu::always_inline]] inline void UpdateStamina();
    int HandleBallInReach(int cell, bool shotPredicted);
    // The movement step's parts: its common path in line, the rare parts called out of it.
    inline int FrameCell() const;
    int FullMoveStep(bool control, bool clamp, bool place, int cell);
    inline void KeepOnPitch(bool clamp);
    [[gnu::always_inline]] inline int StepEnd(bool control, int cell);
    int PlacedStepEnd(bool control, int cell);
    int InReachStepEnd(int cell);
    int RareStepEnd();
    [[gnu::always_inline]] inline void FinishStep();
    // The steps below are defined, and called, only in the file of the function they belong to; those marked
    // inline run for every player in every step, so that the compiler may fold them into their callers.
    // Steps of choosing a receiver, passing, kicking and dribbling.
    struct tagReceiverSearch;
    int CountOppMidfielders() const;
    void ScoreReceiver(const tagReceiverSearch& q, int i, int& score, bool& valid);
    // How the pass starts, which decides how its receiver is found; a kick-off searches along the given angle and
    // power.
    enum class ePassStart { OpenPlay, Kickoff, ThrowIn };
    CJqPlayer* PassReceiver(ePassStart start, int motion, int kickoffAngle, int kickoffPower, int& r, int& mode,
                            int& dR);
    void BoxFreeze(const JqP3D& rp);
    JqP3D PassTargetPoint(const JqP3D& rp, int mode, int dR, int& curve);
    int PassAimAndError(const JqP3D& target, int kind, int mode, int dR, int curve, bool& cross, int& spread);
    void PassFacing(int motion, int g);
    int PassFinalAngle(int kind, int g, int C);
    void PassKick(bool cross, int mode, int dR, int curve, int g, int h, int P);
    void PassCommentary(int kind, bool cross, int mode, int zp);
    void KickClearance(int B, int M);
    int ShotDeviatedAngle(int t, int f, int B, int M);
    void KickShot(int B, int M);
    void HardToHoldFrames(int ownMain, int M);
    void KeeperQuickReaction();
    void KickCommentary();
    bool ControlArrivingBall();
    int DribbleWantAngle(bool& wideCarrier);
    int OpponentsNearBall(SSAngle (&near)[11]) const;
    int WayPast(SSAngle (&near)[11], int n, int W, int C, int B, bool wideCarrier);
    // Steps of the AI's decision on the ball.
    enum class eCarrierChoice { Head, Kick, Pass, Keep };
    // The squared range of the nearest opponent in front of the carrier, searched for when a step first reads it.
    class FrontOpponent;
    inline int UrgeToPlay(FrontOpponent& front);  // the carrier's
    bool ShotChance(int ang, uint32_t dg);
    eCarrierChoice CarrierChoice(FrontOpponent& front, bool& pressed);
    bool BallWithinReach();
    void CarrierPlays(FrontOpponent& front);
    // Steps of the home spot. The inputs of the diagram's place are kept with it and compared one by one on every ask,
    // each read where it is kept: the zone, the game state, the side that touched the ball last (the player's own
    // side never changes), the match and attack choices, the direction, the match tables' load stamp, the formation
    // diagram's spot (its two floats as they are stored, one word) and the role. The slot never changes.
    struct tagHomeKey {
        uint64_t spot = 0;
        int zone = -1;  // no zone yet: the first ask works the place out
        int state = 0;
        int touchTeam = 0;
        int match = 0;
        int attack = 0;
        int dir = 0;
        int stamp = 0;
        int role = 0;
    };
    // Steps of the home-position rule (see DoAIDefaultPosition).
    bool HomeRuleAnew();
    bool HomeRulePulled(int spotX, int spotY, int refX, int refY);
    bool HomeRuleAt(int spotX, int spotY);
    inline bool HomeRuleNear(int band);
    inline bool HomePlaceKept(int zone, int stamp) const;
    inline void KeepHomePlace(JqP3D& ref);
    inline JqP3D HomePlace(const JqP3D& ref) const;
    inline int HomePlaceX() const;
    [[gnu::always_inline]] inline int HomeReferenceZone(JqP3D& ref) const;
    void WorkOutDiagramPlace(int zone);
    inline int HoldBehindBall(int x) const;
    inline int HomePull(int attack, int stamp);
    // Steps of entering and running the player's states.
    inline void SpotPosted();
    inline void StartStateMotion(int motion);
    void InitStandState(int p1, int p2);
    void InitRobbedState(int p1);
    void InitSlidingState();
    inline void InitMoveState(int p1, int p2, int p3, int p4);
    void InitKickState(int p1, int p2);
    void InitThrowingState(int p1);
    void SetFlight(bool hold, int vz, int gravity, int rate);
    void KeeperStateLogic(bool end);
    // Steps of playing the ball at the feet.
    int ControlChance();
    void ShoulderCharge();
    bool TryStepOver();
    void KeeperCutScene();
    void CarryBall();
    void PlaceNode();
    void PassFollowUp();
    void SetGKReach();
    void GoalKickTaker();
    void HoldCaughtBall();
    void KeeperSmother();
    void SlidingTackle();
    void RunCountdowns(bool noShot);
    int ForwardLimit() const;
    // count < ForwardLimit() + extra
    bool BelowForwardLimit(int count, int extra) const;
    int AttackAngle() const;  // 270 attacking +x, 90 attacking -x
    JqP3D AttackedGoal() const;
    JqP3D OwnGoal() const;
    bool IsInOwnHalf() const;
    bool IsBehindInScore() const;
    int SkillValue(eSkillType code) const;  // skill level x 100 when usable, else 0

    const int (*m_pAniCells)[kAniTableColumns];  // the board's motion-table cells
    // The current motion's row of the board's cells (a motion table loaded again fills the same rows), or the
    // row of zeros when the motion is none or outside the table.
    static constexpr int kNoAniRow[kAniTableColumns] = {};
    const int* m_pAniRow = kNoAniRow;
    stage::Node* m_pNode = nullptr;  // retained
    // Why the player takes no part in the play, a bit each: hidden (the node, when attached, is too), sent off,
    // not on a pitch slot; 0 when he takes part.
    static constexpr uint8_t kOutHidden = 1;
    static constexpr uint8_t kOutSentOff = 2;
    static constexpr uint8_t kOutOfSlot = 4;
    uint8_t m_nOutOfPlay = 0;
    // A fade may have changed the body's opacity since it was last seen opaque with none on it: set where a fade
    // starts and where a body is attached, cleared by BodyOpaque.
    mutable bool m_bFadeSeen = true;
    bool BodyOpaque() const;
    // Fades of the node and its children: kept actions (retained), run again at every restart (see setFadeIn).
    std::vector<stage::Action*> m_FadeIns;
    std::vector<stage::Action*> m_FadeOuts;
    void KeepFades(std::size_t atLeast);
    void RunKeptFade(std::vector<stage::Action*>& kept, stage::Node* node, bool fadeIn);
    tagHomeKey m_HomeKey;  // the diagram's inputs of the place below
    // Where the slot's spot on the formation diagram is kept, set when the place is first worked out (the side and
    // the slot never change); until then, and for the keeper and a slot past the diagram, a zero word.
    static constexpr uint64_t kNoHomeSpot = 0;
    const void* m_pHomeSpot = &kNoHomeSpot;
    int m_nHomeDiagramX = 0;  // the diagram's place shifted by the tables, per mille along, before the cap
    int m_nHomeLateral = 0;   // and across, as the side faces
    int m_nHomeSpotX = 0;     // the place along in sub-units (the spot's x while the cap leaves it)
    // The place may be held behind the ball: a field player's place beyond per mille 685.
    bool m_bHomeMayHold = false;
    int m_HomePullKey[2] = {};  // attack choice and table stamp of the pull below
    int m_nHomePull = 0;        // the pull toward the ball in play, sub-units; looked at again with the place (its
                                // inputs are inputs of the place's key too)
    double m_fHomePull = 0.0;   // the pull as a double, and the slack of its band test (see PulledBandWithoutHeading)
    double m_fHomePullSlack = 4.0;
    bool m_bHomePullKnown = false;
    // The last home-position rule found the player running home: his band is then not guessed without the pull's
    // heading (he is seldom near his spot the step after), only worked out.
    bool m_bHomeRunning = false;
    // A sprint step's stamina cost before the clock rate, by line, physical ability and skill 60 of the card
    // (none of which changes between line-ups); kept with the inputs it was worked out from until the abilities
    // are read again.
    inline double SprintCost();
    double WorkOutSprintCost();
    double m_fSprintCost = 0.0;
    int m_nSprintCostLine = 0;
    int m_nSprintCostPhysical = 0;
    bool m_bSprintCostKnown = false;
    inline bool SprintStepCostKept() const;
    [[gnu::always_inline]] inline int SprintStepCost();
    int WorkOutSprintStepCost();
    int m_nSprintStepCost = 0;       // int(cost / clock rate) / 10
    uint32_t m_nSprintStepRate = 0;  // the clock rate's bits it was worked out at
    float Stride();
    float m_fStride = 0.0f;
    int m_nStridePhysical = INT32_MIN;  // no ability (a card's stat times ten) is ever this
    // The stamina's pace (GetHPMov100), kept with a band of stamina that has the same pace: the staminas from
    // m_nPaceLow on, m_nPaceSpan of them (none at first).
    bool PaceKnown() const {
        return static_cast<uint32_t>(m_nStamina) - static_cast<uint32_t>(m_nPaceLow) < m_nPaceSpan;
    }
    inline int Pace();
    void WorkOutPace();
    int MoveStepNewPace(bool control, bool clamp, bool place);
    int m_nPace = 0;
    int m_nPaceLow = 0;
    uint32_t m_nPaceSpan = 0;
    // The reserve's recovery row follows the stamina alone, which moves only in sprints and fouls: it is kept
    // with the stamina it was found for (no stamina is ever this low).
    int m_nRecoveryStamina = INT32_MIN;
    int m_nRecoveryRow = 0;
    const int* m_pRecoveryGains = nullptr;  // the row's gains by quarter of the reserve
    inline const int* RecoveryGains();
};

// The line-up slot holds a player who takes part in the play: visible and not sent off.
inline bool IsActivePlayer(const CJqPlayer* p) {
    return p && p->IsActive();
}
