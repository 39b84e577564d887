#pragma once
// The socket core of the game connection: owns the socket, the one byte buffer and the connection state, drives a
// connection attempt through the engine scheduler (a dispatcher every 2.75 s), frames a request, writes it and
// reads the whole reply frame before the sending call returns. The packet layer derives from it and supplies the
// body builder, the reply handler and the error policy. Engine thread only; completions re-enter the core from
// inside the shim call that registers them.
//
// Frame: u16 total length (these 4 header bytes included), u16 packet id, body; little-endian.

#include <cstdint>

#include "NetTypes.h"
#include "stage/Object.h"

class CYkNetBuffer;

class CYkNetCore : public stage::Object {
public:
    static constexpr double kDispatchInterval = 2.75;  // seconds between connection steps
    static constexpr int kHeaderSize = 4;              // bytes
    static constexpr uint16_t kOneWayId = 0x7000;      // a frame that expects no reply
    static constexpr int kMaxRecvResumes = 3;          // time-outs in one reply body before giving up (-93)
    static constexpr int kHostSize = 16;               // m_szHost, NUL included

    CYkNetCore(EnumConnectType type, int bufferSize, bool option1, bool option2, bool separateRecvBuffer);
    ~CYkNetCore() override;

    // Stores the address (a host name is resolved to its first IPv4 address) and starts an attempt 2.75 s later.
    // A dotted address longer than 15 characters is rejected: the attempt then fails. Returns 1.
    int Connect(const char* host, unsigned int port, bool flag);
    void Disconnect(bool keepNetwork);
    // Frames request `id` (body from SendBody), writes it and handles its reply: true when both happened.
    bool Send(uint16_t id);
    // The same with a ready-made body; frames longer than the buffer are not sent.
    bool Send(uint16_t id, const void* body, int length);
    // Writes the buffer and reads the reply: 0 done, 1 not connected or the write failed, 3 write deferred.
    int Send();
    // Reads one reply frame: 0 handled, -1 not connected / read pending / frame too long, else the failing read.
    int Recv();
    int DoRecv(int n);
    // Body length of the frame in the buffer (total length minus the header, at least 0).
    int ReturnDataSize() const;
    int GetRecvPacketHeaderSize() const { return kHeaderSize; }
    // Last result = code, disconnect, then OnError(0, code).
    void Exception(int code);

    static void NetConnectCB(int status, void* core);
    static void SockConnectCB(int status, void* core);
    static void SendCB(int status, void* core);
    static void RecvCB(int status, void* core);
    void dispatchCallbacks(float elapsed);
    int DoConnect();
    void DoSockConnect();
    void DoNetConnect();

    // The packet layer's part.
    virtual void SendBody(uint16_t id) = 0;
    virtual void OnConnectDone() = 0;
    virtual void OnSendDone() = 0;
    virtual void OnRecvDone() = 0;
    virtual void OnError(int cmd, int code) = 0;
    virtual void OnTimeOut() = 0;
    virtual void OnConnectError(int code) { (void)code; }

    bool IsDispatcherScheduled() const;
    bool IsDispatcherPaused() const;

    EnumConnectType m_eConnectType;
    int m_nState;                 // NET_STATE_*
    int m_nLastResult;            // last shim result or error code
    int m_nConnectResult;         // result of the last TCP connect, 0 or a shim code
    bool m_bOption1, m_bOption2;  // stored, not consulted by the game connection
    char m_szHost[kHostSize];     // dotted IPv4 address, NUL-terminated
    uint16_t m_nPort;             // host order
    int m_nSocket;                // -1 when none
    int m_nConnectPhase;          // 0: next dispatch checks the network, 1: it repeats the socket connect
    bool m_bReadPending;          // a deferred read completion is registered
    CYkNetBuffer* m_pBuffer;      // owned; the request being built and the reply being read

protected:
    int m_nRecvResumes;  // time-outs resumed in the reply being read
};
