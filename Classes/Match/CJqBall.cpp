#include "CJqBall.h"

#include "JqAngle.h"
#include "JqPitch.h"
#include "JqTrig.h"
#include "Rand.h"

#include <cstdint>

namespace {
constexpr int kPostRadiusPow = 25600;  // 160 sub-units around a post
constexpr int kPostMaxZ = kJqBarZ;     // a ball above the bar passes over the posts
constexpr int kDropZ = 2560;           // a falling ball below this height can be met: the drop point
constexpr int kPredictSteps = 150;
constexpr int kSurroundX = 36960;  // the prediction ends when the ball leaves the surround
constexpr int kSurroundY = 26112;
constexpr int kNetBackX = 35104;    // back of the net
constexpr int kSideFenceX = 46400;  // low fence behind the goal line, the ball is set back to 45856
constexpr int kSideFenceBackX = 45856;
constexpr int kSideFenceLowZ = 544;
constexpr int kSideWallX = 47456;   // the wall behind it, at any height
constexpr int kUpperWallY = 50048;  // the wall beyond the touch lines

int Abs(int v) {
    return v < 0 ? -v : v;
}

int Sign(int v) {
    return (v > 0) - (v < 0);
}

// Squared distance from (x, y) to the nearest post, in 64 bits: far from the goal the square leaves 32 bits.
int64_t PostRangePow(int x, int y) {
    const int64_t ex = Abs(x) - kJqGoalLineX;
    const int64_t ey = Abs(y) - kJqPostY;
    return ex * ex + ey * ey;
}
// speed / 20 of a speed that is not negative, as an unsigned division (which needs no correction for the sign).
inline int Twentieth(int speed) {
    return static_cast<int>(static_cast<unsigned>(speed) / 20u);
}
// Beyond the surround along or across: moved up by the bound in unsigned arithmetic, -bound..bound is
// 0..2 bound and every value outside it lands above, so each axis is one comparison.
inline bool OutsideSurround(int x, int y) {
    return static_cast<uint32_t>(x) + kSurroundX > 2u * kSurroundX ||
           static_cast<uint32_t>(y) + kSurroundY > 2u * kSurroundY;
}
// A moving ball below the bar inside a post's circle; only such a ball can strike a post.
inline bool MayStrikeAPost(const JqP3D& p, int speed) {
    return speed != 0 && p.z <= kPostMaxZ && PostRangePow(p.x, p.y) < kPostRadiusPow;
}
// One ball step in three parts: the move along the heading (products in single precision, truncated); the air
// (drag, gravity, the spin curving the flight) or the ground (friction, the bounce, the spin); then the heading
// brought back into 0..359 and a slow ball stopped. Update runs them on the ball with the post check and the new
// prediction at a bounce between; the predictions run them on copies of the fields.
inline void MoveAlong(int& x, int& y, const tagJqSinCos& h, int speed) {
    const float fs = static_cast<float>(speed);
    x += static_cast<int>(-h.s * fs);
    y += static_cast<int>(fs * h.c);
}

inline void FlightMove(int& x, int& y, int& z, int angle, int speed, int speedZ) {
    MoveAlong(x, y, JqHeadingSinCos(angle), speed);
    z += speedZ;
}

// The ground's friction on a ball rolling (or bouncing) along it.
inline int GroundSpeed(int speed) {
    return speed >= 80 ? speed - Twentieth(speed) : speed - 3;
}

// A ball slower than this stops.
inline void StopIfSlow(int& speed) {
    if (speed < 32) speed = 0;
}

// True when the ball is on the ground after the step.
inline bool FlightSettle(int& z, int& angle, int& speed, int& speedZ, int& spin) {
    // A ball without spin keeps its heading and stays without (most steps: the spin soon decays to nothing).
    if (z > 0) {
        speed = speed * 985 / 1000;
        speedZ -= 15;
        if (spin != 0) {
            angle += spin * (speed / 960 + 10) / 900;
            spin = spin * 890 / 1000;
        }
        return false;
    }
    // A bouncing ball keeps its ground speed. The bounce keeps 70 % of the fall less 64; a fall slower than 96
    // ends in a rolling ball.
    if (speedZ == 0) speed = GroundSpeed(speed);
    const int rebound = (-700 * speedZ) / 1000 - 64;
    speedZ = rebound <= 31 ? 0 : rebound;
    z = 0;
    if (spin != 0) {
        angle += spin / 16;
        spin = spin * 500 / 1000;
    }
    return true;
}

inline void FlightFinish(int& angle, int& speed) {
    angle = Mod(angle, 360);
    StopIfSlow(speed);
}

// The fields a prediction steps, copied from a ball.
struct tagFlight {
    int x, y, z, angle, speed, speedZ, spin;
    void Step() {
        FlightMove(x, y, z, angle, speed, speedZ);
        FlightSettle(z, angle, speed, speedZ, spin);
        FlightFinish(angle, speed);
    }
    // A ball lying still on the ground stays where it is in every later step (only its heading may still turn
    // with the spin, and it no longer moves it).
    bool AtRest() const { return z == 0 && speed == 0 && speedZ == 0; }
    // A ball rolling on the ground without spin, its heading in the circle: a step keeps it so (the bounce of no
    // fall is no bounce, the heading stays), and changes only the place and the speed.
    bool Rolling() const { return z == 0 && speedZ == 0 && spin == 0 && static_cast<unsigned>(angle) < 360u; }
    // One step of a rolling ball, h the heading's sine and cosine: Step's own operations on the fields it changes.
    void Roll(const tagJqSinCos& h) {
        MoveAlong(x, y, h, speed);
        speed = GroundSpeed(speed);
        StopIfSlow(speed);
    }
};
}  // namespace

