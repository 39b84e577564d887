#include "JqP3D.h"

#include "JqAngle.h"
#include "JqPitch.h"
#include "JqTrig.h"

#include <cmath>
#include <cstdint>

namespace {
constexpr float kRadToDeg = 57.29578018f;  // float(180 / pi)

// The whole degree of a direction without the arc tangent, where it is certain. The direction is folded into
// the first eighth of the circle, r = min(|dx|, |dy|) / max(|dx|, |dy|), and r is placed between the tangents of
// two whole degrees by a bucket table and one comparison. A direction within kMargin degrees of a whole degree,
// on an axis or a diagonal, or with coordinates beyond kExactLimit (where the floats of the single-precision
// computation are no longer exact integers) is left to that computation: its rounding (a few units in the last
// place of the degrees, about 1e-5) is far inside the margin, so both give the same whole degree.
constexpr int kBuckets = 512;
constexpr double kMargin = 1e-3;      // degrees
constexpr int kExactLimit = 1 << 22;  // |coordinate| below which every float of the computation is exact

// Most ratios are decided by their bucket alone: the ratio min / max, taken in integers as
// floor(min * kFine / max), names a bucket of width 1 / kFine, and a bucket lying wholly within one degree's
// margins holds that degree. Only a bucket that meets a margin (about one in twenty) asks the comparisons.
constexpr int kFineBits = 10;
constexpr uint32_t kFine = 1u << kFineBits;

struct tagOctantTable {
    double tanOf[46];          // tan(k degrees), k = 0..45
    double lo[45];             // tan(k + kMargin)
    double hi[45];             // tan(k + 1 - kMargin)
    uint8_t start[kBuckets];   // whole degrees of atan(i / kBuckets)
    uint8_t whole[kFine + 1];  // 1 + the degree k of every ratio in [i, i + 1] / kFine, 0 where it is not one
};

tagOctantTable BuildOctantTable() {
    tagOctantTable t{};
    const double rad = 3.14159265358979323846 / 180.0;
    for (int k = 0; k <= 45; ++k) t.tanOf[k] = std::tan(k * rad);
    t.tanOf[45] = 1.0;
    for (int k = 0; k < 45; ++k) {
        t.lo[k] = std::tan((k + kMargin) * rad);
        t.hi[k] = std::tan((k + 1 - kMargin) * rad);
    }
    for (int i = 0; i < kBuckets; ++i) {
        int k = 0;
        while (k < 44 && t.tanOf[k + 1] <= static_cast<double>(i) / kBuckets) ++k;
        t.start[i] = static_cast<uint8_t>(k);
    }
    // The bucket's closed ends are exact doubles, and the rounded quotient of any ratio inside lies between them.
    for (uint32_t i = 0; i < kFine; ++i) {
        const double from = static_cast<double>(i) / kFine;
        const double to = static_cast<double>(i + 1) / kFine;
        for (int k = 0; k < 45; ++k)
            if (t.lo[k] < from && to < t.hi[k]) t.whole[i] = static_cast<uint8_t>(k + 1);
    }
    return t;
}

// Most directions are read off one table over the quadrant, without folding them into an eighth: with
// theta = atan(|a| / |b|), the angle from the b axis (0..90 degrees), the share t = |a| / (|a| + |b|) =
// tan(theta) / (1 + tan(theta)) grows with theta from 0 to 1, and floor(|a| kQuadFine / (|a| + |b|)) names a
// bucket of width 1 / kQuadFine of it. A bucket lying wholly within one degree's margins holds that degree; the
// others (about one in forty), among them the axes (t = 0 or 1) and the diagonal (t = 1/2, a bucket's end), go
// to the eighth's comparisons.
constexpr int kQuadFineBits = 12;
constexpr uint32_t kQuadFine = 1u << kQuadFineBits;

struct tagQuadrantTable {
    // ~k (-1 - k) for the degree k of every share in [i, i + 1] / kQuadFine, 0 where it is not one; so an all-zero
    // table sends every direction on to the eighth's road.
    int8_t whole[kQuadFine + 1];
};

tagQuadrantTable BuildQuadrantTable() {
    tagQuadrantTable q{};
    const double rad = 3.14159265358979323846 / 180.0;
    const auto share = [rad](double deg) {
        const double t = std::tan(deg * rad);
        return t / (1 + t);
    };
    // The bucket's closed ends are exact doubles; the share's thresholds are within a few units in the last place
    // of the true ones, far inside the margin.
    for (uint32_t i = 0; i < kQuadFine; ++i) {
        const double from = static_cast<double>(i) / kQuadFine;
        const double to = static_cast<double>(i + 1) / kQuadFine;
        for (int k = 0; k < 90; ++k)
            if (share(k + kMargin) < from && to < share(k + 1 - kMargin)) q.whole[i] = static_cast<int8_t>(~k);
    }
    return q;
}

// All four coordinates within +-kFastLimit (well inside the exact ones) in one test: each biased by kFastLimit
// lands in 0..2 kFastLimit - 1 exactly when it is in range, so no bit at or above that stands in their union. A
// coordinate outside is left to the single-precision computation, which the table's answer equals wherever it is
// taken, so the narrower range changes no result.
constexpr uint32_t kFastLimit = 1u << 21;
static_assert(kFastLimit < static_cast<uint32_t>(kExactLimit), "the fast range lies inside the exact one");
static_assert((uint64_t{2} * kFastLimit << kFineBits) <= uint64_t{1} << 32, "a bucket's numerator fits 32 bits");

inline bool AllFast(int x0, int y0, int x1, int y1) {
    const auto biased = [](int v) { return static_cast<uint32_t>(v) + kFastLimit; };
    return ((biased(x0) | biased(y0) | biased(x1) | biased(y1)) & ~(2 * kFastLimit - 1)) == 0;
}

// Built when the library loads, so that a direction asks no guard of a function-local table. A direction asked
// before (another library's start-up) meets an all-zero table, whose margins hold no ratio, so it takes the
// single-precision computation and is still right.
const tagOctantTable kOctantTable = BuildOctantTable();
const tagQuadrantTable kQuadrantTable = BuildQuadrantTable();

// The difference along and both coordinates across within +-kQuadLimit, in one test as AllFast does. There every
// float of the single-precision computation is exact (float(from.y) - float(to.y) is float(from.y - to.y)), and
// |a| kQuadFine and |a| + |b| fit 32 bits.
constexpr uint32_t kQuadLimit = 1u << 19;
static_assert((uint64_t{kQuadLimit} << kQuadFineBits) < uint64_t{1} << 32, "a share's numerator fits 32 bits");
static_assert(3 * kQuadLimit < static_cast<uint32_t>(kExactLimit), "the quadrant's range lies inside the exact one");

inline bool QuadrantFast(int a, int y0, int y1) {
    const auto biased = [](int v) { return static_cast<uint32_t>(v) + kQuadLimit; };
    return ((biased(a) | biased(y0) | biased(y1)) & ~(2 * kQuadLimit - 1)) == 0;
}
}  // namespace

