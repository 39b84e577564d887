// The monthly item on a live home screen against the scripted game server: the month tab of the attendance board in
// each view state, today's diamonds (1822), the cancel of a started purchase (1832), the confirmed payment (1821)
// with and without the VIP grade-up effect, and the month-item popup shown on its own.
#include <string>
#include <vector>

#include "CClubInfoManager.h"
#include "CGameData.h"
#include "CHome.h"
#include "CHomeMonthItemTable.h"
#include "CPopupGetItemUI.h"
#include "CPopupMonthItem.h"
#include "CPopupNoticeUI.h"
#include "CScreenSeams.h"
#include "CYvNet.h"
#include "HomeTestStage.h"
#include "JQSceneState.h"
#include "PacketsIds.h"
#include "RestClock.h"
#include "stage/Clock.h"
#include "stage/Engine.h"
#include "stage/LevelLoader.h"
#include "stage/LevelSprite.h"
#include "stage/Scene.h"
#include "stage/TestDriver.h"
#include "stage/TextLabel.h"

namespace {

using gameserver::Bytes;
using namespace home::monthitem;

// The month-item record before entering.
struct Record {
    // 0 gives the offer (view 0), 1 a bought item (view 1 or 2, depending on eventCheck), and 2 a
    // payment awaiting confirmation (view 3).
    int check;
    // Tells the two bought views apart: with check 1, 0 means today's diamonds can still be taken
    // and 1 means they have been. Taking them moves it from 0 to 1.
    int eventCheck;
};

// Fixture for the month tab and its popup. Tests log in, then call EnterOnMonthTab() with a
// record, as often as they need within one session, and read the result through view(), net and
// the sent packets.
class MonthItemStage : public HomeTestStage {
public:
    // A fatal failure in the base SetUp() only returns from that function, so it is checked here
    // before net is touched.
    void SetUp() override {
        HomeTestStage::SetUp();
        if (HasFatalFailure()) return;
        HomeTestView::FirstAttendanceShown() = true;
        net->today_attend_status = 1;
    }
    // Logs in (once), sets the record and enters the home with the board open on its month tab.
    CHome* EnterOnMonthTab(Record r) {
        // The record and its amounts go in before EnterHome(), because the tab is laid out from
        // them on entry. 300 and 10 become "300 diamonds now and 10 every day", and 25 becomes "25
        // days left", so changing a number here breaks the expected texts in the tests.
        net->month_item_check = static_cast<int8_t>(r.check);
        net->month_item_ev_check = static_cast<int8_t>(r.eventCheck);
        net->month_item_dia = 300;
        net->month_ev_item_dia = 10;
        net->month_limit_day = 25;
        CGameData::sharedGameData()->home_attendance = 1;
        // A failed entry comes back as nullptr, so callers wrap the call in ASSERT_NE before they
        // use home or view().
        if (!EnterHome()) return nullptr;
        UntilIdle();
        d->seconds(1.0);
        return home;
    }
    // Hides the base function of the same name, so every one-argument or empty call in these tests
    // passes true as the second argument.
    bool UntilIdle(double seconds = 3) { return HomeTestStage::UntilIdle(seconds, true); }
    // Searches the month tab's own level. The board's "Tab0" and "MonthNew" sprites are not looked
    // up here but through home->AttendanceSprite().
    stage::LevelSprite* Tab(const std::string& name) const { return view().MonthItemLoader()->findSprite(name); }
    bool TapTab(const std::string& name) { return d->tap(stage::TouchTarget(Tab(name))); }
    // Label 1 is the detail line, whose text depends on the view; label 0 is the title, which
    // stays the same.
    std::string Detail() const { return view().MonthItemLabels()[1]->string(); }
    // An instance that exists but is not shown counts as no box, so a nullptr result means
    // "nothing on screen", not "object destroyed".
    static CPopupNoticeUI* Box() {
        CPopupNoticeUI* box = CPopupNoticeUI::m_Inst;
        return box && box->m_bShow ? box : nullptr;
    }
};

// ---- the tab -----------------------------------------------------------------------------------------------------

TEST_F(MonthItemStage, EachViewStateLaysTheTabOut) {
    struct Case {
        const char* name;
        Record record;
        int view;
        bool monthButton;
        // Frame of the caption sprite: 0 for the offer, 2 for diamonds to take, 4 for diamonds
        // taken. In the pending view the caption is hidden but its frame is still expected to be
        // 0.
        int monthCaption;
        bool cancel;
        float titleY;
        const char* detail;
        float detailY;
        // Covers both the "MonthNew" sprite and the attendance label, which must show and hide
        // together. Only the view with diamonds still to take has them.
        bool badge;
    };
    // The record alone picks the view. For example {1, 0} gives view 1 with caption 2 and the
    // badge, while {1, 1} differs only in eventCheck and gives view 2 with caption 4 and no badge.
    // {2, 0} swaps the month button for the cancel button.
    const Case cases[] = {
        {"offer", {0, 0}, 0, true, 0, false, 262, "300 diamonds now and 10 every day", 212, false},
        {"diamonds open", {1, 0}, 1, true, 2, false, 272, "25 days left", 232, true},
        {"diamonds taken", {1, 1}, 2, true, 4, false, 272, "25 days left", 232, false},
        {"payment pending", {2, 0}, 3, false, 0, true, 272, "Your payment is being confirmed", 232, false},
    };
    // One login serves all the cases; each round enters the home again with a new record.
    Login();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(EnterOnMonthTab(c.record), nullptr);
        EXPECT_EQ(view().MonthTab(), 1);
        EXPECT_EQ(view().MonthItemLoader()->layer("MAIN_LAYER")->positionX(), 0);
        EXPECT_EQ(view().MonthItemView(), c.view);
        EXPECT_EQ(Tab("MonthButton")->isVisible(), c.monthButton);
        // Visibility and touch are checked separately, since a hidden button must not take a tap
        // either.
        EXPECT_EQ(Tab("MonthButton")->isTouchDisabled(), !c.monthButton);
        EXPECT_EQ(Tab("MonthButtonTxt")->isVisible(), c.monthButton);
        EXPECT_EQ(Tab("MonthButtonTxt")->frame(), c.monthCaption);
        EXPECT_EQ(Tab("CancelButton")->isVisible(), c.cancel);
        EXPECT_EQ(Tab("CancelButtonTxt")->isVisible(), c.cancel);
        EXPECT_EQ(Tab("CancelButton")->isTouchDisabled(), !c.cancel);
        EXPECT_EQ(view().MonthItemLabels()[0]->string(), "Monthly diamond pass");
        EXPECT_EQ(view().MonthItemLabels()[0]->positionY(), c.titleY);
        EXPECT_EQ(Detail(), c.detail);
        EXPECT_EQ(view().MonthItemLabels()[1]->positionY(), c.detailY);
        EXPECT_EQ(home->AttendanceSprite("MonthNew")->isVisible(), c.badge);
        EXPECT_EQ(view().AttendanceLabel()->isVisible(), c.badge);
        shots::RunToRest(*d);
        Screenshot("home", std::string("month_tab_view") + std::to_string(c.view));
    }
}

