// Home spots of the players and their short-range position forecasts.
#include "CJqPlayer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "CGameBoard.h"
#include "CGameData.h"
#include "CJqBall.h"
#include "GVXLLoader.h"
#include "JqAngle.h"
#include "JqPitch.h"
#include "JqTrig.h"
#include "Rand.h"
#include "tagGameTeamInfo.h"
#include "tagProcessValue.h"
#include "tagRestart.h"

namespace {

int Cell(GVXLLoader* table, int column, int row) {
    return table ? table->GetVal(column, row) : 0;
}

int SignOf(int v) {
    return (v > 0) - (v < 0);
}

// The shared game data is made once and then lives as long as the process, so its address is kept here once it
// exists: every player asks for his home spot many times a match, and the tables' stamp is read on each ask.
const CGameData* g_pKnownGameData = nullptr;

const CGameData* SharedGameData() {
    if (!g_pKnownGameData) g_pKnownGameData = CGameData::sharedGameData();
    return g_pKnownGameData;
}

constexpr int kKickOffCircle = 4320;  // nobody stands nearer the centre spot at a kick-off

// How far a player is from his home spot: run for it, walk or run for it, slow down, or stand there; and the
// ball far enough away to slow down.
const tagJqRangeGate kHomeFar(9601);
const tagJqRangeGate kHomeAway(4801);
const tagJqRangeGate kHomeNear(3201);
const tagJqRangeGate kHomeOff(321);
const tagJqRangeGate kHomeBallFar(16001);
constexpr int kLastFrameColumn = 24;

// The gates' squares as distances, for the bands of a spot whose distance is known only within a range.
const double kOffRoot = std::sqrt(static_cast<double>(kHomeOff.square));
const double kNearRoot = std::sqrt(static_cast<double>(kHomeNear.square));
const double kAwayRoot = std::sqrt(static_cast<double>(kHomeAway.square));

// How far a player is from his home spot, by the gates above.
enum eHomeBand { HOME_AT_SPOT, HOME_CLOSE, HOME_NEAR, HOME_AWAY, HOME_FAR };

int HomeBand(uint64_t square) {
    if (square >= kHomeFar.square) return HOME_FAR;
    if (square >= kHomeAway.square) return HOME_AWAY;
    if (square >= kHomeNear.square) return HOME_NEAR;
    return square >= kHomeOff.square ? HOME_CLOSE : HOME_AT_SPOT;
}

// The band of the spot pulled from `spot` toward `ref` by `pull`, as seen from `pos`, when it is certain without
// the pull's heading and is one of the bands whose rule does not run to the spot. The pull moves along the whole
// degree of the heading to ref, less than a degree off the true way there (a chord under pull / 57.2), and each
// coordinate is truncated by less than 1: so the pulled spot lies within pull / 50 + 4 of the spot pulled along
// the true way, and the band is certain when that whole range of distances lies in it.
// length is the pull as a double, slack its std::fabs(length) * 0.02 + 4.0 (both kept with the pull).
// Worked out without a division and with one root: the pulled spot's offset is taken times the length n of the way
// to ref, w = (spot - pos) n + length (ref - pos), so that its distance is |w| / n, and a distance below or from a
// bound r is |w| below or from r n, compared as squares (both sides are not negative). The rule asks this for
// nearly every player in every step, and a root, a division and a second root one after another, each waiting
// for the one before, took most of its time.
bool PulledBandWithoutHeading(const JqP3D& pos, const JqP3D& spot, const JqP3D& ref, double length, double slack,
                              int& band) {
    if (ref.x == pos.x && ref.y == pos.y) return false;
    const double vx = static_cast<double>(static_cast<int64_t>(ref.x) - pos.x);
    const double vy = static_cast<double>(static_cast<int64_t>(ref.y) - pos.y);
    const double n = std::sqrt(vx * vx + vy * vy);
    const double wx = static_cast<double>(static_cast<int64_t>(spot.x) - pos.x) * n + length * vx;
    const double wy = static_cast<double>(static_cast<int64_t>(spot.y) - pos.y) * n + length * vy;
    const double w2 = wx * wx + wy * wy;
    // The whole range of distances below r (the distance and the slack), and from r on.
    const auto below = [&](double r) {
        const double t = (r - slack) * n;
        return r > slack && w2 < t * t;
    };
    const auto from = [&](double r) {
        const double t = (r + slack) * n;
        return w2 >= t * t;
    };
    if (below(kOffRoot))
        band = HOME_AT_SPOT;
    else if (from(kOffRoot) && below(kNearRoot))
        band = HOME_CLOSE;
    else if (from(kNearRoot) && below(kAwayRoot))
        band = HOME_NEAR;
    else
        return false;
    return true;
}

}  // namespace

