// The player's state machine: posting rules, the init and do handler of each player state, facing, running and
// the direction choice around blocked arcs.
#include "CJqPlayer.h"

#include <cstdint>
#include <cstdlib>

#include "CGameBoard.h"
#include "CGameData.h"
#include "CJqBall.h"
#include "GVXLLoader.h"
#include "JqAngle.h"
#include "JqPitch.h"
#include "MatchSounds.h"
#include "Rand.h"
#include "stage/Sprite.h"
#include "tagGameTeamInfo.h"
#include "tagProcessValue.h"

namespace {

// Strategy-table cell, 0 when the table is missing or the cell lies outside it.
int StrategyCell(int column, int row) {
    CGameData* data = CGameData::sharedGameData();
    if (!data || !data->strategy_table) return 0;
    return data->strategy_table->GetVal(column, row);
}

int SignOf(int v) {
    return (v > 0) - (v < 0);
}

// Rotation of the body for a fall or a slide: the first value while facing 1..179, the second otherwise.
float SideRotation(int facing, float right, float left) {
    return (facing >= 1 && facing <= 179) ? right : left;
}

}  // namespace

// ---- posting --------------------------------------------------------------------------------------------

namespace {

// The player's post: refused while he is held, while he already runs the move asked for (or a locked one), and while
// a state past the move has not played its motion out (a celebration is never refused); otherwise the manager's.
// In line in both PushFSM and SwitchFSM, so that a switch passes no arguments on the stack.
inline tagFSMMsg* PostState(CJqPlayer& p, int fsm, void* data, int p1, int p2, int p3, int p4, int p5) {
    p.m_bPushRefused = false;
    if (p.m_nState != CFsmMgr::FSM_IDLE) {
        bool refuse = false;
        if ((fsm == PLAYER_STAND || fsm == PLAYER_MOVE) && p.m_nHoldMode == HOLD_HELD)
            refuse = true;
        else if (fsm != PLAYER_CELEBRATE && p.m_nState == PLAYER_MOVE && fsm == PLAYER_MOVE &&
                 ((p1 == MOVE_RUN && p.m_nMotion == MOTION_RUN) ||
                  (p1 == MOVE_SPRINT && p.m_nMotion == MOTION_SPRINT) || p.m_bMoveLock))
            refuse = true;
        else if (fsm != PLAYER_CELEBRATE && p.m_nState > PLAYER_MOVE && !p.IsEndAnimation())
            refuse = true;
        if (refuse) {
            p.m_bPushRefused = true;
            return nullptr;
        }
    }
    p.m_bMoveLock = false;
    return p.CFsmMgr::PushFSM(fsm, data, p1, p2, p3, p4, p5);
}

}  // namespace

tagFSMMsg* CJqPlayer::PushFSM(int fsm, void* data, int p1, int p2, int p3, int p4, int p5) {
    return PostState(*this, fsm, data, p1, p2, p3, p4, p5);
}

void CJqPlayer::InitFSM() {
    if (m_nHoldMode == HOLD_HELD) return;
    CFsmMgr::InitFSM();
    m_nAIWait = 0;
}

void CJqPlayer::NextFSM() {
    if (m_bPushRefused) {
        SetSpeedStart();
        m_bPushRefused = false;
        return;
    }
    CFsmMgr::NextFSM();
}

void CJqPlayer::NextSpotFSM() {
    SpotPosted();
}

// NextSpotFSM's work, in line in SwitchFSM too: after a refused post only NextFSM; otherwise NextFSM and the
// manager's DoFSMHandle with the player's own handlers called directly (the class is final). A stand or a move is
// nearly every post: its entry runs here in line, the other states' through InitFSMLogic; and the step is left out
// for the states that have none (their DoFSMLogic does nothing).
inline void CJqPlayer::SpotPosted() {
    if (m_bPushRefused) {
        NextFSM();
        return;
    }
    NextFSM();
    if (m_nState == FSM_IDLE) {
        m_pCurMsg = nullptr;
        return;
    }
    while (m_nState == FSM_TAKE_NEXT) {
        if (IsEmptyFSM()) return;
        m_pCurMsg = TopFSM();
        m_nState = m_pCurMsg->m_nFsm;
        const tagFSMMsg& msg = *m_pCurMsg;
        if (m_nState == PLAYER_MOVE)
            InitMoveState(msg.m_nParam1, msg.m_nParam2, msg.m_nParam3, msg.m_nParam4);
        else if (m_nState == PLAYER_STAND)
            InitStandState(msg.m_nParam1, msg.m_nParam2);
        else
            InitFSMLogic();
        if (!m_pCurMsg) return;
    }
    if (HasStateStep(m_nState)) DoFSMLogic();
}

