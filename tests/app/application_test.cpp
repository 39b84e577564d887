// The application object: the launch hook's geometry and engine defaults, the background and foreground hooks
// with their conditions, and the exit.

#include <memory>

#include "CGameData.h"
#include "GameApplication.h"
#include "JniThreadSafeHelper.h"
#include "PlatformFixture.h"
#include "SplashLayer.h"
#include "XBPushAndPurchaseManager.h"
#include "stage/Engine.h"
#include "stage/FileUtils.h"
#include "stage/Http.h"
#include "stage/Ime.h"
#include "stage/JniHelper.h"
#include "stage/Layer.h"
#include "stage/Scene.h"
#include "stage/Sound.h"
#include "stage/Transition.h"

namespace {

// Launches a real GameApplication on the platform fixture and lays a scripted role over it, so a
// test can state whether there is a current scene and what the connection is doing. A test calls
// launch first, since scriptScene covers the role that the launch installs.
class ApplicationTest : public PlatformFixture {
protected:
    // The scripted role goes first, while the application under it still exists; its callbacks
    // also point into this fixture. Pending requests are finished before the application is
    // dropped, and the base class is torn down last.
    void TearDown() override {
        m_sceneRole.reset();
        drainHttp();
        m_app.reset();
        GameApplication::setSharedGLView(nullptr);
        PlatformFixture::TearDown();
    }

    // The native initialiser's first branch, without the crash handler (the test process keeps its actions).
    GameApplication& launch(float w = 1080, float h = 1920) {
        // The view has to be in place before run, which works out the design resolution and the
        // letterbox from its frame size. The one frame afterwards brings up the first scene.
        GameApplication::setSharedGLView(stage::View::create(w, h));
        m_app = std::make_unique<GameApplication>(false);
        EXPECT_TRUE(m_app->run());
        driver().frames(1);
        return *m_app;
    }

    // The splash screen's server-list request completes (the default address answers nothing), so its handler
    // runs and nothing is left in flight.
    static void drainHttp() {
        // First waits for the transfers to end, then keeps pumping until pump has nothing more to
        // report.
        stage::Http::shared().waitIdle(5);
        while (stage::Http::shared().pump()) {
        }
    }

    int soundOps(const std::string& op) {
        int n = 0;
        for (const auto& r : driver().soundLog()) n += r.op == op;
        return n;
    }

    // Scripts the platform role over the one the launch installed: a current scene or not, the connection
    // state, and counts the scene's background and foreground steps.
    void scriptScene(bool hasScene, int netState) {
        // Made on the first call and kept for later ones, which swap the callbacks. hasScene and
        // netState are captured by value, so a new state needs a new call; the counters are
        // reached through the fixture and are not set back here.
        if (!m_sceneRole) m_sceneRole = std::make_unique<ScriptedPlatformRole>();
        ScriptedPlatformRole& r = *m_sceneRole;
        r.hasCurrentScene = [hasScene] { return hasScene; };
        r.netState = [netState] { return netState; };
        r.prepareBackground = [this] { ++m_prepared; };
        r.restoreScene = [this] { ++m_restored; };
    }

    void startTransition() {
        // The half-second fade becomes the running scene on the next frame and stays so until
        // enough frames have passed, so a caller in a loop has to run it out before its next row.
        stage::Engine::shared().replaceScene(stage::Transition::fade(0.5, stage::Scene::create()));
        driver().frames(1);
        ASSERT_TRUE(stage::Engine::shared().isRunningSceneTransition());
    }

    std::unique_ptr<GameApplication> m_app;
    std::unique_ptr<ScriptedPlatformRole> m_sceneRole;
    int m_prepared = 0;
    int m_restored = 0;
};

// Daily reminders of a week (two a day) plus the sample "PushData" rows scheduled (types 1 and 3).
constexpr std::size_t kDailyPushes = 14;

}  // namespace

