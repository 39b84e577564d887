// The free-card timer popup and the review request on a live home screen against the scripted game server: the
// free-draw record asked for on entry with its exact bytes and counted down on the engine clock in one-second
// ticks, the slots that light up, the popup's buttons and the draws that open the pack screen, and the review
// report with the store page, the thank-you box and the refresh chain after it.
#include <string>
#include <vector>

#include "CClubInfoManager.h"
#include "CGameData.h"
#include "CHome.h"
#include "CHomeStateTable.h"
#include "CHomeTimersTable.h"
#include "CPlayerCard.h"
#include "CPopupNoticeTopUI.h"
#include "CPopupNoticeUI.h"
#include "CYvNet.h"
#include "HomeTestStage.h"
#include "JQSceneState.h"
#include "PacketsIds.h"
#include "RestClock.h"
#include "stage/JavaBridge.h"
#include "stage/LevelLoader.h"
#include "stage/LevelSprite.h"
#include "stage/Sound.h"
#include "stage/TestDriver.h"
#include "stage/TextLabel.h"

namespace {

using gameserver::Bytes;
using namespace home::freetimer;

// Reply 3329: the 70-level count and time, then the 55-level count and time (64-bit times).
std::string FreeDraws(int redCount, int64_t redTime, int blueCount, int64_t blueTime) {
    // Four fields in a fixed order, the 70-level pair first. The labels run the other way round:
    // slot 0 counts down the 55-level time and slot 1 the 70-level time.
    return Bytes().s32(redCount).s64(redTime).s32(blueCount).s64(blueTime);
}

// Fixture for the popup's tests. It scripts the free-draw reply, enters the home so that the
// entry's own request fetches it, and then reads the labels, sprites and net fields that the
// one-second tick changes.
class FreeTimerStage : public HomeTestStage {
public:
    void SetUp() override {
        HomeTestStage::SetUp();
        // A fatal assertion in the base SetUp only returns from that function, so without this
        // check the lines below would go on with a stage that is not ready.
        if (HasFatalFailure()) return;
        HomeTestView::FirstAttendanceShown() = true;  // the attendance board does not open by itself
        net->today_attend_status = 1;
    }
    // Logs in and enters the home with this free-draw record scripted for the entry's request.
    CHome* EnterWith(const std::string& record) {
        Login();
        // The step has to be scripted before EnterHome, because the entry itself sends the
        // request. The empty body is part of the expectation; the reply id is the request id plus
        // 1, and the 0 is the result code, where the failure test passes -4.
        server->expect(API_JQ_CS_INFO_USER_FREE_LOT).body("").reply(API_JQ_CS_INFO_USER_FREE_LOT + 1, 0, record);
        CHome* h = EnterHome();
        // The wait is skipped when the entry failed, and its own result is dropped, so a test sees
        // a failed entry only through the null pointer.
        if (h) UntilIdle();
        return h;
    }
    // Enters the home (again: the scene switch rebuilds the screen) with this record, once logged in.
    CHome* EnterAgainWith(const std::string& record) {
        // Same steps as EnterWith without the login, for tests that log in once and then enter
        // several times in a loop. Each entry asks for the record again, so each needs its own
        // scripted reply.
        server->expect(API_JQ_CS_INFO_USER_FREE_LOT).body("").reply(API_JQ_CS_INFO_USER_FREE_LOT + 1, 0, record);
        CHome* h = EnterHome();
        if (h) UntilIdle();
        return h;
    }
    // Hides the base method of the same name, so that both fixtures here wait with the second
    // argument fixed to true.
    bool UntilIdle(double seconds = 3) { return HomeTestStage::UntilIdle(seconds, true); }
    // Gives null for a name the loader does not have, which the test of the renamed button relies
    // on. Other callers use the result directly, so their names must exist.
    stage::LevelSprite* Popup(const std::string& name) const { return view().FreeTimerLoader()->findSprite(name); }
    // Slot 0 is the 55-level countdown, slot 1 the 70-level countdown and slot 2 the line with the
    // draws left.
    std::string Countdown(int slot) const { return view().FreeTimerLabels()[slot]->string(); }
    // Puts the home into the open state by hand: fade screen, open flag, popup name, visibility
    // and position. The position matters because the layer is parked at x 2000 when built and at
    // -2000 after a close.
    void OpenPopup() {
        view().FadeScreen()->setVisible(true);
        home->m_bPopupOpen = 1;
        home->m_strOpenPopup = "FreeTimer";
        view().FreeTimerPopupLayer()->setVisible(true);
        view().FreeTimerPopupLayer()->setPositionX(0);
        d->frames(1);
    }
    bool TapPopup(const std::string& name) { return d->tap(stage::TouchTarget(Popup(name))); }
    static int Clicks() {
        // Counts plays of the click sound since the log was last cleared, so a test clears the log
        // before the taps it wants to count.
        int n = 0;
        for (const std::string& f : stage::Sound::shared().filesOf("playEffect"))
            if (f == "sound/2000.ogg") ++n;
        return n;
    }
    // The requests sent, the free-draw record included (this suite looks at it).
    std::vector<uint16_t> Sent() const {
        std::vector<uint16_t> ids;
        // Pings and the login are left out, so a test can compare the order of the remaining ids
        // exactly.
        for (uint16_t id : server->ids())
            if (id != API_JQ_CS_PING && id != API_JQ_CS_LOGIN_V2) ids.push_back(id);
        return ids;
    }
};

// ---- the popup on a live home ------------------------------------------------------------------------------------

TEST_F(FreeTimerStage, TheEntryAsksForTheRecordBuildsThePopupHiddenAndCountsDownInWholeSeconds) {
    // The 70-level draw gets 3661 s, which is 1 h 1 min 1 s and reads 01:01:01. The 55-level draw
    // gets 6000 s, which its minutes-and-seconds label shows as 100:00.
    ASSERT_NE(EnterWith(FreeDraws(1, 3661, 2, 6000)), nullptr);
    // No step left means that the entry really sent the scripted request.
    EXPECT_EQ(server->stepsLeft(), 0u);
    stage::Layer* popup = view().FreeTimerPopupLayer();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->parent(), home);
    EXPECT_EQ(popup->zOrder(), 91);
    EXPECT_FALSE(popup->isVisible());
    EXPECT_EQ(popup->positionX(), 2000);
    EXPECT_EQ(Popup("pop_btn03"), nullptr) << "renamed";
    ASSERT_NE(Popup("go_shop"), nullptr);

