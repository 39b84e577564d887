#pragma once
// The scene base's poll of a store purchase left waiting for its result, scripted: every poll answered with an error
// (for the screens whose own requests must go on regardless), or the first answered with the purchase delivered.

#include <cstdint>

#include "CClubInfoManager.h"
#include "CYvNet.h"
#include "PacketsIds.h"
#include "ScriptedGameServer.h"

// Polls at once and without a pause between tries.
inline void PollPurchasesAtOnce(CYvNet& net) {
    CClubInfoManager* club = CClubInfoManager::sharedClubInfoManager();
    club->result_retry_interval = 0;
    club->result_retry_count = 0;
    net.pay_retry_time = 1;
}

inline void PendingPurchaseWithFailingPolls(CYvNet& net, gameserver::ScriptedGameServer& server) {
    PollPurchasesAtOnce(net);
    CClubInfoManager::sharedClubInfoManager()->buy_seq_list = {4711};
    server.standing(API_JQ_CS_BUY_ITEM_RESULT, API_JQ_CS_BUY_ITEM_RESULT + 1, -3);
}

// The purchase `seq` waiting, and the poll's answer listing it delivered (one item, 1001): the scene shows the
// purchase-arrived notice.
inline void PurchaseDeliveredOnPoll(CYvNet& net, gameserver::ScriptedGameServer& server, uint32_t seq) {
    PollPurchasesAtOnce(net);
    gameserver::Bytes delivered;
    delivered.s32(100).s32(5000).u8(0).s32(0).s32(0).s32(0).s32(1);
    delivered.s32(static_cast<int32_t>(seq)).s32(1).s32(1001).s8(0).s8(0).text("", 64);
    server.expect(API_JQ_CS_BUY_ITEM_RESULT).reply(API_JQ_CS_BUY_ITEM_RESULT + 1, 0, delivered.str());
    CClubInfoManager::sharedClubInfoManager()->buy_seq_list = {seq};
}
