#pragma once
// The receive side of every screen, popup and overlay that talks to the game server. A screen makes itself
// CYvNet::recv_target before it sends; the packet singleton then calls it with the reply id, or with the error.
// `cmd` of OnNetError is the reply id for a result code, 0 for a socket failure and -1 for the end of the session
// or a forced return to the title.

class CYkRecvTarget {
public:
    virtual void OnNetConnect() {}
    virtual void OnNetSend() {}
    virtual void OnNetReceive(int replyId) = 0;
    virtual void OnNetError(int cmd, int code) {
        (void)cmd;
        (void)code;
    }
    virtual void OnNetConnectError(int code) { (void)code; }

protected:
    // Targets are never destroyed through this interface.
    ~CYkRecvTarget() = default;
};
