#pragma once
// Group 0x0A, the transfer market between users (recommended offers, search, the price range of an own card,
// putting it on sale, the own sales, collecting a sold card's money, withdrawing an offer, buying one), and group
// 0x0D, the free card draws. Offers are held as cards in three lists; bought, withdrawn and drawn cards wait in
// the packet singleton's queue of received cards.

#include <cstdint>
#include <vector>

#include "tagPlayerInfo.h"

class CPacketReader;
class CPacketWriter;
class CYvNet;

class CPacketsMarket {
public:
    static constexpr int kOfferBytes = 60;     // one offer
    static constexpr int kOwnOfferBytes = 72;  // one own offer
    static constexpr int kMaxOwnOffers = 10;   // the market screen's limit of own sales

    struct State {
        std::vector<tagPlayerInfo> recommend_offer_list;
        std::vector<tagPlayerInfo> search_list;
        std::vector<tagPlayerInfo> my_sale_list;
        int32_t sale_player_index = 0;  // squad index of the own card being priced or put on sale
        int32_t my_sale_index = 0;      // index in my_sale_list of the offer to collect or withdraw
        int32_t CARD_ID = 0;            // search criteria
        int32_t CARD_LEVEL = 0;
        int32_t CARD_SKILL = 0;
        int32_t db_seq = 0;  // the offer to buy
        int32_t fee = 0;     // registration fee in GP of the card being priced
        int32_t max_price = 0;
        int32_t min_price = 0;
        int32_t market_price = 0;
        int32_t sale_gp = 0;  // money of the last collected sale, and the fee kept
        int32_t fee_gp = 0;
        int32_t reacard_count = 0;  // free draws left of the two kinds, and their refill times
        int32_t bluecard_count = 0;
        int64_t reacard_time = 0;
        int64_t bluecard_time = 0;
        int8_t card_kind = 0;      // kind of the draw (use_kind); shared with the card-pack requests
        int32_t player_count = 0;  // cards of the last card-opening reply; shared with the pack replies
    };

    static void API_JQ_CS_SEARCH_TRANSFER_LIST(CYvNet& net, CPacketWriter& w);
    static void API_JQ_CS_INFO_SALE_TRANSFER_PLAYER(CYvNet& net, CPacketWriter& w);
    static void API_JQ_CS_REG_SALE_TRANSFER_PLAYER(CYvNet& net, CPacketWriter& w);
    static void API_JQ_CS_GET_USER_ON_SALE_TRANSFER_PLAYER(CYvNet& net, CPacketWriter& w);  // also 2572
    static void API_JQ_CS_BUY_SALE_TRANSFER_PLAYER(CYvNet& net, CPacketWriter& w);
    static void API_JQ_CS_USE_FREE_LOT(CYvNet& net, CPacketWriter& w);
    static void API_JQ_SC_INFO_RECOMMEND_TRANSFER_LIST(CYvNet& net, CPacketReader& r, int replyId);
    static void API_JQ_SC_SEARCH_TRANSFER_LIST(CYvNet& net, CPacketReader& r, int replyId);
    static void API_JQ_SC_INFO_SALE_TRANSFER_PLAYER(CYvNet& net, CPacketReader& r, int replyId);
    static void API_JQ_SC_REG_SALE_TRANSFER_PLAYER(CYvNet& net, CPacketReader& r, int replyId);
    static void API_JQ_SC_INFO_USER_ON_SALE_TRANSFER_PLAYER(CYvNet& net, CPacketReader& r, int replyId);
    static void API_JQ_SC_GET_USER_ON_SALE_TRANSFER_PLAYER(CYvNet& net, CPacketReader& r, int replyId);
    static void API_JQ_SC_CANCEL_USER_ON_SALE_TRANSFER_PLAYER(CYvNet& net, CPacketReader& r, int replyId);
    static void API_JQ_SC_BUY_SALE_TRANSFER_PLAYER(CYvNet& net, CPacketReader& r, int replyId);
    static void API_JQ_SC_INFO_USER_FREE_LOT(CYvNet& net, CPacketReader& r, int replyId);
    static void API_JQ_SC_USE_FREE_LOT(CYvNet& net, CPacketReader& r, int replyId);

    // Trace labels of an offer record's 18 fields in one list's form; the bytes are the same in every list.
    struct OfferLabels {
        const char* names[18];
    };
    static const OfferLabels kOfferLabels;      // the own sales
    static const OfferLabels kRecommendLabels;  // the recommended offers
    static const OfferLabels kSearchLabels;     // the search
    // One 60-byte offer into `card` (zeroed by the caller).
    static void ReadOffer(CPacketReader& r, tagPlayerInfo& card, const OfferLabels& labels);

private:
    static void ReadOfferList(CPacketReader& r, std::vector<tagPlayerInfo>& list, const OfferLabels& labels);
    static tagPlayerInfo* SaleCard();     // squad entry sale_player_index, or null
    static tagPlayerInfo* MySaleOffer();  // my_sale_list entry my_sale_index, or null
};
