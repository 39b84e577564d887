#include "GameApplication.h"

#include "CrashHandler.h"
#include "GameWiring.h"
#include "JniThreadSafeHelper.h"
#include "PlatformGameRole.h"
#include "SplashLayer.h"
#include "XBPushAndPurchaseManager.h"
#include "stage/Engine.h"
#include "stage/FileUtils.h"
#include "stage/Node.h"
#include "stage/Scene.h"
#include "stage/Sound.h"

namespace {
stage::View* g_glView = nullptr;  // retained
}  // namespace

GameApplication::GameApplication(bool installCrashHandler) {
    if (installCrashHandler) CrashHandler::Install();
}

GameApplication::~GameApplication() = default;

stage::Letterbox GameApplication::ChooseLetterbox(float width, float height) {
    const float ratio = width / height;
    return ratio <= kDesignWidth / kDesignHeight ? stage::Letterbox::Crop : stage::Letterbox::Fit;
}

void GameApplication::setSharedGLView(stage::View* view) {
    if (view) view->retain();
    if (g_glView) g_glView->release();
    g_glView = view;
}

stage::View* GameApplication::sharedGLView() {
    return g_glView;
}

bool GameApplication::onLaunch() {
    stage::Engine& engine = stage::Engine::shared();
    if (g_glView) engine.setView(g_glView);
    // Every role, and the view's keyboard listener, once the view is the engine's.
    GameWiring::InstallAll();

    // Files the patcher and the database helper put under the writable "Resources" win over packaged ones.
    stage::FileUtils& files = stage::FileUtils::shared();
    files.setSearchPaths({files.writablePath() + "Resources", ""});

    // The window size still equals the GL frame size here.
    const stage::Size frame = engine.windowSize();
    if (stage::View* view = engine.view())
        view->setDesignResolution(kDesignWidth, kDesignHeight, ChooseLetterbox(frame.width, frame.height));

    engine.setDisplayStats(false);
    engine.setAnimationInterval(1.0 / 60);
    engine.setDepthTest(false);
    engine.setProjection(stage::Projection::TwoD);
    engine.setPvrPremultiplied(true);
    engine.setClearColor(stage::Color4F{15 / 255.0f, 32 / 255.0f, 66 / 255.0f, 1.0f});

    XBPushAndPurchaseManager::getInstance();
    // The Java-thread queue's delivery pass is registered here, on the engine thread.
    JniThreadSafeHelper::getInst();

    stage::Scene* scene = stage::Scene::create();
    if (SplashLayer* splash = SplashLayer::create()) scene->addChild(splash);
    engine.runWithScene(scene);
    return true;
}

void GameApplication::onBackground() {
    stage::Engine& engine = stage::Engine::shared();
    engine.stopAnimation();
    engine.pause();
    stage::Sound::shared().pauseMusic();
    stage::Sound::shared().pauseAllEffects();

    XBPushAndPurchaseManager::getInstance()->AddLocalNotification();

    // Only a settled, connected and idle scene is prepared (a match search is cancelled, for instance).
    if (!PlatformGameRole::HasCurrentScene()) return;
    if (engine.runningScene() && engine.isRunningSceneTransition()) return;
    if (PlatformGameRole::NetState() != PlatformGameRole::NET_STATE_IDLE) return;
    PlatformGameRole::PrepareBackground();
}

void GameApplication::onForeground() {
    stage::Engine& engine = stage::Engine::shared();
    engine.stopAnimation();
    engine.resume();
    engine.startAnimation();
    stage::Sound::shared().resumeMusic();
    stage::Sound::shared().resumeAllEffects();

    XBPushAndPurchaseManager::getInstance()->RemoveLocalNotification();

    if (PlatformGameRole::HasCurrentScene()) PlatformGameRole::RestoreScene();
}