namespace {

// At a kick-off everybody keeps out of the centre circle and in his own half: a spot in the other half is moved
// a few metres back over the half-way line, and a spot inside the circle is pushed out along its way from the
// centre.
bool InOtherHalf(int x, bool dir) {
    return dir ? x > 0 : x <= 0;
}

void KeepOutOfCentreCircle(JqP3D& spot, bool dir) {
    const JqP3D centre(0, 0, 0);
    uint32_t r = centre.GetRange(spot);
    const bool otherHalf = InOtherHalf(spot.x, dir);
    if (r < kKickOffCircle || otherHalf) {
        int retreat = dir ? 90 : 270;
        if (otherHalf) {
            const int back = (Rand(15) + 7) * 32;
            spot.x = dir ? -back : back;
            r = centre.GetRange(spot);
        }
        if (r > 32) retreat = centre.GetAngle(spot);
        if (r < kKickOffCircle)
            spot = centre.GetMovePos(retreat, kKickOffCircle);
        else
            spot = spot.GetMovePos(retreat, kKickOffCircle);
    }
}

}  // namespace

// The reference point and zone of the home spot: the centre's zone while the ball is dead or held, the corner
// spot at a corner, else the ball's zone (the predicted landing zone of a high ball). ref becomes the point the
// spot is later drawn toward. Open play, nearly every ask, is told first.
int CJqPlayer::HomeReferenceZone(JqP3D& ref) const {
    const CJqBall& ball = *m_pBall;
    const bool dir = m_pMyTeam->m_bDirection;
    const int state = m_pBoard->m_eState;
    ref = *ball.m_pPos;
    bool corner;
    if (state == GAME_INPLAY) {
        if (ball.m_bHeld) return GetPosArea(JqP3D(0, 0, 0), dir);
        corner = m_pSetPiece->m_nKind == SETPIECE_CORNER;
    } else {
        if (state == GAME_GOAL || state == GAME_GOALKICK || state == GAME_OFFSIDE || ball.m_bHeld)
            return GetPosArea(JqP3D(0, 0, 0), dir);
        corner = state == GAME_CORNERKICK;
    }
    if (corner) {
        ref = Jq3DPermil(750, -149 * SignOf(ball.m_pPos->y));
        return GetPosArea(ref, dir);
    }
    if (ball.m_nPeakZ >= 41 && ball.m_pPos->z >= 1312) return GetPosArea(m_pProcess->m_BallPredPos, dir);
    // The zone is a function of the place and the side alone, so the board's last one serves while they stay.
    static_assert(offsetof(JqP3D, y) == offsetof(JqP3D, x) + sizeof(int32_t), "x and y stand side by side");
    CGameBoard::tagZoneMemo& memo = m_pBoard->m_HomeZoneMemo;
    uint64_t at;
    std::memcpy(&at, &ref.x, sizeof at);
    if (at != memo.at || static_cast<int>(dir) != memo.dir) {
        memo.zone = GetPosArea(ref, dir);
        memo.at = at;
        memo.dir = dir;
    }
    return memo.zone;
}

