// The patch layer's second half: the download start check, the downloads (at most 31 in flight), the matching of
// every body by MD5, the writes on the worker, the three-digit percentage with its pulses, and the finish that
// stores the version and runs the title scene.
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "CConnectLoadingUI.h"
#include "CTitleScene.h"
#include "GLVInstallAsync.h"
#include "GameStrings.h"
#include "PlatformBridge.h"
#include "PreInstallLayer.h"
#include "ScopedDelete.h"
#include "XBPushAndPurchaseManager.h"
#include "ZKHttpHelper.h"
#include "stage/Actions.h"
#include "stage/Array.h"
#include "stage/Dict.h"
#include "stage/Ease.h"
#include "stage/Engine.h"
#include "stage/FileUtils.h"
#include "stage/FrameStore.h"
#include "stage/LevelLoader.h"
#include "stage/Log.h"
#include "stage/NotificationCenter.h"
#include "stage/Settings.h"
#include "stage/Sprite.h"
#include "stage/TextureStore.h"

namespace {

// Text ids for GetStringData: the first is shown when a folder or a file cannot be written, the
// second when a downloaded body matches no expected hash.
constexpr int kTextMemory = 991002;
constexpr int kTextHash = 991015;
constexpr int kDigitHolderTag = 88888;
// The lowest place must stay first: setPercentage peels the value with % 10 and gives the result
// to the sprites in this order.
constexpr int kDigitTags[3] = {100003, 100002, 100001};  // ones, tens, hundreds
constexpr int kFirstDownTag = 200001;

// Keeps a node (or reader) alive to the end of the frame: the animation manager that calls us may belong to it.
void KeepForFrame(stage::Object* o) {
    // Null is accepted, so callers can pass a member that is not set yet. The extra reference is
    // given up by the autorelease, not here.
    if (!o) return;
    o->retain();
    o->autorelease();
}

// Looks in the texture store first and loads the picture only on a miss; digit 7 asks for
// "ccb/Loading/nb_07.png". The result can be null when the picture does not load, which runEffect
// checks for.
stage::Texture* DigitTexture(int digit) {
    char name[64];
    std::snprintf(name, sizeof name, "ccb/Loading/nb_%02d.png", digit);
    stage::Texture* t = stage::TextureStore::shared().find(name);
    return t ? t : stage::TextureStore::shared().add(name);
}

}  // namespace

int PreInstallLayer::inFlight() const {
    return m_inFlight ? static_cast<int>(m_inFlight->count()) : 0;
}

// Sums the entries of the nested arrays, not the number of arrays: two lists of 40 and 5 entries
// give 45.
int PreInstallLayer::queuedEntries() const {
    int n = 0;
    if (m_downloadLists)
        for (stage::Object* o : *m_downloadLists)
            if (auto* a = dynamic_cast<stage::Array*>(o)) n += static_cast<int>(a->count());
    return n;
}

