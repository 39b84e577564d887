// Native methods through which the Java side reports results: the portal listener's store and login callbacks
// and the engine helper's push, link, posting, availability and toast callbacks. Each copies its Java string to
// native text for the duration of the call and runs the receiver on the calling Java thread.

#include <jni.h>

#include <string>

#include "JniThreadSafeHelper.h"
#include "PlatformBridge.h"
#include "stage/Dict.h"
#include "stage/JniHelper.h"

namespace {
using Receiver = void (*)(const char*);

void forward(JNIEnv* env, jstring text, Receiver receiver) {
    if (!text) {
        receiver(nullptr);
        return;
    }
    const std::string s = stage::JniHelper::jstringToUtf8(env, text);
    receiver(s.c_str());
}

// Queues `name` with {"value": text}.
void queueValue(const char* name, std::string value) {
    auto* d = new stage::Dict();
    d->setString("value", std::move(value));
    JniThreadSafeHelper::getInst()->addSchedule(name, d);
}
}  // namespace

extern "C" {

// ---- com.peldan.jq.zn512.IKDListenerForVelmora ----

JNIEXPORT void JNICALL Java_com_peldan_jq_zn512_IKDListenerForVelmora_purchaseSuccessJNI(JNIEnv* env, jclass,
                                                                                         jstring json) {
    forward(env, json, &PlatformBridge::onPurchaseSuccess);
}

JNIEXPORT void JNICALL Java_com_peldan_jq_zn512_IKDListenerForVelmora_purchaseFailJNI(JNIEnv* env, jclass,
                                                                                      jstring json) {
    forward(env, json, &PlatformBridge::onPurchaseFail);
}

JNIEXPORT void JNICALL Java_com_peldan_jq_zn512_IKDListenerForVelmora_loginSuccessJNI(JNIEnv* env, jclass,
                                                                                      jstring json) {
    forward(env, json, &PlatformBridge::onLoginSuccess);
}

JNIEXPORT void JNICALL Java_com_peldan_jq_zn512_IKDListenerForVelmora_loginFailJNI(JNIEnv* env, jclass, jstring json) {
    forward(env, json, &PlatformBridge::onLoginFail);
}

JNIEXPORT void JNICALL Java_com_peldan_jq_zn512_IKDListenerForVelmora_logoutJNI(JNIEnv* env, jclass, jstring json) {
    forward(env, json, &PlatformBridge::onLogout);
}

// ---- the engine's helper class ----

JNIEXPORT void JNICALL Java_org_stage_lib_StageHelper_nativeOnLocalNotificationOnRunning(JNIEnv* env, jclass,
                                                                                         jstring json) {
    forward(env, json, &PlatformBridge::onLocalNotificationOnRunning);
}

JNIEXPORT void JNICALL Java_org_stage_lib_StageHelper_nativeOnLocalNotificationAtBackGround(JNIEnv* env, jclass,
                                                                                            jstring json) {
    forward(env, json, &PlatformBridge::onLocalNotificationAtBackGround);
}

JNIEXPORT void JNICALL Java_org_stage_lib_StageHelper_nativeAppLaunchWithKakaoLink(JNIEnv* env, jclass,
                                                                                   jstring userId) {
    forward(env, userId, &PlatformBridge::appLaunchWithKakaoLink);
}

JNIEXPORT void JNICALL Java_org_stage_lib_StageHelper_nativeAppLaunchWithStoryLink(JNIEnv* env, jclass,
                                                                                   jstring userId) {
    forward(env, userId, &PlatformBridge::appLaunchWithStoryLink);
}

JNIEXPORT void JNICALL Java_org_stage_lib_StageHelper_nativeRecvieFacebookPostingSuccess(JNIEnv*, jclass) {
    PlatformBridge::recvieFacebookPostingSuccess();
}

JNIEXPORT void JNICALL Java_org_stage_lib_StageHelper_nativeRecvieFacebookPostingFail(JNIEnv*, jclass) {
    PlatformBridge::recvieFacebookPostingFail();
}

JNIEXPORT void JNICALL Java_org_stage_lib_StageHelper_nativeIsKakaoAvailable(JNIEnv* env, jclass, jstring text) {
    queueValue("IsKakaoAvailable", stage::JniHelper::jstringToUtf8(env, text));
}

JNIEXPORT void JNICALL Java_org_stage_lib_StageHelper_nativeIsStoryAvailable(JNIEnv* env, jclass, jstring text) {
    queueValue("IsStoryAvailable", stage::JniHelper::jstringToUtf8(env, text));
}

JNIEXPORT void JNICALL Java_org_stage_lib_StageHelper_nativeShowToast(JNIEnv*, jclass, jint value) {
    queueValue("showtoastnotification", std::to_string(value));
}

}  // extern "C"
