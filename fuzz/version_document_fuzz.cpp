// The patch server's version document (list_info.json) on hostile JSON: the patch layer reads its "VERSION",
// compares it with the version it keeps and either verifies the resource lists it holds or fetches a new list
// (the fetch goes to a closed local port; the harness cancels it at once, so its failure and the error popup that
// would follow, the same for every input, are not waited for on each one). One layer serves the inputs until a
// verify takes it off the screen, as one layer reads the document again on its retry road.
// Input: the kept version, a zero byte, the document (without a zero byte the whole input is the document).
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "FuzzGame.h"
#include "PatchLayer.h"
#include "PreInstallLayer.h"
#include "ZKHttpHelper.h"
#include "ZKMessagePack.h"
#include "stage/Http.h"
#include "stage/Log.h"
#include "stage/Object.h"
#include "stage/Scene.h"
#include "stage/Settings.h"
#include "stage/TestDriver.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static stage::TestDriver* driver = fuzz_game::Start();
    fuzz_game::ForgetRecords(driver);
    PreInstallLayer* layer = fuzz_game::LivePatchLayer(driver);
    if (!layer) return 0;
    stage::LogCapture::shared().clear();
    const char* text = reinterpret_cast<const char*>(data);
    const void* zero = std::memchr(data, 0, size);
    const std::size_t cut = zero ? static_cast<std::size_t>(static_cast<const char*>(zero) - text) : 0;
    if (zero) stage::Settings::shared().setString(PreInstallLayer::kVersionKey, std::string(text, cut));
    auto* pack = new ZKMessagePack();
    pack->body = zero ? std::string(text + cut + 1, size - cut - 1) : std::string(text, size);
    pack->url = "http://127.0.0.1:9/vl/CHINA_TEST/list_info.json";
    pack->succeed = true;
    pack->responseCode = 200;
    layer->getVersionStringCallback(nullptr, pack);
    ZKHttpHelper::sharedZKHttpHelper()->cancelAllRequest();
    driver->settle();
    driver->frames(1);
    fuzz_game::PatchLayerDone();
    return 0;
}
