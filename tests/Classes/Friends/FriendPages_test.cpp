// The two result pages of the friends screen against the scripted game server: the friend-match results of tab 1
// (seven rows at most, score with the friend's first, outcome, GP amounts of any size, local dates, collection
// with 1558) and the received gift balls of tab 2 (take-all with 1548, its refusals, a partial take-all).
#include <string>
#include <vector>

#include "BesideTheWindow.h"
#include "CClubInfoManager.h"
#include "CConnectLoadingUI.h"
#include "CFriend.h"
#include "CGameData.h"
#include "CPopupFriendAddUI.h"
#include "CPopupGiftUI.h"
#include "CPopupNoticeTopUI.h"
#include "CPopupQMatchResultUI.h"
#include "CYvNet.h"
#include "FriendPageRows.h"
#include "GameStrings.h"
#include "JQScene.h"
#include "JQSceneState.h"
#include "PacketsIds.h"
#include "RestClock.h"
#include "FriendSuiteStage.h"
#include "ScreenReads.h"
#include "ScreenStage.h"
#include "stage/Layer.h"
#include "stage/LevelLoader.h"
#include "stage/LevelSprite.h"
#include "stage/TestDriver.h"
#include "stage/TextLabel.h"

namespace {

using gameserver::Bytes;

// Fixture for the pages behind tabs 1 to 3. A test fills the lists in `net` first, then calls
// EnterOnTab, and reads the page through `screen`; the rows checked right after entry come from
// those lists.
class FriendPages : public FriendSuiteStage {
public:
    void SetUp() override {
        ScreenStage::SetUp();
        // A fatal assertion in the base SetUp only returns from that function, so the rest has to
        // be skipped here by hand.
        if (HasFatalFailure()) return;
        ResetFriendState();
        // With the recommendations marked as loaded, entering the screen sends no list requests,
        // so the tests script only the replies to their own taps.
        net->recommend_received = true;
        ConnectAndLogin();
    }
    void TearDown() override {
        // The screen is a child of the scene, so the pointer is dropped before the base class
        // tears the stage down.
        screen = nullptr;
        ScreenStage::TearDown();
        // CGameData is shared by the tests of the process; a lock left at 1 by one test would
        // carry over into the next.
        CGameData::sharedGameData()->touch_lock = 0;
    }
    // Opens the friends screen directly on `tab`. The ASSERTs here end only this helper, which is
    // why callers that go on to use `screen` check HasFatalFailure() after it.
    void EnterOnTab(int tab) {
        // The scene takes its starting tab from scene_arg, so this must be set before Enter.
        CGameData::sharedGameData()->scene_arg = tab;
        JQScene* scene = Enter(JQSCENE_FRIEND);
        ASSERT_NE(scene, nullptr);
        screen = dynamic_cast<CFriend*>(scene->childByTag(CFriend::kSceneTag));
        ASSERT_NE(screen, nullptr);
        d->settle();
        d->frames(4);
    }
    static tagFriendMatchInfo Match(int mine, int theirs, int gift, int8_t status) {
        tagFriendMatchInfo m;
        m.f_emblem = 4;
        // The name carries both scores, which ties a row to its match: Match(3, 1) gives 3 * 10 +
        // 1, "Rival 31". Equal scores give equal names.
        std::snprintf(m.f_team_name, sizeof m.f_team_name, "Rival %d", mine * 10 + theirs);
        m.my_score = mine;
        m.f_score = theirs;
        m.gift_amount = gift;
        m.gift_status = status;
        m.match_date = 1700000000;  // 2023-11-14 22:13:20 UTC
        return m;
    }
    // A received ball: status 0 is still waiting to be taken, 1 is already taken. The row's "Ball"
    // sprite shows the same number as its frame.
    static tagFriendBallInfo Ball(int8_t status) {
        tagFriendBallInfo b;
        b.friend_emblem = 2;
        std::snprintf(b.friend_team_name, sizeof b.friend_team_name, "Giver %d", status);
        b.recv_date = 1700000000;
        b.ball_status = status;
        return b;
    }

