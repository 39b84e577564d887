// The tutorial's staging: the 48 highlight rows as a table (with the device offsets 0 and 31 / 33), the hole's
// pixels on the design screen, the hole corner recomputed from each row, the level changes, the rows that only
// advance, the talk row, the board row and the card-slot row.

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdio>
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
constexpr int kDimAlpha = 102;
constexpr float kHoleImage = 128;  // "whitehole.png" is 128 x 128, clear inside an ellipse around its centre
const stage::Point kSentinel(-77, -88);
constexpr float kSentinelScale = 7;

std::string RowName(const tutorial::StagingRow& row) {
    char name[64];
    std::snprintf(name, sizeof(name), "level %d from %d card %d", row.level, row.from, row.card);
    return name;
}

// The hole sprite as the design screen shows it, alpha at a design point.
int AlphaAt(stage::Canvas* canvas, float x, float y) {
    return static_cast<int>(canvas->pixel(static_cast<int>(x), static_cast<int>(y)) & 0xFF);
}

}  // namespace

TEST_F(TutorialStage, TheHoleCornerFollowsFromEachRowsAreaOffsetAndScale) {
    EXPECT_EQ(tutorial::kStagingRows, 48u);
    for (const tutorial::StagingRow& row : tutorial::kStaging) {
        SCOPED_TRACE(RowName(row));
        const float x = 285 + row.sx * (-row.hx - row.w / 2);
        const float y = 428 + row.sy * (row.hy + row.h / 2);
        EXPECT_NEAR(x, row.cornerX, 0.051f);
        EXPECT_NEAR(y, row.cornerY, 0.051f);
        // A mirrored arrow stands below its button, an upright one above it.
        if (row.arrowAt && row.buttonAt && row.arrowScaleY != 0) {
            if (row.arrowScaleY > 0) {
                EXPECT_GE(row.ay, row.by);
            } else {
                EXPECT_LT(row.ay, row.by);
            }
        }
    }
}

namespace {
struct Offsets {
    const char* device;
    float ox, oy;
};
}  // namespace

// Each row staged in turn on the strengthen test screen; `pixels` also draws the hole on the design screen.
void StageEveryRow(TutorialStage& stage, const Offsets o, bool pixels);

TEST_F(TutorialStage, EveryStagingRowPlacesArrowButtonAndOneHole) {
    StageEveryRow(*this, Offsets{"", 0, 0}, true);
}

TEST_F(TutorialStage, EveryStagingRowTakesTheIPadOffsetsForTheArrow) {
    StageEveryRow(*this, Offsets{"iPad", 31, 33}, false);
}

void StageEveryRow(TutorialStage& stage, const Offsets o, bool pixels) {
    auto& d = stage.d;
    double slowest = 0, total = 0;
    {
        SCOPED_TRACE(o.device);
        stage.Restart(o.device);
        CTutorialManagerUI* t = stage.Overlay();
        stage.EnterAt(JQSCENE_STRENGTHEN, 9, 0);
        d->frames(1);
        ASSERT_EQ(t->OffsetX(), o.ox);
        stage::Canvas* screen = stage::Canvas::create(kDesignW, kDesignH);
        for (const tutorial::StagingRow& row : tutorial::kStaging) {
            SCOPED_TRACE(RowName(row));
            tutorialtest::LatencyCardIndex() = row.card < 0 ? 0 : row.card;
            t->ArrowNode()->setPosition(kSentinel);
            t->ArrowNode()->setScaleY(kSentinelScale);
            t->ArrowNode()->setVisible(false);
            t->ButtonMenu()->setPosition(kSentinel);
            t->ButtonItem()->setScale(kSentinelScale);
            t->FadeSprite()->setVisible(true);
            const int from = row.from == tutorial::kAnyStep ? 5 : row.from;
            t->SetLevelAndStep(row.level, from);
            const auto began = std::chrono::steady_clock::now();
            t->NextStepReady(0);
            const double ms =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count();
            slowest = std::max(slowest, ms);
            total += ms;

            EXPECT_FALSE(t->IsTouchLocked());
            if (row.from == tutorial::kAnyStep) {
                EXPECT_EQ(t->Level(), row.level + 1);
                EXPECT_EQ(t->Step(), 5) << "the sub-step stays";
            } else {
                EXPECT_EQ(t->Level(), row.level);
                EXPECT_EQ(t->Step(), row.from + 1);
            }
            EXPECT_EQ(t->FadeSprite()->isVisible(), row.level == 2) << "the level 2 row keeps the fade screen";
            EXPECT_TRUE(t->ArrowNode()->isVisible());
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
            EXPECT_EQ(stage.HoleCount(), 1);
            EXPECT_EQ(t->HoleSprite()->parent(), static_cast<stage::Node*>(t->TouchLayer()));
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
            const float cx = row.cornerX + row.sx * kHoleImage / 2;
            const float cy = row.cornerY - row.sy * kHoleImage / 2;
            if (cx >= 0 && cx < kDesignW && cy >= 0 && cy < kDesignH) {
                EXPECT_EQ(AlphaAt(screen, cx, cy), 0);
            }
            const float outsideX = row.cornerX - 2;
            if (outsideX >= 0 && cy >= 0 && cy < kDesignH) {
                EXPECT_NEAR(AlphaAt(screen, outsideX, cy), kDimAlpha, 1);
            }
        }
    }
    std::printf("[ staging ] one row: slowest %.1f ms, mean %.1f ms over %zu rows\n", slowest,
                total / static_cast<double>(tutorial::kStagingRows), tutorial::kStagingRows);
}

