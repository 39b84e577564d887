// Playing the ball: skills, passes and their receivers, shots, clearances and headers, the keeper's dives and
// catch, ball control on arrival, dribbling and the step-over.
#include "CJqPlayer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "CAnimationLayer.h"
#include "CClubInfoManager.h"
#include "CGameBoard.h"
#include "CGameData.h"
#include "CGamePlayLayer.h"
#include "CJqBall.h"
#include "GVXLLoader.h"
#include "JqAngle.h"
#include "JqPitch.h"
#include "MatchSounds.h"
#include "Rand.h"
#include "tagGameTeamInfo.h"
#include "tagProcessValue.h"
#include "tagRecordTeam.h"
#include "tagRestart.h"

namespace {

int SignOf(int v) {
    return (v > 0) - (v < 0);
}

int StrategyCell(int column, int row) {
    CGameData* data = CGameData::sharedGameData();
    return data && data->strategy_table ? data->strategy_table->GetVal(column, row) : 0;
}

int GameValueCell(int row) {
    CGameData* data = CGameData::sharedGameData();
    return data && data->game_value_table ? data->game_value_table->GetVal(0, row) : 0;
}

// When a skill code may be used.
enum class SkillWhen { Always, Never, Penalty, FreeKick, Corner, AttackWing, CardMidfielder };

struct tagSkillRule {
    eSkillType code;
    SkillWhen when;
};

// Code 110 is listed nowhere as usable; it stays unusable.
constexpr tagSkillRule kSkillRules[] = {
    {SKILL_PENALTY_SHOT, SkillWhen::Penalty},     {SKILL_FREEKICK_SHOT, SkillWhen::FreeKick},
    {SKILL_CORNER_FREEZE, SkillWhen::Corner},     {SKILL_SHOT_UNDER_PRESSURE, SkillWhen::Always},
    {SKILL_STEPOVER, SkillWhen::Always},          {SKILL_SPRINT_STAMINA, SkillWhen::Always},
    {SKILL_SHOT_CHANCE, SkillWhen::Always},       {SKILL_DUEL_STRENGTH, SkillWhen::Always},
    {SKILL_FEWER_CARDS, SkillWhen::Always},       {SKILL_WING_FREEZE, SkillWhen::AttackWing},
    {SKILL_LONG_SHOT, SkillWhen::Never},          {SKILL_CHASE_DASH, SkillWhen::Always},
    {SKILL_MARKING_DASH, SkillWhen::Always},      {SKILL_WIDE_CONTROL, SkillWhen::FreeKick},
    {SKILL_LOFTED_CHASE_DASH, SkillWhen::Always}, {SKILL_GK_SHOT_SOFTEN, SkillWhen::Always},
    {SKILL_GK_POSITION_DASH, SkillWhen::Always},  {SKILL_GK_REACT_FAR, SkillWhen::Always},
    {SKILL_GK_REACT_NEAR, SkillWhen::Always},     {SKILL_PASS_ACCURACY, SkillWhen::CardMidfielder},
    {SKILL_DRIBBLE, SkillWhen::Always},
};

// Error range of a pass by the receiver's distance.
int PassErrorRange(int d) {
    if (d < 1600) return 2;
    if (d < 3200) return 4;
    if (d < 4800) return 6;
    if (d < 8000) return 10;
    return 16;
}

// Control chance per mille of an arriving ball by k = |vz| + 2 x speed.
int ArrivalControl(int k) {
    static constexpr int kLimits[] = {160, 320, 480, 640, 800, 960, 1120};
    static constexpr int kChance[] = {0, 1000, 950, 900, 800, 600, 300};
    for (int i = 0; i < 7; ++i) {
        if (k < kLimits[i]) return kChance[i];
    }
    return 50;
}

}  // namespace

// ---- skills ----------------------------------------------------------------------------------------------

bool CJqPlayer::IsAbleSkill(eSkillType code) const {
    const tagPlayerInfo* card = GetCard();
    if (!card || (card->player_first_skill != code && card->player_second_skill != code)) return false;
    const int kind = m_pSetPiece->m_nKind;
    for (const tagSkillRule& rule : kSkillRules) {
        if (rule.code != code) continue;
        switch (rule.when) {
            case SkillWhen::Always:
                return true;
            case SkillWhen::Never:
                return false;
            case SkillWhen::Penalty:
                return kind == SETPIECE_PENALTY;
            case SkillWhen::FreeKick:
                return kind == SETPIECE_FREEKICK;
            case SkillWhen::Corner:
                return kind == SETPIECE_CORNER;
            case SkillWhen::AttackWing:
                return GetPosArea(*m_pPos, m_pMyTeam->m_bDirection) == ZONE_ATTACK_WING;
            case SkillWhen::CardMidfielder:
                return card->player_position == POS_MF;
        }
    }
    return false;
}

float CJqPlayer::GetSkillLv(eSkillType code) const {
    const tagPlayerInfo* card = GetCard();
    if (!card) return 0.0f;
    int level;
    if (card->player_first_skill == code)
        level = card->player_first_skill_lv;
    else if (card->player_second_skill == code)
        level = card->player_second_skill_lv;
    else
        return 0.0f;
    const CClubInfoManager* m = CClubInfoManager::sharedClubInfoManager();
    if (!m) return 0.0f;
    return static_cast<float>(CClubInfoManager::BalanceAt(m->Skill_LvEff_Rate, level - 1)) / 100.0f;
}

int CJqPlayer::SkillValue(eSkillType code) const {
    return IsAbleSkill(code) ? static_cast<int>(GetSkillLv(code) * 100) : 0;
}

bool CJqPlayer::IsInOwnHalf() const {
    return m_pMyTeam->m_bDirection ? m_pPos->x < 0 : m_pPos->x > 0;
}

bool CJqPlayer::IsBehindInScore() const {
    const tagRecordTeam* own = m_pBoard->m_pRecord[m_nTeam & 1];
    const tagRecordTeam* opp = m_pBoard->m_pRecord[(m_nTeam & 1) ^ 1];
    return own && opp && own->m_nGoal < opp->m_nGoal;
}

// ---- passing ---------------------------------------------------------------------------------------------

int CJqPlayer::GetReceivePlayer(int motion, int angle, int power, int& dist) {
    (void)motion;
    const JqP3D aim = m_pBall->m_pPos->GetMovePos(angle, power * 1280 / 100);
    const int low = Mod(angle - 45, 360);
    const int high = Mod(angle + 45, 360);
    int inSector = -1, anywhere = -1;
    uint32_t inSectorDist = UINT32_MAX, anywhereDist = UINT32_MAX;
    for (int i = 0; i <= 10; ++i) {
        const CJqPlayer* c = m_pBoard->GetPlayer(m_nTeam, i);
        if (!c || i == m_nSlot || !c->IsActive()) continue;
        const uint32_t d = c->m_pPos->GetRange(aim);
        if (d <= 960) continue;
        const int a = m_pPos->GetAngle(*c->m_pPos);
        if (a > low && a < high && d < inSectorDist) {
            inSectorDist = d;
            inSector = i;
        }
        if (d < anywhereDist) {
            anywhereDist = d;
            anywhere = i;
        }
    }
    const int found = inSector >= 0 ? inSector : anywhere;
    if (found < 0) {
        dist = static_cast<int>(m_pPos->GetRange(aim));
        return -1;
    }
    dist = static_cast<int>(found == inSector ? inSectorDist : anywhereDist);
    return found;
}

