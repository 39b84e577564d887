// Replies that arrive after the user switched tabs: the list of the reply is updated, but the table keeps the
// rows of the tab that is shown, and a price range opens no panel over another tab.
#include "MarketStage.h"

#include "CClubInfoManager.h"
#include "CMarketNet.h"
#include "CMarketTableViewCell.h"
#include "PacketsIds.h"
#include "stage/LevelLoader.h"
#include "stage/LevelSprite.h"
#include "stage/ListView.h"
#include "stage/TextLabel.h"

namespace {

using MarketLateReply = MarketStage;

// Every shown row has a record of the current list: visible, with a button named after its index.
void ExpectRowsOfTheirList(CMarket* m) {
    // A late reply that set the table's count from its own list would make these two differ, and
    // rows past the end of the shown list would then have no record.
    const int rows = m->GetRowCount();
    EXPECT_EQ(rows, m->ListSize(m->CurrentList()));
    for (stage::ListCell* cell : m->GetTable()->shownCells()) {
        auto* row = static_cast<CMarketTableViewCell*>(cell);
        EXPECT_LT(static_cast<int>(cell->idx()), rows);
        // A failed ASSERT leaves only this helper, not the test that called it; it is here to keep
        // the lines below from using a null node.
        ASSERT_NE(row->RowNode(), nullptr);
        EXPECT_TRUE(row->RowNode()->isVisible());
        EXPECT_EQ(static_cast<stage::LevelSprite*>(row->Element(CMarketTableViewCell::ROW_BUTTON))->uniqueName(),
                  "button" + std::to_string(cell->idx()));
    }
}

// Gives "?" for a row the table has no cell for, so the comparison fails with a readable text
// instead of using a null cell.
std::string PriceOfRow(CMarket* m, unsigned idx) {
    stage::ListCell* cell = m->GetTable()->cellAtIndex(idx);
    if (!cell) return "?";
    return static_cast<stage::TextLabel*>(
               static_cast<CMarketTableViewCell*>(cell)->Element(CMarketTableViewCell::ROW_PRICE))
        ->string();
}

TEST_F(MarketLateReply, TheOffersArriveWhileTheReservesAreShown) {
    // The last argument holds back the reply with the offers until Release, so the tab can be
    // changed first.
    Enter({{11, 1000}, {12, 2000}, {13, 3000}, {14, 4000}, {15, 5000}}, true);
    ASSERT_FALSE(HasFatalFailure());
    ShowTab(2);
    Settle();
    // The squad of 20 has two players from index 18 on. The five offers differ from that in
    // number, so a count taken from the wrong list would show.
    ASSERT_EQ(market()->GetRowCount(), 2);
    Release();
    ExpectServerDone();
    EXPECT_EQ(CMarketNet::RecommendList().size(), 5u);
    EXPECT_EQ(market()->GetTab(), 2);
    EXPECT_EQ(market()->GetRowCount(), 2) << "the reserves keep their count";
    ExpectRowsOfTheirList(market());
    EXPECT_FALSE(market()->GetBanner()->isVisible());

    ShowTab(0);
    Settle();
    EXPECT_EQ(market()->GetRowCount(), 5);
    ExpectRowsOfTheirList(market());
    // Offers are listed in reverse, so row 4 of 5 is record 5 - 1 - 4 = 0, the first offer sent,
    // at 1,000.
    EXPECT_EQ(PriceOfRow(market(), 4), "1,000");
}

TEST_F(MarketLateReply, TheOffersOfACardArriveWhileTabZeroIsShown) {
    Enter({{11, 1000}, {12, 2000}, {13, 3000}});
    ASSERT_FALSE(HasFatalFailure());
    ShowTab(1);
    Tap(market()->GetLoader()->sprite("SearchButton"));
    Settle();
    ASSERT_EQ(market()->GetSearchStep(), 1);
    // The catalogue rows keep the order of the ids, so the last id belongs to the last row, which
    // is the one tapped below.
    const int card = market()->GetCatalogueIds().back();
    server->expect(API_JQ_CS_SEARCH_TRANSFER_LIST)
        .body(Bytes().s32(card).s32(0).s32(-1))
        .reply(API_JQ_SC_SEARCH_TRANSFER_LIST, 0, OfferList({{21, 700, card}, {22, 800, card}}));
    // Held before the tap, so the request leaves from tab 1 but its reply comes only when tab 0 is
    // shown.
    Hold();
    TapRow(static_cast<int>(market()->GetCatalogueIds().size()) - 1);
    ShowTab(0);
    Settle();
    Release();
    ExpectServerDone();
    EXPECT_EQ(CMarketNet::SearchList().size(), 2u);
    EXPECT_EQ(market()->GetTab(), 0);
    EXPECT_EQ(market()->GetRowCount(), 3);
    ExpectRowsOfTheirList(market());
    EXPECT_EQ(PriceOfRow(market(), 2), "1,000");

    // The reply wasn't lost: coming back shows step 2 with both offers. Row 1 of 2 is record 0,
    // the one at 700.
    ShowTab(1);
    Settle();
    EXPECT_EQ(market()->GetSearchStep(), 2);
    EXPECT_EQ(market()->GetRowCount(), 2);
    ExpectRowsOfTheirList(market());
    EXPECT_EQ(PriceOfRow(market(), 1), "700");
}

TEST_F(MarketLateReply, APriceRangeArrivingInAnotherTabOpensNoPanel) {
    Enter({{11, 1000}, {12, 2000}, {13, 3000}});
    ASSERT_FALSE(HasFatalFailure());
    ShowTab(2);
    Settle();
    // Row 1 of the two reserves is squad index 18 + 2 - 1 - 1 = 18, so the request has to carry
    // this player's card and level.
    const tagPlayerInfo top = CClubInfoManager::sharedClubInfoManager()->my_team.squad[18];
    server->expect(API_JQ_CS_INFO_SALE_TRANSFER_PLAYER)
        .body(Bytes().s32(top.player_cardId).s32(top.player_re_level))
        .reply(API_JQ_SC_INFO_SALE_TRANSFER_PLAYER, 0, PriceRange(500, 900000, 4000, 20000));
    Hold();
    TapRow(1);
    ShowTab(0);
    Settle();
    Release();
    ExpectServerDone();
    EXPECT_EQ(market()->GetTab(), 0);
    // Step 0 and the off-screen position together show that the panel was neither started nor
    // moved in.
    EXPECT_EQ(market()->GetRegiStep(), 0);
    EXPECT_FLOAT_EQ(market()->GetRegiRoot()->position().x, CMarket::kOffX);
    EXPECT_EQ(market()->GetRowCount(), 3);
    ExpectRowsOfTheirList(market());
    EXPECT_EQ(CMarketNet::MinPrice(), 4000) << "the price range is kept";
    EXPECT_EQ(CMarketNet::MaxPrice(), 900000);
    // The touch block must be gone even though no panel opened, or the market would stay deaf to
    // touches.
    EXPECT_FALSE(market()->IsTouchBlocked());

    // Returning to the reserves must not open the panel late either; the user has to tap the row
    // again.
    ShowTab(2);
    Settle();
    EXPECT_EQ(market()->GetRegiStep(), 0);
    EXPECT_EQ(market()->GetRowCount(), 2);
}

TEST_F(MarketLateReply, TheOwnSalesArriveWhileTabZeroIsShown) {
    Enter({{11, 1000}});
    ASSERT_FALSE(HasFatalFailure());
    server->expect(API_JQ_CS_INFO_USER_ON_SALE_TRANSFER_PLAYER)
        .body("")
        .reply(API_JQ_SC_INFO_USER_ON_SALE_TRANSFER_PLAYER, 0,
               OwnSaleList({{0, {31, 100}}, {1, {32, 200}}, {2, {33, 300}}, {0, {34, 400}}}));
    Hold();
    // No Settle between the two presses: the request for the own sales goes out, and tab 0 is back
    // before its reply is released.
    ShowTab(3);
    ShowTab(0);
    Settle();
    Release();
    ExpectServerDone();
    EXPECT_EQ(CMarketNet::OwnSales().size(), 4u);
    EXPECT_EQ(market()->GetTab(), 0);
    // Four own sales against one offer, so a table refreshed from the wrong list would show four
    // rows here.
    EXPECT_EQ(market()->GetRowCount(), 1);
    ExpectRowsOfTheirList(market());
    EXPECT_EQ(PriceOfRow(market(), 0), "1,000");
    EXPECT_FALSE(market()->GetEmptyText()->isVisible());
}

}  // namespace
