#pragma once
// PreInstallLayer: the resource patcher between the splash screen and the title. It stops at the force-update
// popup when the zones demand it; otherwise it chooses the base address, checks the disk, keeps a writable copy of
// "list_resource.json", fetches "list_info.json" and, when the server's version is newer, the new resource list;
// the install worker verifies every file by size and MD5, the missing ones are downloaded (at most 31 at a time),
// matched by MD5, written by the worker, shown as a three-digit percentage, and the finish stores the version and
// runs the title scene. Every error shows the download-error popup, whose OK replaces the layer by a fresh one.
// Engine thread only; the worker's results arrive one per frame.

#include <json/json.h>

#include <cstdint>
#include <list>
#include <string>
#include <vector>

#include "stage/Layer.h"
#include "stage/TimelineReader.h"

namespace stage {
class Array;
class Dict;
class LevelLoader;
class LevelSprite;
class Sprite;
struct TouchRecord;
}  // namespace stage

class http_callfunc;
struct ZKMessagePack;

class PreInstallLayer : public stage::Layer, public stage::TimelineDelegate {
public:
    // Live states of one patch layer.
    enum class State { Created, ForceUpdate, VersionCheck, ListFetch, Verifying, Downloading, Error, Finished };

    static constexpr int kMaxInFlight = 31;
    // Settings key of the built-in base's scheme, host and port (its path is kDefaultBasePath); default local.
    static constexpr const char* kDefaultHostKey = "PATCH_DEFAULT_HOST";
    static constexpr const char* kDefaultHost = "http://127.0.0.1:8080";
    static constexpr const char* kDefaultBasePath = "/vl/CHINA_TEST/";
    static constexpr const char* kVersionKey = "GLENVAR_RESOURCE_VERSION";

    // A new layer with the base text (unused; the splash passes ""), autoreleased; null when init fails.
    static PreInstallLayer* create(const std::string& base = "");

    ~PreInstallLayer() override;
    void onEnter() override;
    void onExit() override;
    bool init();
    void sequenceCompleted(const std::string& name) override;

    // ---- version check and resource list ----
    void startServerVersionCheck();
    void finishServerVersionCheck();
    void startPreinstall();
    bool startInstallPresetList();
    void getVersionString();
    void getVersionStringCallback(stage::Node* sender, void* data);
    void getResourceInfoListCallback(stage::Node* sender, void* data);
    void startFileVerify();
    void reciveUpdateData(stage::Object* result);
    static bool isVersionUpdate(const std::string& server, const std::string& local);
    // True when it handled an error (the caller stops). `retry` is the functor a fallback retry completes on.
    bool processNetworkError(const std::string& body, ZKMessagePack* pack, http_callfunc* retry);
    static std::vector<std::string> getResourceJsonList() { return {"list_resource.json"}; }
    // The maintenance text 991001 with " d", " h", " m" of now put in place of its three "#[]" marks.
    static std::string MaintenanceText();

    // ---- downloads, progress and finish ----
    void fileVerifyFinishChecker(float dt);
    void runDownload();
    void reciveFileCallback2(stage::Node* sender, void* data);
    void reciveSaveFinish(stage::Object* record);
    using stage::Layer::update;
    void update();
    void setPercentage(int value);
    void runEffect(stage::Sprite* digit);
    void randomEffect(stage::Sprite* digit);
    void finishPreInstallLayer();
    void setFileInstalledFlag();

    // ---- popups ----
    void showErrorPopup(const std::string& text, bool compact);
    void showErrorForceUpdatePopup(const std::string& text);
    void showMemoryAlert();
    // The same for a disk found short: its log line names the folder, the bytes needed and the kilobytes free.
    void showMemoryAlert(std::uint64_t neededBytes, std::uint32_t freeKb);
    void EventButtonDown(stage::TouchRecord* touch);
    void EventButtonUp(stage::TouchRecord* touch);
    void EventButtonForceUp(stage::TouchRecord* touch);

    // ---- class-wide values and inspection ----
    static std::string host;
    static int s_verifyResults;
    static int s_lastPercent;
    static int s_lastDigits[3];
    static int s_lastPulse;
    // Patch layers alive now: the HTTP time-outs go back to 20 s only when the last one goes.
    static int s_liveLayers;
    // Forgets the class-wide values (the driver's reset).
    static void ResetClassValues();

    State state() const { return m_state; }
    std::uint64_t totalBytes() const { return m_totalBytes; }
    double savedBytes() const { return m_savedBytes; }
    int inFlight() const;
    int queuedEntries() const;
    const std::vector<stage::Sprite*>& digitSprites() const { return m_digits; }
    stage::LevelLoader* popup() const { return m_popup; }

private:
    PreInstallLayer() = default;
    void buildPopup(const std::string& text, bool compact, bool forceUpdate, const std::string& note = "");
    // After a damaged-file answer (a body that matches no hash, sizes past the disk): the next attempt fetches the
    // resource list again whatever version is installed; a copy this attempt did not fetch is kept aside.
    void doubtList();
    void dropPopup();
    void fail(const std::string& text, bool compact);
    void buildLoopAnimation();
    static std::string Writable();

    State m_state = State::Created;
    std::uint64_t m_totalBytes = 0;
    double m_savedBytes = 0;
    int m_verifyJobs = 0;
    int m_writesPending = 0;  // write jobs queued and not yet answered
    int m_loggedPercent = -1;
    bool m_listFetched = false;  // the writable list copy is the server's, written by this layer
    std::string m_serverVersion;
    stage::Ref<stage::TimelineReader> m_reader;
    stage::Node* m_loopNode = nullptr;  // children of the layer
    stage::Node* m_startNode = nullptr;
    stage::Node* m_checkNode = nullptr;
    stage::Array* m_downloadLists = nullptr;  // retained: arrays of entries not yet requested
    stage::Array* m_inFlight = nullptr;       // retained: entries requested and not yet matched
    std::vector<stage::Sprite*> m_digits;     // ones, tens, hundreds (children of the loop animation)
    stage::LevelSprite* m_ok = nullptr;
    stage::LevelSprite* m_okText = nullptr;
    stage::LevelLoader* m_popup = nullptr;  // owned
    stage::Layer* m_popupLayer = nullptr;   // the popup's own layer, a child while the popup shows
    std::list<stage::Sprite*> m_effects;    // pulse copies, oldest first (children of the digits' parent)
};
