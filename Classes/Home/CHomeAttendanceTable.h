#pragma once
// The attendance board's rules as data: the state of a day box, the box and label colours, the game-money
// item's picture by count, the seventh-day card's grade marks by "Class" and its bonus by "Tag", and the reward
// of a day read with the table's bound.

#include <cstddef>
#include <vector>

#include "ShopItemCard.h"
#include "stage/Geometry.h"
#include "tagAttendItem.h"

namespace home {
namespace attendance {

constexpr int kDays = 7;
constexpr int kGameMoneyItem = 101000;

enum eRewardType {
    REWARD_TYPE_NONE = 0,
    REWARD_TYPE_CARD = 1,
    REWARD_TYPE_ITEM = 2,
};

// The state of a day box; its number is the box's frame and the last digit of its tag.
enum eDayState {
    DAY_FUTURE = 0,
    DAY_PAST = 1,
    DAY_TODAY = 2,
};
constexpr int kPressedBoxFrame = 3;

// Days done before today: the day number less today's check-in once it is done.
constexpr int DaysDone(int dayNumber, bool checkedToday) {
    return dayNumber - (checkedToday ? 1 : 0);
}
constexpr eDayState DayStateOf(int boxIndex, int dayNumber, bool checkedToday) {
    const int done = DaysDone(dayNumber, checkedToday);
    return boxIndex < done ? DAY_PAST : boxIndex == done ? DAY_TODAY : DAY_FUTURE;
}
// The stamp shows on past days, and on today once its check-in is done.
constexpr bool StampShown(eDayState state, bool checkedToday) {
    return state == DAY_PAST || (state == DAY_TODAY && checkedToday);
}
constexpr int BoxTag(int boxIndex, eDayState state) {
    return 1000 * boxIndex + static_cast<int>(state);
}

// Name and caption colour of a day box, by eDayState.
constexpr stage::Color3 kStateColours[] = {{47, 89, 124}, {0, 174, 255}, {255, 255, 255}};
constexpr stage::Color3 kSeventhCaptionToday{0, 210, 255};
constexpr stage::Color3 kSeventhCaptionOther{47, 89, 124};
constexpr stage::Color3 kBoardNoteColour{80, 195, 255};
constexpr stage::Color3 kSeventhNameColour{255, 255, 255};
constexpr stage::Color3 kBonusColour{120, 238, 255};

// Positions of a box's labels, in three columns of 140 points.
constexpr stage::Point NameLabelAt(int boxIndex) {
    return stage::Point(145 + 140 * (boxIndex % 3), 522 - 140 * (boxIndex / 3));
}
constexpr stage::Point CaptionAt(int boxIndex) {
    return stage::Point(103 + 140 * (boxIndex % 3), 629 - 140 * (boxIndex / 3));
}

// The game-money item's picture by its count, largest first.
struct CountFrame {
    int atLeast;
    int frame;
};
constexpr CountFrame kGameMoneyFrames[] = {{1000, 41}, {500, 40}, {300, 39}, {100, 38}, {0, 37}};
constexpr int GameMoneyFrame(int count) {
    for (const CountFrame& f : kGameMoneyFrames)
        if (count >= f.atLeast) return f.frame;
    return kGameMoneyFrames[sizeof(kGameMoneyFrames) / sizeof(kGameMoneyFrames[0]) - 1].frame;
}

// The seventh-day card's marks by "Class" (a table of its own: 42 and above show no grade).
using shopcard::ClassBand;
using shopcard::kHighest;
using shopcard::kLowest;
using shopcard::kNoFixed;
constexpr ClassBand kSeventhDayClassBands[] = {
    {kLowest, 3, true, kNoFixed, 0, kNoFixed, 0},    {4, 15, false, kNoFixed, 0, kNoFixed, 0},
    {16, 19, true, kNoFixed, 16, kNoFixed, 16},      {20, 20, true, 0, 0, 16, 0},
    {21, 37, false, kNoFixed, 0, kNoFixed, 4},       {38, 41, true, kNoFixed, 38, kNoFixed, 38},
    {42, kHighest, false, kNoFixed, 0, kNoFixed, 0},
};
inline shopcard::ClassMarks SeventhDayClassMarks(int cls) {
    return shopcard::MarksOf(kSeventhDayClassBands, sizeof(kSeventhDayClassBands) / sizeof(kSeventhDayClassBands[0]),
                             cls);
}

// The bonus percentage of a "Tag".
struct TagPercent {
    int tag;
    int percent;
};
constexpr TagPercent kTagPercents[] = {{4, 10}, {5, 15}, {6, 20}, {7, 25}, {8, 30}};
constexpr int TagPercentOf(int tag) {
    for (const TagPercent& t : kTagPercents)
        if (t.tag == tag) return t.percent;
    return 0;
}
// Pictures above this one get no shop bonus.
constexpr int kLastBonusPicture = 7;

// The seventh-day card's count and bonus: the count carries the bonus already.
struct SeventhDayBonus {
    bool bonusDia = false;
    int total = 0;  // the bonus label's "+%d"; the label is hidden at 0
    int shownCount = 0;
};
constexpr SeventhDayBonus SeventhDayBonusOf(int count, int tag, int shopBonus) {
    SeventhDayBonus b;
    const int p = TagPercentOf(tag);
    int extra = 0;
    if (p != 0) {
        b.bonusDia = true;
        extra = count * 100 / (100 + p) * p / 100;
    } else {
        b.bonusDia = shopBonus != 0;
    }
    b.total = extra + shopBonus;
    b.shownCount = count - b.total;
    return b;
}

// The reward of day index k. A day the table does not reach, or a type other than a card or an item, is no
// reward.
inline tagAttendItem RewardAt(const std::vector<tagAttendItem>& rewards, int k) {
    if (k < 0 || static_cast<std::size_t>(k) >= rewards.size()) return tagAttendItem{0, 0, 0};
    tagAttendItem r = rewards[static_cast<std::size_t>(k)];
    if (r.attendance_indemn_item_type != REWARD_TYPE_CARD && r.attendance_indemn_item_type != REWARD_TYPE_ITEM)
        r.attendance_indemn_item_type = REWARD_TYPE_NONE;
    return r;
}

}  // namespace attendance
}  // namespace home
