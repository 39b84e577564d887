// The zone manager against the local patch server: the server list, every zone's state, the file servers, the
// maintenance keys and the choice of the default zone.
#include "ChannelManager.h"

#include <gtest/gtest.h>

#include "CGameData.h"
#include "CYvNet.h"
#include "StartStage.h"
#include "stage/Settings.h"
#include "stage/Text.h"

namespace {

// The caller of a refresh: records which callback came and the message.
class Caller : public stage::Object {
public:
    // A success carries no payload, so data must be null. The checks are non-fatal, so oks still
    // counts the call and done() ends the wait even when one of them fails.
    void ok(stage::Node* sender, void* data) {
        EXPECT_EQ(sender, ChannelManager::sharedChannelManager());
        EXPECT_EQ(data, nullptr);
        ++oks;
    }
    void err(stage::Node*, void* data) {
        ++errs;
        // A void* has to go back to the pointer type it was made from, so the cast passes through
        // stage::Object* before the downcast to stage::Text*. The string is copied here, so
        // message does not depend on how long the text object lives.
        message = static_cast<stage::Text*>(static_cast<stage::Object*>(data))->str();
    }
    void reset() {
        oks = errs = 0;
        message.clear();
    }
    int oks = 0, errs = 0;
    std::string message;
    // Either callback ends the wait; the test then checks which one came.
    bool done() const { return oks + errs > 0; }
};

// Tests that need the server script its zones and hooks first, then call StartServer(), then
// FetchList() and, where states matter, FetchStates(). The list comes first because the state
// queries are made for the zones it names. The caller is created after the stage and released in
// the destructor body, while the stage still exists.
class ChannelManagerTest : public ::testing::Test {
protected:
    ChannelManagerTest() : caller(new Caller()) {}
    ~ChannelManagerTest() override { caller->release(); }

    ChannelManager* cm() { return ChannelManager::sharedChannelManager(); }
    // The reset must come before the refresh: a count left from an earlier fetch would make done()
    // true at once. A fatal assertion in a helper leaves just the helper, so tests check oks or
    // errs themselves after the call.
    void FetchList() {
        caller->reset();
        cm()->refreshChannelList(caller, &Caller::ok, &Caller::err);
        ASSERT_TRUE(stage.RunUntil([&] { return caller->done(); }));
    }
    void FetchStates() {
        caller->reset();
        cm()->refreshChannelState(caller, &Caller::ok, &Caller::err);
        ASSERT_TRUE(stage.RunUntil([&] { return caller->done(); }));
    }
    std::vector<std::string> Names() {
        std::vector<std::string> out;
        for (int i = 0; i < cm()->getChannelCount(); ++i) out.push_back(cm()->getServerInfo(i)->name);
        return out;
    }

    StartStage stage{false};
    Caller* caller;
};

TEST_F(ChannelManagerTest, ListFailuresEndInTheirMessage) {
    struct Row {
        const char* what;
        int status;
        const char* body;
        int text;
    };
    // The rows go from the outermost check inwards. A failed request and an empty body share one
    // message, and so do an empty and a missing zone list. The later rows carry an empty "patch"
    // array to get past the check that the third row fails.
    const Row rows[] = {
        {"request failed", 500, "{}", 993004},
        {"empty body", 200, "", 993004},
        {"no patch array", 200, R"({"server":[]})", 993012},
        {"no AND platform", 200, R"({"patch":[],"server":[{"ServicePlatform":"IOS"}]})", 993014},
        {"empty zone list", 200, R"({"patch":[],"server":[{"ServicePlatform":"AND","zone list":[]}]})", 993013},
        {"zone list missing", 200, R"({"patch":[],"server":[{"ServicePlatform":"AND"}]})", 993013},
    };
    // The hook captures this pointer by reference and reads it on each list request, so one
    // running server can answer every row.
    const Row* current = nullptr;
    stage.server->hook = [&current](const httplib::Request& req, httplib::Response& res) {
        // Returning false leaves the request to the server's own handling; true means that the
        // hook has filled in the response.
        if (req.path.find("dns_svc_srvlist") == std::string::npos) return false;
        res.status = current->status;
        res.set_content(current->body, "application/json");
        return true;
    };
    stage.StartServer();
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        current = &r;
        FetchList();
        EXPECT_EQ(caller->oks, 0);
        EXPECT_EQ(caller->errs, 1);
        EXPECT_EQ(caller->message, StageText(r.text));
    }
}

