// The player's movement step: stepping along the motion, keeping to the pitch, placing the pictures, ball
// control and contact, the keeper's cut-scene request, carrying a held ball and spending stamina.
#include "CJqPlayer.h"

#include <algorithm>
#include <cstdlib>

#include "CAnimationLayer.h"
#include "CGameBoard.h"
#include "CGamePlayLayer.h"
#include "CJqBall.h"
#include "JqAngle.h"
#include "JqPitch.h"
#include "MatchSounds.h"
#include "Rand.h"
#include "stage/Sprite.h"
#include "tagGameTeamInfo.h"
#include "tagProcessValue.h"
#include "tagRestart.h"

namespace {

constexpr int kPitchClampX = 33632;
constexpr int kPitchClampY = 21792;
constexpr int kOutsideClampY = -22400;  // slots 0-9 without clamp
constexpr int kKeeperAreaX = 23391;     // a keeper with the ball in his hands stays beyond this |x|
constexpr int kKeeperAreaY = 12544;     // and within this |y|
constexpr int kTagShadow = 1010101;
constexpr int kTagMarker = 1010102;
constexpr uint32_t kTackleRangePow = 409600;  // the ball owner within 640
constexpr int kCarryDistance = 320;
constexpr int kThrowInHoldZ = 768;

// The ball within reach of the feet, and of a keeper at a predicted shot.
const tagJqRangeGate kFeetReach(480);
const tagJqRangeGate kKeeperShotReach(960);

// Within -limit..limit. Nearly every player is on the pitch already, and then the point is left unwritten: moved up
// by the limit (in unsigned arithmetic, which wraps) the range is 0..2 limit, so one comparison finds him inside.
void ClampInPlace(int32_t& v, int limit) {
    const uint32_t span = 2u * static_cast<uint32_t>(limit);
    if (static_cast<uint32_t>(v) + static_cast<uint32_t>(limit) <= span) return;
    v = v > limit ? limit : -limit;
}

bool IsDive(int motion) {
    return motion == MOTION_GK_DIVE || motion == MOTION_GK_DIVE_END;
}

bool IsKickMotion(int m) {
    return m == MOTION_KICK || m == MOTION_KICK_STRONG || m == MOTION_KICK_LEFT || m == MOTION_KICK_RIGHT ||
           m == MOTION_FREEKICK;
}

bool IsPassMotion(int m) {
    return m == MOTION_PASS || m == MOTION_PASS_HIGH || m == MOTION_PASS_LEFT || m == MOTION_PASS_RIGHT;
}

}  // namespace

