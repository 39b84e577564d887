// The home screens' plain rules as tables, without a screen: the attendance board's days, stamps, pictures and
// seventh-day bonus, the event list's formulas and its do-not-show-today stamp, the free-card countdown texts, the
// mailbox's text marks, the mission reward's GP pile and the month item's view states.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <vector>

#include "CEventUI.h"
#include "CHomeAttendanceTable.h"
#include "CHomeMonthItemTable.h"
#include "CHomeTimersTable.h"
#include "CPopupAttendanceGiftUI.h"
#include "CPopupMailUI.h"
#include "CPopupMissionUI.h"
#include "tabMailListInfo.h"

namespace {

using namespace home::attendance;
using Mail = CPopupMailUI;
using Mission = CPopupMissionUI;

// Builds a reward of type 2, which RewardAt below reports as REWARD_TYPE_ITEM. The braces fill
// type, seq and count in that order, so a change of the struct's field order would silently change
// what the tables mean.
tagAttendItem Item(int seq, int count) {
    return tagAttendItem{2, seq, count};
}
// Type 1 is the card reward; the middle value is then the card's id, and the count stays 1.
tagAttendItem Card(int cardId) {
    return tagAttendItem{1, cardId, 1};
}

// ---- the attendance board ----------------------------------------------------------------------------------------

TEST(AttendanceRules, DayStatesStampsAndTags) {
    // The day number counts the days checked in so far, so where today lies depends on the flag: 3
    // unchecked puts today at box 3, and 4 checked puts it at box 3 as well, because that day is
    // already counted. In the same way 6 unchecked and 7 checked both end on box 6, the last one.
    struct Case {
        int dayNumber;
        bool checked;
        eDayState states[kDays];
        bool stamps[kDays];
    };
    const eDayState P = DAY_PAST, T = DAY_TODAY, F = DAY_FUTURE;
    const Case cases[] = {
        {3, false, {P, P, P, T, F, F, F}, {true, true, true, false, false, false, false}},
        {4, true, {P, P, P, T, F, F, F}, {true, true, true, true, false, false, false}},
        {0, false, {T, F, F, F, F, F, F}, {false, false, false, false, false, false, false}},
        {6, false, {P, P, P, P, P, P, T}, {true, true, true, true, true, true, false}},
        {7, true, {P, P, P, P, P, P, T}, {true, true, true, true, true, true, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dayNumber);
        for (int i = 0; i < kDays; ++i) {
            const eDayState s = DayStateOf(i, c.dayNumber, c.checked);
            EXPECT_EQ(s, c.states[i]) << "box " << i;
            // A past box carries its stamp whatever the flag says, today's box only once it is
            // checked in, and a future box none.
            EXPECT_EQ(StampShown(s, c.checked), c.stamps[i]) << "box " << i;
            // The tag packs two values: the state is its last digit and the box index its
            // thousands, so box 4 gives 4 after the division by 1000. The digits between are not
            // pinned here.
            EXPECT_EQ(BoxTag(i, s) % 10, static_cast<int>(s));
            EXPECT_EQ(BoxTag(i, s) / 1000, i);
        }
    }
}

TEST(AttendanceRules, GameMoneyPicturesItemLooksAndTheShortTable) {
    // The counts stand on both sides of each border: the picture steps up at 100, 300, 500 and
    // 1000, so 299 still gives 38 and 300 gives 39.
    const int counts[][2] = {{99, 37}, {100, 38}, {299, 38}, {300, 39}, {499, 39}, {500, 40}, {999, 40}, {1000, 41}};
    for (const auto& c : counts) {
        EXPECT_EQ(GameMoneyFrame(c[0]), c[1]) << c[0];
        // Picture 39 is handed in for each count, yet the look takes the count's own frame: for
        // game money the count decides, and no grade frame is set (-1).
        const CPopupAttendanceGiftUI::ItemLook look = CPopupAttendanceGiftUI::ItemLookOf(kGameMoneyItem, c[0], 39);
        EXPECT_EQ(look.iconFrame, c[1]);
        EXPECT_EQ(look.gradeFrame, -1);
    }
    // For an ordinary item the icon is the picture number itself. Only pictures 13 to 16 carry a
    // grade, as picture - 13; the neighbours 12 and 17 give -1.
    const int pictures[][2] = {{12, -1}, {13, 0}, {14, 1}, {15, 2}, {16, 3}, {17, -1}, {0, -1}};
    for (const auto& p : pictures) {
        const CPopupAttendanceGiftUI::ItemLook look = CPopupAttendanceGiftUI::ItemLookOf(480013, 1, p[0]);
        EXPECT_EQ(look.iconFrame, p[0]);
        EXPECT_EQ(look.gradeFrame, p[1]) << p[0];
    }
    // Three entries for a board of seven days: a table may be shorter than the board, and the days
    // past its end must still read as no reward.
    const std::vector<tagAttendItem> shortTable = {Item(1, 1), tagAttendItem{3, 5, 5}, Card(2)};
    EXPECT_EQ(RewardAt(shortTable, 0).attendance_indemn_item_type, REWARD_TYPE_ITEM);
    EXPECT_EQ(RewardAt(shortTable, 1).attendance_indemn_item_type, REWARD_TYPE_NONE) << "an unknown type is none";
    EXPECT_EQ(RewardAt(shortTable, 2).attendance_indemn_item_type, REWARD_TYPE_CARD);
    // Indexes before the table, just past its end and past the board itself give an empty reward
    // instead of reading outside the vector.
    for (int k : {-1, 3, 6, 7}) EXPECT_EQ(RewardAt(shortTable, k).attendance_indemn_item_type, REWARD_TYPE_NONE) << k;
}

TEST(AttendanceRules, SeventhDayBonusAndClassMarks) {
    struct Bonus {
        int count, tag, shopBonus;
        bool dia;
        int total, shown;
    };
    // In these rows the shown count is the count less the total, and the shop bonus is part of the
    // total: 115 with tag 5 and bonus 10 gives 15 + 10 = 25, shown 90. The last row keeps a count
    // of 5 whole under the same tag, where taking 15 off would go below zero.
    const Bonus bonuses[] = {
        {115, 5, 0, true, 15, 100},  {115, 5, 10, true, 25, 90}, {110, 4, 0, true, 10, 100},
        {120, 6, 0, true, 20, 100},  {125, 7, 0, true, 25, 100}, {130, 8, 0, true, 30, 100},
        {100, -1, 0, false, 0, 100}, {100, 3, 20, true, 20, 80}, {5, 5, 0, true, 0, 5},
    };
    for (const Bonus& b : bonuses) {
        SCOPED_TRACE(testing::Message() << b.count << " tag " << b.tag << " bonus " << b.shopBonus);
        const SeventhDayBonus got = SeventhDayBonusOf(b.count, b.tag, b.shopBonus);
        EXPECT_EQ(got.bonusDia, b.dia);
        EXPECT_EQ(got.total, b.total);
        EXPECT_EQ(got.shownCount, b.shown);
    }
    struct Marks {
        int cls;
        bool grade;
        int gradeFrame, scout;
    };
    // Classes 0 to 3 show their own number as the grade. The rows 16 to 19 and 38 to 41 start
    // again at 0 for both frames, 20 has grade 0 with scout frame 16, and from 21 to 37 the scout
    // frame is the class less 4, as 37 - 4 = 33. The rows 42 and 50 keep the class as it is.
    const Marks marks[] = {{0, true, 0, 0},    {3, true, 3, 3},  {4, false, 0, 4},  {15, false, 0, 15},
                           {16, true, 0, 0},   {19, true, 3, 3}, {20, true, 0, 16}, {21, false, 0, 17},
                           {37, false, 0, 33}, {38, true, 0, 0}, {41, true, 3, 3},  {42, false, 0, 42},
                           {50, false, 0, 50}};
    for (const Marks& m : marks) {
        SCOPED_TRACE(m.cls);
        const shopcard::ClassMarks got = SeventhDayClassMarks(m.cls);
        EXPECT_EQ(got.gradeShown, m.grade);
        // Where no grade is shown its frame has no meaning; the 0 in those rows is a filler and is
        // not compared.
        if (m.grade) {
            EXPECT_EQ(got.gradeFrame, m.gradeFrame);
        }
        EXPECT_EQ(got.scoutFrame, m.scout);
    }
    EXPECT_NE(shopcard::PopupClassMarks(42).gradeShown, SeventhDayClassMarks(42).gradeShown)
        << "the product popup's table marks 42, the seventh day's does not";
}

// ---- the event list ----------------------------------------------------------------------------------------------

TEST(EventRules, ListFormulasTheDayStampAndTheLinks) {
    using namespace home::events;
    // A banner takes 145 points and the list adds 30: 5 * 145 + 30 = 755. An empty list has height
    // 0, without the 30.
    EXPECT_EQ(ListHeight(0), 0);
    EXPECT_EQ(ListHeight(1), 175);
    EXPECT_EQ(ListHeight(5), 755) << "below the 770-point view";
    EXPECT_EQ(BannerY(0, 5), 610) << "notice 0 on top";
    EXPECT_EQ(BannerY(4, 5), 30);
    // The stamp is month * 1000 + day, so the 3rd of April is 4003 and the 31st of November's row
    // below reads 11031.
    EXPECT_EQ(DayStamp(4, 3), 4003);
    const struct {
        int stored;
        int month;
        int day;
        bool ticked;
    } days[] = {{4003, 4, 3, true}, {4003, 4, 4, false}, {4003, 3, 3, false},
                {0, 0, 0, true},    {0, 4, 3, false},    {11031, 11, 31, true}};
    // A stamp of 0, nothing ticked yet, matches no real date; it equals only month 0 and day 0.
    for (const auto& t : days) EXPECT_EQ(TickedToday(t.stored, t.month, t.day), t.ticked) << t.stored;
    // The link words are matched exactly, case included; other text, an address among it, is no
    // link.
    EXPECT_TRUE(IsLinkNotice("TOTO"));
    EXPECT_TRUE(IsLinkNotice("CONTRACT"));
    EXPECT_FALSE(IsLinkNotice("toto"));
    EXPECT_FALSE(IsLinkNotice("http://files.example/big.png"));
}

// ---- the free-card timers ----------------------------------------------------------------------------------------

TEST(FreeTimerRules, TicksCountdownTextsAndPackKinds) {
    using namespace home::freetimer;
    // A frame's time is rounded to the nearest second, a half going up: 0.5 gives 1 and 1.49 still
    // gives 1.
    const struct {
        float dt;
        int64_t seconds;
    } ticks[] = {{0.0f, 0}, {0.4f, 0}, {0.5f, 1}, {1.0f, 1}, {1.49f, 1}, {2.6f, 3}};
    for (const auto& t : ticks) EXPECT_EQ(WholeSeconds(t.dt), t.seconds) << t.dt;

    // The leading part does not wrap: 3661 s is 61:01 in minutes, and 360000 s is 100:00:00 in
    // hours, with no days split off. Shorter parts are padded to two digits.
    const struct {
        int64_t seconds;
        const char* minutes;
        const char* hours;
    } texts[] = {{0, "00:00", "00:00:00"},        {59, "00:59", "00:00:59"},    {61, "01:01", "00:01:01"},
                 {3661, "61:01", "01:01:01"},     {6000, "100:00", "01:40:00"}, {86399, "1439:59", "23:59:59"},
                 {360000, "6000:00", "100:00:00"}};
    for (const auto& t : texts) {
        EXPECT_EQ(MinutesText(t.seconds), t.minutes) << t.seconds;
        EXPECT_EQ(HoursText(t.seconds), t.hours) << t.seconds;
    }

    // Main images 42 and 43 have kinds of their own, whatever the class; for the other images the
    // kind is the class.
    const struct {
        int mainImage;
        int cls;
        int kind;
    } packs[] = {{42, 5, 80}, {43, 5, 81}, {7, 6, 6}, {40, 3, 3}, {0, 0, 0}};
    for (const auto& p : packs) EXPECT_EQ(PackKindOf(p.mainImage, p.cls), p.kind) << p.mainImage;

    EXPECT_STREQ(kFreeDraws[0].button, "55Lv_Card");
    EXPECT_EQ(kFreeDraws[0].cardKind, 2);
    EXPECT_EQ(kFreeDraws[0].itemId, 221000);
    EXPECT_STREQ(kFreeDraws[1].button, "70Lv_Card");
    EXPECT_EQ(kFreeDraws[1].cardKind, 1);
    EXPECT_EQ(kFreeDraws[1].itemId, 252000);
}

// ---- the mailbox and the missions --------------------------------------------------------------------------------

TEST(MailText, MarksAreFilledByTheMailId) {
    // A gift of 12,345 of item 302000 from "Rovers".
    tabMailListInfo post{};
    post.db_seq = 1;
    post.post_kind = 1;
    post.kind = 1;
    post.item_seq = 3;
    post.item_id = 302000;
    post.item_amount = 12345;
    post.leftday = 1;
    std::snprintf(post.friend_team_name, sizeof post.friend_team_name, "%s", "Rovers");
    // The mail id decides which marks are filled: 10 puts the item's name first, 20 and 30 the
    // sender and the amount with its thousands separator, 50, 60 and 90 the sender alone, and 70
    // nothing. A mark with no value stays in the text as it is.
    struct Case {
        int mailId;
        const char* want;
    } cases[] = {{10, "Ball: #[] / #[]"},   {20, "Rovers: 12,345 / #[]"}, {30, "Rovers: 12,345 / #[]"},
                 {50, "Rovers: #[] / #[]"}, {60, "Rovers: #[] / #[]"},    {90, "Rovers: #[] / #[]"},
                 {70, "#[]: #[] / #[]"}};
    for (const Case& c : cases) {
        post.mail_id = c.mailId;
        EXPECT_EQ(Mail::FillMailText("#[]: #[] / #[]", post, "Ball"), c.want) << c.mailId;
    }
    post.mail_id = 20;
    EXPECT_EQ(Mail::FillMailText("no marks", post, "Ball"), "no marks");
}

TEST(MissionRewardFrame, TheGpPileGrowsWithTheAmount) {
    const struct {
        int count, frame;
    } cases[] = {{0, 37}, {99, 37}, {100, 38}, {299, 38}, {300, 39}, {500, 40}, {999, 40}, {1000, 41}, {5000, 41}};
    for (const auto& c : cases) EXPECT_EQ(Mission::ItemFrame(101000, c.count), c.frame) << c.count;
}

// ---- the month item ----------------------------------------------------------------------------------------------

TEST(MonthItemRules, ViewStatesAndTheirRows) {
    using namespace home::monthitem;
    // The first value is the month item's check, the second whether today's share was taken. The
    // second counts only while the first is 1: 1/0 gives view 1 and 1/1 gives view 2, but 2 gives
    // view 3 either way, and an unknown 3 falls back to view 0.
    const int views[][3] = {{0, 0, 0}, {0, 1, 0}, {1, 0, 1}, {1, 1, 2}, {2, 0, 3}, {2, 1, 3}, {3, 0, 0}};
    for (const auto& v : views) EXPECT_EQ(ViewOf(v[0], v[1]), v[2]) << v[0] << "/" << v[1];
    // Comparing addresses also shows that no two rows share a view: with a duplicate, one of the
    // two would find the other.
    for (const tagMonthTabRow& row : kMonthTabRows) EXPECT_EQ(MonthTabRow(row.view), &row);
    EXPECT_EQ(MonthTabRow(4), nullptr);
    for (const tagMonthPopupRow& row : kMonthPopupRows) EXPECT_EQ(MonthPopupRow(row.view), &row);
    EXPECT_EQ(MonthPopupRow(3), nullptr) << "the popup has no pending view";
    // The frames come in pairs, 2 * index for the plain caption and one more for the flagged one.
    const int captions[][3] = {{0, 0, 1}, {1, 2, 3}, {2, 4, 5}};
    for (const auto& c : captions) {
        EXPECT_EQ(CaptionFrame(c[0], false), c[1]);
        EXPECT_EQ(CaptionFrame(c[0], true), c[2]);
    }
}

}  // namespace
