/*
 * Runs single packet-table rows on in-memory buffers, with no connection involved. SetUp starts
 * the driver before it wires the game and fetches the singletons, then resets the packet state.
 * Build returns the bytes that a row's builder wrote, and Reply feeds a body to the row's parser.
 */
#include "PacketBodyStage.h"

#include "GameWiring.h"
#include "CPacketReader.h"
#include "CPacketWriter.h"
#include "CYkNetBuffer.h"
#include "PacketsLinks.h"
#include "CPacketTable.h"
#include "PacketsStage.h"

void PacketBodyStage::SetUp() {
    d = std::make_unique<stage::TestDriver>(NetSuite::DriverOptions(true));
    GameWiring::InstallAll();
    net = CYvNet::getInstance();
    net->recv_target = &target;
    club = CClubInfoManager::sharedClubInfoManager();
    ASSERT_NE(club, nullptr);
    ResetPacketState(net);
    CPacketsLinks::Reset();
}

void PacketBodyStage::TearDown() {
    SetRandSource(nullptr);
    d.reset();
}

std::string PacketBodyStage::Build(uint16_t id) {
    CYkNetBuffer buffer(CYvNet::kBufferSize);
    CPacketWriter w(buffer);
    const tagPacketRow* row = CPacketTable::FindRequest(id);
    EXPECT_NE(row, nullptr) << id;
    // A row without a builder writes nothing, so the result is an empty string.
    if (row && row->build) row->build(*net, w);
    return std::string(reinterpret_cast<const char*>(buffer.Data()), static_cast<std::size_t>(buffer.Used()));
}

bool PacketBodyStage::Reply(uint16_t replyId, const std::string& body) {
    CPacketReader r(reinterpret_cast<const uint8_t*>(body.data()), static_cast<int>(body.size()));
    const tagPacketRow* row = CPacketTable::FindReply(replyId);
    if (!row) return false;
    // A row without a parser is skipped and still counts as found.
    if (row->parse) row->parse(*net, r, replyId);
    return true;
}

Bytes& PutReceivedCard(Bytes& b, int32_t seq, int32_t cardId, int32_t playerId, uint8_t key, uint8_t cls) {
    return b.s32(seq).s32(cardId).s32(playerId).u8(2).u8(key).u8(0).u8(0).u8(3).s32(4).s32(0).s32(5).u8(cls).u8(1);
}
