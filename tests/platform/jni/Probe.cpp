// The JNI suite's probe: a small library loaded next to libgame.so (and sharing its singletons) that lets the
// Java test program drive engine frames, observe notifications, read engine and platform state and run the
// platform operations, so that every check is made from Java against the real library.

#include <jni.h>
#include <json/json.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "CGameData.h"
#include "CTesselSDK.h"
#include "CrashHandler.h"
#include "JniThreadSafeHelper.h"
#include "PlatformBridge.h"
#include "ScriptedPlatformRole.h"
#include "ZKGameDataManager.h"
#include "stage/App.h"
#include "stage/Dict.h"
#include "stage/Engine.h"
#include "stage/FileUtils.h"
#include "stage/JniHelper.h"
#include "stage/NotificationCenter.h"
#include "stage/Thread.h"
#include "stage/View.h"

// Gives a Java test program entry points that step engine frames, register observers, read state
// by key and run platform operations by name. Observer callbacks and the scripted platform role
// turn what reaches them into text lines in a shared list guarded by a mutex, and Java empties
// that list in one call. State and operation results go back directly as strings. An observer has
// to be registered before the event it should see is delivered, so the usual order is observe,
// act, run frames, take the lines. JNI_OnLoad is declared here so that one entry point can call it
// directly.
extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void* reserved);

