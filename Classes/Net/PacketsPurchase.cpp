// Real-money purchase bookkeeping.
#include "PacketsPurchase.h"

#include "CPacketTable.h"
#include "CYvNet.h"
#include "PacketsIds.h"

#include <algorithm>
#include <ctime>

#include "CClubInfoManager.h"
#include "CPacketReader.h"
#include "CPacketWriter.h"
#include "PacketsLinks.h"
#include "PacketsClub.h"
#include "XBPushAndPurchaseManager.h"
#include "ZKSQLiteHelper.h"
#include "stage/Array.h"
#include "stage/Clock.h"
#include "stage/Dict.h"
#include "stage/Log.h"

namespace {

// Asks the server for purchase numbers and tracks each purchase by its number until it is settled.
// With a club manager present, a new ordinary number joins its buy_seq_list and the monthly number
// goes to MonthSeq, and both are stored through XBPushAndPurchaseManager before success is
// notified. The result request reports the ordinary numbers; its reply queues deliveries in
// pay_info_list but leaves buy_seq_list alone, since numbers leave it through ForgetPending.
// RestoreStoredNumbers and KeepStoredNumbers bring stored numbers back into the same two places.
// State is shared through CYvNet and the club manager, whose pointer is tested before use.
const tagPacketRow kPurchaseRows[] = {
    {API_JQ_CS_BUY_ITEM_REQUEST, "BUY_ITEM_REQUEST", &CPacketsPurchase::API_JQ_CS_BUY_ITEM_REQUEST,
     &CPacketsPurchase::API_JQ_SC_BUY_ITEM_REQUEST, kPacketTraced},
    {API_JQ_CS_BUY_ITEM_RESULT, "BUY_ITEM_RESULT", &CPacketsPurchase::API_JQ_CS_BUY_ITEM_RESULT,
     &CPacketsPurchase::API_JQ_SC_BUY_ITEM_RESULT, kPacketTraced},
    {API_JQ_CS_BUY_MONTH_ITEM_REQUEST, "BUY_MONTH_ITEM_REQUEST", &CPacketsPurchase::API_JQ_CS_BUY_MONTH_ITEM_REQUEST,
     &CPacketsPurchase::API_JQ_SC_BUY_MONTH_ITEM_REQUEST, kPacketTraced},
    {API_JQ_CS_BUY_MONTH_ITEM_RESULT, "BUY_MONTH_ITEM_RESULT", &CPacketsPurchase::API_JQ_CS_BUY_MONTH_ITEM_RESULT,
     &CPacketsPurchase::API_JQ_SC_BUY_MONTH_ITEM_RESULT, kPacketTraced},
    {API_JQ_CS_GET_MONTH_ITEM, "GET_MONTH_ITEM", nullptr, &CPacketsPurchase::API_JQ_SC_GET_MONTH_ITEM, kPacketTraced},
    {API_JQ_CS_BUY_ITEM_CANCEL, "BUY_ITEM_CANCEL", &CPacketsPurchase::API_JQ_CS_BUY_ITEM_CANCEL,
     &CPacketsPurchase::API_JQ_SC_BUY_ITEM_CANCEL, kPacketTraced},
};

// Size of one entry in the result reply: three 4-byte numbers, two single bytes and a 64-byte
// name, 12 + 2 + 64 = 78. It has to change together with the fields read in the Payinfo loop.
constexpr int kPayInfoBytes = 78;

// Written with kFastRetryTries into the club's retry fields when RestoreStoredNumbers brings at
// least one number back.
constexpr int32_t kFastRetryInterval = 10;
constexpr int32_t kFastRetryTries = 5;
// The number a cancel names when it knows no purchase to cancel.
constexpr int32_t kNoPurchase = -1;

int32_t NowSeconds() {
    return static_cast<int32_t>(stage::Clock::nowSeconds());
}

// The product's table row names the monthly item.
bool IsMonthlyProduct(int productId) {
    stage::Dict* where = stage::Dict::create();
    where->setString("ProductID", std::to_string(productId));
    stage::Array* rows = ZKSQLiteHelper::selectQuery("GameData.sqlite", "ShopItem", where, "rowid", true);
    // A product without a shop row counts as ordinary, so the restore code puts its number into
    // buy_seq_list and not into MonthSeq.
    if (!rows || rows->empty()) return false;
    auto* row = rows->at<stage::Dict>(0);
    // A row that carries a query_result key is not taken as product data. Otherwise the ItemID
    // decides: 100001 means monthly, another value means ordinary.
    return row && !row->has("query_result") && row->getInt("ItemID") == CPacketsPurchase::kMonthItemId;
}

// Stores the number before anything acts on it; false (logged by the manager) when it could not be stored.
bool StoreNumber(int productId, int32_t number) {
    return XBPushAndPurchaseManager::getInstance()->AddDBPurchaseData(productId, number);
}

}  // namespace

