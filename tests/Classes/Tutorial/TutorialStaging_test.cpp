// The tutorial's staging: the 48 highlight rows as a table (with the device offsets 0 and 31 / 33), the hole's
// pixels on the design screen, the hole corner recomputed from each row, the level changes, the rows that only
// advance, the talk row, the board row and the card-slot row.

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <string>
#include <vector>

#include "CGameData.h"
#include "CTouchSwallowLayer.h"
#include "GameStrings.h"
#include "JQSceneState.h"
#include "TutorialStage.h"
#include "stage/Canvas.h"
#include "stage/Menu.h"
#include "stage/Sprite.h"
#include "stage/TextLabel.h"

namespace {

constexpr float kDesignW = 569;
constexpr float kDesignH = 853;
// The alpha of the dimmed area, 40 % of 255. Drawn pixels are compared with it to within 1, which
// leaves room for rounding in the blend.
constexpr int kDimAlpha = 102;
constexpr float kHoleImage = 128;  // "whitehole.png" is 128 x 128, clear inside an ellipse around its centre
// A position and a scale that no row in kShown uses. Nodes are set to them before a step, so a
// value still in place afterwards proves that the step left the node alone.
const stage::Point kSentinel(-77, -88);
constexpr float kSentinelScale = 7;

// What each highlight row puts on the screen, as the tutorial's design gives it (written out here, not read from
// the product's table): arrow x - ox and y + k oy (k: how often the device's y offset counts, and its sign), the
// arrow's vertical scale (0: left as the script set it), the touch button's centre and scale (false: left alone),
// the hole area, the hole image's scale and where its top-left corner lands.
struct ShownRow {
    // The sub-step is the one the overlay stands at before the row runs. The card is -1 where the
    // picked slot does not matter; 0 and 1 tell the two rows of level 23, sub-step 3 apart.
    int level, from, card;
    bool arrowAt;
    float ax, ay;
    // With a y offset of 33, the level 11 row (y 720, count -2) puts the arrow at 720 - 66 = 654,
    // and the 24 / 1 row (y 210, count 2) at 210 + 66 = 276.
    int oyTimes, arrowScaleY;
    bool buttonAt;
    float bx, by;
    bool buttonScale;
    float bsx, bsy;
    float w, h;
    float sx, sy;
    // Y grows upwards here, so the hole image reaches from this corner to the right and down, by
    // 128 times the scale in each direction.
    float cornerX, cornerY;
};

// clang-format off
constexpr ShownRow kShown[] = {
    // level from card  arrow         k  sy    button         scale            area        hole scale   corner
    {1, tutorial::kAnyStep, -1, true, 447, 90, 1, 0, true, 478, 54, false, 0, 0, 1280, 1280, 1.1f, 1.1f, 409.3f, 127.7f},
    {2, tutorial::kAnyStep, -1, false, 0, 0, 0, 0, false, 0, 0, false, 0, 0, 1280, 1280, 1.1f, 1.3f, 49.6f, 274.6f},
    {3, 2, -1, true, 254, 560, -2, -1, true, 288, 682, true, 7.4f, 2.4f, 1280, 1280, 4.8f, 1.6f, -15, 783.2f},
    {4, 1, -1, true, 254, 440, -1, -1, true, 285, 546, true, 7.8f, 1.6f, 1280, 1280, 4.8f, 1.1f, -17.4f, 616.1f},
    {5, 0, -1, true, 254, 60, 1, 1, true, 285, 42, true, 3.5f, 1.2f, 1280, 1280, 2.4f, 1, 133.8f, 104},
    {11, 1, -1, true, 50, 720, -2, -1, true, 78, 807, true, 1.3f, 1.3f, 1280, 1280, 0.75f, 0.75f, 31.5f, 860.8f},
    {12, 0, -1, true, 148, 265, -2, 1, true, 180, 240, true, 1.5f, 1.8f, 1280, 1280, 0.9f, 1.1f, 121.7f, 309.2f},
    {12, 1, -1, true, 254, 370, -2, -1, true, 285, 460, true, 6.8f, 1.4f, 1280, 1280, 4.34f, 0.9f, 11.6f, 517.1f},
    {12, 2, -1, true, 254, 280, 1, 1, true, 285, 266, true, 2.5f, 1, 1280, 1280, 1.7f, 0.7f, 177.9f, 311.1f},
    {12, 3, -1, true, 449, 630, -2, -1, true, 479, 720, true, 1.1f, 1.1f, 1480, 1780, 0.7f, 0.5f, 435.1f, 752},
    {12, 5, -1, true, 51, 90, 1, 1, true, 82, 44, true, 1.4f, 1.8f, 1280, 1280, 0.9f, 1, 24.9f, 119},
    {12, 6, -1, true, 254, 210, 1, 1, true, 287, 182, true, 1.6f, 1.7f, 1280, 1280, 1, 1.1f, 224, 252},
    {17, 0, -1, true, 79, 330, -2, -1, true, 108, 502, true, 2.1f, 3.6f, 1280, 1280, 1.3f, 2.3f, 26.3f, 648.8f},
    {19, 1, -1, true, 160, 645, -2, -1, true, 190, 738, true, 1.4f, 0.9f, 1280, 1480, 0.9f, 0.6f, 132.9f, 777.8f},
    {19, 2, -1, true, 254, 120, 1, 1, true, 285, 107, true, 7.5f, 0.9f, 1480, 1780, 4.8f, 0.6f, -18.8f, 145.4f},
    {19, 3, -1, true, 450, 590, 1, 1, true, 481, 580, true, 1.1f, 0.8f, 1480, 1780, 0.7f, 0.5f, 436.9f, 611},
    {19, 5, -1, true, 64, 650, -2, -1, true, 93, 738, true, 1.5f, 0.8f, 1480, 1780, 0.9f, 0.49f, 36.6f, 770.5f},
    {19, 8, -1, true, 335, 675, 1, 1, true, 365, 630, true, 1.5f, 2.1f, 1480, 1280, 0.9f, 1.25f, 309.3f, 710.5f},
    {19, 9, -1, true, 147, 160, 1, 1, true, 178, 140, true, 3.5f, 1.5f, 1480, 1780, 2.15f, 0.8f, 42.1f, 191.2f},
    {20, 0, -1, true, 254, 70, 1, 1, true, 285, 50, true, 3.4f, 1.4f, 1480, 1780, 2.18f, 0.9f, 147.7f, 106.7f},
    {20, 2, -1, true, 53, 75, 1, 1, true, 86, 45, true, 1.4f, 1.4f, 1480, 1780, 0.8f, 0.8f, 32.2f, 95.2f},
    {21, 0, -1, true, 93, 120, 1, 1, true, 123, 104, true, 1, 1, 1480, 1480, 0.6f, 0.6f, 85.2f, 143},
    {21, 2, -1, true, 70, 60, 1, 1, true, 102, 40, true, 1.3f, 1.2f, 1480, 1480, 0.8f, 0.7f, 50.6f, 82.9f},
    {22, 0, -1, true, 127, 85, 1, 1, true, 160, 45, true, 1.4f, 1.8f, 1480, 1480, 0.85f, 1.1f, 105.7f, 113.4f},
    {23, 0, -1, true, 79, 475, 1, 1, true, 110, 425, true, 2, 2.6f, 1480, 1480, 1.1f, 1.5f, 39.7f, 515},
    {23, 1, -1, true, 306, 280, 1, 1, true, 338, 245, true, 1.5f, 2.1f, 1480, 1480, 0.9f, 1.25f, 279.6f, 324.2f},
    {23, 2, -1, true, 243, 505, 1, 1, true, 274, 462, true, 1.5f, 2, 1480, 1480, 0.9f, 1.2f, 217.5f, 539.6f},
    {23, 3, 0, true, 106, 580, 1, 1, true, 135, 545, true, 1.5f, 2.1f, 1480, 1480, 0.9f, 1.25f, 79.8f, 624.2f},
    {23, 3, 1, true, 206, 580, 1, 1, true, 236, 545, true, 1.5f, 2.1f, 1480, 1480, 0.9f, 1.25f, 179.7f, 624.2f},
    {23, 4, -1, true, 253, 70, 1, 1, true, 285, 40, true, 2.7f, 1.5f, 1480, 1480, 1.8f, 1, 171.6f, 108},
    {23, 6, -1, true, 254, 60, 1, 1, true, 285, 35, true, 4, 1.5f, 1480, 1480, 2.4f, 0.9f, 136.2f, 94.1f},
    {23, 7, -1, true, 254, 175, -2, -1, true, 285, 270, true, 3, 1.3f, 1480, 1480, 1.75f, 0.75f, 174.4f, 316.2f},
    {23, 9, -1, true, 370, 620, -2, -1, true, 403, 705, true, 3.8f, 1.2f, 1480, 1480, 2.4f, 0.6f, 251.4f, 742.4f},
    {23, 10, -1, true, 159, 465, 1, 1, true, 190, 405, true, 2, 2.6f, 1480, 1480, 1.1f, 1.5f, 120, 503},
    {23, 11, -1, true, 306, 280, 1, 1, true, 338, 245, true, 1.5f, 2.1f, 1480, 1480, 0.9f, 1.25f, 279.6f, 324.2f},
    {23, 12, -1, true, 349, 460, 1, 1, true, 382, 414, true, 1.8f, 2.4f, 1480, 1480, 1.1f, 1.5f, 311.4f, 506},
    {23, 13, -1, true, 106, 580, 1, 1, true, 135, 545, true, 1.5f, 2.1f, 1480, 1480, 0.9f, 1.25f, 79.8f, 624.2f},
    {23, 15, -1, true, 254, 60, 1, 1, true, 285, 35, true, 4, 1.5f, 1480, 1480, 2.4f, 0.9f, 136.2f, 94.1f},
    {23, 16, -1, true, 254, 175, -2, -1, true, 285, 270, true, 3, 1.3f, 1480, 1480, 1.75f, 0.75f, 174.4f, 316.2f},
    {23, 18, -1, true, 70, 62, 1, 1, true, 102, 40, true, 1.3f, 1.2f, 1480, 1480, 0.8f, 0.7f, 50.6f, 82.2f},
    {24, 0, -1, true, 51, 90, 1, 1, true, 82, 44, true, 1.4f, 1.8f, 1280, 1280, 0.9f, 1, 24.9f, 119},
    {24, 1, -1, true, 434, 210, 2, 1, true, 467, 182, true, 1.6f, 1.7f, 1280, 1280, 1, 1.1f, 401, 252},
    {25, 0, -1, true, 254, 300, -2, 1, true, 285, 200, true, 7.7f, 3.9f, 1480, 1480, 4.9f, 2.3f, -26.2f, 347.5f},
    {25, 2, -1, true, 70, 62, 1, 1, true, 102, 40, true, 1.3f, 1.2f, 1480, 1480, 0.8f, 0.7f, 50.6f, 82.2f},
    {26, 0, -1, true, 180, 615, -2, -1, true, 210, 716, true, 1.1f, 1.2f, 1480, 1480, 0.65f, 0.7f, 169.9f, 760.5f},
    {27, 0, -1, true, 62, 645, -2, -1, true, 93, 736, true, 1.5f, 0.9f, 1700, 1700, 0.85f, 0.5f, 39.3f, 768},
    {27, 2, -1, true, 50, 720, -2, -1, true, 78, 807, true, 1.3f, 1.3f, 1280, 1280, 0.75f, 0.75f, 31.5f, 860.8f},
    {28, 1, -1, true, 60, 625, -2, -1, true, 90, 715, true, 1.2f, 1.4f, 1480, 1480, 0.65f, 0.7f, 48.4f, 760.5f},
};
// clang-format on

std::string RowName(const ShownRow& row) {
    char name[64];
    std::snprintf(name, sizeof(name), "level %d from %d card %d", row.level, row.from, row.card);
    return name;
}

// The hole sprite as the design screen shows it, alpha at a design point.
int AlphaAt(stage::Canvas* canvas, float x, float y) {
    // The alpha is the low byte of the pixel. The casts cut the fraction off and nothing is
    // checked against the canvas size, so callers have to pass a point on the canvas.
    return static_cast<int>(canvas->pixel(static_cast<int>(x), static_cast<int>(y)) & 0xFF);
}

}  // namespace

