// The connection state machine, one row per way out of a state, against the loopback realtime peer.
//
// Each row drives a fresh client into its "from" state, applies the trigger and waits until the client has
// settled in the row's state; the events queued from the trigger on must be exactly the row's. Transitions
// into state 4 (closing) end in state 0 within the same step, so those rows settle in 0.
#include <gtest/gtest.h>

#include <cerrno>

#include "ClientTestSupport.h"
#include "RealtimePeer.h"
#include "user_gateway_to_client_types.h"

namespace {

using namespace brxtest;
using realtime_peer::RealtimePeer;
using S = BRXClientImpl::State;

enum class Trigger {
    StartConnect,     // connect where the attempt stays pending
    ConnectFailsNow,  // the name does not resolve
    WaitConnects,     // the peer accepts
    ListNextHost,     // the first host of a list refuses, the next accepts
    WaitTimesOut,     // one wait of a second passes, deadline not reached
    WaitFails,        // refused, no host of a list left
    CloseWhileConnecting,
    GracefulWhileConnecting,
    CloseWait,   // the supervisor's close-wait
    Redirect,    // AnsLogin with kIncorrectServer
    ReadFails,   // the peer resets the connection
    WriteFails,  // the client's socket can no longer write
    PeerCloses,
    CloseWhileConnected,
    GracefulWhileConnected,   // the peer does not read: the client stays closing gracefully
    Drained,                  // the peer reads again: queued frames go out, then the close
    WriteFailsWhileGraceful,  // the peer resets while frames wait
    CloseWhileGraceful,
};

struct Row {
    const char* name;
    int from;
    Trigger trigger;
    int settles;                          // state the client is in afterwards
    std::vector<BRXCLIENT_EVENT> events;  // queued from the trigger on, in order
    int error_code;                       // of the error event, 0 = not checked
};

const Row kRows[] = {
    {"NoneConnectStarts", S::kStateNone, Trigger::StartConnect, S::kStateConnecting, {}, 0},
    {"NoneConnectFailsAtOnce", S::kStateNone, Trigger::ConnectFailsNow, S::kStateNone, {ERR_CONNECT}, EHOSTUNREACH},
    {"ConnectingConnected", S::kStateConnecting, Trigger::WaitConnects, S::kStateConnected, {CONNECT}, 0},
    {"ConnectingNextHostOfList", S::kStateConnecting, Trigger::ListNextHost, S::kStateConnected, {CONNECT}, 0},
    {"ConnectingWaitTimesOut", S::kStateConnecting, Trigger::WaitTimesOut, S::kStateConnecting, {}, 0},
    {"ConnectingFails", S::kStateConnecting, Trigger::WaitFails, S::kStateNone, {ERR_CONNECT}, ECONNREFUSED},
    {"ConnectingClose", S::kStateConnecting, Trigger::CloseWhileConnecting, S::kStateNone, {}, 0},
    {"ConnectingGraceful", S::kStateConnecting, Trigger::GracefulWhileConnecting, S::kStateNone, {DISCONNECT}, 0},
    {"ConnectedCloseWait", S::kStateConnected, Trigger::CloseWait, S::kStateNone, {MESSAGE, DISCONNECT}, 0},
    {"ConnectedRedirect", S::kStateConnected, Trigger::Redirect, S::kStateConnected, {MESSAGE}, 0},
    {"ConnectedReadFails", S::kStateConnected, Trigger::ReadFails, S::kStateNone, {ERR_RECV, DISCONNECT}, ECONNRESET},
    {"ConnectedWriteFails", S::kStateConnected, Trigger::WriteFails, S::kStateNone, {ERR_SEND, DISCONNECT}, EPIPE},
    {"ConnectedPeerCloses", S::kStateConnected, Trigger::PeerCloses, S::kStateNone, {DISCONNECT}, 0},
    {"ConnectedClose", S::kStateConnected, Trigger::CloseWhileConnected, S::kStateNone, {DISCONNECT}, 0},
    {"ConnectedGraceful", S::kStateConnected, Trigger::GracefulWhileConnected, S::kStateClosingGraceful, {}, 0},
    {"GracefulDrained", S::kStateClosingGraceful, Trigger::Drained, S::kStateNone, {DISCONNECT}, 0},
    {"GracefulWriteFails",
     S::kStateClosingGraceful,
     Trigger::WriteFailsWhileGraceful,
     S::kStateNone,
     {ERR_SEND, DISCONNECT},
     0},
    {"GracefulClose", S::kStateClosingGraceful, Trigger::CloseWhileGraceful, S::kStateNone, {DISCONNECT}, 0},
};

constexpr int kStallFrames = 20;             // frames queued against a peer that does not read
constexpr size_t kStallFrameBytes = 400000;  // contents of each

class StateTable : public ::testing::TestWithParam<Row> {
protected:
    StateTable() : log_(client_.get()) {}