void CJqPlayer::SwitchFSM(int fsm, int p1, int p2, int p3, int p4, int p5) {
    PostState(*this, fsm, nullptr, p1, p2, p3, p4, p5);
    SpotPosted();
}

void CJqPlayer::RestartFSM(int fsm, int p1, int p2, int p3, int p4, int p5) {
    InitFSM();
    SwitchFSM(fsm, p1, p2, p3, p4, p5);
}

// ---- state handlers --------------------------------------------------------------------------------------

void CJqPlayer::SetGKReach() {
    if (m_pBall->m_nTouchTeam != m_nTeam && m_pProcess->m_ShotNearPos.x != 0)
        m_nGKReach = static_cast<int>(m_pBall->GetRange(this));
}

// Locomotion keeps its running cycle; every other state starts its motion from the first frame.
void CJqPlayer::StartStateMotion(int motion) {
    if (motion == m_nMotion)
        InitMotion(motion, true);
    else
        ChangeMotion(motion, true);
}

// Standing: p2 holds the player, p1 commits him; he stands at full pace.
void CJqPlayer::InitStandState(int p1, int p2) {
    if (p2 != 0)
        m_nHoldMode = HOLD_HELD;
    else if (p1 != 0)
        m_nHoldMode = HOLD_COMMITTED;
    ChangeMotion(MOTION_STAND, true);
    m_nRunRate = 200;
}

// Robbed of the ball: knocked over sideways (p1), else the soft stumble.
void CJqPlayer::InitRobbedState(int p1) {
    if (p1 != 0) {
        StartStateMotion(MOTION_ROBBED);
        if (m_pSprite) m_pSprite->setRotation(SideRotation(m_nAngle, 45, 225));
    } else {
        StartStateMotion(MOTION_ROBBED_SOFT);
    }
}

// A sliding tackle: the body turned along the slide, with its sound.
void CJqPlayer::InitSlidingState() {
    SetSpeedStart();
    StartStateMotion(MOTION_SLIDING);
    if (m_pSprite) m_pSprite->setRotation(SideRotation(m_nAngle, 90, 270));
    m_pBoard->NowPlaySound(MATCH_SOUND_SLIDING, false, SOUND_TYPE_EFFECT);
}

// A move: the dash of the message, the hold mode it asks for (a held player stays held), the move lock, and the
// run (a keeper with the ball carries it, a player with a sprint left in him sprints when asked).
void CJqPlayer::InitMoveState(int p1, int p2, int p3, int p4) {
    SetSpeedStart();
    m_nDashRate = p4;
    if (p2 == MOVE_COMMITTED && p1 == MOVE_RUN)
        m_nHoldMode = HOLD_COMMITTED;
    else if (m_nHoldMode != HOLD_HELD)
        m_nHoldMode = HOLD_FREE;
    m_bMoveLock = p3 == MOVE_LOCKED;
    if (m_nLine == LINE_GOALKEEPER && HasBallInHands())
        ChangeMotion(MOTION_GK_CARRY, true);
    else if (p1 != 0 && m_nBurst > 639)
        ChangeMotion(MOTION_SPRINT, true);
    else
        ChangeMotion(MOTION_RUN, true);
}

// A kick toward angle p1: a field player kicking well off the line to the attacked goal turns his body into it;
// p2 asks for the strong kick.
void CJqPlayer::InitKickState(int p1, int p2) {
    SetSpeedStart();
    const JqP3D goalLine = Jq3DPermil(m_pMyTeam->m_bDirection ? 1050 : -1050, 0);
    const int t = AngDis(p1, Mod(m_pPos->GetAngle(goalLine), 360));
    if (m_nSlot != 0 && t > 60)
        StartStateMotion(MOTION_KICK_LEFT);
    else if (m_nSlot != 0 && t < -60)
        StartStateMotion(MOTION_KICK_RIGHT);
    else
        StartStateMotion(p2 != 0 ? MOTION_KICK_STRONG : MOTION_KICK);
}