// The texture rectangle is centred on (285, 428) and scaled about that point, so its offset and
// half its size give the corner. For the 5 / 0 row to pass, hx must be about -577 and hy about
// -964: 285 + 2.4 * (577 - 640) = 133.8 and 428 + 1 * (-964 + 640) = 104.
TEST_F(TutorialStage, TheHoleCornerFollowsFromEachRowsAreaOffsetAndScale) {
    EXPECT_EQ(tutorial::kStagingRows, 48u);
    for (const ShownRow& shown : kShown) {
        SCOPED_TRACE(RowName(shown));
        const tutorial::StagingRow* row = tutorial::FindStagingRow(shown.level, shown.from, shown.card);
        // An assertion that ends the test, because the row is dereferenced below.
        ASSERT_NE(row, nullptr);
        // The product's texture rectangle and scale put the hole image's corner where the design has it.
        const float x = 285 + row->sx * (-row->hx - row->w / 2);
        const float y = 428 + row->sy * (row->hy + row->h / 2);
        // The design's corners are written with one decimal, so rounding alone can account for a
        // difference of 0.05; the rest of the tolerance is for float arithmetic.
        EXPECT_NEAR(x, shown.cornerX, 0.051f);
        EXPECT_NEAR(y, shown.cornerY, 0.051f);
        EXPECT_FLOAT_EQ(row->w, shown.w);
        EXPECT_FLOAT_EQ(row->h, shown.h);
        EXPECT_FLOAT_EQ(row->sx, shown.sx);
        EXPECT_FLOAT_EQ(row->sy, shown.sy);
        // A mirrored arrow stands below its button, an upright one above it.
        if (row->arrowAt && row->buttonAt && row->arrowScaleY != 0) {
            if (row->arrowScaleY > 0) {
                EXPECT_GE(row->ay, row->by);
            } else {
                EXPECT_LT(row->ay, row->by);
            }
        }
    }
}

