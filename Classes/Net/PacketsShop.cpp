// Shop lists and currency purchases.
#include "PacketsShop.h"

#include "CPacketTable.h"
#include "CYvNet.h"
#include "PacketsIds.h"

#include <cstdio>

#include "CClubInfoManager.h"
#include "CPacketReader.h"
#include "CPacketWriter.h"
#include "PacketsLinks.h"
#include "PacketsReward.h"

namespace {

// The list rows have no request function, while every purchase row has one that writes at least
// the number of the chosen item.
const tagPacketRow kShopRows[] = {
    {API_JQ_CS_INFO_SHOP_LIST, "INFO_SHOP_LIST", nullptr, &CPacketsShop::API_JQ_SC_INFO_SHOP_LIST, kPacketTraced},
    {API_JQ_CS_BUY_SHOP_ITEM, "BUY_SHOP_ITEM", &CPacketsShop::API_JQ_CS_BUY_SHOP_ITEM,
     &CPacketsShop::API_JQ_SC_BUY_SHOP_ITEM, kPacketTraced},
    {API_JQ_CS_INFO_EVENT_SHOP_LIST, "INFO_EVENT_SHOP_LIST", nullptr, &CPacketsShop::API_JQ_SC_INFO_EVENT_SHOP_LIST,
     kPacketTraced},
    {API_JQ_CS_INFO_SLP_SHOP_LIST, "INFO_SLP_SHOP_LIST", nullptr, &CPacketsShop::API_JQ_SC_INFO_SLP_SHOP_LIST,
     kPacketTraced},
    {API_JQ_CS_BUY_SLP_SHOP_ITEM, "BUY_SLP_SHOP_ITEM", &CPacketsShop::API_JQ_CS_BUY_SLP_SHOP_ITEM,
     &CPacketsShop::API_JQ_SC_BUY_SLP_SHOP_ITEM, kPacketTraced},
    {API_JQ_CS_INFO_SLP_EVENT_SHOP_LIST, "INFO_SLP_EVENT_SHOP_LIST", nullptr,
     &CPacketsShop::API_JQ_SC_INFO_SLP_EVENT_SHOP_LIST, kPacketTraced},
    {API_JQ_CS_INFO_VIP_SHOP_LIST, "INFO_VIP_SHOP_LIST", nullptr, &CPacketsShop::API_JQ_SC_INFO_VIP_SHOP_LIST,
     kPacketTraced},
    {API_JQ_CS_BUY_VIP_SHOP_ITEM, "BUY_VIP_SHOP_ITEM", &CPacketsShop::API_JQ_CS_BUY_VIP_SHOP_ITEM,
     &CPacketsShop::API_JQ_SC_BUY_VIP_SHOP_ITEM, kPacketTraced},
    {API_JQ_CS_INFO_TICKET_SHOP_LIST, "INFO_TICKET_SHOP_LIST", nullptr, &CPacketsShop::API_JQ_SC_INFO_TICKET_SHOP_LIST,
     kPacketTraced},
    {API_JQ_CS_BUY_TICKET_SHOP_ITEM, "BUY_TICKET_SHOP_ITEM", &CPacketsShop::API_JQ_CS_BUY_TICKET_SHOP_ITEM,
     &CPacketsShop::API_JQ_SC_BUY_TICKET_SHOP_ITEM, kPacketTraced},
    {API_JQ_CS_INFO_CONTRACT_SHOP_LIST, "INFO_CONTRACT_SHOP_LIST", nullptr,
     &CPacketsShop::API_JQ_SC_INFO_CONTRACT_SHOP_LIST, kPacketTraced},
    {API_JQ_CS_BUY_CONTRACT_SHOP_ITEM, "BUY_CONTRACT_SHOP_ITEM", &CPacketsShop::API_JQ_CS_BUY_CONTRACT_SHOP_ITEM,
     &CPacketsShop::API_JQ_SC_BUY_CONTRACT_SHOP_ITEM, kPacketTraced},
};

// Reward kinds of the purchase replies (indemn_item_status). Diamonds, GP and balls carry a value that the reply's
// own balance fields already hold: it is read and left. The ticket shop's reply knows kinds 0 to 4 only.
struct tagShopRewardKind {
    int kind;
    eRewardEffect effect;
    bool value_only;  // an s32 read and left
};
// The purchase replies pass the kind of row 5 as their upper limit, so that row has to keep the
// highest kind. A kind inserted before it would shift the index used there.
constexpr tagShopRewardKind kShopRewards[] = {
    {0, REWARD_NOTHING, true},      // s32 Dia
    {1, REWARD_NOTHING, true},      // s32 iGP
    {2, REWARD_NOTHING, true},      // s32 Ball_All
    {3, REWARD_ITEM, false},        // a received item record
    {4, REWARD_MAIL_CARDS, false},  // s32 item_player_count, then the cards with their two skills
    {5, REWARD_TICKET, false},      // s32 Ticket
};
constexpr int kTicketShopLastKind = 4;

// Indexed by the reward kind itself, so the value_only rows of kShopRewards must be exactly kinds
// within 0 to 2.
const char* const kValueNames[] = {"Dia", "iGP", "Ball_All"};

// The legend-point shop's records (kind 1 to the shop, kind 5 to its second list); the event list's records carry
// the restriction count after the tag.
void ReadSlpItems(CPacketReader& r, int recordBytes, bool withRestriction, std::vector<tagShopItem>& shop,
                  std::vector<tagShopItem>& kind5) {
    // The size of a record includes its kind byte: 1 + 5 * 4 + 1 = 22, or 26 with the restriction
    // count.
    const int count = r.count(r.u16("item_count"), recordBytes);
    for (int i = 0; i < count; ++i) {
        const int kind = r.s8("item_kind");
        tagShopItem item;
        item.item_seq = r.s32("item_seq");
        item.item_id = r.s32("item_id");
        item.item_count = r.s32("item_count");
        item.item_price = r.s32("item_price");
        item.item_level_limit = r.s32("item_level_limit");
        item.item_tag = r.s8("item_tag");
        if (withRestriction) item.item_restriction_count = r.s32("item_restriction_count");
        // The kind is tested only after the whole record has been read. A record of another kind
        // is dropped, but its bytes are consumed and the next one starts in the right place.
        if (kind == 1)
            shop.push_back(item);
        else if (kind == 5)
            kind5.push_back(item);
    }
}

// An item of the item shop's tabs; the event list's items carry the restriction count before the tag.
tagShopItem ReadTabItem(CPacketReader& r, bool withRestriction) {
    // Reads 22 bytes, or 26 with the restriction count. The caller has already taken the kind
    // byte, which makes the 23 and 27 bytes per record that the two list replies count with.
    tagShopItem item;
    item.item_seq = r.s32("item_seq");
    item.item_id = r.s32("item_id");
    item.item_count = r.s32("item_count");
    item.pay_kind = r.s8("pay_kind");
    item.item_price = r.s32("item_price");
    item.item_level_limit = r.s32("item_level_limit");
    if (withRestriction) item.item_restriction_count = r.s32("item_restriction_count");
    item.item_tag = r.s8("item_tag");
    return item;
}

// An item of the VIP and ticket shops: no pay kind and no level limit on the wire.
tagShopItem ReadPricedItem(CPacketReader& r) {
    tagShopItem item;
    item.item_seq = r.s32("item_seq");
    item.item_id = r.s32("item_id");
    item.item_count = r.s32("item_count");
    item.item_price = r.s32("item_price");
    item.item_tag = r.s8("item_tag");
    return item;
}

// Every purchase reply carries the three balances after the purchase in this order.
void ReadRestBalances(CPacketReader& r) {
    CPacketsLinks::SetBalance(BAL_DIA, r.s32("rest_dia"));
    CPacketsLinks::SetBalance(BAL_GP, r.s32("rest_gp"));
    CPacketsLinks::SetBalance(BAL_BALL, r.s32("ball_all"));
}

// The four contract balances in the order both contract replies send them: the list stores the totals only, an
// exchange also records what changed.
void ReadContractBalances(CPacketReader& r, void (*store)(eBalance, int32_t)) {
    store(BAL_LOW_CONTRACT, r.s32("low_contract"));
    store(BAL_MIDDLE_CONTRACT, r.s32("middle_contract"));
    store(BAL_HIGH_CONTRACT, r.s32("high_contract"));
    store(BAL_SPECIAL_CONTRACT, r.s32("special_contract"));
}

}  // namespace

