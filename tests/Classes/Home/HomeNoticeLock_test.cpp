// The home screen's message boxes over its other-club popup: the popup keeps the screen under it quiet by the touch
// lock alone, so a box closed over it must leave that lock set while the popup stays open.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "PaintedAt.h"
#include "RestClock.h"
#include "Screenshot.h"
#include "SeenBeside.h"
#include "CClubInfoManager.h"
#include "CGameData.h"
#include "CHome.h"
#include "CPopupNoticeUI.h"
#include "CPopupTeamInfo.h"
#include "CReconnectLayer.h"
#include "CYvNet.h"
#include "HomeTestStage.h"
#include "LegendReplies.h"
#include "PacketsIds.h"
#include "PurchaseReplies.h"
#include "ScriptedGameServer.h"
#include "stage/Canvas.h"
#include "stage/Engine.h"
#include "stage/Layer.h"
#include "stage/LevelLoader.h"
#include "stage/LevelSprite.h"
#include "stage/TextLabel.h"

namespace {

constexpr int kOtherSeq = 12;

bool NoticeUp() {
    return CPopupNoticeUI::m_Inst && CPopupNoticeUI::m_Inst->m_bShow;
}

class HomeNoticeLock : public HomeTestStage {
protected:
    // The other-club popup as a chat line's club name opens it: the club asked for, answered, shown.
    // With `thenCut` the server resets the connection after its answer, so the next request finds it gone.
    void OpenOtherClub(bool thenCut = false) {
        HomeTestView::FirstAttendanceShown() = true;  // the attendance board does not open by itself
        Login();
        ASSERT_NE(EnterHome(), nullptr);
        ASSERT_TRUE(UntilIdle(3, true));
        ASSERT_EQ(home->m_bPopupOpen, 0);
        ASSERT_NO_FATAL_FAILURE(AskForTheOtherClub(thenCut));
        scene = CGameData::sharedGameData()->next_scene;
        for (const char* name : {"Mode", "Button0", "Button1", "Button2", "Menu", "VIP_Menu"}) {
            stage::LevelSprite* button =
                std::string(name) == "Mode" ? view().ModeButton() : view().HomeLoader()->findSprite(name);
            if (!button || !button->isVisible()) continue;
            if (const std::optional<stage::GlPt> at = seen::Beside(button->worldBoundingBox(), {popup->m_pMainLayer}))
                beside.push_back({name, *at});
        }
        ASSERT_FALSE(beside.empty()) << "a home button shows beside the popup's window";
    }

    // The club asked for, answered, the popup shown with its touch lock.
    void AskForTheOtherClub(bool thenCut = false) {
        gameserver::ScriptedGameServer::Step& answer =
            server->expect(API_JQ_CS_INFO_OTHER)
                .body(gameserver::Bytes().s32(kOtherSeq))
                .reply(API_JQ_CS_INFO_OTHER + 1, 0, gameserver::SlmOtherClubBody(12, "Tigers"));
        if (thenCut) answer.pause(std::chrono::milliseconds(20)).reset();
        net->other_seq = kOtherSeq;
        net->recv_target = home;
        net->Send(API_JQ_CS_INFO_OTHER);
        ASSERT_TRUE(UntilIdle(3));
        d->seconds(0.5);
        popup = view().TeamInfoPopup();
        ASSERT_NE(popup, nullptr);
        ASSERT_TRUE(popup->m_pMainLayer->isVisible());
        ASSERT_EQ(CGameData::sharedGameData()->touch_lock, 1);
    }

    // A tap on each home button beside the open popup: none acts (no scene, no panel, no request, no box).
    void TapBeside(const char* when) {
        SCOPED_TRACE(when);
        const size_t sent = Sent().size();
        for (const auto& [name, at] : beside) {
            seen::Tap(*d, at);
            ASSERT_EQ(CGameData::sharedGameData()->next_scene, scene) << name;
            ASSERT_EQ(home->m_bPopupOpen, 0) << name;
            ASSERT_EQ(home->m_strOpenPopup, "") << name;
            ASSERT_FALSE(NoticeUp()) << name;
            ASSERT_TRUE(popup->m_pMainLayer->isVisible()) << name;
            EXPECT_EQ(Sent().size(), sent) << name;
        }
    }

