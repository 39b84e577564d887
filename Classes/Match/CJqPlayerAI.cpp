// The player's decisions: the per-step bookkeeping, the rule chain that picks an intention off the ball, the
// action on the ball, and the goalkeeper's goal kicks and the ball in his hands.
#include "CJqPlayer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "CGameBoard.h"
#include "CGameData.h"
#include "CJqBall.h"
#include "GVXLLoader.h"
#include "JqAngle.h"
#include "JqPitch.h"
#include "Rand.h"
#include "tagGameTeamInfo.h"
#include "tagProcessValue.h"
#include "tagRestart.h"

namespace {

const tagJqRangeGate kStepOverReach(6400);  // an opponent's step-over is answered this near the ball
const tagJqRangeGate kHeaderReach(1280);    // a high ball is jumped for this near its landing
const tagJqRangeGate kPressingReach(3200);  // a defender presses this near the ball
const tagJqRangeGate kTackleNear(641);      // a sliding tackle is tried from beyond this range to the ball
const tagJqRangeGate kTackleFar(3168);      // and within it

int StrategyCell(int column, int row) {
    CGameData* data = CGameData::sharedGameData();
    return data && data->strategy_table ? data->strategy_table->GetVal(column, row) : 0;
}

int SignOf(int v) {
    return (v > 0) - (v < 0);
}

uint32_t RootOf(uint32_t pow) {
    return static_cast<uint32_t>(std::sqrt(static_cast<float>(pow)));
}

// A free attacker in the attacked box turns away from the ball only this near to it.
constexpr int kTurnFromBallDist = 2240;

// The shot-chance table: per mille by distance band (rows) and angle band (columns); -1 never.
constexpr int kShotBands = 5;
constexpr uint32_t kShotDistance[kShotBands] = {10080, 13440, 15136, 18496, 21856};
constexpr int kShotForward[kShotBands][5] = {
    {850, 750, 700, 250, 100}, {550, 500, 300, 120, 50}, {350, 300, 100, 50, 20},
    {-1, -1, -1, -1, -1},      {-1, -1, -1, -1, -1},
};
constexpr int kShotOther[kShotBands][5] = {
    {750, 650, 400, 50, 0}, {550, 500, 300, 120, 50}, {400, 350, 150, 100, 80},
    {200, 120, 50, 20, 10}, {10, 80, 50, 20, 10},
};

int AngleBand(int ang) {
    if (ang < 30) return 0;
    if (ang < 45) return 1;
    if (ang < 60) return 2;
    if (ang < 70) return 3;
    if (ang < 85) return 4;
    return -1;
}

// The sliding tackle's first gates, on stored values only: open play, a loose ball low and slow enough, and the
// other side's nearest player close to it. They turn away nearly every player who would try one, so they are
// asked in line before the tackle's call.
[[gnu::always_inline]] inline bool TackleGatesOpen(const CJqPlayer& p) {
    const CJqBall& ball = *p.m_pBall;
    const uint32_t oppNear = p.m_pOppTeam->m_nNearDist;
    return p.m_pSetPiece->m_nKind == SETPIECE_NONE && !ball.m_bHeld && oppNear >= 1 && oppNear <= 1023 &&
           ball.m_pPos->z < 1120 && ball.m_nSpeed < 160;
}

// The sliding tackle's range: the ball lies beyond the near range and within the far one. Nearly every player the
// first gates let through stands farther off, so this too is asked before the call.
[[gnu::always_inline]] inline bool TackleInReach(const CJqPlayer& p) {
    const JqP3D& ball = *p.m_pBall->m_pPos;
    return kTackleNear.Reaches(ball, *p.m_pPos) && kTackleFar.Short(ball, *p.m_pPos);
}

// The ball's forecast in heading height: the high-ball rule may apply.
bool HighBallAhead(const tagProcessValue& pv) {
    return pv.m_BallPredPos.z > 1280 && pv.m_BallPredPos.z < 2560;
}

}  // namespace

// ---- the decision step -----------------------------------------------------------------------------------

void CJqPlayer::DoLogic(bool inPlay) {
    CheckInfo();
    const tagSetPiece& sp = *m_pSetPiece;
    if (m_nAIWait > 0 && sp.m_nKind == SETPIECE_NONE) {
        --m_nAIWait;
        if (HasStateStep(m_nState)) DoFSMLogic();
        return;
    }
    // A running state (most players' in most steps) is run here at once, as the manager's step would run it;
    // taking a posted state, or none, is left to the manager.
    if (m_nState > FSM_TAKE_NEXT) {
        if (HasStateStep(m_nState)) DoFSMLogic();
    } else {
        DoFSMHandle();
    }
    if (m_nAIWait > 0 && sp.m_nKind == SETPIECE_NONE) return;
    if ((sp.m_nKind == SETPIECE_GOALKICK || sp.m_nKind == SETPIECE_FREEKICK) && sp.m_nTeam != m_nTeam &&
        m_nHoldMode == HOLD_HELD)
        return;
    if (inPlay)
        ProcessInGame();
    else
        ProcessSetPiece();
}

