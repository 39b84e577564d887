/*
 * Takes a connection from closed to idle and then runs one request and reply at a time through a
 * single buffer. Connect schedules the dispatcher, whose step brings up the network, then
 * NetConnectCB opens the socket and SockConnectCB makes the core idle. Send writes the frame,
 * clears the buffer and calls Recv, which fills the same bytes with the reply and hands it to
 * OnRecvDone. A stalled write or reply body is picked up again by its callback, which calls Send
 * or Recv anew. Failures during an exchange go through Exception.
 */
#include "CYkNetCore.h"

#include <arpa/inet.h>
#include <cstring>
#include <netdb.h>
#include <netinet/in.h>
#include <string>
#include <sys/socket.h>

#include "CYkNetBuffer.h"
#include "MC_net.h"
#include "stage/Log.h"
#include "stage/Scheduler.h"

namespace {

stage::TimerKey DispatcherKey() {
    return stage::TimerKey(&CYkNetCore::dispatchCallbacks);
}

// The first IPv4 address of a host name in dotted form, empty when it cannot be resolved.
std::string Resolve(const char* name) {
    addrinfo hints{};
    // Limiting the lookup to IPv4 is what makes the cast to sockaddr_in below valid.
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (::getaddrinfo(name, nullptr, &hints, &found) != 0 || !found) return std::string();
    char text[INET_ADDRSTRLEN] = {};
    const auto* sa = reinterpret_cast<const sockaddr_in*>(found->ai_addr);
    ::inet_ntop(AF_INET, &sa->sin_addr, text, sizeof(text));
    ::freeaddrinfo(found);
    return text;
}

uint16_t ReadLe16(const uint8_t* p) {
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}

}  // namespace

CYkNetCore::CYkNetCore(EnumConnectType type, int bufferSize, bool option1, bool option2, bool separateRecvBuffer)
    : m_eConnectType(type),
      m_nState(NET_STATE_CLOSED),
      m_nLastResult(0),
      m_nConnectResult(0),
      m_bOption1(option1),
      m_bOption2(option2),
      m_szHost{},
      m_nPort(0),
      m_nSocket(-1),
      m_nConnectPhase(0),
      m_bReadPending(false),
      m_pBuffer(new CYkNetBuffer(bufferSize)),
      m_nRecvResumes(0) {
    // Only the single-buffer mode exists; the game connection never asks for a receive buffer of its own.
    (void)separateRecvBuffer;
    m_pBuffer->Clear();
    stage::Scheduler::shared().schedule(this, &CYkNetCore::dispatchCallbacks, kDispatchInterval);
    // The dispatcher is registered but paused, so no connection step runs until DoNetConnect
    // resumes it.
    stage::Scheduler::shared().pauseTarget(this);
}

CYkNetCore::~CYkNetCore() {
    // Disconnect clears the buffer, so it has to run before the buffer is deleted.
    Disconnect(false);
    stage::Scheduler::shared().unscheduleAll(this);
    delete m_pBuffer;
}

int CYkNetCore::Connect(const char* host, unsigned int port, bool) {
    std::string address;
    // Only the first character decides: a name such as "game" starts above '9' and is looked up,
    // while text starting with a digit is copied as it is. A failed lookup leaves the address
    // empty, and DoSockConnect then reports a failed connect.
    if (host && static_cast<signed char>(host[0]) > '9')
        address = Resolve(host);
    else if (host)
        address = host;
    std::memset(m_szHost, 0, sizeof(m_szHost));
    // Strictly smaller leaves room for the NUL from the memset; the longest dotted address has 15
    // characters and just fits in 16 bytes.
    if (address.size() < sizeof(m_szHost))
        std::memcpy(m_szHost, address.data(), address.size());
    else
        stage::log("net: host text of %zu characters rejected", address.size());
    m_nPort = static_cast<uint16_t>(port);
    DoNetConnect();
    return 1;
}

// Also run at the start of every attempt, so it has to work with no socket open. It wipes the
// buffer and tells nobody; reporting is left to the caller.
void CYkNetCore::Disconnect(bool keepNetwork) {
    m_bReadPending = false;
    stage::Scheduler::shared().unschedule(this, DispatcherKey());
    if (m_nSocket != -1) MC_netSocketClose(m_nSocket);
    m_nSocket = -1;
    if (!keepNetwork) MC_netClose();
    m_pBuffer->Clear();
    m_nState = NET_STATE_CLOSED;
}

void CYkNetCore::DoNetConnect() {
    Disconnect(false);
    m_nConnectPhase = 0;
    auto& s = stage::Scheduler::shared();
    s.unschedule(this, DispatcherKey());
    // A new registration starts the interval afresh, and the resume below undoes the pause left by
    // the constructor or an earlier step.
    s.schedule(this, &CYkNetCore::dispatchCallbacks, kDispatchInterval);
    s.resumeTarget(this);
}

