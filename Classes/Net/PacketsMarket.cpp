/*
 * Builds the request bodies and parses the replies of the transfer market and the free card draws,
 * which the row table ties to their packet ids. Requests take their parameters from the shared
 * CYvNet object, so the index, search values or offer number must be set there before sending.
 * Replies are read strictly in wire order, stored in the same object, and end with NotifyReceive
 * once the values are in place. Offer lists share one record reader, and cards coming to the user
 * go through QueueReceivedCard. sale_player_index and my_sale_index are used again by the replies
 * to a registration and a withdrawal, so they must keep naming the same card in between.
 */
#include "PacketsMarket.h"

#include "CClubInfoManager.h"
#include "CPacketReader.h"
#include "CPacketWriter.h"
#include "CYvNet.h"
#include "MC_net.h"
#include "PacketsIds.h"
#include "PacketsReward.h"
#include "CPacketTable.h"

namespace {

// Each row pairs a request id with its trace name, body writer and reply parser; a null writer
// marks a request for which no body is built here. Collecting and withdrawing share one writer,
// since both send just the serial of the chosen own offer, but their replies differ and need
// separate parsers.
const tagPacketRow kMarketRows[] = {
    {API_JQ_CS_INFO_RECOMMEND_TRANSFER_LIST, "INFO_RECOMMEND_TRANSFER_LIST", nullptr,
     &CPacketsMarket::API_JQ_SC_INFO_RECOMMEND_TRANSFER_LIST, kPacketTraced},
    {API_JQ_CS_SEARCH_TRANSFER_LIST, "SEARCH_TRANSFER_LIST", &CPacketsMarket::API_JQ_CS_SEARCH_TRANSFER_LIST,
     &CPacketsMarket::API_JQ_SC_SEARCH_TRANSFER_LIST, kPacketTraced},
    {API_JQ_CS_INFO_SALE_TRANSFER_PLAYER, "INFO_SALE_TRANSFER_PLAYER",
     &CPacketsMarket::API_JQ_CS_INFO_SALE_TRANSFER_PLAYER, &CPacketsMarket::API_JQ_SC_INFO_SALE_TRANSFER_PLAYER,
     kPacketTraced},
    {API_JQ_CS_REG_SALE_TRANSFER_PLAYER, "REG_SALE_TRANSFER_PLAYER",
     &CPacketsMarket::API_JQ_CS_REG_SALE_TRANSFER_PLAYER, &CPacketsMarket::API_JQ_SC_REG_SALE_TRANSFER_PLAYER,
     kPacketTraced},
    {API_JQ_CS_INFO_USER_ON_SALE_TRANSFER_PLAYER, "INFO_USER_ON_SALE_TRANSFER_PLAYER", nullptr,
     &CPacketsMarket::API_JQ_SC_INFO_USER_ON_SALE_TRANSFER_PLAYER, kPacketTraced},
    {API_JQ_CS_GET_USER_ON_SALE_TRANSFER_PLAYER, "GET_USER_ON_SALE_TRANSFER_PLAYER",
     &CPacketsMarket::API_JQ_CS_GET_USER_ON_SALE_TRANSFER_PLAYER,
     &CPacketsMarket::API_JQ_SC_GET_USER_ON_SALE_TRANSFER_PLAYER, kPacketTraced},
    {API_JQ_CS_CANCEL_USER_ON_SALE_TRANSFER_PLAYER, "CANCEL_USER_ON_SALE_TRANSFER_PLAYER",
     &CPacketsMarket::API_JQ_CS_GET_USER_ON_SALE_TRANSFER_PLAYER,
     &CPacketsMarket::API_JQ_SC_CANCEL_USER_ON_SALE_TRANSFER_PLAYER, kPacketTraced},
    {API_JQ_CS_BUY_SALE_TRANSFER_PLAYER, "BUY_SALE_TRANSFER_PLAYER",
     &CPacketsMarket::API_JQ_CS_BUY_SALE_TRANSFER_PLAYER, &CPacketsMarket::API_JQ_SC_BUY_SALE_TRANSFER_PLAYER,
     kPacketTraced},
    {API_JQ_CS_INFO_USER_FREE_LOT, "INFO_USER_FREE_LOT", nullptr, &CPacketsMarket::API_JQ_SC_INFO_USER_FREE_LOT,
     kPacketTraced},
    {API_JQ_CS_USE_FREE_LOT, "USE_FREE_LOT", &CPacketsMarket::API_JQ_CS_USE_FREE_LOT,
     &CPacketsMarket::API_JQ_SC_USE_FREE_LOT, kPacketTraced},
};

// ReadOffer stores this in place of the condition byte it reads. A withdrawal later overwrites it
// with the condition from its own reply.
constexpr uint8_t kConditionNormal = 2;  // an offer's card always arrives in normal condition

// Returns a reference to the live squad, so writes through it change the user's team. References
// and pointers to its elements end as soon as the vector reallocates.
std::vector<tagPlayerInfo>& Squad() {
    return CClubInfoManager::sharedClubInfoManager()->my_team.squad;
}

}  // namespace

