#include "JqAngle.h"
#include "JqP3D.h"
#include "JqPitch.h"
#include "JqTrig.h"
#include "Rand.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

namespace {

struct IntCase {
    int a, b, want;
};

}  // namespace

TEST(JqAngle, ModTakesOneCorrectionStep) {
    const IntCase cases[] = {{-1, 360, 359}, {359, 360, 359}, {360, 360, 0}, {720, 360, 360},
                             {-360, 360, 0}, {-361, 360, -1}, {0, 360, 0},   {400, 360, 40}};
    for (const IntCase& c : cases) EXPECT_EQ(c.want, Mod(c.a, c.b)) << "Mod(" << c.a << ", " << c.b << ")";
}

TEST(JqAngle, AngDisIsTheSignedTurn) {
    const IntCase cases[] = {{0, 180, 180},  {180, 0, 180},  {350, 10, 20},  {10, 350, -20},
                             {0, 181, -179}, {90, 270, 180}, {270, 90, 180}, {45, 45, 0}};
    for (const IntCase& c : cases) EXPECT_EQ(c.want, AngDis(c.a, c.b)) << "AngDis(" << c.a << ", " << c.b << ")";
}

TEST(JqAngle, Get8DirAndAngSign) {
    const int eighths[][2] = {{0, 0},    {21, 0},   {22, 1},   {66, 1},   {67, 2},   {156, 3},  {157, 4}, {201, 4},
                              {202, -3}, {246, -3}, {247, -2}, {291, -2}, {292, -1}, {336, -1}, {337, 0}, {359, 0}};
    for (const auto& c : eighths) EXPECT_EQ(c[1], Get8Dir(c[0])) << "Get8Dir(" << c[0] << ")";
    const int signs[][2] = {{0, 1}, {179, 1}, {180, -1}, {359, -1}, {-1, -1}, {360, 1}, {900, -1}};
    for (const auto& c : signs) EXPECT_EQ(c[1], AngSign(c[0])) << "AngSign(" << c[0] << ")";
}

TEST(JqAngle, IsClockWiseExcludesTheEndPoints) {
    struct Case {
        int a, b, c;
        bool want;
    } cases[] = {{90, 0, 45, true}, {0, 270, 300, true}, {0, 270, 10, false},  {90, 0, 90, false},
                 {90, 0, 0, false}, {30, 300, 10, true}, {30, 300, 200, false}};
    for (const Case& c : cases) EXPECT_EQ(c.want, IsClockWise(c.a, c.b, c.c)) << c.a << " " << c.b << " " << c.c;
}

TEST(JqP3D, ScaleOperatorsAndTruncatingDivision) {
    EXPECT_EQ(JqP3D(32, 64, 96), JqP3D(1, 2, 3, true));
    EXPECT_EQ(JqP3D(6, 7, 8), JqP3D(1, 2, 3) + 5);
    EXPECT_EQ(JqP3D(-3, 3, 0), JqP3D(-7, 7, 1) / 2) << "towards zero";
    EXPECT_EQ(JqP3D(-2, 1, 0), JqP3D(-7, 7, 1) / JqP3D(3, 5, 2));
    EXPECT_EQ(JqP3D(4, 10, 18), JqP3D(1, 2, 3) * JqP3D(4, 5, 6));
    EXPECT_EQ(JqP3D(0, 0, 0), JqP3D(5, -5, 5) / 0) << "a zero divisor must not stop the match";
    EXPECT_EQ(JqP3D(5, 0, 2), JqP3D(5, 6, 7) / JqP3D(1, 0, 3));
    EXPECT_NE(JqP3D(1, 2, 3), JqP3D(1, 2, 4));
}

