// The connecting animation, the waiting proxy and the reconnect overlay, on scenes, against the scripted server.
#include "NetSuite.h"
#include "NetTestStage.h"

#include <algorithm>

#include "CConnectLoadingUI.h"
#include "CGameData.h"
#include "CNetProcessLayer.h"
#include "CPopupNoticeUI.h"
#include "CReconnectLayer.h"
#include "GameStrings.h"
#include "JQScene.h"
#include "stage/Clock.h"
#include "stage/Engine.h"
#include "stage/LevelSprite.h"
#include "stage/TextLabel.h"

using namespace std::chrono_literals;

using ConnectingAnimation = NetStage;

// Takes the single animation instance through its life: shown over one layer, moved to another,
// hidden, and dropped together with its parent.
TEST_F(ConnectingAnimation, ShowsMovesAndHides) {
    EnterScene(NetSuite::kPlainScene);
    auto* a = stage::Layer::create();
    auto* b = stage::Layer::create();
    g_pJqScene->addChild(a);
    g_pJqScene->addChild(b);
    CConnectLoadingUI* ui = CConnectLoadingUI::GetInstance();
    // The second argument decides whether the back layer is visible and the third becomes the z
    // order. The animation itself plays either way, as the call with false below shows.
    ui->EnableConnectLayer(a, true, 50);
    EXPECT_TRUE(ui->m_bShown);
    EXPECT_EQ(ui->parent(), a);
    EXPECT_EQ(ui->zOrder(), 50);
    ASSERT_NE(ui->m_pAniSprite, nullptr);
    EXPECT_TRUE(ui->m_pAniSprite->isAnimationLooping());
    EXPECT_TRUE(ui->m_pBackLayer->isVisible());

    ui->EnableConnectLayer(b, false, 7);  // still shown over a: moves to b
    EXPECT_EQ(ui->parent(), b);
    EXPECT_EQ(a->childCount(), 0u);
    EXPECT_FALSE(ui->m_pBackLayer->isVisible());
    EXPECT_TRUE(ui->m_pAniSprite->isVisible());

    ui->DisableConnectLayer();
    EXPECT_FALSE(ui->m_bShown);
    EXPECT_EQ(ui->parent(), nullptr);
    EXPECT_FALSE(ui->m_pAniSprite->isAnimationPlaying());
    // Sets the flag while the overlay has no parent, a state in which there is nothing to detach.
    // DisableConnectLayer has to cope with that and still clear the flag.
    ui->m_bShown = true;  // a hidden overlay: only the flag changes
    ui->DisableConnectLayer();
    EXPECT_FALSE(ui->m_bShown);

    ui->EnableConnectLayer(a, true, 1);
    // No DisableConnectLayer here: leaving the stage has to clear m_bShown by itself, or the flag
    // would claim an overlay that is no longer on screen.
    a->removeFromParent();  // off the stage with its parent
    EXPECT_FALSE(ui->m_bShown);
}

// ---- waiting proxy ---------------------------------------------------------------------------------------------

class WaitingProxy : public NetStage {
protected:
    // The base set-up comes first because entering a scene relies on the stage it prepares, and
    // the screen layer can be fetched only once g_pJqScene exists.
    void SetUp() override {
        NetStage::SetUp();
        EnterScene(NetSuite::kPlainScene);  // a screen that sends nothing on entering
        screen = g_pJqScene->GetScreenLayer();
    }
    stage::Layer* screen = nullptr;
};

