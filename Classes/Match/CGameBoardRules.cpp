// Rules of play on the board: kicks, the shot prediction, collisions and fouls, offside.
#include "CGameBoard.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "CJqBall.h"
#include "CJqPlayer.h"
#include "JqAngle.h"
#include "JqPitch.h"
#include "MatchSounds.h"
#include "Rand.h"
#include "tagRecordTeam.h"

namespace {

constexpr uint32_t kCollisionPow = 230400;  // players nearer than 480 push each other apart
constexpr int64_t kCollisionReach = 480;    // its square root
static_assert(kCollisionReach * kCollisionReach == kCollisionPow, "the reach is the contact distance");
constexpr int kFoulChance[6] = {95, 85, 75, 50, 35, 25};  // per cent by tackle angle / 31

// A contact of two players nearer than the contact distance: they push each other apart by strength and the
// sliding one of two opponents may have fouled; false when they turn out not to touch. Out of line: most partners
// of the collision pass are not this near.
[[gnu::noinline]] bool PushApart(CGameBoard& board, CJqPlayer* a, CJqPlayer* b) {
    int sA = a->m_nPhysical;
    int sB = b->m_nPhysical;
    const bool skillA = a->IsAbleSkill(SKILL_DUEL_STRENGTH);
    const bool skillB = b->IsAbleSkill(SKILL_DUEL_STRENGTH);
    if (!(skillA && skillB)) {
        if (skillA) sA = static_cast<int>(sA * (1 + 0.2 * a->GetSkillLv(SKILL_DUEL_STRENGTH)));
        if (skillB) sB = static_cast<int>(sB * (1 + 0.2 * b->GetSkillLv(SKILL_DUEL_STRENGTH)));
    }
    const int r = static_cast<int>(a->GetRange(b));
    if (r > 479) return false;
    const int angle = Mod(a->m_pPos->GetAngle(*b->m_pPos) + Rand(91) - 45, 360);
    const int d = sB - sA;
    const int q = std::abs(d / 10);
    int share = 128;
    if (q != 0) share = std::min(256, static_cast<int>(std::pow(static_cast<double>(q), 2.5)) / q + 128);
    if (d < 0) share = 256 - share;
    const int overlap = 480 - r;
    *a->m_pPos = a->m_pPos->GetMovePos(Mod(angle + 180, 360), (overlap * share) >> 8);
    *b->m_pPos = b->m_pPos->GetMovePos(angle, (overlap * (256 - share)) >> 8);
    a->SetSpeedTouch();
    b->SetSpeedTouch();
    const bool slideA = a->m_nMotion == MOTION_SLIDING;
    const bool slideB = b->m_nMotion == MOTION_SLIDING;
    if (a->m_nTeam != b->m_nTeam && slideA != slideB) {
        if (slideA)
            board.FoulCheck(a->m_nTeam, a->m_nSlot, b->m_nSlot, (25600 - 100 * share) / 256);
        else
            board.FoulCheck(b->m_nTeam, b->m_nSlot, a->m_nSlot, (100 * share) / 256);
    }
    return true;
}

}  // namespace

// ---- kicks -----------------------------------------------------------------------------------------------

