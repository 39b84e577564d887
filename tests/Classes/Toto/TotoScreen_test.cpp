// The TOTO screen and its bet popup against the scripted game server on loopback: the list as it is built from
// 3073 (panels, groups, looks, labels), the countdown on the test clock, collecting and cancelling, placing a bet
// through the amount fields on the engine's IME with the exact 3074 bytes, its failures, and the back key.

#include <gtest/gtest.h>

#include <algorithm>

#include "WindowBackground.h"
#include "CClubInfoManager.h"
#include "CConnectLoadingUI.h"
#include "CGameData.h"
#include "CPopupGetItemUI.h"
#include "CPopupNoticeTopUI.h"
#include "CPopupNoticeUI.h"
#include "CPopupTOTOBatting.h"
#include "CPopupTOTONotice.h"
#include "CTOTO.h"
#include "CaptionInk.h"
#include "CYvNet.h"
#include "GameStrings.h"
#include "JQScene.h"
#include "PacketsIds.h"
#include "PacketsReward.h"
#include "ScreenReads.h"
#include "ScreenStage.h"
#include "SeenBeside.h"
#include "TotoReplies.h"
#include "stage/Engine.h"
#include "stage/FileUtils.h"
#include "stage/LevelLoader.h"
#include "stage/LevelSprite.h"
#include "stage/TextLabel.h"
#include "stage/View.h"

using gameserver::Bytes;
using gameserver::TicketBalance;
using gameserver::TotoMatchList;
using gameserver::TotoMatchSpec;

namespace {

class TotoScreen : public ScreenStage {
public:
    void SetUp() override {
        ScreenStage::SetUp();
        if (HasFatalFailure()) return;
        net->toto_list.clear();
        net->pay_info_list.clear();
        CClubInfoManager* club = CClubInfoManager::sharedClubInfoManager();
        club->InitMyClubInfo();
        club->ticket = 1000;
        CGameData* data = CGameData::sharedGameData();
        data->touch_lock = 0;
        data->tutorial_finished = 1;
        data->next_scene = JQSCENE_HOME;
        data->prev_scene = JQSCENE_HOME;
        ConnectAndLogin();
        server->standing(API_JQ_CS_PING, API_JQ_CS_PING + 1, 0);
    }
    void TearDown() override {
        toto = nullptr;
        ScreenStage::TearDown();
        CGameData::sharedGameData()->touch_lock = 0;
    }

    void EnterWith(const std::vector<TotoMatchSpec>& matches, int8_t result = 0) {
        server->expect(API_JQ_CS_INFO_TOTO_MAIN_DATA)
            .body("")
            .reply(API_JQ_CS_INFO_TOTO_MAIN_DATA + 1, result, result == 0 ? TotoMatchList(matches) : "");
        JQScene* scene = Enter(JQSCENE_TOTO);
        ASSERT_NE(scene, nullptr);
        toto = dynamic_cast<CTOTO*>(scene->childByTag(CTOTO::kSceneTag));
        ASSERT_NE(toto, nullptr);
        d->frames(6);
    }
    stage::LevelSprite* Sprite(int panel, const char* name) { return toto->Panels()[panel]->sprite(name); }
    stage::TextLabel* PanelLabel(int panel, int tag) {
        return static_cast<stage::TextLabel*>(toto->Panels()[panel]->layer("MAIN_LAYER")->childByTag(tag));
    }
    void TapNode(stage::Node* node) {
        ASSERT_NE(node, nullptr);
        d->tap(stage::TouchTarget(node));
        d->frames(2);
    }
    CPopupTOTOBatting* Popup() { return toto->GetBattingPopup(); }
    // Types into amount field i as a keyboard would: focus, digits, line feed.
    void Type(int choice, const std::string& digits) {
        TapNode(Popup()->GetLoader()->sprite("Input" + std::to_string(choice)));
        ASSERT_TRUE(d->keyboardShown());
        EXPECT_EQ(d->keyboardKind(), 2);
        while (!Popup()->Field(choice)->text().empty()) d->imeDelete();
        for (char c : digits) d->imeInsert(std::string(1, c));
        d->imeEnter();
        d->frames(1);
    }
    static std::string ToastText() { return ShownToastText(); }
    // The received-item popup covers the screen while it announces.
    static void DismissGetItem() {
        if (CPopupGetItemUI::m_Inst && CPopupGetItemUI::m_Inst->parent()) CPopupGetItemUI::m_Inst->DisablePopUp();
    }
    static bool NoticeBoxShown() { return CPopupNoticeUI::m_Inst && CPopupNoticeUI::m_Inst->parent(); }
    void ExpectServerDone() { ExpectScriptDone(*server); }

