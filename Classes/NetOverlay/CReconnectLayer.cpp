/*
 * Runs the recovery as a chain of delayed steps and polled results. Entering the scene starts the
 * clock and, after a short delay, Reconnect; a connection leads to the session check, whose
 * outcome the receive callbacks record and CheckProcess acts on. Success gives recv_target back to
 * the waiting screen and repeats its request. Connect failures go round through OnNetConnectError,
 * by quick retries and then the user's OK, until the time is up and the final popup sends the game
 * to the title.
 */
#include "CReconnectLayer.h"

#include "UiConventions.h"
#include "JqStaticInstance.h"

#include "CGameData.h"
#include "CPopupNoticeUI.h"
#include "CYvNet.h"
#include "JQScene.h"
#include "JqHelpers.h"
#include "JqSound.h"
#include "stage/Actions.h"
#include "stage/Clock.h"
#include "stage/Engine.h"
#include "stage/LevelLoader.h"
#include "stage/LevelSprite.h"
#include "stage/Scene.h"
#include "stage/TouchRouter.h"

CReconnectLayer* CReconnectLayer::m_Inst = nullptr;
uint16_t CReconnectLayer::m_nReplayCmd = 0;

namespace {

constexpr const char* kLevelFile = "Levels/Connect.plhs";
constexpr int kAboveAllZ = 100000;  // above every screen's popups and its toast

void ResetButtonFrame(stage::TouchRecord* record) {
    if (stage::LevelSprite* button = record ? record->levelSprite() : nullptr) button->setFrame(0);
}

}  // namespace

CReconnectLayer* CReconnectLayer::GetInstance() {
    return JqStaticInstance(m_Inst, [] { m_nReplayCmd = 0; });
}

CReconnectLayer::CReconnectLayer() = default;

CReconnectLayer::~CReconnectLayer() {
    if (m_pLoader) m_pLoader->release();
}

int CReconnectLayer::Now() {
    return static_cast<int>(stage::Clock::nowSeconds());
}

void CReconnectLayer::After(double seconds, void (CReconnectLayer::*step)()) {
    runAction(stage::act::sequence({stage::act::delay(seconds), stage::act::callFunc(this, step)}));
}

void CReconnectLayer::AddLayer(uint16_t id, bool sendFlag, bool quickRetry) {
    CYvNet* net = CYvNet::getInstance();
    // A failure of the overlay's own session check keeps the screen that waits and the request it waits for.
    if (net->recv_target != this) m_pPrevTarget = net->recv_target;
    // The overlay's own session check can fail to be written too and arrive here as 544. If
    // request 700 was being recovered, 700 stays stored and is the one repeated; 544 is stored
    // only when nothing else is.
    if (id != API_JQ_CS_GET_USER_UIN || m_nReplayCmd == 0) m_nReplayCmd = id;
    m_bSendFlag = sendFlag;
    m_bQuickRetry = quickRetry;
    m_nRetryCount = 0;
    // The retry question writes the lock; its OK gives back what the screen under the overlay holds (a popup
    // that keeps that screen quiet by the lock alone is still open when the connection returns).
    if (!parent()) m_bLockBelow = CGameData::sharedGameData()->touch_lock != 0;
    ShowLayer();
}

void CReconnectLayer::ShowLayer() {
    stage::Scene* running = stage::Engine::shared().runningScene();
    if (m_pLoader) {
        // An overlay already on a scene is taken off and added again, so that onEnter runs afresh
        // and resets the result, the start time and the first attempt.
        if (parent()) RemoveLayer();
        if (running) running->addChild(this, kSceneZ);
        return;
    }
    m_pLoader = stage::LevelLoader::create(kLevelFile);
    m_pLoader->addObjects(this);
    stage::LevelSprite* ani = m_pLoader->sprite("Ani");
    ani->setAnimationLoop(true);
    ani->restartAnimation();
    ani->scheduleUpdate();
    setTouchEnabled(true);
    if (running) running->addChild(this, kSceneZ);
}

void CReconnectLayer::RemoveLayer() {
    // The waiting screen gets recv_target back even when the overlay is no longer attached, hence
    // the parent test comes after this line.
    CYvNet::getInstance()->recv_target = m_pPrevTarget;
    if (!parent()) return;
    // The instance is kept for the next show, so its timers are stopped by hand.
    unschedule(stage::TimerKey(&CReconnectLayer::CheckProcess));
    unschedule(stage::TimerKey(&CReconnectLayer::CheckPopupProcess));
    removeFromParent(false);
}

void CReconnectLayer::onEnter() {
    stage::Layer::onEnter();
    m_bDone = false;
    m_bSuccess = false;
    m_nErrorCode = 0;
    m_nStartTime = Now();
    After(kFirstAttemptDelay, &CReconnectLayer::Reconnect);
}

void CReconnectLayer::onExit() {
    stage::Layer::onExit();
}

void CReconnectLayer::Reconnect() {
    schedule(&CReconnectLayer::CheckProcess, 0);
    CYvNet* net = CYvNet::getInstance();
    net->recv_target = this;
    net->Connect(NET_LINK_NONE);
}

void CReconnectLayer::OnNetConnect() {
    // A new connection alone does not restore the session. The failed request waits until
    // CheckProcess sees the reply to this check.
    CYvNet::getInstance()->Send(API_JQ_CS_GET_USER_UIN, false);
}

void CReconnectLayer::OnNetReceive(int replyId) {
    m_bDone = true;
    m_bSuccess = true;
    m_nRecvCmd = replyId;
    m_nErrorCode = 0;
    CYvNet::getInstance()->send_ready = false;
}

