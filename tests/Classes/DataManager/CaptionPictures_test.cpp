// The sample caption pictures: the caption table read row by row with its faults named by line, each row drawn as
// its words in the pixel font with an outline on a clear ground, and the folder the build fills kept to the table.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "CaptionPictures.h"
#include "stage/Image.h"

namespace fs = std::filesystem;
using assetbuild::CaptionPicture;
using assetbuild::CaptionPictures;
using assetbuild::CaptionRow;

namespace {

TEST(CaptionPictures, TheTableIsReadRowByRowAndAFaultNamesItsLine) {
    std::vector<CaptionRow> rows;
    std::string error;
    ASSERT_TRUE(
        CaptionPictures::parse("# comment\n\nOKText\tOK\t#FFFFFF\r\nQText\tBuy this\\nplayer?\t#a8D8ff\n", rows, error))
        << error;
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].name, "OKText");
    EXPECT_EQ(rows[0].words, "OK");
    EXPECT_EQ(rows[1].words, "Buy this\nplayer?");
    EXPECT_EQ(rows[1].r, 0xA8);
    EXPECT_EQ(rows[1].g, 0xD8);
    EXPECT_EQ(rows[1].b, 0xFF);
    EXPECT_FALSE(rows[1].onPanel);
    std::vector<CaptionRow> panel;
    ASSERT_TRUE(CaptionPictures::parse("Team@HM_Team\tTeam\t#FFFFFF\tpanel\n", panel, error)) << error;
    ASSERT_EQ(panel.size(), 1u);
    EXPECT_TRUE(panel[0].onPanel);
    std::vector<CaptionRow> frames;
    ASSERT_TRUE(
        CaptionPictures::parse("game_infopanel_title01#0\tHalf time\t#FFD84A\n"
                               "game_infopanel_title01#1\tFull time\t#FFD84A\n",
                               frames, error))
        << error;
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[1].name, "game_infopanel_title01#1");
    EXPECT_EQ(frames[1].words, "Full time");

    struct Case {
        const char* what;
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"two fields", "OKText\tOK\n", "line 1: a row is a name, its words and a colour"},
        {"spaces for tabs", "# words\nOKText OK #FFFFFF\n", "line 2: a row is a name"},
        {"no words", "OKText\t\t#FFFFFF\n", "line 1: no words for OKText"},
        {"no name", "\tOK\t#FFFFFF\n", "line 1: the picture name is empty"},
        {"a folder in the name", "a/OKText\tOK\t#FFFFFF\n", "line 1: the picture name is empty or holds a '/'"},
        {"short colour", "OKText\tOK\t#FFF\n", "line 1: the colour is not #RRGGBB: #FFF"},
        {"not hex", "OKText\tOK\t#GG0000\n", "line 1: the colour is not #RRGGBB"},
        {"outside the font", "OKText\tOK\xC3\xA9\t#FFFFFF\n", "line 1: the font has no glyph"},
        {"twice", "OKText\tOK\t#FFFFFF\nOKText\tYes\t#FFFFFF\n", "line 2: OKText is named twice"},
        {"a frame that is no number", "game_infopanel_title01#full\tFull time\t#FFD84A\n",
         "line 1: what follows the '#' of game_infopanel_title01#full is not a frame number"},
        {"two frames", "game_infopanel_title01#1#2\tFull time\t#FFD84A\n", "line 1: what follows the '#'"},
        {"a frame without its number", "game_infopanel_title01#\tFull time\t#FFD84A\n", "line 1: what follows"},
        {"a fourth field other than panel", "Team\tTeam\t#FFFFFF\tbutton\n", "line 1: a row is a name"},
    };
    for (const Case& c : cases) {
        std::vector<CaptionRow> r;
        std::string e;
        EXPECT_FALSE(CaptionPictures::parse(c.text, r, e)) << c.what;
        EXPECT_EQ(e.rfind(c.error, 0), 0u) << c.what << ": " << e;
    }
}

// The pixels of one row's picture: 'clear', 'word' (the row's colour) or 'edge' (the outline).
std::vector<std::string> Pixels(const CaptionPicture& p, const CaptionRow& row) {
    std::vector<std::string> lines(static_cast<std::size_t>(p.height),
                                   std::string(static_cast<std::size_t>(p.width), '?'));
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x) {
            const std::uint8_t* px = &p.rgba[static_cast<std::size_t>((y * p.width + x) * 4)];
            char& c = lines[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
            if (px[3] == 0)
                c = '.';
            else if (px[0] == row.r && px[1] == row.g && px[2] == row.b && px[3] == 255)
                c = '#';
            else if (px[3] == 255 && px[0] == px[1] && px[1] == px[2])
                c = 'o';
        }
    return lines;
}

