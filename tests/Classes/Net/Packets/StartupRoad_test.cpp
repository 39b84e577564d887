// The start-up road of an existing club and of a new user, end to end against the scripted server: each request
// leaves from the receive handler of the previous reply, as the title screen sends them, and the squad is rebuilt
// from the sample catalogue. Result -3 ("nothing stored yet") on the user record, the club record and the player
// list takes the registration, club creation and starting-squad branches.
#include <algorithm>
#include <map>
#include <set>

#include "ClubWire.h"
#include "NetSuite.h"
#include "PacketsStage.h"

#include "CGameData.h"
#include "PacketsClub.h"
#include "PacketsIds.h"
#include "PacketsManage.h"
#include "PacketsMission.h"
#include "PacketsSquad.h"
#include "ZKSQLiteHelper.h"
#include "stage/Settings.h"

namespace {

using StartupRoad = PacketsStage;

// The title screen's side of the road: what it sends after each reply, and how it answers -3.
class TitleRoad {
public:
    // The handlers capture this object, so it has to outlive the replies. ResetState drops them,
    // so the road must be built after the last reset and before the first Send.
    TitleRoad(CYvNet& net, PacketsTarget& target) : m_net(net) {
        target.onReceive = [this](int id) { OnReceive(id); };
        target.onError = [this](int cmd, int code) { OnError(cmd, code); };
    }

    // Set by the month item reply, the last of the road. The tests assert it first, since a road
    // that stopped halfway makes the later checks meaningless.
    bool done = false;
    std::vector<int> rebuilds;  // modes of the squad rebuilds, in order

private:
    // Picks the next request from the reply's id: branches for the replies whose follow-up depends
    // on state, then the fixed map. An id found in neither sends nothing, as with the card count
    // check, after which the page requests leave without help from here.
    void OnReceive(int id) {
        // The fixed chain: reply id -> next request.
        static const std::map<int, uint16_t> kNext = {
            {API_JQ_SC_LOGIN_V2, API_JQ_CS_INFO_USER_V2},
            {API_JQ_SC_REG_USER_V2, API_JQ_CS_INFO_USER_V2},
            {API_JQ_SC_INFO_TEAM, API_JQ_CS_INFO_PLAYER_CHECK},
            {API_JQ_SC_INFO_KICK_PLAYER, API_JQ_CS_INFO_USER_INVEN},
            {API_JQ_SC_UPDATE_POSITION_PLAYER, API_JQ_CS_INFO_KICK_PLAYER},
            {API_JQ_SC_INFO_USER_INVEN, API_JQ_CS_INFO_CH_LEAGUE},
            {API_JQ_SC_INFO_CH_LEAGUE, API_JQ_CS_INFO_POSIT_ITEM},
            {API_JQ_SC_INFO_POSIT_ITEM, API_JQ_CS_INFO_TEAM_WORK_TRAINING},
            {API_JQ_SC_INFO_TEAM_WORK_TRAINING, API_JQ_CS_INFO_ATTEND_V2},
            {API_JQ_SC_INFO_ATTEND_V2, API_JQ_CS_INFO_POST},
            {API_JQ_SC_INFO_POST, API_JQ_CS_INFO_MISSION},
            {API_JQ_SC_INFO_MISSION, API_JQ_CS_INFO_DAILY_MISSION},
            {API_JQ_SC_INFO_DAILY_MISSION, API_JQ_CS_INFO_SKILL_LEVEL_UP_DATA},
            {API_JQ_SC_INFO_SKILL_LEVEL_UP_DATA, API_JQ_CS_INFO_CRASH_CHECK_LOG},
            {API_JQ_SC_INFO_CRASH_CHECK_LOG, API_JQ_CS_INFO_MONTH_ITEM},
        };
        if (id == API_JQ_SC_INFO_USER_V2) {
            // A user whose starting squad was just made downloads it next; everyone else asks for the club.
            m_net.Send(m_madePlayers ? API_JQ_CS_INFO_PLAYER_CHECK : API_JQ_CS_INFO_TEAM);
            // Used up by one user record, so a later one would ask for the club again.
            m_madePlayers = false;
        } else if (id == API_JQ_SC_INFO_PLAYER) {
            // Set when the player list comes with the result kResultPlayerReset, as in the new
            // user's test.
            if (m_net.player_reset_flag) {
                // No saved line-up: a default one is built and written whole.
                Rebuild(2);
                // Must follow the rebuild, because the list is made from the squad as it stands.
                // The reply to this save leads on to the takers, where the other branch arrives
                // after its own rebuild.
                CPacketsSquad::MakeAllListUPDATE_POSITION_PLAYER();
                m_net.Send(API_JQ_CS_UPDATE_POSITION_PLAYER);
            } else {
                // The rebuild waits for the reply to this request, since the saved positions
                // decide which cards start.
                m_net.Send(API_JQ_CS_INFO_POSITION_PLAYER);
            }
        } else if (id == API_JQ_SC_INFO_POSITION_PLAYER) {
            Rebuild(0);
            m_net.Send(API_JQ_CS_INFO_KICK_PLAYER);
        } else if (id == API_JQ_SC_CREATE_TEAM || id == API_JQ_SC_CREATE_PLAYER) {
            // Both replies send their follow-up themselves.
            m_madePlayers = id == API_JQ_SC_CREATE_PLAYER;
        } else if (id == API_JQ_SC_INFO_MISSION) {
            m_net.Send(API_JQ_CS_INFO_DAILY_MISSION);
        } else if (id == API_JQ_SC_INFO_MONTH_ITEM) {
            done = true;
        } else if (auto it = kNext.find(id); it != kNext.end()) {
            m_net.Send(it->second, id == API_JQ_SC_INFO_POST);  // the mission list goes out with flag 1
        }
    }

