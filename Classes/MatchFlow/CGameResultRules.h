#pragma once
// ---------------------------------------------------------------------------------------------------------------
// The plain rules of the result screen, kept apart from its nodes so that each can be checked on its own: the
// possession shares by thirds and lanes, the pass rate, the digits of the GP reels, the chance-card faces (the GP
// picture by amount, the grade and scout marks by pack class), where the three chance prizes lie once a card is
// chosen, the level thresholds of the experience bar and the help character's text choice.
// ---------------------------------------------------------------------------------------------------------------

#include <array>

struct tagRecordTeam;
struct tagRecordPlayer;
struct tagTeamInfo;

namespace result {

// Possession shares of both clubs by thirds (attacking, middle, defending), with the user's possession a.
struct tagThirdShares {
    int possession = 50;                 // a: the user's share of all third counters, rounded half up
    std::array<float, 3> own = {};       // the user's thirds; they add up to a
    std::array<float, 3> opponent = {};  // the opponent's thirds; they add up to 100 - a
};
// From the third counters of both clubs. No counter at all gives 50 / 50 with every third at 0. A middle third
// that the rounding up of the other two would push below 0 shows 0.
tagThirdShares ThirdShares(const int own[3], const int opponent[3]);

// Lane shares (left, centre, right) of one club; a club that never held the ball in open play shows 0 in each.
std::array<float, 3> LaneShares(const int lanes[3]);

// 50 + 50 x completed / tried in integers; 50 when no pass was tried.
int PassRate(int tried, int completed);

// The five digits of a GP gain for the reels, ten-thousands first (index 4) down to the units (index 0).
std::array<int, 5> ReelDigits(int gain);
// Content offset (y) where reel k (4 ten-thousands .. 0 units) stops for digit d; the reel spins longer for the
// higher digits.
float ReelOffset(int k, int digit);
double ReelSeconds(int k);

// "Item" frame of the GP chance card by the amount.
int GpCardFrame(int count);

// Grade and scout marks of a chance item by its pack class. `atChoice`: the faces refilled when a card is chosen
// (class 42 has a mark of its own only then).
struct tagClassMarks {
    bool grade_shown = false;
    int grade_frame = 0;
    int scout_frame = 0;
};
tagClassMarks ClassMarks(int packClass, bool atChoice);

// Which table entry each screen position shows once position `chosen` has taken the winning entry `winning`; r 0
// lays the two other entries in ascending order, r 1 in descending order, over the free positions.
std::array<int, 3> ArrangeCards(int chosen, int winning, int r);

// The experience bar's span for a level, from the level thresholds. `start` is the experience the level starts
// at, `next` the next level's; a level without a row, and the top level, count as the cap (no span).
struct tagLevelSpan {
    int start = 0;
    int next = 0;
    bool capped = false;  // no further level step; the bar stays empty
};
constexpr int kLevelCap = 60;
// Threshold lookup: the "Exp" of the "LevelUp" row of a level, or -1 when the row is missing.
using LevelExpFn = int (*)(int level);
tagLevelSpan LevelSpanOf(int level, LevelExpFn lookup);
// The game database's lookup.
int LevelExpFromDatabase(int level);
// Bar fraction 0..1 of an experience total within a span (0 for a capped span).
float LevelFraction(int experience, const tagLevelSpan& span);

// The help character's text: the first rule that holds over the match records of both clubs, drawing from the
// random stream where the rule has variants.
int HelpTextId(const tagRecordTeam records[2], const tagRecordPlayer players[2][18], const tagTeamInfo& own,
               const tagTeamInfo& opponent);

}  // namespace result
