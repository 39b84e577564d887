// Trading against the scripted game server with exact request bytes: buying from the recommended offers and from
// the offers of a searched card, registering a reserve at a typed price, collecting a sold player and taking an
// unsold one back; the device checks before each request.
#include <algorithm>

#include "MarketStage.h"

#include "CClubInfoManager.h"
#include "CGameData.h"
#include "CMarketNet.h"
#include "CPlayerCard.h"
#include "CPopupGetItemUI.h"
#include "CMarketTableViewCell.h"
#include "CPopupMarket.h"
#include "CPopupNoticeUI.h"
#include "CTopUI.h"
#include "CaptionInk.h"
#include "ShownWords.h"
#include "PacketsIds.h"
#include "RestClock.h"
#include "stage/FileUtils.h"
#include "stage/GlyphLabel.h"
#include "stage/LevelLoader.h"
#include "stage/LevelSprite.h"
#include "stage/ListView.h"
#include "stage/TextLabel.h"

namespace {

// The popup's title and the captions of the values its mode shows, read off its picture: the title's frame of
// the mode (0 buy, 1 collect, 2 register) with its own words and none of the other frames'; the sale-limit count's
// caption in buy and register, the fee's and the amount received's in collect alone (the others hidden); the
// price's caption in every mode (beside the price, and over the sale price of a collect), never one of the action
// button's words ("Buy" would name the action where the price of a sale is meant).
void ExpectPopupTitles(const std::string& shot, CPopupMarket* popup) {
    const std::string captions = stage::FileUtils::shared().resourceRoot() + "Captions/";
    stage::LevelLoader* loader = popup->GetLoader();
    const int mode = popup->GetMode();
    stage::LevelSprite* title = loader->sprite("Title");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->frame(), mode);
    for (int f : {0, 1, 2})
        EXPECT_EQ(screenpaint::ShowsCaption(shot, title, captions + "Title@MP_Title#" + std::to_string(f) + ".png"),
                  f == mode)
            << "title frame " << f;
    const bool collect = mode == CPopupMarket::MODE_GET;
    const struct {
        const char* name;
        bool shown;
    } values[] = {{"MP_BuyCountTitle", !collect}, {"MP_GetFeeTitle", collect}, {"MP_GetNetTitle", collect}};
    for (const auto& v : values) {
        stage::LevelSprite* caption = loader->sprite(v.name);
        ASSERT_NE(caption, nullptr) << v.name;
        EXPECT_EQ(caption->isVisible(), v.shown) << v.name;
        EXPECT_EQ(screenpaint::ShowsCaption(shot, caption, captions + v.name + ".png"), v.shown) << v.name;
    }
    stage::LevelSprite* price = loader->sprite("BuyTxt0");
    ASSERT_NE(price, nullptr);
    EXPECT_TRUE(screenpaint::ShowsCaption(shot, price, captions + "BuyTxt0.png"));
    for (int f : {0, 2, 4})
        EXPECT_FALSE(
            screenpaint::ShowsCaption(shot, price, captions + "ButtonTxt@MP_ButtonTxt#" + std::to_string(f) + ".png"))
            << "the price reads as the button of frame " << f;
}