namespace {
// A device name and the arrow offsets expected for it. The x offset is also compared with the
// overlay's own value, the y offset only through the arrow positions.
struct Offsets {
    const char* device;
    float ox, oy;
};
}  // namespace

// Each row staged in turn on the strengthen test screen; `pixels` also draws the hole on the design screen.
void StageEveryRow(TutorialStage& stage, const Offsets o, bool pixels);

// Equal counts close the gap left by the corner test, which looks up a product row for each shown
// row but would not notice an extra one by its lookups.
TEST_F(TutorialStage, EveryStagingRowPlacesArrowButtonAndOneHole) {
    EXPECT_EQ(std::size(kShown), tutorial::kStagingRows) << "the product stages no row beyond these";
    StageEveryRow(*this, Offsets{"", 0, 0}, true);
}

// Only the arrow is expected to move: the level 1 row puts it at (447 - 31, 90 + 33) = (416, 123),
// while the button, hole area and hole position are compared with the same values as without a
// device. The pixel checks are therefore left to the other run.
TEST_F(TutorialStage, EveryStagingRowTakesTheIPadOffsetsForTheArrow) {
    StageEveryRow(*this, Offsets{"iPad", 31, 33}, false);
}

// Stages the rows one after another on a single overlay: reset what a row may change, set level
// and sub-step, run the step, compare. A failed ASSERT leaves this function only, and the calling
// test goes on after it.
void StageEveryRow(TutorialStage& stage, const Offsets o, bool pixels) {
    auto& d = stage.d;
    double slowest = 0, total = 0;
    {
        SCOPED_TRACE(o.device);
        stage.Restart(o.device);
        // Fetched after the restart, which puts the overlay back to its constructed state.
        CTutorialManagerUI* t = stage.Overlay();
        // The strengthen screen is the one that answers the card question of level 23, sub-step 3.
        // Level 9 has no row in kShown, and the frame that follows lets the script run of the
        // attach pass before the first row is staged.
        stage.EnterAt(JQSCENE_STRENGTHEN, 9, 0);
        d->frames(1);
        ASSERT_EQ(t->OffsetX(), o.ox);
        stage::Canvas* screen = stage::Canvas::create(kDesignW, kDesignH);
        for (const ShownRow& row : kShown) {
            SCOPED_TRACE(RowName(row));
            // Has to be set before the step runs, since the two 23 / 3 rows differ only in the
            // slot the picker answers. Rows without a card get 0.
            tutorialtest::LatencyCardIndex() = row.card < 0 ? 0 : row.card;
            // From here to the fade sprite, everything a row can change starts from the opposite
            // or an unused value: the arrow hidden, the fade screen shown, positions and scales at
            // the sentinels. Without this, the previous row's result could pass for this one's.
            t->ArrowNode()->setPosition(kSentinel);
            t->ArrowNode()->setScaleY(kSentinelScale);
            t->ArrowNode()->setVisible(false);
            t->ButtonMenu()->setPosition(kSentinel);
            t->ButtonItem()->setScale(kSentinelScale);
            t->FadeSprite()->setVisible(true);
            // A row that fits any sub-step is started from 5, so that the check below can see the
            // sub-step kept.
            const int from = row.from == tutorial::kAnyStep ? 5 : row.from;
            t->SetLevelAndStep(row.level, from);
            const auto began = std::chrono::steady_clock::now();
            // Called directly rather than through SetNextStep, so the result can be checked
            // without running a frame, and the timing covers the step alone.
            t->NextStepReady(0);
            const double ms =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count();
            slowest = std::max(slowest, ms);
            total += ms;

            EXPECT_FALSE(t->IsTouchLocked());
            // Rows for any sub-step raise the level and keep the sub-step, 1 / 5 to 2 / 5; the
            // others keep the level and raise the sub-step, 12 / 3 to 12 / 4.
            if (row.from == tutorial::kAnyStep) {
                EXPECT_EQ(t->Level(), row.level + 1);
                EXPECT_EQ(t->Step(), 5) << "the sub-step stays";
            } else {
                EXPECT_EQ(t->Level(), row.level);
                EXPECT_EQ(t->Step(), row.from + 1);
            }
            EXPECT_EQ(t->FadeSprite()->isVisible(), row.level == 2) << "the level 2 row keeps the fade screen";
            EXPECT_TRUE(t->ArrowNode()->isVisible());
            // On the iPad run the 12 / 0 row expects (148 - 31, 265 - 2 * 33) = (117, 199). Whole
            // numbers like these are exact in a float, so the points can be compared for equality.
            if (row.arrowAt) {
                EXPECT_EQ(t->ArrowNode()->position(),
                          stage::Point(row.ax - o.ox, row.ay + static_cast<float>(row.oyTimes) * o.oy));
            } else {
                EXPECT_EQ(t->ArrowNode()->position(), kSentinel);
            }
            EXPECT_EQ(t->ArrowNode()->scaleY(),
                      row.arrowScaleY == 0 ? kSentinelScale : static_cast<float>(row.arrowScaleY));
            EXPECT_EQ(t->ButtonMenu()->position(), row.buttonAt ? stage::Point(row.bx, row.by) : kSentinel);
            EXPECT_EQ(t->ButtonItem()->scaleX(), row.buttonScale ? row.bsx : kSentinelScale);
            EXPECT_EQ(t->ButtonItem()->scaleY(), row.buttonScale ? row.bsy : kSentinelScale);

            ASSERT_NE(t->HoleSprite(), nullptr);
            // The overlay is shared by all rows, so a hole left over from the row before would
            // make this 2.
            EXPECT_EQ(stage.HoleCount(), 1);
            EXPECT_EQ(t->HoleSprite()->parent(), static_cast<stage::Node*>(t->TouchLayer()));
            // The sprite stays at this point for every row; where the opening appears depends on
            // the texture rectangle's offset and on the scale.
            EXPECT_EQ(t->HoleSprite()->position(), stage::Point(285, 428));
            EXPECT_EQ(t->HoleSprite()->contentSize(), stage::Size(row.w, row.h));

            if (!pixels) continue;
            // On the design screen: dimmed in its four corners (the larger dimming copies too), clear in the hole's
            // centre, dimmed just outside the hole image. The dimming ends where the scaled hole image's padding
            // ends: the level 27 row (vertical scale 0.5 of 1700) leaves the lowest 3 points undimmed.
            screen->beginWithClear(0, 0, 0, 0);
            screen->drawNode(t->HoleSprite());
            screen->end();
            for (const stage::Point p :
                 {stage::Point(0, 4), stage::Point(568, 4), stage::Point(0, 852), stage::Point(568, 852)})
                EXPECT_NEAR(AlphaAt(screen, p.x, p.y), kDimAlpha, 1) << p.x << ", " << p.y;
            // Half the scaled image from its top-left corner, to the right and down. For the 5 / 0
            // row that is 133.8 + 2.4 * 64 = 287.4 and 104 - 1 * 64 = 40, close to the button at
            // (285, 42).
            const float cx = row.cornerX + row.sx * kHoleImage / 2;
            const float cy = row.cornerY - row.sy * kHoleImage / 2;
            if (cx >= 0 && cx < kDesignW && cy >= 0 && cy < kDesignH) {
                EXPECT_EQ(AlphaAt(screen, cx, cy), 0);
            }
            // Two points left of the image, at the height of its centre. Rows whose image begins
            // beyond the left edge, such as 3 / 2 with its corner at -15, have no such point on
            // the canvas and skip this check.
            const float outsideX = row.cornerX - 2;
            if (outsideX >= 0 && cy >= 0 && cy < kDesignH) {
                EXPECT_NEAR(AlphaAt(screen, outsideX, cy), kDimAlpha, 1);
            }
        }
    }
    // The times are printed for information; no limit is asserted.
    std::printf("[ staging ] one row: slowest %.1f ms, mean %.1f ms over %zu rows\n", slowest,
                total / static_cast<double>(std::size(kShown)), std::size(kShown));
}

