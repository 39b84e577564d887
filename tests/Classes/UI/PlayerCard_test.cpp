// The player card: its fields for a table of cards, re-filling, the condition gauge, selection and potential
// marks, the face picture rules, the highlight effects and the clipping of cards in lists.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>

#include "CGameData.h"
#include "CPlayerCard.h"
#include "CPlayerNode.h"
#include "UiKitStage.h"
#include "stage/Canvas.h"
#include "stage/GlRecord.h"
#include "stage/Image.h"
#include "stage/LevelLoader.h"
#include "stage/LevelSprite.h"
#include "stage/TextLabel.h"
#include "stage/Texture.h"

namespace {

class PlayerCardTest : public UiKitStage {
public:
    // A card built on the screen at an offset (the level puts a card's centre at (1, 793) of its main layer).
    CPlayerCard* Build(int position, int grade, int condition, int stars, const std::string& name, int level,
                       int category, const char* face, int bonus, stage::Point offset = {0, 0}, float scale = 1.0f) {
        // The power text is always "77", so tests that need another one call RefreshCard or
        // MakePlayerCard themselves. The returned pointer is borrowed; the cards vector owns the
        // card.
        auto* card = new CPlayerCard();
        // The vector takes the card before it is built, so the card is destroyed even when
        // building fails. The check after it is an EXPECT because an ASSERT cannot be used in a
        // function that returns a value.
        cards.emplace_back(card);
        EXPECT_EQ(card->MakePlayerCard(scene->screen(), position, grade, condition, stars, name, "77", level, offset,
                                       category, face, bonus, scale),
                  1);
        return card;
    }
    // The cards must go first, while the stage they were built on is still up. Left to the
    // member's destructor, they would be destroyed after UiKitStage::TearDown.
    void TearDown() override {
        cards.clear();
        UiKitStage::TearDown();
    }
    static int VisibleStars(CPlayerCard* card) {
        int n = 0;
        for (const char* s : {"Star0", "Star1", "Star2", "Star3", "Star4"}) n += card->GetLHSprite(s)->isVisible();
        return n;
    }

