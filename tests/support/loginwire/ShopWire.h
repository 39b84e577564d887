#pragma once
// The item shop's replies for the local game peer: the product list, the main list (no banner, nothing bought with
// real money), an empty VIP list, and purchases paid with diamonds or GP, taken off the wallet.

#include <memory>
#include <vector>

#include "PeerWallet.h"
#include "ScriptedGameServer.h"
#include "ShopReplies.h"

namespace loginwire {

// Products of the sample catalogue the peer sells for diamonds and GP.
std::vector<shopwire::Product> SampleShopProducts();

// Answers the shop's lists, and its purchases of these products from the wallet (a short balance or an unknown
// product is refused).
void ServeShop(gameserver::ScriptedGameServer& server, std::vector<shopwire::Product> products,
               std::shared_ptr<PeerWallet> wallet);

}  // namespace loginwire