namespace {
// Degrees in single precision (so that the four axis directions come out whole), then the half turn added.
inline int Atan2Degree(float a, float b) {
    const float deg = std::atan2(a, b) * kRadToDeg;
    return static_cast<int>(static_cast<double>(deg) + 180.0);
}

// The same of two differences within the exact coordinates: there float(from.y) - float(to.y) is exactly
// float(from.y - to.y). Out of line, the rare road of a direction.
[[gnu::noinline]] int ExactAtan2Degree(int a, int b) {
    return Atan2Degree(static_cast<float>(a), static_cast<float>(b));
}
}  // namespace

int JqAngleAtan2(const JqP3D& from, const JqP3D& to) {
    return Atan2Degree(static_cast<float>(to.x - from.x), static_cast<float>(from.y) - static_cast<float>(to.y));
}

namespace {
// The arc tangent's two arguments, as the single-precision definition takes them, folded into the first eighth
// of the circle: the folded angle is t = atan(near / far), the direction's angle t when it is steep (|a| < |b|),
// else 90 - t.
struct tagFolded {
    int a;
    int b;
    bool steep;
    uint32_t near;  // min(|a|, |b|)
    uint32_t far;   // max(|a|, |b|)
};

inline tagFolded Fold(int a, int b) {
    const uint32_t aa = static_cast<uint32_t>(a < 0 ? -a : a);
    const uint32_t ab = static_cast<uint32_t>(b < 0 ? -b : b);
    const bool steep = aa < ab;
    return tagFolded{a, b, steep, steep ? aa : ab, steep ? ab : aa};
}

// The direction whose folded angle lies strictly inside (k, k + 1). The result is floor(base + sign x angle),
// with the angle of the quadrant alpha = t or 90 - t, and the result 180 + alpha, 180 - alpha, 360 - alpha or
// alpha by the signs of a and b: base + k for sign +1, base - k - 1 (base + ~k) for sign -1. The signs (their
// sign bits: neither a nor b is 0 here) and the steepness pick the base and the sign from a table, so that no
// branch depends on the direction.
inline int OctantAngle(const tagFolded& f, int k) {
    struct tagOctant {
        int base;
        int flip;  // 0 for sign +1, -1 for sign -1
    };
    static constexpr tagOctant kOctants[8] = {
        // b > 0: a > 0 (flat, steep), a < 0 (flat, steep); b < 0: the same.
        {270, -1}, {180, 0}, {90, 0}, {180, -1}, {270, 0}, {360, -1}, {90, -1}, {0, 0},
    };
    const uint32_t negA = static_cast<uint32_t>(f.a) >> 31;
    const uint32_t negB = static_cast<uint32_t>(f.b) >> 31;
    const tagOctant& o = kOctants[negB << 2 | negA << 1 | f.steep];
    return o.base + (k ^ o.flip);
}

// A ratio whose bucket meets a margin: placed between the tangents of two whole degrees by the coarse buckets
// and comparisons, or left to the single-precision computation within a margin. Out of line, so that the
// bucket's own road calls nothing and keeps its registers.
[[gnu::noinline]] int MarginAngle(int a, int b) {
    const tagFolded f = Fold(a, b);
    const double r = static_cast<double>(f.near) / f.far;
    const tagOctantTable& t = kOctantTable;
    int k = t.start[static_cast<int>(r * kBuckets)];
    k += r >= t.tanOf[k + 1];
    if (!(r > t.lo[k] && r < t.hi[k])) return ExactAtan2Degree(a, b);
    return OctantAngle(f, k);
}
}  // namespace