    // Cards end through Destroy, not through a plain delete, so the unique_ptr needs this deleter.
    struct Release {
        void operator()(CPlayerCard* c) const { c->Destroy(); }
    };
    std::vector<std::unique_ptr<CPlayerCard, Release>> cards;
};

TEST_F(PlayerCardTest, FieldsOfATableOfCards) {
    struct Case {
        int position, grade, condition, stars, level, category, bonus;
        const char* name;
        // expected
        int strengthFrame;
        // Year follows the category: 14 shows frame 0 and 15 shows frame 1, while the others in
        // the table (0, 1 and 7) hide the sprite. The frame is not checked for a hidden one.
        bool year;
        int yearFrame;
    };
    // The strength frame rises in steps with the level. In these rows levels 0 and 3 give 0, level
    // 4 gives 1, level 9 gives 2, level 10 gives 3, and levels 13 and 15 give 4.
    const Case cases[] = {
        {0, 0, 2, 0, 0, 1, 0, "Keeper", 0, false, 0},          {1, 1, 0, 1, 3, 14, 2, "Back", 0, true, 0},
        {2, 2, 4, 3, 4, 15, 0, "Winger", 1, true, 1},          {3, 3, 1, 5, 13, 7, 12, "Striker", 4, false, 0},
        {3, 2, 3, 4, 15, 14, 1, "Captain", 4, true, 0},        {2, 1, 2, 2, 9, 0, 0, "Pivot", 2, false, 0},
        {1, 0, 2, 9, 10, 0, 0, "Too many stars", 3, false, 0},
    };
    float x = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CPlayerCard* card =
            Build(c.position, c.grade, c.condition, c.stars, c.name, c.level, c.category, nullptr, c.bonus, {x, -130});
        // x already points at the next card from here on, so the position check below takes the 80
        // off again. For the first card that is 80 - 80 + 44 = 44, and y is -130 - 1 = -131.
        x += 80;
        EXPECT_EQ(card->GetLHSprite("CardPanel")->frame(), c.position);
        EXPECT_EQ(card->GetLHSprite("Position")->frame(), c.position);
        EXPECT_EQ(card->GetLHSprite("CardBody")->frame(), c.grade);
        EXPECT_EQ(card->GetLHSprite("CardLevel")->frame(), c.grade);
        EXPECT_FLOAT_EQ(card->GetLHSprite("CardLevel")->scale(), 0.5f);
        EXPECT_EQ(card->GetLHSprite("Condition")->frame(), c.condition);
        // A card has five star sprites, so a count of 9 lights all five and goes no further.
        EXPECT_EQ(VisibleStars(card), std::min(c.stars, 5));
        EXPECT_EQ(card->GetLHSprite("Strength")->frame(), c.strengthFrame);
        EXPECT_EQ(card->GetLabel(CPlayerCard::TAG_NAME)->string(), c.name);
        EXPECT_EQ(card->GetLabel(CPlayerCard::TAG_POWER)->string(), "77");
        EXPECT_EQ(card->GetLabel(CPlayerCard::TAG_STRENGTHEN)->string(), "+" + std::to_string(c.level));
        EXPECT_TRUE(card->GetLabel(CPlayerCard::TAG_STRENGTHEN)->isVisible());
        // The bonus text is written even when it is "+0"; only its visibility depends on the
        // value. The strengthen label differs: it stays visible at "+0".
        EXPECT_EQ(card->GetLabel(CPlayerCard::TAG_BONUS)->string(), "+" + std::to_string(c.bonus));
        EXPECT_EQ(card->GetLabel(CPlayerCard::TAG_BONUS)->isVisible(), c.bonus != 0);
        EXPECT_EQ(card->GetLHSprite("Year")->isVisible(), c.year);
        if (c.year) {
            EXPECT_EQ(card->GetLHSprite("Year")->frame(), c.yearFrame);
        }
        EXPECT_FALSE(card->GetLHSprite("Captain")->isVisible());
        EXPECT_FALSE(card->GetLHSprite("Gauge")->isVisible());
        // The selection frame and the cancel button are put away by their x position, not by
        // visibility. A test that asks isVisible() would not see whether the card is selected.
        EXPECT_EQ(card->GetLHSprite("tr_selectline")->positionX(), -5000);
        EXPECT_EQ(card->GetLHSprite("tr_cancel_btn")->positionX(), -5000);
        // The main layer sits at the offset plus (44, -1); the power label 4 above the panel.
        EXPECT_EQ(card->GetMainLayer()->position(), stage::Point(x - 80 + 44, -131));
        const stage::Point panel = card->GetLHSprite("CardPanel")->position();
        EXPECT_EQ(card->GetLabel(CPlayerCard::TAG_POWER)->position(), stage::Point(panel.x, panel.y + 4));
        // Without clipping the card object stays outside the tree; its main layer is the screen's child.
        EXPECT_EQ(card->parent(), nullptr);
        EXPECT_EQ(card->GetMainLayer()->parent(), scene->screen());
    }
    EXPECT_NE(Screenshot("player_cards"), "");
}

