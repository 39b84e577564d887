// The patch layer itself: creation, the force-update gate, the base address, the disk check and the writable copy
// of the resource list, the version document, the resource list, the verification on the worker, the network
// errors and the popups. The downloads, the progress and the finish are in PreInstallLayerDownload.cpp.
#include "PreInstallLayer.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <iterator>

#include "CConnectLoadingUI.h"
#include "CYvNet.h"
#include "DamagedCopy.h"
#include "DownloadErrorPopup.h"
#include "GLVInstallAsync.h"
#include "GameStrings.h"
#include "PlatformBridge.h"
#include "ScopedDelete.h"
#include "ZKHttpHelper.h"
#include "stage/Actions.h"
#include "stage/Array.h"
#include "stage/Clock.h"
#include "stage/Dict.h"
#include "stage/FileUtils.h"
#include "stage/FileWrite.h"
#include "stage/Http.h"
#include "stage/LevelLoader.h"
#include "stage/LevelSprite.h"
#include "stage/Log.h"
#include "stage/Settings.h"
#include "stage/ResetRegistry.h"
#include "stage/TextureStore.h"
#include "stage/TouchObservers.h"

std::string PreInstallLayer::host;
int PreInstallLayer::s_verifyResults = 0;
int PreInstallLayer::s_lastPercent = 0;
int PreInstallLayer::s_lastDigits[3] = {0, 0, 0};
int PreInstallLayer::s_lastPulse = 0;
int PreInstallLayer::s_liveLayers = 0;

