// The challenge league screen on the shared screen stage: entering on the sample ladder, the stage clamp, the
// arrows, the row gate and the hand-over to the match entrance, the balloon, the teamwork toast, the back road,
// and the reward claim against the scripted game server with its exact request bytes.
#include <gtest/gtest.h>

#include <string>

#include "CChallengeLeague.h"
#include "CaptionInk.h"
#include "CClubInfoManager.h"
#include "CGameData.h"
#include "CLeagueNode.h"
#include "CPlayerCard.h"
#include "CPopupChallengeRewardUI.h"
#include "CPopupGetItemUI.h"
#include "CPopupNoticeTopUI.h"
#include "CPopupNoticeUI.h"
#include "CPopupOpenChallenge.h"
#include "CYvNet.h"
#include "ClubAccount.h"
#include "JQScene.h"
#include "JQSceneState.h"
#include "PacketsIds.h"
#include "ScreenStage.h"
#include "SeenBeside.h"
#include "ShownWords.h"
#include "stage/Engine.h"
#include "stage/FileUtils.h"
#include "stage/GlyphLabel.h"
#include "stage/LevelSprite.h"
#include "stage/ScrollPane.h"
#include "stage/TestDriver.h"
#include "stage/TextLabel.h"

namespace {

using gameserver::Bytes;

tagCEpisodeInfo Stage(int seq, int matches, bool cleared, int trophies) {
    tagCEpisodeInfo s;
    s.episode_seq = seq;
    s.episode_play_clear_re = cleared ? 1 : 0;
    s.matches.assign(static_cast<std::size_t>(matches), tagChallengeInfo{});
    for (tagChallengeInfo& m : s.matches) m.episode_my_score = m.episode_ai_score = -1;
    s.trophy_sum = trophies;
    s.trophy_max = 3 * matches;
    return s;
}

class ChallengeLeagueTest : public ScreenStage {
protected:
    void SetUp() override {
        ScreenStage::SetUp();
        CChallengeLeague::m_sScrollPosY = 0;
        CPopupOpenChallenge::ResetInstance();
        clubaccount::Fill();
        CClubInfoManager& c = club();
        c.episode_list = {Stage(0, 4, true, 3), Stage(1, 5, true, 0), Stage(2, 1, false, 0)};
        c.episode_clear_count = 3;
        c.episode_level = 1;
        c.episode_cleared = 0;
        c.episode_match_index = 0;
        c.my_team.team_work = 90;
        CGameData::sharedGameData()->tutorial_finished = 1;
        CGameData::sharedGameData()->touch_lock = 0;
        CGameData::sharedGameData()->scene_arg = 0;
    }
    void TearDown() override {
        CPopupOpenChallenge::ResetInstance();
        ScreenStage::TearDown();
        club().episode_list.clear();
    }
    static CClubInfoManager& club() { return *CClubInfoManager::sharedClubInfoManager(); }

