#pragma once
// The local patch server: a cpp-httplib server on a free loopback port serving a folder the way the game's patch
// server does. It answers the server list made from its own address (zone web addresses, "item addr" and the
// second patch host point at it), the zone-state POST per "index" of the form body, "list_info.json",
// "list_resource.json" with sizes and lowercase MD5s computed from the folder's "Resources/" files, and the files
// by path. Suites script variants through the public members and hooks (set them before start(), or under the
// server's own locking through the setters).

#include <json/json.h>

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "LoopbackHttp.h"

class PatchServer {
public:
    struct Zone {
        int id = 1;
        std::string name = "Zone";
        bool enable = true, hot = false, isNew = false, testserver = false;
        int state = 0;
        std::string teamName;
        std::string gameServer = "127.0.0.1:6300";
        std::string chatServer = "127.0.0.1:7300";
        bool forceUpdate = false;
        std::string marketUrl;
        bool hv = false;
        int webport = -1;  // -1: this server's port; 0 or less is written as it stands
    };

    // Where the patch files live below the server: the primary "item addr" and the second patch host's "path".
    static constexpr const char* kPrimaryPath = "/patch/";
    static constexpr const char* kMirrorHost = "/mirror";
    static constexpr const char* kMirrorPath = "files";

    explicit PatchServer(std::string folder, int threads = 48);
    ~PatchServer();

    bool start();
    void stop();
    int port() const { return m_http.port(); }
    // "http://127.0.0.1:PORT" (no trailing slash).
    std::string base() const;
    // The primary file-server address ("item addr" + "/") and the fallback that the zone manager builds.
    std::string primary() const { return base() + kPrimaryPath; }
    std::string fallback() const { return base() + kMirrorHost + "/" + kMirrorPath + "/"; }

    // The default pair of zones: "Zone One" (hot) and "Zone Two" (new).
    static std::vector<Zone> DefaultZones();
    // The resource list of a folder: every file under "Resources/", sorted by path.
    static Json::Value ResourceList(const std::string& folder);
    static std::string Md5Hex(const std::string& bytes);

    // ---- configuration (before start, or through the lock of `mutex()`) ----
    std::vector<Zone> zones = DefaultZones();
    std::string defaultZone = "Zone One";
    std::string version = "1.0.0.0";
    // The second patch host written into the list; empty: this server's own mirror. "-": no "patch hosts" entry.
    std::string secondHost;
    // A hook that answers any request first (return true when it answered).
    std::function<bool(const httplib::Request&, httplib::Response&)> hook;
    // A hook for one zone-state answer (index, answer object; return false to fail the query with 500).
    std::function<bool(int, Json::Value&)> stateHook;
    // Holds every file transfer (not the documents) until opened, when set.
    LoopbackGate* fileGate = nullptr;

    // ---- records ----
    std::vector<std::string> requests() const;  // "GET /path" in arrival order
    std::vector<std::string> stateBodies() const;
    int count(const std::string& pathPart) const;
    std::mutex& mutex() { return m_mutex; }

private:
    void routes();
    Json::Value serverList() const;
    bool serveFile(const std::string& rel, httplib::Response& res) const;

    std::string m_folder;
    LoopbackHttp m_http;
    mutable std::mutex m_mutex;
    std::vector<std::string> m_requests;
    std::vector<std::string> m_stateBodies;
};