// A throw-in: the thrower holds the ball over his head until asked to throw (p1), and throws when a pass can be
// made; otherwise he keeps holding it.
void CJqPlayer::InitThrowingState(int p1) {
    if (p1 != 0 && ApplyPass(MOTION_PASS) != 0) {
        StartStateMotion(MOTION_THROWIN);
        BallRelease();
    } else {
        StartStateMotion(MOTION_THROWIN_HOLD);
        BallCatch();
    }
}

// A flight (jump, punch or dive): the climb, the slowdown per step and the horizontal step of the message; hold
// commits the player.
void CJqPlayer::SetFlight(bool hold, int vz, int gravity, int rate) {
    if (hold) m_nHoldMode = HOLD_COMMITTED;
    m_nSpeedZ = vz;
    m_nGravity = gravity;
    m_nDiveRate = rate;
}

void CJqPlayer::InitFSMLogic() {
    if (!m_pCurMsg) return;
    const tagFSMMsg& msg = *m_pCurMsg;
    const int p1 = msg.m_nParam1;
    const int p2 = msg.m_nParam2;
    const int p3 = msg.m_nParam3;
    const int p4 = msg.m_nParam4;

    switch (m_nState) {
        case PLAYER_STAND:
            InitStandState(p1, p2);
            break;
        case PLAYER_MOVE:
            InitMoveState(p1, p2, p3, p4);
            break;
        case PLAYER_PASS:
            SetSpeedStart();
            StartStateMotion(p1 != 0 ? MOTION_PASS_HIGH : MOTION_PASS);
            break;
        case PLAYER_KICK:
            InitKickState(p1, p2);
            break;
        case PLAYER_TOUCH:
            StartStateMotion(p1 != 0 ? MOTION_TOUCH_HIGH : MOTION_TOUCH);
            break;
        case PLAYER_ROBBED:
            InitRobbedState(p1);
            break;
        case PLAYER_SLIDING:
            InitSlidingState();
            break;
        case PLAYER_THROWING:
            InitThrowingState(p1);
            break;
        case PLAYER_JUMP:
        case PLAYER_AIRBORNE:
            SetFlight(p2 != 0, p2, p3, p4);
            StartStateMotion(MOTION_JUMP);
            break;
        case PLAYER_ONESHOT:
            SetSpeedStart();
            StartStateMotion(MOTION_FREEKICK);
            break;
        case PLAYER_GK_PUNCHING:
            SetFlight(p2 != 0, p2, p3, p4);
            StartStateMotion(MOTION_GK_PUNCH);
            SetGKReach();
            break;
        case PLAYER_GK_DIVING:
            SetFlight(p1 != 0, p2, p3, p4);
            m_nAIWait = 0;
            StartStateMotion(MOTION_GK_DIVE);
            SetGKReach();
            break;
        case PLAYER_DRIBBLE:
            StartStateMotion(p1 != 0 ? MOTION_DRIBBLE_A : MOTION_DRIBBLE_B);
            break;
        case PLAYER_GK_BALLACT: {
            static constexpr int kMotions[4] = {MOTION_GK_BALL_A, MOTION_GK_BALL_C, MOTION_GK_HOLD, MOTION_GK_BALL_B};
            StartStateMotion(kMotions[p1 & 3]);
            break;
        }
        case PLAYER_GK_BALLSUPPLY:
            StartStateMotion(p1 == SUPPLY_KICKOUT ? MOTION_GK_KICKOUT : MOTION_GK_THROW);
            m_pBall->m_nHoldLen = 0;
            break;
        case PLAYER_WALL:
            FaceTarget(*m_pBall->m_pPos);
            m_nHoldMode = HOLD_HELD;
            StartStateMotion(MOTION_WALL_A + Rand(2));
            break;
        case PLAYER_BOARD_MOTION:
            if (p1 >= MOTION_BOARD_FIRST && p1 <= MOTION_BOARD_LAST) StartStateMotion(p1);
            break;
        case PLAYER_CELEBRATE:
            StartStateMotion(p1 == 2 || p1 == 4 ? MOTION_CELEBRATE_B : MOTION_CELEBRATE_A);
            break;
        case PLAYER_STEPOVER:
            InitFSM_PLAYER_STEPOVER();
            break;
        case PLAYER_TURN:
            if (std::abs(AngDis(m_nAngle, p1)) > 90) StartStateMotion(MOTION_TURN);
            break;
        default:
            break;
    }
}