    CChallengeLeague* EnterLeague(int previous = JQSCENE_EPISODE) {
        CGameData::sharedGameData()->prev_scene = previous;
        JQScene* scene = Enter(JQSCENE_CHALLENGE);
        if (!scene) return nullptr;
        return dynamic_cast<CChallengeLeague*>(scene->GetScreenLayer());
    }
    // Frames while the claim waits for its answer (at most 200), then two for what the answer shows.
    void WaitForTheClaim(CChallengeLeague* screen) {
        for (int i = 0; i < 200 && screen->GetState() == CChallengeLeague::CLAIM_WAITING; ++i) d->frames(1);
        d->frames(2);
    }
    // Releases tier A's get button of stage 1 with its claim (stage seq 0, tier 0) answered by an error, and waits
    // it out.
    void ClaimTierAToAFailure(CChallengeLeague* screen, CPopupChallengeRewardUI* popup) {
        server->expect(API_JQ_CS_INFO_CHALLENGE_INDEMN)
            .body(Bytes().s32(0).s32(0))
            .reply(API_JQ_SC_INFO_CHALLENGE_INDEMN, -5);
        ASSERT_TRUE(d->tap(popup->GetTierButton(0)));
        WaitForTheClaim(screen);
    }
    // The view point of a row's "Node" (y downward).
    stage::Point ViewOf(CLeagueNode* row) {
        const stage::Point gl = d->pointOf(row->GetSprite("Node"));
        return {gl.x, 853 - gl.y};
    }
    CLeagueNode* RowOfClub(CChallengeLeague* screen, int club) {
        for (CLeagueNode* row : screen->GetClubRows())
            if (row->GetMainLayer()->isVisible() && row->GetSprite("Node")->tag() == club) return row;
        return nullptr;
    }
};

TEST_F(ChallengeLeagueTest, EnteringWritesTheClearTargetAndTheMatchSeqsAndBuildsTheHeaderAndList) {
    CChallengeLeague* screen = EnterLeague();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(club().match_mode, MATCH_CHALLENGE_LEAGUE);
    const tagCEpisodeInfo& s = club().episode_list[0];
    EXPECT_EQ(s.trophy_need, 6);
    ASSERT_EQ(s.matches.size(), 4u);
    for (int k = 0; k < 4; ++k) EXPECT_EQ(s.matches[static_cast<std::size_t>(k)].club_seq, 101 + k);
    EXPECT_EQ(screen->GetClubCount(), 4);
    EXPECT_EQ(d->text(screen->GetTrophyLabel()), "3 / 12");
    EXPECT_EQ(d->text(screen->GetNumberLabel()), "1");
    EXPECT_EQ(d->text(screen->GetNameLabel()), "Stage 1 league");
    EXPECT_FALSE(screen->GetPrevArrow()->isVisible());
    EXPECT_TRUE(screen->GetNextArrow()->isVisible());
    EXPECT_FALSE(screen->GetScrollView()->isTouchEnabled());  // four clubs do not scroll
    EXPECT_FLOAT_EQ(screen->GetScrollView()->contentOffset().y, 520 - 4 * 106);
    // Club 0 is the top row: its name from "ClubData".
    CLeagueNode* top = RowOfClub(screen, 0);
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(d->text(top->GetNameLabel()), "Riverside Rovers");
    EXPECT_EQ(d->text(top->GetAbilityLabel()), "120");
    EXPECT_GT(top->GetMainLayer()->position().y, RowOfClub(screen, 3)->GetMainLayer()->position().y);
    // Trophies 3 = "TrophyA": the balloon is up (it pops in after 1 s).
    EXPECT_TRUE(screen->GetBalloon()->isVisible());
    d->seconds(1.25);
    EXPECT_NEAR(screen->GetBalloon()->scale(), 1.0f, 0.01f);
    Screenshot("leagues", "league_stage1_balloon");
}

// The stage is clamped to the open stages before anything of it is read, and written back as the current stage;
// a stage without a record is shown as not played and nothing is written into a record that does not exist.
TEST_F(ChallengeLeagueTest, TheStageIsClampedToTheOpenStagesBeforeItsDataIsRead) {
    struct Case {
        int level, open, records, shown;
    } cases[] = {{20, 3, 3, 3}, {0, 3, 3, 1}, {5, 0, 0, 1}, {2, 2, 1, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level * 100 + c.open);
        club().episode_list = {Stage(0, 4, true, 3), Stage(1, 5, true, 0), Stage(2, 1, false, 0)};
        club().episode_list.resize(static_cast<std::size_t>(c.records));
        club().episode_level = c.level;
        club().episode_clear_count = c.open;
        CChallengeLeague* screen = EnterLeague();
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->GetStage(), c.shown);
        EXPECT_EQ(club().episode_level, c.shown);
        EXPECT_EQ(club().episode_list.size(), static_cast<std::size_t>(c.records));
        if (c.records < c.shown) {
            EXPECT_EQ(d->text(screen->GetTrophyLabel()), "0 / 0");
            for (CLeagueNode* row : screen->GetClubRows()) EXPECT_FALSE(row->GetScoreLabel()->isVisible());
        }
    }
}

