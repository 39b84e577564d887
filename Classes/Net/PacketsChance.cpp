/*
 * Handles the purchases made before a match and the chance card after it, with the card table
 * g_table as shared state. The table reply fills the rows, the retry price and the index of the
 * drawn card; the request for it sends the retry_status held in the same table. The prize reply
 * does not touch the table: it sets the balances, then applies one prize picked through
 * kPrizeKinds. Listeners are notified last, when all values of a reply are stored.
 */
#include "PacketsChance.h"

#include "CClubInfoManager.h"
#include "CPacketReader.h"
#include "CPacketWriter.h"
#include "CYvNet.h"
#include "stage/ResetRegistry.h"
#include "PacketsIds.h"
#include "CPacketTable.h"

namespace {

// GET_CHANCE_CARD_ITEM has a null writer, as no function here writes fields for that request.
const tagPacketRow kChanceRows[] = {
    {API_JQ_CS_INFO_CHANCE_CARD_ITEM, "INFO_CHANCE_CARD_ITEM", &CPacketsChance::API_JQ_CS_INFO_CHANCE_CARD_ITEM,
     &CPacketsChance::API_JQ_SC_INFO_CHANCE_CARD_ITEM, kPacketTraced},
    {API_JQ_CS_GET_CHANCE_CARD_ITEM, "GET_CHANCE_CARD_ITEM", nullptr, &CPacketsChance::API_JQ_SC_GET_CHANCE_CARD_ITEM,
     kPacketTraced},
    {API_JQ_CS_BUY_POSIT_ITEM, "BUY_POSIT_ITEM", &CPacketsChance::API_JQ_CS_BUY_POSIT_ITEM,
     &CPacketsChance::API_JQ_SC_BUY_POSIT_ITEM, kPacketTraced},
};

tagChanceCardInfo g_table{};

// The legend-match league sends fixed values in place of the GP boost choice.
constexpr int32_t kLegendGpFlag = 3;

}  // namespace

extern const tagPacketGroup kPacketGroupChance = {kChanceRows, sizeof(kChanceRows) / sizeof(kChanceRows[0])};

const tagRewardKind CPacketsChance::kPrizeKinds[] = {
    {1, REWARD_CARD},
    {2, REWARD_ITEM},
};
const std::size_t CPacketsChance::kPrizeKindCount = sizeof(kPrizeKinds) / sizeof(kPrizeKinds[0]);

tagChanceCardInfo& CPacketsChance::table() {
    // Starts again with the engine between tests, as the packet singleton does.
    static const bool hooked = (stage::ResetRegistry::onReset([] { Reset(); }), true);
    (void)hooked;
    return g_table;
}

// Works on g_table directly, not through table(), so a reset does not depend on the registration
// made there.
void CPacketsChance::Reset() {
    g_table = tagChanceCardInfo{};
}

void CPacketsChance::API_JQ_CS_INFO_CHANCE_CARD_ITEM(CYvNet&, CPacketWriter& w) {
    w.u8("match_kind", static_cast<uint8_t>(CClubInfoManager::sharedClubInfoManager()->match_mode));
    w.u8("retry_status", table().retry_status);
}

void CPacketsChance::API_JQ_CS_BUY_POSIT_ITEM(CYvNet&, CPacketWriter& w) {
    const CClubInfoManager* club = CClubInfoManager::sharedClubInfoManager();
    const tagTeamInfo& team = club->my_team;
    // The legend league sends flag 3 and boost 0 whatever the team has chosen; other modes send
    // the team's own choice. Both branches write the same two fields, so the fields behind them
    // keep their place.
    if (club->match_mode == MATCH_LEGEND_LEAGUE) {
        w.u8("gp_flg", kLegendGpFlag);
        w.s32("gp_boost", 0);
    } else {
        w.u8("gp_flg", static_cast<uint8_t>(team.m_nBuyGPFlag));
        w.s32("gp_boost", team.m_nBuyGPBoost);
    }
    // The lines in wire order; the choice is held goalkeeper first.
    w.u8("fw_flg", static_cast<uint8_t>(team.m_nBuyPositFlag[POS_FW]));
    w.s32("fw_item_seq", team.m_nBuyPositItem[POS_FW]);
    w.u8("mf_flg", static_cast<uint8_t>(team.m_nBuyPositFlag[POS_MF]));
    w.s32("mf_item_seq", team.m_nBuyPositItem[POS_MF]);
    w.u8("df_flg", static_cast<uint8_t>(team.m_nBuyPositFlag[POS_DF]));
    w.s32("df_item_seq", team.m_nBuyPositItem[POS_DF]);
    w.u8("gk_flg", static_cast<uint8_t>(team.m_nBuyPositFlag[POS_GK]));
    w.s32("gk_item_seq", team.m_nBuyPositItem[POS_GK]);
}