    // Not owned; null until EnterOnTab has found the screen in the scene.
    CFriend* screen = nullptr;
};

// The result pages and the add-friend page are the friends screen's tabs 1 to 3, not popups over it: their body
// reaches over the tabs' lower edge, and the tabs stay live above it. A tap on what shows of another tab beside the
// page's body switches to that tab and hides the page.
TEST_F(FriendPages, TheTabsOverAPageStayLiveAndSwitchIt) {
    const struct {
        int page;
        int to;
    } cases[] = {{1, 0}, {1, 2}, {2, 0}, {2, 3}, {3, 0}, {3, 1}};
    // Each case enters the screen anew, so the page under test is opened by the entry and not by
    // an earlier switch.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "page " << c.page << " to tab " << c.to);
        EnterOnTab(c.page);
        shots::RunToRest(*d);
        ASSERT_EQ(screen->GetTab(), c.page);
        stage::Layer* body = c.page == 1   ? screen->GetQMatchPage()->MainLayer()
                             : c.page == 2 ? screen->GetGiftPage()->MainLayer()
                                           : screen->GetFriendAddPage()->MainLayer();
        ASSERT_TRUE(beside::Shown(body));
        // One tab name is asked for, so one place is expected; the size check also guards the
        // places[0] below.
        const std::vector<beside::Place> places =
            beside::PlacesBeside(*d, {"Tab" + std::to_string(c.to)}, beside::WindowOf(body));
        ASSERT_EQ(places.size(), 1u) << "the tab shows beside the page's body";
        EXPECT_TRUE(beside::Tap(*d, places[0].at));
        d->frames(4);
        EXPECT_EQ(screen->GetTab(), c.to);
        EXPECT_FALSE(beside::Shown(body)) << "the page is hidden";
        // These pages leave the touch lock at 0, unlike the club information popup, which sets it
        // to 1 and so blocks the tabs.
        EXPECT_EQ(CGameData::sharedGameData()->touch_lock, 0);
    }
}

