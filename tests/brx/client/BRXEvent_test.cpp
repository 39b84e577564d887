// Events, the packet-size text and the plain message objects.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <sstream>

#include "ClientTestSupport.h"
#include "impl/BRXEventImpl.h"

namespace {

using namespace qmo::brx::client;

std::string Printed(const BRXEvent& e) {
    std::ostringstream out;
    e.print(out);
    return out.str();
}

TEST(BRXEvent, EachKindCarriesOnlyItsRecordAndPrintsItsLabel) {
    BRXEventImpl fresh;
    EXPECT_EQ(static_cast<int>(fresh.event_type()), 6);
    EXPECT_EQ(Printed(fresh), "BRXEvent: ");

    BRXEventImpl e;
    e.set_event_connected("gw.example", 5100);
    EXPECT_EQ(e.event_type(), CONNECT);
    ASSERT_NE(e.connected(), nullptr);
    EXPECT_EQ(e.connected()->host, "gw.example");
    EXPECT_EQ(e.connected()->port, 5100);
    EXPECT_EQ(e.error(), nullptr);
    EXPECT_EQ(e.message(), nullptr);
    EXPECT_EQ(Printed(e), "BRXEvent: CONNECT ");

    e.set_event_errconnect(0, ECONNREFUSED);  // the setter drops the connected record
    EXPECT_EQ(e.event_type(), ERR_CONNECT);
    EXPECT_EQ(e.connected(), nullptr);
    ASSERT_NE(e.error(), nullptr);
    EXPECT_EQ(e.error()->code, 111);
    EXPECT_EQ(e.error()->text, std::strerror(111));
    EXPECT_EQ(Printed(e), std::string("BRXEvent: ERR_CONNECT 111 ") + std::strerror(111));

    e.set_event_message(new NtfNotice);
    EXPECT_EQ(e.event_type(), MESSAGE);
    EXPECT_EQ(e.error(), nullptr);
    ASSERT_NE(e.message(), nullptr);
    EXPECT_EQ(e.message()->message_type, kNtfNotice);
    EXPECT_EQ(Printed(e), "BRXEvent: MESSAGE ");

    const std::pair<void (BRXEventImpl::*)(int32_t, int32_t), const char*> errors[] = {
        {&BRXEventImpl::set_event_errrecv, "ERR_RECV "}, {&BRXEventImpl::set_event_errsend, "ERR_SEND "}};
    for (const auto& x : errors) {
        (e.*x.first)(0, EPIPE);
        EXPECT_EQ(Printed(e), std::string("BRXEvent: ") + x.second + "32 " + std::strerror(EPIPE));
    }
    e.set_event_disconnected(0);
    EXPECT_EQ(e.event_type(), DISCONNECT);
    EXPECT_EQ(e.error(), nullptr);
    EXPECT_EQ(Printed(e), "BRXEvent: DISCONNECT ");
}

TEST(BRXClient, PacketSizeText) {
    const std::pair<uint32_t, const char*> cases[] = {
        {0, "0.00 bytes"},
        {16, "16.00 bytes"},
        {1024, "1024.00 bytes"},
        {1025, "1.00 KB"},
        {1536, "1.50 KB"},
        {3u << 20, "3.00 MB"},
        {(3u << 20) + (512u << 10), "3.50 MB"},
        {0xffffffffu, "4.00 GB"},  // 3 + 1023/1024, printed rounded
    };
    for (const auto& c : cases) EXPECT_EQ(BRXClientImpl::format_packet_size(c.first), c.second) << c.first;
    brxtest::ClientPtr client = brxtest::NewClient();
    EXPECT_EQ(client->sent_packet_size(), "0.00 bytes");
}

TEST(BRXClient, NewClientBasics) {
    brxtest::ClientPtr client = brxtest::NewClient();
    EXPECT_EQ(client->pop_event(), nullptr);
    client->destroy_event(nullptr);
    destroy_brx_client(nullptr);
    EXPECT_EQ(brxtest::Impl(client)->get_state_safe(), BRXClientImpl::kStateNone);
    ReqLogout logout;
    EXPECT_FALSE(client->send(logout));  // not connected
    EXPECT_TRUE(client->set_options({}));
    EXPECT_FALSE(client->connect(std::vector<std::string>{}, 1000));
    client->close(false);
    client->close(true);
    client->pause(0);
    client->resume();
    EXPECT_EQ(brxtest::Impl(client)->get_state_safe(), BRXClientImpl::kStateNone);
}

TEST(BRXClient, HostListOrderFollowsTheRotation) {
    const std::vector<std::string> abc = {"A", "B", "C"};
    // Tried from the back: k = 1 gives A, C, B; k = 0 gives C, B, A.
    auto order = [](std::vector<std::string> v) { return std::vector<std::string>(v.rbegin(), v.rend()); };
    EXPECT_EQ(order(BRXClientImpl::rotate_hosts(abc, 1)), (std::vector<std::string>{"A", "C", "B"}));
    EXPECT_EQ(order(BRXClientImpl::rotate_hosts(abc, 0)), (std::vector<std::string>{"C", "B", "A"}));
    EXPECT_EQ(order(BRXClientImpl::rotate_hosts(abc, 2)), (std::vector<std::string>{"B", "A", "C"}));
}

TEST(MessageObjects, CategoriesKindsAndCopies) {
    ForwardFromRoomContents room;
    EXPECT_EQ(room.category, kRoomToClient);
    EXPECT_EQ(room.message_type, kForwardFromRoomContents);
    ForwardFromLobbyContents lobby;
    EXPECT_EQ(lobby.category, kLobbyToClient);
    EXPECT_EQ(lobby.error.error_code, kSuccess);
    EXPECT_TRUE(lobby.error.error_string.empty());
    ReqRossaBusinessContents web;
    EXPECT_EQ(web.category, kClientToWebGateway);
    EXPECT_EQ(web.request_key, 0);
    NtfLoginComplete complete;
    EXPECT_EQ(complete.category, kUserGatewayToClient);
    AnsRossaBusinessContents web_answer;
    EXPECT_EQ(web_answer.category, kWebGatewayToClient);

    ReqLogin a;
    a.request_key = 4;
    a.ssn = 5;
    a.membership_type = 6;
    a.member_info = "m";
    ReqLogin b;
    b = a;
    EXPECT_EQ(b.category, kClientToUserGateway);
    EXPECT_EQ(b.request_key, 4);
    EXPECT_EQ(b.message_type, kReqLogin);
    EXPECT_EQ(b.ssn, 5);
    EXPECT_EQ(b.membership_type, 6);
    EXPECT_EQ(b.member_info, "m");

    // A message goes through its base's virtual destructor; an ErrorForwardMessage owns its rebuilt request.
    BrxMessage* owned = new ErrorForwardMessage;
    static_cast<ErrorForwardMessage*>(owned)->enveloped_request = new ForwardToRoomContents;
    delete owned;
}

}  // namespace