// The relative luminance of an RGB pixel (sRGB channels 0..255), and the contrast ratio of two luminances.
double Luminance(const std::uint8_t* rgb) {
    // The weights add up to 1, so white gives 1 and black gives 0, with green counting most.
    const double weights[3] = {0.2126, 0.7152, 0.0722};
    double l = 0;
    for (int k = 0; k < 3; ++k) {
        // A channel must be made linear before it is weighted: dark values use the straight part
        // of the sRGB curve, the rest the power part.
        const double c = rgb[k] / 255.0;
        l += weights[k] * (c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4));
    }
    return l;
}
double Contrast(double a, double b) {
    // The order of the arguments does not matter. The 0.05 keeps the divisor above zero for black:
    // white against black gives 1.05 / 0.05 = 21.
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

// The name box holds ten Latin letters of size 13 or five wide ones: a longer name shows the words of its first
// line (a run without spaces its first ten letters) in whole glyphs, never the halves of two lines around the
// box's middle. The black strengthen number stands out from the panel under it.
TEST_F(PlayerCardTest, NamesReadWholeOrEndAtAWordAndTheStrengthenNumberStandsOut) {
    // "Hugo Janek" is exactly ten characters with its space and fits. "Fabio Hollis" has twelve
    // and falls back to its first word, while "Maximilianus", also twelve, has no space to break
    // at and is cut to ten letters.
    const struct {
        const char* name;
        const char* shown;
    } cases[] = {
        {"Hugo Janek", "Hugo Janek"},
        {"Fabio Hollis", "Fabio"},
        {"Milo O'Hara", "Milo"},
        {"Sam 100%", "Sam 100%"},
        {"Maximilianus", "Maximilian"},
        {"\xe6\x9e\x97\xe8\xbf\x9c\xe5\xb1\xb1", "\xe6\x9e\x97\xe8\xbf\x9c\xe5\xb1\xb1"},
        {"Too many stars", "Too many"},
    };
    float x = 0;
    std::vector<CPlayerCard*> built;
    for (const auto& c : cases) {
        CPlayerCard* card = Build(0, 1, 2, 1, c.name, 0, 0, nullptr, 0, {x, -130});
        x += 80;
        stage::TextLabel* name = card->GetLabel(CPlayerCard::TAG_NAME);
        EXPECT_EQ(name->string(), c.name) << "the label keeps the whole name";
        // string() holds the full name and lines() what is drawn, so shortening must happen in the
        // layout. Exactly one line is expected.
        EXPECT_EQ(name->lines(), std::vector<std::string>{c.shown}) << c.name;
        // The box has the same size for short and long names; it does not grow with the text.
        EXPECT_EQ(name->contentSize(), stage::Size(75, 13));
        built.push_back(card);
    }
    const std::string path = Screenshot("player_card_names");
    stage::Image image;
    ASSERT_TRUE(image.initWithFile(path));
    const int w = image.width();
    // Pixels are four bytes each, stored row by row from the top, so the index is (row * width +
    // column) * 4. The first three bytes are read as red, green and blue.
    auto px = [&](int ix, int iy) { return &image.pixels()[(static_cast<std::size_t>(iy) * w + ix) * 4]; };
    // A label's box on the picture (whole pixels, rows from the top).
    struct Box {
        int x0, y0, x1, y1;
    };
    auto boxOf = [](stage::Node* n) {
        // The label's own rectangle goes through the world transform, so the offsets and scales of
        // its parents are included in the box.
        const stage::Rect r =
            n->nodeToWorldTransform().apply(stage::Rect(0, 0, n->contentSize().width, n->contentSize().height));
        // The stage counts y upwards and the picture counts rows downwards, hence 853 - y. A label
        // from y 700 to 713 covers rows 140 up to, but not including, 153. The loops below treat
        // x1 and y1 as exclusive too.
        return Box{
            static_cast<int>(std::lround(r.origin.x)), 853 - static_cast<int>(std::lround(r.origin.y + r.size.height)),
            static_cast<int>(std::lround(r.origin.x + r.size.width)), 853 - static_cast<int>(std::lround(r.origin.y))};
    };
    for (std::size_t i = 0; i < built.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        // The name's glyphs (every pixel well off the box's commonest colour, their smoothed edges included): one
        // band of rows a whole glyph tall (two cut lines leave their halves at the box's top and bottom, apart).
        const Box b = boxOf(built[i]->GetLabel(CPlayerCard::TAG_NAME));
        // Counts how often each colour occurs in the name's box, with the three channels packed
        // into one number as 0xRRGGBB so that it can be a map key.
        std::map<std::uint32_t, int> back;
        for (int y = b.y0; y < b.y1; ++y)
            for (int xx = b.x0; xx < b.x1; ++xx) {
                const std::uint8_t* p = px(xx, y);
                ++back[(std::uint32_t{p[0]} << 16) | (std::uint32_t{p[1]} << 8) | p[2]];
            }
        // The commonest colour is taken as the background, which holds as long as no single glyph
        // colour covers more pixels than the panel behind the name.
        const std::uint32_t panel = std::max_element(back.begin(), back.end(), [](const auto& l, const auto& r) {
                                        return l.second < r.second;
                                    })->first;
        int first = -1, last = -1, rows = 0;
        for (int y = b.y0; y < b.y1; ++y) {
            bool ink = false;
            for (int xx = b.x0 + 3; xx < b.x1 - 3; ++xx) {  // off the card's border at the box's ends
                const std::uint8_t* p = px(xx, y);
                int off = 0;
                // The packed colour is taken apart again by shifts of 16, 8 and 0. The differences
                // of the three channels are summed: 30 in each gives 90, which is not yet ink, and
                // 31 in each gives 93, which is.
                for (int k = 0; k < 3; ++k) off += std::abs(p[k] - static_cast<int>((panel >> (16 - 8 * k)) & 0xFF));
                ink = ink || off > 90;
            }
            // Rows without ink are not counted but do not end the search, so a gap between two
            // bands makes rows smaller than the span from first to last.
            if (!ink) continue;
            if (first < 0) first = y;
            last = y;
            ++rows;
        }
        // Without any ink, first and last would both be -1 and the gap check below would compare
        // meaningless numbers, so the test stops here.
        ASSERT_GE(first, 0) << "the name is drawn";
        // With ink in rows 2 to 4 and 9 to 11, for example, rows is 6 but the span is 10, and the
        // check fails.
        EXPECT_EQ(rows, last - first + 1) << "one line of glyphs, no gap between two cut ones";
        EXPECT_GE(rows, 8) << "whole glyphs";

        // The strengthen number "+0" in black on its panel: the panel's colour is the commonest in the number's box.
        const Box s = boxOf(built[i]->GetLabel(CPlayerCard::TAG_STRENGTHEN));
        std::map<std::uint32_t, int> colours;
        int black = 0;
        for (int y = s.y0; y < s.y1; ++y)
            for (int xx = s.x0; xx < s.x1; ++xx) {
                const std::uint8_t* p = px(xx, y);
                // Near-black counts as black, so pixels of the digits that are slightly smoothed
                // are included: each channel may be at most 60.
                black += p[0] <= 60 && p[1] <= 60 && p[2] <= 60;
                ++colours[(std::uint32_t{p[0]} << 16) | (std::uint32_t{p[1]} << 8) | p[2]];
            }
        const auto fill = std::max_element(colours.begin(), colours.end(),
                                           [](const auto& l, const auto& r) { return l.second < r.second; });
        // The casts keep the lowest eight bits, so each shift leaves exactly one channel.
        const std::uint8_t rgb[3] = {static_cast<std::uint8_t>(fill->first >> 16),
                                     static_cast<std::uint8_t>(fill->first >> 8),
                                     static_cast<std::uint8_t>(fill->first)};
        const std::uint8_t none[3] = {0, 0, 0};
        EXPECT_GT(black, 5) << "the number is drawn";
        // Against black a ratio of 3 needs a panel luminance of at least 0.1, since (0.1 + 0.05) /
        // 0.05 = 3. Were black itself the commonest colour, the ratio would be 1 and the check
        // would fail. A failure prints the colour in hex.
        EXPECT_GE(Contrast(Luminance(rgb), Luminance(none)), 3.0) << std::hex << fill->first;
    }
}

TEST_F(PlayerCardTest, BuildingTwiceDoesNothingAndRefreshRefillsEveryField) {
    CPlayerCard* card = Build(3, 3, 1, 5, "First", 13, 14, nullptr, 5, {100, -200});
    // A second build returns 0 and ignores its arguments. Changing an existing card is the job of
    // RefreshCard.
    EXPECT_EQ(card->MakePlayerCard(scene->screen(), 0, 0, 0, 0, "Second", "1", 0, {0, 0}, 0, nullptr, 0, 1.0f), 0);
    EXPECT_EQ(card->GetLabel(CPlayerCard::TAG_NAME)->string(), "First");

    // The colour, the captain mark and the selection are changed first, so that the refresh has
    // something to reset. A freshly built card would pass most of the checks below by itself.
    card->SetPowerColor({255, 0, 0});
    card->GetLHSprite("Captain")->setVisible(true);
    card->SelectCard(true);
    EXPECT_EQ(card->GetLHSprite("tr_selectline")->positionX(), 1);
    card->RefreshCard(1, 0, 3, 2, "Second", "88", 4, 15, nullptr, 0, 0.8f);
    // The refresh resets the remembered select position but does not move the frame sprite, so the
    // two disagree until SelectCard is called again.
    EXPECT_EQ(card->m_nSelectX, -5000);
    EXPECT_EQ(card->GetLHSprite("tr_selectline")->positionX(), 1);  // the frame itself stays
    EXPECT_EQ(card->GetLHSprite("CardPanel")->frame(), 1);
    EXPECT_EQ(card->GetLHSprite("CardBody")->frame(), 0);
    EXPECT_EQ(card->GetLHSprite("Condition")->frame(), 3);
    EXPECT_EQ(VisibleStars(card), 2);
    EXPECT_EQ(card->GetLabel(CPlayerCard::TAG_NAME)->string(), "Second");
    EXPECT_EQ(card->GetLabel(CPlayerCard::TAG_POWER)->string(), "88");
    EXPECT_EQ(card->GetLabel(CPlayerCard::TAG_POWER)->color(), (stage::Color3{255, 255, 255}));
    EXPECT_EQ(card->GetLabel(CPlayerCard::TAG_STRENGTHEN)->string(), "+4");
    EXPECT_EQ(card->GetLHSprite("Strength")->frame(), 1);
    EXPECT_FALSE(card->GetLabel(CPlayerCard::TAG_BONUS)->isVisible());
    EXPECT_FALSE(card->GetLHSprite("Captain")->isVisible());
    EXPECT_EQ(card->GetLHSprite("Year")->frame(), 1);
    EXPECT_FLOAT_EQ(card->GetMainLayer()->scale(), 0.8f);

    // Grades, positions and conditions the layout does not hold show its nearest frame.
    card->RefreshCard(9, -3, 200, 0, "Odd", "0", 0, 0, nullptr, 0, 1.0f);
    // Out-of-range values are clamped at both ends: position 9 becomes 3, grade -3 becomes 0 and
    // condition 200 becomes 4.
    EXPECT_EQ(card->GetLHSprite("CardPanel")->frame(), 3);
    EXPECT_EQ(card->GetLHSprite("CardBody")->frame(), 0);
    EXPECT_EQ(card->GetLHSprite("Condition")->frame(), 4);
}

TEST_F(PlayerCardTest, ConditionGaugeTable) {
    CPlayerCard* card = Build(1, 1, 2, 1, "Gauge", 0, 0, nullptr, 0);
    // The full width is read before any SetHPGuage call, and the expected widths are fractions of
    // it. If it were zero, those expectations would all be zero and prove nothing, hence the
    // assert.
    const float full = card->m_rtGaugeNormal.size.width;
    ASSERT_GT(full, 0);
    struct Case {
        int value, maximum;
        int frame;
        float width;
    };
    // The order of the rows matters: -1, -1 repeats the pair set last, so the fourth row expects
    // the 31 of 100 from the row above it. Frame 1 marks 30 percent or less, except that a maximum
    // of 0 gives frame 0 and width 0.
    const Case cases[] = {
        {-1, -1, 0, full},           // right after building: 100 of 100
        {30, 100, 1, full * 0.30f},  // 30 is not above 30
        {31, 100, 0, full * 0.31f},
        {-1, -1, 0, full * 0.31f},  // the last pair again
        {0, 100, 1, 0},
        {150, 100, 0, full},  // never past the picture
        {5, 0, 0, 0},         // nothing to fill
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.value << "/" << c.maximum);
        card->SetHPGuage(c.value, c.maximum);
        stage::LevelSprite* gauge = card->GetLHSprite("Gauge");
        EXPECT_TRUE(gauge->isVisible());
        EXPECT_TRUE(card->GetLHSprite("GaugeBack")->isVisible());
        EXPECT_EQ(gauge->frame(), c.frame);
        EXPECT_NEAR(gauge->contentSize().width, c.width, 1e-3);
        // With the anchor at the left edge the gauge shrinks towards the left. Its x is half the
        // full width left of GaugeBack and does not depend on the value: with a full width of 60
        // it stays 30 to the left at any fill.
        EXPECT_EQ(gauge->anchorPoint(), stage::Point(0, 0.5f));
        EXPECT_FLOAT_EQ(gauge->positionX(), card->GetLHSprite("GaugeBack")->positionX() - full / 2);
    }
    card->NoVisibleHPGuage();
    EXPECT_FALSE(card->GetLHSprite("Gauge")->isVisible());
    EXPECT_FALSE(card->GetLHSprite("GaugeBack")->isVisible());
}

