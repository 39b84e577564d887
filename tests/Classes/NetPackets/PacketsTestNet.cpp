/*
 * Sends each packet down one of two paths: an id found in CPacketsTable is built or parsed here,
 * any other goes to CYvNet. For a reply, the result byte is read first, and a negative one
 * normally ends in OnError before the body is parsed. The constructor hooks the object into the
 * table and the server clock, and the destructor must undo both, since they outlive it.
 */
#include "PacketsTestNet.h"

#include "CModelSeams.h"
#include "CPacketReader.h"
#include "CYkNetBuffer.h"
#include "MC_net.h"
#include "PacketsTable.h"

CPacketsTestNet::CPacketsTestNet() : CYvNet(kBufferSize)
{
    CPacketsTable::Bind(this);
    CModelSeams::hooks().GetCurrentTimeServerTimeBase = [this] { return GetCurrentTimeServerTimeBase(); };
}

CPacketsTestNet::~CPacketsTestNet()
{
    CPacketsTable::Bind(nullptr);
    CModelSeams::hooks().GetCurrentTimeServerTimeBase = [] { return int64_t{0}; };
}

void CPacketsTestNet::SendBody(uint16_t id)
{
    if (!CPacketsTable::FindRequest(id)) {
        CYvNet::SendBody(id);
        return;
    }
    MC_knlPrintk("0x%X 패킷 전송!!!\r\n", id);
    CPacketsTable::Build(*this, id);
    last_recv_time = 0;
}

void CPacketsTestNet::OnRecvDone()
{
    const uint8_t* frame = m_pBuffer->Data();
    // The id is little endian: bytes 05 01 give 0x0105, or 261.
    const uint16_t id = static_cast<uint16_t>(frame[2] | (frame[3] << 8));
    if (!CPacketsTable::FindReply(id)) {
        CYvNet::OnRecvDone();
        return;
    }
    // The dispatcher's steps, as CYvNet::OnRecvDone takes them.
    mission_flg = false;
    int bodyLength = ReturnDataSize();
    // Keeps the reader inside the buffer when the frame claims more than fits behind the header.
    if (bodyLength > m_pBuffer->Capacity() - kHeaderSize)
        bodyLength = m_pBuffer->Capacity() - kHeaderSize;
    CPacketReader r(frame + kHeaderSize, bodyLength);
    int result = r.s8("result", kFieldUntraced);
    // The one negative result that counts as success: it sets a flag and the body is still parsed.
    if (result == kResultPlayerReset && id == API_JQ_SC_INFO_PLAYER) {
        player_reset_flag = 1;
        result = 0;
    } else if (result < 0) {
        OnError(id, result);
        return;
    }
    last_recv_time = GetCurrentTimeServerTimeBase();
    session_deadline = last_recv_time + kSessionMs;
    CPacketsTable::Parse(*this, r, id);
}
