#include "Packets2Host.h"

#include <algorithm>
#include <type_traits>
#include <vector>

#include "CPacketReader.h"
#include "CPacketTable.h"
#include "CPacketWriter.h"
#include "CYvNet.h"
#include "Packets2Links.h"
#include "stage/TestDriver.h"

namespace {

using H = Packets2Host;

// Every request of these groups, by id.
const tagPackets2Row kRows[] = {
    // 0x06 friends and the other club
    {API_JQ_CS_INFO_FRIEND_LIST, "INFO_FRIEND_LIST", &H::API_JQ_CS_INFO_FRIEND_LIST, &H::API_JQ_SC_INFO_FRIEND_LIST},
    {API_JQ_CS_INVITE_FRIEND, "INVITE_FRIEND", &H::API_JQ_CS_INVITE_FRIEND, &H::API_JQ_SC_INVITE_FRIEND},
    {API_JQ_CS_DELETE_FRIEND, "DELETE_FRIEND", &H::API_JQ_CS_DELETE_FRIEND, &H::NotifyOnly},
    {API_JQ_CS_RECOMMEND_FRIEND_LIST, "RECOMMEND_FRIEND_LIST", &H::API_JQ_CS_RECOMMEND_FRIEND_LIST,
     &H::API_JQ_SC_RECOMMEND_FRIEND_LIST},
    {API_JQ_CS_INFO_GIFT_BALL, "INFO_GIFT_BALL", &H::API_JQ_CS_INFO_GIFT_BALL, &H::API_JQ_SC_INFO_GIFT_BALL},
    {API_JQ_CS_SEND_GIFT_BALL, "SEND_GIFT_BALL", &H::API_JQ_CS_SEND_GIFT_BALL, &H::API_JQ_SC_SEND_GIFT_BALL},
    {API_JQ_CS_GET_GIFT_BALL, "GET_GIFT_BALL", nullptr, &H::API_JQ_SC_GET_GIFT_BALL},
    {API_JQ_CS_INFO_OTHER, "INFO_OTHER", &H::API_JQ_CS_INFO_OTHER, &H::API_JQ_SC_INFO_OTHER},
    {API_JQ_CS_INFO_MATCH_FRIEND_LIST, "INFO_MATCH_FRIEND_LIST", &H::API_JQ_CS_INFO_MATCH_FRIEND_LIST,
     &H::API_JQ_SC_INFO_MATCH_FRIEND_LIST},
    {API_JQ_CS_START_MATCH_FRIEND, "START_MATCH_FRIEND", &H::API_JQ_CS_START_MATCH_FRIEND,
     &H::API_JQ_SC_START_MATCH_FRIEND},
    {API_JQ_CS_END_MATCH_FRIEND, "END_MATCH_FRIEND", &H::API_JQ_CS_END_MATCH_FRIEND, &H::API_JQ_SC_END_MATCH_FRIEND},
    {API_JQ_CS_GET_GIFT_MATCH_FRIEND, "GET_GIFT_MATCH_FRIEND", nullptr, &H::API_JQ_SC_GET_GIFT_MATCH_FRIEND},
    {API_JQ_CS_REFRESH_INFO_GIFT_BALL, "REFRESH_INFO_GIFT_BALL", &H::API_JQ_CS_INFO_GIFT_BALL,
     &H::API_JQ_SC_INFO_GIFT_BALL},
    {API_JQ_CS_REFRESH_INFO_MATCH_FRIEND_LIST, "REFRESH_INFO_MATCH_FRIEND_LIST", &H::API_JQ_CS_INFO_MATCH_FRIEND_LIST,
     &H::API_JQ_SC_INFO_MATCH_FRIEND_LIST},
    // 0x07 shops, purchases and items
    {API_JQ_CS_INFO_SHOP_LIST, "INFO_SHOP_LIST", nullptr, &H::API_JQ_SC_INFO_SHOP_LIST},
    {API_JQ_CS_BUY_SHOP_ITEM, "BUY_SHOP_ITEM", &H::API_JQ_CS_BUY_SHOP_ITEM, &H::API_JQ_SC_BUY_SHOP_ITEM},
    {API_JQ_CS_OPEN_PLAYER_CARD_ITEM, "OPEN_PLAYER_CARD_ITEM", &H::API_JQ_CS_OPEN_PLAYER_CARD_ITEM,
     &H::API_JQ_SC_OPEN_PLAYER_CARD_ITEM},
    {API_JQ_CS_CHANGE_PLAYER_POSITION, "CHANGE_PLAYER_POSITION", &H::API_JQ_CS_CHANGE_PLAYER_POSITION,
     &H::API_JQ_SC_CHANGE_PLAYER_POSITION},
    {API_JQ_CS_BUY_ITEM_REQUEST, "BUY_ITEM_REQUEST", &H::API_JQ_CS_BUY_ITEM_REQUEST, &H::API_JQ_SC_BUY_ITEM_REQUEST},
    {API_JQ_CS_BUY_ITEM_RESULT, "BUY_ITEM_RESULT", &H::API_JQ_CS_BUY_ITEM_RESULT, &H::API_JQ_SC_BUY_ITEM_RESULT},
    {API_JQ_CS_INFO_EVENT_SHOP_LIST, "INFO_EVENT_SHOP_LIST", nullptr, &H::API_JQ_SC_INFO_EVENT_SHOP_LIST},
    {API_JQ_CS_INFO_SLP_SHOP_LIST, "INFO_SLP_SHOP_LIST", nullptr, &H::API_JQ_SC_INFO_SLP_SHOP_LIST},
    {API_JQ_CS_BUY_SLP_SHOP_ITEM, "BUY_SLP_SHOP_ITEM", &H::API_JQ_CS_BUY_SLP_SHOP_ITEM,
     &H::API_JQ_SC_BUY_SLP_SHOP_ITEM},
    {API_JQ_CS_INFO_SLP_EVENT_SHOP_LIST, "INFO_SLP_EVENT_SHOP_LIST", nullptr, &H::API_JQ_SC_INFO_SLP_EVENT_SHOP_LIST},
    {API_JQ_CS_INFO_VIP_SHOP_LIST, "INFO_VIP_SHOP_LIST", nullptr, &H::API_JQ_SC_INFO_VIP_SHOP_LIST},
    {API_JQ_CS_BUY_MONTH_ITEM_REQUEST, "BUY_MONTH_ITEM_REQUEST", &H::API_JQ_CS_BUY_MONTH_ITEM_REQUEST,
     &H::API_JQ_SC_BUY_MONTH_ITEM_REQUEST},
    {API_JQ_CS_BUY_MONTH_ITEM_RESULT, "BUY_MONTH_ITEM_RESULT", &H::API_JQ_CS_BUY_MONTH_ITEM_RESULT,
     &H::API_JQ_SC_BUY_MONTH_ITEM_RESULT},
    {API_JQ_CS_GET_MONTH_ITEM, "GET_MONTH_ITEM", nullptr, &H::API_JQ_SC_GET_MONTH_ITEM},
    {API_JQ_CS_BUY_VIP_SHOP_ITEM, "BUY_VIP_SHOP_ITEM", &H::API_JQ_CS_BUY_VIP_SHOP_ITEM,
     &H::API_JQ_SC_BUY_VIP_SHOP_ITEM},
    {API_JQ_CS_INFO_TICKET_SHOP_LIST, "INFO_TICKET_SHOP_LIST", nullptr, &H::API_JQ_SC_INFO_TICKET_SHOP_LIST},
    {API_JQ_CS_BUY_TICKET_SHOP_ITEM, "BUY_TICKET_SHOP_ITEM", &H::API_JQ_CS_BUY_TICKET_SHOP_ITEM,
     &H::API_JQ_SC_BUY_TICKET_SHOP_ITEM},
    {API_JQ_CS_BUY_ITEM_CANCEL, "BUY_ITEM_CANCEL", &H::API_JQ_CS_BUY_ITEM_CANCEL, &H::API_JQ_SC_BUY_ITEM_CANCEL},
    {API_JQ_CS_OPEN_PLAYER_CARD_ITEM_V2, "OPEN_PLAYER_CARD_ITEM_V2", &H::API_JQ_CS_OPEN_PLAYER_CARD_ITEM,
     &H::API_JQ_SC_OPEN_PLAYER_CARD_ITEM_V2},
    {API_JQ_CS_INFO_CONTRACT_SHOP_LIST, "INFO_CONTRACT_SHOP_LIST", nullptr, &H::API_JQ_SC_INFO_CONTRACT_SHOP_LIST},
    {API_JQ_CS_BUY_CONTRACT_SHOP_ITEM, "BUY_CONTRACT_SHOP_ITEM", &H::API_JQ_CS_BUY_CONTRACT_SHOP_ITEM,
     &H::API_JQ_SC_BUY_CONTRACT_SHOP_ITEM},
    {API_JQ_CS_SKILL_RESTORE_ITEM, "SKILL_RESTORE_ITEM", &H::API_JQ_CS_SKILL_RESTORE_ITEM,
     &H::API_JQ_SC_SKILL_RESTORE_ITEM},
    {API_JQ_CS_CHANGE_SKILL_ITEM, "CHANGE_SKILL_ITEM", &H::API_JQ_CS_CHANGE_SKILL_ITEM, &H::API_JQ_SC_CHANGE_SKILL_ITEM},
    {API_JQ_CS_TEAM_WORK_ITEM, "TEAM_WORK_ITEM", nullptr, &H::API_JQ_SC_TEAM_WORK_ITEM},
    // 0x08 rank league
    {API_JQ_CS_INFO_RANK_LEAGUE_RANKING, "INFO_RANK_LEAGUE_RANKING", nullptr, &H::API_JQ_SC_INFO_RANK_LEAGUE_RANKING},
    {API_JQ_CS_INFO_RANK_LEAGUE_LEGEND, "INFO_RANK_LEAGUE_LEGEND", &H::API_JQ_CS_INFO_RANK_LEAGUE_LEGEND,
     &H::API_JQ_SC_INFO_RANK_LEAGUE_LEGEND},
    {API_JQ_CS_INFO_RANK_LEAGUE_GIFT, "INFO_RANK_LEAGUE_GIFT", &H::API_JQ_CS_INFO_RANK_LEAGUE_GIFT,
     &H::API_JQ_SC_INFO_RANK_LEAGUE_GIFT},
    {API_JQ_CS_INFO_RANK_LEAGUE_LEGEND_GIFT, "INFO_RANK_LEAGUE_LEGEND_GIFT", &H::API_JQ_CS_INFO_RANK_LEAGUE_LEGEND_GIFT,
     &H::API_JQ_SC_INFO_RANK_LEAGUE_LEGEND_GIFT},
    {API_JQ_CS_CANCEL_RANK_LEAGUE_MATCH, "CANCEL_RANK_LEAGUE_MATCH", &H::API_JQ_CS_CANCEL_RANK_LEAGUE_MATCH,
     &H::API_JQ_SC_CANCEL_RANK_LEAGUE_MATCH},
    {API_JQ_CS_INFO_RANK_LEAGUE_INDEMN_ITEM, "INFO_RANK_LEAGUE_INDEMN_ITEM", &H::API_JQ_CS_INFO_RANK_LEAGUE_INDEMN_ITEM,
     &H::API_JQ_SC_INFO_RANK_LEAGUE_INDEMN_ITEM},
    {API_JQ_CS_INFO_RANK_LEAGUE_MAIN_DATA_V2, "INFO_RANK_LEAGUE_MAIN_DATA_V2",
     &H::API_JQ_CS_INFO_RANK_LEAGUE_MAIN_DATA_V2, &H::API_JQ_SC_INFO_RANK_LEAGUE_MAIN_DATA_V2},
    {API_JQ_CS_START_RANK_LEAGUE_MATCH_V2, "START_RANK_LEAGUE_MATCH_V2", &H::API_JQ_CS_START_RANK_LEAGUE_MATCH_V2,
     &H::API_JQ_SC_START_RANK_LEAGUE_MATCH_V2},
    {API_JQ_CS_RETRY_START_RANK_LEAGUE_MATCH_V2, "RETRY_START_RANK_LEAGUE_MATCH_V2",
     &H::API_JQ_CS_RETRY_START_RANK_LEAGUE_MATCH_V2, &H::API_JQ_SC_RETRY_START_RANK_LEAGUE_MATCH_V2},
    {API_JQ_CS_END_RANK_LEAGUE_MATCH_V2, "END_RANK_LEAGUE_MATCH_V2", &H::API_JQ_CS_END_RANK_LEAGUE_MATCH_V2,
     &H::API_JQ_SC_END_RANK_LEAGUE_MATCH_V2},
    {API_JQ_CS_RANK_LEAGUE_TIME_CHECK, "RANK_LEAGUE_TIME_CHECK", &H::API_JQ_CS_RANK_LEAGUE_TIME_CHECK,
     &H::API_JQ_SC_RANK_LEAGUE_TIME_CHECK},
    {API_JQ_CS_RANK_LEAGUE_DAILY_CHECK, "RANK_LEAGUE_DAILY_CHECK", nullptr, &H::API_JQ_SC_RANK_LEAGUE_DAILY_CHECK},
    // 0x0B legend match
    {API_JQ_CS_INFO_SLM_MAIN_DATA, "INFO_SLM_MAIN_DATA", &H::API_JQ_CS_INFO_SLM_MAIN_DATA,
     &H::API_JQ_SC_INFO_SLM_MAIN_DATA},
    {API_JQ_CS_TAKE_VOTE, "TAKE_VOTE", &H::API_JQ_CS_TAKE_VOTE, &H::API_JQ_SC_TAKE_VOTE},
    {API_JQ_CS_INPUT_COMMENT, "INPUT_COMMENT", &H::API_JQ_CS_INPUT_COMMENT, &H::NotifyOnly},
    {API_JQ_CS_INFO_SLM_TEAM_DATA, "INFO_SLM_TEAM_DATA", &H::API_JQ_CS_INFO_SLM_TEAM_DATA,
     &H::API_JQ_SC_INFO_SLM_TEAM_DATA},
    {API_JQ_CS_START_SLM_LEAGUE_MATCH, "START_SLM_LEAGUE_MATCH", &H::API_JQ_CS_START_SLM_LEAGUE_MATCH, &H::NotifyOnly},
    {API_JQ_CS_END_SLM_LEAGUE_MATCH, "END_SLM_LEAGUE_MATCH", &H::API_JQ_CS_END_SLM_LEAGUE_MATCH,
     &H::API_JQ_SC_END_SLM_LEAGUE_MATCH},
    {API_JQ_CS_INFO_TOP_RANK, "INFO_TOP_RANK", &H::API_JQ_CS_INFO_TOP_RANK, &H::API_JQ_SC_INFO_TOP_RANK},
    {API_JQ_CS_INFO_SLM_LEAGUE_INDEMN_ITEM, "INFO_SLM_LEAGUE_INDEMN_ITEM", &H::API_JQ_CS_INFO_SLM_LEAGUE_INDEMN_ITEM,
     &H::API_JQ_SC_INFO_SLM_LEAGUE_INDEMN_ITEM},
    {API_JQ_CS_INFO_END_SLM_TEAM_DATA, "INFO_END_SLM_TEAM_DATA", &H::API_JQ_CS_INFO_END_SLM_TEAM_DATA,
     &H::API_JQ_SC_INFO_END_SLM_TEAM_DATA},
    // 0x0C TOTO
    {API_JQ_CS_INFO_TOTO_MAIN_DATA, "INFO_TOTO_MAIN_DATA", nullptr, &H::API_JQ_SC_INFO_TOTO_MAIN_DATA},
    {API_JQ_CS_PROGRESS_BATTING, "PROGRESS_BATTING", &H::API_JQ_CS_PROGRESS_BATTING, &H::ParseTicketBalance},
    {API_JQ_CS_GET_BATTING_INDEM, "GET_BATTING_INDEM", &H::API_JQ_CS_GET_BATTING_INDEM, &H::ParseTicketBalance},
    {API_JQ_CS_BATTING_CANCEL, "BATTING_CANCEL", &H::API_JQ_CS_BATTING_CANCEL, &H::ParseTicketBalance},
    // 0x0E elite cup
    {API_JQ_CS_INFO_ELITE_MAIN, "INFO_ELITE_MAIN", nullptr, &H::API_JQ_SC_INFO_ELITE_MAIN},
    {API_JQ_CS_REG_ELITE_CUP, "REG_ELITE_CUP", &H::API_JQ_CS_REG_ELITE_CUP, &H::NotifyOnly},
    {API_JQ_CS_INFO_MY_ELITE_TEAM, "INFO_MY_ELITE_TEAM", nullptr, &H::API_JQ_SC_INFO_MY_ELITE_TEAM},
    {API_JQ_CS_INFO_HISTORY_ELITE_CUP, "INFO_HISTORY_ELITE_CUP", &H::API_JQ_CS_INFO_HISTORY_ELITE_CUP,
     &H::API_JQ_SC_INFO_HISTORY_ELITE_CUP},
    {API_JQ_CS_INFO_MY_HISTORY_ELITE_CUP, "INFO_MY_HISTORY_ELITE_CUP", nullptr,
     &H::API_JQ_SC_INFO_MY_HISTORY_ELITE_CUP},
};
constexpr std::size_t kRowCount = sizeof(kRows) / sizeof(kRows[0]);

template <class Net>
constexpr bool NetCarriesParts()
{
    return std::is_base_of<Packets2Host, Net>::value;
}

Packets2Host*& Standalone()
{
    static Packets2Host* block = nullptr;
    return block;
}

template <class Net>
Packets2Host& Select()
{
    if constexpr (NetCarriesParts<Net>()) {
        return *Net::getInstance();
    } else {
        Packets2Host*& block = Standalone();
        if (!block) {
            block = new Packets2Host;
            static bool hooked = false;
            if (!hooked) {
                hooked = true;
                stage::TestDriver::onReset([] {
                    delete Standalone();
                    Standalone() = nullptr;
                });
            }
        }
        return *block;
    }
}

// The rows in the packet table's form, with the member pointers taken over to the packet singleton.
template <class Net>
std::vector<tagPacketRow> TableRows()
{
    std::vector<tagPacketRow> rows;
    if constexpr (NetCarriesParts<Net>()) {
        using Build = void (Net::*)(CPacketWriter&);
        using Parse = void (Net::*)(CPacketReader&, int);
        for (const tagPackets2Row& r : kRows)
            rows.push_back({r.id, r.name, r.build ? static_cast<Build>(r.build) : nullptr,
                            r.parse ? static_cast<Parse>(r.parse) : nullptr, kPacketTraced});
    }
    return rows;
}

const std::vector<tagPacketRow> kTableRows = TableRows<CYvNet>();

}  // namespace