TEST_F(MonthItemStage, TodaysDiamondsAreTakenWith1822) {
    Login();
    ASSERT_NE(EnterOnMonthTab({1, 0}), nullptr);
    // The step is queued before the tap so that the reply is ready when the request arrives. The
    // reply's number is the request's plus one, and its 910 is what Dia must hold afterwards.
    server->expect(API_JQ_CS_GET_MONTH_ITEM).body("").reply(API_JQ_CS_GET_MONTH_ITEM + 1, 0, Bytes().s32(910).u8(0));
    ASSERT_TRUE(TapTab("MonthButton"));
    ASSERT_TRUE(UntilIdle());
    EXPECT_EQ(server->stepsLeft(), 0u);
    EXPECT_EQ(CClubInfoManager::sharedClubInfoManager()->Dia, 910);
    EXPECT_EQ(net->month_item_ev_check, 1);
    EXPECT_EQ(view().MonthItemView(), 2);
    EXPECT_EQ(Tab("MonthButtonTxt")->frame(), 4);
    EXPECT_FALSE(home->AttendanceSprite("MonthNew")->isVisible());

    // Taken: the button closes the board and sends nothing.
    d->seconds(4.0);  // the diamonds' message has gone
    // Entering and taking the diamonds have already sent packets, so the check compares the count
    // before and after the tap instead of expecting zero.
    const std::size_t sent = Sent().size();
    ASSERT_TRUE(TapTab("MonthButton"));
    EXPECT_EQ(Sent().size(), sent);
    EXPECT_EQ(home->m_bPopupOpen, 0);
    EXPECT_EQ(view().MonthTab(), 0);
}

