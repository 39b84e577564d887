/*
 * Drives the tutorial overlay in tests: it registers test screens and a loading scene, switches
 * between them, taps at computed points and reads back what was logged. SetUp and Restart both go
 * through RegisterScenes, which has to follow the stage's own set-up or reset and come before a
 * screen is entered. EnterAt puts the overlay's level and step in place first and then enters,
 * while FollowSwitch waits for the next screen. Hooks and screen events share one log, which
 * TakeLog empties.
 */
#include "TutorialStage.h"

#include <typeinfo>

#include "CGameData.h"
#include "CLoadingScene.h"
#include "CTouchSwallowLayer.h"
#include "JQScene.h"
#include "JQSceneTable.h"
#include "JQSceneState.h"
#include "SceneEntry.h"
#include "stage/Engine.h"
#include "stage/JavaBridge.h"
#include "stage/JniHelper.h"
#include "stage/Menu.h"
#include "stage/Scene.h"

namespace {

constexpr const char* kStringSignature = "()Ljava/lang/String;";

// The test screens and the product's loading scene between them; a run starts with no scene before it.
void RegisterScenes() {
    tutorialtest::RegisterScreens();
    JQSceneTable::Register(
        JQSCENE_LOADING, [] { return static_cast<JQScene*>(new CLoadingScene()); }, typeid(CLoadingScene));
    CGameData* data = CGameData::sharedGameData();
    data->tutorial_finished = 0;
    data->fx_on = 1;
    data->prev_scene = -1;
    data->next_scene = 0;
}

}  // namespace

void TutorialStage::SetUp() {
    LightStage::SetUp();
    RegisterScenes();
    tutorialtest::Log().clear();
    tutorialtest::LatencyCardIndex() = 0;
    tutorialtest::ResultGoesBack() = true;
}

void TutorialStage::Restart(const std::string& deviceName) {
    d->reset();  // the packet singleton goes with it
    RegisterScenes();
    SetDeviceName(deviceName);
}

JQScene* TutorialStage::Enter(int sceneId) {
    return lightscenes::Enter(*d, sceneId);
}

void TutorialStage::SetDeviceName(const std::string& name) {
    if (name.empty()) {
        d->java().removeMethod(stage::JniHelper::kHelperClass, "getDeviceModel", kStringSignature);
        return;
    }
    // Undoes an earlier removal before defining, so that a name can follow an empty one.
    d->java().restoreMethod(stage::JniHelper::kHelperClass, "getDeviceModel", kStringSignature);
    d->java().define(stage::JniHelper::kHelperClass, "getDeviceModel", kStringSignature,
                     [name](const std::vector<stage::JavaValue>&) { return stage::JavaValue(name); });
}

tutorialtest::TestScreen* TutorialStage::EnterAt(int sceneId, int level, int step) {
    Overlay()->SetLevelAndStep(level, step);
    Enter(sceneId);
    return Screen();
}

tutorialtest::TestScreen* TutorialStage::Screen() const {
    stage::Scene* running = stage::Engine::shared().runningScene();
    auto* scene = dynamic_cast<JQScene*>(running);
    return scene ? dynamic_cast<tutorialtest::TestScreen*>(scene->GetScreenLayer()) : nullptr;
}

tutorialtest::TestScreen* TutorialStage::FollowSwitch() {
    tutorialtest::TestScreen* old = Screen();
    // A null old screen skips this wait. If the old screen is still there after 10 frames, the
    // second loop does not run either and the old one is returned.
    for (int i = 0; i < 10 && old && Screen() == old; ++i) d->frames(1);
    // While the loading scene runs, Screen() is null, so up to 600 rounds give the workers and
    // then a frame their turn; null comes back if no test screen appears.
    for (int i = 0; i < 600 && !Screen(); ++i) {
        d->waitWorkers(1);
        d->frames(1);
    }
    return Screen();
}

bool TutorialStage::TouchButton() {
    stage::Node* item = Overlay()->ButtonItem();
    // The item's position is in its parent's space, so it is converted to world space for the tap.
    const stage::Point at = item->parent()->convertToWorldSpace(item->position());
    return d->tap(stage::TouchTarget(stage::GlPt{at.x, at.y}));
}

bool TutorialStage::TouchFade() {
    return d->tap(stage::TouchTarget(stage::GlPt{kFadeTouchX, kFadeTouchY}));
}

int TutorialStage::Clicks() const {
    int n = 0;
    for (const stage::SoundRecord& r : d->soundLog())
        if (r.file == "sound/2000.ogg") ++n;
    return n;
}

std::vector<std::string> TutorialStage::TakeLog() {
    std::vector<std::string> out;
    out.swap(tutorialtest::Log());
    return out;
}

std::vector<std::string> TutorialStage::TakeHooks() {
    std::vector<std::string> out;
    // TakeLog empties the shared log, so entries without a '.' are dropped here for good.
    for (const std::string& entry : TakeLog())
        if (entry.find('.') != std::string::npos) out.push_back(entry);
    return out;
}

int TutorialStage::HoleCount() const {
    int n = 0;
    if (CTouchSwallowLayer* layer = Overlay()->TouchLayer())
        for (stage::Node* child : layer->children())
            if (child->zOrder() == -1) ++n;
    return n;
}
