// Account and login packets, the display packet and the session check: golden request bodies on the wire, and the
// parsers against scripted replies, short and hostile ones included.
#include "NetTestStage.h"

#include <cstring>

#include "CClubInfoManager.h"
#include "CGameData.h"
#include "CPacketReader.h"
#include "stage/Dict.h"
#include "stage/JavaBridge.h"
#include "stage/JniHelper.h"
#include "stage/Log.h"

namespace {

void DefineText(stage::TestDriver& d, const char* method, std::string value) {
    d.java().define(stage::JniHelper::kHelperClass, method, "()Ljava/lang/String;",
                    [value](const std::vector<stage::JavaValue>&) { return stage::JavaValue(value); });
}

}  // namespace

using AccountPackets = NetStage;

TEST_F(AccountPackets, GoldenRequestBodies) {
    const std::string longModel = "Galaxy-Note-Ultra-Max-Pro";  // 25 characters: sent cut to 19
    DefineText(*d, "getUUID", "uuid-1");
    DefineText(*d, "getUDID", "udid-2");
    DefineText(*d, "getPhoneNumber", "+82-10-555");
    DefineText(*d, "getDeviceModel", longModel);
    CGameData::s_nChannelID = 1000;
    std::snprintf(net->member_no, sizeof(net->member_no), "%s", "member-77");
    std::snprintf(net->acc_token, sizeof(net->acc_token), "%s", "TOKEN-SECRET");
    std::snprintf(net->member_id, sizeof(net->member_id), "%s", "Nick");
    net->game_id = "player@example";
    net->game_pass = "PASSHASH-SECRET";
    net->display_text = "2/FC Loopback/123/3";
    CClubInfoManager::sharedClubInfoManager()->user_seq = 4242;
    stage::Dict* login = stage::Dict::create();
    stage::Dict* data = stage::Dict::create();
    data->setString("channelId", "7");
    data->setString("plAppId", "app9");
    data->setString("uid", "u-1");
    data->setString("token", "PORTAL-SECRET");
    login->set("data", data);
    CGameData::sharedGameData()->login_data = login;
    CGameData::sharedGameData()->push_on = 1;
    const std::string build(CYvNet::kBuildId);

    struct Case {
        uint16_t id;
        std::string body;
        std::size_t size;
    };
    const Case cases[] = {
        {API_JQ_CS_LOGIN,
         Bytes()
             .text("uuid-1", 64)
             .text("udid-2", 64)
             .text("+82-10-555", 64)
             .text(longModel.substr(0, 19), 20)
             .raw("20130707153010")
             .text("1.00.0", 10)
             .u8(14)
             .u8(0)
             .text(build, 36)
             .s32(1000),
         278},
        {API_JQ_CS_REG_USER, Bytes().text("player@example", 64).text("PASSHASH-SECRET", 64), 128},
        {API_JQ_CS_NOTICE, "", 0},
        {API_JQ_CS_LOGIN_V2,
         Bytes()
             .text("member-77", 134)
             .text("TOKEN-SECRET", 64)
             .text("Nick", 64)
             .s32(1000)
             .s32(2000)
             .u8(14)
             .u8(0)
             .text(build, 36)
             .text("uuid-1", 64)
             .u8(1)
             .text("plchid=7&plappid=app9&pfuid=u-1&token=PORTAL-SECRET", 512),
         885},
        {API_JQ_CS_REG_USER_V2, "", 0},
        {API_JQ_CS_SET_PUSH, Bytes().u8(1), 1},
        {API_JQ_CS_INFO_ADDRESS_LIST, "", 0},
        {API_JQ_CS_INFO_SERVER_ADDRESS, "", 0},
        {API_JQ_CS_RECOMMEND_TEAM_NAME, "", 0},
        {API_JQ_CS_REG_DISPLAY, Bytes().text("2/FC Loopback/123/3", 128), 128},
        {API_JQ_CS_GET_USER_UIN, Bytes().s32(4242), 4},
        {API_JQ_CS_PING, "", 0},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(c.body.size(), c.size) << c.id;
        server->expect(c.id).body(c.body).reply(static_cast<uint16_t>(c.id + 1), 0);
    }
    ConnectNow();
    for (const Case& c : cases) EXPECT_EQ(net->Send(c.id), 1) << c.id;
    EXPECT_EQ(server->stepsLeft(), 0u);
    EXPECT_TRUE(server->failures().empty()) << ::testing::PrintToString(server->failures());
    EXPECT_EQ(std::string(net->app_ver), "1.00.0");

    // The traces show the fields, never a password, token, key or the login text.
    EXPECT_TRUE(TraceContains("[ JQ_CS_LOGIN ]"));
    EXPECT_TRUE(TraceContains("[1] user_key_uuid __ uuid-1"));
    EXPECT_TRUE(TraceContains("member_no __ member-77"));
    for (const char* secret : {"SECRET", "plchid", CYvNet::kBuildId}) EXPECT_FALSE(TraceContains(secret)) << secret;
    EXPECT_FALSE(TraceContains("2/FC Loopback")) << "the display packet traces only its title";

    CGameData::sharedGameData()->login_data = nullptr;
    CGameData::sharedGameData()->push_on = 0;
    CClubInfoManager::sharedClubInfoManager()->user_seq = 0;
}

