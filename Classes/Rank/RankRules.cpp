/*
 * Turns plain numbers from the ranking replies into what the screen shows or asks for: remaining
 * time, season numbers, icon frames and effect files. The functions keep no state, and results
 * depend on the arguments alone. PageSeason builds on BaseSeason; LegendRequest does the same
 * countdown in one step but answers season 0 where the wrap finds none.
 */
#include "RankRules.h"

namespace rankrules {

namespace {
constexpr int64_t kDay = 86400;
constexpr int64_t kHour = 3600;
}  // namespace

bool HasGrade(int grade) {
    return grade >= 0 && grade < kGrades;
}

bool HasEmblem(int emblem) {
    return emblem >= 0 && emblem != kNoEmblem;
}

const char* GradeEffectFile(int emblem) {
    switch (emblem) {
        case 0:
            return "grade_effect_bronze.ccbi";
        case 1:
            return "grade_effect_silver.ccbi";
        case 2:
            return "grade_effect_gold.ccbi";
        default:
            return nullptr;
    }
}

SeasonLeft SeasonPeriod(int64_t leftSeconds, int endDayLimit) {
    SeasonLeft r{0, 0};
    // Strictly above one day: exactly 86400 seconds give 0 days and, with a limit, 24 hours.
    if (leftSeconds > kDay) r.days = static_cast<int>(leftSeconds / kDay);
    if (endDayLimit > 0)
        r.hours = static_cast<int>((leftSeconds - r.days * kDay) / kHour);
    else
        r.hours = static_cast<int>(leftSeconds / kHour);
    return r;
}

Season BaseSeason(int seasonYear, int seasonCount, int lastSeasonCount) {
    Season s{seasonYear, seasonCount - 1};
    if (s.season <= 0) {
        s.year -= 1;
        s.season = lastSeasonCount;
    }
    return s;
}

// Season 3 of a year, page 3, 12 seasons last year: the base is 2, 2 - 3 = -1, which wraps to
// season 11 of the year before.
Season PageSeason(int seasonYear, int seasonCount, int lastSeasonCount, int page) {
    const Season base = BaseSeason(seasonYear, seasonCount, lastSeasonCount);
    Season s{base.year, base.season - page};
    if (s.season <= 0) {
        s.season += lastSeasonCount;
        s.year -= 1;
    }
    return s;
}

Season LegendRequest(int seasonYear, int seasonCount, int lastSeasonCount, int page) {
    const int m = seasonCount - page - 1;
    if (m > 0) return {seasonYear, m};
    const int wrapped = m + lastSeasonCount;
    return {seasonYear - 1, wrapped > 0 ? wrapped : 0};
}

bool TeamworkNotice(int t) {
    return t <= 49 || (t >= 57 && t <= 59) || (t >= 67 && t <= 69) || (t >= 77 && t <= 79);
}

// Adding 59 rounds up: 60 seconds give 1, 61 give 2 and 0 gives 0.
int MinutesUntilOpen(int64_t leftSeconds) {
    return static_cast<int>((leftSeconds + 59) / 60);
}

int GoldIconFrame(int count) {
    if (count >= 1000) return 41;
    if (count >= 500) return 40;
    if (count >= 300) return 39;
    if (count >= 100) return 38;
    return 37;
}

// Frames must be filled in order, since a tie copies its predecessor's. Points 50, 50, 50, 40 give
// frames 0, 0, 0, 3; entries with zero points do not tie.
int PlaceFrame(int i, const int32_t* points, const int* framesBefore) {
    if (i > 0 && points[i] != 0 && points[i] == points[i - 1]) return framesBefore[i - 1];
    return i;
}

}  // namespace rankrules
