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

tagJqSinCos JqHeadingSinCos(int angle);
tagJqSinCosD JqHeadingSinCosD(int angle);