extern const tagPacketGroup kPacketGroupShop = {kShopRows, sizeof(kShopRows) / sizeof(kShopRows[0])};

// The kind comes from a signed byte, so both ends are checked before it is used as an index. An
// item with a kind outside the tabs is dropped and false is returned; the list replies ignore that
// result and go on.
bool CPacketsShop::AppendToTab(CYvNet& net, int kind, const tagShopItem& item) {
    if (kind < 0 || kind >= kItemShopTabs) return false;
    net.shop_item_list[kind].push_back(item);
    return true;
}

// Copies the contract totals into inventory tab 2, so both contract replies call it after their
// balances have been read.
void CPacketsShop::MirrorContracts() {
    CPacketsReward::SyncAllContracts();
}

// Returns the number of item entries only: kinds 3, 3 and 4 give 2, however many cards the last
// entry held. Reading starts at the entry count, so the caller must have read every field before
// it.
int CPacketsShop::ApplyRewardList(CPacketReader& r, int maxKind) {
    int items = 0;
    // An entry may be nothing but its kind byte, so 1 is the smallest size an entry can have.
    const int entries = r.count(r.s32("item_num"), 1);
    for (int i = 0; i < entries; ++i) {
        const int kind = r.u8("indemn_item_status");
        if (kind > maxKind) continue;  // a kind the reply does not know carries no fields
        for (const tagShopRewardKind& row : kShopRewards) {
            if (row.kind != kind) continue;
            // The value must still be read, or its four bytes would be taken for the kinds of the
            // next entries. It is not stored because the replies have set these balances through
            // ReadRestBalances before the list starts.
            if (row.value_only)
                r.s32(kValueNames[kind]);
            else
                CPacketsReward::Apply(*CYvNet::getInstance(), r, row.effect);
            if (row.effect == REWARD_ITEM) ++items;
            break;
        }
    }
    return items;
}