TEST_F(ChallengeLeagueTest, ArrowsChangeTheStageAndRebuildHeaderBalloonAndList) {
    CChallengeLeague* screen = EnterLeague();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(d->tap(screen->GetNextArrow()));
    EXPECT_EQ(screen->GetStage(), 2);
    EXPECT_EQ(club().episode_level, 2);
    EXPECT_EQ(club().episode_list[1].trophy_need, 8);
    EXPECT_EQ(club().episode_list[1].matches[4].club_seq, 205);
    EXPECT_EQ(d->text(screen->GetTrophyLabel()), "0 / 15");
    EXPECT_FALSE(screen->GetBalloon()->isVisible());
    EXPECT_EQ(screen->GetClubRows().size(), 5u);  // four reused, one new
    EXPECT_TRUE(screen->GetScrollView()->isTouchEnabled());
    EXPECT_FLOAT_EQ(screen->GetScrollView()->contentOffset().y, 520 - 5 * 106);
    // Club 4 ("9999") has no "ClubData" row: an empty name and ability 0.
    EXPECT_EQ(d->text(RowOfClub(screen, 4)->GetNameLabel()), "");
    EXPECT_EQ(d->text(RowOfClub(screen, 4)->GetAbilityLabel()), "0");

    ASSERT_TRUE(d->tap(screen->GetNextArrow()));
    EXPECT_EQ(screen->GetStage(), 3);
    EXPECT_FALSE(screen->GetNextArrow()->isVisible());  // the open count
    EXPECT_EQ(screen->GetClubCount(), 1);
    int shown = 0;
    for (CLeagueNode* row : screen->GetClubRows()) shown += row->GetMainLayer()->isVisible() ? 1 : 0;
    EXPECT_EQ(shown, 1);  // the surplus rows stay hidden
    EXPECT_TRUE(d->tap(screen->GetPrevArrow()));
    EXPECT_EQ(screen->GetStage(), 2);
}

// A row starts the match only for a press inside the list's visible band, a release on the row and a drag of at
// most 9 points; the hand-over then names the opponent, the match and the sub-tab and switches to the entrance.
TEST_F(ChallengeLeagueTest, RowGateAndTheHandOverToTheEntrance) {
    struct Case {
        float pressY;  // view y of the press (the row moved there)
        float drag;
        bool releaseOutside;
        bool starts;
    } cases[] = {{255, 0, false, false}, {256, 0, false, true},   {775, 0, false, true}, {776, 0, false, false},
                 {400, 9, false, true},  {400, 10, false, false}, {400, 0, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pressY * 1000 + c.drag);
        CChallengeLeague* screen = EnterLeague();
        ASSERT_NE(screen, nullptr);
        CLeagueNode* row = RowOfClub(screen, 2);
        ASSERT_NE(row, nullptr);
        // Move the list so the row's centre lies at the press point (the row is 100 points high).
        const stage::Point at = ViewOf(row);
        stage::ScrollPane* list = screen->GetScrollView();
        list->setContentOffset({0, list->contentOffset().y - (c.pressY - at.y)});
        const stage::Point press = ViewOf(row);
        ASSERT_NEAR(press.y, c.pressY, 0.01);
        d->touchBegan(stage::ViewPt{press.x, press.y}, 1);
        if (c.drag != 0) d->touchMoved(1, stage::ViewPt{press.x, press.y + c.drag});
        if (c.releaseOutside)
            d->touchEnded(1, stage::ViewPt{press.x, press.y + 60});
        else
            d->touchEnded(1, stage::ViewPt{press.x, press.y + c.drag});
        EXPECT_EQ(screen->IsLeaving(), c.starts);
        if (c.starts) {
            EXPECT_EQ(club().episode_match_index, 2);
            EXPECT_EQ(CGameData::sharedGameData()->scene_arg, 0);
            EXPECT_EQ(CGameData::sharedGameData()->next_scene, JQSCENE_ENTERANCE);
            EXPECT_EQ(club().opp_team.club_id, 9003);
            // The leaving flag: no other button acts.
            const int before = screen->GetStage();
            d->tap(screen->GetNextArrow());
            EXPECT_EQ(screen->GetStage(), before);
        }
        d->settle(200);
    }
}

TEST_F(ChallengeLeagueTest, TheListStandsWhereItWasLeftWhenComingBackFromTheEntranceOrTheResult) {
    club().episode_level = 2;  // five clubs: the list scrolls
    CChallengeLeague* screen = EnterLeague(JQSCENE_HOME);
    ASSERT_NE(screen, nullptr);
    EXPECT_FLOAT_EQ(screen->GetScrollView()->contentOffset().y, 520 - 5 * 106);
    screen->GetScrollView()->setContentOffset({0, -20});
    ASSERT_NE(EnterLeague(JQSCENE_ENTERANCE), nullptr);  // the old screen leaves: the offset is saved
    EXPECT_FLOAT_EQ(CChallengeLeague::m_sScrollPosY, -20);
    screen = dynamic_cast<CChallengeLeague*>(g_pJqScene->GetScreenLayer());
    EXPECT_FLOAT_EQ(screen->GetScrollView()->contentOffset().y, -20);
    screen = EnterLeague(JQSCENE_HOME);
    EXPECT_FLOAT_EQ(screen->GetScrollView()->contentOffset().y, 520 - 5 * 106);
}

