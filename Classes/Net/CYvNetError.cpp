// The error policy: every failure of the game connection ends in CYvNet::OnError, which decides per code whether
// the connection closes, whether the receive target is told and which network popup opens (back to the title,
// the end of the application, or the reconnect overlay), and the hand-over of delivered purchases. The scenes and
// popups are reached through CNetScreenRole.
#include <cstdio>

#include "CNetScreenRole.h"
#include "CYkRecvTarget.h"
#include "CYvNet.h"
#include "MC_net.h"
#include "stage/Clock.h"
#include "stage/Scheduler.h"

namespace {

enum eNetErrorRoute {
    ROUTE_TITLE,      // popup to the title 0.5 s later while a scene exists, else the target is told
    ROUTE_EXIT,       // exit popup 0.5 s later while a scene exists, else the target is told
    ROUTE_RECONNECT,  // the reconnect overlay 0.1 s later; the target is not told
    ROUTE_TARGET,     // a screen's own result: the target is told
};

struct tagNetErrorRule {
    int lo, hi;  // codes lo..hi
    bool disconnect;
    eNetErrorRoute route;
    int textId;  // popup text
};

constexpr tagNetErrorRule kNetErrorRules[] = {
    {NETERR_SESSION_EXPIRED, NETERR_SESSION_EXPIRED, true, ROUTE_TITLE, 993002},
    {NETERR_CONNECT_FAILED, NETERR_NO_NETWORK, true, ROUTE_TITLE, 993004},
    {NETERR_RECV_CALLBACK, NETERR_RECV_FAILED, false, ROUTE_TITLE, 993003},  // the core has closed it already
    {NETERR_SEND_CALLBACK, NETERR_SEND_FAILED, true, ROUTE_RECONNECT, 0},
    {-47, -47, true, ROUTE_EXIT, 991010},
    {-43, -43, true, ROUTE_EXIT, 991009},
    {-7, -6, true, ROUTE_EXIT, 991006},
    {-2, -1, false, ROUTE_TITLE, 993003},
    {-77, -48, false, ROUTE_TARGET, 0},
    {-46, -46, false, ROUTE_TARGET, 0},
    {-42, -32, false, ROUTE_TARGET, 0},
    {-30, -8, false, ROUTE_TARGET, 0},
    {-5, -3, false, ROUTE_TARGET, 0},
};

// Every other code: the title popup while a scene exists (after closing), else only the target is told.
constexpr int kOtherCodeText = 993003;

constexpr double kPopupDelay = 0.5;      // s, title and exit popups
constexpr double kReconnectDelay = 0.1;  // s

const char* const kStepNames[] = {"ShowPopupGoTitle", "ShowPopupExit", "ShowPopupReconnect"};

const tagNetErrorRule* FindRule(int code) {
    for (const tagNetErrorRule& r : kNetErrorRules)
        if (code >= r.lo && code <= r.hi) return &r;
    return nullptr;
}

CNetScreenRole* g_screenRole = nullptr;

// The popup steps run on a plain object that is never attached: a detached notice popup is a paused target, and
// a step scheduled on it would wait for the next notice to be shown.
stage::Object* PopupStepTarget() {
    static stage::Object* target = [] {
        auto* o = new stage::Object();
        o->markStatic();
        return o;
    }();
    return target;
}

}  // namespace

CNetScreenRole* CNetScreenRole::Installed() {
    return g_screenRole;
}

void CNetScreenRole::Install(CNetScreenRole* role) {
    g_screenRole = role;
}