TEST_F(MonthItemStage, TheAttendanceTabIgnoresTheButtonsAndTheOfferLeadsToTheShopsMonthTab) {
    Login();
    ASSERT_NE(EnterOnMonthTab({1, 0}), nullptr);
    ASSERT_TRUE(d->tap(stage::TouchTarget(home->AttendanceSprite("Tab0"))));
    EXPECT_EQ(view().MonthTab(), 0);
    const std::size_t sent = Sent().size();
    // The handler is called directly, not through a tap, so it is the handler itself that has to
    // refuse while MonthTab() is 0. The sprite staying on frame 0 shows that not even the pressed
    // look is applied.
    home->MonthItemButtonDown(Tab("MonthButton"));
    EXPECT_EQ(Tab("MonthButton")->frame(), 0) << "on the attendance tab the month button does nothing";
    EXPECT_EQ(Sent().size(), sent);

    ASSERT_NE(EnterOnMonthTab({0, 0}), nullptr);
    CGameData* data = CGameData::sharedGameData();
    // A value the shop jump does not use, so the 4 checked below can only have been set by the
    // tap.
    data->scene_arg = -1;
    // The shop asks for its lists as it arrives.
    server->standing(API_JQ_CS_INFO_EVENT_SHOP_LIST, API_JQ_CS_INFO_EVENT_SHOP_LIST + 1, 0, gameserver::Bytes().u16(0));
    server->standing(API_JQ_CS_INFO_SHOP_LIST, API_JQ_CS_INFO_SHOP_LIST + 1, 0,
                     gameserver::Bytes().s32(0).zeros(72).u16(0).u16(0));
    // Then its VIP child asks for the VIP list.
    server->standing(API_JQ_CS_INFO_VIP_SHOP_LIST, API_JQ_CS_INFO_VIP_SHOP_LIST + 1, 0,
                     gameserver::Bytes().s16(0).s32(0).zeros(15).s16(0));
    ASSERT_TRUE(TapTab("MonthButton"));
    EXPECT_EQ(data->scene_arg, 4);
    EXPECT_EQ(data->next_scene, JQSCENE_SHOP);
    // Gives the shop time to arrive and ask for its lists while the standing replies are in place.
    d->seconds(1.0);
}

