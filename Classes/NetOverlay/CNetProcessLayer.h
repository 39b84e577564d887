#pragma once
// A blocking request proxy: a screen hands it one request; the layer covers the current scene, swallows every
// touch, connects first when there is no connection, sends the request as the receive target itself and hands
// the reply or the error to the screen one frame later (never inside the packet layer's dispatch). Queued
// requests wait meanwhile (send_ready is off between the result and its hand-over). One instance.

#include <cstdint>

#include "CYkRecvTarget.h"
#include "stage/Layer.h"

namespace stage {
class LevelLoader;
}

class CNetProcessLayer : public stage::Layer, public CYkRecvTarget {
public:
    static constexpr int kTouchPriority = -128;
    static constexpr int kSceneZ = 2;

    static CNetProcessLayer* m_Inst;
    static CNetProcessLayer* GetInstance();
    // GetInstance()->SendNetPacket(...).
    static void Send(CYkRecvTarget* target, uint16_t id, bool showLayer, bool sendFlag);

    CNetProcessLayer();
    ~CNetProcessLayer() override;

    void SendNetPacket(CYkRecvTarget* target, uint16_t id, bool showLayer, bool sendFlag);
    void ShowNetProcessLayer();
    void removeNetProcessLayer();
    void CheckDoneNetPacket(float dt);

    void onEnter() override;
    void onExit() override;
    void registerTouch() override;
    bool touchBegan(stage::Touch* touch) override;
    void touchMoved(stage::Touch* touch) override;
    void touchEnded(stage::Touch* touch) override;
    void touchCancelled(stage::Touch* touch) override;

    void OnNetConnect() override;
    void OnNetConnectError(int code) override;
    void OnNetReceive(int replyId) override;
    void OnNetError(int cmd, int code) override;

    stage::LevelLoader* m_pLoader = nullptr;  // owned; "Levels/Connect.plhs", loaded into the layer
    stage::Layer* m_pMainLayer = nullptr;
    CYkRecvTarget* m_pTarget = nullptr;  // the screen to hand the result to; not owned
    int m_nCmd = 0;                      // the request; then the reply id or the error's command id (-1 kept)
    int m_nErrorCode = 0;
    bool m_bDone = false;       // a result has arrived
    bool m_bSuccess = false;    // it is a reply, not an error
    bool m_bShowLayer = false;  // the animation is visible (touches are swallowed either way)
    bool m_bSendFlag = false;
};