TEST(JqP3D, GetAngleAlongTheAxes) {
    const JqP3D o(0, 0, 0);
    const struct {
        JqP3D to;
        int want;
    } cases[] = {{JqP3D(0, 100, 0), 360}, {JqP3D(-100, 0, 0), 90},   {JqP3D(0, -100, 0), 180}, {JqP3D(100, 0, 0), 270},
                 {JqP3D(0, 0, 0), 180},   {JqP3D(-100, 100, 0), 45}, {JqP3D(0, 100, 900), 360}};
    for (const auto& c : cases) EXPECT_EQ(c.want, o.GetAngle(c.to)) << c.to.x << "," << c.to.y;
    EXPECT_EQ(270, JqP3D(-500, 40, 0).GetAngle(JqP3D(-400, 40, 0))) << "relative to the start point";
}

// GetAngle decides most directions without the arc tangent; it must give the single-precision definition's
// degree everywhere: over a grid of integer offsets, and next to every whole-degree boundary at short, pitch and
// far distances (the far ones beyond the coordinates whose floats are exact).
TEST(JqP3D, GetAngleEqualsTheSinglePrecisionDefinition) {
    long checked = 0;
    auto same = [&checked](const JqP3D& from, const JqP3D& to) {
        ++checked;
        const int fast = from.GetAngle(to);
        const int ref = JqAngleAtan2(from, to);
        if (fast == ref) return true;
        ADD_FAILURE() << "from (" << from.x << "," << from.y << ") to (" << to.x << "," << to.y << "): " << fast
                      << " instead of " << ref;
        return false;
    };
    const JqP3D origins[] = {JqP3D(0, 0, 0), JqP3D(-33600, 21760, 0), JqP3D(12345, -6789, 77)};
    for (const JqP3D& o : origins) {
        const int reach = o.x == 0 ? 300 : 60;
        for (int dx = -reach; dx <= reach; ++dx)
            for (int dy = -reach; dy <= reach; ++dy)
                if (!same(o, JqP3D(o.x + dx, o.y + dy, 0))) return;
    }
    // Pitch-sized offsets, coarse.
    for (int dx = -67200; dx <= 67200; dx += 331)
        for (int dy = -43520; dy <= 43520; dy += 257)
            if (!same(JqP3D(0, 0, 0), JqP3D(dx, dy, 0))) return;
    // Around every boundary: the degree changes where atan2(a, b) = k - 180 degrees, a = to.x - from.x and
    // b = from.y - to.y.
    const double rad = 3.14159265358979323846 / 180.0;
    const double radii[] = {50, 1000, 33600, 70000, 3000000, 6000000};
    for (int k = 0; k <= 360; ++k) {
        for (double r : radii) {
            const double phi = (k - 180) * rad;
            const int a = static_cast<int>(std::lround(r * std::sin(phi)));
            const int b = static_cast<int>(std::lround(r * std::cos(phi)));
            for (int ex = -2; ex <= 2; ++ex)
                for (int ey = -2; ey <= 2; ++ey) {
                    const JqP3D from(ey * 7, -ey * 3, 0);
                    if (!same(from, JqP3D(from.x + a + ex, from.y - b + ey, 0))) return;
                }
        }
    }
    EXPECT_GT(checked, 500000);
}

// GetAngle reads most directions off buckets of the ratio min(|a|, |b|) / max(|a|, |b|): every ratio at the ends
// of every 1/1024 of 0..1 (and one step to either side), with short and long far sides, in all eight octants and
// from origins on and off the pitch, must give the single-precision definition's degree.
TEST(JqP3D, GetAngleEqualsTheDefinitionAtEveryRatioBucketEdge) {
    long checked = 0;
    const JqP3D origins[] = {JqP3D(0, 0, 0), JqP3D(-33600, 21760, 0), JqP3D(1048000, -1048000, 0)};
    for (const int far : {1024, 1031 * 5, 1024 * 977, 1024 * 1023}) {
        for (int64_t i = 0; i <= 1024; ++i) {
            const int64_t edge = i * far / 1024;
            for (int64_t near = edge - 1; near <= edge + 1; ++near) {
                if (near < 0 || near > far) continue;
                for (int octant = 0; octant < 8; ++octant) {
                    const int sa = octant & 1 ? -1 : 1;
                    const int sb = octant & 2 ? -1 : 1;
                    const bool steep = octant & 4;
                    const int a = sa * static_cast<int>(steep ? near : far);
                    const int b = sb * static_cast<int>(steep ? far : near);
                    for (const JqP3D& from : origins) {
                        const JqP3D to(from.x + a, from.y - b, 0);
                        ++checked;
                        ASSERT_EQ(JqAngleAtan2(from, to), from.GetAngle(to))
                            << "from (" << from.x << "," << from.y << ") by (" << a << "," << -b << ")";
                    }
                }
            }
        }
    }
    EXPECT_GT(checked, 280000);
}