// A const at namespace scope is private to its source file by default; extern makes the group
// linkable from elsewhere. The row count follows the array, so a new row needs no second edit.
extern const tagPacketGroup kPacketGroupPurchase = {kPurchaseRows, sizeof(kPurchaseRows) / sizeof(kPurchaseRows[0])};

// Consumes exactly two fields, so it must be called at their place in the reply. Callers work out
// player_capacity afterwards, because that depends on the grade stored here.
void CPacketsPurchase::ReadVipGrade(CYvNet& net, CPacketReader& r) {
    CClubInfoManager* club = CPacketsLinks::Club();
    net.vip_status = r.s32("vip_status").isSet();
    // The old grade has to be saved before the assignment below replaces it. Without the status
    // flag, prev_vip_grade keeps whatever it held before.
    if (net.vip_status && club) net.prev_vip_grade = club->my_team.vip_grade;
    const int32_t grade = r.s32("VIP Level");
    if (club) club->my_team.vip_grade = grade;
}

// Ordinary products ---------------------------------------------------------------------------------------------

void CPacketsPurchase::API_JQ_CS_BUY_ITEM_REQUEST(CYvNet& net, CPacketWriter& w) {
    // The reply handler stores the new number under net.item_seq, so that member must still hold
    // this product when the reply arrives.
    w.s32("item_seq", net.item_seq);
    w.s8("buy_kind", net.buy_kind);
    w.s32("friend_uin", net.friend_uin);
}

void CPacketsPurchase::API_JQ_SC_BUY_ITEM_REQUEST(CYvNet& net, CPacketReader& r, int replyId) {
    net.Buy_seq = r.s32("Buy_seq");
    if (CClubInfoManager* club = CPacketsLinks::Club()) {
        std::vector<uint32_t>& open = club->buy_seq_list;
        const uint32_t number = static_cast<uint32_t>(net.Buy_seq);
        // A number the server hands out twice is one purchase: kept once, it is credited once and leaves the list.
        if (std::find(open.begin(), open.end(), number) == open.end()) {
            open.push_back(number);
            if (!StoreNumber(net.item_seq, net.Buy_seq)) {
                // Unrecorded, a payment could be lost with the process: no payment starts for it.
                net.NotifyError(replyId, -1);
                return;
            }
        }
        // Sets the retry time when this is the sole open number. With 501 open, a new 502 makes
        // the size 2 and the time already running stays.
        if (open.size() == 1) net.pay_retry_time = NowSeconds();
    }
    net.NotifyReceive(replyId);
}

void CPacketsPurchase::API_JQ_CS_BUY_ITEM_RESULT(CYvNet&, CPacketWriter& w) {
    CClubInfoManager* club = CPacketsLinks::Club();
    // Gives the reference below something to bind to when there is no club manager; the request
    // then carries a size of 0 and no numbers.
    const std::vector<uint32_t> none;
    const std::vector<uint32_t>& open = club ? club->buy_seq_list : none;
    w.s32("vBuySeq_Size", static_cast<int64_t>(open.size()));
    // The cast only changes the type to the signed one the writer takes. With 501 and 502 open,
    // the request holds 2, 501, 502.
    for (uint32_t number : open) w.s32("nSeqId", static_cast<int32_t>(number));
}