void CJqPlayer::PassFollowUp() {
    const int p2 = m_pCurMsg ? m_pCurMsg->m_nParam2 : 0;
    bool stay = m_pMyTeam->m_nReceiverIdx == -1;
    if (!stay && p2 != PASS_RUN_ON) {
        stay = m_nSlot == 0 || m_nRole == ROLE_CENTRAL_DEFENDER || IsOffsidePlayer() ||
               Rand(100) >= StrategyCell(2 - m_pMyTeam->m_Info.team_strategy_match, 3);
    }
    if (stay) {
        InitFSM();
        SwitchFSM(PLAYER_STAND);
        return;
    }
    FaceAngle(AttackAngle(), true);
    SwitchFSM(PLAYER_MOVE, MOVE_SPRINT, MOVE_UNCOMMITTED, MOVE_LOCKED);
}

// The keeper's own states at the end of their motion: a punch ends standing (or, from the punch's follow-up, moving
// on with the punch told), a dive ends moving on with the dive told (or standing, when it did not reach its end
// motion), the ball actions run on to the release, and the ball supply plays the ball out and then stands.
void CJqPlayer::KeeperStateLogic(bool end) {
    switch (m_nState) {
        case PLAYER_GK_PUNCHING:
            if (m_nGravity > 0 || !end) break;
            if (m_nMotion == MOTION_GK_PUNCH) {
                InitFSM();
                SwitchFSM(PLAYER_STAND, STAND_COMMITTED);
            } else {
                m_nGKReach = 0;
                m_pBoard->SetEventMsg(m_nTeam, m_nSlot, MSG_GK_PUNCH);
                SwitchFSM(PLAYER_MOVE, MOVE_SPRINT);
            }
            break;
        case PLAYER_GK_DIVING:
            if (!end) break;
            if (m_nMotion == MOTION_GK_DIVE_END) {
                m_nGKReach = 0;
                SwitchFSM(PLAYER_MOVE);
                m_pBoard->SetEventMsg(m_nTeam, m_nSlot, MSG_GK_DIVE);
            } else {
                SwitchFSM(PLAYER_STAND);
            }
            break;
        case PLAYER_GK_BALLACT:
            if (m_nMotion == MOTION_GK_HOLD || !end) break;
            if (m_nMotion == MOTION_GK_BALL_B) {
                m_nHoldMode = HOLD_FREE;
                SwitchFSM(PLAYER_STAND, STAND_COMMITTED, STAND_HELD);
            } else {
                SwitchFSM(PLAYER_GK_BALLACT, BALLACT_HOLD);
            }
            break;
        case PLAYER_GK_BALLSUPPLY:
            if (!end) break;
            if (m_nMotion == MOTION_GK_KICKOUT || m_nMotion == MOTION_GK_THROW) {
                ChangeMotion(m_nMotion == MOTION_GK_KICKOUT ? MOTION_GK_KICKOUT_END : MOTION_GK_THROW_END, true);
                ApplyPass(MOTION_PASS);
                BallRelease();
            } else {
                SwitchFSM(PLAYER_STAND, STAND_COMMITTED);
            }
            break;
        default:
            break;
    }
}