// Item shop -----------------------------------------------------------------------------------------------------

void CPacketsShop::API_JQ_SC_INFO_EVENT_SHOP_LIST(CYvNet& net, CPacketReader& r, int replyId) {
    // Empties every tab, not just the one for events. The plain list reply adds to the same tabs
    // without clearing them, so this reply has to be handled first; in the other order it would
    // wipe the plain items.
    for (auto& tab : net.shop_item_list) tab.clear();
    const int count = r.count(r.u16("item_count"), 27);
    for (int i = 0; i < count; ++i) {
        const int kind = r.s8("item_kind");
        // The item is read in full before AppendToTab looks at the kind, so a rejected item still
        // uses up its bytes.
        AppendToTab(net, kind, ReadTabItem(r, true));
    }
    net.NotifyReceive(replyId);
}

void CPacketsShop::API_JQ_SC_INFO_SHOP_LIST(CYvNet& net, CPacketReader& r, int replyId) {
    net.banner_item_id = r.s32("banner_item_id");
    r.text("banner_comment", 72, net.banner_comment);
    // The map gives each cash item number its position in this reply, so positions from an earlier
    // reply must go first.
    net.cash_item_seq_map.clear();
    const int cash = r.count(r.u16("cash_item_count"), 4);
    for (int i = 0; i < cash; ++i)
        net.cash_item_seq_map.emplace(r.s32("cash_item_seq"), i);  // a repeated number keeps its first position
    // The tabs are not cleared here: these items go behind those of the event list. Handling this
    // reply twice without an event list between would show its items twice.
    const int count = r.count(r.u16("item_count"), 23);
    for (int i = 0; i < count; ++i) {
        int kind = r.s8("item_kind");
        const tagShopItem item = ReadTabItem(r, false);
        // The kind is changed before filing, so a plain item sent with kind 3 ends up in tab 0.
        if (kind == 3) kind = 0;  // the event tab shows only event products
        AppendToTab(net, kind, item);
    }
    net.NotifyReceive(replyId);
}

// Legend-point shop ---------------------------------------------------------------------------------------------