TEST_F(FriendPages, ResultsShowSevenRowsWithScoresOutcomesAndAmounts) {
    // A win, a draw and a loss. Gift status 1 is a reward still to be collected, 2 one already
    // collected, so the third row shows its "Complete" mark in place of the amount 500.
    net->match_friend_list = {Match(3, 1, 12345, 1), Match(2, 2, 12345678, 1), Match(0, 4, 500, 2)};
    // Five more make eight matches, one over the seven rows the page has.
    for (int i = 0; i < 5; ++i) net->match_friend_list.push_back(Match(1, 0, 10, 1));
    EnterOnTab(1);
    ASSERT_FALSE(HasFatalFailure());
    CPopupQMatchResultUI* page = screen->GetQMatchPage();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->MainLayer()->isVisible());
    EXPECT_FLOAT_EQ(page->MainLayer()->positionX(), 0);
    // Match(3, 1) is a 3-1 win for the player, yet it reads "1-3" because the friend's score
    // stands first.
    EXPECT_EQ(page->ScoreLabel(0)->string(), "1-3");
    // Frames of the outcome sprite: 0 for a win, 2 for a draw, 1 for a loss. The draw is not the
    // middle number.
    EXPECT_EQ(page->GetLHSprite("Result0")->frame(), 0);
    EXPECT_EQ(page->GetLHSprite("Result1")->frame(), 2);
    EXPECT_EQ(page->GetLHSprite("Result2")->frame(), 1);
    EXPECT_EQ(page->AmountLabel(0)->string(), "12,345");
    EXPECT_EQ(page->AmountLabel(1)->string(), "12,345,678");
    EXPECT_FALSE(page->AmountLabel(2)->isVisible());
    EXPECT_TRUE(page->GetLHSprite("Complete2")->isVisible());
    EXPECT_FALSE(page->GetLHSprite("Complete0")->isVisible());
    EXPECT_EQ(page->DateLabel(0)->string(), "2023.11.14 22:13");
    EXPECT_EQ(page->NameLabel(0)->string(), "Rival 31");
    // Eight results: seven rows.
    EXPECT_TRUE(page->GetLHSprite("Emblem6")->isVisible());
    // Frame 0 is the live button and 2 the disabled one; the look and the touch flag are separate
    // states, so both are checked.
    EXPECT_EQ(page->GetLHSprite("pop_btn")->frame(), 0);
    EXPECT_FALSE(page->GetLHSprite("pop_btn")->isTouchDisabled());
    Screenshot("friends", "tab1_results");

    // Collecting: 1558 with no body, then the rows are collected and the button off.
    server->expect(API_JQ_CS_GET_GIFT_MATCH_FRIEND)
        .body("")
        .reply(API_JQ_CS_GET_GIFT_MATCH_FRIEND + 1, 0, Bytes().s32(99000).s32(12355));
    ASSERT_TRUE(d->tap(stage::TouchTarget(page->GetLHSprite("pop_btn"))));
    d->frames(20);
    ExpectServerDone();
    // The balance ends at exactly the first number of the reply.
    EXPECT_EQ(CClubInfoManager::sharedClubInfoManager()->game_point, 99000);
    // Covers row 2 as well, which was collected before the tap and must stay so.
    for (int i = 0; i < 7; ++i) {
        EXPECT_FALSE(page->AmountLabel(i)->isVisible()) << i;
        EXPECT_TRUE(page->GetLHSprite("Complete" + std::to_string(i))->isVisible()) << i;
    }
    EXPECT_EQ(page->GetLHSprite("pop_btn")->frame(), 2);
    EXPECT_TRUE(page->GetLHSprite("pop_btn")->isTouchDisabled());
    EXPECT_EQ(page->GetLHSprite("GetTXT")->frame(), 2);
    // The overlay's instance may not exist, so the pointer is tested before its flag is read.
    EXPECT_FALSE(CConnectLoadingUI::m_Inst && CConnectLoadingUI::m_Inst->m_bShown);

    // Another tab hides the page.
    ASSERT_TRUE(Tap("Tab0"));
    // A tab switch takes effect in a following frame, not within the tap.
    d->frames(2);
    EXPECT_FALSE(page->MainLayer()->isVisible());
}

TEST_F(FriendPages, EmptyListsDisableTheButtons) {
    EnterOnTab(1);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(screen->GetQMatchPage()->GetLHSprite("pop_btn")->frame(), 2);
    EXPECT_TRUE(screen->GetQMatchPage()->GetLHSprite("pop_btn")->isTouchDisabled());
    EXPECT_FALSE(screen->GetQMatchPage()->GetLHSprite("Emblem0")->isVisible());
    Screenshot("friends", "tab1_empty");
    ASSERT_TRUE(Tap("Tab2"));
    d->frames(2);
    EXPECT_TRUE(screen->GetGiftPage()->MainLayer()->isVisible());
    EXPECT_EQ(screen->GetGiftPage()->GetLHSprite("pop_btn")->frame(), 2);
    EXPECT_TRUE(screen->GetGiftPage()->GetLHSprite("pop_btn")->isTouchDisabled());
    Screenshot("friends", "tab2_empty");
}