namespace {
// Guards g_deliveries, because a line may be appended on one thread and taken on another.
std::mutex g_mutex;
// The payload is the last field because JSON may itself contain "|": a reader should split off the
// first three fields and keep the rest whole.
std::vector<std::string> g_deliveries;  // "name|engine thread 1/0|frame|payload JSON"
// Created by the first observe call and shared by every later one, so deliveries are told apart by
// the name in the line, not by the target.
stage::Object* g_target = nullptr;      // the observers' target

// Takes the finished line, so the lock covers only the append and no formatting happens under it.
void record(const std::string& line) {
    std::lock_guard<std::mutex> lock(g_mutex);
    g_deliveries.push_back(line);
}

// Must be called inside the callback, since it describes the moment of delivery. On the engine
// thread at frame 61 it gives "1|61".
std::string where() {
    return std::string(stage::isEngineThread() ? "1" : "0") + "|" +
           std::to_string(stage::Engine::shared().frameCount());
}

// Booleans and narrower integers widen to long long, so true reads "1" and false "0" in the
// results.
std::string num(long long v) {
    return std::to_string(v);
}

// Compact JSON with UTF-8 kept as is, so the suite can compare texts beyond ASCII.
std::string json(stage::Object* payload) {
    Json::StreamWriterBuilder w;
    // An empty indentation puts the whole document on one line, which keeps one delivery equal to
    // one line.
    w["indentation"] = "";
    w["emitUTF8"] = true;
    return Json::writeString(w, ZKGameDataManager::DictToJson(payload));
}

// The operations the suite runs, each with fixed arguments; the result as text.
struct Op {
    // Matched by exact, case-sensitive comparison in the op entry point.
    const char* name;
    // Operations without a result return an empty string, which Java can tell apart from the "?no
    // such op" answer to an unknown name.
    std::function<std::string()> run;
};

const std::vector<Op>& ops() {
    // Built on the first call and kept for the life of the library. The lambdas capture nothing,
    // so each run asks for the bridge singleton anew instead of holding an old pointer.
    static const std::vector<Op> table = {
        {"netConnect", [] { return num(PlatformBridge::shared()->netConnect()); }},
        {"getPhoneNumber", [] { return PlatformBridge::shared()->getPhoneNumber(); }},
        {"getDeviceName", [] { return PlatformBridge::shared()->getDeviceName(); }},
        {"getUUID", [] { return PlatformBridge::shared()->getUUID(); }},
        {"getUDID", [] { return PlatformBridge::shared()->getUDID(); }},
        {"getBuildVersion", [] { return PlatformBridge::shared()->getBuildVersion(); }},
        {"openUrl",
         [] {
             PlatformBridge::shared()->openUrl("http://x/?a=1");
             return std::string();
         }},
        {"getFreeDiskSpace", [] { return num(PlatformBridge::shared()->getFreeDiskSpace()); }},
        {"getFreeMemorySpace", [] { return num(PlatformBridge::shared()->getFreeMemorySpace()); }},
        {"getKeyPadHeight", [] { return num(PlatformBridge::shared()->getKeyPadHeight()); }},
        {"createDirectoryInPath", [] { return num(PlatformBridge::shared()->createDirectoryInPath("/tmp/x", true)); }},
        {"getWritablePath", [] { return PlatformBridge::shared()->getWritablePath(); }},
        {"addLocalPush",
         [] {
             // The text holds a four-byte and a three-byte UTF-8 sequence. JNI's modified UTF-8
             // writes four-byte characters differently from standard UTF-8, so this argument shows
             // whether the conversion on the way to Java handles them.
             PlatformBridge::addLocalPush(5003, 3600, "Come back \xF0\x9F\x98\x80 \xEA\xB0\x80");
             return std::string();
         }},
        {"removeLocalPush",
         [] {
             PlatformBridge::removeLocalPush(5003);
             return std::string();
         }},
        {"setZoneID",
         [] {
             PlatformBridge::setZoneID(7);
             return std::string();
         }},
        {"isKakaoAvailable",
         [] {
             PlatformBridge::isKakaoAvailable();
             return std::string();
         }},
        {"isStoryAvailable",
         [] {
             PlatformBridge::isStoryAvailable();
             return std::string();
         }},
        {"sendKakaoLink",
         [] {
             PlatformBridge::sendKakaoLink("t1", "user 2", "t3", "t4");
             return std::string();
         }},
        {"sendStoryLink",
         [] {
             PlatformBridge::sendStoryLink("s1", "s2", "s3", "s4", "s5", "s6", "s7");
             return std::string();
         }},
        {"sendFacebookPosting",
         [] {
             PlatformBridge::sendFacebookPosting("f1", "f2", "f3", "f4", "f5", "f6", "f7", "f8");
             return std::string();
         }},
        {"sendEventFlurry",
         [] {
             PlatformBridge::sendEventFlurry("event_a", true);
             return std::string();
         }},
        {"sendEventDictFlurry",
         [] {
             // The Ref adopts the reference that new created and releases it when the lambda ends,
             // so the dictionary stays alive for the whole call below.
             stage::Ref<stage::Dict> d = stage::Ref<stage::Dict>::adopt(new stage::Dict());
             d->setString("k", "v");
             PlatformBridge::sendEventFlurry("event_b", d.get(), false);
             return std::string();
         }},
        {"openCustomerCenter",
         [] {
             PlatformBridge::openCustomerCenter();
             return std::string();
         }},
        {"restorePurchaseItem",
         [] {
             PlatformBridge::restorePurchaseItem("r");
             return std::string();
         }},
        {"openBBS",
         [] {
             PlatformBridge::openBBS("a", "b");
             return std::string();
         }},
        {"runPurchase",
         [] {
             PlatformBridge::runPurchase("jq.dia.100", "1 Diamonds", 3300, 1, "98765");
             return std::string();
         }},
        {"doReportRoleInfo",
         [] {
             // The five texts are matched by position, so their order has to follow the order of
             // the fields in the parameter type.
             tesselsdk::CTesselSDK::doReportRoleInfo({"4711", "Harbour FC", "2", "Zone Two", "12"});
             return std::string();
         }},
        {"currentChannelId", [] { return num(tesselsdk::CTesselSDK::currentChannelId()); }},
        {"hasDestory", [] { return num(tesselsdk::CTesselSDK::hasDestory()); }},
        {"doLogin",
         [] {
             tesselsdk::CTesselSDK::doLogin();
             return std::string();
         }},
        {"dataFolder", [] { return PlatformBridge::getDataFolderPath(); }},
        {"appDestroy",
         [] {
             PlatformBridge::appDestroy();
             return std::string();
         }},
        // A native thread reaches Java (attached on demand) and exits (detached by its thread key).
        {"nativeThreadCall",
         [] {
             std::thread t([] { PlatformBridge::sendEventFlurry("event_native_thread", false); });
             // Joining makes both the Java call and the thread's exit complete before the
             // operation answers, so Java can check the effects at once.
             t.join();
             return std::string();
         }},
    };
    return table;
}

// The result is handled as a local reference: takeDeliveries deletes it after storing it, the
// other callers return it to Java.
jstring jstr(JNIEnv* env, const std::string& s) {
    return stage::JniHelper::newString(env, s);
}

std::string letterbox(stage::Letterbox l) {
    // Any value other than Crop reads as "Fit", so a further letterbox mode would need its own
    // case here.
    return l == stage::Letterbox::Crop ? "Crop" : "Fit";
}

std::string size(stage::Size s) {
    char b[64];
    // %g drops trailing zeros, so 960 by 640 reads "960x640" and not "960.000000x640.000000".
    std::snprintf(b, sizeof b, "%gx%g", s.width, s.height);
    return b;
}
}  // namespace