    CTOTO* toto = nullptr;
};

TotoMatchSpec Match(int32_t seq, int8_t status, int16_t day = 27) {
    TotoMatchSpec m;
    m.playSeq = seq;
    m.status = status;
    m.day = day;
    m.emblem1 = seq % 6;
    m.emblem2 = (seq + 3) % 6;
    return m;
}

}  // namespace

TEST_F(TotoScreen, ListBuildsOnePanelPerMatchWithItsStatusLook) {
    TotoMatchSpec bet = Match(2, 0);
    bet.betKind = TOTO_DRAW;
    bet.betTickets = 500;
    TotoMatchSpec played = Match(4, 2, 28);
    played.score1 = 2;
    played.score2 = 1;
    played.penalty1 = -1;
    played.penalty2 = 3;
    TotoMatchSpec odd = Match(7, 9, 29);  // a status the screen does not know
    EnterWith({Match(1, 0), bet, Match(3, 1), played, Match(5, 3, 28), Match(6, 4, 28), odd});
    ExpectServerDone();
    ASSERT_EQ(toto->Panels().size(), 7u);
    ASSERT_NE(Popup(), nullptr);
    EXPECT_EQ(Popup()->parent(), nullptr);

    struct Look {
        int button;
        int text;
        bool touches;
    };
    const Look looks[] = {{0, 0, true}, {2, 2, true}, {6, 8, false}, {6, 9, false}, {4, 4, true}, {4, 6, true}};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(Sprite(i, "Button")->frame(), looks[i].button) << i;
        EXPECT_EQ(Sprite(i, "ButtonTxt")->frame(), looks[i].text) << i;
        EXPECT_EQ(!Sprite(i, "Button")->isTouchDisabled(), looks[i].touches) << i;
    }
    EXPECT_TRUE(Sprite(6, "Button")->isTouchDisabled());  // unknown status: no action

    // The bet on the draw: its tickets, "SelTxt1" and the check mark.
    EXPECT_EQ(PanelLabel(1, 7)->string(), "500");
    EXPECT_TRUE(Sprite(1, "Ticket")->isVisible());
    EXPECT_EQ(Sprite(1, "SelTxt1")->frame(), 1);
    EXPECT_TRUE(Sprite(1, "Check")->isVisible());
    EXPECT_FALSE(PanelLabel(0, 7)->isVisible());
    // Time, score and penalty labels by status.
    EXPECT_EQ(PanelLabel(0, 4)->string(), "01:00");
    EXPECT_FALSE(PanelLabel(2, 4)->isVisible());
    EXPECT_FALSE(Sprite(2, "Timer")->isVisible());
    EXPECT_EQ(PanelLabel(3, 5)->string(), "2 - 1");
    EXPECT_FALSE(Sprite(3, "VS")->isVisible());
    EXPECT_FALSE(PanelLabel(5, 5)->isVisible());
    EXPECT_EQ(PanelLabel(3, 6)->string(), "( -1 - 3 )");
    EXPECT_FALSE(PanelLabel(0, 6)->isVisible());

    // Days 27, 27, 27, 28, 28, 28, 29: three groups; 120 per match and 38 per group; the view opens at the top.
    stage::ScrollPane* scroll = toto->GetScroll();
    EXPECT_FLOAT_EQ(scroll->contentSize().height, 120 * 7 + 38 * 3);
    EXPECT_FLOAT_EQ(scroll->contentOffset().y, 485 - (120 * 7 + 38 * 3));
    EXPECT_TRUE(scroll->isTouchEnabled());
    // The first match lies lowest, each later one 120 higher, plus 38 at each new group.
    const float y0 = toto->Panels()[0]->layer("MAIN_LAYER")->positionY();
    EXPECT_FLOAT_EQ(toto->Panels()[1]->layer("MAIN_LAYER")->positionY() - y0, 120);
    EXPECT_FLOAT_EQ(toto->Panels()[3]->layer("MAIN_LAYER")->positionY() - y0, 3 * 120 + 38);
    EXPECT_EQ(toto->TicketLabel()->string(), "1,000");
    const std::string shot = Screenshot("toto", "list_statuses");
    // Both bottom buttons read their word whole, each from its caption sprite ("ShopIcon" is the Shop button's).
    const std::string captions = stage::FileUtils::shared().resourceRoot() + "Captions/";
    stage::LevelSprite* shop = toto->GetLoader()->sprite("Shop");
    stage::LevelSprite* shopCaption = toto->GetLoader()->sprite("ShopIcon");
    ASSERT_NE(shop, nullptr);
    ASSERT_NE(shopCaption, nullptr);
    EXPECT_TRUE(screenpaint::ShowsCaption(shot, shop, captions + "ShopIcon@TOTO_ShopIcon.png")) << "Shop";
    const stage::Rect button = shop->worldBoundingBox(), word = shopCaption->worldBoundingBox();
    EXPECT_TRUE(button.containsPoint(word.origin) && button.containsPoint(stage::Point(word.maxX(), word.maxY())))
        << "the caption lies on its button";
    EXPECT_TRUE(screenpaint::ShowsCaption(shot, toto->GetLoader()->sprite("Back"), captions + "BackText.png"))
        << "Back";
}

