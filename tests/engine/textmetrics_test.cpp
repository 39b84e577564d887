/*
 * Pins the arithmetic of text measurement and line breaking. The first test fixes the sizes that
 * single characters and lines get; the second passes texts with optional box sizes through
 * layout() and compares the lines, width and height that come back. The table's expected sizes
 * build on the first test's numbers, so a change of rounding there shifts them too.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "stage/TextMetrics.h"

using namespace stage;

namespace {

TEST(TextMetrics, AdvanceAndLineHeight) {
    struct Case {
        std::uint32_t cp;
        float size;
        int advance;
    };
    // Characters up to 0x7F take half the size and those from 0x80 on the full size, both rounded
    // up: at 15.2, 'A' is 7.6 and becomes 8, while 0x4E2D becomes 16.
    const Case cases[] = {
        {'A', 20, 10},       {' ', 20, 10},     {0x7F, 20, 10}, {0x80, 20, 20},   {0xAC00, 20, 20},  // Hangul
        {0x4E2D, 20, 20},    {0x1F600, 20, 20}, {'A', 15, 8},   {0x4E2D, 15, 15}, {'A', 15.2f, 8},
        {0x4E2D, 15.2f, 16}, {'A', 1, 1},
    };
    for (const auto& c : cases) EXPECT_EQ(TextMetrics::advance(c.cp, c.size), c.advance) << c.cp << " @" << c.size;
    EXPECT_EQ(TextMetrics::lineHeight(20), 25);
    EXPECT_EQ(TextMetrics::lineHeight(15), 19);  // ceil(18.75)
    EXPECT_EQ(TextMetrics::lineHeight(24), 30);
    // The literal is split because a hex escape takes in every hex digit that follows, so \x80
    // with b right behind it would be one escape. The width is 10 + 20 + 10.
    EXPECT_EQ(TextMetrics::lineWidth("a\xF0\x9F\x98\x80"
                                     "b",
                                     20),
              40);  // emoji in the middle
    EXPECT_EQ(TextMetrics::lineWidth("\xE4\xB8\xAD\xE6\x96\x87", 20), 40);
    EXPECT_EQ(TextMetrics::lineWidth("\xFF\xE4\xB8", 20), 60);  // an invalid or cut sequence counts per byte
}

TEST(TextMetrics, LayoutTable) {
    struct Case {
        const char* what;
        std::string text;
        float size, w, h;
        std::vector<std::string> lines;
        // These are w and h cut to whole numbers or, where one is 0, the widest line and the
        // lines' total height: at size 15, 6 * 8 = 48 and 3 * 19 = 57.
        int width, height;
    };
    const std::string ga = "\xEA\xB0\x80", na = "\xEB\x82\x98", da = "\xEB\x8B\xA4", ra = "\xEB\x9D\xBC",
                      ma = "\xEB\xA7\x88";
    const std::vector<Case> cases = {
        {"ascii", "Hello", 20, 0, 0, {"Hello"}, 50, 25},
        {"hangul", ga + na + da, 20, 0, 0, {ga + na + da}, 60, 25},
        {"emoji", "a\xF0\x9F\x98\x80", 20, 0, 0, {"a\xF0\x9F\x98\x80"}, 30, 25},
        {"newline", "ab\ncde", 20, 0, 0, {"ab", "cde"}, 30, 50},
        {"trailing newline", "a\n", 20, 0, 0, {"a", ""}, 10, 50},
        {"empty", "", 20, 0, 0, {}, 0, 0},
        {"empty with dimensions", "", 20, 100, 30, {}, 100, 30},
        {"fits exactly", "aaa bbb ccc", 20, 70, 0, {"aaa bbb", "ccc"}, 70, 50},
        {"one short", "aaa bbb ccc", 20, 69, 0, {"aaa", "bbb", "ccc"}, 69, 75},
        {"run without spaces", ga + na + da + ra + ma, 20, 50, 0, {ga + na, da + ra, ma}, 50, 75},
        {"long word after a short one", "ab cdefghij", 20, 50, 0, {"ab", "cdefg", "hij"}, 50, 75},
        {"wider than a char", ga + na, 20, 10, 0, {ga, na}, 10, 50},
        {"newline then wrap", "aa bb\ncc", 20, 30, 0, {"aa", "bb", "cc"}, 30, 75},
        {"inner spaces kept", "a  b", 20, 0, 0, {"a  b"}, 40, 25},
        {"both dimensions", "x", 20, 100.7f, 40.2f, {"x"}, 100, 40},
        {"no wrap: widest line", "abc\nabcdef\nab", 15, 0, 0, {"abc", "abcdef", "ab"}, 48, 57},
        // A fixed height keeps the lines that fit in it whole, and the first even where no line fits (a card's
        // 75 x 13 name box holds the first word of a name too wide for it, not the halves of two lines).
        {"height holds two of three", "aaa bbb ccc", 20, 30, 50, {"aaa", "bbb"}, 30, 50},
        {"height a hair short of two", "aaa bbb ccc", 20, 30, 49, {"aaa"}, 30, 49},
        {"height below one line", "Fabio Hollis", 13, 75, 13, {"Fabio"}, 75, 13},
        {"long run below one line", "Maximilianus", 13, 75, 13, {"Maximilian"}, 75, 13},
        {"height without width", "ab\ncdef\ng", 20, 0, 30, {"ab"}, 20, 30},
        {"a name that fits", "Hugo Janek", 13, 75, 13, {"Hugo Janek"}, 75, 13},
    };
    for (const auto& c : cases) {
        TextLayout l = TextMetrics::layout(c.text, c.size, c.w, c.h);
        EXPECT_EQ(l.lines, c.lines) << c.what;
        EXPECT_EQ(l.width, c.width) << c.what;
        EXPECT_EQ(l.height, c.height) << c.what;
        if (c.w > 0) {
            for (const auto& line : l.lines) {
                // decode() counts characters, not bytes. A line of one character may exceed w
                // because it cannot be broken further.
                if (TextMetrics::decode(line).size() > 1) {
                    EXPECT_LE(TextMetrics::lineWidth(line, c.size), c.w) << c.what;
                }
            }
        }
    }
}

}  // namespace