void CYkNetCore::dispatchCallbacks(float) {
    if (m_nConnectPhase == 0)
        DoConnect();
    else
        NetConnectCB(0, this);
}

int CYkNetCore::DoConnect() {
    stage::Scheduler::shared().pauseTarget(this);
    m_nConnectPhase = 1;
    // Reset before the call because NetConnectCB can run inside MC_netConnect; the socket result
    // it leaves in m_nConnectResult is tested right after.
    m_nConnectResult = 0;
    int net = MC_netConnect(&CYkNetCore::NetConnectCB, this);
    if (m_nConnectResult < 0) m_nLastResult = m_nConnectResult;
    if (m_nConnectResult < 0 || net < 0) {
        OnConnectError(NETERR_NO_NETWORK);
        Disconnect(false);
        return 0;
    }
    stage::Scheduler::shared().resumeTarget(this);
    return 1;
}

void CYkNetCore::NetConnectCB(int status, void* context) {
    auto* core = static_cast<CYkNetCore*>(context);
    stage::Scheduler::shared().pauseTarget(core);
    if (status != 0) {
        // Closing first means the handler finds the core closed and can start a new attempt that
        // is not torn down here.
        core->Disconnect(false);
        core->OnConnectError(NETERR_NO_NETWORK);
        return;
    }
    core->m_nState = NET_STATE_NETWORK;
    core->DoSockConnect();
}

void CYkNetCore::DoSockConnect() {
    stage::Scheduler::shared().pauseTarget(this);
    if (m_nState != NET_STATE_NETWORK) return;
    m_nSocket = MC_netSocket(AF_INET, SOCK_STREAM);
    in_addr addr{};
    int result;
    if (m_szHost[0] == 0 || ::inet_pton(AF_INET, m_szHost, &addr) != 1)
        result = MC_NET_ERR_FAILED;  // no usable address: nothing to connect to
    else
        result = MC_netSocketConnect(m_nSocket, addr.s_addr, htons(m_nPort), &CYkNetCore::SockConnectCB, this);
    m_nLastResult = result;
    // DoConnect reads this once MC_netConnect has returned.
    m_nConnectResult = result;
}

void CYkNetCore::SockConnectCB(int status, void* context) {
    auto* core = static_cast<CYkNetCore*>(context);
    if (status != 0) {
        core->Disconnect(false);
        core->OnConnectError(NETERR_CONNECT_FAILED);
        return;
    }
    // Without this the dispatcher would repeat the socket connect on a live connection. The idle
    // state is set before OnConnectDone so that the handler can send at once.
    stage::Scheduler::shared().unschedule(core, DispatcherKey());
    core->m_nState = NET_STATE_IDLE;
    core->OnConnectDone();
}

bool CYkNetCore::Send(uint16_t id) {
    if (m_nState < NET_STATE_IDLE) return false;
    m_pBuffer->Clear();
    // Leaves room for the total length, which is known only after SendBody: a 6-byte body gives
    // 10, stored as 0A 00.
    m_pBuffer->Advance(2);
    const uint8_t idBytes[2] = {static_cast<uint8_t>(id), static_cast<uint8_t>(id >> 8)};
    m_pBuffer->Set(idBytes, 2);
    SendBody(id);
    const int used = m_pBuffer->Used();
    m_pBuffer->Data()[0] = static_cast<uint8_t>(used);
    m_pBuffer->Data()[1] = static_cast<uint8_t>(used >> 8);
    // A deferred write returns 3 and so counts as false here, although the frame may still go out
    // through SendCB.
    return Send() == 0;
}

bool CYkNetCore::Send(uint16_t id, const void* body, int length) {
    if (m_nState < NET_STATE_IDLE) return false;
    // With a capacity of 1024 the longest body is 1020 bytes. A refused length leaves the buffer
    // untouched.
    if (length < 0 || length > m_pBuffer->Capacity() - kHeaderSize) return false;
    m_pBuffer->Clear();
    const int total = kHeaderSize + length;
    const uint8_t header[4] = {static_cast<uint8_t>(total), static_cast<uint8_t>(total >> 8), static_cast<uint8_t>(id),
                               static_cast<uint8_t>(id >> 8)};
    m_pBuffer->Set(header, 4);
    if (length > 0) m_pBuffer->Set(body, length);
    return Send() == 0;
}