TEST_F(TutorialStage, TheLevelChangesOfTheStaging) {
    struct Case {
        int level, step;
        int levelAfter, stepAfter;
        bool attached;
        // Whether the overlay still has a parent after the step, and so stays on the screen.
        bool fadeHidden;
    };
    // Levels -3 to -1 take two steps each: the first raises the sub-step, the second moves to the
    // next level at sub-step 0 and detaches the overlay. Level 0 keeps its sub-step, shown with 5
    // and with 0. Level 7 jumps to 11 and is the one case that hides the fade screen.
    const Case cases[] = {
        {-3, 0, -3, 1, true, false},  {-3, 1, -2, 0, false, false}, {-2, 0, -2, 1, true, false},
        {-2, 1, -1, 0, false, false}, {-1, 0, -1, 1, true, false},  {-1, 1, 0, 0, false, false},
        {0, 5, 1, 5, true, false},    {0, 0, 1, 0, true, false},    {7, 0, 7, 1, true, false},
        {7, 1, 11, 0, false, true},
    };
    CTutorialManagerUI* t = Overlay();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.level) + "/" + std::to_string(c.step));
        // Entered anew for each case, because several cases detach the overlay and the next one
        // needs it attached.
        EnterAt(JQSCENE_RESULT, 9, 0);
        d->frames(1);
        t->FadeSprite()->setVisible(true);
        t->SetLevelAndStep(c.level, c.step);
        t->NextStepReady(0);
        EXPECT_EQ(t->Level(), c.levelAfter);
        EXPECT_EQ(t->Step(), c.stepAfter);
        EXPECT_EQ(t->parent() != nullptr, c.attached);
        EXPECT_EQ(t->FadeSprite()->isVisible(), !c.fadeHidden);
        EXPECT_EQ(t->HoleSprite(), nullptr) << "nothing is highlighted";
        EXPECT_FALSE(t->IsTouchLocked());
    }
}

