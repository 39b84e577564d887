// The zone manager's documents on hostile JSON: the server list (the patch hosts and file-server entries, the
// platform's zones) and every zone's state answer (state, addresses, force update, market address, the HV flag
// and the inspection entries), reached the product's way: the harness starts the list fetch and the state
// queries, and hands the input to the completion functor that the HTTP helper holds for each request, before
// it cancels them (the transfers themselves go to port 65536, which the HTTP client refuses before it opens a
// socket, and are dropped when they end).
// Input: the list document, then the state answers, separated by zero bytes; an empty list document stands for
// a fixed list of three zones, so the answers get the mutations. At most eight zones are queried.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "FuzzGame.h"
#include "CYvNet.h"
#include "ChannelManager.h"
#include "ZKHttpHelper.h"
#include "ZKMessagePack.h"
#include "http_callfunc.h"
#include "stage/Array.h"
#include "stage/Http.h"
#include "stage/Log.h"
#include "stage/Settings.h"
#include "stage/TestDriver.h"

namespace {

constexpr std::size_t kMaxZones = 8;
constexpr std::size_t kMaxWaiting = 64;  // transfers left to end before the harness waits for them

const char* const kBaseList =
    R"({"patch hosts": ["http://127.0.0.1:9", "http://127.0.0.1:9/b"],)"
    R"( "patch": [{"ServicePlatform": "AND", "item addr": "http://127.0.0.1:9/and", "path": "and"},)"
    R"( {"ServicePlatform": "HV_AND", "item addr": "http://127.0.0.1:9/hv", "path": "hv"}],)"
    R"( "server": [{"ServicePlatform": "AND", "zones default": "Two", "zone list": [)"
    R"({"id": 1, "addr": "http://127.0.0.1:81", "port": 6300, "name": "One", "open": 1, "enable": 1},)"
    R"( {"id": 2, "addr": "http://127.0.0.1", "port": 6301, "name": "Two", "new": 1, "enable": 1, "webport": 9},)"
    R"( {"id": 3, "addr": "http://127.0.0.1", "name": "Three", "testserver": 1, "enable": 0}]}]})";

// Hands `body` to the completion functor of the request that the pool holds at `index`.
void Answer(stage::Array* pool, std::size_t index, const std::string& body) {
    if (!pool || index >= pool->count()) return;
    auto* request = static_cast<stage::HttpRequest*>(pool->at(index));
    auto* functor = static_cast<http_callfunc*>(request->userData());
    if (!functor || functor->getCanceled()) return;
    auto* pack = new ZKMessagePack();
    pack->body = body;
    pack->url = request->url();
    pack->succeed = true;
    pack->responseCode = 200;
    functor->call(ZKHttpHelper::sharedZKHttpHelper(), pack);  // the handler owns the record
}

// Delivers the ended transfers (their functors are canceled); waits for them when many are left.
void DropTransfers() {
    stage::Http& http = stage::Http::shared();
    if (http.pendingCompletions() + (http.idle() ? 0 : kMaxWaiting) > kMaxWaiting) http.waitIdle(10);
    while (http.pump()) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static stage::TestDriver* driver = [] {
        auto* d = fuzz_game::Start();
        stage::Settings::shared().setString(ChannelManager::kListAddressKey, "http://127.0.0.1:65536");
        stage::Http::shared().setConnectTimeout(1);
        return d;
    }();
    fuzz_game::ForgetRecords(driver);
    stage::LogCapture::shared().clear();
    std::vector<std::string> parts;
    const char* text = reinterpret_cast<const char*>(data);
    std::size_t from = 0;
    for (;;) {
        const void* zero = std::memchr(text + from, 0, size - from);
        const std::size_t end = zero ? static_cast<std::size_t>(static_cast<const char*>(zero) - text) : size;
        parts.emplace_back(text + from, end - from);
        if (!zero) break;
        from = end + 1;
    }
    if (parts[0].empty()) parts[0] = kBaseList;

    ChannelManager* channels = ChannelManager::sharedChannelManager();
    ZKHttpHelper* http = ZKHttpHelper::sharedZKHttpHelper();
    static int finished;  // the manager keeps its callbacks until it calls one
    finished = 0;
    auto done = [](stage::Node*, void*) { ++finished; };

    channels->refreshChannelListWith(nullptr, done, done);
    Answer(http->getRequestPool(), http->getRequestPool()->count() - 1, parts[0]);
    http->cancelAllRequest();

    std::vector<_serverInfoSt*>& zones = CYvNet::getInstance()->server_info_list;
    if (finished == 1 && !zones.empty() && zones.size() <= kMaxZones) {
        // The queries go where nothing answers; what the answers say is the input.
        for (_serverInfoSt* zone : zones) {
            zone->web_addr = "http://127.0.0.1";
            zone->web_port = 65536;
        }
        channels->refreshChannelStateWith(nullptr, done, done);
        stage::Array* pool = http->getRequestPool();
        for (std::size_t i = 0; i < zones.size(); ++i) Answer(pool, i, i + 1 < parts.size() ? parts[i + 1] : "");
        http->cancelAllRequest();
        // The manager's answer check, due 0.1 s after the queries; a second frame only when it has not
        // called back yet.
        driver->step(0.1);
        if (finished < 2) driver->step(0.1);
    }
    DropTransfers();
    return 0;
}