    EXPECT_TRUE(home->isScheduled(&CHome::UpdateFreeTimer));
    EXPECT_TRUE(view().FreeTimerLabels()[0]->isVisible());
    EXPECT_EQ(Countdown(0), "100:00") << "minutes are not limited to two digits";
    EXPECT_EQ(Countdown(1), "01:01:01");
    EXPECT_EQ(Countdown(2), "Free draws left: 2");
    // Both draws have a count above 0 here, yet both stay disabled because their times are still
    // running.
    for (const tagFreeDraw& draw : kFreeDraws) {
        EXPECT_EQ(Popup(draw.button)->frame(), kFrameDisabled);
        EXPECT_TRUE(Popup(draw.button)->isTouchDisabled());
        EXPECT_EQ(Popup(draw.caption)->frame(), kFrameDisabled);
    }
    EXPECT_FALSE(view().FreeTimerNew()->isVisible());

    d->seconds(1.0);
    EXPECT_EQ(Countdown(0), "99:59");
    EXPECT_EQ(Countdown(1), "01:01:00");
    // Four ticks in all: 6000 - 4 = 5996 s is 99:56, and 3661 - 4 = 3657 s is 01:00:57. The tick
    // writes the new times back into the net fields, which the checks below read.
    d->seconds(3.0);
    EXPECT_EQ(Countdown(0), "99:56");
    EXPECT_EQ(Countdown(1), "01:00:57");
    EXPECT_EQ(net->bluecard_time, 5996);
    EXPECT_EQ(net->reacard_time, 3657);
    EXPECT_EQ(net->bluecard_count, 2) << "the counts never change locally";
}

