// The resource patcher against the local patch server: the documents, the verification on the real worker, the
// downloads with at most 31 in flight, the progress, the popups and the finish on the title.
#include "PreInstallLayer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "CConnectLoadingUI.h"
#include "CTitleScene.h"
#include "CYvNet.h"
#include "GLVInstallAsync.h"
#include "GoneScreens.h"
#include "JQScene.h"
#include "PatchServer.h"
#include "RestClock.h"
#include "StartStage.h"
#include "ZKHttpHelper.h"
#include "stage/Engine.h"
#include "stage/FileUtils.h"
#include "stage/Http.h"
#include "stage/LevelLoader.h"
#include "stage/LevelSprite.h"
#include "stage/NotificationCenter.h"
#include "stage/Scene.h"
#include "stage/Settings.h"
#include "stage/TextLabel.h"
#include "stage/TimelineReader.h"

namespace fs = std::filesystem;

namespace {

class PreInstallTest : public ::testing::Test {
protected:
    PreInstallTest() {
        stage::TimelineLibrary::shared().setDurationOverride(0.05);
        CYvNet* net = CYvNet::getInstance();
        net->force_update = 0;
        net->file_server = stage.server->primary();
        net->file_server_fallback = stage.server->fallback();
    }
    ~PreInstallTest() override { stage::TimelineLibrary::shared().setDurationOverride(-1); }

    PreInstallLayer* Start() {
        stage::Scene* scene = stage::Scene::create();
        PreInstallLayer* layer = PreInstallLayer::create("");
        scene->addChild(layer);
        stage.d->runScene(scene);
        return layer;
    }
    static bool OnTitle() { return dynamic_cast<CTitleScene*>(stage::Engine::shared().runningScene()) != nullptr; }
    // A first run on a new version patching two pictures, gone through to the title; `list` becomes the list copy
    // it kept. False when the title never came.
    bool PatchTwoPicturesToTheTitle(std::string& list) {
        stage.AddPatchFile("Resources/loading/one.png", "first picture");
        stage.AddPatchFile("Resources/loading/two.png", "second picture");
        stage.server->version = "1.4.0.0";
        Start();
        if (!stage.RunUntil(OnTitle)) return false;
        list = stage.ReadWritable("list_resource.json");
        return true;
    }
    // The live patch layer of the running scene (the last one added).
    static PreInstallLayer* Live() {
        stage::Scene* s = stage::Engine::shared().runningScene();
        PreInstallLayer* found = nullptr;
        if (s)
            for (stage::Node* n : s->children())
                if (auto* p = dynamic_cast<PreInstallLayer*>(n)) found = p;
        return found;
    }
    // Frames without waiting for transfers (while the gate holds them).
    bool FramesUntil(const std::function<bool()>& done, int maxFrames = 600) {
        for (int i = 0; i < maxFrames && !done(); ++i) stage.Frames(1);
        return done();
    }
    static std::string PopupText(PreInstallLayer* layer) {
        if (!layer || !layer->popup()) return "";
        for (stage::Node* n : layer->popup()->layer("MAIN_LAYER")->children())
            if (auto* l = dynamic_cast<stage::TextLabel*>(n)) return l->string();
        return "";
    }
    bool WaitPopup() {
        return stage.RunUntil([] { return Live() && Live()->popup(); });
    }
    void TapOk() {
        stage::LevelSprite* ok = Live()->popup()->findSprite("OK");
        ASSERT_NE(ok, nullptr);
        stage.d->tap(ok);
    }
    void AddFiles(int n, std::size_t size = 64) {
        for (int i = 0; i < n; ++i) {
            char name[32];
            std::snprintf(name, sizeof name, "Resources/pack/f%02d.dat", i);
            stage.AddPatchFile(name, std::string(size, static_cast<char>('a' + i % 26)) + std::to_string(i));
        }
    }

    // The patch server answers the path with this body, whatever its folder holds.
    void ServeAt(const std::string& path, const std::string& body, const std::string& type) {
        stage.server->hook = [path, body, type](const httplib::Request& req, httplib::Response& res) {
            if (req.path != path) return false;
            res.set_content(body, type);
            return true;
        };
    }
    // The resource list answered with one object where an array belongs.
    void ServeAnObjectForTheList() { ServeAt("/patch/list_resource.json", R"({"TYPE":"DATA"})", "application/json"); }
    // Every server's info list fails (500).
    void FailTheInfoLists() {
        stage.server->hook = [](const httplib::Request& req, httplib::Response& res) {
            if (req.path.find("list_info.json") == std::string::npos) return false;
            res.status = 500;
            return true;
        };
    }