CJqBall::CJqBall() : m_pShadow(nullptr) {
    m_nObjType = 0;
    Init();
}

CJqBall& CJqBall::operator=(const CJqBall& other) {
    if (this == &other) return *this;
    *m_pPos = *other.m_pPos;
    m_nAngle = other.m_nAngle;
    m_nSpeed = other.m_nSpeed;
    m_nSpeedZ = other.m_nSpeedZ;
    m_nDropX = other.m_nDropX;
    m_nDropY = other.m_nDropY;
    m_nStopX = other.m_nStopX;
    m_nStopY = other.m_nStopY;
    m_nPeakZ = other.m_nPeakZ;
    m_nTouchTeam = other.m_nTouchTeam;
    m_nTouchIdx = other.m_nTouchIdx;
    m_nTouchLock = other.m_nTouchLock;
    m_nHardFrm = other.m_nHardFrm;
    m_nSpin = other.m_nSpin;
    m_bHeld = other.m_bHeld;
    m_nHeldFrm = other.m_nHeldFrm;
    m_nHoldLen = other.m_nHoldLen;
    return *this;
}

void CJqBall::Init() {
    *m_pPos = JqP3D(0, 0, 0);
    m_nAngle = 0;
    m_nSpeed = 0;
    m_nSpeedZ = 0;
    m_nSpin = 0;
    m_nTouchLock = 0;
    m_nHardFrm = 0;
    m_bHeld = false;
    m_nHeldFrm = 0;
    m_nHoldLen = 0;
    m_nTouchTeam = 0;
    m_nTouchIdx = -1;
    m_nPeakZ = -1;
    m_nDropX = m_nDropY = 0;
    m_nStopX = m_nStopY = 0;
}

int CJqBall::Update(bool predict, bool) {
    JqP3D& p = *m_pPos;
    // A ball without ground speed (in the keeper's hands, at rest) moves along by products of 0.
    if (m_nSpeed != 0)
        FlightMove(p.x, p.y, p.z, m_nAngle, m_nSpeed, m_nSpeedZ);
    else
        p.z += m_nSpeedZ;
    // Nearly every step is far from the posts: the post check's own first test, asked here, spares it the call.
    const int struck = predict || !MayStrikeAPost(p, m_nSpeed) ? 0 : CheckGoalpost();
    const bool ground = FlightSettle(p.z, m_nAngle, m_nSpeed, m_nSpeedZ, m_nSpin);
    if (ground && !predict) {
        if (m_nSpeedZ == 0)
            m_nPeakZ = -1;
        else
            SetBoundPos();
    }
    FlightFinish(m_nAngle, m_nSpeed);
    if (m_nTouchLock > 0) --m_nTouchLock;
    if (m_nHardFrm > 0) --m_nHardFrm;
    return struck;
}

