#pragma once
// Real-money purchase bookkeeping (group 0x07): the purchase number asked before the store payment, the result
// request that reports every open number, the delivered purchases waiting to be credited, the monthly item and
// the cancel. An open number stays in the club manager's buy_seq_list until a shop credits its delivery or the
// cancel reply forgets it. The monthly item's state (month_item_check, month_item_ev_check, month_item_seq,
// month_limit_day) is the one the monthly-item info reply also writes (CPacketsManage). A part of the packet
// singleton: its members are the singleton's, its rows are listed in CPacketTable.
//
// Open numbers are also stored, one row each in the pending purchase table of "TempReposit.sqlite", from the
// moment the server hands them out until the number is credited or cancelled, so a paid purchase survives the
// end of the process: at the next start the stored numbers rejoin the open list and the result report resumes.

#include <cstdint>
#include <vector>

#include "tabPayInfo.h"

class CPacketReader;
class CYvNet;
class CPacketWriter;

class CPacketsPurchase {
public:
    static constexpr int32_t kMonthItemId = 100001;  // item_id of the monthly item

    static void API_JQ_CS_BUY_ITEM_REQUEST(CYvNet& net, CPacketWriter& w);
    static void API_JQ_SC_BUY_ITEM_REQUEST(CYvNet& net, CPacketReader& r, int replyId);
    static void API_JQ_CS_BUY_ITEM_RESULT(CYvNet& net, CPacketWriter& w);
    static void API_JQ_SC_BUY_ITEM_RESULT(CYvNet& net, CPacketReader& r, int replyId);
    static void API_JQ_CS_BUY_ITEM_CANCEL(CYvNet& net, CPacketWriter& w);
    static void API_JQ_SC_BUY_ITEM_CANCEL(CYvNet& net, CPacketReader& r, int replyId);
    static void API_JQ_CS_BUY_MONTH_ITEM_REQUEST(CYvNet& net, CPacketWriter& w);
    static void API_JQ_SC_BUY_MONTH_ITEM_REQUEST(CYvNet& net, CPacketReader& r, int replyId);
    static void API_JQ_CS_BUY_MONTH_ITEM_RESULT(CYvNet& net, CPacketWriter& w);
    static void API_JQ_SC_BUY_MONTH_ITEM_RESULT(CYvNet& net, CPacketReader& r, int replyId);
    static void API_JQ_SC_GET_MONTH_ITEM(CYvNet& net, CPacketReader& r, int replyId);

    // A credited number leaves the open list (its first equal entry) and its stored row goes.
    static void ForgetPending(uint32_t number);
    // The monthly number is settled: cleared with its stored row.
    static void ForgetMonthly();
    // At start: every stored number rejoins the open list (a monthly product's as the monthly number) and the
    // result report is armed again. Returns how many rejoined.
    static int RestoreStoredNumbers();
    // Appends the stored numbers the open list lacks (the user record replaces the list with the server's).
    static void KeepStoredNumbers();

    // The members of these packets (part of the packet singleton).
    struct State {
        int8_t buy_kind = 0;  // 0 for oneself, 1 a gift to friend_uin
        int32_t friend_uin = 0;
        int32_t Buy_seq = 0;                    // last number of 1801; the home screen's monthly cancel writes it
        bool cancel_exact_seq = false;          // the next cancel sends Buy_seq as it is
        int32_t cancel_buy_seq = 0;             // number the last cancel sent
        std::vector<tabPayInfo> pay_info_list;  // delivered, not yet credited on screen
        bool vip_status = false;                // the last result raised the VIP grade
        int32_t prev_vip_grade = 0;             // the grade before it
    };

private:
    // The VIP fields both result replies share; stores the new grade and the capacity.
    static void ReadVipGrade(CYvNet& net, CPacketReader& r);
};
