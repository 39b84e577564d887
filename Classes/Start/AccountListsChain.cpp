/*
 * Drives a request chain from a table: an arriving reply is looked up and the request in its row
 * is sent at once. A false result tells the caller that the reply is not in the table and still
 * needs its own handling.
 */
#include "AccountListsChain.h"

#include <cstdint>

#include "CYvNet.h"
#include "ChannelManager.h"
#include "PacketsIds.h"
#include "R2X.h"

namespace chain {

// The size is repeated in the header, where SendNext gets its count, so a new row needs both
// raised.
const tagChainStep kAccountLists[10] = {
    {API_JQ_SC_INFO_POST, API_JQ_CS_INFO_RANK_LEAGUE_GIFT, false},
    {API_JQ_CS_INFO_RANK_LEAGUE_GIFT + 1, API_JQ_CS_INFO_RANK_LEAGUE_LEGEND_GIFT, false},
    {API_JQ_CS_INFO_RANK_LEAGUE_LEGEND_GIFT + 1, API_JQ_CS_NOTICE, false},
    {API_JQ_CS_INFO_FRIEND_LIST + 1, API_JQ_CS_INFO_GIFT_BALL, false},
    {API_JQ_CS_INFO_GIFT_BALL + 1, API_JQ_CS_INFO_SERVER_ADDRESS, false},
    {API_JQ_SC_INFO_SERVER_ADDRESS, API_JQ_CS_INFO_MISSION, true},
    {API_JQ_SC_LATENT_CARD_CHANGE_CHECK_EVENT, API_JQ_CS_INFO_MISSION, true},
    {API_JQ_SC_INFO_MISSION, API_JQ_CS_INFO_DAILY_MISSION, false},
    {API_JQ_SC_INFO_DAILY_MISSION, API_JQ_CS_INFO_SKILL_LEVEL_UP_DATA, false},
    {API_JQ_SC_INFO_CRASH_CHECK_LOG, API_JQ_CS_INFO_MONTH_ITEM, false},
};

bool SendNextOf(const tagChainStep* steps, std::size_t count, int replyId) {
    for (std::size_t i = 0; i < count; ++i) {
        // The first matching row ends the search, so a second row for the same reply would never
        // be sent.
        if (steps[i].reply != replyId) continue;
        CYvNet::getInstance()->Send(static_cast<uint16_t>(steps[i].request), steps[i].flag);
        return true;
    }
    return false;
}

void LoginChat() {
    if (const _serverInfoSt* zone = ChannelManager::sharedChannelManager()->getCurrentServer())
        R2X::m_Inst.login(zone->chat_host, zone->chat_port);
    else
        R2X::m_Inst.login("", 0);
}

}  // namespace chain