// Most directions are read off buckets of the share |a| / (|a| + |b|) of the quadrant: every share at the ends of
// every 1/4096 of 0..1 (and one step to either side), with short, pitch-sized and long sums, in all four
// quadrants and from origins on the pitch, far along x and far across, must give the single-precision
// definition's degree.
TEST(JqP3D, GetAngleEqualsTheDefinitionAtEveryShareBucketEdge) {
    long checked = 0;
    const JqP3D origins[] = {JqP3D(0, 0, 0), JqP3D(-33600, 21760, 0), JqP3D(1 << 30, 77, 0), JqP3D(-3000, 600000, 0)};
    for (const int64_t sum : {int64_t{4096}, int64_t{4096} * 5 + 31, int64_t{4096} * 127 + 4095, int64_t{1000003}}) {
        for (int64_t i = 0; i <= 4096; ++i) {
            const int64_t edge = i * sum / 4096;
            for (int64_t near = edge - 1; near <= edge + 1; ++near) {
                if (near < 0 || near > sum) continue;
                for (int quadrant = 0; quadrant < 4; ++quadrant) {
                    const int a = (quadrant & 1 ? -1 : 1) * static_cast<int>(near);
                    const int b = (quadrant & 2 ? -1 : 1) * static_cast<int>(sum - near);
                    for (const JqP3D& from : origins) {
                        const JqP3D to(from.x + a, from.y - b, 0);
                        ++checked;
                        ASSERT_EQ(JqAngleAtan2(from, to), from.GetAngle(to))
                            << "from (" << from.x << "," << from.y << ") by (" << a << "," << -b << ")";
                    }
                }
            }
        }
    }
    EXPECT_GT(checked, 700000);
}

// The front-only search of the board leaves out every player towards the goal his side attacks, without his
// direction: the arc he would need (45..134 degrees for a side attacking +x, 225..314 for -x) holds no direction
// GetAngle gives on his half, along the axis, next to the diagonals nor far out.
TEST(JqP3D, NoDirectionOnTheAttackedHalfLiesInTheFrontArc) {
    long checked = 0;
    auto outside = [&checked](const JqP3D& from, const JqP3D& to) {
        ++checked;
        const int a = from.GetAngle(to);
        const bool plus = from.x - to.x < 0;  // the player stands further along +x
        const bool inArc = plus ? IsClockWise(45, a, 135) : IsClockWise(225, a, 315);
        if (!inArc) return true;
        ADD_FAILURE() << "from (" << from.x << "," << from.y << ") to (" << to.x << "," << to.y << "): " << a;
        return false;
    };
    for (int dx = -200; dx <= 200; ++dx)
        for (int dy = -200; dy <= 200; ++dy)
            if (!outside(JqP3D(-33600, 21760, 0), JqP3D(-33600 + dx, 21760 + dy, 0))) return;
    for (int dx = -67200; dx <= 67200; dx += 331)
        for (int dy = -43520; dy <= 43520; dy += 257)
            if (!outside(JqP3D(0, 0, 0), JqP3D(dx, dy, 0))) return;
    // Along the y axis, next to it and next to the diagonals, short, on the pitch and beyond exact floats.
    const int radii[] = {1, 50, 33600, 3000000, 6000000};
    for (int r : radii)
        for (int e = -2; e <= 2; ++e)
            for (const int sy : {-1, 1})
                for (const int x : {e, r + e, -r + e})
                    if (!outside(JqP3D(7, -3, 0), JqP3D(7 + x, -3 + sy * r, 0))) return;
    EXPECT_GT(checked, 200000);
}

