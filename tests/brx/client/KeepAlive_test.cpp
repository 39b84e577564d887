// Keep-alive and idle supervision on real time with a lowered close-wait: the client's pings while the gateway
// is quiet, pongs that keep the connection up, the close at close-wait, and the keep-alive window.
#include <gtest/gtest.h>

#include <atomic>
#include <ctime>

#include "ClientTestSupport.h"
#include "RealtimePeer.h"
#include "client_to_user_gateway_types.h"
#include "impl/BRXConditionSupervisor.h"
#include "impl/PingPongHandler.h"
#include "impl/TimeUtil.h"

namespace {

using namespace brxtest;
using realtime_peer::PeerFrame;
using realtime_peer::RealtimePeer;
namespace pcu = qmo::brx::protocol::client_to_user_gateway;

constexpr double kCloseWait = 3;  // seconds: pings after 1 s of quiet, one per second, close at 3 s

class KeepAlive : public ::testing::Test {
protected:
    KeepAlive() : log_(client_.get()) {}

    void connect() {
        ASSERT_TRUE(client_->set_options({{kCloseWaitSeconds, kCloseWait}}));
        ASSERT_TRUE(client_->connect("127.0.0.1", peer_.port()));
        ASSERT_TRUE(log_.wait_count(CONNECT));
        ASSERT_TRUE(peer_.wait_connections(1));
    }
    std::vector<int64_t> ping_stamps() {
        std::vector<int64_t> out;
        for (const PeerFrame& f : peer_.frames_of(1, 10)) {
            pcu::Pong p;  // the client's ping is a Pong written with type 10
            EXPECT_TRUE(RealtimePeer::parse(f.body, &p));
            EXPECT_EQ(p.request_key, 0);
            out.push_back(p.time_stamp);
        }
        return out;
    }
    // Sends a gateway ping with the stamp, then a notice; once the notice arrived the ping was handled, and any
    // pong was queued before the logout the test sends next.
    bool ping_answered(int64_t stamp) {
        size_t notices = log_.messages(kNtfNotice).size();
        size_t logouts = peer_.frames_of(1, 3).size();
        size_t pongs = peer_.frames_of(1, 5).size();
        peer_.send_ping(stamp);
        peer_.send_notice("marker");
        if (!log_.wait_message(kNtfNotice, notices + 1)) return false;
        ReqLogout logout;
        client_->send(logout);
        peer_.wait_kind(1, 3, logouts + 1);
        std::vector<PeerFrame> all = peer_.frames_of(1, 5);
        for (size_t i = pongs; i < all.size(); ++i) {
            pcu::Pong p;
            if (RealtimePeer::parse(all[i].body, &p) && p.time_stamp == stamp) return true;
        }
        return false;
    }

