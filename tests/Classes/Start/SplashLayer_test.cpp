// The splash screen: the logo, the low-memory flag, the server road to the patch scene, the error popup and its
// retry, and the shell's toasts.
#include "SplashLayer.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "CGameData.h"
#include "CTitleScene.h"
#include "JQScene.h"
#include "ChannelManager.h"
#include "PreInstallLayer.h"
#include "StartStage.h"
#include "stage/Dict.h"
#include "stage/Engine.h"
#include "stage/LevelLoader.h"
#include "stage/LevelSprite.h"
#include "stage/NotificationCenter.h"
#include "stage/Scene.h"
#include "stage/Settings.h"
#include "stage/Sprite.h"
#include "stage/Text.h"
#include "stage/TextLabel.h"

namespace {

// A threshold instead of 255, since the hand-over can replace the scene before a frame shows the
// logo at full opacity.
constexpr int kLogoNearlyWhole = 224;  // of 255: the fade's last frame but one or later

// Each test drives a real splash against the local patch server. The server is not started by the
// fixture: a test first installs its hook or damaged files, then calls StartServer, then Start.
// The gate lets a hook hold an answer back until the test opens it.
class SplashTest : public ::testing::Test {
protected:
    // Returns a plain pointer to a splash owned by its scene. Tests that still read the splash
    // after the scene has changed or dropped it keep it in a stage::Ref.
    SplashLayer* Start() {
        stage::Scene* scene = stage::Scene::create();
        SplashLayer* splash = SplashLayer::create();
        scene->addChild(splash);
        stage.d->runScene(scene);
        return splash;
    }
    // The hand-over is recognised by a PreInstallLayer among the running scene's direct children.
    // No running scene counts as not there yet.
    static bool OnPatch() {
        stage::Scene* s = stage::Engine::shared().runningScene();
        if (!s) return false;
        for (stage::Node* n : s->children())
            if (dynamic_cast<PreInstallLayer*>(n)) return true;
        return false;
    }
    // Lists the direct children only, so during a retry both the old splash and the new one are
    // counted.
    static std::vector<SplashLayer*> Splashes() {
        std::vector<SplashLayer*> out;
        if (stage::Scene* s = stage::Engine::shared().runningScene())
            for (stage::Node* n : s->children())
                if (auto* l = dynamic_cast<SplashLayer*>(n)) out.push_back(l);
        return out;
    }
    // Finds the first direct child sprite made from the given picture file, or null. The first
    // test finds the logo with it too.
    static stage::Sprite* Toast(stage::Node* layer, const std::string& file) {
        for (stage::Node* n : layer->children())
            if (auto* s = dynamic_cast<stage::Sprite*>(n); s && s->fileName() == file) return s;
        return nullptr;
    }
    LoopbackGate gate;  // outlives the stage and its server
    StartStage stage{false};
};

TEST_F(SplashTest, StatesBeforeTheFadeHandOverAtTheNextPollAfterIt) {
    stage.StartServer();
    // The Ref matters here: the loop asks the splash for its states once more on the pass that
    // finds the patch scene already running.
    stage::Ref<SplashLayer> splash = Start();
    const stage::Sprite* logo = Toast(splash.get(), SplashLayer::kLogo);
    ASSERT_NE(logo, nullptr);
    // The finish poll meets the end of the logo's fade on the frame it ends and hands over at once: the logo is
    // never drawn at rest, so its picture is the last frame of the fade, nearly whole.
    bool shot = false;
    int statesAt = -1, logoAt = -1, switchedAt = -1;
    // Each pass looks before it runs a frame, so f is the number of frames run since Start. The
    // three marks keep the first frame on which each event was seen, and -1 means not seen.
    for (int f = 0; f < 200 && switchedAt < 0; ++f) {
        if (statesAt < 0 && splash->zoneStatesDone()) statesAt = f;
        if (logoAt < 0 && splash->logoDone()) logoAt = f;
        // OnPatch is asked before the opacity, so the logo is read and drawn only while the splash
        // is still the running scene.
        if (!shot && !OnPatch() && logo->opacity() >= kLogoNearlyWhole) {
            stage.Shot("logo");
            shot = true;
        }
        if (OnPatch()) switchedAt = f;
        // Lets the workers finish before the next frame. Without it the frames could run ahead of
        // the server's answers, and the order of statesAt and logoAt would depend on the machine's
        // speed.
        stage.d->waitWorkers(2);
        stage.d->frames(1);
    }
    ASSERT_GE(switchedAt, 0);
    ASSERT_GE(statesAt, 0);
    EXPECT_TRUE(shot) << "the logo was drawn nearly whole before the hand-over";
    EXPECT_LT(statesAt, logoAt);        // the zones answered while the logo faded
    EXPECT_GE(logoAt, 17);              // 0.3 s of fade
    EXPECT_LE(switchedAt - logoAt, 7);  // at the next 0.1 s poll
    EXPECT_TRUE(stage.d->logContains("Finish SplashScreen"));
    // The device model that the stage's fake Java shell answers.
    EXPECT_TRUE(stage.d->logContains("Test Phone"));
    EXPECT_EQ(ChannelManager::sharedChannelManager()->getChannelCount(), 2);
}

TEST_F(SplashTest, AListFailureShowsThePopupAndOkTwiceStartsOneNewSplash) {
    bool failing = true;
    // A hook returns true when it has filled in the answer itself, and false to leave the request
    // to the server. It holds `failing` by reference, so the same hook fails the first list
    // request and only delays the second.
    stage.server->hook = [&failing, this](const httplib::Request& req, httplib::Response& res) {
        if (req.path.find("dns_svc_srvlist") == std::string::npos) return false;
        if (!failing) {
            gate.hold();  // the new splash waits for its list while the old one goes
            return false;
        }
        res.status = 503;
        return true;
    };
    stage.StartServer();
    stage::Ref<SplashLayer> first = Start();
    ASSERT_TRUE(stage.RunUntil([&] { return first->popup() != nullptr; }));
    stage.d->seconds(0.5);
    stage.Shot("splash_error_popup");
    EXPECT_TRUE(stage.d->logContains("refreshError " + StageText(993004)));
    stage::LevelSprite* ok = first->popup()->findSprite("OK");
    // Cleared before the taps, so that the new splash's own list request is not failed as well.
    failing = false;
    stage.d->tap(ok);
    stage.d->tap(ok);  // renamed "finish": does nothing
    stage.Frames(1);
    // The old splash and one new one. A second tap that still worked would make three.
    ASSERT_EQ(Splashes().size(), 2u);
    EXPECT_EQ(first->popup(), nullptr);
    // The two waits bracket the removal: at 2.0 s the old splash must still be there, at 2.4 s it
    // must be gone.
    stage.d->seconds(2.0);
    EXPECT_EQ(Splashes().size(), 2u);
    stage.d->seconds(0.4);
    ASSERT_EQ(Splashes().size(), 1u);  // the old one went 2.3 s after the tap
    EXPECT_NE(Splashes()[0], first.get());
    // Opened only now, because an answered list would let the new splash move on to the patch
    // scene before the old one's removal could be seen.
    gate.open();
    ASSERT_TRUE(stage.RunUntil([] { return OnPatch(); }));
    // One failed request and one held request; a further splash would have asked a third time.
    EXPECT_EQ(stage.server->count("dns_svc_srvlist"), 2);
}

TEST_F(SplashTest, APopupReplacedOnTheSameSplashTakesItsLayerAlong) {
    stage.server->hook = [](const httplib::Request& req, httplib::Response& res) {
        if (req.path.find("dns_svc_srvlist") == std::string::npos) return false;
        res.status = 503;
        return true;
    };
    stage.StartServer();
    SplashLayer* splash = Start();
    ASSERT_TRUE(stage.RunUntil([&] { return splash->popup() != nullptr; }));
    // Counted with the first popup already up. If a replaced popup left its layer behind, the
    // three failures below would raise the count.
    const std::size_t children = splash->childCount();
    // Further failures on this splash, as the zone road reports them: one popup stays, the last one's text.
    const char* const texts[] = {"first again", "second again", "third again"};
    for (const char* text : texts) splash->refreshError(nullptr, stage::Text::create(text));
    stage.Frames(1);
    EXPECT_EQ(splash->childCount(), children);
    // Collects every label of the popup's main layer, not just the first, so a leftover earlier
    // text would fail the comparison.
    std::vector<std::string> shown;
    for (stage::Node* n : splash->popup()->layer("MAIN_LAYER")->children())
        if (auto* label = dynamic_cast<stage::TextLabel*>(n)) shown.push_back(label->string());
    EXPECT_EQ(shown, std::vector<std::string>{"third again"});
    stage.d->seconds(0.5);
    stage.Shot("splash_error_popup_replaced");
    // Its OK still starts the one new splash.
    stage.d->tap(splash->popup()->findSprite("OK"));
    stage.Frames(1);
    EXPECT_EQ(Splashes().size(), 2u);
}

TEST_F(SplashTest, LowMemoryFlagFromTheWholeFigureUnchangedByPopups) {
    struct Row {
        std::int64_t bytes;
        int low;
    };
    // The limit is inclusive: 141557760 bytes, which is 135 * 1024 * 1024, is low and one byte
    // more is not. The last two rows need the full 64 bits: cut to 32 bits they would become 100
    // and 0 and wrongly count as low.
    const Row rows[] = {{141557760, 1}, {141557761, 0}, {0, 1}, {(1LL << 32) + 100, 0}, {8LL << 30, 0}};
    // Every list request fails, so each row's splash ends on its popup and never reaches the patch
    // scene.
    stage.server->hook = [](const httplib::Request& req, httplib::Response& res) {
        if (req.path.find("dns_svc_srvlist") == std::string::npos) return false;
        res.status = 500;
        return true;
    };
    stage.StartServer();
    for (const Row& r : rows) {
        SCOPED_TRACE(r.bytes);
        // Set before Start, since the fake shell reads this field at the moment it is asked.
        stage.freeMemory = r.bytes;
        SplashLayer* splash = Start();
        EXPECT_EQ(CGameData::sharedGameData()->low_memory, r.low);
        ASSERT_TRUE(stage.RunUntil([&] { return splash->popup() != nullptr; }));
        // Puts up a second popup by hand, then checks that the flag still has the value set at the
        // start.
        splash->showErrorPopup("again");
        EXPECT_EQ(CGameData::sharedGameData()->low_memory, r.low);
    }
}

TEST_F(SplashTest, ToastsShowWhileTheLogoIsUp) {
    // Holds the list answer and then lets the server give it normally, which keeps the splash up
    // while the toast's lifetime is measured.
    stage.server->hook = [this](const httplib::Request& req, httplib::Response&) {
        if (req.path.find("dns_svc_srvlist") != std::string::npos) gate.hold();
        return false;
    };
    stage.StartServer();
    SplashLayer* splash = Start();
    auto* payload = stage::Dict::create();
    // The value picks the picture: "7" shows toastpop_07.png.
    payload->setString("value", "7");
    stage::NotificationCenter::shared().post(SplashLayer::kToastNotification, payload);
    // A post without a payload must do no harm, and the toast of the first post must still appear.
    stage::NotificationCenter::shared().post(SplashLayer::kToastNotification, nullptr);
    stage.Frames(1);
    stage::Sprite* toast = Toast(splash, "Images/toastpop_07.png");
    ASSERT_NE(toast, nullptr);
    EXPECT_EQ(toast->zOrder(), 9999);
    // The toast is still there after 4.4 s and gone after 4.7 s.
    stage.d->seconds(4.4);
    EXPECT_NE(Toast(splash, "Images/toastpop_07.png"), nullptr);
    stage.d->seconds(0.3);
    EXPECT_EQ(Toast(splash, "Images/toastpop_07.png"), nullptr);
    gate.open();
    ASSERT_TRUE(stage.RunUntil([] { return OnPatch(); }));
    // With the splash handed over, the same notification must put no toast on any layer of the
    // patch scene.
    stage::NotificationCenter::shared().post(SplashLayer::kToastNotification, payload);
    stage.Frames(1);
    for (stage::Node* n : stage::Engine::shared().runningScene()->children())
        EXPECT_EQ(Toast(n, "Images/toastpop_07.png"), nullptr);
}

// Damaged logo and toast pictures in the writable folder: the toast shows nothing and the splash still hands over.
TEST_F(SplashTest, UnreadableLogoAndToastPicturesDoNotStopTheSplash) {
    // The writable "Resources" folder comes first in the search paths, so these files are found
    // before the packaged pictures.
    stage.AddWritable(std::string("Resources/") + SplashLayer::kLogo, "not a picture");
    stage.AddWritable("Resources/Images/toastpop_07.png", "not a picture");
    // Proves the set-up: both pictures must really fail to load, or the rest of the test would
    // show nothing.
    ASSERT_EQ(stage::Sprite::create(SplashLayer::kLogo), nullptr);
    ASSERT_EQ(stage::Sprite::create("Images/toastpop_07.png"), nullptr);
    stage.StartServer();
    SplashLayer* splash = Start();
    auto* payload = stage::Dict::create();
    payload->setString("value", "7");
    stage::NotificationCenter::shared().post(SplashLayer::kToastNotification, payload);
    stage.Frames(1);
    EXPECT_EQ(Toast(splash, "Images/toastpop_07.png"), nullptr);
    ASSERT_TRUE(stage.RunUntil([] { return OnPatch(); }));
    EXPECT_TRUE(stage.d->logContains("Finish SplashScreen"));
}

TEST_F(SplashTest, FromTheSplashThroughTheSampleDownloadToTheTitle) {
    namespace fs = std::filesystem;
    // The sample patch must be in the server's folder before the splash starts the road that
    // downloads it.
    fs::copy(std::string(GAME_SOURCE_DIR) + "/assets/patch", stage.folder,
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    stage.StartServer();
    Start();
    // The cast gives null both for no scene and for another kind of scene, so the wait ends only
    // on the title.
    ASSERT_TRUE(stage.RunUntil([] { return dynamic_cast<CTitleScene*>(g_pJqScene) != nullptr; }));
    const Json::Value list = PatchServer::ResourceList(stage.folder);
    // Keeps the loop below from passing on an empty or nearly empty list.
    ASSERT_GE(list.size(), 5u);
    for (const Json::Value& e : list) {
        const std::string rel = e["PATH"].asString() + "/" + e["NAME"].asString();
        // Compares the digest of the copy in the writable folder with the listed one, so a missing
        // or cut download fails under its own path.
        EXPECT_EQ(PatchServer::Md5Hex(stage.ReadWritable(rel)), e["HASH"].asString()) << rel;
    }
    EXPECT_TRUE(stage.d->logContains("patch progress 100%"));
    // The finished patch has stored the server's version as the installed one.
    EXPECT_EQ(stage::Settings::shared().getString(PreInstallLayer::kVersionKey), stage.server->version);
}

}  // namespace