TEST(JqP3D, GetMovePosTruncatesASineJustBelowOne) {
    const JqP3D o(0, 0, 77);
    const struct {
        int angle;
        JqP3D want;
    } cases[] = {{0, JqP3D(0, 320, 77)},
                 {90, JqP3D(-319, 0, 77)},
                 {180, JqP3D(0, -319, 77)},
                 {270, JqP3D(319, 0, 77)},
                 {45, JqP3D(-226, 226, 77)}};
    for (const auto& c : cases) EXPECT_EQ(c.want, o.GetMovePos(c.angle, 320)) << "angle " << c.angle;
    EXPECT_EQ(JqP3D(1000, 2320, 5), JqP3D(1000, 2000, 5).GetMovePos(0, 320));
}

// Headings outside the circle are computed as the table's are: the move is (-d sin r, d cos r), r the heading in
// single-precision radians, each part truncated; two such moves in one expression each keep their own heading.
TEST(JqP3D, GetMovePosOutsideTheCircleIsTheComputedMove) {
    const JqP3D o(1000, -2000, 9);
    const auto want = [&o](int angle, int dist) {
        const double r = static_cast<double>(static_cast<float>(angle) * 0.017453292f);
        const double d = dist;
        return JqP3D(o.x + static_cast<int>(-d * std::sin(r)), o.y + static_cast<int>(d * std::cos(r)), o.z);
    };
    for (const int angle : {-720, -361, -90, -1, 360, 405, 450, 719, 1000})
        for (const int dist : {1, 320, 4801}) {
            EXPECT_EQ(want(angle, dist), o.GetMovePos(angle, dist)) << angle << " by " << dist;
            const tagJqSinCosD h = JqHeadingSinCosD(angle);
            const double r = static_cast<double>(static_cast<float>(angle) * 0.017453292f);
            EXPECT_EQ(std::sin(r), h.s) << angle;
            EXPECT_EQ(std::cos(r), h.c) << angle;
        }
    EXPECT_EQ(want(400, 320) + want(-50, 900), o.GetMovePos(400, 320) + o.GetMovePos(-50, 900));
    EXPECT_EQ(want(45, 320), o.GetMovePos(405 - 360, 320)) << "inside the circle";
}

TEST(JqP3D, RangesInSingleAndWideArithmetic) {
    const JqP3D o(100, 100, 0);
    EXPECT_EQ(250000u, o.GetRangePow(JqP3D(400, 500, 9999))) << "z ignored";
    EXPECT_EQ(500u, o.GetRange(JqP3D(400, 500, 0)));
    EXPECT_EQ(1u, o.GetRange(JqP3D(101, 101, 0))) << "sqrt 2 truncated";
    EXPECT_EQ(0u, o.GetRange(o));

    // Fence to fence: the true square leaves 32 bits; it must not wrap to a small range.
    const JqP3D a(-47456, -50048, 0), b(47456, 50048, 0);
    EXPECT_EQ(UINT32_MAX, a.GetRangePow(b));
    EXPECT_EQ(137940u, a.GetRange(b)) << "the range itself still holds";
}