    LoopbackGate gate;  // outlives the stage and its server
    StartStage stage;
};

TEST_F(PreInstallTest, DownloadsTheMissingFilesAndOpensTheTitle) {
    stage.AddPatchFile("Resources/loading/one.png", "first picture");
    stage.AddPatchFile("Resources/loading/deep/two.dat", std::string("zero\0bytes", 10));
    stage.AddPatchFile("Resources/sound.ogg", "not written");  // another kind: counted, never written
    stage.server->version = "1.4.0.0";
    int finished = 0;
    auto* observer = new stage::Object();
    stage::NotificationCenter::shared().addObserver(
        observer, [&finished](stage::Object*) { ++finished; }, "GLVPreInstallFinishedNotification");

    Start();
    ASSERT_TRUE(stage.RunUntil([&] {
        if (Live() && Live()->state() == PreInstallLayer::State::Downloading && Live()->digitSprites().size() == 3) {
            stage.Shot("download_digits");
            return true;
        }
        return OnTitle();
    }));
    ASSERT_TRUE(stage.RunUntil(OnTitle));
    EXPECT_EQ(stage.ReadWritable("Resources/loading/one.png"), "first picture");
    EXPECT_EQ(stage.ReadWritable("Resources/loading/deep/two.dat"), std::string("zero\0bytes", 10));
    EXPECT_FALSE(stage.WritableExists("Resources/sound.ogg"));
    EXPECT_EQ(stage::Settings::shared().getString(PreInstallLayer::kVersionKey), "1.4.0.0");
    EXPECT_EQ(finished, 1);
    EXPECT_NE(dynamic_cast<CTitleScene*>(g_pJqScene), nullptr);
    EXPECT_TRUE(ZKHttpHelper::sharedZKHttpHelper()->getErrorCheck());
    bool event = false;
    for (const auto& call : stage.d->java().callsTo("sendEventFlurry"))
        if (std::get<std::string>(call.args.at(0)) == "JQSCENE_TITLE" && std::get<bool>(call.args.at(1))) event = true;
    EXPECT_TRUE(event);
    EXPECT_TRUE(stage.d->logContains("patch progress 100%"));
    // The writable copy is the server's list, styled.
    EXPECT_NE(stage.ReadWritable("list_resource.json").find("\n"), std::string::npos);
    stage::NotificationCenter::shared().removeObserver(observer, "GLVPreInstallFinishedNotification");
    observer->release();

    // A second start: same version, the writable list verified, only the never-written kind fetched again.
    const int filesBefore = stage.server->count("/patch/Resources/");
    const int listsBefore = stage.server->count("list_resource.json");
    Start();
    ASSERT_TRUE(stage.RunUntil(OnTitle));
    EXPECT_EQ(stage.server->count("list_resource.json"), listsBefore);
    EXPECT_EQ(stage.server->count("/patch/Resources/") - filesBefore, 1);
    EXPECT_EQ(stage.server->count("/patch/Resources/sound.ogg"), 2);
}

TEST_F(PreInstallTest, NothingToDownloadOpensTheTitleAtOnce) {
    stage.server->version = "2.0.0.0";
    Start();
    ASSERT_TRUE(stage.RunUntil(OnTitle));
    EXPECT_EQ(stage.server->count("/patch/Resources/"), 0);
    EXPECT_FALSE(stage.d->logContains("patch progress"));  // no download phase
    EXPECT_EQ(stage::Settings::shared().getString(PreInstallLayer::kVersionKey), "2.0.0.0");
}

TEST_F(PreInstallTest, AtMost31InFlightAndOneMorePerWrittenFile) {
    AddFiles(40);
    stage.server->fileGate = &gate;
    Start();
    ASSERT_TRUE(stage.RunUntil([] { return Live() && Live()->state() == PreInstallLayer::State::Downloading; }));
    ASSERT_TRUE(gate.waitHolding(31));
    stage.Frames(10);
    EXPECT_EQ(Live()->inFlight(), 31);
    EXPECT_EQ(Live()->queuedEntries(), 9);
    EXPECT_EQ(gate.maxHolding(), 31);
    gate.open();
    ASSERT_TRUE(stage.RunUntil(OnTitle));
    EXPECT_EQ(gate.maxHolding(), 31);
    EXPECT_EQ(stage.server->count("/patch/Resources/pack/"), 40);
    for (int i = 0; i < 40; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "Resources/pack/f%02d.dat", i);
        EXPECT_TRUE(stage.WritableExists(name)) << name;
    }
}

// A patch layer that goes while its downloads are held (its scene replaced): the requests in flight no longer
// call it back, and their completions arrive on nothing.
TEST_F(PreInstallTest, ALayerThatGoesMidDownloadIsNeverCalledBack) {
    AddFiles(5);
    stage.server->fileGate = &gate;
    Start();
    ASSERT_TRUE(stage.RunUntil([] { return Live() && Live()->state() == PreInstallLayer::State::Downloading; }));
    ASSERT_TRUE(gate.waitHolding(5));
    const stage::Object* gone = Live();
    stage.d->runScene(stage::Scene::create());
    stage.Frames(2);
    ASSERT_EQ(Live(), nullptr);
    EXPECT_EQ(gonescreens::LiveCallbacksTo(gone), 0);
    const std::size_t lines = stage.d->logLines().size();
    gate.open();
    ASSERT_TRUE(stage::Http::shared().waitIdle(10));
    stage.Frames(10);
    for (std::size_t i = lines; i < stage.d->logLines().size(); ++i)
        EXPECT_EQ(stage.d->logLines()[i].find("patch"), std::string::npos) << stage.d->logLines()[i];
}