TEST_F(FreeTimerStage, SlotsLightWhenTheirTimeRunsOutWithADrawLeftAndTheMarkFollowsTheRule) {
    struct Case {
        const char* name;
        int redCount;
        int64_t redTime;
        int blueCount;
        int64_t blueTime;
        // Follows the 55-level count alone: the label is shown while that count is above 0. Its
        // text is still updated when hidden, which is why hidden rows also have an expected text.
        bool countdown0Shown;
        const char* countdown0;
        const char* countdown1;
        // True when the 55-level time is 0 with a draw left, or when the 70-level time is 0 with
        // any count. With 70-level count 0 and time 0 the mark is lit although the button stays
        // dark.
        bool mark;
        // A button lights only when its time is 0 and its count is above 0; the same rule holds
        // for both levels.
        bool blueLit;
        bool redLit;
    };
    // Times as the record gives them; the expectations hold after the first second's tick.
    const Case cases[] = {
        {"both waiting", 1, 100, 1, 100, true, "01:39", "00:01:39", false, false, false},
        {"55-level ready", 1, 100, 1, 0, true, "Ready", "00:01:39", true, true, false},
        {"55-level at 0 without a draw hides its countdown", 0, 100, 0, 0, false, "Ready", "00:01:39", false, false,
         false},
        {"70-level at 0 lights the mark whatever its count", 0, 0, 0, 50, false, "00:49", "Ready", true, false, false},
        {"70-level ready", 2, 0, 0, 50, false, "00:49", "Ready", true, false, true},
        {"both ready", 1, 0, 3, 0, true, "Ready", "Ready", true, true, true},
    };
    // One login serves all the cases; each round then enters the home afresh with its own record.
    Login();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(EnterAgainWith(FreeDraws(c.redCount, c.redTime, c.blueCount, c.blueTime)), nullptr);
        // One tick passes before the checks, so 100 s has become 99 s (01:39) and 50 s has become
        // 49 s (00:49).
        d->seconds(1.0);
        EXPECT_EQ(view().FreeTimerLabels()[0]->isVisible(), c.countdown0Shown);
        EXPECT_EQ(Countdown(0), c.countdown0);
        EXPECT_EQ(Countdown(1), c.countdown1);
        EXPECT_EQ(view().FreeTimerNew()->isVisible(), c.mark);
        // Same order as kFreeDraws, 55-level first, so that one index picks both the draw and its
        // expected state.
        const bool lit[2] = {c.blueLit, c.redLit};
        for (int i = 0; i < 2; ++i) {
            const tagFreeDraw& draw = kFreeDraws[i];
            EXPECT_EQ(Popup(draw.button)->frame(), lit[i] ? kFrameAvailable : kFrameDisabled) << draw.button;
            EXPECT_EQ(Popup(draw.button)->isTouchDisabled(), !lit[i]) << draw.button;
            EXPECT_EQ(Popup(draw.caption)->frame(), lit[i] ? kFrameAvailable : kFrameDisabled) << draw.caption;
            EXPECT_EQ(Popup(draw.slot)->frame(), lit[i] ? 1 : 0) << draw.slot;
            EXPECT_EQ(Popup(draw.glow)->isVisible(), lit[i]) << draw.glow;
        }
    }
}

TEST_F(FreeTimerStage, ACountdownThatRunsOutLightsItsSlotAndItStaysLit) {
    // The 70-level time is 2 s and the 55-level time 1 s, so the slots run out one tick apart and
    // each change can be seen alone.
    ASSERT_NE(EnterWith(FreeDraws(1, 2, 1, 1)), nullptr);
    EXPECT_EQ(Countdown(0), "00:01");
    EXPECT_FALSE(view().FreeTimerNew()->isVisible());
    d->seconds(1.0);
    EXPECT_EQ(Countdown(0), "Ready");
    EXPECT_EQ(Popup("55Lv_Card")->frame(), kFrameAvailable);
    EXPECT_EQ(Popup("70Lv_Card")->frame(), kFrameDisabled);
    EXPECT_TRUE(view().FreeTimerNew()->isVisible());
    d->seconds(1.0);
    EXPECT_EQ(Countdown(1), "Ready");
    EXPECT_EQ(Popup("70Lv_Card")->frame(), kFrameAvailable);
    // Five more ticks after both times have reached 0 show that the countdown stops there and does
    // not turn the slot off again.
    d->seconds(5.0);
    EXPECT_EQ(net->bluecard_time, 0) << "never below 0";
    EXPECT_EQ(Popup("55Lv_Card")->frame(), kFrameAvailable);
    EXPECT_TRUE(Popup("Slot0FX")->isVisible());

    OpenPopup();
    d->seconds(0.5);
    Screenshot("home", "free_timer_both_ready");
}