    // The popup's own Close still answers, and then the first button beside it takes the same tap.
    void CloseAndTapAgain() {
        ASSERT_TRUE(d->tap(stage::TouchTarget(popup->GetLoader()->sprite("Close"))));
        d->seconds(0.5);
        EXPECT_FALSE(popup->m_pMainLayer->isVisible());
        EXPECT_EQ(CGameData::sharedGameData()->touch_lock, 0);
        seen::Tap(*d, beside.front().second);
        EXPECT_TRUE(CGameData::sharedGameData()->next_scene != scene || home->m_bPopupOpen == 1)
            << beside.front().first << " takes the tap once the popup is closed";
    }

    // Writes the picture of the message box open over the popup and checks that each of its pieces (shown, where the
    // popup's window lies) is painted after every piece of the window and is what the screen shows at its middle.
    void SeenOverTheWindow(const std::string& shot, const std::vector<std::pair<const char*, stage::Node*>>& pieces) {
        shots::RunToRest(*d);
        std::vector<stage::CanvasStamp> stamps;
        shots::ShotOptions options;
        options.stamps = &stamps;
        ASSERT_NE(shots::Write("home", shot, options), "");
        std::ptrdiff_t window = -1;
        for (std::size_t i = 0; i < stamps.size(); ++i)
            if (screenpaint::Within(stamps[i].node, popup->m_pMainLayer)) window = static_cast<std::ptrdiff_t>(i);
        ASSERT_GE(window, 0) << "the popup's window is drawn";
        stage::Node* const box = CPopupNoticeUI::m_Inst;
        for (const auto& [name, piece] : pieces) {
            SCOPED_TRACE(name);
            ASSERT_TRUE(piece->isVisible());
            const auto drawn = std::find_if(stamps.begin(), stamps.end(),
                                            [&](const stage::CanvasStamp& s) { return s.node == piece; });
            ASSERT_NE(drawn, stamps.end()) << "drawn";
            EXPECT_GT(drawn - stamps.begin(), window) << "painted after the popup's window";
            const stage::Point middle = piece->worldBoundingBox().center();
            ASSERT_NE(screenpaint::PaintedAt(popup->m_pMainLayer, middle), nullptr) << "the window lies there";
            stage::Node* seenThere = screenpaint::PaintedAt(stage::Engine::shared().runningScene(), middle);
            EXPECT_FALSE(screenpaint::Within(seenThere, popup->m_pMainLayer)) << "the window's piece shows over it";
            EXPECT_TRUE(screenpaint::Within(seenThere, box)) << "the box's own picture shows there";
        }
    }

    // Runs frames until the condition holds, at most `seconds`.
    bool RunUntil(const std::function<bool()>& done, double seconds) {
        for (double t = 0; t < seconds && !done(); t += 1.0 / 60) d->frames(1);
        return done();
    }