// The background stands at the centre of the window (the 569 x 853 design), also on a tall screen, whose visible
// part is narrower: centred on the visible part, it ended 44.6 points short of the window's right edge.
TEST_F(TotoScreen, TheBackgroundStandsAtTheWindowsCentreOnATallScreen) {
    ASSERT_NO_FATAL_FAILURE(screenback::UseATallScreen(*d));
    EnterWith({Match(1, 0)});
    screenback::ExpectBackgroundAtTheWindowsCentre(toto, "ToTo_background.png");
}

TEST_F(TotoScreen, EmptyListShowsTheFrameOnly) {
    EnterWith({});
    EXPECT_TRUE(toto->Panels().empty());
    EXPECT_EQ(Popup(), nullptr);
    EXPECT_EQ(toto->GetScroll(), nullptr);
    ASSERT_NE(toto->GetLoader(), nullptr);
    EXPECT_NE(toto->GetLoader()->sprite("Back"), nullptr);
    Screenshot("toto", "list_empty");
}

TEST_F(TotoScreen, FewMatchesDoNotScroll) {
    EnterWith({Match(1, 0), Match(2, 0), Match(3, 0)});
    EXPECT_FALSE(toto->GetScroll()->isTouchEnabled());
}

TEST_F(TotoScreen, FailedListBuildsNothingAndTheBackKeyLeaves) {
    EnterWith({}, -4);
    EXPECT_EQ(toto->GetLoader(), nullptr);
    ASSERT_TRUE(NoticeBoxShown());
    EXPECT_EQ(CGameData::sharedGameData()->next_scene, JQSCENE_TOTO);
    d->back();  // closes the message box first
    d->frames(1);
    EXPECT_FALSE(NoticeBoxShown());
    EXPECT_EQ(CGameData::sharedGameData()->next_scene, JQSCENE_TOTO);
    d->back();
    d->frames(1);
    EXPECT_EQ(CGameData::sharedGameData()->next_scene, JQSCENE_HOME);
}

TEST_F(TotoScreen, CountdownClosesTheMatchAtZero) {
    TotoMatchSpec soon = Match(1, 0);
    soon.secondsLeft = 59;
    TotoMatchSpec later = Match(2, 0);
    later.secondsLeft = 25 * 3600 + 61;
    EnterWith({soon, later});
    EXPECT_EQ(PanelLabel(0, 4)->string(), "00:00");
    EXPECT_EQ(PanelLabel(1, 4)->string(), "25:01");
    d->seconds(60);
    EXPECT_EQ(net->toto_list[0].status, 1);
    EXPECT_EQ(net->toto_list[0].left_batting_time, 0);
    EXPECT_FALSE(PanelLabel(0, 4)->isVisible());
    EXPECT_EQ(Sprite(0, "Button")->frame(), 6);
    EXPECT_EQ(Sprite(0, "ButtonTxt")->frame(), 8);
    EXPECT_TRUE(Sprite(0, "Button")->isTouchDisabled());
    EXPECT_EQ(PanelLabel(1, 4)->string(), "25:00");
}

