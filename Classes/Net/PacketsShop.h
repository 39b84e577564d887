#pragma once
// Shop lists and shop purchases paid with currency the user holds (group 0x07): the item shop's event and main
// lists, the legend-point, VIP, ticket and contract lists with the contract mirror in inventory tab 2, and the
// five purchases whose replies carry the new balances and the delivered goods as a reward list. A part of the
// packet singleton: its members are the singleton's, its rows are listed in CPacketTable.

#include <cstdint>
#include <map>
#include <vector>

#include "tagShopItem.h"

class CPacketReader;
class CYvNet;
class CPacketWriter;

class CPacketsShop {
public:
    static constexpr int kItemShopTabs = 5;
    static constexpr int kVipGrades = 15;
    // The four contract counts into inventory tab 2 as items 308010 .. 308040: an entry's count is rewritten
    // (0 included); an absent entry is appended only for a count other than 0.
    static void MirrorContracts();
    // One reward list of a purchase reply; `maxKind` is the last kind the reply knows (the ticket shop: 4). Answers
    // the number of item records among the entries.
    static int ApplyRewardList(CPacketReader& r, int maxKind);

    // Builders and parsers.
    static void API_JQ_SC_INFO_SHOP_LIST(CYvNet& net, CPacketReader& r, int replyId);
    static void API_JQ_SC_INFO_EVENT_SHOP_LIST(CYvNet& net, CPacketReader& r, int replyId);
    static void API_JQ_SC_INFO_SLP_SHOP_LIST(CYvNet& net, CPacketReader& r, int replyId);
    static void API_JQ_SC_INFO_SLP_EVENT_SHOP_LIST(CYvNet& net, CPacketReader& r, int replyId);
    static void API_JQ_SC_INFO_VIP_SHOP_LIST(CYvNet& net, CPacketReader& r, int replyId);
    static void API_JQ_SC_INFO_TICKET_SHOP_LIST(CYvNet& net, CPacketReader& r, int replyId);
    static void API_JQ_SC_INFO_CONTRACT_SHOP_LIST(CYvNet& net, CPacketReader& r, int replyId);
    static void API_JQ_CS_BUY_SHOP_ITEM(CYvNet& net, CPacketWriter& w);
    static void API_JQ_SC_BUY_SHOP_ITEM(CYvNet& net, CPacketReader& r, int replyId);
    static void API_JQ_CS_BUY_SLP_SHOP_ITEM(CYvNet& net, CPacketWriter& w);
    static void API_JQ_SC_BUY_SLP_SHOP_ITEM(CYvNet& net, CPacketReader& r, int replyId);
    static void API_JQ_CS_BUY_VIP_SHOP_ITEM(CYvNet& net, CPacketWriter& w);
    static void API_JQ_SC_BUY_VIP_SHOP_ITEM(CYvNet& net, CPacketReader& r, int replyId);
    static void API_JQ_CS_BUY_TICKET_SHOP_ITEM(CYvNet& net, CPacketWriter& w);
    static void API_JQ_SC_BUY_TICKET_SHOP_ITEM(CYvNet& net, CPacketReader& r, int replyId);
    static void API_JQ_CS_BUY_CONTRACT_SHOP_ITEM(CYvNet& net, CPacketWriter& w);
    static void API_JQ_SC_BUY_CONTRACT_SHOP_ITEM(CYvNet& net, CPacketReader& r, int replyId);

    // The members of these packets (part of the packet singleton).
    struct State {
        std::vector<tagShopItem> shop_item_list[kItemShopTabs];  // item-shop tabs 0..4
        std::map<int32_t, int32_t> cash_item_seq_map;            // products already bought with real money -> position
        int32_t banner_item_id = 0;
        char banner_comment[73] = {};             // 72 on the wire, terminated
        std::vector<tagShopItem> slp_shop_list;   // legend-point products of kind 1
        std::vector<tagShopItem> slp_kind5_list;  // and of kind 5
        std::vector<tagShopItem> ticket_shop_list;
        std::vector<tagShopItem> vip_shop_list;
        std::vector<tagContShopItem> contract_shop_list;
        std::vector<tagVItem> vip_limit_list;
        int32_t charge_money = 0;                             // money paid so far, as the server counts it
        int8_t vip_grade_limit_item_status[kVipGrades] = {};  // by VIP grade 1..15
        int32_t item_seq = 0;                                 // product of the next purchase
        int8_t item_kind = 0;                                 // VIP purchase kind
        int32_t contract_item_seq = 0;                        // contract product of the next exchange
        int32_t contract_item_index = 0;                      // its index in contract_shop_list
        int32_t purchase_item_entries = 0;                    // item records the last ticket-shop purchase reply filed
    };

private:
    // Appends a record of an item-shop list to the tab of its kind; false (skipped) outside 0..4.
    static bool AppendToTab(CYvNet& net, int kind, const tagShopItem& item);
    static void ReadVipLimits(CYvNet& net, CPacketReader& r);
};