TEST(LetterboxPolicy, CropsUpToTheDesignRatioAndFitsBeyondIt) {
    struct Row {
        float w, h;
        stage::Letterbox policy;
    };
    // The limit is 569 / 853, about 0.6671, and itself belongs to Crop. 1138 x 1706 is the same
    // ratio doubled, while 1139 / 1706 is about 0.6676 and already gives Fit.
    const Row rows[] = {
        {1080, 1920, stage::Letterbox::Crop},                                       // 0.5625
        {1536, 2048, stage::Letterbox::Fit},                                        // 0.75
        {569, 853, stage::Letterbox::Crop},                                         // exactly the design ratio
        {1138, 1706, stage::Letterbox::Crop},                                       // the same ratio as a float
        {1139, 1706, stage::Letterbox::Fit},                                        // just above it
        {720, 1280, stage::Letterbox::Crop},  {1920, 1080, stage::Letterbox::Fit},  // landscape
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::to_string(r.w) + " x " + std::to_string(r.h));
        EXPECT_EQ(GameApplication::ChooseLetterbox(r.w, r.h), r.policy);
    }
}

TEST_F(ApplicationTest, LaunchSetsTheDesignResolutionAndPolicyFromTheFrameSize) {
    struct Row {
        float w, h;
        stage::Letterbox policy;
        float visibleWidth;  // design points
    };
    // With Crop the height decides the scale here: 1920 / 853 is about 2.251 pixels a point, so
    // 1080 pixels show about 479.8 of the 569 points across. With Fit the whole design width stays
    // visible.
    const Row rows[] = {
        {1080, 1920, stage::Letterbox::Crop, 1080 / (1920 / 853.0f)},  // about 479.8
        {1536, 2048, stage::Letterbox::Fit, 569},
        {569, 853, stage::Letterbox::Crop, 569},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::to_string(r.w) + " x " + std::to_string(r.h));
        launch(r.w, r.h);
        stage::View* view = stage::Engine::shared().view();
        ASSERT_EQ(view, GameApplication::sharedGLView());
        EXPECT_EQ(view->letterbox(), r.policy);
        EXPECT_FLOAT_EQ(view->designSize().width, 569);
        EXPECT_FLOAT_EQ(view->designSize().height, 853);
        EXPECT_NEAR(view->visibleSize().width, r.visibleWidth, 0.05);
        // Takes the launch apart again, requests, application and manager, so that the next row
        // launches from the start.
        drainHttp();
        m_app.reset();
        XBPushAndPurchaseManager::destroyInstance();
    }
}

TEST_F(ApplicationTest, LaunchSetsTheEngineDefaultsAndRunsTheFirstSceneWithTheSplash) {
    launch();
    stage::Engine& engine = stage::Engine::shared();
    stage::FileUtils& files = stage::FileUtils::shared();
    EXPECT_EQ(files.searchPaths(),
              (std::vector<std::string>{driver().writablePath() + "Resources/", files.resourceRoot()}));
    EXPECT_FALSE(engine.displayStats());
    EXPECT_DOUBLE_EQ(engine.animationInterval(), 1.0 / 60);
    EXPECT_FALSE(engine.depthTest());
    EXPECT_EQ(engine.projection(), stage::Projection::TwoD);
    EXPECT_TRUE(engine.pvrPremultiplied());
    const stage::Color4F c = engine.clearColor();
    EXPECT_FLOAT_EQ(c.r, 15 / 255.0f);
    EXPECT_FLOAT_EQ(c.g, 32 / 255.0f);
    EXPECT_FLOAT_EQ(c.b, 66 / 255.0f);
    EXPECT_FLOAT_EQ(c.a, 1.0f);
    EXPECT_NE(XBPushAndPurchaseManager::inst, nullptr);
    EXPECT_TRUE(JniThreadSafeHelper::getInst()->isPassRegistered());
    ASSERT_NE(engine.runningScene(), nullptr);
    ASSERT_EQ(engine.runningScene()->children().size(), 1u);
    EXPECT_NE(dynamic_cast<SplashLayer*>(engine.runningScene()->children()[0]), nullptr);
    EXPECT_TRUE(m_app->hasLaunched());
}