TEST_F(TotoScreen, CollectAndCancelSettleTheMatch) {
    EnterWith({Match(11, 3), Match(12, 4)});
    struct Row {
        int panel;
        uint16_t request;
        int32_t seq;
        int32_t tickets;
    };
    const Row rows[] = {{0, API_JQ_CS_GET_BATTING_INDEM, 11, 1500}, {1, API_JQ_CS_BATTING_CANCEL, 12, 1700}};
    int32_t before = 1000;
    for (const Row& r : rows) {
        server->expect(r.request).body(Bytes().s32(r.seq)).reply(r.request + 1, 0, TicketBalance(r.tickets));
        TapNode(Sprite(r.panel, "Button"));
        d->frames(4);
        EXPECT_EQ(net->toto_list[static_cast<std::size_t>(r.panel)].status, 2) << r.panel;
        EXPECT_EQ(Sprite(r.panel, "Button")->frame(), 6);
        EXPECT_EQ(Sprite(r.panel, "ButtonTxt")->frame(), 9);
        EXPECT_TRUE(Sprite(r.panel, "Button")->isTouchDisabled());
        EXPECT_EQ(toto->TicketLabel()->string(), r.tickets == 1500 ? "1,500" : "1,700");
        EXPECT_EQ(CPacketsReward::Change(BALANCE_TICKET), r.tickets - before);
        before = r.tickets;
        DismissGetItem();
    }
    ExpectServerDone();
}

TEST_F(TotoScreen, FailedCollectionCanBeTriedAgain) {
    EnterWith({Match(11, 3)});
    server->expect(API_JQ_CS_GET_BATTING_INDEM).body(Bytes().s32(11)).reply(API_JQ_CS_GET_BATTING_INDEM + 1, -3);
    TapNode(Sprite(0, "Button"));
    d->frames(4);
    EXPECT_TRUE(NoticeBoxShown());
    EXPECT_EQ(net->toto_list[0].status, 3);
    TapNode(CPopupNoticeUI::GetInstance()->GetLHSprite("OK"));
    d->frames(2);
    if (NoticeBoxShown()) CPopupNoticeUI::GetInstance()->DisablePopUp(false);
    server->expect(API_JQ_CS_GET_BATTING_INDEM)
        .body(Bytes().s32(11))
        .reply(API_JQ_CS_GET_BATTING_INDEM + 1, 0, TicketBalance(1200));
    TapNode(Sprite(0, "Button"));
    d->frames(4);
    EXPECT_EQ(net->toto_list[0].status, 2);
    ExpectServerDone();
}

TEST_F(TotoScreen, DragIsNotATap) {
    EnterWith({Match(11, 3)});
    stage::LevelSprite* button = Sprite(0, "Button");
    d->touchBegan(stage::TouchTarget(button));
    d->touchMoved(0, stage::Delta{0, 10});
    d->touchEnded(0);
    d->frames(2);
    EXPECT_EQ(toto->State(), TOTO_STATE_IDLE);
    EXPECT_EQ(toto->TappedMatch(), -1);
}

TEST_F(TotoScreen, BetRaisesTheDrawAndUpdatesThePanel) {
    TotoMatchSpec m = Match(21, 0);
    m.betKind = TOTO_DRAW;
    m.betTickets = 500;
    m.drawOdd = 300;
    EnterWith({m, Match(22, 0)});
    TapNode(Sprite(0, "Button"));
    ASSERT_EQ(Popup()->parent(), toto);
    // Only the bet outcome stays open.
    EXPECT_FALSE(Popup()->GetLoader()->sprite("Batting0")->isVisible());
    EXPECT_FALSE(Popup()->GetLoader()->sprite("Batting2")->isVisible());
    EXPECT_EQ(Popup()->BalloonLabel()->string(), "500");
    EXPECT_EQ(Popup()->PayoutLabel(1)->string(), "1,500");
    EXPECT_EQ(Popup()->OddsLabel(1)->string(), "3.00");

    Type(1, "100");
    EXPECT_FALSE(d->keyboardShown());
    EXPECT_EQ(Popup()->Amount(1), 100);
    EXPECT_EQ(Popup()->PayoutLabel(1)->string(), "1,800");
    d->seconds(0.3);  // the scale-in has ended
    Screenshot("toto", "bet_popup_with_bet");

    TapNode(Popup()->GetLoader()->sprite("Batting1"));
    ASSERT_TRUE(Popup()->GetNotice()->IsShown());
    EXPECT_TRUE(Popup()->IsBusy());
    EXPECT_EQ(Popup()->GetNotice()->AmountLabel()->string(), "x100");
    EXPECT_EQ(Popup()->GetNotice()->PayoutLabel()->string(), "1,800");
    d->seconds(0.3);  // the scale-in has ended
    Screenshot("toto", "bet_notice");

    server->expect(API_JQ_CS_PROGRESS_BATTING)
        .body(Bytes().s32(21).u8(3).s32(100))
        .reply(API_JQ_CS_PROGRESS_BATTING + 1, 0, TicketBalance(900));
    TapNode(Popup()->GetNotice()->GetLoader()->sprite("OK"));
    d->frames(4);
    ExpectServerDone();
    EXPECT_FALSE(Popup()->GetNotice()->IsShown());
    EXPECT_FALSE(Popup()->IsBusy());
    EXPECT_EQ(Popup()->BalloonLabel()->string(), "600");
    EXPECT_EQ(Popup()->PayoutLabel(1)->string(), "1,800");
    EXPECT_EQ(Popup()->BalanceLabel()->string(), "900");
    EXPECT_EQ(net->toto_list[0].batting_ticket_count, 600);

    TapNode(Popup()->GetLoader()->sprite("Close"));
    EXPECT_EQ(Popup()->parent(), nullptr);
    EXPECT_EQ(CGameData::sharedGameData()->touch_lock, 0);
    EXPECT_EQ(PanelLabel(0, 7)->string(), "600");
    EXPECT_EQ(Sprite(0, "Button")->frame(), 2);
    EXPECT_EQ(toto->TicketLabel()->string(), "900");
}

