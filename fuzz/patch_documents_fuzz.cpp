// The patcher's documents on hostile JSON: the zone-state answer and inspection entries read by the zone manager,
// and a resource list taken by the patch layer, verified against the writable folder on the install worker (its
// names are the outside input that must never leave the resource folder). One patch layer serves the inputs
// until a verified list takes it off the screen or on to its downloads, as one layer takes the list again on its
// retry road: the callback reads nothing of the layer's earlier state (an earlier error popup is replaced), and
// the list copy it verifies is the one this input wrote.
// The zone manager reads the HV flag from an object and the inspection entries from an array; given anything
// else each writes its fixed "off" values, so each reads only the kind of text it takes (the HV flag that an
// earlier object set stays, as in the game after a zone answer).
// A text that is not a JSON array ends on the layer in its error popup (the maintenance popup when it holds the
// maintenance answer), decided by the text alone and the same popup for every such text; a layer that shows
// that popup already takes only lists, so the same popup is not built again input after input (most inputs are
// such texts). Each fresh layer takes the next such text, so the road stays reached.
// The install worker's results are handed to the layer as soon as the worker is done, through the same callback
// the scheduler calls at the next frame. A list that finishes the patch leaves the title scene waiting to enter
// at the next frame: its entrance reads nothing of the list (the same title for every finishing input), so the
// harness runs no frame after a finish and the next input's fresh layer takes the screen before the title enters.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzGame.h"
#include "PatchLayer.h"
#include "ChannelManager.h"
#include "GLVInstallAsync.h"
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
    fuzz_game::ForgetRecords(driver);
    PreInstallLayer* layer = fuzz_game::LivePatchLayer(driver);
    if (!layer) return 0;
    stage::LogCapture::shared().clear();
    const std::string text(reinterpret_cast<const char*>(data), size);
    const Json::Value json = ZKHttpHelper::charBufToJson(text);
    ChannelManager* channels = ChannelManager::sharedChannelManager();
    if (json.isObject()) channels->checkHV(json);
    if (json.isArray()) channels->checkInspection(json);

    if (!json.isArray() && layer->state() == PreInstallLayer::State::Error) return 0;

    auto* pack = new ZKMessagePack();
    pack->body = text;
    pack->succeed = true;
    pack->responseCode = 200;
    layer->getResourceInfoListCallback(nullptr, pack);
    GLVInstallAsync* install = GLVInstallAsync::sharedGLVInstallAsync();
    for (int i = 0; i < 8 && GLVInstallAsync::IsRunningAsyncProcess() && driver->waitWorkers(); ++i)
        install->asyncProcessCallback(0);
    if (layer->state() != PreInstallLayer::State::Finished) {
        driver->settle();
        driver->frames(1);
    }
    fuzz_game::PatchLayerDone();
    return 0;
}
