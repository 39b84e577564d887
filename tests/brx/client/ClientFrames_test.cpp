// Frames on the wire: scrambling as the peer sees it, cutting of received bytes, refusals of bad frames, and
// the limits of both queues and buffers.
#include <gtest/gtest.h>

#include <cerrno>

#include "AllocationCount.h"
#include "ClientTestSupport.h"
#include "RealtimePeer.h"
#include "client_to_user_gateway_types.h"
#include "impl/Obfuscation.h"
#include "room_to_client_types.h"
#include "user_gateway_to_client_types.h"

namespace {

using namespace brxtest;
using realtime_peer::PeerFrame;
using realtime_peer::RealtimePeer;
namespace pcu = qmo::brx::protocol::client_to_user_gateway;
namespace puc = qmo::brx::protocol::user_gateway_to_client;
namespace prc = qmo::brx::protocol::room_to_client;

std::string NoticeBody(const std::string& text) {
    puc::NtfNotice n;
    n.__set_notice_message(text);
    return RealtimePeer::body_of(n);
}

std::string RoomInner(const std::string& text) {
    prc::ForwardFromRoomContents r;
    r.__set_contents_message(text);
    return RealtimePeer::inner_frame(6, 1, RealtimePeer::body_of(r));
}

std::string Envelope(const std::string& inner) {
    puc::ForwardMessage e;
    e.__set_server_type(2);
    e.__set_enveloped_message(inner);
    return RealtimePeer::inner_frame(2, 12, RealtimePeer::body_of(e));
}

std::string LengthWord(uint32_t n) {
    std::string s(4, '\0');
    s[0] = static_cast<char>(n >> 24);
    s[1] = static_cast<char>(n >> 16);
    s[2] = static_cast<char>(n >> 8);
    s[3] = static_cast<char>(n);
    return s;
}

class ClientFrames : public ::testing::Test {
protected:
    ClientFrames() : log_(client_.get()) {}

    void connect(RealtimePeer& p) {
        size_t before = log_.count(CONNECT);
        size_t accepted = p.connection_count();
        ASSERT_TRUE(client_->connect("127.0.0.1", p.port()));
        ASSERT_TRUE(log_.wait_count(CONNECT, before + 1));
        ASSERT_TRUE(p.wait_connections(accepted + 1));  // the peer's sends now go to this connection
    }
    std::vector<std::string> notices() {
        std::vector<std::string> out;
        for (const Answer* a : log_.messages(kNtfNotice))
            out.push_back(dynamic_cast<const NtfNotice*>(a)->notice_message);
        return out;
    }
    // The connection ended on a refused frame: ERR_RECV with the code, then DISCONNECT, nothing delivered after.
    void expect_refused(int code) {
        ASSERT_TRUE(log_.wait_count(DISCONNECT));
        std::vector<BRXCLIENT_EVENT> k = log_.kinds();
        ASSERT_GE(k.size(), 2u);
        EXPECT_EQ(k[k.size() - 2], ERR_RECV);
        EXPECT_EQ(k.back(), DISCONNECT);
        EXPECT_EQ(log_.first(ERR_RECV)->error()->code, code);
        EXPECT_EQ(Impl(client_)->get_state_safe(), BRXClientImpl::kStateNone);
    }

