// The rank league's small rules as tables: season period, hall-of-fame seasons and request fields, the teamwork
// notice, the minutes until the league opens, the gold icon frames, the grade and emblem tests and the ties; the
// hall of fame's grade names and colours.
#include <gtest/gtest.h>

#include "CRankHonorTableView.h"
#include "RankRules.h"

using namespace rankrules;

TEST(RankRules, SeasonPeriodDaysAndHours) {
    struct Case {
        int64_t left;
        int limit;
        int days, hours;
    };
    const Case cases[] = {
        {86400, 1, 0, 24},  // exactly one day counts as 0 days
        {86401, 1, 1, 0},   //
        {3 * 86400 + 5 * 3600, 1, 3, 5},
        {3 * 86400 + 5 * 3600, 0, 3, 77},  // no end-day limit: all hours
        {3599, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.left);
        const SeasonLeft r = SeasonPeriod(c.left, c.limit);
        EXPECT_EQ(r.days, c.days);
        EXPECT_EQ(r.hours, c.hours);
    }
}

TEST(RankRules, HallOfFameSeasonsWrapIntoThePreviousYear) {
    struct Case {
        int year, season, last, page;
        Season shown, request;
    };
    const Case cases[] = {
        {2026, 5, 12, 0, {2026, 4}, {2026, 4}},
        {2026, 1, 12, 0, {2025, 12}, {2025, 12}},  // season 1: the previous year's last season
        {2026, 3, 12, 3, {2025, 11}, {2025, 11}},  // base 2, page 3, 12 seasons last year
        {2026, 2, 12, 1, {2025, 12}, {2025, 12}},
        {2026, 1, 0, 0, {2024, 0}, {2025, 0}},  // no season last year: month_count 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.season * 100 + c.page);
        const Season shown = PageSeason(c.year, c.season, c.last, c.page);
        EXPECT_EQ(shown.year, c.shown.year);
        EXPECT_EQ(shown.season, c.shown.season);
        const Season req = LegendRequest(c.year, c.season, c.last, c.page);
        EXPECT_EQ(req.year, c.request.year);
        EXPECT_EQ(req.season, c.request.season);
    }
    EXPECT_EQ(BaseSeason(2026, 1, 12).year, 2025);
    EXPECT_EQ(BaseSeason(2026, 1, 12).season, 12);
}

TEST(RankRules, TeamworkNoticeBands) {
    for (int t : {0, 49, 57, 59, 67, 69, 77, 79}) EXPECT_TRUE(TeamworkNotice(t)) << t;
    for (int t : {50, 56, 60, 66, 70, 76, 80, 100}) EXPECT_FALSE(TeamworkNotice(t)) << t;
}

TEST(RankRules, MinutesUntilOpenCountUpToTheNextMinute) {
    const std::pair<int64_t, int> cases[] = {{0, 0}, {1, 1}, {60, 1}, {61, 2}};
    for (const auto& [seconds, minutes] : cases) EXPECT_EQ(MinutesUntilOpen(seconds), minutes) << seconds;
}

TEST(RankRules, GoldIconFramesByCount) {
    const std::pair<int, int> cases[] = {{99, 37},  {100, 38}, {299, 38}, {300, 39},
                                         {499, 39}, {500, 40}, {999, 40}, {1000, 41}};
    for (const auto& [count, frame] : cases) EXPECT_EQ(GoldIconFrame(count), frame) << count;
}

TEST(RankRules, NoGradeAndNoEmblemAreOneTestEach) {
    // Grades are held one below the value sent; the byte fields keep "none" as -1 (signed) or 255 (unsigned).
    EXPECT_FALSE(HasGrade(-1));
    EXPECT_FALSE(HasGrade(static_cast<int8_t>(255)));
    EXPECT_FALSE(HasGrade(6));
    EXPECT_TRUE(HasGrade(0));
    EXPECT_TRUE(HasGrade(5));
    EXPECT_FALSE(HasEmblem(-1));
    EXPECT_FALSE(HasEmblem(255));
    EXPECT_TRUE(HasEmblem(0));
    EXPECT_STREQ(GradeEffectFile(0), "grade_effect_bronze.ccbi");
    EXPECT_STREQ(GradeEffectFile(1), "grade_effect_silver.ccbi");
    EXPECT_STREQ(GradeEffectFile(2), "grade_effect_gold.ccbi");
    EXPECT_EQ(GradeEffectFile(3), nullptr);  // an emblem outside 0-2 selects no file
    EXPECT_EQ(GradeEffectFile(255), nullptr);
}

TEST(RankRules, TiedTopClubsShareAPlace) {
    struct Case {
        int32_t points[3];
        int frames[3];
    };
    const Case cases[] = {
        {{3000, 2500, 2000}, {0, 1, 2}},
        {{3000, 2500, 2500}, {0, 1, 1}},
        {{3000, 3000, 3000}, {0, 0, 0}},
        {{3000, 0, 0}, {0, 1, 2}},  // empty slots keep their own place
    };
    for (const Case& c : cases) {
        int frames[3];
        for (int i = 0; i < 3; ++i) {
            frames[i] = PlaceFrame(i, c.points, frames);
            EXPECT_EQ(frames[i], c.frames[i]) << i;
        }
    }
}

namespace {

TEST(HonorGrades, NamesAndColours) {
    const char* names[] = {"Rookie", "Amateur", "Semi Pro", "Pro", "World Class", "LEGEND"};
    for (int g = 0; g < 6; ++g) EXPECT_STREQ(CRankHonorTableView::GradeName(g), names[g]);
    EXPECT_STREQ(CRankHonorTableView::GradeName(6), "Rookie");
    EXPECT_STREQ(CRankHonorTableView::GradeName(-1), "Rookie");
    EXPECT_EQ(CRankHonorTableView::GradeColor(5).r, 255);
    EXPECT_EQ(CRankHonorTableView::GradeColor(5).g, 42);
}

}  // namespace
