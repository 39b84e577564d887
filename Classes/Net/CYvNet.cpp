/*
 * Packet layer over the socket core, kept as a single instance. Send runs an exchange at once when
 * the connection is idle and otherwise queues the id; updatePing, called repeatedly, sends one
 * queued request per call and keeps a quiet connection alive. Bodies and replies are built and
 * parsed through CPacketTable, and results go on to recv_target. last_recv_time links the parts:
 * SendBody zeroes it, a successful reply sets it, and updatePing measures the quiet time from it.
 */
#include "CYvNet.h"

#include <cstdlib>
#include <cstring>

#include "PlatformBridge.h"
#include "CPacketReader.h"
#include "CPacketTable.h"
#include "CPacketWriter.h"
#include "CYkNetBuffer.h"
#include "CYkRecvTarget.h"
#include "MC_net.h"
#include "PacketsSquad.h"
#include "stage/ResetRegistry.h"

CYvNet* CYvNet::s_pInstance = nullptr;
const char CYvNet::kBuildId[] = "5d0c7a93e18b4f62a9c3d7e05b81f4a6";
uint16_t CYvNet::last_send_cmd = 0;
int CYvNet::net_popup_text_id = 0;

namespace {

uint16_t ReadLe16(const uint8_t* p) {
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}

// The keep-alive: an empty body, a reply with only the result byte, neither traced nor parsed.
const tagPacketRow kPingRows[] = {
    {API_JQ_CS_PING, "PING", nullptr, nullptr, kPacketRequestUntraced | kPacketReplyUntraced},
};

}  // namespace

// A const at namespace scope is internal to its source by default; extern lets other sources link
// to it.
extern const tagPacketGroup kPacketGroupPing = {kPingRows, sizeof(kPingRows) / sizeof(kPingRows[0])};

CYvNet* CYvNet::getInstance() {
    if (!s_pInstance) {
        s_pInstance = new CYvNet(kBufferSize);
        // Outlives the instance, so the reset hook is registered once even though each reset leads
        // to a new instance.
        static bool resetHooked = false;
        if (!resetHooked) {
            resetHooked = true;
            // Between tests the connection, the queue and the session members start again from nothing.
            stage::ResetRegistry::onReset([] {
                destroyInstance();
                last_send_cmd = 0;
                net_popup_text_id = 0;
            });
        }
    }
    return s_pInstance;
}

void CYvNet::destroyInstance() {
    delete s_pInstance;
    s_pInstance = nullptr;
}

CYvNet::CYvNet(int bufferSize)
    : CYkNetCore(CONNECT_TYPE_GAME, bufferSize, false, false, false),
      recv_target(nullptr),
      link_type(NET_LINK_NONE),
      send_ready(true),
      last_recv_time(0),
      session_deadline(0),
      server_time_base(0),
      local_time_base(0),
      mission_flg(false),
      daily_mission_flg(false),
      player_reset_flag(0),
      item_id(0),
      pay_retry_time(0),
      server_port(-1) {
    Initialize();
}

CYvNet::~CYvNet() {
    // The token leaves no copy behind in freed memory.
    std::memset(acc_token, 0, sizeof(acc_token));
}

// Not a full reset: link_type, player_reset_flag, item_id, server_port and the queued requests
// keep their values.
void CYvNet::Initialize() {
    send_ready = true;
    recv_target = nullptr;
    last_send_cmd = 0;
    last_recv_time = 0;
    session_deadline = 0;
    server_time_base = 0;
    local_time_base = 0;
    mission_flg = false;
    daily_mission_flg = false;
    pay_retry_time = 0;
}

// Returns 1 only for a completed send; 0 means either queued or failed. A request made from a
// reply handler is queued, because the core is not idle until the handler returns.
int CYvNet::Send(uint16_t id, bool flag) {
    if (m_nState == NET_STATE_IDLE && send_ready) {
        last_send_cmd = id;
        return CYkNetCore::Send(id) ? 1 : 0;
    }
    cmd_queue.push_back(tagCMDInfo{id, static_cast<uint8_t>(flag ? 1 : 0)});
    return 0;
}

