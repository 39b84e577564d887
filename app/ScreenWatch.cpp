/*
 * Follows the running scene from a scheduled callback: it compares the scene and its count of top
 * nodes with what the last call stored, logs a switch, and saves a numbered picture on a switch or
 * when the count grows. That state is one heap object, made by Install and dropped in the reset
 * callback. Naming a scene and saving a single picture read the engine directly and need no
 * installed watch.
 */
#include "ScreenWatch.h"

#include <cxxabi.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <typeinfo>

#include "GameApplication.h"
#include "stage/Canvas.h"
#include "stage/Engine.h"
#include "stage/Image.h"
#include "stage/Log.h"
#include "stage/Object.h"
#include "stage/ResetRegistry.h"
#include "stage/Scene.h"
#include "stage/Scheduler.h"
#include "stage/Transition.h"

namespace {

struct Watch : stage::Object {
    stage::Scene* lastScene = nullptr;  // not retained: compared only
    std::size_t lastNodes = 0;
    std::string folder;
    int shots = 0;
};

Watch* g_watch = nullptr;  // for the run

// The pointer must not be null. A demangled name such as "stage::Scene" comes in a malloc'd
// buffer, hence the free; when demangling fails the raw name is returned instead.
std::string ClassName(const stage::Object* o) {
    const char* mangled = typeid(*o).name();
    int status = 0;
    char* plain = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = status == 0 && plain ? plain : mangled;
    std::free(plain);
    return name;
}

// Children of the scene and of its layers: a popup that opens adds to one of them.
std::size_t TopNodes(stage::Scene* scene) {
    std::size_t n = scene->children().size();
    for (stage::Node* child : scene->children()) n += child->children().size();
    return n;
}

// The counter rises before the save, so a failed picture leaves a gap in the numbers. A third
// picture, taken for a popup, is "003-popup.png".
void Numbered(const std::string& what) {
    if (g_watch->folder.empty()) return;
    char name[64];
    std::snprintf(name, sizeof name, "%03d-", ++g_watch->shots);
    const std::string path = (std::filesystem::path(g_watch->folder) / (name + what + ".png")).string();
    if (ScreenWatch::SaveShot(path)) stage::log("shot %s", path.c_str());
}

void Tick(float) {
    stage::Scene* scene = stage::Engine::shared().runningScene();
    // Nothing is stored during a transition, so the switch is noticed when the new scene runs by
    // itself.
    if (!scene || dynamic_cast<stage::Transition*>(scene)) return;
    const std::size_t nodes = TopNodes(scene);
    if (scene != g_watch->lastScene) {
        g_watch->lastScene = scene;
        // The new scene's own nodes become the baseline; otherwise they could pass for a popup on
        // the next call.
        g_watch->lastNodes = nodes;
        const std::string name = ScreenWatch::SceneName();
        stage::log("scene: %s", name.c_str());
        Numbered(name);
        return;
    }
    if (nodes > g_watch->lastNodes) Numbered("popup");
    // Stored on a fall too: with counts 5, 7, 5, 7 both rises give a picture.
    g_watch->lastNodes = nodes;
}

}  // namespace

void ScreenWatch::Install() {
    if (g_watch) return;
    // A function static is initialised once, so launches after a reset do not register the
    // callback again.
    static const bool hooked = [] {
        // The driver's reset clears the scheduler: the next launch installs the watch again.
        stage::ResetRegistry::onReset([] {
            if (g_watch) g_watch->release();
            g_watch = nullptr;
        });
        return true;
    }();
    (void)hooked;
    g_watch = new Watch();
    stage::Scheduler::shared().scheduleUpdate(g_watch, 1000, Tick);
}

std::string ScreenWatch::SceneName() {
    stage::Scene* scene = stage::Engine::shared().runningScene();
    if (auto* t = dynamic_cast<stage::Transition*>(scene)) scene = t->inScene();
    if (!scene) return "";
    const std::string name = ClassName(scene);
    // A plain stage::Scene says nothing about which screen it is, so its first child names it.
    if (name == "stage::Scene" && !scene->children().empty()) return ClassName(scene->children()[0]);
    return name;
}

bool ScreenWatch::SaveShot(const std::string& path) {
    stage::Scene* running = stage::Engine::shared().runningScene();
    stage::Canvas* canvas = stage::Canvas::create(GameApplication::kDesignWidth, GameApplication::kDesignHeight);
    if (!running || !canvas) return false;
    canvas->beginWithClear(15 / 255.0f, 32 / 255.0f, 66 / 255.0f, 1);
    canvas->drawNode(running);
    canvas->end();
    // The error code keeps create_directories from throwing; a folder that could not be made shows
    // as a failed save.
    std::error_code ec;
    const std::filesystem::path parent = std::filesystem::path(path).parent_path();
    if (!parent.empty()) std::filesystem::create_directories(parent, ec);
    stage::Image* image = canvas->newImage();
    return image && image->save(path, true);
}

void ScreenWatch::SetShotFolder(const std::string& folder) {
    Install();
    g_watch->folder = folder;
}