TEST_F(ChallengeLeagueTest, TeamworkToastAfterAMatchOnlyForTheWarnedValues) {
    struct Case {
        int w;
        bool toast;
    } cases[] = {{0, true},  {49, true},  {50, false}, {56, false}, {57, true}, {58, true},
                 {59, true}, {60, false}, {66, false}, {67, true},  {77, true}, {80, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.w);
        club().my_team.team_work = static_cast<uint8_t>(c.w);
        CChallengeLeague* screen = EnterLeague(JQSCENE_RESULT);
        ASSERT_NE(screen, nullptr);
        CPopupNoticeTopUI* toast = CPopupNoticeTopUI::m_Inst;
        const bool shown = toast && toast->parent() == screen;
        EXPECT_EQ(shown, c.toast);
        if (shown) {
            EXPECT_NE(d->logLines().size(), 0u);
        }
        if (toast) toast->DisablePopUp();
    }
}

TEST_F(ChallengeLeagueTest, BackGoesHomeOrToTheEpisodeListByThePreviousScene) {
    CChallengeLeague* screen = EnterLeague(JQSCENE_HOME);
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(d->tap("Back"));
    EXPECT_EQ(CGameData::sharedGameData()->next_scene, JQSCENE_HOME);
    d->settle(200);
    screen = EnterLeague(JQSCENE_EPISODE);
    ASSERT_NE(screen, nullptr);
    d->back();
    EXPECT_EQ(CGameData::sharedGameData()->next_scene, JQSCENE_EPISODE);
}

TEST_F(ChallengeLeagueTest, TheBackKeyIsIgnoredWhileTheTutorialRuns) {
    CGameData::sharedGameData()->tutorial_finished = 0;
    CChallengeLeague* screen = EnterLeague(JQSCENE_HOME);
    ASSERT_NE(screen, nullptr);
    d->back();
    EXPECT_EQ(CGameData::sharedGameData()->next_scene, JQSCENE_CHALLENGE);
    CGameData::sharedGameData()->tutorial_finished = 1;
}

TEST_F(ChallengeLeagueTest, TheTutorialsFirstMatchIsClubZeroOfTheStage) {
    CChallengeLeague* screen = EnterLeague();
    ASSERT_NE(screen, nullptr);
    club().episode_match_index = 3;
    screen->TutorialFunc0();
    EXPECT_EQ(club().episode_match_index, 0);
    EXPECT_EQ(club().opp_team.club_id, 9001);
    EXPECT_EQ(CGameData::sharedGameData()->next_scene, JQSCENE_ENTERANCE);
}

TEST_F(ChallengeLeagueTest, TheStageOpenedPopupShowsOneSecondAfterEnteringAndOnlyOnce) {
    club().episode_list.push_back(Stage(3, 4, false, 0));
    club().episode_list[2].episode_play_clear_re = 1;
    club().episode_clear_count = 4;
    club().episode_cleared = 1;
    CChallengeLeague* screen = EnterLeague(JQSCENE_RESULT);
    ASSERT_NE(screen, nullptr);
    CPopupOpenChallenge* popup = CPopupOpenChallenge::m_Inst;
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(club().episode_cleared, 0);
    EXPECT_FLOAT_EQ(popup->GetContainer()->scale(), 0);
    d->seconds(1.15);
    EXPECT_GT(popup->GetContainer()->scale(), 0.5f);
    EXPECT_EQ(d->text(popup->GetMessageLabel()), "Stage 4 is now open!");
    d->seconds(1.0);
    // Shot while the popup waits at its full size (it pops out and closes after its three seconds): running on to
    // rest would close it.
    EXPECT_FLOAT_EQ(popup->GetContainer()->scale(), 1);
    Screenshot("leagues", "stage_opened_popup");
    d->seconds(2.5);
    EXPECT_EQ(popup->parent(), nullptr);  // detached about 3.4 s after the show began

    screen = EnterLeague(JQSCENE_RESULT);
    d->seconds(1.5);
    EXPECT_EQ(CPopupOpenChallenge::m_Inst->parent(), nullptr);
}