void CJqPlayer::DoFSMLogic() {
    if (!m_pCurMsg) return;
    const bool end = IsEndAnimation();
    switch (m_nState) {
        case PLAYER_PASS:
            if (end) PassFollowUp();
            break;
        case PLAYER_KICK:
            if (end) SwitchFSM(PLAYER_STAND);
            break;
        case PLAYER_TOUCH:
            if (end) SwitchFSM(PLAYER_MOVE);
            break;
        case PLAYER_ROBBED:
            if (end) {
                InitFSM();
                SwitchFSM(PLAYER_STAND);
                if (m_pSprite) m_pSprite->setRotation(0);
            }
            break;
        case PLAYER_SLIDING:
            if (end) {
                if (m_pSprite) m_pSprite->setRotation(0);
                SwitchFSM(PLAYER_MOVE);
            }
            break;
        case PLAYER_THROWING:
            if (m_pCurMsg->m_nParam1 == THROWING_THROW && end) {
                m_nHoldMode = HOLD_FREE;
                SwitchFSM(PLAYER_STAND, STAND_COMMITTED);
            }
            break;
        case PLAYER_JUMP:
            if (m_nGravity <= 0 && end) SwitchFSM(PLAYER_STAND);
            break;
        case PLAYER_ONESHOT:
            if (end) {
                m_nHoldMode = HOLD_FREE;
                SwitchFSM(PLAYER_STAND);
            }
            break;
        case PLAYER_AIRBORNE:
            if (m_nGravity == 0) {
                InitFSM();
                SwitchFSM(PLAYER_STAND);
            }
            break;
        case PLAYER_GK_PUNCHING:
        case PLAYER_GK_DIVING:
        case PLAYER_GK_BALLACT:
        case PLAYER_GK_BALLSUPPLY:
            KeeperStateLogic(end);
            break;
        case PLAYER_DRIBBLE:
            if (end) SwitchFSM(PLAYER_STAND, STAND_COMMITTED);
            break;
        case PLAYER_BOARD_MOTION:
            if (end && (m_nMotion == 44 || m_nMotion == 46 || m_nMotion == 48)) ChangeMotion(m_nMotion + 1, true);
            break;
        case PLAYER_CELEBRATE:
            ++m_pCurMsg->m_nParam2;
            if (end && m_nMotion == MOTION_CELEBRATE_C) ChangeMotion(MOTION_CELEBRATE_A + Rand(2), true);
            break;
        case PLAYER_STEPOVER:
            if (end) {
                InitFSM();
                SwitchFSM(PLAYER_MOVE, MOVE_SPRINT);
            }
            break;
        case PLAYER_TURN:
            if (end) {
                const int angle = m_pCurMsg->m_nParam1;
                FaceAngle(angle, true);
                SwitchFSM(PLAYER_MOVE, MOVE_RUN, MOVE_COMMITTED);
            }
            break;
        default:  // standing, running and the wall have no step (see HasStateStep)
            break;
    }
}

// ---- facing and running ----------------------------------------------------------------------------------

namespace {

// FaceAngle's turn, in line in the runs too (a run turns the player in nearly every step).
inline void TurnTo(CJqPlayer& p, int angle, bool snap) {
    if (p.m_nHoldMode == HOLD_HELD) return;
    const int d = AngDis(angle, p.m_nAngle);
    const int turn = std::abs(d);
    if (snap || (d >= -29 && d <= 29))
        p.m_nAngle = angle;
    else
        p.m_nAngle = Mod(p.m_nAngle - 30 * SignOf(d), 360);
    if (turn > 90) {
        if (p.m_nMotion == MOTION_SPRINT) p.SwitchFSM(PLAYER_MOVE, MOVE_RUN);
        p.SetSpeedTouch();
    }
}

}  // namespace

void CJqPlayer::FaceAngle(int angle, bool snap) {
    TurnTo(*this, angle, snap);
}

void CJqPlayer::FaceTarget(const JqP3D& p) {
    FaceAngle(Mod(m_pPos->GetAngle(p), 360), true);
}

namespace {

// The run of both RunTowards, in line in each: a run to a point works out its angle and runs it without passing the
// options on to a second call.
inline void RunAlong(CJqPlayer& p, int angle, bool sprint, bool commit, int aiSteps, bool snap, int dash) {
    TurnTo(p, angle, snap);
    if (commit) p.m_nHoldMode = HOLD_COMMITTED;
    p.m_nAIWait = aiSteps * g_nFrmRate;
    p.SwitchFSM(PLAYER_MOVE, sprint ? MOVE_SPRINT : MOVE_RUN, MOVE_UNCOMMITTED, MOVE_UNLOCKED, dash);
}

}  // namespace

void CJqPlayer::RunTowards(int angle, bool sprint, bool commit, int aiSteps, bool snap, int dash) {
    RunAlong(*this, angle, sprint, commit, aiSteps, snap, dash);
}

