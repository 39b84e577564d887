#pragma once
// The patch layer the patcher's harnesses feed: one layer serves input after input (building a layer and its scene
// per input costs far more than reading a document), and a fresh one is made when an input took the last one off
// the screen (a verified list finishes the patch and leaves for the title) or on to its downloads. A layer that
// reached its downloads never takes a list again in the game (its error popup's OK starts a fresh patch), and
// each further verify on it would add one more download-start animation and message to it.
// A fresh layer starts by fetching the version document from a closed local port; that fetch is cancelled as
// soon as the layer entered (its failure and error popup would be the same for every layer), so the inputs
// meet a layer that waits for its documents, without a popup.
#include "PreInstallLayer.h"
#include "ZKHttpHelper.h"
#include "stage/Object.h"
#include "stage/Scene.h"
#include "stage/TestDriver.h"

namespace fuzz_game {

inline stage::Ref<PreInstallLayer>& PatchLayerSlot() {
    static stage::Ref<PreInstallLayer> layer;
    return layer;
}

inline PreInstallLayer* LivePatchLayer(stage::TestDriver* driver) {
    stage::Ref<PreInstallLayer>& layer = PatchLayerSlot();
    if (!layer || !layer->isRunning()) {
        stage::Scene* scene = stage::Scene::create();
        layer.reset(PreInstallLayer::create("http://127.0.0.1:9/vl/CHINA_TEST/"));
        if (!layer) return nullptr;
        scene->addChild(layer.get());
        driver->runScene(scene);
        ZKHttpHelper::sharedZKHttpHelper()->cancelRequestsFor(layer.get());
        driver->settle();
    }
    return layer.get();
}

// Called after each input: a layer that went on to its downloads is replaced before the next input, and its
// downloads still under way are cancelled. Their failures (the hosts are a closed local port) would otherwise
// reach the replaced layer during a later input, each retried on the fallback address and ending in the same
// error popup, work that belongs to neither input and reads nothing of either (what a failure arriving within
// the input does stays as it is).
inline void PatchLayerDone() {
    stage::Ref<PreInstallLayer>& layer = PatchLayerSlot();
    if (!layer) return;
    const PreInstallLayer::State state = layer->state();
    if (state == PreInstallLayer::State::Downloading)
        ZKHttpHelper::sharedZKHttpHelper()->cancelRequestsFor(layer.get());
    if (state == PreInstallLayer::State::Downloading || state == PreInstallLayer::State::Finished) layer.reset();
}

}  // namespace fuzz_game