// The diagram's place shifted by the tables: the keeper stays on his goal line; a field player takes his spot on
// the formation diagram, moved up or back by the formation and match tables for the zone, the possession and the
// match strategy (a wide player also by the attack choice). It depends on the zone and the small inputs only (not
// on where in the zone the ball is), so it is kept while those stay the same (m_HomeKey). Out of line: the place
// is kept in nearly every ask, and the tables' look-ups in line would make every ask save and restore the
// registers they need.
[[gnu::noinline]] void CJqPlayer::WorkOutDiagramPlace(int zone) {
    const CGameData* data = CGameData::sharedGameData();
    GVXLLoader* formPos = data ? data->form_pos_table.get() : nullptr;
    GVXLLoader* gameValue = data ? data->game_value_table.get() : nullptr;
    const bool dir = m_pMyTeam->m_bDirection;
    const int state = m_pBoard->m_eState;
    const bool ownBall = m_pBall->m_nTouchTeam == m_nTeam;
    const int match = m_pMyTeam->m_Info.team_strategy_match;
    const int attack = m_pMyTeam->m_Info.team_strategy_attack;
    const int stamp = data ? static_cast<int>(data->table_stamp) : -1;
    if (m_nSlot == 0) {
        // The keeper stays on his goal line.
        m_nHomeDiagramX = dir ? -980 : 980;
        m_nHomeLateral = 0;
    } else {
        // Field players: the spot on the formation diagram shifted by the tables.
        m_nHomeLateral = m_pMyTeam->GetPlayerRelativePosX(m_nSlot - 1) * 1416 / 380 - 708;
        float shift = static_cast<float>(Cell(formPos, (ownBall ? 0 : 2) + (2 - match) * 4, zone + m_nRole * 8));
        if ((m_nRole == ROLE_WIDE_DEFENDER || m_nRole == ROLE_WIDE_MIDFIELDER) && zone < ZONE_OWN_MIDDLE)
            shift += static_cast<float>(
                Cell(gameValue, 0, 126 + 8 * attack + (m_nRole == ROLE_WIDE_DEFENDER ? 4 : 0) + zone));
        int forward;
        if (state == GAME_KICKOFF) {
            forward = -100;
        } else if (state == GAME_GOALKICK) {
            forward = ownBall ? 0 : -20;
        } else {
            if (state == GAME_INPLAY && static_cast<int>(shift) != 0)
                shift -= 10.0f * static_cast<float>(SignOf(static_cast<int>(shift)));
            const int base = Cell(gameValue, 0, 78 + 8 * ((ownBall ? 0 : 1) + (2 - match) * 2) + zone);
            forward = static_cast<int>(static_cast<float>(base * 1050 / 100) + shift * 1050.0f / 100.0f);
        }
        const int x = forward + m_pMyTeam->GetPlayerRelativePosY(m_nSlot - 1) * 684 / 352 - 342;
        m_nHomeDiagramX = dir ? x : -x;
    }
    if (!dir) m_nHomeLateral = -m_nHomeLateral;  // across as its side faces (the direction is in the key)
    m_nHomeSpotX = Jq2DPermil(m_nHomeDiagramX, 0).x;
    m_bHomeMayHold = m_nSlot != 0 && std::abs(m_nHomeDiagramX) > 685;
    // The pull's inputs are inputs of the key too: it is looked at again here, and only here.
    HomePull(attack, stamp);
    if (m_nSlot > 0 && m_nSlot - 1 < SPOT_COUNT) m_pHomeSpot = &m_pMyTeam->m_Info.spot[m_nSlot - 1];
    static_assert(sizeof(tagPoint) == sizeof(uint64_t), "a spot is one word");
    std::memcpy(&m_HomeKey.spot, m_pHomeSpot, sizeof m_HomeKey.spot);
    m_HomeKey.zone = zone;
    m_HomeKey.state = state;
    m_HomeKey.touchTeam = m_pBall->m_nTouchTeam;
    m_HomeKey.match = match;
    m_HomeKey.attack = attack;
    m_HomeKey.dir = dir;
    m_HomeKey.stamp = stamp;
    m_HomeKey.role = m_nRole;
}

// Without the ball nobody waits beyond the ball deep in the other half: a field player's place x (per mille) past
// the ball is brought back to just beyond it, or to the edge of the deep zone. Only a place that may be held
// (m_bHomeMayHold) is asked.
int CJqPlayer::HoldBehindBall(int x) const {
    if (m_pProcess->m_bOwnBall) return x;
    const int bx = (m_pBall->m_pPos->x >> 5) * 1000 / 1050;
    if (bx < x) return std::abs(bx) < 796 ? bx + 50 * SignOf(bx) : 795 * SignOf(bx);
    return 685 * SignOf(x);
}

// The length of the pull toward the ball in play, by the attack choice and the tables; kept while those stay the
// same.
int CJqPlayer::HomePull(int attack, int stamp) {
    if (!m_bHomePullKnown || attack != m_HomePullKey[0] || stamp != m_HomePullKey[1]) {
        const CGameData* data = CGameData::sharedGameData();
        GVXLLoader* strategy = data ? data->strategy_table.get() : nullptr;
        m_nHomePull = Cell(strategy, attack, 0) * 32;
        m_fHomePull = m_nHomePull;
        m_fHomePullSlack = std::fabs(m_fHomePull) * 0.02 + 4.0;
        m_HomePullKey[0] = attack;
        m_HomePullKey[1] = stamp;
        m_bHomePullKnown = true;
    }
    return m_nHomePull;
}