TEST_F(PreInstallTest, PercentagesFollowTheSavedBytes) {
    stage.AddPatchFile("Resources/p/a.dat", std::string(1000, 'a'));
    stage.AddPatchFile("Resources/p/b.dat", std::string(2000, 'b'));
    stage.AddPatchFile("Resources/p/c.dat", std::string(7000, 'c'));
    stage.server->fileGate = &gate;
    PreInstallLayer* layer = Start();
    ASSERT_TRUE(stage.RunUntil([&] { return layer->state() == PreInstallLayer::State::Downloading; }));
    ASSERT_TRUE(FramesUntil([&] { return layer->digitSprites().size() == 3; }));
    gate.open();
    ASSERT_TRUE(stage.RunUntil(OnTitle));
    std::vector<int> shown;
    for (const std::string& line : stage.d->logLines()) {
        const std::size_t at = line.find("patch progress ");
        if (at != std::string::npos) shown.push_back(std::atoi(line.c_str() + at + 15));
    }
    // Whatever order the three arrive in, each shown figure is a prefix sum of the sizes, and 100 ends it.
    const std::vector<std::vector<int>> orders = {{10, 30, 100}, {10, 80, 100}, {20, 30, 100},
                                                  {20, 90, 100}, {70, 80, 100}, {70, 90, 100}};
    EXPECT_TRUE(std::find(orders.begin(), orders.end(), shown) != orders.end()) << ::testing::PrintToString(shown);
}

TEST_F(PreInstallTest, SetPercentageRedrawsOnlyOnAChange) {
    AddFiles(1);
    stage.server->fileGate = &gate;
    PreInstallLayer* layer = Start();
    ASSERT_TRUE(stage.RunUntil([&] { return layer->state() == PreInstallLayer::State::Downloading; }));
    ASSERT_TRUE(FramesUntil([&] { return layer->digitSprites().size() == 3; }));
    PreInstallLayer::s_lastPercent = 0;
    layer->setPercentage(7);
    stage::Texture* ones = layer->digitSprites()[0]->texture();
    EXPECT_EQ(ones->key(), "ccb/Loading/nb_07.png");
    EXPECT_EQ(layer->digitSprites()[2]->texture()->key(), "ccb/Loading/nb_00.png");
    layer->digitSprites()[0]->setTexture(layer->digitSprites()[1]->texture());
    layer->setPercentage(7);  // the same figure: nothing redrawn
    EXPECT_EQ(layer->digitSprites()[0]->texture()->key(), "ccb/Loading/nb_00.png");
    layer->setPercentage(100);
    EXPECT_EQ(layer->digitSprites()[2]->texture()->key(), "ccb/Loading/nb_01.png");
    EXPECT_EQ(layer->digitSprites()[0]->texture()->key(), "ccb/Loading/nb_00.png");
    gate.open();
}

TEST_F(PreInstallTest, ABodyMatchingNoEntryStopsAtTheCompactPopup) {
    AddFiles(2);
    ServeAt("/patch/Resources/pack/f01.dat", "damaged body", "application/octet-stream");
    Start();
    ASSERT_TRUE(WaitPopup());
    EXPECT_EQ(PopupText(Live()), StageText(991015));
    EXPECT_FLOAT_EQ(Live()->popup()->findSprite("OK")->scaleX(), 0.8f);
    EXPECT_EQ(stage.ReadWritable("error.data"), "damaged body");
    EXPECT_TRUE(stage.d->logContains("predown error down hash:" + ZKHttpHelper::getMD5("damaged body") + " size:12"));
    EXPECT_TRUE(stage.d->logContains("predown error install list[0] -- path:Resources/packf01.dat"));
    // The popup grows from half size to its full size and stays open over the stopped download.
    stage.d->seconds(0.5);
    const stage::Node* window = Live()->popup()->layer("MAIN_LAYER")->parent();
    EXPECT_FLOAT_EQ(window->scaleX(), 1.0f);
    EXPECT_FLOAT_EQ(window->scaleY(), 1.0f);
    // No rest to wait for: under the popup the download's digits keep pulsing one after another.
    stage.Shot("compact_hash_popup");
}