// The cancel names the monthly record's own number exactly, even when another monthly payment is pending; without
// a record number it falls back to the pending monthly number, and with neither it names no purchase (-1): never
// the last ordinary purchase, which may be a paid one still waiting for its delivery and would be forgotten.
TEST_F(MonthItemStage, ACancelConfirmedWithOKSends1832AndTurnsTheTabToTheOffer) {
    struct Row {
        const char* name;
        int recordNumber;                  // the monthly record's number (-1: none)
        uint32_t monthSeq;                 // the pending monthly number (0: none)
        std::vector<uint32_t> openBefore;  // the purchases waiting for delivery
        int32_t sent;                      // the number 1832 carries
        uint32_t monthSeqAfter;            // the pending monthly number after reply 1833
        std::vector<uint32_t> openAfter;   // the purchases still waiting for delivery
    };
    // Row one sends 5120 and takes it off the waiting list, but leaves the other pending number
    // 4411 alone. Row two falls back to 4411 and clears it to 0; the list is unchanged because
    // 4411 is not in it. Row three sends -1 and changes neither.
    const Row rows[] = {
        {"the record's number", 5120, 4411, {5120, 9000}, 5120, 4411, {9000}},
        {"no record number", -1, 4411, {5120, 9000}, 4411, 0, {5120, 9000}},
        {"no monthly number at all", -1, 0, {9000}, -1, 0, {9000}},
    };
    Login();
    CClubInfoManager* club = CClubInfoManager::sharedClubInfoManager();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        club->MonthSeq = 0;  // nothing pending to confirm on entry
        club->buy_seq_list.clear();
        // Check 2 is the only state that shows the cancel button.
        ASSERT_NE(EnterOnMonthTab({2, 0}), nullptr);
        // After the entry, whose free-draw reply would confirm a pending payment.
        club->MonthSeq = row.monthSeq;
        club->buy_seq_list = row.openBefore;
        // Set to a number no row expects to be sent, so a fallback to the ordinary purchase would
        // fail the body check of 1832.
        net->Buy_seq = 9000;  // the last ordinary purchase
        net->month_item_seq = row.recordNumber;

        const std::size_t before = Sent().size();
        ASSERT_TRUE(TapTab("CancelButton"));
        ASSERT_NE(Box(), nullptr);
        EXPECT_EQ(Box()->zOrder(), 1000);
        // The refusal is tried first: the box must go away without a packet. The same button then
        // has to open the box again for the OK round.
        ASSERT_TRUE(d->tap(stage::TouchTarget(Box()->GetLHSprite("Close"))));
        EXPECT_EQ(Box(), nullptr) << "Close only closes";
        EXPECT_EQ(Sent().size(), before);

        server->expect(API_JQ_CS_BUY_ITEM_CANCEL).body(Bytes().s32(row.sent)).reply(API_JQ_CS_BUY_ITEM_CANCEL + 1, 0);
        ASSERT_TRUE(TapTab("CancelButton"));
        ASSERT_NE(Box(), nullptr);
        ASSERT_TRUE(d->tap(stage::TouchTarget(Box()->GetLHSprite("OK"))));
        EXPECT_TRUE(OverlayUp());
        ASSERT_TRUE(UntilIdle());
        EXPECT_EQ(server->stepsLeft(), 0u);
        EXPECT_TRUE(server->failures().empty()) << ::testing::PrintToString(server->failures());
        // Exactly one packet more than before the first tap, so the Close and OK rounds together
        // sent only the cancel.
        EXPECT_EQ(Sent().size(), before + 1);
        EXPECT_EQ(club->MonthSeq, row.monthSeqAfter);
        EXPECT_EQ(club->buy_seq_list, row.openAfter);
        EXPECT_EQ(net->month_item_check, 0);
        EXPECT_EQ(view().MonthItemView(), 0);
        EXPECT_TRUE(Tab("MonthButton")->isVisible());
        EXPECT_FALSE(Tab("CancelButton")->isVisible());
        EXPECT_EQ(Detail(), "300 diamonds now and 10 every day");
    }
    // The last row leaves 9000 in the shared manager's list, so it is emptied here.
    club->buy_seq_list.clear();
    club->MonthSeq = 0;
}

// Reply 1821: diamonds, days left, mission flag, VIP-changed flag, VIP level.
std::string Confirmed(int dia, bool vipChanged, int vip) {
    // Days left is fixed at 30 and the mission flag at 0; only the other three vary.
    // Confirmed(1300, true, 3) writes 1300, 30, 0, 1, 3, in that order, with the mission flag as
    // the only single byte.
    return Bytes().s32(dia).s32(30).u8(0).s32(vipChanged ? 1 : 0).s32(vip);
}

