// The market's rules without a screen: record mappings, list offsets, row looks, touch bands, skill icons and the
// sale-price field's texts (prefill, the end-of-typing table, the minimum raised to a whole hundred).
#include <gtest/gtest.h>

#include "CMarketRules.h"

namespace {

// Record lists hold their rows in reverse: the record is rows - 1 - n, so row 0 of 3 offers is
// record 2 and row 2 is record 0. The catalogue keeps its order and gives n back unchanged.
// Reserves use the reversed count plus 18, the squad index of the first reserve, so row 0 of 3 is
// 18 + 3 - 1 - 0 = 20.
TEST(CMarketRules, RowsMapToRecordsByList) {
    struct Case {
        eMarketList list;
        int rows, n, record;
    };
    const Case cases[] = {
        {MARKET_LIST_RECOMMEND, 1, 0, 0},
        {MARKET_LIST_RECOMMEND, 3, 0, 2},
        {MARKET_LIST_RECOMMEND, 3, 2, 0},
        {MARKET_LIST_RECOMMEND, 5, 4, 0},
        {MARKET_LIST_SEARCH, 5, 1, 3},
        {MARKET_LIST_OWN_SALE, 3, 0, 2},
        {MARKET_LIST_CATALOGUE, 5, 0, 0},
        {MARKET_LIST_CATALOGUE, 5, 4, 4},
        {MARKET_LIST_RESERVE, 1, 0, 18},
        {MARKET_LIST_RESERVE, 3, 0, 20},
        {MARKET_LIST_RESERVE, 3, 2, 18},
        {MARKET_LIST_RESERVE, 5, 4, 18},
        // Outside the list: no record.
        {MARKET_LIST_RECOMMEND, 3, 3, -1},
        {MARKET_LIST_RESERVE, 2, 2, -1},
        {MARKET_LIST_CATALOGUE, 0, 0, -1},
        {MARKET_LIST_OWN_SALE, 3, -1, -1},
        {MARKET_LIST_NONE, 3, 0, -1},
    };
    // The cases outside a list cover n equal to rows, a negative n, an empty list and the list
    // NONE. Each must give -1, so a caller has to test the result before using it as an index.
    for (const Case& c : cases)
        EXPECT_EQ(CMarketRules::RecordIndex(c.list, c.rows, c.n), c.record)
            << "list " << c.list << " rows " << c.rows << " n " << c.n;
}

// The base offset is the window height less 160 for each row. It is negative once the rows are
// taller than the window: 457 - 480 = -23 for three search results, but 598 - 160 = 438 for one
// own sale. The recommended offers count one point less than the height passed in, 437 for 438.
TEST(CMarketRules, ListsOpenAtTheirBaseOrRestoreTheSavedOffset) {
    EXPECT_EQ(CMarketRules::BaseOffset(MARKET_LIST_RECOMMEND, 438, 3), 437 - 480);
    EXPECT_EQ(CMarketRules::BaseOffset(MARKET_LIST_SEARCH, 457, 3), 457 - 480);
    EXPECT_EQ(CMarketRules::BaseOffset(MARKET_LIST_OWN_SALE, 598, 1), 438);
    struct Case {
        eMarketList list;
        int h, rows, saved, shown;
    };
    // With enough rows a saved offset is kept only from the base upward: for three offers the base
    // is -43, so -20 stays, while -500 with five rows is raised to 437 - 800 = -363. A saved -1
    // gives the base although it lies above it, so -1 works as the mark for no saved position and
    // can't be restored as a real offset.
    const Case cases[] = {
        // Tab 0 and search step 2: below 3 rows the base.
        {MARKET_LIST_RECOMMEND, 438, 2, -100, 437 - 320},
        {MARKET_LIST_RECOMMEND, 438, 3, -20, -20},
        {MARKET_LIST_RECOMMEND, 438, 3, -1, 437 - 480},
        {MARKET_LIST_RECOMMEND, 438, 5, -500, 437 - 800},  // below the base: the base
        {MARKET_LIST_SEARCH, 457, 3, -10, -10},
        // Tabs 2 and 3: below 4 rows the base.
        {MARKET_LIST_RESERVE, 530, 3, -10, 530 - 480},
        {MARKET_LIST_RESERVE, 530, 4, -10, -10},
        {MARKET_LIST_OWN_SALE, 598, 4, -1, 598 - 640},
        // The card list keeps what was saved.
        {MARKET_LIST_CATALOGUE, 532, 1, -900, -900},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CMarketRules::RestoreOffset(c.list, c.h, c.rows, c.saved), c.shown)
            << "list " << c.list << " rows " << c.rows << " saved " << c.saved;
}

// The first argument is the tab, not the list. The limit follows from the 160-point rows: three
// rows take 480, more than the 438 of tab 0 but less than the 530 and 598 of tabs 2 and 3, which
// need a fourth row (640) before there is anything to scroll.
TEST(CMarketRules, ScrollingByTabAndRows) {
    EXPECT_TRUE(CMarketRules::Scrolls(0, 3));
    EXPECT_FALSE(CMarketRules::Scrolls(0, 2));
    EXPECT_TRUE(CMarketRules::Scrolls(1, 3));
    EXPECT_FALSE(CMarketRules::Scrolls(3, 3));
    EXPECT_TRUE(CMarketRules::Scrolls(3, 4));
    EXPECT_FALSE(CMarketRules::Scrolls(2, 3));
}

TEST(CMarketRules, RowLookByListAndStatus) {
    struct Case {
        const char* what;
        eMarketList list;
        int attrib, saleCount, status;
        tagMarketRowLook look;
    };
    // The braces fill tagMarketRowLook by position, so a field added or moved in that struct
    // shifts these values without a compile error wherever the types still convert. For a reserve,
    // attrib 1 and a sale count of 0 both lock the row and hide its button, but with different
    // button and caption frames. For an own sale the status picks the caption: 6 for status 1, 12
    // for status 2.
    const Case cases[] = {
        {"offer", MARKET_LIST_RECOMMEND, 0, 3, 0, {2, 4, 0, -1, true, false, true, false, true}},
        {"offer of a card", MARKET_LIST_SEARCH, 0, 3, 0, {2, 4, 0, -1, true, false, true, false, true}},
        {"catalogue card", MARKET_LIST_CATALOGUE, 0, 0, 0, {0, 0, 0, -1, true, false, false, false, false}},
        {"reserve not for sale", MARKET_LIST_RESERVE, 1, 3, 0, {0, 2, 1, 10, false, true, false, false, true}},
        {"reserve for sale", MARKET_LIST_RESERVE, 0, 3, 0, {0, 2, 0, -1, true, false, false, false, true}},
        {"reserve sold out", MARKET_LIST_RESERVE, 0, 0, 0, {2, 10, 1, 10, false, true, false, false, true}},
        {"own sale on sale", MARKET_LIST_OWN_SALE, 0, 3, 0, {2, 8, 0, -1, true, false, true, true, true}},
        {"own sale sold", MARKET_LIST_OWN_SALE, 0, 3, 1, {0, 6, 0, -1, true, false, true, true, true}},
        {"own sale ended", MARKET_LIST_OWN_SALE, 0, 3, 2, {0, 12, 1, 10, true, false, true, true, true}},
    };
    for (const Case& c : cases) {
        // The record is zeroed first, so the look can depend only on the list and the three fields
        // set below.
        tagPlayerInfo r{};
        r.player_attrib = static_cast<int8_t>(c.attrib);
        r.limit_sale_player_cnt = static_cast<int8_t>(c.saleCount);
        r.sale_status = c.status;
        const tagMarketRowLook got = CMarketRules::RowLook(c.list, r);
        SCOPED_TRACE(c.what);
        EXPECT_EQ(got.button, c.look.button);
        EXPECT_EQ(got.caption, c.look.caption);
        EXPECT_EQ(got.panel, c.look.panel);
        EXPECT_EQ(got.panelZ, c.look.panelZ);
        EXPECT_EQ(got.buttonShown, c.look.buttonShown);
        EXPECT_EQ(got.lock, c.look.lock);
        EXPECT_EQ(got.price, c.look.price);
        EXPECT_EQ(got.saleStatus, c.look.saleStatus);
        EXPECT_EQ(got.saleCount, c.look.saleCount);
    }
}

TEST(CMarketRules, PressBands) {
    struct Case {
        eMarketList list;
        float y;
        bool counts;
    };
    // The values sit in pairs on both sides of an edge, and the edges themselves count: for the
    // offers 330 and 775 are inside, 329 and 776 outside. The search results accept a press at 10
    // and at 850 alike, and with no list shown a press in the middle of the screen is refused.
    const Case cases[] = {
        {MARKET_LIST_RECOMMEND, 329, false}, {MARKET_LIST_RECOMMEND, 330, true},  {MARKET_LIST_RECOMMEND, 775, true},
        {MARKET_LIST_RECOMMEND, 776, false}, {MARKET_LIST_CATALOGUE, 241, false}, {MARKET_LIST_CATALOGUE, 242, true},
        {MARKET_LIST_SEARCH, 10, true},      {MARKET_LIST_SEARCH, 850, true},     {MARKET_LIST_RESERVE, 249, false},
        {MARKET_LIST_RESERVE, 250, true},    {MARKET_LIST_OWN_SALE, 173, false},  {MARKET_LIST_OWN_SALE, 174, true},
        {MARKET_LIST_NONE, 400, false},
    };
    for (const Case& c : cases) EXPECT_EQ(CMarketRules::InBand(c.list, c.y), c.counts) << c.list << " y " << c.y;
}

TEST(CMarketRules, SkillIconsByStrengthenLevel) {
    struct Case {
        int level, first, second, frame1, frame2;
    };
    // The first skill shows from level 6 and the second from level 9, each with its own number as
    // the frame; below that the frame is 19. A skill of -1 gives frame 20 once its level is
    // reached, so {6, -1, 8} gives 20 for the first and 19 for the second.
    const Case cases[] = {
        {5, 7, 8, 19, 19}, {6, 7, 8, 7, 19}, {8, 7, 8, 7, 19}, {9, 7, 8, 7, 8}, {9, -1, -1, 20, 20}, {6, -1, 8, 20, 19},
    };
    for (const Case& c : cases) {
        int a = 0, b = 0;
        CMarketRules::SkillFrames(c.level, c.first, c.second, a, b);
        EXPECT_EQ(a, c.frame1) << "level " << c.level;
        EXPECT_EQ(b, c.frame2) << "level " << c.level;
    }
}

// The field holds the price in hundreds, with commas placed as if the last two zeros were still
// there: 12345 is rounded up to 124 hundreds and shown as "12,4", which reads as 12,400 with "00"
// behind it. Reading back drops the commas and multiplies by 100, and an empty field counts as 0.
TEST(CMarketRules, PriceFieldPrefillsInHundreds) {
    EXPECT_EQ(CMarketRules::PrefillPrice(12345), "12,4");
    EXPECT_EQ(CMarketRules::PrefillPrice(12300), "12,3");
    EXPECT_EQ(CMarketRules::PrefillPrice(1000000), "1,000,0");
    EXPECT_EQ(CMarketRules::PriceOfField("12,4"), 12400);
    EXPECT_EQ(CMarketRules::PriceOfField(""), 0);
}

// With min 5,000 and max 1,000,000; then the minimums that are not whole hundreds.
TEST(CMarketRules, EndOfTypingNormalisesThePrice) {
    struct Case {
        const char* typed;
        int32_t min, max;
        const char* shown;
        bool toast;
    };
    // Typed text is in hundreds: "12" means 1,200 and is raised to the minimum with a toast, while
    // "50" is exactly 5,000 and passes without one. "10001" means 1,000,100, just over the
    // maximum, and is lowered to it. With a minimum of 5,050 the lowest whole hundred is 51, so
    // "51" passes silently.
    const Case cases[] = {
        {"123", 5000, 1000000, "12,3", false},
        {"", 5000, 1000000, "5,0", true},
        {"12", 5000, 1000000, "5,0", true},
        {"50", 5000, 1000000, "5,0", false},
        {"10001", 5000, 1000000, "1,000,0", true},
        {"1234567", 5000, 1000000, "1,000,0", true},
        // A minimum between two hundreds is raised to the next one, so the field never stands below it.
        {"", 5050, 1000000, "5,1", true},
        {"12", 5050, 1000000, "5,1", true},
        {"51", 5050, 1000000, "5,1", false},
        {"", 50, 1000000, "1", true},
        {"0", 50, 1000000, "1", true},
    };
    for (const Case& c : cases) {
        // Reset for each case, so a toast from the case before can't be taken for this one's.
        bool toast = false;
        const std::string shown = CMarketRules::NormalisePrice(c.typed, c.min, c.max, toast);
        EXPECT_EQ(shown, c.shown) << "typed '" << c.typed << "' min " << c.min;
        EXPECT_EQ(toast, c.toast) << "typed '" << c.typed << "' min " << c.min;
        // The shown text is read back as a price, because that is the number that has to lie in
        // the range. Rounding 5,050 down would show "5,0", read back as 5,000 and fall below the
        // minimum.
        const int32_t price = CMarketRules::PriceOfField(shown);
        EXPECT_GE(price, c.min) << "the normalised price passes the range check";
        EXPECT_LE(price, c.max);
    }
}

// The second argument is the length of the inserted text. A newline among the digits is accepted,
// but a comma is not, although the field shows commas itself, and neither is an empty insertion.
TEST(CMarketRules, PriceInsertionTakesDigitsOnly) {
    EXPECT_TRUE(CMarketRules::IsPriceInsertion("123", 3));
    EXPECT_TRUE(CMarketRules::IsPriceInsertion("12\n", 3));
    EXPECT_FALSE(CMarketRules::IsPriceInsertion("1a2", 3)) << "a whole commit is tested, not its first character";
    EXPECT_FALSE(CMarketRules::IsPriceInsertion("a", 1));
    EXPECT_FALSE(CMarketRules::IsPriceInsertion("1,2", 3));
    EXPECT_FALSE(CMarketRules::IsPriceInsertion("", 0));
}

}  // namespace
