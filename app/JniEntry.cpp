// The library's front door: JNI_OnLoad stores the Java VM; the renderer's native initialiser creates the
// application object on the first GL surface and, after a lost GL context, restores the GL state instead.

#include <jni.h>

#include <string>
#include <thread>

#include "GameApplication.h"
#include "ZKSQLiteHelper.h"
#include "stage/Engine.h"
#include "stage/FileUtils.h"
#include "stage/Fixture.h"
#include "stage/JavaBridge.h"
#include "stage/JniHelper.h"
#include "stage/Log.h"
#include "stage/NotificationCenter.h"
#include "stage/Thread.h"
#include "stage/View.h"

namespace {
// The engine's resource root (the packaged assets) and writable folder, as the Java shell reports them.
void setUpFolders() {
    stage::FileUtils& files = stage::FileUtils::shared();
    const std::string assets =
        stage::JavaBridge::shared().callString(stage::JniHelper::kHelperClass, "getAssetsPath", "()Ljava/lang/String;");
    if (!assets.empty()) {
        files.setResourceRoot(assets);
        // The stand-in engine's descriptions of the levels, sheets and timelines the package does not hold as
        // files; a package with its real files has no such folder.
        stage::Fixture::loadFolder(assets + "/layout");
    }
    const std::string writable = PlatformBridge::shared()->getWritablePath();
    if (!writable.empty()) files.setWritablePath(writable);
    // "TempReposit.sqlite" lives in the application's data folder, which the Java side names from here on.
    ZKSQLiteHelper::setDataFolder(PlatformBridge::getDataFolderPath());
}
}  // namespace

extern "C" {

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
    stage::JniHelper::setJavaVM(vm);
    stage::JniHelper::installBackend();
    // The phone's log is the process's standard error here.
    stage::LogCapture::shared().setEcho(true);
    return JNI_VERSION_1_4;
}

JNIEXPORT void JNICALL Java_org_stage_lib_StageRenderer_nativeInit(JNIEnv*, jclass, jint width, jint height) {
    stage::Engine& engine = stage::Engine::shared();
    if (!engine.hasView()) {
        stage::setEngineThread(std::this_thread::get_id());
        setUpFolders();
        GameApplication::setSharedGLView(stage::View::create(static_cast<float>(width), static_cast<float>(height)));
        // Lives until the process ends; its constructor installs the crash handler.
        GameApplication* app = new GameApplication();
        app->run();
        return;
    }
    // The GL context was lost and rebuilt: state, shaders, primitives and textures come back, and the game hears
    // of it at once, on this thread.
    if (stage::View* view = engine.view()) view->reloadAfterContextLoss();
    stage::NotificationCenter::shared().post("event_come_to_foreground");
}

}  // extern "C"