// A const object at namespace scope has internal linkage by default; extern lets other source
// files refer to this group. The row count follows the array, so adding a row needs no second
// edit.
extern const tagPacketGroup kPacketGroupMarket = {kMarketRows, sizeof(kMarketRows) / sizeof(kMarketRows[0])};

// Entry k labels the k-th read of ReadOffer, so the order has to match that function and all 18
// entries must be filled: a missing one would become a null pointer.
const CPacketsMarket::OfferLabels CPacketsMarket::kOfferLabels = {{
    "DB_SEQ",
    "CARD_PRICE",
    "CARD_ID",
    "CARD_PLAYER_ID",
    "CARD_CATEGORY",
    "CARD_CLASS",
    "CARD_POSIT",
    "CARD_CONDIT",
    "CARD_LATENT",
    "CARD_POTENTIAL",
    "CARD_PM_1",
    "CARD_PM_2",
    "CARD_PM_3",
    "CARD_PM_4",
    "CARD_RE_LEVEL",
    "CARD_F_SKILL",
    "CARD_S_SKILL",
    "LIMIT_SALE_COUNT",
}};
// Entries 4 and 6 repeat the label before them, so a trace of this list shows CARD_PLAYER_ID and
// CARD_CLASS twice. The values still land in CardCategory and player_position, because ReadOffer
// goes by position and not by label.
const CPacketsMarket::OfferLabels CPacketsMarket::kRecommendLabels = {{
    "DB_SEQ",
    "CARD_PRICE",
    "CARD_ID",
    "CARD_PLAYER_ID",
    "CARD_PLAYER_ID",
    "CARD_CLASS",
    "CARD_CLASS",
    "CARD_CONDIT",
    "CARD_LATENT",
    "CARD_POTENTIAL",
    "CARD_PM_1",
    "CARD_PM_2",
    "CARD_PM_3",
    "CARD_PM_4",
    "CARD_RE_LEVEL",
    "CARD_F_SKILL",
    "CARD_S_SKILL",
    "LIMIT_SALE_COUNT",
}};
// As in the recommended list, entries 4 and 6 repeat a label; in addition entries 8 and 9 stand in
// the opposite order. Offset 23 still goes to player_potenial and offset 27 to CARD_LATENT.
const CPacketsMarket::OfferLabels CPacketsMarket::kSearchLabels = {{
    "DB_SEQ",
    "CARD_PRICE",
    "CARD_ID",
    "CARD_PLAYER_ID",
    "CARD_PLAYER_ID",
    "CARD_CLASS",
    "CARD_CLASS",
    "CARD_CONDIT",
    "CARD_POTENTIAL",
    "CARD_LATENT",
    "CARD_PM_1",
    "CARD_PM_2",
    "CARD_PM_3",
    "CARD_PM_4",
    "CARD_RE_LEVEL",
    "CARD_F_SKILL",
    "CARD_S_SKILL",
    "LIMIT_SALE_COUNT",
}};

