// Restarts on the board: the set-piece takers, the organisation common to every restart (the warm-up steps, the
// ball on the spot, goal kicks and penalties) and the placements of free kicks with their wall, throw-ins and
// corner kicks by the formation tables of both sides.
#include "CGameBoard.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "CGamePlayLayer.h"
#include "CJqBall.h"
#include "CJqPlayer.h"
#include "CResultLayer.h"
#include "JqAngle.h"
#include "JqPitch.h"
#include "MatchSounds.h"
#include "Rand.h"

namespace {

constexpr int kWarmUpSteps = 50;      // logic steps the players walk to their restart places
constexpr int kTakerRoom = 3840;      // nobody but the taker stays nearer to him than this
constexpr int kPenaltyEdgeX = 23008;  // x of the penalty-area edge (719 pitch units)

// Free-kick attackers by formation type: the slots of the roles 0-8, then the spare for a role held by the taker.
constexpr signed char kFreeAttack[12][10] = {
    {1, 2, 4, 6, 3, 8, 9, 10, 7, 5}, {2, 3, 1, 5, 7, 4, 8, 9, 10, 6}, {1, 2, 5, 7, 3, 4, 9, 10, 8, 6},
    {2, 3, 1, 5, 7, 4, 9, 10, 8, 6}, {1, 2, 4, 6, 3, 8, 10, 9, 7, 5}, {2, 3, 1, 5, 7, 4, 8, 10, 9, 6},
    {2, 3, 1, 5, 4, 8, 9, 10, 7, 6}, {2, 3, 1, 7, 4, 5, 8, 9, 10, 6}, {2, 3, 1, 7, 4, 5, 9, 10, 8, 6},
    {2, 3, 1, 6, 4, 5, 9, 10, 8, 7}, {2, 3, 1, 6, 4, 5, 10, 8, 9, 7}, {2, 3, 1, 8, 4, 5, 6, 10, 9, 7},
};
// Free-kick defenders by formation type: markers of the roles 5-8, the wall centre, wall members 5-8.
constexpr signed char kFreeDefence[12][9] = {
    {1, 2, 3, 7, 5, 6, 4, 10, 8}, {4, 1, 2, 3, 6, 5, 7, 9, 10}, {1, 2, 3, 8, 4, 5, 6, 7, 10},
    {4, 1, 2, 3, 9, 5, 6, 7, 8},  {1, 2, 3, 7, 5, 6, 4, 10, 8}, {4, 1, 2, 3, 6, 5, 7, 9, 10},
    {1, 2, 3, 4, 6, 5, 7, 8, 10}, {1, 2, 3, 4, 6, 7, 5, 10, 8}, {1, 2, 3, 4, 8, 7, 10, 6, 5},
    {1, 2, 3, 4, 7, 6, 5, 8, 9},  {1, 2, 3, 4, 7, 8, 6, 9, 5},  {1, 2, 3, 4, 7, 6, 8, 5, 9},
};
constexpr int kFreeWallCentre = 4;  // column of the wall centre in kFreeDefence

// Free-kick zones by |ball x|: lower bounds, x of roles 0-1 and 5-8 (per cent of the half length), wall size.
struct FreeKickZone {
    int above;   // |ball x| above this, sub-units
    int frontX;  // x of roles 0-1, %
    int boxX;    // x of roles 5-8, %
    int wall;    // wall players
};
constexpr FreeKickZone kFreeZones[5] = {
    {20160, 10, 82, 5}, {16800, 10, 88, 4}, {13440, 10, 74, 3}, {10080, 10, 70, 2}, {-1, 10, 66, 1},
};
constexpr int kFreeAheadPct = 17;  // roles 2-4 stand this far ahead of the ball, % of the half length
constexpr int kFreeYOffset[9] = {-25, 5, -70, -10, 50, -40, -20, 5, 25};  // % of the half width

// Wall members by wall size: (column of kFreeDefence, offset across the line of the centre in pitch units).
struct WallMember {
    int column;
    int offset;
};
constexpr WallMember kWallMembers[6][4] = {
    {},
    {},
    {{4, -9}, {5, 9}},
    {{5, -18}, {6, 18}},
    {{4, -9}, {5, 9}, {6, -27}, {7, 27}},
    {{5, -18}, {6, 18}, {7, 36}, {8, -36}},
};

// Corner attackers by formation type: roles 0-7, the short-corner player, the default taker.
constexpr signed char kCornerAttack[12][10] = {
    {1, 2, 3, 6, 8, 9, 10, 7, 5, 4}, {2, 3, 1, 5, 4, 8, 9, 10, 6, 7}, {2, 3, 1, 7, 4, 9, 10, 8, 6, 5},
    {1, 2, 5, 3, 4, 9, 10, 8, 6, 7}, {2, 3, 1, 6, 8, 10, 9, 7, 5, 4}, {1, 2, 5, 3, 4, 8, 10, 9, 6, 7},
    {3, 2, 1, 4, 8, 9, 10, 7, 6, 5}, {3, 2, 1, 4, 5, 8, 9, 10, 6, 7}, {2, 3, 1, 4, 9, 10, 7, 8, 6, 5},
    {2, 3, 1, 4, 5, 6, 9, 10, 7, 8}, {2, 3, 1, 4, 7, 10, 8, 9, 6, 5}, {2, 3, 1, 4, 5, 6, 10, 7, 8, 9},
};
constexpr int kCornerShort = 8;  // column of the short-corner player
constexpr int kCornerTaker = 9;  // column of the default taker
// Corner markers by formation type: the defenders of the roles 4-7 and of the short-corner player.
constexpr signed char kCornerDefence[12][5] = {
    {4, 1, 2, 3, 5}, {1, 2, 3, 7, 6}, {4, 1, 2, 3, 5}, {1, 2, 3, 8, 7}, {4, 1, 2, 3, 5}, {1, 2, 3, 7, 6},
    {1, 2, 3, 4, 5}, {1, 2, 3, 5, 7}, {1, 2, 3, 4, 5}, {1, 2, 3, 4, 8}, {1, 2, 3, 4, 5}, {1, 2, 3, 4, 9},
};
// Corner roles 0-7: x offset and random range (% of the half length), y offset (% of the half width).
constexpr int kCornerX[8] = {0, 0, 40, 40, 70, 70, 70, 70};
constexpr int kCornerXRange[8] = {10, 10, 10, 10, 15, 15, 15, 15};
constexpr int kCornerY[8] = {-40, 20, -30, 10, -55, -25, 5, 35};
constexpr int kCornerYRange = 20;

// Throw-in run zones, sub-units.
constexpr float kZoneWidth = 5024.0f;
constexpr float kZoneHeight = 4352.0f;

int SignOf(int v) {
    return (v > 0) - (v < 0);
}

// n per cent of the half length / half width, in sub-units.
int PctX(int n) {
    return ((n * 1050) / 100) * 32;
}

int PctY(int n) {
    return ((n * 680) / 100) * 32;
}

// The marker d put 40 to 59 pitch units in front of the attacker a.
void PlaceMarker(CJqPlayer* d, const CJqPlayer* a) {
    if (!d || !a) return;
    const int dist = (Rand(20) + 40) * 32;
    const int angle = Mod(a->m_nAngle + 15 - Rand(31), 360);
    const JqP3D at = a->m_pPos->GetMovePos(angle, dist);
    d->m_pPos->x = at.x;
    d->m_pPos->y = at.y;
}

void PlaceAt(CJqPlayer* p, int x, int y) {
    p->m_pPos->x = x;
    p->m_pPos->y = y;
}

// One side's shift toward the touch line of a throw-in, by the player's own y.
int ThrowInShift(int y, int ballY) {
    if (ballY < 1) {
        if (y > 8704) return y - ((Rand(5) * 680 + 6800) / 100) * 32;
        if (y > -8704) return y - ((Rand(5) * 680 + 3400) / 100) * 32;
        if (y > -17408) return y - 1088;
        return y;
    }
    if (y < -8703) return y + ((Rand(5) * 680 + 6800) / 100) * 32;
    if (y <= 8704) return y + ((Rand(5) * 680 + 3400) / 100) * 32;
    if (y < 17409) return y + 1088;
    return y;
}

}  // namespace