void CGameBoard::Force(int team, int slot, int angle, int power, int speedZ, int spin, bool flag) {
    CJqBall& ball = *m_pBall;
    tagProcessValue& pv = m_Process;
    if (speedZ < 0) speedZ *= 2;

    // Possession changes hands.
    if (ball.m_nTouchTeam != team) {
        const int previous = ball.m_nTouchTeam;
        if (previous == 0 || previous == 1) {
            for (int s = 0; s < SQUAD_STARTERS; ++s)
                if (IsActivePlayer(m_pPlayer[previous][s])) m_pPlayer[previous][s]->m_nAIWait = 0;
        }
        if (ball.m_nTouchIdx != slot) pv.m_nForceFrm = 0;
        if (m_SetPiece.m_nKind == SETPIECE_NONE && ball.m_nTouchIdx != 0 && pv.m_ShotNearPos.x == 0) {
            if (Rand(100) < 50) SetEventMsg(previous, ball.m_nTouchIdx, MSG_BALL_LOST);
            if (Rand(100) < 50) NowPlaySound(MATCH_CLIP_BALL_LOST + Rand(4), false, SOUND_TYPE_VOICE);
        }
    }
    if (power > 0) {
        m_bTouchSkillOn = m_SetPiece.m_nKind == SETPIECE_FREEKICK;
        const JqP3D& p = *ball.m_pPos;
        if (m_eState == GAME_INPLAY && std::abs(p.x) <= kJqGoalLineX - 1 && std::abs(p.y) < kJqTouchLineY) {
            m_SetPiece.m_nTeam = -1;
            m_SetPiece.m_nTaker = -1;
        }
    }
    ball.Force(team, slot, angle, power, speedZ, spin, flag);
    if (pv.m_ShotNearPos.x != 0) InitShootingPosInfo();
    if (slot == 0 && pv.m_bKeeperAni) {
        pv.m_bKeeperAni = 0;
        pv.m_nKeeperAniTeam = -1;
    }
    if (power > 0) OffsideCheck(team, slot);
    if (power > 320) PredictShootingPosInfo();
    if (power > 32) {
        if (m_eState == GAME_KICKOFF) {
            int clip = MATCH_CLIP_KICKOFF_AFTER_GOAL;
            if (m_nPeriodFrm == 0) {
                if (m_nPeriod == 0) {
                    clip = MATCH_CLIP_FIRST_KICKOFF;
                } else if (m_nPeriod == 1) {
                    const int d = std::abs((m_pRecord[0] ? m_pRecord[0]->m_nGoal : 0) -
                                           (m_pRecord[1] ? m_pRecord[1]->m_nGoal : 0));
                    clip = d > 1 ? MATCH_CLIP_SECOND_HALF_CLEAR_LEAD + Rand(2) : MATCH_CLIP_SECOND_HALF_CLOSE + Rand(2);
                }
            }
            NowPlaySound(clip, false, SOUND_TYPE_VOICE);
            SetEventMsg(ball.m_nTouchTeam, ball.m_nTouchIdx, MSG_KICKOFF);
            SetState(GAME_INPLAY);
        }
        if (m_SetPiece.m_nKind == SETPIECE_NONE)
            m_bNoOffside = 0;
        else if (m_eState == GAME_INPLAY)
            m_SetPiece.m_nKind = SETPIECE_NONE;
        for (auto& side : m_pPlayer)
            for (int s = 0; s < SQUAD_STARTERS; ++s)
                if (side[s] && side[s]->m_nHoldMode == HOLD_HELD) side[s]->m_nHoldMode = HOLD_FREE;
    }
}

void CGameBoard::PredictShootingPosInfo() {
    tagProcessValue& pv = m_Process;
    CJqBall& scratch = *m_pScratchBall;
    scratch.Init();
    scratch = *m_pBall;
    InitShootingPosInfo();

    uint32_t best[2] = {UINT32_MAX, UINT32_MAX};
    int bestStep[2] = {0, 0};
    JqP3D bestPos[2];
    const auto consider = [&](int step) {
        const JqP3D& p = *scratch.m_pPos;
        if (p.z >= 2560) return;
        for (int t = 0; t < 2; ++t) {
            const CJqPlayer* keeper = m_pPlayer[t][0];
            if (!keeper) continue;
            const uint32_t d = p.GetRangePow(*keeper->m_pPos);
            if (d < best[t]) {
                best[t] = d;
                bestStep[t] = step;
                bestPos[t] = p;
            }
        }
    };
    consider(0);
    // A ball in play stops long before this many steps; the bound only guards against a ball that never does.
    for (int step = 1; step <= 1000; ++step) {
        scratch.Update(true, true);
        consider(step);
        if (scratch.m_nSpeed < 32) break;
        if (std::abs(scratch.m_pPos->x) >= kJqGoalLineX + 1) {
            pv.m_ShotGoalPos = *scratch.m_pPos;
            break;
        }
    }
    if (pv.m_ShotGoalPos.x != 0) {
        // The goal crossed is defended by the side attacking away from it.
        const bool plusGoal = pv.m_ShotGoalPos.x > 0;
        const int defender = m_GameTeam[0].m_bDirection == plusGoal ? 1 : 0;
        pv.m_nShotNearFrm = bestStep[defender];
        pv.m_ShotNearPos = bestPos[defender];
    }
}