// Follows a request made while closed. The proxy puts itself in the target's place, waits for the
// connection, takes the reply, and passes it on in the next frame. The target and send_ready are
// restored at that hand-over, not when the reply comes in.
TEST_F(WaitingProxy, ConnectsFirstAndHandsTheReplyOverOneFrameLater) {
    server->expect(API_JQ_CS_NOTICE).reply(API_JQ_SC_NOTICE, 0, Bytes().s32(0));
    CNetProcessLayer::Send(&target, API_JQ_CS_NOTICE, true, false);
    CNetProcessLayer* layer = CNetProcessLayer::m_Inst;
    EXPECT_EQ(layer->parent(), g_pJqScene);
    // The proxy is now the receiver, so the reply reaches it first and the screen hears nothing
    // until the hand-over.
    EXPECT_EQ(net->recv_target, layer);
    EXPECT_TRUE(layer->m_pMainLayer->isVisible());
    d->seconds(2.7);
    EXPECT_TRUE(server->ids().empty()) << "the request waits for the connection";
    // The frame whose dispatcher connects also sends and reads the reply; the screen hears it a frame later.
    int frames = 0;
    // Limited to 10 frames, so a reply that never comes fails at the assertion below instead of
    // looping for ever.
    while (!layer->m_bDone && frames < 10) {
        d->frames(1);
        ++frames;
    }
    ASSERT_TRUE(layer->m_bDone);
    EXPECT_TRUE(target.events.empty());
    // The reply is in, but sending stays off until the target has been told. A request made before
    // that is queued rather than overtaking the hand-over.
    EXPECT_FALSE(net->send_ready);
    d->frames(1);
    EXPECT_EQ(target.events, std::vector<std::string>{"recv:261"});
    EXPECT_EQ(layer->parent(), nullptr);
    EXPECT_EQ(net->recv_target, &target);
    EXPECT_TRUE(net->send_ready);
}

TEST_F(WaitingProxy, SwallowsEveryTouchAlsoWithoutThePicture) {
    for (bool picture : {true, false}) {
        server->expect(API_JQ_CS_NOTICE).pause(50ms).reply(API_JQ_SC_NOTICE, 0);
        ConnectNow();
        // Removes only "connect" and keeps the recv:261 of the first pass, because the comparison
        // after the loop expects one reply from each pass.
        target.events.erase(std::remove(target.events.begin(), target.events.end(), "connect"), target.events.end());
        CNetProcessLayer::Send(&target, API_JQ_CS_NOTICE, picture, false);
        EXPECT_EQ(CNetProcessLayer::m_Inst->m_pMainLayer->isVisible(), picture);
        // The layer is on stage until the next frame's check: a touch now reaches nothing below it.
        EXPECT_TRUE(d->tap(stage::GlPt{100, 100}));
        // The flag says only that the reply is in. The layer leaves the scene in the frame that
        // hands the reply over, and until then it keeps swallowing touches.
        EXPECT_EQ(CNetProcessLayer::m_Inst->m_bDone, true);
        d->frames(1);
        EXPECT_EQ(CNetProcessLayer::m_Inst->parent(), nullptr);
    }
    EXPECT_EQ(target.events, (std::vector<std::string>{"recv:261", "recv:261"}));
}

TEST_F(WaitingProxy, FollowUpFromTheHandOverLeavesFromTheNextPump) {
    server->expect(API_JQ_CS_NOTICE).reply(API_JQ_SC_NOTICE, 0);
    server->expect(API_JQ_CS_RECOMMEND_TEAM_NAME).reply(API_JQ_SC_RECOMMEND_TEAM_NAME, 0);
    ConnectNow();
    target.events.clear();
    // Noted inside the callback because the queue can be pumped again before the frame ends.
    // Looking at its size afterwards could miss that the request had waited.
    bool queuedWhileHeld = false;
    target.onReceive = [&](int id) {
        // Only the first reply asks for more. The callback also runs for reply 273, which must not
        // start another request.
        if (id == API_JQ_SC_NOTICE) {
            net->Send(API_JQ_CS_RECOMMEND_TEAM_NAME);
            queuedWhileHeld = net->cmd_queue.size() == 1;
        }
    };
    CNetProcessLayer::Send(&target, API_JQ_CS_NOTICE, true, false);
    d->frames(1);  // hand-over; the scene's draw hook pumps the queue in the same frame
    EXPECT_TRUE(queuedWhileHeld) << "send_ready was still off: the follow-up waited in the queue";
    d->frames(1);
    EXPECT_EQ(server->ids(), (std::vector<uint16_t>{API_JQ_CS_NOTICE, API_JQ_CS_RECOMMEND_TEAM_NAME}));
    EXPECT_EQ(target.events, (std::vector<std::string>{"recv:261", "recv:273"}));
}

