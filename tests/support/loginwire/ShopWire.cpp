/*
 * Registers the shop replies on the scripted game server: fixed lists through standing, and lists
 * that change and purchases through answering. A purchase reads the product's seq from the start
 * of the body, finds it in the list, checks the price and takes it off the shared PeerWallet, then
 * reports the balances. The VIP, legend-point and contract shops also put the goods on that
 * wallet. ServeShop sets up the VIP shop itself, while the other two are served by their own
 * calls.
 */
#include "ShopWire.h"

#include <mutex>

namespace loginwire {

namespace {
using gameserver::Bytes;

// Request ids. The reply to each goes out under the next number, so a purchase sent as 1794 is
// answered as 1795.
enum : uint16_t {
    kMainList = 1792,
    kBuy = 1794,
    kProductList = 1804,
    kVIPList = 1816,
    kSlpList = 1810,
    kSlpBuy = 1812,
    kSlpEventList = 1814,
    kVIPBuy = 1824,
    kContractList = 1836,
    kContractBuy = 1838,
};

// Results sent instead of 0, with no body given. The last two come only from the contract shop.
constexpr int8_t kRefused = -1;
constexpr int8_t kContractsShort = -74;
constexpr int8_t kNoExchangeLeft = -75;
// What the contract and VIP products deliver, and the reward kinds the exchange's reply names them by.
constexpr int32_t kBalls = 199000;
constexpr int32_t kDiamonds = 100000;
constexpr int32_t kGp = 101000;
// The kind byte in the VIP and contract purchase replies, a numbering apart from the product ids
// above: id 199000 is reported as kind 2.
constexpr uint8_t kRewardDia = 0;
constexpr uint8_t kRewardGp = 1;
constexpr uint8_t kRewardBalls = 2;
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
    // Built once, which is enough because sales here have no limit and leave the list as it is.
    // The VIP and contract lists carry counters and are built for each request.
    server.standing(kProductList, kProductList + 1, 0, shopwire::EventList(products));
    server.standing(kMainList, kMainList + 1, 0, shopwire::MainList({}));
    ServeVIPShop(server, SampleVIPProducts(), wallet);
    server.answering(kBuy, [products, wallet](const gameserver::Frame& f) {
        if (f.body.size() < 4) return MakeReply(kBuy + 1, kRefused);
        const int32_t seq = gameserver::S32At(f.body, 0);
        for (const shopwire::Product& p : products) {
            if (p.seq != seq) continue;
            // The check and the deduction happen under one wallet lock, so a refused payment
            // changes nothing: 499 diamonds against a price of 500 stay 499. The break leads to
            // the refusal after the loop.
            if (!wallet->pay(p.payKind, p.price)) break;
            const PeerWallet::Totals t = wallet->totals();
            // The balances after it, no mission flags, no goods listed (the game announces the product).
            return MakeReply(kBuy + 1, 0, Bytes().s32(t.dia).s32(t.gp).s32(t.balls).s8(0).s8(0).s32(0));
        }
        return MakeReply(kBuy + 1, kRefused);
    });
}

std::vector<VIPProduct> SampleVIPProducts() {
    // Benefits 200 and 300 of the sample VIP tables: three purchases each.
    return {{185003, kBalls, 10, 100, 200, 3}, {185004, kGp, 1200, 200, 300, 3}};
}

void ServeVIPShop(gameserver::ScriptedGameServer& server, std::vector<VIPProduct> products,
                  std::shared_ptr<PeerWallet> wallet) {
    using gameserver::MakeReply;
    // Shared by the list and purchase handlers, which outlive this call. The mutex guards the
    // limits, which a purchase changes and the list reads.
    struct Shop {
        std::mutex mutex;
        std::vector<VIPProduct> products;
        std::vector<shopwire::VIPLimit> limits;  // per benefit: bought so far, the limit
    };
    auto shop = std::make_shared<Shop>();
    shop->products = std::move(products);
    // One counter per benefit: products naming the same benefit share it, and the first of them
    // sets the limit. The sample products name 200 and 300, so two counters start at 0 of 3.
    for (const VIPProduct& p : shop->products) {
        bool listed = false;
        for (const shopwire::VIPLimit& l : shop->limits) listed = listed || l.benefit == p.benefit;
        if (!listed) shop->limits.push_back({p.benefit, 0, p.limit});
    }
    // Nothing paid with real money (no VIP grade), no grade's package bought.
    server.answering(kVIPList, [shop](const gameserver::Frame&) {
        std::lock_guard<std::mutex> lock(shop->mutex);
        std::vector<shopwire::VIPProduct> listed;
        for (const VIPProduct& p : shop->products) listed.push_back({p.seq, p.id, p.count, p.price});
        return MakeReply(kVIPList + 1, 0, shopwire::VIPList(shop->limits, 0, {}, listed));
    });
    server.answering(kVIPBuy, [shop, wallet](const gameserver::Frame& f) {
        // Four bytes of seq and the byte at offset 4, which the next check reads.
        if (f.body.size() < 5) return MakeReply(kVIPBuy + 1, kRefused);
        const int32_t seq = gameserver::S32At(f.body, 0);
        if (f.body[4] != 0) return MakeReply(kVIPBuy + 1, kRefused);  // a grade's package: none without a grade
        std::lock_guard<std::mutex> lock(shop->mutex);
        for (const VIPProduct& p : shop->products) {
            if (p.seq != seq) continue;
            shopwire::VIPLimit* limit = nullptr;
            for (shopwire::VIPLimit& l : shop->limits)
                if (l.benefit == p.benefit) limit = &l;
            // The payment must stay last in this condition, because it takes the diamonds: a
            // benefit already used up is then refused at no cost. Despite its name, left counts
            // up: with a limit of 3 it passes at 0, 1 and 2 and refuses at 3.
            if (!limit || limit->left >= limit->limit || !wallet->pay(0, p.price)) break;
            ++limit->left;
            // Whatever is not balls is paid out as GP, so a product of another id must not be
            // listed here.
            if (p.id == kBalls) {
                wallet->addBalls(p.count);
            } else {
                wallet->addGp(p.count);
            }
            // Read after both the payment and the goods, so the reply shows the final balances.
            const PeerWallet::Totals t = wallet->totals();
            // The balances, the limits as they stand, no mission flags, then what it gave.
            Bytes b;
            b.s32(t.dia).s32(t.gp).s32(t.balls).s16(static_cast<int64_t>(shop->limits.size()));
            for (const shopwire::VIPLimit& l : shop->limits) b.s32(l.benefit).s32(l.left).s32(l.limit);
            b.u8(0).u8(0).s32(1).u8(p.id == kBalls ? kRewardBalls : kRewardGp).s32(p.count);
            return MakeReply(kVIPBuy + 1, 0, b);
        }
        return MakeReply(kVIPBuy + 1, kRefused);
    });
}

std::vector<gameserver::SlpProductSpec> SampleSlpProducts() {
    gameserver::SlpProductSpec balls;
    balls.kind = 5;
    balls.seq = 812199;
    balls.id = kBalls;
    balls.count = 10;
    balls.price = 30;
    return {balls};
}

void ServeSlpShop(gameserver::ScriptedGameServer& server, std::vector<gameserver::SlpProductSpec> products,
                  std::shared_ptr<PeerWallet> wallet) {
    using gameserver::MakeReply;
    server.standing(kSlpEventList, kSlpEventList + 1, 0, gameserver::SlpEventList({}));
    server.standing(kSlpList, kSlpList + 1, 0, gameserver::SlpNormalList(products));
    // The wallet locks each call separately and has no single call that checks and takes legend
    // points. This lock joins the two steps; without it, overlapping purchases could both pass the
    // check on the same 30 points.
    auto mutex = std::make_shared<std::mutex>();
    server.answering(kSlpBuy, [products, wallet, mutex](const gameserver::Frame& f) {
        if (f.body.size() < 4) return MakeReply(kSlpBuy + 1, kRefused);
        const int32_t seq = gameserver::S32At(f.body, 0);
        std::lock_guard<std::mutex> lock(*mutex);
        for (const gameserver::SlpProductSpec& p : products) {
            if (p.seq != seq) continue;
            // All reasons to refuse come before the first change. A negative price must not get
            // through, since subtracting it would add points.
            if (p.id != kBalls || p.price < 0 || wallet->slp() < p.price) break;
            wallet->addSlp(-p.price);
            wallet->addBalls(p.count);
            const PeerWallet::Totals t = wallet->totals();
            // The balances after it; an item, which the game adds on its own.
            return MakeReply(kSlpBuy + 1, 0, gameserver::SlpBuyReply(wallet->slp(), t.dia, t.gp, t.balls));
        }
        return MakeReply(kSlpBuy + 1, kRefused);
    });
}

std::vector<ContractProduct> SampleContractProducts() {
    // 2030-01-01 00:00 UTC: far enough that no sale shows its end.
    constexpr int64_t kEnd = 1893456000;
    // The costs run low, middle, high, special: the first product takes one low and one high
    // contract and can be exchanged three times, the third takes two middle ones without limit.
    return {
        {1, kDiamonds, 60, {1, 0, 1, 0}, 3, kEnd},
        {2, kBalls, 5, {1, 0, 0, 0}, -1, kEnd},
        {3, kBalls, 10, {0, 2, 0, 0}, -1, kEnd},
    };
}

void ServeContractShop(gameserver::ScriptedGameServer& server, std::vector<ContractProduct> products,
                       std::shared_ptr<PeerWallet> wallet) {
    using gameserver::MakeReply;
    // A product's limit is itself the running count of exchanges left, so the products stay
    // changeable and every access holds the mutex.
    struct Shop {
        std::mutex mutex;
        std::vector<ContractProduct> products;
    };
    auto shop = std::make_shared<Shop>();
    shop->products = std::move(products);
    // The four counts in wallet order, for both the list and the purchase reply. It takes only the
    // wallet's lock, so handlers can call it while holding the shop's.
    auto contracts = [wallet] {
        Bytes b;
        for (int i = 0; i < 4; ++i) b.s32(wallet->contract(i));
        return b;
    };
    server.answering(kContractList, [shop, contracts](const gameserver::Frame&) {
        std::lock_guard<std::mutex> lock(shop->mutex);
        Bytes b = contracts();
        b.u16(shop->products.size());
        for (const ContractProduct& p : shop->products) {
            b.s32(p.seq).s32(p.id).s32(p.count);
            for (int32_t c : p.cost) b.s32(c);
            b.s32(p.limit).s64(p.end);
        }
        return MakeReply(kContractList + 1, 0, b);
    });
    server.answering(kContractBuy, [shop, wallet, contracts](const gameserver::Frame& f) {
        if (f.body.size() < 4) return MakeReply(kContractBuy + 1, kRefused);
        const int32_t seq = gameserver::S32At(f.body, 0);
        std::lock_guard<std::mutex> lock(shop->mutex);
        for (ContractProduct& p : shop->products) {
            if (p.seq != seq) continue;
            if (p.id != kBalls && p.id != kDiamonds) break;
            // Only 0 means used up; -1 passes as unlimited.
            if (p.limit == 0) return MakeReply(kContractBuy + 1, kNoExchangeLeft);
            // All four kinds are checked before any is taken, so a shortage in one leaves the
            // others unspent. With one middle contract, the third sample product answers -74 and
            // the wallet stays as it was. A negative cost gets the same answer.
            for (int k = 0; k < 4; ++k)
                if (p.cost[k] < 0 || wallet->contract(k) < p.cost[k])
                    return MakeReply(kContractBuy + 1, kContractsShort);
            for (int k = 0; k < 4; ++k) wallet->addContract(k, -p.cost[k]);
            if (p.id == kBalls) {
                wallet->addBalls(p.count);
            } else {
                wallet->addDia(p.count);
            }
            // Counts 3 down to 2 and finally to 0, while -1 stays -1. It comes before the reply is
            // built, which sends the number left after this exchange.
            if (p.limit > 0) --p.limit;
            const PeerWallet::Totals t = wallet->totals();
            // The balances, no mission, the contracts left, the exchanges left, then what it gave.
            Bytes b;
            b.s32(t.dia).s32(t.gp).s32(t.balls).u8(0).raw(contracts()).s32(p.limit);
            b.s32(1).u8(p.id == kBalls ? kRewardBalls : kRewardDia).s32(p.count);
            return MakeReply(kContractBuy + 1, 0, b);
        }
        return MakeReply(kContractBuy + 1, kRefused);
    });
}

}  // namespace loginwire
