#pragma once
// Reply bodies of the transfer market as the game server writes them: the offers (a count, then 60-byte records)
// of the recommended list and of a search, the own sales (status, offer, got and fee), the bought card after the
// GP, and the price range of a sale.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "ScriptedGameServer.h"

namespace gameserver {

// One offer as the lists carry it.
struct MarketOfferSpec {
    int32_t serial;
    int32_t price;
    int32_t cardId = 100101;
    int32_t level = 0;
    int32_t firstSkill = -1;
    int32_t secondSkill = -1;
    int8_t saleCount = 3;
    uint8_t grade = 1;
    uint8_t position = 3;
    int32_t potential = 3;  // the star count
};

inline Bytes MarketOfferBytes(const MarketOfferSpec& o) {
    return Bytes()
        .s32(o.serial)
        .s32(o.price)
        .s32(o.cardId)
        .s32(5001)
        .s32(14)
        .u8(o.grade)
        .u8(o.position)
        .u8(2)
        .s32(o.potential)
        .s32(77)
        .s32(71)
        .s32(72)
        .s32(73)
        .s32(74)
        .s32(o.level)
        .s32(o.firstSkill)
        .s32(o.secondSkill)
        .s8(o.saleCount);
}

inline std::string MarketOfferList(const std::vector<MarketOfferSpec>& offers) {
    Bytes b;
    b.s32(static_cast<int64_t>(offers.size()));
    for (const MarketOfferSpec& o : offers) b.raw(MarketOfferBytes(o));
    return b.str();
}

// The own sales: per sale its status, then the offer, then got and fee.
inline std::string MarketOwnSaleList(const std::vector<std::pair<int, MarketOfferSpec>>& sales, int32_t got = 9000,
                                     int32_t fee = 1000) {
    Bytes b;
    b.s32(static_cast<int64_t>(sales.size()));
    for (const auto& s : sales) b.s32(s.first).raw(MarketOfferBytes(s.second)).s32(got).s32(fee);
    return b.str();
}

// The purchase reply: the GP left, then the bought card at a strengthen level.
inline std::string MarketBoughtBody(int32_t gp, int32_t serial, int32_t cardId, int32_t level = 0) {
    return Bytes()
        .s32(gp)
        .s32(serial)
        .s32(cardId)
        .s32(5001)
        .u8(3)
        .u8(2)
        .u8(0)
        .u8(0)
        .u8(2)
        .s32(3)
        .s32(77)
        .s32(level)
        .u8(1)
        .s32(-1)
        .s32(-1)
        .s32(0)
        .u8(3)
        .str();
}

inline std::string MarketPriceRange(int32_t fee, int32_t maxPrice, int32_t minPrice, int32_t marketPrice) {
    return Bytes().s32(fee).s32(maxPrice).s32(minPrice).s32(marketPrice).str();
}

}  // namespace gameserver
