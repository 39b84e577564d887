// The player's movement step: stepping along the motion, keeping to the pitch, placing the pictures, ball
// control and contact, the keeper's cut-scene request, carrying a held ball and spending stamina.
#include "CJqPlayer.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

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

// Sprint cost by line, before the physical factor: keepers tire less, midfielders more.
constexpr double kSprintCostKeeper = 900.0;
constexpr double kSprintCostMidfield = 1050.0;
constexpr double kSprintCostOther = 700.0;
constexpr int kBurstSprintCost = 32;

// Sprint-reserve recovery per cent by stamina: the first row whose limit the stamina is below.
struct tagRecovery {
    int below;  // stamina limit
    int percent;
};
constexpr tagRecovery kRecovery[] = {
    {16000, 50}, {32000, 70}, {64000, 85}, {96000, 95}, {0x7FFFFFFF, 100},
};
constexpr int kRecoveryRows = sizeof(kRecovery) / sizeof(kRecovery[0]);

// A recovering step's gain by the stamina's row and the quarter of the full reserve already held.
constexpr int RecoveryGain(int percent, int quarter) {
    return (percent * 32 / (quarter + 1)) / 100;
}
constexpr int kRecoveryQuarters = 4;  // a reserve below the full one lies in one of these
static_assert(kFullBurst == kRecoveryQuarters * 800, "the quarters of the full reserve");
struct tagRecoveryGains {
    int gain[kRecoveryRows][kRecoveryQuarters];
};
constexpr tagRecoveryGains MakeRecoveryGains() {
    tagRecoveryGains t{};
    for (int r = 0; r < kRecoveryRows; ++r)
        for (int q = 0; q < kRecoveryQuarters; ++q) t.gain[r][q] = RecoveryGain(kRecovery[r].percent, q);
    return t;
}
constexpr tagRecoveryGains kRecoveryGainTable = MakeRecoveryGains();
constexpr const int (&kRecoveryGain)[kRecoveryRows][kRecoveryQuarters] = kRecoveryGainTable.gain;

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

// The motions whose step keeps a keeper (and the ball in his hands) inside his penalty area, a bit each.
constexpr uint64_t kKeeperAreaMotions = 1ull << MOTION_GK_CARRY | 1ull << MOTION_GK_DIVE | 1ull << MOTION_GK_DIVE_END |
                                        1ull << MOTION_GK_THROW | 1ull << MOTION_GK_KICKOUT;
static_assert(MOTION_COUNT <= 64, "a motion is a bit of one word");

bool KeepsToKeeperArea(int motion) {
    return static_cast<unsigned>(motion) < 64u && ((kKeeperAreaMotions >> motion) & 1u) != 0;
}

bool IsKickMotion(int m) {
    return m == MOTION_KICK || m == MOTION_KICK_STRONG || m == MOTION_KICK_LEFT || m == MOTION_KICK_RIGHT ||
           m == MOTION_FREEKICK;
}

bool IsPassMotion(int m) {
    return m == MOTION_PASS || m == MOTION_PASS_HIGH || m == MOTION_PASS_LEFT || m == MOTION_PASS_RIGHT;
}

}  // namespace

// The step runs for every player in every logic step, and nearly always on the ground, out of the keeper's
// motions, with no box hold or dash and no turn toward the ball: that step is worked out here in line, without a
// call. Any other takes the whole step out of line (FullMoveStep). The step's rare ends (the picture placed, the ball
// within reach, a keeper's, a held ball, a sprint cost worked out again) are calls that finish it, so that nothing
// needs keeping across a call and the step saves and restores few registers.
int CJqPlayer::MoveStep(bool control, bool clamp, bool place) {
    if (!PaceKnown()) return MoveStepNewPace(control, clamp, place);  // the stamina left its pace's band
    UpdateRunRate();

    const int cell = FrameCell();
    // Along his facing, or angle 0; the dives, whose step is scaled, keep to the keeper's area and are not here. A
    // facing outside the circle's degrees (whose move works the heading out) is not either.
    const int how = GetAniVal(ANI_STEP_DIRECTION);
    const int direction = how == 0 ? m_nAngle : 0;
    // Airborne, a box hold (the full step asks whether it holds him) or a dash: one test of the three at once.
    if ((m_nGravity | m_nBoxHold | m_nDashRate) != 0 || how == 1 || KeepsToKeeperArea(m_nMotion) ||
        static_cast<unsigned>(direction) >= 360u)
        return FullMoveStep(control, clamp, place, cell);

    const int v = m_nSpeed * m_nRunRate / 200;
    int step = (v * (cell & 15)) >> 2;
    // A step of 0 stays 0 through the stride and moves by 0 whatever the stamina's pace (most players stand in many
    // steps): the point is left where it is.
    if (step != 0 && __builtin_expect(m_nMotion == MOTION_RUN || m_nMotion == MOTION_SPRINT, 1))
        step = static_cast<int>(static_cast<float>(step) * Stride());
    const int moved = step != 0 ? step * m_nPace / 100 : 0;  // the pace's band was found at the start
    if (moved != 0) *m_pPos = m_pPos->GetMovePos(direction, moved);

    KeepOnPitch(clamp);
    if (place) return PlacedStepEnd(control, cell);
    return StepEnd(control, cell);
}

