// A match table or a club table damaged on the device: the title goes no further than the damaged-download notice, its
// OK runs the resource patch again against the local patch server on the sample patch folder, the patch's check finds
// the damaged copy and fetches it again, and the fresh title loads the whole table and goes on to the login.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "CClubInfoManager.h"
#include "CGameData.h"
#include "CTitle.h"
#include "CTitleScene.h"
#include "CYvNet.h"
#include "GVXLLoader.h"
#include "JQScene.h"
#include "PreInstallLayer.h"
#include "R2X.h"
#include "StartStage.h"
#include "ZKHttpHelper.h"
#include "stage/Engine.h"
#include "stage/FileUtils.h"
#include "stage/LevelLoader.h"
#include "stage/LevelSprite.h"
#include "stage/Log.h"
#include "stage/Scene.h"
#include "stage/Settings.h"
#include "stage/TextLabel.h"
#include "stage/TimelineReader.h"

namespace fs = std::filesystem;

namespace {

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

CTitle* RunningTitle() {
    auto* scene = dynamic_cast<CTitleScene*>(stage::Engine::shared().runningScene());
    return scene ? dynamic_cast<CTitle*>(scene->childByTag(CTitleScene::kLayerTag)) : nullptr;
}

PreInstallLayer* RunningPatch() {
    stage::Scene* s = stage::Engine::shared().runningScene();
    PreInstallLayer* found = nullptr;
    if (s && !dynamic_cast<CTitleScene*>(s))
        for (stage::Node* n : s->children())
            if (auto* p = dynamic_cast<PreInstallLayer*>(n)) found = p;
    return found;
}

std::string PopupText(stage::LevelLoader* popup) {
    if (!popup) return "";
    for (stage::Node* n : popup->layer("MAIN_LAYER")->children())
        if (auto* l = dynamic_cast<stage::TextLabel*>(n)) return l->string();
    return "";
}

// The match tables, the card opening's condition and boost tables and the chat's ban words.
constexpr const char* kTables[] = {"data/XlsAniTable.dat", "data/XlsFormPos.dat",   "data/XlsGameValue.dat",
                                   "data/XlsStrategy.dat", "data/XlsCondition.dat", "data/XlsBoost.dat",
                                   "data/Curse_Table.dat"};
constexpr const char* kBanWords = "data/Curse_Table.dat";

class TableRepair : public ::testing::TestWithParam<const char*> {
protected:
    TableRepair() : stage(false) {
        stage::TimelineLibrary::shared().setDurationOverride(0.05);
        // The sample patch folder as the patch server's.
        fs::copy(std::string(GAME_SOURCE_DIR) + "/assets/patch", stage.folder,
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        stage.StartServer();
        CYvNet* net = CYvNet::getInstance();
        net->force_update = 0;
        net->file_server = stage.server->primary();
        net->file_server_fallback = stage.server->fallback();
        // The club manager (made here when this case runs first) holds no table: made before the package has them,
        // so that no earlier look-up of the package's copies stands in the file cache.
        CClubInfoManager* club = CClubInfoManager::sharedClubInfoManager();
        club->condition_loader.reset();
        club->boost_loader.reset();
        R2X::m_Inst.Reset();
        // The package holds the whole tables the game is built with.
        for (const char* t : kTables) stage.box->addFile(t, ReadFile(AssetSandbox::sampleRoot() + t));
        // The process starts with no table loaded (the instance lives for the whole suite).
        CGameData* data = CGameData::sharedGameData();
        for (auto* loader : {&data->ani_table, &data->form_pos_table, &data->game_value_table, &data->strategy_table,
                             &data->commentary_table})
            loader->reset();
    }
    // The title scene comes in, as the patch's end brings it, and loads every table.
    void StartTitle() {
        auto* scene = new CTitleScene();
        g_pJqScene = scene;
        scene->LoadResources();
        stage.d->runScene(scene);
        scene->release();
        stage.Frames(3);
    }
    ~TableRepair() override {
        ZKHttpHelper::sharedZKHttpHelper()->cancelAllRequest();
        stage::TimelineLibrary::shared().setDurationOverride(-1);
    }

    StartStage stage;
};

TEST_P(TableRepair, TheNoticeStopsTheTitleAndItsOkPatchesTheTableBeforeAnyMatch) {
    const std::string table = GetParam();
    const std::string whole = ReadFile(AssetSandbox::sampleRoot() + table);
    ASSERT_GT(whole.size(), 8u);
    // The sample patch lists the table as it is packaged.
    bool listed = false;
    for (const Json::Value& e : PatchServer::ResourceList(stage.folder))
        if (e["PATH"].asString() + "/" + e["NAME"].asString() == "Resources/" + table)
            listed = e["HASH"].asString() == PatchServer::Md5Hex(whole);
    EXPECT_TRUE(listed) << table << " is not in the sample patch as packaged";
    // A copy on the device cut to half, found before the packaged one, on a device whose installed version is the
    // server's and whose resource list, kept from an older version, does not name the table.
    stage.AddWritable("Resources/" + table, whole.substr(0, whole.size() / 2));
    Json::Value older(Json::arrayValue);
    for (const Json::Value& e : PatchServer::ResourceList(stage.folder))
        if (e["NAME"].asString() != fs::path(table).filename().string()) older.append(e);
    stage.AddWritable("list_resource.json", Json::FastWriter().write(older));
    stage::Settings::shared().setString(PreInstallLayer::kVersionKey, stage.server->version);

    StartTitle();

    CTitle* title = RunningTitle();
    ASSERT_NE(title, nullptr);
    EXPECT_TRUE(title->tableError());
    EXPECT_TRUE(stage.d->logContains(table + " failed to load"));
    EXPECT_EQ(title->state(), CTitle::State::Created) << "no login while a table is damaged";
    ASSERT_NE(title->errorPopup(), nullptr);
    EXPECT_EQ(PopupText(title->errorPopup()), StageText(991015));
    EXPECT_FALSE(StageText(991015).empty());
    stage::LevelSprite* ok = title->errorPopup()->findSprite("OK");
    ASSERT_NE(ok, nullptr);
    EXPECT_FLOAT_EQ(ok->scale(), 0.8f) << "the compact layout of the damaged-download notice";
    if (table == "data/XlsAniTable.dat") {
        stage.Frames(20);  // the pop-in settles
        EXPECT_FALSE(stage.Shot("title_match_table_damaged").empty());
    }
    if (table == kBanWords)
        EXPECT_FALSE(R2X::m_Inst.ReadCurseTable()) << "the chat would filter nothing";
    else
        EXPECT_FALSE(CGameData::sharedGameData()->LoadXlsData()) << "a match started now would freeze";

    stage.d->tap(ok);
    stage.Frames(1);
    EXPECT_NE(RunningPatch(), nullptr) << "OK runs the resource patch";
    EXPECT_EQ(g_pJqScene, nullptr);
    ASSERT_TRUE(stage.RunUntil([] { return RunningTitle() != nullptr; }));
    stage.Frames(3);

    // The cut copy went aside; what the game opens now is whole (the packaged copy the server's list names, or a
    // fetched one).
    EXPECT_EQ(stage.ReadWritable("Resources/" + table + ".damaged"), whole.substr(0, whole.size() / 2));
    EXPECT_EQ(ReadFile(stage::FileUtils::shared().fullPath(table)), whole) << "the game opens a whole table";
    EXPECT_EQ(stage::Settings::shared().getString(PreInstallLayer::kVersionKey), stage.server->version);
    title = RunningTitle();
    ASSERT_NE(title, nullptr);
    EXPECT_FALSE(title->tableError());
    EXPECT_EQ(title->errorPopup(), nullptr);
    EXPECT_EQ(title->state(), CTitle::State::WaitingLogin) << "the title goes on to the login";
    CGameData* data = CGameData::sharedGameData();
    CClubInfoManager* club = CClubInfoManager::sharedClubInfoManager();
    for (GVXLLoader* t : {data->ani_table.get(), data->form_pos_table.get(), data->game_value_table.get(),
                          data->strategy_table.get(), club->condition_loader.get(), club->boost_loader.get()}) {
        ASSERT_NE(t, nullptr);
        EXPECT_GT(t->GetY(), 0);
    }
    EXPECT_FALSE(R2X::m_Inst.BanWords().empty());
}

INSTANTIATE_TEST_SUITE_P(EachMatchTable, TableRepair, ::testing::ValuesIn(kTables),
                         [](const ::testing::TestParamInfo<const char*>& param) {
                             return fs::path(param.param).stem().string();
                         });

// What the notice's OK says of each table in the log.
const char* KindOf(const std::string& table) {
    if (table == kBanWords) return "the chat's ban-word table";
    if (table == "data/XlsCondition.dat" || table == "data/XlsBoost.dat") return "club tables";
    return "match tables";
}

// The same cut copy on a device whose server no longer lists the table at all: the patch has nothing to fetch, and
// the cut copy in the data folder would shadow the packaged one on every start. It goes aside on the notice's OK,
// and the title after the patch opens the packaged copy.
using UnlistedTableRepair = TableRepair;

TEST_P(UnlistedTableRepair, TheCutCopyGoesAsideAndOneOkEndsOnTheTitle) {
    const std::string table = GetParam();
    const std::string whole = ReadFile(AssetSandbox::sampleRoot() + table);
    const std::string cut = whole.substr(0, 14);
    fs::remove(stage.folder + "/Resources/" + table);
    for (const Json::Value& e : PatchServer::ResourceList(stage.folder))
        ASSERT_NE(e["PATH"].asString() + "/" + e["NAME"].asString(), "Resources/" + table);
    stage.AddWritable("Resources/" + table, cut);
    stage.AddWritable("list_resource.json", Json::FastWriter().write(PatchServer::ResourceList(stage.folder)));
    stage::Settings::shared().setString(PreInstallLayer::kVersionKey, stage.server->version);

    // The program starts: the club manager loads its tables, then the title loads every table.
    stage::LogCapture::shared().clear();
    ASSERT_EQ(CClubInfoManager::sharedClubInfoManager()->Create(), 1);
    StartTitle();
    CTitle* title = RunningTitle();
    ASSERT_NE(title, nullptr);
    ASSERT_NE(title->errorPopup(), nullptr);
    EXPECT_EQ(PopupText(title->errorPopup()), StageText(991015));
    EXPECT_EQ(stage::LogCapture::shared().count(table + " failed to load"), 1u) << "said once";

    stage.d->tap(title->errorPopup()->findSprite("OK"));
    stage.Frames(1);
    ASSERT_NE(RunningPatch(), nullptr);
    ASSERT_TRUE(stage.RunUntil([] { return RunningTitle() != nullptr; }));
    stage.Frames(3);
    title = RunningTitle();
    ASSERT_NE(title, nullptr);
    EXPECT_FALSE(title->tableError()) << "one OK ends on the title";
    EXPECT_EQ(title->errorPopup(), nullptr);
    EXPECT_EQ(title->state(), CTitle::State::WaitingLogin);
    EXPECT_EQ(stage.ReadWritable("Resources/" + table + ".damaged"), cut) << "the cut copy is kept aside";
    EXPECT_FALSE(stage.WritableExists("Resources/" + table));
    EXPECT_EQ(ReadFile(stage::FileUtils::shared().fullPath(table)), whole) << "the packaged copy serves";
    EXPECT_EQ(stage::LogCapture::shared().count(std::string(KindOf(table)) + " damaged: the resource patch runs again"),
              1u);
    EXPECT_EQ(stage::LogCapture::shared().count("match tables damaged"),
              std::string(KindOf(table)) == "match tables" ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(EachTable, UnlistedTableRepair, ::testing::ValuesIn(kTables),
                         [](const ::testing::TestParamInfo<const char*>& param) {
                             return fs::path(param.param).stem().string();
                         });

}  // namespace
