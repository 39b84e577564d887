// The item shop on the shared screen stage: a pressed card glows until the touch ends, and the touch lock after a
// result road that took away the double-chance popup under a starting payment is the lock of what the screen
// still shows (the store's cancel then leaves the tabs, cards and Back working).

#include "RestClock.h"
#include "ShopScreenStage.h"

#include "CPopupGetItemUI.h"

using namespace shoptest;

namespace {

class ShopCardPress : public ShopScreenStage {
public:
    stage::LevelSprite* Glow(int tab, int index) {
        return shop->m_vCardList[tab][static_cast<std::size_t>(index)]->sprite("SelectFX");
    }
};

TEST_F(ShopCardPress, APressedCardGlowsUntilTheTouchEnds) {
    EnterShop(1);
    ASSERT_EQ(shop->m_nCurrentTab, 1);
    const std::size_t cards = shop->m_vCardList[1].size();
    ASSERT_GE(cards, 2u);
    shots::RunToRest(*d);  // the cards have slid in: the press lands on a card at its place
    // Before the shine's first walk: no card glows.
    for (std::size_t i = 0; i < cards; ++i) ASSERT_FALSE(Glow(1, static_cast<int>(i))->isVisible()) << i;
    stage::LevelSprite* body = Body(1, 1);
    ASSERT_NE(body, nullptr);
    ASSERT_TRUE(d->touchBegan(stage::TouchTarget(body)));
    EXPECT_TRUE(Glow(1, 1)->isVisible());
    EXPECT_FALSE(Glow(1, 0)->isVisible()) << "only the pressed card";
    EXPECT_EQ(shop->m_nSelectIndex, 1);
    EXPECT_EQ(shots::RunToRest(*d), 0) << "the press plays no entrance";
    Screenshot("shop", "item_card_pressed");
    ASSERT_TRUE(d->touchEnded(0));
    Step();
    EXPECT_FALSE(Glow(1, 1)->isVisible());
    EXPECT_TRUE(ProductOpen()) << "the tap opens the card's product";
}

class ShopLockAfterRoad : public ShopScreenStage {};

// A double-chance payment starts (its popup closing, releasing the lock 0.2 s later) in the step where a report
// that waited for the purchase is credited with a double-chance record: the crediting takes the closing popup away,
// and nothing on screen holds the lock any more.
TEST_F(ShopLockAfterRoad, TheDoubleChanceRoadLeavesTheShopUsableAfterTheStoreCancels) {
    for (const char* answer : {"cancel", "decline"}) {
        SCOPED_TRACE(answer);
        storeAnswer = answer;
        EnterShop(0);
        ResetClub();
        CClubInfoManager* club = CClubInfoManager::sharedClubInfoManager();
        club->buy_seq_list = {8831};
        OpenProduct(0, 150003);
        TapProduct("Buy");
        ASSERT_TRUE(DoubleOpen());
        EXPECT_EQ(CGameData::sharedGameData()->touch_lock, 1);

        // The double chance is taken: the number arrives, and before the payment starts the scene base's report of
        // an earlier double chance comes back; it waits for the purchase road.
        server->expect(1800).reply(1801, 0, Number(8842));
        server->expect(1802)
            .body(ResultRequest({8831, 8842}))
            .reply(1803, 0, Result(1000, 5000, {{8831, 150002, 1, 0, "", 1}}));
        server->expect(540).body("").reply(541, 0, Bytes().s32(0));
        TapDoubleChance("Normal");
        ASSERT_EQ(shop->m_nState, CShop::STATE_CASH_NUMBER);
        net->Send(API_JQ_CS_BUY_ITEM_RESULT, false);
        ASSERT_EQ(net->pay_info_list.size(), 1u) << "the report waits";
        for (int i = 0; i < 120 && (server->stepsLeft() > 1 || !net->pay_info_list.empty() || shop->ResultRoadBusy() ||
                                    net->m_nState != NET_STATE_IDLE);
             ++i)
            d->frames(1);
        EXPECT_FALSE(shop->ResultRoadBusy());
        EXPECT_EQ(shop->m_pDoubleBuyPopup, nullptr) << "the crediting released the double-chance popup";
        StoreAnswered();
        d->seconds(1.1);
        if (CPopupGetItemUI::m_Inst && CPopupGetItemUI::m_Inst->parent()) CPopupGetItemUI::m_Inst->DisablePopUp();
        d->seconds(3.2);  // the mailbox refresh after the double chance
        // Nothing on screen: the lock is free, the tabs and cards answer.
        EXPECT_FALSE(DoubleOpen());
        EXPECT_FALSE(ProductOpen());
        EXPECT_FALSE(NoticeOpen());
        EXPECT_EQ(CGameData::sharedGameData()->touch_lock, 0);
        EXPECT_EQ(Pending(), (std::vector<uint32_t>{8842})) << "the cancelled payment's number waits";
        Screenshot("shop", std::string("double_chance_road_") + answer);
        shop->InitFirstTab(1);
        Step();
        TapCard(0);
        EXPECT_TRUE(ProductOpen());
        ExpectServerDone();
        XBPushAndPurchaseManager::getInstance()->RemoveDBPurchaseData(8842);
        Enter(JQSCENE_HOME);
    }
}

}  // namespace
