#include "ShopWire.h"

#include <cstring>

namespace loginwire {

namespace {
using gameserver::Bytes;

enum : uint16_t {
    kMainList = 1792,
    kBuy = 1794,
    kProductList = 1804,
    kVIPList = 1816,
};

constexpr int8_t kRefused = -1;
constexpr int kVIPGrades = 15;
}  // namespace

Bytes ShopProductList(const std::vector<tagShopProductWire>& products) {
    Bytes b;
    b.u16(products.size());
    for (const tagShopProductWire& p : products)
        b.s8(p.tab).s32(p.seq).s32(p.id).s32(p.count).s8(p.payKind).s32(p.price).s32(p.level).s32(0).s8(p.tag);
    return b;
}

Bytes ShopMainList(const std::vector<int32_t>& cashSeqs, int32_t bannerItem) {
    Bytes b;
    b.s32(bannerItem).text("", 72).u16(cashSeqs.size());
    for (int32_t seq : cashSeqs) b.s32(seq);
    b.u16(0);
    return b;
}

std::vector<tagShopProductWire> SampleShopProducts() {
    return {
        {1, 150000, 150000, 10, 0, 500},
        {1, 150001, 150001, 10, 1, 5000},
        {1, 252030, 252030, 1, 0, 250},
    };
}

void ServeShop(gameserver::ScriptedGameServer& server, std::vector<tagShopProductWire> products,
               std::shared_ptr<PeerWallet> wallet) {
    using gameserver::MakeReply;
    server.standing(kProductList, kProductList + 1, 0, ShopProductList(products));
    server.standing(kMainList, kMainList + 1, 0, ShopMainList({}));
    // No limits, nothing paid, no package bought, no products.
    Bytes vip;
    vip.s16(0).s32(0);
    for (int g = 0; g < kVIPGrades; ++g) vip.s8(0);
    vip.s16(0);
    server.standing(kVIPList, kVIPList + 1, 0, vip);
    server.answering(kBuy, [products, wallet](const gameserver::Frame& f) {
        if (f.body.size() < 4) return MakeReply(kBuy + 1, kRefused);
        uint32_t raw = 0;
        for (int i = 3; i >= 0; --i) raw = (raw << 8) | static_cast<unsigned char>(f.body[static_cast<std::size_t>(i)]);
        int32_t seq;
        std::memcpy(&seq, &raw, sizeof seq);
        for (const tagShopProductWire& p : products) {
            if (p.seq != seq) continue;
            if (!wallet->pay(p.payKind, p.price)) break;
            const PeerWallet::Totals t = wallet->totals();
            // The balances after it, no mission flags, no goods listed (the game announces the product).
            return MakeReply(kBuy + 1, 0, Bytes().s32(t.dia).s32(t.gp).s32(t.balls).s8(0).s8(0).s32(0));
        }
        return MakeReply(kBuy + 1, kRefused);
    });
}

}  // namespace loginwire