void CYvNet::OnError(int cmd, int code) {
    MC_knlPrintk("[ERROR] nCMD= 0x%X - Invalid Ack= %d\r\n", cmd, code);
    mission_flg = false;
    daily_mission_flg = false;

    if (cmd == API_JQ_SC_GET_USER_UIN) {
        Disconnect(false);
        NotifyError(cmd, code);
        return;
    }
    if (g_screenRole && g_screenRole->SimulatedMatchRunning()) {
        // A simulated match goes on; its screens find the connection closed when they next send.
        Disconnect(false);
        return;
    }

    const bool scene = HasScene();
    const tagNetErrorRule* rule = FindRule(code);
    if (!rule) {
        if (!scene) {
            NotifyError(cmd, code);
            return;
        }
        Disconnect(false);
        net_popup_text_id = kOtherCodeText;
        SchedulePopupStep(CYvNet::NET_POPUP_GO_TITLE, kPopupDelay);
        return;
    }
    if (rule->disconnect) Disconnect(false);
    switch (rule->route) {
        case ROUTE_RECONNECT:
            SchedulePopupStep(CYvNet::NET_POPUP_RECONNECT, kReconnectDelay);
            break;
        case ROUTE_TARGET:
            NotifyError(cmd, code);
            break;
        case ROUTE_TITLE:
        case ROUTE_EXIT:
            if (!scene) {
                NotifyError(cmd, code);
                break;
            }
            net_popup_text_id = rule->textId;
            SchedulePopupStep(rule->route == ROUTE_TITLE ? CYvNet::NET_POPUP_GO_TITLE : CYvNet::NET_POPUP_EXIT,
                              kPopupDelay);
            break;
    }
}

void CYvNet::OnConnectError(int code) {
    if (g_screenRole && g_screenRole->ReconnectShowing()) {
        if (recv_target) recv_target->OnNetConnectError(code);
        return;
    }
    OnError(0, code);
}

bool CYvNet::HasScene() const {
    return g_screenRole && g_screenRole->HasScene();
}

void CYvNet::SchedulePopupStep(int which, double delay) {
    static void (CYvNet::*const kSteps[])(float) = {&CYvNet::ShowPopupGoTitle, &CYvNet::ShowPopupExit,
                                                    &CYvNet::ShowPopupReconnect};
    void (CYvNet::*step)(float) = kSteps[which];
    // A step already pending is not added again; it shows the text set last.
    stage::Scheduler::shared().schedule(
        PopupStepTarget(), stage::TimerKey(kStepNames[which]),
        [step](float dt) {
            if (CYvNet* net = CYvNet::Peek()) (net->*step)(dt);
        },
        delay, stage::kRepeatForever, 0, false);
    stage::Scheduler::shared().resumeTarget(PopupStepTarget());
}

bool CYvNet::IsPopupStepPending(int which) {
    return stage::Scheduler::shared().isScheduled(PopupStepTarget(), stage::TimerKey(kStepNames[which]));
}

void CYvNet::ShowPopupGoTitle(float) {
    if (recv_target && !(g_screenRole && g_screenRole->TitleRunning())) recv_target->OnNetError(0, -1);
    if (g_screenRole) g_screenRole->ShowGoTitlePopup(net_popup_text_id);
    stage::Scheduler::shared().unschedule(PopupStepTarget(), stage::TimerKey(kStepNames[CYvNet::NET_POPUP_GO_TITLE]));
}

void CYvNet::ShowPopupExit(float) {
    if (g_screenRole && !g_screenRole->ShowExitPopup(net_popup_text_id)) return;  // a transition: again in 0.5 s
    stage::Scheduler::shared().unschedule(PopupStepTarget(), stage::TimerKey(kStepNames[CYvNet::NET_POPUP_EXIT]));
}

void CYvNet::ShowPopupReconnect(float) {
    if (g_screenRole && !g_screenRole->ShowReconnect(last_send_cmd)) return;  // again in 0.1 s
    stage::Scheduler::shared().unschedule(PopupStepTarget(), stage::TimerKey(kStepNames[CYvNet::NET_POPUP_RECONNECT]));
}

void CYvNet::ShowPopupNetError() {
    net_popup_text_id = 993004;
    SchedulePopupStep(CYvNet::NET_POPUP_EXIT, kPopupDelay);
}

void CYvNet::CheckItemResult() {
    // The delivered purchases still to be credited on screen, not the numbers still open with the store: an open
    // number alone has nothing to show, and restamping the re-send clock for it would postpone its re-sends.
    if (!recv_target || pay_info_list.empty()) return;
    if (g_screenRole && !g_screenRole->RunningSceneTakesPurchaseResults()) return;
    recv_target->OnNetReceive(API_JQ_SC_BUY_ITEM_RESULT);
    pay_retry_time = static_cast<int32_t>(stage::Clock::nowSeconds());
}