// Looks the card up anew on each call instead of keeping a pointer, which a growing squad would
// invalidate. With three cards, index 2 gives the last one, while 3 and -1 give null, so callers
// have to test the result.
tagPlayerInfo* CPacketsMarket::SaleCard() {
    CYvNet& net = *CYvNet::getInstance();
    const int32_t i = net.sale_player_index;
    std::vector<tagPlayerInfo>& squad = Squad();
    return (i >= 0 && static_cast<std::size_t>(i) < squad.size()) ? &squad[static_cast<std::size_t>(i)] : nullptr;
}

// Works like SaleCard, but on the list filled by the last own-sales reply. That reply rebuilds the
// list, so an index chosen before it may name another offer afterwards.
tagPlayerInfo* CPacketsMarket::MySaleOffer() {
    CYvNet& net = *CYvNet::getInstance();
    const int32_t i = net.my_sale_index;
    std::vector<tagPlayerInfo>& list = net.my_sale_list;
    return (i >= 0 && static_cast<std::size_t>(i) < list.size()) ? &list[static_cast<std::size_t>(i)] : nullptr;
}

// Records ----------------------------------------------------------------------------------------------------------

void CPacketsMarket::ReadOffer(CPacketReader& r, tagPlayerInfo& card, const OfferLabels& labels) {
    // The reads below advance through the record one after another; the number beside each is its
    // byte offset. Leaving out or moving a read shifts all that follow. The last one is a single
    // byte at 59, which makes the 60 bytes of kOfferBytes.
    const char* const* n = labels.names;
    card.player_seq = r.u32(n[0]);        // 0 DB_SEQ
    card.CARD_PRICE = r.s32(n[1]);        // 4
    card.player_cardId = r.s32(n[2]);     // 8 CARD_ID
    card.player_id = r.s32(n[3]);         // 12 CARD_PLAYER_ID
    card.CardCategory = r.s32(n[4]);      // 16 CARD_CATEGORY
    card.player_card_class = r.u8(n[5]);  // 20 CARD_CLASS
    card.player_position = r.u8(n[6]);    // 21 CARD_POSIT
    r.u8(n[7]);                           // 22 CARD_CONDIT, not kept
    card.player_condition = kConditionNormal;
    // This value and several below take four bytes on the wire but are kept in narrower members,
    // so only the low part is stored. The read must stay s32, or the later offsets would be wrong.
    card.player_potenial = r.s32(n[8]).low8();                       // 23 CARD_LATENT
    card.CARD_LATENT = r.s32(n[9]);                                  // 27 CARD_POTENTIAL
    for (int k = 0; k < 4; ++k) card.CARD_PM[k] = r.s32(n[10 + k]);  // 31..43
    card.player_re_level = r.s32(n[14]).low8();                      // 47
    card.player_first_skill = r.s32(n[15]).low16();                  // 51
    card.player_second_skill = r.s32(n[16]).low16();                 // 55
    card.limit_sale_player_cnt = r.u8(n[17]);                        // 59
}

// Replaces the list instead of adding to it, so a reply with no offers leaves it empty. The count
// passes through r.count together with the record size before it drives the loop.
void CPacketsMarket::ReadOfferList(CPacketReader& r, std::vector<tagPlayerInfo>& list, const OfferLabels& labels) {
    list.clear();
    const int n = r.count(r.s32("ListCount"), kOfferBytes);
    for (int i = 0; i < n; ++i) {
        // A fresh zeroed card for each offer keeps members that the record does not carry at zero
        // and stops values of the previous offer from leaking in.
        tagPlayerInfo card{};
        ReadOffer(r, card, labels);
        list.push_back(card);
    }
}

// Requests ---------------------------------------------------------------------------------------------------------

void CPacketsMarket::API_JQ_CS_SEARCH_TRANSFER_LIST(CYvNet& net, CPacketWriter& w) {
    // The three criteria go out exactly as they stand in the net object; nothing here checks them
    // or resets them after a search.
    w.s32("CARD_ID", net.CARD_ID);
    w.s32("CARD_LEVEL", net.CARD_LEVEL);
    w.s32("CARD_SKILL", net.CARD_SKILL);
}