TEST_F(PreInstallTest, TwoEntriesWithOneHashAreBothWritten) {
    stage.AddPatchFile("Resources/twin/a.dat", "same content");
    stage.AddPatchFile("Resources/twin/b.dat", "same content");
    Start();
    ASSERT_TRUE(stage.RunUntil(OnTitle));
    EXPECT_EQ(stage.ReadWritable("Resources/twin/a.dat"), "same content");
    EXPECT_EQ(stage.ReadWritable("Resources/twin/b.dat"), "same content");
}

TEST_F(PreInstallTest, AFailureMidDownloadThenOkFetchesOnlyWhatIsMissing) {
    AddFiles(5);
    bool failing = true;
    stage.server->hook = [&failing](const httplib::Request& req, httplib::Response& res) {
        if (!failing || req.path.find("f03.dat") == std::string::npos) return false;
        res.status = 500;
        return true;
    };
    Start();
    ASSERT_TRUE(WaitPopup());
    ASSERT_TRUE(stage.RunUntil([] { return !GLVInstallAsync::IsRunningAsyncProcess(); }));
    EXPECT_EQ(PopupText(Live()), StageText(993004));
    // One retry on the fallback for the failed file, none for the rest.
    EXPECT_EQ(stage.server->count("/patch/Resources/pack/f03.dat"), 1);
    EXPECT_EQ(stage.server->count("/mirror/files/Resources/pack/f03.dat"), 1);
    const int before = stage.server->count("/Resources/pack/");
    int written = 0;
    for (int i = 0; i < 5; ++i) written += stage.WritableExists("Resources/pack/f0" + std::to_string(i) + ".dat");
    failing = false;
    TapOk();
    ASSERT_TRUE(stage.RunUntil(OnTitle));
    EXPECT_EQ(stage.server->count("/Resources/pack/") - before, 5 - written);
    EXPECT_EQ(stage::Http::shared().readTimeout(), 20);  // the last patch layer went
}

TEST_F(PreInstallTest, AFailedWriteIsFetchedAgainAfterOk) {
    AddFiles(3);
    stage.createDirectories = false;  // the platform cannot make the folder
    Start();
    ASSERT_TRUE(WaitPopup());
    EXPECT_EQ(PopupText(Live()), StageText(991002));
    EXPECT_TRUE(stage::Settings::shared().getString(PreInstallLayer::kVersionKey).empty());
    stage.createDirectories = true;
    // A write that fails on the worker: the temporary cannot be made beside the target.
    fs::create_directories(stage.d->writablePath() + "Resources/pack/f00.dat.part/blocker");
    TapOk();
    ASSERT_TRUE(
        stage.RunUntil([] { return Live() && Live()->popup() && Live()->state() == PreInstallLayer::State::Error; }));
    stage.RunUntil([] { return !GLVInstallAsync::IsRunningAsyncProcess(); });
    EXPECT_EQ(PopupText(Live()), StageText(991002));
    EXPECT_TRUE(stage::Settings::shared().getString(PreInstallLayer::kVersionKey).empty());
    fs::remove_all(stage.d->writablePath() + "Resources/pack/f00.dat.part");
    const int before = stage.server->count("/patch/Resources/pack/f00.dat");
    TapOk();
    ASSERT_TRUE(stage.RunUntil(OnTitle));
    EXPECT_GT(stage.server->count("/patch/Resources/pack/f00.dat"), before);
    EXPECT_TRUE(stage.WritableExists("Resources/pack/f00.dat"));
}

TEST_F(PreInstallTest, UnsafeNamesNeverLeaveTheResources) {
    stage.AddPatchFile("Resources/ok/good.dat", "good");
    stage.server->hook = [](const httplib::Request& req, httplib::Response& res) {
        if (req.path != "/patch/list_resource.json") return false;
        Json::Value list = PatchServer::ResourceList("");
        auto entry = [](const char* path, const char* name) {
            Json::Value e;
            e["TYPE"] = "DATA";
            e["SIZE"] = 4;
            e["PATH"] = path;
            e["NAME"] = name;
            e["HASH"] = PatchServer::Md5Hex("evil");
            return e;
        };
        list.append(entry("Resources/ok", "good.dat"));
        list[0]["HASH"] = PatchServer::Md5Hex("good");
        list.append(entry("Resources/../..", "evil.dat"));
        list.append(entry("/tmp", "evil.dat"));
        list.append(entry("Images", "evil.dat"));
        list.append(entry("Resources/ok", "../../evil.dat"));
        res.set_content(Json::writeString(Json::StreamWriterBuilder(), list), "application/json");
        return true;
    };
    Start();
    ASSERT_TRUE(stage.RunUntil(OnTitle));
    EXPECT_EQ(stage.ReadWritable("Resources/ok/good.dat"), "good");
    for (const std::string& r : stage.server->requests()) EXPECT_EQ(r.find("evil"), std::string::npos) << r;
    EXPECT_FALSE(fs::exists(stage.d->writablePath() + "evil.dat"));
    EXPECT_FALSE(fs::exists(stage.d->writablePath() + "Images/evil.dat"));
}

