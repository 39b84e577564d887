/*
 * Carries one request from a screen to the connection and its result back. SendNetPacket stores
 * the request, and attaching the layer to the scene starts it: onEnter takes over recv_target,
 * then sends at once or connects first and sends from OnNetConnect. The receive callbacks merely
 * record the outcome. CheckDoneNetPacket polls for it, detaches the layer and calls the screen.
 */
#include "CNetProcessLayer.h"

#include "JqStaticInstance.h"

#include "CYvNet.h"
#include "JQScene.h"
#include "stage/LevelLoader.h"
#include "stage/Log.h"
#include "stage/TouchRouter.h"

CNetProcessLayer* CNetProcessLayer::m_Inst = nullptr;

namespace {

constexpr const char* kLevelFile = "Levels/Connect.plhs";

}  // namespace

CNetProcessLayer* CNetProcessLayer::GetInstance() {
    return JqStaticInstance(m_Inst);
}

void CNetProcessLayer::Send(CYkRecvTarget* target, uint16_t id, bool showLayer, bool sendFlag) {
    GetInstance()->SendNetPacket(target, id, showLayer, sendFlag);
}

CNetProcessLayer::CNetProcessLayer() = default;

CNetProcessLayer::~CNetProcessLayer() {
    if (m_pLoader) m_pLoader->release();
}

void CNetProcessLayer::SendNetPacket(CYkRecvTarget* target, uint16_t id, bool showLayer, bool sendFlag) {
    m_pTarget = target;
    m_nCmd = id;
    m_bShowLayer = showLayer;
    m_bSendFlag = sendFlag;
    ShowNetProcessLayer();
}

void CNetProcessLayer::ShowNetProcessLayer() {
    // Without a scene the layer is not attached, so onEnter does not run: nothing is sent and the
    // target gets no callback.
    if (!g_pJqScene) {
        stage::log("CNetProcessLayer: no current scene for request %d", m_nCmd);
        return;
    }
    if (m_pLoader) {
        // The layer may still be attached from an earlier request. It has to come off first,
        // because entering the scene again is what starts the new request.
        removeNetProcessLayer();
        m_pMainLayer->setVisible(m_bShowLayer);
        g_pJqScene->addChild(this, kSceneZ);
        return;
    }
    m_pLoader = stage::LevelLoader::create(kLevelFile);
    m_pLoader->addObjects(this);
    m_pMainLayer = m_pLoader->layer("MAIN_LAYER");
    m_pMainLayer->setVisible(m_bShowLayer);
    setTouchEnabled(true);
    g_pJqScene->addChild(this, kSceneZ);
}

void CNetProcessLayer::removeNetProcessLayer() {
    CYvNet::getInstance()->recv_target = m_pTarget;
    if (parent()) removeFromParent(false);
}

void CNetProcessLayer::onEnter() {
    stage::Layer::onEnter();
    // Clears the previous outcome before the timer and the request start; a leftover m_bDone would
    // be handed over as this request's result.
    m_bDone = false;
    m_bSuccess = false;
    m_nErrorCode = 0;
    schedule(&CNetProcessLayer::CheckDoneNetPacket, 0);
    CYvNet* net = CYvNet::getInstance();
    net->recv_target = this;
    if (net->m_nState == NET_STATE_IDLE)
        net->Send(static_cast<uint16_t>(m_nCmd), m_bSendFlag);
    else
        net->Connect(NET_LINK_NONE);
}

void CNetProcessLayer::onExit() {
    stage::Layer::onExit();
}

void CNetProcessLayer::CheckDoneNetPacket(float) {
    if (!m_bDone) return;
    // The timer and the layer go before the target is called, since its callback may start another
    // request through this same instance. Done afterwards, these two steps would stop that
    // request's polling and detach its layer.
    unschedule(stage::TimerKey(&CNetProcessLayer::CheckDoneNetPacket));
    removeNetProcessLayer();
    if (m_pTarget) {
        if (m_bSuccess)
            m_pTarget->OnNetReceive(m_nCmd);
        else
            m_pTarget->OnNetError(m_nCmd, m_nErrorCode);
    }
    CYvNet::getInstance()->send_ready = true;
}

void CNetProcessLayer::registerTouch() {
    stage::TouchRouter::shared().addTargeted(this, kTouchPriority, true);
}

bool CNetProcessLayer::touchBegan(stage::Touch*) {
    return true;
}

void CNetProcessLayer::touchMoved(stage::Touch*) {}
void CNetProcessLayer::touchEnded(stage::Touch*) {}
void CNetProcessLayer::touchCancelled(stage::Touch*) {}

void CNetProcessLayer::OnNetConnect() {
    CYvNet* net = CYvNet::getInstance();
    net->recv_target = this;
    net->Send(static_cast<uint16_t>(m_nCmd), m_bSendFlag);
}

void CNetProcessLayer::OnNetConnectError(int) {}

void CNetProcessLayer::OnNetReceive(int replyId) {
    m_bDone = true;
    CYvNet::getInstance()->send_ready = false;
    m_bSuccess = true;
    m_nCmd = replyId;
    m_nErrorCode = 0;
}

void CNetProcessLayer::OnNetError(int cmd, int code) {
    m_bDone = true;
    CYvNet::getInstance()->send_ready = false;
    m_bSuccess = false;
    m_nCmd = cmd;
    m_nErrorCode = code;
}