TEST_F(TutorialStage, TheLevelChangesOfTheStaging) {
    struct Case {
        int level, step;
        int levelAfter, stepAfter;
        bool attached;
        bool fadeHidden;
    };
    const Case cases[] = {
        {-3, 0, -3, 1, true, false},  {-3, 1, -2, 0, false, false}, {-2, 0, -2, 1, true, false},
        {-2, 1, -1, 0, false, false}, {-1, 0, -1, 1, true, false},  {-1, 1, 0, 0, false, false},
        {0, 5, 1, 5, true, false},    {0, 0, 1, 0, true, false},    {7, 0, 7, 1, true, false},
        {7, 1, 11, 0, false, true},
    };
    CTutorialManagerUI* t = Overlay();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.level) + "/" + std::to_string(c.step));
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
    t->SetLevelAndStep(5, 0);
    t->NextStepReady(0);  // a hole to keep
    stage::Sprite* hole = t->HoleSprite();
    ASSERT_NE(hole, nullptr);
    EXPECT_EQ(std::size(tutorial::kAdvanceOnly), 15u);
    for (const tutorial::AdvanceRow& row : tutorial::kAdvanceOnly) {
        SCOPED_TRACE(std::to_string(row.level) + "/" + std::to_string(row.from));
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
    t->SetLevelAndStep(19, 5);
    t->NextStepReady(0);  // 19, 5 -> 6: a hole
    ASSERT_NE(t->HoleSprite(), nullptr);
    TakeLog();
    t->SetNextStep(0);  // what the management screen calls after its tab change
    d->frames(1);
    EXPECT_EQ(t->Step(), 7);
    EXPECT_TRUE(t->IsTouchLocked());
    EXPECT_EQ(t->HoleSprite(), nullptr);
    EXPECT_EQ(HoleCount(), 0);
    EXPECT_EQ(t->ButtonMenu()->position(), stage::Point(478, -1000));
    EXPECT_FALSE(t->ArrowNode()->isVisible());
    EXPECT_TRUE(t->FadeSprite()->isVisible());
    EXPECT_EQ(t->FadeSprite()->opacity(), 0);
    EXPECT_EQ(t->BalloonLabel()->string(), GetStringData(3000008));
    EXPECT_EQ(t->BalloonLabel()->opacity(), 0);
    const int clicks = Clicks();
    EXPECT_TRUE(TouchFade());
    EXPECT_EQ(Clicks(), clicks) << "taps are ignored during the talk";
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
    EXPECT_EQ(TakeHooks(), std::vector<std::string>{"board.TutorialFunc2"});
    EXPECT_EQ(t->Step(), 2);
    EXPECT_EQ(t->HoleSprite(), nullptr);
    EXPECT_EQ(t->ButtonMenu()->position(), kSentinel);
    EXPECT_NE(t->parent(), nullptr);
    // On a screen without the board the step does not run and the overlay leaves.
    EnterAt(JQSCENE_HOME, 9, 0);
    d->frames(1);
    TakeLog();
    t->SetLevelAndStep(21, 1);
    t->NextStepReady(0);
    EXPECT_EQ(TakeHooks(), std::vector<std::string>());
    EXPECT_EQ(t->Step(), 1);
    EXPECT_EQ(t->parent(), nullptr);
}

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
    t->SetLevelAndStep(23, 3);
    t->NextStepReady(0);
    EXPECT_EQ(t->Step(), 4);
    EXPECT_EQ(t->HoleSprite(), before);
    EXPECT_NE(t->parent(), nullptr);
}
