// The scene switch over every scene id: the class it builds, the analytics event, the screen layer, the
// transition, the back key of the leaving screen; the switch through the loading scene; ids without a scene.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "CGameData.h"
#include "JQSceneTable.h"
#include "SceneStage.h"
#include "stage/Engine.h"
#include "stage/Layer.h"
#include "stage/Transition.h"

namespace {

// What one switch must give: the class of the scene SetState builds, the class of that scene's
// first child, and the length of its fade. The names are compared as text with ClassOf, so
// renaming a class means renaming it here too.
struct SceneCase {
    int id;
    const char* scene;
    const char* screen;
    double fade;  // seconds of the fade it enters through, 0 = at once
};

// A row's scene is the one the next row leaves, so moving a row changes which pairs of scenes are
// tried. The loading row is the exception: it ends in the market scene, and the home row after it
// starts from there.
const SceneCase kScenes[] = {
    {JQSCENE_TITLE, "CTitleScene", "CTitle", 0},
    {JQSCENE_PLAYERMANAGE, "CPlayerManagementScene", "CPlayerManagement", 0.5},
    {JQSCENE_TRAINING, "CTrainingScene", "CTraining", 0.5},
    {JQSCENE_ITEMEQUIP, "CItemEquipScene", "CItemEquip", 0.5},
    {JQSCENE_ENTERANCE, "CEnteranceScene", "CEnterance", 0.5},
    {JQSCENE_LOADING, "CLoadingScene", "CLoading", 0},
    {JQSCENE_HOME, "CHomeScene", "CHome", 0.5},
    {JQSCENE_FRIEND, "CFriendScene", "CFriend", 0.5},
    {JQSCENE_CHALLENGE, "CChallengeLeagueScene", "CChallengeLeague", 0.5},
    {JQSCENE_STRATEGY, "CStrategyScene", "CStrategy", 0.5},
    {JQSCENE_RANKING, "CRankingScene", "CRanking", 0.5},
    {JQSCENE_MANAGEMENT, "CManagementScene", "stage::Layer", 0.5},  // the management hub is attached into it
    {JQSCENE_RESULT, "CGameResultScene", "CGameResult", 0.5},
    {JQSCENE_SHOP, "CShopScene", "stage::Layer", 0.5},  // the shop's one layer sits in a plain layer
    {JQSCENE_LOGIN, "CLoginScene", "CLogin", 0.5},
    {JQSCENE_CARDOPEN, "CCardOpenScene", "stage::Layer", 0.5},
    {JQSCENE_EPISODE, "CEpisodeScene", "CEpisode", 0.5},
    {JQSCENE_ENTERANCE_SQUARD, "CEnteranceSquardScene", "CEnteranceSquard", 0.5},
    {JQSCENE_MANAGER_HOME, "CManagerHomeScene", "CManagerHome", 0.5},
    {JQSCENE_SETTING, "CSettingScene", "stage::Layer", 0.5},  // the settings screen is re-parented into it
    {JQSCENE_STRENGTHEN, "CStengthenScene", "CStengthen", 0.5},
    {JQSCENE_SIMUL, "CSimulScene", "CGameMainLayer", 1.0},
    {JQSCENE_CHANGECARD, "CChangeCardScene", "CChangeCard", 0.5},
    {JQSCENE_MARKET, "CMarketScene", "CMarket", 0.5},
    {JQSCENE_SLM, "CSLegendMatchScene", "CSLegendMatch", 0.5},
    {JQSCENE_SLP_SHOP, "CSLPShopScene", "CSLPShop", 0.5},
    {JQSCENE_VIP_SHOP, "CVIPShopScene", "CVIPShop", 0.5},
    {JQSCENE_TOTO, "CTOTOScene", "CTOTO", 0.5},
    {JQSCENE_TOTO_SHOP, "CTOTOShopScene", "CTOTOShop", 0.5},
    {JQSCENE_CONTRACT_SHOP, "CContractShopScene", "CContractShop", 0.5},
    {JQSCENE_ELITE_WORLDCUP, "CEliteWorldcupScene", "CEliteWorldcup", 0.5},
};
// Adding an id without a row stops the build. Only the number of rows is compared, 31 at present,
// so keeping the ids distinct is up to whoever edits the table.
static_assert(sizeof(kScenes) / sizeof(kScenes[0]) == JQSCENE_COUNT, "one case per scene id");

int g_purges = 0;  // engine cache purges seen by the test hook

// Sets the counter back to zero, so a test calls this ahead of the switches it counts. The hook
// captures nothing and writes to a variable of the whole file, so it may still be called after the
// test that added it has ended.
void CountPurges() {
    g_purges = 0;
    stage::Engine::shared().addPurgeHook("scene-switch-test", [] { ++g_purges; });
}

class SceneSwitchTest : public ::testing::Test {
protected:
    SceneStage s;
};

// Scenes whose screens fill their layer on entering (one a line, so that screens landing together merge).
// clang-format off
constexpr int kBuiltScreens[] = {
    JQSCENE_CARDOPEN,
    JQSCENE_CHALLENGE,
    JQSCENE_CHANGECARD,
    JQSCENE_CONTRACT_SHOP,
    JQSCENE_ELITE_WORLDCUP,
    JQSCENE_ENTERANCE,
    JQSCENE_ENTERANCE_SQUARD,
    JQSCENE_EPISODE,
    JQSCENE_FRIEND,
    JQSCENE_HOME,
    JQSCENE_ITEMEQUIP,
    JQSCENE_LOGIN,
    JQSCENE_MANAGER_HOME,
    JQSCENE_MARKET,
    JQSCENE_PLAYERMANAGE,
    JQSCENE_RANKING,
    JQSCENE_RESULT,
    JQSCENE_SHOP,
    JQSCENE_SIMUL,
    JQSCENE_SLM,
    JQSCENE_SLP_SHOP,
    JQSCENE_STRATEGY,
    JQSCENE_STRENGTHEN,
    JQSCENE_TITLE,
    JQSCENE_TOTO,
    JQSCENE_TOTO_SHOP,
    JQSCENE_TRAINING,
    JQSCENE_VIP_SHOP,
};
// clang-format on

TEST_F(SceneSwitchTest, EveryIdBuildsItsSceneWithItsScreenAndEvent) {
    JQScene* from = s.Start(JQSCENE_MARKET);
    for (const SceneCase& c : kScenes) {
        stage::Layer* leaving = from->GetScreenLayer();
        leaving->setKeypadEnabled(true);
        s.flurry.clear();

        // The new scene is built and g_pJqScene points to it before SetState returns, while the
        // engine goes on running the old one until the next frame. The checks up to that frame
        // look at this state in between.
        from->SetState(c.id);
        JQScene* next = g_pJqScene;
        ASSERT_NE(next, from) << c.scene;
        EXPECT_EQ(ClassOf(next), c.scene);
        EXPECT_EQ(next->GetSceneState(), c.id);
        EXPECT_FALSE(leaving->isKeypadEnabled()) << "the back key no longer reaches the leaving screen";
        EXPECT_EQ(stage::Engine::shared().runningScene(), from) << "the engine switches after the frame";
        if (c.id == JQSCENE_LOADING) {
            EXPECT_TRUE(s.flurry.empty());
        } else {
            ASSERT_EQ(s.flurry.size(), 1u) << c.scene;
            EXPECT_EQ(s.flurry[0], JQSceneTable::Find(c.id)->name);
            EXPECT_EQ(s.log.back().find(":untimed"), std::string::npos) << "sent as a timed event";
        }

        // One frame is enough for the engine to take up the request. With a fade the running scene
        // is then the transition and not the scene it leads to, which is why kind and length are
        // read from the engine's running scene.
        s.d->frames(1);
        if (c.fade == 0) {
            EXPECT_FALSE(s.d->isTransition());
        } else {
            auto* fade = dynamic_cast<stage::Transition*>(stage::Engine::shared().runningScene());
            ASSERT_NE(fade, nullptr) << c.scene;
            EXPECT_EQ(fade->kind(), stage::TransitionKind::Fade);
            EXPECT_DOUBLE_EQ(fade->duration(), c.fade) << c.scene;
        }
        // The loading scene leaves by itself, so its child is looked at before more frames run.
        // After them the pointer is read again, because next is no longer the current scene and
        // the following row must start from the market scene.
        if (c.id == JQSCENE_LOADING) {
            // The loading screen is built: it shows its picture and enters its target (the start scene's id).
            ASSERT_GE(next->childCount(), 1u);
            EXPECT_EQ(ClassOf(next->childAt(0)), c.screen);
            s.Settle();
            s.d->seconds(1);
            s.Settle();
            from = g_pJqScene;
            EXPECT_EQ(from->GetSceneState(), JQSCENE_MARKET);
            continue;
        }
        s.Settle();
        EXPECT_EQ(stage::Engine::shared().runningScene(), next);
        ASSERT_GE(next->childCount(), 1u);
        EXPECT_EQ(ClassOf(next->childAt(0)), c.screen);
        EXPECT_NE(next->GetScreenLayer(), nullptr);
        // screens built so far fill their layer on entering
        const bool built =
            std::find(std::begin(kBuiltScreens), std::end(kBuiltScreens), c.id) != std::end(kBuiltScreens);
        // These two put a plain layer first, so the table can only name stage::Layer and the real
        // screen is found one level further down.
        if (c.id == JQSCENE_MANAGEMENT) {
            EXPECT_EQ(ClassOf(next->GetScreenLayer()->childAt(0)), "CManagement");
        } else if (c.id == JQSCENE_SETTING) {
            EXPECT_EQ(ClassOf(next->GetScreenLayer()->childAt(0)), "CSetting");
        } else if (!built) {
            EXPECT_EQ(next->GetScreenLayer()->childCount(), 0u) << "screens not built yet enter empty: scene " << c.id;
        }
        from = next;
    }
}

TEST_F(SceneSwitchTest, ScreensSwitchThroughTheLoadingScene) {
    JQScene* market = s.Start(JQSCENE_MARKET);
    CGameData* data = CGameData::sharedGameData();
    // The old target becomes the previous scene, here JQSCENE_MARKET, and the new target waits in
    // next_scene while the loading scene is up. The checks at the end show the pair unchanged by
    // both switches.
    data->prev_scene = data->next_scene;
    data->next_scene = JQSCENE_HOME;
    findParent<JQScene>(market->GetScreenLayer()->parent())->SetState(JQSCENE_LOADING);
    EXPECT_TRUE(s.flurry.empty()) << "the loading scene sends no event";
    JQScene* loading = g_pJqScene;
    EXPECT_EQ(ClassOf(loading), "CLoadingScene");
    s.d->frames(1);
    EXPECT_EQ(stage::Engine::shared().runningScene(), loading) << "entered at once";

    // The loading screen goes on to the next-scene id on its own scene (here by hand: its own preload and poll
    // are stopped, so the texture loader's thread cannot switch a second time).
    loading->GetScreenLayer()->unscheduleAll();
    loading->SetState(data->next_scene);
    EXPECT_EQ(s.flurry, std::vector<std::string>{"JQSCENE_HOME"});
    EXPECT_EQ(ClassOf(g_pJqScene), "CHomeScene") << "named before the engine has replaced the loading scene";
    EXPECT_EQ(stage::Engine::shared().runningScene(), loading);
    // At 60 frames a second the half-second fade takes 30 frames, and the total is one more than
    // that. A different fade length or frame step alters this number.
    EXPECT_EQ(s.Settle(), 31);
    EXPECT_EQ(ClassOf(stage::Engine::shared().runningScene()), "CHomeScene");
    EXPECT_EQ(data->prev_scene, JQSCENE_MARKET);
    EXPECT_EQ(data->next_scene, JQSCENE_HOME);
}

TEST_F(SceneSwitchTest, IdWithoutASceneKeepsTheRunningSceneAndItsPointer) {
    CountPurges();
    JQScene* market = s.Start(JQSCENE_MARKET);
    market->GetScreenLayer()->setKeypadEnabled(true);
    CGameData::sharedGameData()->low_memory = 1;
    // One id below the range, the first one past the 31 scenes, and one far beyond.
    for (int id : {-1, 31, 1000}) {
        market->SetState(id);
        EXPECT_EQ(g_pJqScene, market) << id;
        EXPECT_TRUE(s.flurry.empty()) << id;
        s.d->frames(2);
        EXPECT_EQ(stage::Engine::shared().runningScene(), market) << id;
        EXPECT_TRUE(market->GetScreenLayer()->isKeypadEnabled()) << "the screen keeps its back key";
    }
    // Three refused ids make three purges: the purge depends on the low-memory flag and not on
    // whether a scene is found. It is checked before the table is emptied, as the calls after that
    // may raise the count too.
    EXPECT_EQ(g_purges, 3) << "the low-memory purge still runs";
    EXPECT_TRUE(s.d->logContains("no scene for id 31"));

    // Unregistered classes behave the same way.
    JQSceneTable::Clear();
    market->SetState(JQSCENE_HOME);
    EXPECT_EQ(g_pJqScene, market);
    market->SetState(JQSCENE_HOME);
    s.d->frames(1);
    EXPECT_EQ(stage::Engine::shared().runningScene(), market);
}

TEST_F(SceneSwitchTest, SceneWithoutChildrenSwitchesNormally) {
    JQScene* market = s.Start(JQSCENE_MARKET);
    market->removeAllChildren();
    market->SetState(JQSCENE_HOME);
    EXPECT_EQ(ClassOf(g_pJqScene), "CHomeScene");
    s.Settle();
    EXPECT_EQ(ClassOf(stage::Engine::shared().runningScene()), "CHomeScene");
}

TEST_F(SceneSwitchTest, LowMemorySwitchPurgesTheCaches) {
    CountPurges();
    JQScene* market = s.Start(JQSCENE_MARKET);
    market->SetState(JQSCENE_HOME);
    EXPECT_EQ(g_purges, 0);
    s.Settle();
    CGameData::sharedGameData()->low_memory = 1;
    // Goes through g_pJqScene because the market scene has been replaced by now. The count rises
    // within the call, before another frame has run.
    g_pJqScene->SetState(JQSCENE_MARKET);
    EXPECT_EQ(g_purges, 1);
}

TEST_F(SceneSwitchTest, FindParentWalksUpFromTheNodeItself) {
    JQScene* market = s.Start(JQSCENE_MARKET);
    stage::Layer* screen = market->GetScreenLayer();
    stage::Node* deep = stage::Node::create();
    screen->addChild(deep);
    EXPECT_EQ(findParent<JQScene>(deep), market);
    EXPECT_EQ(findParent<JQScene>(screen->parent()), market);
    EXPECT_EQ(findParent<JQScene>(market), market);
    // The nearest match wins: the search stops at the screen and does not go on to the scene above
    // it.
    EXPECT_EQ(findParent<stage::Layer>(deep), screen);
    // A node without a parent and a null start both end the search with null, so a caller can test
    // the result alone.
    EXPECT_EQ(findParent<JQScene>(stage::Node::create()), nullptr);
    EXPECT_EQ(findParent<JQScene>(nullptr), nullptr);
}

TEST_F(SceneSwitchTest, PointerNeverOutlivesItsScene) {
    s.Start(JQSCENE_MARKET);
    JQScene* orphan = JQSceneTable::Create(JQSCENE_HOME);
    g_pJqScene = orphan;
    // Drops the last reference, so orphan is dangling from here on and must not be used. The
    // scene's own end has to clear g_pJqScene, as no switch follows that would replace it.
    orphan->release();  // never handed to the engine
    EXPECT_EQ(g_pJqScene, nullptr);

    s.Start(JQSCENE_MARKET);
    s.d->reset();
    EXPECT_EQ(g_pJqScene, nullptr);
}

}  // namespace