// The whole step: airborne, held in his own box, dashing, stepping toward the ball or in a keeper's motion.
[[gnu::noinline]] [[gnu::cold]] int CJqPlayer::FullMoveStep(bool control, bool clamp, bool place, int cell) {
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
    const int moved = step != 0 ? step * Pace() / 100 : 0;
    // A move by 0 leaves the point where it is.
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

    KeepOnPitch(clamp);
    if (place) PlaceNode();
    return StepEnd(control, cell);
}

// Held inside the pitch bounds; else a player on slots 0-9 is kept from beyond the far touch line.
inline void CJqPlayer::KeepOnPitch(bool clamp) {
    if (clamp) {
        ClampInPlace(m_pPos->x, kPitchClampX);
        ClampInPlace(m_pPos->y, kPitchClampY);
    } else if (m_nSlot <= 9 && m_pPos->y < kOutsideClampY) {
        m_pPos->y = kOutsideClampY;
    }
}

// The cell of the motion's current table frame. The frame count runs up from 0, so while it lies within the row's
// frames it is halved as unsigned, and the column needs no test; any other count takes the checked read.
inline int CJqPlayer::FrameCell() const {
    constexpr unsigned kRowSteps = g_nFrmRate * (kAniTableColumns - ANI_FIRST_FRAME);
    const int frm = m_nMotionFrm;
    if (__builtin_expect(static_cast<unsigned>(frm) < kRowSteps, 1))
        return m_pAniRow[static_cast<unsigned>(frm) / g_nFrmRate + ANI_FIRST_FRAME];
    return GetAniVal(frm / g_nFrmRate + ANI_FIRST_FRAME);
}

// The step's end after the move: the ball at the feet, then the rest of FinishStep. A keeper (for his cut-scene), a
// held ball and a sprint step whose cost is worked out again take that rest out of line, so that the others' end
// makes no call.
inline int CJqPlayer::StepEnd(bool control, int cell) {
    if (control) {
        const tagJqRangeGate& reach =
            m_nLine == LINE_GOALKEEPER && m_pProcess->m_ShotNearPos.x != 0 ? kKeeperShotReach : kFeetReach;
        // Most players stand farther from the ball along the length than the reach, and the square of that distance
        // alone then reaches the gate: the whole square is asked only when it does not.
        const JqP3D& ball = *m_pBall->m_pPos;
        const int64_t dx = static_cast<int64_t>(m_pPos->x) - ball.x;
        if (static_cast<uint64_t>(dx * dx) < reach.square && !reach.Reaches(ball, *m_pPos)) return InReachStepEnd(cell);
    }
    if (m_nSlot == 0 || m_pBall->m_bHeld || (m_nMotion == MOTION_SPRINT && !SprintStepCostKept())) return RareStepEnd();
    UpdateStamina();
    return -1;
}

[[gnu::noinline]] int CJqPlayer::RareStepEnd() {
    FinishStep();
    return -1;
}

[[gnu::noinline]] int CJqPlayer::PlacedStepEnd(bool control, int cell) {
    PlaceNode();
    return StepEnd(control, cell);
}

[[gnu::noinline]] int CJqPlayer::InReachStepEnd(int cell) {
    const int result = HandleBallInReach(cell, m_pProcess->m_ShotNearPos.x != 0);
    FinishStep();
    return result;
}

// The keeper's cut-scene request, a held ball carried, the stamina spent.
inline void CJqPlayer::FinishStep() {
    if (m_nSlot == 0) KeeperCutScene();  // a keeper's only: most steps of the others need not ask
    if (m_pBall->m_bHeld) CarryBall();   // a ball in a player's hands: his own?
    UpdateStamina();
}

// Skill 60 is usable whenever the card has it, so the cost depends on the card, the line and the ability only.
// The card changes only with the squad entry or a substitution, and both read the abilities again, which drops
// the kept cost; so the card itself need not be compared here.
inline double CJqPlayer::SprintCost() {
    if (m_bSprintCostKnown && m_nLine == m_nSprintCostLine && m_nPhysical == m_nSprintCostPhysical)
        return m_fSprintCost;
    return WorkOutSprintCost();
}

// The stamina a sprint step spends: the cost at the board's clock rate, kept with the rate (as its bits) beside the
// kept cost, and asked again whenever the cost is.
inline bool CJqPlayer::SprintStepCostKept() const {
    uint32_t rate;
    std::memcpy(&rate, &m_pBoard->m_fClockRate, sizeof rate);
    return m_bSprintCostKnown && m_nLine == m_nSprintCostLine && m_nPhysical == m_nSprintCostPhysical &&
           rate == m_nSprintStepRate;
}

inline int CJqPlayer::SprintStepCost() {
    if (SprintStepCostKept()) return m_nSprintStepCost;
    return WorkOutSprintStepCost();
}