// The popup's question and button caption as its mode shows them, read off its picture: the frame's own words and
// none of the other frames' (buy: question 0, button 0; collect: question unchanged, button 2; register: question
// 1, button 4).
void ExpectPopupWords(const std::string& shot, CPopupMarket* popup, int question, int button) {
    const std::string captions = stage::FileUtils::shared().resourceRoot() + "Captions/";
    stage::LevelSprite* q = popup->GetLoader()->sprite("QText");
    stage::LevelSprite* b = popup->GetLoader()->sprite("ButtonTxt");
    ASSERT_NE(q, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(q->frame(), question);
    EXPECT_EQ(b->frame(), button);
    for (int f : {0, 1})
        EXPECT_EQ(screenpaint::ShowsCaption(shot, q, captions + "QText@MP_QText#" + std::to_string(f) + ".png"),
                  f == question)
            << "question frame " << f;
    for (int f : {0, 2, 4})
        EXPECT_EQ(screenpaint::ShowsCaption(shot, b, captions + "ButtonTxt@MP_ButtonTxt#" + std::to_string(f) + ".png"),
                  f == button)
            << "button frame " << f;
    ExpectPopupTitles(shot, popup);
}

// Whether the trade popup's window (its back, "Close" and "Button") lies over the point.
bool OnPopupWindow(CPopupMarket* popup, const stage::Point& p) {
    for (const char* name : {"PopupBack", "Close", "Button"})
        if (popup->GetLoader()->sprite(name)->worldBoundingBox().containsPoint(p)) return true;
    return false;
}

// A point of `piece` inside `within` that the popup's window leaves seen.
bool BesideThePopup(CPopupMarket* popup, stage::Node* piece, const stage::Rect& within, stage::GlPt* at) {
    const stage::Rect b = piece->worldBoundingBox();
    for (float y = b.minY() + 0.5f; y < b.maxY(); y += 1)
        for (float x = b.minX() + 0.5f; x < b.maxX(); x += 1)
            if (within.containsPoint({x, y}) && !OnPopupWindow(popup, {x, y})) {
                *at = stage::GlPt{x, y};
                return true;
            }
    return false;
}

using MarketTrading = MarketStage;

CClubInfoManager& Club() {
    return *CClubInfoManager::sharedClubInfoManager();
}

TEST_F(MarketTrading, BuyingTheTopOfferSendsItsSerialAndMovesTheCardIntoTheSquad) {
    Enter({{11, 1000}, {12, 2000}, {13, 3000}});
    ASSERT_FALSE(HasFatalFailure());
    // The top row (index 2) shows the first offer of the reply.
    TapRow(2);
    shots::RunToRest(*d);
    CPopupMarket* popup = market()->GetPopup();
    ASSERT_NE(popup->parent(), nullptr);
    EXPECT_EQ(popup->GetMode(), CPopupMarket::MODE_BUY);
    EXPECT_EQ(popup->GetRecordIndex(), 0);
    EXPECT_EQ(popup->GetPrice(), 1000);
    EXPECT_EQ(CMarketNet::BuySequence(), 11);
    // The open popup locks the screen: a tab it stands over takes no touch.
    EXPECT_EQ(CGameData::sharedGameData()->touch_lock, 1);
    d->tap(stage::TouchTarget(market()->GetLoader()->sprite("Tab2")));
    d->frames(2);
    EXPECT_EQ(market()->GetTab(), 0);
    EXPECT_NE(popup->parent(), nullptr);
    ExpectPopupWords(Screenshot("popup_buy"), popup, 0, 0);

    server->expect(API_JQ_CS_BUY_SALE_TRANSFER_PLAYER)
        .body(Bytes().s32(11))
        .reply(API_JQ_SC_BUY_SALE_TRANSFER_PLAYER, 0, BoughtBody(99000, 777, 100105));
    TapPopup("Button");
    Settle();
    ExpectServerDone();
    EXPECT_EQ(SquadSize(), 21);
    EXPECT_EQ(Club().my_team.squad.back().player_seq, 777u);
    EXPECT_EQ(Club().game_point, 99000);
    EXPECT_EQ(d->text(market()->GetHeaderLabel()), "21/99");
    ASSERT_EQ(CMarketNet::RecommendList().size(), 2u);
    EXPECT_EQ(CMarketNet::RecommendList()[0].player_seq, 12u);
    EXPECT_EQ(market()->GetRowCount(), 2);
    EXPECT_EQ(CMarketNet::BuySequence(), -1);
    EXPECT_FALSE(market()->IsTouchBlocked());
    EXPECT_EQ(CGameData::sharedGameData()->touch_lock, 0);
}

// The bought player is announced as the squad holds it: the received-item popup shows the squad's newest card,
// the one bought, at the strengthen level it came with ("+2") and with the power the squad's own lists show for it
// (the reserves row of the same card), its current power at that level. Its picture, once the top bar's GP has
// come to rest at the GP left: the title of a purchase, the count above the card and the player's name under it.
TEST_F(MarketTrading, TheBoughtPlayerIsAnnouncedAtItsLevelWithThePowerTheSquadShows) {
    Enter({{11, 1000, 100105, 2}});
    ASSERT_FALSE(HasFatalFailure());
    TapRow(0);
    shots::RunToRest(*d);
    server->expect(API_JQ_CS_BUY_SALE_TRANSFER_PLAYER)
        .body(Bytes().s32(11))
        .reply(API_JQ_SC_BUY_SALE_TRANSFER_PLAYER, 0, BoughtBody(99000, 777, 100105, 2));
    TapPopup("Button");
    Settle();
    ExpectServerDone();
    ASSERT_EQ(Club().my_team.squad.back().player_seq, 777u);
    CPopupGetItemUI* notice = CPopupGetItemUI::m_Inst;
    ASSERT_NE(notice, nullptr);
    ASSERT_NE(notice->m_pCard, nullptr);
    const std::string name = notice->m_pCard->GetLabel(CPlayerCard::TAG_NAME)->string();
    const std::string power = notice->m_pCard->GetLabel(CPlayerCard::TAG_POWER)->string();
    EXPECT_EQ(name, Club().my_team.squad.back().Tran_CN);
    EXPECT_EQ(notice->m_pCard->GetLabel(CPlayerCard::TAG_STRENGTHEN)->string(), "+2");

    shots::RunToRest(*d);
    ASSERT_NE(notice->parent(), nullptr) << "the popup still shows";
    ASSERT_FLOAT_EQ(notice->m_pBody->scale(), 1.0f);
    stage::TextLabel* gp = CTopUI::GetInstance()->m_pGP;
    EXPECT_EQ(gp->string(), "99,000");
    EXPECT_FLOAT_EQ(gp->scale(), 1.0f) << "the GP left has come to rest";
    const std::string shot = Screenshot("purchase_received_player");
    ASSERT_TRUE(notice->m_pTitle->isVisible());
    EXPECT_TRUE(screenpaint::ShowsWords(shot, notice->m_pTitle, "Purchased"));
    EXPECT_FALSE(screenpaint::ShowsWords(shot, notice->m_pTitle, "Received"));
    EXPECT_FALSE(notice->m_pRibbon->isVisible());
    ASSERT_TRUE(notice->m_pCountLabel->isVisible());
    EXPECT_EQ(notice->m_pCountLabel->string(), "X1");
    const stage::Rect card = notice->m_pCard->GetLHSprite("CardBody")->worldBoundingBox();
    EXPECT_LT(card.maxY(), notice->m_pCountLabel->worldBoundingBox().minY()) << "the count stands above the card";
    EXPECT_EQ(notice->m_pTextLabel->string(), "Emil Garrow");
    EXPECT_GT(card.minY(), notice->m_pTextLabel->worldBoundingBox().maxY()) << "the name stands under the card";
    DismissGetItem();
    shots::RunToRest(*d);

    ShowTab(2);
    Settle();
    // The reserves list from the top: squad index 18 first, the bought card (the last) at the bottom row.
    ASSERT_EQ(market()->GetRowCount(), SquadSize() - 18);
    auto* row = static_cast<CMarketTableViewCell*>(market()->GetTable()->cellAtIndex(0));
    ASSERT_NE(row, nullptr);
    ASSERT_NE(row->card, nullptr);
    EXPECT_EQ(row->card->GetLabel(CPlayerCard::TAG_NAME)->string(), name);
    EXPECT_EQ(row->card->GetLabel(CPlayerCard::TAG_STRENGTHEN)->string(), "+2");
    EXPECT_EQ(row->card->GetLabel(CPlayerCard::TAG_POWER)->string(), power)
        << "the announcement and the squad's list show the bought card's power alike";
}

// The trade popup is modal: a tap on the part of a tab still seen above its window, on a row's button still seen
// below it, and a drag on the rows beside it reach neither the tabs, the rows nor the list (the screen's touch
// block, which also turns the list's scrolling off); nothing is sent and the popup keeps its offer. Its button
// stands on its window over the row panels, which run out past the window's sides: a tap where they meet is the
// popup's and buys. Once the popup is closed, the same drag scrolls the list again.
TEST_F(MarketTrading, TouchesBesideTheTradePopupReachNeitherTheTabsNorTheRowsUnderIt) {
    Enter({{11, 1000}, {12, 2000}, {13, 3000}, {14, 4000}, {15, 5000}});
    ASSERT_FALSE(HasFatalFailure());
    stage::ListView* table = market()->GetTable();
    ASSERT_TRUE(table->isTouchEnabled()) << "five offers scroll";
    const stage::Rect band = table->worldBoundingBox();
    CPopupMarket* popup = market()->GetPopup();
    const stage::Rect screen(0, 0, 569, 853);
    // The rows shown: each one's panel and button.
    struct Row {
        stage::Node* panel;
        stage::Node* button;
    };
    std::vector<Row> rows;
    for (stage::ListCell* cell : table->shownCells()) {
        stage::Node* row = cell->childByTag(0);
        ASSERT_NE(row, nullptr);
        Row r{nullptr, row->childByTag(2)};
        for (stage::Node* k : row->children())
            if (k->name() == "ts_playerpanel") r.panel = k;
        ASSERT_NE(r.panel, nullptr);
        ASSERT_NE(r.button, nullptr);
        rows.push_back(r);
    }
    const auto drag = [&](stage::GlPt at) {
        d->touchBegan(stage::TouchTarget(at), 1);
        d->touchMoved(1, stage::Delta{0, 40});
        d->touchEnded(1);
        d->frames(2);
    };

    d->seconds(1);  // the player reads the list before choosing
    TapRow(4);      // the top row: the first offer
    shots::RunToRest(*d);
    ASSERT_NE(popup->parent(), nullptr);
    ASSERT_EQ(popup->GetRecordIndex(), 0);
    const stage::Point offset = table->contentOffset();
    const std::size_t sent = server->frames().size();
    const auto expectUnmoved = [&] {
        EXPECT_EQ(market()->GetTab(), 0);
        EXPECT_NE(popup->parent(), nullptr);
        EXPECT_EQ(popup->GetRecordIndex(), 0);
        EXPECT_EQ(CMarketNet::BuySequence(), 11);
        EXPECT_EQ(table->contentOffset().y, offset.y);
        EXPECT_EQ(server->frames().size(), sent);
    };
    for (int tab = 1; tab <= 3; ++tab) {
        SCOPED_TRACE(tab);
        stage::GlPt at;
        ASSERT_TRUE(BesideThePopup(popup, market()->GetLoader()->sprite("Tab" + std::to_string(tab)), screen, &at))
            << "the tab shows above the window";
        d->tap(at);
        d->frames(2);
        expectUnmoved();
    }
    int buttons = 0;
    stage::GlPt first;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        stage::GlPt at;
        if (BesideThePopup(popup, rows[i].button, band, &at)) {
            ++buttons;
            d->tap(at);
            d->frames(2);
            expectUnmoved();
        }
        ASSERT_TRUE(BesideThePopup(popup, rows[i].panel, band, &at)) << "the row shows beside the window";
        if (i == 0) first = at;
        drag(at);
        expectUnmoved();
    }
    EXPECT_GT(buttons, 0) << "a row's button shows below the window";

    // The popup's button where it meets a row panel under it.
    const stage::Rect buy = popup->GetLoader()->sprite("Button")->worldBoundingBox();
    bool met = false;
    stage::GlPt at;
    for (const Row& r : rows) {
        const stage::Rect p = r.panel->worldBoundingBox();
        const float y0 = std::max({buy.minY(), p.minY(), band.minY()}),
                    y1 = std::min({buy.maxY(), p.maxY(), band.maxY()});
        if (y0 >= y1) continue;
        at = stage::GlPt{buy.midX(), (y0 + y1) / 2};
        met = true;
        break;
    }
    ASSERT_TRUE(met) << "the popup's button meets a row panel";
    server->expect(API_JQ_CS_BUY_SALE_TRANSFER_PLAYER)
        .body(Bytes().s32(11))
        .reply(API_JQ_SC_BUY_SALE_TRANSFER_PLAYER, 0, BoughtBody(99000, 777, 100105));
    d->tap(at);
    Settle();
    ExpectServerDone();
    EXPECT_EQ(server->frames().size(), sent + 1) << "the popup's button takes the touch";
    EXPECT_EQ(SquadSize(), 21);
    EXPECT_EQ(popup->parent(), nullptr);
    DismissGetItem();
    ASSERT_TRUE(table->isTouchEnabled());
    const stage::Point before = table->contentOffset();
    drag(first);
    EXPECT_NE(table->contentOffset().y, before.y) << "the list scrolls once the popup is closed";
}

