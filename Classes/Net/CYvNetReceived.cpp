// Cards and items granted by replies: the two shared wire records, the queue of received cards with the count of
// cards per real player, and the merge of an item's new total into the inventory.
#include "CClubInfoManager.h"
#include "CPacketReader.h"
#include "CYvNet.h"

namespace {

constexpr int kInventoryTabs = 3;

}  // namespace

void CYvNet::ReadReceivedCard(CPacketReader& r, tagPlayerInfo& card) {
    card.player_seq = r.s32("player_seq");
    card.player_cardId = r.s32("player_cardId");
    card.player_id = r.s32("player_id");
    card.player_position = r.u8("player_position");
    card.player_key = r.u8("player_key");
    card.player_cardtype = r.u8("player_cardtype");
    card.player_attrib = r.u8("player_attrib");
    card.player_condition = r.u8("player_condition");
    card.player_potenial = r.s32("player_latent").low8();
    r.s32("player_potenial");
    card.player_re_level = r.s32("player_re_level").low8();
    card.player_card_class = r.u8("player_card_class");
    card.limit_sale_player_cnt = r.u8("limit_sale_player_cnt");
}

void CYvNet::ReadReceivedItem(CPacketReader& r, tagReceivedItem& item) {
    item.db_seq = r.s32("db_seq");
    item.item_show = r.u8("item_show");
    item.item_buy = r.u8("item_buy");
    item.item_kind = r.u8("item_kind");
    item.item_seq = r.s32("item_seq");
    item.item_count = r.s32("item_count");
}

void CYvNet::QueueReceivedCard(const tagPlayerInfo& card) {
    received_cards.push_back(card);
    ++player_id_count[card.player_id];
}

bool CYvNet::MergeReceivedItem(const tagReceivedItem& item) {
    if (item.item_kind >= kInventoryTabs) return false;
    CClubInfoManager* club = CClubInfoManager::sharedClubInfoManager();
    if (!club) return false;
    std::vector<tagInvenItem>& tab = club->inventory[item.item_kind];
    for (tagInvenItem& entry : tab) {
        if (entry.item_seq == item.item_seq) {
            entry.item_count = item.item_count;
            return true;
        }
    }
    tab.push_back(tagInvenItem{item.db_seq, item.item_seq, item.item_count});
    return true;
}

void CYvNet::LowerPlayerIdCount(int32_t playerId) {
    auto it = player_id_count.find(playerId);
    if (it == player_id_count.end()) return;
    if (--it->second < 1) player_id_count.erase(it);
}