// ---- takers ----------------------------------------------------------------------------------------------

int CGameBoard::GetSetPieceTaker(int side, int kind) {
    if (side < 0 || side > 1 || kind < 0 || kind > 3) return 10;
    const int chosen = m_GameTeam[side].m_Info.kicker_index[kind];
    if (chosen >= 0 && chosen <= 10 && IsActivePlayer(GetPlayer(side, chosen))) return chosen;
    for (int s = 10; s >= 0; --s)
        if (IsActivePlayer(GetPlayer(side, s))) return s;
    return 10;
}

int CGameBoard::GetLFreeKicker(int side) {
    return GetSetPieceTaker(side, 0);
}

int CGameBoard::GetSFreeKicker(int side) {
    return GetSetPieceTaker(side, 1);
}

int CGameBoard::GetconnerKicker(int side) {
    return GetSetPieceTaker(side, 2);
}

int CGameBoard::GetPenaltyKicker(int side) {
    return GetSetPieceTaker(side, 3);
}

// ---- organisation ----------------------------------------------------------------------------------------

// Everybody on his home spot, standing and with his state machine cleared; at a penalty nobody but the taker and
// the keepers inside the area. stamina keeps what each player had, for the warm-up costs none.
void CGameBoard::PlaceOnHomeSpots(int side, int (&stamina)[2][SQUAD_STARTERS]) {
    const tagSetPiece& sp = m_SetPiece;
    const bool attacksPlusX = m_GameTeam[side].m_bDirection;
    for (int t = 0; t < 2; ++t) {
        for (int s = 0; s < SQUAD_STARTERS; ++s) {
            CJqPlayer* p = m_pPlayer[t][s];
            if (!p) continue;
            stamina[t][s] = p->m_nStamina;
            p->InitFSM();
            p->m_nHoldMode = HOLD_FREE;
            p->m_nSpeed = 0;
            *p->m_pPos = p->GetDefaultPos();
            p->m_pPos->z = 0;
            if (m_eState == GAME_PENALTYKICK && s != 0 && !(t == side && s == sp.m_nTaker)) {
                if (attacksPlusX && p->m_pPos->x / 32 >= 719)
                    p->m_pPos->x = kPenaltyEdgeX;
                else if (!attacksPlusX && p->m_pPos->x / 32 < -719)
                    p->m_pPos->x = -kPenaltyEdgeX;
            }
        }
    }
}