// ---- collisions and fouls --------------------------------------------------------------------------------

void CGameBoard::CollisionPlayer() {
    // Who may collide is looked up once for the pass and again only after a contact was handled (a contact can
    // change it); between contacts nothing else does, so every pair sees what it would look up itself.
    CJqPlayer* players[22];
    bool eligible[22];
    int xs[22];  // read only for the eligible, whom the strips hold
    int ys[22];
    // The eligible players by strip of 512 along x (more than the contact distance), a bit per player, the
    // strips folded onto 64 entries: partners within reach along x stand in the same or a neighbouring strip.
    // Each entry holds the players of its strip and of both neighbours, so that a look-up is one read.
    uint32_t strips[64];
    const auto enter = [&](int k) {
        eligible[k] = IsActivePlayer(players[k]);
        if (!eligible[k]) return false;
        xs[k] = players[k]->m_pPos->x;
        ys[k] = players[k]->m_pPos->y;
        return true;
    };
    const auto stripOf = [](int64_t x) { return static_cast<int>(x >> 9); };
    const auto neighbours = [&](int c) { return strips[c & 63]; };
    const auto place = [&](int c, uint32_t bit) {
        strips[(c - 1) & 63] |= bit;
        strips[c & 63] |= bit;
        strips[(c + 1) & 63] |= bit;
    };
    const auto seat = [&] {
        for (int k = 0, t = 0; t < 2; ++t)
            for (int s = 0; s < 11; ++s, ++k) players[k] = m_pPlayer[t][s];
    };
    const auto lookUp = [&] {
        seat();
        std::fill(strips, strips + 64, 0u);
        for (int k = 0; k < 22; ++k)
            if (enter(k)) place(stripOf(xs[k]), 1u << k);
    };
    // Of the candidates, those near enough on both axes to be within the contact distance at all (farther than
    // 480 along either axis, the squared distance is too large already): only they are measured, in the same
    // order, so the contacts and the random numbers they draw are the same as when every pair is measured.
    const auto withinReach = [&](int64_t px, int64_t py, uint32_t candidates) {
        uint32_t mask = 0;
        for (; candidates != 0; candidates &= candidates - 1) {
            const int j = __builtin_ctz(candidates);
            // Strictly inside -reach..reach: moved up by reach - 1 (unsigned, so that below it wraps past the top)
            // the difference lies below 2 reach - 1, one comparison per axis.
            const uint64_t ux = static_cast<uint64_t>(xs[j] - px + (kCollisionReach - 1));
            const uint64_t uy = static_cast<uint64_t>(ys[j] - py + (kCollisionReach - 1));
            constexpr uint64_t kInside = 2 * kCollisionReach - 1;
            if (ux < kInside && uy < kInside) mask |= 1u << j;
        }
        return mask;
    };
    // The partners after `from` in the pass's order.
    const auto nearAfter = [&](const CJqPlayer* p, int from) {
        const int64_t px = p->m_pPos->x;
        return withinReach(px, p->m_pPos->y, neighbours(stripOf(px)) & (~0u << from));
    };
    // The contacts of player i with the partners in todo, in order, each contact followed by a new look-up;
    // true when there was one.
    const auto resolve = [&](int i, uint32_t todo) {
        CJqPlayer* a = players[i];
        bool contact = false;
        while (todo != 0) {
            const int j = __builtin_ctz(todo);
            todo &= todo - 1;
            CJqPlayer* b = players[j];
            if (a->GetRangePow(b) >= kCollisionPow || !PushApart(*this, a, b)) continue;
            lookUp();
            contact = true;
            todo = nearAfter(a, j + 1);
        }
        return contact;
    };

    // Until the first contact nobody moves, so the partners of every player are found in one sweep from the
    // last player to the first, each asking the strips before he enters them himself: they then hold exactly
    // the players after him. At its end the strips hold every eligible player, as a look-up leaves them.
    seat();
    std::fill(strips, strips + 64, 0u);
    uint32_t partners[22];
    uint32_t withPartners = 0;
    uint32_t bit = 1u << 21;  // player k's
    for (int k = 21; k >= 0; --k, bit >>= 1) {
        if (!enter(k)) continue;
        const int c = stripOf(xs[k]);
        partners[k] = withinReach(xs[k], ys[k], neighbours(c));
        if (partners[k] != 0) withPartners |= bit;
        place(c, bit);
    }
    int next = 22;  // the first player whose partners are looked up afresh, after a contact
    for (uint32_t pending = withPartners; pending != 0; pending &= pending - 1) {
        const int i = __builtin_ctz(pending);
        if (resolve(i, partners[i])) {
            next = i + 1;
            break;
        }
    }
    for (int i = next; i < 22; ++i)
        if (eligible[i]) resolve(i, nearAfter(players[i], i + 1));
}