// The pickers hide as the screen enters and hand its touch block back 0.1 s later. A row tapped before then opens the
// trade popup, whose block must outlast that entry step: afterwards the rows' buttons beside the popup still choose
// no other offer, the list does not scroll under it and the top bar stays blocked. Closing the popup frees them.
TEST_F(MarketTrading, ARowTappedAsTheScreenEntersKeepsItsPopupModalPastTheEntryStep) {
    Enter({{11, 1000}, {12, 2000}, {13, 3000}, {14, 4000}, {15, 5000}});
    ASSERT_FALSE(HasFatalFailure());
    stage::ListView* table = market()->GetTable();
    CPopupMarket* popup = market()->GetPopup();
    ASSERT_TRUE(PickerReleasePending()) << "the tap comes before the entry step";
    TapRow(4);  // the top row: the first offer
    ASSERT_NE(popup->parent(), nullptr);
    ASSERT_EQ(popup->GetRecordIndex(), 0);
    d->seconds(0.2);
    ASSERT_FALSE(PickerReleasePending()) << "the entry step has run";
    ASSERT_NE(popup->parent(), nullptr);

    EXPECT_TRUE(market()->IsTouchBlocked());
    EXPECT_EQ(CTopUI::GetInstance()->m_bTouchBlock, 1);
    EXPECT_FALSE(table->isTouchEnabled());
    const stage::Rect band = table->worldBoundingBox();
    const stage::Point offset = table->contentOffset();
    const std::size_t sent = server->frames().size();
    int buttons = 0;
    for (stage::ListCell* cell : table->shownCells()) {
        SCOPED_TRACE(cell->idx());
        stage::Node* row = cell->childByTag(0);
        ASSERT_NE(row, nullptr);
        stage::Node* panel = nullptr;
        for (stage::Node* k : row->children())
            if (k->name() == "ts_playerpanel") panel = k;
        ASSERT_NE(panel, nullptr);
        stage::GlPt at;
        if (BesideThePopup(popup, row->childByTag(2), band, &at)) {
            ++buttons;
            d->tap(at);
            d->frames(2);
        }
        ASSERT_TRUE(BesideThePopup(popup, panel, band, &at)) << "the row shows beside the window";
        d->touchBegan(stage::TouchTarget(at), 1);
        d->touchMoved(1, stage::Delta{0, 40});
        d->touchEnded(1);
        d->frames(2);
        EXPECT_NE(popup->parent(), nullptr);
        EXPECT_EQ(popup->GetRecordIndex(), 0) << "no other offer is chosen";
        EXPECT_EQ(CMarketNet::BuySequence(), 11);
        EXPECT_EQ(table->contentOffset().y, offset.y) << "the list does not scroll";
        EXPECT_EQ(server->frames().size(), sent);
        EXPECT_TRUE(market()->IsTouchBlocked());
    }
    EXPECT_GT(buttons, 0) << "a row's button shows beside the window";

    TapPopup("Close");
    Settle();
    EXPECT_EQ(popup->parent(), nullptr);
    EXPECT_FALSE(market()->IsTouchBlocked());
    EXPECT_EQ(CTopUI::GetInstance()->m_bTouchBlock, 0);
    EXPECT_TRUE(table->isTouchEnabled());
}

