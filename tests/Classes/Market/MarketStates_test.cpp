// The reply state machine: each reply id to its state, the error table -51 to -56 and others, and the
// purchase-arrived notice of reply 1803.
#include "MarketStage.h"

#include "CClubInfoManager.h"
#include "CGameData.h"
#include "CMarketNet.h"
#include "CPopupMarket.h"
#include "CPopupNoticeUI.h"
#include "JQScene.h"
#include "NetPacketIds.h"
#include "PacketsIds.h"
#include "RestClock.h"
#include "stage/Engine.h"
#include "stage/LevelSprite.h"

namespace {

using MarketStates = MarketStage;

// Text 993000 with its slot filled.
std::string OtherError(const std::string& code) {
    std::string text = MarketStage::Text(993000);
    const std::size_t slot = text.find("#[]");
    // A text without the slot is returned unchanged. Otherwise the three characters of "#[]" give
    // way to the code, such as "-60".
    if (slot != std::string::npos) text.replace(slot, 3, code);
    return text;
}

CClubInfoManager& Club() {
    return *CClubInfoManager::sharedClubInfoManager();
}

// Calls the handlers directly, with no server exchange, to show that a reply or an error is merely
// noted down and that acting on it is left to a later step.
TEST_F(MarketStates, EachReplyOnlyRecordsItsState) {
    Enter({});
    ASSERT_FALSE(HasFatalFailure());
    struct Case {
        int reply;
        int state;
    };
    const Case cases[] = {
        {2561, MARKET_STATE_RECOMMEND},  {2563, MARKET_STATE_SEARCH},    {2565, MARKET_STATE_PRICE},
        {2567, MARKET_STATE_REGISTERED}, {2569, MARKET_STATE_OWN_SALES}, {2571, MARKET_STATE_COLLECTED},
        {2573, MARKET_STATE_CANCELLED},  {2575, MARKET_STATE_BOUGHT},
    };
    for (const Case& c : cases) {
        market()->OnNetReceive(c.reply);
        EXPECT_EQ(market()->GetState(), c.state) << c.reply;
    }
    // The last case left MARKET_STATE_BOUGHT behind, so an unchanged state here proves that 1025
    // did not touch it.
    market()->OnNetReceive(1025);
    EXPECT_EQ(market()->GetState(), MARKET_STATE_BOUGHT) << "another reply is ignored";
    // An error on a foreign reply still stores its code but does not move the state. Only an error
    // on one of the market's own replies, as with 2563 below, leads to MARKET_STATE_ERROR.
    market()->OnNetError(1025, -99);
    EXPECT_EQ(market()->GetState(), MARKET_STATE_BOUGHT);
    EXPECT_EQ(market()->GetLastError(), -99);
    market()->OnNetError(2563, -53);
    EXPECT_EQ(market()->GetState(), MARKET_STATE_ERROR);
    // Nothing is acted on while CheckState is not scheduled.
    const int squad = SquadSize();
    d->frames(3);
    EXPECT_EQ(market()->GetState(), MARKET_STATE_ERROR);
    EXPECT_EQ(SquadSize(), squad);
}

// The cases run in one market session, each on the list the one before it left. Only -52 shortens
// that list, from four offers to three, which is why sizes and serials are read afresh in every
// round.
TEST_F(MarketStates, ErrorsOfABuyShowTheirTextAndLeaveEverythingAsItWas) {
    struct Case {
        int code;
        std::string toast;
        bool removes;
    };
    // The last case has no text of its own and falls back to the general one with the code filled
    // in.
    const Case cases[] = {
        {-51, Text(1230009), false}, {-52, Text(1270006), true},  {-53, Text(1270007), false},
        {-54, Text(1270008), false}, {-56, Text(1270012), false}, {-60, OtherError("-60"), false},
    };
    Enter({{11, 1000}, {12, 2000}, {13, 3000}, {14, 4000}});
    ASSERT_FALSE(HasFatalFailure());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        ClearToast();
        const std::size_t offers = CMarketNet::RecommendList().size();
        const int squad = SquadSize();
        const int32_t gp = Club().game_point;
        // The top row is the first offer.
        const uint32_t serial = CMarketNet::RecommendList()[0].player_seq;
        // Rows count from the bottom, so the first offer sits at the highest index: row 3 of four
        // offers, row 2 of three.
        TapRow(static_cast<int>(offers) - 1);
        ASSERT_NE(market()->GetPopup()->parent(), nullptr);
        // The reply carries only the error code and no body, so squad and GP have nothing to be
        // updated from.
        server->expect(API_JQ_CS_BUY_SALE_TRANSFER_PLAYER)
            .body(Bytes().s32(serial))
            .reply(API_JQ_SC_BUY_SALE_TRANSFER_PLAYER, static_cast<int8_t>(c.code));
        TapPopup("Button");
        Settle();
        ExpectServerDone();
        EXPECT_EQ(ToastText(), c.toast);
        EXPECT_EQ(market()->GetState(), MARKET_STATE_IDLE);
        EXPECT_FALSE(market()->IsTouchBlocked());
        EXPECT_EQ(SquadSize(), squad);
        EXPECT_EQ(Club().game_point, gp);
        // The row count is compared with the list as well, since a removed offer must also leave
        // the table.
        EXPECT_EQ(CMarketNet::RecommendList().size(), c.removes ? offers - 1 : offers);
        EXPECT_EQ(market()->GetRowCount(), static_cast<int>(CMarketNet::RecommendList().size()));
        if (c.removes) {
            EXPECT_EQ(CMarketNet::BuySequence(), -1);
            for (const tagPlayerInfo& o : CMarketNet::RecommendList()) EXPECT_NE(o.player_seq, serial);
        }
    }
}