// Scheduled poll that does nothing until the worker is idle, then unschedules itself. The state
// test keeps it from starting downloads after an error or for a second time.
void PreInstallLayer::fileVerifyFinishChecker(float) {
    if (GLVInstallAsync::IsRunningAsyncProcess()) return;
    unschedule(&PreInstallLayer::fileVerifyFinishChecker);
    if (m_state == State::Error || m_state == State::Downloading) return;

    const auto freeKb = static_cast<std::uint32_t>(PlatformBridge::shared()->getFreeDiskSpace());
    // The factor is 1/1024, turning bytes into kilobytes to match the free-space figure. A total
    // of 10485760 bytes becomes 10240 KB and still passes with exactly 10240 KB free, as only a
    // larger need is refused.
    if (static_cast<float>(m_totalBytes) * 0.0009765625f > static_cast<float>(freeKb)) {
        showMemoryAlert(m_totalBytes, freeKb);
        ZKHttpHelper::sharedZKHttpHelper()->cancelAllRequest();
        // A list kept from before may be what asks for it (a damaged size): the next attempt fetches it again.
        doubtList();
        return;
    }
    // Set before runDownload, because update logs progress only in this state and a later checker
    // call returns on it.
    m_state = State::Downloading;
    stage::FileUtils& files = stage::FileUtils::shared();
    // The extra search path is in place only while the animation file is read, so later lookups do
    // not go through this folder.
    files.addSearchPath("ccb/Loading");
    KeepForFrame(m_reader.get());
    m_reader = stage::TimelineReader::create();
    m_startNode = m_reader->read("download_start.ccbi", this);
    // As delegate, this layer gets sequenceCompleted when a sequence of the start animation ends,
    // and that call swaps in the loop animation with the digits.
    m_reader->animationManager()->setDelegate(this);
    addChild(m_startNode, 5);
    files.removeSearchPath("ccb/Loading");

    // The overlay is a shared instance, so it is disabled only while it hangs on this layer and
    // not on some other node.
    CConnectLoadingUI* overlay = CConnectLoadingUI::m_Inst;
    if (overlay && overlay->parent() == this) overlay->DisableConnectLayer();
    if (m_checkNode) {
        // The pointer is cleared with the removal, since the parent's reference may have been the
        // last one.
        m_checkNode->removeFromParent();
        m_checkNode = nullptr;
    }
    stage::Sprite* message = stage::Sprite::create("Images/loading_msg22.png");
    // An empty sprite stands in for a picture that did not load, so the calls below need no null
    // test.
    if (!message) message = stage::Sprite::create();
    message->setAnchorPoint(stage::Point(0, 0.5f));
    message->setPosition(55, message->contentSize().height / 2 + 10);
    addChild(message, 100);
    runDownload();
}

// Tops up the requests from the end of the last queued list. It is called once when downloading
// starts and again by update after each successful write, so finished files make room for new
// ones.
void PreInstallLayer::runDownload() {
    if (m_state == State::Error || m_state == State::Finished || !m_downloadLists || m_downloadLists->empty()) return;
    auto* list = dynamic_cast<stage::Array*>(m_downloadLists->last());
    if (!list) return;
    ZKHttpHelper* http = ZKHttpHelper::sharedZKHttpHelper();
    // At 30 in flight one more request still goes out, making 31; at 31 the loop stops.
    while (!list->empty() && m_inFlight->count() <= kMaxInFlight - 1) {
        auto* entry = dynamic_cast<stage::Dict*>(list->last());
        if (entry) {
            const std::string path = entry->getString("PATH");
            const std::string name = entry->getString("NAME");
            if (GLVInstallAsync::IsSafeResource(path, name)) {
                // The clone outlives the queue entry removed below. After add, the local reference
                // is released, which leaves m_inFlight as the owner until a body matches.
                auto* copy = static_cast<stage::Dict*>(entry->clone());
                m_inFlight->add(copy);
                copy->release();
                // Every request uses the same callback with null as its data, so an answer does
                // not say which entry it belongs to; the callback finds that out from the content.
                http->runHttpRequestOtherServer(host + path + "/" + name, "",
                                                http_callfunc::make(this, &PreInstallLayer::reciveFileCallback2,
                                                                    nullptr, "PreInstallLayer::reciveFileCallback2"),
                                                ZKHttpHelper::kGet);
            } else {
                stage::log("patch: unsafe resource name dropped: %s/%s", path.c_str(), name.c_str());
            }
        }
        // Removed whether or not a request was made, otherwise an entry that is skipped would keep
        // the loop going forever.
        list->removeLast();
        // Removing the emptied list may destroy it, so the loop must break before its condition
        // reads the list again. The next list is started by a later call.
        if (list->empty()) {
            m_downloadLists->removeLast();
            break;
        }
    }
}

