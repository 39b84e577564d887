/*
 * Fetches the zone list, queries the zones' states and picks the zone to play on. A list fetch
 * runs refreshChannelListWith, then onListDone, which rebuilds the records; a state refresh sends
 * one query per zone and updateServerInfo waits until the success and failure counts cover them
 * all. Both end in succeed or fail, which turn the HTTP helper's error check back on and call the
 * stored callback. The state step needs the list step first, since it reads the zones, the patch
 * list and the default zone's name. Choices and flags that must outlast the run go to the settings
 * store.
 */
#include "ChannelManager.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>

#include "CGameData.h"
#include "CTesselSDK.h"
#include "CYvNet.h"
#include "GameStrings.h"
#include "PlatformBridge.h"
#include "ScopedDelete.h"
#include "ZKHttpHelper.h"
#include "stage/Log.h"
#include "stage/Scheduler.h"
#include "stage/Settings.h"
#include "stage/ResetRegistry.h"
#include "stage/Text.h"

namespace {

ChannelManager* g_instance = nullptr;  // retained, for the run

// The kErr values are string ids: fail looks the message up with GetStringData.
constexpr int kErrListFailed = 993004;
constexpr int kErrNoPatch = 993012;
constexpr int kErrNoZones = 993013;
constexpr int kErrNoPlatform = 993014;
constexpr int kErrNoAnswer = 993015;
// States above 3 count as open wherever zones are compared; 3 itself means closed.
constexpr int kStateClosed = 3;
constexpr int kStateNewOpen = 4;
constexpr int kCheckPlatform = 2;

// Every value of the documents is read as text: numbers in decimal, booleans "true" / "false", missing as "".
std::string TextOf(const Json::Value& v) {
    if (v.isString()) return v.asString();
    if (v.isBool()) return v.asBool() ? "true" : "false";
    if (v.isIntegral()) return v.isInt64() ? std::to_string(v.asInt64()) : std::to_string(v.asUInt64());
    if (v.isDouble()) {
        char buf[64];
        // 17 significant digits are enough to bring a double back unchanged from its text.
        std::snprintf(buf, sizeof buf, "%.17g", v.asDouble());
        return buf;
    }
    return "";
}
std::string TextAt(const Json::Value& obj, const char* key) {
    return obj.isObject() ? TextOf(obj[key]) : std::string();
}
// Going through text lets 12 and "12" both read as 12. A missing key, an empty text or a word
// gives 0.
int IntAt(const Json::Value& obj, const char* key) {
    return std::atoi(TextAt(obj, key).c_str());
}
// Only a missing or empty value, 0 and false, as value or as text, count as off; other text, "no"
// included, counts as on.
bool FlagAt(const Json::Value& obj, const char* key) {
    const std::string t = TextAt(obj, key);
    return !(t.empty() || t == "0" || t == "false");
}

// Adds a slash only where none ends the text, so "a" and "a/" both become "a/". An empty text
// becomes "/", so callers test for empty first where that matters.
std::string WithSlash(const std::string& s) {
    return !s.empty() && s.back() == '/' ? s : s + "/";
}

stage::Settings& Kv() {
    return stage::Settings::shared();
}

// Registered during static initialisation, before any instance exists; the purge returns at once
// when there is none.
const bool kResetHooked = [] {
    stage::ResetRegistry::onReset([] { ChannelManager::purgeSharedChannelManager(); });
    return true;
}();

}  // namespace

ChannelManager* ChannelManager::sharedChannelManager() {
    (void)kResetHooked;
    if (!g_instance) {
        g_instance = new ChannelManager();
        g_instance->init();
    }
    return g_instance;
}

// The check timer goes first, so it cannot fire on a released manager. The zone list is emptied
// while the records still exist, as it holds bare pointers to them.
void ChannelManager::purgeSharedChannelManager() {
    if (!g_instance) return;
    stage::Scheduler::shared().unscheduleAll(g_instance);
    g_instance->clearZones();
    g_instance->release();
    g_instance = nullptr;
}

ChannelManager::~ChannelManager() = default;