TEST_F(FreeTimerStage, TheBodyTheDisabledButtonsTheCloseAndTheShop) {
    // One slot of each kind: the 70-level draw has no count and 5000 s to go, so it is disabled,
    // while the 55-level draw has one draw at time 0 and is lit.
    ASSERT_NE(EnterWith(FreeDraws(0, 5000, 1, 0)), nullptr);
    OpenPopup();
    d->seconds(1.0);
    shots::RunToRest(*d);
    Screenshot("home", "free_timer_one_slot");

    // A tap on the body sets the button-down flag, which the fade screen's release under it takes back: the popup
    // stays open and no click sounds.
    CGameData::sharedGameData()->fx_on = 1;
    // Clicks counts from here on: 0 after the tap on the body, then 1 after the close button.
    stage::Sound::shared().clearLog();
    ASSERT_EQ(view().ButtonDown(), 0) << "no button is held before the tap";
    EXPECT_TRUE(TapPopup("Body"));
    EXPECT_EQ(view().ButtonDown(), 0);
    EXPECT_EQ(Clicks(), 0);
    EXPECT_EQ(home->m_bPopupOpen, 1);
    EXPECT_TRUE(view().FreeTimerPopupLayer()->isVisible());

    // A disabled draw button receives no touch: it never shows its pressed frame.
    const int sceneBefore = CGameData::sharedGameData()->next_scene;
    // The same number goes to touchBegan and touchCancelled, so that the cancel ends the touch
    // that was begun.
    const int toward = 0;
    // Only the start of a touch is sent, because a whole tap would already have released the
    // button before its frame could be checked.
    d->touchBegan(stage::TouchTarget(Popup("70Lv_Card")), toward);
    EXPECT_EQ(Popup("70Lv_Card")->frame(), kFrameDisabled);
    EXPECT_EQ(Popup("timer_receive_txt_1")->frame(), kFrameDisabled);
    d->touchCancelled(toward);
    EXPECT_EQ(CGameData::sharedGameData()->next_scene, sceneBefore);
    EXPECT_EQ(home->m_bPopupOpen, 1);

    EXPECT_TRUE(TapPopup("pop_close_btn"));
    EXPECT_EQ(Clicks(), 1);
    EXPECT_EQ(home->m_bPopupOpen, 0);
    EXPECT_FALSE(view().FadeScreen()->isVisible());
    EXPECT_FALSE(view().FreeTimerPopupLayer()->isVisible());
    // A closed popup is parked on the opposite side from the 2000 it was built at, so the position
    // tells a closed popup from one never opened.
    EXPECT_EQ(view().FreeTimerPopupLayer()->positionX(), -2000);
    EXPECT_EQ(home->m_strOpenPopup, "FreeTimer") << "the name stays until the next opening";

    // The close hid and moved the layer, so it must be opened again before its shop button can be
    // tapped.
    OpenPopup();
    EXPECT_TRUE(TapPopup("go_shop"));
    EXPECT_EQ(CGameData::sharedGameData()->scene_arg, 1);
    EXPECT_EQ(CGameData::sharedGameData()->next_scene, JQSCENE_SHOP);
}