// What every team-mate is scored against: the passer's side, the pressure on him and the kind of pass.
struct CJqPlayer::tagReceiverSearch {
    bool noPressureCheck;
    bool dir;
    int H;         // +1 when the side attacks +x
    int kind;      // the set piece being taken
    uint32_t dO2;  // squared distance of the nearest opponent
    int aO;        // angle to him
    int zp;        // the passer's zone
    int midfield;  // the other side's defensive and central midfielders
    bool through;  // a through ball is looked for
    JqP3D goal;
    int bx;  // the ball's distance from the half-way line
};

int CJqPlayer::CountOppMidfielders() const {
    int midfield = 0;
    for (int i = 1; i <= 10; ++i) {
        const CJqPlayer* p = m_pBoard->GetPlayer(m_nTeam ^ 1, i);
        if (p && (p->m_nRole == ROLE_DEFENSIVE_MIDFIELDER || p->m_nRole == ROLE_CENTRAL_MIDFIELDER)) ++midfield;
    }
    return midfield;
}

namespace {

// What a receiver's distance up the pitch adds to his score: ahead is better, behind worse, and a pass back
// counts the more the deeper the ball is in the attacked half.
int ForwardGain(int fwd, int bx) {
    int b;
    if (fwd > 3200)
        b = Rand(40) + 15;
    else if (fwd > 1600)
        b = 10;
    else if (fwd > 0)
        b = 1;
    else if (fwd > -1600)
        b = -5 - Rand(15);
    else if (fwd > -6400)
        b = -50 - Rand(40);
    else
        b = -100 - Rand(40);
    if (fwd < -6400 && bx > 26880) return 7 * b;
    if (fwd < -4800 && bx > 23520) return 5 * b;
    if (fwd < -3200 && bx > 20160) return 3 * b;
    if (fwd < -3200 && bx > 13440) return 2 * b;
    return b;
}

}  // namespace

// The score of team-mate i as the receiver: free space around him, the pressure on the line of the pass, the zone
// he stands in, how far up he is and how far away. valid is false for one who cannot take the pass (absent, sent
// off, offside and not risked, or behind the passer when a through ball is looked for).
void CJqPlayer::ScoreReceiver(const tagReceiverSearch& q, int i, int& score, bool& valid) {
    score = -9999999;
    valid = false;
    const CJqPlayer* c = m_pBoard->GetPlayer(m_nTeam, i);
    if (i == m_nSlot || !c || !c->IsActive()) return;
    if (c->IsOffsidePlayer() && Rand(100) < (q.midfield < 6 ? 30 : 80)) return;
    valid = true;
    const JqP3D& cp = *c->m_pPos;
    const uint32_t dC2 = m_pBoard->GetPosNearRangePow(m_nTeam ^ 1, cp);
    int s = std::min(static_cast<int>((dC2 / 3200u) * 120u / 3200u) - 20, 100);
    const int fwd = (cp.x - m_pPos->x) * q.H;
    const int dist = static_cast<int>(m_pPos->GetRange(cp)) / 32;
    if (m_nSlot == 0) s = (s - 25) * 2 + Rand(fwd * 32);
    const int cz = GetPosArea(cp, q.dir);
    if (!q.noPressureCheck && cz != ZONE_ATTACK_BOX && q.dO2 < 10240000u) {
        const int off = std::abs(AngDis(m_pPos->GetAngle(cp), q.aO));
        if (off < 90) s -= Rand(m_nPass) / 10 + (90 - off) / 2;
    }
    if (cz == ZONE_ATTACK_BOX) {
        if (q.zp == ZONE_ATTACK_BOX)
            s += Rand(5);
        else if (q.zp == ZONE_ATTACK_FRONT)
            s += Rand(15) + 10;
        else if (q.zp == ZONE_ATTACK_WING)
            s += Rand(30) + 20;
        else
            s -= Rand(15);
    } else if (q.zp == ZONE_ATTACK_BOX) {
        s -= 150;
    }
    s += ForwardGain(fwd, q.bx);
    if (q.kind != SETPIECE_FREEKICK && q.kind != SETPIECE_CORNER) {
        if (dist < 30) s -= 150;
        if (dist < 40) s -= 100;
        if (dist < 50) s -= 50;
        if (dist > 100) s -= (dist - 100) / 3 + Rand((dist - 100) >> 3);
        if (dist > 400 && cz == ZONE_ATTACK_BOX) s += Rand(40) + 10;
    }
    if (q.kind == SETPIECE_CORNER && cz <= ZONE_ATTACK_FRONT && cp.GetRange(q.goal) < 13440) {
        s += 200;
        if (cz == ZONE_ATTACK_BOX) s += Rand(100) + 50;
    }
    if (m_nMotion == MOTION_THROWIN && (i == m_pSetPiece->m_nPlayerA || i == m_pSetPiece->m_nPlayerB))
        s += Rand(10) + 10;
    if (q.through) {
        const bool behind = q.dir ? cp.x < m_pPos->x : cp.x >= m_pPos->x;
        if (behind) {
            valid = false;
        } else {
            const float f = std::pow(static_cast<float>(m_nPass) / 50.0f, 3.3f);
            if (cp.GetRange(*m_pBall->m_pPos) > static_cast<uint32_t>(f / 9 + 300) * 32)
                s -= 9999;
            else
                s += dist * 120 / 400;
        }
    }
    score = s;
}

int CJqPlayer::SelectReceivePlayer(bool noPressureCheck, int& mode) {
    const int other = m_nTeam ^ 1;
    tagReceiverSearch q;
    q.noPressureCheck = noPressureCheck;
    q.dir = m_pMyTeam->m_bDirection;
    q.H = q.dir ? 1 : -1;
    q.kind = m_pSetPiece->m_nKind;
    int oSlot = -1;
    q.dO2 = m_pBoard->GetPosNearRangePow(other, *m_pPos, tagNearSearch().SlotInto(&oSlot));
    const CJqPlayer* nearOpp = m_pBoard->GetPlayer(other, oSlot);
    q.aO = nearOpp ? m_pPos->GetAngle(*nearOpp->m_pPos) : 0;
    q.zp = GetPosArea(*m_pPos, q.dir);
    const int V = StrategyCell(m_pMyTeam->m_Info.team_strategy_pass, 4);
    q.through = (mode == -1 || mode == 1) && q.zp < ZONE_OWN_WING && Rand(100) < V && q.kind == SETPIECE_NONE;
    q.midfield = CountOppMidfielders();
    q.goal = AttackedGoal();
    q.bx = std::abs(m_pBall->m_pPos->x);

    int score[11];
    bool valid[11];
    for (int i = 0; i <= 10; ++i) ScoreReceiver(q, i, score[i], valid[i]);
    // A through ball goes to the best of those ahead; without one, to the best-scored team-mate.
    if (q.through) {
        int best = -1;
        for (int i = 0; i <= 10; ++i) {
            if (valid[i] && i != m_nSlot && (best < 0 || score[i] >= score[best])) best = i;
        }
        if (best >= 0) {
            mode = 0;
            return best;
        }
    }
    int best = 0;
    for (int i = 1; i <= 10; ++i) {
        if (score[i] >= score[best]) best = i;
    }
    return best;
}