// The same request is refused twice with different codes. After -52 the list stays as it was,
// which lets the second half tap the same row again; -55 makes the client ask for the list anew.
TEST_F(MarketStates, InTheOwnSalesA52ShowsNothingAndA55FetchesTheSalesAgain) {
    Enter({});
    ASSERT_FALSE(HasFatalFailure());
    // Both sales have status 1, so a tap opens the collect popup. The first one, serial 31, is the
    // top row, which is row 1 of two.
    const std::string sales = OwnSaleList({{1, {31, 20000}}, {1, {32, 15000}}});
    server->expect(API_JQ_CS_INFO_USER_ON_SALE_TRANSFER_PLAYER)
        .body("")
        .reply(API_JQ_SC_INFO_USER_ON_SALE_TRANSFER_PLAYER, 0, sales);
    ShowTab(3);
    Settle();
    ClearToast();
    TapRow(1);
    server->expect(API_JQ_CS_GET_USER_ON_SALE_TRANSFER_PLAYER)
        .body(Bytes().s32(31))
        .reply(API_JQ_SC_GET_USER_ON_SALE_TRANSFER_PLAYER, -52);
    TapPopup("Button");
    Settle();
    EXPECT_EQ(ToastText(), "") << "a vanished offer is not told in the own sales";
    EXPECT_FALSE(market()->IsTouchBlocked());
    EXPECT_EQ(CMarketNet::OwnSales().size(), 2u);

    TapRow(1);
    server->expect(API_JQ_CS_GET_USER_ON_SALE_TRANSFER_PLAYER)
        .body(Bytes().s32(31))
        .reply(API_JQ_SC_GET_USER_ON_SALE_TRANSFER_PLAYER, -55);
    // Scripted before the tap because the client sends this second request by itself once -55 has
    // arrived. Without the step the server would have no answer ready for it.
    server->expect(API_JQ_CS_INFO_USER_ON_SALE_TRANSFER_PLAYER)
        .body("")
        .reply(API_JQ_SC_INFO_USER_ON_SALE_TRANSFER_PLAYER, 0, OwnSaleList({{1, {32, 15000}}}));
    TapPopup("Button");
    // Two exchanges follow one another here, so more frames are run than the default four.
    Settle(6);
    ExpectServerDone();
    EXPECT_EQ(ToastText(), Text(1270011));
    // The new list holds serial 32 alone, so one row shows that the table was rebuilt from the
    // second reply.
    EXPECT_EQ(market()->GetRowCount(), 1);
    EXPECT_FALSE(market()->IsTouchBlocked());
}

TEST_F(MarketStates, APurchaseResultWithPayInfoOffersTheItemShop) {
    Enter({});
    ASSERT_FALSE(HasFatalFailure());
    // Without records nothing is shown.
    market()->OnNetReceive(API_JQ_SC_BUY_ITEM_RESULT);
    d->frames(2);
    EXPECT_TRUE(CPopupNoticeUI::m_Inst == nullptr || CPopupNoticeUI::m_Inst->parent() == nullptr);

    // A default record is enough, as the notice depends on the list not being empty.
    net->pay_info_list.push_back(tabPayInfo{});
    market()->OnNetReceive(API_JQ_SC_BUY_ITEM_RESULT);
    d->frames(2);
    shots::RunToRest(*d);
    ASSERT_NE(CPopupNoticeUI::m_Inst, nullptr);
    ASSERT_EQ(CPopupNoticeUI::m_Inst->parent(), market());
    EXPECT_EQ(d->text(CPopupNoticeUI::m_Inst->m_pLabel), Text(991003));
    EXPECT_EQ(CGameData::sharedGameData()->touch_lock, 1);
    Screenshot("purchase_notice");
    // Set by hand so that the move can be followed: after "OK" the market is expected in
    // prev_scene and the shop in next_scene.
    CGameData::sharedGameData()->next_scene = JQSCENE_MARKET;
    TapNotice("OK");
    EXPECT_EQ(CGameData::sharedGameData()->scene_arg, 4);
    EXPECT_EQ(CGameData::sharedGameData()->prev_scene, JQSCENE_MARKET);
    EXPECT_EQ(CGameData::sharedGameData()->next_scene, JQSCENE_SHOP);
    // The switch passes through the loading scene, and the stub registered in SetUp stays there,
    // so the shop itself is never built.
    EXPECT_EQ(g_pJqScene->GetSceneState(), JQSCENE_LOADING);
    net->pay_info_list.clear();
}

}  // namespace