TEST_F(MonthItemStage, AConfirmedPaymentIsAnnouncedWithItsDiamondsAndTheVipEffectOnlyWhenTheGradeRose) {
    struct Case {
        const char* name;
        bool vipChanged;
    };
    const Case cases[] = {{"same grade", false}, {"grade up", true}};
    Login();
    CClubInfoManager* club = CClubInfoManager::sharedClubInfoManager();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both numbers must be in place before the entry, because the confirmation is sent during
        // it and its body has to carry 5120.
        club->MonthSeq = 5120;
        net->month_item_seq = 5120;
        net->pay_retry_time = 0;  // the scene base does not re-send it meanwhile
        // The entry asks for the free-draw record, and its reply confirms the pending payment.
        server->expect(API_JQ_CS_INFO_USER_FREE_LOT)
            .body("")
            .reply(API_JQ_CS_INFO_USER_FREE_LOT + 1, 0, Bytes().s32(0).s64(100).s32(0).s64(100));
        server->expect(API_JQ_CS_BUY_MONTH_ITEM_RESULT)
            .body(Bytes().s32(5120))
            .reply(API_JQ_CS_BUY_MONTH_ITEM_RESULT + 1, 0, Confirmed(1300, c.vipChanged, 3));
        ASSERT_NE(EnterOnMonthTab({2, 0}), nullptr);
        EXPECT_EQ(server->stepsLeft(), 0u);
        // Steps one frame at a time and stops as soon as the box is up, for at most 120 frames.
        // The assertion after it catches the case where it never appears.
        for (int i = 0; i < 120 && !Box(); ++i) d->frames(1);
        ASSERT_NE(Box(), nullptr);
        EXPECT_EQ(Box()->zOrder(), 190);
        // A missing label is compared as an empty text, which fails the check instead of
        // dereferencing null.
        EXPECT_EQ(Box()->m_pLabel ? Box()->m_pLabel->string() : "", "Your monthly diamonds have arrived.");
        EXPECT_EQ(club->Dia, 1300);
        EXPECT_EQ(club->MonthSeq, 0);
        // The entry was made with check 2, so view 1 shows that the reply turned the pending
        // record into a bought one.
        EXPECT_EQ(view().MonthItemView(), 1);
        EXPECT_TRUE(home->AttendanceSprite("MonthNew")->isVisible()) << "today's diamonds are open";
        if (!c.vipChanged) {
            EXPECT_EQ(view().VIPEffectNode(), nullptr);
        } else {
            ASSERT_NE(view().VIPEffectNode(), nullptr);
            // The effect hangs on the running scene, not on the home layer.
            EXPECT_EQ(view().VIPEffectNode()->parent(), stage::Engine::shared().runningScene());
            EXPECT_EQ(view().VIPEffectNode()->zOrder(), 50);
            EXPECT_FALSE(net->vip_status) << "cleared";
            // Checked before any further time runs, because the lock is freed when the effect
            // ends; the same field must read 0 after the waits below.
            EXPECT_EQ(CGameData::sharedGameData()->touch_lock, 1) << "input busy while the effect runs";
            d->seconds(0.5);
            shots::RunToRest(*d);
            Screenshot("home", "month_vip_effect");
            d->seconds(2.0);
            EXPECT_EQ(CGameData::sharedGameData()->touch_lock, 0) << "the effect's end frees the input";
        }
        ASSERT_TRUE(d->tap(stage::TouchTarget(Box()->GetLHSprite("OK"))));
        EXPECT_EQ(Box(), nullptr);
        EXPECT_EQ(view().MessageBoxUp(), 0);
    }
}

// ---- the popup on its own ----------------------------------------------------------------------------------------