// A range is the library's single-precision root of the square, truncated: at every perfect square up to beyond
// the pitch's diagonal and one to either side, at the squares next to every power of two, and for floats spread
// over the whole positive range (subnormals, infinity and the largest squares among them).
TEST(JqP3D, RangeIsTheLibraryRootOfTheSquare) {
    const auto root = [](uint64_t sq) { return static_cast<uint32_t>(std::sqrt(static_cast<float>(sq))); };
    for (uint64_t n = 0; n <= 140000; ++n)
        for (uint64_t sq = n * n == 0 ? 0 : n * n - 1; sq <= n * n + 1; ++sq)
            ASSERT_EQ(root(sq), JqP3D::RangeOfSquare(sq)) << "square " << sq;
    for (int bit = 1; bit < 64; ++bit) {
        const uint64_t p = uint64_t{1} << bit;
        for (const uint64_t sq : {p - 1, p, p + 1}) ASSERT_EQ(root(sq), JqP3D::RangeOfSquare(sq)) << "square " << sq;
    }
    for (uint32_t bits = 0; bits <= 0x7F800000u; bits += 4099) {
        float v;
        std::memcpy(&v, &bits, sizeof v);
        const float want = std::sqrt(v), got = JqRootOfNonNegative(v);
        ASSERT_EQ(0, std::memcmp(&want, &got, sizeof want)) << "root of the float with bits " << bits;
    }
    const float inf = std::numeric_limits<float>::infinity(), got = JqRootOfNonNegative(inf);
    EXPECT_EQ(inf, got);
}

// A distance gate compares squares: for every threshold up to beyond the pitch's diagonal, each square in a window
// around the gate's own must reach the threshold by the single-precision root exactly when it is at least the
// gate's square (the window is wide enough to cross the float rounding steps of the large squares), and points
// at those squares are gated as their GetRange says.
TEST(JqP3D, RangeGatesAgreeWithTheRootAroundEveryBoundary) {
    const auto root = [](uint64_t sq) { return static_cast<uint32_t>(std::sqrt(static_cast<float>(sq))); };
    constexpr int64_t kWindow = 80;
    for (uint32_t t = 1; t <= 90000; ++t) {
        const tagJqRangeGate gate(t);
        ASSERT_GE(root(gate.square), t) << "the gate's own square reaches " << t;
        ASSERT_GT(gate.square, 0u);
        ASSERT_LT(root(gate.square - 1), t) << "the square below it does not, for " << t;
        for (int64_t k = -kWindow; k <= kWindow; ++k) {
            if (k < 0 && static_cast<uint64_t>(-k) > gate.square) continue;
            const uint64_t sq = gate.square + k;
            if ((root(sq) >= t) != (sq >= gate.square)) {
                ADD_FAILURE() << "threshold " << t << ", square " << sq;
                return;
            }
        }
    }
    // Points: along an axis and on a diagonal, at every distance around a few thresholds the match uses.
    for (uint32_t t : {321u, 480u, 481u, 960u, 1280u, 3200u, 3201u, 4801u, 6400u, 9601u, 16001u}) {
        const tagJqRangeGate gate(t);
        const JqP3D from(-1234, 567, 0);
        for (int d = static_cast<int>(t) - 40; d <= static_cast<int>(t) + 40; ++d) {
            for (const JqP3D& to : {JqP3D(from.x + d, from.y, 0), JqP3D(from.x + d * 7 / 10, from.y - d * 7 / 10, 9)}) {
                const bool reaches = from.GetRange(to) >= t;
                EXPECT_EQ(gate.Reaches(from, to), reaches) << t << " at " << d;
                EXPECT_EQ(gate.Short(to, from), !reaches) << t << " at " << d << ", the other way";
            }
        }
    }
}