void CJqPlayer::CheckInfo() {
    tagProcessValue& pv = *m_pProcess;
    // The own forecast is read only by the high-ball rule, and only while the ball's forecast is in heading
    // height; that forecast stays the same through the whole step, so the own one is left alone otherwise.
    if (HighBallAhead(pv)) pv.m_PlayerPredPos = GetPredictPos(8);
    pv.m_nBallDist = static_cast<int>(m_pPos->GetRange(*m_pBall->m_pPos));
    // The distance to the home spot is worked out by the rules that use the spot. At a kick-off working out the
    // spot may draw a random number, so there that draw is still taken once in every player's bookkeeping.
    if (m_pBoard->m_eState == GAME_KICKOFF) DrawKickOffSpot();
    if (m_pBall->m_bHeld && IsBallOwner()) ++m_pBall->m_nHeldFrm;
    // The three countdowns are nearly always all at zero, where none of them changes: one test of the three
    // together passes them by.
    if ((m_nAIDelay | m_nBoxHold | m_nShotAlert) != 0) RunCountdowns(pv.m_ShotNearPos.x == 0);
}

// Kept out of line: the board's player step, where the bookkeeping is in line, saves no registers for it.
[[gnu::noinline]] void CJqPlayer::RunCountdowns(bool noShot) {
    if (m_nAIDelay > 0) --m_nAIDelay;
    if (m_nBoxHold > 0) --m_nBoxHold;
    if (noShot)
        m_nShotAlert = 0;
    else if (m_nShotAlert > 0)
        --m_nShotAlert;
}

// Kept out of line: folded into the board's player step with the whole rule chain, the step's registers are
// spilled around every rule and the match costs over a million instructions more.
[[gnu::noinline]] void CJqPlayer::ProcessInGame() {
    const int noInterrupt = GetAniVal(ANI_NO_INTERRUPT);
    if (noInterrupt == 0) {
        if (m_pPos->z == 0) {
            DoAI();
            ActionStep();
        }
        return;
    }
    if (noInterrupt > 0) {
        if (m_pSetPiece->m_nWait < 1 && Rand(1000) < 350) {
            if (m_nLine == LINE_GOALKEEPER)
                RestartFSM(PLAYER_GK_BALLSUPPLY, SUPPLY_THROW);
            else
                RestartFSM(PLAYER_THROWING, THROWING_THROW);
        } else if (Rand(1000) < 80) {
            FaceTarget(JqP3D(0, 0, 0));
        }
    }
}

// ---- the rule chain --------------------------------------------------------------------------------------

bool CJqPlayer::DoAI() {
    // The set piece's moves: none in open play.
    if (m_pSetPiece->m_nKind != SETPIECE_NONE && DoAISetPieceMove()) return true;
    if (DoAISkill()) return true;
    if (DoAIGoalKeeper()) return true;
    if (DoAIRecievePlayer()) return true;
    if (DoAIBreakThroughPlayer()) return true;
    if (DoAIHighBallPlayer()) return true;
    // The nearest player's rule is a call of its own (its ball forecast keeps the flight step in line there), made
    // only for him.
    if (m_pMyTeam->m_nNearIdx == m_nSlot && DoAINearBallPlayer()) return true;
    if (DoAIOutOfOffside()) return true;
    if (DoAIAttackNoneBallPlayer()) return true;
    if (DoAIDefencePlayer()) return true;
    if (DoAIAttackNoneBallPlayer2()) return true;
    if (DoAIForwardPlayer()) return true;
    if (DoAIBackwardPlayer()) return true;
    if (NearRangeRule()) return true;
    return DoAIDefaultPosition();
}

bool CJqPlayer::DoAISkill() {
    const tagProcessValue& pv = *m_pProcess;
    if (pv.m_nStepOverPhase != 2 || pv.m_bOwnBall || kStepOverReach.Reaches(*m_pBall->m_pPos, *m_pPos) ||
        m_nSlot == 0 || pv.m_nBallArea == ZONE_OWN_BOX)
        return false;
    const CJqPlayer* owner = m_pBoard->GetPlayer(m_pBall->m_nTouchTeam, m_pBall->m_nTouchIdx);
    if (owner && owner->m_nMotion == MOTION_STEPOVER && pv.m_nBallDist < 16000 && Rand(1000) < 1000) {
        if (m_nMotion != MOTION_SLIDING) {
            FaceAngle(Mod(owner->m_pPos->GetAngle(*m_pPos), 360), true);
            RestartFSM(PLAYER_MOVE);
            m_nAIWait = 20 * g_nFrmRate;
        }
        m_pBall->m_nTouchLock = 6;
    }
    return true;
}