// Takes one answer through error handling, MD5 matching and folder creation to a write job. The
// pack is deleted on each way out by the scoped holder, so body must not be used after return.
void PreInstallLayer::reciveFileCallback2(stage::Node*, void* data) {
    ScopedDelete<ZKMessagePack> pack(static_cast<ZKMessagePack*>(data));
    if (processNetworkError(pack->body, pack.get(),
                            http_callfunc::make(this, &PreInstallLayer::reciveFileCallback2, nullptr,
                                                "PreInstallLayer::reciveFileCallback2")))
        return;
    const std::string& body = pack->body;
    const std::string md5 = ZKHttpHelper::getMD5(body);
    stage::Dict* match = nullptr;
    // The hashes are compared as plain text, so HASH must be spelled as getMD5 spells it. When two
    // entries share a hash, the first is taken and the other waits for its own answer; their
    // contents are the same, so the order does not matter.
    for (stage::Object* o : *m_inFlight) {
        auto* e = dynamic_cast<stage::Dict*>(o);
        if (e && e->getString("HASH") == md5) {
            match = e;
            break;
        }
    }
    if (match) {
        // Holds a reference across the removal, because the array may own the last one and the
        // entry is still read below.
        stage::Ref<stage::Dict> entry = match;
        m_inFlight->remove(match);
        const std::string folder = stage::FileUtils::shared().writablePath() + entry->getString("PATH");
        if (!PlatformBridge::shared()->createDirectoryInPath(folder, true)) {
            // Nothing counts as saved without its folder: the version is never stored with files missing.
            stage::log("patch: folder %s could not be made", folder.c_str());
            showErrorPopup(GetStringData(kTextMemory), false);
            ZKHttpHelper::sharedZKHttpHelper()->cancelAllRequest();
            return;
        }
        auto* record = static_cast<stage::Dict*>(entry->clone());  // one reference, handed to the worker
        record->setString("Data", body);
        // Counted before the job is queued, as the entry has already left m_inFlight. If the last
        // file has size 0, the saved bytes may already equal the total, and only this count keeps
        // update from finishing before the write is answered.
        ++m_writesPending;
        GLVInstallAsync::sharedGLVInstallAsync()->asyncProcess(Json::Value(), record, this,
                                                               &PreInstallLayer::reciveSaveFinish);
        return;
    }
    {
        // Keeps the unmatched body for inspection; truncation means that only the latest one
        // remains. The inner block closes the file before the logging starts.
        std::ofstream out(stage::FileUtils::shared().writablePath() + "error.data", std::ios::binary | std::ios::trunc);
        out.write(body.data(), static_cast<std::streamsize>(body.size()));
    }
    int i = 0;
    for (stage::Object* o : *m_inFlight) {
        if (auto* e = dynamic_cast<stage::Dict*>(o))
            stage::log("predown error install list[%d] -- path:%s hash:%s size:%d", i,
                       (e->getString("PATH") + e->getString("NAME")).c_str(), e->getString("HASH").c_str(),
                       e->getInt("SIZE"));
        ++i;
    }
    stage::log("predown error down hash:%s size:%d", md5.c_str(), static_cast<int>(body.size()));
    showErrorPopup(GetStringData(kTextHash), true);
    ZKHttpHelper::sharedZKHttpHelper()->cancelAllRequest();
    // The list's hash may be what is damaged: the next attempt fetches the list again.
    doubtList();
}

void PreInstallLayer::reciveSaveFinish(stage::Object* object) {
    auto* record = dynamic_cast<stage::Dict*>(object);
    // Lowered before any early return, so a failed write or an unusable record does not leave the
    // count up.
    if (m_writesPending > 0) --m_writesPending;
    if (!record) return;
    if (record->getString("Written") == "0") {
        // A failed write (storage full, say) counts nothing and stops the patch at the memory alert.
        stage::log("patch: %s/%s could not be written", record->getString("PATH").c_str(),
                   record->getString("NAME").c_str());
        // Once the layer is in the error state, further failed writes are only logged and do not
        // open another popup.
        if (m_state != State::Error) {
            showErrorPopup(GetStringData(kTextMemory), false);
            ZKHttpHelper::sharedZKHttpHelper()->cancelAllRequest();
        }
        return;
    }
    // SIZE is parsed as 64-bit, so sizes past 2 GB are counted correctly; text that is not a
    // number adds 0.
    m_savedBytes += static_cast<double>(std::strtoll(record->getString("SIZE").c_str(), nullptr, 10));
    runAction(stage::act::callFunc(this, &PreInstallLayer::update));
}

