/*
 * Checks the lookup of texts by id, the helpers that format counts and count characters, the skill
 * and shop tables, and the builder of multi-coloured labels. Lookups run against an AssetSandbox:
 * the fixture opens the sample data, while the id-table and missing-database tests start from a
 * root of their own. An id's text is found first, then its escapes become line breaks and its #[]
 * marks take the caller's texts. Most tests walk a table of cases in a loop and name the failing
 * case in the message. The label tests use no database and compare the child nodes in order.
 */
#include <gtest/gtest.h>

#include "AssetSandbox.h"
#include "GameStrings.h"
#include "ZKSQLiteHelper.h"

using stage::Text;

namespace {

class GameStringsTest : public ::testing::Test {
protected:
    // A new fixture object is made for each test, so the sandbox is set up before the test body
    // and gone after it.
    AssetSandbox box{AssetSandbox::Root::Sample};
};

TEST_F(GameStringsTest, PlainLookupTurnsEscapesIntoLineBreaksAndKeepsMarks) {
    // Without texts to insert, the #[] mark comes back as it is stored; an id with no row gives an
    // empty string.
    EXPECT_EQ(GetStringData(100001), "Welcome, #[]!");
    EXPECT_EQ(GetStringData(100003), "Line one\nLine two\nLine three");
    EXPECT_EQ(GetStringData(100004), "A lone \\ backslash stays");
    EXPECT_EQ(GetStringData(424242), "");
}

TEST_F(GameStringsTest, LookupWithArgumentsTable) {
    Text* a = Text::create("Ann");
    Text* b = Text::create("3");
    Text* c = Text::create("500");
    // This text holds a mark itself, to show where the search for the next mark starts. Put into
    // string 100002 it gives "You won x#[]y balls and #[] GP.", so the following text, 500, lands
    // inside it and the stored second mark is left over.
    Text* mark = Text::create("x#[]y");
    struct Case {
        const char* what;
        std::string got;
        const char* want;
    };
    // The texts are an argument list that a null ends, so in the sixth case c is passed but not
    // used. Marks without a text stay visible, and texts without a mark are dropped.
    const Case cases[] = {
        {"one mark, one text", ZKSQLiteHelper::GetStringData(100001, a, nullptr), "Welcome, Ann!"},
        {"no texts", ZKSQLiteHelper::GetStringData(100001, nullptr), "Welcome, #[]!"},
        {"nothing at all", ZKSQLiteHelper::GetStringData(100001), "Welcome, #[]!"},
        {"second mark stays", ZKSQLiteHelper::GetStringData(100002, b, nullptr),
         "You won 3 balls and #[] GP.\nWell played."},
        {"surplus text ignored", ZKSQLiteHelper::GetStringData(100002, b, c, a, nullptr),
         "You won 3 balls and 500 GP.\nWell played."},
        {"list ends at the first null", ZKSQLiteHelper::GetStringData(100002, b, nullptr, c),
         "You won 3 balls and #[] GP.\nWell played."},
        {"mark inside a text takes the next text", ZKSQLiteHelper::GetStringData(100002, mark, c, nullptr),
         "You won x500y balls and #[] GP.\nWell played."},
        {"missing id", ZKSQLiteHelper::GetStringData(424242, a, nullptr), ""},
    };
    for (const Case& k : cases) EXPECT_EQ(k.got, k.want) << k.what;
}

// The texts of string ids kept in id tables come from one statement; each must be what its two lookups give (the
// id row's StringID read as a number, then that string), for every kind of value an id table may hold, with
// both a typed and an untyped string-id column.
TEST(GameStringsThroughIdTables, EveryTextIsWhatItsTwoLookupsGive) {
    // The StringID column here has no type, so SQLite keeps each value in the kind it was written:
    // integer, real, text, blob or NULL. Id 18 has two rows, so the two roads must also agree on
    // which one they pick. Id 't' stays text even in the INTEGER column ID, because it does not
    // read as a number.
    const char* const kIdRows = R"sql(
CREATE TABLE Ids (ID INTEGER, StringID);
INSERT INTO Ids VALUES (1, 300001), (2, 300001.0), (3, ' 7'), (4, '12abc'), (5, 1.5e20), (6, 4294967297),
  (7, 2147483648), (8, '99999999999999999999'), (9, '+5'), (10, '0x10'), (11, x'3132'), (12, NULL), (13, -2.7),
  (14, ''), (15, 3), (16, 8), (17, 1), (18, 1), (18, 7), (19, '7'), (20, -9223372036854775808), (21, 'x');
INSERT INTO Ids VALUES ('t', 7);
CREATE TABLE Typed (ID INTEGER, StringID INTEGER);
INSERT INTO Typed VALUES (1, 7), (2, '5'), (3, 2147483647), (4, -2147483649);
)sql";
    // In this raw string the \n of string 8 is a backslash and an n, which the lookup turns into a
    // line break. String 1 is there twice, and the first row is the one expected below. The key
    // '7' becomes the number 7 in an INTEGER column, but stays text in an untyped one.
    const char* const kStrings = R"sql(
INSERT INTO StringData VALUES (0, 'zero'), (1, 'one'), (1, 'second one'), (3, NULL), (5, 'five'), (7, 'seven'),
  (8, 'a\nb'), (12, 'twelve'), (-1, 'minus one'), (-2, 'minus two'), (300001, 'regular'),
  (-2147483648, 'int min'), (2147483647, 'int max'), ('7', 'seven as text');
)sql";
    const std::vector<std::string> ids = {"1",  "2",  "3",  "4",  "5",  "6",  "7",  "8",  "9",  "10", "11", "12",
                                          "13", "14", "15", "16", "17", "18", "19", "20", "21", "t",  "99", ""};
    for (const char* stringColumn : {"StringID INTEGER", "StringID"}) {
        SCOPED_TRACE(stringColumn);
        AssetSandbox box(AssetSandbox::Root::Own);
        // Only the type of the StringID column in StringData changes between the two passes; the
        // rows are the same. The table has to be created before kStrings fills it.
        ASSERT_TRUE(box.addDatabase("GameData.sqlite", std::string("CREATE TABLE StringData (") + stringColumn +
                                                           ", String TEXT);" + kStrings + kIdRows))
            << box.lastError();
        // The two lookups of each text.
        auto road = [](const char* table, const std::string& id) {
            stage::Dict* where = stage::Dict::create();
            where->setString("ID", id);
            // Sorting by rowid fixes which row comes first when an id has several, as 18 does with
            // string ids 1 and 7.
            stage::Array* rows = ZKSQLiteHelper::selectQuery("GameData.sqlite", table, where, "rowid", true);
            stage::Dict* row = rows ? rows->at<stage::Dict>(0) : nullptr;
            // A null result or row falls back to string id 0, which has a text of its own, so a
            // failed first lookup is not the same as an empty answer.
            return GetStringData(row ? row->getInt("StringID") : 0);
        };
        for (const char* table : {"Ids", "Typed"}) {
            for (const std::string& id : ids) {
                // One table and one id form a single pair, and the result holds one text for each
                // pair.
                const std::vector<std::string> got = GetStringDataThroughIdTables({table}, {id});
                ASSERT_EQ(got.size(), 1u);
                EXPECT_EQ(got[0], road(table, id)) << table << " " << id;
            }
        }
        // Several tables at once keep their places; a missing table answers through the lookups one by one.
        // (Without a type the string-id column compares the bound text as text: no number finds its row.)
        const bool typed = std::string(stringColumn) != "StringID";
        const std::vector<std::string> four{"Ids", "Typed", "Ids", "Ids"};
        const std::vector<std::string> values{"6", "3", "16", "19"};
        // Id 6 in Ids holds 4294967297, which is 2^32 + 1; read as a 32-bit int it is 1, hence
        // "one". Id 3 in Typed holds 2147483647, id 16 in Ids holds 8, and id 19 holds the text
        // '7'.
        const std::vector<std::string> want{typed ? "one" : "", typed ? "int max" : "", typed ? "a\nb" : "",
                                            typed ? "seven" : "seven as text"};
        EXPECT_EQ(GetStringDataThroughIdTables(four, values), want);
        // Catches what the lookup in the missing table may print, so that it stays out of the
        // test's output.
        testing::internal::CaptureStderr();
        EXPECT_EQ(GetStringDataThroughIdTables({"Ids", "Nope", "Typed"}, {"6", "1", "4"}),
                  (std::vector<std::string>{want[0], road("Nope", "1"), want[1]}));
        testing::internal::GetCapturedStderr();
        // A missing table reads as string id 0. Its row is found only through the typed column,
        // where the bound text is converted to a number before comparing.
        if (typed) {
            EXPECT_EQ(road("Nope", "1"), "zero");
        }
        // One table but no ids cannot be paired up, and the answer is an empty list.
        EXPECT_TRUE(GetStringDataThroughIdTables({"Ids"}, {}).empty()) << "lists of different lengths";
    }
    // The dictionaries and arrays of the loops are autoreleased, and this test has no fixture to
    // clear them.
    stage::AutoreleasePool::drain();
}

