#pragma once
// Reply bodies of the legend-point shop as the game server writes them: the event list (1815, records with the
// purchase count), the normal list (1811) and the purchase (1813: the balances, then a player card or an item).

#include <cstdint>
#include <string>
#include <vector>

#include "ScriptedGameServer.h"

namespace gameserver {

struct SlpProductSpec {
    int8_t kind = 1;  // 1 player cards, 5 items
    int32_t seq = 0;
    int32_t id = 0;
    int32_t count = 1;
    int32_t price = 100;
    int32_t levelLimit = 0;
    int8_t tag = -1;
    int32_t bought = 0;  // the event list's purchase count
};

inline std::string SlpList(const std::vector<SlpProductSpec>& products, bool withRestriction) {
    Bytes b;
    b.u16(products.size());
    for (const SlpProductSpec& p : products) {
        b.s8(p.kind).s32(p.seq).s32(p.id).s32(p.count).s32(p.price).s32(p.levelLimit).s8(p.tag);
        if (withRestriction) b.s32(p.bought);
    }
    return b.str();
}
inline std::string SlpEventList(const std::vector<SlpProductSpec>& products) {
    return SlpList(products, true);
}
inline std::string SlpNormalList(const std::vector<SlpProductSpec>& products) {
    return SlpList(products, false);
}

// The purchase reply: the new legend points, diamonds, GP and balls; with a card id a player card record follows
// (serial, card id, player id, grade, skills and levels), else the item marker alone.
inline std::string SlpBuyReply(int32_t points, int32_t dia, int32_t gp, int32_t balls, int32_t cardId = 0,
                               int32_t serial = 0, int32_t playerId = 0) {
    Bytes b;
    b.s32(points).s32(dia).s32(gp).s32(balls);
    if (cardId == 0) {
        b.s8(1);
        return b.str();
    }
    b.s8(0);
    b.s32(serial).s32(cardId).s32(playerId).u8(2).u8(255).u8(0).u8(0).u8(4).s32(3).s32(0).s32(6).u8(2);
    b.s32(0x20007).s32(8).s32(1234).u8(3);
    return b.str();
}

}  // namespace gameserver