TEST_F(FreeTimerStage, EachDrawSelectsItsRecordAndOpensThePackScreen) {
    struct Case {
        const char* button;
        int kind;
        int item;
        int packKind;
    };
    // For each button, the values expected in card_kind, in item_id and the new inventory record,
    // and in card_open_class.
    const Case cases[] = {{"55Lv_Card", 2, 221000, 80}, {"70Lv_Card", 1, 252000, 6}};
    Login();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // One draw each with time 0 lights both buttons, so the same record serves both rounds.
        server->expect(API_JQ_CS_INFO_USER_FREE_LOT)
            .body("")
            .reply(API_JQ_CS_INFO_USER_FREE_LOT + 1, 0, FreeDraws(1, 0, 1, 0));
        ASSERT_NE(EnterHome(), nullptr);
        ASSERT_TRUE(UntilIdle());
        OpenPopup();
        CClubInfoManager* club = CClubInfoManager::sharedClubInfoManager();
        // The list already holds item 221000. The 55-level draw gives the same item and must still
        // append a record of its own, so the size becomes 2 and the selected index 1.
        club->inventory[0] = {tagInvenItem{77, 221000, 2}};
        // Reset so that the pack screen set by the previous round cannot satisfy the check below.
        CGameData::sharedGameData()->next_scene = 0;
        ASSERT_TRUE(TapPopup(c.button));
        EXPECT_EQ(net->card_kind, c.kind);
        EXPECT_EQ(net->item_id, c.item);
        EXPECT_EQ(CGameData::sharedGameData()->card_open_class, c.packKind);
        ASSERT_EQ(club->inventory[0].size(), 2u);
        EXPECT_EQ(club->inventory[0][1].db_seq, 0);
        EXPECT_EQ(club->inventory[0][1].item_seq, c.item);
        EXPECT_EQ(club->inventory[0][1].item_count, 1);
        EXPECT_EQ(club->selected_inven_list, 0);
        EXPECT_EQ(club->selected_inven_index, 1) << "the drawn record is the one the pack screen spends";
        EXPECT_EQ(CGameData::sharedGameData()->next_scene, JQSCENE_CARDOPEN);
        d->seconds(1.0);
        // The manager is shared between rounds and tests. The list is emptied and the selection
        // set to -1, since index 1 would otherwise point at a record that is gone.
        club->inventory[0].clear();
        club->SetSelectedInvenItem(0, -1);
    }
}

TEST_F(FreeTimerStage, AFailedRecordRunsNoTimerAndLeavesTheLabelsEmpty) {
    Login();
    // The reply carries result -4 and no record, so there are no times to count down: the tick is
    // not scheduled and the button on the home is darkened and takes no touch.
    server->expect(API_JQ_CS_INFO_USER_FREE_LOT).body("").reply(API_JQ_CS_INFO_USER_FREE_LOT + 1, -4);
    ASSERT_NE(EnterHome(), nullptr);
    ASSERT_TRUE(UntilIdle());
    EXPECT_FALSE(home->isScheduled(&CHome::UpdateFreeTimer));
    for (stage::TextLabel* label : view().FreeTimerLabels()) EXPECT_EQ(label->string(), "");
    stage::LevelSprite* entry = view().HomeLoader()->findSprite("FreeTimer");
    ASSERT_NE(entry, nullptr);
    EXPECT_TRUE(entry->isTouchDisabled());
    EXPECT_EQ(entry->color().g, 50);
}

// ---- the review request ----------------------------------------------------------------------------------------

class ReviewStage : public FreeTimerStage {
public:
    // Sets the open state by hand, since the opener on the home stays hidden and cannot be tapped.
    // Unlike OpenPopup it also sets the button-down flag.
    void OpenReview() {
        view().FadeScreen()->setVisible(true);
        home->m_bPopupOpen = 1;
        view().ButtonDown() = 1;
        home->m_strOpenPopup = "Review";
        view().ReviewPopupLayer()->setVisible(true);
        view().ReviewPopupLayer()->setPositionX(0);
        d->frames(1);
    }
    // The loader is null when the home was entered without an offer, so this may be used only
    // after an entry with review_status set.
    stage::LevelSprite* Review(const std::string& name) const { return view().ReviewLoader()->findSprite(name); }
    // Scripts the four requests that follow the thank-you box, in the order they are expected. It
    // must run before the tap on OK, which starts them.
    void ScriptRefreshChain() {
        server->expect(API_JQ_CS_INFO_REFRESH_COUPON_POST)
            .body("")
            .reply(API_JQ_CS_INFO_REFRESH_COUPON_POST + 1, 0, Bytes().s32(0));
        server->expect(API_JQ_CS_REFRESH_INFO_GIFT_BALL)
            .reply(API_JQ_CS_REFRESH_INFO_GIFT_BALL + 1, 0, Bytes().s32(0).s32(7));
        server->expect(API_JQ_CS_REFRESH_INFO_MATCH_FRIEND_LIST)
            .reply(API_JQ_CS_REFRESH_INFO_MATCH_FRIEND_LIST + 1, 0, Bytes().u8(0));
        server->expect(API_JQ_CS_INFO_MY_HISTORY_ELITE_CUP)
            .reply(API_JQ_CS_INFO_MY_HISTORY_ELITE_CUP + 1, 0, Bytes().s32(0));
    }
};