// The reward popup's rows by stage: a player-card slot gets its card widget above the badge (scaled 0.85, z 100, no
// shadow), the two light streaks start where the tier count puts them and run for ever, a stage without tiers
// keeps the frame as laid out and runs no streak; closing the popup stops the streaks and frees the cards.
TEST_F(ChallengeLeagueTest, TheRewardPopupBuildsCardSlotsAndRunsItsStreaksByTierCount) {
    struct Case {
        int stage, tiers;
        std::size_t cards;
        float cardX, cardY;  // where the first card sits in the main layer
    } cases[] = {
        {1, 3, 1, 275, 150 - 250},  // tier A: GP and a card in slot 2
        {2, 2, 1, 136, -75 - 250},  // tier B: a card in slot 1
        {3, 1, 0, 0, 0},
        {4, 0, 0, 0, 0},
    };
    club().episode_list.push_back(Stage(3, 4, false, 0));
    club().episode_clear_count = 4;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stage);
        club().episode_level = c.stage;
        CChallengeLeague* screen = EnterLeague();
        ASSERT_NE(screen, nullptr);
        CGameData::sharedGameData()->touch_lock = 0;
        ASSERT_TRUE(d->tap("Gift"));
        CPopupChallengeRewardUI* popup = screen->GetRewardPopup();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->GetTierCount(), c.tiers);
        ASSERT_EQ(popup->GetCards().size(), c.cards);
        if (c.cards) {
            stage::Layer* card = popup->GetCards()[0]->GetMainLayer();
            EXPECT_EQ(card->parent(), popup->GetMainLayer());
            EXPECT_FLOAT_EQ(card->position().x, c.cardX);
            EXPECT_FLOAT_EQ(card->position().y, c.cardY);
            EXPECT_FLOAT_EQ(card->scale(), 0.85f);
            EXPECT_EQ(card->zOrder(), 100);
            EXPECT_FALSE(popup->GetCards()[0]->GetLHSprite("Shadow")->isVisible());
            // The card stands where an item slot shows its icon, (x, 420 + d).
            const stage::LevelSprite* body = popup->GetCards()[0]->GetLHSprite("CardBody");
            const stage::Rect box = body->nodeToWorldTransform().apply(
                stage::Rect(0, 0, body->contentSize().width, body->contentSize().height));
            const stage::Point icon(c.cardX, c.cardY + 250 + 420);
            EXPECT_TRUE(box.containsPoint(popup->GetMainLayer()->convertToWorldSpace(icon)));
        }
        // The frame's five pieces, top to bottom, join without a gap at every tier count.
        for (int i = 1; c.tiers > 0 && i < 5; ++i) {
            const stage::LevelSprite* upper = popup->GetLHSprite("Body" + std::to_string(i - 1));
            const stage::LevelSprite* lower = popup->GetLHSprite("Body" + std::to_string(i));
            const float upperBottom = upper->nodeToWorldTransform().apply(stage::Point(0, 0)).y;
            const float lowerTop = lower->nodeToWorldTransform().apply(stage::Point(0, lower->contentSize().height)).y;
            EXPECT_GE(lowerTop, upperBottom) << "Body" << i;
        }
        stage::LevelSprite* lines[2] = {popup->GetLHSprite("ELine0"), popup->GetLHSprite("ELine1")};
        for (int i = 0; i < 2; ++i) {
            ASSERT_NE(lines[i], nullptr);
            if (c.tiers == 0) {
                EXPECT_EQ(lines[i]->numberOfRunningActions(), 0u);
                continue;
            }
            EXPECT_EQ(lines[i]->numberOfRunningActions(), 1u);
            EXPECT_EQ(lines[i]->opacity(), 0);
            d->frames(1);  // the first step places the line at its start
            // ELine0 from (700, y0), ELine1 from (-150, y1); (y0, y1) by tier count: (550, 299), (623, 225),
            // (700, 151).
            const float startX[2] = {700, -150};
            const float startY[3][2] = {{550, 299}, {623, 225}, {700, 151}};
            EXPECT_FLOAT_EQ(lines[i]->position().x, startX[i]);
            EXPECT_FLOAT_EQ(lines[i]->position().y, startY[c.tiers - 1][i]);
        }
        if (c.stage == 1) {
            d->seconds(1.0);
            Screenshot("leagues", "reward_popup_card_slot");
        }
        for (stage::LevelSprite* line : lines) line->retain();  // the popup's loader goes with it
        d->back();                                              // closes the popup
        EXPECT_EQ(screen->GetRewardPopup(), nullptr);
        for (stage::LevelSprite* line : lines) {
            EXPECT_EQ(line->numberOfRunningActions(), 0u);
            line->release();
        }
    }
}

