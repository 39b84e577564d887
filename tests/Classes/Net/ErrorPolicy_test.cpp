// The error policy with scenes: every code to its popup (or to the screen), the popups' OK roads, the silent
// match scene, and the same codes before any scene exists.
#include "NetSuite.h"
#include "NetTestStage.h"

#include "CGameData.h"
#include "CPopupNoticeUI.h"
#include "CReconnectLayer.h"
#include "GameWiring.h"
#include "JQSceneTable.h"
#include "PlatformGameRole.h"
#include "GameStrings.h"
#include "JQScene.h"
#include "stage/Engine.h"
#include "stage/TextLabel.h"

namespace {

// What a code leads to with a plain scene on stage. NONE hands the error to the receive target;
// TITLE and EXIT raise the same notice popup after a delay, but TITLE also sends the target a
// generic error once the popup is up; RECONNECT raises the reconnect layer and leaves the target
// unnotified.
enum ePopup { NONE, TITLE, EXIT, RECONNECT };

// `closes` is the connection state expected right after OnError on an idle connection. `text` is
// the string id of the notice, 0 where no notice is expected.
struct PolicyCase {
    int code;
    bool closes;
    ePopup popup;
    int text;
};

// One row per range edge of the table.
const PolicyCase kCases[] = {
    {NETERR_SESSION_EXPIRED, true, TITLE, 993002},
    {NETERR_CONNECT_FAILED, true, TITLE, 993004},
    {NETERR_NO_NETWORK, true, TITLE, 993004},
    {NETERR_RECV_CALLBACK, false, TITLE, 993003},
    {NETERR_RECV_FAILED, false, TITLE, 993003},
    {NETERR_SEND_CALLBACK, true, RECONNECT, 0},
    {NETERR_SEND_FAILED, true, RECONNECT, 0},
    {-47, true, EXIT, 991010},
    {-43, true, EXIT, 991009},
    {-7, true, EXIT, 991006},
    {-6, true, EXIT, 991006},
    {-2, false, TITLE, 993003},
    {-1, false, TITLE, 993003},
    {-77, false, NONE, 0},
    {-48, false, NONE, 0},
    {-46, false, NONE, 0},
    {-42, false, NONE, 0},
    {-32, false, NONE, 0},
    {-30, false, NONE, 0},
    {-20, false, NONE, 0},
    {-8, false, NONE, 0},
    {-5, false, NONE, 0},
    {-3, false, NONE, 0},
    {-31, true, TITLE, 993003},  // codes the table does not list
    {-44, true, TITLE, 993003},
    {-78, true, TITLE, 993003},
    {-4, false, NONE, 0},
};

}  // namespace

class ErrorPolicy : public NetStage {
protected:
    // Empty when no popup instance or label exists, so a comparison with a real text fails instead
    // of dereferencing null.
    std::string NoticeText() const {
        CPopupNoticeUI* p = CPopupNoticeUI::m_Inst;
        return p && p->m_pLabel ? p->m_pLabel->string() : std::string();
    }
    bool NoticeShown() const { return CPopupNoticeUI::m_Inst && CPopupNoticeUI::m_Inst->m_bShow; }
    // The quit through the platform bridge: the engine ended and the Java shell asked to close the activity.
    bool Quit() const { return stage::Engine::shared().isEnded() && d->java().callsTo("appDestroy").size() == 1; }
};

