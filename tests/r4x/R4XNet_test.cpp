// The chat library through the real realtime client (its own I/O thread, loopback sockets) against the chat
// peer. Callbacks are recorded by a GameLogic; the library's clock is the suite's own, so retries, keep-alives
// and cut reconnects run without waiting. Every wait is bounded: the suite ticks the library until what it
// expects has arrived.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ChatPeer.h"
#include "ChatRemoteUser.h"
#include "RealtimePeer.h"
#include "client_to_user_gateway_types.h"
#include "r4x/R4XNet.h"
#include "r4x/WireText.h"

using namespace r4x::client::ver_01;
using realtime_peer::ChatFrame;
using realtime_peer::ChatPeer;
namespace pcu = qmo::brx::protocol::client_to_user_gateway;

namespace {

// The fake clock's start, in seconds. A chat refused outside a room reports this value as its
// message number, so the expected strings of the refused operations change with it.
constexpr int64_t kStart = 1800000000;

// Turns each callback into one tagged string, so comparing `calls` with a list checks the order,
// the arguments and the absence of extra callbacks at once.
struct Recorder : GameLogic {
    virtual ~Recorder() = default;
    std::vector<std::string> calls;
    void on_login_success() override { calls.push_back("login_success"); }
    void on_login_fail(int code, std::string text) override {
        calls.push_back("login_fail " + std::to_string(code) + " " + text);
    }
    void on_logout() override { calls.push_back("logout"); }
    void on_disconnect() override { calls.push_back("disconnect"); }
    void on_gameserver_msg_in_lobby(Msg m) override { calls.push_back("game_lobby " + m.text); }
    void on_system_msg_in_lobby(Msg m) override { calls.push_back("system_lobby " + m.text); }
    void on_room_enter_success() override { calls.push_back("room_enter"); }
    void on_room_enter_fail(int code, std::string text) override {
        calls.push_back("room_enter_fail " + std::to_string(code) + " " + text);
    }
    void on_room_exit() override { calls.push_back("room_exit"); }
    void on_system_msg_in_room(Msg m) override { calls.push_back("system_room " + m.text); }
    void on_system_lobbymsg_in_room(Msg m) override { calls.push_back("system_lobby_in_room " + m.text); }
    void on_chat_msg_in_room(User s, Msg m) override {
        calls.push_back("chat " + s.first + "/" + s.second + " " + std::to_string(m.number) + " " + m.text);
    }
    void on_friend_chat_msg_in_room(User s, User t, Msg m) override {
        calls.push_back("whisper " + s.first + "/" + s.second + " to " + t.first + "/" + t.second + " " + m.text);
    }
    void on_send_msg_in_room_fail(Msg m, int code, std::string text) override {
        calls.push_back("send_fail " + std::to_string(m.number) + " " + m.text + " " + std::to_string(code) + " " +
                        text);
    }
    void on_gameserver_msg_in_room(Msg m) override { calls.push_back("game_room " + m.text); }
    // Matches a whole recorded string, arguments included: has("system_room last") does not find
    // "system_room last one".
    bool has(const std::string& c) const {
        for (const std::string& s : calls)
            if (s == c) return true;
        return false;
    }
};

// The library is called without an object and keeps its state between tests, so the fixture resets
// it on both sides, while gtest builds a fresh peer, recorder and clock for each test.
class R4XNetTest : public ::testing::Test {
protected:
    void SetUp() override {
        R4XNet::reset();
        now_ = kStart;
        // The lambda reads now_ at each call, so a test moves the library's time by changing now_;
        // real time passing does not count.
        R4XNet::set_time_source([this] { return now_; });
        peer_.add_user("member-info-A", "4711", "Lions");
        peer_.add_user("member-info-B", "12", "Tigers");
    }
    void TearDown() override {
        // Both calls are needed while the fixture still exists: the time source holds its `this`,
        // which would dangle once the test object is destroyed.
        R4XNet::reset();
        R4XNet::set_time_source({});
    }