bool CJqPlayer::DoAIBreakThroughPlayer() {
    if (!m_bMoveLock) return false;
    if (m_pProcess->m_bOwnBall && !IsOffsidePlayer() && std::abs(m_pPos->x) < 30049) return true;
    SwitchFSM(PLAYER_STAND);
    return true;
}

bool CJqPlayer::DoAIHighBallPlayer() {
    const tagProcessValue& pv = *m_pProcess;
    if (!(HighBallAhead(pv) && m_nGravity == 0)) return false;
    if (m_nMotion != MOTION_STAND && kHeaderReach.Short(pv.m_PlayerPredPos, pv.m_BallPredPos))
        SwitchFSM(PLAYER_JUMP, FLIGHT_HEADER, 384, 128, GetInitSpeed());
    else if (kHeaderReach.Short(*m_pPos, pv.m_BallPredPos))
        SwitchFSM(PLAYER_JUMP, FLIGHT_HEADER, 384, 128, GetInitSpeed() / 4);
    else
        return false;
    m_nHoldMode = pv.m_nBallArea != ZONE_ATTACK_BOX ? HOLD_SET_PIECE_PASS : HOLD_FREE;
    return true;
}

[[gnu::noinline]] bool CJqPlayer::DoAINearBallPlayer() {
    const tagProcessValue& pv = *m_pProcess;
    CJqBall& ball = *m_pBall;
    if (m_pMyTeam->m_nNearIdx != m_nSlot || IsOffsidePlayer() || ball.m_bHeld || m_pBoard->m_eState != GAME_INPLAY)
        return false;
    JqP3D target;
    int dash = 0;
    if (ball.m_nPeakZ >= 41 && ball.m_pPos->z >= 1312) {
        target = pv.m_BallReachPos;
        dash = SkillValue(SKILL_LOFTED_CHASE_DASH);
    } else {
        target = ball.GetPredictMovePos(8 * g_nFrmRate);
    }
    if (pv.m_bOwnBall) {
        if (Rand(1000) < 250) TraceBall(target, dash);
        return true;
    }
    if (GetPosArea(target, m_pMyTeam->m_bDirection) == ZONE_OWN_BOX || m_nSlot == 0) {
        TraceBall(target, dash);
        return true;
    }
    if (Rand(1000) < 750) AIToMarkPlayer();
    return true;
}

bool CJqPlayer::DoAIAttackNoneBallPlayer() {
    const tagProcessValue& pv = *m_pProcess;
    if (!pv.m_bOwnBall || m_pBall->m_nTouchIdx == m_nSlot || m_pBall->m_bHeld) return false;
    // The direction away from the ball is worked out only once the player is near enough to use it.
    if (pv.m_nBallArea == ZONE_ATTACK_BOX) {
        if (pv.m_nBallDist >= kTurnFromBallDist) return false;
        TraceTarget(Mod(m_pBall->m_pPos->GetAngle(*m_pPos), 360), tagTrace().Sprint().Commit().Snap());
        return true;
    }
    if (pv.m_nBallDist >= 3840) return false;
    const int away = Mod(m_pBall->m_pPos->GetAngle(*m_pPos), 360);
    if (Rand(1000) < 700) {
        if (away < 180)
            TraceTarget(90, tagTrace().Sprint().Wait(6).Snap());
        else
            TraceTarget(270, tagTrace().Sprint().Wait(7).Snap());
    } else {
        TraceTarget(away, tagTrace().Commit().Wait(12).Snap());
    }
    return true;
}

bool CJqPlayer::DoAIDefencePlayer() {
    if (m_pProcess->m_bOwnBall || m_nLine != LINE_DEFENDER) return false;
    if (kPressingReach.Short(*m_pBall->m_pPos, *m_pPos) &&
        Rand(100) < StrategyCell(m_pMyTeam->m_Info.team_strategy_defense, 2)) {
        AIToMarkPlayer();
        return true;
    }
    return false;
}

bool CJqPlayer::DoAIAttackNoneBallPlayer2() {
    if (!m_pProcess->m_bOwnBall || m_pBall->m_nTouchIdx == m_nSlot || m_pBall->m_bHeld) return false;
    if (Rand(1000) < 400 && std::abs(m_pPos->x) > 31904) {
        TraceTarget(m_pMyTeam->m_bDirection ? 270 : 90, tagTrace().Wait(2).Snap());
        return true;
    }
    return false;
}