    CPopupTeamInfo* popup = nullptr;
    int scene = 0;
    std::vector<std::pair<std::string, stage::GlPt>> beside;
};

// The exit question the back key asks over the open other-club popup, answered "Close": the question goes, the popup
// stays, and a tap on what is still seen of the home buttons beside its window reaches none of them, as before the
// question (Close cleared the touch lock, and a main button then left the screen, the mode button opened its panel
// under the popup).
TEST_F(HomeNoticeLock, TheExitQuestionClosedOverTheOtherClubPopupLeavesTheHomeButtonsQuiet) {
    ASSERT_NO_FATAL_FAILURE(OpenOtherClub());
    ASSERT_NO_FATAL_FAILURE(TapBeside("with the popup's touch lock"));

    home->keyBackClicked();
    ASSERT_TRUE(NoticeUp()) << "the exit question";
    d->seconds(0.3);  // past the question's pop
    ASSERT_TRUE(d->tap(stage::TouchTarget(CPopupNoticeUI::m_Inst->m_pLoader->findSprite("Close"))));
    d->frames(2);
    ASSERT_FALSE(NoticeUp());
    EXPECT_TRUE(d->java().callsTo("appDestroy").empty());
    EXPECT_EQ(CGameData::sharedGameData()->touch_lock, 1) << "the popup under the question is still open";
    ASSERT_NO_FATAL_FAILURE(TapBeside("after the exit question's Close"));
    CloseAndTapAgain();
}

// The exit question the back key asks over the open other-club popup is drawn above the popup's window: its text
// and its two buttons are what the player sees there, every piece of it painted after the window's last (it stood
// under the window, which hid it, and still took every touch). Close leaves the popup open under its touch lock;
// with the popup closed the question stands where it always did; asked over the popup again, OK ends the
// application.
TEST_F(HomeNoticeLock, TheExitQuestionAskedOverTheOtherClubPopupIsSeenAboveItsWindow) {
    ASSERT_NO_FATAL_FAILURE(OpenOtherClub());
    home->keyBackClicked();
    ASSERT_TRUE(NoticeUp()) << "the exit question";
    CPopupNoticeUI* question = CPopupNoticeUI::m_Inst;
    ASSERT_EQ(question->parent(), home);

    stage::LevelSprite* ok = question->m_pOK;
    stage::LevelSprite* close = question->m_pClose;
    ASSERT_TRUE(ok && close && question->m_pLabel);
    EXPECT_EQ(question->m_pLabel->string(), "Quit the game?");
    ASSERT_NO_FATAL_FAILURE(SeenOverTheWindow("exit_question_over_other_club",
                                              {{"OK", ok}, {"Close", close}, {"text", question->m_pLabel}}));

    d->seconds(0.3);
    ASSERT_TRUE(d->tap(stage::TouchTarget(close)));
    d->frames(2);
    ASSERT_FALSE(NoticeUp());
    EXPECT_TRUE(d->java().callsTo("appDestroy").empty());
    EXPECT_TRUE(popup->m_pMainLayer->isVisible());
    EXPECT_EQ(CGameData::sharedGameData()->touch_lock, 1) << "the popup under the question is still open";
    ASSERT_NO_FATAL_FAILURE(TapBeside("after the exit question's Close"));

    // With the popup closed the question stands at its own z 1000 again.
    ASSERT_TRUE(d->tap(stage::TouchTarget(popup->GetLoader()->sprite("Close"))));
    d->seconds(0.5);
    ASSERT_FALSE(popup->m_pMainLayer->isVisible());
    home->keyBackClicked();
    ASSERT_TRUE(NoticeUp());
    EXPECT_EQ(CPopupNoticeUI::m_Inst->zOrder(), 1000);
    d->seconds(0.3);
    ASSERT_TRUE(d->tap(stage::TouchTarget(CPopupNoticeUI::m_Inst->m_pClose)));
    d->frames(2);
    ASSERT_FALSE(NoticeUp());

    ASSERT_NO_FATAL_FAILURE(AskForTheOtherClub());
    home->keyBackClicked();
    ASSERT_TRUE(NoticeUp()) << "asked again over the popup";
    EXPECT_GT(CPopupNoticeUI::m_Inst->zOrder(), popup->m_pMainLayer->zOrder());
    d->seconds(0.3);
    ASSERT_TRUE(d->tap(stage::TouchTarget(CPopupNoticeUI::m_Inst->m_pOK)));
    EXPECT_EQ(d->java().callsTo("appDestroy").size(), 1u);
}

// The connection is lost while the other-club popup is open: its friend request finds it gone, the reconnect overlay
// tries, then asks whether to try again; OK, and the connection is back, the request answered. The popup is still
// open, and the home buttons beside its window stay quiet (the question's close cleared the touch lock, and the mode
// button then opened its panel under the popup).
TEST_F(HomeNoticeLock, TheReconnectQuestionAnsweredOverTheOtherClubPopupLeavesTheHomeButtonsQuiet) {
    ASSERT_NO_FATAL_FAILURE(OpenOtherClub(true));
    ASSERT_TRUE(server->waitHangup(1));
    const int port = net->server_port;
    net->server_port = gameserver::ScriptedGameServer::UnusedPort();  // the network is gone: no connect succeeds
    stage::LevelSprite* invite = popup->GetLoader()->sprite("pop_btn");
    ASSERT_TRUE(invite && invite->isVisible());
    ASSERT_TRUE(d->tap(stage::TouchTarget(invite)));
    ASSERT_TRUE(RunUntil(NoticeUp, 20)) << "the reconnect question";
    ASSERT_NE(CReconnectLayer::m_Inst, nullptr);
    ASSERT_EQ(CPopupNoticeUI::m_Inst->parent(), CReconnectLayer::m_Inst);

    net->server_port = port;  // and back
    server->expect(API_JQ_CS_GET_USER_UIN).reply(API_JQ_SC_GET_USER_UIN, 0);
    server->expect(API_JQ_CS_INVITE_FRIEND).reply(API_JQ_CS_INVITE_FRIEND + 1, 0);
    d->seconds(0.3);
    ASSERT_TRUE(d->tap(stage::TouchTarget(CPopupNoticeUI::m_Inst->m_pOK)));
    ASSERT_TRUE(RunUntil([&] { return server->stepsLeft() == 0 && CReconnectLayer::m_Inst->parent() == nullptr; }, 6));
    ASSERT_TRUE(UntilIdle(3, true));
    d->seconds(0.5);
    ASSERT_FALSE(NoticeUp());
    ASSERT_TRUE(popup->m_pMainLayer->isVisible()) << "the popup waited under the overlay";
    EXPECT_EQ(CGameData::sharedGameData()->touch_lock, 1) << "the other-club popup is still open";
    ASSERT_NO_FATAL_FAILURE(TapBeside("after the reconnect"));
    CloseAndTapAgain();
}

// A purchase delivered while the other-club popup is open: the purchase poll's answer lists it and the notice asks to
// open the shop, seen above the popup's window (it stood under it); the back key closes the notice, the popup stays
// open, and the home buttons beside its window stay quiet (the key's close cleared the touch lock, and the mode button
// then opened its panel under the popup).
TEST_F(HomeNoticeLock, ThePurchaseNoticeClosedByTheBackKeyOverTheOtherClubPopupLeavesTheHomeButtonsQuiet) {
    ASSERT_NO_FATAL_FAILURE(OpenOtherClub());
    CClubInfoManager* club = CClubInfoManager::sharedClubInfoManager();
    PurchaseDeliveredOnPoll(*net, *server, 4711);  // a store purchase waiting for its result: the scene polls it
    ASSERT_TRUE(RunUntil(NoticeUp, 3)) << "the purchase-arrived notice";
    ASSERT_EQ(CPopupNoticeUI::m_Inst->parent(), home);
    ASSERT_NO_FATAL_FAILURE(
        SeenOverTheWindow("purchase_notice_over_other_club",
                          {{"OK", CPopupNoticeUI::m_Inst->m_pOK}, {"text", CPopupNoticeUI::m_Inst->m_pLabel}}));
    d->seconds(0.3);

    home->keyBackClicked();
    d->frames(2);
    ASSERT_FALSE(NoticeUp());
    EXPECT_EQ(CGameData::sharedGameData()->next_scene, scene) << "the key only closes the notice";
    EXPECT_EQ(CGameData::sharedGameData()->touch_lock, 1) << "the other-club popup is still open";
    ASSERT_NO_FATAL_FAILURE(TapBeside("after the back key closed the notice"));
    CloseAndTapAgain();
    net->pay_info_list.clear();
    club->buy_seq_list.clear();
}

// A monthly-item payment confirmed while the other-club popup is open: the scene base re-sends the pending
// confirmation, the answer comes back confirmed, and its box (OK and Close) is seen above the popup's window (it stood
// under it); OK closes it, the popup stays, and the home buttons beside its window stay quiet (OK cleared the touch
// lock, and the mode button then opened its panel under the popup).
TEST_F(HomeNoticeLock, TheMonthlyPaymentBoxOverTheOtherClubPopupIsSeenAboveItsWindow) {
    ASSERT_NO_FATAL_FAILURE(OpenOtherClub());
    CClubInfoManager* club = CClubInfoManager::sharedClubInfoManager();
    PollPurchasesAtOnce(*net);
    club->MonthSeq = 5120;
    net->month_item_seq = 5120;
    // diamonds, days left, mission flag, VIP-changed flag, VIP level
    server->expect(API_JQ_CS_BUY_MONTH_ITEM_RESULT)
        .body(gameserver::Bytes().s32(5120))
        .reply(API_JQ_CS_BUY_MONTH_ITEM_RESULT + 1, 0, gameserver::Bytes().s32(1300).s32(30).u8(0).s32(0).s32(3));
    ASSERT_TRUE(RunUntil(NoticeUp, 3)) << "the payment box";
    CPopupNoticeUI* box = CPopupNoticeUI::m_Inst;
    ASSERT_EQ(box->parent(), home);
    EXPECT_EQ(box->m_pLabel->string(), "Your monthly diamonds have arrived.");
    ASSERT_NO_FATAL_FAILURE(SeenOverTheWindow("month_payment_over_other_club",
                                              {{"OK", box->m_pOK}, {"Close", box->m_pClose}, {"text", box->m_pLabel}}));
    d->seconds(0.3);  // past the box's pop
    ASSERT_TRUE(d->tap(stage::TouchTarget(box->m_pOK)));
    d->frames(2);
    EXPECT_FALSE(NoticeUp());
    EXPECT_EQ(club->MonthSeq, 0);
    EXPECT_TRUE(popup->m_pMainLayer->isVisible()) << "the popup under the box is still open";
    EXPECT_EQ(CGameData::sharedGameData()->touch_lock, 1) << "the other-club popup is still open";
    ASSERT_NO_FATAL_FAILURE(TapBeside("after the payment box's OK"));
    CloseAndTapAgain();
}

// The mode panel holds the touch lock too, but the home buttons beside it are held by the open panel itself: a
// purchase notice over it closed by the back key leaves the lock cleared with the panel open, and a tap on a main
// button beside the panel only reaches the fade screen, which closes the panel (its own answer to a touch outside
// it); the button does not act.
TEST_F(HomeNoticeLock, ThePurchaseNoticeClosedByTheBackKeyOverTheModePanelLeavesTheHomeButtonsQuiet) {
    HomeTestView::FirstAttendanceShown() = true;
    Login();
    ASSERT_NE(EnterHome(), nullptr);
    ASSERT_TRUE(UntilIdle(3, true));
    ASSERT_TRUE(d->tap(stage::TouchTarget(view().ModeButton())));
    d->seconds(0.5);
    ASSERT_EQ(home->m_strOpenPopup, "Mode");
    ASSERT_EQ(CGameData::sharedGameData()->touch_lock, 1);

    CClubInfoManager* club = CClubInfoManager::sharedClubInfoManager();
    PurchaseDeliveredOnPoll(*net, *server, 4712);  // a store purchase waiting for its result: the scene polls it
    ASSERT_TRUE(RunUntil(NoticeUp, 3)) << "the purchase-arrived notice";
    d->seconds(0.3);
    home->keyBackClicked();
    d->frames(2);
    ASSERT_FALSE(NoticeUp());
    ASSERT_EQ(home->m_strOpenPopup, "Mode") << "the key only closes the notice";

    EXPECT_EQ(CGameData::sharedGameData()->touch_lock, 0);
    scene = CGameData::sharedGameData()->next_scene;
    const size_t sent = Sent().size();
    std::optional<std::pair<std::string, stage::GlPt>> seenButton;
    for (const char* name : {"Button0", "Button1", "Button2", "Menu", "VIP_Menu"}) {
        stage::LevelSprite* button = view().HomeLoader()->findSprite(name);
        if (!button || !button->isVisible() || seenButton) continue;
        if (const std::optional<stage::GlPt> at =
                seen::Beside(button->worldBoundingBox(), {view().PanelLayer(), view().ModeMenuLayer()}))
            seenButton = std::make_pair(std::string(name), *at);
    }
    ASSERT_TRUE(seenButton) << "a main button shows beside the panel";
    seen::Tap(*d, seenButton->second);
    d->seconds(0.3);
    SCOPED_TRACE(seenButton->first);
    EXPECT_EQ(CGameData::sharedGameData()->next_scene, scene) << "the button does not act";
    EXPECT_EQ(Sent().size(), sent);
    EXPECT_FALSE(NoticeUp());
    EXPECT_EQ(home->m_strOpenPopup, "") << "the fade screen closed the panel";
    net->pay_info_list.clear();
    club->buy_seq_list.clear();
}

}  // namespace