TEST_F(PlayerCardTest, PotentialMarkSitsAboveAVisibleCaptainMark) {
    CPlayerCard* card = Build(2, 2, 2, 3, "Mark", 0, 0, nullptr, 0);
    card->SetShowPotential(true);
    EXPECT_TRUE(card->GetLHSprite("Potential")->isVisible());
    EXPECT_FLOAT_EQ(card->GetLHSprite("Potential")->positionY(), 772);
    card->GetLHSprite("Captain")->setVisible(true);
    // The captain mark was shown directly on its sprite, which moves nothing else, so
    // SetShowPotential is called again to place the mark. It then sits 20 higher, at 792 instead
    // of 772.
    card->SetShowPotential(true);
    EXPECT_FLOAT_EQ(card->GetLHSprite("Potential")->positionY(), 792);
    card->SetShowPotential(false);
    EXPECT_FALSE(card->GetLHSprite("Potential")->isVisible());
    card->SelectCard(true);
    EXPECT_EQ(card->GetLHSprite("tr_selectline")->positionX(), 1);
    card->SelectCard(false);
    EXPECT_EQ(card->GetLHSprite("tr_selectline")->positionX(), -5000);
    card->SetPosition(3);
    EXPECT_EQ(card->GetPosition(), 3);
    EXPECT_EQ(card->GetLHSprite("Position")->frame(), 2);  // the stored position only
}