// The receiver: at kick-off the team-mate found along the kick-off search, on a throw-in one of the two named
// players (six times in ten the second) as a lofted pass, else the best-scored team-mate. A set piece without
// named receivers falls back on the best-placed team-mate. Null when nobody takes the pass.
CJqPlayer* CJqPlayer::PassReceiver(ePassStart start, int motion, int kickoffAngle, int kickoffPower, int& r, int& mode,
                                   int& dR) {
    if (start == ePassStart::Kickoff) {
        r = GetReceivePlayer(motion, kickoffAngle, kickoffPower, dR);
        if (r == -1) return nullptr;
    } else if (start == ePassStart::ThrowIn) {
        r = Rand(10) < 6 ? m_pSetPiece->m_nPlayerB : m_pSetPiece->m_nPlayerA;
        mode = 2;
    } else {
        r = SelectReceivePlayer(false, mode);
        if (r < 0) return nullptr;
    }
    CJqPlayer* receiver = m_pBoard->GetPlayer(m_nTeam, r);
    if (!receiver || receiver == this) {
        int m = -1;
        r = SelectReceivePlayer(false, m);
        receiver = m_pBoard->GetPlayer(m_nTeam, r);
        if (!receiver || receiver == this) return nullptr;
    }
    return receiver;
}

// The box freeze: a passer with skill 30, or with skill 100 passing into the attacked box, holds the other side's
// defenders for a while, the longer the better he passes.
void CJqPlayer::BoxFreeze(const JqP3D& rp) {
    eSkillType freezeCode = SKILL_NONE;
    if (IsAbleSkill(SKILL_CORNER_FREEZE))
        freezeCode = SKILL_CORNER_FREEZE;
    else if (IsAbleSkill(SKILL_WING_FREEZE) && GetPosArea(rp, m_pMyTeam->m_bDirection) == ZONE_ATTACK_BOX)
        freezeCode = SKILL_WING_FREEZE;
    if (freezeCode != SKILL_NONE) {
        const float F = m_nPass < 1000 ? 10.0f : static_cast<float>(m_nPass / 100);
        m_pBoard->m_nBoxFreeze[m_nTeam ^ 1] = static_cast<int>(F * GetSkillLv(freezeCode) + 23.0f);
    }
}

// The target point: a through ball leads the receiver by the zone's lead and curves; a straight pass aims a tenth
// of its length past him, unless that spot is much nearer an opponent than the receiver himself.
JqP3D CJqPlayer::PassTargetPoint(const JqP3D& rp, int mode, int dR, int& curve) {
    const CJqBall& ball = *m_pBall;
    const bool dir = m_pMyTeam->m_bDirection;
    const int other = m_nTeam ^ 1;
    JqP3D t0 = rp;
    if (mode == 0) {
        const int lead = GameValueCell(150 + GetPosArea(rp, dir));
        t0 = rp.GetMovePos(AttackAngle(), (dR * lead / 6400) * 32);
        curve = 16;
    }
    JqP3D target = t0;
    if (curve == 0) {
        int u = static_cast<int>(ball.m_pPos->GetRange(rp)) / 10;
        if (std::abs(target.x >> 5) + (u >> 5) > 840) u = 0;
        target.x += dir ? u : -u;
        const uint64_t d0 = m_pBoard->GetPosNearRangePow(other, t0);
        const uint64_t d1 = m_pBoard->GetPosNearRangePow(other, target);
        if (d0 * 3 < d1 * 4) target = t0;
    }
    return target;
}

// Aim and error: the angle to the target, bent on a corner toward goal and by the curve otherwise; a long ball or
// a cross doubles the error (and a long ball counts as a cross from here on). Returns the aim; spread is the error
// left after the passer's skill.
int CJqPlayer::PassAimAndError(const JqP3D& target, int kind, int mode, int dR, int curve, bool& cross, int& spread) {
    const CJqBall& ball = *m_pBall;
    const bool dir = m_pMyTeam->m_bDirection;
    int g = Mod(ball.m_pPos->GetAngle(target), 360);
    int E = PassErrorRange(dR);
    if (kind == SETPIECE_CORNER) {
        g += (Rand(11) + 5) * SignOf(ball.m_pPos->y) * (dir ? -1 : 1);
    } else {
        if (curve > 8) {
            E += curve - 8;
            g += Rand(2 * (curve - 8) + 1) - (curve - 8);
        }
        if ((mode != 2 && dR > 12800) || cross) {
            g += Rand(7) - 3;
            E *= 2;
            cross = true;
        }
    }
    if (m_nMotion == MOTION_THROWIN) {
        g = ball.m_pPos->GetAngle(target);
        E = Rand(3) - 1;
    }
    g = Mod(Mod(g, 360), 360);
    int C = E * 1500 / (m_nPass + 1000);
    if (IsAbleSkill(SKILL_PASS_ACCURACY))
        C = static_cast<int>(static_cast<float>(C) * (1.0f - GetSkillLv(SKILL_PASS_ACCURACY)));
    spread = C;
    return g;
}

// Facing: a jumping passer turns at most 45 degrees off the ball's way; the ball is set at the feet (higher on a
// jump).
void CJqPlayer::PassFacing(int motion, int g) {
    if (motion == MOTION_JUMP) {
        const int D = Mod(m_pBall->m_nAngle + 180, 360);
        const int dd = AngDis(D, g);
        FaceAngle(std::abs(dd) <= 45 ? g : Mod(g + 45 * SignOf(dd), 360), true);
        StickBall(35);
    } else {
        FaceAngle(g, true);
        StickBall(28);
    }
}

// The final angle: the aim with the error drawn around it; a corner's error leans away from the goal line on the
// mirrored corners.
int CJqPlayer::PassFinalAngle(int kind, int g, int C) {
    if (kind == SETPIECE_CORNER) {
        const int F = C * 3 / 2 + 1;
        const bool mirrored = (m_pPos->x < 0 && m_pPos->y > 0) || (m_pPos->x > 0 && m_pPos->y < 0);
        return mirrored ? Mod(g + C / 2 - Rand(F), 360) : Mod(g + Rand(F) - C / 2, 360);
    }
    return Mod(g + Rand(2 * C + 1) - C, 360);
}

// The kick: a cross is lofted with spin, a lofted pass or a long through ball goes high, anything else along the
// ground (a keeper's throw lifted); every draw in the order written.
void CJqPlayer::PassKick(bool cross, int mode, int dR, int curve, int g, int h, int P) {
    CJqBall& ball = *m_pBall;
    const auto lift = [&ball]() { ball.m_pPos->z = 800; };
    const auto spinOf = [P]() {
        int spin = Rand(2 * P / 10);
        if (Rand(2) == 1) spin = -spin;
        return spin;
    };
    const auto shortPass = [&]() {
        int angle, speed;
        if (curve <= 9) {
            angle = g;
            speed = (P / 55 + 15) * 32;
        } else {
            angle = h;
            speed = (Rand(3) + 10 + P / 55) * 32;
        }
        int vz = 0;
        if (m_nMotion == MOTION_GK_THROW) {
            lift();
            vz = 160;
        }
        m_pBoard->Force(m_nTeam, m_nSlot, angle, speed, vz, 0, false);
    };
    if (cross) {
        if (m_nMotion == MOTION_GK_THROW_END) lift();
        const int speed = (Rand(3) + 10 + P / 82) * 32;
        const int vz = (Rand(4) + 2 + P / 95) * 32;
        const int spin = spinOf();
        m_pBoard->Force(m_nTeam, m_nSlot, h, speed, vz, spin, false);
    } else if (mode == 2 || (mode == 0 && dR >= 12800)) {
        if (m_nMotion == MOTION_GK_THROW) {
            shortPass();
        } else {
            if (m_nMotion == MOTION_GK_THROW_END) lift();
            const int speed = (Rand(3) + 11 + P / 70) * 32;
            const int vz = (Rand(2) + 1 + P / 110) * 32;
            const int spin = spinOf();
            m_pBoard->Force(m_nTeam, m_nSlot, g, speed, vz, spin, false);
        }
    } else {
        shortPass();
    }
}