TEST_F(ChannelManagerTest, PatchHostsCountOnlyWithExactlyTwoEntries) {
    int hosts = 0;
    stage.server->hook = [&hosts, this](const httplib::Request& req, httplib::Response& res) {
        if (req.path.find("dns_svc_srvlist") == std::string::npos) return false;
        Json::Value doc;
        Json::Value patch;
        patch["ServicePlatform"] = "AND";
        patch["item addr"] = "http://files.example";
        patch["path"] = "res/and";
        doc["patch"].append(patch);
        for (int i = 0; i < hosts; ++i) doc["patch hosts"].append("http://mirror" + std::to_string(i));
        Json::Value platform;
        platform["ServicePlatform"] = "AND";
        Json::Value zone;
        zone["id"] = 7;
        zone["name"] = "Z";
        // The address is read while a request is being answered, when the server is already
        // running and its base is known.
        zone["addr"] = stage.server->base();
        zone["enable"] = true;
        platform["zone list"].append(zone);
        doc["server"].append(platform);
        res.set_content(Json::writeString(Json::StreamWriterBuilder(), doc), "application/json");
        return true;
    };
    stage.StartServer();
    for (int n : {1, 2, 3}) {
        SCOPED_TRACE(n);
        hosts = n;
        // Both addresses are emptied in each round so that nothing carries over. Otherwise the
        // mirror found with two hosts could still be there in the round with three, where an empty
        // fallback is expected.
        CYvNet::getInstance()->file_server.clear();
        CYvNet::getInstance()->file_server_fallback.clear();
        FetchList();
        ASSERT_EQ(caller->oks, 1);
        cm()->setFileServer(false);
        EXPECT_EQ(CYvNet::getInstance()->file_server, "http://files.example/");
        EXPECT_EQ(CYvNet::getInstance()->file_server_fallback, n == 2 ? "http://mirror1/res/and/" : "");
    }
}

TEST_F(ChannelManagerTest, AddressRules) {
    const std::pair<const char*, const char*> cut[] = {
        {"http://host:8080", "http://host"},
        {"http://host", "http://host"},
        {"host:81", "host"},
        {"http://10.0.0.1:", "http://10.0.0.1"},
        {"host", "host"},
        {"", ""},
    };
    for (const auto& [in, out] : cut) EXPECT_EQ(ChannelManager::CutPort(in), out) << in;

    // noColon is the port to report when the text has no colon: "gamehost" with 6300 gives port
    // 6300, and an empty text gives an empty host with the same port.
    struct Split {
        const char* text;
        int noColon;
        const char* host;
        int port;
    };
    const Split splits[] = {
        {"10.0.0.5:6310", 6300, "10.0.0.5", 6310},
        {"gamehost", 6300, "gamehost", 6300},
        {"chathost", 0, "chathost", 0},
        {"", 6300, "", 6300},
        // Two colons: the host ends at the last, the port is read after the first.
        {"a:12:34", 0, "a:12", 12},
    };
    for (const Split& s : splits) {
        std::string host;
        // No row expects -5, so a call that left the port untouched would show up, even in the row
        // that expects 0.
        int port = -5;
        ChannelManager::SplitAddress(s.text, s.noColon, host, port);
        EXPECT_EQ(host, s.host) << s.text;
        EXPECT_EQ(port, s.port) << s.text;
    }
}