int CYkNetCore::Send() {
    if (m_nState < NET_STATE_IDLE) return 1;
    m_bReadPending = false;
    m_nRecvResumes = 0;
    // Read from the frame itself, since SendCB comes back here without an id, and before the Clear
    // below wipes it.
    const uint16_t id = ReadLe16(m_pBuffer->Data() + 2);
    if (id != kOneWayId) m_nState = NET_STATE_WAITING;
    int written = MC_netSocketWrite(m_nSocket, m_pBuffer->Data(), m_pBuffer->Used());
    m_nLastResult = written;
    if (written == MC_NET_ERR_WOULDBLOCK) {
        // The buffer is left as it is, because SendCB calls Send again and that writes the same
        // frame from its first byte.
        MC_netSetWriteCB(m_nSocket, &CYkNetCore::SendCB, this);
        return 3;
    }
    // The reply is read from offset 0, and Recv takes a count of 0 to mean that the header is
    // still to come.
    m_pBuffer->Clear();
    if (written <= 0) {
        Exception(NETERR_SEND_FAILED);
        return 1;
    }
    OnSendDone();
    // The result is not passed on; a failed read reaches the packet layer through Exception.
    if (id != kOneWayId) Recv();
    return 0;
}

void CYkNetCore::SendCB(int status, void* context) {
    auto* core = static_cast<CYkNetCore*>(context);
    if (status != 0) {
        core->Exception(NETERR_SEND_CALLBACK);
        return;
    }
    core->Send();
}

int CYkNetCore::Recv() {
    if (m_nState < NET_STATE_IDLE || m_bReadPending) return -1;
    // After a stall the header is already held, so a Recv from RecvCB goes straight on to the rest
    // of the body.
    if (m_pBuffer->Used() == 0) {
        int r = DoRecv(kHeaderSize);
        if (r <= 0) return r;
    }
    const int total = ReadLe16(m_pBuffer->Data());
    if (total > m_pBuffer->Capacity()) {
        // A frame the buffer cannot hold is never read; the exchange ends as a failed read.
        stage::log("net: reply frame of %d bytes exceeds the %d-byte buffer", total, m_pBuffer->Capacity());
        Exception(NETERR_RECV_FAILED);
        return -1;
    }
    const int bodyLength = ReturnDataSize();
    const int held = m_pBuffer->Used() - kHeaderSize;
    // A total of 20 with 14 bytes held gives a body of 16, 10 of them present and 6 still to read.
    const int missing = bodyLength - (held > 0 ? held : 0);
    if (missing > 0) {
        int r = DoRecv(missing);
        if (r <= 0) return r;
    }
    // Rewinds without erasing, so the handler finds the frame at the start of the buffer.
    m_pBuffer->Seek(0);
    OnRecvDone();
    // Set only after the handler returns: the derived Send queues while the state is not idle, so
    // its requests cannot overwrite the frame being parsed.
    m_nState = NET_STATE_IDLE;
    m_pBuffer->Clear();
    return 0;
}

int CYkNetCore::DoRecv(int n) {
    if (m_pBuffer->Used() + n > m_pBuffer->Capacity()) return -1;
    int arrived = 0;
    int r = MC_netSocketRead(m_nSocket, m_pBuffer->Pos(), n, &arrived);
    m_nLastResult = r;
    // Without a positive result, the bytes that did come are counted from arrived, so the next
    // read asks only for what is missing.
    m_pBuffer->Advance(r > 0 ? r : arrived);
    if (r == MC_NET_ERR_WOULDBLOCK && m_pBuffer->Used() >= kHeaderSize && m_nRecvResumes < kMaxRecvResumes) {
        // The header is in: the body stalled. Wait again for the rest instead of dropping the connection.
        stage::log("** Socket Recv WOULDBLOCK 발생 (%d)**\r\n", m_pBuffer->Used());
        ++m_nRecvResumes;
        // Set before registering, because RecvCB can run inside that call and clear it; set
        // afterwards, it would stay on and block Recv.
        m_bReadPending = true;
        MC_netSetReadCB(m_nSocket, &CYkNetCore::RecvCB, this);
        return r;
    }
    if (r <= 0) Exception(NETERR_RECV_FAILED);
    return r;
}

void CYkNetCore::RecvCB(int status, void* context) {
    auto* core = static_cast<CYkNetCore*>(context);
    // Has to be cleared first, as Recv refuses to run while a read is pending.
    core->m_bReadPending = false;
    if (status != 0) {
        core->Exception(NETERR_RECV_CALLBACK);
        return;
    }
    core->Recv();
}

int CYkNetCore::ReturnDataSize() const {
    const int total = ReadLe16(m_pBuffer->Data());
    // A total of 20 gives 16; a total below the header size gives 0 instead of a negative length.
    return total > kHeaderSize ? total - kHeaderSize : 0;
}

void CYkNetCore::Exception(int code) {
    m_nLastResult = code;
    // Disconnects before OnError, so the handler sees a closed core and may reconnect.
    Disconnect(false);
    OnError(0, code);
}

bool CYkNetCore::IsDispatcherScheduled() const {
    return stage::Scheduler::shared().isScheduled(const_cast<CYkNetCore*>(this), DispatcherKey());
}

bool CYkNetCore::IsDispatcherPaused() const {
    return stage::Scheduler::shared().isTargetPaused(const_cast<CYkNetCore*>(this));
}