TEST_F(MarketTrading, BuyChecksTheSquadLimitThenTheGPInThatOrder) {
    struct Case {
        const char* what;
        int squadBelowLimit;  // players below the limit
        int32_t gpOver;       // GP above the price
        int toast;            // 0: bought
    };
    const Case cases[] = {
        {"squad at the limit", 0, 5000, 1090005},
        {"squad at the limit and GP short", 0, -1, 1090005},
        {"one below the limit", 1, 0, 0},
        {"GP one less than the price", 1, -1, 1230009},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Club().player_capacity = SquadSize() + c.squadBelowLimit;
        Club().game_point = 2000 + c.gpOver;
        if (!market()) {
            Enter({{11, 1000}, {12, 2000}, {13, 3000}});
            ASSERT_FALSE(HasFatalFailure());
        }
        ClearToast();
        DismissGetItem();
        const int before = SquadSize();
        const std::size_t framesBefore = server->frames().size();
        // Row 1 is the middle offer (2,000 GP).
        TapRow(1);
        ASSERT_NE(market()->GetPopup()->parent(), nullptr);
        if (c.toast == 0)
            server->expect(API_JQ_CS_BUY_SALE_TRANSFER_PLAYER)
                .body(Bytes().s32(12))
                .reply(API_JQ_SC_BUY_SALE_TRANSFER_PLAYER, 0, BoughtBody(0, 901, 100105));
        TapPopup("Button");
        Settle();
        if (c.toast) {
            EXPECT_EQ(ToastText(), Text(c.toast));
            EXPECT_EQ(server->frames().size(), framesBefore) << "nothing is sent";
            EXPECT_EQ(SquadSize(), before);
        } else {
            EXPECT_EQ(SquadSize(), before + 1);
            ExpectServerDone();
            // Put the bought offer back for the next row.
            CMarketNet::RecommendList().insert(CMarketNet::RecommendList().begin() + 1, CMarketNet::RecommendList()[0]);
            CMarketNet::RecommendList()[1].player_seq = 12;
            CMarketNet::RecommendList()[1].CARD_PRICE = 2000;
            market()->ShowTab(0, true);
            Settle();
        }
        EXPECT_FALSE(market()->IsTouchBlocked());
    }
}