// The limit is 3, 4 or 5: a count at 5 or more is never below it, one below 3 always is, and only a count between
// needs the limit itself.
bool CJqPlayer::BelowForwardLimit(int count, int extra) const {
    if (count >= 5 + extra) return false;
    if (count < 3 + extra) return true;
    return count < ForwardLimit() + extra;
}

int CJqPlayer::ForwardLimit() const {
    const tagProcessValue& pv = *m_pProcess;
    if (pv.m_nBallArea == ZONE_ATTACK_WING) return 5;
    if (pv.m_nBallGoalDist < 12800) return 5;
    return pv.m_nBallGoalDist < 17600 ? 4 : 3;
}

bool CJqPlayer::DoAIForwardPlayer() {
    const tagProcessValue& pv = *m_pProcess;
    const bool dir = m_pMyTeam->m_bDirection;
    if (!pv.m_bOwnBall || !BelowForwardLimit(pv.m_nAheadCount, 0)) return false;
    if (IsOffsidePlayer()) {
        TraceTarget(dir ? 90 : 270, tagTrace().Sprint().Wait(8).Snap());
        return true;
    }
    if (std::abs(m_pPos->x - m_pOppTeam->m_nLastLineX) < 1600) {
        SwitchFSM(PLAYER_STAND, STAND_COMMITTED);
        return true;
    }
    int chance = m_nLine == LINE_FORWARD ? 650 : (m_nLine == LINE_MIDFIELDER ? 550 : 0);
    if (m_pSetPiece->m_nKind == SETPIECE_CORNER) chance -= 400;
    if (Rand(1000) >= chance) return false;
    if (pv.m_nBallArea < ZONE_ATTACK_FRONT)
        FaceTarget(Jq3DPermil(dir ? 950 : -950, 0));
    else
        FaceAngle(dir ? 270 : 90, true);
    if ((m_nLine == LINE_MIDFIELDER || m_nLine == LINE_FORWARD) && std::abs(m_pPos->x - m_pBall->m_pPos->x) > 3200)
        RestartFSM(PLAYER_MOVE, MOVE_SPRINT);
    else
        RestartFSM(PLAYER_MOVE);
    return true;
}

bool CJqPlayer::DoAIBackwardPlayer() {
    const tagProcessValue& pv = *m_pProcess;
    if (pv.m_bOwnBall || !BelowForwardLimit(pv.m_nBehindCount, 1)) return false;
    const int chance = m_nLine == LINE_DEFENDER ? 800 : (m_nLine == LINE_MIDFIELDER ? 200 : 0);
    if (Rand(1000) >= chance) return false;
    if (std::abs(m_pBall->m_pPos->x) > std::abs(m_pPos->x) && std::abs(m_pPos->x) < 30240 && Rand(1000) < 300) {
        FaceAngle(m_pMyTeam->m_bDirection ? 90 : 270, true);
        RestartFSM(PLAYER_MOVE, MOVE_SPRINT);
        return true;
    }
    return false;
}

bool CJqPlayer::DoAINearRangePlayer() {
    return NearRangeRule();
}

// In line, always: the last rule before the home position is asked by most players in every step, and the
// compiler would otherwise leave it as a call of its own out of the rule chain.
[[gnu::always_inline]] inline bool CJqPlayer::NearRangeRule() {
    const tagProcessValue& pv = *m_pProcess;
    if (pv.m_bOwnBall) return false;
    if (m_nRole == ROLE_WIDE_DEFENDER && SignOf(m_pPos->y) == SignOf(m_pBall->m_pPos->y) &&
        (pv.m_nBallArea == ZONE_OWN_FRONT || pv.m_nBallArea == ZONE_OWN_WING) && pv.m_nBallDist < 16000 &&
        Rand(100) < StrategyCell(m_pMyTeam->m_Info.team_strategy_defense, 1)) {
        AIToMarkPlayer();
        return true;
    }
    if (Rand(1000) < 120 - (pv.m_nBallDist >> 5) && !m_pBall->m_bHeld) {
        TraceTarget(pv.m_BallPredPos, tagTrace().Wait(8).Snap().Dash(SkillValue(SKILL_CHASE_DASH)));
        return true;
    }
    return false;
}