TEST(JqPitch, PerMillePositions) {
    const struct {
        int px, py, x, y;
    } cases[] = {{1000, 1000, 33600, 21760},
                 {-995, 995, -33408, 21632},
                 {0, 0, 0, 0},
                 {-1000, -1000, -33600, -21760},
                 {1, 1, 32, 0},
                 {-149, 149, -4992, 3232}};
    for (const auto& c : cases) {
        const tagJqP2D p = Jq2DPermil(c.px, c.py);
        EXPECT_EQ(c.x, p.x) << c.px;
        EXPECT_EQ(c.y, p.y) << c.py;
        EXPECT_EQ(JqP3D(c.x, c.y, 0), Jq3DPermil(c.px, c.py));
    }
    EXPECT_EQ(JqP3D(3, 4, 5), Jq2Dto3D(tagJqP2D{3, 4}, 5)) << "no scaling";
}

TEST(JqPitch, ZonesFromEachSide) {
    const struct {
        JqP3D p;
        bool side;
        int want;
    } cases[] = {
        {JqP3D(0, 0, 0), false, 4},        {JqP3D(0, 0, 0), true, 3},         {JqP3D(-23009, 0, 0), true, 7},
        {JqP3D(-23008, 0, 0), true, 5},    {JqP3D(20000, 15000, 0), true, 1}, {JqP3D(20000, 15000, 0), false, 6},
        {JqP3D(23009, 12928, 0), true, 0}, {JqP3D(23009, 12929, 0), true, 1}, {JqP3D(13439, 20000, 0), true, 3},
        {JqP3D(13440, 0, 0), true, 2},     {JqP3D(-13440, 0, 0), false, 2},   {JqP3D(30000, -1000, 0), false, 7}};
    for (const auto& c : cases)
        EXPECT_EQ(c.want, GetPosArea(c.p, c.side)) << c.p.x << "," << c.p.y << " side " << c.side;
}

TEST(JqPitch, ProjectionOfKnownPoints) {
    ASSERT_EQ(853.0f, GetProjectionHeight());
    const struct {
        JqP3D p;
        bool useZ;
        int sx, sy;
    } cases[] = {
        {JqP3D(33600, 21760, 0), true, 461, 0},  // the near touch line is the pivot: 1050 units, 461 points
        {JqP3D(-33600, 21760, 0), true, -461, 0},
        {JqP3D(0, -21760, 0), true, 0, 183},        // the far touch line is further up
        {JqP3D(33600, -21760, 0), true, 296, 183},  // and narrower
        {JqP3D(-33600, -21760, 0), true, -296, 183},
        {JqP3D(33600, 0, 0), true, 361, 111},
        {JqP3D(0, 0, 3200), true, 0, 143},   // 100 units up
        {JqP3D(0, 0, 3200), false, 0, 111},  // its ground point
        {JqP3D(0, 21760, 3200), true, 0, 38},
        {JqP3D(-33, 0, 0), true, 0, 111},  // -33 >> 5 = -2, then -922 / 1050 truncates to 0
    };
    for (const auto& c : cases) {
        const tagJqP2D s = c.p.GetDD(c.useZ);
        EXPECT_EQ(c.sx, s.x) << c.p.x << "," << c.p.y << "," << c.p.z;
        EXPECT_EQ(c.sy, s.y) << c.p.x << "," << c.p.y << "," << c.p.z;
    }
    const tagJqP2D corner = JqDDPermil(1000, -1000);
    EXPECT_EQ(296, corner.x);
    EXPECT_EQ(183, corner.y);
}

TEST(JqPitch, ProjectionFollowsTheVisibleHeight) {
    SetProjectionHeight(1000.0f);
    const tagJqP2D far = JqP3D(33600, -21760, 0).GetDD(true);
    const tagJqP2D nearLine = JqP3D(33600, 21760, 0).GetDD(true);
    SetProjectionHeight(853.0f);
    EXPECT_EQ(312, far.x);  // a taller screen sees the far side from further away: less shrinking
    EXPECT_EQ(193, far.y);
    EXPECT_EQ(461, nearLine.x);
}

TEST(JqAngle, AssertConditionOnlyReports) {
    EXPECT_TRUE(AssertCondition(true, "OUT_OF_RANGE"));
    EXPECT_FALSE(AssertCondition(false));
}