TEST_F(PlayerCardTest, FacePictures) {
    // The small picture's name gets "_mini" before its extension. That applies to files under
    // CardFace with an extension; the Uniform path and the name without one come back unchanged
    // even when the small one is asked for.
    EXPECT_EQ(CPlayerCard::FaceFileOf("CardFace/123.png", false), "CardFace/123.png");
    EXPECT_EQ(CPlayerCard::FaceFileOf("CardFace/123.png", true), "CardFace/123_mini.png");
    EXPECT_EQ(CPlayerCard::FaceFileOf("Uniform/7.png", true), "Uniform/7.png");
    EXPECT_EQ(CPlayerCard::FaceFileOf("CardFace/face", true), "CardFace/face");

    // The fixture gives the two pictures different sizes, 120 and 60, so that the content width
    // can later tell which one was loaded, and it declares one face file as missing.
    AddFixture(R"({"images": {"CardFace/5001.png": [120, 120], "CardFace/5001_mini.png": [60, 60]},
                   "missing": ["CardFace/9999.png"]})");
    CPlayerCard* card = Build(1, 1, 2, 1, "Face", 0, 0, "CardFace/5001.png", 0);
    ASSERT_NE(card->m_pFace, nullptr);
    EXPECT_NE(card->m_pFace->texture()->key().find("CardFace/5001.png"), std::string::npos);
    EXPECT_EQ(card->m_pFace->position(), card->GetLHSprite("Player")->position());
    EXPECT_FLOAT_EQ(card->m_pFace->scale(), 0.5f);
    EXPECT_EQ(card->m_pFace->parent(), card->GetMainLayer());
    EXPECT_EQ(card->m_pFace->zOrder(), 1);

    // A face file that is missing is replaced by CardFace/tmp.png, so the card still has a face
    // sprite after the refresh.
    card->RefreshCard(1, 1, 2, 1, "Face", "1", 0, 0, "CardFace/9999.png", 0, 1.0f);
    EXPECT_NE(card->m_pFace->texture()->key().find("CardFace/tmp.png"), std::string::npos);

    CGameData::sharedGameData()->low_memory = 1;
    card->RefreshCard(1, 1, 2, 1, "Face", "1", 0, 0, "CardFace/5001.png", 0, 1.0f);
    EXPECT_NE(card->m_pFace->texture()->key().find("CardFace/5001_mini.png"), std::string::npos);
    EXPECT_FLOAT_EQ(card->m_pFace->contentSize().width, 60);
    // The flag lives in the shared game data, not in the card, so it is put back once the small
    // picture has been checked.
    CGameData::sharedGameData()->low_memory = 0;
}