TEST_F(ReviewStage, WithoutAnOfferNoPopupIsBuilt) {
    ASSERT_NE(EnterWith(QuietFreeDraws()), nullptr);
    EXPECT_EQ(view().ReviewLoader(), nullptr);
    EXPECT_EQ(view().ReviewPopupLayer(), nullptr);
    EXPECT_EQ(view().ReviewRewardCard(), nullptr);
    EXPECT_FALSE(view().HomeLoader()->findSprite("home_evaluation")->isVisible());
}

TEST_F(ReviewStage, TheReportOpensTheStoreThanksAndRunsTheRefreshChain) {
    // Has to be set before the entry, because the popup is built there; the test above leaves it
    // alone and gets no popup.
    CClubInfoManager::sharedClubInfoManager()->review_status = 100102;
    ASSERT_NE(EnterWith(QuietFreeDraws()), nullptr);
    stage::Layer* popup = view().ReviewPopupLayer();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->zOrder(), 91);
    EXPECT_FALSE(popup->isVisible());
    EXPECT_EQ(popup->positionX(), 2000);
    ASSERT_NE(view().ReviewRewardCard(), nullptr);
    stage::Layer* card = view().ReviewRewardCard()->GetMainLayer();
    // The card's layer is a child of the popup, so it moves and hides with it. The glow is a child
    // of the same layer with the higher z-order, 2 against 1, and so is drawn over the card.
    EXPECT_EQ(card->parent(), popup);
    EXPECT_EQ(card->positionX(), 176);
    EXPECT_EQ(card->positionY(), -551);
    EXPECT_FLOAT_EQ(card->scale(), 1.2f);
    EXPECT_EQ(card->zOrder(), 1);
    stage::LevelSprite* glow = Review("pop_effect");
    EXPECT_EQ(glow->parent(), popup);
    EXPECT_EQ(glow->zOrder(), 2);
    EXPECT_EQ(glow->blendFunc(), (stage::BlendFunc{770, 771}));
    EXPECT_FALSE(view().HomeLoader()->findSprite("home_evaluation")->isVisible()) << "the opener stays hidden";

    OpenReview();
    d->seconds(1.0);
    {
        // The 1.2-scaled card stands whole inside the popup, above its buttons.
        const stage::Rect body = view().ReviewRewardCard()->GetLHSprite("CardBody")->worldBoundingBox();
        const stage::Rect window = Review("Body")->worldBoundingBox();
        // Two opposite corners are enough, since both boxes are upright rectangles.
        EXPECT_TRUE(window.containsPoint({body.minX(), body.minY()}) &&
                    window.containsPoint({body.maxX(), body.maxY()}));
        EXPECT_TRUE(Review("pop_effect")->worldBoundingBox().containsPoint({body.midX(), body.midY()}))
            << "the glow lies over the card";
        for (const char* button : {"pop_btn", "pop_btn02"})
            EXPECT_GT(body.minY(), Review(button)->worldBoundingBox().maxY() + 20) << button;
    }
    shots::RunToRest(*d);
    Screenshot("home", "review_popup");

    server->expect(API_JQ_CS_INVITE_REVIEW).body("").reply(API_JQ_CS_INVITE_REVIEW + 1, 0);
    // Clears the earlier Java calls, so that the single openUrl counted below belongs to this
    // report.
    d->java().clearCalls();
    ASSERT_TRUE(d->tap(stage::TouchTarget(Review("pop_btn02"))));
    EXPECT_TRUE(OverlayUp());
    // The result is deliberately not checked; the count of report frames below decides whether
    // this tap sent anything.
    d->tap(stage::TouchTarget(Review("pop_btn02")));  // under the overlay: nothing
    ASSERT_TRUE(UntilIdle());
    int reports = 0;
    for (const gameserver::Frame& f : server->frames())
        if (f.id == API_JQ_CS_INVITE_REVIEW) ++reports;
    EXPECT_EQ(reports, 1) << "a second tap under the overlay sends nothing";
    // Success sets the status to 0, whereas the failed report in the next test leaves it at
    // 100102.
    EXPECT_EQ(CClubInfoManager::sharedClubInfoManager()->review_status, 0);
    EXPECT_FALSE(popup->isVisible());
    EXPECT_EQ(popup->positionX(), -2000);
    EXPECT_EQ(home->m_bPopupOpen, 0);
    EXPECT_EQ(home->m_strOpenPopup, "");
    const auto urls = d->java().callsTo("openUrl");
    ASSERT_EQ(urls.size(), 1u);
    // Checked fatally before the argument is read, since indexing an empty list would be undefined
    // behaviour.
    ASSERT_EQ(urls[0].args.size(), 1u);
    EXPECT_EQ(std::get<std::string>(urls[0].args[0]), home::kReviewStoreUrl);
    CPopupNoticeUI* box = CPopupNoticeUI::m_Inst;
    ASSERT_TRUE(box && box->m_bShow);
    EXPECT_EQ(box->zOrder(), 1000);

    // Scripted only now because the chain starts with OK on the box, not with the reply to the
    // report.
    ScriptRefreshChain();
    ASSERT_TRUE(d->tap(stage::TouchTarget(box->GetLHSprite("OK"))));
    ASSERT_TRUE(UntilIdle());
    EXPECT_FALSE(box->m_bShow);
    EXPECT_EQ(server->stepsLeft(), 0u);
    const std::vector<uint16_t> sent = Sent();
    // The last five ids are the report, sent before the box appeared, and the four refresh
    // requests after OK. Requests made during the entry come earlier and are not compared.
    const std::vector<uint16_t> tail(sent.end() - 5, sent.end());
    EXPECT_EQ(tail, (std::vector<uint16_t>{API_JQ_CS_INVITE_REVIEW, API_JQ_CS_INFO_REFRESH_COUPON_POST,
                                           API_JQ_CS_REFRESH_INFO_GIFT_BALL, API_JQ_CS_REFRESH_INFO_MATCH_FRIEND_LIST,
                                           API_JQ_CS_INFO_MY_HISTORY_ELITE_CUP}));
}

