// Match sounds on the board: effects and commentary clips through one gate that drops them in the result-only
// mode, thins the commentary at fast and skip speed, lets one clip speak at a time and spaces ordinary clips by a
// cooldown; the clips of passes in the attacking half and of quiet moments; the step of the stopped states.
#include "CGameBoard.h"

#include <cstdlib>

#include "CAnimationLayer.h"
#include "CJqBall.h"
#include "JqPitch.h"
#include "JqSound.h"
#include "MatchSounds.h"
#include "Rand.h"
#include "tagRecordTeam.h"

namespace {

constexpr int kFirstClip = 10000;                                   // ids from here on are commentary clips
constexpr int kImportant[2][2] = {{10054, 10065}, {10126, 10140}};  // goal and shot comments, inclusive
constexpr int kPacedAbove = 10140;                                  // clips above this id wait for the cooldown
constexpr int kImportantWait = 80;  // cooldown after an important clip, ProcessCommonMentSound calls
constexpr int kClipWait = 80;       // cooldown after another clip: 80 + R(160)
constexpr int kClipWaitRange = 160;
constexpr int kCentralY = 13056;  // |y| of the central lane of a pass
constexpr int kWideY = 16321;     // |y| from which a pass is on the wing

bool IsImportantClip(int id) {
    for (const auto& range : kImportant)
        if (id >= range[0] && id <= range[1]) return true;
    return false;
}

}  // namespace

void CGameBoard::NowPlaySound(int id, bool loop, eSoundType type) {
    if (IsResultOnly()) return;
    if (id < kFirstClip) {
        JqPlaySound(id, loop, type);
        return;
    }
    const int speed = GetMatchSpeed();
    const bool important = IsImportantClip(id);
    if (speed == 2 || (speed == 1 && !important)) return;
    if (important) {
        m_nMentWait = kImportantWait;
    } else {
        if (id > kPacedAbove && m_nMentWait > 0) return;
        m_nMentWait = kClipWait + Rand(kClipWaitRange);
    }
    StopMatchEffect(m_nMentEffect);
    m_nMentEffect = JqPlaySound(id, loop, type);
}

void CGameBoard::ReserveSound(int sink) {
    if (!IsResultOnly()) JqReserveSound(sink);
}

void CGameBoard::ProcessCommonMentSound() {
    if (m_nMentWait > 0) {
        --m_nMentWait;
        return;
    }
    if (Rand(100) >= 20) return;
    const bool goalless =
        (!m_pRecord[0] || m_pRecord[0]->m_nGoal == 0) && (!m_pRecord[1] || m_pRecord[1]->m_nGoal == 0);
    if (Rand(100) < 5 && m_nPeriodFrm > m_fClockRate * 2100.0 && goalless) {
        NowPlaySound(MATCH_CLIP_LATE_GOALLESS, false, SOUND_TYPE_VOICE);
        return;
    }
    const CJqBall& ball = *m_pBall;
    if (GetPosArea(*ball.m_pPos, m_GameTeam[ball.m_nTouchTeam & 1].m_bDirection) == ZONE_ATTACK_BOX)
        NowPlaySound(Rand(2) == 0 ? MATCH_CLIP_QUIET_BOX + Rand(3) : MATCH_CLIP_QUIET_BOX_OTHER, false,
                     SOUND_TYPE_VOICE);
}

void CGameBoard::PlayMoveBallMentSound() {
    if (m_SetPiece.m_nKind != SETPIECE_NONE) return;
    const CJqBall& ball = *m_pBall;
    const bool dir = m_GameTeam[ball.m_nTouchTeam & 1].m_bDirection;
    if (GetPosArea(*ball.m_pPos, dir) >= ZONE_OWN_MIDDLE) return;
    const int y = ball.m_pPos->y;
    const int ay = std::abs(y);
    int clip;
    if (Rand(100) < 20)
        clip = MATCH_CLIP_PASS_ANY_LANE + Rand(3);
    else if (ay <= kCentralY)
        clip = MATCH_CLIP_PASS_CENTRAL + Rand(3);
    else if (ay < kWideY || Rand(100) >= 40)
        clip = dir == (y < 0) ? MATCH_CLIP_PASS_FLANK_A + Rand(3) : MATCH_CLIP_PASS_FLANK_B + Rand(3);
    else
        clip = MATCH_CLIP_PASS_WING + Rand(3);
    NowPlaySound(clip, false, SOUND_TYPE_VOICE);
}

void CGameBoard::DoLogicSetPieceEtc() {
    if (!m_pAniLayer || m_pAniLayer->m_nAniState == CAnimationLayer::CUTSCENE_IDLE ||
        m_pAniLayer->m_nAniState == CAnimationLayer::CUTSCENE_WAIT_KEEPER) {
        ProcessCommonMentSound();
        CheckTeamInfo();
    }
    m_pBall->Update(false, m_bFirstStep);
    m_pBall->CheckGoalArea2();
    m_pBall->CheckSideFence();
    m_pBall->CheckUpperFence();
}