// Commentary: an outfield pass in open play from the attacked half gets the lane and flank comment of the ball's
// spot; a cross out of the own box, a cross from the wing and a through ball have their own.
void CJqPlayer::PassCommentary(int kind, bool cross, int mode, int zp) {
    const CJqBall& ball = *m_pBall;
    const bool dir = m_pMyTeam->m_bDirection;
    const bool keeper = m_nSlot == 0;
    const bool attackingHalf = !keeper && kind == SETPIECE_NONE && GetPosArea(*ball.m_pPos, dir) <= ZONE_ATTACK_MIDDLE;
    if (cross && GetPosArea(*m_pPos, dir) == ZONE_OWN_BOX) {
        m_pBoard->SetEventMsg(m_nTeam, m_nSlot, MSG_OWN_AREA_KICK);
        m_pBoard->NowPlaySound(MATCH_CLIP_OWN_BOX_KICK + Rand(3), false, SOUND_TYPE_VOICE);
    } else if (keeper || mode != 0) {
        if (zp == ZONE_ATTACK_WING && std::abs(m_pPos->x) > 23008 && mode == 1) {
            m_pBoard->NowPlaySound(MATCH_CLIP_LONG_BALL_FROM_DEEP + Rand(3), false, SOUND_TYPE_VOICE);
        } else if (!keeper && Rand(100) < 50) {
            m_pBoard->SetEventMsg(m_nTeam, m_nSlot, MSG_PASS);
            if (attackingHalf)
                m_pBoard->PlayMoveBallMentSound();
            else
                m_pBoard->NowPlaySound(MATCH_CLIP_PASS_OWN_HALF + Rand(3), false, SOUND_TYPE_VOICE);
        }
    } else {
        m_pBoard->SetEventMsg(m_nTeam, m_nSlot, MSG_PASS_THROUGH);
        if (attackingHalf)
            m_pBoard->PlayMoveBallMentSound();
        else
            m_pBoard->NowPlaySound(cross ? MATCH_CLIP_OWN_BOX_KICK + Rand(3) : MATCH_CLIP_PASS_OWN_HALF + Rand(3),
                                   false, SOUND_TYPE_VOICE);
    }
}

int CJqPlayer::ApplyPass(int motion) {
    CJqBall& ball = *m_pBall;
    const bool dir = m_pMyTeam->m_bDirection;
    const int kind = m_pSetPiece->m_nKind;
    const int zp = GetPosArea(*m_pPos, dir);
    const bool kickoff = m_pBoard->m_eState == GAME_KICKOFF;
    const bool throwIn = m_nMotion == MOTION_THROWIN_HOLD || m_nMotion == MOTION_THROWIN;

    // 1. Curve class and the kick-off search: a kick-off searches back toward the own goal at a set power; it and
    // a keeper's throw go straight.
    int curve = 16, a0 = 0, p0 = 0;
    if (kickoff) {
        a0 = Mod(m_pPos->GetAngle(OwnGoal()) + Rand(11) - 5, 360);
        p0 = 400 + Rand(50);
        curve = 0;
    } else if (m_nMotion == MOTION_GK_THROW || m_nMotion == MOTION_GK_THROW_END) {
        curve = 0;
    }
    // 2. Mode and cross: from the wing deep in the attacked half the ball is crossed (a corner keeps its own mode).
    int mode = -1;
    bool cross = false;
    if (!throwIn && zp == ZONE_ATTACK_WING && std::abs(m_pPos->x) >= 23009) {
        cross = true;
        if (kind != SETPIECE_CORNER) mode = 1;
    }
    // 3. Receiver.
    int r;
    int dR = 0;
    const ePassStart start = kickoff ? ePassStart::Kickoff : (throwIn ? ePassStart::ThrowIn : ePassStart::OpenPlay);
    const CJqPlayer* receiver = PassReceiver(start, motion, a0, p0, r, mode, dR);
    if (!receiver) return 0;
    const JqP3D& rp = *receiver->m_pPos;
    if (!kickoff) dR = static_cast<int>(m_pPos->GetRange(rp));
    if (m_pCurMsg && m_pCurMsg->m_nParam2 == PASS_PRESSED && (dir ? rp.x < m_pPos->x : rp.x > m_pPos->x))
        m_pCurMsg->m_nParam2 = PASS_RUN_ON;

    // 4. Box freeze of the other side's defenders.
    BoxFreeze(rp);

    // 5. Target point.
    const JqP3D target = PassTargetPoint(rp, mode, dR, curve);
    m_pMyTeam->m_nReceiverIdx = r;

    // 6.-10. Aim and error.
    int C;
    const int g = PassAimAndError(target, kind, mode, dR, curve, cross, C);
    const int dist = static_cast<int>(ball.m_pPos->GetRange(target));

    // 11. Facing and the ball at the feet.
    PassFacing(motion, g);

    // 12.-13. Final angle and power; the power grows with the distance and falls with the passer's skill.
    const int h = PassFinalAngle(kind, g, C);
    const int P = std::min(((dist * 100 / 40) >> 5) * 1500 / (m_nPass + 1000), 1100);

    // 14. The kick; every draw in the order written.
    PassKick(cross, mode, dR, curve, g, h, P);

    // 15. Bookkeeping and sound: the pass is counted and the ball cannot be touched again at once.
    m_pBoard->RecordPass(m_nTeam, m_nSlot);
    ball.m_nTouchLock = 6;
    if (!throwIn) m_pBoard->NowPlaySound(MATCH_SOUND_KICK, false, SOUND_TYPE_EFFECT);

    // 16. Commentary.
    PassCommentary(kind, cross, mode, zp);
    return 1;
}

// ---- shots and headers -----------------------------------------------------------------------------------

// A clearance: with nobody near it is lofted toward the attacked goal, outside the own box it is hoofed toward the
// near touch line, inside it away at an angle; the error grows with the power class and falls with the kicker's
// level.
void CJqPlayer::KickClearance(int B, int M) {
    const tagProcessValue& pv = *m_pProcess;
    const bool dir = m_pMyTeam->m_bDirection;
    const JqP3D goal = AttackedGoal();
    bool lob = false, free = false;
    int t;
    if (m_pOppTeam->m_nNearDist >= 3200) {
        t = Mod(m_pPos->GetAngle(goal), 360);
        free = true;
    } else if (pv.m_nBallArea != ZONE_OWN_BOX) {
        t = Mod((m_pPos->y < 1 ? 180 : 0) + (dir ? Rand(30) - 20 : 20 - Rand(30)), 360);
        lob = true;
    } else {
        const int off = Rand(20) + 45;
        t = Mod((m_pPos->y < 1 ? -1 : 1) * off + (dir ? 90 : 270), 360);
    }
    const int s = (B / 4 * 2000 + 30000) / (M + 1600);
    const int h = s / 2;
    t = Mod(t + Rand(h + 1) - h / 2, 360);
    int speed, vz, spin;
    if (lob && Rand(2) == 1) {
        speed = (Rand(3) + 23 + B / 6) * 32;
        vz = (Rand(4) + 1 + B / 7) * 32;
        spin = Rand(100) + 150;
    } else if (free) {
        speed = (Rand(3) + 14 + B / 6) * 32;
        vz = (Rand(4) + 8 + B / 7) * 32;
        spin = Rand(100) + 500;
    } else {
        speed = (Rand(3) + 23 + B / 6) * 32;
        vz = (Rand(4) + 10 + B / 7) * 32;
        spin = Rand(100) + 150;
    }
    if (Rand(2) == 0) spin = -spin;
    m_pBoard->Force(m_nTeam, m_nSlot, t, speed, vz, spin, false);
}