TEST_F(TotoScreen, FreshBetOnTeamOneAndItsChecks) {
    CClubInfoManager::sharedClubInfoManager()->ticket = 50000;
    TotoMatchSpec m = Match(31, 0);
    m.win1Odd = 235;
    EnterWith({m});
    TapNode(Sprite(0, "Button"));
    d->seconds(0.3);  // the scale-in has ended
    // What the picture shows: no bet yet, so all three outcomes open with their odds and nothing typed, and the
    // balance.
    EXPECT_EQ(Popup()->OddsLabel(0)->string(), "2.35");
    EXPECT_EQ(Popup()->BalanceLabel()->string(), "50,000");
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(Popup()->GetLoader()->sprite("Batting" + std::to_string(i))->isVisible()) << i;
        EXPECT_EQ(Popup()->Amount(i), 0) << i;
        EXPECT_EQ(Popup()->PayoutLabel(i)->string(), "0") << i;
    }
    Screenshot("toto", "bet_popup_fresh");
    // No amount: 2090002, nothing sent.
    TapNode(Popup()->GetLoader()->sprite("Batting0"));
    EXPECT_EQ(ToastText(), GetStringData(2090002));
    EXPECT_FALSE(Popup()->GetNotice()->IsShown());
    // Over the balance: clamped, 2090001 naming the balance.
    Type(0, "99999");
    EXPECT_EQ(Popup()->Amount(0), 50000);
    EXPECT_EQ(Popup()->Field(0)->text(), "50,000");
    EXPECT_NE(ToastText().find("50,000"), std::string::npos);
    // Refocusing strips the commas; a leading non-digit is refused.
    TapNode(Popup()->GetLoader()->sprite("Input0"));
    EXPECT_EQ(Popup()->Field(0)->text(), "50000");
    d->imeInsert("a");
    EXPECT_EQ(Popup()->Field(0)->text(), "50000");
    d->imeEnter();
    d->frames(1);
    Type(0, "000100");
    EXPECT_EQ(Popup()->Amount(0), 100);
    EXPECT_EQ(Popup()->PayoutLabel(0)->string(), "234");

    server->expect(API_JQ_CS_PROGRESS_BATTING)
        .body(Bytes().s32(31).u8(1).s32(100))
        .reply(API_JQ_CS_PROGRESS_BATTING + 1, -72);
    TapNode(Popup()->GetLoader()->sprite("Batting0"));
    TapNode(Popup()->GetNotice()->GetLoader()->sprite("OK"));
    d->frames(4);
    EXPECT_EQ(ToastText(), GetStringData(2090006));
    EXPECT_TRUE(Popup()->GetNotice()->IsShown());
    EXPECT_TRUE(Popup()->IsBusy());
    EXPECT_EQ(Popup()->Chosen(), -1);
    // With no outcome chosen the notice's OK only closes it and sends nothing.
    TapNode(Popup()->GetNotice()->GetLoader()->sprite("OK"));
    d->frames(2);
    EXPECT_FALSE(Popup()->GetNotice()->IsShown());
    EXPECT_FALSE(Popup()->IsBusy());
    EXPECT_EQ(net->toto_list[0].batting_team_kind, 0);
    ExpectServerDone();
}