void CPacketsPurchase::API_JQ_SC_BUY_ITEM_RESULT(CYvNet& net, CPacketReader& r, int replyId) {
    CClubInfoManager* club = CPacketsLinks::Club();
    // Both balances come first in the reply but are applied after the loop, and only if a club
    // manager exists. Reading them here keeps the later fields at their right positions.
    const int32_t restDia = r.s32("Rest_Dia");
    const int32_t restGp = r.s32("Rest_Gp");
    net.mission_flg = r.flag("mission_flg");
    ReadVipGrade(net, r);
    const int32_t charged = r.s32("charge_money");
    net.charge_money = charged;

    std::map<int32_t, int32_t>& bought = net.cash_item_seq_map;
    bool diamonds = false;
    const int count = r.count(r.s32("Payinfo Count"), kPayInfoBytes);
    for (int i = 0; i < count; ++i) {
        tabPayInfo pay;
        pay.Buy_Seq = r.s32("Buy_Seq");
        pay.Succes = r.s32("Succes");
        pay.iItem_Id = r.s32("iItem_Id");
        pay.chDouble_status = r.s8("chDouble_status");
        pay.Friend_status = r.s8("Friend_status");
        r.text("chFriend_name", 64, pay.chFriend_name);
        // The skip comes after all six fields are read, so the next entry still starts at its own
        // first byte.
        if (pay.Succes == 0) continue;  // not delivered yet: its number stays open
        if (pay.Succes == 1) diamonds = true;
        // The open list is not shortened here, so the same number can be reported and answered
        // again before a shop credits it. Matching on Buy_Seq keeps a repeated answer from queuing
        // a second credit.
        const bool known = std::any_of(net.pay_info_list.begin(), net.pay_info_list.end(),
                                       [&](const tabPayInfo& p) { return p.Buy_Seq == pay.Buy_Seq; });
        if (!known) net.pay_info_list.push_back(pay);
        // Gives each new item id the map's size before insertion, and emplace leaves a known id
        // unchanged. Starting empty, items 5, 9, 5 give 5 the value 0 and 9 the value 1.
        bought.emplace(pay.iItem_Id, static_cast<int32_t>(bought.size()));
    }
    if (club) {
        // From 0 the check goes to 2, from any other value to 1. It moves once per reply, however
        // many entries had Succes 1.
        if (diamonds) club->buy_dia_check = club->buy_dia_check == 0 ? 2 : 1;
        CPacketsLinks::SetBalance(BAL_DIA, restDia);
        CPacketsLinks::SetBalance(BAL_GP, restGp);
        club->player_capacity = CPacketsClub::PlayerCapacity(club->my_team.vip_grade);
    }
    // Elsewhere the results wait in pay_info_list for the next scene that takes them.
    if (CPacketsLinks::RunningSceneTakesPurchaseResults()) net.NotifyReceive(replyId);
}

// Cancel --------------------------------------------------------------------------------------------------------

void CPacketsPurchase::API_JQ_CS_BUY_ITEM_CANCEL(CYvNet& net, CPacketWriter& w) {
    // Only the monthly item is ever cancelled without a chosen number, and with no monthly number known the
    // cancel names no purchase: the last ordinary number may be a paid purchase still waiting for its delivery,
    // and cancelling it would lose it.
    int32_t number = kNoPurchase;
    // The flag serves one cancel: it is cleared here, so the next one falls back to the monthly
    // number unless the flag is set again.
    if (net.cancel_exact_seq) {
        net.cancel_exact_seq = false;
        number = net.Buy_seq;
    } else if (CClubInfoManager* club = CPacketsLinks::Club()) {
        if (club->MonthSeq != 0) number = club->MonthSeq;
    }
    // The reply handler reads no number from the packet, so it relies on this copy to know which
    // purchase was cancelled.
    net.cancel_buy_seq = number;
    w.s32("Buy_seq", number);
}

void CPacketsPurchase::API_JQ_SC_BUY_ITEM_CANCEL(CYvNet& net, CPacketReader&, int replyId) {
    if (CClubInfoManager* club = CPacketsLinks::Club()) {
        // The test for zero keeps an unset MonthSeq from matching a cancelled number of 0. A
        // cancel sent with kNoPurchase enters neither branch and forgets nothing.
        if (net.cancel_buy_seq == club->MonthSeq && club->MonthSeq != 0) {
            ForgetMonthly();
            net.month_item_check = 0;
        } else if (net.cancel_buy_seq != kNoPurchase) {
            ForgetPending(static_cast<uint32_t>(net.cancel_buy_seq));
        }
    }
    net.NotifyReceive(replyId);
}

// Monthly item --------------------------------------------------------------------------------------------------

void CPacketsPurchase::API_JQ_CS_BUY_MONTH_ITEM_REQUEST(CYvNet& net, CPacketWriter& w) {
    w.s32("item_seq", net.item_seq);
}

void CPacketsPurchase::API_JQ_SC_BUY_MONTH_ITEM_REQUEST(CYvNet& net, CPacketReader& r, int replyId) {
    // The number is held twice: the monthly result request sends month_item_seq, while the cancel
    // and ForgetMonthly work from the club's MonthSeq.
    net.month_item_seq = r.s32("Buy_seq");
    // 2 marks a number received but no result yet; the result reply turns it into 1 and a monthly
    // cancel into 0.
    net.month_item_check = 2;
    if (CClubInfoManager* club = CPacketsLinks::Club()) {
        club->MonthSeq = net.month_item_seq;
        if (!StoreNumber(net.item_seq, net.month_item_seq)) {
            net.NotifyError(replyId, -1);
            return;
        }
        // With ordinary numbers open the retry time is already in use for them and is left as it
        // is.
        if (club->buy_seq_list.empty()) net.pay_retry_time = NowSeconds();
    }
    net.NotifyReceive(replyId);
}

void CPacketsPurchase::API_JQ_CS_BUY_MONTH_ITEM_RESULT(CYvNet& net, CPacketWriter& w) {
    w.s32("Buy_seq", net.month_item_seq);
    net.pay_retry_time = NowSeconds();
}

