// Layout, sheet and timeline fixtures on hostile JSON: the text is loaded as a fixture, then the level
// "Levels/F.plhs" is built on a layer and the timeline "f.ccbi" read and run for a few frames.
#include <cstddef>
#include <cstdint>
#include <string>

#include "stage/Fixture.h"
#include "stage/Layer.h"
#include "stage/LevelLoader.h"
#include "stage/LevelSprite.h"
#include "stage/Log.h"
#include "stage/Scene.h"
#include "stage/TestDriver.h"
#include "stage/TimelineReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static stage::TestDriver* driver = new stage::TestDriver();
    stage::LogCapture::shared().clear();
    stage::Fixture::clear();
    if (!stage::Fixture::loadText(std::string(reinterpret_cast<const char*>(data), size))) return 0;
    stage::Scene* scene = stage::Scene::create();
    stage::Layer* layer = stage::Layer::create();
    scene->addChild(layer);
    driver->runScene(scene);
    stage::LevelLoader* level = stage::LevelLoader::create("Levels/F.plhs");
    level->addObjects(layer);
    for (const char* name : {"A", "B", "MAIN_LAYER"}) {
        if (stage::LevelSprite* s = level->sprite(name)) {
            s->scheduleUpdate();
            s->playAnimation();
        }
    }
    stage::TimelineReader* reader = stage::TimelineReader::create();
    if (stage::Node* root = reader->read("f.ccbi")) layer->addChild(root);
    driver->frames(3);
    level->release();
    driver->runScene(stage::Scene::create());
    driver->frames(1);
    return 0;
}
