// The product card's rules as tables: the product popup's class table against the grid's, the popup's bonus
// against the grid's unsigned tag bonus, the price texts and places, the cost tint and the GP product's picture.

#include <gtest/gtest.h>

#include <climits>

#include "ShopItemCard.h"

namespace {

using namespace shopcard;

// Expected marks for one class value from both callers. A grade frame is compared only where the
// grade is shown, so the 0 beside a false flag is filler and proves nothing about the frame a
// hidden grade gets.
struct ClassCase {
    int cls;
    bool popupGrade;
    int popupGradeFrame;
    int popupScout;
    bool gridGrade;
    int gridGradeFrame;
    int gridScout;
};

// One row per band edge of "Class", both callers side by side.
constexpr ClassCase kClassCases[] = {
    {INT_MIN, true, INT_MIN, INT_MIN, true, INT_MIN, INT_MIN},
    {0, true, 0, 0, true, 0, 0},
    {3, true, 3, 3, true, 3, 3},
    {4, false, 0, 4, false, 0, 4},
    {15, false, 0, 15, false, 0, 15},
    {16, true, 0, 0, true, 0, 0},
    {19, true, 3, 3, true, 3, 3},
    {20, true, 0, 16, true, 0, 16},
    {21, false, 0, 17, false, 0, 17},
    {25, false, 0, 21, false, 0, 21},
    {37, false, 0, 33, false, 0, 33},
    {38, true, 0, 0, true, 0, 0},
    {40, true, 2, 2, true, 2, 2},
    {41, true, 3, 3, true, 3, 3},
    {42, true, 3, 34, false, 0, 42},
    {43, false, 0, 43, false, 0, 43},
    {99, false, 0, 99, false, 0, 99},
};

// Both callers get the same class values, so a row shows directly where they part: only 42
// differs. There the popup keeps the grade at frame 3 with scout frame 34, while the grid hides
// the grade and passes 42 through. In the bands from 20 to 37 the scout frame is the class less 4,
// so 21 gives 17 and 37 gives 33. The INT_MIN row holds because the lowest band passes its value
// on unshifted.
TEST(ShopItemCardRules, ClassTablesOfThePopupAndTheGridAcrossEveryBand) {
    for (const ClassCase& c : kClassCases) {
        const ClassMarks popup = PopupClassMarks(c.cls);
        EXPECT_EQ(popup.gradeShown, c.popupGrade) << c.cls;
        if (c.popupGrade) {
            EXPECT_EQ(popup.gradeFrame, c.popupGradeFrame) << c.cls;
        }
        // The scout frame is compared in every row, even where the grade is hidden.
        EXPECT_EQ(popup.scoutFrame, c.popupScout) << c.cls;
        const ClassMarks grid = GridClassMarks(c.cls);
        EXPECT_EQ(grid.gradeShown, c.gridGrade) << c.cls;
        if (c.gridGrade) {
            EXPECT_EQ(grid.gradeFrame, c.gridGradeFrame) << c.cls;
        }
        EXPECT_EQ(grid.scoutFrame, c.gridScout) << c.cls;
    }
}

// Guards edits to the band tables. The first band must start at the lowest value, the last must
// end at the highest, and each band must start one past the end of the band before it. A gap or an
// overlap fails at the index of the later band.
TEST(ShopItemCardRules, ClassBandsCoverEveryValueWithoutOverlap) {
    auto check = [](const ClassBand* bands, std::size_t n) {
        EXPECT_EQ(bands[0].lo, kLowest);
        EXPECT_EQ(bands[n - 1].hi, kHighest);
        for (std::size_t i = 1; i < n; ++i) EXPECT_EQ(bands[i].lo, bands[i - 1].hi + 1) << i;
    };
    check(kPopupClassBands, sizeof kPopupClassBands / sizeof kPopupClassBands[0]);
    check(kGridClassBands, sizeof kGridClassBands / sizeof kGridClassBands[0]);
}

// One call's inputs and what the popup should make of them. In every row the shown count and the
// label value add up to the count, so the bonus is split off and never added on top.
struct BonusCase {
    int count, badge, shopBonus;
    int shownCount;
    bool bonusDia;
    bool label;
    int labelValue;
};

// Badges 4 to 8 stand for 10 to 30 percent on top of a base, and the shop bonus is added to that
// part. For 1100 with badge 4 and shop bonus 50, the badge part is 100, the label 150 and the
// shown count 950. With 5 and badge 4 the bonus rounds down to 0: bonusDia stays true but the
// label is dropped. Badges -1, 3 and 9 give no percentage, so only a shop bonus can set the flag
// there.
constexpr BonusCase kPopupBonus[] = {
    {110, 4, 0, 100, true, true, 10},  {115, 5, 0, 100, true, true, 15},   {120, 6, 0, 100, true, true, 20},
    {125, 7, 0, 100, true, true, 25},  {130, 8, 0, 100, true, true, 30},   {33, 4, 0, 30, true, true, 3},
    {7, 8, 0, 6, true, true, 1},       {5, 4, 0, 5, true, false, 0},       {1100, 4, 50, 950, true, true, 150},
    {100, -1, 20, 80, true, true, 20}, {100, -1, 0, 100, false, false, 0}, {100, 3, 0, 100, false, false, 0},
    {100, 9, 10, 90, true, true, 10},
};

TEST(ShopItemCardRules, PopupBonusRule) {
    for (const BonusCase& c : kPopupBonus) {
        const PopupBonus b = PopupBonusOf(c.count, c.badge, c.shopBonus);
        EXPECT_EQ(b.shownCount, c.shownCount) << c.count << "/" << c.badge << "/" << c.shopBonus;
        EXPECT_EQ(b.bonusDia, c.bonusDia) << c.count << "/" << c.badge;
        EXPECT_EQ(b.label, c.label) << c.count << "/" << c.badge;
        if (c.label) {
            EXPECT_EQ(b.labelValue, c.labelValue) << c.count << "/" << c.badge;
        }
    }
}

// The base is worked out first and the percentage taken from it, each division rounding down. For
// 33 with tag 4, 3300 / 110 is 30 and 10 percent of that is 3. For 1 with tag 8, 100 / 130 is
// already 0, so no bonus is left. Tags 3 and -1 give 0.
TEST(ShopItemCardRules, GridTagBonusInUnsignedArithmetic) {
    const struct {
        int count, tag;
        uint32_t bonus;
    } cases[] = {
        {110, 4, 10},
        {115, 5, 15},
        {120, 6, 20},
        {125, 7, 25},
        {130, 8, 30},
        {1, 8, 0},
        {33, 4, 3},
        {110, 3, 0},
        {110, -1, 0},
        // A negative count is read unsigned (4294967186) and its product with 100 wraps to 4294956296, which
        // gives 39045057 before and 3904505 after the percentage.
        {-110, 4, 3904505u},
    };
    for (const auto& c : cases) EXPECT_EQ(GridTagBonus(c.count, c.tag), c.bonus) << c.count << "/" << c.tag;
}

// Kinds 3 and 5 read the price as hundredths and print two decimals, so 99 becomes 0.99. The other
// kinds print whole numbers with separators.
TEST(ShopItemCardRules, PriceTextsPlacesAndCostTint) {
    const struct {
        int money, price;
        const char* text;
        float x;
    } prices[] = {
        {3, 1999, "19.99", 65},        {5, 1999, "19.99", 65},   {3, 600, "6.00", 65},
        {5, 99, "0.99", 65},           {3, 199, "1.99", 65},     {1, 1000000, "1,000,000", 72},
        {1, 999999, "999,999", 65},    {0, 12000, "12,000", 65}, {2, 1999, "1,999", 65},
        {4, 1234567, "1,234,567", 72}, {0, 0, "0", 65},
    };
    for (const auto& p : prices) {
        EXPECT_EQ(PriceText(p.money, p.price), p.text) << p.money << "/" << p.price;
        // The place depends on the number alone, not on the money kind: 999,999 stays at 65 and
        // 1,000,000 moves to 72.
        EXPECT_EQ(PriceX(p.price), p.x) << p.price;
    }
    for (int money = 0; money <= 5; ++money) {
        const CostLook look = CostLookOf(money);
        const bool orange = money == 2 || money == 3;
        const stage::Color3 tint = orange ? stage::Color3{255, 180, 0} : stage::Color3{255, 255, 255};
        EXPECT_EQ(look.color, tint) << money;
        EXPECT_EQ(look.y, orange ? 24 : 27) << money;
    }
}

// Each threshold is tested on both sides: 99 keeps frame 37 and 100 moves to 38, with further
// steps at 300, 500 and 1000.
TEST(ShopItemCardRules, GameMoneyPictureByCount) {
    const struct {
        int count, frame;
    } cases[] = {{0, 37}, {99, 37}, {100, 38}, {299, 38}, {300, 39}, {499, 39}, {500, 40}, {999, 40}, {1000, 41}};
    for (const auto& c : cases) EXPECT_EQ(GameMoneyItemFrame(c.count), c.frame) << c.count;
}

TEST(ShopItemCardRules, TabVariantsRunTheirStepsInOrder) {
    using S = CardStep;
    // None fills the unused slots and is compared too, so a step added to a tab fails here until
    // the table is updated.
    const S expected[kTabs][kMaxSteps] = {
        {S::Title, S::PackTab0, S::Lock, S::None},         {S::Lock, S::PackTab1, S::CountBonus, S::None},
        {S::Title, S::CountBonus, S::Lock, S::SubPicture}, {S::Title, S::CountBonus, S::Lock, S::None},
        {S::Title, S::CountBonus, S::Lock, S::None},
    };
    for (int t = 0; t < kTabs; ++t) {
        const CardVariant& v = kTabVariants[t];
        for (int s = 0; s < kMaxSteps; ++s) EXPECT_EQ(v.steps[s], expected[t][s]) << t << "/" << s;
        // Every tab of the item shop: the cost by pay kind, the base bonus, level label 103 and the grid's table.
        EXPECT_EQ(v.costFrame, kCostByPayKind) << t;
        EXPECT_TRUE(v.baseBonus) << t;
        EXPECT_EQ(v.levelTag, GRID_LEVEL) << t;
        EXPECT_FALSE(v.popupClassTable) << t;
    }
}

}  // namespace