void CGameBoard::FoulCheck(int team, int fouler, int victim, int strength) {
    CJqPlayer* f = GetPlayer(team, fouler);
    CJqPlayer* v = GetPlayer(team ^ 1, victim);
    if (!f || !v) return;
    CJqBall& ball = *m_pBall;
    const int c = std::max(f->m_nPhysical, 1);
    const auto knockDown = [v]() {
        v->SwitchFSM(PLAYER_ROBBED, ROBBED_KNOCKED_OVER);
        v->m_nStamina = std::max(v->m_nStamina - Rand(16000), 0);
    };

    // 1. The victim may go down whether or not it is a foul.
    if (Rand(100) < (strength - 50) * 2) knockDown();
    // 2.-3. A slide, or any contact with a keeper holding the ball.
    const int w = strength * f->m_nCardState;
    const bool keeperHolding =
        v->m_nLine == LINE_GOALKEEPER && ball.m_bHeld && ball.m_nTouchTeam == (team ^ 1) && ball.m_nTouchIdx == victim;
    if (!keeperHolding && w == 0) return;
    const int chance = static_cast<int>(w * (0.5 + 330 / c));
    const int e = std::abs(AngDis(f->m_nAngle, v->m_nAngle));
    const bool foul = Rand(10000) < chance * kFoulChance[std::min(e / 31, 5)] / 100;
    if (!foul && victim != 0) return;

    // 4. The foul.
    m_nFoulCard = 0;
    f->m_nCardState = 0;
    knockDown();
    const tagGameTeamInfo& victims = m_GameTeam[team ^ 1];
    if (GetPosArea(*v->m_pPos, victims.m_bDirection) == ZONE_ATTACK_BOX)
        m_SetPiece.m_Spot = Jq3DPermil(790 * (victims.m_bDirection ? 1 : -1), 0);
    else
        m_SetPiece.m_Spot = JqP3D(v->m_pPos->x, v->m_pPos->y, 0);
    m_SetPiece.m_nTeam = team ^ 1;
    ball.m_nTouchTeam = team ^ 1;
    m_SetPiece.m_nTaker = victims.m_nNearIdx;
    m_SetPiece.m_nPlayerA = fouler;
    RecordFoul(team, fouler);

    int t = static_cast<int>((200.0 / c + (180 - e) / 500) * 1000);
    if (f->IsAbleSkill(SKILL_FEWER_CARDS)) t = static_cast<int>(t * (1 - f->GetSkillLv(SKILL_FEWER_CARDS)));
    if (Rand(1000) < t) {
        const int u = Rand(1000);
        if ((victim != 0 && e > 19) || u * (c + 900) > 259999)
            RecordYellow(team, fouler);
        else if (fouler != 0)
            RecordRed(team, fouler);
    }

    if (GetPosArea(m_SetPiece.m_Spot, victims.m_bDirection) == ZONE_ATTACK_BOX) {
        m_SetPiece.m_nTaker = GetPenaltyKicker(team ^ 1);
    } else {
        const uint32_t dist = ball.m_pPos->GetRange(Jq3DPermil(victims.m_bDirection ? 1000 : -1000, 0));
        m_SetPiece.m_nTaker = dist <= 12928 ? GetSFreeKicker(team ^ 1) : GetLFreeKicker(team ^ 1);
    }
    SetState(GAME_FOUL);
}