int CJqBall::CheckGoalpost() {
    JqP3D& p = *m_pPos;
    if (!MayStrikeAPost(p, m_nSpeed)) return 0;

    // Step back along the path in twentieths of the step, to the last point still inside the post's circle.
    const tagJqSinCos h = JqHeadingSinCos(m_nAngle);
    const float s = h.s;
    const float c = h.c;
    const float speed = static_cast<float>(m_nSpeed);
    const float fx = static_cast<float>(p.x);
    const float fy = static_cast<float>(p.y);
    int backX = p.x;
    int backY = p.y;
    for (int n = 0; n <= 20; ++n) {
        const float fn = static_cast<float>(n);
        const int tx = static_cast<int>(fx + fn * s * speed / 20.0f);
        const int ty = static_cast<int>(fy - fn * c * speed / 20.0f);
        if (PostRangePow(tx, ty) > kPostRadiusPow - 1) break;
        backX = tx;
        backY = ty;
    }
    p.x = backX;
    p.y = backY;

    // Rebound radially off the post's centre.
    const JqP3D post(Sign(p.x) * kJqGoalLineX, Sign(p.y) * kJqPostY, 0);
    m_nAngle = post.GetAngle(p);
    m_nHardFrm = 8;
    m_nSpeed = m_nSpeed * (Rand(20) + 60) / 100;
    m_nSpeedZ = m_nSpeedZ * (Rand(20) + 60) / 100;
    return 1;
}

void CJqBall::Force(int team, int slot, int angle, int power, int speedZ, int spin, bool) {
    if (power != 0 && m_nTouchLock > 0 && team == m_nTouchTeam && slot == m_nTouchIdx) return;
    m_nTouchTeam = team;
    m_nTouchIdx = slot;
    m_nAngle = angle;
    m_nSpin = spin;
    m_nHardFrm = 0;
    m_nSpeedZ = speedZ;
    if (power == 0) {
        m_nSpeed = 0;
    } else {
        m_nSpeed = (power >> 1) * 2100 / 1458;
        if (m_nSpeed > 0) SetBoundPos();
    }
    if (m_nSpeed > 256) m_nHardFrm = 12;
}

void CJqBall::Bound(int team, int slot, int angle) {
    // k: 0 for a full reversal up to 4 for no turn at all.
    const int k = (180 - Abs(AngDis(m_nAngle, angle))) / 45;
    m_nTouchTeam = team;
    m_nTouchIdx = slot;
    m_nAngle = angle;
    m_nSpeed = m_nSpeed * (Rand(2) + 2 + k) >> 3;
    m_nSpeedZ = m_nSpeedZ * (Rand(2) + 2 + k) >> 4;
    SetBoundPos();
    m_nTouchLock = 0;
    m_nHardFrm = 0;
    if (m_nSpeed > 256) m_nHardFrm = 6;
}

void CJqBall::SetBoundPos() {
    CJqBall* saved = m_pShadow;
    if (!saved) return;
    // The assignment sets every field a reset would (the scratch ball is never the ball itself).
    *saved = *this;
    saved->m_nPeakZ = -1;
    saved->m_nDropX = saved->m_nDropY = 0;
    saved->m_nStopX = saved->m_nStopY = 0;

    // Step a copy of the flight ahead; the results go to the scratch ball, which then gives them to this one.
    tagFlight f{m_pPos->x, m_pPos->y, m_pPos->z, m_nAngle, m_nSpeed, m_nSpeedZ, m_nSpin};
    bool landed = false;
    for (int i = 0; i < kPredictSteps; ++i) {
        if (f.Rolling()) {
            // The rest of the prediction rolls: it never lands (it has no fall), stays below the drop height and
            // at the peak's 0, and keeps its heading. The first step along the ground with the drop point still
            // unset sets it.
            // The peak is raised to 0 once a step stays inside the surround.
            const tagJqSinCos h = JqHeadingSinCos(f.angle);
            bool inside = false;
            for (; i < kPredictSteps; ++i) {
                f.Roll(h);
                if (saved->m_nDropX == 0 && saved->m_nDropY == 0) {
                    saved->m_nDropX = f.x;
                    saved->m_nDropY = f.y;
                }
                if (OutsideSurround(f.x, f.y)) {
                    saved->m_nDropX = saved->m_nStopX = f.x;
                    saved->m_nDropY = saved->m_nStopY = f.y;
                    break;
                }
                inside = true;
                if (f.speed == 0) break;
            }
            if (inside && saved->m_nPeakZ < 0) saved->m_nPeakZ = 0;
            break;
        }
        const int fallBefore = f.speedZ;
        f.Step();
        if (fallBefore < 0 && f.speedZ > 0) landed = true;
        if (saved->m_nDropX == 0 && saved->m_nDropY == 0 && !landed && f.speedZ <= 0 && f.z < kDropZ) {
            saved->m_nDropX = f.x;
            saved->m_nDropY = f.y;
        }
        if (landed) {
            saved->m_nStopX = f.x;
            saved->m_nStopY = f.y;
            break;
        }
        if (OutsideSurround(f.x, f.y)) {
            saved->m_nDropX = saved->m_nStopX = f.x;
            saved->m_nDropY = saved->m_nStopY = f.y;
            break;
        }
        if ((f.z >> 5) > saved->m_nPeakZ) saved->m_nPeakZ = f.z >> 5;
        // From here on every step would find what this one found.
        if (f.AtRest()) break;
    }
    *this = *saved;
}