// Four zones join the two the server starts with, each taking a different way through the state
// refresh: an empty game server, a failed query, a disabled zone and a web port that cannot be
// reached.
TEST_F(ChannelManagerTest, ZoneRecordsAndStatesFromTheServer) {
    PatchServer::Zone closedByName;
    closedByName.id = 3;
    closedByName.name = "Empty host";
    closedByName.gameServer = "";
    closedByName.state = 0;
    PatchServer::Zone failing;
    failing.id = 4;
    failing.name = "Failing";
    PatchServer::Zone disabled;
    disabled.id = 5;
    disabled.name = "Disabled";
    disabled.enable = false;
    PatchServer::Zone portless;
    portless.id = 6;
    portless.name = "Portless";
    portless.gameServer = "game.local";
    portless.chatServer = "chat.local";
    portless.webport = 0;
    stage.server->zones.push_back(closedByName);
    stage.server->zones.push_back(failing);
    stage.server->zones.push_back(disabled);
    stage.server->zones.push_back(portless);
    // The index is the zone's position in the list, counted from 0, not its id: 3 is "Failing",
    // whose id is 4. Returning false makes that query fail.
    stage.server->stateHook = [](int index, Json::Value&) { return index != 3; };
    stage.server->zones[0].teamName = "Harbour FC";
    stage.StartServer();

    FetchList();
    ASSERT_EQ(caller->oks, 1);
    ASSERT_EQ(cm()->getChannelCount(), 6);
    const _serverInfoSt* one = cm()->getServerInfo(0);
    // The server's base address is split: the port is cut from addr and web_addr and kept as a
    // number in web_port.
    EXPECT_EQ(one->addr, "http://127.0.0.1");
    EXPECT_EQ(one->web_addr, "http://127.0.0.1");
    EXPECT_EQ(one->web_port, stage.server->port());
    // The list alone gives no state; -1 stands until the state refresh has run.
    EXPECT_EQ(one->state, -1);
    EXPECT_EQ(cm()->getServerInfo(5)->web_port, 80);  // "webport" 0

    // The zone with web port 80 cannot be reached: its query fails like the scripted one.
    FetchStates();
    // Two failed queries out of six do not fail the refresh as a whole, because other zones
    // answered.
    ASSERT_EQ(caller->oks, 1);
    EXPECT_EQ(cm()->successCount(), 4);  // zones 1, 2, the empty host and the disabled one
    EXPECT_EQ(cm()->failCount(), 2);
    // The disabled zone was queried and counted as a success, but then left the list. "Portless"
    // therefore moves from index 5 to 4, and records have to be looked up again after a state
    // refresh.
    EXPECT_EQ(Names(), (std::vector<std::string>{"Zone One", "Zone Two", "Empty host", "Failing", "Portless"}));
    const _serverInfoSt* z1 = cm()->getServerInfo(0);
    EXPECT_EQ(z1->state, 0);
    EXPECT_EQ(z1->team_name, "Harbour FC");
    EXPECT_EQ(z1->game_host, "127.0.0.1");
    EXPECT_EQ(z1->game_port, 6300);
    EXPECT_EQ(z1->chat_host, "127.0.0.1");
    EXPECT_EQ(z1->chat_port, 7300);
    EXPECT_EQ(cm()->getServerInfo(1)->state, 4);  // new zone answering 5
    EXPECT_EQ(cm()->getServerInfo(1)->game_port, 6301);
    EXPECT_EQ(cm()->getServerInfo(2)->state, 3);  // empty "server_name"
    EXPECT_EQ(cm()->getServerInfo(3)->state, 3);  // failed query
    EXPECT_EQ(cm()->getServerInfo(4)->state, 3);  // unreachable
    // The pointers are compared, so the default zone must be the record in the list itself and not
    // a copy of it.
    EXPECT_EQ(cm()->getDefaultZone(), cm()->getServerInfo(0));
    // The file server from the "AND" entry, the fallback from the second patch host.
    EXPECT_EQ(CYvNet::getInstance()->file_server, stage.server->primary());
    EXPECT_EQ(CYvNet::getInstance()->file_server_fallback, stage.server->fallback());
}

TEST_F(ChannelManagerTest, NoAnswerFailsAndAStateQueryNamingNoZoneCountsAsFailed) {
    // The hook returns true, so the answer does arrive, but its index 42 matches neither zone.
    // Both queries count as failed, and with no success left the refresh ends in the error
    // callback.
    stage.server->stateHook = [](int, Json::Value& a) {
        a["index"] = 42;
        return true;
    };
    stage.StartServer();
    FetchList();
    FetchStates();
    EXPECT_EQ(caller->errs, 1);
    EXPECT_EQ(caller->message, StageText(993015));
    EXPECT_EQ(cm()->failCount(), 2);
    EXPECT_EQ(cm()->getServerInfo(0)->state, 3);
}

