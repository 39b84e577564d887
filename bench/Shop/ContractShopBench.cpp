// The contract shop's product list: 100 products (player cards, packages, items and GP, one to four contract
// costs, limits and sale ends) built on a fresh screen, every card with its own layout loader and every player
// card with its card widget, as entering the screen builds them. The time is the build; the counter
// "longest_frame_ms" is the longest frame that held a build (the build and the engine frame that follows it).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "AssetSandbox.h"
#include "CClubInfoManager.h"
#include "CContractShop.h"
#include "CYvNet.h"
#include "stage/Engine.h"
#include "stage/Fixture.h"
#include "stage/LevelLoader.h"
#include "stage/Scene.h"
#include "stage/TestDriver.h"
#include "tagShopItem.h"

namespace {

constexpr int kProducts = 100;
// Products of the sample database: two player cards, two packages, two items and the GP product.
constexpr int kIds[] = {500101, 500103, 190001, 190005, 320001, 320002, 101000};

void BM_ContractListBuildOf100(benchmark::State& state) {
    AssetSandbox box(AssetSandbox::Root::Sample);
    stage::DriverOptions options;
    options.resourceRoot = box.resourceRoot();
    options.fixtures = stage::Fixture::filesIn((std::filesystem::path(GAME_SOURCE_DIR) / "assets" / "layout").string());
    auto d = std::make_unique<stage::TestDriver>(options);
    CClubInfoManager::sharedClubInfoManager()->Level = 10;
    CYvNet& net = *CYvNet::getInstance();
    net.contract_shop_list.clear();
    for (int i = 0; i < kProducts; ++i) {
        tagContShopItem item;
        item.item_seq = 1000 + i;
        item.item_id = kIds[i % 7];
        item.item_count = 1 + i % 5;
        // One to four costs.
        item.contract_item_count_1 = 10 + i;
        item.contract_item_count_2 = i % 4 >= 1 ? 5 : 0;
        item.contract_item_count_3 = i % 4 >= 2 ? 3 : 0;
        item.contract_item_count_4 = i % 4 >= 3 ? 1 : 0;
        item.limit_indem_item_count = i % 3 - 1;           // -1, 0 and 1
        item.left_item_time = (i % 5) * 3600 * 24 + 1800;  // from half an hour to four days
        net.contract_shop_list.push_back(item);
    }
    stage::Scene* scene = stage::Scene::create();
    stage::Engine::shared().runWithScene(scene);

    double longest = 0;
    for (auto _ : state) {
        state.PauseTiming();
        CContractShop* shop = CContractShop::create();
        scene->addChild(shop);
        shop->m_pLoader = stage::LevelLoader::create("Levels/ContractShop.plhs");
        shop->m_pLoader->addObjects(shop);
        state.ResumeTiming();

        const auto start = std::chrono::steady_clock::now();
        shop->InitItemScroll();
        state.PauseTiming();
        d->frames(1);
        const auto framed = std::chrono::steady_clock::now();
        longest = std::max(longest, std::chrono::duration<double, std::milli>(framed - start).count());
        shop->removeFromParent(true);
        d->frames(1);
        state.ResumeTiming();
    }
    state.counters["longest_frame_ms"] = longest;
    state.SetItemsProcessed(state.iterations() * kProducts);
    net.contract_shop_list.clear();
    d.reset();
}
BENCHMARK(BM_ContractListBuildOf100)->Unit(benchmark::kMillisecond);

}  // namespace
