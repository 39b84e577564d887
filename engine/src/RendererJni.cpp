// The engine's renderer entry points called by the Java shell on its render thread: one frame per call of
// nativeRender with the real elapsed time, touches in device pixels, the back key, text typed on the keyboard,
// pause and resume. The
// native initialiser of the same class belongs to the application (it creates it).

#include <jni.h>

#include <chrono>
#include <cstdint>
#include <string>

#include "stage/App.h"
#include "stage/Engine.h"
#include "stage/Ime.h"
#include "stage/Keypad.h"
#include "stage/TouchRouter.h"
#include "stage/View.h"

namespace {
using SteadyClock = std::chrono::steady_clock;
SteadyClock::time_point g_lastFrame;
bool g_haveLastFrame = false;

constexpr int kKeycodeBack = 4;  // Android's KEYCODE_BACK

jboolean touch(stage::TouchPhase phase, jint id, jfloat x, jfloat y) {
    stage::View* view = stage::Engine::shared().view();
    if (!view) return JNI_FALSE;
    int ids[1] = {id};
    float xs[1] = {x};
    float ys[1] = {y};
    return view->handleTouches(static_cast<int>(phase), 1, ids, xs, ys) ? JNI_TRUE : JNI_FALSE;
}
}  // namespace

extern "C" {

JNIEXPORT void JNICALL Java_org_stage_lib_StageRenderer_nativeRender(JNIEnv*, jclass) {
    const SteadyClock::time_point now = SteadyClock::now();
    std::int64_t dt = stage::Engine::kFrameMicros;
    if (g_haveLastFrame) dt = std::chrono::duration_cast<std::chrono::microseconds>(now - g_lastFrame).count();
    if (dt < 0) dt = 0;
    g_lastFrame = now;
    g_haveLastFrame = true;
    stage::Engine::shared().frame(dt);
}

JNIEXPORT jboolean JNICALL Java_org_stage_lib_StageRenderer_nativeTouchesBegin(JNIEnv*, jclass, jint id, jfloat x,
                                                                               jfloat y) {
    return touch(stage::TouchPhase::Began, id, x, y);
}

JNIEXPORT jboolean JNICALL Java_org_stage_lib_StageRenderer_nativeTouchesMove(JNIEnv*, jclass, jint id, jfloat x,
                                                                              jfloat y) {
    return touch(stage::TouchPhase::Moved, id, x, y);
}

JNIEXPORT jboolean JNICALL Java_org_stage_lib_StageRenderer_nativeTouchesEnd(JNIEnv*, jclass, jint id, jfloat x,
                                                                             jfloat y) {
    return touch(stage::TouchPhase::Ended, id, x, y);
}

JNIEXPORT jboolean JNICALL Java_org_stage_lib_StageRenderer_nativeTouchesCancel(JNIEnv*, jclass, jint id, jfloat x,
                                                                                jfloat y) {
    return touch(stage::TouchPhase::Cancelled, id, x, y);
}

JNIEXPORT jboolean JNICALL Java_org_stage_lib_StageRenderer_nativeKeyDown(JNIEnv*, jclass, jint keyCode) {
    if (keyCode != kKeycodeBack) return JNI_FALSE;
    return stage::Keypad::shared().backPressed() ? JNI_TRUE : JNI_FALSE;
}

// Text the keyboard typed, for the text field that holds it; false when none does.
JNIEXPORT jboolean JNICALL Java_org_stage_lib_StageRenderer_nativeInsertText(JNIEnv* env, jclass, jstring text) {
    if (!text) return JNI_FALSE;
    const char* chars = env->GetStringUTFChars(text, nullptr);
    if (!chars) return JNI_FALSE;
    const std::string typed(chars);
    env->ReleaseStringUTFChars(text, chars);
    return stage::Ime::shared().insertText(typed) ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT void JNICALL Java_org_stage_lib_StageRenderer_nativeOnPause(JNIEnv*, jclass) {
    if (stage::App* app = stage::App::shared()) app->onBackground();
}

JNIEXPORT void JNICALL Java_org_stage_lib_StageRenderer_nativeOnResume(JNIEnv*, jclass) {
    // The pause itself is not a frame: the first frame after it gets no catch-up time.
    g_haveLastFrame = false;
    if (stage::App* app = stage::App::shared()) app->onForeground();
}

}  // extern "C"
