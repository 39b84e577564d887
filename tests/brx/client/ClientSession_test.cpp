// A client's whole road against the loopback realtime peer: connects and their refusals, requests and their
// answers, the library's own reconnect, and the destruction of a busy client.
#include <gtest/gtest.h>

#include <dirent.h>

#include <atomic>
#include <cerrno>
#include <thread>

#include "ClientTestSupport.h"
#include "RealtimePeer.h"
#include "client_to_user_gateway_types.h"
#include "user_gateway_to_client_types.h"

namespace {

using namespace brxtest;
using realtime_peer::PeerFrame;
using realtime_peer::RealtimePeer;
namespace pcu = qmo::brx::protocol::client_to_user_gateway;
namespace puc = qmo::brx::protocol::user_gateway_to_client;
namespace perr = qmo::brx::protocol::error;

class ClientSession : public ::testing::Test {
protected:
    ClientSession() : log_(client_.get()) {}

    void connect() {
        size_t accepted = peer_.connection_count();
        ASSERT_TRUE(client_->connect("127.0.0.1", peer_.port()));
        ASSERT_TRUE(log_.wait_count(CONNECT));
        ASSERT_TRUE(peer_.wait_connections(accepted + 1));  // the peer's sends now go to this connection
    }
    template <class A>
    const A& answer(AnsMessageType kind) {
        EXPECT_TRUE(log_.wait_message(kind));
        std::vector<const Answer*> m = log_.messages(kind);
        return dynamic_cast<const A&>(*m.back());
    }
    int state() { return Impl(client_)->get_state_safe(); }

