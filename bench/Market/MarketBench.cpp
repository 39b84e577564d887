// The market's card list under load: 2,000 season cards are added to the working copy of the catalogue, the
// search tab finds them all, then the list is flung from its top to its bottom, one step per drawn frame. Each
// refill builds the row's card from the catalogue and asks the skill table for up to two icons. Reported: the time
// of a search, and per frame of the fling the mean and the longest frame, with the rows the table made.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "AssetSandbox.h"
#include "CClubInfoManager.h"
#include "CGameData.h"
#include "CMarket.h"
#include "GameWiring.h"
#include "JQScene.h"
#include "JQSceneTable.h"
#include "ZKSQLiteHelper.h"
#include "stage/Fixture.h"
#include "stage/Array.h"
#include "stage/Dict.h"
#include "stage/ListView.h"
#include "stage/TestDriver.h"

namespace {

constexpr int kCards = 2000;
constexpr float kStep = 480;  // points per frame of the fling: three rows

// The market entered on the sample assets, with 2,000 more season cards in the catalogue, in its search tab.
struct MarketLoad {
    std::unique_ptr<stage::TestDriver> d;
    CMarket* market = nullptr;

    MarketLoad() {
        stage::DriverOptions options;
        options.resourceRoot = AssetSandbox::sampleRoot();
        options.fixtures = stage::Fixture::filesIn(std::string(GAME_SOURCE_DIR) + "/assets/layout");
        d = std::make_unique<stage::TestDriver>(options);
        GameWiring::InstallAll();
        stage::Array* rows = stage::Array::create();
        for (int i = 0; i < kCards; ++i) {
            stage::Dict* row = stage::Dict::create();
            row->setInt("CardID", 700000 + i);
            row->setInt("PlayerID", 6001 + i % 10);
            row->setInt("CardCategory", 14 + i % 2);
            row->setInt("Class", i % 4);
            row->setInt("Ab1_Main", 60 + i % 30);
            row->setInt("Ab2_Speed", 60 + i % 25);
            row->setInt("Ab3_Physical", 60 + i % 20);
            row->setInt("Ab4_Pass", 60 + i % 15);
            row->setInt("Country", 1 + i % 4);
            row->setInt("League", 1);
            row->setInt("Club", 1 + i % 4);
            row->setInt("UniformNum", i % 30);
            row->setInt("Position", i % 4);
            row->setInt("ImageCode", 20000 + i);
            row->setInt("Image2", 0);
            row->setInt("Level", 0);
            row->setInt("Potential", 1 + i % 5);
            row->setInt("Ability", 50 + i % 50);
            rows->add(row);
        }
        ZKSQLiteHelper::insertQuery("GameData.sqlite", "Player", rows);
        CClubInfoManager::sharedClubInfoManager()->InitMyClubInfo();
        CGameData::sharedGameData()->tutorial_finished = 1;
        JQScene* scene = JQSceneTable::Create(JQSCENE_MARKET);
        g_pJqScene = scene;
        scene->runScene();
        scene->autorelease();
        for (int i = 0; i < 120 && (d->isTransition() || d->runningScene() != scene); ++i) d->frames(1);
        market = dynamic_cast<CMarket*>(scene->childByTag(CMarket::kSceneTag));
        d->frames(3);
        market->ShowTab(1, false);
        d->frames(2);
    }
};

MarketLoad& Load() {
    static MarketLoad load;
    return load;
}

void BM_SearchFinding2000Cards(benchmark::State& state) {
    MarketLoad& load = Load();
    for (auto _ : state) {
        load.market->RunSearch();
        benchmark::DoNotOptimize(load.market->GetCatalogueIds().size());
        load.d->frames(1);
    }
    state.counters["cards"] = static_cast<double>(load.market->GetCatalogueIds().size());
}
BENCHMARK(BM_SearchFinding2000Cards)->Unit(benchmark::kMillisecond)->Iterations(5);

// One iteration: a whole fling from the top of the list to its bottom.
void BM_FlingThrough2000Cards(benchmark::State& state) {
    MarketLoad& load = Load();
    if (load.market->GetCatalogueIds().size() < static_cast<std::size_t>(kCards)) load.market->RunSearch();
    load.d->frames(2);
    stage::ListView* table = load.market->GetTable();
    double longest = 0, total = 0;
    long framesRun = 0;
    for (auto _ : state) {
        const float top = table->minContainerOffset().y;
        table->setContentOffset(stage::Point(0, top));
        load.d->frames(1);
        for (float y = top; y < 0; y += kStep) {
            const auto start = std::chrono::steady_clock::now();
            table->setContentOffset(stage::Point(0, y));
            load.d->frames(1);
            const double ms =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
            longest = std::max(longest, ms);
            total += ms;
            ++framesRun;
        }
    }
    state.counters["longest_frame_ms"] = longest;
    state.counters["mean_frame_ms"] = framesRun ? total / static_cast<double>(framesRun) : 0;
    state.counters["frames"] = static_cast<double>(framesRun);
    state.counters["rows_made"] = static_cast<double>(load.market->GetRowCardCount());
    state.counters["rows_shown"] = static_cast<double>(table->shownCells().size());
}
BENCHMARK(BM_FlingThrough2000Cards)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
