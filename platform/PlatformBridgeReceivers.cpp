// The receivers of PlatformBridge: called on Java threads (and on the platform SDK's thread), they turn the Java
// side's answers into notifications queued for the engine thread. They build their payloads as owned objects,
// never through the engine's autorelease pool, and touch no other engine or game state.

#include "JniThreadSafeHelper.h"
#include "PlatformBridge.h"
#include "SecretRedactor.h"
#include "ZKGameDataManager.h"
#include "ZKHttpHelper.h"
#include "stage/Dict.h"
#include "stage/Log.h"

namespace {
// The JSON text as containers owned by the caller, or null for no text.
stage::Object* parse(const char* json) {
    if (!json) return nullptr;
    return ZKGameDataManager::JsonToDictThreadSafe(ZKHttpHelper::charBufToJson(json));
}

void queue(const char* name, stage::Object* payload) {
    JniThreadSafeHelper::getInst()->addSchedule(name, payload);
}

void queueJson(const char* name, const char* json) {
    queue(name, parse(json));
}

// {"platform": "Android", "user": id}, owned by the caller.
stage::Dict* launchParams(const char* userId) {
    auto* d = new stage::Dict();
    d->setString("platform", "Android");
    d->setString("user", userId ? userId : "");
    return d;
}
}  // namespace

void PlatformBridge::onPurchaseSuccess(const char* json) {
    queueJson("RossaPlusPurchaseSuccess", json);
}

void PlatformBridge::onPurchaseFail(const char* json) {
    queueJson("RossaPlusPurchaseFail", json);
}

void PlatformBridge::onPurchaseTransactionJNI(const char* json) {
    queueJson("RossaPlusPurchaseSaveTrasactionID", json);
}

void PlatformBridge::onLoginSuccess(const char* json) {
    stage::log("PlatformBridge::onLoginSuccess");
    queueJson("RQLoginSuccessNotification", json);
}

void PlatformBridge::onLoginFail(const char* json) {
    queueJson("RQLoginFailNotification", json);
}

void PlatformBridge::onLogout(const char* json) {
    // The platform's report may carry its session data: secrets are masked before the text is logged.
    if (json) stage::log("PlatformBridge::onLogout %s", SecretRedactor::Redact(json).c_str());
    stage::Object* payload = parse(json);
    sendEventFlurry("event_rossapluslogout", false);
    queue("RQLogoutNotification", payload);
}

void PlatformBridge::onLocalNotificationOnRunning(const char* json) {
    queueJson("kLocalPushNotificationOnRunning", json);
    sendEventFlurry("event_launchWithLocalNotification", false);
}

void PlatformBridge::onLocalNotificationAtBackGround(const char* json) {
    queueJson("kLocalPushNotificationAtBackGround", json);
    sendEventFlurry("event_launchWithLocalNotification", false);
}

void PlatformBridge::appLaunchWithKakaoLink(const char* userId) {
    stage::log("appLaunchWithKakaoLink Userid = %s", userId ? userId : "");
    stage::Dict* params = launchParams(userId);
    sendEventFlurry("event_applaunchwithkakaolink", params, false);
    queue("AppLaunchWithKakaoLink", params);
}

void PlatformBridge::appLaunchWithStoryLink(const char* userId) {
    stage::log("appLaunchWithStoryLink Userid = %s", userId ? userId : "");
    stage::Dict* params = launchParams(userId);
    sendEventFlurry("event_applaunchwithstorylink", params, false);
    queue("AppLaunchWithStoryLink", params);
}

void PlatformBridge::recvieFacebookPostingSuccess() {
    stage::log("recvieFacebookPostingSuccess");
    queue("FacebookPostSuccess", nullptr);
}

void PlatformBridge::recvieFacebookPostingFail() {}