// The deviated angle of a shot aimed at t from f degrees off the kicker's facing: a draw that grows with the
// square root of the turn, then the error of the power class, cut by the first shooting skill the kicker may use.
// Only the penalty rule reads it.
int CJqPlayer::ShotDeviatedAngle(int t, int f, int B, int M) {
    const int af = std::abs(f);
    const int m2 = static_cast<int>(std::sqrt(static_cast<double>(af)));
    const int r = Rand(2) == 0 ? 1 : -1;
    int t2;
    if (af > 70) {
        const int x1 = Rand(2 * m2);
        const int x2 = Rand(3 * m2 / 4);
        const int x3 = Rand(static_cast<int>(std::sqrt(static_cast<double>(std::abs(4 * f / 3)))));
        t2 = t + r * (x1 - x2) + SignOf(f / 3) * x3;
    } else {
        const int x1 = Rand(2 * m2);
        const int x2 = Rand(m2);
        t2 = t + r * (x1 - x2);
    }
    const int E = (B / 9 + 10) * 1300 / (M + 1100) + 5;
    if (E > 0) {
        const float Xs = static_cast<float>(static_cast<int>(std::pow(static_cast<double>(M / 100), 3.0) / 350.0));
        eSkillType k = SKILL_NONE;
        if (IsAbleSkill(SKILL_FREEKICK_SHOT))
            k = SKILL_FREEKICK_SHOT;
        else if (IsAbleSkill(SKILL_SHOT_UNDER_PRESSURE) &&
                 m_pBoard->GetPosNearRangePow(m_nTeam ^ 1, *m_pPos, tagNearSearch().SkipKeeper().AheadOnly()) <=
                     10240000u)
            k = SKILL_SHOT_UNDER_PRESSURE;
        else if (IsAbleSkill(SKILL_SHOT_CHANCE))
            k = SKILL_SHOT_CHANCE;
        else if (IsAbleSkill(SKILL_LONG_SHOT))
            k = SKILL_LONG_SHOT;
        const int w = k != SKILL_NONE ? static_cast<int>(Xs - Xs * GetSkillLv(k)) : 0;
        const int E2 = 2 * E / 3 - w;
        if (E2 > 0) t2 = Mod(t2 + Rand(2 * E2 + 1) - E2, 360);
    }
    return t2;
}

// A shot: aimed inside the posts, or wide for the weaker side (and from the own half); its power grows with the
// power class and the kicker's level. A penalty struck straight along the deviated angle stays low.
void CJqPlayer::KickShot(int B, int M) {
    const bool dir = m_pMyTeam->m_bDirection;
    const JqP3D goal = AttackedGoal();
    // The shot's target: inside the posts, or wide for the weaker side.
    bool wide;
    if (IsInOwnHalf())
        wide = true;
    else
        wide = (m_pBoard->IsMatchPowerfulTeam(m_nTeam) && !IsBehindInScore()) || (m_pBoard->m_bAssist && m_nTeam == 1);
    const int f = AngDis(m_pPos->GetAngle(goal), m_nAngle);
    const int m = ((dir && f < 0) || (!dir && f >= 0)) ? -1 : 1;
    const int lineX = dir ? 1000 : -1000;
    const JqP3D target =
        wide ? Jq3DPermil(lineX, m * 149 * (Rand(20) + 120) / 100) : Jq3DPermil(lineX, m * 149 * (90 - Rand(20)) / 100);
    const int t = Mod(m_pPos->GetAngle(target), 360);

    // The deviated angle, read only by the penalty rule.
    const int t2 = ShotDeviatedAngle(t, f, B, M);

    // Power.
    const int Q = B * (M + 800) / 1200;
    const int speed = (Rand(Q / 20 + 3) + 28 + Q / 4) * 32;
    int vz = (5 - Rand(3) + (B * 1400 / (M + 1200)) / 10) * 32;
    if (m_pSetPiece->m_nKind == SETPIECE_PENALTY && (t2 == 90 || t2 == 270)) vz = 96;
    m_pBoard->Force(m_nTeam, m_nSlot, t, speed, vz, 0, false);
    m_pBoard->RecordShoot(m_nTeam, m_nSlot);
}

// How long the ball is hard to hold: longer the more the kicker outclasses the keeper (a forward also by
// teamwork), set by the kicker's shooting skill, cut by the keeper's skill 160.
void CJqPlayer::HardToHoldFrames(int ownMain, int M) {
    CJqBall& ball = *m_pBall;
    const CJqPlayer* keeper = m_pBoard->GetPlayer(m_nTeam ^ 1, 0);
    ball.m_nHardFrm = 2;
    if (!keeper) return;
    const int Mk = keeper->m_nMain;
    if (ownMain > Mk) {
        ball.m_nHardFrm = static_cast<int>(std::sqrt(static_cast<double>(ownMain - Mk)) / 3.0 + 3.0);
        if (m_nLine == LINE_FORWARD) {
            const int p = m_pMyTeam->m_Info.GetPlayerPower(m_nSquadIdx, STAT_TYPE_TEAMWORK, -1) -
                          m_pOppTeam->m_Info.GetPlayerPower(0, STAT_TYPE_TEAMWORK, -1);
            if (p > 0) ball.m_nHardFrm += std::min(p / 2, 3);
        }
    }
    const eSkillType skill = IsAbleSkill(SKILL_FREEKICK_SHOT)
                                 ? SKILL_FREEKICK_SHOT
                                 : (IsAbleSkill(SKILL_PENALTY_SHOT) ? SKILL_PENALTY_SHOT : SKILL_NONE);
    if (skill != SKILL_NONE) {
        const int base = static_cast<int>(std::pow(static_cast<double>(M / 100), 3.0) / 100.0);
        ball.m_nHardFrm = std::clamp(static_cast<int>(static_cast<float>(base) * GetSkillLv(skill)), 0, 14);
    }
    if (keeper->IsAbleSkill(SKILL_GK_SHOT_SOFTEN)) {
        const double cut =
            std::pow(static_cast<double>(Mk / 100), 3.0) / 100.0 * keeper->GetSkillLv(SKILL_GK_SHOT_SOFTEN);
        ball.m_nHardFrm = std::max(static_cast<int>(ball.m_nHardFrm - cut), 0);
    }
}

// The keeper's quick reaction: a shot from his box (skill 210) or from in front of it (skill 200) may alert him,
// when he is in goal.
void CJqPlayer::KeeperQuickReaction() {
    CJqPlayer* k = m_pBoard->GetPlayer(m_nTeam ^ 1, 0);
    if (!k) return;
    const int zone = GetPosArea(*m_pPos, m_pMyTeam->m_bDirection);
    const eSkillType code =
        zone == ZONE_ATTACK_BOX
            ? SKILL_GK_REACT_NEAR
            : (zone >= ZONE_ATTACK_WING && zone <= ZONE_ATTACK_MIDDLE ? SKILL_GK_REACT_FAR : SKILL_NONE);
    if (code != SKILL_NONE && k->IsAbleSkill(code) && k->GetSkillLv(code) + 30.0f > static_cast<float>(Rand(100)) &&
        k->m_nLine == LINE_GOALKEEPER)
        k->m_nShotAlert = 15 * g_nFrmRate;
}