void CPacketsShop::API_JQ_SC_INFO_SLP_EVENT_SHOP_LIST(CYvNet& net, CPacketReader& r, int replyId) {
    net.slp_shop_list.clear();
    net.slp_kind5_list.clear();
    ReadSlpItems(r, 26, true, net.slp_shop_list, net.slp_kind5_list);
    net.NotifyReceive(replyId);
}

void CPacketsShop::API_JQ_SC_INFO_SLP_SHOP_LIST(CYvNet& net, CPacketReader& r, int replyId) {
    ReadSlpItems(r, 22, false, net.slp_shop_list, net.slp_kind5_list);
    net.NotifyReceive(replyId);
}

// VIP, ticket and contract shops --------------------------------------------------------------------------------

void CPacketsShop::ReadVipLimits(CYvNet& net, CPacketReader& r) {
    net.vip_limit_list.clear();
    const int count = r.count(r.s16("vip_limit_item_count"), 12);
    for (int i = 0; i < count; ++i) {
        tagVItem v;
        v.vip_limit_item_id = r.s32("vip_limit_item_id");
        v.left_buy_item = r.s32("left_buy_item");
        v.limit_buy_item = r.s32("limit_buy_item");
        net.vip_limit_list.push_back(v);
    }
}

void CPacketsShop::API_JQ_SC_INFO_VIP_SHOP_LIST(CYvNet& net, CPacketReader& r, int replyId) {
    ReadVipLimits(net, r);
    net.charge_money = r.s32("charge_money");
    char name[40];
    for (int g = 0; g < kVipGrades; ++g) {
        // Field names count grades from 1 while the array counts from 0, so vip_grade_1 fills
        // element 0. With a one-digit grade the name takes 29 characters and its terminator,
        // within the 40-byte buffer.
        std::snprintf(name, sizeof(name), "vip_grade_%d_limit_item_status", g + 1);
        net.vip_grade_limit_item_status[g] = r.s8(name);
    }
    net.vip_shop_list.clear();
    const int count = r.count(r.s16("VIP ShopItem_count"), 17);
    for (int i = 0; i < count; ++i) {
        tagShopItem item = ReadPricedItem(r);
        // The VIP record has no level limit on the wire, so it is set to 1 here. The ticket list
        // leaves the field as tagShopItem initialises it.
        item.item_level_limit = 1;
        net.vip_shop_list.push_back(item);
    }
    net.NotifyReceive(replyId);
}

void CPacketsShop::API_JQ_SC_INFO_TICKET_SHOP_LIST(CYvNet& net, CPacketReader& r, int replyId) {
    net.ticket_shop_list.clear();
    const int count = r.count(r.u16("item_count"), 17);
    for (int i = 0; i < count; ++i) {
        net.ticket_shop_list.push_back(ReadPricedItem(r));
    }
    net.NotifyReceive(replyId);
}

void CPacketsShop::API_JQ_SC_INFO_CONTRACT_SHOP_LIST(CYvNet& net, CPacketReader& r, int replyId) {
    net.contract_shop_list.clear();
    // The balances precede the item count in the packet. SetBalanceOnly is passed because showing
    // the list is not an exchange and should record no change.
    ReadContractBalances(r, &CPacketsLinks::SetBalanceOnly);
    // 40 bytes are eight s32 fields and the s64 time.
    const int count = r.count(r.u16("item_count"), 40);
    for (int i = 0; i < count; ++i) {
        tagContShopItem item;
        item.item_seq = r.s32("item_seq");
        item.item_id = r.s32("item_id");
        item.item_count = r.s32("item_count");
        item.contract_item_count_1 = r.s32("contract_item_count_1");
        item.contract_item_count_2 = r.s32("contract_item_count_2");
        item.contract_item_count_3 = r.s32("contract_item_count_3");
        item.contract_item_count_4 = r.s32("contract_item_count_4");
        item.limit_indem_item_count = r.s32("limit_indem_item_count");
        item.left_item_time = r.s64("left_item_time");
        net.contract_shop_list.push_back(item);
    }
    MirrorContracts();
    net.NotifyReceive(replyId);
}

// Purchases -----------------------------------------------------------------------------------------------------

void CPacketsShop::API_JQ_CS_BUY_SHOP_ITEM(CYvNet& net, CPacketWriter& w) {
    w.s32("item_seq", net.item_seq);
}