    int state() { return Impl(client_)->get_state_safe(); }
    bool settle(int s, milliseconds limit = kBound) {
        return WaitUntil([&] { return state() == s; }, limit);
    }

    RealtimePeer::Options stalled_options() {
        RealtimePeer::Options o;
        o.recv_buffer_bytes = 4096;
        return o;
    }

    // Connected to `p`, with the CONNECT event consumed.
    void connect_to(RealtimePeer& p) {
        size_t accepted = p.connection_count();
        ASSERT_TRUE(client_->connect("127.0.0.1", p.port()));
        ASSERT_TRUE(log_.wait_count(CONNECT));
        ASSERT_TRUE(p.wait_connections(accepted + 1));  // the peer's sends now go to this connection
        ASSERT_EQ(state(), S::kStateConnected);
        log_.clear();
    }

    // Connected to a peer that does not read, with enough frames queued that the client cannot finish writing.
    void fill_against(RealtimePeer& p) {
        p.set_answering(false);
        p.set_reading(false);
        connect_to(p);
        for (int i = 0; i < kStallFrames; ++i) {
            ForwardToRoomContents big;
            big.contents_message = std::to_string(i) + std::string(kStallFrameBytes, 'x');
            ASSERT_TRUE(client_->send(big));
        }
    }

    void into_graceful(RealtimePeer& p) {
        fill_against(p);
        client_->close(true);
        ASSERT_TRUE(settle(S::kStateClosingGraceful));
    }

