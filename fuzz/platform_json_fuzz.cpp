// The JSON that the Java shell hands to native code on hostile text: the platform SDK's callback (action, result
// code and data: the login document built from it, logout, purchase results) and the bridge's receivers (purchase,
// login, logout, local notification, launch links), each turning the text into the payload of a notification
// queued for the engine thread; one delivery pass then hands them to the game's observers.
// Input: byte 0 the entry (modulo 11; 0 is the SDK callback), byte 1 the SDK callback's action (high four bits)
// and result code (low four bits), then the text.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzGame.h"
#include "CTesselSDK.h"
#include "JniThreadSafeHelper.h"
#include "PlatformBridge.h"
#include "XBPushAndPurchaseManager.h"
#include "stage/Layer.h"
#include "stage/Log.h"
#include "stage/Scene.h"
#include "stage/TestDriver.h"

namespace {

using tesselsdk::CTesselSDK;
using K = tesselsdk::CTesselSDKConstants;

const char* const kActions[] = {K::INIT,           K::LOGIN,          K::BUY_FLOW, K::PAYMENT,
                                K::SWITCH_ACCOUNT, K::ANTI_ADDICTION, K::EXIT,     ""};
const int kCodes[] = {CTesselSDK::kSuccess,
                      CTesselSDK::kIgnored1,
                      CTesselSDK::kFail,
                      CTesselSDK::kPayCancel,
                      CTesselSDK::kCancel,
                      CTesselSDK::kNetworkError,
                      CTesselSDK::kIgnored2,
                      CTesselSDK::kSwitchLogout,
                      CTesselSDK::kSwitchKeep,
                      CTesselSDK::kAntiAddiction1,
                      CTesselSDK::kAntiAddiction2,
                      CTesselSDK::kAntiAddiction3,
                      0,
                      -1};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static stage::TestDriver* driver = [] {
        auto* d = fuzz_game::Start();
        stage::Scene* scene = stage::Scene::create();
        scene->addChild(stage::Layer::create());
        d->runScene(scene);
        d->frames(1);
        XBPushAndPurchaseManager::getInstance()->AddLocalNotification();
        return d;
    }();
    fuzz_game::ForgetRecords(driver);
    if (size < 2) return 0;
    stage::LogCapture::shared().clear();
    const std::string text(reinterpret_cast<const char*>(data) + 2, size - 2);
    const char* json = text.c_str();
    switch (data[0] % 11) {
        case 0: {
            const char* action = kActions[(data[1] >> 4) % (sizeof kActions / sizeof kActions[0])];
            const int code = kCodes[(data[1] & 15) % (sizeof kCodes / sizeof kCodes[0])];
            // A successful exit ends the engine, and with it the run.
            if (std::string(action) == K::EXIT && code == CTesselSDK::kSuccess) return 0;
            CTesselSDK::OnCallback(action, code, "", text);
            break;
        }
        case 1:
            PlatformBridge::onPurchaseSuccess(json);
            break;
        case 2:
            PlatformBridge::onPurchaseFail(json);
            break;
        case 3:
            PlatformBridge::onPurchaseTransactionJNI(json);
            break;
        case 4:
            PlatformBridge::onLoginSuccess(json);
            break;
        case 5:
            PlatformBridge::onLoginFail(json);
            break;
        case 6:
            PlatformBridge::onLogout(json);
            break;
        case 7:
            PlatformBridge::onLocalNotificationOnRunning(json);
            break;
        case 8:
            PlatformBridge::onLocalNotificationAtBackGround(json);
            break;
        case 9:
            PlatformBridge::appLaunchWithKakaoLink(json);
            break;
        default:
            PlatformBridge::appLaunchWithStoryLink(json);
            break;
    }
    JniThreadSafeHelper::getInst()->scheduler(0);
    driver->frames(1);
    return 0;
}