// An error takes the same path as a reply: it waits in the proxy and reaches the target one frame
// later with the reply id, 261. Result -20 leaves the core idle, so the connection remains usable.
TEST_F(WaitingProxy, ErrorsArriveWithTheirCommand) {
    server->expect(API_JQ_CS_NOTICE).reply(API_JQ_SC_NOTICE, -20);
    ConnectNow();
    target.events.clear();
    CNetProcessLayer::Send(&target, API_JQ_CS_NOTICE, true, false);
    d->frames(1);
    EXPECT_EQ(target.events, std::vector<std::string>{"error:261:-20"});
    EXPECT_EQ(net->m_nState, NET_STATE_IDLE);
}

// ---- reconnect overlay -----------------------------------------------------------------------------------------

class ReconnectOverlay : public NetStage {
protected:
    void SetUp() override {
        NetStage::SetUp();
        EnterScene(NetSuite::kPlainScene);
    }
    // A first exchange, after which the server resets the connection: the next write fails.
    void BreakTheConnection() {
        // The short pause lets the client read the reply before the reset. Without it, the reset
        // could spoil the first exchange instead of the next write.
        server->expect(API_JQ_CS_NOTICE).reply(API_JQ_SC_NOTICE, 0).pause(20ms).reset();
        ConnectNow();
        ASSERT_EQ(net->Send(API_JQ_CS_NOTICE), 1);
        // Waits until the server has really dropped the connection. If the test ran on at once,
        // the next write could still succeed and no overlay would appear.
        ASSERT_TRUE(server->waitHangup(1));
        target.events.clear();
    }
    CReconnectLayer* Overlay() const { return CReconnectLayer::m_Inst; }
    // The popup instance may not exist yet, so the pointer is tested before the flag. NoticeText
    // has no such test and is to be called only once this has returned true.
    bool NoticeShown() const { return CPopupNoticeUI::m_Inst && CPopupNoticeUI::m_Inst->m_bShow; }
    std::string NoticeText() const { return CPopupNoticeUI::m_Inst->m_pLabel->string(); }
    // Runs frames until the condition holds (at most `seconds`); the seconds it took.
    double RunUntil(const std::function<bool()>& done, double seconds) {
        // Time is the stage's own, which moves on with each frame, so long waits cost little real
        // time. Reaching the limit is no failure in itself: callers must check the condition
        // afterwards. If it already holds, the result is 0.
        const double start = d->now();
        while (!done() && d->now() - start < seconds) d->frames(1);
        return d->now() - start;
    }
};