// The reward claim against the scripted server: 1282 with stage_seq = stage - 1 and the tier, 1283 without the
// mission flag -> the tier taken; with it -> 534 -> 535 -> the same.
TEST_F(ChallengeLeagueTest, ClaimingATierSendsItsStageAndTierAndMarksItTaken) {
    ConnectAndLogin();
    for (int missionFlag : {0, 1}) {
        SCOPED_TRACE(missionFlag);
        club().episode_list[0].episode_indemn_2_status = 0;
        club().episode_list[0].trophy_sum = 6;  // tiers A and B reached
        club().episode_list[0].episode_indemn_1_status = 1;
        CChallengeLeague* screen = EnterLeague();
        ASSERT_NE(screen, nullptr);
        CPopupGetItemUI::GetInstance()->DisablePopUp();  // the messages of the first round
        CGameData::sharedGameData()->touch_lock = 0;
        ASSERT_TRUE(d->tap("Gift"));
        CPopupChallengeRewardUI* popup = screen->GetRewardPopup();
        ASSERT_NE(popup, nullptr);
        ASSERT_EQ(popup->GetTierCount(), 3);
        EXPECT_EQ(popup->GetTierButton(0)->uniqueName(), "cl_complete_btn");  // taken
        EXPECT_EQ(popup->GetTierButton(1)->frame(), 0);                       // claimable
        EXPECT_EQ(popup->GetTierButton(2)->frame(), 2);                       // locked
        if (missionFlag == 0) {
            d->seconds(0.5);  // past the opening scale
            const std::string shot = Screenshot("leagues", "reward_popup_three_tiers");
            // The claimable tier's get button carries the button's word, the locked tier's the same word dimmed
            // (its frame 2); the taken tier has its badge instead of a button.
            const std::string words = stage::FileUtils::shared().resourceRoot() + "Captions/";
            EXPECT_EQ(popup->GetTierText(0), nullptr);
            ASSERT_NE(popup->GetTierText(1), nullptr);
            ASSERT_NE(popup->GetTierText(2), nullptr);
            EXPECT_EQ(popup->GetTierText(1)->frame(), 0);
            EXPECT_EQ(popup->GetTierText(2)->frame(), 2);
            EXPECT_TRUE(screenpaint::ShowsCaption(shot, popup->GetTierButton(1), words + "cl_btn_txt.png"));
            EXPECT_TRUE(screenpaint::ShowsCaption(shot, popup->GetTierButton(2), words + "cl_btn_txt#2.png"));
        }

        server->expect(API_JQ_CS_INFO_CHALLENGE_INDEMN)
            .body(Bytes().s32(0).s32(1))
            .reply(API_JQ_SC_INFO_CHALLENGE_INDEMN, 0,
                   Bytes().s32(40).s32(1234).s32(9).s8(0).u8(static_cast<uint8_t>(missionFlag)));
        if (missionFlag) server->expect(API_JQ_CS_INFO_MISSION).reply(API_JQ_SC_INFO_MISSION, 0, Bytes().u16(0));
        ASSERT_TRUE(d->tap(popup->GetTierButton(1)));
        EXPECT_NE(screen->GetState(), CChallengeLeague::CLAIM_IDLE);
        WaitForTheClaim(screen);
        EXPECT_EQ(screen->GetState(), CChallengeLeague::CLAIM_DONE);
        EXPECT_EQ(club().episode_list[0].episode_indemn_2_status, 1);
        EXPECT_FALSE(popup->IsBusy());
        EXPECT_EQ(popup->GetTierButton(1)->uniqueName(), "cl_complete_btn");
        EXPECT_EQ(club().game_point, 1234);
        EXPECT_FALSE(screen->GetBalloon()->isVisible());  // nothing left to claim
        d->back();                                        // closes the popup first
        EXPECT_EQ(screen->GetRewardPopup(), nullptr);
        EXPECT_EQ(server->stepsLeft(), 0u);
    }
}