TEST(SetRemakeEnterLine, EscapesTable) {
    // In C++ spelling "a\\nb" is four characters: a, backslash, n, b. In "\\\\n" the first
    // backslash stays and the second joins the n, which leaves one backslash and a line break. A
    // backslash at the end has no n after it and is kept.
    const std::pair<const char*, const char*> cases[] = {
        {"a\\nb", "a\nb"}, {"\\n\\n", "\n\n"}, {"\\", "\\"}, {"a\\", "a\\"},
        {"\\\\n", "\\\n"}, {"n\\m", "n\\m"},   {"", ""},
    };
    for (const auto& [in, want] : cases) {
        std::string s = in;
        // The string is changed in place, so each case works on a copy of its input.
        SetRemakeEnterLine(s);
        EXPECT_EQ(s, want) << in;
    }
}

TEST_F(GameStringsTest, ItemCountTable) {
    struct Case {
        int item, count;
        const char* text;
        int image;
    };
    // Item 301000 shows the bare number and the others add "pcs". Thousands are grouped from the
    // right, so 999 has no comma and 1234567 has two. An unknown item still gets its count, with
    // image 0.
    const Case cases[] = {
        {301000, 12345, "12,345", 39}, {302000, 12345, "12,345pcs", 10}, {302000, 0, "0pcs", 10},
        {301000, 999, "999", 39},      {301000, 1000, "1,000", 39},      {301000, 1234567, "1,234,567", 39},
        {999999, 5, "5pcs", 0},
    };
    for (const Case& c : cases) {
        // Starts at a value no case expects, which shows that the image is written even for the
        // unknown item.
        int image = -7;
        EXPECT_EQ(GetStringItemCount(c.item, c.count, image), c.text) << c.item << " " << c.count;
        EXPECT_EQ(image, c.image) << c.item;
    }
}

