#pragma once
// ChannelManager: the game-server zones. It fetches the server list from the patch server, asks every zone for its
// state (one POST per zone, all in flight at once), keeps the file-server addresses the patcher downloads from, the
// force-update flag, the maintenance keys and the server-variant flag, chooses the zone to preselect and makes a
// zone current. The zone records live in the packet singleton's zone list; this manager owns them.
// Engine thread only: HTTP completions and the 0.1 s answer check arrive there.

#include <json/json.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "stage/Node.h"
#include "stage/Object.h"

// One zone of the server list, completed by its state answer.
struct _serverInfoSt {
    int id = 0;
    std::string addr;  // scheme and host of the zone's web service (a trailing ":port" cut off)
    int port = 0;      // the list's port, handed to the packet singleton by the title screen
    bool line = false;
    std::string name;
    bool open = false;
    bool patch = false;
    bool testserver = false;
    int state = -1;  // -1 no answer yet, 3 closed, 4 new zone open, else as the server sent it
    std::string team_name;
    std::string game_host;
    int game_port = 6300;
    std::string web_addr;  // where the state query goes
    int web_port = 80;
    std::string chat_host;
    int chat_port = 0;
    bool hot = false;
    bool is_new = false;
    bool enable = false;
};

class ChannelManager : public stage::Node {
public:
    // Completion of a refresh: the manager and a payload (null on success, a stage::Text with the message on error).
    using Callback = std::function<void(stage::Node*, void*)>;

    static constexpr int kAppVer = 2000;
    static constexpr int kDefaultGamePort = 6300;
    static constexpr const char* kListPath = "autopatchTORNVIKcbt/dns_svc_srvlist.json";
    // Settings key of the patch server's server-list address (scheme, host and port); its default is local.
    static constexpr const char* kListAddressKey = "PATCH_SERVER_LIST_ADDR";
    static constexpr const char* kDefaultListAddress = "http://127.0.0.1:8080";

    static ChannelManager* sharedChannelManager();
    // Forgets the instance and its records (the driver's reset between tests).
    static void purgeSharedChannelManager();

    bool init();

    template <class T>
    void refreshChannelList(T* target, void (T::*ok)(stage::Node*, void*), void (T::*err)(stage::Node*, void*)) {
        refreshChannelListWith(target, Bind(target, ok), Bind(target, err));
    }
    template <class T>
    void refreshChannelState(T* target, void (T::*ok)(stage::Node*, void*), void (T::*err)(stage::Node*, void*)) {
        refreshChannelStateWith(target, Bind(target, ok), Bind(target, err));
    }
    void refreshChannelListWith(stage::Object* target, Callback ok, Callback err);
    void refreshChannelStateWith(stage::Object* target, Callback ok, Callback err);

    int getChannelCount() const;
    _serverInfoSt* getServerInfo(int index) const;
    _serverInfoSt* getCurrentServer() const { return m_current; }
    _serverInfoSt* getDefaultZone() const { return m_default; }
    void setCurrentServer(int id);
    _serverInfoSt* getDefaultServer();
    void setZone();

    void checkHV(const Json::Value& answer);
    void checkInspection(const Json::Value& entries);
    void setFileServer(bool hv);

    virtual const Json::Value& getPatchList() const { return m_patchList; }
    virtual void setPatchList(const Json::Value& list) { m_patchList = list; }
    virtual const Json::Value& getServerList() const { return m_serverList; }
    virtual void setServerList(const Json::Value& list) { m_serverList = list; }

    int successCount() const { return m_success; }
    int failCount() const { return m_fail; }
    const std::string& defaultZoneName() const { return m_defaultName; }
    const std::string& patchHost1() const { return m_patchHost1; }
    const std::string& patchHost2() const { return m_patchHost2; }

    // The server-list document's URL: the address setting + "/" + the list path.
    static std::string ListUrl();
    // "http://host:81" -> "http://host"; only a trailing ":digits" goes ("http://host" stays whole).
    static std::string CutPort(const std::string& addr);
    // Percent-encodes a form value; unreserved characters (letters, digits, "-._~") stay as they are.
    static std::string FormEncode(const std::string& value);
    // The zone-state query's form body for the zone at `index`.
    static std::string StateQueryBody(int index);
    // Splits "host:port" as the state answer does; `noColonPort` when the text has no colon.
    static void SplitAddress(const std::string& text, int noColonPort, std::string& host, int& port);

    ~ChannelManager() override;

private:
    ChannelManager() = default;

    template <class T>
    static Callback Bind(T* target, void (T::*fn)(stage::Node*, void*)) {
        if (!fn) return {};
        return [target, fn](stage::Node* n, void* d) { (target->*fn)(n, d); };
    }

    void onListDone(stage::Node* sender, void* data);
    void infoUpdateCallback(stage::Node* sender, void* data);
    void updateServerInfo(float dt);
    void succeed();
    void fail(int stringId);
    void setTarget(stage::Object* target, Callback ok, Callback err);
    void clearZones();
    void removeZone(_serverInfoSt* zone);
    _serverInfoSt* findZone(int id) const;

    int m_success = 0;
    int m_fail = 0;
    stage::Ref<stage::Object> m_target;  // held while a refresh runs
    Callback m_ok, m_err;
    std::string m_defaultName;
    _serverInfoSt* m_default = nullptr;
    _serverInfoSt* m_current = nullptr;
    std::string m_patchHost1, m_patchHost2;
    Json::Value m_patchList;
    Json::Value m_serverList;
    std::vector<std::unique_ptr<_serverInfoSt>> m_records;  // every record of the last list fetch
};