    // Ticks until done() holds (bounded); the states passed on the way are recorded.
    bool tick_until(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(5)) {
        // The limit runs on the real clock, since now_ stands still during the wait and could
        // never end it.
        auto deadline = std::chrono::steady_clock::now() + limit;
        for (;;) {
            tick();
            // Checked after the tick and before the deadline, so at least one tick runs and a
            // result that arrives with the last one still counts.
            if (done()) return true;
            if (std::chrono::steady_clock::now() >= deadline) return false;
            // With no descriptors this is a 1 ms sleep, which gives the I/O thread time to work
            // between ticks.
            poll(nullptr, 0, 1);
        }
    }
    // Records a state when it differs from the last one: 3, 3, 4 is kept as 3, 4. The state is
    // read after on_tick, so one entered and left within a single tick is not seen.
    void tick() {
        R4XNet::on_tick(&rec_);
        int s = R4XNet::state();
        if (states_.empty() || states_.back() != s) states_.push_back(s);
    }
    // Moves the clock on by the retry interval until the state is reached (a retry that found the client still
    // closing is queued again, so a few rounds may be needed).
    bool retry_until(int state) {
        // At most six rounds: the library's clock advances by up to 60 s and the real wait stays
        // near 9 s. The clock is not set back afterwards.
        for (int round = 0; round < 6; ++round) {
            now_ += 10;
            if (tick_until([state] { return R4XNet::state() == state; }, std::chrono::milliseconds(1500))) return true;
        }
        return false;
    }
    bool reach(int state) {
        return tick_until([state] { return R4XNet::state() == state; });
    }
    void login() { R4XNet::login({{"127.0.0.1", peer_.port()}}, "member-info-A"); }
    void to_lobby() {
        login();
        // A failed ASSERT leaves this helper, not the test that called it; the test runs on with
        // the failure recorded.
        ASSERT_TRUE(reach(R4X_LOBBY));
    }
    void to_room() {
        to_lobby();
        R4XNet::enter_room();
        ASSERT_TRUE(reach(R4X_ROOM));
    }
    std::vector<pcu::ReqRandomJoinRoom> joins() {
        std::vector<pcu::ReqRandomJoinRoom> out;
        for (const ChatFrame& f : peer_.frames_of(pcu::MessageType::kReqRandomJoinRoom)) {
            pcu::ReqRandomJoinRoom j;
            // EXPECT, because gtest's ASSERT macros cannot be used in a function that returns a
            // value. A body that does not parse is still added, so the count matches the frames.
            EXPECT_TRUE(realtime_peer::RealtimePeer::parse(f.frame.body, &j));
            out.push_back(j);
        }
        return out;
    }
    // A keep-alive reaches the peer as empty contents, while a chat line or whisper starts with
    // "ver_01$" and so is never counted here.
    size_t keep_alives() {
        size_t n = 0;
        for (const std::string& c : peer_.contents()) n += c.empty() ? 1 : 0;
        return n;
    }

    int64_t now_ = kStart;
    ChatPeer peer_;
    Recorder rec_;
    std::vector<int> states_;
};

}  // namespace

