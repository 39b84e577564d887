// The platform SDK's native callback (com.tesselsdk.jni.CTesselSDKJniBack): runs on the SDK's Java thread with
// its three strings copied to native texts for the duration of the call.

#include <jni.h>

#include <string>

#include "CTesselSDK.h"
#include "stage/JniHelper.h"

extern "C" JNIEXPORT void JNICALL Java_com_tesselsdk_jni_CTesselSDKJniBack_nativeTesselSDKCallback(
    JNIEnv* env, jclass, jstring action, jint code, jstring message, jstring data) {
    const std::string a = stage::JniHelper::jstringToUtf8(env, action);
    const std::string m = stage::JniHelper::jstringToUtf8(env, message);
    const std::string d = stage::JniHelper::jstringToUtf8(env, data);
    tesselsdk::CTesselSDK::OnCallback(a, code, m, d);
}