TEST_F(MarketTrading, RegisteringAReserveAtATypedPrice) {
    Enter({});
    ASSERT_FALSE(HasFatalFailure());
    ShowTab(2);
    Settle();
    EXPECT_EQ(market()->GetRowCount(), 2);
    Screenshot("tab2_reserves");
    const tagPlayerInfo top = Club().my_team.squad[18];
    server->expect(API_JQ_CS_INFO_SALE_TRANSFER_PLAYER)
        .body(Bytes().s32(top.player_cardId).s32(top.player_re_level))
        .reply(API_JQ_SC_INFO_SALE_TRANSFER_PLAYER, 0, PriceRange(500, 1000000, 5000, 12345));
    // The top row (index 1) is squad index 18.
    TapRow(1);
    Settle();
    EXPECT_EQ(market()->GetRegiIndex(), 18);
    EXPECT_EQ(market()->GetRegiStep(), 1);
    EXPECT_FLOAT_EQ(market()->GetPricePanel()->position().x, 0);
    EXPECT_EQ(market()->GetPriceField()->text(), "12,4");
    {
        // The field's hundreds and the "00" label read as one price, "12,4" then "00" on one line.
        const stage::Rect field = market()->GetPriceField()->worldBoundingBox();
        const stage::Rect zeros = market()->GetPriceZeros()->worldBoundingBox();
        EXPECT_EQ(market()->GetPriceZeros()->string(), "00");
        EXPECT_NEAR(zeros.minX(), field.maxX(), 4) << "right after the field's right-aligned text";
        EXPECT_GT(zeros.midY(), field.minY());
        EXPECT_LT(zeros.midY(), field.maxY());
    }
    EXPECT_EQ(d->text(market()->GetMaxLabel()), "1,000,000");
    EXPECT_EQ(d->text(market()->GetMinLabel()), "5,000");
    EXPECT_EQ(d->text(market()->GetFeeLabel()), "500");
    {
        // The 1.2-scaled card floats with its panel at (170, 520 to 530), whole above the price rows.
        const stage::LevelSprite* panel = market()->GetRegiCard()->GetLHSprite("CardPanel");
        const stage::Point at =
            panel->convertToWorldSpace(stage::Point(panel->contentSize().width / 2, panel->contentSize().height / 2));
        EXPECT_NEAR(at.x, 170, 2);
        EXPECT_GE(at.y, 518);
        EXPECT_LE(at.y, 532);
        const stage::Rect body = market()->GetRegiCard()->GetLHSprite("CardBody")->worldBoundingBox();
        const stage::Rect box = market()->GetLoader()->sprite("MaxPriceBox")->worldBoundingBox();
        EXPECT_GT(body.minY(), box.maxY()) << "the card stands above the price rows";
    }
    shots::RunToRest(*d);
    Screenshot("tab2_price_panel");

    Tap(market()->GetLoader()->sprite("SalePriceBox"));
    EXPECT_TRUE(d->keyboardShown());
    EXPECT_EQ(d->keyboardKind(), 2);
    EXPECT_EQ(market()->GetPriceField()->text(), "124") << "the commas go before typing";
    for (int i = 0; i < 3; ++i) d->imeDelete();
    d->imeInsert("123");
    d->seconds(0.3);
    EXPECT_FLOAT_EQ(market()->GetPricePanel()->position().y, 200) << "the panel is up while typing";
    Screenshot("tab2_price_typing");
    d->imeEnter();
    d->seconds(0.3);
    EXPECT_FALSE(market()->IsTextAttached());
    EXPECT_EQ(market()->GetPriceField()->text(), "12,3");
    EXPECT_FLOAT_EQ(market()->GetPricePanel()->position().y, 0);
    EXPECT_EQ(ToastText(), "");

    Tap(market()->GetLoader()->sprite("SearchButton"));
    shots::RunToRest(*d);
    CPopupMarket* popup = market()->GetPopup();
    ASSERT_NE(popup->parent(), nullptr);
    EXPECT_EQ(popup->GetMode(), CPopupMarket::MODE_REGI);
    EXPECT_EQ(popup->GetPrice(), 12300);
    EXPECT_EQ(popup->GetRecordIndex(), 18);
    ExpectPopupWords(Screenshot("popup_register"), popup, 1, 4);
    server->expect(API_JQ_CS_REG_SALE_TRANSFER_PLAYER)
        .body(Bytes().s32(static_cast<int32_t>(top.player_seq)).s32(12300))
        .reply(API_JQ_SC_REG_SALE_TRANSFER_PLAYER, 0, Bytes().s32(99500));
    TapPopup("Button");
    Settle();
    ExpectServerDone();
    EXPECT_EQ(SquadSize(), 19);
    EXPECT_NE(Club().my_team.squad[18].player_seq, top.player_seq);
    EXPECT_EQ(Club().game_point, 99500);
    EXPECT_EQ(market()->GetTab(), 2);
    EXPECT_EQ(market()->GetRegiStep(), 0);
    EXPECT_EQ(market()->GetRowCount(), 1);
    EXPECT_EQ(market()->GetSavedOffset(MARKET_OFFSET_TAB3), -1);
    EXPECT_EQ(ToastText(), Text(1270013));
    EXPECT_FALSE(market()->IsTouchBlocked());
}