    void OnError(int cmd, int code) {
        // A failed ASSERT returns from this handler alone, so no follow-up is sent and the road
        // stops with done still false.
        ASSERT_EQ(code, CPacketsClub::kResultNothingStored) << "reply " << cmd;
        if (cmd == API_JQ_SC_INFO_USER_V2) {
            m_net.Send(API_JQ_CS_REG_USER_V2);
        } else if (cmd == API_JQ_SC_INFO_TEAM) {
            // The creation request takes its body from the data stored here, so this has to come
            // before the Send. The new user's test expects the same name and the 4 in that body.
            CPacketsClub::SetMakeTeamData("Fresh FC", "", 4);
            m_net.Send(API_JQ_CS_CREATE_TEAM);
        } else if (cmd == API_JQ_SC_INFO_PLAYER) {
            m_net.Send(API_JQ_CS_CREATE_PLAYER);
        }
    }

    void Rebuild(int mode) {
        // Noted before the rebuild runs, so the tests can tell the saved line-up, mode 0, from the
        // default one, mode 2, and see that it was built once.
        rebuilds.push_back(mode);
        CPacketsClub::MakeClubInfoFromRecvPlayerList(mode);
    }

    CYvNet& m_net;
    // True between the reply that created the players and the next user record, which then skips
    // the club request because the club is already loaded.
    bool m_madePlayers = false;
};

// Eighteen catalogue cards 100101..100118 (serials 1..18; 1..11 starters, 12..18 bench) and one card the
// catalogue does not know (serial 19).
std::vector<tagPageCardWire> Squad19() {
    std::vector<tagPageCardWire> cards;
    for (int i = 1; i <= 19; ++i) {
        tagPageCardWire c;
        c.serial = i;
        // Card 19 has an id outside the catalogue, to show that the rebuild drops such a card
        // while the count by real player still includes it.
        c.card_id = i == 19 ? 999999 : 100100 + i;
        c.player_id = i == 19 ? 9999 : 5000 + i;
        c.key = i <= 11 ? 0 : (i <= 18 ? 1 : 2);
        c.position = static_cast<uint8_t>(i == 1 ? 0 : (i <= 5 ? 1 : (i <= 9 ? 2 : 3)));
        // Cycles through 1, 2, 3, 0, so card 7 has level 3. The existing club's test uses it to
        // check that the server's level wins over the catalogue's.
        c.re_level = i % 4;
        cards.push_back(c);
    }
    return cards;
}

// Saved positions: the goalkeeper (serial 1) on code 0, the outfield starters 2..11 on a 4-4-2.
Bytes SavedPositions() {
    // A code is 100 times x plus y, so 519 can be read as x 5 and y 19. Four defenders come first,
    // then four midfielders and two forwards, for serials 2 to 11 in turn.
    const int32_t codes[10] = {519, 1018, 1618, 2119, 410, 1011, 1611, 2210, 904, 1704};
    Bytes b;
    b.s32(1).s32(0);
    for (int k = 0; k < 10; ++k) b.s32(2 + k).s32(codes[k]);
    return b;
}

// The replies of the road after the squad, with small but real bodies.
void ScriptTail(ScriptedGameServer& s, bool savedPositions) {
    // A client without a saved line-up writes a default one instead of asking for positions, so
    // this step would stay unused and fail the stepsLeft check.
    if (savedPositions) {
        s.expect(API_JQ_CS_INFO_POSITION_PLAYER).body("").reply(API_JQ_SC_INFO_POSITION_PLAYER, 0, SavedPositions());
    }
    s.expect(API_JQ_CS_INFO_KICK_PLAYER)
        .body("")
        .reply(API_JQ_SC_INFO_KICK_PLAYER, 0, Bytes().s32(10).s32(9).s32(8).s32(7));
    s.expect(API_JQ_CS_INFO_USER_INVEN)
        .body("")
        .reply(API_JQ_SC_INFO_USER_INVEN, 0,
               Bytes().s32(2).raw(ItemRecord(31, 2, 302000, 4)).raw(ItemRecord(32, 1, 304000, 2)));
    s.expect(API_JQ_CS_INFO_CH_LEAGUE)
        .body("")
        .reply(API_JQ_SC_INFO_CH_LEAGUE, 0,
               Bytes()
                   .u16(2)
                   .u16(1)
                   .u8(1)
                   .u8(0)
                   .u8(0)
                   .u8(0)
                   .u16(1)
                   .s16(3)
                   .s16(0)
                   .u8(2)
                   .s8(0)
                   .u16(2)
                   .u8(0)
                   .u8(0)
                   .u8(0)
                   .u8(0)
                   .u16(0));
    // The order is fw, mf, df, gk, so 303020 belongs to mf and the other three are unset.
    s.expect(API_JQ_CS_INFO_POSIT_ITEM)
        .body("")
        .reply(API_JQ_SC_INFO_POSIT_ITEM, 0, Bytes().u8(1).s32(-1).s32(303020).s32(-1).s32(-1));
    s.expect(API_JQ_CS_INFO_TEAM_WORK_TRAINING)
        .body("")
        .reply(API_JQ_SC_INFO_TEAM_WORK_TRAINING, 0, Bytes().s8(1).u64(600));
    s.expect(API_JQ_CS_INFO_ATTEND_V2)
        .body("")
        .reply(API_JQ_SC_INFO_ATTEND_V2, 0, Bytes().u8(0).u16(3).s32(1).s8(0).s32(500).s32(1));
    s.expect(API_JQ_CS_INFO_POST)
        .body("")
        .reply(API_JQ_SC_INFO_POST, 0, Bytes().s32(1).u8(0).s32(71).s32(0).text("Welcome", 100).text("Hello", 500));
    s.expect(API_JQ_CS_INFO_MISSION).body("").reply(API_JQ_SC_INFO_MISSION, 0, Bytes().s32(1).s8(0).s32(3001).s32(0));
    s.expect(API_JQ_CS_INFO_DAILY_MISSION)
        .body("")
        .reply(API_JQ_SC_INFO_DAILY_MISSION, 0, Bytes().s32(1).s8(1).s32(4001).s32(1));
    s.expect(API_JQ_CS_INFO_SKILL_LEVEL_UP_DATA)
        .body("")
        .reply(API_JQ_SC_INFO_SKILL_LEVEL_UP_DATA, 0, Bytes().s32(1).u16(1).s32(100).s32(1).s32(0));
    // 77 is the user number from the user record, so this request also shows that the record was
    // stored earlier on the road.
    s.expect(API_JQ_CS_INFO_CRASH_CHECK_LOG).body(Bytes().s32(77)).reply(API_JQ_SC_INFO_CRASH_CHECK_LOG, 0);
    s.expect(API_JQ_CS_INFO_MONTH_ITEM)
        .body("")
        .reply(API_JQ_SC_INFO_MONTH_ITEM, 0, Bytes().u8(1).u8(0).s32(100).s32(0).u16(12).s32(555));
}

TEST_F(StartupRoad, ExistingClub) {
    ConnectNow();
    TitleRoad road(*net, target);
    tagUserWire user;
    // This count of 2 turns up again below as an inventory entry, the contract mirror.
    user.contracts[0] = 2;
    user.contracts[2] = 0;
    tagClubWire clubWire;
    // Formation presets count from 1 on the wire, so 1 is checked as preset_index 0 further down.
    clubWire.formation = 1;
    std::vector<tagPageCardWire> cards = Squad19();

    server->expect(API_JQ_CS_LOGIN_V2).reply(API_JQ_SC_LOGIN_V2, 0, NetSuite::LoginReplyBody(kServerSeconds));
    server->expect(API_JQ_CS_INFO_USER_V2).body("").reply(API_JQ_SC_INFO_USER_V2, 0, UserRecord(user, true));
    server->expect(API_JQ_CS_INFO_TEAM).body("").reply(API_JQ_SC_INFO_TEAM, 0, ClubRecord(clubWire));
    // 19 cards in 2 pages. The page count drives the downloads: page 1 brings ten cards and page 2
    // the remaining nine.
    server->expect(API_JQ_CS_INFO_PLAYER_CHECK).body("").reply(API_JQ_SC_INFO_PLAYER_CHECK, 0, Bytes().s32(19).s32(2));
    server->expect(API_JQ_CS_INFO_PLAYER)
        .body(Bytes().u8(1))
        .reply(API_JQ_SC_INFO_PLAYER, 0, Page(std::vector<tagPageCardWire>(cards.begin(), cards.begin() + 10)));
    server->expect(API_JQ_CS_INFO_PLAYER)
        .body(Bytes().u8(2))
        .reply(API_JQ_SC_INFO_PLAYER, 0, Page(std::vector<tagPageCardWire>(cards.begin() + 10, cards.end()), 2));
    // Scripted last, because the steps stand in the order in which the client reaches them.
    ScriptTail(*server, true);

    // The one request the test sends itself; the handlers and the packet code send the rest, and
    // Pump empties the queue they fill.
    ASSERT_EQ(net->Send(API_JQ_CS_LOGIN_V2), 1);
    Pump();
    ASSERT_TRUE(road.done) << ::testing::PrintToString(target.events);
    EXPECT_EQ(server->stepsLeft(), 0u);
    EXPECT_EQ(road.rebuilds, std::vector<int>{0});

    // User record and club.
    EXPECT_EQ(club().user_seq, 77);
    EXPECT_EQ(club().Dia, 500);
    EXPECT_EQ(team().now_grade, 2);
    EXPECT_STREQ(team().team_name, "Northgate");
    EXPECT_EQ(team().preset_index, 0);
    EXPECT_EQ(club().player_capacity, 110);

    // The squad: the unknown card is dropped, everything else comes from the catalogue with the server's state.
    const std::vector<tagPlayerInfo>& squad = team().squad;
    ASSERT_EQ(squad.size(), 18u);
    EXPECT_EQ(net->player_id_count.size(), 19u) << "the dropped card is still counted";
    EXPECT_EQ(squad[0].player_seq, 1u) << "the goalkeeper of the saved positions";
    EXPECT_STREQ(squad[0].Tran_CN, "Aldo Brenner");
    // Sets, because the order inside the starters and the bench is left open. What matters is that
    // serials 2 to 11 fill indexes 1 to 10 and serials 12 to 18 the bench.
    std::set<uint32_t> starters, bench;
    for (int i = 1; i <= 10; ++i) starters.insert(squad[i].player_seq);
    for (int i = 11; i < 18; ++i) bench.insert(squad[i].player_seq);
    EXPECT_EQ(starters, (std::set<uint32_t>{2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
    EXPECT_EQ(bench, (std::set<uint32_t>{12, 13, 14, 15, 16, 17, 18}));
    for (const tagPlayerInfo& c : squad) {
        EXPECT_EQ(c.player_cardId, static_cast<int32_t>(100100 + c.player_seq));
        EXPECT_EQ(c.player_re_level, c.player_seq % 4) << "the server's level over the catalogue's";
        EXPECT_EQ(c.player_id, static_cast<int32_t>(5000 + c.player_seq)) << "the catalogue's real player";
    }
    EXPECT_EQ(team().line_count[0], 4);
    EXPECT_EQ(team().uniform_color, ZKSQLiteHelper::GetPlayerColor(3));

    // The rest of the road.
    EXPECT_EQ(team().take_penalty_player_seq, 10u);
    // One record of kind 2 was sent, yet the tab holds two entries: the second is the mirror
    // entry, with the count from contracts[0].
    ASSERT_EQ(club().inventory[2].size(), 2u);
    EXPECT_EQ(club().inventory[2][1].item_seq, 308010) << "the contract mirror after the user record";
    EXPECT_EQ(club().inventory[2][1].item_count, 2);
    EXPECT_EQ(club().episode_list.size(), 2u);
    EXPECT_EQ(club().episode_clear_count, 2);
    EXPECT_EQ(team().mf_item_seq, 303020);
    EXPECT_EQ(club().training_kind, 1);
    EXPECT_EQ(club().GetTeamworkLeftTime(), 600);
    EXPECT_EQ(CYvNet::getInstance()->month_attend_count, 3);
    // The stored state is not the wire's number: mission 3001 came with 0 and is kept as 1, daily
    // mission 4001 came with 1 and is kept as 3.
    EXPECT_EQ(stage::Settings::shared().getInt("MS_3001"), 1);
    EXPECT_EQ(stage::Settings::shared().getInt("MS_4001"), 3);
    EXPECT_EQ(CYvNet::getInstance()->skill_up_data.size(), 1u);
    EXPECT_EQ(CYvNet::getInstance()->month_limit_day, 12);
    // The whole order of the road. INFO_PLAYER stands twice, once per page, and a repeated or
    // early request would break the match.
    const std::vector<uint16_t> want = {
        API_JQ_CS_LOGIN_V2,
        API_JQ_CS_INFO_USER_V2,
        API_JQ_CS_INFO_TEAM,
        API_JQ_CS_INFO_PLAYER_CHECK,
        API_JQ_CS_INFO_PLAYER,
        API_JQ_CS_INFO_PLAYER,
        API_JQ_CS_INFO_POSITION_PLAYER,
        API_JQ_CS_INFO_KICK_PLAYER,
        API_JQ_CS_INFO_USER_INVEN,
        API_JQ_CS_INFO_CH_LEAGUE,
        API_JQ_CS_INFO_POSIT_ITEM,
        API_JQ_CS_INFO_TEAM_WORK_TRAINING,
        API_JQ_CS_INFO_ATTEND_V2,
        API_JQ_CS_INFO_POST,
        API_JQ_CS_INFO_MISSION,
        API_JQ_CS_INFO_DAILY_MISSION,
        API_JQ_CS_INFO_SKILL_LEVEL_UP_DATA,
        API_JQ_CS_INFO_CRASH_CHECK_LOG,
        API_JQ_CS_INFO_MONTH_ITEM,
    };
    EXPECT_EQ(server->ids(), want);
}

TEST_F(StartupRoad, NewUserThroughTheNothingStoredBranches) {
    ConnectNow();
    TitleRoad road(*net, target);
    tagUserWire user;
    tagClubWire created;
    created.name = "Fresh FC";
    created.emblem = 4;
    created.vip = 0;
    created.formation = 0;
    // The starting squad: eleven starters and two bench cards, no saved line-up (-44).
    std::vector<tagPageCardWire> cards = Squad19();
    // Drops serials 14 to 19, and with them the card the catalogue does not know, so all thirteen
    // cards survive the rebuild.
    cards.resize(13);

    server->expect(API_JQ_CS_LOGIN_V2).reply(API_JQ_SC_LOGIN_V2, 0, NetSuite::LoginReplyBody(kServerSeconds));
    server->expect(API_JQ_CS_INFO_USER_V2).reply(API_JQ_SC_INFO_USER_V2, CPacketsClub::kResultNothingStored);
    server->expect(API_JQ_CS_REG_USER_V2).reply(API_JQ_SC_REG_USER_V2, 0);
    // The same request that failed two steps earlier: once registered, the client asks for the
    // user record again instead of going straight to the club.
    server->expect(API_JQ_CS_INFO_USER_V2).reply(API_JQ_SC_INFO_USER_V2, 0, UserRecord(user, true));
    server->expect(API_JQ_CS_INFO_TEAM).reply(API_JQ_SC_INFO_TEAM, CPacketsClub::kResultNothingStored);
    server->expect(API_JQ_CS_CREATE_TEAM)
        .body(Bytes().text("Fresh FC", 64).s32(4).s8(-1).text("", 64))
        .reply(API_JQ_SC_CREATE_TEAM, 0);
    server->expect(API_JQ_CS_INFO_TEAM).reply(API_JQ_SC_INFO_TEAM, 0, ClubRecord(created));
    // Even with 0 cards the reply names one page, so page 1 is still requested and it is that
    // request which fails with -3.
    server->expect(API_JQ_CS_INFO_PLAYER_CHECK).reply(API_JQ_SC_INFO_PLAYER_CHECK, 0, Bytes().s32(0).s32(1));
    server->expect(API_JQ_CS_INFO_PLAYER)
        .body(Bytes().u8(1))
        .reply(API_JQ_SC_INFO_PLAYER, CPacketsClub::kResultNothingStored);
    server->expect(API_JQ_CS_CREATE_PLAYER).body("").reply(API_JQ_SC_CREATE_PLAYER, 0);
    // Sent by the packet code on the creation reply, not by TitleRoad. This time the road goes on
    // to the card check instead of the club.
    server->expect(API_JQ_CS_INFO_USER_V2).reply(API_JQ_SC_INFO_USER_V2, 0, UserRecord(user, true));
    server->expect(API_JQ_CS_INFO_PLAYER_CHECK).reply(API_JQ_SC_INFO_PLAYER_CHECK, 0, Bytes().s32(13).s32(1));
    // The result is not 0, yet the body is read: the thirteen cards arrive, player_reset_flag is
    // set and no error stops the road.
    server->expect(API_JQ_CS_INFO_PLAYER)
        .body(Bytes().u8(1))
        .reply(API_JQ_SC_INFO_PLAYER, CYvNet::kResultPlayerReset, Page(cards));
    // The default line-up goes out whole: thirteen entries in one batch.
    server->expect(API_JQ_CS_UPDATE_POSITION_PLAYER)
        .check([](const gameserver::Frame& f) {
            // 4 + 13 * 14 = 186 bytes, starting with 13 as a little-endian count. The explicit
            // length 4 keeps the zero bytes, at which a plain string literal would end.
            return f.body.size() == 4 + 13 * 14 && f.body.compare(0, 4, std::string("\x0D\0\0\0", 4)) == 0
                       ? std::string()
                       : "not thirteen entries: " + gameserver::Hex(f.body);
        })
        .reply(API_JQ_SC_UPDATE_POSITION_PLAYER, 0, Bytes().u8(0));
    ScriptTail(*server, false);

    ASSERT_EQ(net->Send(API_JQ_CS_LOGIN_V2), 1);
    Pump();
    ASSERT_TRUE(road.done) << ::testing::PrintToString(target.events);
    EXPECT_EQ(server->stepsLeft(), 0u);
    EXPECT_EQ(road.rebuilds, std::vector<int>{2});
    // Exactly one of each error: after the registration or creation the same request has to
    // succeed, not fail a second time.
    EXPECT_EQ(std::count(target.events.begin(), target.events.end(), "error:537:-3"), 1);
    EXPECT_EQ(std::count(target.events.begin(), target.events.end(), "error:517:-3"), 1);
    EXPECT_EQ(std::count(target.events.begin(), target.events.end(), "error:521:-3"), 1);
    EXPECT_EQ(std::count(target.events.begin(), target.events.end(), "recv:515"), 1);
    EXPECT_EQ(std::count(target.events.begin(), target.events.end(), "recv:519"), 1);
    EXPECT_EQ(net->player_reset_flag, 1) << "left for the home screen";

    EXPECT_STREQ(team().team_name, "Fresh FC");
    ASSERT_EQ(team().squad.size(), 13u);
    EXPECT_EQ(team().squad[0].player_position, POS_GK);
    // The colour follows the emblem: this club was created with emblem 4.
    EXPECT_EQ(team().uniform_color, ZKSQLiteHelper::GetPlayerColor(4));
    // Emptied by the good reply to the line-up save; entries left here would go out again with a
    // later save.
    EXPECT_TRUE(CYvNet::getInstance()->position_update_list.empty());
}

}  // namespace
