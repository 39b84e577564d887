// The double-chance popup: its buttons report to the opener, closing pops it out and detaches it after the
// delay with the touch lock it was given, the closing flag holds touches off until the next entry, and its text
// stands where it is drawn.

#include "CGameData.h"
#include "CPopupDoubleBuyItem.h"
#include "ShopTestStage.h"
#include "stage/LevelSprite.h"
#include "stage/TextLabel.h"

namespace {

class DoubleChanceTest : public ShopTestStage {
public:
    void SetUp() override {
        ShopTestStage::SetUp();
        popup = new CPopupDoubleBuyItem();  // the shop's one reference
    }
    void TearDown() override {
        popup->removeFromParent(true);
        popup->release();
        ShopTestStage::TearDown();
    }
    void Open() {
        popup->ShowPopup(opener, &ShopOpener::OnButton, true, 101);
        d->frames(1);
    }
    static bool Lock() { return CGameData::sharedGameData()->touch_lock != 0; }

    CPopupDoubleBuyItem* popup = nullptr;
};

TEST_F(DoubleChanceTest, ButtonsReportToTheOpenerAndTheTextStandsWhereItIsDrawn) {
    Open();
    EXPECT_EQ(popup->parent(), opener);
    EXPECT_EQ(popup->zOrder(), 101);
    EXPECT_TRUE(Lock());
    EXPECT_EQ(popup->m_pTextLabel->position(), stage::Point(285, 460));
    EXPECT_EQ(d->text(popup->m_pTextLabel), "Double chance!\nBuy now and the next purchase counts twice.");
    d->seconds(0.3);
    Screenshot("double_chance_popup");

    TapNode(popup->m_pNormal);
    EXPECT_EQ(popup->m_pNormal->frame(), 1);
    EXPECT_EQ(popup->m_pNormalText->frame(), 1);
    TapNode(popup->m_pClose, 200);
    ASSERT_EQ(opener->reports.size(), 2u);
    EXPECT_EQ(opener->reports[0].name, "Normal");
    EXPECT_TRUE(opener->reports[0].inside);
    EXPECT_EQ(opener->reports[1].name, "Close");
    EXPECT_FALSE(opener->reports[1].inside);
    EXPECT_EQ(popup->m_pClose->frame(), 1);
}

TEST_F(DoubleChanceTest, ClosingPopsOutAndLeavesAfterTheDelayWithItsLock) {
    Open();
    d->seconds(0.3);
    CGameData::sharedGameData()->touch_lock = 0;
    popup->DisablePopUp(true, 0.2f);
    EXPECT_TRUE(popup->m_bClosing);
    d->seconds(0.1);
    EXPECT_NEAR(popup->m_pRootLayer->scale(), 1.2f, 0.05f);
    EXPECT_EQ(popup->parent(), opener);
    d->frames(5);  // 0.183 s after the call: the pop-out nearly done, still attached
    EXPECT_EQ(popup->parent(), opener);
    EXPECT_FALSE(Lock());
    d->frames(2);
    EXPECT_EQ(popup->parent(), nullptr);
    EXPECT_TRUE(Lock());
    EXPECT_EQ(popup->m_pRootLayer->scale(), 1.0f);
    EXPECT_TRUE(popup->m_bClosing);  // until the next entry
    EXPECT_EQ(popup->m_pNormal->frame(), 0);

    Open();
    EXPECT_FALSE(popup->m_bClosing);
    EXPECT_TRUE(popup->m_bTouchLockValue);
    popup->DisablePopUp(false, 0);
    d->frames(2);
    EXPECT_EQ(popup->parent(), nullptr);
    EXPECT_FALSE(Lock());
}

TEST_F(DoubleChanceTest, WhileClosingTouchesShowNoPressedLookUntilTheNextEntry) {
    Open();
    popup->DisablePopUp(true, 0.2f);
    TapNode(popup->m_pNormal);
    EXPECT_EQ(popup->m_pNormal->frame(), 0);
    EXPECT_EQ(popup->m_pNormalText->frame(), 0);
    EXPECT_EQ(opener->reports.size(), 1u);  // the opener hears it and checks the closing flag itself
    d->seconds(0.3);

    Open();
    TapNode(popup->m_pNormal);
    EXPECT_EQ(popup->m_pNormal->frame(), 1);
    EXPECT_EQ(popup->m_pNormalText->frame(), 1);
}

}  // namespace