TEST_F(ChannelManagerTest, ASecondFetchListsEveryZoneOnce) {
    int answers = 0;
    // The counter runs across refreshes: queries 1 and 2 fail, queries 3 and 4 are answered. The
    // first state refresh thus fails completely and the second succeeds completely.
    stage.server->stateHook = [&answers](int, Json::Value&) { return ++answers > 2; };
    stage.StartServer();
    FetchList();
    FetchStates();
    ASSERT_EQ(caller->errs, 1);  // both queries failed
    FetchList();
    ASSERT_EQ(caller->oks, 1);
    EXPECT_EQ(Names(), (std::vector<std::string>{"Zone One", "Zone Two"}));
    // A new list starts over: the current zone, the default zone and both counters are cleared
    // until states are fetched again.
    EXPECT_EQ(cm()->getCurrentServer(), nullptr);
    EXPECT_EQ(cm()->getDefaultZone(), nullptr);
    EXPECT_EQ(cm()->successCount() + cm()->failCount(), 0);
    FetchStates();
    EXPECT_EQ(caller->oks, 1);
    EXPECT_EQ(cm()->successCount(), 2);
    // The server records the bodies of failed queries too, so two failed and two answered queries
    // make four.
    const std::vector<std::string> bodies = stage.server->stateBodies();
    ASSERT_EQ(bodies.size(), 4u);  // two per refresh, never doubled
}

// An empty member number is sent as -1. Reserved characters are percent-encoded, with a space as
// %20 and a plus as %2B; left raw, "a&index=9" would put a second index parameter into the body.
TEST_F(ChannelManagerTest, StateQueryBodyEncodesTheMemberNumber) {
    CYvNet* net = CYvNet::getInstance();
    CGameData::s_nChannelID = 7;
    std::snprintf(net->member_no, sizeof net->member_no, "%s", "");
    EXPECT_EQ(ChannelManager::StateQueryBody(0), "member_num=-1&index=0&app_ver=2000&platform=7");
    std::snprintf(net->member_no, sizeof net->member_no, "%s", "1001_4711");
    EXPECT_EQ(ChannelManager::StateQueryBody(3), "member_num=1001_4711&index=3&app_ver=2000&platform=7");
    std::snprintf(net->member_no, sizeof net->member_no, "%s", "a&index=9 b+c");
    EXPECT_EQ(ChannelManager::StateQueryBody(1), "member_num=a%26index%3D9%20b%2Bc&index=1&app_ver=2000&platform=7");

    // The server sees one index, the zone's own.
    stage.StartServer();
    FetchList();
    FetchStates();
    for (const std::string& body : stage.server->stateBodies())
        EXPECT_NE(body.find("member_num=a%26index%3D9"), std::string::npos) << body;
    // The loop above would also pass with no recorded bodies; this count shows that the states
    // were really fetched.
    EXPECT_EQ(caller->oks, 1);
}

TEST_F(ChannelManagerTest, FileServerChoiceForBothVariants) {
    stage.StartServer();
    FetchList();
    CYvNet* net = CYvNet::getInstance();
    // "kept/" is a marker that the server would not supply, so the next check can tell keeping the
    // address from choosing it again.
    net->file_server = "kept/";
    cm()->setFileServer(true);  // the server variant chooses only while none is held
    EXPECT_EQ(net->file_server, "kept/");
    net->file_server.clear();
    cm()->setFileServer(true);
    EXPECT_EQ(net->file_server, stage.server->primary());
    net->file_server = "kept/";
    cm()->setFileServer(false);  // the normal service always chooses
    EXPECT_EQ(net->file_server, stage.server->primary());
}

// checkInspection gets its entries directly, so no server is started. The second call passes both
// entries: the first alone gives 1 and "working", but the one after it gives 0 and, having no
// comment, empties the stored text.
TEST_F(ChannelManagerTest, MaintenanceKeysTheLastEntryDecides) {
    stage::Settings& kv = stage::Settings::shared();
    Json::Value entries;
    Json::Value a;
    a["check_platform"] = 2;
    a["state"] = 1;
    a["comment"] = "working";
    entries.append(a);
    cm()->checkInspection(entries);
    EXPECT_EQ(kv.getInt("INSPECTION_WORKING"), 1);
    EXPECT_EQ(kv.getString("INSPECTION_COMMENT"), "working");
    Json::Value b;
    b["check_platform"] = 1;
    b["state"] = 2;
    entries.append(b);
    cm()->checkInspection(entries);
    EXPECT_EQ(kv.getInt("INSPECTION_WORKING"), 0);
    EXPECT_EQ(kv.getString("INSPECTION_COMMENT"), "");
}