TEST_F(PreInstallTest, MaintenanceTextCarriesDayHourAndMinute) {
    stage.d->setWallClock(1772528700);  // 2026-03-03 09:05 UTC
    ServeAt("/patch/list_info.json", "<html>410 - Gone</html>", "text/html");
    Start();
    ASSERT_TRUE(WaitPopup());
    EXPECT_EQ(PopupText(Live()), "Maintenance: day 3 at 9: 5");
    EXPECT_EQ(stage.server->count("/mirror/"), 0);
}

TEST_F(PreInstallTest, AFileThatContainsTheMaintenanceTextIsInstalled) {
    stage.AddPatchFile("Resources/doc/notes.txt", "the answer 410 - Gone is a maintenance page");
    Start();
    ASSERT_TRUE(stage.RunUntil(OnTitle));
    EXPECT_EQ(stage.ReadWritable("Resources/doc/notes.txt"), "the answer 410 - Gone is a maintenance page");
}

TEST_F(PreInstallTest, OneFallbackRetryThenTheNetworkMessage) {
    FailTheInfoLists();
    Start();
    ASSERT_TRUE(WaitPopup());
    EXPECT_EQ(PopupText(Live()), StageText(993004));
    EXPECT_EQ(stage.server->count("/patch/list_info.json"), 1);
    EXPECT_EQ(stage.server->count("/mirror/files/list_info.json"), 1);
    shots::RunToRest(*stage.d);
    stage.Shot("network_popup");
}

TEST_F(PreInstallTest, AFallbackContainingThePrimaryIsRetriedOnce) {
    CYvNet::getInstance()->file_server_fallback = stage.server->primary() + "again/";
    FailTheInfoLists();
    Start();
    ASSERT_TRUE(WaitPopup());
    EXPECT_EQ(stage.server->count("list_info.json"), 2);
}

TEST_F(PreInstallTest, WithoutAFileServerTheBuiltInBaseHasNoRetry) {
    CYvNet::getInstance()->file_server.clear();
    FailTheInfoLists();
    Start();
    ASSERT_TRUE(WaitPopup());
    EXPECT_EQ(PreInstallLayer::host, stage.server->base() + "/vl/CHINA_TEST/");
    EXPECT_EQ(stage.server->count("list_info.json"), 1);
    EXPECT_EQ(PopupText(Live()), StageText(993004));
}

TEST_F(PreInstallTest, TheAssetListIsCopiedOnlyWhenMissingAndTheDiskChecked) {
    std::string asset = "[" + std::string(2046, ' ') + "]";
    stage.box->addFile("list_resource.json", asset);  // 2048 bytes: 2 KiB
    stage.freeDiskKb = 1;
    stage.server->version = "9.0.0.0";
    Start();
    ASSERT_TRUE(WaitPopup());
    EXPECT_EQ(PopupText(Live()), StageText(991002));
    EXPECT_EQ(stage.server->count("list_info.json"), 0);
    EXPECT_FALSE(stage.WritableExists("list_resource.json"));

    stage.freeDiskKb = 2;  // exactly the documents' kilobytes
    stage.AddWritable("list_resource.json", "[ ]");
    stage::Settings::shared().setString(PreInstallLayer::kVersionKey, "9.0.0.0");
    TapOk();
    ASSERT_TRUE(stage.RunUntil(OnTitle));
    EXPECT_EQ(stage.ReadWritable("list_resource.json"), "[ ]");  // never replaced by the asset copy
}

TEST_F(PreInstallTest, ForceUpdateSendsNothingAndOkOpensTheStore) {
    CYvNet* net = CYvNet::getInstance();
    net->force_update = 1;
    std::snprintf(net->market_url, sizeof net->market_url, "%s", "market://details?id=game");
    Start();
    stage.Frames(30);
    ASSERT_NE(Live()->popup(), nullptr);
    EXPECT_EQ(PopupText(Live()), StageText(993005));
    EXPECT_TRUE(stage.server->requests().empty());
    stage.Shot("force_update_popup");
    TapOk();
    TapOk();
    const auto opened = stage.d->java().callsTo("openUrl");
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(std::get<std::string>(opened[0].args.at(0)), "market://details?id=game");
    EXPECT_EQ(Live()->state(), PreInstallLayer::State::ForceUpdate);
}

