#pragma once
// The reconnect overlay: after a request could not be written it covers the running scene and swallows every
// touch, reconnects, proves the session with the session check (544) and sends the failed request again for the
// screen that waits for it. Connect failures are retried quickly three times, then the user is asked to retry, for
// at most 180 s from the overlay's appearance; then a final popup leads to the title. One instance.

#include <cstdint>

#include "CYkRecvTarget.h"
#include "stage/Layer.h"
#include "stage/TouchObservers.h"

namespace stage {
class LevelLoader;
}

class CReconnectLayer : public stage::Layer, public CYkRecvTarget {
public:
    static constexpr int kTouchPriority = -127;
    static constexpr int kSceneZ = 2;
    static constexpr double kFirstAttemptDelay = 0.5;  // s after the overlay appears
    static constexpr double kQuickRetryDelay = 0.1;    // s
    static constexpr int kQuickRetries = 3;
    static constexpr double kSlowRetryDelay = 1.5;   // s after the retry popup's OK (quick retry off)
    static constexpr int kAskSeconds = 180;          // the retry popup is offered this long
    static constexpr double kFinalPopupDelay = 0.5;  // s
    static constexpr int kRetryText = 993008;
    static constexpr int kFinalText = 993003;

    static CReconnectLayer* m_Inst;
    static CReconnectLayer* GetInstance();

    CReconnectLayer();
    ~CReconnectLayer() override;

    // Opens the overlay for the request that failed.
    void AddLayer(uint16_t id, bool sendFlag, bool quickRetry);
    void ShowLayer();
    void RemoveLayer();
    void Reconnect();
    void CheckProcess(float dt);
    void CheckPopupProcess(float dt);
    void WorkLayer();
    void WorkLayerSecond();
    void ClosePopupReconnect(stage::TouchRecord* record);
    void ClosePopupNetDisconnect(stage::TouchRecord* record);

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

    stage::LevelLoader* m_pLoader = nullptr;  // owned; "Levels/Connect.plhs", loaded into the overlay
    CYkRecvTarget* m_pPrevTarget = nullptr;   // the waiting screen; gets recv_target back
    static uint16_t m_nReplayCmd;             // the request to send again
    bool m_bSendFlag = false;
    bool m_bQuickRetry = false;  // delay after the retry popup's OK: 0.1 s, else 1.5 s
    bool m_bLockBelow = false;   // the touch lock the screen under the overlay held when it came up
    int m_nRetryCount = 0;       // connect failures since the overlay opened
    int m_nStartTime = 0;        // s (time()), when the overlay was shown
    bool m_bDone = false;        // a result has arrived
    bool m_bSuccess = false;     // it is a reply
    int m_nRecvCmd = 0;          // the reply id, or the error's command id
    int m_nErrorCode = 0;

private:
    void After(double seconds, void (CReconnectLayer::*step)());
    static int Now();
};