int CJqPlayer::MoveStep(bool control, bool clamp, bool place) {
    UpdateRunRate();

    const int cell = GetAniVal(m_nMotionFrm / g_nFrmRate + ANI_FIRST_FRAME);
    const int v = m_nSpeed * m_nRunRate / 200;
    const int factor = cell & 15;
    int direction = m_nAngle;
    int step;
    if (m_nGravity != 0) {
        m_pPos->z += m_nSpeedZ;
        if (m_pPos->z < 0) {
            m_pPos->z = 0;
            m_nGravity = 0;
            m_nSpeedZ = 0;
        } else {
            m_nSpeedZ -= m_nGravity;
        }
        if (m_nLine == LINE_GOALKEEPER && HasBallInHands())
            step = v * factor >> 2;
        else if (IsDive(m_nMotion))
            step = ((v * factor) >> 2) * m_nDiveRate / 32;
        else
            step = m_nDiveRate;
    } else {
        const int how = GetAniVal(ANI_STEP_DIRECTION);
        if (how == 1)
            direction = Mod(m_pPos->GetAngle(*m_pBall->m_pPos), 360);
        else if (how != 0)
            direction = 0;
        step = (v * factor) >> 2;
        if (IsDive(m_nMotion)) step = step * m_nDiveRate / 32;
    }

    if (m_nMotion == MOTION_RUN || m_nMotion == MOTION_SPRINT)
        step = static_cast<int>(static_cast<float>(step) * Stride());
    if (m_nBoxHold > 0 && GetPosArea(*m_pPos, m_pMyTeam->m_bDirection) == ZONE_OWN_BOX) step = 0;
    if (m_nDashRate != 0) {
        const float s = static_cast<float>(step);
        step = static_cast<int>(s + static_cast<float>(m_nSpeedAbility * step) / 3500.0f *
                                        static_cast<float>(m_nDashRate) / 100.0f);
    }

    // A standing player's step of 0 moves by 0 whatever the stamina's pace.
    const int moved = step != 0 ? step * GetHPMov100() / 100 : 0;
    // A move by 0 leaves the point where it is (most players stand in most steps).
    if (moved != 0) *m_pPos = m_pPos->GetMovePos(direction, moved);

    // A keeper keeps the ball (and his dives and throws) inside his penalty area.
    const auto takeBack = [this, direction, moved]() {
        *m_pPos = m_pPos->GetMovePos(Mod(direction + 180, 360), moved);
    };
    if (m_nMotion == MOTION_GK_CARRY) {
        if (std::abs(m_pPos->x) <= kKeeperAreaX) takeBack();
        if (std::abs(m_pPos->y) > kKeeperAreaY) takeBack();
    } else if (IsDive(m_nMotion) || m_nMotion == MOTION_GK_THROW || m_nMotion == MOTION_GK_KICKOUT) {
        if (std::abs(m_pPos->y) > kKeeperAreaY) {
            takeBack();
            m_nSpeed = 0;
        }
        if (std::abs(m_pPos->x) <= kKeeperAreaX) {
            takeBack();
            m_nSpeed = 0;
        }
    }

    if (clamp) {
        ClampInPlace(m_pPos->x, kPitchClampX);
        ClampInPlace(m_pPos->y, kPitchClampY);
    } else if (m_nSlot <= 9 && m_pPos->y < kOutsideClampY) {
        m_pPos->y = kOutsideClampY;
    }

    if (place) PlaceNode();

    int result = -1;
    if (control) result = HandleBall(cell);
    if (m_nSlot == 0) KeeperCutScene();  // a keeper's only: most steps of the others need not ask
    CarryBall();
    UpdateStamina();
    return result;
}

// The share of a running step taken by the physical ability; kept while the ability stays the same.
float CJqPlayer::Stride() {
    if (m_nStridePhysical != m_nPhysical || !m_bStrideKnown) {
        m_fStride = std::clamp(static_cast<float>(m_nPhysical + 1100) / 5000.0f + 0.45f, 0.7f, 0.9f);
        m_nStridePhysical = m_nPhysical;
        m_bStrideKnown = true;
    }
    return m_fStride;
}

void CJqPlayer::PlaceNode() {
    if (!m_pNode) return;
    const tagJqP2D dd = m_pPos->GetDD(true);
    m_pNode->setPosition(static_cast<float>(dd.x), static_cast<float>(dd.y));
    const stage::Size size = m_pNode->contentSize();
    const float w = size.width;
    const float h = size.height;
    if (stage::Node* marker = m_pNode->childByTag(kTagMarker)) {
        const bool bonus = m_nSlot >= 0 && m_nSlot < SQUAD_STARTERS && m_pMyTeam->m_Info.bonus[m_nSlot] != 0;
        marker->setVisible(bonus);
        if (bonus) marker->setPosition(w / 2, h / 2 - 4);
    }
    if (stage::Node* shadow = m_pNode->childByTag(kTagShadow)) {
        if (m_pPos->z == 0) {
            shadow->setPosition(w / 2, h / 2);
        } else {
            const tagJqP2D ground = m_pPos->GetDD(false);
            const float scale = m_pNode->scale() != 0 ? m_pNode->scale() : 1.0f;
            shadow->setPosition(w / 2 + (static_cast<float>(ground.x) - m_pNode->positionX()) / scale,
                                h / 2 + (static_cast<float>(ground.y) - m_pNode->positionY()) / scale);
        }
    }
}

// The chance per cent to control a ball at the feet: by its height over the player's feet in three classes (skill
// 140 raises the reach), read from the motion's table. 0 or less when it cannot be controlled at all.
int CJqPlayer::ControlChance() {
    const CJqBall& ball = *m_pBall;
    int hv = 40;
    if (m_bTouchSkill)
        hv = static_cast<int>(static_cast<float>(m_nMain * 40 / 1300) * GetSkillLv(SKILL_WIDE_CONTROL) + 40.0f);
    const int h = (ball.m_pPos->z >> 5) - (m_pPos->z >> 5);
    int heightClass;
    if (h >= 0 && h < hv * 13 / 40)
        heightClass = 0;
    else if (h < hv * 27 / 40)
        heightClass = 1;
    else if (h < hv)
        heightClass = 2;
    else
        return 0;
    return GetAniVal(ANI_CONTROL_LOW + heightClass);
}

