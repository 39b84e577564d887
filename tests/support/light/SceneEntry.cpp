/*
 * Creates a scene by id, makes it current and steps frames until it runs.
 */
#include "SceneEntry.h"

#include "CGameData.h"
#include "JQScene.h"
#include "JQSceneTable.h"

namespace lightscenes {

JQScene* Enter(stage::TestDriver& d, int sceneId) {
    JQScene* scene = JQSceneTable::Create(sceneId);
    if (!scene) return nullptr;
    g_pJqScene = scene;
    CGameData::sharedGameData()->next_scene = sceneId;
    scene->runScene();
    scene->autorelease();
    // Gives up after 120 frames, and the scene is returned either way.
    for (int i = 0; i < 120 && (d.isTransition() || d.runningScene() != scene); ++i) d.frames(1);
    return scene;
}

}  // namespace lightscenes
