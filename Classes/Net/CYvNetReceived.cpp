// Cards and items granted by replies: the shared wire records, the server values over a catalogue card, the queue of
// received cards with the count of cards per real player, and the merge of an item's new total into the inventory.
#include "CClubInfoManager.h"
#include "CPacketReader.h"
#include "CYvNet.h"

namespace {

// The first 30 bytes both card records share: serial, ids, placement, condition, latent, strengthen level, grade.
void ReadCardHead(CPacketReader& r, tagPlayerInfo& card, const char* classLabel) {
    // The reads follow the wire order and cannot be rearranged: three 4-byte ids, five single
    // bytes, three 4-byte values and the grade byte make 12 + 5 + 12 + 1 = 30.
    card.player_seq = r.s32("player_seq");
    card.player_cardId = r.s32("player_cardId");
    card.player_id = r.s32("player_id");
    card.player_position = r.u8("player_position");
    card.player_key = r.u8("player_key");
    card.player_cardtype = r.u8("player_cardtype");
    card.player_attrib = r.u8("player_attrib");
    card.player_condition = r.u8("player_condition");
    card.player_potenial = r.s32("player_latent").low8();
    // Read only to move past its four bytes; without it the strengthen level would be taken from
    // the wrong place. The member of this name is filled from the latent value above.
    r.s32("player_potenial");
    card.player_re_level = r.s32("player_re_level").low8();
    card.player_card_class = r.u8(classLabel);
}

constexpr int8_t kKeyNotPlaced = 3;

}  // namespace

const CYvNet::ReceivedCardLabels CYvNet::kLabelsAsNamed{"player_card_class", "limit_sale_player_cnt"};
const CYvNet::ReceivedCardLabels CYvNet::kLabelsGradeAsPoint{"player_re_point", "limit_sale_player_cnt"};
const CYvNet::ReceivedCardLabels CYvNet::kLabelsSaleLimit{"player_card_class", "player_sale_limit"};

void CYvNet::ReadReceivedCard(CPacketReader& r, tagPlayerInfo& card, const ReceivedCardLabels& labels) {
    ReadCardHead(r, card, labels.card_class);
    card.limit_sale_player_cnt = r.u8(labels.sale_limit);
}

void CYvNet::ReadMarketCard(CPacketReader& r, tagPlayerInfo& card) {
    ReadCardHead(r, card, "player_card_class");
    // Each skill takes four bytes on the wire but is kept as 16 bits. With the points and the
    // count byte the record comes to 30 + 4 + 4 + 4 + 1 = 43.
    card.player_first_skill = static_cast<int16_t>(r.s32("player_first_skill").low16());
    card.player_second_skill = static_cast<int16_t>(r.s32("player_second_skill").low16());
    card.player_re_point = r.s32("player_re_point");
    card.limit_sale_player_cnt = r.u8("player_sale_count");
}

void CYvNet::ApplyServerValues(tagPlayerInfo& card, const tagPlayerInfo& rec, eServerValues which) {
    card.player_seq = rec.player_seq;
    card.player_position = rec.player_position;
    card.player_condition = rec.player_condition;
    card.player_potenial = rec.player_potenial;
    card.player_card_class = rec.player_card_class;
    card.player_re_level = rec.player_re_level;
    // The cast turns 255 into -1, which is what a signed byte holds after reading 255; such a card
    // gets key 3, and other keys pass unchanged.
    card.player_key = rec.player_key == static_cast<int8_t>(255) ? kKeyNotPlaced : rec.player_key;
    card.player_cardtype = rec.player_cardtype;
    card.player_attrib = rec.player_attrib;
    // Copied in both modes. ReadReceivedCard fills neither the skills nor the preset groups, so
    // for its records the values the parser left there land on the card.
    card.player_first_skill = rec.player_first_skill;
    card.player_second_skill = rec.player_second_skill;
    for (int i = 0; i < 3; ++i) card.preset_group[i] = rec.preset_group[i];
    if (which == SERVER_VALUES_RECEIVED) {
        card.player_re_point = rec.player_re_point;
        card.limit_sale_player_cnt = rec.limit_sale_player_cnt;
    } else {
        card.player_captain_skill = rec.player_captain_skill;
        card.player_first_skill_lv = rec.player_first_skill_lv;
        card.player_second_skill_lv = rec.player_second_skill_lv;
        card.player_captain_skill_lv = rec.player_captain_skill_lv;
    }
}

void CYvNet::ReadReceivedItem(CPacketReader& r, tagReceivedItem& item) {
    item.db_seq = r.s32("db_seq");
    item.item_show = r.u8("item_show");
    item.item_buy = r.u8("item_buy");
    item.item_kind = r.u8("item_kind");
    item.item_seq = r.s32("item_seq");
    item.item_count = r.s32("item_count");
}

// The card counts from the moment it is queued, before it joins the squad. A player not yet in the
// map starts at 0 and so becomes 1.
void CYvNet::QueueReceivedCard(const tagPlayerInfo& card) {
    received_cards.push_back(card);
    ++player_id_count[card.player_id];
}

// The count is a total, not an increment: with 5 held and 8 in the reply the entry becomes 8, not
// 13. An existing entry keeps its db_seq, and a total of 0 leaves it in the tab. False also comes
// back when there is no club manager.
bool CYvNet::MergeReceivedItem(const tagReceivedItem& item) {
    if (item.item_kind >= INVEN_TAB_COUNT) return false;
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

// Going from 2 to 1 keeps the entry, while going from 1 to 0 erases it, so CardCountOf then
// answers -1 rather than 0. An unknown player is ignored.
void CYvNet::LowerPlayerIdCount(int32_t playerId) {
    auto it = player_id_count.find(playerId);
    if (it == player_id_count.end()) return;
    if (--it->second < 1) player_id_count.erase(it);
}