bool ChannelManager::init() {
    m_current = m_default = nullptr;
    m_patchList = Json::Value();
    m_serverList = Json::Value();
    m_defaultName.clear();
    m_patchHost1.clear();
    m_patchHost2.clear();
    // The flag is persistent, so a value left by the previous run is cleared until a state answer
    // sets it again.
    Kv().setBool("HV_VERSION", false);
    Kv().flush();
    return true;
}

// The stored setting wins, then a non-empty environment variable, then the built-in default.
// WithSlash allows the address to be given with or without its final slash.
std::string ChannelManager::ListUrl() {
    std::string base = Kv().getString(kListAddressKey, "");
    if (base.empty()) {
        const char* env = std::getenv("GAME_PATCH_SERVER");
        base = env && *env ? env : kDefaultListAddress;
    }
    return WithSlash(base) + kListPath;
}

std::string ChannelManager::CutPort(const std::string& addr) {
    const std::size_t colon = addr.rfind(':');
    if (colon == std::string::npos || colon + 1 >= addr.size()) {
        // "host:" loses its bare colon; no colon keeps the whole text.
        return colon == std::string::npos ? addr : addr.substr(0, colon);
    }
    for (std::size_t i = colon + 1; i < addr.size(); ++i)
        if (!std::isdigit(static_cast<unsigned char>(addr[i]))) return addr;
    return addr.substr(0, colon);
}

