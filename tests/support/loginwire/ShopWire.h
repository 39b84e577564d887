#pragma once
// The item shop's replies for the local game peer: the product list, the main list (no banner, nothing bought with
// real money), the VIP list, and purchases paid with diamonds or GP, taken off the wallet; the contract shop's list
// and its exchanges paid with the wallet's contracts.

#include <memory>
#include <vector>

#include "PeerWallet.h"
#include "SLPShopReplies.h"
#include "ScriptedGameServer.h"
#include "ShopReplies.h"

namespace loginwire {

// Products of the sample catalogue the peer sells for diamonds and GP.
std::vector<shopwire::Product> SampleShopProducts();

// Answers the shop's lists, and its purchases of these products from the wallet (a short balance or an unknown
// product is refused).
void ServeShop(gameserver::ScriptedGameServer& server, std::vector<shopwire::Product> products,
               std::shared_ptr<PeerWallet> wallet);

// One product of the VIP shop, sold for diamonds: balls or GP, limited by a VIP benefit to a number of purchases.
struct VIPProduct {
    int32_t seq, id, count, price;
    int32_t benefit, limit;
};

// The sample VIP products: 10 balls for 100 diamonds and 1,200 GP for 200, three of each.
std::vector<VIPProduct> SampleVIPProducts();

// Answers the VIP list (no real money paid, so no VIP grade; the benefits' purchases so far) and its purchases of
// these products: the diamonds taken off the wallet, the balls or GP put on it, the benefit counted. A short
// balance, a benefit used up, a grade's package or an unknown product is refused.
void ServeVIPShop(gameserver::ScriptedGameServer& server, std::vector<VIPProduct> products,
                  std::shared_ptr<PeerWallet> wallet);

// The sample legend-point products: 10 balls for 30 legend points, in the items' list.
std::vector<gameserver::SlpProductSpec> SampleSlpProducts();

// Answers the legend-point shop's lists (no event products) and its purchases of balls: the points taken off the
// wallet, the balls put on it. A short balance, a product that is not balls or an unknown product is refused.
void ServeSlpShop(gameserver::ScriptedGameServer& server, std::vector<gameserver::SlpProductSpec> products,
                  std::shared_ptr<PeerWallet> wallet);

// One product of the contract shop: what it gives, its price in low, middle, high and special contracts, the
// exchanges left (-1 without limit) and the end of its sale (seconds since the epoch).
struct ContractProduct {
    int32_t seq, id, count;
    int32_t cost[4];
    int32_t limit;
    int64_t end;
};

// The sample contract products: diamonds and balls the account's contracts cover, and balls for middle contracts
// it holds none of.
std::vector<ContractProduct> SampleContractProducts();

// Answers the contract shop's list (the wallet's four contracts first) and its exchanges: the price taken off the
// wallet's contracts, the balls or diamonds put on it, the exchanges left counted down. A short count answers -74,
// a product with no exchange left -75, an unknown product or one the peer cannot deliver the refusal.
void ServeContractShop(gameserver::ScriptedGameServer& server, std::vector<ContractProduct> products,
                       std::shared_ptr<PeerWallet> wallet);

}  // namespace loginwire