// After the warm-up: the stamina back as it was, the AI waits ended, everybody at full pace; the players fade in
// (not in a result-only match) and nobody crowds the taker.
void CGameBoard::SettleAfterWarmUp(const int (&stamina)[2][SQUAD_STARTERS], const CJqPlayer* taker) {
    const bool fade = !IsResultOnly();
    for (int t = 0; t < 2; ++t) {
        for (int s = 0; s < SQUAD_STARTERS; ++s) {
            CJqPlayer* p = m_pPlayer[t][s];
            if (!p) continue;
            p->m_nStamina = stamina[t][s];
            p->m_nAIWait = 0;
            p->m_nRunRate = 200;
        }
    }
    for (int t = 0; t < 2; ++t) {
        for (int s = 0; s < SQUAD_STARTERS; ++s) {
            CJqPlayer* p = m_pPlayer[t][s];
            if (!p) continue;
            if (fade) p->setFadeIn();
            if (taker && p != taker && p->m_pPos->GetRange(*taker->m_pPos) < static_cast<uint32_t>(kTakerRoom)) {
                const JqP3D away = p->m_pPos->GetMovePos(taker->m_pPos->GetAngle(*p->m_pPos), kTakerRoom);
                p->m_pPos->x = away.x;
                p->m_pPos->y = away.y;
            }
        }
    }
}