TEST_F(FriendPages, TakeAllRefusalsThenAPartialTakeAll) {
    // Rows 0 and 2 wait, row 1 is taken. The mix shows that a take-all skips the taken row.
    net->gift_ball_list = {Ball(0), Ball(1), Ball(0)};
    CClubInfoManager* club = CClubInfoManager::sharedClubInfoManager();
    EnterOnTab(2);
    ASSERT_FALSE(HasFatalFailure());
    CPopupGiftUI* page = screen->GetGiftPage();
    EXPECT_EQ(page->GetLHSprite("Ball0")->frame(), 0);
    EXPECT_EQ(page->GetLHSprite("Ball1")->frame(), 1);
    EXPECT_EQ(page->DateLabel(0)->string(), "2023.11.14 22:13");
    EXPECT_FALSE(page->GetLHSprite("pop_btn")->isTouchDisabled());
    Screenshot("friends", "tab2_gifts");
    // The get-all button stands between the screen's two counters, clear of their numbers and words.
    const stage::Rect button = page->GetLHSprite("pop_btn")->worldBoundingBox();
    // The casts give the labels and sprites one common pointer type, which the braced list needs.
    for (const stage::Node* piece :
         {static_cast<const stage::Node*>(screen->FriendCountLabel()),
          static_cast<const stage::Node*>(screen->GiftBallLabel()),
          static_cast<const stage::Node*>(screen->GetLoader()->findSprite("FriendCountText")),
          static_cast<const stage::Node*>(screen->GetLoader()->findSprite("GiftBallCountText"))}) {
        ASSERT_NE(piece, nullptr);
        EXPECT_FALSE(button.intersects(piece->worldBoundingBox())) << piece->name();
    }

    struct Refusal {
        int balls;
        int today;
        int text;
    };
    // Each round breaks one condition: 997 balls held with 5 takes left today, then 10 held with
    // none left. No request is scripted for either.
    for (const Refusal& r : {Refusal{997, 5, 4050000}, Refusal{10, 0, 1210028}}) {
        club->ball_all = r.balls;
        net->todayGetBall_count = r.today;
        ASSERT_TRUE(d->tap(stage::TouchTarget(page->GetLHSprite("pop_btn"))));
        d->frames(2);
        EXPECT_EQ(ToastText(), GetStringData(r.text)) << r.text;
        // The notice is closed between rounds, so the second text has to come from the second tap.
        if (CPopupNoticeTopUI::m_Inst) CPopupNoticeTopUI::m_Inst->DisablePopUp();
    }

    // One ball of the two waiting is granted: the other row stays, the button stays touchable.
    club->ball_all = 10;
    // The last refusal left this at 0, which would refuse the next tap too.
    net->todayGetBall_count = 5;
    server->expect(API_JQ_CS_GET_GIFT_BALL)
        .body("")
        .reply(API_JQ_CS_GET_GIFT_BALL + 1, 0, Bytes().u8(1).s32(11).u8(0).s32(4));
    ASSERT_TRUE(d->tap(stage::TouchTarget(page->GetLHSprite("pop_btn"))));
    d->frames(20);
    ExpectServerDone();
    // The grant goes to the first waiting row: ball 0 turns to taken while ball 2 keeps frame 0,
    // and the club's balls go from 10 to 11.
    EXPECT_EQ(page->GetLHSprite("Ball0")->frame(), 1);
    EXPECT_EQ(page->GetLHSprite("Ball2")->frame(), 0);
    EXPECT_FALSE(page->GetLHSprite("pop_btn")->isTouchDisabled());
    EXPECT_EQ(page->GetLHSprite("GetAllTXT")->frame(), 2);
    EXPECT_EQ(club->ball_all, 11);
    // The rest: every shown ball taken, the button off.
    server->expect(API_JQ_CS_GET_GIFT_BALL)
        .body("")
        .reply(API_JQ_CS_GET_GIFT_BALL + 1, 0, Bytes().u8(1).s32(12).u8(0).s32(3));
    ASSERT_TRUE(d->tap(stage::TouchTarget(page->GetLHSprite("pop_btn"))));
    d->frames(20);
    ExpectServerDone();
    EXPECT_EQ(page->GetLHSprite("Ball2")->frame(), 1);
    // With rows 0, 1 and 2 all taken nothing is left to ask for, so the button stops taking
    // touches.
    EXPECT_TRUE(page->GetLHSprite("pop_btn")->isTouchDisabled());
}

}  // namespace