    RealtimePeer peer_;
    ClientPtr client_ = NewClient();
    EventLog log_;
};

TEST_F(ClientFrames, TheWireCarriesScrambledBodiesExceptTheExemptKinds) {
    peer_.set_answering(false);
    connect(peer_);
    ForwardToRoomContents room;
    room.contents_message = "abc";
    ASSERT_TRUE(client_->send(room));
    ReqVersion version;
    ASSERT_TRUE(client_->send(version));
    peer_.send_ping(99);  // answered with a (1, 5) pong
    ASSERT_TRUE(peer_.wait_kind(1, 5));
    ASSERT_TRUE(peer_.wait_kind(1, 1));

    PeerFrame envelope = peer_.frames_of(1, 4).at(0);
    std::string plain = LengthWord(34) + RealtimePeer::inner_frame(1, 4, envelope.body);
    EXPECT_EQ(Hex(plain), Hex(Unhex("00 00 00 22 00 01 00 04 08 00 01 00 00 00 02 0B 00 02 00 00 00 0F 00 05 00 01 "
                                    "0B 00 01 00 00 00 03 61 62 63 00 00")));
    ASSERT_EQ(envelope.wire_body.size(), envelope.body.size());
    for (size_t i = 0; i < envelope.body.size(); ++i)
        EXPECT_EQ(static_cast<uint8_t>(envelope.wire_body[i]),
                  qmo::brx::util::scramble_byte(static_cast<uint8_t>(envelope.body[i])));

    PeerFrame v = peer_.frames_of(1, 1).at(0);
    EXPECT_EQ(v.wire_body, v.body);  // ReqVersion travels in clear
    PeerFrame pong = peer_.frames_of(1, 5).at(0);
    EXPECT_NE(pong.wire_body, pong.body);

    // The server's exempt kinds arrive in clear, the rest scrambled; both are read right.
    puc::AnsVersion av;
    av.__set_brx_server(3);
    peer_.send_raw(RealtimePeer::wire_frame(2, 1, RealtimePeer::body_of(av), false));
    peer_.send_raw(RealtimePeer::wire_frame(2, 14, NoticeBody("scrambled"), true));
    ASSERT_TRUE(log_.wait_message(kNtfNotice));
    ASSERT_EQ(log_.messages(kAnsVersion).size(), 1u);
    EXPECT_EQ(dynamic_cast<const AnsVersion*>(log_.messages(kAnsVersion)[0])->brx_server, 3);
    EXPECT_EQ(notices(), std::vector<std::string>{"scrambled"});
}

TEST_F(ClientFrames, ReceivedBytesAreCutIntoWholeFrames) {
    connect(peer_);
    std::string one = RealtimePeer::wire_frame(2, 14, NoticeBody("first"));
    std::string two = RealtimePeer::wire_frame(2, 14, NoticeBody("second"));
    std::string three = RealtimePeer::wire_frame(2, 14, NoticeBody("third"));

    peer_.send_raw(one.substr(0, 7));  // the length word and half a frame
    EXPECT_FALSE(log_.wait_message(kNtfNotice, 1, milliseconds(50)));
    peer_.send_raw(one.substr(7));
    ASSERT_TRUE(log_.wait_message(kNtfNotice, 1));

    peer_.send_raw(two + three);  // two frames in one read, in order
    ASSERT_TRUE(log_.wait_message(kNtfNotice, 3));
    EXPECT_EQ(notices(), (std::vector<std::string>{"first", "second", "third"}));

    // Unknown kinds are dropped and the connection goes on; so is an envelope with nothing inside.
    peer_.send_frame(2, 99, "whatever");
    peer_.send_frame(9, 1, "");
    peer_.send_forward(2, "");
    peer_.send_notice("still here");
    ASSERT_TRUE(log_.wait_message(kNtfNotice, 4));
    EXPECT_EQ(log_.count(ERR_RECV), 0u);
}

TEST_F(ClientFrames, EnvelopesOpenToAnyDepth) {
    connect(peer_);
    peer_.send_forward(2, Envelope(RoomInner("deep")));  // two envelopes around a room message
    peer_.send_raw(RealtimePeer::wire_frame(6, 1, RealtimePeer::body_of(prc::ForwardFromRoomContents())));
    ASSERT_TRUE(log_.wait_message(kForwardFromRoomContents, 2));
    std::vector<const Answer*> room = log_.messages(kForwardFromRoomContents);
    EXPECT_EQ(dynamic_cast<const ForwardFromRoomContents*>(room[0])->contents_message, "deep");
    EXPECT_EQ(room[0]->category, kRoomToClient);

    // An envelope around a gateway ping is answered like a ping, and gives no event.
    puc::Ping ping;
    ping.__set_time_stamp(31337);
    peer_.send_forward(0, RealtimePeer::inner_frame(2, 5, RealtimePeer::body_of(ping)));
    ASSERT_TRUE(peer_.wait_kind(1, 5));
    pcu::Pong pong;
    ASSERT_TRUE(RealtimePeer::parse(peer_.frames_of(1, 5)[0].body, &pong));
    EXPECT_EQ(pong.time_stamp, 31337);
    EXPECT_EQ(log_.size(), 3u);  // CONNECT and the two room messages
}

// Envelopes nested as deep as the largest frame holds (20,000 levels of 19 bytes around a room message): built
// from the inside out, prefixes and suffixes laid once, so the frame costs its length to make.
std::string NestedEnvelopes(int depth, const std::string& innermost) {
    std::vector<uint32_t> lengths(static_cast<size_t>(depth));
    uint32_t inner = static_cast<uint32_t>(innermost.size());
    for (int level = depth - 1; level >= 0; --level) {
        lengths[static_cast<size_t>(level)] = inner;
        inner += 4 + 7 + 7 + 1;  // header, server_type field, the inner frame's field header, the stop byte
    }
    std::string out;
    out.reserve(inner);
    for (int level = 0; level < depth; ++level) {
        out += Unhex("00 02 00 0c 08 00 01 00 00 00 02 0b 00 02");
        out += LengthWord(lengths[static_cast<size_t>(level)]);
    }
    out += innermost;
    out.append(static_cast<size_t>(depth), '\0');
    return out;
}

// Opening them costs work linear in the frame: the bytes the whole process asks for while the frame is sent,
// received and opened stay within a small multiple of the frame (a copy of each level's inner frame would ask for
// about depth x frame / 2, here some 3.8 GB).
TEST_F(ClientFrames, EnvelopesNestedAsDeepAsTheLargestFrameOpen) {
    connect(peer_);
    const std::string frame = NestedEnvelopes(20000, RoomInner("deepest"));
    ASSERT_LE(frame.size() + 4, 524288u);
    const std::string wire = RealtimePeer::wire_frame(2, 12, frame.substr(4));
    const long long before = AllocatedBytes();
    peer_.send_raw(wire);
    ASSERT_TRUE(log_.wait_message(kForwardFromRoomContents, 1, milliseconds(8000)));
    const long long asked = AllocatedBytes() - before;
    EXPECT_LT(asked, 64 * static_cast<long long>(frame.size())) << asked << " bytes for a frame of " << frame.size();
    EXPECT_EQ(
        dynamic_cast<const ForwardFromRoomContents*>(log_.messages(kForwardFromRoomContents)[0])->contents_message,
        "deepest");
    EXPECT_EQ(log_.count(ERR_RECV), 0u);
}

TEST_F(ClientFrames, BadFramesEndTheConnectionWithAnErrorEvent) {
    struct Case {
        const char* name;
        std::string bytes;
        int code;
    };
    const std::string garbled = Unhex("0b 00 01 7f ff ff ff 61");  // a string longer than the frame
    const Case cases[] = {
        {"length word below 4", LengthWord(3) + "abc", EMSGSIZE},
        {"length word 0", LengthWord(0) + "x", EMSGSIZE},
        {"length word above the receive buffer", LengthWord(524289), EMSGSIZE},
        {"frame that could never fit", LengthWord(524285), EMSGSIZE},
        {"garbled body", RealtimePeer::wire_frame(2, 14, garbled), EBADMSG},
        {"required field missing", RealtimePeer::wire_frame(2, 2, Unhex("00")), EBADMSG},
        {"list count beyond the frame",
         RealtimePeer::wire_frame(4, 1, Unhex("08 00 01 00 00 00 01 0f 00 03 0c 7f ff ff ff 00")), EBADMSG},
        {"garbled ping", RealtimePeer::wire_frame(2, 5, Unhex("0a 00 02 00")), EBADMSG},
        {"garbled envelope", RealtimePeer::wire_frame(2, 12, Unhex("0b 00 02 00 00 10 00")), EBADMSG},
        {"inner frame shorter than its header",
         RealtimePeer::wire_frame(2, 12, RealtimePeer::body_of([] {
                                      puc::ForwardMessage e;
                                      e.__set_enveloped_message(std::string("\x00\x06", 2));
                                      return e;
                                  }())),
         EBADMSG},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log_.clear();
        connect(peer_);
        peer_.send_notice("before");
        peer_.send_raw(c.bytes);
        peer_.send_notice("after");  // never delivered
        expect_refused(c.code);
        EXPECT_EQ(notices(), std::vector<std::string>{"before"});
    }
    // The I/O thread lived through all of them.
    connect(peer_);
    peer_.send_notice("alive");
    EXPECT_TRUE(log_.wait_message(kNtfNotice, 2));
}

TEST_F(ClientFrames, LargestFramesBothWays) {
    peer_.set_answering(false);
    connect(peer_);
    // 524,284 bytes in all is the most the client writes: 35 bytes of frame around the contents.
    ForwardToRoomContents largest;
    largest.contents_message = std::string(524284 - 35, 'L');
    ForwardToRoomContents too_long;
    too_long.contents_message = std::string(524285 - 35, 'L');
    EXPECT_FALSE(client_->send(too_long));
    ASSERT_TRUE(client_->send(largest));
    ASSERT_TRUE(peer_.wait_kind(1, 4, 1, milliseconds(8000)));
    EXPECT_EQ(peer_.frames_of(1, 4)[0].inner_body.size(), largest.contents_message.size() + 8);

    // And the most it reads: a length word of 524,284.
    std::string text(524284 - 4 - 8, 'N');
    peer_.send_frame(2, 14, NoticeBody(text));
    ASSERT_TRUE(log_.wait_message(kNtfNotice, 1, milliseconds(8000)));
    EXPECT_EQ(notices().at(0).size(), text.size());
}

TEST_F(ClientFrames, AClientThatDoesNotPollLosesItsConnectionNotMemory) {
    connect(peer_);
    log_.clear();
    std::string burst;
    for (int i = 0; i < 100; ++i) burst += RealtimePeer::wire_frame(2, 14, NoticeBody(std::to_string(i)));
    burst += RealtimePeer::wire_frame(2, 5, RealtimePeer::body_of(puc::Ping()));  // even a ping is refused
    peer_.send_raw(burst);
    ASSERT_TRUE(WaitUntil([&] { return Impl(client_)->event_count() >= 102; }));
    log_.drain();
    ASSERT_EQ(log_.size(), 102u);
    EXPECT_EQ(log_.count(MESSAGE), 100u);
    EXPECT_EQ(log_.at(100)->event_type(), ERR_RECV);
    EXPECT_EQ(log_.at(100)->error()->code, ENOBUFS);
    EXPECT_EQ(log_.at(101)->event_type(), DISCONNECT);
    EXPECT_TRUE(peer_.frames_of(1, 5).empty());
}

TEST_F(ClientFrames, SendQueueHoldsAHundredFrames) {
    RealtimePeer::Options o;
    o.recv_buffer_bytes = 4096;
    RealtimePeer stalled(o);
    stalled.set_answering(false);
    stalled.set_reading(false);
    connect(stalled);
    ForwardToRoomContents big;
    big.contents_message = std::string(400000, 'b');
    int accepted = 0;
    while (client_->send(big) && accepted < 200) ++accepted;
    EXPECT_LT(accepted, 200);
    EXPECT_EQ(Impl(client_)->send_queue_size(), 100u);  // refused exactly at the limit
    ReqLogout small;
    EXPECT_FALSE(client_->send(small));

    // A gateway ping is not answered while the queue is full, and that is no error.
    stalled.send_ping(5);
    stalled.send_notice("marker");
    ASSERT_TRUE(log_.wait_message(kNtfNotice));
    EXPECT_EQ(log_.count(ERR_SEND) + log_.count(ERR_RECV), 0u);
    EXPECT_EQ(Impl(client_)->send_queue_size(), 100u);

    // Closing drops what is queued; nothing of it reaches the next connection.
    client_->close(false);
    ASSERT_TRUE(log_.wait_count(DISCONNECT));
    EXPECT_EQ(Impl(client_)->send_queue_size(), 0u);
    peer_.set_answering(false);
    connect(peer_);
    ASSERT_TRUE(client_->send(small));
    ASSERT_TRUE(peer_.wait_kind(1, 3));
    EXPECT_TRUE(peer_.frames_of(1, 4).empty());
}

TEST_F(ClientFrames, GracefulCloseWritesEverythingFirst) {
    peer_.set_answering(false);
    connect(peer_);
    for (int i = 0; i < 3; ++i) {
        ForwardToRoomContents f;
        f.contents_message = "frame " + std::to_string(i);
        ASSERT_TRUE(client_->send(f));
    }
    client_->close(true);
    ASSERT_TRUE(log_.wait_count(DISCONNECT));
    ASSERT_TRUE(peer_.wait_hangups(1));
    std::vector<PeerFrame> got = peer_.frames_of(1, 4);
    ASSERT_EQ(got.size(), 3u);
    for (int i = 0; i < 3; ++i) EXPECT_NE(got[i].inner_body.find("frame " + std::to_string(i)), std::string::npos);
    EXPECT_EQ(log_.count(ERR_SEND), 0u);
}

}  // namespace
