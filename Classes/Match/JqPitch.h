#pragma once
// Pitch landmarks, per-mille positions, the eight zones and the screen projection of the match.

#include "JqP3D.h"

// Landmarks in sub-units.
constexpr int kJqGoalLineX = 33600;   // goal lines at +-x
constexpr int kJqTouchLineY = 21760;  // touch lines at +-y
constexpr int kJqPostY = 3232;        // the posts stand at (+-33600, +-3232)
constexpr int kJqBarZ = 2240;         // height of the cross bar

// Per mille of the half pitch: 1000 on x is a goal line, 1000 on y a touch line. Each division truncates. These
// and the zones are in line: the players ask for them many times in every step.
inline tagJqP2D Jq2DPermil(int px, int py) {
    // A left shift by 5 of the truncated pitch units; written as a product so negative values stay defined.
    return tagJqP2D{px * 1050 / 1000 * 32, py * 680 / 1000 * 32};
}
inline JqP3D Jq2Dto3D(tagJqP2D p, int z) {
    return JqP3D(p.x, p.y, z, false);
}
inline JqP3D Jq3DPermil(int px, int py) {
    return Jq2Dto3D(Jq2DPermil(px, py), 0);
}
// Screen point of a per-mille pitch landmark (ground level).
tagJqP2D JqDDPermil(int px, int py);

// Zone 0..7 of a point as seen by the side whose attack direction is side (1 = attacks +x): 0 the penalty area it
// attacks, 1 wings, 2 centre in front of that area, 3 middle of the attacking half, 4..7 the same of its own half.
inline int GetPosArea(const JqP3D& p, bool side) {
    const int ax = p.x < 0 ? -p.x : p.x;
    const int ay = p.y < 0 ? -p.y : p.y;
    int zone;
    if (ax < 13440)
        zone = 3;
    else if (ay > 12928)
        zone = 1;
    else if (ax > 23008)
        zone = 0;
    else
        zone = 2;
    if (side == (p.x < 0)) zone = 7 - zone;
    return zone;
}

// Perspective view of the pitch tilted 61.5 degrees about the screen's x axis, in single precision; (X, Y, Z) are
// screen-scaled pitch values as GetDD makes them, the result is relative to the projection origin.
tagJqP2D GetScreenPoint(int X, int Y, int Z);

// Visible screen height in points that the view distance follows; the design height 853 until the board sets it.
void SetProjectionHeight(float height);
float GetProjectionHeight();
