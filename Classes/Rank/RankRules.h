#pragma once
// The rank league's small rules, kept apart from the screen so that each is one function over plain values: the
// season period's days and hours, the hall-of-fame seasons and request fields, the teamwork notice after a match,
// the minutes until the league opens, the reward icon frame, the grade and emblem tests and the grade effect's
// file. Engine thread only; no state.

#include <cstdint>

namespace rankrules {

constexpr int kGrades = 6;
constexpr int kNoEmblem = 255;  // the top clubs' unsigned emblem byte

// A held grade (signed; 255 read through int8_t is -1) names one of the six grades.
bool HasGrade(int grade);
// The own club's rank emblem (int8_t, -1 = none) or a top club's (uint8_t, 255 = none) names a rank emblem.
bool HasEmblem(int emblem);
// The grade-effect file of a rank emblem: "grade_effect_bronze.ccbi" (0), silver (1), gold (2); null otherwise.
const char* GradeEffectFile(int emblem);

struct SeasonLeft {
    int days;
    int hours;
};
// From leftranktime L: days = L / 86400 above 86400, else 0; hours of the rest when the end day has a limit,
// else L / 3600.
SeasonLeft SeasonPeriod(int64_t leftSeconds, int endDayLimit);

struct Season {
    int year;
    int season;
};
// The season before the current one.
Season BaseSeason(int seasonYear, int seasonCount, int lastSeasonCount);
// The season shown on hall-of-fame page n (one wrap into the previous year).
Season PageSeason(int seasonYear, int seasonCount, int lastSeasonCount, int page);
// The legend request fields (year, month_count) for page p; month_count 0 when the wrap gives no season.
Season LegendRequest(int seasonYear, int seasonCount, int lastSeasonCount, int page);

// The teamwork notice after a match: t <= 49, or 57-59, 67-69, 77-79.
bool TeamworkNotice(int teamwork);
// Minutes until the league opens, counted up to the next whole minute.
int MinutesUntilOpen(int64_t leftSeconds);
// The icon frame of a reward item: item 101000 by count, 37..41; -1 for any other item (its MainImage decides).
constexpr int kGoldItem = 101000;
int GoldIconFrame(int count);

// The place numeral frame of top-club entry i: a tie with the entry before shares its frame.
int PlaceFrame(int i, const int32_t* points, const int* framesBefore);

}  // namespace rankrules
