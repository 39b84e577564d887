#include "JqP3D.h"

#include "JqAngle.h"
#include "JqPitch.h"
#include "JqTrig.h"

#include <cmath>

namespace {
constexpr float kRadToDeg = 57.29578018f;  // float(180 / pi)
}  // namespace

int JqP3D::GetAngle(const JqP3D& p) const {
    // Degrees in single precision (so that the four axis directions come out whole), then the half turn added.
    const float rad = std::atan2(static_cast<float>(p.x - x), static_cast<float>(y) - static_cast<float>(p.y));
    const float deg = rad * kRadToDeg;
    return static_cast<int>(static_cast<double>(deg) + 180.0);
}

tagJqP2D JqP3D::GetDD(bool useZ) const {
    const int px = (x >> 5) * 461 / 1050;
    const int py = ((y >> 5) - 680) * 461 / 1050;
    const int pz = useZ ? -(z >> 5) * 461 / 1050 : 0;
    return GetScreenPoint(px, py, pz);
}