TEST_F(AccountPackets, LoginTextWithoutPlatformDataAndPushOff) {
    server->expect(API_JQ_CS_SET_PUSH).body(Bytes().u8(0)).reply(API_JQ_SC_SET_PUSH, 0);
    ConnectNow();
    net->Send(API_JQ_CS_SET_PUSH);
    EXPECT_EQ(CPacketsAccount::MakeLoginUrl(), "plchid=0&plappid=&pfuid=&token=");
    EXPECT_EQ(target.events.back(), "recv:267");
}

TEST_F(AccountPackets, LoginRepliesSetTheClockOnce) {
    struct Case {
        const char* what;
        std::string body;
        int64_t base;
    };
    const Case cases[] = {
        {"short reply: no time, no clock", "", 0},
        {"a time of 0 leaves it unset", Bytes().u64(0).s32(1).s32(2), 0},
        {"first real time sets it", NetSuite::LoginReplyBody(1700000000), 1700000000000},
        {"a later login keeps it", NetSuite::LoginReplyBody(1800000000), 1700000000000},
    };
    ConnectNow();
    for (const Case& c : cases) {
        server->expect(API_JQ_CS_LOGIN).reply(API_JQ_SC_LOGIN, 0, c.body);
        target.events.clear();
        net->Send(API_JQ_CS_LOGIN);
        EXPECT_EQ(net->server_time_base, c.base) << c.what;
        EXPECT_EQ(target.events, std::vector<std::string>{"recv:257"}) << c.what;
    }
}

TEST_F(AccountPackets, NoticeLists) {
    const std::string longUrl(100, 'u');  // fills its field: no terminator on the wire
    auto notice = [](const std::string& img, const std::string& link, int64_t t) {
        return Bytes().text(img, 100).text(link, 100).s64(t).str();
    };
    struct Case {
        const char* what;
        std::string body;
        std::vector<std::string> imgs;
    };
    const Case cases[] = {
        {"three in wire order",
         Bytes().s32(3).raw(notice("a.png", "la", 1)).raw(notice("b.png", "lb", 2)).raw(notice(longUrl, "lc", 3)),
         {"a.png", "b.png", longUrl}},
        {"one replaces them", Bytes().s32(1).raw(notice("z.png", "lz", 9)), {"z.png"}},
        {"a count of 0 or less leaves none", Bytes().s32(-2).raw(notice("x.png", "", 0)), {}},
        {"a hostile count reads only what came", Bytes().s32(0x7FFFFFFF).raw(notice("h.png", "", 5)), {"h.png"}},
        {"a cut last record reads zeros", Bytes().s32(2).raw(notice("p.png", "lp", 4)).raw("q.p"), {"p.png", "q.p"}},
    };
    ConnectNow();
    for (const Case& c : cases) {
        server->expect(API_JQ_CS_NOTICE).reply(API_JQ_SC_NOTICE, 0, c.body);
        net->Send(API_JQ_CS_NOTICE);
        ASSERT_EQ(net->notice_list.size(), c.imgs.size()) << c.what;
        for (std::size_t i = 0; i < c.imgs.size(); ++i) {
            EXPECT_EQ(std::string(net->notice_list[i].img_url), c.imgs[i]) << c.what;
            EXPECT_LE(std::strlen(net->notice_list[i].link_url), 100u) << c.what;
        }
    }
    EXPECT_EQ(net->notice_list[1].reg_Time, 0) << "fields past the end read as zeros";
    EXPECT_EQ(net->notice_list[1].link_url[0], '\0');
}