TEST_F(PlayerCardTest, Effects) {
    CPlayerCard* noStars = Build(1, 1, 2, 0, "None", 0, 0, nullptr, 0);
    // A card without stars still animates Star0. The star starts at scale 0, has begun to grow
    // after 1.8 s and is at full size after 2.8 s.
    noStars->EffectStar();
    stage::LevelSprite* first = noStars->GetLHSprite("Star0");
    EXPECT_FLOAT_EQ(first->scale(), 0.0f);
    d->seconds(1.8);
    EXPECT_GT(first->scale(), 0.0f);
    d->seconds(1.0);
    EXPECT_FLOAT_EQ(first->scale(), 1.0f);

    CPlayerCard* three = Build(1, 1, 2, 3, "Three", 0, 0, nullptr, 0, {80, 0});
    // With three stars only the last one, Star2, is played; Star1 keeps its full size throughout.
    three->EffectStar();
    EXPECT_FLOAT_EQ(three->GetLHSprite("Star2")->scale(), 0.0f);
    EXPECT_FLOAT_EQ(three->GetLHSprite("Star1")->scale(), 1.0f);

    three->EffectCard();
    stage::LevelSprite* noti = three->GetLHSprite("NotiCard");
    EXPECT_TRUE(noti->isVisible());
    EXPECT_FLOAT_EQ(noti->scale(), 3.5f);
    d->seconds(0.2);
    EXPECT_FLOAT_EQ(noti->scale(), 1.0f);
}

