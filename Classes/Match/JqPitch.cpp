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

// Made when the library loads, so that a projection asks no guard of a function-local object (every picture of
// every player is placed through it).
Projection g_view;

Projection& View() {
    return g_view;
}

}  // namespace

tagJqP2D JqDDPermil(int px, int py) {
    return Jq3DPermil(px, py).GetDD(true);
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