// The shoulder charge: a running player meeting the other side's carrier within reach of the ball wins it on the
// stronger physical draw; the carrier is knocked off it and the ball nudged on.
void CJqPlayer::ShoulderCharge() {
    const CJqBall& ball = *m_pBall;
    CJqPlayer* owner = m_pBoard->GetPlayer(ball.m_nTouchTeam, ball.m_nTouchIdx);
    if (!owner || ball.GetRangePow(owner) >= kTackleRangePow) return;
    const int mine = Rand(m_nPhysical - 100);
    const int theirs = Rand(owner->m_nPhysical - 100);
    if (mine > theirs) {
        owner->SwitchFSM(PLAYER_ROBBED, ROBBED_STUMBLE);
        const int power = Rand(128);
        const int lift = Rand(96);
        m_pBoard->Force(m_nTeam, m_nSlot, m_nAngle, power, lift, 0, false);
    }
}

// The step-over: a runner with skill 50 and a low ball at his feet may draw it when an opponent is neither on him
// nor far away. Returns true when he starts it.
bool CJqPlayer::TryStepOver() {
    if (m_pProcess->m_BallPredPos.z >= 640 || kFeetReach.Reaches(*m_pBall->m_pPos, *m_pPos) ||
        !IsAbleSkill(SKILL_STEPOVER))
        return false;
    const float stepChance = std::min(
        static_cast<float>(m_nPhysical * (m_nPhysical / 100) / 100) / 1.5f * GetSkillLv(SKILL_STEPOVER), 90.0f);
    if (!(static_cast<float>(Rand(100)) < stepChance)) return false;
    const uint32_t near = m_pBoard->GetPosNearRangePow(m_nTeam ^ 1, *m_pPos);
    if (near < 1632u * 1632u || near >= 4800u * 4800u) return false;
    InitFSM();
    SwitchFSM(PLAYER_STEPOVER);
    m_pBoard->NowPlaySound(MATCH_CLIP_STEPOVER + Rand(3), false, SOUND_TYPE_VOICE);
    return true;
}

int CJqPlayer::HandleBall(int cell) {
    const bool shotPredicted = m_pProcess->m_ShotNearPos.x != 0;
    const tagJqRangeGate& reach = (m_nLine == LINE_GOALKEEPER && shotPredicted) ? kKeeperShotReach : kFeetReach;
    if (reach.Reaches(*m_pBall->m_pPos, *m_pPos)) return -1;
    return HandleBallInReach(cell, shotPredicted);
}