void CPacketsChance::API_JQ_SC_INFO_CHANCE_CARD_ITEM(CYvNet& net, CPacketReader& r, int replyId) {
    CPacketsReward::SetBalance(BALANCE_DIA, r.s32("Dia"), true);
    table().retry_dia = r.s32("retry_dia");
    // The drawn card's id comes before the rows on the wire, so it is held here until the rows can
    // be compared with it.
    const int32_t chosen = r.s32("chk_card_id");
    net.daily_mission_flg = r.flag("daily_mission_flg");
    // A row is three 32-bit numbers, hence 12 bytes.
    const int n = r.count(r.s32("card_num"), kChanceRowBytes);
    for (int i = 0; i < n; ++i) {
        tagChanceCardRow row{};
        row.item_type = r.s32("item_type");
        row.item_id = r.s32("item_id");
        row.item_count = r.s32("item_count");
        if (i >= tagChanceCardInfo::kRows) continue;  // the table has three rows; further cards are read and dropped
        table().rows[i] = row;
        // Turns the id into a row index. If two of the kept rows carry the drawn id, the later one
        // wins.
        if (row.item_id == chosen) table().chosen_index = i;
    }
    net.NotifyReceive(replyId);
}

void CPacketsChance::API_JQ_SC_GET_CHANCE_CARD_ITEM(CYvNet& net, CPacketReader& r, int replyId) {
    CPacketsReward::SetBalance(BALANCE_DIA, r.s32("Dia"), true);
    CPacketsReward::SetBalance(BALANCE_GP, r.s32("Gp"), false);
    CPacketsReward::SetBalance(BALANCE_BALL, r.s32("Ball_all"), true);
    CPacketsReward::SetBalance(BALANCE_TICKET, r.s32("Ticket"), true);
    CPacketsReward::SetBalance(BALANCE_LOW_CONTRACT, r.s32("low_contract"), true);
    CPacketsReward::SetBalance(BALANCE_MIDDLE_CONTRACT, r.s32("middle_contract"), true);
    CPacketsReward::SetBalance(BALANCE_HIGH_CONTRACT, r.s32("high_contract"), true);
    CPacketsReward::SetBalance(BALANCE_SPECIAL_CONTRACT, r.s32("special_contract"), true);
    // Kind 1 leads to a card and kind 2 to an item. The prize data follows this byte, so Apply has
    // to go on with the same reader from here.
    const int kind = r.u8("indemn_item_status");
    CPacketsReward::Apply(net, r, CPacketsReward::Find(kPrizeKinds, kPrizeKindCount, kind));
    // Comes after the four contract balances and the prize, so that it works from the counts this
    // reply leaves behind.
    CPacketsReward::SyncAllContracts();
    net.NotifyReceive(replyId);
}

void CPacketsChance::API_JQ_SC_BUY_POSIT_ITEM(CYvNet& net, CPacketReader& r, int replyId) {
    CPacketsReward::SetBalance(BALANCE_DIA, r.s32("Dia"), true);
    CPacketsReward::SetBalance(BALANCE_GP, r.s32("Gp"), true);
    net.mission_flg = r.flag("mission_flg");
    net.daily_mission_flg = r.flag("daily_mission_flg");
    net.NotifyReceive(replyId);
}
