#pragma once
// Reply bodies of the item shop as the game server writes them: the product list (1805), the main list (1793) and
// the VIP list (1817).

#include <cstdint>
#include <string>
#include <vector>

#include "ScriptedGameServer.h"

namespace shopwire {

using gameserver::Bytes;

// One product of a list reply.
struct Product {
    int8_t tab;
    int32_t seq;
    int32_t id;
    int32_t count;
    int8_t payKind;
    int32_t price;
    int32_t level = 0;
    int8_t tag = -1;
};

// One limited VIP benefit of the VIP list and purchase replies.
struct VIPLimit {
    int32_t benefit, left, limit;
};
// One product of the VIP list.
struct VIPProduct {
    int32_t seq, id, count, price;
    int8_t tag = -1;
};
// The VIP list (1817): the limits, the total paid, the 15 package states (grade 1 first) and the products.
inline std::string VIPList(const std::vector<VIPLimit>& limits = {}, int32_t paid = 0,
                           const std::vector<int8_t>& states = {}, const std::vector<VIPProduct>& products = {}) {
    Bytes b;
    b.s16(static_cast<int64_t>(limits.size()));
    for (const VIPLimit& l : limits) b.s32(l.benefit).s32(l.left).s32(l.limit);
    b.s32(paid);
    for (std::size_t g = 0; g < 15; ++g) b.s8(g < states.size() ? states[g] : 0);
    b.s16(static_cast<int64_t>(products.size()));
    for (const VIPProduct& p : products) b.s32(p.seq).s32(p.id).s32(p.count).s32(p.price).s8(p.tag);
    return b.str();
}

// The event list (1805): every product, in order.
inline std::string EventList(const std::vector<Product>& products) {
    Bytes b;
    b.u16(products.size());
    for (const Product& p : products)
        b.s8(p.tab).s32(p.seq).s32(p.id).s32(p.count).s8(p.payKind).s32(p.price).s32(p.level).s32(0).s8(p.tag);
    return b.str();
}

// The main list (1793): the banner, the real-money products already bought, no products of its own.
inline std::string MainList(const std::vector<int32_t>& cashSeqs, int32_t bannerItem = 0) {
    Bytes b;
    b.s32(bannerItem).text("", 72).u16(cashSeqs.size());
    for (int32_t seq : cashSeqs) b.s32(seq);
    b.u16(0);
    return b.str();
}

}  // namespace shopwire