void CJqPlayer::AIToMarkPlayer() {
    CJqPlayer* marked = m_pBoard->GetPlayer(m_nTeam ^ 1, m_pOppTeam->m_nNearIdx);
    if (!marked) return;
    const bool dir = m_pMyTeam->m_bDirection;
    const JqP3D P = marked->GetPredictPos(3);
    const JqP3D G = Jq3DPermil(dir ? -980 : 980, 0);
    const int z = GetPosArea(P, m_pOppTeam->m_bDirection);
    static constexpr int kStep[4] = {15, 20, 25, 30};
    const int d = z >= ZONE_ATTACK_BOX && z < ZONE_OWN_MIDDLE ? kStep[z] : 50;
    const JqP3D K = P.GetMovePos(Mod(P.GetAngle(G), 360), (Rand(4) + 1) * d * 32);
    const int rG = static_cast<int>(P.GetRange(G));
    const int rK = static_cast<int>(m_pPos->GetRange(K));
    const int dash = SkillValue(SKILL_MARKING_DASH);
    const int toK = Mod(m_pPos->GetAngle(K), 360);
    if (m_pMyTeam->m_nNearIdx == m_nSlot && m_pMyTeam->m_nNearDist < m_pOppTeam->m_nNearDist) {
        TraceTarget(*m_pBall->m_pPos, tagTrace().Commit().Snap().Dash(dash));
    } else if (rG - rK <= 1440) {
        if (z == ZONE_ATTACK_BOX || m_nLine == LINE_DEFENDER || rG - rK > -1440)
            TraceTarget(toK, tagTrace().Sprint().Wait((Rand(4) + 1) * 2).Snap().Dash(dash));
        else
            TraceTarget(GetDefaultPos(), tagTrace().Commit().Snap().Dash(dash));
    } else if (z > ZONE_ATTACK_WING && std::abs(m_pPos->x) > std::abs(marked->m_pPos->x)) {
        TraceTarget(toK, tagTrace().Commit().Wait((Rand(2) + 1) * 3).Snap().Dash(dash));
    } else {
        TraceTarget(toK, tagTrace().Sprint().Wait((Rand(4) + 1) * 3).Snap().Dash(dash));
    }
}

bool CJqPlayer::DoAIRecievePlayer() {
    if (m_pMyTeam->m_nReceiverIdx != m_nSlot) return false;
    const CJqBall& ball = *m_pBall;
    const JqP3D& pred = m_pProcess->m_BallPredPos;
    if (ball.m_nPeakZ < 41) {
        const bool ahead = m_pMyTeam->m_bDirection ? m_pPos->x > pred.x : m_pPos->x <= pred.x;
        TraceTarget(ahead ? pred : *ball.m_pPos, tagTrace().Sprint().Snap());
    } else {
        TraceTarget(JqP3D(ball.m_nStopX, ball.m_nStopY, 0), tagTrace().Sprint().Snap());
    }
    return true;
}

// ---- the goalkeeper with the ball ---------------------------------------------------------------------

void CJqPlayer::GoalKickTaker() {
    CJqBall& ball = *m_pBall;
    if (ball.m_nHeldFrm % (10 * g_nFrmRate) == 0) {
        const int r = Rand(100);
        if (r >= 61 && r <= 75)
            SwitchFSM(PLAYER_GK_BALLACT, BALLACT_B);
        else if (r >= 76)
            ball.m_nHeldFrm = ball.m_nHoldLen;
    } else if (m_nMotion != MOTION_GK_BALL_B) {
        SwitchFSM(PLAYER_STAND, STAND_COMMITTED);
    }
    if (ball.m_nHeldFrm >= ball.m_nHoldLen) SwitchFSM(PLAYER_ONESHOT);
}

void CJqPlayer::HoldCaughtBall() {
    CJqBall& ball = *m_pBall;
    if (ball.m_nHoldLen < 1 || ball.m_nHeldFrm < ball.m_nHoldLen) {
        if (ball.m_nHeldFrm % (10 * g_nFrmRate) != 0) {
            SwitchFSM(PLAYER_GK_BALLACT, BALLACT_HOLD);
            m_nSpeed = 0;
            return;
        }
        const int r = Rand(100);
        if (r < 31)
            SwitchFSM(PLAYER_MOVE);
        else if (r <= 60)
            SwitchFSM(PLAYER_GK_BALLACT, BALLACT_C);
        else if (r <= 90)
            SwitchFSM(PLAYER_GK_BALLACT, BALLACT_A);
        else
            ball.m_nHeldFrm = ball.m_nHoldLen;
        if (ball.m_nHoldLen < 1 || ball.m_nHeldFrm < ball.m_nHoldLen) return;
    }
    if (Rand(10) < 3) {
        RestartFSM(PLAYER_GK_BALLSUPPLY, SUPPLY_THROW);
    } else {
        RestartFSM(PLAYER_GK_BALLSUPPLY, SUPPLY_KICKOUT);
        SetSpeedStart();
    }
}

// ---- the action on the ball ------------------------------------------------------------------------------

