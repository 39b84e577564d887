// Hot paths of the data services: building a squad's card records from the catalogue through the query helper
// and through the club manager's card builder, and reading cells of a binary table file.

#include <benchmark/benchmark.h>

#include <memory>

#include "AssetSandbox.h"
#include "CClubInfoManager.h"
#include "GVXLLoader.h"
#include "GameStrings.h"
#include "GxlTextCompiler.h"
#include "ZKSQLiteCache.h"
#include "ZKSQLiteHelper.h"

namespace {

stage::Dict* firstRow(const char* table, const char* key, const std::string& value) {
    stage::Dict* where = stage::Dict::create();
    where->setString(key, value);
    stage::Array* rows = ZKSQLiteHelper::selectQuery("GameData.sqlite", table, where, "rowid", true);
    return rows ? rows->at<stage::Dict>(0) : nullptr;
}

// The statements of one catalogue card: its row, the footballer's name, and the four catalogue texts (an id row
// and a string row each) -- ten statements.
stage::Dict* cardRecord(const std::string& cardId) {
    stage::Dict* card = firstRow("Player", "CardID", cardId);
    if (!card) return nullptr;
    card = card->copy();
    card->set("Tran_CN", firstRow("PlayerList", "PlayerID", card->getString("PlayerID")));
    static const char* const kTexts[4][3] = {
        {"CardCategory", "CardInfo_Category", "Category"},
        {"Club", "CardInfo_Club", "Club_String"},
        {"League", "CardInfo_League", "League_String"},
        {"Country", "CardInfo_Country", "Country_String"},
    };
    for (const auto& t : kTexts) {
        stage::Dict* info = firstRow(t[1], "ID", card->getString(t[0]));
        card->setString(t[2], GetStringData(info ? info->getInt("StringID") : 0));
    }
    return card;
}

// Argument 0: a fresh connection per statement; 1: the connection and statement cache; 2: the cache and the
// squad's statements in one read batch.
void BM_SquadOf100CardsFromCatalogue(benchmark::State& state) {
    AssetSandbox box(AssetSandbox::Root::Sample);
    ZKSQLiteCache::shared().setEnabled(state.range(0) != 0);
    stage::Array* ids = ZKSQLiteHelper::excute("SELECT CardID FROM Player ORDER BY rowid", {}, "GameData.sqlite");
    std::vector<std::string> cards;
    for (stage::Object* o : *ids) cards.push_back(static_cast<stage::Dict*>(o)->getString("CardID"));
    stage::AutoreleasePool::drain();
    for (auto _ : state) {
        {
            std::unique_ptr<ZKSQLiteReadBatch> batch;
            if (state.range(0) == 2) batch = std::make_unique<ZKSQLiteReadBatch>("GameData.sqlite");
            for (int i = 0; i < 100; ++i) benchmark::DoNotOptimize(cardRecord(cards[i % cards.size()]));
        }
        stage::AutoreleasePool::drain();
    }
    state.counters["statements/squad"] = 1000;
    state.SetItemsProcessed(state.iterations() * 100);
    ZKSQLiteCache::shared().setEnabled(true);
}
BENCHMARK(BM_SquadOf100CardsFromCatalogue)->ArgName("cache")->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// The same squad through the club manager's card builder, as the squad builds run it (each card's three statements
// in one read). Argument 0: a fresh connection per statement; 1: the cache; 2: the cache and the whole squad in one
// read batch (the squad builds of the player pages).
void BM_SquadOf100CardsThroughTheClubManager(benchmark::State& state) {
    AssetSandbox box(AssetSandbox::Root::Sample);
    ZKSQLiteCache::shared().setEnabled(state.range(0) != 0);
    stage::Array* ids = ZKSQLiteHelper::excute("SELECT CardID FROM Player ORDER BY rowid", {}, "GameData.sqlite");
    std::vector<std::string> cards;
    for (stage::Object* o : *ids) cards.push_back(static_cast<stage::Dict*>(o)->getString("CardID"));
    stage::AutoreleasePool::drain();
    const CClubInfoManager* club = CClubInfoManager::sharedClubInfoManager();
    for (auto _ : state) {
        {
            std::unique_ptr<ZKSQLiteReadBatch> batch;
            if (state.range(0) == 2) batch = std::make_unique<ZKSQLiteReadBatch>("GameData.sqlite");
            for (int i = 0; i < 100; ++i)
                benchmark::DoNotOptimize(club->MakePlayerInfo(cards[i % cards.size()].c_str(), 0));
        }
        stage::AutoreleasePool::drain();
    }
    state.counters["statements/squad"] = 300;  // a card's row, its footballer's name, its four texts
    state.SetItemsProcessed(state.iterations() * 100);
    ZKSQLiteCache::shared().setEnabled(true);
}
BENCHMARK(BM_SquadOf100CardsThroughTheClubManager)
    ->ArgName("cache")
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond);

void BM_TableFileCellReads(benchmark::State& state) {
    // A match-tuning sized table: 160 rows of eight numeric columns of every width and a text column.
    std::string text =
        "gxl 2\ncolumn a s8\ncolumn b u8\ncolumn c s16\ncolumn d u16\ncolumn e s32\ncolumn f s32\n"
        "column g s16\ncolumn h u8\ncolumn t text12\n";
    for (int r = 0; r < 160; ++r)
        text += "row " + std::to_string(r % 100 - 50) + " " + std::to_string(r % 256) + " " + std::to_string(r * 7) +
                " " + std::to_string(r * 11) + " " + std::to_string(r * 1000) + " " + std::to_string(-r) + " " +
                std::to_string(r) + " 1 \"line\"\n";
    std::vector<std::uint8_t> bytes;
    std::string error;
    if (!assetbuild::GxlTextCompiler::compile(text, bytes, error)) state.SkipWithError(error.c_str());
    stage::Ref<stage::Bytes> block = stage::Ref<stage::Bytes>::adopt(new stage::Bytes(bytes));
    GVXLLoader table;
    table.Create(block.get(), static_cast<int>(bytes.size()));
    long sum = 0;
    for (auto _ : state) {
        for (int r = 0; r < 160; ++r)
            for (int c = 0; c < 8; ++c) sum += table.GetVal(c, r);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * 160 * 8);
}
BENCHMARK(BM_TableFileCellReads);

}  // namespace