void CJqPlayer::RunTowards(const JqP3D& p, bool sprint, bool commit, int aiSteps, bool snap, int dash) {
    RunAlong(*this, Mod(m_pPos->GetAngle(p), 360), sprint, commit, aiSteps, snap, dash);
}

void CJqPlayer::TraceBall(const JqP3D& p, int dash) {
    const int64_t d = m_pPos->GetRange(p);
    const int64_t n = m_pMyTeam->m_nNearDist;
    const int64_t o = m_pOppTeam->m_nNearDist;
    const bool sprint = std::llabs(n - o) < 960 || (d > 960 && n < o);
    TraceTarget(Mod(m_pPos->GetAngle(p), 360), tagTrace().Sprint(sprint).Wait(3).Snap().Dash(dash));
}

// ---- direction choice ------------------------------------------------------------------------------------

int CJqPlayer::GetNearAng(int a, int b, int want) {
    const int da = std::abs(AngDis(a, want));
    const int db = std::abs(AngDis(b, want));
    return db < da ? MakeAngPair(b, db) : MakeAngPair(a, da);
}

int CJqPlayer::GetAbleAng0(int want, int b, int c) {
    if (b < 0 || IsClockWise(c, want, b)) return MakeAngPair(want, 0);
    return GetNearAng(b, c, want);
}

namespace {

// The blocked arc b..c against a free arc f..g. True when the result is decided (in *out); otherwise the free
// arc is cut where the blocked one overlaps it.
bool BlockedArc(int want, int b, int c, int& f, int& g, int* out) {
    if (b < 0) return false;
    if (IsClockWise(f, b, c) && IsClockWise(b, c, g)) {
        if (IsClockWise(f, want, b) || IsClockWise(c, want, g)) {
            *out = CJqPlayer::MakeAngPair(want, 0);
        } else {
            const int free = CJqPlayer::GetNearAng(f, g, want);
            const int blocked = CJqPlayer::GetNearAng(b, c, want);
            *out = CJqPlayer::PairDist(free) < CJqPlayer::PairDist(blocked) ? free : blocked;
        }
        return true;
    }
    if (IsClockWise(b, f, c)) f = c;
    if (IsClockWise(b, g, c)) g = b;
    return false;
}

}  // namespace

int CJqPlayer::GetAbleAng1(int want, int centre, int pressure, int b, int c) {
    const int w = (3600 - pressure * 18) / 30;
    int g = Mod(centre - w, 360);
    int f = Mod(centre + w, 360);
    int decided = 0;
    if (BlockedArc(want, b, c, f, g, &decided)) return decided;
    if (!IsClockWise(f, centre, g) && IsClockWise(f, want, g)) return MakeAngPair(want, 0);
    return GetNearAng(f, g, want);
}

int CJqPlayer::GetAbleAng2(int want, int centre1, int pressure1, int centre2, int pressure2, int b, int c) {
    int h = Mod(centre1 + (3600 - pressure1 * 18) / 30, 360);
    int l = Mod(centre2 - (3600 - pressure2 * 18) / 30, 360);
    int decided = 0;
    if (BlockedArc(want, b, c, h, l, &decided)) return decided;
    if (IsClockWise(h, centre1, l)) return GetNearAng(h, l, want);
    if (IsClockWise(h, want, l)) {
        if (AngDis(h, want) > 0 && AngDis(want, l) > 0) return MakeAngPair(want, 0);
        const bool lNearer = std::abs(AngDis(l, want)) < std::abs(AngDis(h, want));
        return MakeAngPair(lNearer ? l : h, 0);
    }
    const int m = AngDis(l, h);
    return MakeAngPair(Mod(l + m / 2, 360), m / 2);
}

int CJqPlayer::GetSelectAng(const SSAngle* list, int count, int want) {
    int result = Mod(want + 180, 360);
    int weight = 999;
    for (int i = 0; i < count; ++i) {
        if (list[i].m_nDist > weight) continue;
        if (std::abs(AngDis(list[i].m_nAngle, want)) < std::abs(AngDis(result, want))) {
            result = list[i].m_nAngle;
            weight = list[i].m_nDist;
        }
    }
    return result;
}
