/*
 * Passes the market's reads and writes straight through to the packet singleton and keeps no state
 * of its own. Request values are stored in the singleton first and stay there until overwritten,
 * so a caller sets them before calling Send with the matching id.
 */
#include "CMarketNet.h"

#include "CYvNet.h"
#include "PacketsReward.h"

namespace {
CYvNet& Net() {
    return *CYvNet::getInstance();
}
}  // namespace

// The three lists are returned by reference: erasing or completing a record here changes the
// singleton's own list, and references to records do not survive a reallocation.
std::vector<tagPlayerInfo>& CMarketNet::RecommendList() {
    return Net().recommend_offer_list;
}

std::vector<tagPlayerInfo>& CMarketNet::SearchList() {
    return Net().search_list;
}

std::vector<tagPlayerInfo>& CMarketNet::OwnSales() {
    return Net().my_sale_list;
}

void CMarketNet::SetSearch(int32_t cardId, int32_t level, int32_t skill) {
    CYvNet& net = Net();
    net.CARD_ID = cardId;
    net.CARD_LEVEL = level;
    net.CARD_SKILL = skill;
}

int32_t CMarketNet::SearchCardId() {
    return Net().CARD_ID;
}

void CMarketNet::SetRegisterIndex(int32_t squadIndex) {
    Net().sale_player_index = squadIndex;
}

void CMarketNet::SetOwnSaleIndex(int32_t index) {
    Net().my_sale_index = index;
}

void CMarketNet::SetBuySequence(int32_t serial) {
    Net().db_seq = serial;
}

int32_t CMarketNet::BuySequence() {
    return Net().db_seq;
}

int32_t CMarketNet::Fee() {
    return Net().fee;
}

int32_t CMarketNet::MaxPrice() {
    return Net().max_price;
}

int32_t CMarketNet::MinPrice() {
    return Net().min_price;
}

int32_t CMarketNet::MarketPrice() {
    return Net().market_price;
}

int32_t CMarketNet::GPChange() {
    return CPacketsReward::Change(BALANCE_GP);
}

int CMarketNet::GetCardOpenPlayer() {
    return Net().GetCardOpenPlayer();
}

std::size_t CMarketNet::PayInfoCount() {
    return Net().pay_info_list.size();
}

void CMarketNet::SetRecvTarget(CYkRecvTarget* target) {
    Net().recv_target = target;
}

// Peek may give null, hence the check. The comparison keeps a target registered later by another
// screen in place.
void CMarketNet::ForgetRecvTarget(CYkRecvTarget* target) {
    CYvNet* net = CYvNet::Peek();
    if (net && net->recv_target == target) net->recv_target = nullptr;
}

void CMarketNet::Send(uint16_t id) {
    Net().Send(id, false);
}