TEST_F(R4XNetTest, LoginRoomAndBackRunTheStatesInOrderWithTheRequestsThePeerSees) {
    // A tick before the login puts the initial state 1 at the head of states_.
    tick();
    to_room();
    R4XNet::exit_room();
    ASSERT_TRUE(tick_until([&] { return rec_.has("room_exit"); }));
    // 1 before the login, 2 logging in, 3 lobby, 5 entering, 6 room, 8 leaving, 3 lobby again. The
    // lost states 4 and 7 must not appear.
    EXPECT_EQ(states_, (std::vector<int>{1, 2, 3, 5, 6, 8, 3}));
    // Coming back to the lobby reports room_exit, not a second login_success.
    EXPECT_EQ(rec_.calls, (std::vector<std::string>{"login_success", "room_enter", "room_exit"}));

    std::vector<ChatFrame> logins = peer_.frames_of(pcu::MessageType::kReqLogin);
    ASSERT_EQ(logins.size(), 1u);
    pcu::ReqLogin l;
    ASSERT_TRUE(realtime_peer::RealtimePeer::parse(logins[0].frame.body, &l));
    EXPECT_EQ(l.request_key, 0);
    EXPECT_EQ(l.ssn, 9999);
    EXPECT_EQ(l.membership_type, 1);
    EXPECT_EQ(l.member_info, "member-info-A");

    std::vector<pcu::ReqRandomJoinRoom> j = joins();
    ASSERT_EQ(j.size(), 3u);  // lobby, room, lobby again
    EXPECT_EQ(j[0].category_id, 2);
    EXPECT_EQ(j[0].search_condition, "ver2|type=default|category_id=2|user_cnt=1000");
    EXPECT_EQ(j[0].room_option, "lobby");
    EXPECT_EQ(j[0].user_info, "");
    EXPECT_EQ(j[1].category_id, 3);
    EXPECT_EQ(j[1].search_condition, "ver2|type=default|category_id=3|user_cnt=500");
    EXPECT_EQ(j[1].room_option, "room");
    EXPECT_EQ(j[2].category_id, 2);
    // The lobby is joined like a room, so one visit costs two leaves: lobby to room, then room to
    // lobby. The last lobby is not left.
    EXPECT_EQ(peer_.frames_of(pcu::MessageType::kReqLeaveRoom).size(), 2u);
}

TEST_F(R4XNetTest, RefusedOperationsReportAtTheNextTickNeverInsideTheCall) {
    struct Row {
        const char* what;
        std::function<void()> call;
        const char* expected;
    } rows[] = {
        {"enter before the lobby", [] { R4XNet::enter_room(); }, "room_enter_fail 5 not lobby"},
        {"chat before the room", [] { R4XNet::send_msg_in_room("hi"); }, "send_fail 1800000000 hi 4 not chatting room"},
        {"whisper before the room",
         [] {
             R4XNet::send_friend_msg_in_room(User{"12", "Tigers"}, "2Hi");
         },
         "send_fail 1800000000 2Hi 4 not chatting room"},
    };
    for (const Row& r : rows) {
        // The recorder is shared by the rows; without this the second row would also see the first
        // one's callback.
        rec_.calls.clear();
        r.call();
        // Empty right after the call, then exactly one callback after one tick: the report is
        // queued, not made from inside the call.
        EXPECT_TRUE(rec_.calls.empty()) << r.what;
        tick();
        EXPECT_EQ(rec_.calls, (std::vector<std::string>{r.expected})) << r.what;
    }
    EXPECT_TRUE(peer_.contents().empty());  // nothing was sent
}

TEST_F(R4XNetTest, ASecondLoginDuringALoginReportsCodeTwoThenRetriesSilently) {
    login();
    EXPECT_EQ(R4XNet::state(), R4X_LOGGING_IN);
    login();
    EXPECT_TRUE(rec_.calls.empty());
    tick();
    EXPECT_EQ(rec_.calls, (std::vector<std::string>{"login_fail 2 not init state"}));
    ASSERT_TRUE(peer_.wait_hangups(1));  // the retry closed the connection
    ASSERT_TRUE(retry_until(R4X_LOBBY));
    // (A login answer of the closed connection may still arrive and join the lobby once more: "room_exit".)
    ASSERT_GE(rec_.calls.size(), 2u);
    // The first two calls are fixed; how many follow depends on timing, so the loop below accepts
    // room_exit and nothing else.
    EXPECT_EQ(std::vector<std::string>(rec_.calls.begin(), rec_.calls.begin() + 2),
              (std::vector<std::string>{"login_fail 2 not init state", "login_success"}));
    for (size_t i = 2; i < rec_.calls.size(); ++i) EXPECT_EQ(rec_.calls[i], "room_exit");
}

