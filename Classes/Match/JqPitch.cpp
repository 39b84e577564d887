#include "JqPitch.h"

#include <cmath>
#include <cstdlib>

namespace {
constexpr float kTilt = 1.0733775f;  // 61.5 degrees

struct Projection {
    float height = 853.0f;  // visible height in points
    float dist = 0.0f;      // view distance D = height * 0.64 / tan(30 degrees)
    float cosT = std::cos(kTilt);
    float sinT = std::sin(kTilt);
    Projection() { SetHeight(height); }
    void SetHeight(float h) {
        height = h;
        dist = h * 0.64f / 0.57735029f;
    }
};

Projection& View() {
    static Projection view;
    return view;
}

int Abs(int v) {
    return v < 0 ? -v : v;
}
}  // namespace

tagJqP2D Jq2DPermil(int px, int py) {
    // A left shift by 5 of the truncated pitch units; written as a product so negative values stay defined.
    return tagJqP2D{px * 1050 / 1000 * 32, py * 680 / 1000 * 32};
}

JqP3D Jq2Dto3D(tagJqP2D p, int z) {
    return JqP3D(p.x, p.y, z, false);
}

JqP3D Jq3DPermil(int px, int py) {
    return Jq2Dto3D(Jq2DPermil(px, py), 0);
}

tagJqP2D JqDDPermil(int px, int py) {
    return Jq3DPermil(px, py).GetDD(true);
}

int GetPosArea(const JqP3D& p, bool side) {
    int zone;
    if (Abs(p.x) < 13440)
        zone = 3;
    else if (Abs(p.y) > 12928)
        zone = 1;
    else if (Abs(p.x) > 23008)
        zone = 0;
    else
        zone = 2;
    if (side == (p.x < 0)) zone = 7 - zone;
    return zone;
}

tagJqP2D GetScreenPoint(int X, int Y, int Z) {
    const Projection& v = View();
    const float fy = static_cast<float>(Y);
    const float fz = static_cast<float>(Z);
    const float xs = static_cast<float>(X);
    const float ys = -(fy * v.cosT + fz * v.sinT);
    const float depth = fz * v.cosT - fy * v.sinT;
    const float near = depth + v.dist;
    return tagJqP2D{static_cast<int>(xs - xs * depth / near), static_cast<int>(ys - ys * depth / near)};
}

void SetProjectionHeight(float height) {
    View().SetHeight(height);
}

float GetProjectionHeight() {
    return View().height;
}