TEST_F(PreInstallTest, ARetriedPatchKeepsItsLongReadTimeOutAndItsOverlay) {
    bool failing = true;
    stage.server->hook = [&failing, this](const httplib::Request& req, httplib::Response& res) {
        if (req.path.find("list_info.json") == std::string::npos) return false;
        if (!failing) {
            gate.hold();  // the fresh layer waits for its version document while the old one goes
            return false;
        }
        res.status = 500;
        return true;
    };
    PreInstallLayer* first = Start();
    ASSERT_TRUE(WaitPopup());
    shots::RunToRest(*stage.d);
    stage.Shot("resource_check_error");
    failing = false;
    TapOk();
    PreInstallLayer* second = Live();
    ASSERT_NE(second, first);
    ASSERT_TRUE(gate.waitHolding(1));
    stage.d->seconds(0.5);  // the old layer has gone
    ASSERT_EQ(Live(), second);
    EXPECT_EQ(stage::Http::shared().readTimeout(), 120);
    ASSERT_NE(CConnectLoadingUI::m_Inst, nullptr);
    EXPECT_EQ(CConnectLoadingUI::m_Inst->parent(), second);
    EXPECT_TRUE(CConnectLoadingUI::m_Inst->m_bShown);
    // The check shows its overlay alone: the failed layer's popup went with it.
    EXPECT_EQ(second->popup(), nullptr);
    stage.Shot("resource_check");
    gate.open();
    ASSERT_TRUE(stage.RunUntil(OnTitle));
    EXPECT_EQ(stage::Http::shared().readTimeout(), 20);
}

TEST_F(PreInstallTest, AServerListThatIsNotAnArrayNeverReplacesTheWritableCopy) {
    stage.AddWritable("list_resource.json", "[]");
    ServeAnObjectForTheList();
    Start();
    ASSERT_TRUE(WaitPopup());
    EXPECT_EQ(PopupText(Live()), StageText(993004));
    EXPECT_EQ(stage.ReadWritable("list_resource.json"), "[]");
    EXPECT_TRUE(stage::Settings::shared().getString(PreInstallLayer::kVersionKey).empty());
}

// A copy cut by a kill or a full disk, on an unchanged version: without a mend every start stopped at the
// network popup for good. The copy goes aside, the server's list replaces it and is verified like a new one.
TEST_F(PreInstallTest, ACutListCopyIsKeptAsideFetchedAgainAndVerified) {
    std::string whole;
    ASSERT_TRUE(PatchTwoPicturesToTheTitle(whole));
    ASSERT_GT(whole.size(), 40u);
    const std::string cut = whole.substr(0, whole.size() / 2);
    stage.AddWritable("list_resource.json", cut);
    fs::remove(fs::path(stage::FileUtils::shared().writablePath()) / "Resources/loading/two.png");
    const int listsBefore = stage.server->count("list_resource.json");
    const int twoBefore = stage.server->count("/patch/Resources/loading/two.png");

    Start();
    ASSERT_TRUE(stage.RunUntil([] { return OnTitle() || (Live() && Live()->popup()); }));
    EXPECT_TRUE(OnTitle()) << PopupText(Live());
    EXPECT_EQ(stage.server->count("list_resource.json") - listsBefore, 1);
    EXPECT_EQ(stage.ReadWritable("list_resource.json.damaged"), cut);
    EXPECT_EQ(stage.ReadWritable("list_resource.json"), whole);
    // What the fetched list names is verified: the file gone meanwhile is fetched again, and only that one.
    EXPECT_EQ(stage.server->count("/patch/Resources/loading/two.png") - twoBefore, 1);
    EXPECT_EQ(stage.ReadWritable("Resources/loading/two.png"), "second picture");
    EXPECT_TRUE(stage.d->logContains("list_resource.json is damaged"));
    EXPECT_TRUE(stage.d->logContains("list_resource.json.damaged"));
    EXPECT_FALSE(stage.d->logContains(StageText(993004)));

    // Cut once more: the earlier copy stays, the new one takes the next free name.
    stage.AddWritable("list_resource.json", "[{");
    Start();
    ASSERT_TRUE(stage.RunUntil(OnTitle));
    EXPECT_EQ(stage.ReadWritable("list_resource.json.damaged"), cut);
    EXPECT_EQ(stage.ReadWritable("list_resource.json.damaged.1"), "[{");
}

// The copy is cut and the server answers a cut list as well: one fetch, then the network popup, never a loop.
TEST_F(PreInstallTest, ACutCopyAndACutServerListStopAtThePopupAfterOneFetch) {
    stage.server->version = "1.4.0.0";
    stage::Settings::shared().setString(PreInstallLayer::kVersionKey, "1.4.0.0");
    stage.AddWritable("list_resource.json", "[{\"NAME\":");
    ServeAt("/patch/list_resource.json", "[{\"NAME\":", "application/json");
    Start();
    ASSERT_TRUE(WaitPopup());
    EXPECT_EQ(PopupText(Live()), StageText(993004));
    EXPECT_EQ(stage.server->count("list_resource.json"), 1);
    EXPECT_EQ(stage.ReadWritable("list_resource.json.damaged"), "[{\"NAME\":");
}