void PreInstallLayer::update() {
    const double total = static_cast<double>(m_totalBytes);
    // The fraction is cut off: 1500000 of 4000000 bytes gives 37, not 38. A total of 0 counts as
    // 100 and avoids the division.
    const int percent = total > 0 ? static_cast<int>(m_savedBytes * 100.0 / total) : 100;
    // One line per new figure, shown or not (the digits come with the loop animation), so a run shows its progress.
    if (m_state == State::Downloading && percent != m_loggedPercent) {
        m_loggedPercent = percent;
        stage::log("patch progress %d%%", percent);
    }
    setPercentage(percent);
    if (m_state == State::Error || m_state == State::Finished) return;
    // Bytes alone do not prove the end, since files of size 0 add nothing; requests, queue and
    // pending writes must be empty too.
    const bool everythingWritten =
        m_savedBytes >= total && inFlight() == 0 && queuedEntries() == 0 && m_writesPending == 0;
    if (everythingWritten)
        finishPreInstallLayer();
    else
        runDownload();
}

void PreInstallLayer::setPercentage(int value) {
    // Without digits the value is not remembered, so the first call after the loop animation is
    // built still draws it.
    if (m_digits.empty() || value == s_lastPercent) return;
    s_lastPercent = value;
    for (std::size_t i = 0; i < m_digits.size() && i < 3; ++i) {
        const int digit = value % 10;
        m_digits[i]->setTexture(DigitTexture(digit));
        value /= 10;
        // Only a figure that changed pulses: from 37 to 38 just the ones, from 39 to 40 both ones
        // and tens. The texture is set first because the pulse copies it.
        if (digit != s_lastDigits[i]) {
            runEffect(m_digits[i]);
            s_lastDigits[i] = digit;
        }
    }
}

void PreInstallLayer::sequenceCompleted(const std::string&) {
    // Later sequences, whatever their name, change nothing once the loop animation exists.
    if (m_loopNode) return;
    buildLoopAnimation();
}

void PreInstallLayer::buildLoopAnimation() {
    stage::FileUtils& files = stage::FileUtils::shared();
    files.addSearchPath("ccb/Loading");
    KeepForFrame(m_reader.get());
    m_reader = stage::TimelineReader::create();
    m_loopNode = m_reader->read("download_loop.ccbi", this);
    addChild(m_loopNode, 5);
    files.removeSearchPath("ccb/Loading");
    if (m_startNode) {
        KeepForFrame(m_startNode);
        m_startNode->removeFromParent();
        m_startNode = nullptr;
    }

    m_digits.clear();
    stage::Node* holder = m_loopNode->childByTag(kDigitHolderTag);
    for (int tag : kDigitTags) {
        stage::Node* child = holder ? holder->childByTag(tag) : nullptr;
        if (!child) continue;
        auto* shown = dynamic_cast<stage::Sprite*>(child);
        stage::Sprite* digit =
            shown && shown->texture() ? stage::Sprite::createWithTexture(shown->texture()) : stage::Sprite::create();
        // Position, parent and depth are read before the placeholder is removed, as removal may
        // free it.
        digit->setPosition(child->position());
        stage::Node* parentNode = child->parent();
        const int z = child->zOrder();
        child->removeFromParent();
        parentNode->addChild(digit, z);
        m_digits.push_back(digit);
    }
    // The test also guards the modulo, which would divide by zero with no digits.
    if (!m_digits.empty())
        randomEffect(m_digits[static_cast<std::size_t>(lrand48() % static_cast<long>(m_digits.size()))]);

    stage::Settings& kv = stage::Settings::shared();
    // Runs once per installation's settings: the flag is flushed before the picture is swapped in,
    // so later runs keep the animation's own node.
    if (!kv.getBool("isFirstPlayDown", false)) {
        kv.setBool("isFirstPlayDown", true);
        kv.flush();
        if (stage::Node* child = m_loopNode->childByTag(kFirstDownTag)) {
            stage::Sprite* first = stage::Sprite::create("Images/vantreel_txt02.png");
            if (!first) first = stage::Sprite::create();
            first->setPosition(child->position());
            const int z = child->zOrder();
            child->removeFromParent();
            m_loopNode->addChild(first, z);
        }
    }
}