// The restart of the state: the set-piece kind and its wait, the placement of the kind (goal kick, corner,
// throw-in, free kick, penalty), and its record, notice and comment. Corners and throw-ins have no offside.
void CGameBoard::TakeRestart(int side, bool attacksPlusX, CJqPlayer* taker) {
    tagSetPiece& sp = m_SetPiece;
    CJqBall& ball = *m_pBall;
    m_bNoOffside = 0;
    switch (m_eState) {
        case GAME_GOALKICK:
            sp.m_nKind = SETPIECE_GOALKICK;
            if (taker) {
                taker->m_pPos->x += SignOf(ball.m_pPos->x) * 1920;
                taker->SwitchFSM(PLAYER_STAND, STAND_COMMITTED, STAND_HELD);
            }
            ball.m_nHeldFrm = 0;
            ball.m_nHoldLen = 25;
            SetEventMsg(ball.m_nTouchTeam, ball.m_nTouchIdx, MSG_GOALKICK_TAKEN);
            break;
        case GAME_CORNERKICK:
            m_bNoOffside = 1;
            sp.m_nKind = SETPIECE_CORNER;
            sp.m_nWait = 80;
            InitCornerkcik();
            // The corner counter counts corners (penalty kicks awarded are not corners).
            RecordCorner(side, sp.m_nTaker);
            SetEventMsg(side, sp.m_nTaker, MSG_CORNER);
            NowPlaySound(MATCH_CLIP_CORNER, false, SOUND_TYPE_VOICE);
            break;
        case GAME_THROWIN:
            m_bNoOffside = 1;
            sp.m_nKind = SETPIECE_THROWIN;
            sp.m_nWait = 20;
            if (taker) taker->SwitchFSM(PLAYER_THROWING);
            InitThrowing();
            if (Rand(3) != 0) NowPlaySound(MATCH_CLIP_THROW_IN + Rand(2), false, SOUND_TYPE_VOICE);
            if (m_pResultLayer)
                m_pResultLayer->ShowNoticePanel(attacksPlusX, NOTICE_THROWIN, GetPlayerName(side, sp.m_nTaker));
            if (m_pPlayLayer && taker) m_pPlayLayer->SetPlayerCard(side, taker, true, false);
            SetEventMsg(side, sp.m_nTaker, MSG_THROWIN);
            break;
        case GAME_OFFSIDE:
            // The offside counts for the side that stood offside (its player is m_nPlayerA), not for the side
            // awarded the free kick.
            RecordOffside(side ^ 1, sp.m_nPlayerA);
            sp.m_nKind = SETPIECE_FREEKICK;
            sp.m_nWait = 80;
            InitFreekick();
            break;
        case GAME_FREEKICK:
            sp.m_nKind = SETPIECE_FREEKICK;
            sp.m_nWait = 80;
            InitFreekick();
            break;
        case GAME_PENALTYKICK:
            sp.m_nKind = SETPIECE_PENALTY;
            sp.m_nWait = 80;
            InitPenaltykick();
            break;
        default:
            break;
    }
}

void CGameBoard::OrganizeSetPiece() {
    tagSetPiece& sp = m_SetPiece;
    const int side = sp.m_nTeam & 1;
    sp.m_nTeam = side;
    if (sp.m_nTaker < 0 || sp.m_nTaker > 10 || !GetPlayer(side, sp.m_nTaker))
        sp.m_nTaker = m_eState == GAME_GOALKICK ? 0 : GetSFreeKicker(side);
    const bool attacksPlusX = m_GameTeam[side].m_bDirection;

    // 1. Everybody on his home spot; at a penalty nobody but the taker and the keepers inside the area.
    int stamina[2][SQUAD_STARTERS] = {};
    PlaceOnHomeSpots(side, stamina);

    // 2. The warm-up: the players walk to the places their restart rules give them.
    for (int i = 0; i < kWarmUpSteps; ++i) {
        CheckTeamInfo();
        UpdatePlayer(true);
    }

    // 3-4. The warm-up costs no stamina; nobody crowds the taker.
    CJqPlayer* taker = GetPlayer(side, sp.m_nTaker);
    SettleAfterWarmUp(stamina, taker);

    // 5. The ball on the spot, at the taker's feet, inside the pitch.
    CJqBall& ball = *m_pBall;
    ball.Init();
    *ball.m_pPos = sp.m_Spot;
    ball.m_pPos->z = 0;
    Force(side, sp.m_nTaker, 0, 0, 0, 0, false);
    ball.m_pPos->x = std::clamp(ball.m_pPos->x, -kJqGoalLineX, kJqGoalLineX);
    ball.m_pPos->y = std::clamp(ball.m_pPos->y, -kJqTouchLineY, kJqTouchLineY);
    if (taker) {
        *taker->m_pPos = sp.m_Spot;
        taker->m_pPos->z = 0;
    }

    // 6. The restart of the state.
    TakeRestart(side, attacksPlusX, taker);

    // 7. A taker the placement left away from the ball gets it back at his feet.
    taker = GetPlayer(side, sp.m_nTaker);
    if (taker && taker->m_pPos->GetRange(*ball.m_pPos) > 1280) {
        const JqP3D at = taker->m_pPos->GetMovePos(attacksPlusX ? 270 : 90, 320);
        ball.m_pPos->x = at.x;
        ball.m_pPos->y = at.y;
        if (std::abs(ball.m_pPos->x) > kJqGoalLineX) ball.m_pPos->x -= SignOf(ball.m_pPos->x) * 160;
        if (std::abs(ball.m_pPos->y) > kJqTouchLineY) ball.m_pPos->y -= SignOf(ball.m_pPos->y) * 160;
    }

    // 8. Open play with the restart pending.
    SetState(GAME_INPLAY);
}

