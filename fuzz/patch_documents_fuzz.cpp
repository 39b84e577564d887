// The patcher's documents on hostile JSON: the zone-state answer and inspection entries read by the zone manager,
// and a resource list taken by the patch layer, verified against the writable folder on the install worker (its
// names are the outside input that must never leave the resource folder).
#include <cstddef>
#include <cstdint>
#include <string>

#include "ChannelManager.h"
#include "GameWiring.h"
#include "PreInstallLayer.h"
#include "ZKHttpHelper.h"
#include "ZKMessagePack.h"
#include "stage/Layer.h"
#include "stage/Scene.h"
#include "stage/TestDriver.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static stage::TestDriver* driver = [] {
        auto* d = new stage::TestDriver();
        GameWiring::InstallAll();
        return d;
    }();
    const std::string text(reinterpret_cast<const char*>(data), size);
    const Json::Value json = ZKHttpHelper::charBufToJson(text);
    ChannelManager* channels = ChannelManager::sharedChannelManager();
    channels->checkHV(json);
    channels->checkInspection(json);

    stage::Scene* scene = stage::Scene::create();
    PreInstallLayer* layer = PreInstallLayer::create("http://127.0.0.1:9/vl/CHINA_TEST/");
    if (!layer) return 0;
    scene->addChild(layer);
    driver->runScene(scene);
    auto* pack = new ZKMessagePack();
    pack->body = text;
    pack->succeed = true;
    pack->responseCode = 200;
    layer->getResourceInfoListCallback(nullptr, pack);
    driver->settle();
    driver->frames(2);
    driver->runScene(stage::Scene::create());
    driver->frames(1);
    return 0;
}