TEST_F(PreInstallTest, APopupReplacedOnTheSameLayerTakesItsLayerAlong) {
    ServeAnObjectForTheList();
    Start();
    ASSERT_TRUE(WaitPopup());
    PreInstallLayer* layer = Live();
    const std::size_t children = layer->childCount();
    // The same answer again on this layer, as a retried list would bring it: one popup stays, not one per failure.
    for (int i = 0; i < 3; ++i) {
        auto* pack = new ZKMessagePack();
        pack->body = R"({"TYPE":"DATA"})";
        pack->succeed = true;
        pack->responseCode = 200;
        layer->getResourceInfoListCallback(nullptr, pack);
    }
    stage.Frames(1);
    EXPECT_EQ(layer->childCount(), children);
    EXPECT_EQ(PopupText(layer), StageText(993004));
}

TEST_F(PreInstallTest, DigitsWithoutAPictureGetNoPulse) {
    AddFiles(1);
    stage.server->fileGate = &gate;
    PreInstallLayer* layer = Start();
    ASSERT_TRUE(stage.RunUntil([&] { return layer->state() == PreInstallLayer::State::Downloading; }));
    ASSERT_TRUE(FramesUntil([&] { return layer->digitSprites().size() == 3; }));
    // As digits look whose pictures did not load: the random pulses and a new figure keep running without one.
    for (stage::Sprite* digit : layer->digitSprites()) digit->setTexture(nullptr);
    const std::size_t children = layer->digitSprites()[0]->parent()->childCount();
    stage.Frames(60);
    EXPECT_EQ(layer->digitSprites()[0]->parent()->childCount(), children);
    EXPECT_EQ(layer->state(), PreInstallLayer::State::Downloading);
    gate.open();
    ASSERT_TRUE(stage.RunUntil(OnTitle));
}

// A list copy that parses but names a file other than it is, on an unchanged version: a hash with one digit
// changed stops at the damaged-file popup, a size past any disk at the free-space popup. Without a mend OK
// verified the same copy again, for good. After one OK the list is fetched again and the patch ends on the title.
TEST_F(PreInstallTest, AListCopyNamingAFileOtherThanItIsIsFetchedAgainAfterOneOk) {
    struct Case {
        const char* key;
        std::function<std::string(const std::string&)> damage;
        int text;
    };
    const Case cases[] = {
        {"HASH",
         [](const std::string& hash) {
             std::string changed = hash;
             changed.back() = changed.back() == '0' ? '1' : '0';
             return changed;
         },
         991015},
        {"SIZE", [](const std::string&) { return std::string("99999999999999999999"); }, 991002},
    };
    std::string whole;
    ASSERT_TRUE(PatchTwoPicturesToTheTitle(whole));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        Json::Value list = ZKHttpHelper::charBufToJson(whole);
        ASSERT_TRUE(list.isArray());
        for (Json::Value& e : list)
            if (e["NAME"].asString() == "two.png") e[c.key] = c.damage(e[c.key].asString());
        const std::string damaged = Json::FastWriter().write(list);
        stage.AddWritable("list_resource.json", damaged);
        fs::remove(fs::path(stage::FileUtils::shared().writablePath()) / "list_resource.json.damaged");
        const int listsBefore = stage.server->count("list_resource.json");

        Start();
        ASSERT_TRUE(WaitPopup());
        EXPECT_EQ(PopupText(Live()), StageText(c.text));
        EXPECT_EQ(stage.server->count("list_resource.json"), listsBefore) << "the installed version is current";
        TapOk();
        ASSERT_TRUE(stage.RunUntil([] {
            return OnTitle() || (Live() && Live()->popup() && Live()->state() == PreInstallLayer::State::Error);
        }));
        EXPECT_TRUE(OnTitle()) << "one OK ends on the title: " << PopupText(Live());
        EXPECT_EQ(stage.server->count("list_resource.json") - listsBefore, 1);
        EXPECT_EQ(stage.ReadWritable("list_resource.json.damaged"), damaged) << "the damaged copy is kept aside";
        EXPECT_EQ(stage.ReadWritable("list_resource.json"), whole);
        EXPECT_EQ(stage::Settings::shared().getString(PreInstallLayer::kVersionKey), "1.4.0.0");
    }
}

// Sizes whose sum runs past the largest number still need all that space: the free-space popup, never a download
// that a sum wrapped round to a few bytes lets through.
TEST_F(PreInstallTest, SizesSummingPastTheLargestNumberStillNeedThatSpace) {
    stage.AddPatchFile("Resources/loading/one.png", "first picture");
    stage.AddPatchFile("Resources/loading/two.png", "second picture");
    Json::Value list = PatchServer::ResourceList(stage.folder);
    ASSERT_EQ(list.size(), 2u);
    list[0]["SIZE"] = "18446744073709551615";  // 2^64 - 1
    list[1]["SIZE"] = "2";
    ServeAt("/patch/list_resource.json", Json::FastWriter().write(list), "application/json");
    Start();
    ASSERT_TRUE(WaitPopup());
    EXPECT_EQ(PopupText(Live()), StageText(991002));
}

