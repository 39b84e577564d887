/*
 * Calculates the figures behind the result screen: shares and ratings from the match counts, reel
 * digits and offsets, card frames and places, experience spans, and the choice of the help text.
 * Callers pass counts and records in and get plain values back. Two functions reach outside:
 * LevelExpFromDatabase queries the level table, and HelpTextId seeds and draws random numbers.
 * LevelSpanOf takes its lookup as a parameter, and LevelFraction then measures a total against the
 * span it returns.
 */
#include "CGameResultRules.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <string>

#include "ModelTypes.h"
#include "Rand.h"
#include "ZKSQLiteHelper.h"
#include "stage/Array.h"
#include "stage/Clock.h"
#include "stage/Dict.h"
#include "tagRecordPlayer.h"
#include "tagRecordTeam.h"
#include "tagTeamInfo.h"

namespace result {

namespace {

// ceil(counter x 100 / total) for counters of 0 and above.
int CeilShare(int counter, int total) {
    // One of 3 gives (100 + 2) / 3 = 34. Three such shares add up to 102, which ThirdShares evens
    // out in its middle thirds. The long long keeps counter x 100 from overflowing.
    if (total <= 0 || counter <= 0) return 0;
    return static_cast<int>((static_cast<long long>(counter) * 100 + total - 1) / total);
}

// Grade and scout marks by pack class: rows of [first, last] classes.
struct tagClassRow {
    int first;
    int last;
    bool grade_shown;
    int grade_base;   // grade frame = class - base (shown rows)
    int scout_base;   // scout frame = class - scout_base, or a fixed frame below
    int scout_fixed;  // -1: use scout_base
};
// The first row that fits is used. Class 17 has grade frame 1 and scout frame 1, class 20 no grade
// and the fixed scout frame 16, class 25 no grade and scout frame 21.
constexpr tagClassRow kClassRows[] = {
    {0, 3, true, 0, 0, -1},    {16, 19, true, 16, 16, -1}, {20, 20, false, 0, 0, 16},
    {21, 37, false, 0, 4, -1}, {38, 41, true, 38, 38, -1},
};

// The help character's texts.
constexpr int kHelpLostPossession[6] = {3001004, 3001015, 3001016, 3001017, 3001018, 3001019};

int StarterPassRatings(const tagRecordPlayer players[18]) {
    int sum = 0;
    for (int i = 0; i < SQUAD_STARTERS; ++i) {
        const tagRecordPlayer& p = players[i];
        // Whole division: 8 of 12 passes give 400 / 12 + 50 = 83. A starter without a pass counts
        // as 50, the same as one whose passes all failed.
        sum += p.m_nPass != 0 ? 50 * p.m_nPassSuccess / p.m_nPass + 50 : 50;
    }
    return sum;
}

int LinePower(const tagTeamInfo& team, int line) {
    int sum = 0;
    for (int i = 0; i < SQUAD_STARTERS && i < static_cast<int>(team.squad.size()); ++i)
        if (team.GetPlayerEntryPos(i) == line) sum += team.GetPlayerPower(i, STAT_TYPE_POSITION, -1);
    return sum;
}

}  // namespace

tagThirdShares ThirdShares(const int own[3], const int opponent[3]) {
    tagThirdShares s;
    int mine = 0;
    int total = 0;
    for (int k = 0; k < 3; ++k) {
        mine += own[k];
        total += own[k] + opponent[k];
    }
    if (total > 0) {
        // With own counts 1, 1, 1 and opposing counts 1, 1, 2, possession is 3 of 7, rounded to
        // 43. The outer own shares round up to 15 each, so the middle gets 13; the opponent gets
        // 15, 13 and 29, and all six add up to 100.
        const float u = static_cast<float>(mine) * 100.0f / static_cast<float>(total);
        s.possession = static_cast<int>(std::floor(u + 0.5f));
    }
    const int a = s.possession;
    for (int k = 0; k < 3; ++k) {
        s.own[k] = static_cast<float>(CeilShare(own[k], total));
        s.opponent[k] = static_cast<float>(CeilShare(opponent[k], total));
    }
    // The middle thirds take what the rounding left; never below 0.
    s.own[1] = std::max(0.0f, static_cast<float>(a) - s.own[0] - s.own[2]);
    s.opponent[1] = std::max(0.0f, static_cast<float>(100 - a) - s.opponent[0] - s.opponent[2]);
    return s;
}

std::array<float, 3> LaneShares(const int lanes[3]) {
    const int sum = lanes[0] + lanes[1] + lanes[2];
    if (sum <= 0) return {0.0f, 0.0f, 0.0f};
    const float left = static_cast<float>(lanes[0]) * 100.0f / static_cast<float>(sum);
    const float centre = static_cast<float>(lanes[1]) * 100.0f / static_cast<float>(sum);
    // Left and centre stay unrounded, while the right share is what their rounded values leave of
    // 100: counts of 1, 1, 1 give 33.3, 33.3 and 34.
    const float right = (100.0f - std::floor(left + 0.5f)) - std::floor(centre + 0.5f);
    return {left, centre, right};
}

int PassRate(int tried, int completed) {
    if (tried == 0) return 50;
    return 50 + 50 * completed / tried;
}

std::array<int, 5> ReelDigits(int gain) {
    std::array<int, 5> d = {0, 0, 0, 0, 0};
    if (gain <= 0) return d;
    // Index 0 holds the units: 12345 gives 5, 4, 3, 2, 1.
    d[4] = std::max(0, gain / 10000);
    int r = gain - 10000 * d[4];
    d[3] = std::max(0, r / 1000);
    r -= 1000 * d[3];
    d[2] = std::max(0, r / 100);
    r -= 100 * d[2];
    d[1] = std::max(0, r / 10);
    d[0] = r - 10 * d[1];
    return d;
}

float ReelOffset(int k, int digit) {
    // The digit's cell comes after k + 1 full turns of ten cells, so digit 7 in the units rests at
    // -54 x 17 = -918.
    return -54.0f * static_cast<float>(digit + 10 * (k + 1));
}

double ReelSeconds(int k) {
    return 0.5 + 0.1 * k;
}

int GpCardFrame(int count) {
    if (count >= 1000) return 41;
    if (count >= 500) return 40;
    if (count >= 300) return 39;
    if (count >= 100) return 38;
    return 37;
}

tagClassMarks ClassMarks(int packClass, bool atChoice) {
    tagClassMarks m;
    if (atChoice && packClass == 42) {
        m.grade_shown = true;
        m.grade_frame = 3;
        m.scout_frame = 34;
        return m;
    }
    for (const tagClassRow& row : kClassRows) {
        if (packClass < row.first || packClass > row.last) continue;
        m.grade_shown = row.grade_shown;
        m.grade_frame = row.grade_shown ? packClass - row.grade_base : 0;
        m.scout_frame = row.scout_fixed >= 0 ? row.scout_fixed : packClass - row.scout_base;
        return m;
    }
    // A class outside the rows, such as 5, is its own scout frame; so is 42 when not at the
    // choice.
    m.scout_frame = packClass;
    return m;
}

std::array<int, 3> ArrangeCards(int chosen, int winning, int r) {
    std::array<int, 3> map = {-1, -1, -1};
    if (chosen < 0 || chosen > 2 || winning < 0 || winning > 2) return {0, 1, 2};
    // The map goes from place to entry. With chosen 2, winning 0 and r 1, place 2 gets entry 0,
    // the others 1 and 2 are swapped, and the result is 2, 1, 0.
    map[chosen] = winning;
    int others[2];
    int n = 0;
    for (int e = 0; e < 3; ++e)
        if (e != winning) others[n++] = e;
    if (r == 1) std::swap(others[0], others[1]);
    n = 0;
    for (int p = 0; p < 3; ++p)
        if (map[p] == -1) map[p] = others[n++];
    return map;
}

tagLevelSpan LevelSpanOf(int level, LevelExpFn lookup) {
    tagLevelSpan span;
    const int start = lookup(level);
    if (level >= kLevelCap) {
        span.start = (start < 0 ? 0 : start) - 1;
        span.next = span.start + 1;
        span.capped = true;
        return span;
    }
    const int next = lookup(level + 1);
    if (start < 0 || next < 0 || next <= start) {
        // A level without its row counts as the cap: no span to divide by.
        span.start = start < 0 ? 0 : start;
        span.next = span.start;
        span.capped = true;
        return span;
    }
    span.start = start;
    span.next = next;
    return span;
}

int LevelExpFromDatabase(int level) {
    stage::Dict* where = stage::Dict::create();
    where->setString("Level", std::to_string(level));
    stage::Array* rows = ZKSQLiteHelper::selectQuery("GameData.sqlite", "LevelUp", where, "rowid", true);
    if (!rows || rows->empty()) return -1;
    stage::Dict* row = rows->at<stage::Dict>(0);
    // -1 stands for no threshold, which LevelSpanOf turns into a capped span.
    if (!row || row->has("query_result") || !row->has("Exp")) return -1;
    return row->valueForKey("Exp")->intValue();
}

float LevelFraction(int experience, const tagLevelSpan& span) {
    if (span.capped || span.next <= span.start) return 0.0f;
    const float f = static_cast<float>(experience - span.start) / static_cast<float>(span.next - span.start);
    return std::min(1.0f, std::max(0.0f, f));
}

int HelpTextId(const tagRecordTeam records[2], const tagRecordPlayer players[2][18], const tagTeamInfo& own,
               const tagTeamInfo& opponent) {
    int mine = 0;
    int total = 0;
    for (int k = 0; k < 3; ++k) {
        mine += records[0].m_nThird[k];
        total += records[0].m_nThird[k] + records[1].m_nThird[k];
    }
    const int p = total > 0 ? static_cast<int>(std::lround(100.0 * mine / total)) : 50;
    const int q = 100 - p;

    const int ownPass = StarterPassRatings(players[0]);
    const int oppPass = StarterPassRatings(players[1]);
    int tired = 0;
    for (int i = 0; i < SQUAD_STARTERS && i < static_cast<int>(own.squad.size()); ++i)
        if (own.squad[static_cast<std::size_t>(i)].player_condition <= CONDITION_NORMAL) ++tired;

    // The seed changes once a second, so two calls within the same second on the same records give
    // the same text.
    SeedRand(static_cast<long>(stage::Clock::nowSeconds()));
    // The first rule that fits gives the text, so the order is the priority: possession, passing,
    // the line_count comparison, team work, tired starters, then line power.
    if (p < q) return kHelpLostPossession[Rand(6)];
    if (oppPass > ownPass) return Rand(10) % 2 == 1 ? 3001005 : 3001006;
    if (own.line_count[3] < opponent.line_count[3]) return 3001007;
    if (own.team_work <= 90) return Rand(10) % 2 == 1 ? 3001008 : 3001009;
    if (tired > 2) return 3001010;
    if (LinePower(opponent, POS_FW) > LinePower(own, POS_DF)) return Rand(10) % 2 == 1 ? 3001011 : 3001012;
    return LinePower(opponent, POS_DF) > LinePower(own, POS_FW) ? 3001013 : 3001014;
}

}  // namespace result