// The carrier's nearest opponent in front: the search moves nothing and reads only where the players stand, which
// nothing changes while the carrier decides, so it is made when a rule first reads the range, and not at all when
// the urge is set by the match strategy or the zone, or the choice is made before the pressure counts.
class CJqPlayer::FrontOpponent {
public:
    explicit FrontOpponent(const CJqPlayer& carrier) : m_carrier(carrier) {}
    uint32_t SquaredRange() {
        if (!m_known) {
            m_range = m_carrier.m_pBoard->GetPosNearRangePow(m_carrier.m_nTeam ^ 1, *m_carrier.m_pPos,
                                                             tagNearSearch().SkipKeeper().AheadOnly());
            m_known = true;
        }
        return m_range;
    }

private:
    const CJqPlayer& m_carrier;
    bool m_known = false;
    uint32_t m_range = UINT32_MAX;
};

// The urge to play the ball, per mille: the carrier's urge grows as opponents close in front of him and as the
// ball nears a goal line (a little when the keeper holds it); a keeper with the ball in his hands, the last line
// under the match strategy deep in the own half, and the centre in front of the attacked box set their own.
int CJqPlayer::UrgeToPlay(FrontOpponent& opponent) {
    const tagProcessValue& pv = *m_pProcess;
    // The set urges replace whatever the rest gives.
    const int match = m_pMyTeam->m_Info.team_strategy_match;
    if (pv.m_nBallArea == ZONE_ATTACK_FRONT) return 1000;
    if (pv.m_nBallArea > ZONE_OWN_MIDDLE &&
        ((match == 0 && m_nLine == LINE_DEFENDER) || (match == 1 && m_nRole == ROLE_CENTRAL_DEFENDER)))
        return 500;
    const uint32_t front = opponent.SquaredRange();
    int U = 0;
    if (front != UINT32_MAX) U = std::max(0, 80 - static_cast<int>(RootOf(front) >> 5));
    if (m_nLine == LINE_GOALKEEPER && HasBallInHands()) U = U == 0 ? 130 : 80;
    if (!m_pBoard->IsGKCatched()) {
        const int X = std::abs(pv.m_BallPredPos.x >> 5) * 100;
        if (X > 99750)
            U += 1000;
        else if (X > 94500)
            U += 800;
        else if (X > 89250)
            U += 600;
        else if (X > 84000)
            U += 350;
        else if (pv.m_nBallArea == ZONE_ATTACK_BOX)
            U += 125;
    } else {
        U += 10;
    }
    return U;
}

// The shot chance from the shot-chance table at the ball's angle band and distance band to the attacked goal (a
// forward reads his own row); skills 70 and 110 raise it at their distances.
bool CJqPlayer::ShotChance(int ang, uint32_t dg) {
    const int band = AngleBand(ang);
    int row = -1;
    for (int i = 0; i < kShotBands; ++i) {
        if (dg < kShotDistance[i]) {
            row = i;
            break;
        }
    }
    if (band < 0 || row < 0) return false;
    const int value = m_nLine == LINE_FORWARD ? kShotForward[row][band] : kShotOther[row][band];
    if (value < 0) return false;
    // Only the skill of the distance band is asked (the skills read the card and draw nothing).
    float factor = 1.0f;
    if (row == 0)
        factor = IsAbleSkill(SKILL_SHOT_CHANCE) ? 1.0f + static_cast<float>(m_nMain) / 2500.0f : 1.0f;
    else if (row == 2 || row == 3)
        factor = IsAbleSkill(SKILL_LONG_SHOT) ? 1.0f + static_cast<float>(m_nMain) / 1700.0f : 1.0f;
    return static_cast<float>(Rand(1000)) < factor * static_cast<float>(value);
}

