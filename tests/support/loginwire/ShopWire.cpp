#include "ShopWire.h"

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
}  // namespace

std::vector<shopwire::Product> SampleShopProducts() {
    return {
        {1, 150000, 150000, 10, 0, 500},
        {1, 150001, 150001, 10, 1, 5000},
        {1, 252030, 252030, 1, 0, 250},
    };
}

void ServeShop(gameserver::ScriptedGameServer& server, std::vector<shopwire::Product> products,
               std::shared_ptr<PeerWallet> wallet) {
    using gameserver::MakeReply;
    server.standing(kProductList, kProductList + 1, 0, shopwire::EventList(products));
    server.standing(kMainList, kMainList + 1, 0, shopwire::MainList({}));
    // No limits, nothing paid, no package bought, no products.
    server.standing(kVIPList, kVIPList + 1, 0, shopwire::VIPList());
    server.answering(kBuy, [products, wallet](const gameserver::Frame& f) {
        if (f.body.size() < 4) return MakeReply(kBuy + 1, kRefused);
        const int32_t seq = gameserver::S32At(f.body, 0);
        for (const shopwire::Product& p : products) {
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