// Asks by card id and level, not by serial, so two copies with the same id and level send the same
// body. An index that names no card is logged and adds no fields.
void CPacketsMarket::API_JQ_CS_INFO_SALE_TRANSFER_PLAYER(CYvNet& net, CPacketWriter& w) {
    const tagPlayerInfo* card = SaleCard();
    if (!card) {
        MC_knlPrintk("[ERROR] sale_player_index %d names no card\r\n", net.sale_player_index);
        return;
    }
    w.s32("CARD_ID", card->player_cardId);
    w.s32("CARD_RE_LEVEL", card->player_re_level);
}

void CPacketsMarket::API_JQ_CS_REG_SALE_TRANSFER_PLAYER(CYvNet& net, CPacketWriter& w) {
    const tagPlayerInfo* card = SaleCard();
    if (!card) {
        MC_knlPrintk("[ERROR] sale_player_index %d names no card\r\n", net.sale_player_index);
        return;
    }
    // Here the serial identifies the very copy being sold. It is unsigned in the card and sent as
    // a signed value with the same 32 bits. The price comes from the squad entry itself, so
    // CARD_PRICE must hold the asking price before the request is sent.
    w.s32("DB_SEQ", static_cast<int32_t>(card->player_seq));
    w.s32("sale_price", card->CARD_PRICE);
}

void CPacketsMarket::API_JQ_CS_GET_USER_ON_SALE_TRANSFER_PLAYER(CYvNet& net, CPacketWriter& w) {
    const tagPlayerInfo* offer = MySaleOffer();
    if (!offer) {
        MC_knlPrintk("[ERROR] my_sale_index %d names no offer\r\n", net.my_sale_index);
        return;
    }
    // player_seq of a listed offer holds the DB_SEQ that ReadOffer took from the first four bytes
    // of its record.
    w.s32("DB_SEQ", static_cast<int32_t>(offer->player_seq));
}

void CPacketsMarket::API_JQ_CS_BUY_SALE_TRANSFER_PLAYER(CYvNet& net, CPacketWriter& w) {
    w.s32("db_seq", net.db_seq);
}

void CPacketsMarket::API_JQ_CS_USE_FREE_LOT(CYvNet& net, CPacketWriter& w) {
    w.s32("use_kind", net.card_kind);
    w.s32("item_id", net.item_id);
}

// Replies ----------------------------------------------------------------------------------------------------------

void CPacketsMarket::API_JQ_SC_INFO_RECOMMEND_TRANSFER_LIST(CYvNet& net, CPacketReader& r, int replyId) {
    // The same loop as ReadOfferList, kept apart by its count label, RecommendCount.
    net.recommend_offer_list.clear();
    const int n = r.count(r.s32("RecommendCount"), kOfferBytes);
    for (int i = 0; i < n; ++i) {
        tagPlayerInfo card{};
        ReadOffer(r, card, kRecommendLabels);
        net.recommend_offer_list.push_back(card);
    }
    net.NotifyReceive(replyId);
}

void CPacketsMarket::API_JQ_SC_SEARCH_TRANSFER_LIST(CYvNet& net, CPacketReader& r, int replyId) {
    ReadOfferList(r, net.search_list, kSearchLabels);
    net.NotifyReceive(replyId);
}

void CPacketsMarket::API_JQ_SC_INFO_SALE_TRANSFER_PLAYER(CYvNet& net, CPacketReader& r, int replyId) {
    net.fee = r.s32("fee");
    net.max_price = r.s32("max_price");
    net.min_price = r.s32("max_price");  // the minimum, under the maximum's label
    net.market_price = r.s32("market_price");
    net.NotifyReceive(replyId);
}

void CPacketsMarket::API_JQ_SC_REG_SALE_TRANSFER_PLAYER(CYvNet& net, CPacketReader& r, int replyId) {
    CPacketsReward::SetBalance(BALANCE_GP, r.s32("gp"), false);
    // Runs on the reply, so sale_player_index must still name the card that was put on sale;
    // otherwise another player's count is lowered. If the index names no card, the count stays as
    // it is.
    if (const tagPlayerInfo* card = SaleCard()) net.LowerPlayerIdCount(card->player_id);
    net.NotifyReceive(replyId);
}