TEST_F(TotoScreen, ClosedMatchRefusesTheBet) {
    EnterWith({Match(41, 0)});
    TapNode(Sprite(0, "Button"));
    Type(2, "10");
    net->toto_list[0].status = 1;
    TapNode(Popup()->GetLoader()->sprite("Batting2"));
    EXPECT_EQ(ToastText(), GetStringData(2090006));
    EXPECT_FALSE(Popup()->GetNotice()->IsShown());
}

TEST_F(TotoScreen, PurchaseResultWithPayInfoOpensTheNotice) {
    EnterWith({});
    toto->OnNetReceive(API_JQ_SC_BUY_ITEM_RESULT);
    d->frames(2);
    EXPECT_FALSE(NoticeBoxShown());
    net->pay_info_list.resize(1);
    toto->OnNetReceive(API_JQ_SC_BUY_ITEM_RESULT);
    d->frames(2);
    ASSERT_TRUE(NoticeBoxShown());
    TapNode(CPopupNoticeUI::GetInstance()->GetLHSprite("OK"));
    EXPECT_EQ(CGameData::sharedGameData()->scene_arg, 4);
    EXPECT_EQ(CGameData::sharedGameData()->next_scene, JQSCENE_SHOP);
}

TEST_F(TotoScreen, ListAnsweredInALaterFrameBuildsOnlyThen) {
    net->send_ready = false;  // the request waits in the queue
    EnterWith({Match(1, 0), Match(2, 3)});
    EXPECT_EQ(toto->State(), TOTO_STATE_WAIT_LIST);
    EXPECT_EQ(toto->GetLoader(), nullptr);
    ASSERT_NE(CConnectLoadingUI::m_Inst, nullptr);
    EXPECT_TRUE(CConnectLoadingUI::m_Inst->m_bShown);
    net->send_ready = true;
    d->frames(8);
    EXPECT_EQ(toto->State(), TOTO_STATE_IDLE);
    EXPECT_EQ(toto->Panels().size(), 2u);
    EXPECT_FALSE(CConnectLoadingUI::m_Inst->m_bShown);
    ExpectServerDone();
}

