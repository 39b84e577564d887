// The players while a restart is pending or the game is stopped: keeping the distance from the spot, the throw-in
// runs of the two receivers and their markers, leaving the penalty area, and the celebration of a goal.
#include "CJqPlayer.h"

#include <cstdlib>

#include "CGameBoard.h"
#include "CJqBall.h"
#include "JqAngle.h"
#include "JqPitch.h"
#include "Rand.h"
#include "tagGameTeamInfo.h"
#include "tagProcessValue.h"
#include "tagRestart.h"

namespace {

int SignOf(int v) {
    return (v > 0) - (v < 0);
}

// Keep-away distance in pitch units while the game is stopped, by state and by whether the player's side takes
// the restart.
int StoppedDistance(int state, bool own) {
    switch (state) {
        case GAME_THROWIN:
            return own ? 60 : 160;
        case GAME_GOALKICK:
            return own ? 100 : 150;
        case GAME_CORNERKICK:
            return own ? 150 : 200;
        case GAME_FREEKICK:
        case GAME_FOUL:
        case GAME_OFFSIDE:
            return 100;
        default:
            return 0;
    }
}

// Keep-away distance in pitch units while a restart is pending in open play, by kind.
int PendingDistance(int kind, bool own) {
    switch (kind) {
        case SETPIECE_THROWIN:
        case SETPIECE_FREEKICK:
        case SETPIECE_GOALKICK:
            return own ? 80 : 100;
        case SETPIECE_CORNER:
            return own ? 100 : 150;
        default:
            return 0;
    }
}

// A point wrapped into a run zone on each axis (x, y, width, height).
JqP3D WrapIntoZone(JqP3D p, const float* zone) {
    const float x = static_cast<float>(p.x);
    const float y = static_cast<float>(p.y);
    if (x < zone[0])
        p.x = static_cast<int>(x + zone[2]);
    else if (x > zone[0] + zone[2])
        p.x = static_cast<int>(x - zone[2]);
    if (y < zone[1])
        p.y = static_cast<int>(y + zone[3]);
    else if (y > zone[1] + zone[3])
        p.y = static_cast<int>(y - zone[3]);
    return p;
}

// Celebration motion by the first two parameters of the scorer's state; -1 keeps the motion.
int CelebrationMotion(int p1, int p2) {
    struct Row {
        int p1, p2, motion;
    };
    static constexpr Row kRows[5] = {{3, 38, 53}, {3, 20, 52}, {4, 32, 53}, {4, 20, 52}, {1, 51, 53}};
    for (const Row& r : kRows)
        if (r.p1 == p1 && r.p2 == p2) return r.motion;
    return -1;
}

}  // namespace

void CJqPlayer::ProcessSetPiece() {
    const tagSetPiece& sp = *m_pSetPiece;
    const CJqBall& ball = *m_pBall;
    const int state = m_pBoard->m_eState;
    const bool interruptible = GetAniVal(ANI_NO_INTERRUPT) == 0;
    if (state == GAME_KICKOFF) return;

    if (state == GAME_GOAL) {
        const int goalTeam = m_pBoard->m_nGoalTeam;
        if (m_nTeam != goalTeam) {
            if (interruptible && m_pPos->z == 0) SwitchFSM(PLAYER_STAND);
            return;
        }
        const bool scorer = m_nSlot == m_pBoard->m_nGoalScorer;
        JqP3D target;
        if (ball.m_nTouchTeam == goalTeam) {
            target = scorer ? sp.m_Spot : sp.m_Target;
            if (!scorer) {
                target.x += Rand(301) - 150;
                target.y += Rand(301) - 150;
            }
        } else {
            // An own goal: the whole scoring side runs to the spot.
            target = sp.m_Spot;
            target.x += Rand(201) - 100;
            target.y += Rand(201) - 100;
        }
        if (scorer) {
            FaceTarget(target);
            SetSpeedStart();
            m_nSpeed = (80 - Rand(30)) * GetInitSpeed() / 100;
            if (m_pCurMsg) {
                const int motion = CelebrationMotion(m_pCurMsg->m_nParam1, m_pCurMsg->m_nParam2);
                if (motion >= 0) ChangeMotion(motion, false);
            }
        } else if (m_nMotion != MOTION_BOARD_FIRST && m_nMotion != MOTION_BOARD_FIRST + 1) {
            FaceTarget(target);
            m_nSpeed = m_nSlot == 0 ? 0 : (70 - Rand(40)) * GetInitSpeed() / 100;
        }
        return;
    }

    if (!interruptible || m_pPos->z != 0) return;
    const bool taker = m_nTeam == sp.m_nTeam && m_nSlot == sp.m_nTaker;
    if (state == GAME_THROWIN && taker) {
        TraceTarget(sp.m_Target, tagTrace().Commit().Wait(4).Snap());
        return;
    }
    const bool touchPlusX = m_pBoard->m_GameTeam[ball.m_nTouchTeam & 1].m_bDirection;
    if (state == GAME_PENALTYKICK && !taker) {
        if (m_nSlot == 0) return;
        // Out of the penalty area, facing away from the goal.
        FaceAngle(touchPlusX ? 90 : 270, true);
        if (std::abs(m_pPos->x) < 22849)
            SwitchFSM(PLAYER_STAND, STAND_COMMITTED);
        else
            SwitchFSM(PLAYER_MOVE, MOVE_SPRINT);
        return;
    }
    if (taker) {
        SwitchFSM(PLAYER_STAND);
        return;
    }
    const int D = StoppedDistance(state, m_nTeam == sp.m_nTeam);
    const uint32_t r = m_pPos->GetRange(sp.m_Spot);
    if (static_cast<int>(r / 32) < 2 * D) {
        if (state == GAME_FREEKICK || state == GAME_FOUL || state == GAME_OFFSIDE) {
            const JqP3D goal = Jq3DPermil(touchPlusX ? 1000 : -1000, 0);
            TraceTarget(Mod(sp.m_Spot.GetAngle(goal), 360), tagTrace().Commit().Wait(10).Snap());
        } else {
            TraceTarget(JqP3D(0, 0, 0), tagTrace().Snap());
        }
        return;
    }
    const int ahead = m_pProcess->m_nAheadCount;
    if (ball.m_nTouchTeam == m_nTeam && ahead < 2 && m_nLine == LINE_MIDFIELDER && Rand(1000) < 600 - 300 * ahead) {
        TraceTarget(m_pMyTeam->m_bDirection ? 270 : 90, tagTrace().Wait(8).Snap());
        return;
    }
    if (m_nSlot == 0 || Rand(1000) >= 200) {
        if (!m_pBoard->IsGKCatched() && Rand(1000) < 50)
            TraceTarget(sp.m_Spot, tagTrace().Snap());
        else
            SwitchFSM(PLAYER_STAND);
        return;
    }
    TraceTarget(GetDefaultPos(), tagTrace().Snap());
}

