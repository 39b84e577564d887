#include "PlatformFixture.h"

#include "GameWiring.h"
#include "JniThreadSafeHelper.h"
#include "PlatformBridge.h"
#include "XBPushAndPurchaseManager.h"
#include "ZKSQLiteHelper.h"
#include "CTesselSDK.h"

PlatformFixture::PlatformFixture(AssetSandbox::Root root) : m_sandbox(root), m_own(root == AssetSandbox::Root::Own) {}

PlatformFixture::~PlatformFixture() = default;

void PlatformFixture::SetUp() {
    if (!m_own) start();
}

void PlatformFixture::start() {
    stage::DriverOptions options;
    options.resourceRoot = m_sandbox.resourceRoot();
    m_driver = std::make_unique<stage::TestDriver>(options);
    ZKSQLiteHelper::setDataFolder("");  // the repository lives in the driver's writable folder
    // The product's wiring, with a platform role over it that each suite scripts.
    GameWiring::InstallAll();
    m_platformRole = std::make_unique<ScriptedPlatformRole>();
    PlatformBridge::resetCaches();
    tesselsdk::strloginjson.clear();
    // Engine thread: registers the queue's delivery pass and drops what an earlier test left queued.
    JniThreadSafeHelper* queue = JniThreadSafeHelper::getInst();
    while (queue->pendingCount() > 0) queue->scheduler(0);
}

void PlatformFixture::TearDown() {
    XBPushAndPurchaseManager::destroyInstance();
    m_platformRole.reset();
    PlatformBridge::resetCaches();
    if (m_driver) {
        JniThreadSafeHelper* queue = JniThreadSafeHelper::getInst();
        while (queue->pendingCount() > 0) queue->scheduler(0);
        m_driver.reset();
    }
}

void PlatformFixture::runPass() {
    m_driver->frames(60);
}