    RealtimePeer peer_;
    ClientPtr client_ = NewClient();
    EventLog log_;
};

TEST_F(ClientSession, RequestsAndTheirAnswers) {
    connect();
    const BRXEvent* c = log_.first(CONNECT);
    EXPECT_EQ(c->connected()->host, "127.0.0.1");
    EXPECT_EQ(c->connected()->port, peer_.port());

    ReqVersion version;
    version.request_key = 1;
    version.contents_client = 30;
    ASSERT_TRUE(client_->send(version));
    const AnsVersion& v = answer<AnsVersion>(kAnsVersion);
    EXPECT_EQ(v.request_key, 1);
    EXPECT_EQ(v.brx_protocol, 14);

    ReqLogin login;
    login.request_key = 2;
    login.member_info = "member";
    ASSERT_TRUE(client_->send(login));
    EXPECT_EQ(answer<AnsLogin>(kAnsLogin).gsn, 424242);

    ReqRandomJoinRoom join;
    join.request_key = 3;
    join.category_id = 2;
    ASSERT_TRUE(client_->send(join));
    const AnsRandomJoinRoom& j = answer<AnsRandomJoinRoom>(kAnsRandomJoinRoom);
    EXPECT_EQ(j.room_id, 7700000001);
    EXPECT_EQ(j.category_id, 2);

    ForwardToRoomContents say;
    say.contents_message = "$chat$hello";
    ASSERT_TRUE(client_->send(say));
    EXPECT_EQ(answer<ForwardFromRoomContents>(kForwardFromRoomContents).contents_message, "$chat$hello");

    ReqCategoryList categories;
    categories.request_key = 4;
    ASSERT_TRUE(client_->send(categories));
    const AnsCategoryList& list = answer<AnsCategoryList>(kAnsCategoryList);
    ASSERT_EQ(list.categories.size(), 2u);
    EXPECT_EQ(list.categories[0].title, "friendly");
    EXPECT_EQ(list.request_key, 4);

    ReqRoomInfoList infos;
    infos.room_ids = {5, 6};
    ASSERT_TRUE(client_->send(infos));
    EXPECT_EQ(answer<AnsRoomInfoList>(kAnsRoomInfoList).room_infos.size(), 2u);

    ReqRossaBusinessContents web;
    web.url = "/event";
    ASSERT_TRUE(client_->send(web));
    EXPECT_EQ(answer<AnsRossaBusinessContents>(kAnsRossaBusinessContents).url, "/event");

    ReqLeaveRoom leave;
    ASSERT_TRUE(client_->send(leave));
    answer<AnsLeaveRoom>(kAnsLeaveRoom);
    ReqLogout logout;
    ASSERT_TRUE(client_->send(logout));
    answer<AnsLogout>(kAnsLogout);
    EXPECT_EQ(log_.count(ERR_RECV) + log_.count(DISCONNECT), 0u);
}

TEST_F(ClientSession, ConnectRefusalsAndReuse) {
    ReqLogin early;
    EXPECT_FALSE(client_->send(early));  // not connected
    connect();
    EXPECT_FALSE(client_->connect("127.0.0.1", peer_.port()));  // already connected: untouched
    EXPECT_FALSE(client_->connect(std::vector<std::string>{"127.0.0.1"}, peer_.port()));
    EXPECT_EQ(peer_.connection_count(), 1u);
    client_->close(false);
    ASSERT_TRUE(log_.wait_count(DISCONNECT));
    EXPECT_EQ(log_.count(ERR_RECV) + log_.count(ERR_SEND), 0u);

    RefusedPort refused;  // a failed connect leaves the client reusable, with exactly one event
    ASSERT_TRUE(client_->connect("127.0.0.1", refused.port()));
    ASSERT_TRUE(log_.wait_count(ERR_CONNECT));
    EXPECT_EQ(log_.first(ERR_CONNECT)->error()->code, ECONNREFUSED);
    ASSERT_TRUE(WaitUntil([&] { return state() == BRXClientImpl::kStateNone; }));
    ASSERT_TRUE(client_->connect("localhost", peer_.port()));
    ASSERT_TRUE(log_.wait_count(CONNECT, 2));
    ASSERT_TRUE(peer_.wait_connections(2));
    EXPECT_EQ(log_.count(DISCONNECT), 1u);

    // The host of NtfLoginComplete is the text given to connect, whatever the frame says.
    puc::NtfLoginComplete complete;
    complete.__set_is_attached(false);
    complete.__set_session_info("s");
    peer_.send_struct(2, 13, complete);
    EXPECT_EQ(answer<NtfLoginComplete>(kNtfLoginComplete).host, "localhost");
}

TEST_F(ClientSession, HostListsTryEveryHostOnce) {
    // k = 1 over A, B, C tries A, then C, then B: A refuses, C answers.
    RealtimePeer::Options at_c;
    at_c.bind_address = "127.0.0.3";
    RealtimePeer c(at_c);
    RealtimePeer::Options at_b;
    at_b.bind_address = "127.0.0.2";
    at_b.port = c.port();
    RealtimePeer b(at_b);
    ASSERT_TRUE(Impl(client_)->connect_from({"127.0.0.4", "127.0.0.2", "127.0.0.3"}, c.port(), 1));
    ASSERT_TRUE(log_.wait_count(CONNECT));
    EXPECT_EQ(log_.first(CONNECT)->connected()->host, "127.0.0.3");
    EXPECT_TRUE(c.wait_connections(1));
    EXPECT_EQ(b.connection_count(), 0u);
    EXPECT_EQ(log_.count(ERR_CONNECT), 0u);
    client_->close(false);
    ASSERT_TRUE(log_.wait_count(DISCONNECT));

    // Nothing answers: one ERR_CONNECT for the whole list.
    RefusedPort refused;
    ASSERT_TRUE(client_->connect(std::vector<std::string>{"127.0.0.5", "127.0.0.6", "127.0.0.7"}, refused.port()));
    ASSERT_TRUE(log_.wait_count(ERR_CONNECT));
    ASSERT_TRUE(WaitUntil([&] { return state() == BRXClientImpl::kStateNone; }));
    log_.drain();
    EXPECT_EQ(log_.count(ERR_CONNECT), 1u);

    // A first host that fails at once ends the attempt: the others are not tried.
    ASSERT_TRUE(Impl(client_)->connect_from({"127.0.0.3", "0.0.0.0"}, c.port(), 0));
    ASSERT_TRUE(log_.wait_count(ERR_CONNECT, 2));
    EXPECT_EQ(c.connection_count(), 1u);

    // One host behaves like a single connect.
    ASSERT_TRUE(client_->connect(std::vector<std::string>{"127.0.0.3"}, c.port()));
    ASSERT_TRUE(log_.wait_count(CONNECT, 2));
}

TEST_F(ClientSession, ConnectTimesOutAtTheDeadline) {
    Blackhole hole;
    auto start = Clock::now();
    ASSERT_TRUE(client_->connect("127.0.0.1", hole.port()));
    ASSERT_TRUE(log_.wait_count(ERR_CONNECT, 1, milliseconds(8000)));
    auto took = Clock::now() - start;
    EXPECT_EQ(log_.first(ERR_CONNECT)->error()->code, ETIMEDOUT);
    EXPECT_GE(took, milliseconds(4900));
    EXPECT_LE(took, milliseconds(6500));
    EXPECT_EQ(log_.size(), 1u);
}

TEST_F(ClientSession, RedirectedLoginReconnectsWithTheRememberedLogin) {
    RealtimePeer second;
    // A login sent before connecting is refused but remembered.
    ReqLogin early;
    early.ssn = 3;
    early.member_info = "remembered";
    EXPECT_FALSE(client_->send(early));
    connect();

    // Frames still waiting when the redirect arrives are not sent to the new server: the first server stops
    // reading, so they stay queued.
    peer_.set_reading(false);
    for (int i = 0; i < 20; ++i) {
        ForwardToRoomContents big;
        big.contents_message = std::string(400000, 'q');
        ASSERT_TRUE(client_->send(big));
    }
    puc::AnsLogin redirect;
    perr::Error e;
    e.__set_error_code(perr::ErrorCode::kIncorrectServer);
    e.__set_error_string("move");
    redirect.__set_result(e);
    redirect.__set_ip("127.0.0.1");
    redirect.__set_port(second.port());
    peer_.send_struct(2, 2, redirect);

    ASSERT_TRUE(second.wait_kind(1, 2));
    pcu::ReqLogin resent;
    ASSERT_TRUE(RealtimePeer::parse(second.frames_of(1, 2)[0].body, &resent));
    EXPECT_EQ(resent.member_info, "remembered");
    EXPECT_EQ(resent.ssn, 3);
    ASSERT_TRUE(log_.wait_message(kAnsLogin));
    const AnsLogin& fresh = dynamic_cast<const AnsLogin&>(*log_.messages(kAnsLogin)[0]);
    EXPECT_EQ(fresh.error.error_code, kSuccess);
    EXPECT_EQ(log_.messages(kAnsLogin).size(), 1u);  // the redirecting answer was not delivered
    EXPECT_EQ(log_.count(DISCONNECT), 0u);
    EXPECT_EQ(log_.count(CONNECT), 1u);
    EXPECT_TRUE(second.frames_of(1, 4).empty());

    // A later login is the one remembered; an unreachable redirect target is retried, one ERR_CONNECT each.
    ReqLogin later;
    later.member_info = "later";
    ASSERT_TRUE(client_->send(later));
    ASSERT_TRUE(second.wait_kind(1, 2, 2));
    RefusedPort refused;
    redirect.__set_port(refused.port());
    second.send_struct(2, 2, redirect);
    ASSERT_TRUE(log_.wait_count(ERR_CONNECT, 3));
    EXPECT_EQ(log_.first(ERR_CONNECT)->error()->code, ECONNREFUSED);
    EXPECT_EQ(log_.count(DISCONNECT), 0u);
}

// A frame the caller sends while the connection closes goes with that connection: it never reaches the next
// server. One thread sends without pause while the engine's thread closes and connects again to another peer;
// the next peer's first frame must be the one sent after the new connect. The window is a few instructions
// wide, so the round is repeated.
TEST_F(ClientSession, FramesSentDuringACloseNeverReachTheNextServer) {
    RealtimePeer second;
    RealtimePeer* peers[2] = {&peer_, &second};
    for (RealtimePeer* p : peers) p->set_answering(false);  // no echoes: only this client's frames count
    size_t disconnects = 0;
    for (int round = 0; round < 100; ++round) {
        RealtimePeer& from = *peers[round % 2];
        RealtimePeer& to = *peers[(round + 1) % 2];
        if (round == 0) connect();
        const size_t sent = from.frames().size();
        std::atomic<bool> sending{true};
        std::thread sender([&] {
            ForwardToRoomContents say;
            say.contents_message = "$chat$late";
            while (sending.load()) client_->send(say);
        });
        ASSERT_TRUE(from.wait_frames(sent + 1));
        client_->close(false);
        ASSERT_TRUE(log_.wait_count(DISCONNECT, ++disconnects));
        ASSERT_TRUE(WaitUntil([&] { return state() == 0; }));
        sending = false;
        sender.join();

        const size_t accepted = to.connection_count();
        const size_t before = to.frames().size();
        ASSERT_TRUE(client_->connect("127.0.0.1", to.port()));
        ASSERT_TRUE(log_.wait_count(CONNECT, static_cast<size_t>(round) + 2));
        ASSERT_TRUE(to.wait_connections(accepted + 1));
        ReqVersion marker;
        marker.request_key = 100000 + round;
        ASSERT_TRUE(client_->send(marker));
        ASSERT_TRUE(to.wait_frames(before + 1));
        const std::vector<PeerFrame> got = to.frames();
        ASSERT_EQ(got[before].category, 1) << "round " << round << ": a frame of the closed connection came first";
        ASSERT_EQ(got[before].type, 1) << "round " << round;
    }
}

TEST_F(ClientSession, AnswersWithErrorsAreDeliveredExceptTheRedirect) {
    connect();
    puc::AnsLogin refused_login;
    perr::Error e;
    e.__set_error_code(perr::ErrorCode::kInvalidParameter);
    e.__set_error_string("bad");
    refused_login.__set_result(e);
    peer_.send_struct(2, 2, refused_login);
    EXPECT_EQ(answer<AnsLogin>(kAnsLogin).error.error_code, kInvalidParameter);
}

TEST_F(ClientSession, DestroyingABusyClientFreesItsEventsAndFrames) {
    connect();
    for (int i = 0; i < 10; ++i) peer_.send_notice("unpolled " + std::to_string(i));
    ASSERT_TRUE(WaitUntil([&] { return Impl(client_)->event_count() == 10; }));
    ReqLogout logout;
    client_->send(logout);
    log_.clear();
    client_.reset();  // joins the thread; a DISCONNECT raised by the last close is freed with the rest
    ASSERT_TRUE(peer_.wait_hangups(1));
}

size_t OpenDescriptors() {
    size_t n = 0;
    DIR* d = opendir("/proc/self/fd");
    while (dirent* e = readdir(d))
        if (e->d_name[0] != '.') ++n;
    closedir(d);
    return n - 1;  // the directory's own
}

TEST_F(ClientSession, DestroyingAClientThatKeepsReconnectingLeavesNoSocketOpen) {
    RefusedPort refused;
    size_t before = OpenDescriptors();
    for (int round = 0; round < 5; ++round) {
        ClientPtr client = NewClient();
        EventLog log(client.get());
        ASSERT_TRUE(client->connect("127.0.0.1", peer_.port()));
        ASSERT_TRUE(log.wait_count(CONNECT));
        ASSERT_TRUE(peer_.wait_connections(round + 1));
        puc::AnsLogin redirect;
        perr::Error e;
        e.__set_error_code(perr::ErrorCode::kIncorrectServer);
        redirect.__set_result(e);
        redirect.__set_ip("127.0.0.1");
        redirect.__set_port(refused.port());
        peer_.send_struct(2, 2, redirect);
        ASSERT_TRUE(log.wait_count(ERR_CONNECT, 2 + round));
        log.clear();
        client.reset();
        ASSERT_TRUE(peer_.wait_hangups(round + 1));
    }
    EXPECT_TRUE(WaitUntil([&] { return OpenDescriptors() == before; })) << OpenDescriptors() << " vs " << before;
}

TEST_F(ClientSession, DestroyingAConnectingClientEndsWithinTwoWaits) {
    Blackhole hole;
    ASSERT_TRUE(client_->connect("127.0.0.1", hole.port()));
    auto start = Clock::now();
    log_.clear();
    client_.reset();
    EXPECT_LE(Clock::now() - start, milliseconds(2500));
}

TEST_F(ClientSession, SentPacketSizeCountsFramesThatEnteredTheSendBuffer) {
    connect();
    EXPECT_EQ(client_->sent_packet_size(), "0.00 bytes");
    ReqLogout logout;  // a 16-byte frame
    ASSERT_TRUE(client_->send(logout));
    ASSERT_TRUE(peer_.wait_kind(1, 3));
    EXPECT_EQ(client_->sent_packet_size(), "16.00 bytes");
    client_->reset_packet_size();
    EXPECT_EQ(client_->sent_packet_size(), "0.00 bytes");
}

}  // namespace