bool CJqPlayer::DoAISetPieceMove() {
    const tagSetPiece& sp = *m_pSetPiece;
    const CJqBall& ball = *m_pBall;
    if (m_nSlot == 0) return false;

    if (sp.m_nKind == SETPIECE_THROWIN) {
        if (m_nTeam == ball.m_nTouchTeam && (m_nSlot == sp.m_nPlayerA || m_nSlot == sp.m_nPlayerB)) {
            // A receiver runs on inside his zone.
            const int dist = (Rand(40) + 50) * 32;
            const int angle = Mod(m_nAngle + 15 - Rand(31), 360);
            const float* zone = m_nSlot == sp.m_nPlayerA ? sp.m_rcZoneA : sp.m_rcZoneB;
            const JqP3D target = WrapIntoZone(m_pPos->GetMovePos(angle, dist), zone);
            TraceTarget(target, tagTrace().Commit().Wait(Rand(5) * 2).Snap());
            return true;
        }
        if (m_nTeam != ball.m_nTouchTeam && (m_nSlot == sp.m_nMarkA || m_nSlot == sp.m_nMarkB)) {
            // His marker stays in front of him.
            const int receiver = m_nSlot == sp.m_nMarkA ? sp.m_nPlayerA : sp.m_nPlayerB;
            if (const CJqPlayer* r = m_pBoard->GetPlayer(m_nTeam ^ 1, receiver)) {
                const int dist = (Rand(40) + 60) * 32;
                const int angle = Mod(r->m_nAngle + 15 - Rand(31), 360);
                TraceTarget(r->m_pPos->GetMovePos(angle, dist), tagTrace().Wait(6).Snap());
                return true;
            }
        }
    }
    if (sp.m_nKind == SETPIECE_NONE || (m_nTeam == sp.m_nTeam && m_nSlot == sp.m_nTaker)) return false;
    if (sp.m_nKind == SETPIECE_PENALTY) {
        const bool touchPlusX = m_pBoard->m_GameTeam[ball.m_nTouchTeam & 1].m_bDirection;
        FaceAngle(270 - 180 * (touchPlusX ? 1 : 0), true);
        if (std::abs(m_pPos->x) < 22849)
            SwitchFSM(PLAYER_STAND, STAND_COMMITTED);
        else
            SwitchFSM(PLAYER_MOVE, MOVE_RUN, MOVE_COMMITTED);
        return true;
    }
    if (GetAniVal(ANI_NO_INTERRUPT) != 0) return false;
    const int D = PendingDistance(sp.m_nKind, m_nTeam == sp.m_nTeam);
    if (m_pPos->GetRange(sp.m_Spot) < static_cast<uint32_t>(D * 64)) {
        // Too near the spot: back off toward the goal line on his side of it.
        TraceTarget(JqP3D(SignOf(m_pPos->x - sp.m_Spot.x) * kJqGoalLineX, 0, 0),
                    tagTrace().Sprint().Commit().Wait(1).Snap());
        return true;
    }
    if (Rand(100) >= 80) SwitchFSM(PLAYER_STAND, STAND_COMMITTED);
    return false;
}