extern const tagPacketGroup kPacketGroupPackets2 = {kTableRows.data(), kTableRows.size()};

Packets2Host& Packets2Host::get()
{
    return Select<CYvNet>();
}

bool Packets2Host::IsPartOfNet()
{
    return NetCarriesParts<CYvNet>();
}

int Packets2Host::HeldGrade(int64_t wire)
{
    const int64_t held = wire - 1;
    return static_cast<int>(held < 0 ? 0 : (held >= kGrades ? kGrades - 1 : held));
}

const tagPackets2Row* Packets2Host::Rows(std::size_t& count)
{
    count = kRowCount;
    return kRows;
}

const tagPackets2Row* Packets2Host::FindRequest(uint16_t id)
{
    const tagPackets2Row* end = kRows + kRowCount;
    const tagPackets2Row* it =
        std::lower_bound(kRows, end, id, [](const tagPackets2Row& r, uint16_t v) { return r.id < v; });
    return it != end && it->id == id ? it : nullptr;
}

const tagPackets2Row* Packets2Host::FindReply(uint16_t id)
{
    return (id & 1) ? FindRequest(static_cast<uint16_t>(id - 1)) : nullptr;
}

bool Packets2Host::Build(uint16_t id, CPacketWriter& w)
{
    const tagPackets2Row* row = FindRequest(id);
    if (!row)
        return false;
    if (row->build)
        (this->*row->build)(w);
    return true;
}

bool Packets2Host::Parse(uint16_t replyId, CPacketReader& r)
{
    const tagPackets2Row* row = FindReply(replyId);
    if (!row)
        return false;
    if (row->parse)
        (this->*row->parse)(r, replyId);
    return true;
}

void Packets2Host::NotifyOnly(CPacketReader&, int replyId)
{
    Packets2Links::Notify(replyId);
}