TEST_F(TutorialStage, RowsThatOnlyAdvanceAndLevelsWithoutRows) {
    CTutorialManagerUI* t = Overlay();
    EnterAt(JQSCENE_FRIEND, 9, 0);
    d->frames(1);
    // The 5 / 0 row is staged first to get a hole. The pointer is kept and compared after every
    // later step, which shows both a removal and a rebuild.
    t->SetLevelAndStep(5, 0);
    t->NextStepReady(0);  // a hole to keep
    stage::Sprite* hole = t->HoleSprite();
    ASSERT_NE(hole, nullptr);
    EXPECT_EQ(std::size(tutorial::kAdvanceOnly), 15u);
    for (const tutorial::AdvanceRow& row : tutorial::kAdvanceOnly) {
        SCOPED_TRACE(std::to_string(row.level) + "/" + std::to_string(row.from));
        // Set again for each row, so that a row which moves the button, shows the arrow or hides
        // the fade screen is caught by itself.
        t->ButtonMenu()->setPosition(kSentinel);
        t->ArrowNode()->setVisible(false);
        t->FadeSprite()->setVisible(true);
        t->SetLevelAndStep(row.level, row.from);
        t->NextStepReady(0);
        EXPECT_EQ(t->Level(), row.level);
        EXPECT_EQ(t->Step(), row.from + 1);
        EXPECT_EQ(t->HoleSprite(), hole) << "the hole is neither built nor removed";
        EXPECT_EQ(t->ButtonMenu()->position(), kSentinel);
        EXPECT_FALSE(t->ArrowNode()->isVisible());
        EXPECT_TRUE(t->FadeSprite()->isVisible());
    }
    // These levels go through SetNextStep and one frame instead of a direct call. The step has
    // nothing to do, but the touch lock must still be clear afterwards and the level and sub-step
    // unchanged.
    for (int level : {-4, 6, 8, 10, 13, 14, 15, 16, 18, 29, 40}) {
        SCOPED_TRACE(level);
        t->SetLevelAndStep(level, 2);
        t->SetNextStep(0);
        d->frames(1);
        EXPECT_FALSE(t->IsTouchLocked());
        EXPECT_EQ(t->Level(), level);
        EXPECT_EQ(t->Step(), 2);
        EXPECT_EQ(t->HoleSprite(), hole);
    }
    // A sub-step of a level with rows that has none: the same.
    t->SetLevelAndStep(23, 30);
    t->NextStepReady(0);
    EXPECT_EQ(t->Step(), 30);
}