// The carrier's choice: a high ball is headed; otherwise the zone draws between a kick and a pass (a penalty is
// kicked, a keeper always kicks), a shot chance makes it a shot, and in open play a pass under pressure is marked
// pressed while a free carrier near the goal keeps the ball unless a good passer draws a pass.
CJqPlayer::eCarrierChoice CJqPlayer::CarrierChoice(FrontOpponent& front, bool& pressed) {
    const tagSetPiece& sp = *m_pSetPiece;
    const tagProcessValue& pv = *m_pProcess;
    const CJqBall& ball = *m_pBall;
    const JqP3D goal = AttackedGoal();
    const int ga = Mod(ball.m_pPos->GetAngle(goal), 180);
    const int ang = std::abs(ga - 90);
    const uint32_t dg = ball.m_pPos->GetRange(goal);
    pressed = false;
    if (pv.m_BallPredPos.z >= 640) return eCarrierChoice::Head;
    eCarrierChoice action = sp.m_nKind == SETPIECE_PENALTY ? eCarrierChoice::Kick : eCarrierChoice::Pass;
    if (pv.m_nBallArea == ZONE_OWN_BOX) {
        if (Rand(1000) < 800) action = eCarrierChoice::Kick;
    } else if (pv.m_nBallArea == ZONE_OWN_WING) {
        action = eCarrierChoice::Kick;
    } else if (pv.m_nBallArea == ZONE_OWN_FRONT) {
        if (Rand(1000) < 400) action = eCarrierChoice::Kick;
    } else if (pv.m_nBallArea == ZONE_ATTACK_BOX) {
        if (Rand(1000) < 925) action = eCarrierChoice::Kick;
    }
    if (m_nLine == LINE_GOALKEEPER) return eCarrierChoice::Kick;
    if (ShotChance(ang, dg)) return eCarrierChoice::Kick;
    if (sp.m_nKind == SETPIECE_NONE && action == eCarrierChoice::Pass) {
        if (front.SquaredRange() < 17305601u) {
            pressed = true;
        } else if (dg < 21856) {
            if (ang < 60)
                action = eCarrierChoice::Keep;
            else
                action = Rand(1000) < static_cast<int>(std::pow(m_nPass / 100.0, 3.0)) ? eCarrierChoice::Pass
                                                                                       : eCarrierChoice::Keep;
        } else {
            action = eCarrierChoice::Keep;
        }
    }
    return action;
}

// The ball must come within reach in the next steps: the scratch ball runs on for four seconds and must meet the
// player's predicted run from the second second on. An unreachable ball near him is chased.
bool CJqPlayer::BallWithinReach() {
    const tagProcessValue& pv = *m_pProcess;
    CJqBall& ball = *m_pBall;
    CJqBall& scratch = *m_pBoard->GetScratchBall();
    // The assignment sets every field a reset would (the scratch ball is never the ball itself).
    scratch = ball;
    bool reachable = false;
    for (int i = 0; i < 4 * g_nFrmRate; ++i) {
        scratch.Update(true, true);
        if (i >= 2 * g_nFrmRate && scratch.m_pPos->GetRange(GetPredictMovePos(i)) <= 479) reachable = true;
    }
    if (!reachable && !ball.m_bHeld && ball.GetRange(this) < 800)
        TraceTarget(pv.m_BallReachPos, tagTrace().Commit().Wait(3).Snap());
    return reachable;
}

// The carrier plays: his choice, once the ball is within reach (set pieces other than a throw-in or goal kick
// need not wait for it), and not while a keeper holds it.
void CJqPlayer::CarrierPlays(FrontOpponent& front) {
    const tagSetPiece& sp = *m_pSetPiece;
    bool pressed;
    const eCarrierChoice action = CarrierChoice(front, pressed);
    if (sp.m_nKind != SETPIECE_FREEKICK && sp.m_nKind != SETPIECE_CORNER && sp.m_nKind != SETPIECE_PENALTY &&
        !BallWithinReach())
        return;
    if (m_nLine == LINE_GOALKEEPER && HasBallInHands()) return;
    switch (action) {
        case eCarrierChoice::Head:
            if (m_pProcess->m_nBallArea != ZONE_ATTACK_BOX) SwitchFSM(PLAYER_JUMP);
            break;
        case eCarrierChoice::Kick:
            SwitchFSM(PLAYER_KICK, m_nAngle);
            break;
        case eCarrierChoice::Pass: {
            const bool underPressure = pressed && Rand(100) >= StrategyCell(6, m_pMyTeam->m_Info.team_strategy_pass);
            SwitchFSM(PLAYER_PASS, PASS_GROUND, underPressure ? PASS_PRESSED : PASS_ORDINARY);
            break;
        }
        case eCarrierChoice::Keep:
            break;
    }
}

void CJqPlayer::DoAction() {
    ActionStep();
}