TEST_F(ApplicationTest, BackgroundPausesSchedulesRemindersAndPreparesOnlyASettledIdleScene) {
    struct Row {
        const char* name;
        bool hasScene;
        bool transition;
        int netState;
        bool prepared;
    };
    // The scene is prepared when three things hold together: a current scene, no transition and an
    // idle connection. One row meets them all, and the other five each break one of them.
    const Row rows[] = {
        {"splash screen: no current scene", false, false, PlatformGameRole::NET_STATE_IDLE, false},
        {"idle scene", true, false, PlatformGameRole::NET_STATE_IDLE, true},
        {"during a transition", true, true, PlatformGameRole::NET_STATE_IDLE, false},
        {"request in flight", true, false, PlatformGameRole::NET_STATE_WAITING, false},
        {"disconnected", true, false, PlatformGameRole::NET_STATE_CLOSED, false},
        {"connecting", true, false, PlatformGameRole::NET_STATE_NETWORK, false},
    };
    launch();
    CGameData::sharedGameData()->push_on = 1;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        if (r.transition) startTransition();
        scriptScene(r.hasScene, r.netState);
        // The counts below belong to one pause, so those of the launch, the transition and the row
        // before are cleared.
        m_prepared = 0;
        java().clearCalls();
        driver().clearSoundLog();

        m_app->onBackground();
        stage::Engine& engine = stage::Engine::shared();
        EXPECT_TRUE(engine.isPaused());
        EXPECT_FALSE(engine.isAnimating());
        EXPECT_EQ(soundOps("pauseMusic"), 1);
        EXPECT_EQ(soundOps("pauseAllEffects"), 1);
        // A lower bound, because the sample push rows add theirs to the 14 daily ones (two a day
        // for seven days).
        EXPECT_GE(calls("addLocalPush").size(), kDailyPushes);
        EXPECT_EQ(m_prepared, r.prepared ? 1 : 0);

        m_app->onForeground();
        // At 60 frames a second the fade needs 30 frames, so 40 leave it finished before the next
        // row.
        if (r.transition) driver().frames(40);  // the transition ends
    }
}

TEST_F(ApplicationTest, ForegroundResumesCancelsRemindersAndRestoresAnyCurrentScene) {
    struct Row {
        const char* name;
        bool hasScene;
        bool transition;
        int netState;
    };
    // Unlike the way into the background, the current scene alone decides here: a transition or a
    // busy or closed connection does not hold back the restoring.
    const Row rows[] = {
        {"no current scene", false, false, PlatformGameRole::NET_STATE_IDLE},
        {"idle scene", true, false, PlatformGameRole::NET_STATE_IDLE},
        {"during a transition", true, true, PlatformGameRole::NET_STATE_IDLE},
        {"request in flight", true, false, PlatformGameRole::NET_STATE_WAITING},
        {"disconnected", true, false, PlatformGameRole::NET_STATE_CLOSED},
    };
    launch();
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        if (r.transition) startTransition();
        m_app->onBackground();
        scriptScene(r.hasScene, r.netState);
        // Set back after the pause, so that what is counted below comes from onForeground alone.
        m_restored = 0;
        java().clearCalls();
        driver().clearSoundLog();

        m_app->onForeground();
        stage::Engine& engine = stage::Engine::shared();
        EXPECT_FALSE(engine.isPaused());
        EXPECT_TRUE(engine.isAnimating());
        EXPECT_EQ(soundOps("resumeMusic"), 1);
        EXPECT_EQ(soundOps("resumeAllEffects"), 1);
        // Every push row (whatever its type) and the 14 daily ids are cancelled.
        const std::size_t pushRows = XBPushAndPurchaseManager::getInstance()->pushRows()->count();
        EXPECT_EQ(calls("removeLocalPush").size(), pushRows + kDailyPushes);
        EXPECT_EQ(m_restored, r.hasScene ? 1 : 0);
        if (r.transition) driver().frames(40);
    }
}

