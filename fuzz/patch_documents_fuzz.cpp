// The patcher's documents on hostile JSON: the zone-state answer and inspection entries read by the zone manager,
// and a resource list taken by the patch layer, verified against the writable folder on the install worker (its
// names are the outside input that must never leave the resource folder). One patch layer serves the inputs
// until a verified list takes it off the screen or on to its downloads, as one layer takes the list again on its
// retry road: the callback reads nothing of the layer's earlier state (an earlier error popup is replaced), and
// the list copy it verifies is the one this input wrote.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzGame.h"
#include "PatchLayer.h"
#include "ChannelManager.h"
#include "PreInstallLayer.h"
#include "ZKHttpHelper.h"
#include "ZKMessagePack.h"
#include "stage/Http.h"
#include "stage/Log.h"
#include "stage/Object.h"
#include "stage/Scene.h"
#include "stage/TestDriver.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static stage::TestDriver* driver = fuzz_game::Start();
    PreInstallLayer* layer = fuzz_game::LivePatchLayer(driver);
    if (!layer) return 0;
    stage::LogCapture::shared().clear();
    const std::string text(reinterpret_cast<const char*>(data), size);
    const Json::Value json = ZKHttpHelper::charBufToJson(text);
    ChannelManager* channels = ChannelManager::sharedChannelManager();
    channels->checkHV(json);
    channels->checkInspection(json);

    auto* pack = new ZKMessagePack();
    pack->body = text;
    pack->succeed = true;
    pack->responseCode = 200;
    layer->getResourceInfoListCallback(nullptr, pack);
    stage::Http::shared().clearStartedLog();  // the driver's record of the transfers, not needed here
    driver->settle();
    driver->frames(1);
    fuzz_game::PatchLayerDone();
    return 0;
}
