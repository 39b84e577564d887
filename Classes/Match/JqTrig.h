#pragma once
// Single-precision sine and cosine of a whole-degree heading, r = float(angle) * 0.017453292 with sinf and cosf.
// Headings 0..359 come from a table filled with those same calls, so the values are exactly the computed ones.

struct tagJqSinCos {
    float s;  // sinf(r)
    float c;  // cosf(r)
};

tagJqSinCos JqHeadingSinCos(int angle);