int CYvNet::updatePing() {
    if (m_nState != NET_STATE_IDLE) return 1;
    if (!cmd_queue.empty()) {
        // A copy, since the exchange may change the queue. With send_ready off, Send appends the
        // entry again and the erase drops the first one, so the request is kept.
        const tagCMDInfo head = cmd_queue.front();
        Send(head.id, head.flag != 0);
        // The head is still first: whatever the exchange queued went to the back.
        if (!cmd_queue.empty()) cmd_queue.erase(cmd_queue.begin());
    }
    // Zero means there is no reply to measure from, so no keep-alive is due.
    if (last_recv_time == 0) return 0;
    const int64_t now = GetCurrentTimeServerTimeBase();
    if (now < last_recv_time + kPingIntervalMs) return 0;
    if (server_time_base != 0 && session_deadline < now) {
        // Zeroing the times makes the expiry reported once and not on every later call.
        last_recv_time = 0;
        session_deadline = 0;
        OnError(-1, NETERR_SESSION_EXPIRED);
        return 1;
    }
    // If the ping is only queued, this holds the next one back for a full interval; if it is sent,
    // SendBody zeroes the time again.
    last_recv_time = now;
    Send(API_JQ_CS_PING, false);
    return 0;
}

void CYvNet::Connect(EnumNetLinkType linkType) {
    link_type = linkType;
    const std::string address = !host.empty() ? host : game_server;
    // "game:7000" splits at index 4 into "game" and "7000". The port text counts only while
    // server_port is -1.
    const std::size_t colon = address.rfind(':');
    const std::string hostPart = colon == std::string::npos ? address : address.substr(0, colon);
    const std::string portText = colon == std::string::npos ? address : address.substr(colon + 1);
    const int port = server_port == -1 ? std::atoi(portText.c_str()) : server_port;
    CYkNetCore::Connect(hostPart.c_str(), static_cast<unsigned int>(port), false);
}

void CYvNet::SetServerList(const char* gameServer, const char* chatServer, const char* fileServer, int port) {
    game_server = gameServer ? gameServer : "";
    chat_server = chatServer ? chatServer : "";
    file_server = fileServer ? fileServer : "";
    server_port = port;
}

void CYvNet::SendMain() {
    if (link_type == NET_LINK_LOGIN) Send(::API_JQ_CS_LOGIN, false);
}

int64_t CYvNet::GetCurrentTimeServerTimeBase() const {
    if (server_time_base == 0) return 0;
    // Milliseconds: a server base of 5000000 taken at local second 40 reads 5003000 at second 43.
    // Until the base is set the result is 0, which also keeps updatePing from pinging.
    return server_time_base + (PlatformBridge::shared()->getElapsedTime() - local_time_base) * 1000;
}

void CYvNet::SendBody(uint16_t id) {
    MC_knlPrintk("0x%X 패킷 전송!!!\r\n", id);
    if (!CPacketTable::Build(*this, id)) MC_knlPrintk("[ERROR] 등록되지 않은 패킷(%d)을 전송하려 함!!!\r\n", id);
    // Stops the keep-alive clock until a successful reply starts it again.
    last_recv_time = 0;
}

void CYvNet::OnConnectDone() {
    if (recv_target) recv_target->OnNetConnect();
}

void CYvNet::OnRecvDone() {
    mission_flg = false;
    // Read through Data() because Recv has rewound the count to 0, so Used() does not tell the
    // frame's length.
    const uint8_t* frame = m_pBuffer->Data();
    const int total = ReadLe16(frame);
    const uint16_t id = ReadLe16(frame + 2);
    int bodyLength = ReturnDataSize();
    if (bodyLength > m_pBuffer->Capacity() - kHeaderSize) bodyLength = m_pBuffer->Capacity() - kHeaderSize;
    MC_knlPrintk("0x%X 패킷 (크기:%d) 수신 , %d!!!\r\n", id, total, frame[kHeaderSize]);
    CPacketReader r(frame + kHeaderSize, bodyLength);
    int result = r.s8("result", kFieldUntraced);
    MC_knlPrintk("에크 - %d %d", id, result);
    // For the player info reply this code counts as success: the flag is raised and the body is
    // still parsed. Other negative results end in OnError, with the keep-alive clock left stopped.
    if (result == kResultPlayerReset && id == API_JQ_SC_INFO_PLAYER) {
        player_reset_flag = 1;
        result = 0;
    } else if (result < 0) {
        OnError(id, result);
        return;
    }
    last_recv_time = GetCurrentTimeServerTimeBase();
    // Leaves before the deadline moves, so pings alone do not prolong the session; only other
    // successful replies do.
    if (id == API_JQ_SC_PING) return;
    session_deadline = last_recv_time + kSessionMs;
    if (CPacketTable::Parse(*this, r, id)) return;
    MC_knlPrintk("[ERROR] 등록되지 않은 패킷(%d)을 수신하였음!!!\r\n", id);
}

void CYvNet::NotifyReceive(int replyId) {
    // With no target set, the notice is dropped.
    if (recv_target) recv_target->OnNetReceive(replyId);
}

void CYvNet::NotifyError(int cmd, int code) {
    if (recv_target) recv_target->OnNetError(cmd, code);
}