std::string ChannelManager::FormEncode(const std::string& value) {
    static const char kHex[] = "0123456789ABCDEF";
    std::string out;
    // The bytes must be unsigned: a negative char would be invalid for isalnum and would index
    // outside kHex. A space becomes "%20" and the byte 0xE4 becomes "%E4".
    for (unsigned char c : value) {
        if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

std::string ChannelManager::StateQueryBody(int index) {
    CYvNet* net = CYvNet::getInstance();
    // strnlen stops at the end of the field, so a number that fills it without a terminator is
    // still read within bounds.
    std::string member(net->member_no, strnlen(net->member_no, sizeof net->member_no));
    if (member.empty()) member = "-1";
    // 1000 is replaced by the SDK's channel id, and the result is stored, so later queries reuse
    // it.
    if (CGameData::s_nChannelID == 1000) CGameData::s_nChannelID = tesselsdk::CTesselSDK::currentChannelId();
    char buf[128];
    std::snprintf(buf, sizeof buf, "&index=%d&app_ver=%d&platform=%d", index, kAppVer, CGameData::s_nChannelID);
    return "member_num=" + FormEncode(member) + buf;
}

void ChannelManager::SplitAddress(const std::string& text, int noColonPort, std::string& host, int& port) {
    const std::size_t last = text.rfind(':');
    if (last == std::string::npos) {
        host = text;
        port = noColonPort;
        return;
    }
    host = text.substr(0, last);
    // The digits after the first colon, as many characters as follow the last one.
    const std::size_t first = text.find(':');
    port = std::atoi(text.substr(first + 1, text.size() - last - 1).c_str());
}

// ---- target and callbacks ----

void ChannelManager::setTarget(stage::Object* target, Callback ok, Callback err) {
    m_target = target;
    m_ok = std::move(ok);
    m_err = std::move(err);
}

void ChannelManager::succeed() {
    ZKHttpHelper::sharedZKHttpHelper()->setErrorCheck(true);
    // The local reference keeps the target alive through the callback after the member has let go
    // of it.
    stage::Ref<stage::Object> hold = m_target;
    // The members are emptied before the call, so a callback may start the next refresh from
    // inside and its new target and callbacks are not wiped afterwards.
    Callback ok = std::move(m_ok);
    m_ok = m_err = nullptr;
    m_target.reset();
    if (ok) ok(this, nullptr);
}

void ChannelManager::fail(int stringId) {
    ZKHttpHelper::sharedZKHttpHelper()->setErrorCheck(true);
    stage::Ref<stage::Object> hold = m_target;
    Callback err = std::move(m_err);
    m_ok = m_err = nullptr;
    m_target.reset();
    // This reference keeps the message alive during the callback; a receiver that wants it longer
    // must hold its own.
    stage::Ref<stage::Text> message = stage::Text::create(GetStringData(stringId));
    if (err) err(this, message.get());
}

// ---- zone list ----

void ChannelManager::clearZones() {
    if (CYvNet* net = CYvNet::Peek()) net->server_info_list.clear();
    m_current = m_default = nullptr;
    m_records.clear();
}

// Takes the zone out of the list and clears the pointers to it, but the record stays in m_records.
// Copies of the list taken by a caller's loop therefore remain valid while it removes zones.
void ChannelManager::removeZone(_serverInfoSt* zone) {
    std::vector<_serverInfoSt*>& list = CYvNet::getInstance()->server_info_list;
    list.erase(std::remove(list.begin(), list.end(), zone), list.end());
    if (m_current == zone) m_current = nullptr;
    if (m_default == zone) m_default = nullptr;
}

int ChannelManager::getChannelCount() const {
    return static_cast<int>(CYvNet::getInstance()->server_info_list.size());
}

// The index is a position in the present list and shifts when a zone before it is removed; use
// findZone with the id for a lasting reference.
_serverInfoSt* ChannelManager::getServerInfo(int index) const {
    const std::vector<_serverInfoSt*>& list = CYvNet::getInstance()->server_info_list;
    return index >= 0 && index < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(index)] : nullptr;
}

_serverInfoSt* ChannelManager::findZone(int id) const {
    for (_serverInfoSt* z : CYvNet::getInstance()->server_info_list)
        if (z->id == id) return z;
    return nullptr;
}

// ---- server list fetch ----

void ChannelManager::refreshChannelListWith(stage::Object* target, Callback ok, Callback err) {
    setTarget(target, std::move(ok), std::move(err));
    ZKHttpHelper* http = ZKHttpHelper::sharedZKHttpHelper();
    // The helper's own error check stays off during the fetch, because this class reports errors
    // through its callback; succeed and fail switch it on again.
    http->setErrorCheck(false);
    http->runHttpRequestOtherServer(
        ListUrl(), "", http_callfunc::make(this, &ChannelManager::onListDone, nullptr, "ChannelManager::onListDone"),
        ZKHttpHelper::kGet);
}

void ChannelManager::onListDone(stage::Node*, void* data) {
    // The handler owns the message pack, and this guard deletes it on each return path.
    ScopedDelete<ZKMessagePack> pack(static_cast<ZKMessagePack*>(data));
    if (!pack->succeed || pack->body.empty()) {
        fail(kErrListFailed);
        ZKHttpHelper::sharedZKHttpHelper()->cancelAllRequest();
        return;
    }
    const Json::Value doc = ZKHttpHelper::charBufToJson(pack->body);
    // Checked before anything is cleared, so an unusable document leaves the earlier zones in
    // place. The later failures leave the zone list empty.
    if (!doc.isObject() || !doc["patch"].isArray()) return fail(kErrNoPatch);

    // A fetch replaces what an earlier one left: the zones, the chosen records and both answer counts.
    clearZones();
    m_success = m_fail = 0;
    m_patchHost1.clear();
    m_patchHost2.clear();
    const Json::Value& hosts = doc["patch hosts"];
    // The hosts are taken only as a pair; with any other count both stay empty and setFileServer
    // sets no fallback address.
    if (hosts.isArray() && hosts.size() == 2) {
        m_patchHost1 = TextOf(hosts[0]);
        m_patchHost2 = TextOf(hosts[1]);
    }
    setPatchList(doc["patch"]);

    Json::Value platform;
    const Json::Value& servers = doc["server"];
    if (servers.isArray()) {
        for (const Json::Value& s : servers) {
            // The first entry for this platform wins; m_serverList then holds that one entry and
            // not the whole array.
            if (TextAt(s, "ServicePlatform") == "AND") {
                platform = s;
                break;
            }
        }
    }
    if (platform.isNull()) return fail(kErrNoPlatform);
    setServerList(platform);
    m_defaultName = TextAt(platform, "zones default");
    const Json::Value& zones = platform["zone list"];
    if (!zones.isArray() || zones.empty()) return fail(kErrNoZones);

    std::vector<_serverInfoSt*>& list = CYvNet::getInstance()->server_info_list;
    for (const Json::Value& z : zones) {
        auto rec = std::make_unique<_serverInfoSt>();
        rec->id = IntAt(z, "id");
        rec->addr = CutPort(TextAt(z, "addr"));
        rec->port = IntAt(z, "port");
        rec->line = FlagAt(z, "line");
        rec->name = TextAt(z, "name");
        rec->open = FlagAt(z, "open");
        rec->patch = FlagAt(z, "patch");
        rec->testserver = FlagAt(z, "testserver");
        rec->web_addr = rec->addr;
        rec->web_port = IntAt(z, "webport");
        // A missing or unreadable webport reads as 0 and falls back to 80.
        if (rec->web_port < 1) rec->web_port = 80;
        rec->hot = FlagAt(z, "hot");
        rec->is_new = FlagAt(z, "new");
        rec->enable = FlagAt(z, "enable");
        // The packet singleton gets a bare pointer and m_records the ownership. The pointer must
        // be taken before the move, which leaves rec empty.
        list.push_back(rec.get());
        m_records.push_back(std::move(rec));
    }
    succeed();
}

// ---- zone states ----

void ChannelManager::refreshChannelStateWith(stage::Object* target, Callback ok, Callback err) {
    setTarget(target, std::move(ok), std::move(err));
    ZKHttpHelper* http = ZKHttpHelper::sharedZKHttpHelper();
    http->setErrorCheck(false);
    // The counts restart with each round; updateServerInfo compares their sum with the number of
    // zones.
    m_success = m_fail = 0;
    const std::vector<_serverInfoSt*> zones = CYvNet::getInstance()->server_info_list;
    for (std::size_t i = 0; i < zones.size(); ++i) {
        char url[512];
        std::snprintf(url, sizeof url, "%s:%d/api/server_info.php", zones[i]->web_addr.c_str(), zones[i]->web_port);
        // The zone's list position travels as "index" and comes back in the answer, which is how
        // answers arriving in any order find their zone. The list must keep its order until the
        // round is over.
        http->runHttpRequestOtherServer(url, StateQueryBody(static_cast<int>(i)),
                                        http_callfunc::make(this, &ChannelManager::infoUpdateCallback, nullptr,
                                                            "ChannelManager::infoUpdateCallback"),
                                        ZKHttpHelper::kPost);
    }
    // The manager sits in no scene: its check runs unpaused.
    stage::Scheduler::shared().schedule(this, &ChannelManager::updateServerInfo, 0.1);
}

void ChannelManager::infoUpdateCallback(stage::Node*, void* data) {
    ScopedDelete<ZKMessagePack> pack(static_cast<ZKMessagePack*>(data));
    if (!pack->succeed || pack->body.empty()) {
        // A failed query still has to be counted, or the sum would never reach the number of zones
        // and the refresh would not finish.
        ++m_fail;
        return;
    }
    const Json::Value answer = ZKHttpHelper::charBufToJson(pack->body);
    // An answer that is no JSON object takes index -1, for which getServerInfo returns null.
    _serverInfoSt* zone = getServerInfo(answer.isObject() ? IntAt(answer, "index") : -1);
    if (!zone) {
        // An answer naming no zone of the list counts as a failed query.
        stage::log("zone state answer with unknown index %s", TextAt(answer, "index").c_str());
        ++m_fail;
        return;
    }
    ++m_success;
    const int state = IntAt(answer, "state");
    // Done before the closed case returns, so a closed zone can still become the default.
    if (zone->name == m_defaultName) m_default = zone;
    // A closed zone's answer ends here: its addresses and team name, and the shared settings
    // below, stay as they were.
    if (state == kStateClosed) {
        zone->state = kStateClosed;
        return;
    }
    const std::string team = TextAt(answer, "team_name");
    const std::string game = TextAt(answer, "server_name");
    const std::string chat = TextAt(answer, "coummunity_server_name");
    // These values are shared by all zones, so a test server's answer must not touch them. Among
    // the other zones the answer that arrives last decides.
    if (!zone->testserver) {
        CYvNet* net = CYvNet::getInstance();
        net->force_update = FlagAt(answer, "force_update") ? 1 : 0;
        const std::string market = TextAt(answer, "market_url");
        std::snprintf(net->market_url, sizeof net->market_url, "%s", market.c_str());
        Kv().setBool("HV_VERSION", false);
        Kv().flush();
        checkHV(answer);
        checkInspection(answer["server_check"]);
    }
    SplitAddress(chat, 0, zone->chat_host, zone->chat_port);
    SplitAddress(game, kDefaultGamePort, zone->game_host, zone->game_port);
    // Without a game host there is nothing to connect to, so the zone counts as closed whatever
    // state was sent.
    zone->state = zone->game_host.empty() ? kStateClosed : state;
    zone->team_name = team;
    // An open zone marked new shows 4: a sent state of 5 becomes 4, while 3 and below are kept.
    if (zone->is_new && zone->state > kStateClosed) zone->state = kStateNewOpen;
}

// Runs every 0.1 s until each query has succeeded or failed, then stops its own timer and finishes
// the refresh once. With no zones at all, the first run ends in the no-answer error.
void ChannelManager::updateServerInfo(float) {
    // A copy, because removeZone erases from the real list during the loop below.
    const std::vector<_serverInfoSt*> zones = CYvNet::getInstance()->server_info_list;
    if (m_success + m_fail < static_cast<int>(zones.size())) return;
    stage::Scheduler::shared().unschedule(this, stage::TimerKey(&ChannelManager::updateServerInfo));
    int answered = 0;
    for (_serverInfoSt* z : zones) {
        // -1 is the value a record is built with, so a zone still holding it has had no usable
        // answer and is shown as closed.
        if (z->state == -1)
            z->state = kStateClosed;
        else
            ++answered;
        stage::log("zone %d \"%s\": state %d%s", z->id, z->name.c_str(), z->state, z->enable ? "" : " (disabled)");
    }
    // Removal waits until all answers are in, since they name zones by position. Disabled zones
    // have been counted in answered by then.
    for (_serverInfoSt* z : zones)
        if (!z->enable) removeZone(z);
    if (answered == 0) return fail(kErrNoAnswer);
    succeed();
}

// Stores the variant flag, then picks the matching file server from the patch list that onListDone
// kept.
void ChannelManager::checkHV(const Json::Value& answer) {
    const bool hv = FlagAt(answer, "isHVVersion");
    Kv().setBool("HV_VERSION", hv);
    Kv().flush();
    setFileServer(hv);
}

void ChannelManager::checkInspection(const Json::Value& entries) {
    // Each call writes the whole set of keys, so no text of an earlier notice survives. A null
    // entry reads as empty texts.
    auto write = [](int working, const Json::Value& e) {
        Kv().setInt("INSPECTION_WORKING", working);
        Kv().setString("INSPECTION_START_DATE", TextAt(e, "start_date"));
        Kv().setString("INSPECTION_FINISH_DATE", TextAt(e, "end_date"));
        Kv().setString("INSPECTION_SCHEDULE_START_DATE", TextAt(e, "schedule_start_date"));
        Kv().setString("INSPECTION_SCHEDULE_FINISH_DATE", TextAt(e, "schedule_end_date"));
        Kv().setString("INSPECTION_COMMENT", TextAt(e, "comment"));
        Kv().setString("INSPECTION_SCHEDULE_COMMENT", TextAt(e, "schedule_comment"));
    };
    // A missing or empty list means no maintenance, and the stored notice is cleared.
    if (!entries.isArray() || entries.empty()) {
        write(0, Json::Value());
    } else {
        for (const Json::Value& e : entries) {
            if (IntAt(e, "check_platform") == kCheckPlatform)
                write(IntAt(e, "state"), e);
            else
                write(0, Json::Value());
        }
    }
    Kv().flush();
}

void ChannelManager::setFileServer(bool hv) {
    CYvNet* net = CYvNet::getInstance();
    // For the variant, an address already set is kept; the normal case looks its address up again
    // each time.
    if (hv && !net->file_server.empty()) return;
    const char* sought = hv ? "HV_AND" : "AND";
    if (!m_patchList.isArray()) return;
    for (const Json::Value& e : m_patchList) {
        if (TextAt(e, "ServicePlatform") != sought) continue;
        net->file_server = WithSlash(TextAt(e, "item addr"));
        if (!m_patchHost2.empty()) net->file_server_fallback = WithSlash(WithSlash(m_patchHost2) + TextAt(e, "path"));
        return;
    }
}

// ---- current and default zone ----

void ChannelManager::setCurrentServer(int id) {
    const int recent1 = Kv().getInt("recent_zone_1", -1);
    // The two keys form a short history: with 5 and 3 stored, choosing 7 leaves 7 and 5. Choosing
    // the newest again changes nothing, so it cannot fill both places.
    if (recent1 != id) {
        Kv().setInt("recent_zone_2", recent1);
        Kv().setInt("recent_zone_1", id);
    }
    Kv().flush();
    if (_serverInfoSt* z = findZone(id)) m_current = z;
    if (!m_current) m_current = m_default;
    if (!m_current) return;
    CYvNet* net = CYvNet::getInstance();
    // A copy, so the argument does not point into the very object that receives it.
    const std::string files = net->file_server;
    net->SetServerList(m_current->game_host.c_str(), m_current->web_addr.c_str(), files.c_str(), m_current->game_port);
}

// Picks the zone to preselect and makes it current, so it changes the list and the settings as
// well. Outside the variant the order is: a recent zone, one with a team name, an open hot one,
// the default, any open one. Returns null when none fits.
_serverInfoSt* ChannelManager::getDefaultServer() {
    std::vector<_serverInfoSt*>& list = CYvNet::getInstance()->server_info_list;
    // In the variant only test servers qualify, and the first in the list is taken.
    if (Kv().getBool("HV_VERSION", false)) {
        for (_serverInfoSt* z : list) {
            if (z->testserver) {
                setCurrentServer(z->id);
                return z;
            }
        }
        return nullptr;
    }
    // Test servers leave the list for good, until the next fetch. The loop runs over a copy
    // because removeZone changes the list.
    for (_serverInfoSt* z : std::vector<_serverInfoSt*>(list))
        if (z->testserver) removeZone(z);

    for (const char* key : {"recent_zone_1", "recent_zone_2"}) {
        const int id = Kv().getInt(key, -1);
        if (id == -1) continue;
        _serverInfoSt* z = findZone(id);
        // The key is emptied before use. If the zone still exists, setCurrentServer writes its id
        // back as the newest; otherwise the stale id is forgotten.
        Kv().setInt(key, -1);
        Kv().flush();
        if (z) {
            setCurrentServer(z->id);
            return z;
        }
        // The first key holding an id settles the history step; if its zone is gone, the choice
        // goes on with the rules below.
        break;
    }
    _serverInfoSt* chosen = nullptr;
    // No break here: among several zones with a team name, the last in the list wins.
    for (_serverInfoSt* z : list)
        if (!z->team_name.empty()) chosen = z;
    if (!chosen) {
        for (_serverInfoSt* z : list) {
            if (z->state > kStateClosed && z->hot) {
                chosen = z;
                break;
            }
        }
    }
    // The default is taken whatever its state, so the result may be a closed zone.
    if (!chosen && m_default) chosen = m_default;
    if (!chosen && !m_default) {
        // The last resort, used only without a default: the last open zone in the list.
        for (_serverInfoSt* z : list)
            if (z->state > kStateClosed) chosen = z;
    }
    if (!chosen) return nullptr;
    setCurrentServer(chosen->id);
    return chosen;
}

void ChannelManager::setZone() {
    if (m_current) PlatformBridge::setZoneID(m_current->id);
}