// Runs each row on a freshly reset stage with a live connection, so neither a pending popup nor a
// closed state carries over from the row before.
TEST_F(ErrorPolicy, EveryCodeWithASceneOnStage) {
    for (const PolicyCase& c : kCases) {
        SCOPED_TRACE("code " + std::to_string(c.code));
        EnterScene(NetSuite::kPlainScene);
        ConnectNow();
        ASSERT_EQ(net->m_nState, NET_STATE_IDLE);
        target.events.clear();
        // Both flags start true so that the check below proves OnError clears them, whatever the
        // code and whether or not the connection closes.
        net->mission_flg = net->daily_mission_flg = true;
        net->OnError(API_JQ_SC_NOTICE, c.code);
        EXPECT_FALSE(net->mission_flg || net->daily_mission_flg);
        // Compares both ways: -47 must close the connection, and a row such as -2 fails if it
        // does.
        EXPECT_EQ(net->m_nState == NET_STATE_CLOSED, c.closes);
        if (c.popup == NONE) {
            EXPECT_EQ(target.events, std::vector<std::string>{"error:261:" + std::to_string(c.code)});
            // A full second outlasts the popup's half-second delay, so a notice raised late by
            // mistake would still be caught.
            d->seconds(1);
            EXPECT_FALSE(NoticeShown());
        } else if (c.popup == RECONNECT) {
            EXPECT_TRUE(target.events.empty());
            // The layer is not created inside OnError: the step is first pending, then a tenth of
            // a second of frames consumes it and puts the layer on the current scene.
            EXPECT_TRUE(CYvNet::IsPopupStepPending(CYvNet::NET_POPUP_RECONNECT));
            d->seconds(0.1);
            EXPECT_FALSE(CYvNet::IsPopupStepPending(CYvNet::NET_POPUP_RECONNECT));
            ASSERT_NE(CReconnectLayer::m_Inst, nullptr);
            EXPECT_EQ(CReconnectLayer::m_Inst->parent(), g_pJqScene);
        } else {
            EXPECT_TRUE(target.events.empty()) << "the target hears nothing before the popup";
            EXPECT_EQ(CYvNet::net_popup_text_id, c.text);
            // 0.45 s and then 0.1 s more bracket the half-second delay: still hidden at 0.45,
            // shown by 0.55.
            d->seconds(0.45);
            EXPECT_FALSE(NoticeShown()) << "0.5 s later, not before";
            d->seconds(0.1);
            ASSERT_TRUE(NoticeShown());
            EXPECT_EQ(NoticeText(), GetStringData(c.text));
            if (c.popup == TITLE)
                EXPECT_EQ(target.events, std::vector<std::string>{"error:0:-1"}) << "the screen stops waiting";
            else
                EXPECT_TRUE(target.events.empty());
        }
        // The reset takes the stage down, so the wiring, the net pointer, the server list and the
        // receive target are all set up again for the next row. The scripted server is kept, and
        // its address is reused.
        net->Disconnect(false);
        d->reset();
        GameWiring::InstallAll();
        net = CYvNet::getInstance();
        net->SetServerList(server->address().c_str(), "", "", -1);
        net->recv_target = &target;
    }
}

// With no scene to carry a popup, the rows that expect TITLE or EXIT reach the target too, with
// their own command and code rather than the generic 0 and -1. No reset is needed between rows
// because nothing is connected or shown.
TEST_F(ErrorPolicy, WithoutASceneEveryCodeButAWriteFailureReachesTheTarget) {
    for (const PolicyCase& c : kCases) {
        target.events.clear();
        net->OnError(API_JQ_SC_NOTICE, c.code);
        if (c.popup == RECONNECT)
            EXPECT_TRUE(target.events.empty()) << c.code;
        else
            EXPECT_EQ(target.events, std::vector<std::string>{"error:261:" + std::to_string(c.code)}) << c.code;
    }
    // One wait after the loop covers the delays of all rows together.
    d->seconds(1);
    EXPECT_FALSE(NoticeShown());
}

// Code -5 leaves the connection open when it comes with a notice reply, as its table row says;
// with the session-check reply it closes it, and the target still hears the code.
TEST_F(ErrorPolicy, SessionCheckFailuresGoToTheTargetAndTheMatchIsLeftAlone) {
    EnterScene(NetSuite::kPlainScene);
    ConnectNow();
    net->OnError(API_JQ_SC_GET_USER_UIN, -5);
    EXPECT_EQ(target.events.back(), "error:545:-5");
    EXPECT_EQ(net->m_nState, NET_STATE_CLOSED);

    EnterScene(JQSCENE_SIMUL);
    ConnectNow();
    target.events.clear();
    // On a plain scene the first error would raise the title popup and the second would reach the
    // target. In the match scene both stay silent, yet the connection ends closed.
    net->OnError(0, NETERR_RECV_FAILED);
    net->OnError(API_JQ_SC_NOTICE, -20);
    EXPECT_TRUE(target.events.empty());
    EXPECT_EQ(net->m_nState, NET_STATE_CLOSED);
    d->seconds(1);
    EXPECT_FALSE(NoticeShown());
    EXPECT_FALSE(CYvNet::IsPopupStepPending(CYvNet::NET_POPUP_GO_TITLE));
}