// A taken tier's badge says so: a player sees at its place that the reward was taken, not a blank where the
// other tiers have their get button.
TEST_F(ChallengeLeagueTest, ATakenTiersBadgeSaysItIsTaken) {
    ConnectAndLogin();
    club().episode_list[0].trophy_sum = 6;  // tiers A and B reached
    club().episode_list[0].episode_indemn_1_status = 1;
    CChallengeLeague* screen = EnterLeague();
    ASSERT_NE(screen, nullptr);
    CPopupGetItemUI::GetInstance()->DisablePopUp();
    CGameData::sharedGameData()->touch_lock = 0;
    ASSERT_TRUE(d->tap("Gift"));
    CPopupChallengeRewardUI* popup = screen->GetRewardPopup();
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->GetTierButton(0)->uniqueName(), "cl_complete_btn");
    d->seconds(0.5);  // past the opening scale
    const std::string shot = Screenshot("leagues", "reward_popup_taken_badge");
    EXPECT_TRUE(screenpaint::ShowsWords(shot, popup->GetTierButton(0), "Taken"));
    EXPECT_FALSE(screenpaint::ShowsWords(shot, popup->GetTierButton(1), "Taken"));
}

TEST_F(ChallengeLeagueTest, AFailedClaimShowsTheNoticeAndLeavesTheTierClaimable) {
    ConnectAndLogin();
    club().episode_list[0].trophy_sum = 3;
    CChallengeLeague* screen = EnterLeague();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(d->tap("Gift"));
    CPopupChallengeRewardUI* popup = screen->GetRewardPopup();
    ASSERT_NE(popup, nullptr);
    // Tier A holds a player card: a full squad refuses the claim before anything is sent.
    const int capacity = club().player_capacity;
    club().player_capacity = static_cast<int>(club().my_team.squad.size());
    EXPECT_TRUE(d->tap(popup->GetTierButton(0)));
    EXPECT_EQ(screen->GetState(), CChallengeLeague::CLAIM_IDLE);
    club().player_capacity = capacity + 100;

    ASSERT_NO_FATAL_FAILURE(ClaimTierAToAFailure(screen, popup));
    EXPECT_EQ(screen->GetState(), CChallengeLeague::CLAIM_ERROR);
    EXPECT_EQ(club().episode_list[0].episode_indemn_1_status, 0);
    EXPECT_TRUE(popup->IsBusy());
    // No pressed frame while busy.
    d->touchBegan(popup->GetTierButton(0), 3);
    EXPECT_EQ(popup->GetTierButton(0)->frame(), 0);
    d->touchCancelled(3);
    club().player_capacity = capacity;
}

// A purchase-result poll in flight when the get button is released: the claim queues behind it, the poll's error
// arrives first and must not end the claim; the claim's own answer then completes it.
TEST_F(ChallengeLeagueTest, APollErrorBeforeTheClaimsAnswerDoesNotLoseTheClaim) {
    ConnectAndLogin();
    club().episode_list[0].trophy_sum = 3;
    club().player_capacity = 1000;
    CChallengeLeague* screen = EnterLeague();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(d->tap("Gift"));
    CPopupChallengeRewardUI* popup = screen->GetRewardPopup();
    ASSERT_NE(popup, nullptr);
    club().buy_seq_list.clear();
    server->expect(API_JQ_CS_BUY_ITEM_RESULT).body(Bytes().s32(0)).reply(API_JQ_SC_BUY_ITEM_RESULT, -5);
    server->expect(API_JQ_CS_INFO_CHALLENGE_INDEMN)
        .body(Bytes().s32(0).s32(0))
        .reply(API_JQ_SC_INFO_CHALLENGE_INDEMN, 0, Bytes().s32(40).s32(500).s32(9).s8(0).u8(0));
    net->Send(API_JQ_CS_BUY_ITEM_RESULT);  // the poll, in flight at the release
    ASSERT_TRUE(d->tap(popup->GetTierButton(0)));
    for (int i = 0; i < 300 && server->stepsLeft() > 0; ++i) d->frames(1);
    for (int i = 0; i < 100 && screen->GetState() == CChallengeLeague::CLAIM_WAITING; ++i) d->frames(1);
    d->frames(2);
    EXPECT_EQ(screen->GetState(), CChallengeLeague::CLAIM_DONE);
    EXPECT_EQ(club().episode_list[0].episode_indemn_1_status, 1);
    EXPECT_FALSE(popup->IsBusy());
}

