#pragma once
// The item shop's replies for the local game peer: the product list, the main list (no banner, nothing bought with
// real money), an empty VIP list, and purchases paid with diamonds or GP, taken off the wallet.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "PeerWallet.h"
#include "ScriptedGameServer.h"

namespace loginwire {

// One product of the shop's product list.
struct tagShopProductWire {
    int8_t tab;
    int32_t seq;
    int32_t id;
    int32_t count;
    int8_t payKind;  // 0 diamonds, 1 GP, 2 and up real money
    int32_t price;
    int32_t level = 0;
    int8_t tag = -1;
};

// The product list reply body: every product, in order.
gameserver::Bytes ShopProductList(const std::vector<tagShopProductWire>& products);
// The main list reply body: the banner package, the real-money products already bought, no products of its own.
gameserver::Bytes ShopMainList(const std::vector<int32_t>& cashSeqs, int32_t bannerItem = 0);

// Products of the sample catalogue the peer sells for diamonds and GP.
std::vector<tagShopProductWire> SampleShopProducts();

// Answers the shop's lists, and its purchases of these products from the wallet (a short balance or an unknown
// product is refused).
void ServeShop(gameserver::ScriptedGameServer& server, std::vector<tagShopProductWire> products,
               std::shared_ptr<PeerWallet> wallet);

}  // namespace loginwire