// Commentary and sound: a shot near the goal plays the keeper cut-scene at normal speed (else its comment), a
// keeper's kick out of his box and a defender's clearance have theirs; every kick in the attacked half is an event.
void CJqPlayer::KickCommentary() {
    const CJqBall& ball = *m_pBall;
    tagProcessValue& pv = *m_pProcess;
    if (pv.m_nBallArea <= ZONE_ATTACK_FRONT) {
        if (m_pBoard->GetMatchSpeed() != 0 || m_pBoard->IsResultOnly()) {
            m_pBoard->NowPlaySound(MATCH_CLIP_SHOT_OFF_TARGET, false, SOUND_TYPE_VOICE);
        } else {
            pv.m_bKeeperAni = 2;
            pv.m_bKeeperAniHeader = m_nMotion == MOTION_JUMP;
        }
    } else if (m_nSlot == 0 && pv.m_nBallArea == ZONE_OWN_BOX) {
        if (Rand(3) != 0) {
            m_pBoard->SetEventMsg(m_nTeam, m_nSlot, MSG_OWN_AREA_KICK);
            m_pBoard->NowPlaySound(MATCH_CLIP_OWN_BOX_KICK + Rand(3), false, SOUND_TYPE_VOICE);
        }
    } else if (Rand(3) != 0 && m_nLine <= LINE_DEFENDER && IsInOwnHalf()) {
        m_pBoard->SetEventMsg(m_nTeam, m_nSlot, MSG_CLEARANCE);
        m_pBoard->NowPlaySound(MATCH_CLIP_CLEARANCE + Rand(3), false, SOUND_TYPE_VOICE);
    }
    m_pBoard->NowPlaySound(MATCH_SOUND_KICK, false, SOUND_TYPE_EFFECT);
    if (pv.m_nBallArea <= ZONE_ATTACK_MIDDLE) {
        const int code =
            m_nMotion == MOTION_JUMP ? MSG_HEADER : (std::abs(ball.m_pPos->x) < 11968 ? MSG_KICK_NEAR : MSG_KICK_FAR);
        m_pBoard->SetEventMsg(m_nTeam, m_nSlot, code);
    }
}

void CJqPlayer::ApplyKick(bool) {
    CJqBall& ball = *m_pBall;
    tagProcessValue& pv = *m_pProcess;
    const int other = m_nTeam ^ 1;
    const int ownMain = m_nMain;
    const int M = m_nLine == LINE_FORWARD ? m_nMain * 110 / 100 : m_nMain;
    const uint32_t Dg = ball.m_pPos->GetRange(AttackedGoal());
    // A kicked ball leaves a keeper's hands.
    ball.m_bHeld = false;

    // 1. Power class: one to five by the kicker's level, five to eight for skill 110 at its distance.
    int a = Rand(std::min(M / 300 + 2, 5)) + 1;
    if (IsAbleSkill(SKILL_LONG_SHOT) && Dg >= 13440 && Dg <= 18495) a = Rand(4) + 5;
    const int B = 8 * a + 14;

    if (m_nLine <= LINE_MIDFIELDER && IsInOwnHalf()) {
        // 2. A clearance.
        KickClearance(B, M);
    } else {
        // 3.-5. A shot: its target, the deviated angle and its power.
        KickShot(B, M);
    }

    // 6. How long the ball is hard to hold.
    HardToHoldFrames(ownMain, M);

    // 7. The keeper's quick reaction.
    KeeperQuickReaction();
    ball.m_nTouchLock = 6;

    // 8. The followed shot of the keeper cut-scene: a shot on target.
    if (std::abs(pv.m_ShotGoalPos.y) <= kJqPostY && std::abs(pv.m_ShotGoalPos.z) <= kJqBarZ) {
        pv.m_nKeeperAniTeam = m_nTeam;
        pv.m_nKeeperAniIdx = m_nSlot;
    }

    // 9. Commentary and sound.
    KickCommentary();

    // 10. The cards of the shooter and the keeper.
    if (pv.m_ShotNearPos.x != 0 && m_pBoard->GetPlayLayer()) {
        m_pBoard->GetPlayLayer()->SetPlayerCard(m_nTeam, this, true, false);
        m_pBoard->GetPlayLayer()->SetPlayerCard(other, m_pBoard->GetPlayer(other, 0), true, false);
    }
}

void CJqPlayer::ApplyHeading() {
    CJqBall& ball = *m_pBall;
    tagProcessValue& pv = *m_pProcess;
    const bool dir = m_pMyTeam->m_bDirection;
    const int v = Rand(2);
    int b = Mod(m_pPos->GetAngle(AttackedGoal()) + Rand(45) - 22, 360);
    if ((m_pBoard->IsMatchPowerfulTeam(m_nTeam) && !IsBehindInScore()) || (m_pBoard->m_bAssist && m_nTeam == 1)) {
        const int side = Rand(2) * 298 - 149;
        const int spread = Rand(20) + 120;
        b = Mod(m_pPos->GetAngle(Jq3DPermil(dir ? 1000 : -1000, side * spread / 100)), 360);
    }
    FaceAngle(b, true);
    const int c = std::abs(AngDis(b, ball.m_nAngle));
    const int e = ball.m_nSpeed;
    const int k = c > 150 ? 55 : (c >= 91 && c <= 120 ? 75 : 65);
    int h = k * e / 100 + 192;
    int vz;
    const int timing = Rand(e + 32);
    if (Rand(160) < timing) {
        vz = (Rand(5) + 2) * 32;
        if (Rand(2) == 1) vz = -vz;
        h = h * 9 / 10;
    } else {
        vz = (v + 2) * 32;
    }
    m_pBoard->Force(m_nTeam, m_nSlot, b, 3 * h, vz, 0, false);
    m_pBoard->RecordShoot(m_nTeam, m_nSlot);
    StickBall(35);
    ball.m_nTouchLock = 24;
    pv.m_nKeeperAniTeam = m_nTeam;
    pv.m_nKeeperAniIdx = m_nSlot;
    if (m_pBoard->GetMatchSpeed() == 0 && !m_pBoard->IsResultOnly()) {
        pv.m_bKeeperAni = 2;
        pv.m_bKeeperAniHeader = m_nMotion == MOTION_JUMP;
    }
    m_pBoard->NowPlaySound(MATCH_SOUND_KICK, false, SOUND_TYPE_EFFECT);
}

// ---- the keeper's hands ----------------------------------------------------------------------------------