// The reward popup is modal: a tap on what is still seen of the club rows and the next-stage arrow beside its
// window, and on the back button under it, reaches none of them, with the touch lock the popup sets and after a
// failed claim's notice has been closed, which clears that lock with the popup still open (a row then started a
// match and the arrow moved the screen to another stage, whose tier the open popup would then have claimed). The
// popup's Close still answers; once it is closed the arrow takes the same tap.
TEST_F(ChallengeLeagueTest, TouchesBesideTheOpenRewardPopupReachNeitherTheRowsNorTheArrow) {
    ConnectAndLogin();
    club().episode_list[0].trophy_sum = 3;  // tier A claimable
    club().player_capacity = 1000;
    CChallengeLeague* screen = EnterLeague();
    ASSERT_NE(screen, nullptr);
    CGameData::sharedGameData()->touch_lock = 0;
    ASSERT_TRUE(d->tap("Gift"));
    CPopupChallengeRewardUI* popup = screen->GetRewardPopup();
    ASSERT_NE(popup, nullptr);
    d->seconds(0.5);  // past the opening scale
    const int next = CGameData::sharedGameData()->next_scene;
    std::optional<stage::GlPt> arrow;
    auto tapBeside = [&](const char* when) {
        SCOPED_TRACE(when);
        const size_t sent = server->ids().size();
        std::vector<stage::LevelSprite*> targets = {screen->GetNextArrow()};
        for (CLeagueNode* row : screen->GetClubRows())
            if (row->GetMainLayer()->isVisible()) targets.push_back(row->GetSprite("Node"));
        const stage::Point back = d->pointOf(stage::TouchTarget("Back"));
        std::vector<std::pair<std::string, stage::GlPt>> points;
        for (stage::LevelSprite* target : targets)
            if (const std::optional<stage::GlPt> at = seen::Beside(target->worldBoundingBox(), {popup})) {
                if (target == screen->GetNextArrow()) arrow = at;
                points.push_back({target == screen->GetNextArrow() ? "the arrow" : "a row", *at});
            }
        points.push_back({"Back", stage::GlPt{back.x, back.y}});
        EXPECT_GE(points.size(), 6u) << "the arrow and the four rows show beside the window";
        ASSERT_TRUE(arrow) << "the next-stage arrow shows beside the window";
        for (const auto& [what, at] : points) {
            seen::Tap(*d, at);
            // What a tap that acted changes, read where it outlives the screen: a row or the back button leave it.
            ASSERT_EQ(CGameData::sharedGameData()->next_scene, next) << what;
            ASSERT_EQ(club().episode_level, 1) << what;
            ASSERT_FALSE(screen->IsLeaving()) << what;
            ASSERT_EQ(screen->GetRewardPopup(), popup) << what;
            EXPECT_EQ(server->ids().size(), sent) << what;
        }
    };
    ASSERT_EQ(CGameData::sharedGameData()->touch_lock, 1);
    ASSERT_NO_FATAL_FAILURE(tapBeside("with the popup's touch lock"));

    ASSERT_NO_FATAL_FAILURE(ClaimTierAToAFailure(screen, popup));
    ASSERT_EQ(screen->GetState(), CChallengeLeague::CLAIM_ERROR);
    CPopupNoticeUI* notice = CPopupNoticeUI::m_Inst;
    ASSERT_TRUE(notice && notice->m_bShow);
    ASSERT_TRUE(d->tap(notice->m_pClose));
    d->frames(2);
    ASSERT_FALSE(notice->m_bShow);
    ASSERT_EQ(CGameData::sharedGameData()->touch_lock, 0);
    ASSERT_NO_FATAL_FAILURE(tapBeside("after the failure notice"));

    ASSERT_TRUE(d->tap(popup->GetLHSprite("Close")));
    d->frames(2);
    EXPECT_EQ(screen->GetRewardPopup(), nullptr);
    seen::Tap(*d, *arrow);
    EXPECT_EQ(screen->GetStage(), 2) << "the arrow takes the tap once the popup is closed";
}

}  // namespace