extern "C" {

// Runs JNI_OnLoad once more on the calling thread, with the VM taken from that thread's env, and
// returns the JNI version it reports. Whatever the load code sets up is therefore repeated on each
// call.
JNIEXPORT jint JNICALL Java_org_game_jnitest_Probe_onLoadVersion(JNIEnv* env, jclass) {
    JavaVM* vm = nullptr;
    env->GetJavaVM(&vm);
    return JNI_OnLoad(vm, nullptr);
}

JNIEXPORT void JNICALL Java_org_game_jnitest_Probe_frames(JNIEnv*, jclass, jint n) {
    // Each frame gets the same fixed time step, so engine time depends on n and not on the clock.
    // Zero or a negative n runs nothing. The frames run on the thread that made the Java call.
    for (int i = 0; i < n; ++i) stage::Engine::shared().frame(stage::Engine::kFrameMicros);
}

JNIEXPORT void JNICALL Java_org_game_jnitest_Probe_observe(JNIEnv* env, jclass, jstring jname) {
    if (!g_target) {
        g_target = new stage::Object();
        g_target->markStatic();
    }
    // Converted to a std::string first because the callback outlives this call, while jname is a
    // local reference that ends with it. The lambda keeps its own copy.
    const std::string name = stage::JniHelper::jstringToUtf8(env, jname);
    stage::NotificationCenter::shared().addObserver(
        g_target,
        [name](stage::Object* payload) {
            // A null payload leaves the last field empty, as in "A|1|61|". A payload that converts
            // to JSON null gives "A|1|61|null", so the two cases stay distinct.
            record(name + "|" + where() + "|" + (payload ? json(payload) : std::string()));
        },
        name);
}

JNIEXPORT jobjectArray JNICALL Java_org_game_jnitest_Probe_takeDeliveries(JNIEnv* env, jclass) {
    std::vector<std::string> lines;
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        // The swap empties the shared list in one step, so each line is handed out once, and the
        // JNI calls below run without the lock.
        lines.swap(g_deliveries);
    }
    jclass stringClass = env->FindClass("java/lang/String");
    jobjectArray out = env->NewObjectArray(static_cast<jsize>(lines.size()), stringClass, nullptr);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        jstring s = jstr(env, lines[i]);
        env->SetObjectArrayElement(out, static_cast<jsize>(i), s);
        // The array holds its own reference to the string. Dropping the local one each round keeps
        // the number of local references constant however many lines there are.
        env->DeleteLocalRef(s);
    }
    env->DeleteLocalRef(stringClass);
    return out;
}

// The platform role's network-error popup, recorded, and its settings-scene test, scripted: each call puts a
// fresh script over the product's role.
JNIEXPORT void JNICALL Java_org_game_jnitest_Probe_seams(JNIEnv*, jclass, jboolean settingsScene) {
    // Static, so the script stays in place after the call returns and until the next call replaces
    // it.
    static std::unique_ptr<ScriptedPlatformRole> script;
    // Destroys the old script before the new one is constructed. A plain assignment would
    // construct first and destroy afterwards, so the old destructor would run with the new script
    // already in place.
    script.reset();
    script = std::make_unique<ScriptedPlatformRole>();
    // Ends with "|" to give the line the same four fields as an observed notification, with an
    // empty payload.
    script->showPopupNetError = [] { record("seam:ShowPopupNetError|" + where() + "|"); };
    const bool onSettings = settingsScene == JNI_TRUE;
    // Captures a plain bool by value because the lambda is called after this entry point has
    // returned.
    script->isSettingScene = [onSettings] { return onSettings; };
}