    ClientPtr client_ = NewClient();
    EventLog log_;
};

TEST_P(StateTable, Transition) {
    const Row& row = GetParam();
    RealtimePeer peer;
    RealtimePeer stalled(stalled_options());
    RealtimePeer second;
    Blackhole hole;
    RefusedPort refused;

    switch (row.trigger) {
        case Trigger::StartConnect:
            ASSERT_TRUE(client_->connect("127.0.0.1", hole.port()));
            break;
        case Trigger::ConnectFailsNow:
            ASSERT_TRUE(client_->connect("0.0.0.0", 5000));
            break;
        case Trigger::WaitConnects:
            ASSERT_TRUE(client_->connect("127.0.0.1", peer.port()));
            break;
        case Trigger::ListNextHost: {
            // 127.0.0.2 holds nothing at the peer's port. With k = 0 the list is tried from its back.
            ASSERT_TRUE(Impl(client_)->connect_from({"127.0.0.1", "127.0.0.2"}, peer.port(), 0));
            ASSERT_TRUE(log_.wait_count(CONNECT));
            EXPECT_EQ(log_.first(CONNECT)->connected()->host, "127.0.0.1");
            break;
        }
        case Trigger::WaitTimesOut: {
            ASSERT_TRUE(client_->connect("127.0.0.1", hole.port()));
            auto start = Clock::now();
            ASSERT_TRUE(WaitUntil([&] { return Clock::now() - start > milliseconds(1300); }, milliseconds(2000)));
            break;
        }
        case Trigger::WaitFails:
            ASSERT_TRUE(client_->connect("127.0.0.1", refused.port()));
            break;
        case Trigger::CloseWhileConnecting:
            ASSERT_TRUE(client_->connect("127.0.0.1", hole.port()));
            ASSERT_TRUE(settle(S::kStateConnecting));
            client_->close(false);
            break;
        case Trigger::GracefulWhileConnecting:
            ASSERT_TRUE(client_->connect("127.0.0.1", hole.port()));
            client_->close(true);
            break;
        case Trigger::CloseWait:
            connect_to(peer);
            ASSERT_TRUE(client_->set_options({{kCloseWaitSeconds, 0}}));
            peer.send_notice("anything received starts the supervision");
            break;
        case Trigger::Redirect: {
            peer.redirect_next_login("127.0.0.1", second.port());
            connect_to(peer);
            ReqLogin login;
            login.member_info = "club-7";
            ASSERT_TRUE(client_->send(login));
            ASSERT_TRUE(second.wait_kind(1, 2));
            ASSERT_TRUE(log_.wait_count(MESSAGE));
            const AnsLogin& answer = dynamic_cast<const AnsLogin&>(*log_.first(MESSAGE)->message());
            EXPECT_EQ(answer.error.error_code, kSuccess);  // the second server's answer
            EXPECT_TRUE(peer.wait_hangups(1));
            break;
        }
        case Trigger::ReadFails:
            connect_to(peer);
            peer.reset_connection();
            break;
        case Trigger::WriteFails: {
            peer.set_reading(false);  // the peer must not answer our half-close with its own close
            connect_to(peer);
            int fd = FindClientSocket(peer.port());
            ASSERT_GE(fd, 0);
            ASSERT_EQ(shutdown(fd, SHUT_WR), 0);
            ReqLogout logout;
            ASSERT_TRUE(client_->send(logout));
            break;
        }
        case Trigger::PeerCloses:
            connect_to(peer);
            peer.close_connection();
            break;
        case Trigger::CloseWhileConnected:
            connect_to(peer);
            client_->close(false);
            break;
        case Trigger::GracefulWhileConnected:
            fill_against(stalled);
            client_->close(true);
            break;
        case Trigger::Drained:
            into_graceful(stalled);
            stalled.set_reading(true);
            break;
        case Trigger::WriteFailsWhileGraceful:
            into_graceful(stalled);
            stalled.reset_connection();
            break;
        case Trigger::CloseWhileGraceful:
            into_graceful(stalled);
            client_->close(false);
            break;
    }

    ASSERT_TRUE(settle(row.settles, milliseconds(8000))) << "state " << state();
    // Every event of the transition is queued by the step that ends in the settled state.
    ASSERT_TRUE(log_.wait([&](const EventLog& l) { return l.size() >= row.events.size(); }));
    log_.drain();
    EXPECT_EQ(log_.kinds(), row.events);
    if (row.error_code != 0) {
        ASSERT_GE(log_.size(), 1u);
        ASSERT_NE(log_.at(0)->error(), nullptr);
        EXPECT_EQ(log_.at(0)->error()->code, row.error_code);
    }

    switch (row.trigger) {
        case Trigger::WriteFailsWhileGraceful: {
            int code = log_.at(0)->error()->code;
            EXPECT_TRUE(code == ECONNRESET || code == EPIPE) << code;
            break;
        }
        case Trigger::Drained: {
            // Every frame arrived, whole and in order, before the close.
            ASSERT_TRUE(stalled.wait_hangups(1));
            std::vector<realtime_peer::PeerFrame> frames = stalled.frames_of(1, 4);
            ASSERT_EQ(frames.size(), static_cast<size_t>(kStallFrames));
            for (int i = 0; i < kStallFrames; ++i) {
                EXPECT_EQ(frames[i].inner_category, 5);
                EXPECT_EQ(frames[i].inner_body.size(), kStallFrameBytes + std::to_string(i).size() + 8);
                EXPECT_NE(frames[i].inner_body.find(std::to_string(i) + "xxx"), std::string::npos) << i;
            }
            break;
        }
        case Trigger::Redirect:
            EXPECT_EQ(second.frames_of(1, 2).size(), 1u);
            break;
        case Trigger::GracefulWhileConnected:
        case Trigger::StartConnect:
        case Trigger::WaitTimesOut:
            EXPECT_EQ(state(), row.settles);  // still there: nothing moves the client on by itself
            break;
        default:
            break;
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, StateTable, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<Row>& row) { return std::string(row.param.name); });

}  // namespace