JqP3D CJqBall::GetPredictMovePos(int n) {
    if (n <= 0 || !m_pShadow) return *m_pPos;
    // The scratch ball is left a copy of this one, as after every prediction.
    CJqBall* saved = m_pShadow;
    *saved = *this;
    tagFlight f{m_pPos->x, m_pPos->y, m_pPos->z, m_nAngle, m_nSpeed, m_nSpeedZ, m_nSpin};
    for (int i = 0; i < n - 1 && !f.AtRest(); ++i) {
        if (f.Rolling()) {
            // Rolling on, with the heading's sine and cosine read once; it comes to rest where its speed ends.
            const tagJqSinCos h = JqHeadingSinCos(f.angle);
            for (; i < n - 1 && f.speed != 0; ++i) f.Roll(h);
            break;
        }
        f.Step();
    }
    return JqP3D(f.x, f.y, f.z);
}

void CJqBall::StickMove(int x) {
    JqP3D& p = *m_pPos;
    const tagJqSinCos h = JqHeadingSinCos(m_nAngle);
    const float s = h.s;
    const float c = h.c;
    const float speed = static_cast<float>(m_nSpeed);
    const int dx = static_cast<int>(-s * speed);
    if (dx == 0) return;
    const int from = p.x;
    const int to = p.x + dx;
    if (x < (from < to ? from : to) || x > (from < to ? to : from)) return;
    // t: per cent of one step that brings the ball to x.
    const int t = Abs((x - from) * 100 / dx);
    const float ft = static_cast<float>(t);
    p.x += static_cast<int>(-s * speed * ft) / 100;
    p.y += static_cast<int>(speed * c * ft) / 100;
    p.z += m_nSpeedZ * t / 100;
}

void CJqBall::CheckGoalArea() {
    JqP3D& p = *m_pPos;
    if (Abs(p.x) > kNetBackX) {
        p.x = Sign(p.x) * kNetBackX;
        m_nAngle = Mod(360 - m_nAngle, 360);
        m_nSpeedZ /= 6;
        m_nSpeed /= 6;
    }
    if (Abs(p.y) > kJqPostY) {
        p.y = Sign(p.y) * kJqPostY;
        m_nAngle = Mod(180 - m_nAngle, 360);
        m_nSpeedZ /= 6;
        m_nSpeed /= 3;
    }
    if (p.z > kJqBarZ) {
        p.z = kJqBarZ;
        m_nSpeedZ /= 6;
        m_nSpeed /= 6;
        if (m_nSpeedZ > 0) m_nSpeedZ = -m_nSpeedZ;
    }
}

void CJqBall::CheckGoalArea2() {
    JqP3D& p = *m_pPos;
    const int ax = Abs(p.x);
    if (!(ax > kJqGoalLineX && ax <= kNetBackX - 1 && p.z < kJqBarZ && Abs(p.y) < kJqPostY)) return;
    if (p.z - m_nSpeedZ - 15 >= kJqBarZ) {
        // Came down on the roof of the net.
        p.z = kJqBarZ + 1;
        m_nSpeedZ = Abs(m_nSpeedZ / 6);
        m_nSpeed /= 2;
    } else {
        // Came through the side netting.
        p.y = Sign(p.y) * kJqPostY;
        m_nAngle = Mod(180 - m_nAngle, 360);
        m_nSpeedZ /= 6;
        m_nSpeed /= 6;
    }
}

void CJqBall::CheckSideFence() {
    JqP3D& p = *m_pPos;
    if (Abs(p.x) > kSideFenceX && p.z < kSideFenceLowZ) {
        p.x = p.x < 1 ? -kSideFenceBackX : kSideFenceBackX;
        m_nAngle = Mod(360 - m_nAngle, 360);
        m_nSpeed /= 24;
        m_nSpeedZ /= 24;
    }
    if (Abs(p.x) >= kSideWallX + 1) {
        p.x = Sign(p.x) * kSideWallX;
        m_nAngle = Mod(360 - m_nAngle, 360);
        m_nSpeed /= 26;
        m_nSpeedZ /= 26;
    }
}

void CJqBall::CheckUpperFence() {
    JqP3D& p = *m_pPos;
    if (Abs(p.y) >= kUpperWallY + 1) {
        p.y = Sign(p.y) * kUpperWallY;
        m_nAngle = Mod(180 - m_nAngle, 360);
        m_nSpeed /= 26;
        m_nSpeedZ /= 26;
    }
}
