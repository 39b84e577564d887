// The market's frame: entering with the recommended offers, the tabs, the header count, the list offsets and the
// back navigation.
#include "MarketStage.h"

#include "CClubInfoManager.h"
#include "CGameData.h"
#include "PacketsIds.h"
#include "stage/LevelSprite.h"
#include "stage/ListView.h"
#include "stage/TextLabel.h"

#include <functional>

#include "JQScene.h"

namespace {

using MarketFrame = MarketStage;

TEST_F(MarketFrame, EnteringShowsTheRecommendedOffersFirstAtTheTop) {
    Enter({{11, 1000}, {12, 2000}, {13, 3000}});
    ASSERT_FALSE(HasFatalFailure());
    CMarket* m = market();
    EXPECT_EQ(m->GetTab(), 0);
    EXPECT_EQ(m->GetRowCount(), 3);
    EXPECT_EQ(m->GetState(), MARKET_STATE_IDLE);
    EXPECT_FALSE(m->IsTouchBlocked());
    EXPECT_FLOAT_EQ(m->GetTable()->position().x, CMarket::kTableX);
    // Three rows of 160 make 480, so the offset is -43: the list hangs 43 points below the
    // window's bottom edge and its first row stands at the top.
    EXPECT_FLOAT_EQ(m->GetTable()->contentOffset().y, 437 - 160 * 3);
    EXPECT_EQ(d->text(m->GetHeaderLabel()), "20/99");
    ExpectServerDone();
    // The banner spans the width above the offers, clear of the list's window.
    const stage::Rect banner = m->GetBanner()->boundingBox();
    EXPECT_EQ(banner.size, stage::Size(480, 120));
    // The table's position is its lower edge, so adding the view height gives the top of the
    // window; the banner may touch that line but not cross it.
    EXPECT_GE(banner.minY(), m->GetTable()->position().y + m->GetTable()->viewSize().height);
    Screenshot("tab0_offers");
}

}  // namespace

namespace {

TEST_F(MarketFrame, TabsShowTheirListsAndTheHeaderCountsTheSquad) {
    // The first 18 squad places are not reserves, so a squad of exactly 18 gives tab 2 no rows and
    // lets both empty texts be checked in one run.
    MakeSquad(18);
    Enter({});
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(d->text(market()->GetHeaderLabel()), "18/99");
    EXPECT_TRUE(market()->GetEmptyText()->isVisible());
    EXPECT_EQ(market()->GetEmptyText()->frame(), 0);
    EXPECT_TRUE(market()->GetBanner()->isVisible()) << "the banner shows with an empty list too";
    ExpectEmptyTextWords(Screenshot("tab0_empty"));
    ShowTab(2);
    Settle();
    EXPECT_EQ(market()->GetRowCount(), 0);
    EXPECT_EQ(market()->GetEmptyText()->frame(), 2);
    ExpectEmptyTextWords(Screenshot("tab2_empty"));
    EXPECT_FALSE(market()->GetBanner()->isVisible());
    // Pressing the current tab does nothing.
    ShowTab(2);
    EXPECT_EQ(market()->GetTab(), 2);
    // Tab 3 asks for the own sales every time it is shown.
    for (int i = 0; i < 2; ++i) {
        // The expectation is set again in each round and before the tab is pressed, since every
        // showing sends its own request and takes one reply.
        server->expect(API_JQ_CS_INFO_USER_ON_SALE_TRANSFER_PLAYER)
            .body("")
            .reply(API_JQ_SC_INFO_USER_ON_SALE_TRANSFER_PLAYER, 0,
                   OwnSaleList({{0, {1, 100}}, {0, {2, 100}}, {0, {3, 100}}}));
        ShowTab(3);
        Settle();
        EXPECT_EQ(market()->GetRowCount(), 3);
        // Three rows take 480 points, less than the own sales' window.
        EXPECT_FALSE(market()->GetTable()->isTouchEnabled()) << "three own sales do not scroll";
        // Leaving for tab 0 is needed between the rounds: pressing tab 3 while it is shown would
        // do nothing and send no second request.
        ShowTab(0);
        Settle();
    }
    ExpectServerDone();
}

TEST_F(MarketFrame, ThreeOffersScrollAndTheSquadOf19ShowsOneReserve) {
    // Places 0 to 17 are left out of the reserves, so 19 players leave one, at squad index 18.
    MakeSquad(19);
    Enter({{1, 100}, {2, 200}, {3, 300}});
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(market()->GetTable()->isTouchEnabled());
    ShowTab(2);
    Settle();
    EXPECT_EQ(market()->GetRowCount(), 1);
    EXPECT_EQ(market()->GetEmptyText()->isVisible(), false);
}

TEST_F(MarketFrame, BackLeavesForHomeUnlessAGateHoldsIt) {
    Enter({});
    ASSERT_FALSE(HasFatalFailure());
    CGameData* data = CGameData::sharedGameData();
    // Set to the market by hand, so that finding home there at the end proves the last back press
    // wrote it.
    data->next_scene = JQSCENE_MARKET;
    struct Gate {
        const char* what;
        std::function<void()> set, clear;
    };
    // Each gate is set alone and cleared before the next, so every one of them has to hold the
    // screen by itself. A gate left set would hide a failure of those after it and block the final
    // back press too.
    const Gate gates[] = {
        {"tutorial not finished", [&] { data->tutorial_finished = 0; }, [&] { data->tutorial_finished = 1; }},
        {"touch lock", [&] { data->touch_lock = 1; }, [&] { data->touch_lock = 0; }},
        {"touch block", [&] { market()->SetTouchBlock(true); }, [&] { market()->SetTouchBlock(false); }},
    };
    for (const Gate& g : gates) {
        SCOPED_TRACE(g.what);
        g.set();
        d->back();
        EXPECT_EQ(g_pJqScene->GetSceneState(), JQSCENE_MARKET);
        g.clear();
    }
    // With all gates cleared the same press leaves. The scene goes through loading first, so the
    // state is JQSCENE_LOADING while home is only the next scene.
    d->back();
    EXPECT_EQ(data->next_scene, JQSCENE_HOME);
    EXPECT_EQ(data->prev_scene, JQSCENE_MARKET);
    EXPECT_EQ(g_pJqScene->GetSceneState(), JQSCENE_LOADING);
}

TEST_F(MarketFrame, TheRestorePassLeavesTheScreenAsItWas) {
    Enter({{1, 100}});
    ASSERT_FALSE(HasFatalFailure());
    // Counted before the restore, so a piece added twice or lost by it shows as a different
    // number. The masked sprite has no parent and isn't part of this count, which is why it is
    // checked separately.
    const std::size_t children = market()->children().size();
    g_pJqScene->RestoreScene();
    d->seconds(0.2);
    EXPECT_NE(market()->GetMaskedSprite(), nullptr);
    EXPECT_EQ(market()->GetMaskedSprite()->parent(), nullptr);
    EXPECT_EQ(market()->children().size(), children);
}

}  // namespace
