// The confirmation popup over the market screen: the frames a press shows on its two buttons in each mode, and the
// touch lock its closing leaves, attached and detached.
#include "MarketStage.h"

#include "CGameData.h"
#include "CMarketNet.h"
#include "CPopupHandler.h"
#include "CPopupMarket.h"
#include "RestClock.h"
#include "stage/LevelSprite.h"

namespace {

using MarketPopup = MarketStage;

// Shows the popup in a mode over the market as the trading flows do (row 0, squad index 0, lock, z 100).
bool Show(CMarket* market, int mode) {
    CPopupMarket* popup = market->GetPopup();
    const CPopupHandler handler = CPopupHandler::Of(market, &CMarket::EventMarketPopupUp);
    if (mode == CPopupMarket::MODE_BUY) return popup->EnablePopupBuy(market, 0, 0, handler, true, 100);
    if (mode == CPopupMarket::MODE_GET) return popup->EnablePopupGet(market, 0, 0, 0, 0, handler, true, 100);
    return popup->EnablePopupRegi(market, 2, 0, handler, true, 100);
}

const stage::GlPt kOutside{8, 8};  // far from both buttons

}  // namespace

TEST_F(MarketPopup, APressShowsTheButtonsPressedFramesByMode) {
    Enter({{11, 1000}, {12, 2000}});
    ASSERT_FALSE(HasFatalFailure());
    CMarketNet::OwnSales() = {CMarketNet::RecommendList()[0]};  // a sale to collect
    struct Case {
        const char* what;
        int mode;
        int caption;         // "ButtonTxt" at rest
        int pressedCaption;  // and while "Button" is held
    } cases[] = {
        {"buy", CPopupMarket::MODE_BUY, 0, 1},
        {"collect", CPopupMarket::MODE_GET, 2, 3},
        {"register", CPopupMarket::MODE_REGI, 4, 5},
    };
    CPopupMarket* popup = market()->GetPopup();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(Show(market(), c.mode));
        d->seconds(0.3);  // the pop-in ends
        ASSERT_NE(popup->parent(), nullptr);
        stage::LevelSprite* close = popup->GetLHSprite("Close");
        stage::LevelSprite* button = popup->GetLHSprite("Button");
        stage::LevelSprite* caption = popup->GetLHSprite("ButtonTxt");
        EXPECT_EQ(caption->frame(), c.caption);
        // "Close" held: its pressed frame, the caption as it was; released away from it, the popup stays.
        ASSERT_TRUE(d->touchBegan(stage::TouchTarget(close)));
        EXPECT_EQ(close->frame(), 1);
        EXPECT_EQ(caption->frame(), c.caption);
        d->touchEnded(0, stage::TouchTarget(kOutside));
        EXPECT_EQ(close->frame(), 0);
        EXPECT_NE(popup->parent(), nullptr);
        // "Button" held: its pressed frame and the caption's pressed frame of the mode.
        ASSERT_TRUE(d->touchBegan(stage::TouchTarget(button)));
        EXPECT_EQ(button->frame(), 1);
        EXPECT_EQ(caption->frame(), c.pressedCaption);
        shots::RunToRest(*d);  // held while the top bar comes to rest
        EXPECT_EQ(button->frame(), 1);
        EXPECT_EQ(caption->frame(), c.pressedCaption);
        Screenshot(std::string("popup_pressed_") + c.what);
        d->touchEnded(0, stage::TouchTarget(kOutside));
        EXPECT_EQ(button->frame(), 0);
        EXPECT_EQ(caption->frame(), c.caption);
        EXPECT_NE(popup->parent(), nullptr);
        popup->DisablePopUp(false);
    }
}

TEST_F(MarketPopup, ClosingSetsTheTouchLockOnlyWhenAttached) {
    Enter({{11, 1000}, {12, 2000}});
    ASSERT_FALSE(HasFatalFailure());
    CPopupMarket* popup = market()->GetPopup();
    CGameData* data = CGameData::sharedGameData();
    struct Case {
        const char* what;
        bool attached;
        int lockBefore;
        bool flag;
        int lockAfter;
    } cases[] = {
        {"attached, closed with false", true, 1, false, 0},
        {"attached, closed with true", true, 0, true, 1},
        {"detached, false leaves the lock", false, 1, false, 1},
        {"detached, true leaves the lock", false, 0, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.attached) {
            ASSERT_TRUE(Show(market(), CPopupMarket::MODE_BUY));
            ASSERT_NE(popup->parent(), nullptr);
            EXPECT_EQ(data->touch_lock, 1) << "the show takes the lock";
            EXPECT_TRUE(popup->GetPriceLabel()->isVisible());
        }
        data->touch_lock = static_cast<uint8_t>(c.lockBefore);
        popup->DisablePopUp(c.flag);
        EXPECT_EQ(popup->parent(), nullptr);
        EXPECT_EQ(data->touch_lock, c.lockAfter);
        EXPECT_FALSE(popup->GetPriceLabel()->isVisible());
        EXPECT_FALSE(popup->GetCountLabel()->isVisible());
    }
    data->touch_lock = 0;
}