// The whole recovery in order: the write fails, the overlay takes over, the connection is made
// anew, the session is checked, and only then is the failed command sent again. The target sees
// just the reply, as if nothing had happened.
TEST_F(ReconnectOverlay, WriteFailureReconnectsChecksTheSessionAndSendsAgain) {
    BreakTheConnection();
    server->expect(API_JQ_CS_GET_USER_UIN).reply(API_JQ_SC_GET_USER_UIN, 0);
    server->expect(API_JQ_CS_RECOMMEND_TEAM_NAME).reply(API_JQ_SC_RECOMMEND_TEAM_NAME, 0, Bytes().text("Again", 64));
    EXPECT_EQ(net->Send(API_JQ_CS_RECOMMEND_TEAM_NAME), 0);
    EXPECT_EQ(net->m_nLastResult, NETERR_SEND_FAILED);
    EXPECT_TRUE(target.events.empty());
    // Send only leaves the overlay pending. It takes some frames before it stands on the scene and
    // holds the command to be repeated.
    d->seconds(0.1);
    ASSERT_NE(Overlay(), nullptr);
    EXPECT_EQ(Overlay()->parent(), g_pJqScene);
    EXPECT_EQ(CReconnectLayer::m_nReplayCmd, API_JQ_CS_RECOMMEND_TEAM_NAME);
    EXPECT_TRUE(d->tap(stage::GlPt{200, 200})) << "touches stop at the overlay";
    const double took = RunUntil([&] { return !target.events.empty(); }, 5);
    // 3.25 s in all: the overlay waits 0.5 s before it connects, then one dispatcher period of
    // 2.75 s passes.
    EXPECT_NEAR(took, 0.5 + 2.75, 0.1);
    EXPECT_EQ(target.events, std::vector<std::string>{"recv:273"});
    EXPECT_EQ(net->proposed_team_name, "Again");
    EXPECT_EQ(server->ids(),
              (std::vector<uint16_t>{API_JQ_CS_NOTICE, API_JQ_CS_GET_USER_UIN, API_JQ_CS_RECOMMEND_TEAM_NAME}));
    // One connection from the first exchange and one from the overlay, so the first attempt to
    // reconnect succeeded.
    EXPECT_EQ(server->connections(), 2);
    EXPECT_EQ(Overlay()->parent(), nullptr);
    EXPECT_EQ(net->recv_target, &target);
    EXPECT_TRUE(net->send_ready);
}

TEST_F(ReconnectOverlay, AFailedPingIsNotSentAgain) {
    BreakTheConnection();
    server->expect(API_JQ_CS_GET_USER_UIN).reply(API_JQ_SC_GET_USER_UIN, 0);
    net->Send(API_JQ_CS_PING);
    // The target is never called here, so the wait is on the overlay's own flag. The pointer is
    // tested first because the overlay does not exist until some frames after the failed send.
    RunUntil([&] { return Overlay() && Overlay()->m_bDone; }, 5);
    // Gives the overlay time to leave the scene, and a ping wrongly sent again time to show up in
    // the server's list.
    d->frames(2);
    EXPECT_EQ(server->ids(), (std::vector<uint16_t>{API_JQ_CS_NOTICE, API_JQ_CS_GET_USER_UIN}));
    EXPECT_EQ(Overlay()->parent(), nullptr);
    EXPECT_TRUE(target.events.empty());
}

// The reconnect itself works but the session is refused with -5. There is no retry in this case:
// the final popup comes up, and its OK leads through the loading scene to the title.
TEST_F(ReconnectOverlay, FailedSessionCheckEndsInTheFinalPopup) {
    BreakTheConnection();
    server->expect(API_JQ_CS_GET_USER_UIN).reply(API_JQ_SC_GET_USER_UIN, -5);
    net->Send(API_JQ_CS_RECOMMEND_TEAM_NAME);
    RunUntil([&] { return NoticeShown(); }, 5);
    ASSERT_TRUE(NoticeShown());
    EXPECT_EQ(NoticeText(), GetStringData(993003));
    EXPECT_EQ(net->m_nState, NET_STATE_CLOSED);
    EXPECT_EQ(Overlay()->parent(), g_pJqScene) << "stays until the scene changes";
    // Sending is on again although the overlay still stands, so the flag is not left off for the
    // scene that follows.
    EXPECT_TRUE(net->send_ready);
    EXPECT_TRUE(d->tap("OK"));
    EXPECT_EQ(CGameData::sharedGameData()->next_scene, JQSCENE_TITLE);
    EXPECT_EQ(g_pJqScene->GetSceneState(), JQSCENE_LOADING);
}