TEST_F(ErrorPolicy, ReadTimeOutPopupLeadsThroughTheLoadingSceneToTheTitle) {
    EnterScene(NetSuite::kPlainScene);
    // The 600 ms pause exceeds the suite's 250 ms socket time-out, so the read fails within Send
    // and the state is already closed when it returns.
    server->expect(API_JQ_CS_NOTICE).pause(std::chrono::milliseconds(600));
    ConnectNow();
    net->Send(API_JQ_CS_NOTICE);
    EXPECT_EQ(net->m_nState, NET_STATE_CLOSED);
    d->seconds(0.55);
    ASSERT_TRUE(NoticeShown());
    EXPECT_EQ(NoticeText(), GetStringData(993003));
    // A known next scene makes the OK handler's move visible: HOME becomes the previous scene and
    // TITLE the next, while the loading scene runs in between.
    CGameData::sharedGameData()->next_scene = JQSCENE_HOME;
    EXPECT_TRUE(d->tap("OK"));
    EXPECT_FALSE(NoticeShown());
    EXPECT_EQ(CGameData::sharedGameData()->prev_scene, JQSCENE_HOME);
    EXPECT_EQ(CGameData::sharedGameData()->next_scene, JQSCENE_TITLE);
    ASSERT_NE(g_pJqScene, nullptr);
    EXPECT_EQ(g_pJqScene->GetSceneState(), JQSCENE_LOADING);
}

TEST_F(ErrorPolicy, ExitPopupEndsTheApplication) {
    EnterScene(NetSuite::kPlainScene);
    server->expect(API_JQ_CS_NOTICE).reply(API_JQ_SC_NOTICE, -47);
    ConnectNow();
    net->Send(API_JQ_CS_NOTICE);
    d->seconds(0.55);
    ASSERT_TRUE(NoticeShown());
    EXPECT_EQ(NoticeText(), GetStringData(991010));
    EXPECT_FALSE(Quit());
    EXPECT_TRUE(d->tap("OK"));
    EXPECT_TRUE(Quit());
}

// -43 alone would show 991009; after -47 the single pending step shows 991010.
TEST_F(ErrorPolicy, ExitPopupWaitsForATransitionAndShowsTheLastText) {
    EnterScene(NetSuite::kPlainScene);
    net->OnError(API_JQ_SC_NOTICE, -43);
    net->OnError(API_JQ_SC_NOTICE, -47);  // a pending step is not added twice; it shows the text set last
    // A scene switch in progress: the current scene is not yet the running one.
    stage::Ref<JQScene> next = stage::Ref<JQScene>::adopt(JQSceneTable::Create(JQSCENE_FRIEND));
    // `next` holds the reference, so the raw global stays valid while the scene is current but not
    // yet running.
    g_pJqScene = next.get();
    d->seconds(1.2);
    EXPECT_FALSE(NoticeShown()) << "waits until the current scene runs";
    next->runScene();
    d->seconds(1.2);
    ASSERT_TRUE(NoticeShown());
    EXPECT_EQ(NoticeText(), GetStringData(991010));
    // The popup must hang under the new scene, not the one that was running when the errors came.
    EXPECT_EQ(CPopupNoticeUI::m_Inst->parent()->parent(), next.get());
}

// Text 993004 also belongs to connection failures that lead to the title; raised from here, its OK
// ends the application instead.
TEST_F(ErrorPolicy, NetworkErrorFromThePlatformShowsTheExitPopup) {
    EnterScene(NetSuite::kPlainScene);
    PlatformGameRole::ShowPopupNetError();
    d->seconds(0.55);
    ASSERT_TRUE(NoticeShown());
    EXPECT_EQ(NoticeText(), GetStringData(993004));
    EXPECT_FALSE(Quit());
    EXPECT_TRUE(d->tap("OK"));
    EXPECT_TRUE(Quit());
}