// Out of line: the ball is out of reach in nearly every step.
[[gnu::noinline]] int CJqPlayer::HandleBallInReach(int cell, bool shotPredicted) {
    CJqBall& ball = *m_pBall;

    // The control draw: a keeper of the weaker side diving at a shot may fumble it outright; a ball that is hard to
    // hold always gets away.
    const int chance = ControlChance();
    if (chance <= 0) return -1;
    bool failed = false;
    if (m_nSlot == 0 && (m_nMotion == MOTION_GK_DIVE || m_nMotion == MOTION_GK_PUNCH) && shotPredicted) {
        const int d = m_pBoard->m_nPowerDiff;
        const bool weaker = m_nTeam == 0 ? d < 0 : d > 0;
        if (weaker && Rand(100) < std::min(5 * std::abs(d), 50)) failed = true;
    }
    if (!failed && (Rand(1000) >= 10 * chance || ball.m_nHardFrm > 0)) failed = true;
    if (failed) {
        m_pBoard->OffsideCheck(m_nTeam, m_nSlot);
        return -3;
    }

    // Between contact frames the ball only stays at the feet.
    const int motion = m_nMotion;
    if ((cell & kAniContactBit) == 0) {
        if (motion == MOTION_STEPOVER) {
            StickBall(0);
        } else {
            m_pBoard->Force(ball.m_nTouchTeam, ball.m_nTouchIdx, m_nAngle, 0, 0, 0, false);
            const uint32_t stick = static_cast<uint32_t>((GetAniVal(ANI_FEET_REACH) * 15 / 100) << 5);
            if (stick == 0 || ball.GetRange(this) <= stick) StickBall(0);
        }
        return -2;
    }

    // A contact frame: this motion plays the ball.
    if ((motion == MOTION_RUN || motion == MOTION_SPRINT) && ball.m_nTouchTeam != m_nTeam) ShoulderCharge();
    m_pMyTeam->m_nReceiverIdx = -1;
    m_pOppTeam->m_nReceiverIdx = -1;

    if (motion == MOTION_STAND) {
        const bool skip = m_nSlot != 0 && Rand(100) > 49;
        if (!skip && ball.m_nSpeed > 32) CheckDribble(-1);
    } else if (motion == MOTION_RUN || motion == MOTION_SPRINT) {
        if (!TryStepOver()) CheckDribble(-1);
    } else if (motion == MOTION_STEPOVER) {
        CheckDribble(-1);
        ball.m_nTouchLock = 4;
    } else if (m_nHoldMode == HOLD_SET_PIECE_PASS) {
        ApplyPass(motion);
    } else if (IsKickMotion(motion)) {
        ApplyKick(false);
    } else if (IsPassMotion(motion)) {
        ApplyPass(MOTION_PASS);
    } else if (motion == MOTION_SLIDING) {
        ApplySliding();
    } else if (motion == MOTION_JUMP) {
        ApplyHeading();
    } else if (motion == MOTION_GK_DIVE) {
        ApplyDiving(MOTION_GK_DIVE_END);
    } else if (motion == MOTION_GK_PUNCH) {
        ApplyDiving(MOTION_GK_PUNCH_END);
    }
    if (GetAniVal(motion, ANI_FEET_REACH) > 0) {
        ball.m_pPos->x = m_pPos->x;
        ball.m_pPos->y = m_pPos->y;
    }
    return motion;
}

void CJqPlayer::KeeperCutScene() {
    tagProcessValue& pv = *m_pProcess;
    if (m_nSlot != 0 || m_pBoard->GetMatchSpeed() != 0 || m_pBoard->IsResultOnly()) return;
    if (pv.m_bKeeperAni != 1 || pv.m_nKeeperAniTeam != (m_nTeam ^ 1) || pv.m_nShotNearFrm > 0) return;
    bool drop = false;
    const CJqPlayer* shooter = m_pBoard->GetPlayer(pv.m_nKeeperAniTeam, pv.m_nKeeperAniIdx);
    const bool ownTouch = m_pBall->m_nTouchTeam == m_nTeam;
    if (shooter && std::abs(shooter->m_pPos->x) > std::abs(m_pPos->x)) {
        drop = true;
    } else if (ownTouch) {
        drop = true;
    } else if (m_nGKReach == 0 || m_nMotion == MOTION_GK_DIVE || m_nMotion == MOTION_GK_PUNCH) {
        if (m_pAniLayer)
            m_pAniLayer->StartAnimationKeeper(!m_pMyTeam->m_bDirection, m_nMotion == MOTION_GK_DIVE, false, -1);
        drop = true;
    }
    if (drop) {
        m_nGKReach = 0;
        pv.m_bKeeperAni = 0;
        pv.m_nKeeperAniTeam = -1;
    }
}

void CJqPlayer::CarryBall() {
    if (!HasBallInHands()) return;
    JqP3D& ball = *m_pBall->m_pPos;
    if (m_nMotion == MOTION_THROWIN_HOLD) {
        int angle;
        const CJqPlayer* receiver =
            m_pSetPiece->m_nReceiver >= 0 ? m_pBoard->GetPlayer(m_nTeam, m_pSetPiece->m_nReceiver) : nullptr;
        if (receiver)
            angle = Mod(m_pPos->GetAngle(*receiver->m_pPos), 360);
        else
            angle = Mod((m_pPos->y > 0 ? 180 : 0) + (m_pMyTeam->m_bDirection ? -30 : 30), 360);
        const JqP3D at = m_pPos->GetMovePos(angle, kCarryDistance);
        ball = JqP3D(at.x, at.y, kThrowInHoldZ);
    } else {
        const JqP3D at = m_pPos->GetMovePos(AttackAngle(), kCarryDistance);
        ball = JqP3D(at.x, at.y, m_pPos->z);
    }
}
