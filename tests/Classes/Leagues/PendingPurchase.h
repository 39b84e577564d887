#pragma once
// A purchase left waiting for its result, which the scene base polls at once, and every poll answered with an
// error: for the screens whose own requests must go on regardless.

#include "CClubInfoManager.h"
#include "CYvNet.h"
#include "PacketsIds.h"
#include "ScriptedGameServer.h"

inline void PendingPurchaseWithFailingPolls(CYvNet& net, gameserver::ScriptedGameServer& server) {
    CClubInfoManager* club = CClubInfoManager::sharedClubInfoManager();
    club->buy_seq_list = {4711};
    club->result_retry_interval = 0;
    club->result_retry_count = 0;
    net.pay_retry_time = 1;
    server.standing(API_JQ_CS_BUY_ITEM_RESULT, API_JQ_CS_BUY_ITEM_RESULT + 1, -3);
}