// A clipped card is the container's child and cuts itself to the clip lines.
TEST_F(PlayerCardTest, ClippedCardsCutThemselvesToTheClipLines) {
    stage::Layer* container = stage::Layer::create();
    scene->screen()->addChild(container);
    // The card is made here and not through Build because SetScissor has to come before
    // MakePlayerCard. With clipping on, the card itself enters the tree and holds the main layer,
    // so that it can cut its own drawing.
    auto* card = new CPlayerCard();
    cards.emplace_back(card);
    card->SetScissor(true, 1000, 600);
    ASSERT_EQ(card->MakePlayerCard(container, 1, 1, 2, 1, "Clip", "50", 0, {0, 0}, 0, nullptr, 0, 1.0f), 1);
    EXPECT_EQ(card->parent(), container);
    EXPECT_EQ(card->GetMainLayer()->parent(), card);

    // Main layer at (44, -1): Y = container y + 874; 110 points tall; x from 44 - 37.5, 77 wide.
    struct Case {
        float containerY;
        bool drawn;
        float y, height;
    };
    // The heights follow from the 110 points: 110 - 74 = 36 past the top line and 110 - 26 = 84 at
    // the bottom one. In the last row the card ends at 474 + 110 = 584, still below 600, so
    // nothing is drawn.
    const Case cases[] = {
        {0, true, 874, 110},    // between the lines
        {200, true, 1074, 36},  // Y 1074 is past the top line by 74
        {-300, true, 600, 84},  // Y 574: the bottom line cuts 26 off, the rectangle starts at it
        {-400, false, 0, 0},    // Y 474: entirely below the bottom line
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.containerY);
        container->setPositionY(c.containerY);
        // The log is emptied right before the frame, so it holds the scissor calls of this one
        // position and the count below can be exact.
        stage::GlRecord::shared().clearLog();
        d->frames(1);
        const auto& log = stage::GlRecord::shared().scissorLog();
        if (!c.drawn) {
            EXPECT_TRUE(log.empty());
            continue;
        }
        // One entry switches the clipping on and one switches it off again; without the second,
        // nodes drawn later would be cut as well.
        ASSERT_EQ(log.size(), 2u);
        EXPECT_TRUE(log[0].on);
        EXPECT_FALSE(log[1].on);
        // The left edge is 44 - 37.5 = 6.5, and moving the container up or down does not change
        // it.
        EXPECT_FLOAT_EQ(log[0].rect.origin.x, 6.5f);
        EXPECT_FLOAT_EQ(log[0].rect.size.width, 77);
        EXPECT_FLOAT_EQ(log[0].rect.origin.y, c.y);
        EXPECT_FLOAT_EQ(log[0].rect.size.height, c.height);
    }
    // Scaled to 0.8: H 88, Y = 874 + 8, the clip lines move by 0.2 x (853 +- 40) and the rectangle by 0.2 x 853 + 44.
    card->RefreshCard(1, 1, 2, 1, "Clip", "50", 0, 0, nullptr, 0, 0.8f);
    // The last row of the table left the container at -400, where nothing is drawn, so it goes
    // back to 0 before the scaled card is measured.
    container->setPositionY(0);
    stage::GlRecord::shared().clearLog();
    d->frames(1);
    ASSERT_EQ(stage::GlRecord::shared().scissorLog().size(), 2u);
    // The rectangle is copied because it is needed after further drawing. With the numbers put in,
    // x is 44 - 30 = 14, y is 882 - 214.6 = 667.4, the width is 61.6 and the height is 88.
    const stage::Rect r = stage::GlRecord::shared().scissorLog()[0].rect;
    EXPECT_NEAR(r.origin.x, 44 - 0.8f * 37.5f, 1e-3);
    EXPECT_NEAR(r.origin.y, 882 - (853 - 0.8f * 853 + 44), 1e-3);
    EXPECT_NEAR(r.size.width, 0.8f * 77, 1e-3);
    EXPECT_NEAR(r.size.height, 88, 1e-3);
    // The software picture is cut to the same rectangle: the card drawn clipped leaves no ink outside it, drawn
    // whole it does.
    auto inkOutside = [&] {
        stage::Canvas* canvas = stage::Canvas::create(569, 1300);
        canvas->beginWithClear(0, 0, 0, 1);
        canvas->drawNode(container);
        canvas->end();
        // Counts pixels that differ from the opaque black the canvas was cleared to and lie
        // outside the rectangle. One pixel of margin on each side allows for its fractional edges,
        // such as 667.4.
        int outside = 0;
        for (int y = 0; y < 1300; ++y)
            for (int x = 0; x < 569; ++x)
                if (canvas->pixel(x, y) != 0x000000FFu && !(x >= r.origin.x - 1 && x < r.origin.x + r.size.width + 1 &&
                                                            y >= r.origin.y - 1 && y < r.origin.y + r.size.height + 1))
                    ++outside;
        return outside;
    };
    EXPECT_EQ(inkOutside(), 0);
    card->SetScissor(false, 1000, 600);
    // This gives the zero above its meaning: the same card drawn unclipped does reach beyond the
    // rectangle, so the first result cannot come from an empty picture or a card that fits anyway.
    EXPECT_GT(inkOutside(), 0);
    card->SetScissor(true, 1000, 600);

    // A clipped card leaves its container when it ends.
    cards.clear();
    EXPECT_EQ(container->childCount(), 0u);
}