TEST_F(GameStringsTest, SkillTables) {
    // The flag picks one of two values kept for the same level: 3 when true, 120 when false.
    EXPECT_EQ(GetSkillLvEffectDataTabel(3, true), 3);
    EXPECT_EQ(GetSkillLvEffectDataTabel(3, false), 120);
    EXPECT_EQ(GetSkillLvEffectDataTabel(9, true), 0);

    struct Case {
        int grade, level;
        int gp, dia, items;
    };
    // The grade chooses what is paid: grades 0 and 1 cost gp, grades 2 to 4 cost dia and items,
    // and the rest is set to 0. The row read is the one after the given level, so level 9 asks for
    // level 10.
    const Case cases[] = {
        {0, 1, 5000, 0, 0}, {1, 1, 8000, 0, 0}, {2, 2, 0, 40, 2}, {3, 3, 0, 160, 5},
        {4, 4, 0, 640, 12}, {4, 9, 0, 0, 0},  // no row for level 10: the "OK" dictionary reads as zeros
    };
    for (const Case& c : cases) {
        int gp = -1, dia = -1, items = -1;
        EXPECT_TRUE(GetSkillDataTable(c.grade, c.level, gp, dia, items));
        EXPECT_EQ(gp, c.gp) << c.grade << "/" << c.level;
        EXPECT_EQ(dia, c.dia) << c.grade << "/" << c.level;
        EXPECT_EQ(items, c.items) << c.grade << "/" << c.level;
    }
    // A grade beyond 4 still returns true but leaves the three outputs alone, so a caller has to
    // initialise them. Three different start values would also show a mix-up between them.
    int gp = -1, dia = -2, items = -3;
    EXPECT_TRUE(GetSkillDataTable(5, 1, gp, dia, items));
    EXPECT_EQ(gp, -1);
    EXPECT_EQ(dia, -2);
    EXPECT_EQ(items, -3);
}

TEST_F(GameStringsTest, ShopBonusTable) {
    // A product without a bonus and an unknown product both give 0, so the result cannot tell them
    // apart.
    const std::pair<int, int> cases[] = {
        {120110, 0},  {120120, 30},  {120130, 60},   {120140, 200},  {120150, 600}, {120160, 1300}, {120210, 0},
        {120220, 20}, {120230, 100}, {120240, 850},  {120250, 2300}, {120310, 0},   {120340, 850},  {120350, 2300},
        {120410, 0},  {120420, 20},  {120450, 2300}, {110001, 0},    {777777, 0},
    };
    for (const auto& [product, bonus] : cases) EXPECT_EQ(ShopBonusCount(product), bonus) << product;
}

TEST(CalcCharCount, CharactersTable) {
    // Characters are counted, not UTF-8 bytes: three two-byte letters and "ab" are 8 bytes but 5
    // characters. That literal is split in two because a and b are hex digits and would otherwise
    // be read as part of the \xA9 escape.
    const std::pair<const char*, int> cases[] = {
        {"", 0},
        {"ab", 2},
        {"\xC3\xA9\xC3\xA9\xC3\xA9"
         "ab",
         5},
        {"\xE4\xB8\xAD\xE6\x96\x87", 2},
        {"\xF0\x9F\x98\x80!", 2},
    };
    for (const auto& [text, n] : cases) EXPECT_EQ(CalcCharCount(text), n) << text;
    EXPECT_EQ(CalcCharCount(nullptr), 0);
}