void CGameBoard::FoulCheckSimul(int team, int fouler, int victim, int strength) {
    const CJqPlayer* f = GetPlayer(team, fouler);
    if (!f || victim == 0) return;
    const int c = std::max(f->m_nPhysical, 1);
    const int w = 100 * strength;
    const int chance = static_cast<int>(w * (0.5 + 330 / c));
    const int facingA = Rand(360);
    const int facingB = Rand(360);
    const int e = std::abs(AngDis(facingA, facingB));
    if (Rand(10000) >= chance * kFoulChance[std::min(e / 31, 5)] / 100) return;
    RecordFoul(team, fouler);
    int g = static_cast<int>(Rand(1000) * (0.5 + 330 / c));
    if (f->IsAbleSkill(SKILL_FEWER_CARDS)) g = static_cast<int>(g * 400.0 / c);
    if ((e <= 29 && g < 600) || (e <= 69 && g <= 199) || (e <= 119 && g <= 99)) {
        if (e <= 19 && (c + 900) * Rand(1000) <= 259999) {
            // A keeper is never sent off straight away; then nothing is shown at all.
            if (fouler != 0) {
                RecordRed(team, fouler);
                SetEventMsg(team, fouler, MSG_RED);
            }
        } else {
            RecordYellow(team, fouler);
            SetEventMsg(team, fouler, MSG_YELLOW);
        }
        return;
    }
    SetEventMsg(team, fouler, MSG_FOUL_NOCARD_A + Rand(3));
}

// ---- offside ---------------------------------------------------------------------------------------------

void CGameBoard::InitOffsideCheck() {
    m_nOffsideTeam = -1;
    for (uint8_t& o : m_bOffside) o = 0;
}

void CGameBoard::OffsideCheck(int team, int slot) {
    if (m_eState == GAME_OFFSIDE || team < 0 || team > 1) return;
    const int kind = m_SetPiece.m_nKind;
    const bool exempt =
        kind == SETPIECE_THROWIN || kind == SETPIECE_CORNER || kind == SETPIECE_PENALTY || m_bNoOffside != 0;
    if (m_eState == GAME_INPLAY && !exempt && m_nOffsideTeam == team && slot >= 0 && slot < 11 && m_bOffside[slot]) {
        const CJqPlayer* p = GetPlayer(team, slot);
        m_SetPiece.m_Spot = JqP3D(m_GameTeam[team ^ 1].m_nLastLineX, p ? p->m_pPos->y : 0, 0);
        m_SetPiece.m_nTeam = team ^ 1;
        m_pBall->m_nTouchTeam = team ^ 1;
        m_SetPiece.m_nTaker = m_GameTeam[team ^ 1].m_nNearIdx;
        m_SetPiece.m_nPlayerA = slot;
        SetState(GAME_OFFSIDE);
        return;
    }
    m_nOffsideTeam = team;
    for (int i = 0; i < 11; ++i) {
        const CJqPlayer* p = m_pPlayer[team][i];
        const bool off = IsActivePlayer(p) && p->IsOffsidePlayer();
        m_bOffside[i] = off ? 1 : 0;
        m_nOffsideX[i] = off ? p->m_pPos->x : 0;
    }
    m_nOffsideLineX = m_GameTeam[team ^ 1].m_nLastLineX;
    if (slot >= 0 && slot < 11) m_bOffside[slot] = 0;
}

bool CGameBoard::IsGKCatched() const {
    // Only keepers hold the ball; either side's keeper counts.
    return m_pBall->m_bHeld && m_pBall->m_nTouchIdx == 0;
}