TEST_F(AccountPackets, ReceivedServerAddressWinsForLaterConnects) {
    ScriptedGameServer other;
    server->expect(API_JQ_CS_INFO_SERVER_ADDRESS)
        .reply(API_JQ_SC_INFO_SERVER_ADDRESS, 0, Bytes().text(other.address(), 64));
    other.expect(API_JQ_CS_NOTICE).reply(API_JQ_SC_NOTICE, 0);
    ConnectNow();
    net->Send(API_JQ_CS_INFO_SERVER_ADDRESS);
    EXPECT_EQ(net->host, other.address());
    EXPECT_TRUE(TraceContains("GameServer __ " + server->address()));
    ConnectNow();
    ASSERT_EQ(net->m_nState, NET_STATE_IDLE);
    EXPECT_EQ(net->m_nPort, other.port());
    EXPECT_EQ(net->Send(API_JQ_CS_NOTICE), 1);
    EXPECT_EQ(other.ids(), std::vector<uint16_t>{API_JQ_CS_NOTICE});
    EXPECT_TRUE(other.failures().empty());
}

TEST_F(AccountPackets, OnlyAWellFormedServerAddressReplacesTheOldOne) {
    struct Case {
        std::string reply;
        bool adopted;
    };
    const Case cases[] = {
        {"127.0.0.1:9000", true},
        {"game-1.example.org:8080", true},
        {"[::1]:9000", true},
        {"", true},  // back to the server list's address
        {"\x01\xff garbage", false},
        {"host", false},
        {"host:", false},
        {":8080", false},
        {"host:0", false},
        {"host:65536", false},
        {"host:80a", false},
        {"ho st:80", false},
        {"-bad.example:80", false},
        {"a..b:80", false},
        {"[::1:80", false},
    };
    ConnectNow();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply);
        net->host = "10.0.0.1:7000";
        server->expect(API_JQ_CS_INFO_SERVER_ADDRESS)
            .reply(API_JQ_SC_INFO_SERVER_ADDRESS, 0, Bytes().text(c.reply, 64));
        stage::LogCapture::shared().clear();
        net->Send(API_JQ_CS_INFO_SERVER_ADDRESS);
        EXPECT_EQ(net->host, c.adopted ? c.reply : "10.0.0.1:7000");
        EXPECT_EQ(stage::LogCapture::shared().count("game server address refused"), c.adopted ? 0u : 1u);
    }
}

TEST_F(AccountPackets, RepliesWithNothingToRead) {
    struct Case {
        uint16_t request;
        std::string reply;
        std::vector<std::string> events;
    };
    std::string team(64, 'T');  // 64 characters, no terminator
    const Case cases[] = {
        {API_JQ_CS_RECOMMEND_TEAM_NAME, Bytes().raw(team), {"recv:273"}},
        {API_JQ_CS_REG_USER, "", {"recv:259"}},
        {API_JQ_CS_REG_USER_V2, "", {"recv:265"}},
        {API_JQ_CS_INFO_ADDRESS_LIST, "", {"recv:269"}},
        {API_JQ_CS_REG_DISPLAY, "", {}},  // the target is not called
        {API_JQ_CS_GET_USER_UIN, "", {"recv:545"}},
    };
    net->server_info_list.push_back(nullptr);
    ConnectNow();
    for (const Case& c : cases) {
        server->expect(c.request).reply(static_cast<uint16_t>(c.request + 1), 0, c.reply);
        target.events.clear();
        net->Send(c.request);
        EXPECT_EQ(target.events, c.events) << c.request;
    }
    EXPECT_EQ(net->proposed_team_name, team);
    EXPECT_TRUE(net->server_info_list.empty()) << "the address-list request drops the zone records";
    EXPECT_FALSE(TraceContains("JQ_SC_INFO_ADDRESS_LIST")) << "its reply is not traced";
}

// ---- received cards and items ---------------------------------------------------------------------------------