TEST_F(ChannelManagerTest, TestZonesSetNoClientWideValue) {
    // The flags that could change the whole client are set on a zone marked as a test zone, and
    // must stay without effect there.
    stage.server->zones[0].testserver = true;
    stage.server->zones[0].forceUpdate = true;
    stage.server->zones[0].hv = true;
    stage.server->zones[1].marketUrl = std::string(300, 'm');
    stage.StartServer();
    FetchList();
    FetchStates();
    CYvNet* net = CYvNet::getInstance();
    EXPECT_EQ(net->force_update, 0);
    // The default is true on purpose: a missing key would fail the check, so false must really
    // have been stored.
    EXPECT_FALSE(stage::Settings::shared().getBool("HV_VERSION", true));
    EXPECT_EQ(std::string(net->market_url), std::string(199, 'm'));  // cut to the field
}

// The order under test is recent zone 1, recent zone 2, the last zone with a club, the hot open
// zone, then the default zone. Each round removes the reason that decided the round before.
TEST_F(ChannelManagerTest, DefaultZoneOrder) {
    stage.server->zones.clear();
    auto zone = [](int id, const char* name, int state, bool hot, const char* team) {
        PatchServer::Zone z;
        z.id = id;
        z.name = name;
        z.state = state;
        z.hot = hot;
        z.teamName = team;
        return z;
    };
    // Each zone has one reason to be chosen: A is the default, B is hot, C has a club, and D can
    // win just by being a recent zone.
    stage.server->zones = {zone(1, "A", 5, false, ""), zone(2, "B", 5, true, ""), zone(3, "C", 5, false, "Club C"),
                           zone(4, "D", 6, false, "")};
    stage.server->defaultZone = "A";
    stage.StartServer();
    FetchList();
    FetchStates();
    stage::Settings& kv = stage::Settings::shared();
    // Asking for the default server also makes it the current one and rewrites the recent keys, so
    // each round sets the keys it depends on before calling this.
    auto chosen = [&] {
        _serverInfoSt* z = cm()->getDefaultServer();
        return z ? z->id : -1;
    };
    // Recent zone 1, with the keys rotated by setCurrentServer.
    kv.setInt("recent_zone_1", 4);
    kv.setInt("recent_zone_2", 2);
    EXPECT_EQ(chosen(), 4);
    EXPECT_EQ(kv.getInt("recent_zone_1"), 4);
    EXPECT_EQ(kv.getInt("recent_zone_2"), -1);
    EXPECT_EQ(cm()->getCurrentServer()->id, 4);
    EXPECT_EQ(CYvNet::getInstance()->game_server, "127.0.0.1");
    // Recent zone 2 when zone 1 is unset.
    kv.setInt("recent_zone_1", -1);
    kv.setInt("recent_zone_2", 2);
    EXPECT_EQ(chosen(), 2);
    // A recent zone that is gone: the last zone with a club.
    kv.setInt("recent_zone_1", 99);
    EXPECT_EQ(chosen(), 3);
    EXPECT_EQ(kv.getInt("recent_zone_1"), 3);
    // No recent and no club: the hot open zone.
    kv.setInt("recent_zone_1", -1);
    kv.setInt("recent_zone_2", -1);
    // The record in the list is changed in place. Index 2 is zone C, the one zone with a club, so
    // the choice falls through to the hot zone B.
    cm()->getServerInfo(2)->team_name.clear();
    EXPECT_EQ(chosen(), 2);
    // No hot zone: the default zone.
    kv.setInt("recent_zone_1", -1);
    cm()->getServerInfo(1)->hot = false;
    EXPECT_EQ(chosen(), 1);

    // setCurrentServer with the id already in recent_zone_1 changes neither key.
    kv.setInt("recent_zone_1", 3);
    kv.setInt("recent_zone_2", 1);
    cm()->setCurrentServer(3);
    EXPECT_EQ(kv.getInt("recent_zone_1"), 3);
    EXPECT_EQ(kv.getInt("recent_zone_2"), 1);
    cm()->setZone();
    ASSERT_FALSE(stage.d->java().callsTo("setZoneID").empty());
}

// With both zones flagged hv the client becomes the server variant, and neither is marked as a
// test zone, so the choice ends in null and no current zone is set.
TEST_F(ChannelManagerTest, ServerVariantWithoutATestZoneChoosesNothing) {
    stage.server->zones[0].hv = true;
    stage.server->zones[1].hv = true;
    stage.StartServer();
    FetchList();
    FetchStates();
    // Here the default is false, so a missing key cannot pass for a stored true.
    ASSERT_TRUE(stage::Settings::shared().getBool("HV_VERSION", false));
    EXPECT_EQ(cm()->getDefaultServer(), nullptr);
    EXPECT_EQ(cm()->getCurrentServer(), nullptr);
}

}  // namespace