    RealtimePeer peer_;
    ClientPtr client_ = NewClient();
    EventLog log_;
};

TEST_F(KeepAlive, QuietGatewayIsPingedThenClosedAtCloseWait) {
    peer_.set_answering(false);
    peer_.set_answer_pings(false);
    connect();
    auto start = Clock::now();
    peer_.send_notice("last word");
    ASSERT_TRUE(log_.wait_count(DISCONNECT, 1, milliseconds(6000)));
    auto quiet = Clock::now() - start;
    // The clock counts whole seconds, so the close comes between 2 and 3 seconds after the last receipt.
    EXPECT_GE(quiet, milliseconds(1900));
    EXPECT_LE(quiet, milliseconds(3600));
    EXPECT_EQ(log_.count(ERR_RECV) + log_.count(ERR_SEND), 0u);
    std::vector<int64_t> stamps = ping_stamps();
    ASSERT_GE(stamps.size(), 1u);
    EXPECT_LE(stamps.size(), 3u);
    for (size_t i = 1; i < stamps.size(); ++i) EXPECT_GE(stamps[i] - stamps[i - 1], 1);  // at most one a second
    EXPECT_LE(std::llabs(stamps[0] - static_cast<int64_t>(std::time(nullptr))), 5);
    ASSERT_EQ(peer_.frames_of(1, 10).size(), stamps.size());
    EXPECT_NE(peer_.frames_of(1, 10)[0].wire_body, peer_.frames_of(1, 10)[0].body);  // scrambled
}

TEST_F(KeepAlive, PongsKeepTheConnectionUpPastCloseWait) {
    connect();  // the peer answers every ping with a pong
    auto start = Clock::now();
    peer_.send_notice("start");
    // Four pings take longer than the close-wait of 3 seconds; each pong made the connection established again.
    ASSERT_TRUE(peer_.wait_kind(1, 10, 4, milliseconds(8000)));
    EXPECT_GE(Clock::now() - start, milliseconds(static_cast<int>(kCloseWait * 1000)));
    log_.drain();
    EXPECT_EQ(log_.count(DISCONNECT), 0u);
    EXPECT_EQ(Impl(client_)->get_state_safe(), BRXClientImpl::kStateConnected);
}

TEST(KeepAliveStalled, AGatewayThatStopsReadingIsStillClosedAtCloseWait) {
    RealtimePeer::Options o;
    o.recv_buffer_bytes = 4096;
    RealtimePeer stalled(o);
    stalled.set_answering(false);
    stalled.set_answer_pings(false);
    stalled.set_reading(false);
    ClientPtr client = NewClient();
    EventLog log(client.get());
    ASSERT_TRUE(client->set_options({{kCloseWaitSeconds, kCloseWait}}));
    ASSERT_TRUE(client->connect("127.0.0.1", stalled.port()));
    ASSERT_TRUE(log.wait_count(CONNECT));
    ASSERT_TRUE(stalled.wait_connections(1));
    for (int i = 0; i < 20; ++i) {  // the socket fills up and stops being writable
        ForwardToRoomContents big;
        big.contents_message = std::string(400000, 's');
        ASSERT_TRUE(client->send(big));
    }
    stalled.send_notice("then silence");
    EXPECT_TRUE(log.wait_count(DISCONNECT, 1, milliseconds(6000)));
    EXPECT_EQ(log.count(ERR_SEND), 0u);
}

TEST_F(KeepAlive, GatewayPingsAreEchoedWithinTheWindow) {
    connect();
    EXPECT_TRUE(ping_answered(1234567));  // the gateway's stamp, whatever the client's clock
    client_->pause(0);                    // closes the window at once
    EXPECT_FALSE(ping_answered(2));
    client_->resume();
    EXPECT_TRUE(ping_answered(3));

    // A window of two seconds: answered now, no longer once they have passed. The window counts whole seconds of
    // the calendar clock, so it stays open at least one more second (a one-second window could close at once when
    // the clock's second turns right after the pause).
    client_->pause(2);
    EXPECT_TRUE(ping_answered(4));
    int64_t stamp = 100;
    EXPECT_TRUE(WaitUntil([&] { return !ping_answered(++stamp); }, milliseconds(5000)));
    // The window does not stop the supervision or the connection itself.
    EXPECT_EQ(Impl(client_)->get_state_safe(), BRXClientImpl::kStateConnected);
}

TEST_F(KeepAlive, OptionsSetTheLimits) {
    BRXConditionSupervisor* s = Impl(client_)->supervisor();
    PingPongHandler* p = Impl(client_)->ping_pong_handler();
    EXPECT_EQ(s->get_established_seconds(), 10.0);  // the defaults are not a third of each other
    EXPECT_EQ(s->get_close_wait_seconds(), 25.0);
    EXPECT_EQ(p->get_ping_period_seconds(), 10.0);
    ASSERT_TRUE(client_->set_options({{kCloseWaitSeconds, 30}}));
    EXPECT_EQ(s->get_established_seconds(), 10.0);
    EXPECT_EQ(s->get_close_wait_seconds(), 30.0);
    EXPECT_EQ(p->get_ping_period_seconds(), 10.0);
    ASSERT_TRUE(client_->set_options({{kCloseWaitSeconds, 6}}));
    EXPECT_EQ(s->get_established_seconds(), 2.0);
    EXPECT_EQ(p->get_ping_period_seconds(), 2.0);
    ASSERT_TRUE(client_->set_options({{static_cast<BRXLibraryOptionKeys>(7), 1}}));  // other keys: no effect
    EXPECT_EQ(s->get_close_wait_seconds(), 6.0);
}

// The caller's clock, set while a test runs and handed back to the system's after it.
class PinnedClock {
public:
    explicit PinnedClock(int64_t start) : now_(start) {
        qmo::brx::client::set_time_source([this] { return now_.load(); });
    }
    ~PinnedClock() { qmo::brx::client::set_time_source({}); }
    void set(int64_t seconds) { now_ = seconds; }

private:
    std::atomic<int64_t> now_;
};

TEST(KeepAlivePinnedClock, TheCallersClockStampsThePingsAndTimesTheClose) {
    PinnedClock clock(1700000000);  // November 2023, far from today
    RealtimePeer peer;
    peer.set_answering(false);
    peer.set_answer_pings(false);
    ClientPtr client = NewClient();
    EventLog log(client.get());
    ASSERT_TRUE(client->set_options({{kCloseWaitSeconds, kCloseWait}}));
    ASSERT_TRUE(client->connect("127.0.0.1", peer.port()));
    ASSERT_TRUE(log.wait_count(CONNECT));
    ASSERT_TRUE(peer.wait_connections(1));
    peer.send_notice("last word");
    ASSERT_TRUE(log.wait_message(kNtfNotice, 1));

    // One second of quiet on the caller's clock: a ping, stamped with that clock.
    clock.set(1700000001);
    ASSERT_TRUE(peer.wait_kind(1, 10, 1, milliseconds(5000)));
    pcu::Pong ping;
    ASSERT_TRUE(RealtimePeer::parse(peer.frames_of(1, 10)[0].body, &ping));
    EXPECT_EQ(ping.time_stamp, 1700000001);
    log.drain();
    EXPECT_EQ(log.count(DISCONNECT), 0u);

    // Close-wait reached on the caller's clock, however little real time has passed.
    clock.set(1700000003);
    EXPECT_TRUE(log.wait_count(DISCONNECT, 1, milliseconds(5000)));
}

TEST(TimeUtil, SpentTimeNeverCountsBackwards) {
    std::time_t now = std::time(nullptr);
    EXPECT_TRUE(TimeUtil::is_over_spent_time(0, now));
    EXPECT_TRUE(TimeUtil::is_over_spent_time(10, now - 10));
    EXPECT_FALSE(TimeUtil::is_over_spent_time(10, now - 8));
    EXPECT_FALSE(TimeUtil::is_over_spent_time(0, now + 3600));  // the clock set back: not spent at all
    EXPECT_FALSE(TimeUtil::is_over_spent_time(PingPongHandler::kUnlimited, 0));
}

}  // namespace