void CGameBoard::InitPenaltykick() {
    tagSetPiece& sp = m_SetPiece;
    const int side = sp.m_nTeam & 1;
    if (CJqPlayer* taker = GetPlayer(side, sp.m_nTaker)) {
        taker->m_pPos->x = sp.m_Spot.x - SignOf(m_pBall->m_pPos->x) * 512;
        taker->FaceTarget(*m_pBall->m_pPos);
        taker->RestartFSM(PLAYER_STAND, STAND_COMMITTED);
        taker->m_nHoldMode = HOLD_HELD;
    }
    const int other = side ^ 1;
    if (CJqPlayer* keeper = GetPlayer(other, 0)) {
        const JqP3D line = Jq3DPermil(m_GameTeam[other].m_bDirection ? -990 : 990, 0);
        keeper->m_pPos->x = line.x;
        keeper->m_pPos->y = line.y;
    }
}

// ---- placements ------------------------------------------------------------------------------------------

int CGameBoard::SetPieceFormationType(int team) {
    const tagTeamInfo& info = m_GameTeam[team & 1].m_Info;
    const int d = info.line_count[0];
    const int m = info.line_count[1] + info.line_count[2];
    int type;
    if (d == 3)
        type = m == 3 ? 0 : (m == 4 ? 2 : 4);
    else
        type = m == 3 ? 6 : (m == 4 ? 8 : 10);
    if (m_pBall->m_pPos->y < 0) ++type;
    return type;
}