// Whether the kept place was worked out from these inputs; each is read where it is kept, without gathering them
// first.
bool CJqPlayer::HomePlaceKept(int zone, int stamp) const {
    const tagGameTeamInfo& team = *m_pMyTeam;
    const tagHomeKey& key = m_HomeKey;
    uint64_t spotWord;
    std::memcpy(&spotWord, m_pHomeSpot, sizeof spotWord);
    const uint32_t small = static_cast<uint32_t>(
        (zone ^ key.zone) | (m_pBoard->m_eState ^ key.state) | (m_pBall->m_nTouchTeam ^ key.touchTeam) |
        (team.m_Info.team_strategy_match ^ key.match) | (team.m_Info.team_strategy_attack ^ key.attack) |
        (static_cast<int>(team.m_bDirection) ^ key.dir) | (stamp ^ key.stamp) | (m_nRole ^ key.role));
    return ((spotWord ^ key.spot) | small) == 0;
}

// The kept place along, in sub-units, held behind the ball.
int CJqPlayer::HomePlaceX() const {
    // The place along in sub-units is kept with the place; only a place held behind the ball is converted here.
    if (!m_bHomeMayHold) return m_nHomeSpotX;
    const int x = HoldBehindBall(m_nHomeDiagramX);
    return x != m_nHomeDiagramX ? Jq2DPermil(x, 0).x : m_nHomeSpotX;
}

// The kept place held behind the ball and moved across by the ball's side: the spot before the pull.
JqP3D CJqPlayer::HomePlace(const JqP3D& ref) const {
    // Across: the diagram's lateral place and a little of the ball's side.
    const int y = m_nHomeLateral + ref.y * 30000 / 2180096;
    return Jq2Dto3D(tagJqP2D{HomePlaceX(), Jq2DPermil(0, y).y}, 0);
}

// 1.-5. The reference point and zone, and the diagram's place shifted by the tables, kept while its inputs stay the
// same (else worked out again).
inline void CJqPlayer::KeepHomePlace(JqP3D& ref) {
    const CGameData* data = SharedGameData();
    const int zone = HomeReferenceZone(ref);
    if (!HomePlaceKept(zone, data ? static_cast<int>(data->table_stamp) : -1)) WorkOutDiagramPlace(zone);
}

JqP3D CJqPlayer::GetDefaultPos() {
    JqP3D ref;
    KeepHomePlace(ref);
    // 6. Held behind the ball and moved across.
    JqP3D spot = HomePlace(ref);
    // 7. In play the spot is drawn toward the ball.
    const int state = m_pBoard->m_eState;
    if (state == GAME_INPLAY) spot = spot.GetMovePos(m_pPos->GetAngle(ref), m_nHomePull);
    // 8. At a kick-off everybody keeps out of the centre circle and in his own half.
    if (state == GAME_KICKOFF) KeepOutOfCentreCircle(spot, m_pMyTeam->m_bDirection);
    spot.z = 0;
    return spot;
}

// At a kick-off, working out the spot draws a random number for a spot in the other half (see
// KeepOutOfCentreCircle), and only there: the draw of GetDefaultPos without the spot.
[[gnu::noinline]] void CJqPlayer::DrawKickOffSpot() {
    JqP3D ref;
    KeepHomePlace(ref);
    if (InOtherHalf(HomePlaceX(), m_pMyTeam->m_bDirection)) Rand(15);
}

// The home-position rule asks for nearly every player in every step, and most asks find the place kept, open
// play and a band near the spot that is certain without the pull's heading: that way runs in line without a call,
// so that it keeps no value across one, and every other way is passed on whole to one of the steps below.
bool CJqPlayer::DoAIDefaultPosition() {
    const CGameData* data = g_pKnownGameData;
    JqP3D ref;
    const int zone = HomeReferenceZone(ref);
    if (!data || !HomePlaceKept(zone, static_cast<int>(data->table_stamp))) return HomeRuleAnew();
    const JqP3D spot = HomePlace(ref);
    const int state = m_pBoard->m_eState;
    if (state != GAME_INPLAY) return state == GAME_KICKOFF ? HomeRuleAnew() : HomeRuleAt(spot.x, spot.y);
    // A player found running home is seldom near his spot the step after: his band is not guessed.
    int band;
    if (m_bHomeRunning || !PulledBandWithoutHeading(*m_pPos, spot, ref, m_fHomePull, m_fHomePullSlack, band))
        return HomeRulePulled(spot.x, spot.y, ref.x, ref.y);
    return HomeRuleNear(band);
}