// In line, always: every player on the ground decides his action in every step of open play, and a call of its
// own cost more than the decision mostly does (a few tests and the kick draw).
[[gnu::always_inline]] inline void CJqPlayer::ActionStep() {
    const tagSetPiece& sp = *m_pSetPiece;
    tagProcessValue& pv = *m_pProcess;
    CJqBall& ball = *m_pBall;

    // 1. A keeper watching a shot only defends.
    const bool defendOnly = pv.m_ShotGoalPos.x != 0 && (sp.m_nKind == SETPIECE_NONE || sp.m_nWait != 0) &&
                            m_nLine == LINE_GOALKEEPER && m_nAIWait > 4 * g_nFrmRate;
    if (!defendOnly) {
        // 5.-6. The keeper's own routines.
        if (sp.m_nKind == SETPIECE_GOALKICK && sp.m_nTeam == m_nTeam && sp.m_nTaker == m_nSlot) {
            GoalKickTaker();
            return;
        }
        if (m_nLine == LINE_GOALKEEPER && HasBallInHands()) {
            HoldCaughtBall();
            return;
        }

        // 2.-4., 7.-9. Urge to play the ball and whether to play it now. Only the player on the ball acts on the
        // kick draw that the urge weighs; everybody else takes the draw and goes on the same way whatever it gives
        // (an outfield player, or a keeper out of his box, who draws no kick only defends, as does any player off
        // the ball), so only the carrier goes on to the urge (which draws nothing), at a ball low enough to kick.
        const bool drawn = sp.m_nKind == SETPIECE_NONE || sp.m_nWait < 1;
        const int draw = drawn ? Rand(1000) : 0;
        if (ball.m_nTouchTeam == m_nTeam && ball.m_nTouchIdx == m_nSlot) {
            FrontOpponent front(*this);
            const bool kick = drawn && (pv.m_BallPredPos.z >> 5) < 40 && draw < UrgeToPlay(front) + 80;
            if ((m_nSlot != 0 || pv.m_nBallArea == ZONE_OWN_BOX) && !kick) return;
            // 10. The carrier's choice.
            CarrierPlays(front);
            return;
        }
    }
    // 11.-12. Off the ball: defend when the other side has it.
    if (ball.m_nTouchTeam == m_nTeam) return;
    if (m_nLine == LINE_GOALKEEPER)
        KeeperSmother();
    else if (TackleGatesOpen(*this) && TackleInReach(*this))
        SlidingTackle();
}

void CJqPlayer::KeeperSmother() {
    const tagProcessValue& pv = *m_pProcess;
    const CJqBall& ball = *m_pBall;
    if (m_pSetPiece->m_nKind != SETPIECE_NONE || pv.m_ShotNearPos.x != 0 || ball.m_nTouchTeam == m_nTeam) return;
    // The ball's place is asked first: it is seldom low near a goal line, and the range and the zone are plain
    // results.
    if (std::abs(ball.m_pPos->x) < 23649 || std::abs(ball.m_pPos->y) >= 12288 || ball.m_pPos->z >= 480) return;
    const uint32_t r = m_pPos->GetRange(pv.m_BallPredPos);
    if (GetPosArea(*m_pPos, m_pMyTeam->m_bDirection) == ZONE_OWN_BOX && r > 640 && r <= 1407) {
        FaceAngle(Mod(m_pPos->GetAngle(pv.m_BallPredPos), 360), true);
        if (m_pOppTeam->m_nNearDist <= 2560)
            SwitchFSM(PLAYER_GK_DIVING);
        else
            SwitchFSM(PLAYER_GK_DIVING, DIVE_UNCOMMITTED, 128, 44, 28);
    }
}

void CJqPlayer::SlidingTackle() {
    const tagProcessValue& pv = *m_pProcess;
    const CJqBall& ball = *m_pBall;
    // The gates ask the stored values first: they turn most players away (the other side's nearest player is
    // seldom that near the ball), and the range and the zone they spare are plain results.
    if (!TackleGatesOpen(*this)) return;
    const bool dir = m_pMyTeam->m_bDirection;
    if (!kTackleNear.Reaches(*ball.m_pPos, *m_pPos) || !kTackleFar.Short(*ball.m_pPos, *m_pPos) ||
        GetPosArea(pv.m_BallPredPos, dir) == ZONE_OWN_BOX)
        return;
    const CJqPlayer* k = m_pBoard->GetPlayer(m_nTeam ^ 1, m_pOppTeam->m_nNearIdx);
    if (!k) return;
    const uint32_t cover =
        m_pBoard->GetPosNearRangePow(m_nTeam, *k->m_pPos, tagNearSearch().Excluding(m_nSlot).SkipKeeper().AheadOnly());
    if (cover == UINT32_MAX) {
        int chance = std::max(0, (k->m_nSpeedAbility - m_nSpeedAbility) / 10 + 2);
        if (GetPosArea(pv.m_BallPredPos, dir) == ZONE_ATTACK_BOX) chance -= 30;
        if (Rand(100) < chance) {
            FaceTarget(pv.m_BallPredPos);
            PushFSM(PLAYER_SLIDING, nullptr, 0, 0, 0, 0, 0);
        }
        return;
    }
    if (std::abs(AngDis(m_nAngle, k->m_nAngle)) > 90) {
        const uint32_t toGoal = std::max<uint32_t>(ball.m_pPos->GetRange(OwnGoal()) >> 5, 1);
        if (static_cast<uint32_t>(Rand(1000)) < 6000 / toGoal + 90) {
            FaceTarget(pv.m_BallPredPos);
            SwitchFSM(PLAYER_SLIDING);
        }
    }
}