TEST_F(TutorialStage, TheTalkRowLocksRemovesTheHoleAndRunsTheScriptOneAndAHalfSecondsLater) {
    CTutorialManagerUI* t = Overlay();
    EnterAt(JQSCENE_MANAGEMENT, 9, 0);
    d->frames(1);
    // The talk row is 19 / 6. Starting one sub-step earlier gives it a hole to remove.
    t->SetLevelAndStep(19, 5);
    t->NextStepReady(0);  // 19, 5 -> 6: a hole
    ASSERT_NE(t->HoleSprite(), nullptr);
    // Drops what has been logged so far, so the last check of this test sees the hooks of the talk
    // alone.
    TakeLog();
    t->SetNextStep(0);  // what the management screen calls after its tab change
    d->frames(1);
    EXPECT_EQ(t->Step(), 7);
    EXPECT_TRUE(t->IsTouchLocked());
    EXPECT_EQ(t->HoleSprite(), nullptr);
    EXPECT_EQ(HoleCount(), 0);
    // Far below the screen's lower edge, where the highlighted button cannot be tapped during the
    // talk.
    EXPECT_EQ(t->ButtonMenu()->position(), stage::Point(478, -1000));
    EXPECT_FALSE(t->ArrowNode()->isVisible());
    // The talk starts with the fade screen visible but fully transparent, and the balloon's text
    // is already set while its label is still transparent.
    EXPECT_TRUE(t->FadeSprite()->isVisible());
    EXPECT_EQ(t->FadeSprite()->opacity(), 0);
    EXPECT_EQ(t->BalloonLabel()->string(), GetStringData(3000008));
    EXPECT_EQ(t->BalloonLabel()->opacity(), 0);
    const int clicks = Clicks();
    // The tap does reach a target, so the return value is true; that it is ignored shows in the
    // unchanged click count.
    EXPECT_TRUE(TouchFade());
    EXPECT_EQ(Clicks(), clicks) << "taps are ignored during the talk";
    // The waits add up to 1.05, 1.45 and 1.55 seconds, so the last two lie on either side of the
    // 1.5 second delay: sub-step 7 before it, 8 after it.
    d->seconds(1.05);
    EXPECT_EQ(t->FadeSprite()->opacity(), 102);
    EXPECT_GT(t->ManagerSprite()->position().y, -500) << "the manager is on the way up";
    EXPECT_LT(t->ManagerSprite()->position().y, 0);
    d->seconds(0.4);
    EXPECT_EQ(t->Step(), 7) << "the script has not run yet";
    d->seconds(0.1);
    // The script's 19, 7 row staged at once: 7 -> 8, and the touch lock is clear for the balloon's touch.
    EXPECT_EQ(t->Step(), 8);
    EXPECT_FALSE(t->IsTouchLocked());
    d->seconds(0.3);
    EXPECT_EQ(t->BalloonSprite()->opacity(), 255);
    EXPECT_EQ(TakeHooks(), std::vector<std::string>());
}