TEST_F(MarketTrading, RegisterButtonChecksRangeFeeAndTheTenSales) {
    Enter({});
    ASSERT_FALSE(HasFatalFailure());
    ShowTab(2);
    Settle();
    struct Case {
        const char* what;
        const char* field;
        int32_t gp;
        int sales;
        int toast;  // 0: the popup opens
    };
    const Case cases[] = {
        {"below the minimum", "4,9", 100000, 0, 1270002},
        {"above the maximum", "10,001", 100000, 0, 1270002},
        {"GP below the fee", "12,3", 499, 0, 1230009},
        {"ten sales", "12,3", 100000, 10, 1270008},
        {"nine sales", "12,3", 500, 9, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const tagPlayerInfo top = Club().my_team.squad[18];
        server->expect(API_JQ_CS_INFO_SALE_TRANSFER_PLAYER)
            .body(Bytes().s32(top.player_cardId).s32(top.player_re_level))
            .reply(API_JQ_SC_INFO_SALE_TRANSFER_PLAYER, 0, PriceRange(500, 1000000, 5000, 12345));
        if (market()->GetRegiStep() == 1) {
            Tap(market()->GetRegiStepBar()->childByTag(1));
            Settle();
        }
        TapRow(1);
        Settle();
        ASSERT_EQ(market()->GetRegiStep(), 1);
        market()->GetPriceField()->setText(c.field);
        Club().game_point = c.gp;
        CMarketNet::OwnSales().assign(static_cast<std::size_t>(c.sales), tagPlayerInfo{});
        ClearToast();
        const std::size_t framesBefore = server->frames().size();
        Tap(market()->GetLoader()->sprite("SearchButton"));
        EXPECT_EQ(server->frames().size(), framesBefore);
        if (c.toast) {
            EXPECT_EQ(ToastText(), Text(c.toast));
            EXPECT_EQ(market()->GetPopup()->parent(), nullptr);
            EXPECT_FALSE(market()->IsTouchBlocked());
        } else {
            EXPECT_NE(market()->GetPopup()->parent(), nullptr);
            TapPopup("Close");
            Settle();
            EXPECT_EQ(market()->GetPopup()->parent(), nullptr);
            EXPECT_FALSE(market()->IsTouchBlocked()) << "closing the confirmation unblocks";
        }
    }
    ExpectServerDone();
}

TEST_F(MarketTrading, ALockedReserveSendsNothing) {
    Club().my_team.squad[18].limit_sale_player_cnt = 0;
    Club().my_team.squad[19].player_attrib = 1;
    Enter({});
    ASSERT_FALSE(HasFatalFailure());
    ShowTab(2);
    Settle();
    Screenshot("tab2_locked_reserves");
    const std::size_t before = server->frames().size();
    for (int n = 0; n < 2; ++n) {
        stage::LevelSprite* button = RowButton(n);
        ASSERT_NE(button, nullptr);
        EXPECT_FALSE(button->isVisible());
        EXPECT_TRUE(button->isTouchDisabled());
        TapRow(n);
    }
    Settle();
    EXPECT_EQ(server->frames().size(), before);
    EXPECT_EQ(market()->GetState(), MARKET_STATE_IDLE);
}

TEST_F(MarketTrading, CollectingASoldPlayerAndTakingBackAnUnsoldOne) {
    Enter({});
    ASSERT_FALSE(HasFatalFailure());
    const std::string sales = OwnSaleList({{1, {31, 20000}}, {0, {32, 15000}}}, 18000, 2000);
    server->expect(API_JQ_CS_INFO_USER_ON_SALE_TRANSFER_PLAYER)
        .body("")
        .reply(API_JQ_SC_INFO_USER_ON_SALE_TRANSFER_PLAYER, 0, sales);
    ShowTab(3);
    Settle();
    EXPECT_EQ(market()->GetRowCount(), 2);
    Screenshot("tab3_own_sales");

    // The top row (index 1) is the first sale: sold.
    TapRow(1);
    shots::RunToRest(*d);
    CPopupMarket* popup = market()->GetPopup();
    ASSERT_NE(popup->parent(), nullptr);
    EXPECT_EQ(popup->GetMode(), CPopupMarket::MODE_GET);
    EXPECT_EQ(popup->GetRecordIndex(), -1) << "a collect show leaves the record index";
    EXPECT_EQ(d->text(popup->GetSaleLabel()), "20,000");
    EXPECT_EQ(d->text(popup->GetFeeLabel()), "-2,000");
    EXPECT_EQ(d->text(popup->GetNetLabel()), "18,000");
    ExpectPopupWords(Screenshot("popup_collect"), popup, 0, 2);
    server->expect(API_JQ_CS_GET_USER_ON_SALE_TRANSFER_PLAYER)
        .body(Bytes().s32(31))
        .reply(API_JQ_SC_GET_USER_ON_SALE_TRANSFER_PLAYER, 0, Bytes().s32(118000).s32(20000).s32(2000));
    server->expect(API_JQ_CS_INFO_USER_ON_SALE_TRANSFER_PLAYER)
        .body("")
        .reply(API_JQ_SC_INFO_USER_ON_SALE_TRANSFER_PLAYER, 0, OwnSaleList({{0, {32, 15000}}}));
    TapPopup("Button");
    Settle(6);
    // The GP collected is announced under the title of a thing received.
    CPopupGetItemUI* received = CPopupGetItemUI::m_Inst;
    ASSERT_NE(received, nullptr);
    ASSERT_NE(received->parent(), nullptr);
    shots::RunToRest(*d);
    ASSERT_TRUE(received->m_pTitle->isVisible());
    const std::string gpShot = Screenshot("collect_received_gp");
    EXPECT_TRUE(screenpaint::ShowsWords(gpShot, received->m_pTitle, "Received"));
    EXPECT_FALSE(screenpaint::ShowsWords(gpShot, received->m_pTitle, "Purchased"));
    DismissGetItem();
    EXPECT_EQ(Club().game_point, 118000);
    EXPECT_EQ(market()->GetRowCount(), 1);
    EXPECT_FALSE(market()->IsTouchBlocked());

    // The one left is on sale: taking it back asks first.
    TapRow(0);
    ASSERT_NE(CPopupNoticeUI::m_Inst, nullptr);
    ASSERT_NE(CPopupNoticeUI::m_Inst->parent(), nullptr);
    EXPECT_EQ(d->text(CPopupNoticeUI::m_Inst->m_pLabel), Text(1270009));
    server->expect(API_JQ_CS_CANCEL_USER_ON_SALE_TRANSFER_PLAYER)
        .body(Bytes().s32(32))
        .reply(API_JQ_SC_CANCEL_USER_ON_SALE_TRANSFER_PLAYER, 0, Bytes().s32(4321).s32(2).u8(3));
    server->expect(API_JQ_CS_INFO_USER_ON_SALE_TRANSFER_PLAYER)
        .body("")
        .reply(API_JQ_SC_INFO_USER_ON_SALE_TRANSFER_PLAYER, 0, OwnSaleList({}));
    const int before = SquadSize();
    TapNotice("OK");
    Settle(6);
    ExpectServerDone();
    EXPECT_EQ(SquadSize(), before + 1);
    EXPECT_EQ(Club().my_team.squad.back().player_seq, 4321u);
    EXPECT_EQ(Club().my_team.squad.back().limit_sale_player_cnt, 2);
    EXPECT_EQ(market()->GetRowCount(), 0);
    EXPECT_TRUE(market()->GetEmptyText()->isVisible());
    EXPECT_EQ(market()->GetEmptyText()->frame(), 3);
    EXPECT_FALSE(market()->IsTouchBlocked());
    shots::RunToRest(*d);
    ExpectEmptyTextWords(Screenshot("tab3_empty"));
}

TEST_F(MarketTrading, TakingBackAsksByStatusAndNeedsRoomInTheSquad) {
    Enter({});
    ASSERT_FALSE(HasFatalFailure());
    server->expect(API_JQ_CS_INFO_USER_ON_SALE_TRANSFER_PLAYER)
        .body("")
        .reply(API_JQ_SC_INFO_USER_ON_SALE_TRANSFER_PLAYER, 0, OwnSaleList({{2, {41, 100}}, {0, {42, 100}}}));
    ShowTab(3);
    Settle();
    // Row 1 is the ended sale.
    TapRow(1);
    ASSERT_NE(CPopupNoticeUI::m_Inst->parent(), nullptr);
    EXPECT_EQ(d->text(CPopupNoticeUI::m_Inst->m_pLabel), Text(1270010));
    TapNotice("Close");
    Settle();
    EXPECT_EQ(CPopupNoticeUI::m_Inst->parent(), nullptr);
    EXPECT_FALSE(market()->IsTouchBlocked());

    Club().player_capacity = SquadSize();
    ClearToast();
    TapRow(0);
    EXPECT_EQ(ToastText(), Text(1090005));
    EXPECT_EQ(CPopupNoticeUI::m_Inst->parent(), nullptr);
    ExpectServerDone();
}

TEST_F(MarketTrading, SearchingACardAndBuyingOneOfItsOffers) {
    Enter({{11, 1000}});
    ASSERT_FALSE(HasFatalFailure());
    ShowTab(1);
    Settle();
    market()->GetNameField()->setText("O'Brien");
    Tap(market()->GetLoader()->sprite("SearchButton"));
    Settle();
    ASSERT_EQ(market()->GetCatalogueIds(), std::vector<int>{510101});
    server->expect(API_JQ_CS_SEARCH_TRANSFER_LIST)
        .body(Bytes().s32(510101).s32(0).s32(-1))
        .reply(API_JQ_SC_SEARCH_TRANSFER_LIST, 0, OfferList({{61, 4000, 510101}, {62, 4500, 510101}}));
    TapRow(0);
    Settle();
    ASSERT_EQ(market()->GetRowCount(), 2);
    TapRow(1);
    CPopupMarket* popup = market()->GetPopup();
    ASSERT_NE(popup->parent(), nullptr);
    EXPECT_EQ(popup->GetPrice(), 4000) << "the popup reads the search results in tab 1";
    server->expect(API_JQ_CS_BUY_SALE_TRANSFER_PLAYER)
        .body(Bytes().s32(61))
        .reply(API_JQ_SC_BUY_SALE_TRANSFER_PLAYER, 0, BoughtBody(96000, 888, 510101));
    TapPopup("Button");
    Settle();
    ExpectServerDone();
    EXPECT_EQ(SquadSize(), 21);
    ASSERT_EQ(CMarketNet::SearchList().size(), 1u);
    EXPECT_EQ(CMarketNet::SearchList()[0].player_seq, 62u);
    EXPECT_EQ(CMarketNet::RecommendList().size(), 1u) << "the recommended offers stay";
    EXPECT_EQ(market()->GetRowCount(), 1);
    EXPECT_EQ(market()->GetSearchStep(), 2);
    EXPECT_FALSE(market()->IsTouchBlocked());
}

}  // namespace
