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

// The eight zones of the pitch as one side sees them. The own half mirrors the attacking half (zone 7 - z), so the
// order runs from the attacked goal to the own one and "zone <= ZONE_ATTACK_MIDDLE" is the attacking half.
enum ePitchZone {
    ZONE_ATTACK_BOX = 0,     // the penalty area it attacks
    ZONE_ATTACK_WING = 1,    // wings of the attacking half
    ZONE_ATTACK_FRONT = 2,   // centre in front of the attacked penalty area
    ZONE_ATTACK_MIDDLE = 3,  // middle of the attacking half
    ZONE_OWN_MIDDLE = 4,     // middle of its own half
    ZONE_OWN_FRONT = 5,      // centre in front of its own penalty area
    ZONE_OWN_WING = 6,       // wings of its own half
    ZONE_OWN_BOX = 7,        // its own penalty area
};

// Zone (ePitchZone) of a point as seen by the side whose attack direction is side (1 = attacks +x).
inline int GetPosArea(const JqP3D& p, bool side) {
    const int ax = p.x < 0 ? -p.x : p.x;
    const int ay = p.y < 0 ? -p.y : p.y;
    int zone;
    if (ax < 13440)
        zone = ZONE_ATTACK_MIDDLE;
    else if (ay > 12928)
        zone = ZONE_ATTACK_WING;
    else if (ax > 23008)
        zone = ZONE_ATTACK_BOX;
    else
        zone = ZONE_ATTACK_FRONT;
    if (side == (p.x < 0)) zone = ZONE_OWN_BOX - zone;
    return zone;
}

// Perspective view of the pitch tilted 61.5 degrees about the screen's x axis, in single precision; (X, Y, Z) are
// screen-scaled pitch values as GetDD makes them, the result is relative to the projection origin.
tagJqP2D GetScreenPoint(int X, int Y, int Z);

// Visible screen height in points that the view distance follows; the design height 853 until the board sets it.
void SetProjectionHeight(float height);
float GetProjectionHeight();