TEST(PlayerNodeTest, RowsKeepTheCardFacts) {
    CPlayerNode row;
    // The row is a plain record and needs no stage, hence TEST without a fixture. Region and club
    // arrive as two strings and are stored as one, joined by a space: "Europe" and "Reds" become
    // "Europe Reds".
    EXPECT_EQ(
        row.MakePlayerNode(PNODE_RESERVE_STARTER, 3, 2, 4, 5, "Name", "88", "+7", 2, 12, 14, 9, "Europe", "Reds", 5001),
        1);
    EXPECT_EQ(row.m_nNodeType, PNODE_RESERVE_STARTER);
    EXPECT_EQ(row.m_nCardPos, 3);
    EXPECT_EQ(row.m_nEntryPos, 2);
    EXPECT_EQ(row.m_strLeagueClub, "Europe Reds");
    EXPECT_EQ(row.m_nPlayerID, 5001);
    EXPECT_EQ(row.m_bNew, 0);
    EXPECT_EQ(row.m_bCaptain, 0);

    CPlayerNode taker;
    // The first argument fills both the card position and the entry position. The two stats go to
    // their own fields, and the power text that an ordinary row carries stays empty.
    EXPECT_EQ(taker.MakeStrategyNode(2, "+3", "Taker", "", "81", "77", 1), 1);
    EXPECT_EQ(taker.m_nCardPos, 2);
    EXPECT_EQ(taker.m_nEntryPos, 2);
    EXPECT_EQ(taker.m_strMainStat, "81");
    EXPECT_EQ(taker.m_strPassStat, "77");
    EXPECT_EQ(taker.m_nGrade, 1);
    EXPECT_TRUE(taker.m_strPower.empty());
}

}  // namespace