void CGameBoard::InitFreekick() {
    tagSetPiece& sp = m_SetPiece;
    const int side = sp.m_nTeam & 1;
    const int other = side ^ 1;
    const int dir = m_GameTeam[side].m_bDirection ? 1 : -1;
    const JqP3D b = *m_pBall->m_pPos;

    // 1. The taker behind the ball on the line to the goal he attacks.
    CJqPlayer* taker = GetPlayer(side, sp.m_nTaker);
    if (taker) {
        const int a = b.GetAngle(Jq3DPermil(1000 * dir, 0));
        const JqP3D at = b.GetMovePos(Mod(a + 180, 360), 960);
        PlaceAt(taker, at.x, at.y);
        taker->FaceTarget(b);
        taker->SwitchFSM(PLAYER_STAND, STAND_UNCOMMITTED, STAND_HELD);
    }
    // 2. Only a free kick in the attacking half beyond 210 pitch units gets the full placement.
    if (!(dir > 0 ? b.x >= 6720 : b.x <= -6720)) return;

    // 3. Zone and y band of the ball.
    const int bx = std::abs(b.x);
    const bool far = bx > 21824;
    int zone = 0;
    while (zone < 4 && bx <= kFreeZones[zone].above) ++zone;
    int band;
    if (b.y < -17408)
        band = -5440;
    else if (b.y < -8704)
        band = -3264;
    else if (b.y < -4352)
        band = -1088;
    else if (b.y < 4352)
        band = 0;
    else if (b.y < 8704)
        band = 1088;
    else if (b.y < 17408)
        band = 3264;
    else
        band = 5440;

    // 4. The attackers.
    const signed char* attack = kFreeAttack[SetPieceFormationType(side)];
    const auto roleSlot = [&](int j) { return attack[j] == sp.m_nTaker ? attack[9] : attack[j]; };
    for (int j = 0; j < 9; ++j) {
        CJqPlayer* p = GetPlayer(side, roleSlot(j));
        if (!p) continue;
        int x, y;
        if (j < 2) {
            x = dir * (PctX(kFreeZones[zone].frontX) + PctX(Rand(10)));
            y = PctY(kFreeYOffset[j]) + PctY(Rand(20));
        } else if (j < 5) {
            x = far ? dir * (25184 + PctX(Rand(5))) : dir * (bx + PctX(kFreeAheadPct) + PctX(Rand(5)));
            y = band + PctY(kFreeYOffset[j]) + PctY(Rand(20));
        } else {
            x = dir * (PctX(kFreeZones[zone].boxX) + PctX(Rand(5)));
            y = PctY(kFreeYOffset[j]) + PctY(Rand(15));
        }
        PlaceAt(p, x, y);
        if (Rand(100) < 30) p->FaceTarget(b);
    }

    // 5. The ball stays the taker's.
    Force(side, sp.m_nTaker, 0, 0, 0, 0, false);

    // 6. Markers on the attackers in the box.
    const signed char* defence = kFreeDefence[SetPieceFormationType(other)];
    for (int k = 0; k < 4; ++k) PlaceMarker(GetPlayer(other, defence[k]), GetPlayer(side, roleSlot(5 + k)));

    // 7. The wall: its centre on the line from the ball to his own keeper, the members beside him.
    CJqPlayer* centre = GetPlayer(other, defence[kFreeWallCentre]);
    const CJqPlayer* keeper = GetPlayer(other, 0);
    if (!centre) return;
    const JqP3D goal = keeper ? *keeper->m_pPos : Jq3DPermil(-1000 * dir, 0);
    const JqP3D at = b.GetMovePos(b.GetAngle(goal), PctX(kFreeAheadPct));
    PlaceAt(centre, at.x, at.y);
    centre->SwitchFSM(PLAYER_WALL);
    const int size = far ? 3 : kFreeZones[zone].wall;
    for (const WallMember& m : kWallMembers[size])
        if (m.column != 0) FreeKickDefWall(other, defence, kFreeWallCentre, m.column, m.offset);
}

void CGameBoard::FreeKickDefWall(int team, const signed char* defenceRow, int centreIdx, int memberIdx, int offset) {
    const CJqPlayer* centre = GetPlayer(team, defenceRow[centreIdx]);
    CJqPlayer* member = GetPlayer(team, defenceRow[memberIdx]);
    if (!centre || !member) return;
    const JqP3D at = centre->m_pPos->GetMovePos(Mod(centre->m_nAngle + 90, 360), offset * 32);
    PlaceAt(member, at.x, at.y);
    member->SwitchFSM(PLAYER_WALL);
}

namespace {

// The zone of the ball b from the thrower's view (the side attacking +x when plusX): 3 in the middle third, 2 the
// centre and 0 the box end of its attacking third, 1 out wide there; 4 to 7 the same in its own half.
int ThrowInZone(const JqP3D& b, bool plusX) {
    int zone;
    if (std::abs(b.x) < 10080)
        zone = 3;
    else if (std::abs(b.y) < 12929)
        zone = std::abs(b.x) < 23009 ? 2 : 0;
    else
        zone = 1;
    if (plusX == (b.x < 0)) zone = 7 - zone;
    return zone;
}

}  // namespace

// A receiver not found is drawn from the side's eligible players, the lower slots the likelier.
void CGameBoard::DrawMissingReceivers(int side) {
    tagSetPiece& sp = m_SetPiece;
    for (int* receiver : {&sp.m_nPlayerA, &sp.m_nPlayerB}) {
        if (*receiver >= 0) continue;
        const int otherReceiver = receiver == &sp.m_nPlayerA ? sp.m_nPlayerB : sp.m_nPlayerA;
        for (int s = 10, w = 0; s >= 1; --s, w += 90) {
            if (s == sp.m_nTaker || s == otherReceiver || !IsActivePlayer(m_pPlayer[side][s])) continue;
            if (Rand(100) < w / 9 + 10) {
                *receiver = s;
                break;
            }
        }
    }
}