TEST_F(R4XNetTest, ALoginRefusedByTheServerReportsCodeThreeAndIsRetried) {
    // One refusal, so the retry gets through; the peer ends up with two login requests, the
    // refused one and the repeated one.
    peer_.refuse_logins(1);
    login();
    ASSERT_TRUE(tick_until([&] { return !rec_.calls.empty(); }));
    EXPECT_EQ(rec_.calls, (std::vector<std::string>{"login_fail 3 login fail in library"}));
    ASSERT_TRUE(retry_until(R4X_LOBBY));
    EXPECT_EQ(rec_.calls.back(), "login_success");
    EXPECT_EQ(peer_.frames_of(pcu::MessageType::kReqLogin).size(), 2u);
}

TEST_F(R4XNetTest, KeepAliveAtTheFirstLobbyTickThenEverySixtySecondsOnlyInLobbyAndRoom) {
    login();
    for (int i = 0; i < 5; ++i) tick();  // logging in: none
    ASSERT_TRUE(reach(R4X_LOBBY));
    // reach() may return on the very tick that brought the lobby, so this one makes sure a tick
    // has begun in that state.
    tick();
    ASSERT_TRUE(peer_.wait_contents(1));
    EXPECT_EQ(keep_alives(), 1u);
    // 59 s after the first keep-alive is one second short of the interval; the next step reaches
    // 60, where the second is due.
    now_ += 59;
    tick();
    now_ += 1;
    tick();
    ASSERT_TRUE(peer_.wait_contents(2));
    R4XNet::enter_room();
    ASSERT_TRUE(reach(R4X_ROOM));
    now_ += 60;
    tick();
    ASSERT_TRUE(peer_.wait_contents(3));
    R4XNet::exit_room();
    // The interval is over again, but the tick comes while the room is being left.
    now_ += 60;
    tick();  // leaving the room (state 8): none
    ASSERT_TRUE(reach(R4X_LOBBY));
    // Counted right after reach(): a further lobby tick could send a fourth keep-alive, as 60 s
    // have passed since the third.
    EXPECT_EQ(keep_alives(), 3u);
    EXPECT_EQ(peer_.contents(), (std::vector<std::string>{"", "", ""}));
}

TEST_F(R4XNetTest, ReceivedMessagesAreDispatchedByTypeAndState) {
    R4XNet::set_ban_word_list({"bad"});
    to_lobby();
    // Differs from kStart, so the number in the recorded chat line shows that it comes from the
    // peer and not from the local clock.
    peer_.set_time(1799999000);
    peer_.send_contents(ChatPeer::fields({"chat", "12", "5", "Tigers", "1bad"}));  // dropped in the lobby
    peer_.send_system("lobby notice", false);
    peer_.send_game("3/Tigers", false);
    // Three calls: login_success and the two notices. The chat line was sent ahead of the notices,
    // so it would stand before them if it were let through.
    ASSERT_TRUE(tick_until([&] { return rec_.calls.size() >= 3; }));

    R4XNet::enter_room();
    ASSERT_TRUE(reach(R4X_ROOM));
    realtime_peer::ChatRemoteUser tigers;
    ASSERT_TRUE(tigers.enter(peer_.port(), "member-info-B"));
    // The filter skips the dots, so "b.a.d" matches "bad" and the whole stretch becomes one "*":
    // "100a * day".
    tigers.say("100a b.a.d day");
    tigers.whisper("4711", "Lions", "2so bad");
    // Six calls: the three from the lobby, room_enter, the chat line and the whisper.
    ASSERT_TRUE(tick_until([&] { return rec_.calls.size() >= 6; }));
    peer_.send_system("room notice", false, true);
    // With the first flag true, the notice arrives in the room as a lobby message; with false, as
    // a room notice.
    peer_.send_system("everyone", true, true);
    peer_.send_game("5/Tigers", true);
    peer_.send_contents(ChatPeer::fields({"weather", "1", "2", "x", "sunny"}));        // an unknown type
    // Two fields where the reader needs five.
    peer_.send_contents("4$chat2$12");                                                 // does not parse
    peer_.send_contents(ChatPeer::fields({"chat_to", "12", "1", "Tigers", "3$abc"}));  // whisper body unreadable
    // A marker sent last: once it has arrived, the three unusable messages before it have been
    // handled, so their absence from the list means they were dropped.
    peer_.send_system("last", false, true);
    ASSERT_TRUE(tick_until([&] { return rec_.has("system_room last"); }));
    EXPECT_EQ(rec_.calls, (std::vector<std::string>{
                              "login_success",
                              "system_lobby lobby notice",
                              "game_lobby 3/Tigers",
                              "room_enter",
                              "chat 12/Tigers 1799999000 100a * day",
                              "whisper 12/Tigers to 4711/Lions 2so *",
                              "system_room room notice",
                              "system_lobby_in_room everyone",
                              "game_room 5/Tigers",
                              "system_room last",
                          }));
}

