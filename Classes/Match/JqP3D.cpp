#include "JqP3D.h"

#include "JqAngle.h"
#include "JqPitch.h"
#include "JqTrig.h"

#include <cmath>

namespace {
constexpr float kRadToDeg = 57.29578018f;  // float(180 / pi)

uint64_t SquaredGroundRange(const JqP3D& a, const JqP3D& b) {
    const int64_t dx = static_cast<int64_t>(b.x) - a.x;
    const int64_t dy = static_cast<int64_t>(b.y) - a.y;
    return static_cast<uint64_t>(dx * dx) + static_cast<uint64_t>(dy * dy);
}
}  // namespace

uint32_t JqP3D::GetRangePow(const JqP3D& p) const {
    const uint64_t pow = SquaredGroundRange(*this, p);
    return pow > UINT32_MAX ? UINT32_MAX : static_cast<uint32_t>(pow);
}

uint32_t JqP3D::GetRange(const JqP3D& p) const {
    return static_cast<uint32_t>(std::sqrt(static_cast<float>(SquaredGroundRange(*this, p))));
}

int JqP3D::GetAngle(const JqP3D& p) const {
    // Degrees in single precision (so that the four axis directions come out whole), then the half turn added.
    const float rad = std::atan2(static_cast<float>(p.x - x), static_cast<float>(y) - static_cast<float>(p.y));
    const float deg = rad * kRadToDeg;
    return static_cast<int>(static_cast<double>(deg) + 180.0);
}

JqP3D JqP3D::GetMovePos(int angle, int dist) const {
    const tagJqSinCosD h = JqHeadingSinCosD(angle);
    const double d = dist;
    return JqP3D(x + static_cast<int>(-d * h.s), y + static_cast<int>(d * h.c), z);
}

tagJqP2D JqP3D::GetDD(bool useZ) const {
    const int px = (x >> 5) * 461 / 1050;
    const int py = ((y >> 5) - 680) * 461 / 1050;
    const int pz = useZ ? -(z >> 5) * 461 / 1050 : 0;
    return GetScreenPoint(px, py, pz);
}