namespace {

constexpr int kTextMaintenance = 991001;
constexpr int kTextMemory = 991002;
constexpr int kTextNetwork = 993004;
constexpr int kTextForceUpdate = 993005;
constexpr const char* kGone = "410 - Gone";

// The linked functor that marks a request as the one retry on the fallback address.
http_callfunc* RetriedMark() {
    static http_callfunc* mark = http_callfunc::makeWith(nullptr, {}, nullptr, "retried on the fallback address");
    return mark;
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return {};
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string ReplaceMark(std::string text, const std::string& value) {
    const std::size_t at = text.find("#[]");
    if (at != std::string::npos) text.replace(at, 3, value);
    return text;
}

void FetchResourceList(PreInstallLayer* layer) {
    ZKHttpHelper::sharedZKHttpHelper()->runHttpRequestOtherServer(
        PreInstallLayer::host + "list_resource.json", "",
        http_callfunc::make(layer, &PreInstallLayer::getResourceInfoListCallback, nullptr,
                            "PreInstallLayer::getResourceInfoListCallback"),
        ZKHttpHelper::kGet);
}

// Never deleted: the first free name of path.damaged, path.damaged.1, ... False when it cannot be moved.
bool KeepDamagedList(const std::string& path, const char* why) {
    std::string error;
    const std::string aside = KeepDamagedCopy(path, &error);
    if (aside.empty()) {
        stage::log("resource list %s is damaged and cannot be moved aside: %s", path.c_str(), error.c_str());
        return false;
    }
    stage::log("resource list %s is damaged (%s): kept as %s, the list is fetched again", path.c_str(), why,
               aside.c_str());
    return true;
}

// The whole document or nothing: a kill or a full disk mid-write leaves the previous copy as it was.
bool WriteWhole(const std::string& path, const std::string& bytes) {
    if (stage::filewrite::replaceFile(path, bytes.data(), bytes.size())) return true;
    stage::log("patch: %s could not be written: %s", path.c_str(), std::strerror(errno));
    return false;
}

const bool kResetHooked = [] {
    stage::ResetRegistry::onReset([] { PreInstallLayer::ResetClassValues(); });
    return true;
}();

}  // namespace

void PreInstallLayer::ResetClassValues() {
    host.clear();
    s_verifyResults = 0;
    s_lastPercent = 0;
    s_lastDigits[0] = s_lastDigits[1] = s_lastDigits[2] = 0;
    s_lastPulse = 0;
    s_liveLayers = 0;
}

std::string PreInstallLayer::Writable() {
    return stage::FileUtils::shared().writablePath();
}

PreInstallLayer* PreInstallLayer::create(const std::string&) {
    (void)kResetHooked;
    auto* layer = new PreInstallLayer();
    if (!layer->init()) {
        layer->release();
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool PreInstallLayer::init() {
    ++s_liveLayers;
    char name[64];
    for (int i = 0; i < 10; ++i) {
        std::snprintf(name, sizeof name, "ccb/Loading/nb_%02d.png", i);
        stage::TextureStore::shared().add(name);
    }
    stage::FileUtils& files = stage::FileUtils::shared();
    files.addSearchPath("ccb/Loading");
    CConnectLoadingUI::GetInstance()->EnableConnectLayer(this, true, 500);
    m_reader = stage::TimelineReader::create();
    m_checkNode = m_reader->read("resource_check.ccbi", this);
    addChild(m_checkNode, 5);
    m_loopNode = m_startNode = nullptr;
    files.removeSearchPath("ccb/Loading");
    return true;
}

PreInstallLayer::~PreInstallLayer() {
    // Its picture and document requests call it back without holding it: none may arrive after it went.
    ZKHttpHelper::sharedZKHttpHelper()->cancelRequestsFor(this);
    // The time-outs follow the live patch layer: only the last one to go sets those of the later screens.
    if (--s_liveLayers <= 0) {
        s_liveLayers = 0;
        stage::Http::shared().setConnectTimeout(20);
        stage::Http::shared().setReadTimeout(20);
    }
    if (m_reader && m_reader->animationManager()) m_reader->animationManager()->clearDelegate();
    if (m_downloadLists) m_downloadLists->release();
    if (m_inFlight) m_inFlight->release();
    if (m_popup) m_popup->release();
}

void PreInstallLayer::onEnter() {
    stage::Layer::onEnter();
    startServerVersionCheck();
}

void PreInstallLayer::onExit() {
    // The overlay goes only when it is this layer's: a fresh layer may have shown it already.
    CConnectLoadingUI* overlay = CConnectLoadingUI::m_Inst;
    if (overlay && overlay->parent() == this) overlay->DisableConnectLayer();
    unscheduleAll();
    stage::Layer::onExit();
}

void PreInstallLayer::startServerVersionCheck() {
    finishServerVersionCheck();
}

void PreInstallLayer::finishServerVersionCheck() {
    CYvNet* net = CYvNet::getInstance();
    if (net->force_update == 1) {
        m_state = State::ForceUpdate;
        showErrorForceUpdatePopup(GetStringData(kTextForceUpdate));
        return;
    }
    std::string base = stage::Settings::shared().getString(kDefaultHostKey, "");
    if (base.empty()) {
        const char* env = std::getenv("GAME_PATCH_SERVER");
        base = env && *env ? env : kDefaultHost;
    }
    while (!base.empty() && base.back() == '/') base.pop_back();
    host = base + kDefaultBasePath;
    if (!net->file_server.empty()) {
        host = net->file_server;
        if (host.back() != '/') host += '/';
    }
    startPreinstall();
}

void PreInstallLayer::startPreinstall() {
    if (!startInstallPresetList()) return;
    stage::Http::shared().setConnectTimeout(20);
    stage::Http::shared().setReadTimeout(120);
    ZKHttpHelper::sharedZKHttpHelper()->setErrorCheck(false);
    m_savedBytes = 0;
    m_verifyJobs = 0;
    m_state = State::VersionCheck;
    getVersionString();
    if (!m_downloadLists) m_downloadLists = new stage::Array();
    if (!m_inFlight) m_inFlight = new stage::Array();
}

bool PreInstallLayer::startInstallPresetList() {
    stage::FileUtils& files = stage::FileUtils::shared();
    std::uint64_t sum = 0;
    for (const std::string& name : getResourceJsonList()) sum += files.readAll(files.fullPath(name)).size();
    const auto freeKb = static_cast<std::uint32_t>(PlatformBridge::shared()->getFreeDiskSpace());
    if (static_cast<float>(sum) * 0.0009765625f > static_cast<float>(freeKb)) {
        showMemoryAlert(sum, freeKb);
        ZKHttpHelper::sharedZKHttpHelper()->cancelAllRequest();
        return false;
    }
    for (const std::string& name : getResourceJsonList()) {
        const std::string target = Writable() + name;
        if (files.isFileOnDisk(target)) continue;
        const std::vector<std::uint8_t> bytes = files.readAll(files.fullPath(name));
        // No asset copy to take (the package keeps none as a plain file): no empty copy either, the server's list
        // is fetched. A copy that could not be written is not there: the same.
        if (bytes.empty()) continue;
        WriteWhole(target, std::string(bytes.begin(), bytes.end()));
    }
    return true;
}

void PreInstallLayer::getVersionString() {
    ZKHttpHelper::sharedZKHttpHelper()->runHttpRequestOtherServer(
        host + "list_info.json", "",
        http_callfunc::make(this, &PreInstallLayer::getVersionStringCallback, nullptr,
                            "PreInstallLayer::getVersionStringCallback"),
        ZKHttpHelper::kGet);
}

void PreInstallLayer::getVersionStringCallback(stage::Node*, void* data) {
    ScopedDelete<ZKMessagePack> pack(static_cast<ZKMessagePack*>(data));
    if (processNetworkError(pack->body, pack.get(),
                            http_callfunc::make(this, &PreInstallLayer::getVersionStringCallback, RetriedMark(),
                                                "PreInstallLayer::getVersionStringCallback")))
        return;
    const Json::Value doc = ZKHttpHelper::charBufToJson(pack->body);
    m_serverVersion = doc.isObject() && doc["VERSION"].isString() ? doc["VERSION"].asString() : "";
    const std::string local = stage::Settings::shared().getString(kVersionKey, "");
    if (!m_serverVersion.empty() && !isVersionUpdate(m_serverVersion, local)) {
        startFileVerify();
        return;
    }
    m_state = State::ListFetch;
    FetchResourceList(this);
}

bool PreInstallLayer::isVersionUpdate(const std::string& server, const std::string& local) {
    if (server == "0.0.0") return true;
    if (local.empty()) return true;
    if (server == local) return false;
    int s[4] = {0, 0, 0, 0}, l[4] = {0, 0, 0, 0};
    std::sscanf(server.c_str(), "%d.%d.%d.%d", &s[0], &s[1], &s[2], &s[3]);
    std::sscanf(local.c_str(), "%d.%d.%d.%d", &l[0], &l[1], &l[2], &l[3]);
    for (int i = 0; i < 4; ++i)
        if (l[i] < s[i]) return true;
    return false;
}

void PreInstallLayer::getResourceInfoListCallback(stage::Node*, void* data) {
    ScopedDelete<ZKMessagePack> pack(static_cast<ZKMessagePack*>(data));
    if (processNetworkError(pack->body, pack.get(),
                            http_callfunc::make(this, &PreInstallLayer::getResourceInfoListCallback, RetriedMark(),
                                                "PreInstallLayer::getResourceInfoListCallback")))
        return;
    const Json::Value list = ZKHttpHelper::charBufToJson(pack->body);
    if (!list.isArray()) {
        // A list that is not an array never replaces the writable copy.
        stage::log("resource list is not a JSON array");
        fail(GetStringData(kTextNetwork), false);
        return;
    }
    Json::StreamWriterBuilder styled;
    styled["indentation"] = "\t";
    if (!WriteWhole(Writable() + "list_resource.json", Json::writeString(styled, list))) {
        // Verified, the older copy would be stored as the new version: the patch stops at the storage alert.
        showMemoryAlert();
        ZKHttpHelper::sharedZKHttpHelper()->cancelAllRequest();
        return;
    }
    m_listFetched = true;
    startFileVerify();
}

void PreInstallLayer::startFileVerify() {
    // Straight after the server's list was written: a copy still damaged now is not mended by fetching again.
    const bool justFetched = m_state == State::ListFetch;
    m_state = State::Verifying;
    m_totalBytes = 0;
    std::vector<Json::Value> lists;
    std::string badPath;
    bool keptAside = true;
    for (const std::string& name : getResourceJsonList()) {
        const std::string path = Writable() + name;
        Json::Value list = ZKHttpHelper::charBufToJson(ReadFile(path));
        if (list.isArray()) {
            lists.push_back(std::move(list));
            continue;
        }
        badPath = path;
        // A cut or garbled copy (a kill mid-write, a full disk) would fail every start while the version stays:
        // it goes aside and the server's list replaces it, verified like any new list.
        // A copy that is not there at all (a kill before the first was written) is simply fetched.
        if (!justFetched && stage::FileUtils::shared().isFileOnDisk(path))
            keptAside = KeepDamagedList(path, "not a JSON array") && keptAside;
    }
    if (!badPath.empty()) {
        if (!justFetched && keptAside) {
            m_state = State::ListFetch;
            FetchResourceList(this);
            return;
        }
        stage::log("resource list copy %s is not a JSON array", badPath.c_str());
        fail(GetStringData(kTextNetwork), false);
        return;
    }
    bool empty = false;
    for (const Json::Value& list : lists) {
        if (list.empty()) {
            empty = true;
            continue;
        }
        ++m_verifyJobs;
        GLVInstallAsync::sharedGLVInstallAsync()->asyncProcess(list, nullptr, this, &PreInstallLayer::reciveUpdateData);
    }
    if (m_verifyJobs > 0) return;
    if (empty) {
        // An empty list: nothing to download.
        m_savedBytes = 100.0;
        m_totalBytes = 100;
        update();
    }
}

void PreInstallLayer::reciveUpdateData(stage::Object* result) {
    ++s_verifyResults;
    auto* entries = dynamic_cast<stage::Array*>(result);
    if (entries && !entries->empty()) {
        for (stage::Object* o : *entries)
            if (auto* e = dynamic_cast<stage::Dict*>(o)) {
                // The sizes are the server's words: a sum past the largest number stays there (it needs that
                // space), never wrapping round to a few bytes that the free-space check would let through.
                const std::uint64_t size = std::strtoull(e->getString("SIZE").c_str(), nullptr, 10);
                m_totalBytes = size > UINT64_MAX - m_totalBytes ? UINT64_MAX : m_totalBytes + size;
            }
        auto* copy = static_cast<stage::Array*>(entries->clone());
        m_downloadLists->add(copy);
        copy->release();
        schedule(&PreInstallLayer::fileVerifyFinishChecker, 0);
        return;
    }
    if (m_downloadLists->empty() && s_verifyResults >= m_verifyJobs) {
        m_savedBytes = 100.0;
        m_totalBytes = 100;
        update();
        return;
    }
    setPercentage(m_verifyJobs > 0 ? s_verifyResults * 100 / m_verifyJobs : 0);
}

void PreInstallLayer::doubtList() {
    // With the installed version current the list is never fetched again, and every attempt would stop here.
    stage::Settings& settings = stage::Settings::shared();
    settings.remove(kVersionKey);
    settings.flush();
    if (m_listFetched) return;  // the server's own list, as fetched: kept for the next attempt to replace
    for (const std::string& name : getResourceJsonList())
        if (stage::FileUtils::shared().isFileOnDisk(Writable() + name))  // a second answer finds it gone already
            KeepDamagedList(Writable() + name, "its files do not match it");
}

// ---- errors ----

std::string PreInstallLayer::MaintenanceText() {
    const std::tm local = stage::Clock::localTime();
    char d[8], h[8], m[8];
    std::snprintf(d, sizeof d, "%2d", local.tm_mday);
    std::snprintf(h, sizeof h, "%2d", local.tm_hour);
    std::snprintf(m, sizeof m, "%2d", local.tm_min);
    return ReplaceMark(ReplaceMark(ReplaceMark(GetStringData(kTextMaintenance), d), h), m);
}

bool PreInstallLayer::processNetworkError(const std::string& body, ZKMessagePack* pack, http_callfunc* retry) {
    ZKHttpHelper* http = ZKHttpHelper::sharedZKHttpHelper();
    if (body.find(kGone) != std::string::npos) {
        // A resource file that merely contains the text is that file, not the maintenance answer.
        bool isFile = false;
        if (m_inFlight && pack->succeed) {
            const std::string md5 = ZKHttpHelper::getMD5(body);
            for (stage::Object* o : *m_inFlight)
                if (auto* e = dynamic_cast<stage::Dict*>(o); e && e->getString("HASH") == md5) isFile = true;
        }
        if (!isFile) {
            if (retry) retry->release();
            fail(MaintenanceText(), false);
            return true;
        }
    }
    if (!body.empty() && pack->succeed) {
        if (retry) retry->release();
        return false;
    }
    CYvNet* net = CYvNet::getInstance();
    const std::string& primary = net->file_server;
    const std::string& fallback = net->file_server_fallback;
    const std::size_t at = primary.empty() ? std::string::npos : pack->url.find(primary);
    if (pack->linked != RetriedMark() && at != std::string::npos && !fallback.empty()) {
        std::string url = pack->url;
        url.replace(at, primary.size(), fallback);
        stage::log("patch request failed, once more on the fallback: %s", url.c_str());
        http->runHttpRequestOtherServer(url, pack->requestData, retry, ZKHttpHelper::kGet);
        return true;
    }
    if (retry) retry->release();
    fail(GetStringData(kTextNetwork), false);
    return true;
}

void PreInstallLayer::fail(const std::string& text, bool compact) {
    showErrorPopup(text, compact);
    ZKHttpHelper::sharedZKHttpHelper()->cancelAllRequest();
}

// ---- popups ----

void PreInstallLayer::dropPopup() {
    if (m_popup) m_popup->release();
    m_popup = nullptr;
    // A popup replaced by a later one takes its layer along; else every popup would leave an empty layer.
    if (m_popupLayer) m_popupLayer->removeFromParent();
    m_popupLayer = nullptr;
    m_ok = m_okText = nullptr;
}

void PreInstallLayer::buildPopup(const std::string& text, bool compact, bool forceUpdate, const std::string& note) {
    if (m_state != State::ForceUpdate) m_state = State::Error;
    dropPopup();
    DownloadErrorPopup p = DownloadErrorPopup::Show(
        this, text, compact ? DownloadErrorPopup::Layout::Compact : DownloadErrorPopup::Layout::Normal);
    m_popup = p.loader;
    m_popupLayer = p.layer;
    m_ok = p.ok;
    m_okText = p.okText;
    m_ok->onTouchBegan(this, &PreInstallLayer::EventButtonDown);
    if (forceUpdate)
        m_ok->onTouchEnded(this, &PreInstallLayer::EventButtonForceUp);
    else
        m_ok->onTouchEnded(this, &PreInstallLayer::EventButtonUp);
    if (note.empty())
        stage::log("patch popup: %s", text.c_str());
    else
        stage::log("patch popup: %s (%s)", text.c_str(), note.c_str());
    CConnectLoadingUI* overlay = CConnectLoadingUI::m_Inst;
    if (overlay && overlay->parent() == this) overlay->DisableConnectLayer();
}

void PreInstallLayer::showErrorPopup(const std::string& text, bool compact) {
    buildPopup(text, compact, false);
}

void PreInstallLayer::showErrorForceUpdatePopup(const std::string& text) {
    buildPopup(text, false, true);
}

void PreInstallLayer::showMemoryAlert() {
    showErrorPopup(GetStringData(kTextMemory), false);
}

void PreInstallLayer::showMemoryAlert(std::uint64_t neededBytes, std::uint32_t freeKb) {
    char note[160];
    std::snprintf(note, sizeof note, "folder %s: %llu bytes needed (%.0f KB), %u KB free", Writable().c_str(),
                  static_cast<unsigned long long>(neededBytes), static_cast<double>(neededBytes) / 1024.0, freeKb);
    buildPopup(GetStringData(kTextMemory), false, false, note);
}

void PreInstallLayer::EventButtonDown(stage::TouchRecord* touch) {
    stage::LevelSprite* s = touch->levelSprite();
    if (!s) return;
    s->setFrame(1);
    if (s->uniqueName() == "OK" && m_okText) m_okText->setFrame(1);
}

void PreInstallLayer::EventButtonUp(stage::TouchRecord* touch) {
    stage::LevelSprite* s = touch->levelSprite();
    if (!s) return;
    s->setFrame(0);
    if (s->uniqueName() != "OK") return;
    if (m_okText) m_okText->setFrame(0);
    s->stopTouchObservers();
    if (stage::Node* holder = parent()) {
        if (PreInstallLayer* fresh = PreInstallLayer::create("")) holder->addChild(fresh);
    }
    runAction(stage::act::sequence({stage::act::delay(0.3), stage::act::callFuncN([](stage::Node* n) {
                                        n->stopAllActions();
                                        n->unscheduleAll();
                                        n->removeFromParent();
                                    })}));
}

void PreInstallLayer::EventButtonForceUp(stage::TouchRecord* touch) {
    stage::LevelSprite* s = touch->levelSprite();
    if (!s) return;
    s->setFrame(0);
    if (s->uniqueName() != "OK") return;
    if (m_okText) m_okText->setFrame(0);
    PlatformBridge::shared()->openUrl(CYvNet::getInstance()->market_url);
}
