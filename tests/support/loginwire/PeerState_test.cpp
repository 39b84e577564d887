// What the local game peer keeps between requests: the challenge ladder (the result reports and the progress
// after them), the wallet (prices taken, balls spent), the club that club creation made, what the player does on
// the hub and in the legend-match season; its notice pictures; and its refusal of what it cannot serve, on a
// connection that stays up.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <httplib.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "GLVCrypto.h"
#include "GamePeer.h"
#include "PeerProgram.h"
#include "LoginWire.h"
#include "MatchRoadWire.h"
#include "NoticeHost.h"
#include "PeerWallet.h"
#include "ShopWire.h"

namespace {

using gameserver::Bytes;
using loginwire::ChallengeLadder;

std::string Report(int stage, int clubSeq, int own, int opp, bool cleared) {
    return Bytes().s32(stage).s32(clubSeq).s32(own).s32(opp).u8(cleared ? 1 : 0).s32(9001);
}

// Stage headers and matches in the progress's layout: (own, opp, trophies) per match.
struct StageRow {
    bool cleared;
    std::vector<std::array<int, 3>> matches;
};
std::string Progress(const std::vector<StageRow>& stages) {
    Bytes b;
    b.u16(stages.size());
    for (std::size_t s = 0; s < stages.size(); ++s) {
        b.u16(s).u8(stages[s].cleared ? 1 : 0).u8(0).u8(0).u8(0).u16(stages[s].matches.size());
        for (const auto& m : stages[s].matches) b.s16(m[0]).s16(m[1]).u8(static_cast<uint64_t>(m[2])).s8(0);
    }
    return b;
}

TEST(ChallengeLadder, ReportsKeepScoresAndTheBetterTrophiesAndAClearedStageOpensTheNext) {
    ChallengeLadder ladder({2, 3}, 1);
    const std::array<int, 3> unplayed{-1, -1, 0};
    EXPECT_EQ(ladder.Progress(), Progress({{false, {unplayed, unplayed}}}));

    struct Case {
        const char* what;
        std::string report;
        int trophies;  // returned; -1: refused
    };
    const Case cases[] = {
        {"a 3-0 win: two trophies", Report(0, 101, 3, 0, false), 2},
        {"a weaker win keeps them, the score is the new one", Report(0, 101, 1, 0, false), 2},
        {"a stage not open yet", Report(1, 201, 5, 0, false), -1},
        {"a club seq outside the stage", Report(0, 103, 5, 0, false), -1},
        {"a body too short", Bytes().s32(0).s32(101), -1},
        {"a 5-0 win that clears the stage", Report(0, 102, 5, 0, true), 3},
    };
    for (const Case& c : cases) EXPECT_EQ(ladder.Report(c.report), c.trophies) << c.what;
    EXPECT_EQ(ladder.Progress(), Progress({{true, {{1, 0, 2}, {5, 0, 3}}}, {false, {unplayed, unplayed, unplayed}}}));

    // The last stage cleared opens nothing more.
    EXPECT_EQ(ladder.Report(Report(1, 203, 0, 2, true)), 0);
    EXPECT_EQ(ladder.Progress(), Progress({{true, {{1, 0, 2}, {5, 0, 3}}}, {true, {unplayed, unplayed, {0, 2, 0}}}}));
}

TEST(PeerWallet, APriceIsTakenOnlyInItsKindAndOnlyWhenTheBalanceCovers) {
    tagUserWire user;
    user.dia = 100;
    user.gp = 50;
    user.ball_all = 1;
    loginwire::PeerWallet wallet(user);
    struct Case {
        const char* what;
        int kind, price;
        bool paid;
        int dia, gp;  // after it
    };
    const Case cases[] = {
        {"diamonds", 0, 60, true, 40, 50},         {"more diamonds than are left", 0, 41, false, 40, 50},
        {"GP, all of it", 1, 50, true, 40, 0},     {"real money is not the wallet's", 2, 0, false, 40, 0},
        {"a negative price", 0, -5, false, 40, 0}, {"the last diamonds", 0, 40, true, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(wallet.pay(c.kind, c.price), c.paid) << c.what;
        EXPECT_EQ(wallet.totals().dia, c.dia) << c.what;
        EXPECT_EQ(wallet.totals().gp, c.gp) << c.what;
    }
    EXPECT_TRUE(wallet.spendBall());
    EXPECT_FALSE(wallet.spendBall());
    EXPECT_EQ(wallet.totals().balls, 0);
}

}  // namespace

namespace {

// A bare client of the game protocol on loopback: one request, its reply frame (id, result byte, body).
class WireClient {
public:
    explicit WireClient(uint16_t port) {
        m_fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_port = htons(port);
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (::connect(m_fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
            ::close(m_fd);
            m_fd = -1;
        }
    }
    ~WireClient() {
        if (m_fd >= 0) ::close(m_fd);
    }
    struct Reply {
        uint16_t id = 0;
        int result = 0;
        std::string body;
    };
    // False when the connection is gone.
    bool ask(uint16_t id, const std::string& body, Reply& reply) {
        const std::string frame = gameserver::MakeFrame(id, body);
        if (m_fd < 0 || ::send(m_fd, frame.data(), frame.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(frame.size()))
            return false;
        unsigned char header[4];
        if (!readExact(reinterpret_cast<char*>(header), 4)) return false;
        const std::size_t length = header[0] | (header[1] << 8);
        reply.id = static_cast<uint16_t>(header[2] | (header[3] << 8));
        if (length < 5) return false;
        std::string rest(length - 4, '\0');
        if (!readExact(&rest[0], rest.size())) return false;
        reply.result = static_cast<int8_t>(rest[0]);
        reply.body = rest.substr(1);
        return true;
    }

private:
    bool readExact(char* p, std::size_t n) {
        while (n > 0) {
            const ssize_t got = ::recv(m_fd, p, n, 0);
            if (got <= 0) return false;
            p += got;
            n -= static_cast<std::size_t>(got);
        }
        return true;
    }
    int m_fd = -1;
};

// The game peer serving an account on the suites' server, with a bare client connected to it.
struct ServedGamePeer {
    explicit ServedGamePeer(const tagLoginAccount& account) { loginwire::ServeGamePeer(server, account); }
    gameserver::ScriptedGameServer server;
};
class GamePeerClient : private ServedGamePeer, public WireClient {
public:
    explicit GamePeerClient(const tagLoginAccount& account) : ServedGamePeer(account), WireClient(server.port()) {}
    // What the server found wrong so far (a request nobody serves, ...).
    std::vector<std::string> failures() { return server.failures(); }
    // The reply to one request: it must arrive, under the request's id plus one.
    WireClient::Reply answer(uint16_t id, const std::string& body) {
        WireClient::Reply r;
        EXPECT_TRUE(ask(id, body, r)) << id;
        EXPECT_EQ(r.id, id + 1);
        return r;
    }
};

TEST(GamePeer, KeepsTheClubThatCreationMadeAndRefusesWhatItCannotServeOnAConnectionThatStaysUp) {
    tagLoginAccount account;
    account.has_club = false;
    std::vector<std::string> named;  // told on the server's thread before the creation's answer
    account.club_named = [&named](const std::string& name) { named.push_back(name); };
    gameserver::ScriptedGameServer server;
    loginwire::ServeAccount(server, account);
    std::vector<uint16_t> refused;
    std::mutex refusedMutex;
    loginwire::RefuseTheRest(server, [&](uint16_t id) {
        std::lock_guard<std::mutex> lock(refusedMutex);
        refused.push_back(id);
    });
    WireClient client(server.port());
    WireClient::Reply r;

    // Before creation the club is not stored.
    ASSERT_TRUE(client.ask(516, "", r));
    EXPECT_EQ(r.id, 517);
    EXPECT_EQ(r.result, -3);
    // Creation with a name of its own and emblem 7; the club read after it carries both.
    EXPECT_TRUE(named.empty());
    ASSERT_TRUE(client.ask(514, Bytes().text("Riverside Rovers", 64).s32(7).s8(-1).text("", 64), r));
    EXPECT_EQ(r.id, 515);
    EXPECT_EQ(r.result, 0);
    EXPECT_EQ(named, std::vector<std::string>{"Riverside Rovers"});
    ASSERT_TRUE(client.ask(516, "", r));
    EXPECT_EQ(r.result, 0);
    tagClubWire expected = account.club;
    expected.name = "Riverside Rovers";
    expected.emblem = 7;
    EXPECT_EQ(r.body, ClubRecord(expected).str());

    // A request with no answer here (a friend invitation) is refused with -8, and the same connection answers on.
    for (uint16_t id : {uint16_t{1538}, uint16_t{4000}}) {
        ASSERT_TRUE(client.ask(id, Bytes().text("Eastfield", 64), r)) << id;
        EXPECT_EQ(r.id, id + 1);
        EXPECT_EQ(r.result, loginwire::kNotServed);
        EXPECT_EQ(r.body, "");
    }
    ASSERT_TRUE(client.ask(36864, "", r));
    EXPECT_EQ(r.id, 36865);
    EXPECT_EQ(server.connections(), 1);
    EXPECT_TRUE(server.failures().empty()) << ::testing::PrintToString(server.failures());
    std::lock_guard<std::mutex> lock(refusedMutex);
    EXPECT_EQ(refused, (std::vector<uint16_t>{1538, 4000}));
}

// The suites' server keeps failing on what nobody scripted: without a fallback the request is a failure and the
// connection ends.
TEST(GamePeer, WithoutTheRefusalAnUnexpectedRequestStillFailsAndEndsTheConnection) {
    gameserver::ScriptedGameServer server;
    loginwire::StandingPing(server);
    WireClient client(server.port());
    WireClient::Reply r;
    EXPECT_FALSE(client.ask(1538, Bytes().text("Eastfield", 64), r));
    ASSERT_EQ(server.failures().size(), 1u);
    EXPECT_NE(server.failures()[0].find("unexpected request 1538"), std::string::npos);
}

}  // namespace

namespace {

// What the peer keeps across requests on the hub's screens: each case is a request and what a later request shows.
TEST(GamePeer, KeepsWhatThePlayerDidOnTheHubForTheRun) {
    tagLoginAccount account;
    GamePeerClient peer(account);
    WireClient::Reply r;
    auto ask = [&](uint16_t id, const std::string& body) { return r = peer.answer(id, body); };
    auto squadSize = [&] { return gameserver::S32At(ask(568, "").body, 0); };

    // The market: a purchase takes its price off the GP and adds the card; the offer is gone from the list.
    const std::string offers = ask(2560, "").body;
    ASSERT_GE(offers.size(), 8u);
    const int32_t firstOffer = gameserver::S32At(offers, 4);
    const int32_t price = gameserver::S32At(offers, 8);
    EXPECT_EQ(squadSize(), 18);
    EXPECT_EQ(ask(2574, Bytes().s32(firstOffer)).result, 0);
    EXPECT_EQ(gameserver::S32At(r.body, 0), account.user.gp - price);
    EXPECT_EQ(squadSize(), 19);
    EXPECT_EQ(gameserver::S32At(ask(2560, "").body, 0), gameserver::S32At(offers, 0) - 1);
    EXPECT_EQ(ask(2574, Bytes().s32(firstOffer)).result, loginwire::kNotServed);

    // A sale takes the card out of the squad into the own sales; taking it back returns it.
    EXPECT_EQ(ask(2566, Bytes().s32(18).s32(4000)).result, 0);
    EXPECT_EQ(squadSize(), 18);
    EXPECT_EQ(gameserver::S32At(ask(2568, "").body, 0), 1);
    EXPECT_EQ(ask(2572, Bytes().s32(18)).result, 0);
    EXPECT_EQ(squadSize(), 19);
    EXPECT_EQ(gameserver::S32At(ask(2568, "").body, 0), 0);

    // Releasing two cards; a pack adds one.
    EXPECT_EQ(ask(1048, Bytes().s32(2).s32(17).s32(16)).result, 0);
    EXPECT_EQ(squadSize(), 17);
    EXPECT_EQ(ask(1834, Bytes().s32(401002).s8(0)).result, 0);
    EXPECT_EQ(gameserver::S32At(r.body, 0), 1);
    EXPECT_EQ(squadSize(), 18);

    // Strengthening raises the card's level and uses up its materials.
    EXPECT_EQ(ask(1062, Bytes().s32(1).s32(15).s32(14).u8(0)).result, 0);
    EXPECT_EQ(static_cast<unsigned char>(r.body[5]), 2u);  // the level after it, from 1
    EXPECT_EQ(squadSize(), 16);
    EXPECT_EQ(ask(1062, Bytes().s32(14).u8(0)).result, loginwire::kNotServed);  // a material is gone

    // A friend invited by name stays in the friend list; the own club and a second invitation are refused.
    EXPECT_EQ(gameserver::S32At(ask(1536, "").body, 0) & 0xffff, 0);
    EXPECT_EQ(ask(1538, Bytes().text("Eastfield", 64)).result, 0);
    EXPECT_EQ(ask(1538, Bytes().text("Eastfield", 64)).result, loginwire::kNotServed);
    EXPECT_EQ(ask(1538, Bytes().text(account.club.name, 64)).result, loginwire::kNotServed);
    const std::string friends = ask(1536, "").body;
    EXPECT_EQ(friends[0], 1);
    EXPECT_EQ(friends.substr(10, 9), "Eastfield");

    // A TOTO bet takes its tickets once; its cancel gives them back.
    EXPECT_EQ(ask(3074, Bytes().s32(11).s8(1).s32(2)).result, 0);
    EXPECT_EQ(gameserver::S32At(r.body, 0), account.user.ticket - 2);
    EXPECT_EQ(ask(3074, Bytes().s32(11).s8(2).s32(1)).result, loginwire::kNotServed);
    EXPECT_EQ(ask(3074, Bytes().s32(12).s8(1).s32(99)).result, loginwire::kNotServed);  // more than held
    EXPECT_EQ(ask(3078, Bytes().s32(11)).result, 0);
    EXPECT_EQ(gameserver::S32At(r.body, 0), account.user.ticket);

    // The day's check-in once; the board shows it checked. The elite cup shows the registration.
    EXPECT_EQ(ask(558, "").body[0], 0);
    EXPECT_EQ(ask(560, "").result, 0);
    EXPECT_EQ(ask(560, "").result, loginwire::kNotServed);
    EXPECT_EQ(ask(558, "").body[0], 1);
    EXPECT_EQ(ask(3584, "").body[0], 0);
    EXPECT_EQ(ask(3586, Bytes().s32(2).s32(4).s32(4)).result, 0);
    EXPECT_EQ(ask(3584, "").body[0], 1);

    // The user record carries the balances as they stand.
    const std::string user = ask(536, "").body;
    EXPECT_EQ(gameserver::S32At(user, 20), account.user.gp - price);
    EXPECT_TRUE(peer.failures().empty()) << ::testing::PrintToString(peer.failures());
}

}  // namespace

namespace {

// The legend-match season's header and records as the peer writes them (2817): the status byte, then per club its
// comment, its vote count and, in the vote form, its vote state.
struct LegendRow {
    std::string comment;
    int32_t votes;
    int voteStatus;  // -2: the record carries none
};
std::vector<LegendRow> LegendRows(const std::string& body, int& status) {
    status = static_cast<int8_t>(body.at(17));
    const int32_t count = gameserver::S32At(body, 18);
    const std::size_t width = 161;  // either form carries one state byte
    std::vector<LegendRow> rows;
    for (int32_t i = 0; i < count; ++i) {
        const std::size_t at = 22 + width * static_cast<std::size_t>(i);
        const std::string comment = body.substr(at + 72, 72);
        rows.push_back({comment.substr(0, comment.find('\0')), gameserver::S32At(body, at + 148),
                        status == 0 ? static_cast<int8_t>(body.at(at + 152)) : -2});
    }
    return rows;
}

// A voter casts one vote a season for its GP, which the table keeps; a listed club cannot vote but writes its
// comment, which the table keeps. Each case: the account's role, a request, its result, and the table after it.
TEST(GamePeer, KeepsTheLegendVoteAndTheListedClubsComment) {
    const std::string comment = "Up the Gate";
    struct Case {
        const char* what;
        bool listed;
        uint16_t id;
        std::string body;
        int result;
        std::vector<LegendRow> after;
    };
    const Case cases[] = {
        {"the table before any vote",
         false,
         2816,
         "",
         0,
         {{"Go Harbour City", 30, -1}, {"Go Northgate", 20, -1}, {"Go Valley Athletic", 10, -1}}},
        {"a vote for the third club",
         false,
         2818,
         Bytes().s32(2003),
         0,
         {{"Go Harbour City", 30, -1}, {"Go Northgate", 20, -1}, {"Go Valley Athletic", 11, 0}}},
        {"a second vote",
         false,
         2818,
         Bytes().s32(2001),
         loginwire::kNotServed,
         {{"Go Harbour City", 30, -1}, {"Go Northgate", 20, -1}, {"Go Valley Athletic", 11, 0}}},
        {"a voter's comment",
         false,
         2820,
         Bytes().text(comment, 72),
         loginwire::kNotServed,
         {{"Go Harbour City", 30, -1}, {"Go Northgate", 20, -1}, {"Go Valley Athletic", 11, 0}}},
        {"the listed club's table: its comment still to write",
         true,
         2816,
         "",
         0,
         {{"Go Harbour City", 30, -2}, {"-1", 20, -2}, {"Go Valley Athletic", 10, -2}}},
        {"a listed club's vote",
         true,
         2818,
         Bytes().s32(2003),
         loginwire::kNotServed,
         {{"Go Harbour City", 30, -2}, {"-1", 20, -2}, {"Go Valley Athletic", 10, -2}}},
        {"an empty comment",
         true,
         2820,
         Bytes().text("", 72),
         loginwire::kNotServed,
         {{"Go Harbour City", 30, -2}, {"-1", 20, -2}, {"Go Valley Athletic", 10, -2}}},
        {"its comment",
         true,
         2820,
         Bytes().text(comment, 72),
         0,
         {{"Go Harbour City", 30, -2}, {comment, 20, -2}, {"Go Valley Athletic", 10, -2}}},
    };
    // One peer per role, kept across that role's cases.
    for (bool listed : {false, true}) {
        tagLoginAccount account = loginwire::PeerAccount();
        account.legend_listed = listed;
        GamePeerClient peer(account);
        WireClient::Reply r;
        for (const Case& c : cases) {
            if (c.listed != listed) continue;
            ASSERT_TRUE(peer.ask(c.id, c.body, r)) << c.what;
            EXPECT_EQ(r.result, c.result) << c.what;
            if (c.id == 2818 && c.result == 0) {
                EXPECT_EQ(gameserver::S32At(r.body, 0), account.user.gp - 10000) << c.what;  // its price taken
            }
            ASSERT_TRUE(peer.ask(2816, "", r)) << c.what;
            int status = -1;
            const std::vector<LegendRow> rows = LegendRows(r.body, status);
            EXPECT_EQ(status, listed ? 1 : 0) << c.what;
            ASSERT_EQ(rows.size(), c.after.size()) << c.what;
            for (std::size_t i = 0; i < rows.size(); ++i) {
                EXPECT_EQ(rows[i].comment, c.after[i].comment) << c.what << ", club " << i;
                EXPECT_EQ(rows[i].votes, c.after[i].votes) << c.what << ", club " << i;
                EXPECT_EQ(rows[i].voteStatus, c.after[i].voteStatus) << c.what << ", club " << i;
            }
        }
        EXPECT_TRUE(peer.failures().empty()) << ::testing::PrintToString(peer.failures());
    }
}

// The peer's sample account holds reserves the card picker offers as materials (it lists none below 19 cards, and
// only reserves of every formation preset); a strengthening with two of them keeps the target's new level in the
// player list and takes the materials out of it, as the strengthen screen's request sends them (six entries, the
// unused ones -1); one without a material of the squad is refused.
TEST(GamePeer, StrengthensWithTheSampleReservesAndKeepsTheNewLevelInThePlayerList) {
    const tagLoginAccount account = loginwire::PeerAccount();
    ASSERT_GE(account.cards.size(), 19u);
    for (std::size_t i = 18; i < account.cards.size(); ++i) {
        const tagPageCardWire& c = account.cards[i];
        EXPECT_EQ(c.key, 2) << c.serial;
        EXPECT_EQ(c.key2, 2) << c.serial;
        EXPECT_EQ(c.key3, 2) << c.serial;
    }
    GamePeerClient peer(account);
    WireClient::Reply r;
    // Serial and strengthen level of each card of the player list.
    auto levels = [&] {
        std::map<int32_t, int32_t> out;
        EXPECT_TRUE(peer.ask(520, "", r));
        const int32_t n = gameserver::S32At(r.body, 0);
        for (int32_t i = 0; i < n; ++i) {
            const std::size_t at = 4 + 91 * static_cast<std::size_t>(i);
            out[gameserver::S32At(r.body, at)] = gameserver::S32At(r.body, at + 25);
        }
        return out;
    };
    const std::map<int32_t, int32_t> before = levels();
    ASSERT_EQ(before.size(), account.cards.size());
    ASSERT_EQ(before.at(1), 1);
    // No material, a material not in the squad, the target as its own material: refused, nothing changes.
    const std::string refusedBodies[] = {
        Bytes().s32(1).s32(-1).s32(-1).s32(-1).s32(-1).s32(-1).s32(-1).u8(0),
        Bytes().s32(1).s32(19).s32(99).s32(-1).s32(-1).s32(-1).s32(-1).u8(0),
        Bytes().s32(1).s32(1).s32(-1).s32(-1).s32(-1).s32(-1).s32(-1).u8(0),
    };
    for (const std::string& body : refusedBodies) {
        ASSERT_TRUE(peer.ask(1040, body, r));
        EXPECT_EQ(r.result, loginwire::kNotServed) << gameserver::Hex(body);
    }
    EXPECT_EQ(levels(), before);
    ASSERT_TRUE(peer.ask(1040, Bytes().s32(1).s32(19).s32(20).s32(-1).s32(-1).s32(-1).s32(-1).u8(0), r));
    EXPECT_EQ(r.result, 0);
    EXPECT_EQ(r.body.at(0), 1);  // a success
    const std::map<int32_t, int32_t> after = levels();
    EXPECT_EQ(after.size(), before.size() - 2);
    EXPECT_EQ(after.at(1), 2);
    EXPECT_EQ(after.count(19) + after.count(20), 0u);
    EXPECT_EQ(after.count(21), 1u);
    EXPECT_TRUE(peer.failures().empty()) << ::testing::PrintToString(peer.failures());
}

// The mailbox as the peer lists it (523 and 541): per post its kind, server number and, for a notice, its state.
struct Post {
    int kind;
    int32_t dbSeq;
    int32_t status;  // a notice's; -1 for a gift
    bool operator==(const Post& o) const { return kind == o.kind && dbSeq == o.dbSeq && status == o.status; }
};
std::vector<Post> Posts(const std::string& body) {
    std::vector<Post> posts;
    std::size_t at = 4;
    for (int32_t i = 0; i < gameserver::S32At(body, 0); ++i) {
        const int kind = static_cast<uint8_t>(body.at(at));
        posts.push_back({kind, gameserver::S32At(body, at + 1), kind == 0 ? gameserver::S32At(body, at + 5) : -1});
        at += kind == 0 ? 609 : 88;
    }
    EXPECT_EQ(at, body.size());
    return posts;
}

// The mailbox keeps what was taken: a gift credits its GP or diamonds once and leaves the box, a notice opened
// stays read; the refreshed list (541) is the same list. The missions keep a taken reward: the card joins the
// squad and the mission is gone; an open mission, or one ended already, is refused.
TEST(GamePeer, KeepsTheMailTakenAndTheMissionsEnded) {
    const tagLoginAccount account = loginwire::PeerAccount();
    GamePeerClient peer(account);
    WireClient::Reply r;
    auto ask = [&](uint16_t id, const std::string& body) { return r = peer.answer(id, body); };
    // The gifts of the other kinds, after these three (their rewards are the next test's).
    const std::vector<Post> others = {{1, 44, -1}, {1, 45, -1}, {1, 46, -1}, {1, 47, -1},
                                      {1, 48, -1}, {1, 49, -1}, {1, 50, -1}};
    auto with = [&](std::vector<Post> first) {
        first.insert(first.end(), others.begin(), others.end());
        return first;
    };
    EXPECT_EQ(Posts(ask(522, "").body), with({{0, 41, 0}, {1, 42, -1}, {1, 43, -1}}));

    struct Step {
        const char* what;
        int kind;
        int32_t dbSeq;
        int result;
        std::string reward;  // the reward list of the reply
        std::vector<Post> after;
    };
    const int gp = account.user.gp, dia = account.user.dia;
    const Step steps[] = {
        {"the GP gift", 1, 42, 0, Bytes().s32(1).s8(1).s32(gp + 5000).u8(0), {{0, 41, 0}, {1, 43, -1}}},
        {"the GP gift again", 1, 42, loginwire::kNotServed, "", {{0, 41, 0}, {1, 43, -1}}},
        {"the notice as a gift", 1, 41, loginwire::kNotServed, "", {{0, 41, 0}, {1, 43, -1}}},
        {"the notice", 0, 41, 0, "", {{0, 41, 1}, {1, 43, -1}}},
        {"the diamonds", 1, 43, 0, Bytes().s32(1).s8(0).s32(dia + 30).u8(0), {{0, 41, 1}}},
        {"the notice again", 0, 41, 0, "", {{0, 41, 1}}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        ask(524, Bytes().s8(step.kind).s32(step.dbSeq));
        EXPECT_EQ(r.result, step.result);
        if (step.result == 0) {
            EXPECT_EQ(gameserver::Hex(r.body), gameserver::Hex(step.reward));
        }
        EXPECT_EQ(Posts(ask(522, "").body), with(step.after));
        EXPECT_EQ(Posts(ask(540, "").body), with(step.after));
    }
    const std::string user = ask(536, "").body;
    EXPECT_EQ(gameserver::S32At(user, 20), gp + 5000);

    // Missions: (status, id, count) records.
    auto missions = [&] {
        std::vector<std::pair<int32_t, int>> out;
        const std::string body = ask(534, "").body;
        for (int32_t i = 0; i < gameserver::S32At(body, 0); ++i)
            out.push_back({gameserver::S32At(body, 5 + 9 * static_cast<std::size_t>(i)),
                           static_cast<int8_t>(body.at(4 + 9 * static_cast<std::size_t>(i)))});
        return out;
    };
    using Missions = std::vector<std::pair<int32_t, int>>;
    EXPECT_EQ(missions(), (Missions{{3001, 0}, {3102, 1}, {3003, 0}}));
    const int32_t squad = gameserver::S32At(ask(568, "").body, 0);
    EXPECT_EQ(ask(526, Bytes().s32(3001)).result, loginwire::kNotServed);  // not cleared
    EXPECT_EQ(ask(526, Bytes().s32(3102)).result, 0);
    ASSERT_EQ(r.body.size(), 2u + 31u);
    EXPECT_EQ(r.body[0], 1);  // one entry
    EXPECT_EQ(r.body[1], 3);  // a card
    EXPECT_EQ(gameserver::S32At(r.body, 6), 100103);
    const int32_t serial = gameserver::S32At(r.body, 2);
    EXPECT_EQ(gameserver::S32At(ask(568, "").body, 0), squad + 1);
    EXPECT_EQ(missions(), (Missions{{3001, 0}, {3003, 0}}));
    EXPECT_EQ(ask(526, Bytes().s32(3102)).result, loginwire::kNotServed);  // ended
    // The card is the squad's: the player list holds its serial.
    const std::string page = ask(520, "").body;
    bool listed = false;
    for (int32_t i = 0; i < gameserver::S32At(page, 0); ++i)
        listed = listed || gameserver::S32At(page, 4 + 91 * static_cast<std::size_t>(i)) == serial;
    EXPECT_TRUE(listed);
    EXPECT_TRUE(peer.failures().empty()) << ::testing::PrintToString(peer.failures());
}

// Every kind of gift the reward list knows: opening the mail gives its reward entries with the totals after them,
// once; the user record, the inventory, the contracts and the player list show what was given.
TEST(GamePeer, GivesEveryKindOfMailGiftOnceAndKeepsWhatItGave) {
    const tagLoginAccount account = loginwire::PeerAccount();
    const tagUserWire& u = account.user;
    GamePeerClient peer(account);
    WireClient::Reply r;
    auto ask = [&](uint16_t id, const std::string& body) {
        EXPECT_TRUE(peer.ask(id, body, r)) << id;
        return r;
    };
    // An item record: the server's row, shown, bought, the tab, the item, the count after it.
    auto item = [](int32_t row, uint8_t tab, int32_t id, int32_t count) {
        return Bytes().s32(row).u8(1).u8(0).u8(tab).s32(id).s32(count);
    };
    struct Gift {
        const char* what;
        int32_t dbSeq;
        std::string entries;  // after the count
        int count;
    };
    const Gift gifts[] = {
        {"balls", 44, Bytes().s8(2).s32(u.ball_all + 5), 1},
        {"an item", 45, Bytes().s8(3).raw(item(60, 0, 480001, 2)), 1},
        {"a package's items", 46,
         Bytes()
             .s8(3)
             .raw(item(61, 0, 305001, 3))
             .s8(3)
             .raw(item(62, 0, 306001, 1200))
             .s8(3)
             .raw(item(63, 0, 307001, 1)),
         3},
        {"legend-match points", 47, Bytes().s8(5).s32(u.slp + 25), 1},
        {"tickets", 48, Bytes().s8(6).s32(u.ticket + 3), 1},
        {"a low contract", 49, Bytes().s8(7).s32(u.contracts[0] + 1), 1},
    };
    for (const Gift& g : gifts) {
        SCOPED_TRACE(g.what);
        ask(524, Bytes().s8(1).s32(g.dbSeq));
        EXPECT_EQ(r.result, 0);
        EXPECT_EQ(gameserver::Hex(r.body, 200), gameserver::Hex(Bytes().s32(g.count).raw(g.entries).u8(0), 200));
        EXPECT_EQ(ask(524, Bytes().s8(1).s32(g.dbSeq)).result, loginwire::kNotServed) << "taken once";
    }
    // The card: one mail card record (the received card record and its two skills), a new serial of the squad.
    const int32_t squad = gameserver::S32At(ask(568, "").body, 0);
    ask(524, Bytes().s8(1).s32(50));
    ASSERT_EQ(r.result, 0);
    ASSERT_EQ(r.body.size(), 4u + 1u + 4u + 39u + 1u);
    EXPECT_EQ(gameserver::S32At(r.body, 0), 1);
    EXPECT_EQ(r.body.at(4), 4);
    EXPECT_EQ(gameserver::S32At(r.body, 5), 1);
    const int32_t serial = gameserver::S32At(r.body, 9);
    EXPECT_EQ(gameserver::S32At(r.body, 13), 200105);
    EXPECT_EQ(gameserver::S32At(r.body, 17), 5025);
    EXPECT_EQ(gameserver::S32At(ask(568, "").body, 0), squad + 1);
    const std::string page = ask(520, "").body;
    bool listed = false;
    for (int32_t i = 0; i < gameserver::S32At(page, 0); ++i)
        listed = listed || gameserver::S32At(page, 4 + 91 * static_cast<std::size_t>(i)) == serial;
    EXPECT_TRUE(listed);

    // The user record (balls 25, legend points 50, tickets 67, contracts from 76), the contract list, the inventory.
    const std::string user = ask(536, "").body;
    EXPECT_EQ(gameserver::S32At(user, 25), u.ball_all + 5);
    EXPECT_EQ(gameserver::S32At(user, 50), u.slp + 25);
    EXPECT_EQ(gameserver::S32At(user, 67), u.ticket + 3);
    EXPECT_EQ(gameserver::S32At(user, 76), u.contracts[0] + 1);
    EXPECT_EQ(gameserver::S32At(ask(1836, "").body, 0), u.contracts[0] + 1);
    std::map<int32_t, std::pair<int, int32_t>> held;  // item -> (tab, count)
    const std::string inventory = ask(530, "").body;
    for (int32_t i = 0; i < gameserver::S32At(inventory, 0); ++i) {
        const std::size_t at = 4 + 15 * static_cast<std::size_t>(i);
        held[gameserver::S32At(inventory, at + 7)] = {inventory.at(at + 6), gameserver::S32At(inventory, at + 11)};
    }
    const std::map<int32_t, std::pair<int, int32_t>> expected = {
        {302000, {2, 4}},
        {402001, {0, 2}},
        {480001, {0, 2}},
        {305001, {0, 3}},
        {306001, {0, 1200}},
        {307001, {0, 1}},
        {308010, {2, u.contracts[0] + 1}},
    };
    EXPECT_EQ(held, expected);
    EXPECT_TRUE(peer.failures().empty()) << ::testing::PrintToString(peer.failures());
}

// Team-work training on the peer's steady clock (no step waits for it): one at a time; cancelled while it runs;
// finished at once for the balance's diamonds for the time left (the whole slot: its last row above 30 minutes);
// collected only once done, for the slot's gain, once. Each step: request, body, result, then the training as 1059
// reports it (slot, seconds left), the diamonds and the team work.
TEST(GamePeer, KeepsTheTrainingStartedFinishedAndCollected) {
    tagLoginAccount account = loginwire::PeerAccount();
    account.club.team_work = 90;
    GamePeerClient peer(account);
    WireClient::Reply r;
    const int dia = account.user.dia;
    const int price = account.balance.finishNowCost(1800);  // 30 minutes left
    ASSERT_GT(price, 0);
    struct Step {
        const char* what;
        uint16_t id;
        std::string body;
        int result;
        int slot;
        bool timeLeft;
        int diaAfter;
        int teamWorkAfter;  // -1: the reply carries none
    };
    const Step steps[] = {
        {"nothing to collect", 1036, "", loginwire::kNotServed, -1, false, dia, -1},
        {"nothing to finish", 1034, "", loginwire::kNotServed, -1, false, dia, -1},
        {"no slot 3", 1032, Bytes().u8(3), loginwire::kNotServed, -1, false, dia, -1},
        {"5 minutes", 1032, Bytes().u8(0), 0, 0, true, dia, -1},
        {"a second one", 1032, Bytes().u8(1), loginwire::kNotServed, 0, true, dia, -1},
        {"not done yet", 1036, "", loginwire::kNotServed, 0, true, dia, -1},
        {"cancelled", 1038, "", 0, -1, false, dia, -1},
        {"30 minutes", 1032, Bytes().u8(1), 0, 1, true, dia, -1},
        {"finished at once", 1034, "", 0, 1, false, dia - price, 90},
        {"no cancel once done", 1038, "", loginwire::kNotServed, 1, false, dia - price, -1},
        {"collected", 1036, "", 0, -1, false, dia - price, 100},  // 90 + 15, at most 100
        {"collected once", 1036, "", loginwire::kNotServed, -1, false, dia - price, -1},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        ASSERT_TRUE(peer.ask(step.id, step.body, r));
        EXPECT_EQ(r.result, step.result);
        if (step.teamWorkAfter >= 0) {
            EXPECT_EQ(gameserver::S32At(r.body, 0), step.teamWorkAfter);
        }
        ASSERT_TRUE(peer.ask(1058, "", r));
        EXPECT_EQ(static_cast<int8_t>(r.body.at(0)), step.slot);
        const uint64_t left = gameserver::S32At(r.body, 1);
        EXPECT_EQ(left > 0, step.timeLeft) << left;
        EXPECT_LE(left, 1800u);
        ASSERT_TRUE(peer.ask(536, "", r));
        EXPECT_EQ(gameserver::S32At(r.body, 16), step.diaAfter);
    }
    EXPECT_TRUE(peer.failures().empty()) << ::testing::PrintToString(peer.failures());
}

// Gift balls: one a day to each friend; the list and the reply give the balls still to send today (the screen
// sends none when it reads 0), and the list keeps which friends were sent one.
TEST(GamePeer, KeepsTheGiftBallsSentToFriends) {
    GamePeerClient peer(loginwire::PeerAccount());
    WireClient::Reply r;
    constexpr std::size_t kRecord = 93;
    // (friend serial, ball sent) per friend, and the balls left.
    auto list = [&](int& left) {
        std::vector<std::pair<int32_t, int>> out;
        EXPECT_TRUE(peer.ask(1536, "", r));
        const int n = static_cast<uint8_t>(r.body.at(0)) | static_cast<uint8_t>(r.body.at(1)) << 8;
        for (int i = 0; i < n; ++i) {
            const std::size_t at = 2 + kRecord * static_cast<std::size_t>(i);
            out.push_back({gameserver::S32At(r.body, at + 4), r.body.at(at + 74)});
        }
        left = gameserver::S32At(r.body, 2 + kRecord * static_cast<std::size_t>(n) + 8);
        return out;
    };
    ASSERT_TRUE(peer.ask(1538, Bytes().text("Eastfield", 64), r));
    const int32_t eastfield = gameserver::S32At(r.body, 0);
    ASSERT_TRUE(peer.ask(1538, Bytes().text("Harbour City", 64), r));
    const int32_t harbour = gameserver::S32At(r.body, 0);
    int left = -1;
    using Friends = std::vector<std::pair<int32_t, int>>;
    EXPECT_EQ(list(left), (Friends{{eastfield, 0}, {harbour, 0}}));
    EXPECT_EQ(left, 10);

    ASSERT_TRUE(peer.ask(1546, Bytes().s32(harbour), r));
    EXPECT_EQ(r.result, 0);
    EXPECT_EQ(gameserver::S32At(r.body, 1), 9);  // the balls left, after the mission flag
    ASSERT_TRUE(peer.ask(1546, Bytes().s32(harbour), r));
    EXPECT_EQ(r.result, loginwire::kNotServed);  // one a day
    ASSERT_TRUE(peer.ask(1546, Bytes().s32(4242), r));
    EXPECT_EQ(r.result, loginwire::kNotServed);  // no such friend
    EXPECT_EQ(list(left), (Friends{{eastfield, 0}, {harbour, 1}}));
    EXPECT_EQ(left, 9);
    EXPECT_TRUE(peer.failures().empty()) << ::testing::PrintToString(peer.failures());
}

// A legend league match: only a listed club in the league phase starts one, against another listed club not
// played yet; the match takes a ball and the table shows that club played. Each case: the season, the opponent, the
// result.
TEST(GamePeer, StartsALegendLeagueMatchOnlyForAListedClubInTheLeaguePhase) {
    struct Case {
        const char* what;
        bool listed, league;
        int32_t opponent;
        int balls;
        int result;
    };
    const tagLoginAccount sample = loginwire::PeerAccount();
    const int32_t own = sample.user.user_seq;
    const int balls = sample.user.ball_all;
    ASSERT_GT(balls, 0);
    const Case cases[] = {
        {"a voter", false, false, 2001, balls, loginwire::kNotServed},
        {"listed in the vote phase", true, false, 2001, balls, loginwire::kNotServed},
        {"against itself", true, true, own, balls, loginwire::kNotServed},
        {"against a club not listed", true, true, 4242, balls, loginwire::kNotServed},
        {"against a listed club", true, true, 2001, balls, 0},
        {"against a listed club without a ball", true, true, 2001, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        tagLoginAccount account = sample;
        account.legend_listed = c.listed;
        account.legend_league = c.league;
        account.user.ball_all = c.balls;
        GamePeerClient peer(account);
        WireClient::Reply r;
        ASSERT_TRUE(peer.ask(2824, Bytes().s32(c.opponent), r));
        EXPECT_EQ(r.result, c.result);
        EXPECT_EQ(r.body, "");  // a start carries no body, refused or not
        // The match costs no ball (the entrance starts it without one, and the reply tells the game of none).
        ASSERT_TRUE(peer.ask(536, "", r));
        EXPECT_EQ(gameserver::S32At(r.body, 25), c.balls);
        if (c.result != 0) continue;
        ASSERT_TRUE(peer.ask(2816, "", r));
        EXPECT_EQ(r.body.at(6), 1);  // the league phase
        EXPECT_EQ(r.body.at(7), 1);  // the invitation shows
        // The match states of the rows, in table order: the one played, the own club's none, one still to play.
        std::vector<int> states;
        for (std::size_t i = 0; i < 3; ++i) states.push_back(static_cast<int8_t>(r.body.at(22 + 161 * i + 160)));
        EXPECT_EQ(states, (std::vector<int>{1, -1, 0}));
        ASSERT_TRUE(peer.ask(2824, Bytes().s32(c.opponent), r));
        EXPECT_EQ(r.result, loginwire::kNotServed);  // played already
        EXPECT_TRUE(peer.failures().empty()) << ::testing::PrintToString(peer.failures());
    }
}

// A legend match's end reply carries the club's team work alone, as the peer keeps it (a collected training raises
// it), and the match pays nothing: the GP and the balls stay as they were.
TEST(GamePeer, EndsALegendMatchWithTheClubsTeamWorkAlone) {
    struct Case {
        const char* what;
        bool trained;  // a 5-minute training finished at once and collected first (+5)
        int teamWork;
    };
    const Case cases[] = {{"as the club holds it", false, 73}, {"after a collected training", true, 78}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        tagLoginAccount account = loginwire::PeerAccount();
        account.club.team_work = 73;
        account.legend_listed = account.legend_league = true;
        GamePeerClient peer(account);
        WireClient::Reply r;
        if (c.trained) {
            for (const auto& step : {std::make_pair(1032, Bytes().u8(0).str()), std::make_pair(1034, std::string()),
                                     std::make_pair(1036, std::string())}) {
                ASSERT_TRUE(peer.ask(static_cast<uint16_t>(step.first), step.second, r));
                ASSERT_EQ(r.result, 0) << step.first;
            }
        }
        ASSERT_TRUE(peer.ask(536, "", r));
        const std::string before = r.body;
        ASSERT_TRUE(peer.ask(2824, Bytes().s32(2001), r));
        ASSERT_EQ(r.result, 0);
        ASSERT_TRUE(peer.ask(2826, Bytes().s32(2001).s32(3).s32(1), r));
        EXPECT_EQ(r.id, 2827);
        EXPECT_EQ(r.result, 0);
        EXPECT_EQ(gameserver::Hex(r.body), gameserver::Hex(Bytes().s32(c.teamWork)));
        ASSERT_TRUE(peer.ask(536, "", r));
        EXPECT_EQ(gameserver::S32At(r.body, 20), gameserver::S32At(before, 20));  // GP
        EXPECT_EQ(gameserver::S32At(r.body, 25), gameserver::S32At(before, 25));  // balls
        EXPECT_TRUE(peer.failures().empty()) << ::testing::PrintToString(peer.failures());
    }
}

// A strengthening costs what the build's sample balance says (the game shows the same figure before the start):
// the grade's step for the card's level after it, half of it again for each material after the first. The GP is
// taken once and the user record shows it; short of it, nothing is taken, strengthened or used up.
TEST(GamePeer, StrengthenCostsTheSampleBalancesGpAndIsRefusedWhenShort) {
    struct Case {
        const char* what;
        int gp;
        std::vector<int32_t> materials;
        int result;
        int gpAfter;
    };
    // The target is card 1 (grade 1, level 1): step 3 of the grade's column, 6,000 GP.
    const Case cases[] = {
        {"one material", 30000, {19}, 0, 24000},
        {"two materials", 30000, {19, 20}, 0, 21000},
        {"three materials", 30000, {19, 20, 21}, 0, 18000},
        {"GP exactly enough", 9000, {19, 20}, 0, 0},
        {"GP short", 8999, {19, 20}, loginwire::kNotServed, 8999},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        tagLoginAccount account = loginwire::PeerAccount();
        ASSERT_FALSE(account.balance.strengthenGp[1].empty()) << loginwire::SampleDatabaseFolder();
        account.user.gp = c.gp;
        GamePeerClient peer(account);
        WireClient::Reply r;
        Bytes body;
        body.s32(1);
        for (std::size_t i = 0; i < 6; ++i) body.s32(i < c.materials.size() ? c.materials[i] : -1);
        ASSERT_TRUE(peer.ask(1040, body.u8(0), r));
        EXPECT_EQ(r.result, c.result);
        if (c.result == 0) {
            EXPECT_EQ(gameserver::S32At(r.body, 16), c.gpAfter);  // the GP after it, in the reply
        }
        ASSERT_TRUE(peer.ask(536, "", r));
        EXPECT_EQ(gameserver::S32At(r.body, 20), c.gpAfter);
        ASSERT_TRUE(peer.ask(568, "", r));
        EXPECT_EQ(gameserver::S32At(r.body, 0),
                  static_cast<int32_t>(account.cards.size() - (c.result == 0 ? c.materials.size() : 0)));
        EXPECT_TRUE(peer.failures().empty()) << ::testing::PrintToString(peer.failures());
    }
}

// A potential training takes the target's next strengthen step of the sample balance once, without the
// materials' factor (the figure the strengthen screen shows), uses up its one material and raises the target's
// potential by one, to five stars at most; short of GP, with a material that is not another card of the squad, or
// with a target of five stars, nothing is taken, used up or raised.
TEST(GamePeer, PotentialTrainingCostsTheSampleBalancesGpAndUsesUpItsMaterial) {
    struct Case {
        const char* what;
        int gp;
        int32_t material;
        int potential;  // the target's before
        int result;
        int gpAfter;
    };
    // The target is card 1 (grade 1, level 1): the grade's step for level 2, 6,000 GP.
    const Case cases[] = {
        {"a reserve", 30000, 19, 2, 0, 24000},
        {"GP exactly enough", 6000, 20, 2, 0, 0},
        {"GP short", 5999, 19, 2, loginwire::kNotServed, 5999},
        {"a material not in the squad", 30000, 99, 2, loginwire::kNotServed, 30000},
        {"the target as its own material", 30000, 1, 2, loginwire::kNotServed, 30000},
        {"four stars to five", 30000, 19, 4, 0, 24000},
        {"five stars already", 30000, 19, 5, loginwire::kNotServed, 30000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        tagLoginAccount account = loginwire::PeerAccount();
        ASSERT_FALSE(account.balance.strengthenGp[1].empty()) << loginwire::SampleDatabaseFolder();
        account.user.gp = c.gp;
        for (tagPageCardWire& card : account.cards)
            if (card.serial == 1) card.potential = (card.potential & ~0xff) | c.potential;
        GamePeerClient peer(account);
        WireClient::Reply r;
        ASSERT_TRUE(peer.ask(1060, Bytes().s32(1).s32(c.material).u8(0), r));
        EXPECT_EQ(r.result, c.result);
        const bool done = c.result == 0;
        if (done) {
            ASSERT_EQ(r.body.size(), 11u);
            EXPECT_EQ(r.body.at(0), 1);                          // raised
            EXPECT_EQ(r.body.at(1), c.potential + 1);            // the new potential
            EXPECT_EQ(gameserver::S32At(r.body, 2), c.gpAfter);  // the GP after it
        }
        ASSERT_TRUE(peer.ask(536, "", r));
        EXPECT_EQ(gameserver::S32At(r.body, 20), c.gpAfter);
        // The player list: one card fewer after a training, the target's potential byte (offset 17) raised.
        ASSERT_TRUE(peer.ask(520, "", r));
        const int32_t n = gameserver::S32At(r.body, 0);
        EXPECT_EQ(n, static_cast<int32_t>(account.cards.size() - (done ? 1 : 0)));
        std::map<int32_t, int> potentials;
        for (int32_t i = 0; i < n; ++i) {
            const std::size_t at = 4 + 91 * static_cast<std::size_t>(i);
            potentials[gameserver::S32At(r.body, at)] = static_cast<uint8_t>(r.body.at(at + 17));
        }
        EXPECT_EQ(potentials.at(1), c.potential + (done ? 1 : 0));
        EXPECT_EQ(potentials.count(c.material), done ? 0u : (c.material == 99 ? 0u : 1u));
        EXPECT_TRUE(peer.failures().empty()) << ::testing::PrintToString(peer.failures());
    }
}

// Where no training runs, the login chain's training reply says slot -1 with no time left, as the suites script the
// chain, as the peer serves it by id, and on the whole peer: slot 0 with 0 s reads as a finished training waiting to
// be collected.
TEST(GamePeer, TheLoginChainsTrainingReplySaysNoneRunsWhereNoneWasStarted) {
    const std::string none = Bytes().s8(-1).u64(0);
    const tagLoginAccount account = loginwire::PeerAccount();
    uint16_t replyId = 0;
    int8_t result = 0;
    std::string scripted;
    ASSERT_TRUE(loginwire::ReplyTo(1058, account, replyId, result, scripted));
    EXPECT_EQ(replyId, 1059);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(gameserver::Hex(scripted), gameserver::Hex(none)) << "the scripted chain";
    for (bool wholePeer : {false, true}) {
        SCOPED_TRACE(wholePeer ? "the whole peer" : "the chain served by id");
        gameserver::ScriptedGameServer server;
        if (wholePeer)
            loginwire::ServeGamePeer(server, account);
        else
            loginwire::ServeAccount(server, account);
        WireClient client(server.port());
        WireClient::Reply r;
        ASSERT_TRUE(client.ask(1058, "", r));
        EXPECT_EQ(r.result, 0);
        EXPECT_EQ(gameserver::Hex(r.body), gameserver::Hex(none));
        EXPECT_TRUE(server.failures().empty()) << ::testing::PrintToString(server.failures());
    }
}

// Reading the balance: a folder without the databases, or with files that are no databases, leaves the balance as
// it was; the sample's gives the tables as the game reads them.
TEST(PeerBalance, AnUnreadableFolderLeavesTheBalanceAsItWas) {
    loginwire::PeerBalance balance;
    balance.strengthenGp[0] = {7};
    EXPECT_FALSE(loginwire::ReadBalance("/nonexistent", balance));
    EXPECT_FALSE(loginwire::ReadBalance(GAME_PEER_NOTICE_DIR, balance));
    EXPECT_EQ(balance.strengthenGp[0], std::vector<int>{7});
    ASSERT_TRUE(loginwire::ReadBalance(loginwire::SampleDatabaseFolder(), balance));
    EXPECT_EQ(balance.strengthenGp[0].at(0), 1000);
    EXPECT_EQ(balance.strengthenGp[3], balance.strengthenGp[2]);  // the top grade pays as the one below
    // Past the table's end a step costs nothing (the game shows 0 too).
    EXPECT_EQ(balance.strengthenCost(1, static_cast<int>(balance.strengthenGp[1].size()), 1), 0);
    // Finishing a training: a row per started minute of the last half hour, one row above it.
    ASSERT_EQ(balance.trainingDia.size(), 31u);
    const std::pair<long long, std::size_t> rows[] = {{1, 0}, {60, 0}, {61, 1}, {1800, 29}, {1801, 30}, {7200, 30}};
    for (const auto& r : rows) EXPECT_EQ(balance.finishNowCost(r.first), balance.trainingDia[r.second]) << r.first;
    EXPECT_EQ(balance.finishNowCost(0), 0);
}

// The notices the peer lists name pictures its picture host serves; a name it does not hold is not found.
TEST(NoticeHost, ServesThePicturesOfTheNoticesItListsAndNothingElse) {
    loginwire::NoticeHost host(GAME_PEER_NOTICE_DIR);
    ASSERT_TRUE(host.start());
    const std::vector<tagNoticeWire> notices = host.notices();
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].link_url, "TOTO");
    EXPECT_LT(notices[0].img_url.size(), 100u);  // the wire's field

    // The notice list answered by the peer carries them.
    tagLoginAccount account = loginwire::PeerAccount();
    account.notices = notices;
    GamePeerClient peer(account);
    WireClient::Reply r;
    ASSERT_TRUE(peer.ask(260, "", r));
    EXPECT_EQ(r.body, loginwire::NoticeList(notices).str());

    const std::string base = host.address("");
    const std::string root = base.substr(0, base.find("/notice/"));
    httplib::Client http(root);
    struct Case {
        std::string path;
        int status;
    };
    const Case cases[] = {
        {notices[0].img_url.substr(root.size()), 200},
        {"/notice/missing.png", 404},
        {"/notice/..%2Fnotices%2Ftoto_banner.png", 404},
        {"/toto_banner.png", 404},
    };
    for (const Case& c : cases) {
        const httplib::Result res = http.Get(c.path);
        ASSERT_TRUE(res) << c.path;
        EXPECT_EQ(res->status, c.status) << c.path;
        if (c.status == 200) {
            EXPECT_EQ(res->body.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8)) << c.path;
        }
    }
    EXPECT_EQ(host.requests().size(), 2u);  // the two under /notice/ that name a file
}

TEST(GamePeer, ListsTheContractProductsAndExchangesThemForTheWalletsContracts) {
    const tagLoginAccount account = loginwire::PeerAccount();
    const tagUserWire& u = account.user;
    GamePeerClient peer(account);
    WireClient::Reply r;
    auto ask = [&](uint16_t id, const std::string& body) { return r = peer.answer(id, body); };
    // The list: the four contracts, then the products of 40 bytes each, in the sample's order.
    const std::string list = ask(1836, "").body;
    for (int k = 0; k < 4; ++k) EXPECT_EQ(gameserver::S32At(list, 4 * k), u.contracts[k]) << k;
    const std::vector<loginwire::ContractProduct> products = loginwire::SampleContractProducts();
    ASSERT_EQ(list.size(), 18 + 40 * products.size());
    EXPECT_EQ(static_cast<uint8_t>(list[16]) | (static_cast<uint8_t>(list[17]) << 8), products.size());
    for (std::size_t i = 0; i < products.size(); ++i) {
        const std::size_t at = 18 + 40 * i;
        EXPECT_EQ(gameserver::S32At(list, at), products[i].seq);
        EXPECT_EQ(gameserver::S32At(list, at + 4), products[i].id);
        EXPECT_EQ(gameserver::S32At(list, at + 28), products[i].limit);
    }

    // Exchanges in a row: each answer's balances, contracts and exchanges left follow the one before.
    struct Case {
        const char* what;
        int32_t seq;
        int result;
        int dia, balls;    // change of the balances after it
        int contracts[4];  // change of the contracts after it
        int32_t left;      // the exchanges left it reports
        uint8_t rewardKind;
        int32_t rewardValue;
    };
    const Case cases[] = {
        {"diamonds for a low and a high contract", 1, 0, 60, 0, {-1, 0, -1, 0}, 2, 0, 60},
        {"the high contract is gone", 1, -74, 60, 0, {-1, 0, -1, 0}, 0, 0, 0},
        {"balls for the last low contract", 2, 0, 60, 5, {-2, 0, -1, 0}, -1, 2, 5},
        {"no low contract left", 2, -74, 60, 5, {-2, 0, -1, 0}, 0, 0, 0},
        {"no middle contract held", 3, -74, 60, 5, {-2, 0, -1, 0}, 0, 0, 0},
        {"an unknown product", 99, -1, 60, 5, {-2, 0, -1, 0}, 0, 0, 0},
        {"a body too short", 0, -1, 60, 5, {-2, 0, -1, 0}, 0, 0, 0},
    };
    for (const Case& c : cases) {
        const std::string body = c.seq == 0 ? std::string("\x01", 1) : std::string(Bytes().s32(c.seq));
        ask(1838, body);
        ASSERT_EQ(r.result, c.result) << c.what;
        if (c.result == 0) {
            ASSERT_EQ(r.body.size(), 4u * 3 + 1 + 4 * 4 + 4 + 4 + 5) << c.what;
            EXPECT_EQ(gameserver::S32At(r.body, 0), u.dia + c.dia) << c.what;
            EXPECT_EQ(gameserver::S32At(r.body, 4), u.gp) << c.what;
            EXPECT_EQ(gameserver::S32At(r.body, 8), u.ball_all + c.balls) << c.what;
            EXPECT_EQ(r.body[12], 0) << c.what;
            for (int k = 0; k < 4; ++k)
                EXPECT_EQ(gameserver::S32At(r.body, 13 + 4 * static_cast<std::size_t>(k)),
                          u.contracts[k] + c.contracts[k])
                    << c.what << " " << k;
            EXPECT_EQ(gameserver::S32At(r.body, 29), c.left) << c.what;
            EXPECT_EQ(gameserver::S32At(r.body, 33), 1) << c.what;
            EXPECT_EQ(static_cast<uint8_t>(r.body[37]), c.rewardKind) << c.what;
            EXPECT_EQ(gameserver::S32At(r.body, 38), c.rewardValue) << c.what;
        }
        // The user record (balls 25, contracts from 76) and the list keep what the exchanges did.
        const std::string user = ask(536, "").body;
        EXPECT_EQ(gameserver::S32At(user, 25), u.ball_all + c.balls) << c.what;
        const std::string now = ask(1836, "").body;
        for (int k = 0; k < 4; ++k) {
            EXPECT_EQ(gameserver::S32At(user, 76 + 4 * static_cast<std::size_t>(k)), u.contracts[k] + c.contracts[k])
                << c.what;
            EXPECT_EQ(gameserver::S32At(now, 4 * static_cast<std::size_t>(k)), u.contracts[k] + c.contracts[k])
                << c.what;
        }
        EXPECT_EQ(gameserver::S32At(now, 18 + 28), 2) << c.what;  // the first product's exchanges left
    }
    EXPECT_TRUE(peer.failures().empty());
}

TEST(GamePeer, AContractProductWithNoExchangeLeftIsRefusedWithoutTakingItsPrice) {
    tagUserWire user;
    auto wallet = std::make_shared<loginwire::PeerWallet>(user);
    gameserver::ScriptedGameServer server;
    // One exchange of 7 diamonds for a low contract, then none.
    loginwire::ServeContractShop(server, {{7, 100000, 7, {1, 0, 0, 0}, 1, 0}}, wallet);
    WireClient client(server.port());
    WireClient::Reply r;
    ASSERT_TRUE(client.ask(1838, Bytes().s32(7), r));
    EXPECT_EQ(r.result, 0);
    EXPECT_EQ(gameserver::S32At(r.body, 29), 0);
    ASSERT_TRUE(client.ask(1838, Bytes().s32(7), r));
    EXPECT_EQ(r.result, -75);
    EXPECT_EQ(wallet->contract(0), user.contracts[0] - 1);
    EXPECT_EQ(wallet->totals().dia, user.dia + 7);
    ASSERT_TRUE(client.ask(1836, "", r));
    EXPECT_EQ(gameserver::S32At(r.body, 18 + 28), 0);
}

TEST(GamePeer, RedeemsTheSampleCouponOnceIntoTheMailboxAndRefusesTheOtherCodesByTheirReason) {
    const tagLoginAccount account = loginwire::PeerAccount();
    GamePeerClient peer(account);
    WireClient::Reply r;
    auto ask = [&](uint16_t id, const std::string& body) { return r = peer.answer(id, body); };
    // The coupon id as the settings screen sends it: the code under the coupon cipher, NUL-padded to 64 bytes.
    auto coupon = [](const std::string& code) { return std::string(Bytes().text(GLVCrypto::encryptCoupon(code), 64)); };
    auto mails = [&] { return gameserver::S32At(ask(540, "").body, 0); };
    const int32_t before = mails();
    struct Case {
        uint16_t id;
        const char* code;
        int result;
        int32_t mails;  // the mailbox's size after it
    };
    const Case cases[] = {
        {538, "OLDSEASON001", -34, before},  // expired
        {538, "NOSUCHCODE12", -33, before},  // unknown
        {538, "localleague1", -33, before},  // the game upper-cases a code before it enciphers it
        {538, "LOCALLEAGUE1", 0, before + 1},   {538, "LOCALLEAGUE1", -37, before + 1},  // redeemed already
        {548, "LOCALLEAGUE1", -37, before + 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ask(c.id, coupon(c.code)).result, c.result) << c.code;
        EXPECT_EQ(mails(), c.mails) << c.code;
    }
    EXPECT_EQ(ask(538, "").result, -33);  // no coupon id at all
    // The coupon's gift: 1,000 GP, credited once when the mail is opened.
    EXPECT_EQ(ask(524, Bytes().u8(1).s32(51)).result, 0);
    EXPECT_EQ(gameserver::S32At(ask(536, "").body, 20), account.user.gp + 1000);
    EXPECT_EQ(ask(524, Bytes().u8(1).s32(51)).result, loginwire::kNotServed);
    EXPECT_EQ(mails(), before);
    EXPECT_TRUE(peer.failures().empty());
}

TEST(GamePeer, SellsTheVIPProductsForDiamondsWithinTheirBenefitsLimits) {
    const tagLoginAccount account = loginwire::PeerAccount();
    const tagUserWire& u = account.user;
    GamePeerClient peer(account);
    WireClient::Reply r;
    auto ask = [&](uint16_t id, const std::string& body) { return r = peer.answer(id, body); };
    // The list: two benefits, none bought; nothing paid; 15 grade states; the two products of 17 bytes.
    const std::string list = ask(1816, "").body;
    ASSERT_EQ(list.size(), 2 + 2 * 12 + 4 + 15 + 2 + 2 * 17u);
    EXPECT_EQ(gameserver::S32At(list, 2), 200);
    EXPECT_EQ(gameserver::S32At(list, 6), 0);
    EXPECT_EQ(gameserver::S32At(list, 10), 3);
    EXPECT_EQ(gameserver::S32At(list, 2 + 24 + 4 + 15 + 2), 185003);
    EXPECT_EQ(gameserver::S32At(list, 2 + 24 + 4 + 15 + 2 + 12), 100);

    struct Case {
        const char* what;
        int32_t seq;
        int8_t kind;
        int result;
        int dia, gp, balls;  // change of the balances after it
        int32_t ballsBought, gpBought;
    };
    const Case cases[] = {
        {"10 balls for 100 diamonds", 185003, 0, 0, -100, 0, 10, 1, 0},
        {"1,200 GP for 200 diamonds", 185004, 0, 0, -300, 1200, 10, 1, 1},
        {"again, the last diamonds", 185004, 0, 0, -500, 2400, 10, 1, 2},
        {"no diamonds left", 185003, 0, -1, -500, 2400, 10, 1, 2},
        {"a grade's package", 186001, 1, -1, -500, 2400, 10, 1, 2},
        {"an unknown product", 185099, 0, -1, -500, 2400, 10, 1, 2},
    };
    ASSERT_EQ(u.dia, 500);
    for (const Case& c : cases) {
        ask(1824, Bytes().s32(c.seq).s8(c.kind));
        ASSERT_EQ(r.result, c.result) << c.what;
        if (c.result == 0) {
            ASSERT_EQ(r.body.size(), 12 + 2 + 24 + 2 + 4 + 5u) << c.what;
            EXPECT_EQ(gameserver::S32At(r.body, 0), u.dia + c.dia) << c.what;
            EXPECT_EQ(gameserver::S32At(r.body, 4), u.gp + c.gp) << c.what;
            EXPECT_EQ(gameserver::S32At(r.body, 8), u.ball_all + c.balls) << c.what;
            EXPECT_EQ(gameserver::S32At(r.body, 14 + 4), c.ballsBought) << c.what;
            EXPECT_EQ(gameserver::S32At(r.body, 26 + 4), c.gpBought) << c.what;
            EXPECT_EQ(static_cast<uint8_t>(r.body[44]), c.seq == 185003 ? 2 : 1) << c.what;
            EXPECT_EQ(gameserver::S32At(r.body, 45), c.seq == 185003 ? 10 : 1200) << c.what;
        }
        const std::string user = ask(536, "").body;
        EXPECT_EQ(gameserver::S32At(user, 16), u.dia + c.dia) << c.what;
        EXPECT_EQ(gameserver::S32At(user, 20), u.gp + c.gp) << c.what;
        EXPECT_EQ(gameserver::S32At(user, 25), u.ball_all + c.balls) << c.what;
        const std::string now = ask(1816, "").body;
        EXPECT_EQ(gameserver::S32At(now, 6), c.ballsBought) << c.what;
        EXPECT_EQ(gameserver::S32At(now, 18), c.gpBought) << c.what;
    }
    EXPECT_TRUE(peer.failures().empty());
}

TEST(GamePeer, SellsTheLegendPointBallsForTheWalletsPointsWhileTheyLast) {
    const tagLoginAccount account = loginwire::PeerAccount();
    const tagUserWire& u = account.user;
    GamePeerClient peer(account);
    WireClient::Reply r;
    auto ask = [&](uint16_t id, const std::string& body) { return r = peer.answer(id, body); };
    EXPECT_EQ(ask(1814, "").body, gameserver::SlpEventList({}));
    EXPECT_EQ(ask(1810, "").body, gameserver::SlpNormalList(loginwire::SampleSlpProducts()));
    ASSERT_EQ(u.slp, 40);
    struct Case {
        int32_t seq;
        int result;
        int points, balls;  // change after it
    };
    const Case cases[] = {
        {812199, 0, -30, 10},
        {812199, -1, -30, 10},  // 10 points left
        {811001, -1, -30, 10},  // not sold here
    };
    for (const Case& c : cases) {
        ask(1812, Bytes().s32(c.seq));
        ASSERT_EQ(r.result, c.result) << c.seq;
        if (c.result == 0) {
            const loginwire::PeerWallet::Totals t{u.dia, u.gp, u.ball_all + c.balls};
            EXPECT_EQ(r.body, gameserver::SlpBuyReply(u.slp + c.points, t.dia, t.gp, t.balls)) << c.seq;
        }
        const std::string user = ask(536, "").body;
        EXPECT_EQ(gameserver::S32At(user, 50), u.slp + c.points) << c.seq;
        EXPECT_EQ(gameserver::S32At(user, 25), u.ball_all + c.balls) << c.seq;
    }
    EXPECT_TRUE(peer.failures().empty());
}

// The player list's record of one card: its strengthen level and potential, or none when it left the squad.
struct ListedCard {
    bool listed = false;
    int32_t level = 0;
    int potential = 0;
};
ListedCard Listed(GamePeerClient& peer, int32_t serial) {
    WireClient::Reply r;
    EXPECT_TRUE(peer.ask(520, "", r));
    const int32_t n = gameserver::S32At(r.body, 0);
    for (int32_t i = 0; i < n; ++i) {
        const std::size_t at = 4 + 91 * static_cast<std::size_t>(i);
        if (gameserver::S32At(r.body, at) == serial)
            return {true, gameserver::S32At(r.body, at + 25), static_cast<uint8_t>(r.body.at(at + 17))};
    }
    return {};
}

// A card is strengthened only below level 15 and below three times its potential (the stars it must train
// first): past either the peer refuses as the strengthen screen refuses to pick the card, and takes no GP, no
// material and no level.
TEST(GamePeer, RefusesToStrengthenACardAtThreeTimesItsPotentialOrAtTheTopLevel) {
    struct Case {
        int level;
        int potential;
        int result;
    };
    const Case cases[] = {
        {5, 2, 0},
        {6, 2, loginwire::kNotServed},
        {7, 2, loginwire::kNotServed},
        {0, 0, loginwire::kNotServed},
        {2, 1, 0},
        {3, 1, loginwire::kNotServed},
        {14, 5, 0},
        {15, 5, loginwire::kNotServed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "level " << c.level << ", potential " << c.potential);
        tagLoginAccount account = loginwire::PeerAccount();
        account.user.gp = 1000000;
        for (tagPageCardWire& card : account.cards)
            if (card.serial == 1) {
                card.re_level = c.level;
                card.potential = (card.potential & ~0xff) | c.potential;
            }
        GamePeerClient peer(account);
        WireClient::Reply r;
        for (uint16_t id : {1040, 1062}) {
            SCOPED_TRACE(id);
            const ListedCard before = Listed(peer, 1);
            ASSERT_TRUE(before.listed);
            ASSERT_TRUE(peer.ask(536, "", r));
            const int32_t gp = gameserver::S32At(r.body, 20);
            const int32_t material = id == 1040 ? 19 : 20;
            Bytes body;
            body.s32(1).s32(material).s32(-1).s32(-1).s32(-1).s32(-1).s32(-1);
            ASSERT_TRUE(peer.ask(id, body.u8(0), r));
            EXPECT_EQ(r.result, c.result);
            const bool done = c.result == 0;
            const ListedCard after = Listed(peer, 1);
            EXPECT_EQ(after.level, std::min(before.level + (done ? 1 : 0), 15));
            EXPECT_EQ(Listed(peer, material).listed, !done);
            ASSERT_TRUE(peer.ask(536, "", r));
            if (done) {
                EXPECT_LT(gameserver::S32At(r.body, 20), gp);
            } else {
                EXPECT_EQ(gameserver::S32At(r.body, 20), gp);
            }
            if (done) break;  // one level up may cross the limit: the second form is tried on refusals only
        }
        EXPECT_TRUE(peer.failures().empty()) << ::testing::PrintToString(peer.failures());
    }
}

// On a peer whose potential trainings fail, a training is served and paid for as a success would be (its GP taken,
// its material used up, the player list one card shorter), but the reply's status says failed and carries the
// potential as it stayed, and the target keeps its stars.
TEST(GamePeer, AFailedPotentialTrainingSpendsItsGpAndMaterialAndKeepsTheStars) {
    tagLoginAccount account = loginwire::PeerAccount();
    ASSERT_FALSE(account.balance.strengthenGp[1].empty()) << loginwire::SampleDatabaseFolder();
    account.potential_fails = true;
    GamePeerClient peer(account);
    WireClient::Reply r;
    ASSERT_EQ(Listed(peer, 1).potential, 2);
    ASSERT_TRUE(peer.ask(1060, Bytes().s32(1).s32(19).u8(0), r));
    EXPECT_EQ(r.result, 0);
    ASSERT_EQ(r.body.size(), 11u);
    EXPECT_EQ(r.body.at(0), 0);                      // failed
    EXPECT_EQ(r.body.at(1), 2);                      // the potential as it stayed
    EXPECT_EQ(gameserver::S32At(r.body, 2), 24000);  // the grade's step for level 2 taken
    ASSERT_TRUE(peer.ask(536, "", r));
    EXPECT_EQ(gameserver::S32At(r.body, 20), 24000);
    EXPECT_EQ(Listed(peer, 1).potential, 2);
    EXPECT_FALSE(Listed(peer, 19).listed);
    // The rules of a training still hold: a used-up material is refused.
    ASSERT_TRUE(peer.ask(1060, Bytes().s32(1).s32(19).u8(0), r));
    EXPECT_EQ(r.result, loginwire::kNotServed);
    EXPECT_TRUE(peer.failures().empty()) << ::testing::PrintToString(peer.failures());
}

// The rank league's match button and its opponent search as the peer serves them: the day's plays left, the league
// open now (the flag 0 and no seconds after it), a ball spent by the start, which finds nobody yet, and a retry that
// finds a computer club of the sample catalogue (status 2) with the account's grade and points.
TEST(GamePeer, TheRankLeaguesSearchFindsAComputerClubOfTheCatalogueOnItsFirstRetry) {
    tagLoginAccount account = loginwire::PeerAccount();
    GamePeerClient peer(account);
    WireClient::Reply r;
    ASSERT_TRUE(peer.ask(2078, "", r));
    EXPECT_EQ(r.result, 0);
    EXPECT_EQ(gameserver::S32At(r.body, 0), account.user.rank_count);
    ASSERT_TRUE(peer.ask(2076, "", r));
    EXPECT_EQ(r.result, 0);
    EXPECT_EQ(r.body, Bytes().s8(0).str());
    ASSERT_TRUE(peer.ask(2070, "", r));
    EXPECT_EQ(r.result, 0);
    ASSERT_GE(r.body.size(), 34u);
    EXPECT_EQ(gameserver::S32At(r.body, 0), 0);                           // no opponent yet
    EXPECT_EQ(gameserver::S32At(r.body, 17), account.user.ball_all - 1);  // one ball spent
    ASSERT_TRUE(peer.ask(2072, Bytes().s32(gameserver::S32At(r.body, 4)), r));
    EXPECT_EQ(r.result, 0);
    ASSERT_EQ(r.body.size(), 13u);
    EXPECT_EQ(gameserver::S32At(r.body, 0), 2);     // a computer club
    EXPECT_EQ(gameserver::S32At(r.body, 4), 9002);  // of the sample catalogue's ClubData
    EXPECT_EQ(static_cast<uint8_t>(r.body.at(8)), account.user.grade);
    EXPECT_EQ(gameserver::S32At(r.body, 9), account.user.rank_point);
    EXPECT_TRUE(peer.failures().empty()) << ::testing::PrintToString(peer.failures());
}

// A friendly match: the friend list says how many matches against each friend are left today (the versus button
// takes touches only above 0); a start against a friend with one left spends a ball and the one match, and the list
// shows none left; a second start against that friend, or one against a club that is no friend, is refused and
// spends nothing.
TEST(GamePeer, StartsOneFriendlyMatchADayAgainstEachFriendForABall) {
    const tagLoginAccount account = loginwire::PeerAccount();
    GamePeerClient peer(account);
    WireClient::Reply r;
    constexpr std::size_t kRecord = 93;
    // The matches left of each friend of the list, by its serial.
    auto matchesLeft = [&] {
        std::map<int32_t, int> out;
        EXPECT_TRUE(peer.ask(1536, "", r));
        const int n = static_cast<uint8_t>(r.body.at(0)) | static_cast<uint8_t>(r.body.at(1)) << 8;
        for (int i = 0; i < n; ++i) {
            const std::size_t at = 2 + kRecord * static_cast<std::size_t>(i);
            out[gameserver::S32At(r.body, at + 4)] = static_cast<int8_t>(r.body.at(at + 75));
        }
        return out;
    };
    ASSERT_TRUE(peer.ask(1538, Bytes().text("Eastfield", 64), r));
    const int32_t eastfield = gameserver::S32At(r.body, 0);
    EXPECT_EQ(static_cast<int8_t>(r.body.at(71)), 1);  // the invitation's record says it too
    ASSERT_TRUE(peer.ask(1538, Bytes().text("Harbour City", 64), r));
    const int32_t harbour = gameserver::S32At(r.body, 0);
    EXPECT_EQ(matchesLeft(), (std::map<int32_t, int>{{eastfield, 1}, {harbour, 1}}));
    struct Step {
        int32_t against;
        int result;
        int ballsAfter;
    };
    const Step steps[] = {
        {eastfield, 0, account.user.ball_all - 1},
        {eastfield, loginwire::kNotServed, account.user.ball_all - 1},
        {4242, loginwire::kNotServed, account.user.ball_all - 1},
        {harbour, 0, account.user.ball_all - 2},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.against);
        ASSERT_TRUE(peer.ask(1554, Bytes().s32(s.against), r));
        EXPECT_EQ(r.result, s.result);
        if (s.result == 0) {
            EXPECT_EQ(gameserver::S32At(r.body, 0), s.ballsAfter);
        }
    }
    EXPECT_EQ(matchesLeft(), (std::map<int32_t, int>{{eastfield, 0}, {harbour, 0}}));
    EXPECT_TRUE(peer.failures().empty()) << ::testing::PrintToString(peer.failures());
}

// The elite cup at a later stage: the account's club registered and drawn first, the stage's clubs (with their user
// numbers from the bracket of 16 on) and the clubs that went through where the stage names them, as the main data's
// layout has them per status.
TEST(GamePeer, ListsTheEliteCupsClubsOfTheStageItWasStartedAt) {
    struct Case {
        int status;
        std::size_t clubs;
        bool withUin;
        std::size_t through;
    };
    const Case cases[] = {{0, 0, false, 0}, {3, 32, false, 0}, {4, 16, false, 0}, {5, 16, true, 8},
                          {6, 16, true, 4}, {7, 4, true, 0},   {8, 4, true, 4},   {9, 0, false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        tagLoginAccount account = loginwire::PeerAccount();
        account.elite_status = c.status;
        GamePeerClient peer(account);
        WireClient::Reply r;
        ASSERT_TRUE(peer.ask(3584, "", r));
        EXPECT_EQ(r.result, 0);
        const std::size_t entry = (c.withUin ? 4 : 0) + 4 + 64;
        ASSERT_EQ(r.body.size(), 10 + c.clubs * entry + 4 * c.through + 8);
        EXPECT_EQ(r.body.at(0), c.status == 0 ? 0 : 1);  // registered past the registration
        EXPECT_EQ(static_cast<int8_t>(r.body.at(1)), c.status);
        if (c.clubs > 0) {
            const std::size_t name = 10 + (c.withUin ? 8 : 4);
            EXPECT_EQ(r.body.substr(name, account.club.name.size() + 1), account.club.name + std::string(1, '\0'));
        }
        // Each club that went through is one of the listed clubs.
        for (std::size_t i = 0; i < c.through; ++i) {
            const int32_t uin = gameserver::S32At(r.body, 10 + c.clubs * entry + 4 * i);
            bool listed = false;
            for (std::size_t k = 0; k < c.clubs; ++k)
                listed = listed || gameserver::S32At(r.body, 10 + k * entry) == uin;
            EXPECT_TRUE(listed) << uin;
        }
    }
}

}  // namespace

namespace {
// The serials of a market offer list (count, then 60-byte offers).
std::vector<int32_t> OfferSerials(const std::string& list) {
    constexpr std::size_t kOfferBytes = 60;
    std::vector<int32_t> serials;
    const int32_t count = gameserver::S32At(list, 0);
    if (list.size() != 4 + kOfferBytes * static_cast<std::size_t>(count)) return {-1};
    for (int32_t i = 0; i < count; ++i) serials.push_back(gameserver::S32At(list, 4 + kOfferBytes * i));
    return serials;
}
}  // namespace

// The market's search answers the offers of the card asked for, narrowed by the upgrade filter's level band (1 to
// 5: levels 0-3, 4-6, 7-9, 10-12, 13-15) and the skill, not the recommended list; what a purchase took is gone
// from both.
TEST(GamePeer, TheMarketSearchAnswersTheOffersOfTheCardNarrowedByLevelBandAndSkill) {
    GamePeerClient peer(loginwire::PeerAccount());
    auto search = [&](int32_t card, int32_t band, int32_t skill) {
        return OfferSerials(peer.answer(2562, Bytes().s32(card).s32(band).s32(skill)).body);
    };
    using Serials = std::vector<int32_t>;
    EXPECT_EQ(OfferSerials(peer.answer(2560, "").body), (Serials{7001, 7002, 7003, 7004}));
    struct Case {
        const char* what;
        int32_t card, band, skill;
        Serials found;
    };
    const Case cases[] = {
        {"any level, any skill", 200101, 0, -1, {7001, 7005, 7006}},
        {"levels 0-3", 200101, 1, -1, {7001}},
        {"levels 4-6", 200101, 2, -1, {7005}},
        {"levels 10-12", 200101, 4, -1, {7006}},
        {"levels 13-15", 200101, 5, -1, {}},
        {"the second skill", 200101, 0, 1003, {7006}},
        {"the first skill", 200101, 0, 1002, {7005}},
        {"a skill outside the band", 200101, 2, 1003, {}},
        {"another card, band and skill", 200102, 3, 1003, {7007}},
        {"another card, any", 200102, 0, -1, {7002, 7007}},
        {"the search form's top card", 510107, 0, -1, {7008, 7009}},
        {"a card nobody sells", 100101, 0, -1, {}},
        {"a band the picker has not", 200101, 6, -1, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(search(c.card, c.band, c.skill), c.found) << c.what;
    // Bought, an offer only a search found is gone from the search; the recommended list stays as it was.
    const WireClient::Reply bought = peer.answer(2574, Bytes().s32(7005));
    EXPECT_EQ(bought.result, 0);
    // The card handed over is the offer's as the search showed it: card, grade, position, stars, strengthen level 5,
    // skill 1002 and none, three sales left; the player list then holds it at that level.
    ASSERT_EQ(bought.body.size(), 4u + 43u);
    const int32_t own = gameserver::S32At(bought.body, 4);
    EXPECT_EQ(gameserver::S32At(bought.body, 8), 200101);
    EXPECT_EQ(static_cast<unsigned char>(bought.body[16]), 3u) << "position";
    EXPECT_EQ(gameserver::S32At(bought.body, 21), 3) << "stars";
    EXPECT_EQ(gameserver::S32At(bought.body, 29), 5) << "strengthen level";
    EXPECT_EQ(static_cast<unsigned char>(bought.body[33]), 1u) << "grade";
    EXPECT_EQ(gameserver::S32At(bought.body, 34), 1002);
    EXPECT_EQ(gameserver::S32At(bought.body, 38), -1);
    EXPECT_EQ(static_cast<unsigned char>(bought.body[46]), 3u) << "sales left";
    const std::string players = peer.answer(520, "").body;
    const int32_t count = gameserver::S32At(players, 0);
    int32_t level = -1;
    for (int32_t i = 0; i < count; ++i) {
        const std::size_t at = 4 + 91 * static_cast<std::size_t>(i);
        if (gameserver::S32At(players, at) == own) level = gameserver::S32At(players, at + 25);
    }
    EXPECT_EQ(level, 5) << "the player list's level of the bought card";
    EXPECT_EQ(search(200101, 0, -1), (Serials{7001, 7006}));
    EXPECT_EQ(OfferSerials(peer.answer(2560, "").body), (Serials{7001, 7002, 7003, 7004}));
    EXPECT_TRUE(peer.failures().empty());
}

// The TOTO ticket shop lists its products (17 bytes each: sequence, item, count, price in tickets, tag) and a
// purchase takes the price off the tickets, delivers the product (the balls, or items into their inventory tab,
// with the club's count after it) and answers the balances after it, which the user record then shows too; a
// product sold once leaves the list.
TEST(GamePeer, TheTicketShopSellsItsProductsForTicketsIntoTheWallet) {
    const tagLoginAccount account = loginwire::PeerAccount();
    const tagUserWire& u = account.user;
    ASSERT_EQ(u.ticket, 6);
    GamePeerClient peer(account);
    WireClient::Reply r;
    auto ask = [&](uint16_t id, const std::string& body) { return r = peer.answer(id, body); };
    struct Product {
        int32_t seq, id, count, price;
        int8_t tag;
    };
    auto products = [&] {
        const std::string list = ask(1826, "").body;
        std::vector<Product> out;
        const std::size_t n = static_cast<uint8_t>(list[0]) | static_cast<uint8_t>(list[1]) << 8;
        EXPECT_EQ(list.size(), 2 + 17 * n);
        for (std::size_t i = 0; i < n && list.size() >= 2 + 17 * (i + 1); ++i) {
            const std::size_t at = 2 + 17 * i;
            out.push_back({gameserver::S32At(list, at), gameserver::S32At(list, at + 4),
                           gameserver::S32At(list, at + 8), gameserver::S32At(list, at + 12),
                           static_cast<int8_t>(list[at + 16])});
        }
        return out;
    };
    const std::vector<Product> listed = products();
    ASSERT_EQ(listed.size(), 4u);
    EXPECT_EQ(listed[0].seq, 281199);
    EXPECT_EQ(listed[0].id, 199000);
    EXPECT_EQ(listed[0].count, 10);
    EXPECT_EQ(listed[0].price, 3);
    EXPECT_EQ(listed[0].tag, -1);
    EXPECT_EQ(listed[2].seq, 281051);
    EXPECT_EQ(listed[2].tag, 1);

    struct Entry {
        uint8_t kind;
        int32_t id, count;  // an item's code and the club's count of it; the balls bought (id 0)
        uint8_t tab;
    };
    struct Case {
        const char* what;
        int32_t seq;
        int result;
        int tickets, balls;  // after it
        std::vector<Entry> entries;
    };
    const Case cases[] = {
        {"10 balls for 3 tickets", 281199, 0, 3, 15, {{2, 0, 10, 0}}},
        {"the package costs 4, 3 are left", 281051, -8, 3, 15, {}},
        {"the item sold once, for 1", 281060, 0, 2, 15, {{3, 290003, 1, 2}}},
        {"the same again", 281060, -8, 2, 15, {}},
        {"three training items for 2", 281050, 0, 0, 15, {{3, 290002, 3, 1}}},
        {"no ticket left", 281199, -8, 0, 15, {}},
        {"a product the shop does not sell", 281000, -8, 0, 15, {}},
    };
    for (const Case& c : cases) {
        ask(1828, Bytes().s32(c.seq));
        ASSERT_EQ(r.result, c.result) << c.what;
        if (c.result == 0) {
            ASSERT_GE(r.body.size(), 21u) << c.what;
            EXPECT_EQ(gameserver::S32At(r.body, 0), c.tickets) << c.what;
            EXPECT_EQ(gameserver::S32At(r.body, 4), u.dia) << c.what;
            EXPECT_EQ(gameserver::S32At(r.body, 8), u.gp) << c.what;
            EXPECT_EQ(gameserver::S32At(r.body, 12), c.balls) << c.what;
            EXPECT_EQ(r.body[16], 0) << c.what;  // no mission
            ASSERT_EQ(gameserver::S32At(r.body, 17), static_cast<int32_t>(c.entries.size())) << c.what;
            std::size_t at = 21;
            for (const Entry& e : c.entries) {
                ASSERT_GT(r.body.size(), at) << c.what;
                EXPECT_EQ(static_cast<uint8_t>(r.body[at]), e.kind) << c.what;
                if (e.kind == 2) {
                    EXPECT_EQ(gameserver::S32At(r.body, at + 1), e.count) << c.what;
                    at += 5;
                } else {
                    // db_seq, shown, bought, tab, item, count
                    EXPECT_EQ(static_cast<uint8_t>(r.body[at + 7]), e.tab) << c.what;
                    EXPECT_EQ(gameserver::S32At(r.body, at + 8), e.id) << c.what;
                    EXPECT_EQ(gameserver::S32At(r.body, at + 12), e.count) << c.what;
                    at += 16;
                }
            }
            EXPECT_EQ(r.body.size(), at) << c.what;
        }
        // The wallet the user record reads: the tickets and the balls.
        const std::string user = ask(536, "").body;
        EXPECT_EQ(gameserver::S32At(user, 67), c.tickets) << c.what;
        EXPECT_EQ(gameserver::S32At(user, 25), c.balls) << c.what;
    }
    // The inventory holds the items bought, each in its tab.
    const std::string inventory = ask(530, "").body;
    std::map<int32_t, std::pair<int, int32_t>> held;  // item: (tab, count)
    for (std::size_t at = 4; at + 15 <= inventory.size(); at += 15)
        held[gameserver::S32At(inventory, at + 7)] = {static_cast<uint8_t>(inventory[at + 6]),
                                                      gameserver::S32At(inventory, at + 11)};
    EXPECT_EQ(held[290002], std::make_pair(1, 3));
    EXPECT_EQ(held[290003], std::make_pair(2, 1));
    // Sold out for the run, the once-only item is no longer listed.
    const std::vector<Product> after = products();
    ASSERT_EQ(after.size(), 3u);
    for (const Product& p : after) EXPECT_NE(p.seq, 281060);
    EXPECT_TRUE(peer.failures().empty());
}

// A product's popup takes its name and text from the product's shop row: the ticket shop lists rows of its own, none
// that the legend-point shop sells (whose text tells of legend points), though both sell balls.
TEST(GamePeer, TheTicketShopListsNoProductOfTheLegendPointShop) {
    GamePeerClient peer(loginwire::PeerAccount());
    const std::string list = peer.answer(1826, "").body;
    ASSERT_GE(list.size(), 2u);
    const std::size_t n = static_cast<uint8_t>(list[0]) | static_cast<uint8_t>(list[1]) << 8;
    ASSERT_EQ(list.size(), 2 + 17 * n);
    ASSERT_GT(n, 0u);
    const std::vector<gameserver::SlpProductSpec> legend = loginwire::SampleSlpProducts();
    ASSERT_FALSE(legend.empty());
    for (std::size_t i = 0; i < n; ++i) {
        const int32_t seq = gameserver::S32At(list, 2 + 17 * i);
        for (const gameserver::SlpProductSpec& p : legend) EXPECT_NE(seq, p.seq) << "ticket product " << i;
    }
    EXPECT_TRUE(peer.failures().empty());
}

namespace {

std::string FileText(const std::string& path) {
    std::ifstream in(path);
    std::stringstream all;
    all << in.rdbuf();
    return all.str();
}

// Waits at most 10 s for the file to hold the text.
bool FileHolds(const std::string& path, const std::string& text) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < deadline) {
        if (FileText(path).find(text) != std::string::npos) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

uint16_t PortOf(const std::string& first) {
    const std::string prefix = "game peer 127.0.0.1:";
    return first.rfind(prefix, 0) == 0 ? static_cast<uint16_t>(std::stoi(first.substr(prefix.size()))) : 0;
}
}  // namespace

// The program's account file, which the chat peer reads at each login: the sample club's line from the start, and
// for an account without a club the created club's line once creation is answered (none before).
TEST(GamePeerProgram, WritesTheAccountFileAtTheStartAndWhenClubCreationMadeTheClub) {
    const std::string file = testing::TempDir() + "game_peer_program_account";
    std::remove(file.c_str());
    {
        PeerProgram peer({GAME_PEER_PROGRAM, "--account-file", file});
        ASSERT_GT(PortOf(peer.line()), 0);
        EXPECT_EQ(FileText(file), "chat-77 77 Northgate\n");
    }
    std::remove(file.c_str());
    PeerProgram peer({GAME_PEER_PROGRAM, "--no-club", "--account-file", file});
    const uint16_t port = PortOf(peer.line());
    ASSERT_GT(port, 0);
    std::ifstream none(file);
    EXPECT_FALSE(none.good());
    WireClient client(port);
    WireClient::Reply r;
    ASSERT_TRUE(client.ask(514, Bytes().text("Riverside Rovers", 64).s32(7).s8(-1).text("", 64), r));
    EXPECT_EQ(r.id, 515);
    EXPECT_EQ(r.result, 0);
    EXPECT_EQ(FileText(file), "chat-77 77 Riverside Rovers\n");
    std::remove(file.c_str());
}

// The keep-alive the game sends every few seconds is answered without a line of its own, unless --verbose asks for
// the chatter: the run's log keeps the requests that do something.
TEST(GamePeerProgram, KeepAlivesAreAnsweredQuietlyUnlessVerbose) {
    for (const bool verbose : {false, true}) {
        SCOPED_TRACE(verbose ? "--verbose" : "quiet");
        const std::string log = testing::TempDir() + "game_peer_program_log";
        std::vector<std::string> args = {GAME_PEER_PROGRAM};
        if (verbose) args.push_back("--verbose");
        PeerProgram peer(args, log);
        const uint16_t port = PortOf(peer.line());
        ASSERT_GT(port, 0);
        WireClient client(port);
        WireClient::Reply r;
        ASSERT_TRUE(client.ask(36864, "", r));
        EXPECT_EQ(r.id, 36865);
        ASSERT_TRUE(client.ask(514, Bytes().text("Riverside Rovers", 64).s32(7).s8(-1).text("", 64), r));
        // Lines come in the order the requests came: once the second is logged, the first has had its turn.
        ASSERT_TRUE(FileHolds(log, "game peer: request 514 "));
        EXPECT_EQ(FileText(log).find("request 36864") != std::string::npos, verbose) << FileText(log);
        std::remove(log.c_str());
    }
}
