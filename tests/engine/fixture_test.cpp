/*
 * Checks the JSON descriptions of assets: images, missing files, fonts, sheets, levels and
 * timelines, loaded from files, from text or from a folder and then looked up by name. Later files
 * override earlier ones, and bad parts are reported while the good parts still count. Fixture
 * keeps its state in one place for the whole process, so it is cleared before and after each test.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "TempFolder.h"
#include "stage/Fixture.h"

using namespace stage;

namespace {

class FixtureTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(tmp.path().empty());
        dir = tmp.path() + "/";
        Fixture::clear();
    }
    void TearDown() override { Fixture::clear(); }
    std::string file(const std::string& name, const std::string& text) {
        // The stream is a temporary that closes at the end of this statement, so the text is on
        // disk before the path is returned.
        std::ofstream(dir + name) << text;
        return dir + name;
    }
    TempFolder tmp{"fixture_test"};  // removed after TearDown
    std::string dir;
};

TEST_F(FixtureTest, LaterFilesOverrideEntryByEntry) {
    const std::string base = file("base.json", R"({
        "images":  { "a.png": [10, 20], "b.png": [30, 40] },
        "missing": [ "gone.png" ],
        "fonts":   { "fonts/Ranknum.fnt": { "advance": 20, "height": 28 } },
        "sheets":  { "Popup_Common.pshs": { "sprites": { "pop_body_01": { "size": [400, 300] } } } },
        "levels":  { "Levels/Popup_Notice.plhs": { "size": [569, 853], "objects": [] } },
        "timelines": { "ccb/a.ccbi": { "autoplay": "Default Timeline" } } })");
    const std::string over = file("over.json", R"({
        "images":  { "b.png": [1, 2] },
        "missing": [ "also.png" ],
        "fonts":   { "fonts/Other.fnt": { "advance": 9 } },
        "sheets":  { "Popup_Common.pshs": { "anims": {} } } })");
    // The order of the list decides who wins: b.png is 30 x 40 in the first file and ends up as 1
    // x 2, while a.png, which only the first file names, stays.
    ASSERT_TRUE(Fixture::load({base, over}));

    struct ImageCase {
        const char* name;
        bool present;
        int w, h;
    };
    const ImageCase images[] = {{"a.png", true, 10, 20}, {"b.png", true, 1, 2}, {"c.png", false, 0, 0}};
    for (const auto& c : images) {
        auto s = Fixture::imageSize(c.name);
        ASSERT_EQ(s.has_value(), c.present) << c.name;
        // Keeps an absent image, which has no size to read, from being dereferenced.
        if (s) {
            EXPECT_EQ(s->width, c.w) << c.name;
            EXPECT_EQ(s->height, c.h) << c.name;
        }
    }
    EXPECT_TRUE(Fixture::isMissing("gone.png"));  // the lists add up
    EXPECT_TRUE(Fixture::isMissing("also.png"));
    EXPECT_FALSE(Fixture::isMissing("a.png"));

    EXPECT_EQ(Fixture::font("fonts/Ranknum.fnt")->advance, 20);
    EXPECT_EQ(Fixture::font("fonts/Ranknum.fnt")->height, 28);
    EXPECT_EQ(Fixture::font("fonts/Other.fnt")->advance, 9);
    EXPECT_EQ(Fixture::font("fonts/Other.fnt")->height, 24);  // default for the absent field
    EXPECT_FALSE(Fixture::font("fonts/None.fnt").has_value());

    // A whole entry is replaced, not merged inside.
    Json::Value sheet = Fixture::sheet("Popup_Common.pshs");
    EXPECT_TRUE(sheet.isMember("anims"));
    EXPECT_FALSE(sheet.isMember("sprites"));
    EXPECT_EQ(Fixture::level("Levels/Popup_Notice.plhs")["size"][0].asInt(), 569);
    EXPECT_EQ(Fixture::timeline("ccb/a.ccbi")["autoplay"].asString(), "Default Timeline");
    // An unknown level reads as a null value, while an unknown font or image gives an empty
    // optional.
    EXPECT_TRUE(Fixture::level("Levels/Absent.plhs").isNull());

    Fixture::clear();
    EXPECT_FALSE(Fixture::imageSize("a.png").has_value());
    EXPECT_FALSE(Fixture::isMissing("gone.png"));
    EXPECT_TRUE(Fixture::sheet("Popup_Common.pshs").isNull());
}

TEST_F(FixtureTest, BadInputIsReportedAndTheRestStillCounts) {
    const std::string good = file("good.json", R"({"images": {"ok.png": [5, 6]}})");
    const std::string broken = file("broken.json", R"({"images": {"x.png": [1, )");
    // The good file comes last on purpose: an absent file and a broken one make the result false
    // but do not stop the loading.
    EXPECT_FALSE(Fixture::load({dir + "absent.json", broken, good}));
    EXPECT_EQ(Fixture::imageSize("ok.png")->width, 5);
    // The text breaks off inside this entry, and nothing of such a file is taken over.
    EXPECT_FALSE(Fixture::imageSize("x.png").has_value());

    EXPECT_FALSE(Fixture::loadText("[1, 2]"));
    EXPECT_FALSE(Fixture::loadText(std::string(3000, '[')));  // nested past the reader's limit: reported, no throw
    // Two sections have the wrong type, an array for images and a string for missing. That makes
    // the result false, yet the fonts section is still read.
    EXPECT_FALSE(Fixture::loadText(R"({"images": [1], "missing": "x", "fonts": {"f": {"advance": 3}}})"));
    EXPECT_EQ(Fixture::font("f")->advance, 3);  // the good section of a partly bad file

    // A bad entry inside a well-formed section does not fail the load; it is only left out. One
    // number, a negative number and strings are rejected, while 12.0 passes as a whole number.
    ASSERT_TRUE(Fixture::loadText(R"({"images": {"one.png": [7], "neg.png": [-1, 4], "txt.png": ["a", "b"],
                                                 "fine.png": [12.0, 13]}})"));
    for (const char* bad : {"one.png", "neg.png", "txt.png"}) EXPECT_FALSE(Fixture::imageSize(bad)) << bad;
    EXPECT_EQ(Fixture::imageSize("fine.png")->height, 13);
}

}  // namespace

// A folder of descriptions (as packaged with the assets): its ".json" files in name order, so "b" overrides "a"
// whatever order the directory lists them in; other files are no descriptions; an absent folder describes nothing.
TEST_F(FixtureTest, AFolderLoadsItsJsonFilesInNameOrder) {
    // Written before a_base.json, so the order of creation differs from the order of names.
    file("b_over.json", R"({ "images": { "a.png": [2, 2] } })");
    file("a_base.json", R"({ "images": { "a.png": [1, 1], "only.png": [5, 6] } })");
    file("notes.txt", "not a description");
    const std::vector<std::string> files = Fixture::filesIn(tmp.path());
    ASSERT_EQ(files.size(), 2u);
    EXPECT_EQ(files[0], dir + "a_base.json");
    EXPECT_EQ(files[1], dir + "b_over.json");

    ASSERT_TRUE(Fixture::loadFolder(tmp.path()));
    // a_base.json gives 1 and b_over.json, read after it, gives 2. The entry only.png appears in
    // the first file alone and is kept.
    EXPECT_EQ(Fixture::imageSize("a.png")->width, 2);
    EXPECT_EQ(Fixture::imageSize("only.png")->height, 6);

    Fixture::clear();
    EXPECT_TRUE(Fixture::filesIn(dir + "absent").empty());
    // An absent folder counts as success with nothing loaded, whereas an absent file named in
    // load() makes the result false.
    EXPECT_TRUE(Fixture::loadFolder(dir + "absent"));
    EXPECT_FALSE(Fixture::imageSize("a.png").has_value());
}