namespace {
// A direction off the quadrant's road: from its eighth's buckets, or by the single-precision computation. Out of
// line, so that the quadrant's road calls nothing.
// Both callers hand over differences whose floats are exact (b computed from exact coordinates) and within
// +-2 kFastLimit, where the eighth's numerator fits 32 bits.
[[gnu::noinline]] int EighthAngle(int a, int b) {
    const tagFolded f = Fold(a, b);
    // On an axis (or no direction at all) and on a diagonal the single-precision computation decides.
    if (f.near == 0 || f.near == f.far) return ExactAtan2Degree(a, b);
    const int k = kOctantTable.whole[(f.near << kFineBits) / f.far] - 1;
    if (k < 0) return MarginAngle(a, b);
    return OctantAngle(f, k);
}

// A direction too long for the quadrant's road, from the four coordinates, which the road leaves in place.
[[gnu::noinline]] int OffQuadrantAngle(int x0, int y0, int x1, int y1) {
    const JqP3D from(x0, y0, 0), to(x1, y1, 0);
    if (!AllFast(x0, y0, x1, y1)) return JqAngleAtan2(from, to);
    return EighthAngle(x1 - x0, y0 - y1);
}
}  // namespace

int JqP3D::GetAngle(const JqP3D& p) const {
    // The difference as the single-precision definition takes it, wrapped as the machine's subtraction wraps.
    const int a = static_cast<int>(static_cast<uint32_t>(p.x) - static_cast<uint32_t>(x));
    if (!QuadrantFast(a, y, p.y)) return OffQuadrantAngle(x, y, p.x, p.y);
    const int b = y - p.y;
    const uint32_t aa = static_cast<uint32_t>(a < 0 ? -a : a);
    const uint32_t ab = static_cast<uint32_t>(b < 0 ? -b : b);
    const uint32_t sum = aa + ab;
    if (sum == 0) return ExactAtan2Degree(a, b);  // no direction at all
    const int notK = kQuadrantTable.whole[(aa << kQuadFineBits) / sum];
    if (notK >= 0) return EighthAngle(a, b);
    // The result is floor(180 + atan2(a, b)): 180 + theta for a > 0, b > 0, 180 - theta for a < 0, b > 0,
    // 360 - theta for a > 0, b < 0 and theta for both below 0 (neither is 0 here), that is base + k for the sign
    // +1 and base - k - 1 (base + ~k) for -1, picked by the sign bits: base + (~k ^ -1) or base + (~k ^ 0).
    struct tagQuadrant {
        int base;
        int flip;  // -1 for sign +1, 0 for sign -1
    };
    static constexpr tagQuadrant kQuadrants[4] = {{180, -1}, {180, 0}, {360, 0}, {0, -1}};
    const uint32_t negA = static_cast<uint32_t>(a) >> 31;
    const uint32_t negB = static_cast<uint32_t>(b) >> 31;
    const tagQuadrant& q = kQuadrants[negB << 1 | negA];
    return q.base + (notK ^ q.flip);
}

tagJqRangeGate::tagJqRangeGate(uint32_t range) {
    // The smallest square whose rounded root reaches the range: past twice (range + 1) squared the root is
    // beyond it even after rounding, so the search runs from 0 to a bound that surely passes.
    uint64_t lo = 0;
    uint64_t hi = (static_cast<uint64_t>(range) + 1) * (static_cast<uint64_t>(range) + 1) * 2 + 16;
    while (lo < hi) {
        const uint64_t mid = lo + (hi - lo) / 2;
        if (JqP3D::RangeOfSquare(mid) >= range)
            hi = mid;
        else
            lo = mid + 1;
    }
    square = lo;
}

tagJqP2D JqP3D::GetDD(bool useZ) const {
    const int px = (x >> 5) * 461 / 1050;
    const int py = ((y >> 5) - 680) * 461 / 1050;
    const int pz = useZ && z != 0 ? -(z >> 5) * 461 / 1050 : 0;  // on the ground (nearly always) a product of 0
    return GetScreenPoint(px, py, pz);
}