TEST_F(R4XNetTest, ACutInTheLobbyReconnectsAfterTenSecondsWithLoginSuccess) {
    to_lobby();
    // Starts the trace afresh from the current state, so the comparison below covers just the cut
    // and the reconnect.
    states_ = {R4XNet::state()};
    peer_.close_all();
    ASSERT_TRUE(tick_until([&] { return rec_.has("disconnect"); }));
    EXPECT_EQ(R4XNet::state(), R4X_LOBBY_LOST);
    // now_ has not moved, so these ticks must not open a second connection.
    for (int i = 0; i < 3; ++i) tick();
    EXPECT_EQ(peer_.connection_count(), 1u);  // nothing before the 10 s
    ASSERT_TRUE(retry_until(R4X_LOBBY));
    EXPECT_EQ(states_, (std::vector<int>{3, 4, 3}));
    EXPECT_EQ(rec_.calls, (std::vector<std::string>{"login_success", "disconnect", "login_success"}));
}

TEST_F(R4XNetTest, ACutInARoomComesBackIntoARoomWithRoomEnterOnly) {
    to_room();
    rec_.calls.clear();
    states_ = {R4XNet::state()};
    peer_.close_all();
    ASSERT_TRUE(tick_until([&] { return rec_.has("disconnect"); }));
    EXPECT_EQ(R4XNet::state(), R4X_ROOM_LOST);
    ASSERT_TRUE(retry_until(R4X_ROOM));
    EXPECT_EQ(states_, (std::vector<int>{6, 7, 6}));
    // The way back passes through a login and the lobby on the wire, yet the game hears of the
    // room alone: no second login_success.
    EXPECT_EQ(rec_.calls, (std::vector<std::string>{"disconnect", "room_enter"}));
    ASSERT_TRUE(peer_.wait_location("4711", 3));
}

// A connect that fails after it was started (nobody listens yet) queues the login retry, so the chat comes up
// once the server is there.
TEST_F(R4XNetTest, AFailedConnectDuringTheLoginIsRetriedUntilTheServerListens) {
    // Bound but never listening, this socket reserves a free port on which a connect is refused.
    int holder = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in sa;
    std::memset(&sa, 0, sizeof(sa));
    sa.sin_family = AF_INET;
    sa.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(bind(holder, reinterpret_cast<sockaddr*>(&sa), sizeof(sa)), 0);
    socklen_t len = sizeof(sa);
    // The port was left at 0, so bind picked one; it has to be read back.
    getsockname(holder, reinterpret_cast<sockaddr*>(&sa), &len);
    uint16_t port = ntohs(sa.sin_port);
    R4XNet::login({{"127.0.0.1", port}}, "member-info-A");
    // Up to 50 rounds of about 2 ms let the refusal arrive. The state must stay at logging in,
    // with no callback.
    for (int i = 0; i < 50 && R4XNet::state() == R4X_LOGGING_IN; ++i) {
        tick();
        poll(nullptr, 0, 2);
    }
    EXPECT_EQ(R4XNet::state(), R4X_LOGGING_IN);
    ::close(holder);
    ChatPeer::Options options;
    options.port = port;
    // Can bind the port because the holder was closed first; the retry then finds a listening
    // server at the unchanged address.
    ChatPeer late(options);
    ASSERT_TRUE(retry_until(R4X_LOBBY));
    EXPECT_EQ(rec_.calls, (std::vector<std::string>{"login_success"}));
}