// The run zones of the two receivers beside the ball b along the touch line, set by where the ball is (near a
// goal line both inside the pitch) and swapped for the side attacking +x; each receiver starts inside his zone
// facing the ball.
void CGameBoard::ThrowInRunZones(int side, const JqP3D& b, bool plusX) {
    tagSetPiece& sp = m_SetPiece;
    float ax, bxz;
    bool bFromEnd = false;
    if (std::abs(b.x) < 26881) {
        ax = static_cast<float>(b.x - 6720);
        bxz = static_cast<float>(b.x + 1664);
    } else if (b.x <= -26881) {
        ax = static_cast<float>(-kJqGoalLineX);
        bxz = -25216.0f;
    } else {
        ax = 20160.0f;
        bxz = 28544.0f;
        bFromEnd = true;
    }
    float ay, by;
    if (b.y < 1) {
        ay = static_cast<float>(b.y + 8704);
        by = static_cast<float>(b.y + 6528);
    } else {
        ay = static_cast<float>(b.y - 13056);
        by = static_cast<float>(b.y - 10880);
    }
    if (plusX) {
        std::swap(ax, bxz);
        std::swap(ay, by);
    }
    const float zoneA[4] = {ax, ay, kZoneWidth, kZoneHeight};
    const float zoneB[4] = {bxz, by, kZoneWidth, kZoneHeight};
    std::copy(zoneA, zoneA + 4, sp.m_rcZoneA);
    std::copy(zoneB, zoneB + 4, sp.m_rcZoneB);
    const auto start = [&](int slot, const float* rect, bool fromEnd) {
        CJqPlayer* p = GetPlayer(side, slot);
        if (slot < 0 || !p) return;
        const int t15 = PctX(Rand(15));
        const int x = fromEnd ? static_cast<int>(rect[0]) - t15 : static_cast<int>(rect[0]) + t15;
        const int y = static_cast<int>(rect[1]) + PctY(Rand(20));
        *p->m_pPos = JqP3D(x, y, 0);
        p->FaceTarget(b);
    };
    start(sp.m_nPlayerA, sp.m_rcZoneA, false);
    start(sp.m_nPlayerB, sp.m_rcZoneB, bFromEnd);
}

// A marker on each receiver: the other side's nearest player to each (a different one for the second), placed on
// him and facing him.
void CGameBoard::MarkThrowInReceivers(int side) {
    tagSetPiece& sp = m_SetPiece;
    const int other = side ^ 1;
    sp.m_nMarkA = sp.m_nMarkB = -1;
    const CJqPlayer* ra = sp.m_nPlayerA >= 0 ? GetPlayer(side, sp.m_nPlayerA) : nullptr;
    const CJqPlayer* rb = sp.m_nPlayerB >= 0 ? GetPlayer(side, sp.m_nPlayerB) : nullptr;
    if (ra) GetPosNearRangePow(other, *ra->m_pPos, tagNearSearch().SlotInto(&sp.m_nMarkA).SkipKeeper());
    if (rb)
        GetPosNearRangePow(other, *rb->m_pPos,
                           tagNearSearch().SlotInto(&sp.m_nMarkB).Excluding(sp.m_nMarkA).SkipKeeper());
    for (const auto& [mark, receiver] : {std::pair{sp.m_nMarkA, ra}, std::pair{sp.m_nMarkB, rb}}) {
        CJqPlayer* d = mark >= 0 ? GetPlayer(other, mark) : nullptr;
        if (!d || !receiver) continue;
        PlaceMarker(d, receiver);
        d->FaceTarget(*receiver->m_pPos);
    }
}