TEST(CaptionPictures, ARowIsDrawnAsItsWordsWithAnOutlineOnAClearGround) {
    // "I": the font's glyph is a bar three pixels wide with serifs; two characters of a 6-pixel cell, the last
    // spacing column dropped, and a pixel of outline all round.
    CaptionRow row{"OKText", "II", 0xFF, 0xFF, 0xFF};
    const CaptionPicture pic = CaptionPictures::draw(row);
    EXPECT_EQ(pic.width, 2 * 6 - 1 + 2);
    EXPECT_EQ(pic.height, 8 + 2);
    const std::vector<std::string> px = Pixels(pic, row);
    int words = 0;
    for (int y = 0; y < pic.height; ++y)
        for (int x = 0; x < pic.width; ++x) {
            const char c = px[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
            ASSERT_NE(c, '?') << x << "," << y;
            if (c != '#') continue;
            ++words;
            // Inside the outline, and every neighbour a word or an outline pixel.
            ASSERT_TRUE(x > 0 && y > 0 && x < pic.width - 1 && y < pic.height - 1);
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    EXPECT_NE(px[static_cast<std::size_t>(y + dy)][static_cast<std::size_t>(x + dx)], '.');
        }
    EXPECT_GT(words, 2 * 7);
    // The two glyphs are the same, one cell apart.
    for (int y = 1; y < pic.height - 1; ++y)
        EXPECT_EQ(px[static_cast<std::size_t>(y)].substr(1, 5), px[static_cast<std::size_t>(y)].substr(7, 5)) << y;
    // A light word gets a dark outline, a dark one a light outline.
    auto edgeOf = [](const CaptionRow& r) {
        const CaptionPicture p = CaptionPictures::draw(r);
        for (std::size_t i = 0; i < p.rgba.size(); i += 4)
            if (p.rgba[i + 3] == 255 && !(p.rgba[i] == r.r && p.rgba[i + 1] == r.g && p.rgba[i + 2] == r.b))
                return static_cast<int>(p.rgba[i]);
        return -1;
    };
    EXPECT_LT(edgeOf(row), 64);
    EXPECT_GT(edgeOf(CaptionRow{"Dark", "II", 0x20, 0x20, 0x40}), 192);
    // Two lines, each centred: the short line's glyph stands in the middle of the long one's width.
    const CaptionRow two{"Two", "III\nI", 0xFF, 0xD8, 0x4A};
    const CaptionPicture tall = CaptionPictures::draw(two);
    EXPECT_EQ(tall.width, 3 * 6 - 1 + 2);
    EXPECT_EQ(tall.height, 2 * 9 - 1 + 2);
    const std::vector<std::string> rows = Pixels(tall, two);
    int left = tall.width, right = -1;
    for (int y = 9; y < tall.height; ++y)
        for (int x = 0; x < tall.width; ++x)
            if (rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] == '#') {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    ASSERT_GE(right, 0);
    EXPECT_LE(std::abs(left - (tall.width - 1 - right)), 1) << left << " " << right;
}

TEST(CaptionPictures, TheFolderHoldsOnePictureARowAndNoneTheTableDropped) {
    const fs::path root = fs::temp_directory_path() / ("captions_" + std::to_string(::getpid()));
    fs::create_directories(root / "out");
    std::ofstream(root / "out" / "Gone.png") << "old";
    std::ofstream(root / "out" / ".made") << "";
    fs::create_directories(root / "out" / "OnPanel");
    std::ofstream(root / "out" / "OnPanel" / "Shop.png") << "old";
    std::ofstream(root / "table.tsv") << "OKText\tOK\t#FFFFFF\nTab0Text@FR_TabText\tFriends\t#FFFFFF\n"
                                         "Team@HM_Team\tTeam\t#FFFFFF\tpanel\n";
    std::string error;
    ASSERT_TRUE(CaptionPictures::buildFolder((root / "table.tsv").string(), (root / "out").string(), error)) << error;
    std::set<std::string> files;
    for (const fs::directory_entry& e : fs::directory_iterator(root / "out"))
        files.insert(e.path().filename().string());
    EXPECT_EQ(files, (std::set<std::string>{".made", "OKText.png", "OnPanel", "Tab0Text@FR_TabText.png"}));
    std::set<std::string> panels;
    for (const fs::directory_entry& e : fs::directory_iterator(root / "out" / "OnPanel"))
        panels.insert(e.path().filename().string());
    EXPECT_EQ(panels, (std::set<std::string>{"Team@HM_Team.png"}));
    // The picture reads back as drawn.
    stage::Image img;
    ASSERT_TRUE(img.initWithFile((root / "out" / "Tab0Text@FR_TabText.png").string()));
    const CaptionPicture pic = CaptionPictures::draw(CaptionRow{"Tab0Text", "Friends", 0xFF, 0xFF, 0xFF});
    EXPECT_EQ(img.width(), pic.width);
    EXPECT_EQ(img.height(), pic.height);
    EXPECT_EQ(img.pixels(), pic.rgba);
    // A table with a fault names its file and line and leaves the folder as it was.
    std::ofstream(root / "bad.tsv") << "OKText\tOK\n";
    EXPECT_FALSE(CaptionPictures::buildFolder((root / "bad.tsv").string(), (root / "out").string(), error));
    EXPECT_NE(error.find("bad.tsv: line 1"), std::string::npos) << error;
    EXPECT_TRUE(fs::exists(root / "out" / "OKText.png"));
    std::error_code ec;
    fs::remove_all(root, ec);
}

}  // namespace