void CPacketsShop::API_JQ_SC_BUY_SHOP_ITEM(CYvNet& net, CPacketReader& r, int replyId) {
    ReadRestBalances(r);
    net.mission_flg = r.flag("mission_flg");
    net.daily_mission_flg = r.flag("daily_mission_flg");
    // The limit is 5, so every row of kShopRewards applies, including the ticket total.
    ApplyRewardList(r, kShopRewards[5].kind);
    net.NotifyReceive(replyId);
}

void CPacketsShop::API_JQ_CS_BUY_SLP_SHOP_ITEM(CYvNet& net, CPacketWriter& w) {
    w.s32("item_seq", net.item_seq);
}

void CPacketsShop::API_JQ_SC_BUY_SLP_SHOP_ITEM(CYvNet& net, CPacketReader& r, int replyId) {
    CPacketsLinks::SetBalance(BAL_SLP, r.s32("rest_SLP"));
    ReadRestBalances(r);
    // Card fields follow only when the kind is 0; for another kind nothing more is read. This
    // reply has no reward list and no mission flags.
    if (r.s8("item_kind").v == 0) {
        tagPlayerInfo card = tagPlayerInfo::MakeBlank();
        CYvNet::ReadMarketCard(r, card);
        net.QueueReceivedCard(card);
    }
    net.NotifyReceive(replyId);
}

void CPacketsShop::API_JQ_CS_BUY_VIP_SHOP_ITEM(CYvNet& net, CPacketWriter& w) {
    w.s32("item_seq", net.item_seq);
    w.s8("item_kind", net.item_kind);
}

void CPacketsShop::API_JQ_SC_BUY_VIP_SHOP_ITEM(CYvNet& net, CPacketReader& r, int replyId) {
    ReadRestBalances(r);
    // The VIP limits sit between the balances and the mission flags in this reply, so this call
    // cannot be moved below them.
    ReadVipLimits(net, r);
    net.mission_flg = r.flag("mission_flg");
    net.daily_mission_flg = r.flag("daily_mission_flg");
    ApplyRewardList(r, kShopRewards[5].kind);
    net.NotifyReceive(replyId);
}

void CPacketsShop::API_JQ_CS_BUY_TICKET_SHOP_ITEM(CYvNet& net, CPacketWriter& w) {
    w.s32("item_seq", net.item_seq);
}

void CPacketsShop::API_JQ_SC_BUY_TICKET_SHOP_ITEM(CYvNet& net, CPacketReader& r, int replyId) {
    CPacketsLinks::SetBalance(BAL_TICKET, r.s32("rest_ticket"));
    ReadRestBalances(r);
    net.mission_flg = r.flag("mission_flg");
    // Kind 5 is skipped without reading a value; the ticket balance has already come as
    // rest_ticket. This is the one purchase that keeps the number of item entries, and it has no
    // daily mission flag.
    net.purchase_item_entries = ApplyRewardList(r, kTicketShopLastKind);
    net.NotifyReceive(replyId);
}

void CPacketsShop::API_JQ_CS_BUY_CONTRACT_SHOP_ITEM(CYvNet& net, CPacketWriter& w) {
    w.s32("item_seq", net.contract_item_seq);
}

void CPacketsShop::API_JQ_SC_BUY_CONTRACT_SHOP_ITEM(CYvNet& net, CPacketReader& r, int replyId) {
    ReadRestBalances(r);
    net.mission_flg = r.flag("mission_flg");
    ReadContractBalances(r, &CPacketsLinks::SetBalance);
    // Read into a local whether or not the index is still valid, because the reward list starts
    // right after it.
    const int32_t limit = r.s32("limit_indem_item_count");
    // The index was taken when the exchange was sent; a list reloaded since then may no longer hold it.
    if (net.contract_item_index >= 0 && net.contract_item_index < static_cast<int>(net.contract_shop_list.size()))
        net.contract_shop_list[static_cast<std::size_t>(net.contract_item_index)].limit_indem_item_count = limit;
    ApplyRewardList(r, kShopRewards[5].kind);
    // Done last, so the contract entries in tab 2 are set from the totals after the reward list
    // has merged its items, and before the receivers are notified.
    MirrorContracts();
    net.NotifyReceive(replyId);
}