// The rule with the spot worked out whole.
[[gnu::noinline]] bool CJqPlayer::HomeRuleAnew() {
    const JqP3D spot = GetDefaultPos();
    return HomeRuleAt(spot.x, spot.y);
}

// The rule in play with the unpulled spot: pulled along the heading to the reference point.
[[gnu::noinline]] bool CJqPlayer::HomeRulePulled(int spotX, int spotY, int refX, int refY) {
    const JqP3D ref(refX, refY, 0);
    const JqP3D spot = JqP3D(spotX, spotY, 0).GetMovePos(m_pPos->GetAngle(ref), m_nHomePull);
    return HomeRuleAt(spot.x, spot.y);
}

// The rule by the spot's distance band: run for it, walk or run for it, slow down, or stand there.
[[gnu::noinline]] bool CJqPlayer::HomeRuleAt(int spotX, int spotY) {
    const JqP3D spot(spotX, spotY, 0);
    const int band = HomeBand(m_pPos->SquaredGroundRange(spot));
    if (band == HOME_FAR) {
        m_bHomeRunning = true;
        TraceTarget(spot, tagTrace().Sprint());
        return true;
    }
    if (band == HOME_AWAY) {
        m_bHomeRunning = true;
        TraceTarget(spot, tagTrace().Sprint(Rand(1000) < 500));
        return true;
    }
    return HomeRuleNear(band);
}

// The rule's bands that do not run to the spot.
bool CJqPlayer::HomeRuleNear(int band) {
    m_bHomeRunning = false;
    if (band == HOME_NEAR) {
        if (m_nState == PLAYER_MOVE) SetSpeedSlow();
        return true;
    }
    if ((band == HOME_CLOSE && Rand(1000) < 150) ||
        (m_nState == PLAYER_MOVE && kHomeBallFar.Reaches(*m_pPos, *m_pBall->m_pPos)))
        SetSpeedSlow();
    return false;
}

JqP3D CJqPlayer::GetPredictPos(int frames) const {
    JqP3D p = *m_pPos;
    if (m_nMotion != MOTION_RUN && m_nMotion != MOTION_SPRINT) return p;
    const int hp = GetHPMov100();
    const int speed = GetInitSpeed();
    // One heading for every step, moved as JqP3D::GetMovePos moves (truncated per step).
    const tagJqSinCosD h = JqHeadingSinCosD(m_nAngle);
    const int first = m_nMotionFrm / g_nFrmRate + ANI_FIRST_FRAME;
    // The step of a factor is the same in every frame that has it, so the usual forecast moves by each of the
    // window's factors once, times the frames that have it (the board counts them with the motion table).
    if (frames == CGameBoard::kForecastFrames && first >= 0 && first < kAniTableColumns) {
        const CGameBoard::tagFactorRuns& runs = m_pBoard->ForecastRuns(m_nMotion == MOTION_SPRINT, first);
        for (int k = 0; k < runs.count; ++k) {
            const double d = hp * (runs.factor[k] * speed >> 2) / 100;
            p.x += runs.frames[k] * static_cast<int>(-d * h.s);
            p.y += runs.frames[k] * static_cast<int>(d * h.c);
        }
        return p;
    }
    // Every player forecasts himself in every step, so the loop is kept short: past the last frame column, and
    // in frames whose step factor is 0, the step is 0 and moves nothing; a frame with the factor of the one
    // before moves by the same step again.
    const int* row = m_pAniCells[m_nMotion];
    int lastFactor = -1;
    int stepX = 0;
    int stepY = 0;
    for (int i = 0; i < frames; ++i) {
        const int column = i + first;
        if (column > kLastFrameColumn) break;
        const int factor = column >= 0 ? row[column] & 15 : 0;
        if (factor == 0) continue;
        if (factor != lastFactor) {
            const double d = hp * (factor * speed >> 2) / 100;
            stepX = static_cast<int>(-d * h.s);
            stepY = static_cast<int>(d * h.c);
            lastFactor = factor;
        }
        p.x += stepX;
        p.y += stepY;
    }
    return p;
}

JqP3D CJqPlayer::GetPredictMovePos(int frames) const {
    if (m_nMotion != MOTION_RUN && m_nMotion != MOTION_SPRINT) return *m_pPos;
    return m_pPos->GetMovePos(m_nAngle, frames * GetInitSpeed() * GetHPMov100() / 100);
}
