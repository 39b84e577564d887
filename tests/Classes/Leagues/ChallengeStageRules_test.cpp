// The stage rules the league screen and the reward popup share, the club row's result display and the reward
// popup's frame layout, on the sample database.
#include <gtest/gtest.h>

#include "CChallengeLeague.h"
#include "CClubInfoManager.h"
#include "CGameData.h"
#include "CLeagueNode.h"
#include "CPopupChallengeRewardUI.h"
#include "ChallengeStageRules.h"
#include "JQScene.h"
#include "JQSceneState.h"
#include "LightStage.h"
#include "stage/Layer.h"
#include "stage/LevelLoader.h"
#include "stage/LevelSprite.h"
#include "stage/TestDriver.h"
#include "stage/TextLabel.h"

namespace {

// Pure rule checks with no fixture: each call gets its numbers directly, so no stage or database
// is set up here.
TEST(ChallengeStageRules, TierCountAndClaimability) {
    struct Case {
        // The first three values say whether tiers A, B and C hold a reward. Counting stops at the
        // first zero, so {2, 0, 2} gives 1 although the third value is set, and {0, 2, 2} gives 0.
        int a1, b1, c1, tiers;
    } counts[] = {{0, 2, 2, 0}, {2, 0, 2, 1}, {1, 0, 0, 1}, {2, 1, 0, 2}, {2, 2, 1, 3}};
    for (const Case& c : counts) EXPECT_EQ(challenge::TierCount(c.a1, c.b1, c.c1), c.tiers);

    // A tier is claimable when the trophies reach the target and it has not been taken. Equality
    // is enough (6 of 6), a target of 0 is met by 0 trophies, and -1 trophies still fall short of
    // it.
    struct Claim {
        int trophies, target;
        bool taken, claimable;
    } claims[] = {{6, 6, false, true}, {5, 6, false, false}, {9, 6, false, true},
                  {6, 6, true, false}, {0, 0, false, true},  {-1, 0, false, false}};
    for (const Claim& c : claims) EXPECT_EQ(challenge::TierClaimable(c.trophies, c.target, c.taken), c.claimable);

    // Stages count from 1 up to the open count. With nothing open the lower bound wins, so stage 5
    // of 0 becomes 1 and not 0.
    EXPECT_EQ(challenge::ClampStage(0, 3), 1);
    EXPECT_EQ(challenge::ClampStage(20, 3), 3);
    EXPECT_EQ(challenge::ClampStage(5, 0), 1);
    // A stage without a record yields no match record either, so callers have to handle null.
    EXPECT_EQ(challenge::MatchRecord(nullptr, 0), nullptr);
}

// Adds nothing to LightStage; it gives these tests a suite name of their own.
class ChallengeSampleTest : public LightStage {};

TEST_F(ChallengeSampleTest, SampleStagesHoldZeroToThreeTiersAndAMissingRowReadsEmpty) {
    struct Case {
        int index, tiers;
    } cases[] = {{0, 3}, {1, 2}, {2, 1}, {3, 0}, {4, 1}, {40, 0}};
    for (const Case& c : cases) {
        // Row indices start at 0, one below the stage number on screen. Index 40 has no row and
        // must come back empty.
        const challenge::StageRow row = challenge::ReadStageRow(c.index);
        EXPECT_EQ(challenge::TierCount(row), c.tiers) << c.index;
    }
    const challenge::StageRow first = challenge::ReadStageRow(0);
    EXPECT_EQ(first.stageId, "ST01");
    EXPECT_EQ(first.clearTarget, 6);
    EXPECT_EQ(first.target[2], 9);
    // A tier count of 0 cannot tell a missing row from a stage without rewards, since index 3 also
    // counts 0; this flag can.
    EXPECT_FALSE(challenge::ReadStageRow(40).found);

    // With 6 trophies and tier A taken, tier B (target 6) is the first claimable one, returned as
    // the 0-based index 1. Once B is taken too, tier C still needs 9, so the answer is -1.
    tagCEpisodeInfo stage;
    stage.trophy_sum = 6;
    stage.episode_indemn_1_status = 1;
    EXPECT_EQ(challenge::FirstClaimableTier(first, &stage), 1);
    stage.episode_indemn_2_status = 1;
    EXPECT_EQ(challenge::FirstClaimableTier(first, &stage), -1);
}

TEST_F(ChallengeSampleTest, ClubRowShowsScoreMarkAndTrophies) {
    stage::Layer* container = stage::Layer::create();
    container->retain();
    CLeagueNode row;
    row.MakeNode(container, nullptr, 106, "Riverside Rovers", 120);
    // Inputs are trophies, own score and opponent's score, with -1 for a match not yet played. The
    // 0-0 case proves that a zero score still counts as played. The expected mark is 0 for a win,
    // 1 for a loss and 2 for a draw, and the trophies do not depend on it: the lost 1-3 still
    // shows one.
    struct Case {
        int t, m, a;
        bool played;
        const char* score;
        int mark, trophies;
    } cases[] = {{0, -1, -1, false, "", 0, 0},
                 {0, 0, 0, true, "0-0", 2, 0},
                 {3, 6, 1, true, "6-1", 0, 3},
                 {1, 1, 3, true, "1-3", 1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.score);
        row.SetResult(c.t, c.m, c.a);
        EXPECT_EQ(row.GetScoreLabel()->isVisible(), c.played);
        EXPECT_EQ(row.GetSprite("Result")->isVisible(), c.played);
        if (c.played) {
            EXPECT_EQ(d->text(row.GetScoreLabel()), c.score);
            EXPECT_EQ(row.GetSprite("Result")->frame(), c.mark);
        }
        // Counts the visible trophy sprites, so one left over from the previous case would be
        // noticed, the same row being used for all cases.
        int shown = 0;
        for (const char* name : {"Trophy0", "Trophy1", "Trophy2"}) shown += row.GetSprite(name)->isVisible() ? 1 : 0;
        EXPECT_EQ(shown, c.trophies);
    }
    // The league screen hides surplus rows and reuses them later, so hiding must also switch off
    // touch, and a refresh must undo both and replace the old club's name.
    row.SetInvisible();
    EXPECT_FALSE(row.GetMainLayer()->isVisible());
    EXPECT_TRUE(row.GetSprite("Node")->isTouchDisabled());
    row.RefreshNode(container, 0, "Valley Athletic", 245);
    EXPECT_TRUE(row.GetMainLayer()->isVisible());
    EXPECT_FALSE(row.GetSprite("Node")->isTouchDisabled());
    EXPECT_EQ(d->text(row.GetNameLabel()), "Valley Athletic");
    container->release();
}

TEST_F(ChallengeSampleTest, RewardPopupFrameLayoutRowsAndGpFrames) {
    // Rows stand 150 apart and are centred around 0: two tiers give 75 and -75, three give 150 for
    // the top row and -150 for the bottom one.
    EXPECT_FLOAT_EQ(CPopupChallengeRewardUI::RowOffset(1, 0), 0);
    EXPECT_FLOAT_EQ(CPopupChallengeRewardUI::RowOffset(2, 0), 75);
    EXPECT_FLOAT_EQ(CPopupChallengeRewardUI::RowOffset(2, 1), -75);
    EXPECT_FLOAT_EQ(CPopupChallengeRewardUI::RowOffset(3, 0), 150);
    EXPECT_FLOAT_EQ(CPopupChallengeRewardUI::RowOffset(3, 2), -150);
    // Pairs on both sides of each threshold: the frame changes at exactly 100, 300, 500 and 1000,
    // so 299 still has frame 38 and 300 has 39.
    struct Gp {
        int count, frame;
    } gps[] = {{99, 37}, {100, 38}, {299, 38}, {300, 39}, {499, 39}, {500, 40}, {999, 40}, {1000, 41}};
    for (const Gp& g : gps) EXPECT_EQ(CPopupChallengeRewardUI::GpFrame(g.count), g.frame) << g.count;

    CClubInfoManager& club = *CClubInfoManager::sharedClubInfoManager();
    // The club manager is shared by the whole program, so the records put in here are cleared
    // again at the end of the test.
    club.episode_list.assign(5, tagCEpisodeInfo{});
    club.episode_list[0].trophy_sum = 7;
    // The frame's y positions by tier count 1, 2, 3 ("Body2" also stretched: 23, 37, 53).
    struct Frame {
        const char* sprite;
        float y[3];
    };
    // The window grows from its middle: "Body2" stays at 430 and stretches, the pieces above it
    // rise and those below it sink. From one tier to three "Body0" goes from 544 to 694 and
    // "Body4" from 305 to 156.
    const Frame frame[] = {
        {"Close", {520, 593, 670}},   {"Body0", {544, 617, 694}},     {"Body1", {471, 544, 621}},
        {"Body2", {430, 430, 430}},   {"Body3", {384, 309, 235}},     {"Body4", {305, 230, 156}},
        {"Title", {511, 584, 661}},   {"TitleIcon", {521, 594, 671}}, {"Shadow0", {478, 551, 626}},
        {"Shadow1", {329, 254, 180}},
    };
    const float body2Scale[3] = {23, 37, 53};
    // The level file's own layout, which a stage without tiers keeps.
    stage::Layer* untouched = stage::Layer::create();
    untouched->retain();
    stage::LevelLoader* level = stage::LevelLoader::create("Levels/Popup_ChallengeReward.plhs");
    level->addObjects(untouched);
    // Stage index -> tier count (the sample stages), with the frame table walked for each.
    struct Stage {
        int index, tiers;
    };
    for (const Stage st : {Stage{2, 1}, Stage{1, 2}, Stage{0, 3}, Stage{3, 0}}) {
        const int index = st.index;
        SCOPED_TRACE(index);
        stage::Layer* parent = stage::Layer::create();
        parent->retain();
        CPopupChallengeRewardUI* popup = CPopupChallengeRewardUI::create();
        popup->ShowPopup<stage::Layer>(parent, index, nullptr, true, 100);
        const int n = popup->GetTierCount();
        // Stops the test on a mismatch, because n picks the column (n - 1) in the tables below.
        ASSERT_EQ(n, st.tiers);
        for (const Frame& f : frame) {
            ASSERT_NE(popup->GetLHSprite(f.sprite), nullptr) << f.sprite;
            ASSERT_NE(level->findSprite(f.sprite), nullptr) << f.sprite;
            const float y = n > 0 ? f.y[n - 1] : level->findSprite(f.sprite)->position().y;
            EXPECT_FLOAT_EQ(popup->GetLHSprite(f.sprite)->position().y, y) << f.sprite;
            // The layout moves pieces only vertically, so x must match the level file at every
            // tier count.
            EXPECT_FLOAT_EQ(popup->GetLHSprite(f.sprite)->position().x, level->findSprite(f.sprite)->position().x)
                << f.sprite;
        }
        EXPECT_FLOAT_EQ(popup->GetLHSprite("Body2")->scaleY(),
                        n > 0 ? body2Scale[n - 1] : level->findSprite("Body2")->scaleY());
        if (n > 0) {
            // The five frame pieces, top to bottom, close into one window: each meets the one above it.
            for (int b = 1; b < 5; ++b) {
                const stage::Rect upper = popup->GetLHSprite("Body" + std::to_string(b - 1))->boundingBox();
                const stage::Rect lower = popup->GetLHSprite("Body" + std::to_string(b))->boundingBox();
                // Overlapping pieces are fine; only a gap between them fails.
                EXPECT_GE(lower.maxY(), upper.minY()) << "Body" << b << " of " << n << " tiers";
            }
        }
        if (index == 0) {
            // Trophies 7 above target 6 of tier B: capped at the target; the pair right-aligned at x 480.
            EXPECT_EQ(d->text(popup->GetCountLabel(1)), "6");
            EXPECT_EQ(d->text(popup->GetTargetLabel(1)), " / 6");
            EXPECT_FLOAT_EQ(popup->GetCountLabel(1)->position().x, 480 - popup->GetTargetLabel(1)->contentSize().width);
            // Tier C needs 9, so the 7 trophies are shown uncapped and its button has the locked
            // frame 2.
            EXPECT_EQ(d->text(popup->GetCountLabel(2)), "7");
            EXPECT_EQ(popup->GetTierButton(2)->frame(), 2);
        }
        // The popup is closed while its parent still exists; the next round makes a new parent.
        popup->DisablePopUp(false);
        parent->release();
    }
    level->release();
    untouched->release();
    club.episode_list.clear();
}

}  // namespace
