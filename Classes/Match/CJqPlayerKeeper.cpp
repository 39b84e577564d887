// The goalkeeper's positioning and saves: answering a predicted shot by standing, running, reaching or diving,
// standing still at restarts, and keeping between the ball and the goal or rushing out of his area.
#include "CJqPlayer.h"

#include <algorithm>
#include <cstdlib>

#include "CGameBoard.h"
#include "CJqBall.h"
#include "JqAngle.h"
#include "JqPitch.h"
#include "tagGameTeamInfo.h"
#include "tagProcessValue.h"
#include "tagRestart.h"

namespace {
const tagJqRangeGate kKeeperSpotPast(481);  // a keeper within 480 of his spot stands
}  // namespace

// Returns true once the keeper's action is chosen. False, for a player of another line or a keeper
// who should go for the ball himself, leaves the choice to the caller.
bool CJqPlayer::DoAIGoalKeeper() {
    if (m_nLine != LINE_GOALKEEPER) return false;
    if (m_pMyTeam->m_nKeeperMark >= 0) m_pMyTeam->m_nKeeperMark = -1;
    if (HasBallInHands()) {
        TraceTarget(AttackAngle(), tagTrace().Snap());
        return true;
    }
    const tagProcessValue& pv = *m_pProcess;
    const CJqBall& ball = *m_pBall;
    const JqP3D& goalPos = pv.m_ShotGoalPos;
    // An x of 0 means no goal point is predicted. A ball last touched by his own side, or one
    // already past the pitch lines, is not treated as a shot.
    if (goalPos.x != 0 && ball.m_nTouchTeam != m_nTeam && std::abs(goalPos.y) < 5184 && std::abs(goalPos.z) < 3584 &&
        std::abs(ball.m_pPos->x) < kJqGoalLineX && std::abs(ball.m_pPos->y) < kJqTouchLineY) {
        const JqP3D near = pv.m_ShotNearPos;
        if (near.x == 0) {
            TraceTarget(*ball.m_pPos, tagTrace().Snap());
            return true;
        }
        FaceTarget(near);
        const int mf = GetPredictMoveFrm(near);
        const int df = GetPredictDivingFrm(near);
        const int t = pv.m_nShotNearFrm / 2;
        const int g = g_nFrmRate;
        // When he can reach the point within two rate units, he is set onto its x and y if 960 or
        // less away, and otherwise sprints there. His height is left alone.
        if (mf <= 2 * g && ball.m_nHardFrm <= 2 * g) {
            if (m_pPos->GetRange(near) <= 960) {
                m_pPos->x = near.x;
                m_pPos->y = near.y;
                SwitchFSM(PLAYER_STAND, STAND_COMMITTED);
            } else {
                SwitchFSM(PLAYER_MOVE, MOVE_SPRINT);
            }
            return true;
        }
        if (m_nGravity != 0 || t > 4 * g) {
            FaceTarget(near);
            SwitchFSM(PLAYER_MOVE, MOVE_SPRINT);
            return true;
        }
        // Here t is at most 4 * g, so this takes the shots he can still meet on foot. A ball above
        // 1280 needs a leap.
        if (mf > 2 * g && mf <= t) {
            if (near.z <= 1280) {
                SwitchFSM(PLAYER_MOVE, MOVE_SPRINT);
            } else {
                // Ground to cover in each frame so that he arrives as the ball does; the test for
                // 0 also guards the division.
                const int s = (t == 0 || df == 0) ? 0 : static_cast<int>(m_pPos->GetRange(near)) / t;
                const int k = near.z <= 1920 ? 3 : (near.z <= 3200 ? 4 : 3);
                const int fsm =
                    GetPosArea(goalPos, m_pMyTeam->m_bDirection) == ZONE_OWN_BOX ? PLAYER_GK_PUNCHING : PLAYER_AIRBORNE;
                SwitchFSM(fsm, FLIGHT_KEEPER, k * 416 / 4, k * 51 / 4, s);
            }
            return true;
        }
        if (t > 5 * g) {
            SwitchFSM(PLAYER_MOVE, MOVE_SPRINT);
            return true;
        }
        SetSpeedStart();
        // k scales both lift values in quarters: 0 gives no lift, 3 gives 312 and 38, and 4 gives
        // 416 and 51.
        const int k = near.z <= 1280 ? 0 : (near.z <= 1920 ? 3 : 4);
        int s;
        // The dive rate has 32 as its normal value. A ball arriving before the dive would gets 48,
        // and a later one slows it: df 6 and t 13 give 6 * 32 / 12 = 16.
        if (t == 0 || df == t)
            s = 32;
        else if (t < df)
            s = 48;
        else
            s = df * 32 / std::max(t - 1, 1);
        SwitchFSM(PLAYER_GK_DIVING, DIVE_UNCOMMITTED, k * 416 / 4, k * 51 / 4, s);
        return true;
    }
    const int kind = m_pSetPiece->m_nKind;
    // In open play, a keeper nearer to the ball than the opponents gives up positioning.
    if (kind == SETPIECE_NONE && m_pMyTeam->m_nNearIdx == 0 && m_pMyTeam->m_nNearDist < m_pOppTeam->m_nNearDist)
        return false;
    if (kind == SETPIECE_GOALKICK || kind == SETPIECE_FREEKICK || kind == SETPIECE_PENALTY || kind == SETPIECE_CORNER) {
        if (m_nMotion != MOTION_STAND) RestartFSM(PLAYER_STAND, STAND_COMMITTED);
        return true;
    }
    AIToKeeper();
    return true;
}