void PreInstallLayer::runEffect(stage::Sprite* digit) {
    stage::Node* holder = digit->parent();
    // A digit without a picture (its placeholder had none, or its figure's picture did not load) has no pulse.
    if (!holder || !digit->texture()) return;
    stage::Sprite* pulse = stage::Sprite::createWithTexture(digit->texture());
    if (!pulse) return;
    pulse->setVisible(false);
    pulse->setPosition(digit->position());
    pulse->setScale(0.5f);
    holder->addChild(pulse, digit->zOrder());
    m_effects.push_back(pulse);
    pulse->runAction(stage::act::sequence(
        {stage::act::show(),
         stage::act::spawn({stage::act::scaleTo(0.5, 2.4f), stage::act::easeIn(stage::act::fadeOut(0.5), 0.4)}),
         stage::act::hide()}));
    // The fifth pulse pushes out the oldest, so at most four stay attached; finished pulses are
    // merely hidden until then.
    if (m_effects.size() == 5) {
        m_effects.front()->removeFromParent();
        m_effects.pop_front();
    }
}

void PreInstallLayer::randomEffect(stage::Sprite* digit) {
    runEffect(digit);
    const std::size_t next = static_cast<std::size_t>(lrand48() % static_cast<long>(m_digits.size()));
    s_lastPulse = static_cast<int>(next);
    stage::Sprite* nextDigit = m_digits[next];
    // The remainder is 0 to 2, so the wait is 0.2, 0.3 or 0.4 seconds. The chain renews itself
    // without end and stops with stopAllActions on the layer.
    const double wait = static_cast<double>(lrand48() % 3 + 2) * 0.1;
    runAction(stage::act::sequence(
        {stage::act::delay(wait), stage::act::callFunc([this, nextDigit] { randomEffect(nextDigit); })}));
}

void PreInstallLayer::finishPreInstallLayer() {
    // setFileInstalledFlag takes the layer off its parent, which may drop the last other
    // reference; this one keeps the object alive to the end of the method.
    stage::Ref<PreInstallLayer> self = this;
    m_state = State::Finished;
    ZKHttpHelper* http = ZKHttpHelper::sharedZKHttpHelper();
    http->cancelAllRequest();
    http->setErrorCheck(true);
    stage::LevelLoader::clearSheetCache();
    stage::LevelLoader::clearDocumentCache();
    stage::FrameStore::shared().removeUnused();
    stage::Engine::shared().purgeCachedData();
    setFileInstalledFlag();
    XBPushAndPurchaseManager* push = XBPushAndPurchaseManager::getInstance();
    push->InitDataDownloadFinish();
    push->RemoveLocalNotification();
    PlatformBridge::sendEventFlurry("JQSCENE_TITLE", true);
    stage::log("Finish PreInstall: title scene");
    auto* title = new CTitleScene();
    g_pJqScene = title;
    // The creation reference is given up only after runScene, so the scene is sure to exist during
    // that call.
    title->runScene();
    title->autorelease();
}

// Called by the finish, after update has found everything written, so an attempt that breaks off
// earlier does not store the new version here. Stopping the actions also ends the pulse chain and
// any waiting update, and observers are told after the layer has left its parent.
void PreInstallLayer::setFileInstalledFlag() {
    stage::Settings& kv = stage::Settings::shared();
    kv.setString(kVersionKey, m_serverVersion);
    kv.flush();
    stopAllActions();
    removeFromParent();
    stage::NotificationCenter::shared().post("GLVPreInstallFinishedNotification");
}