void CGameBoard::InitThrowing() {
    tagSetPiece& sp = m_SetPiece;
    const int side = sp.m_nTeam & 1;
    const int other = side ^ 1;
    const bool plusX = m_GameTeam[side].m_bDirection;
    const JqP3D b = *m_pBall->m_pPos;

    // 1. The throwing side closes in on the touch line.
    for (int s = 1; s < SQUAD_STARTERS; ++s) {
        CJqPlayer* p = m_pPlayer[side][s];
        if (p && s != sp.m_nTaker) p->m_pPos->y = ThrowInShift(p->m_pPos->y, b.y);
    }

    // 2. Zone of the ball from the thrower's view.
    const int zone = ThrowInZone(b, plusX);

    // 3. The two receivers: a forward and a midfielder up the pitch, a midfielder and a defender elsewhere.
    sp.m_nPlayerA = sp.m_nPlayerB = -1;
    const int lineA = zone <= 2 ? LINE_FORWARD : LINE_MIDFIELDER;
    const int lineB = zone <= 2 ? LINE_MIDFIELDER : LINE_DEFENDER;
    GetPosNearRangePow(side, b,
                       tagNearSearch().SlotInto(&sp.m_nPlayerA).Excluding(sp.m_nTaker).SkipKeeper().OnLine(lineA));
    GetPosNearRangePow(side, b,
                       tagNearSearch().SlotInto(&sp.m_nPlayerB).Excluding(sp.m_nTaker).SkipKeeper().OnLine(lineB));

    // 4. A receiver not found is drawn, the lower slots the likelier.
    DrawMissingReceivers(side);

    // 5. Run zones and start points.
    ThrowInRunZones(side, b, plusX);

    // 6. The other side shifts the same way.
    for (int s = 1; s < SQUAD_STARTERS; ++s)
        if (CJqPlayer* p = m_pPlayer[other][s]) p->m_pPos->y = ThrowInShift(p->m_pPos->y, b.y);

    // 7-8. A marker on each receiver.
    MarkThrowInReceivers(side);
}

void CGameBoard::InitCornerkcik() {
    tagSetPiece& sp = m_SetPiece;
    const int side = sp.m_nTeam & 1;
    const int other = side ^ 1;
    const int dir = m_GameTeam[side].m_bDirection ? 1 : -1;
    const JqP3D b = *m_pBall->m_pPos;
    const signed char* attack = kCornerAttack[SetPieceFormationType(side)];

    // 1-2. The attackers and the short-corner player.
    for (int j = 0; j < 8; ++j) {
        CJqPlayer* p = GetPlayer(side, attack[j]);
        if (!IsActivePlayer(p)) continue;
        const int x = dir * (PctX(Rand(kCornerXRange[j])) + PctX(kCornerX[j]));
        const int y = PctY(Rand(kCornerYRange)) + PctY(kCornerY[j]);
        PlaceAt(p, x, y);
        p->SwitchFSM(PLAYER_STAND, Rand(3) == 0 ? 1 : 0);
    }
    if (CJqPlayer* p = GetPlayer(side, attack[kCornerShort]); IsActivePlayer(p)) {
        const int x = dir * (PctX(Rand(10)) + 26880);
        const int y = (b.y < 1 ? -17408 : 17408) + PctY(Rand(10));
        PlaceAt(p, x, y);
        p->SwitchFSM(PLAYER_STAND, Rand(3) == 0 ? 1 : 0);
    }

    // 3. The taker: the chosen one, else the row's, else the first eligible attacker.
    if (sp.m_nTaker < 0) sp.m_nTaker = attack[kCornerTaker];
    if (!IsActivePlayer(GetPlayer(side, sp.m_nTaker))) {
        for (int j = 0; j < 8; ++j) {
            if (IsActivePlayer(GetPlayer(side, attack[j]))) {
                sp.m_nTaker = attack[j];
                break;
            }
        }
    }

    // 4. The taker at the flag, a step outside the corner.
    Force(side, sp.m_nTaker, 0, 0, 0, 0, false);
    if (CJqPlayer* taker = GetPlayer(side, sp.m_nTaker)) {
        taker->InitFSM();
        PlaceAt(taker, b.x, b.y);
        taker->FaceAngle((taker->m_nAngle + 7) / 15 * 15, true);
        taker->m_pPos->x += SignOf(b.x) * 480;
        taker->m_pPos->y += SignOf(b.y) * 480;
        taker->FaceTarget(b);
        taker->SwitchFSM(PLAYER_STAND, STAND_UNCOMMITTED, STAND_HELD);
    }

    // 5. The markers.
    const signed char* defence = kCornerDefence[SetPieceFormationType(other)];
    for (int i = 0; i < 5; ++i) {
        CJqPlayer* d = GetPlayer(other, defence[i]);
        const CJqPlayer* a = GetPlayer(side, i < 4 ? attack[4 + i] : attack[kCornerShort]);
        if (IsActivePlayer(d) && IsActivePlayer(a)) PlaceMarker(d, a);
    }
}