void CReconnectLayer::OnNetError(int cmd, int code) {
    m_bDone = true;
    m_bSuccess = false;
    m_nRecvCmd = cmd;
    m_nErrorCode = code;
    CYvNet::getInstance()->send_ready = false;
}

void CReconnectLayer::OnNetConnectError(int) {
    // The count before this failure decides: 0, 1 and 2 retry after 0.1 s, and the fourth failure
    // sees 3 and asks the user. Only AddLayer resets the count, so a failure after the user's OK
    // asks again at once.
    const int earlier = m_nRetryCount++;
    CYvNet::getInstance()->Disconnect(false);
    if (earlier < kQuickRetries) {
        After(kQuickRetryDelay, &CReconnectLayer::Reconnect);
        return;
    }
    // Times are whole seconds: at 180 the question is still offered, from 181 on the final popup
    // follows. CheckPopupProcess uses the same limit for a question left unanswered.
    if (Now() - m_nStartTime <= kAskSeconds) {
        CPopupNoticeUI::GetInstance()->ShowOKPopup(this, kRetryText, this, &CReconnectLayer::ClosePopupReconnect, true,
                                                   kAboveAllZ, false);
        schedule(&CReconnectLayer::CheckPopupProcess, 1.0);
        return;
    }
    unschedule(stage::TimerKey(&CReconnectLayer::CheckPopupProcess));
    CPopupNoticeUI::GetInstance()->DisablePopUp(false);
    After(kFinalPopupDelay, &CReconnectLayer::WorkLayerSecond);
}

void CReconnectLayer::ClosePopupReconnect(stage::TouchRecord* record) {
    ResetButtonFrame(record);
    if (!IsTouchInside(record)) return;
    CPopupNoticeUI::GetInstance()->DisablePopUp(m_bLockBelow);
    After(m_bQuickRetry ? kQuickRetryDelay : kSlowRetryDelay, &CReconnectLayer::Reconnect);
    JqPlaySound(UI_SOUND_CLICK, false, SOUND_TYPE_EFFECT);
}

void CReconnectLayer::CheckPopupProcess(float) {
    if (Now() - m_nStartTime < kAskSeconds + 1) return;
    unschedule(stage::TimerKey(&CReconnectLayer::CheckPopupProcess));
    CPopupNoticeUI::GetInstance()->DisablePopUp(false);
    After(kFinalPopupDelay, &CReconnectLayer::WorkLayerSecond);
}

void CReconnectLayer::WorkLayer() {
    CPopupNoticeUI::GetInstance()->ShowOKPopup(this, kRetryText, this, &CReconnectLayer::ClosePopupReconnect, true,
                                               kAboveAllZ, false);
    m_nStartTime = Now();
    schedule(&CReconnectLayer::CheckPopupProcess, 1.0);
}

void CReconnectLayer::WorkLayerSecond() {
    CPopupNoticeUI::GetInstance()->ShowOKPopup(this, kFinalText, this, &CReconnectLayer::ClosePopupNetDisconnect, true,
                                               kAboveAllZ, false);
}

// Only a release inside the button leaves for the title. The title is stored as next_scene before
// the state changes to the loading scene, and prev_scene takes the old next_scene before that is
// overwritten.
void CReconnectLayer::ClosePopupNetDisconnect(stage::TouchRecord* record) {
    ResetButtonFrame(record);
    if (!IsTouchInside(record)) return;
    CPopupNoticeUI::GetInstance()->DisablePopUp(false);
    JqPlaySound(UI_SOUND_CLICK, false, SOUND_TYPE_EFFECT);
    if (CGameData* data = CGameData::sharedGameData()) {
        data->prev_scene = data->next_scene;
        data->next_scene = JQSCENE_TITLE;
    }
    if (g_pJqScene) g_pJqScene->SetState(JQSCENE_LOADING);
}

void CReconnectLayer::CheckProcess(float) {
    if (!m_bDone) return;
    CYvNet* net = CYvNet::getInstance();
    // The receive callbacks turned sending off when the result came; it is turned on again before
    // either branch goes on, including the one that repeats the request.
    net->send_ready = true;
    // An error at this stage gets no further retry: the connection is dropped and the final popup
    // opens directly.
    if (!m_bSuccess) {
        net->Disconnect(false);
        unschedule(stage::TimerKey(&CReconnectLayer::CheckProcess));
        CPopupNoticeUI::GetInstance()->DisablePopUp(false);
        WorkLayerSecond();
        return;
    }
    if (m_nRecvCmd == API_JQ_SC_GET_USER_UIN) {
        // A ping is not repeated, as the session check has already been answered over the new
        // connection. For other requests recv_target is switched before Send, so that the reply
        // reaches the waiting screen and not this overlay.
        if (m_nReplayCmd != API_JQ_CS_PING) {
            net->recv_target = m_pPrevTarget;
            m_bDone = false;
            m_bSuccess = false;
            net->Send(m_nReplayCmd, m_bSendFlag);
        }
        unschedule(stage::TimerKey(&CReconnectLayer::CheckProcess));
        RemoveLayer();
        return;
    }
    // A reply other than the session check's is passed on to the waiting screen as its own.
    if (m_pPrevTarget) m_pPrevTarget->OnNetReceive(m_nRecvCmd);
    unschedule(stage::TimerKey(&CReconnectLayer::CheckProcess));
    RemoveLayer();
}

void CReconnectLayer::registerTouch() {
    stage::TouchRouter::shared().addTargeted(this, kTouchPriority, true);
}

bool CReconnectLayer::touchBegan(stage::Touch*) {
    return true;
}

void CReconnectLayer::touchMoved(stage::Touch*) {}
void CReconnectLayer::touchEnded(stage::Touch*) {}
void CReconnectLayer::touchCancelled(stage::Touch*) {}