TEST_F(TutorialStage, TheBoardRowClearsTheBoostMarksOnTheManagementScreenOnly) {
    CTutorialManagerUI* t = Overlay();
    EnterAt(JQSCENE_MANAGEMENT, 9, 0);
    d->frames(1);
    TakeLog();
    t->ButtonMenu()->setPosition(kSentinel);
    t->SetLevelAndStep(21, 1);
    t->NextStepReady(0);
    // Comparing the whole list also rules out a second call or any other hook.
    EXPECT_EQ(TakeHooks(), std::vector<std::string>{"board.TutorialFunc2"});
    EXPECT_EQ(t->Step(), 2);
    EXPECT_EQ(t->HoleSprite(), nullptr);
    EXPECT_EQ(t->ButtonMenu()->position(), kSentinel);
    EXPECT_NE(t->parent(), nullptr);
    // On a screen without the board the step does not run and the overlay leaves.
    EnterAt(JQSCENE_HOME, 9, 0);
    d->frames(1);
    TakeLog();
    // The same step from the same state as above, so the screen is the only difference: no hook,
    // the sub-step still 1 and the overlay detached.
    t->SetLevelAndStep(21, 1);
    t->NextStepReady(0);
    EXPECT_EQ(TakeHooks(), std::vector<std::string>());
    EXPECT_EQ(t->Step(), 1);
    EXPECT_EQ(t->parent(), nullptr);
}

