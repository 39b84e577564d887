// Real-money purchase bookkeeping.
#include "Packets2Purchase.h"

#include <algorithm>
#include <ctime>

#include "CClubInfoManager.h"
#include "CPacketReader.h"
#include "CPacketWriter.h"
#include "CYvNet.h"
#include "Packets2Host.h"
#include "Packets2Links.h"
#include "PacketsClub.h"
#include "stage/Clock.h"

namespace {

constexpr int kPayInfoBytes = 78;

int32_t NowSeconds() {
    return static_cast<int32_t>(stage::Clock::nowSeconds());
}

}  // namespace

Packets2Host& Packets2Purchase::Host() {
    return static_cast<Packets2Host&>(*this);
}

void Packets2Purchase::ReadVipGrade(CPacketReader& r) {
    CClubInfoManager* club = Packets2Links::Club();
    vip_status = r.s32("vip_status").isSet();
    if (vip_status && club) prev_vip_grade = club->my_team.vip_grade;
    const int32_t grade = r.s32("VIP Level");
    if (club) club->my_team.vip_grade = grade;
}

// Ordinary products ---------------------------------------------------------------------------------------------

void Packets2Purchase::API_JQ_CS_BUY_ITEM_REQUEST(CPacketWriter& w) {
    w.s32("item_seq", Host().item_seq);
    w.s8("buy_kind", buy_kind);
    w.s32("friend_uin", friend_uin);
}

void Packets2Purchase::API_JQ_SC_BUY_ITEM_REQUEST(CPacketReader& r, int replyId) {
    Buy_seq = r.s32("Buy_seq");
    if (CClubInfoManager* club = Packets2Links::Club()) {
        std::vector<uint32_t>& open = club->buy_seq_list;
        const uint32_t number = static_cast<uint32_t>(Buy_seq);
        // A number the server hands out twice is one purchase: kept once, it is credited once and leaves the list.
        if (std::find(open.begin(), open.end(), number) == open.end()) open.push_back(number);
        if (open.size() == 1) Packets2Links::Net().pay_retry_time = NowSeconds();
    }
    Packets2Links::Notify(replyId);
}

void Packets2Purchase::API_JQ_CS_BUY_ITEM_RESULT(CPacketWriter& w) {
    CClubInfoManager* club = Packets2Links::Club();
    const std::vector<uint32_t> none;
    const std::vector<uint32_t>& open = club ? club->buy_seq_list : none;
    w.s32("vBuySeq_Size", static_cast<int64_t>(open.size()));
    for (uint32_t number : open) w.s32("nSeqId", static_cast<int32_t>(number));
}

void Packets2Purchase::API_JQ_SC_BUY_ITEM_RESULT(CPacketReader& r, int replyId) {
    CClubInfoManager* club = Packets2Links::Club();
    const int32_t restDia = r.s32("Rest_Dia");
    const int32_t restGp = r.s32("Rest_Gp");
    Packets2Links::SetMissionFlag(r.flag("mission_flg"));
    ReadVipGrade(r);
    const int32_t charged = r.s32("charge_money");
    Host().charge_money = charged;

    std::map<int32_t, int32_t>& bought = Host().cash_item_seq_map;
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
        if (pay.Succes == 0) continue;  // not delivered yet: its number stays open
        if (pay.Succes == 1) diamonds = true;
        const bool known = std::any_of(pay_info_list.begin(), pay_info_list.end(),
                                       [&](const tabPayInfo& p) { return p.Buy_Seq == pay.Buy_Seq; });
        if (!known) pay_info_list.push_back(pay);
        bought.emplace(pay.iItem_Id, static_cast<int32_t>(bought.size()));
    }
    if (club) {
        if (diamonds) club->buy_dia_check = club->buy_dia_check == 0 ? 2 : 1;
        Packets2Links::SetBalance(BAL_DIA, restDia);
        Packets2Links::SetBalance(BAL_GP, restGp);
        club->player_capacity = CPacketsClub::PlayerCapacity(club->my_team.vip_grade);
    }
    // Elsewhere the results wait in pay_info_list for the next scene that takes them.
    if (Packets2Links::RunningSceneTakesPurchaseResults()) Packets2Links::Notify(replyId);
}

// Cancel --------------------------------------------------------------------------------------------------------

void Packets2Purchase::API_JQ_CS_BUY_ITEM_CANCEL(CPacketWriter& w) {
    int32_t number = Buy_seq;
    if (cancel_exact_seq) {
        cancel_exact_seq = false;
    } else if (CClubInfoManager* club = Packets2Links::Club()) {
        // Only the monthly item is ever cancelled without a chosen number: the last ordinary number may be a
        // paid purchase still waiting for its delivery, and cancelling it would lose it.
        if (club->MonthSeq != 0) number = club->MonthSeq;
    }
    cancel_buy_seq = number;
    w.s32("Buy_seq", number);
}

void Packets2Purchase::API_JQ_SC_BUY_ITEM_CANCEL(CPacketReader&, int replyId) {
    if (CClubInfoManager* club = Packets2Links::Club()) {
        if (cancel_buy_seq == club->MonthSeq && club->MonthSeq != 0) {
            club->MonthSeq = 0;
            Packets2Links::MonthItemCheck() = 0;
        } else {
            std::vector<uint32_t>& open = club->buy_seq_list;
            auto it = std::find(open.begin(), open.end(), static_cast<uint32_t>(cancel_buy_seq));
            if (it != open.end()) open.erase(it);
        }
    }
    Packets2Links::Notify(replyId);
}

// Monthly item --------------------------------------------------------------------------------------------------

void Packets2Purchase::API_JQ_CS_BUY_MONTH_ITEM_REQUEST(CPacketWriter& w) {
    w.s32("item_seq", Host().item_seq);
}

void Packets2Purchase::API_JQ_SC_BUY_MONTH_ITEM_REQUEST(CPacketReader& r, int replyId) {
    Packets2Links::MonthItemSeq() = r.s32("Buy_seq");
    Packets2Links::MonthItemCheck() = 2;
    if (CClubInfoManager* club = Packets2Links::Club()) {
        club->MonthSeq = Packets2Links::MonthItemSeq();
        if (club->buy_seq_list.empty()) Packets2Links::Net().pay_retry_time = NowSeconds();
    }
    Packets2Links::Notify(replyId);
}

void Packets2Purchase::API_JQ_CS_BUY_MONTH_ITEM_RESULT(CPacketWriter& w) {
    w.s32("Buy_seq", Packets2Links::MonthItemSeq());
    Packets2Links::Net().pay_retry_time = NowSeconds();
}

void Packets2Purchase::API_JQ_SC_BUY_MONTH_ITEM_RESULT(CPacketReader& r, int replyId) {
    Packets2Links::SetBalance(BAL_DIA, r.s32("Dia"));
    Packets2Links::MonthLimitDay() = r.s32("month_limit_day").low16();
    Packets2Links::SetMissionFlag(r.flag("mission_flg"));
    ReadVipGrade(r);
    if (CClubInfoManager* club = Packets2Links::Club())
        club->player_capacity = CPacketsClub::PlayerCapacity(club->my_team.vip_grade);
    Packets2Links::MonthItemCheck() = 1;
    Packets2Links::Notify(replyId);
}

void Packets2Purchase::API_JQ_SC_GET_MONTH_ITEM(CPacketReader& r, int replyId) {
    Packets2Links::SetBalance(BAL_DIA, r.s32("Dia"));
    Packets2Links::SetMissionFlag(r.flag("mission_flg"));
    Packets2Links::MonthItemEvCheck() = 1;
    Packets2Links::Notify(replyId);
}