TEST_F(MonthItemStage, ThePopupShowsItsViewsOverAnyLayerAndRemovingItKeepsIt) {
    Login();
    ASSERT_NE(EnterHome(), nullptr);
    net->month_item_dia = 300;
    net->month_ev_item_dia = 10;
    net->month_limit_day = 12;
    stage::Layer* host = stage::Layer::create();
    home->addChild(host, 300);
    CPopupMonthItem* popup = CPopupMonthItem::create();
    // The test's own reference keeps the popup alive while RemovePopup() and DisablePopUp() take
    // it off its parent. The release() at the end is its counterpart.
    popup->retain();
    int released = 0;
    // The last argument is the z-order on the host. The one before it decides the input lock: 1
    // here sets touch_lock, while the 0 passed to EnablePopupGet() below leaves it at 0.
    popup->EnablePopupBuy(
        host, [&released](stage::TouchRecord*) { ++released; }, 1, 7);
    EXPECT_EQ(popup->parent(), host);
    EXPECT_EQ(popup->zOrder(), 7);
    EXPECT_EQ(CGameData::sharedGameData()->touch_lock, 1);
    d->seconds(1.0);
    EXPECT_FLOAT_EQ(popup->m_pContentLayer->scale(), 1.0f);
    EXPECT_EQ(popup->m_pTitleLabel->positionY(), 395);
    EXPECT_EQ(popup->m_pDetailLabel->string(), "300 diamonds now and 10 every day");
    EXPECT_EQ(popup->m_pDetailLabel->positionY(), 355);
    EXPECT_EQ(popup->m_pButtonTxt->frame(), 0);
    EXPECT_TRUE(popup->m_pPriceLabel->isVisible());
    EXPECT_EQ(popup->m_pPriceLabel->string(), "3,000");
    EXPECT_TRUE(popup->GetLHSprite("SaleBack")->isVisible());
    EXPECT_EQ(popup->GetLHSprite("CType")->frame(), kSaleMarkFrame);
    shots::RunToRest(*d);
    Screenshot("home", "month_popup_buy");

    // The popup's own lock, separate from the touch_lock in CGameData, is cleared by hand before
    // the handler is called directly.
    popup->m_bTouchLock = false;
    stage::TouchRecord press{popup->m_pButton, nullptr};
    popup->EventButtonDown(&press);
    EXPECT_EQ(popup->m_pButton->frame(), 1);
    EXPECT_EQ(popup->m_pButtonTxt->frame(), 1);
    ASSERT_TRUE(d->tap(stage::TouchTarget(popup->m_pClose)));
    // The counter covers the button press too, so a count of 1 means that only the close tap
    // reached the callback.
    EXPECT_EQ(released, 1) << "the target's callback acts";

    popup->RemovePopup(0);
    // No frame runs in between, so the popup must be detached at once, unlike with DisablePopUp()
    // below.
    EXPECT_EQ(popup->parent(), nullptr);
    EXPECT_FALSE(popup->m_pDetailLabel->isVisible()) << "view 0 hides its detail";
    EXPECT_EQ(CGameData::sharedGameData()->touch_lock, 0);

    // Not taken gives view 1 with caption 2, taken gives view 2 with caption 4, the same pairs as
    // on the tab. The second round enables the popup while it still hangs on the host, so the call
    // must also cope with a popup that is already attached.
    const struct {
        bool taken;
        int view;
        int caption;
    } bought[] = {{false, 1, 2}, {true, 2, 4}};
    for (const auto& b : bought) {
        SCOPED_TRACE(b.view);
        popup->EnablePopupGet(
            host, [](stage::TouchRecord*) {}, b.taken, 0, 7);
        EXPECT_EQ(popup->m_nView, b.view);
        EXPECT_EQ(popup->parent(), host);
        EXPECT_EQ(popup->m_pTitleLabel->positionY(), 375);
        EXPECT_EQ(popup->m_pDetailLabel->string(), "12 days left");
        EXPECT_EQ(popup->m_pDetailLabel->positionY(), 335);
        EXPECT_EQ(popup->m_pButtonTxt->frame(), b.caption);
        EXPECT_FALSE(popup->m_pPriceLabel->isVisible());
        EXPECT_FALSE(popup->GetLHSprite("CType")->isVisible());
        EXPECT_EQ(CGameData::sharedGameData()->touch_lock, 0);
    }
    popup->DisablePopUp();
    // DisablePopUp() works in two steps: it moves the popup to x 2000 at once, then detaches it
    // within the next 0.2 seconds and puts x back to 0, so a later use starts in place.
    EXPECT_EQ(popup->positionX(), 2000);
    d->seconds(0.2);
    EXPECT_EQ(popup->parent(), nullptr);
    EXPECT_EQ(popup->positionX(), 0);
    EXPECT_TRUE(popup->m_pDetailLabel->isVisible()) << "a bought view keeps its detail";
    popup->release();
}

}  // namespace
