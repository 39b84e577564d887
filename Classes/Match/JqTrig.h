#pragma once
// Sine and cosine of a whole-degree heading, r = float(angle) * 0.017453292. The ball steps take them in single
// precision (sinf, cosf), the moves of points in double precision (sin, cos of the same r). Headings 0..359 come
// from tables filled with those same calls, so the values are exactly the computed ones.

struct tagJqSinCos {
    float s;  // sinf(r)
    float c;  // cosf(r)
};

struct tagJqSinCosD {
    double s;  // sin(double(r))
    double c;  // cos(double(r))
};

// The tables of headings 0..359, filled when the library loads (no heading is read before that: nothing made
// at load time moves a point), so a read asks no guard. They are read in line (always: a call to hand back two
// doubles costs more than the read) because points move on every step; a heading outside them is computed.
namespace jqtrig {
struct tagHeadingTable {
    tagJqSinCos rows[360];
    tagJqSinCosD rowsD[360];
};
extern const tagHeadingTable g_table;
// The rare road (a heading outside the tables) stays out of line, so the table reads in line are a bounds test
// and two loads.
[[gnu::noinline, gnu::cold]] tagJqSinCos Compute(int angle);
[[gnu::noinline, gnu::cold]] tagJqSinCosD ComputeD(int angle);
[[gnu::always_inline]] inline const tagHeadingTable& Table() {
    return g_table;
}
}  // namespace jqtrig

[[gnu::always_inline]] inline tagJqSinCos JqHeadingSinCos(int angle) {
    if (angle >= 0 && angle < 360) return jqtrig::Table().rows[angle];
    return jqtrig::Compute(angle);
}

[[gnu::always_inline]] inline tagJqSinCosD JqHeadingSinCosD(int angle) {
    if (angle >= 0 && angle < 360) return jqtrig::Table().rowsD[angle];
    return jqtrig::ComputeD(angle);
}
