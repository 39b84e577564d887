// The gift popup on the real sample database: the friend rows in list order with the last friend on top, one
// choice with its check mark, drags and touches outside the list's band choosing nothing, scrolling from six
// friends, the product line and price by the product's cost kind, and a reopening that starts afresh.

#include <string>

#include "CGameData.h"
#include "CPopupSendGiftUI.h"
#include "CYvNet.h"
#include "ShopTestStage.h"
#include "tagFriendRecords.h"
#include "stage/LevelLoader.h"
#include "stage/LevelSprite.h"
#include "stage/TextLabel.h"

namespace {

using G = CPopupSendGiftUI;

// Opens the gift popup over a recording opener, taps its rows and buttons, and checks the choice,
// the labels and icons, and what the opener is told. A test fills the shared friend list with
// Friends first and then calls Open, which shows the popup for a product. The popup is reached
// through GetInstance, so one test can open it twice and see whether the earlier choice lingers.
// Rows are found by tag: the row number in the list container, then the panel and the name inside
// the row.
class GiftPopupTest : public ShopTestStage {
public:
    G* popup() { return G::GetInstance(); }
    // Replaces the whole shared list; numbering starts at 7001 on each call, so two friends of one
    // list never share a number.
    void Friends(std::initializer_list<const char*> names) {
        auto& list = CYvNet::getInstance()->friend_list;
        list.clear();
        int seq = 7001;
        for (const char* name : names) list.push_back(Friend(seq++, name));
    }
    void Open(int productId = 150003, int price = 199, int count = 10, bool doubleChance = false) {
        // The opener and its OnButton method go in as the target of the button reports, which end
        // up in opener->reports.
        popup()->ShowPopup(opener, productId, price, count, &ShopOpener::OnButton, true, 100, doubleChance);
        d->frames(1);
    }
    // Gives null when the list has no row with this tag. RowName makes no such check and needs a
    // row that exists.
    stage::LevelSprite* Panel(int row) {
        stage::Node* node = popup()->m_pListContainer->childByTag(row);
        return node ? node->childByTag<stage::LevelSprite>(0) : nullptr;
    }
    std::string RowName(int row) { return d->text(popup()->m_pListContainer->childByTag(row)->childByTag(2)); }
    // A touch on the row's panel that is lifted `dy` points higher (GL).
    void TouchRow(int row, float dy = 0) { TapNode(Panel(row), dy); }
};

TEST_F(GiftPopupTest, RowsInListOrderWithTheLastFriendOnTopAndOneChoice) {
    Friends({"Alpha FC", "Bravo United", "Charlie City"});
    Open();
    EXPECT_EQ(popup()->parent(), opener);
    EXPECT_TRUE(CGameData::sharedGameData()->touch_lock);
    EXPECT_EQ(popup()->m_nFriendCount, 3);
    EXPECT_EQ(RowName(0), "Alpha FC");
    EXPECT_EQ(RowName(2), "Charlie City");
    // GL y grows upwards, so the larger y is the higher row: the last friend is on top and row 0
    // at the bottom.
    EXPECT_GT(CentreOf(Panel(2)).y, CentreOf(Panel(1)).y);
    EXPECT_GT(CentreOf(Panel(1)).y, CentreOf(Panel(0)).y);
    // Three rows of 64 points fill 192 of the view's 358, so the content is moved up by the spare
    // 166 and a short list sits at the top of the view.
    EXPECT_EQ(popup()->m_pScrollView->contentOffset(), stage::Point(0, 358 - 64 * 3));
    // An index of -1 stands for no choice.
    EXPECT_EQ(popup()->m_nSelectIndex, -1);
    EXPECT_FALSE(popup()->m_pCheck->isVisible());

    TouchRow(1);
    EXPECT_EQ(popup()->m_nSelectIndex, 1);
    EXPECT_EQ(Panel(1)->frame(), 1);
    EXPECT_TRUE(popup()->m_pCheck->isVisible());
    // The check mark sits at the middle of its row: 64 * 1 + 32 = 96 here, and 64 * 2 + 32 = 160
    // for row 2 below.
    EXPECT_EQ(popup()->m_pCheck->position(), stage::Point(400, 96));
    EXPECT_EQ(d->text(popup()->m_pNameLabel), "Bravo United");
    EXPECT_FALSE(popup()->m_pGift->isTouchDisabled());
    // Gives the check mark half a second to reach its full scale before it is measured.
    d->seconds(0.5);
    EXPECT_FLOAT_EQ(popup()->m_pCheck->scale(), 1.0f);
    Screenshot("gift_popup_friend_chosen");

    TouchRow(2);
    EXPECT_EQ(popup()->m_nSelectIndex, 2);
    // A new choice must also put the earlier row's panel back to frame 0, or two rows would look
    // chosen.
    EXPECT_EQ(Panel(1)->frame(), 0);
    EXPECT_EQ(Panel(2)->frame(), 1);
    EXPECT_EQ(Panel(0)->frame(), 0);
    EXPECT_EQ(popup()->m_pCheck->position(), stage::Point(400, 160));
    std::string name;
    int value = 0;
    popup()->GetSendGiftResult(name, value);
    EXPECT_EQ(name, "Charlie City");
    // The value is the item count given to Open, 10 by default, and not the price.
    EXPECT_EQ(value, 10);
}

TEST_F(GiftPopupTest, DragsAndTouchesOutsideTheBandChooseNothing) {
    Friends({"Alpha FC", "Bravo United", "Charlie City", "Delta Town", "Echo Rovers", "Foxtrot Athletic"});
    Open();
    EXPECT_TRUE(popup()->m_pScrollView->isTouchEnabled());
    // A drift of 9 points still chooses, 10 does not.
    TouchRow(3, 10);
    EXPECT_EQ(popup()->m_nSelectIndex, -1);
    EXPECT_EQ(Panel(3)->frame(), 0);
    // The same distance the other way: the limit applies to downward drags as well.
    TouchRow(3, -10);
    EXPECT_EQ(popup()->m_nSelectIndex, -1);
    TouchRow(3, 9);
    // This choice stays in place for the second half of the test, where a touch outside the band
    // must not alter it.
    EXPECT_EQ(popup()->m_nSelectIndex, 3);

    // A row moved outside the band (view y 170..530) neither presses nor chooses.
    popup()->m_pScrollView->setContentOffset({0, -200}, false);
    // Taken after the scroll, since the offset moves the row on the screen.
    const stage::Point below = CentreOf(Panel(0));
    // The band is measured in view y, which grows downwards, so the GL y is subtracted from the
    // window height of 853. The check makes sure that the row really lies below the band;
    // otherwise the touch would prove nothing.
    ASSERT_GT(853 - below.y, G::kBandBottom);
    d->touchBegan(stage::GlPt{below.x, below.y}, 4);
    // Looked at while the finger is still down, because the press alone must not change the panel
    // either.
    EXPECT_EQ(Panel(0)->frame(), 0);
    d->touchEnded(4, stage::GlPt{below.x, below.y});
    EXPECT_EQ(popup()->m_nSelectIndex, 3);
}

TEST_F(GiftPopupTest, FiveFriendsDoNotScrollSixDo) {
    Friends({"A", "B", "C", "D", "E"});
    Open();
    // Five rows take 5 * 64 = 320 points and fit the view's 358; six take 384 and do not.
    EXPECT_FALSE(popup()->m_pScrollView->isTouchEnabled());
    popup()->DisablePopUp(true);
    Friends({"A", "B", "C", "D", "E", "F"});
    Open();
    EXPECT_TRUE(popup()->m_pScrollView->isTouchEnabled());
    EXPECT_EQ(popup()->m_nFriendCount, 6);
}

TEST_F(GiftPopupTest, ProductLineAndPriceByCostKindAndAReopeningStartsAfresh) {
    Friends({"Alpha FC", "Bravo United"});
    Open(150003, 199, 1200);
    // The product's cost kind decides the format: 199 reads as 1.99 here, while 12500 for the
    // product below reads as 12,500.
    EXPECT_EQ(d->text(popup()->m_pPriceLabel), "1.99");
    EXPECT_EQ(d->text(popup()->m_pProductLabel), "Stamina Drink 1,200pcs");
    EXPECT_EQ(popup()->m_pCostIcon->frame(), 3);
    EXPECT_EQ(popup()->m_pItemIcon->frame(), 4);
    TouchRow(0);
    ASSERT_EQ(popup()->m_nSelectIndex, 0);

    // Opened again without DisablePopUp in between, so ShowPopup itself has to clear the choice,
    // the check mark and the pressed panel.
    Open(160010, 12500, 5, true);
    EXPECT_EQ(popup()->m_nSelectIndex, -1);
    EXPECT_FALSE(popup()->m_pCheck->isVisible());
    EXPECT_EQ(Panel(0)->frame(), 0);
    EXPECT_EQ(d->text(popup()->m_pNameLabel), "");
    EXPECT_EQ(d->text(popup()->m_pPriceLabel), "12,500");
    EXPECT_EQ(popup()->m_pCostIcon->frame(), 1);
    EXPECT_EQ(popup()->m_pItemIcon->frame(), 20);
    EXPECT_EQ(d->text(popup()->m_pProductLabel), "Training Kit 5pcs");
    EXPECT_TRUE(popup()->m_bDoubleChance);

    // A product without its row: every column 0, the price with commas.
    Open(999999, 12500, 1);
    EXPECT_EQ(d->text(popup()->m_pPriceLabel), "12,500");
    EXPECT_EQ(popup()->m_pItemIcon->frame(), 0);
}

TEST_F(GiftPopupTest, ButtonsReportToTheOpenerAndAnEmptyListStillReportsGift) {
    Friends({});
    Open();
    EXPECT_EQ(popup()->m_nFriendCount, 0);
    EXPECT_FALSE(popup()->m_pScrollView->isTouchEnabled());
    // The tap is reported although no friend is chosen, so a Gift report does not tell the opener
    // that there is a choice; the index is still -1 at the end.
    TapNode(popup()->m_pGift);
    EXPECT_EQ(popup()->m_pGift->frame(), 1);
    EXPECT_EQ(popup()->m_pGiftText->frame(), 1);
    TapNode(popup()->m_pClose);
    ASSERT_EQ(opener->reports.size(), 2u);
    EXPECT_EQ(opener->reports[0].name, "Gift");
    EXPECT_TRUE(opener->reports[0].inside);
    EXPECT_EQ(opener->reports[1].name, "Close");
    EXPECT_EQ(popup()->m_nSelectIndex, -1);

    popup()->DisablePopUp(false);
    EXPECT_EQ(popup()->parent(), nullptr);
    // Closing an attached popup releases the touch lock that opening it had taken.
    EXPECT_FALSE(CGameData::sharedGameData()->touch_lock);
    EXPECT_EQ(popup()->m_pScrollView, nullptr);  // dropped on exit
    // Detached: the lock is left alone.
    CGameData::sharedGameData()->touch_lock = 1;
    popup()->DisablePopUp(false);
    // By now the lock may belong to someone else, so closing a popup that is already detached must
    // not release it.
    EXPECT_TRUE(CGameData::sharedGameData()->touch_lock);
}

}  // namespace