// The same answer when the server's own list, just fetched, still does not match: the popup as before, each OK
// fetching the list once more, and nothing set aside (the copy is the server's).
TEST_F(PreInstallTest, AFreshListThatStillDoesNotMatchShowsThePopupOnEachAttempt) {
    stage.AddPatchFile("Resources/loading/one.png", "first picture");
    ServeAt("/patch/Resources/loading/one.png", "damaged body", "application/octet-stream");
    stage.server->version = "1.4.0.0";
    Start();
    ASSERT_TRUE(WaitPopup());
    EXPECT_EQ(PopupText(Live()), StageText(991015));
    EXPECT_EQ(stage.server->count("list_resource.json"), 1);
    TapOk();
    ASSERT_TRUE(
        stage.RunUntil([] { return Live() && Live()->popup() && Live()->state() == PreInstallLayer::State::Error; }));
    EXPECT_EQ(PopupText(Live()), StageText(991015));
    EXPECT_EQ(stage.server->count("list_resource.json"), 2);
    EXPECT_FALSE(stage.WritableExists("list_resource.json.damaged"));
    EXPECT_TRUE(stage::Settings::shared().getString(PreInstallLayer::kVersionKey).empty());
}

// The free-space popup's log line names where, how much is needed and how much is free: 2 KiB of list documents
// against 1 KB free.
TEST_F(PreInstallTest, TheFreeSpacePopupSaysTheFolderTheSpaceNeededAndTheSpaceFree) {
    stage.box->addFile("list_resource.json", "[" + std::string(2046, ' ') + "]");
    stage.freeDiskKb = 1;
    Start();
    ASSERT_TRUE(WaitPopup());
    EXPECT_EQ(PopupText(Live()), StageText(991002));
    EXPECT_TRUE(stage.d->logContains("patch popup: " + StageText(991002) + " (folder " +
                                     stage::FileUtils::shared().writablePath() +
                                     ": 2048 bytes needed (2 KB), 1 KB free)"));
}

// The list copy is replaced whole or not at all: a write that cannot be made (the temporary beside it is taken by
// a folder) leaves the old copy as it was, and the patch stops at the storage alert without storing the version.
TEST_F(PreInstallTest, AListWriteThatFailsLeavesTheOldCopyWhole) {
    stage.AddPatchFile("Resources/loading/one.png", "first picture");
    stage.server->version = "1.4.0.0";
    stage::Settings::shared().setString(PreInstallLayer::kVersionKey, "1.3.0.0");
    stage.AddWritable("list_resource.json", "[ ]");
    fs::create_directories(stage::FileUtils::shared().writablePath() + "list_resource.json.tmp/blocker");
    Start();
    ASSERT_TRUE(WaitPopup());
    EXPECT_EQ(PopupText(Live()), StageText(991002));
    EXPECT_EQ(stage.ReadWritable("list_resource.json"), "[ ]");
    EXPECT_EQ(stage::Settings::shared().getString(PreInstallLayer::kVersionKey), "1.3.0.0");
    EXPECT_FALSE(stage.WritableExists("Resources/loading/one.png"));

    fs::remove_all(stage::FileUtils::shared().writablePath() + "list_resource.json.tmp");
    TapOk();
    ASSERT_TRUE(stage.RunUntil(OnTitle));
    EXPECT_NE(stage.ReadWritable("list_resource.json"), "[ ]");
    EXPECT_EQ(stage.ReadWritable("Resources/loading/one.png"), "first picture");
    EXPECT_FALSE(stage.WritableExists("list_resource.json.tmp"));
}

// A package without a readable asset copy of the list: no empty copy is written (a first run killed after it left
// a 0-byte list), and a copy that is not there on a current version is fetched rather than refused.
TEST_F(PreInstallTest, WithoutAnAssetCopyNoEmptyListIsWrittenAndAMissingCopyIsFetched) {
    stage.box->addFile("list_resource.json", "");
    stage.AddPatchFile("Resources/loading/one.png", "first picture");
    FailTheInfoLists();
    Start();
    ASSERT_TRUE(WaitPopup());
    EXPECT_EQ(PopupText(Live()), StageText(993004));
    EXPECT_FALSE(stage.WritableExists("list_resource.json"));

    stage.server->hook = nullptr;
    stage::Settings::shared().setString(PreInstallLayer::kVersionKey, stage.server->version);
    TapOk();
    ASSERT_TRUE(stage.RunUntil(
        [] { return OnTitle() || (Live() && Live()->popup() && Live()->state() == PreInstallLayer::State::Error); }));
    EXPECT_TRUE(OnTitle()) << PopupText(Live());
    EXPECT_EQ(stage.server->count("list_resource.json"), 1);
    EXPECT_EQ(stage.ReadWritable("Resources/loading/one.png"), "first picture");
}

}  // namespace