// A login answered with "use another gateway" moves the client to the second server by itself: no failure,
// one login there, and the lobby.
TEST_F(R4XNetTest, ARedirectToASecondServerStaysSilentAndEndsInTheLobby) {
    realtime_peer::RealtimePeer first;
    // `first` merely redirects; the login is completed by the fixture's peer_, which must see
    // exactly one request.
    first.redirect_next_login("127.0.0.1", peer_.port());
    R4XNet::login({{"127.0.0.1", first.port()}}, "member-info-A");
    ASSERT_TRUE(reach(R4X_LOBBY));
    EXPECT_EQ(rec_.calls, (std::vector<std::string>{"login_success"}));
    EXPECT_EQ(peer_.frames_of(pcu::MessageType::kReqLogin).size(), 1u);
}

TEST_F(R4XNetTest, LinesAndWhispersSentInARoomReachThePeerAsWireText) {
    to_room();
    R4XNet::send_msg_in_room("107Hello");
    R4XNet::send_friend_msg_in_room(User{"12", "Tigers"}, "2Hi");
    ASSERT_TRUE(tick_until([&] { return rec_.calls.size() >= 4; }));  // both come back from the room
    std::vector<std::string> sent;
    // Leaves out keep-alives, whose number depends on the ticks run.
    for (const std::string& c : peer_.contents())
        if (!c.empty()) sent.push_back(c);
    EXPECT_EQ(sent, (std::vector<std::string>{"ver_01$chat$107Hello", "ver_01$chat_to$12$Tigers$2Hi"}));
    // The number is 0 because this test never sets the peer's time.
    EXPECT_EQ(rec_.calls[2], "chat 4711/Lions 0 107Hello");
    EXPECT_EQ(rec_.calls[3], "whisper 4711/Lions to 12/Tigers 2Hi");
}

// Two retries due in the same second run in the order they were queued: the later one (whose connect finds the
// client busy and closes it) is the one whose login finally reaches the lobby.
TEST_F(R4XNetTest, TwoRetriesDueInOneSecondRunInQueueOrder) {
    login();
    // Neither name was added as an account; they serve to tell in the peer's frames which login
    // was sent.
    R4XNet::login({{"127.0.0.1", peer_.port()}}, "first-retry");
    R4XNet::login({{"127.0.0.1", peer_.port()}}, "second-retry");
    // Both refusals are reported in this one tick, and both retries carry the same due time
    // because now_ has not moved.
    tick();
    EXPECT_EQ(rec_.calls, (std::vector<std::string>{"login_fail 2 not init state", "login_fail 2 not init state"}));
    ASSERT_TRUE(peer_.wait_hangups(1));
    ASSERT_TRUE(retry_until(R4X_LOBBY));
    std::vector<ChatFrame> logins = peer_.frames_of(pcu::MessageType::kReqLogin);
    ASSERT_FALSE(logins.empty());
    pcu::ReqLogin last;
    ASSERT_TRUE(realtime_peer::RealtimePeer::parse(logins.back().frame.body, &last));
    // Just the last request is checked, since the number of logins before it depends on timing.
    EXPECT_EQ(last.member_info, "second-retry");
}
