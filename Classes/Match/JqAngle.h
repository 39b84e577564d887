#pragma once
// Whole-degree angle helpers of the match (0 along +y, 90 along -x) and the invariant marker.

// The match's one degree-to-radian factor, in single precision; every sin and cos of a heading goes through it.
constexpr float kJqDegToRad = 0.017453292f;

// One correction step into 0..b-1: values in -b..2b-1 come in, values further out stay out.
inline int Mod(int a, int b) {
    if (a < 0) a += b;
    if (a >= b) a -= b;
    return a;
}

// +1 for the half circle 0..179, otherwise -1.
inline int AngSign(int a) {
    const int m = Mod(a, 360);
    return (m >= 0 && m <= 179) ? 1 : -1;
}

// Signed turn from a to b; for angles in 0..359 it lies in -179..180 (a half turn is +180).
inline int AngDis(int a, int b) {
    int d = b - a;
    if (d > 180) d -= 360;
    if (d < -179) d += 360;
    return d;
}

// The eighth of the circle: 0 ahead (+y), 1..4 turning through -x, -1..-3 through +x.
inline int Get8Dir(int a) {
    int q = (a + 23) / 45;
    if (q > 4) q -= 8;
    return q;
}

// True when c lies strictly inside the arc that runs from b through increasing angles to a.
inline bool IsClockWise(int a, int b, int c) {
    if (a > b) return b < c && c < a;
    return c > b || c < a;
}

// Marks an invariant at a call site; it only hands the condition back.
inline bool AssertCondition(bool cond, const char* text = nullptr) {
    (void)text;
    return cond;
}