// The bet popup is modal: where the match panels under it still show beside its window (the strips past its sides
// and below it), a tap on a panel's button and a drag on the list reach neither the button nor the list (the touch
// lock alone left the list free to scroll under the popup); nothing is sent and the popup keeps its match. The
// popup's amount fields stand on its window over the panels' backs, which run out past its sides: a tap where a field
// meets a panel's back opens the field's keyboard. It holds on the popup shown again after a close, whose Close still
// answers; once closed, the same drag scrolls the list again.
TEST_F(TotoScreen, TouchesBesideTheOpenBetPopupReachNeitherThePanelsNorTheListUnderIt) {
    std::vector<TotoMatchSpec> matches;
    for (int seq = 51; seq <= 56; ++seq) matches.push_back(Match(seq, 0));
    EnterWith(matches);
    ASSERT_TRUE(toto->GetScroll()->isTouchEnabled()) << "six matches scroll";
    // The list's band on the screen: the panels show only inside it.
    const stage::Rect band = toto->GetScroll()->worldBoundingBox();
    // The popup's window: its body and the two buttons at its foot that stand out below it.
    const auto onWindow = [&](const stage::Point& p) {
        for (const char* name : {"Body", "Close", "OK"})
            if (Popup()->GetLoader()->sprite(name)->worldBoundingBox().containsPoint(p)) return true;
        return false;
    };
    // A point of `piece` inside the band that the popup's window leaves seen (or, with `covered`, that it covers).
    const auto pointOf = [&](stage::Node* piece, bool covered, stage::GlPt* at) {
        stage::Point p;
        if (!beside::PointWhere(
                piece->worldBoundingBox(),
                [&](const stage::Point& q) { return band.containsPoint(q) && onWindow(q) == covered; }, &p, 1))
            return false;
        *at = stage::GlPt{p.x, p.y};
        return true;
    };
    // The match whose button stands in the band's middle opens the popup.
    int opened = -1;
    for (std::size_t i = 0; i < toto->Panels().size() && opened < 0; ++i) {
        const stage::Point mid = Sprite(static_cast<int>(i), "Button")->worldBoundingBox().center();
        if (mid.y > band.minY() + 20 && mid.y < band.maxY() - 20) opened = static_cast<int>(i);
    }
    ASSERT_GE(opened, 0);
    for (int shown : {1, 2}) {
        SCOPED_TRACE(shown);
        TapNode(Sprite(opened, "Button"));
        ASSERT_EQ(Popup()->parent(), toto);
        d->seconds(0.3);  // the scale-in has ended
        ASSERT_EQ(CGameData::sharedGameData()->touch_lock, 1);
        const stage::Point offset = toto->GetScroll()->contentOffset();
        int beside = 0;
        stage::GlPt first;
        for (std::size_t i = 0; i < toto->Panels().size(); ++i) {
            SCOPED_TRACE(i);
            stage::GlPt at;
            if (!pointOf(Sprite(static_cast<int>(i), "Panel"), false, &at)) continue;
            if (beside++ == 0) first = at;
            EXPECT_TRUE(seen::Drag(*d, at)) << "a handler takes the touch";
            EXPECT_EQ(toto->GetScroll()->contentOffset().y, offset.y);
            if (pointOf(Sprite(static_cast<int>(i), "Button"), false, &at)) {
                d->tap(at);
                d->frames(2);
            }
            EXPECT_EQ(Popup()->parent(), toto);
            EXPECT_EQ(toto->TappedMatch(), opened);
            EXPECT_EQ(toto->State(), TOTO_STATE_IDLE);
            EXPECT_EQ(CGameData::sharedGameData()->touch_lock, 1);
        }
        EXPECT_GE(beside, 3) << "the panels in the band show beside the window";
        // Each amount field where it meets a panel's back.
        const auto fieldOverPanel = [&](int choice, stage::GlPt* at) {
            const stage::Rect field =
                Popup()->GetLoader()->sprite("Input" + std::to_string(choice))->worldBoundingBox();
            for (std::size_t i = 0; i < toto->Panels().size(); ++i) {
                const stage::Rect back = Sprite(static_cast<int>(i), "Panel")->worldBoundingBox();
                const float y = std::max(field.minY(), back.minY()) + 0.5f;
                if (y >= std::min(field.maxY(), back.maxY()) || !band.containsPoint({field.midX(), y})) continue;
                *at = stage::GlPt{field.midX(), y};
                return true;
            }
            return false;
        };
        for (int choice = 0; choice < 3; ++choice) {
            SCOPED_TRACE(choice);
            stage::GlPt at;
            ASSERT_TRUE(fieldOverPanel(choice, &at)) << "the field meets a panel's back";
            d->tap(at);
            d->frames(2);
            EXPECT_TRUE(d->keyboardShown()) << "the field takes the touch";
            d->imeEnter();
            d->frames(1);
        }
        // With the bet notice open over the popup the fields ignore the touch (the popup is busy), the list still
        // holds, and the notice's Close answers.
        Type(0, "10");
        TapNode(Popup()->GetLoader()->sprite("Batting0"));
        ASSERT_TRUE(Popup()->GetNotice()->IsShown());
        d->seconds(0.3);
        stage::GlPt at;
        ASSERT_TRUE(fieldOverPanel(1, &at));
        d->tap(at);
        d->frames(2);
        EXPECT_FALSE(d->keyboardShown()) << "the field under the notice ignores the touch";
        seen::Drag(*d, first);
        EXPECT_EQ(toto->GetScroll()->contentOffset().y, offset.y);
        EXPECT_TRUE(Popup()->GetNotice()->IsShown());
        TapNode(Popup()->GetNotice()->GetLoader()->sprite("Close"));
        EXPECT_FALSE(Popup()->GetNotice()->IsShown());
        EXPECT_FALSE(Popup()->IsBusy());
        ASSERT_GT(beside, 0);
        TapNode(Popup()->GetLoader()->sprite("Close"));
        ASSERT_EQ(Popup()->parent(), nullptr);
        EXPECT_EQ(CGameData::sharedGameData()->touch_lock, 0);
        seen::Drag(*d, first);
        EXPECT_NE(toto->GetScroll()->contentOffset().y, offset.y) << "the list scrolls once the popup is closed";
        toto->GetScroll()->setContentOffset(offset, false);
        d->frames(2);
    }
    ExpectServerDone();
}
