#include "CRandScript.h"
#include "Rand.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

TEST(Rand, ZeroRangeAndSinglePoint) {
    CRandScript script{7, 7};
    EXPECT_EQ(0, Rand(0));
    EXPECT_EQ(0, script.Drawn()) << "Rand(0) must not take a draw";
    EXPECT_EQ(5, Random(5, 5));
    EXPECT_EQ(1, script.Drawn());
}

TEST(Rand, DefaultStreamIsTheCLibraryGenerator) {
    ASSERT_EQ(nullptr, GetRandSource());
    SeedRand(1234);
    int drawn[20];
    for (int& d : drawn) d = Rand(100);
    srand48(1234);
    for (int d : drawn) EXPECT_EQ(static_cast<int>(lrand48() % 100), d);
    SeedRand(1234);
    for (int d : drawn) EXPECT_EQ(d, Rand(100)) << "the same seed gives the same draws";
}

TEST(Rand, GeneratorDrawsTheCLibraryValuesForEverySeed) {
    // The seed's low 32 bits count, as with srand48: negative seeds and seeds wider than 32 bits included.
    const long seeds[] = {0, 1, 5, -1, -5, 0x7FFFFFFFL, static_cast<long>(INT32_MIN), (1L << 40) + 7};
    for (long seed : seeds) {
        SCOPED_TRACE(seed);
        SeedRand(seed);
        long ours[1000];
        for (long& v : ours) v = RandDraw();
        srand48(seed);
        for (long v : ours) ASSERT_EQ(lrand48(), v);
    }
}

TEST(Rand, LongRunOfRangedDrawsIsTheCLibraryGeneratorsRemainders) {
    // Ranges as the match draws them (constants the compiler divides by in its own way) and ones only known at
    // run time, of either sign, interleaved over a long run of one stream.
    volatile int runtimeRange = 37;
    SeedRand(20240601);
    std::vector<int> ours;
    for (int i = 0; i < 5000; ++i) {
        ours.push_back(Rand(1000));
        ours.push_back(Rand(100));
        ours.push_back(Rand(3));
        ours.push_back(Rand(1));
        ours.push_back(Rand(-7));
        ours.push_back(Rand(INT32_MAX));
        ours.push_back(Rand(runtimeRange + i % 50));
        ours.push_back(Random(-20, 20));
    }
    srand48(20240601);
    for (int i = 0; i < 5000; ++i) {
        const int* got = &ours[static_cast<size_t>(i) * 8];
        SCOPED_TRACE(i);
        ASSERT_EQ(lrand48() % 1000, got[0]);
        ASSERT_EQ(lrand48() % 100, got[1]);
        ASSERT_EQ(lrand48() % 3, got[2]);
        ASSERT_EQ(0, got[3]);
        lrand48();
        ASSERT_EQ(lrand48() % -7, got[4]);
        ASSERT_EQ(lrand48() % INT32_MAX, got[5]);
        ASSERT_EQ(lrand48() % (37 + i % 50), got[6]);
        ASSERT_EQ(-20 + lrand48() % 41, got[7]);
    }
}

TEST(Rand, ScriptedDrawsAreTakenInOrderModuloTheRange) {
    CRandScript script{3, 25, 1000};
    EXPECT_EQ(3, Rand(20));
    EXPECT_EQ(5, Rand(20));
    EXPECT_EQ(2 + 1000, Random(2, 2000));  // a + raw % (b - a + 1)
    EXPECT_EQ(0, script.Left());
    EXPECT_EQ(3, script.Drawn());
}

// The remainder is C's remainder of the whole draw by the range: for the largest draw of the generator, a range
// of either sign, and a scripted draw beyond 32 bits or below zero (which the generator never gives).
TEST(Rand, RemainderOfTheWholeDrawForEveryRangeAndDraw) {
    struct Case {
        long draw;
        int n;
        int want;
    };
    const Case cases[] = {
        {2147483647L, 1000, 647},
        {2147483647L, -7, 1},
        {2147483647L, 2147483647, 0},
        {2147483646L, 2147483647, 2147483646},
        {(1L << 40) + 7, 1000, 783},
        {(1L << 40) + 7, -1000, 783},
        {-9, 4, -1},
        {-9, -4, -1},
        {0, -1, 0},
    };
    for (const Case& c : cases) {
        CRandScript script{c.draw};
        EXPECT_EQ(c.want, Rand(c.n)) << c.draw << " % " << c.n;
    }
}

TEST(Rand, ScriptEndsIntoTheCLibraryStreamAndRestoresTheSourceItReplaced) {
    SeedRand(99);
    const long first = lrand48();
    SeedRand(99);
    {
        CRandScript outer{1};
        {
            CRandScript inner{4};
            EXPECT_EQ(&inner, GetRandSource());
            EXPECT_EQ(4, Rand(10));
            EXPECT_EQ(static_cast<int>(first % 1000), Rand(1000)) << "used up: back to lrand48";
        }
        EXPECT_EQ(&outer, GetRandSource());
        EXPECT_EQ(1, Rand(10));
    }
    EXPECT_EQ(nullptr, GetRandSource());
}
