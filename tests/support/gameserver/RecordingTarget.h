#pragma once
// A receive target for the game-connection suites: records every call as text ("connect", "send", "recv:<id>",
// "error:<cmd>:<code>", "connerr:<code>") and runs the test's hooks on connect, receive and error.

#include <functional>
#include <string>
#include <vector>

#include "CYkRecvTarget.h"

class RecordingTarget final : public CYkRecvTarget {
public:
    void OnNetConnect() override;
    void OnNetSend() override { events.push_back("send"); }
    void OnNetReceive(int replyId) override;
    void OnNetError(int cmd, int code) override;
    void OnNetConnectError(int code) override;

    std::vector<std::string> events;
    std::function<void()> onConnect;
    std::function<void(int)> onReceive;
    std::function<void(int, int)> onError;
};
