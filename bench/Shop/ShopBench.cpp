// The item shop's grid rebuild: five tabs of 40 products each, built once (every card loader made) and then
// rebuilt again and again (every loader reused and its card refilled). The counters give the level files parsed
// in the whole run and the card loaders that exist after the first and after the last build.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "AssetSandbox.h"
#include "CClubInfoManager.h"
#include "CShop.h"
#include "CYvNet.h"
#include "tagShopItem.h"
#include "stage/FileUtils.h"
#include "stage/Engine.h"
#include "stage/Layer.h"
#include "stage/Scene.h"
#include "stage/TestDriver.h"

namespace {

constexpr int kProducts = 40;
// Products of the sample database, one of each kind of card.
constexpr int kSeqs[] = {150000, 150003, 160007, 160008, 140002, 140102, 140020, 170020, 101000, 120120};

std::size_t Loaders(const CShop* shop) {
    std::size_t n = 0;
    for (const auto& list : shop->m_vCardList) n += list.size();
    return n;
}

void BM_ShopGridRebuildFiveTabsOf40(benchmark::State& state) {
    AssetSandbox box(AssetSandbox::Root::Sample);
    stage::DriverOptions options;
    options.resourceRoot = box.resourceRoot();
    options.fixtures = {std::string(GAME_SOURCE_DIR) + "/assets/layout/shop.json"};
    auto d = std::make_unique<stage::TestDriver>(options);
    CClubInfoManager::sharedClubInfoManager()->Level = 10;
    CYvNet& net = *CYvNet::getInstance();
    for (int t = 0; t < CShop::kTabs; ++t) {
        net.shop_item_list[t].clear();
        for (int i = 0; i < kProducts; ++i) {
            tagShopItem item;
            item.item_seq = kSeqs[i % 10];
            item.item_count = 100 + i;
            item.pay_kind = static_cast<int8_t>(i % 6);
            item.item_price = 1000 * (i + 1);
            item.item_level_limit = i % 20;
            item.item_tag = static_cast<int8_t>(i % 10 - 1);
            net.shop_item_list[t].push_back(item);
        }
    }
    stage::Scene* scene = stage::Scene::create();
    stage::Engine::shared().runWithScene(scene);
    CShop* shop = CShop::GetInstance();
    scene->addChild(shop);
    shop->LoadLayout();

    const int parsesBefore = stage::FileUtils::shared().documentParseCount();
    shop->InitItemScroll();
    const std::size_t first = Loaders(shop);
    d->frames(1);
    for (auto _ : state) {
        shop->InitItemScroll();
        d->frames(1);  // drains the rebuild's released views and containers
    }
    state.counters["level_parses"] = stage::FileUtils::shared().documentParseCount() - parsesBefore;
    state.counters["loaders_first"] = static_cast<double>(first);
    state.counters["loaders_after"] = static_cast<double>(Loaders(shop));
    state.SetItemsProcessed(state.iterations() * CShop::kTabs * kProducts);
    d.reset();
}
BENCHMARK(BM_ShopGridRebuildFiveTabsOf40)->Unit(benchmark::kMillisecond);

}  // namespace