namespace {

std::string CardRecord(int32_t seq, int32_t cardId, int32_t playerId, int32_t latent) {
    return Bytes()
        .s32(seq)
        .s32(cardId)
        .s32(playerId)
        .u8(2)
        .u8(1)
        .u8(3)
        .u8(4)
        .u8(2)
        .s32(latent)
        .s32(77)
        .s32(0x10A)
        .u8(2)
        .u8(5);
}

CPacketReader ReaderOf(const std::string& bytes) {
    return CPacketReader(reinterpret_cast<const uint8_t*>(bytes.data()), static_cast<int>(bytes.size()));
}

}  // namespace

TEST(ReceivedCards, RecordLayoutAndQueue) {
    stage::TestDriver d;
    CYvNet* net = CYvNet::getInstance();
    const std::string body = CardRecord(11, 501, 9001, 0x0105) + CardRecord(12, 502, 9001, 7);
    ASSERT_EQ(body.size(), 2u * CYvNet::kReceivedCardBytes);
    CPacketReader r = ReaderOf(body);
    for (int i = 0; i < 2; ++i) {
        tagPlayerInfo card = tagPlayerInfo::MakeBlank();
        CYvNet::ReadReceivedCard(r, card);
        net->QueueReceivedCard(card);
    }
    EXPECT_EQ(r.Offset(), 2 * CYvNet::kReceivedCardBytes);
    ASSERT_EQ(net->received_cards.size(), 2u);
    const tagPlayerInfo& c = net->received_cards.front();
    EXPECT_EQ(c.player_seq, 11u);
    EXPECT_EQ(c.player_cardId, 501);
    EXPECT_EQ(c.player_id, 9001);
    EXPECT_EQ(c.player_position, 2);
    EXPECT_EQ(c.player_key, 1);
    EXPECT_EQ(c.player_cardtype, 3);
    EXPECT_EQ(c.player_attrib, 4);
    EXPECT_EQ(c.player_condition, 2);
    EXPECT_EQ(c.player_potenial, 5) << "low 8 bits of player_latent";
    EXPECT_EQ(c.player_re_level, 0x0A);
    EXPECT_EQ(c.player_card_class, 2);
    EXPECT_EQ(c.limit_sale_player_cnt, 5);
    EXPECT_EQ(c.preset_group[0], 2) << "the parser's defaults stay";
    EXPECT_EQ(c.player_first_skill, -1);
    EXPECT_EQ(net->received_cards.back().player_seq, 12u);
    EXPECT_EQ(net->player_id_count[9001], 2);

    net->LowerPlayerIdCount(9001);
    EXPECT_EQ(net->player_id_count[9001], 1);
    net->LowerPlayerIdCount(9001);
    EXPECT_EQ(net->player_id_count.count(9001), 0u) << "an entry that would fall below 1 goes";
}

TEST(ReceivedItems, MergeReplacesOrAppends) {
    stage::TestDriver d;
    CClubInfoManager* club = CClubInfoManager::sharedClubInfoManager();
    ASSERT_NE(club, nullptr);
    for (auto& tab : club->inventory) tab.clear();
    club->inventory[1] = {{100, 302000, 5}};

    struct Case {
        tagReceivedItem item;
        bool merged;
    };
    const Case cases[] = {
        {{200, 0, 0, 1, 302000, 3}, true},   // known id: the new total replaces 5, db_seq stays
        {{201, 0, 0, 1, 307000, 2}, true},   // new id: appended
        {{202, 0, 0, 3, 302000, 9}, false},  // no such tab
    };
    for (const Case& c : cases) {
        const std::string wire =
            Bytes().s32(c.item.db_seq).u8(1).u8(0).u8(c.item.item_kind).s32(c.item.item_seq).s32(c.item.item_count);
        ASSERT_EQ(wire.size(), static_cast<std::size_t>(tagReceivedItem::kWireBytes));
        CPacketReader r = ReaderOf(wire);
        tagReceivedItem read{};
        CYvNet::ReadReceivedItem(r, read);
        EXPECT_EQ(CYvNet::MergeReceivedItem(read), c.merged);
    }
    ASSERT_EQ(club->inventory[1].size(), 2u);
    EXPECT_EQ(club->inventory[1][0].item_count, 3);
    EXPECT_EQ(club->inventory[1][0].db_seq, 100);
    EXPECT_EQ(club->inventory[1][1].item_seq, 307000);
    EXPECT_TRUE(club->inventory[0].empty());
    EXPECT_TRUE(club->inventory[2].empty());
    club->inventory[1].clear();
}