TEST_F(ReconnectOverlay, UnreachableServerRetriesThenAsksThenGivesUp) {
    BreakTheConnection();
    server.reset();                                   // nothing listens any more: every connect is refused
    server = std::make_unique<ScriptedGameServer>();  // (another port; the address stays the old one)
    net->Send(API_JQ_CS_RECOMMEND_TEAM_NAME);
    d->seconds(0.1);
    ASSERT_NE(Overlay(), nullptr);
    // The overlay's own start second, from which the 181 s limit is measured further down.
    const int start = Overlay()->m_nStartTime;
    // Attempt 1 after 0.5 + 2.75 s; quick retries 2 to 4 each 0.1 + 2.75 s later.
    RunUntil([&] { return Overlay()->m_nRetryCount == 1; }, 5);
    EXPECT_EQ(Overlay()->m_nRetryCount, 1);
    // The count goes from 1 to 4 here, which takes 3 x 2.85 = 8.55 s and so fits well within the
    // 12 s allowed.
    RunUntil([&] { return NoticeShown(); }, 12);
    EXPECT_EQ(Overlay()->m_nRetryCount, 4) << "three quick retries, then the question";
    ASSERT_TRUE(NoticeShown());
    EXPECT_EQ(NoticeText(), GetStringData(993008));
    EXPECT_TRUE(target.events.empty()) << "the screen only waits";

    // OK: the next attempt 1.5 s later (quick retry off), failing again into the same question.
    EXPECT_TRUE(d->tap("OK"));
    EXPECT_FALSE(NoticeShown());
    // The count runs on from 4 to 5 rather than starting over, so this failure brings the question
    // back at once without three more quick retries.
    const double took = RunUntil([&] { return Overlay()->m_nRetryCount == 5; }, 10);
    EXPECT_NEAR(took, 1.5 + 2.75, 0.1);
    EXPECT_TRUE(NoticeShown());

    // 181 s after the overlay appeared the question closes and the final popup follows 0.5 s later.
    RunUntil([&] { return !NoticeShown(); }, 200);
    EXPECT_GE(static_cast<int>(stage::Clock::nowSeconds()) - start, 181);
    d->seconds(0.55);
    ASSERT_TRUE(NoticeShown());
    EXPECT_EQ(NoticeText(), GetStringData(993003));
    EXPECT_TRUE(d->tap("OK"));
    EXPECT_EQ(g_pJqScene->GetSceneState(), JQSCENE_LOADING);
}

// The overlay keeps send_ready off for its whole life, so later requests pile up behind the failed
// one. After the hand-over the order is kept: first the repeated command (273), then the queued
// one (271).
TEST_F(ReconnectOverlay, RequestsQueuedMeanwhileWaitForTheHandOver) {
    BreakTheConnection();
    server->expect(API_JQ_CS_GET_USER_UIN).reply(API_JQ_SC_GET_USER_UIN, 0);
    server->expect(API_JQ_CS_RECOMMEND_TEAM_NAME).reply(API_JQ_SC_RECOMMEND_TEAM_NAME, 0);
    server->expect(API_JQ_CS_INFO_SERVER_ADDRESS).reply(API_JQ_SC_INFO_SERVER_ADDRESS, 0);
    net->Send(API_JQ_CS_RECOMMEND_TEAM_NAME);
    // Long enough for the overlay to be up, but before its 0.5 s wait ends, so there is no
    // connection yet.
    d->seconds(0.2);
    net->Send(API_JQ_CS_INFO_SERVER_ADDRESS);  // the waiting screen sends more meanwhile: queued
    EXPECT_EQ(net->cmd_queue.size(), 1u);
    RunUntil([&] { return target.events.size() == 2; }, 6);
    EXPECT_EQ(target.events, (std::vector<std::string>{"recv:273", "recv:271"}));
    EXPECT_EQ(server->ids(), (std::vector<uint16_t>{API_JQ_CS_NOTICE, API_JQ_CS_GET_USER_UIN,
                                                    API_JQ_CS_RECOMMEND_TEAM_NAME, API_JQ_CS_INFO_SERVER_ADDRESS}));
}