void CJqPlayer::ApplyDiving(int motion) {
    CJqBall& ball = *m_pBall;
    tagProcessValue& pv = *m_pProcess;
    const int attack = AttackAngle();
    if (ball.m_nSpeed > 255 && std::abs(AngDis(m_nAngle, m_pMyTeam->m_bDirection ? -1 : 1)) > 44) {
        // A parry.
        const int c = Mod(m_pPos->GetAngle(*ball.m_pPos), 360);
        const int v = Rand(1000) < 700 ? Rand(10) : Rand(7);
        const int deflect = SignOf(AngDis(c, attack)) * Rand(50);
        const int keep = ball.m_nSpeed * (Rand(60) + 40) / 100;
        const int r1 = Rand(3);
        const int r2 = Rand(3);
        const int r3 = Rand(2);
        m_pBoard->Force(m_nTeam, m_nSlot, Mod(c + deflect, 360), keep + r1 * r2 * r3 * 64, (v + 3) * 32, 0, false);
        ball.m_nTouchLock = 16;
        StickBall(35);
        return;
    }
    // A catch.
    if (m_pBoard->GetMatchSpeed() == 0 && !m_pBoard->IsResultOnly() && ball.m_nTouchTeam != m_nTeam &&
        pv.m_bKeeperAni == 1) {
        if (m_pAniLayer)
            m_pAniLayer->StartAnimationKeeper(!m_pMyTeam->m_bDirection, motion == MOTION_GK_DIVE_END, true, -1);
        pv.m_bKeeperAni = 0;
        pv.m_nKeeperAniTeam = -1;
        pv.m_nKeeperAniIdx = -1;
    }
    BallCatch();
    if (motion == MOTION_GK_PUNCH_END || motion == MOTION_GK_DIVE_END) ChangeMotion(motion, false);
    m_pBoard->Force(m_nTeam, m_nSlot, 0, 0, 0, 0, false);
}

void CJqPlayer::BallCatch() {
    CJqBall& ball = *m_pBall;
    const JqP3D at = m_pPos->GetMovePos(AttackAngle(), 96);
    ball.m_pPos->x = at.x;
    ball.m_pPos->y = at.y;
    if (!ball.m_bHeld) {
        ball.m_bHeld = true;
        ball.m_nHeldFrm = 0;
        ball.m_nHoldLen = 75;
        ball.Force(m_nTeam, m_nSlot, 0, 0, 0, 0, false);
    }
    m_pMyTeam->m_nReceiverIdx = -1;
    m_pOppTeam->m_nReceiverIdx = -1;
    m_pBoard->InitShootingPosInfo();
}

void CJqPlayer::BallRelease() {
    m_pBall->m_bHeld = false;
}

// ---- control and dribbling -------------------------------------------------------------------------------

// Control of an arriving ball: the chance grows for a keeper and with skill 230 near the attacked goal. A controlled
// ball is caught by a keeper who may, or is cushioned; a missed one bounces off (a keeper's miss is pushed on
// toward the attack). Returns false when the ball needs no control, and the carrier goes on to dribble.
bool CJqPlayer::ControlArrivingBall() {
    CJqBall& ball = *m_pBall;
    const JqP3D& bp = *ball.m_pPos;
    const int attack = AttackAngle();
    int c = IsBallOwner() ? 0 : ArrivalControl(std::abs(ball.m_nSpeedZ) + 2 * ball.m_nSpeed);
    if (m_nLine == LINE_GOALKEEPER) c = c * 3 / 2;
    if (IsAbleSkill(SKILL_DRIBBLE) && m_pProcess->m_nBallArea <= ZONE_ATTACK_FRONT)
        c = static_cast<int>(static_cast<float>(c) * (GetSkillLv(SKILL_DRIBBLE) + 1.0f));
    if (c < 1 || ball.m_nHardFrm != 0) return false;
    FaceAngle(Mod(ball.m_nAngle + 180, 360), true);
    SwitchFSM(PLAYER_TOUCH, bp.z >= 640 ? 1 : 0);
    const int vz = std::abs(ball.m_nSpeedZ);
    int speed, lift;
    if (Rand(1000) < c) {
        if (m_nLine == LINE_GOALKEEPER && IsGKCatchable()) {
            BallCatch();
            m_nAIWait = 15 * g_nFrmRate;
            return true;
        }
        speed = Rand(ball.m_nSpeed * 4 / 10);
        lift = bp.z >= 640 ? vz * 4 / 20 : Rand(vz * 4 / 20);
    } else {
        if (m_nLine == LINE_GOALKEEPER) {
            const int o = AngDis(m_nAngle, attack);
            m_nAngle = Mod(m_nAngle + SignOf(o) * Rand(std::abs(o) / 2), 360);
            const int kick = Rand(3) * 192;
            const int more = Rand(ball.m_nSpeed);
            const int up = Rand(vz) + 32;
            m_pBoard->Force(m_nTeam, m_nSlot, m_nAngle, kick + more, up, 0, false);
            const int o2 = AngDis(o, attack);
            const int D = Mod(o2 + SignOf(o2) * Rand(std::abs(o2) / 2), 360);
            SwitchFSM(PLAYER_DRIBBLE, AngDis(m_nAngle, D) >= 0 ? 1 : 0);
            m_pBoard->NowPlaySound(MATCH_SOUND_PARRY, false, SOUND_TYPE_EFFECT);
            m_pBoard->NowPlaySound(MATCH_CLIP_SAVE + Rand(3), false, SOUND_TYPE_VOICE);
            return true;
        }
        speed = Rand(ball.m_nSpeed * 12 / 10) + 32;
        lift = Rand(vz * 12 / 20) + 16;
    }
    m_pBoard->Force(m_nTeam, m_nSlot, m_nAngle, speed, lift, 0, true);
    ball.Update(false, false);
    m_nSpeed = 0;
    return true;
}

// The direction the carrier wants: under pressure he is sometimes forced for a while to the wing (a wide carrier
// on the wing the other way round), else he heads for the attacked goal. wideCarrier tells a wide midfielder, or a
// central one against a crowded midfield.
int CJqPlayer::DribbleWantAngle(bool& wideCarrier) {
    const bool dir = m_pMyTeam->m_bDirection;
    const uint32_t front = m_pBoard->GetPosNearRangePow(m_nTeam ^ 1, *m_pPos, tagNearSearch().SkipKeeper().AheadOnly());
    int& force = m_pProcess->m_nForceFrm;
    if (front <= 23040000u) {
        if (force == 0 && Rand(1000) < 500) force = 30 * g_nFrmRate;
    } else {
        force = 0;
    }
    const int midfield = CountOppMidfielders();
    wideCarrier = m_nRole == ROLE_WIDE_MIDFIELDER || (m_nRole == ROLE_CENTRAL_MIDFIELDER && midfield > 4);
    const bool wing = (wideCarrier && std::abs(m_pPos->y) > 12928) ? force == 0 : force != 0;
    const JqP3D aim = wing ? Jq3DPermil(dir ? 700 : -700, 700 * SignOf(m_pPos->y)) : AttackedGoal();
    return Mod(m_pPos->GetAngle(aim), 360);
}

namespace {

// The arc toward a nearby line: near a touch line or a goal line the carrier's turns are bent away from it (C the
// way to turn to, B the way barred), -1 when no line is near.
void ArcTowardLine(const JqP3D& p, int& C, int& B) {
    C = -1;
    B = -1;
    if (p.y > 20000) {
        C = 270;
        B = 90;
    } else if (p.y < -20000) {
        C = 90;
        B = 270;
    }
    if (p.x > 30912) {
        C = 180;
        B = 0;
    } else if (p.x < -30912) {
        C = 0;
        B = 180;
    }
}

}  // namespace

// Opponents near the ball: the angle and distance of each one on the pitch within 6400 of it. Returns their count.
int CJqPlayer::OpponentsNearBall(SSAngle (&near)[11]) const {
    const JqP3D& bp = *m_pBall->m_pPos;
    int n = 0;
    for (int i = 0; i <= 10 && n < 11; ++i) {
        const CJqPlayer* p = m_pBoard->GetPlayer(m_nTeam ^ 1, i);
        if (!p || !p->IsActive()) continue;
        const uint32_t d = bp.GetRange(*p->m_pPos);
        if (d >= 6400) continue;
        near[n].m_nAngle = static_cast<int16_t>(Mod(bp.GetAngle(*p->m_pPos), 360));
        near[n].m_nDist = static_cast<int16_t>(d / 32);
        ++n;
    }
    return n;
}

