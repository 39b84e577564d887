/*
 * Puts the shared network, club and packet state into a known condition around each test, and lets
 * tests talk to the packet host in plain bytes. SetUp resets the singletons before it fetches p2;
 * Build then returns the body that p2 writes for a request id, and Reply hands a body to p2's
 * parser. Neither needs a connection, so a test can compare a whole packet byte for byte.
 */
#include "Packets2Stage.h"

#include "GameWiring.h"
#include "CUISeams.h"
#include "CGameData.h"
#include "CPacketReader.h"
#include "CPacketWriter.h"
#include "CYkNetBuffer.h"
#include "Packets2Links.h"
#include "PacketsChallenge.h"
#include "PacketsClub.h"
#include "PacketsManage.h"
#include "PacketsReward.h"
#include "PacketsSquad.h"

void Packets2Stage::SetUp() {
    d = std::make_unique<stage::TestDriver>(NetSuite::DriverOptions(true));
    CUISeams::Reset();
    GameWiring::InstallAll();
    net = CYvNet::getInstance();
    net->recv_target = &target;
    club = CClubInfoManager::sharedClubInfoManager();
    ASSERT_NE(club, nullptr);
    club->InitMyClubInfo();
    for (auto& tab : club->inventory) tab.clear();
    club->opp_team = tagTeamInfo();
    club->result_retry_interval = 0;
    CGameData::sharedGameData()->elite_cup_team = tagTeamInfo();
    Packets2Links::Reset();
    CPacketsClub::Reset();
    CPacketsSquad::Reset();
    CPacketsManage::Reset();
    CPacketsReward::Reset();
    CPacketsChallenge::Reset();
    p2 = &Packets2Host::get();
}

void Packets2Stage::TearDown() {
    // A test that stops early on a failed ASSERT may leave the source pointing at a generator on
    // its own, finished stack frame.
    SetRandSource(nullptr);
    d.reset();
    CUISeams::Reset();
}

std::string Packets2Stage::Build(uint16_t id) {
    CYkNetBuffer buffer(CYvNet::kBufferSize);
    CPacketWriter w(buffer);
    EXPECT_TRUE(p2->Build(id, w)) << id;
    return std::string(reinterpret_cast<const char*>(buffer.Data()), static_cast<std::size_t>(buffer.Used()));
}

bool Packets2Stage::Reply(uint16_t replyId, const std::string& body) {
    CPacketReader r(reinterpret_cast<const uint8_t*>(body.data()), static_cast<int>(body.size()));
    return p2->Parse(replyId, r);
}

Bytes& PutReceivedCard(Bytes& b, int32_t seq, int32_t cardId, int32_t playerId, uint8_t key, uint8_t cls) {
    return b.s32(seq).s32(cardId).s32(playerId).u8(2).u8(key).u8(0).u8(0).u8(3).s32(4).s32(0).s32(5).u8(cls).u8(1);
}