TEST_F(ReviewStage, AFailedReportToastsAndLeavesThePopupOpenAndTheCloseButtonCloses) {
    CClubInfoManager::sharedClubInfoManager()->review_status = 100102;
    ASSERT_NE(EnterWith(QuietFreeDraws()), nullptr);
    OpenReview();
    // Result -9 makes the report fail: a toast appears, the store is not opened and the popup
    // stays up.
    server->expect(API_JQ_CS_INVITE_REVIEW).body("").reply(API_JQ_CS_INVITE_REVIEW + 1, -9);
    ASSERT_TRUE(d->tap(stage::TouchTarget(Review("pop_btn02"))));
    ASSERT_TRUE(UntilIdle());
    EXPECT_EQ(ToastText(), "The review could not be reported.");
    EXPECT_EQ(CPopupNoticeTopUI::m_Inst->zOrder(), 10000);
    EXPECT_TRUE(view().ReviewPopupLayer()->isVisible());
    EXPECT_EQ(CClubInfoManager::sharedClubInfoManager()->review_status, 100102) << "the user can retry";
    EXPECT_TRUE(d->java().callsTo("openUrl").empty());

    // In this popup pop_btn closes without sending a report, while pop_btn02 sends it.
    ASSERT_TRUE(d->tap(stage::TouchTarget(Review("pop_btn"))));
    EXPECT_FALSE(view().ReviewPopupLayer()->isVisible());
    EXPECT_EQ(view().ReviewPopupLayer()->positionX(), -2000);
    EXPECT_EQ(home->m_bPopupOpen, 0);
    EXPECT_FALSE(view().FadeScreen()->isVisible());
}

}  // namespace