[[gnu::noinline]] int CJqPlayer::WorkOutSprintStepCost() {
    const double base = SprintCost();
    const double rate = m_pBoard->m_fClockRate;
    m_nSprintStepCost = static_cast<int>(base / rate) / 10;
    std::memcpy(&m_nSprintStepRate, &m_pBoard->m_fClockRate, sizeof m_nSprintStepRate);
    return m_nSprintStepCost;
}

[[gnu::noinline]] double CJqPlayer::WorkOutSprintCost() {
    double base = m_nLine == LINE_MIDFIELDER ? kSprintCostMidfield
                                             : (m_nLine == LINE_GOALKEEPER ? kSprintCostKeeper : kSprintCostOther);
    base = base * ((60 - m_nPhysical / 10) * 0.5 + 100) / 100;
    if (IsAbleSkill(SKILL_SPRINT_STAMINA)) base -= GetSkillLv(SKILL_SPRINT_STAMINA) * 200;
    m_fSprintCost = base;
    m_nSprintCostLine = m_nLine;
    m_nSprintCostPhysical = m_nPhysical;
    m_bSprintCostKnown = true;
    return base;
}

// The recovery gains of the stamina's row, by quarter of the reserve.
inline const int* CJqPlayer::RecoveryGains() {
    if (m_nStamina != m_nRecoveryStamina) {
        int row = 0;
        while (row < kRecoveryRows - 1 && m_nStamina >= kRecovery[row].below) ++row;  // the last row: the rest
        m_nRecoveryRow = row;
        m_pRecoveryGains = kRecoveryGain[row];
        m_nRecoveryStamina = m_nStamina;
    }
    return m_pRecoveryGains;
}

inline void CJqPlayer::UpdateStamina() {
    if (m_nMotion == MOTION_SPRINT) {
        if (m_nStamina > 0) m_nStamina = std::max(m_nStamina - SprintStepCost(), 0);
        if (m_nBurst > 0) m_nBurst = std::max(m_nBurst - kBurstSprintCost, 0);
    } else if (const auto reserve = static_cast<uint32_t>(m_nBurst); reserve < static_cast<uint32_t>(kFullBurst)) {
        // Recovery never takes the reserve down, so a full reserve stays full without working it out. A reserve
        // below the full one and not negative (the reserve in play) lies in one of the table's quarters.
        m_nBurst += RecoveryGains()[reserve / 800u];
    } else if (m_nBurst < kFullBurst) {
        // Any other size below the full one is its size's quarter, the sign dropped.
        const int* gains = RecoveryGains();
        const int quarter = static_cast<int>(static_cast<uint32_t>(std::abs(m_nBurst)) / 800u);
        m_nBurst +=
            quarter < kRecoveryQuarters ? gains[quarter] : RecoveryGain(kRecovery[m_nRecoveryRow].percent, quarter);
    }
    if (m_nBurst > kFullBurst) m_nBurst = kFullBurst;  // seldom over full: written only then
}

// The pace never falls as the stamina grows (each part of its working out keeps the order), so a pace found at both
// ends of a band of stamina holds for every stamina between them. The band of the pace last worked out is kept: a
// sprint spends a little stamina in each step and stays in one band for many. Its ends are guessed from the pace's
// per cent, a band of 6400 each, and taken only when the pace at both ends is the same; else the band is the stamina
// alone.
[[gnu::noinline]] void CJqPlayer::WorkOutPace() {
    const int stamina = m_nStamina;
    const int pace = HPMov100(stamina);
    constexpr int kBand = 6400;
    int low = stamina;
    int high = stamina;
    if (stamina >= 0 && stamina <= kFullStamina) {
        const int from = pace > 70 ? kFullStamina - (100 - pace) * kBand : 0;
        const int to = pace > 70 ? from + kBand - 1 : kFullStamina - 29 * kBand - 1;
        if (from <= stamina && stamina <= to && HPMov100(from) == pace && HPMov100(to) == pace) {
            low = from;
            high = to;
        }
    }
    m_nPace = pace;
    m_nPaceLow = low;
    m_nPaceSpan = static_cast<uint32_t>(high) - static_cast<uint32_t>(low) + 1u;
}

inline int CJqPlayer::Pace() {
    if (!PaceKnown()) WorkOutPace();
    return m_nPace;
}

// A stamina outside the kept band: the band is worked out and the step starts again (the stamina changes only at the
// step's end, so it then finds the band).
[[gnu::noinline]] int CJqPlayer::MoveStepNewPace(bool control, bool clamp, bool place) {
    WorkOutPace();
    return MoveStep(control, clamp, place);
}

// The share of a running step taken by the physical ability; kept while the ability stays the same.
float CJqPlayer::Stride() {
    if (__builtin_expect(m_nStridePhysical != m_nPhysical, 0)) {
        m_fStride = std::clamp(static_cast<float>(m_nPhysical + 1100) / 5000.0f + 0.45f, 0.7f, 0.9f);
        m_nStridePhysical = m_nPhysical;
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

// Out of line: the ball is seldom held.
[[gnu::noinline]] void CJqPlayer::CarryBall() {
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