JNIEXPORT void JNICALL Java_org_game_jnitest_Probe_setTouchLock(JNIEnv*, jclass, jboolean on) {
    // Does nothing when there is no game data; the "touchLock" key of state then reads as an empty
    // string.
    if (CGameData* gd = CGameData::sharedGameData()) gd->SetTouchLock(on == JNI_TRUE);
}

JNIEXPORT void JNICALL Java_org_game_jnitest_Probe_markClearColor(JNIEnv*, jclass) {
    // After this the "clear" key of state reads "255,0,255,255" as long as nothing else sets the
    // colour.
    stage::Engine::shared().setClearColor(stage::Color4F{1, 0, 1, 1});
}

// Returns one value as text. An empty string can mean that the view or game data behind the key
// does not exist, while "?" means an unknown key. For "fps" the added 0.5 rounds to the nearest
// whole number: an interval of 1/60 gives about 60.5, cut to 60, where plain truncation could give
// 59.
JNIEXPORT jstring JNICALL Java_org_game_jnitest_Probe_state(JNIEnv* env, jclass, jstring jkey) {
    const std::string key = stage::JniHelper::jstringToUtf8(env, jkey);
    stage::Engine& engine = stage::Engine::shared();
    stage::View* view = engine.view();
    std::string v;
    if (key == "frame")
        v = view ? size(view->frameSize()) : "";
    else if (key == "design")
        v = view ? size(view->designSize()) : "";
    else if (key == "letterbox")
        v = view ? letterbox(view->letterbox()) : "";
    else if (key == "app")
        v = num(reinterpret_cast<long long>(stage::App::shared()));
    else if (key == "launched")
        v = stage::App::shared() && stage::App::shared()->hasLaunched() ? "1" : "0";
    else if (key == "clear") {
        char b[64];
        const stage::Color4F c = engine.clearColor();
        // Scales each component from the 0 to 1 range to 0 to 255 and prints it without decimals,
        // so 0.5 is compared as a whole number.
        std::snprintf(b, sizeof b, "%.0f,%.0f,%.0f,%.0f", c.r * 255, c.g * 255, c.b * 255, c.a * 255);
        v = b;
    } else if (key == "fps")
        v = num(static_cast<long long>(1.0 / engine.animationInterval() + 0.5));
    else if (key == "paths") {
        // Keeps the search order and ends every path with ";", the last one included: two paths
        // read "a;b;".
        for (const std::string& p : stage::FileUtils::shared().searchPaths()) v += p + ";";
    } else if (key == "writable")
        v = stage::FileUtils::shared().writablePath();
    else if (key == "root")
        v = stage::FileUtils::shared().resourceRoot();
    else if (key == "shadersReloaded")
        v = view ? num(view->contextLossCounters().shadersReloaded) : "";
    else if (key == "ended")
        v = engine.isEnded() ? "1" : "0";
    else if (key == "paused")
        v = engine.isPaused() ? "1" : "0";
    else if (key == "frames")
        v = num(static_cast<long long>(engine.frameCount()));
    else if (key == "touchLock")
        v = CGameData::sharedGameData() ? num(CGameData::sharedGameData()->touch_lock) : "";
    else if (key == "crashHandler")
        v = CrashHandler::IsInstalled() ? "1" : "0";
    else if (key == "scene")
        v = engine.runningScene() ? "1" : "0";
    else if (key == "queued")
        v = num(static_cast<long long>(JniThreadSafeHelper::getInst()->pendingCount()));
    else if (key == "passRegistered")
        v = JniThreadSafeHelper::getInst()->isPassRegistered() ? "1" : "0";
    else if (key == "strloginjson")
        v = tesselsdk::strloginjson;
    else
        v = "?";
    return jstr(env, v);
}

JNIEXPORT jstring JNICALL Java_org_game_jnitest_Probe_op(JNIEnv* env, jclass, jstring jname) {
    const std::string name = stage::JniHelper::jstringToUtf8(env, jname);
    for (const Op& op : ops())
        if (name == op.name) return jstr(env, op.run());
    return jstr(env, "?no such op");
}

}  // extern "C"