// The way past n opponents near the ball toward W: past one or none directly; past several through the gaps
// between neighbours, the open gap nearest W first, else the best gap, kept forward; a wide carrier cuts toward the
// corner flag. The way chosen among several is kept for a few steps.
int CJqPlayer::WayPast(SSAngle (&near)[11], int n, int W, int C, int B, bool wideCarrier) {
    const bool dir = m_pMyTeam->m_bDirection;
    if (n == 0) return PairAngle(GetAbleAng0(W, C, B));
    if (n == 1) return PairAngle(GetAbleAng1(W, near[0].m_nAngle, near[0].m_nDist, C, B));
    if (m_nAIDelay > 0) return m_nDribbleAngle;
    std::sort(near, near + n, [](const SSAngle& a, const SSAngle& b) { return a.m_nAngle < b.m_nAngle; });
    SSAngle gap[11];
    for (int i = 0; i < n; ++i) {
        const SSAngle& a = near[i];
        const SSAngle& b = near[(i + 1) % n];
        const int pair = GetAbleAng2(W, a.m_nAngle, a.m_nDist, b.m_nAngle, b.m_nDist, C, B);
        gap[i].m_nAngle = static_cast<int16_t>(PairAngle(pair));
        gap[i].m_nDist = static_cast<int16_t>(PairDist(pair));
    }
    int w = Mod(W + 180, 360);
    bool replaced = false;
    for (int i = 0; i < n; ++i) {
        if (gap[i].m_nDist < 1 && std::abs(AngDis(gap[i].m_nAngle, W)) < std::abs(AngDis(w, W))) {
            w = gap[i].m_nAngle;
            replaced = true;
        }
    }
    if (!replaced) w = GetSelectAng(gap, n, W);
    if (dir && w < 180) {
        for (int i = 0; i < n; ++i) {
            if (gap[i].m_nAngle > 180) {
                w = gap[i].m_nAngle;
                break;
            }
        }
    } else if (!dir && w > 180) {
        for (int i = 0; i < n; ++i) {
            if (gap[i].m_nAngle < 180) {
                w = gap[i].m_nAngle;
                break;
            }
        }
    }
    if (wideCarrier) {
        const int y = ((Rand(15) * 680 + 54400) / 100) * 32;
        const JqP3D corner(dir ? kJqGoalLineX : -kJqGoalLineX, m_pPos->y < 1 ? -y : y, 0);
        w = Mod(m_pPos->GetAngle(corner), 360);
    }
    m_nDribbleAngle = w;
    m_nAIDelay = 4 * n;
    return w;
}

void CJqPlayer::CheckDribble(int wantAngle) {
    // 1.-2. An arriving ball is controlled first.
    if (ControlArrivingBall()) return;

    // 3. The direction the carrier wants.
    bool wideCarrier = false;
    const int W = wantAngle < 0 ? DribbleWantAngle(wideCarrier) : wantAngle;

    // 4. Arc toward a nearby line.
    int C, B;
    ArcTowardLine(*m_pPos, C, B);

    // 5. Opponents near the ball.
    SSAngle near[11];
    const int n = OpponentsNearBall(near);

    // 6. The way past them.
    const int w = WayPast(near, n, W, C, B, wideCarrier);

    // 7. Turn or touch: a sprinter with room turns first when the way is behind him.
    if (m_nMotion == MOTION_SPRINT && m_pOppTeam->m_nNearDist > 2560 && std::abs(AngDis(m_nAngle, w)) > 90)
        SwitchFSM(PLAYER_TURN, w);
    else
        ApplyDribble(w);

    // 8. A keeper walking with the ball keeps it in his hands.
    if (m_nLine == LINE_GOALKEEPER && HasBallInHands() &&
        (m_nMotion == MOTION_STAND || m_nMotion == MOTION_RUN || m_nMotion == MOTION_SPRINT))
        BallCatch();
}

void CJqPlayer::ApplyDribble(int angle) {
    CJqBall& ball = *m_pBall;
    TraceTarget(angle, tagTrace().Snap());
    const JqP3D T = m_pPos->GetMovePos(angle, 480);
    const uint32_t e = ball.m_pPos->GetRange(T);
    const int p = (m_nSpeed + 20) * GetHPMov100() / 100 * 6 / 10;
    const auto touch = [&](bool place) {
        int speed, vz;
        if (m_nMotion == MOTION_STEPOVER) {
            speed = (Rand(p / 2) + 6 * p / 4) * 6 / 5;
            vz = Rand(2) * 32 + 48;
        } else if (m_nMotion == MOTION_SPRINT) {
            speed = (Rand(p / 2) + 5 * p / 4) * 6 / 5;
            vz = Rand(2) * 32 + 48;
        } else if (ball.m_pPos->z <= 159) {
            speed = Rand(p / 2) + 5 * p / 4;
            vz = (Rand(2) + 1) * 32;
        } else {
            speed = p + Rand(2 * p);
            vz = 0;
        }
        if (place) {
            ball.m_pPos->x = T.x;
            ball.m_pPos->y = T.y;
        }
        m_pBoard->Force(m_nTeam, m_nSlot, angle, speed, vz, 0, true);
    };
    if (e <= 159) {
        touch(true);
        ball.m_nTouchLock = 4;
    } else if (m_nMotion == MOTION_STEPOVER) {
        touch(false);
    } else {
        m_pBoard->Force(m_nTeam, m_nSlot, m_nAngle, p + Rand(p / 2) * 4 / 5, 0, 0, true);
        const JqP3D moved = ball.m_pPos->GetMovePos(Mod(ball.m_pPos->GetAngle(T), 360), 160);
        ball.m_pPos->x = moved.x;
        ball.m_pPos->y = moved.y;
    }
}

void CJqPlayer::StickBall(int height) {
    CJqBall& ball = *m_pBall;
    const int r = GetAniVal(ANI_FEET_REACH) * 15 / 100 * 32;
    int angle = m_nAngle;
    if (m_nMotion >= MOTION_KICK_LEFT && m_nMotion <= MOTION_PASS_RIGHT)
        angle = Mod(m_nAngle + (m_pMyTeam->m_bDirection ? 50 : -50), 360);
    else if (m_nMotion >= MOTION_KICK && m_nMotion <= MOTION_PASS_HIGH)
        angle = Mod((m_nAngle + 23) / 45 * 45, 360);
    const JqP3D at = m_pPos->GetMovePos(angle, r);
    ball.m_pPos->x = at.x;
    ball.m_pPos->y = at.y;
    if ((ball.m_pPos->z >> 5) > height + (m_pPos->z >> 5)) ball.m_pPos->z = m_pPos->z + height * 32;
}

void CJqPlayer::InitFSM_PLAYER_STEPOVER() {
    ChangeMotion(MOTION_STEPOVER, true);
    SetSpeedStart();
    m_pBoard->Force(m_nTeam, m_nSlot, m_nAngle, 192, 0, 0, false);
    const JqP3D at = GetPredictMovePos(1);
    m_pBall->m_pPos->x = at.x;
    m_pBall->m_pPos->y = at.y;
    m_pBall->m_nTouchLock = 4;
    m_pProcess->m_nStepOverPhase = 1;
}
