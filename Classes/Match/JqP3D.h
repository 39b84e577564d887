#pragma once
// Integer points of the match. Everything on the pitch is placed in sub-units, 32 to a pitch unit: x along the
// length (goal lines at +-33600), y across (touch lines at +-21760), z up (0 = ground), centre spot at the origin.
// Angles are whole degrees: 0 along +y, 90 along -x, 180 along -y, 270 along +x; moving d along a changes the
// position by (-d sin a, d cos a).

#include <cmath>
#include <cstdint>

#include "JqTrig.h"

// The correctly rounded single-precision root, as sqrtf gives it, of a value that is never negative (nor NaN). On
// x86 it is the one instruction sqrtf stands for, without the library's test for a negative argument (there only
// to set errno), which costs a comparison and a branch in every distance.
inline float JqRootOfNonNegative(float v) {
#if defined(__SSE__) && (defined(__GNUC__) || defined(__clang__))
    asm("sqrtss %0, %0" : "+x"(v));
    return v;
#else
    return std::sqrt(v);
#endif
}

// A point on the plane in sub-units; GetDD also returns screen points in it.
struct tagJqP2D {
    int32_t x;
    int32_t y;
};

// A candidate direction: the angle and how far it lies from the wanted one (or another weight of the caller).
struct SSAngle {
    int16_t m_nAngle;  // degrees
    int16_t m_nDist;   // degrees from the wanted direction, or the caller's weight
};

class JqP3D {
public:
    JqP3D() : x(0), y(0), z(0) {}
    // With scale set the values are pitch units and are stored times 32.
    JqP3D(int px, int py, int pz, bool scale = false)
        : x(scale ? px * 32 : px), y(scale ? py * 32 : py), z(scale ? pz * 32 : pz) {}

    JqP3D operator+(const JqP3D& p) const { return JqP3D(x + p.x, y + p.y, z + p.z); }
    JqP3D operator-(const JqP3D& p) const { return JqP3D(x - p.x, y - p.y, z - p.z); }
    JqP3D operator*(const JqP3D& p) const { return JqP3D(x * p.x, y * p.y, z * p.z); }
    JqP3D operator/(const JqP3D& p) const { return JqP3D(Div(x, p.x), Div(y, p.y), Div(z, p.z)); }
    JqP3D operator+(int n) const { return JqP3D(x + n, y + n, z + n); }
    JqP3D operator-(int n) const { return JqP3D(x - n, y - n, z - n); }
    JqP3D operator*(int n) const { return JqP3D(x * n, y * n, z * n); }
    JqP3D operator/(int n) const { return JqP3D(Div(x, n), Div(y, n), Div(z, n)); }
    JqP3D& operator+=(const JqP3D& p) {
        x += p.x;
        y += p.y;
        z += p.z;
        return *this;
    }
    JqP3D& operator-=(const JqP3D& p) {
        x -= p.x;
        y -= p.y;
        z -= p.z;
        return *this;
    }
    bool operator==(const JqP3D& p) const { return x == p.x && y == p.y && z == p.z; }
    bool operator!=(const JqP3D& p) const { return !(*this == p); }

    // Squared ground distance to p (z ignored). Pairs further apart than 65535 sub-units, whose true square does not
    // fit, give the largest value rather than a wrapped small one.
    uint32_t GetRangePow(const JqP3D& p) const {
        const uint64_t pow = SquaredGroundRange(p);
        return pow > UINT32_MAX ? UINT32_MAX : static_cast<uint32_t>(pow);
    }
    // Ground distance to p: the single-precision square root of the squared distance, truncated.
    uint32_t GetRange(const JqP3D& p) const { return RangeOfSquare(SquaredGroundRange(p)); }
    static uint32_t RangeOfSquare(uint64_t square) {
        return static_cast<uint32_t>(JqRootOfNonNegative(static_cast<float>(square)));
    }
    // Direction from this point to p, 0..360 (360 only straight along +y; 180 for p equal to this point): the
    // whole degree of JqAngleAtan2, decided without the arc tangent where that is certain.
    int GetAngle(const JqP3D& p) const;
    // This point moved by dist along angle, z unchanged (in line, always: every move of every player goes through
    // it, and a call would pack and unpack the point through registers).
    [[gnu::always_inline]] JqP3D GetMovePos(int angle, int dist) const {
        const tagJqStepD& u = JqHeadingStepD(angle);
        const double d = dist;
        return JqP3D(x + static_cast<int>(d * u.x), y + static_cast<int>(d * u.y), z);
    }
    // Screen point relative to the projection origin; with useZ the height lifts it.
    tagJqP2D GetDD(bool useZ) const;

    int32_t x;
    int32_t y;
    int32_t z;

    // Squared ground distance to p in full width.
    uint64_t SquaredGroundRange(const JqP3D& p) const {
        const int64_t dx = static_cast<int64_t>(p.x) - x;
        const int64_t dy = static_cast<int64_t>(p.y) - y;
        return static_cast<uint64_t>(dx * dx) + static_cast<uint64_t>(dy * dy);
    }

private:
    // Truncates towards zero; a division by zero gives 0 instead of stopping the program.
    static int Div(int a, int b) { return b == 0 ? 0 : a / b; }
};

// A distance threshold as a squared one: GetRange(p) >= range exactly when SquaredGroundRange(p) >= square. The
// rounded square root never decreases as the square grows, so the square is the smallest one whose GetRange
// reaches the range, found by search (it is not range squared: the float rounding moves it). A gate is made once,
// when its library loads, and then costs a comparison of integers instead of a conversion and a root.
struct tagJqRangeGate {
    explicit tagJqRangeGate(uint32_t range);
    uint64_t square;
    // GetRange(from, to) >= range, and < range.
    bool Reaches(const JqP3D& from, const JqP3D& to) const { return from.SquaredGroundRange(to) >= square; }
    bool Short(const JqP3D& from, const JqP3D& to) const { return from.SquaredGroundRange(to) < square; }
};

// The direction from one point to another by its single-precision definition: atan2f of (to.x - from.x,
// from.y - to.y) in degrees (float), plus the half turn, truncated.
int JqAngleAtan2(const JqP3D& from, const JqP3D& to);