// Answers 0 and 1 each have a staging row. Any other answer, here 2 and -1, places no arrow and
// builds no hole, yet the sub-step still goes to 4 and the fade screen is hidden.
TEST_F(TutorialStage, TheCardSlotRowAsksThePickerWhichSlotToHighlight) {
    CTutorialManagerUI* t = Overlay();
    struct Case {
        int answer;
        bool hole;
        float arrowX;
    };
    for (const Case c : {Case{0, true, 106}, Case{1, true, 206}, Case{2, false, 0}, Case{-1, false, 0}}) {
        SCOPED_TRACE(c.answer);
        tutorialtest::LatencyCardIndex() = c.answer;
        EnterAt(JQSCENE_STRENGTHEN, 9, 0);
        d->frames(1);
        t->FadeSprite()->setVisible(true);
        t->ArrowNode()->setVisible(false);
        TakeLog();
        // Taken before the step, so that comparing pointers tells a new hole from a kept one. For
        // answers 2 and -1 this is the hole the earlier cases left.
        stage::Sprite* before = t->HoleSprite();
        t->SetLevelAndStep(23, 3);
        t->NextStepReady(0);
        EXPECT_EQ(TakeHooks(), std::vector<std::string>{"strengthen.GetTutoLatencyCardIDX"});
        EXPECT_EQ(t->Step(), 4);
        EXPECT_FALSE(t->FadeSprite()->isVisible());
        EXPECT_EQ(t->HoleSprite() != before, c.hole) << "a new hole, or the old one kept";
        EXPECT_EQ(t->ArrowNode()->isVisible(), c.hole);
        if (c.hole) {
            EXPECT_EQ(t->ArrowNode()->position(), stage::Point(c.arrowX, 580));
        }
    }
    // Without the strengthen screen: the picker's "any other position".
    EnterAt(JQSCENE_HOME, 9, 0);
    d->frames(1);
    stage::Sprite* before = t->HoleSprite();
    // Unlike the board row, a missing screen does not stop this step: the sub-step advances, the
    // old hole is kept and the overlay stays attached.
    t->SetLevelAndStep(23, 3);
    t->NextStepReady(0);
    EXPECT_EQ(t->Step(), 4);
    EXPECT_EQ(t->HoleSprite(), before);
    EXPECT_NE(t->parent(), nullptr);
}
