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

// The unit step along a heading in double precision, (-sin, cos): a move by d is (d x, d y). The product of d and
// the negated sine is the product of -d and the sine, rounded alike, so a move keeps its value in every rounding.
struct tagJqStepD {
    double x;  // -sin(double(r))
    double y;  // cos(double(r))
};

// The tables of headings 0..359, filled when the library loads (no heading is read before that: nothing made
// at load time moves a point), so a read asks no guard. They are read in line (always: a call to hand back two
// doubles costs more than the read) because points move on every step; a heading outside them is computed.
namespace jqtrig {
struct tagHeadingTable {
    tagJqStepD stepsD[360];  // first: the moves of points read it most, and a row is then the index times 16
    tagJqSinCos rows[360];
};
extern const tagHeadingTable g_table;
// The rare road (a heading outside the tables) stays out of line, so the table reads in line are a bounds test
// and two loads. A step outside the table is handed back in the calling thread's own scratch row (read at once
// by the one caller, like a table row), so that both roads give a row to read and the reads in line load it
// straight into the products.
[[gnu::noinline, gnu::cold]] tagJqSinCos Compute(int angle);
[[gnu::noinline, gnu::cold]] const tagJqStepD& ComputeStepD(int angle);
[[gnu::always_inline]] inline const tagHeadingTable& Table() {
    return g_table;
}
}  // namespace jqtrig

[[gnu::always_inline]] inline tagJqSinCos JqHeadingSinCos(int angle) {
    if (angle >= 0 && angle < 360) return jqtrig::Table().rows[angle];
    return jqtrig::Compute(angle);
}

// The row of the heading's unit step, to be read at once (a heading outside the table leaves it in a scratch row
// that the next such heading of the thread overwrites).
[[gnu::always_inline]] inline const tagJqStepD& JqHeadingStepD(int angle) {
    if (angle >= 0 && angle < 360) return jqtrig::Table().stepsD[angle];
    return jqtrig::ComputeStepD(angle);
}

[[gnu::always_inline]] inline tagJqSinCosD JqHeadingSinCosD(int angle) {
    const tagJqStepD& u = JqHeadingStepD(angle);
    return tagJqSinCosD{-u.x, u.y};
}