TEST(GameStringsFailure, MissingDatabaseGivesEmptyTextAndZeros) {
    AssetSandbox box(AssetSandbox::Root::Own);
    testing::internal::CaptureStderr();
    EXPECT_EQ(GetStringData(100001), "");
    EXPECT_EQ(ZKSQLiteHelper::GetStringData(100001, Text::create("x"), nullptr), "");
    // Starts at 5 to show that the image is reset to 0 when the item cannot be read; the count is
    // still formatted.
    int image = 5;
    EXPECT_EQ(GetStringItemCount(301000, 7, image), "7");
    EXPECT_EQ(image, 0);
    int gp = 0, dia = 0, items = 0;
    // A missing database returns false, unlike a missing row or an unknown grade, which return
    // true in SkillTables.
    EXPECT_FALSE(GetSkillDataTable(0, 1, gp, dia, items));
    EXPECT_EQ(ShopBonusCount(120150), 0);
    testing::internal::GetCapturedStderr();
}

}  // namespace

namespace {

struct LabelWant {
    const char* text;
    stage::Color3 color;
    float x, y;
};

// The ASSERT macros return from the function they stand in, so this helper must be void, and a
// failure here ends only this check while the caller goes on. The size is compared before the
// loop, which keeps childAt within range.
void expectLabels(stage::Node* node, const std::vector<LabelWant>& want, float anchorY, const char* what) {
    ASSERT_NE(node, nullptr) << what;
    ASSERT_EQ(node->childCount(), want.size()) << what;
    for (std::size_t i = 0; i < want.size(); ++i) {
        auto* label = dynamic_cast<stage::TextLabel*>(node->childAt(i));
        ASSERT_NE(label, nullptr) << what;
        EXPECT_EQ(label->string(), want[i].text) << what << " #" << i;
        EXPECT_EQ(label->color(), want[i].color) << what << " #" << i;
        EXPECT_FLOAT_EQ(label->position().x, want[i].x) << what << " #" << i;
        EXPECT_FLOAT_EQ(label->position().y, want[i].y) << what << " #" << i;
        // With anchor x at 0 the position is the label's left edge, so the expected x values are
        // plain sums of character widths.
        EXPECT_FLOAT_EQ(label->anchorPoint().x, 0) << what;
        EXPECT_FLOAT_EQ(label->anchorPoint().y, anchorY) << what;
    }
}

TEST(MultiLabelCreate, LayoutTable) {
    // Size 20: ASCII advance 10, line height 25 pixels.
    const stage::Color3 def{1, 2, 3}, red{255, 0, 0}, green{0, 255, 0}, blue{0, 0, 255};
    struct Case {
        const char* what;
        const char* text;
        std::vector<LabelWant> labels;
    };
    // A span is a star, nine digits with three for each of red, green and blue, the text and a
    // closing star. "Red" starts at x 10 and is 3 x 10 wide, so the tail begins at 40. Each
    // newline around a span returns x to 10 and lowers y by 25, so two of them go from 100 to 50.
    // Without a complete span the whole text stays one label.
    const Case cases[] = {
        {"red span and a plain tail", "*255000000Red*t", {{"Red", red, 10, 100}, {"t", def, 40, 100}}},
        {"plain head, span, no tail", "ab*000255000G*", {{"ab", def, 10, 100}, {"G", green, 30, 100}}},
        {"span ending in a newline", "*000255000Green\n*tail", {{"Green", green, 10, 100}, {"tail", def, 10, 75}}},
        {"no stars: one label, newlines kept", "plain\ntext", {{"plain\ntext", def, 10, 100}}},
        {"code zero is the default colour", "*000000000Zero*", {{"Zero", def, 10, 100}}},
        {"two newlines skip a line",
         "x*000000255B*\n\ny",
         {{"x", def, 10, 100}, {"B", blue, 20, 100}, {"y", def, 10, 50}}},
        {"digits above 255 stop at 255", "*999000000Hot*", {{"Hot", red, 10, 100}}},
        {"an unpaired star stays text", "a*b", {{"a*b", def, 10, 100}}},
    };
    for (const Case& c : cases) {
        stage::Node* node = Multi_Label_Create(stage::Point(10, 100), def, c.text, "fonts/Any.ttf", 20,
                                               stage::Size(0, 0), stage::HAlign::Left, stage::VAlign::Top);
        expectLabels(node, c.labels, 1.0f, c.what);
    }
    // Vertical centring shows in the anchor, 0.5 instead of 1, while the position stays the given
    // point.
    stage::Node* centred = Multi_Label_Create(stage::Point(0, 0), def, "*255000000R*", "f", 20, stage::Size(0, 0),
                                              stage::HAlign::Left, stage::VAlign::Center);
    expectLabels(centred, {{"R", red, 0, 0}}, 0.5f, "centred");
    stage::AutoreleasePool::drain();
}

}  // namespace
