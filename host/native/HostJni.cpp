// The desktop host's own entry points into the game it runs: the screen watch installed once the application has
// launched, screenshots and the picture folder, where a named node is, whether the scene has settled, the host's
// frames and clock, its text field commands and its window's pixels. Built into the host's libgame.so only; the
// product's library has none of them. Render thread (the engine thread).

#include <jni.h>

#include <cstdint>
#include <string>
#include <vector>

#include "ScreenWatch.h"
#include "stage/Canvas.h"
#include "stage/Clock.h"
#include "stage/Engine.h"
#include "stage/Ime.h"
#include "stage/Log.h"
#include "stage/TextureStore.h"

extern "C" {

// After the renderer's first native initialiser: the watch follows the scenes the launch started.
JNIEXPORT void JNICALL Java_org_game_host_HostWatch_nativeInstall(JNIEnv*, jclass) {
    ScreenWatch::Install();
}

// The host's screenshots: a PNG of the running scene now, and a folder for a picture after every scene switch and
// every popup that opens. Render thread (the engine thread).
JNIEXPORT jboolean JNICALL Java_org_stage_lib_StageRenderer_nativeShot(JNIEnv* env, jclass, jstring file) {
    const char* path = file ? env->GetStringUTFChars(file, nullptr) : nullptr;
    const bool ok = path && ScreenWatch::SaveShot(path);
    if (path) env->ReleaseStringUTFChars(file, path);
    return ok ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT void JNICALL Java_org_stage_lib_StageRenderer_nativeSetShotFolder(JNIEnv* env, jclass, jstring folder) {
    const char* path = folder ? env->GetStringUTFChars(folder, nullptr) : nullptr;
    ScreenWatch::SetShotFolder(path ? path : "");
    if (path) env->ReleaseStringUTFChars(folder, path);
}

// The host's "names off" / "names on": placeholder panels without or with their names, in every later frame.
JNIEXPORT void JNICALL Java_org_stage_lib_StageRenderer_nativeSetPlaceholderNames(JNIEnv*, jclass, jboolean on) {
    stage::Canvas::setPlaceholderNames(on == JNI_TRUE);
}

// The host's driving: whether the running scene has settled, where a named node is, design points to device pixels
// and the scene ids (see ScreenWatch). Render thread (the engine thread); they only read.
JNIEXPORT jstring JNICALL Java_org_game_host_HostWatch_nativeSettledScene(JNIEnv* env, jclass) {
    return env->NewStringUTF(ScreenWatch::SettledScene().c_str());
}

JNIEXPORT jstring JNICALL Java_org_game_host_HostWatch_nativeLocate(JNIEnv* env, jclass, jstring name, jint nth) {
    const char* text = name ? env->GetStringUTFChars(name, nullptr) : nullptr;
    const std::string where = ScreenWatch::Locate(text ? text : "", nth);
    if (text) env->ReleaseStringUTFChars(name, text);
    return env->NewStringUTF(where.c_str());
}

JNIEXPORT jfloatArray JNICALL Java_org_game_host_HostWatch_nativeToDevice(JNIEnv* env, jclass, jfloat x, jfloat y) {
    float device[2];
    if (!ScreenWatch::ToDevice(x, y, device[0], device[1])) return nullptr;
    jfloatArray out = env->NewFloatArray(2);
    if (out) env->SetFloatArrayRegion(out, 0, 2, device);
    return out;
}

// The host's --clock: the wall clock starts at that second and moves on with the engine's frames (the clock the
// suites' driver keeps), so the times the screens show do not depend on when the host runs.
JNIEXPORT void JNICALL Java_org_game_host_HostWatch_nativeSetClock(JNIEnv*, jclass, jlong epochSeconds) {
    stage::Clock::useTestClock(static_cast<std::int64_t>(epochSeconds) * 1000000 - stage::Clock::engineMicros());
    const std::tm t = stage::Clock::localTime();
    stage::log("wall clock %04d-%02d-%02d %02d:%02d:%02d, moving on with the frames", t.tm_year + 1900, t.tm_mon + 1,
               t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec);
}

JNIEXPORT jstring JNICALL Java_org_game_host_HostWatch_nativeScenes(JNIEnv* env, jclass) {
    return env->NewStringUTF(ScreenWatch::SceneList().c_str());
}

JNIEXPORT jstring JNICALL Java_org_game_host_HostWatch_nativeNodes(JNIEnv* env, jclass, jstring word, jboolean all) {
    const char* text = word ? env->GetStringUTFChars(word, nullptr) : nullptr;
    const std::string lines = ScreenWatch::Nodes(text ? text : "", all == JNI_TRUE);
    if (text) env->ReleaseStringUTFChars(word, text);
    return env->NewStringUTF(lines.c_str());
}

JNIEXPORT jstring JNICALL Java_org_game_host_HostWatch_nativeTapPoint(JNIEnv* env, jclass, jstring name, jint nth,
                                                                      jboolean touches) {
    const char* text = name ? env->GetStringUTFChars(name, nullptr) : nullptr;
    const std::string where = ScreenWatch::TapPoint(text ? text : "", nth, touches == JNI_TRUE);
    if (text) env->ReleaseStringUTFChars(name, text);
    return env->NewStringUTF(where.c_str());
}

JNIEXPORT jlong JNICALL Java_org_game_host_HostWatch_nativeLook(JNIEnv*, jclass) {
    return static_cast<jlong>(ScreenWatch::Look());
}

JNIEXPORT jboolean JNICALL Java_org_game_host_HostWatch_nativeKnowsScene(JNIEnv* env, jclass, jstring word) {
    const char* text = word ? env->GetStringUTFChars(word, nullptr) : nullptr;
    const bool known = text && ScreenWatch::KnowsScene(text);
    if (text) env->ReleaseStringUTFChars(word, text);
    return known ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT jlong JNICALL Java_org_game_host_HostWatch_nativeSceneFrames(JNIEnv*, jclass) {
    return static_cast<jlong>(ScreenWatch::SceneFrames());
}

JNIEXPORT jboolean JNICALL Java_org_game_host_HostWatch_nativeNetworkBusy(JNIEnv*, jclass) {
    return ScreenWatch::NetworkBusy() ? JNI_TRUE : JNI_FALSE;
}

// The host's frames: one of exactly a sixtieth of a second, whatever time has passed, so a run drawn as fast as the
// frames compute (--fast) goes through the same frames as one at sixty a second, and a late frame changes nothing the
// game draws from the time (the match's tick, a panel that closes by the clock).
JNIEXPORT void JNICALL Java_org_game_host_HostWatch_nativeFrame(JNIEnv*, jclass) {
    stage::Engine::shared().frame(stage::Engine::kFrameMicros);
}

// The host's "text WORD": the text field holding the keyboard emptied with its own delete key, then WORD typed, so
// a pre-filled field ends holding WORD alone. False when no field holds the keyboard or the word was not taken.
JNIEXPORT jboolean JNICALL Java_org_game_host_HostWatch_nativeReplaceText(JNIEnv* env, jclass, jstring word) {
    stage::Ime& ime = stage::Ime::shared();
    stage::ImeDelegate* field = ime.attached();
    if (!word || !field) return JNI_FALSE;
    // A field that refuses its delete key would never empty: stop once a delete changes nothing.
    for (std::string held = field->contentText(); !held.empty(); held = field->contentText()) {
        ime.deleteBackward();
        if (ime.attached() != field || field->contentText() == held) break;
    }
    const char* chars = env->GetStringUTFChars(word, nullptr);
    if (!chars) return JNI_FALSE;
    const std::string typed(chars);
    env->ReleaseStringUTFChars(word, chars);
    return ime.attached() == field && ime.insertText(typed) ? JNI_TRUE : JNI_FALSE;
}

// The host's window: the running scene drawn as a shot draws it, into the window's 0xRRGGBB pixels; false when
// no scene runs or the array is not of the design size.
JNIEXPORT jboolean JNICALL Java_org_game_host_HostWatch_nativeFramePixels(JNIEnv* env, jclass, jintArray rgb) {
    static std::vector<std::uint32_t> pixels;
    if (!rgb || !ScreenWatch::DrawPixels(pixels)) return JNI_FALSE;
    if (env->GetArrayLength(rgb) != static_cast<jsize>(pixels.size())) return JNI_FALSE;
    env->SetIntArrayRegion(rgb, 0, static_cast<jsize>(pixels.size()), reinterpret_cast<const jint*>(pixels.data()));
    return JNI_TRUE;
}

JNIEXPORT jstring JNICALL Java_org_game_host_HostWatch_nativeSceneName(JNIEnv* env, jclass) {
    return env->NewStringUTF(ScreenWatch::SceneName().c_str());
}

// The window's keyboard: the delete key for the text field holding the keyboard; false when none holds it.
JNIEXPORT jboolean JNICALL Java_org_game_host_HostWatch_nativeDeleteBackward(JNIEnv*, jclass) {
    return stage::Ime::shared().deleteBackward() ? JNI_TRUE : JNI_FALSE;
}

// The host's quiet log: pictures the assets lack get no line each (not quiet: one each, as they are first asked
// for); the names of all of them, one a line, for the summary at the end.
// Quiet, the log leaves out the texture cache's listing as a loading screen goes too (each cached texture and their
// count): the lines are still written to the engine's log, only not copied to stderr.
JNIEXPORT void JNICALL Java_org_game_host_HostWatch_nativeSetQuietLog(JNIEnv*, jclass, jboolean quiet) {
    stage::TextureStore::shared().setPlaceholderLines(quiet != JNI_TRUE);
    if (quiet == JNI_TRUE)
        stage::LogCapture::shared().setEchoMuted({{"texture: \"", ""}, {"texture: ", " textures"}});
    else
        stage::LogCapture::shared().setEchoMuted({});
}

JNIEXPORT jstring JNICALL Java_org_game_host_HostWatch_nativeMissingPictures(JNIEnv* env, jclass) {
    std::string names;
    for (const std::string& name : stage::TextureStore::shared().placeholderNames()) names += name + "\n";
    return env->NewStringUTF(names.c_str());
}

}  // extern "C"