void CJqPlayer::AIToKeeper() {
    const tagProcessValue& pv = *m_pProcess;
    const CJqBall& ball = *m_pBall;
    const bool dir = m_pMyTeam->m_bDirection;
    int R;
    switch (pv.m_nBallArea) {
        case ZONE_OWN_BOX:
            R = 960;
            break;
        case ZONE_OWN_FRONT:
            R = 1280;
            break;
        case ZONE_OWN_WING:
            R = 1440;
            break;
        case ZONE_OWN_MIDDLE:
            R = 5280;
            break;
        default:
            R = 7680;
            break;
    }
    bool rush = false;
    if (ball.m_nTouchTeam == m_nTeam) {
        // With his own side on the ball he stands farther out: 960 becomes 1312.
        R = R * 12 / 10 + 160;
    } else if (pv.m_nBallArea == ZONE_OWN_BOX) {
        // The two directions negate both coordinates, a half turn, so the sweep from a1 to a2
        // keeps its sense for IsClockWise.
        const JqP3D post1 = dir ? Jq3DPermil(-950, 149) : Jq3DPermil(950, -149);
        const JqP3D post2 = dir ? Jq3DPermil(-950, -149) : Jq3DPermil(950, 149);
        const int a1 = ball.m_pPos->GetAngle(post1);
        const int a2 = ball.m_pPos->GetAngle(post2);
        int covering = 0;
        // Slot 0, the keeper, is left out. Only the bearing from the ball counts, not how far away
        // the teammate is.
        for (int i = 1; i <= 10; ++i) {
            const CJqPlayer* p = m_pBoard->GetPlayer(m_nTeam, i);
            if (p && IsClockWise(a1, ball.m_pPos->GetAngle(*p->m_pPos), a2)) ++covering;
        }
        rush = covering < 3;
    }
    // The dash is read only for a run: a keeper at his spot stands (the skill reads the card and draws nothing).
    if (rush && m_pBoard->m_eState != GAME_PENALTYKICK) {
        TraceTarget(pv.m_BallPredPos, tagTrace().Sprint().Snap().Dash(SkillValue(SKILL_GK_POSITION_DASH)));
        return;
    }
    const JqP3D goal = OwnGoal();
    // The spot lies R out from his goal on the line to the ball, so it shifts whenever the ball
    // does.
    const JqP3D spot = goal.GetMovePos(goal.GetAngle(*ball.m_pPos), R);
    if (kKeeperSpotPast.Short(*m_pPos, spot))
        SwitchFSM(PLAYER_STAND, STAND_COMMITTED);
    else
        TraceTarget(spot, tagTrace().Sprint().Commit().Snap().Dash(SkillValue(SKILL_GK_POSITION_DASH)));
}

int CJqPlayer::GetPredictMoveFrm(const JqP3D& p) const {
    const int vx = p.x - m_pPos->x;
    const int vy = p.y - m_pPos->y;
    if (vx == 0 && vy == 0) return 0;
    const int S = GetInitSpeed();
    // Ten frames' travel at the mean of three paces, which keeps precision in whole numbers. S 100
    // gives 133 * 10 = 1330, so 2660 along x alone takes 20 frames, returned as 21.
    const JqP3D u = JqP3D(0, 0, 0).GetMovePos(m_pPos->GetAngle(p), ((S * 5 / 4 + S * 6 / 4 + S * 5 / 4) / 3) * 10);
    const int fx = u.x ? vx * 10 / u.x : 0;
    const int fy = u.y ? vy * 10 / u.y : 0;
    // Each axis gives its own estimate and the smaller wins. With one axis or none, the added
    // frame makes up for truncation, so only an exact match returns 0.
    if (fx && fy) return std::min(fx, fy);
    if (fx) return fx + 1;
    return fy + 1;
}

// Plays the dive forward on a copy of his position and returns the frame that comes closest to p,
// without moving him.
int CJqPlayer::GetPredictDivingFrm(const JqP3D& p) const {
    if (p.x == m_pPos->x && p.y == m_pPos->y) return 0;
    const int angle = m_pPos->GetAngle(p);
    const int frames = g_nFrmRate * GetAniVal(MOTION_GK_DIVE, ANI_LENGTH);
    JqP3D q = *m_pPos;
    uint32_t best = UINT32_MAX;
    int bestFrame = 0;
    for (int i = 0; i < frames; ++i) {
        const int s = GetAniVal(MOTION_GK_DIVE, i / g_nFrmRate + ANI_FIRST_FRAME);
        // The cell's low four bits are the step in quarters of the initial speed: speed 100 and
        // factor 6 move 150.
        q = q.GetMovePos(angle, GetInitSpeed() * (s & 15) >> 2);
        const uint32_t d = q.GetRange(p);
        // The strict comparison keeps the earliest frame when two are equally close.
        if (d < best) {
            best = d;
            bestFrame = i;
        }
    }
    return bestFrame;
}