TEST_F(ApplicationTest, AppDestroyPausesLikeTheBackgroundEndsTheDirectorAndClosesTheActivity) {
    launch();
    CGameData::sharedGameData()->push_on = 1;
    m_app->onBackground();
    // The number of reminders of an ordinary pause, taken as the measure for the exit below. The
    // scripted role comes in after this pause, so m_prepared counts the exit alone.
    const std::size_t pausePushes = calls("addLocalPush").size();
    m_app->onForeground();
    scriptScene(true, PlatformGameRole::NET_STATE_IDLE);
    java().clearCalls();

    PlatformBridge::appDestroy();
    EXPECT_EQ(calls("addLocalPush").size(), pausePushes);  // the same reminders as a pause
    EXPECT_EQ(m_prepared, 1);
    EXPECT_TRUE(stage::Engine::shared().isEnded());
    const auto all = java().calls();
    ASSERT_FALSE(all.empty());
    // The Java call that closes the activity has to come last, after the reminders have been
    // handed over. The signature ()V means no arguments and no result.
    EXPECT_EQ(all.back().method.name, "appDestroy");
    EXPECT_EQ(all.back().method.signature, "()V");
}

TEST_F(ApplicationTest, AppDestroyWithoutTheJavaMethodStillEndsTheDirector) {
    launch();
    // Without the method the call into Java cannot be made; ending the engine must not depend on
    // it.
    java().removeMethod(stage::JniHelper::kHelperClass, "appDestroy", "()V");
    PlatformBridge::appDestroy();
    EXPECT_TRUE(stage::Engine::shared().isEnded());
    EXPECT_TRUE(calls("appDestroy").empty());
}

TEST_F(ApplicationTest, TheApplicationWiresTheSceneBaseAndThePlatformRole) {
    launch();
    // No scene switch has happened: the splash screen is no JQScene.
    EXPECT_FALSE(PlatformGameRole::HasCurrentScene());
    EXPECT_FALSE(PlatformGameRole::IsSettingScene());
    XBPushAndPurchaseManager::getInstance()->AddDBAlarmSetData(XBPushAndPurchaseManager::kRankEmblem, 4);
    EXPECT_TRUE(XBPushAndPurchaseManager::getInstance()->IsSameAlarmRankEmbleData(4));
    EXPECT_FALSE(XBPushAndPurchaseManager::getInstance()->IsSameAlarmRankEmbleData(5));
}

// A text input of the phone-number kind.
class NumberInput : public stage::ImeDelegate {
public:
    // Both questions are answered with yes so that attaching and detaching go through, and the
    // kind 2 returned below is the number the test expects to reach Java.
    bool canAttachWithIme() override { return true; }
    bool canDetachWithIme() override { return true; }
    int keyboardKind() const override { return 2; }
};

TEST_F(ApplicationTest, ATextInputOpensAndClosesTheSoftKeyboardOfTheJavaShell) {
    launch();
    java().clearCalls();
    NumberInput input;
    ASSERT_TRUE(input.attachWithIme());
    ASSERT_EQ(calls("openKeyboard").size(), 1u);
    EXPECT_EQ(calls("openKeyboard")[0].method.cls, stage::JniHelper::kSurfaceViewClass);
    EXPECT_EQ(calls("openKeyboard")[0].method.signature, "(I)V");
    // The argument is the input's keyboardKind, passed as a 32-bit integer to match the (I)V
    // signature.
    EXPECT_EQ(calls("openKeyboard")[0].args, (std::vector<stage::JavaValue>{std::int32_t{2}}));
    EXPECT_TRUE(calls("closeKeyboard").empty());

    ASSERT_TRUE(input.detachWithIme());
    ASSERT_EQ(calls("closeKeyboard").size(), 1u);
    EXPECT_EQ(calls("closeKeyboard")[0].method.signature, "()V");
    EXPECT_EQ(calls("openKeyboard").size(), 1u);
}