void CPacketsPurchase::API_JQ_SC_BUY_MONTH_ITEM_RESULT(CYvNet& net, CPacketReader& r, int replyId) {
    CPacketsLinks::SetBalance(BAL_DIA, r.s32("Dia"));
    net.month_limit_day = r.s32("month_limit_day").low16();
    net.mission_flg = r.flag("mission_flg");
    ReadVipGrade(net, r);
    if (CClubInfoManager* club = CPacketsLinks::Club())
        club->player_capacity = CPacketsClub::PlayerCapacity(club->my_team.vip_grade);
    // The delivery leaves MonthSeq and its stored row in place; clearing those is the work of
    // ForgetMonthly.
    net.month_item_check = 1;
    net.NotifyReceive(replyId);
}

// The table row for this packet has a null request entry, so there is a reply handler but no
// builder.
void CPacketsPurchase::API_JQ_SC_GET_MONTH_ITEM(CYvNet& net, CPacketReader& r, int replyId) {
    CPacketsLinks::SetBalance(BAL_DIA, r.s32("Dia"));
    net.mission_flg = r.flag("mission_flg");
    net.month_item_ev_check = 1;
    net.NotifyReceive(replyId);
}

// Stored numbers ------------------------------------------------------------------------------------------------

void CPacketsPurchase::ForgetPending(uint32_t number) {
    if (CClubInfoManager* club = CPacketsLinks::Club()) {
        std::vector<uint32_t>& open = club->buy_seq_list;
        auto it = std::find(open.begin(), open.end(), number);
        // Erasing end() is undefined, so a number that is not in the list must be skipped here.
        if (it != open.end()) open.erase(it);
    }
    // Runs even when the list lacks the number or there is no club manager, so the stored row is
    // asked to go in those cases too.
    XBPushAndPurchaseManager::getInstance()->RemoveDBPurchaseData(static_cast<int>(number));
}

void CPacketsPurchase::ForgetMonthly() {
    CClubInfoManager* club = CPacketsLinks::Club();
    if (!club || club->MonthSeq == 0) return;
    // The number is copied before MonthSeq is zeroed, because the stored row is removed by that
    // number.
    const int number = club->MonthSeq;
    club->MonthSeq = 0;
    XBPushAndPurchaseManager::getInstance()->RemoveDBPurchaseData(number);
}

int CPacketsPurchase::RestoreStoredNumbers() {
    CClubInfoManager* club = CPacketsLinks::Club();
    if (!club) return 0;
    int rejoined = 0;
    for (const auto& row : XBPushAndPurchaseManager::getInstance()->StoredPurchases()) {
        if (row.second == 0) continue;
        if (IsMonthlyProduct(row.first)) {
            // A number already in place is not counted, so a second call with unchanged rows need
            // not arm the retry again.
            if (club->MonthSeq == row.second) continue;
            // A stored monthly number replaces a different one already held, so with several
            // monthly rows the last one read stays.
            club->MonthSeq = row.second;
            ++rejoined;
            continue;
        }
        std::vector<uint32_t>& open = club->buy_seq_list;
        const uint32_t number = static_cast<uint32_t>(row.second);
        if (std::find(open.begin(), open.end(), number) != open.end()) continue;
        open.push_back(number);
        ++rejoined;
    }
    if (rejoined > 0) {
        club->result_retry_interval = kFastRetryInterval;
        club->result_retry_count = kFastRetryTries;
        // The singleton may not exist yet at this point, hence Peek and the null test.
        if (CYvNet* net = CYvNet::Peek()) net->pay_retry_time = NowSeconds();
        stage::log("purchase: %d stored purchase number(s) pending again", rejoined);
    }
    return rejoined;
}

void CPacketsPurchase::KeepStoredNumbers() {
    CClubInfoManager* club = CPacketsLinks::Club();
    if (!club) return;
    // Taken before the loop so that a monthly number already held, such as the server's, wins over
    // the stored rows. RestoreStoredNumbers does the opposite and overwrites it.
    const int32_t month = club->MonthSeq;
    for (const auto& row : XBPushAndPurchaseManager::getInstance()->StoredPurchases()) {
        if (row.second == 0) continue;
        if (IsMonthlyProduct(row.first)) {
            if (month == 0) club->MonthSeq = row.second;
            continue;
        }
        std::vector<uint32_t>& open = club->buy_seq_list;
        const uint32_t number = static_cast<uint32_t>(row.second);
        // Numbers already in the list keep their places and the missing ones go behind them: 7, 8
        // with 8, 9 stored becomes 7, 8, 9.
        if (std::find(open.begin(), open.end(), number) == open.end()) open.push_back(number);
    }
}
