/*
 * Builds the legend-match screen as this scene's child, then has the engine fade to the scene.
 */
#include "CSLegendMatchScene.h"

#include "CSLegendMatch.h"
#include "stage/Engine.h"
#include "stage/Transition.h"

void CSLegendMatchScene::runScene() {
    LoadResources();
    stage::Engine::shared().replaceScene(stage::Transition::fade(0.5, this));
}

void CSLegendMatchScene::LoadResources() {
    addChild(CSLegendMatch::create());
}
