// The loading scene between screens: picture and tip, the preload per target, the low-memory rule, the switch
// after the texture loader's finish, and the scene ids it leaves alone.
#include "CLoading.h"

#include <gtest/gtest.h>

#include "CGameData.h"
#include "CLoadingScene.h"
#include "CSceneFactory.h"
#include "JQScene.h"
#include "JQSceneState.h"
#include "StartStage.h"
#include "stage/Engine.h"
#include "stage/Scene.h"
#include "stage/Sprite.h"
#include "stage/TextLabel.h"
#include "stage/Texture.h"
#include "stage/TextureStore.h"

namespace {

// Checks the short stop between two screens: which picture and tip it shows, what it preloads for
// a target, and that it hands over to the target even when a picture is missing or damaged. Enter
// sets the shared scene ids and starts the loading scene; the tests then run frames until
// RunningId reports the target. The tips, the texture store and the default pixel format are
// shared between tests, so a test that changes the store's strictness or the pixel format puts it
// back.
class LoadingTest : public ::testing::Test {
protected:
    // The stage member is built before this body runs, so its engine is ready. The empty scene
    // gives that engine something to run before the first switch.
    LoadingTest() {
        CSceneFactory::Install();
        stage.d->runScene(stage::Scene::create());
    }
    // Switches to the loading scene with `next` as the target, as a screen does.
    CLoading* Enter(int next) {
        CGameData* data = CGameData::sharedGameData();
        data->prev_scene = 11;
        data->next_scene = next;
        auto* base = new CLoadingScene();
        base->autorelease();
        g_pJqScene = base;
        base->SetState(JQSCENE_LOADING);
        // The new scene becomes the running one with the next frame; before it, Loading would
        // still look at the old scene.
        stage.Frames(1);
        return Loading();
    }
    // Gives null when no scene runs, when it has no child yet, or when its first child is
    // something else, such as the target screen after the switch.
    static CLoading* Loading() {
        stage::Scene* s = stage::Engine::shared().runningScene();
        return s && !s->children().empty() ? dynamic_cast<CLoading*>(s->children()[0]) : nullptr;
    }
    static int RunningId() { return g_pJqScene ? g_pJqScene->GetSceneState() : -1; }
    StartStage stage{false};
};

TEST_F(LoadingTest, MatchTargetShowsTheMatchPictureAndSwitchesWithoutPreload) {
    CLoading* loading = Enter(JQSCENE_SIMUL);
    ASSERT_NE(loading, nullptr);
    EXPECT_EQ(loading->picture(), "loading_match.png");
    EXPECT_EQ(loading->tipLabel()->string(), StageText(6070006));
    EXPECT_FLOAT_EQ(loading->tipLabel()->fontSize(), 16);
    stage.Shot("loading_match");
    EXPECT_TRUE(CLoading::PreloadList(JQSCENE_SIMUL, false).empty());
    // With nothing to preload, a single further frame is enough for the switch.
    stage.Frames(1);
    EXPECT_EQ(RunningId(), JQSCENE_SIMUL);
    EXPECT_EQ(CGameData::sharedGameData()->prev_scene, 11);
    EXPECT_EQ(CGameData::sharedGameData()->next_scene, JQSCENE_SIMUL);
}

TEST_F(LoadingTest, TargetWithoutAListShowsATipAndSwitches) {
    CLoading* loading = Enter(JQSCENE_FRIEND);
    ASSERT_NE(loading, nullptr);
    const std::string tip = loading->tipLabel()->string();
    // rfind from position 0 matches at the very start or not at all, so this tests the prefix.
    EXPECT_EQ(tip.rfind("Tip ", 0), 0u) << tip;
    EXPECT_EQ(CLoading::s_vStringList.size(), 11u);
    // The position of the tip depends on the picture drawn: two of them take it centred at x 285,
    // the others at the left at x 71.
    const bool centred = loading->picture() == "loading_sam0.png" || loading->picture() == "loading_sam3.png";
    EXPECT_FLOAT_EQ(loading->tipLabel()->position().x, centred ? 285 : 71);
    stage.Shot(centred ? "loading_centred" : "loading_left");
    stage.Frames(1);
    EXPECT_EQ(RunningId(), JQSCENE_FRIEND);
}

TEST_F(LoadingTest, BothTipLayouts) {
    bool seen[2] = {false, false};
    // The picture depends on the wall clock, so each round moves it by one second and enters
    // again. It stops once both layouts were seen, after 40 rounds at the latest.
    for (int second = 0; second < 40 && !(seen[0] && seen[1]); ++second) {
        stage.d->setWallClock(1700000000 + second);
        CLoading* loading = Enter(JQSCENE_FRIEND);
        ASSERT_NE(loading, nullptr);
        const bool centred = loading->picture() == "loading_sam0.png" || loading->picture() == "loading_sam3.png";
        if (!seen[centred ? 0 : 1]) stage.Shot(centred ? "loading_centred" : "loading_left");
        seen[centred ? 0 : 1] = true;
        EXPECT_FLOAT_EQ(loading->tipLabel()->position().x, centred ? 285 : 71);
        EXPECT_FLOAT_EQ(loading->tipLabel()->position().y, centred ? 105 : 698);
        stage.d->seconds(1);  // past the next screen's transition
    }
    EXPECT_TRUE(seen[0] && seen[1]);
}

TEST_F(LoadingTest, HomeInLowMemoryPreloadsTheFirstTenAtFullDepth) {
    CGameData::sharedGameData()->low_memory = 1;
    // A reduced default format is set on purpose: the preloaded textures must come out at full
    // depth all the same, and the default must be found unchanged afterwards.
    stage::Texture::setDefaultPixelFormat(stage::PixelFormat::RGBA4444);
    // The Ref keeps the loading layer alive, since the waiting below still asks it for its state
    // while scenes change.
    stage::Ref<CLoading> loading = Enter(JQSCENE_HOME);
    ASSERT_TRUE(loading);
    // Checked when the loader has finished, before the switch purges the cache of a low-memory device.
    ASSERT_TRUE(stage.RunUntil([&] { return loading->loadFinished(); }, 200));
    const std::vector<std::string> all = CLoading::PreloadList(JQSCENE_HOME, false);
    ASSERT_EQ(all.size(), 25u);
    EXPECT_EQ(CLoading::PreloadList(JQSCENE_HOME, true), std::vector<std::string>(all.begin(), all.begin() + 10));
    for (int i = 0; i < 10; ++i) {
        stage::Texture* t = stage::TextureStore::shared().find(all[static_cast<std::size_t>(i)]);
        ASSERT_NE(t, nullptr) << all[static_cast<std::size_t>(i)];
        EXPECT_EQ(t->pixelFormat(), stage::PixelFormat::RGBA8888);
    }
    EXPECT_EQ(stage::TextureStore::shared().find("RankingQZ_RK_Back1.png"), nullptr);
    EXPECT_EQ(stage::Texture::defaultPixelFormat(), stage::PixelFormat::RGBA4444);
    ASSERT_TRUE(stage.RunUntil([] { return RunningId() == JQSCENE_HOME; }, 200));
    // The default format is global, so it is set back for the tests that follow.
    stage::Texture::setDefaultPixelFormat(stage::PixelFormat::RGBA8888);
}

TEST_F(LoadingTest, AllCachedSwitchesAtTheNextPoll) {
    for (const std::string& p : CLoading::PreloadList(JQSCENE_SHOP, false)) stage::TextureStore::shared().add(p);
    CLoading* loading = Enter(JQSCENE_SHOP);
    ASSERT_NE(loading, nullptr);
    int frames = 0;
    // The cap of ten frames turns a switch that does not come into a failed check instead of an
    // endless loop.
    while (RunningId() != JQSCENE_SHOP && frames < 10) {
        stage.Frames(1);
        ++frames;
    }
    EXPECT_EQ(RunningId(), JQSCENE_SHOP);
    EXPECT_LE(frames, 3);  // 0.01 s to the preload, then the next 0.02 s poll
}

TEST_F(LoadingTest, AMissingPictureStillSwitches) {
    stage::TextureStore::shared().setStrict(true);
    Enter(JQSCENE_LOGIN);
    ASSERT_TRUE(stage.RunUntil([] { return RunningId() == JQSCENE_LOGIN; }, 200));
    stage::TextureStore::shared().setStrict(false);
}

// A loading picture that cannot be read (a damaged file in the writable folder) leaves the tip on its own.
TEST_F(LoadingTest, AnUnreadablePictureLeavesTheTipAndStillSwitches) {
    stage.AddWritable("Resources/loading_match.png", "not a picture");
    // Makes sure the damaged file really wins over the good picture; otherwise the rest would pass
    // without testing anything.
    ASSERT_EQ(stage::Sprite::create("loading_match.png"), nullptr);
    CLoading* loading = Enter(JQSCENE_SIMUL);
    ASSERT_NE(loading, nullptr);
    // The name of the chosen picture is kept even though no sprite could be made from it.
    EXPECT_EQ(loading->picture(), "loading_match.png");
    EXPECT_EQ(loading->tipLabel()->string(), StageText(6070006));
    EXPECT_TRUE(loading->tipLabel()->isVisible());
    stage.Shot("loading_unreadable_picture");
    stage.Frames(1);
    EXPECT_EQ(RunningId(), JQSCENE_SIMUL);
}

TEST_F(LoadingTest, TipsAreReadOnce) {
    Enter(JQSCENE_FRIEND);
    stage.d->seconds(1);
    ASSERT_TRUE(CLoading::s_InitString);
    // The whole list gets the same text, so whichever tip is drawn shows it. A second reading of
    // the tips would overwrite it.
    CLoading::s_vStringList.assign(11, "Kept tip");
    CLoading* loading = Enter(JQSCENE_FRIEND);
    ASSERT_NE(loading, nullptr);
    EXPECT_EQ(loading->tipLabel()->string(), "Kept tip");
}

}  // namespace