void CPacketsMarket::API_JQ_SC_INFO_USER_ON_SALE_TRANSFER_PLAYER(CYvNet& net, CPacketReader& r, int replyId) {
    net.my_sale_list.clear();
    const int n = r.count(r.s32("ListCount"), kOwnOfferBytes);
    for (int i = 0; i < n; ++i) {
        tagPlayerInfo card{};
        // An own offer wraps the common record: 4 bytes of status before it, then 60 bytes of
        // offer, then two prices of 4 bytes each, together the 72 of kOwnOfferBytes. The status
        // therefore has to be read before ReadOffer.
        card.sale_status = r.s32("sale_status");
        ReadOffer(r, card, kOfferLabels);
        card.CARD_PRICE_get = r.s32("CARD_PRICE_get");
        card.CARD_PRICE_fee = r.s32("CARD_PRICE_fee");
        net.my_sale_list.push_back(card);
    }
    net.NotifyReceive(replyId);
}

void CPacketsMarket::API_JQ_SC_GET_USER_ON_SALE_TRANSFER_PLAYER(CYvNet& net, CPacketReader& r, int replyId) {
    CPacketsReward::SetBalance(BALANCE_GP, r.s32("iGP"), true);
    net.sale_gp = r.s32("sale_gp");
    net.fee_gp = r.s32("fee_gp");
    net.NotifyReceive(replyId);
}

void CPacketsMarket::API_JQ_SC_CANCEL_USER_ON_SALE_TRANSFER_PLAYER(CYvNet& net, CPacketReader& r, int replyId) {
    // All three values are read before the offer is looked up, so the reply is consumed in the
    // same way whether or not my_sale_index still names an entry.
    const uint32_t serial = r.u32("card_db_seq");
    const uint8_t saleCount = r.s32("player_sale_count").low8();
    const uint8_t condition = r.u8("card_condit");
    // The withdrawn card comes back as a new squad card with everything the offer showed.
    if (const tagPlayerInfo* offer = MySaleOffer()) {
        // Works on a copy, so the entry in my_sale_list stays unchanged. The copy still carries
        // the offer's serial, sale count and the fixed condition, which the next three lines
        // replace with the values of the reply.
        tagPlayerInfo card = *offer;
        card.player_seq = serial;
        card.limit_sale_player_cnt = static_cast<int8_t>(saleCount);
        card.player_condition = condition;
        net.QueueReceivedCard(card);
    }
    net.NotifyReceive(replyId);
}

void CPacketsMarket::API_JQ_SC_BUY_SALE_TRANSFER_PLAYER(CYvNet& net, CPacketReader& r, int replyId) {
    CPacketsReward::SetBalance(BALANCE_GP, r.s32("iGP"), true);
    tagPlayerInfo card{};
    CYvNet::ReadMarketCard(r, card);
    net.QueueReceivedCard(card);
    net.NotifyReceive(replyId);
}

void CPacketsMarket::API_JQ_SC_INFO_USER_FREE_LOT(CYvNet& net, CPacketReader& r, int replyId) {
    // Counts and times alternate, 4 and 8 bytes wide, so the four reads take 24 bytes and cannot
    // be regrouped by type.
    net.reacard_count = r.s32("reacard_count");
    net.reacard_time = r.s64("reacard_time");
    net.bluecard_count = r.s32("bluecard_count");
    net.bluecard_time = r.s64("bluecard_time");
    net.NotifyReceive(replyId);
}

void CPacketsMarket::API_JQ_SC_USE_FREE_LOT(CYvNet& net, CPacketReader& r, int replyId) {
    // The reply carries exactly one card, and player_count is shared with the pack replies, so it
    // is set here to replace the number a pack may have left.
    net.player_count = 1;
    tagPlayerInfo card{};
    CYvNet::ReadReceivedCard(r, card, CYvNet::kLabelsGradeAsPoint);
    // Both skills are overwritten with -1 after the record has been read; placed before
    // ReadReceivedCard, these lines could be undone by it. The two flags follow the card on the
    // wire and so are read last.
    card.player_first_skill = -1;
    card.player_second_skill = -1;
    net.QueueReceivedCard(card);
    net.mission_flg = r.flag("mission_flg");
    net.daily_mission_flg = r.flag("daily_mission_flg");
    net.NotifyReceive(replyId);
}
