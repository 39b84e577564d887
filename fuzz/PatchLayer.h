#pragma once
// The patch layer the patcher's harnesses feed: one layer serves input after input (building a layer and its scene
// per input costs far more than reading a document), and a fresh one is made only when an input took the last one
// off the screen (a verified list finishes the patch and leaves for the title).
#include "PreInstallLayer.h"
#include "stage/Object.h"
#include "stage/Scene.h"
#include "stage/TestDriver.h"

namespace fuzz_game {

inline PreInstallLayer* LivePatchLayer(stage::TestDriver* driver) {
    static stage::Ref<PreInstallLayer> layer;
    if (!layer || !layer->isRunning()) {
        stage::Scene* scene = stage::Scene::create();
        layer.reset(PreInstallLayer::create("http://127.0.0.1:9/vl/CHINA_TEST/"));
        if (!layer) return nullptr;
        scene->addChild(layer.get());
        driver->runScene(scene);
        driver->settle();
    }
    return layer.get();
}

}  // namespace fuzz_game
