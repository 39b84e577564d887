/*
 * Calls are logged before their hook runs, so a hook that looks at events already finds its own
 * call there; an unset hook is skipped.
 */
#include "RecordingTarget.h"

void RecordingTarget::OnNetConnect() {
    events.push_back("connect");
    if (onConnect) onConnect();
}

void RecordingTarget::OnNetReceive(int replyId) {
    events.push_back("recv:" + std::to_string(replyId));
    if (onReceive) onReceive(replyId);
}

void RecordingTarget::OnNetError(int cmd, int code) {
    events.push_back("error:" + std::to_string(cmd) + ":" + std::to_string(code));
    if (onError) onError(cmd, code);
}

void RecordingTarget::OnNetConnectError(int code) {
    events.push_back("connerr:" + std::to_string(code));
}
