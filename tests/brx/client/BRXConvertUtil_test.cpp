// Requests to frames, frames to answers, and the numbering between client and protocol.
#include <gtest/gtest.h>

#include "ClientTestSupport.h"
#include "client_to_lobby_types.h"
#include "client_to_room_types.h"
#include "client_to_user_gateway_types.h"
#include "client_to_web_gateway_types.h"
#include "impl/BRXConvertUtil.h"
#include "impl/EnumConverter.h"
#include "impl/MessageAssorter.h"
#include "impl/Serializer.h"
#include "lobby_to_client_types.h"
#include "room_to_client_types.h"
#include "user_gateway_to_client_types.h"
#include "web_gateway_to_client_types.h"

namespace {

using namespace qmo::brx::client;
using brxtest::Hex;
using brxtest::Unhex;
namespace proto = qmo::brx::protocol;
namespace pcu = qmo::brx::protocol::client_to_user_gateway;
namespace puc = qmo::brx::protocol::user_gateway_to_client;
namespace pcl = qmo::brx::protocol::client_to_lobby;
namespace plc = qmo::brx::protocol::lobby_to_client;
namespace pcr = qmo::brx::protocol::client_to_room;
namespace prc = qmo::brx::protocol::room_to_client;
namespace pcw = qmo::brx::protocol::client_to_web_gateway;
namespace pwc = qmo::brx::protocol::web_gateway_to_client;

int16_t Word(const std::string& s, size_t at) {
    return static_cast<int16_t>((static_cast<uint8_t>(s[at]) << 8) | static_cast<uint8_t>(s[at + 1]));
}

// A frame the client wrote, taken apart: the length word must match, category must be 1.
struct Written {
    explicit Written(const std::string& frame) {
        length = (static_cast<uint32_t>(static_cast<uint8_t>(frame[0])) << 24) |
                 (static_cast<uint32_t>(static_cast<uint8_t>(frame[1])) << 16) |
                 (static_cast<uint32_t>(static_cast<uint8_t>(frame[2])) << 8) | static_cast<uint8_t>(frame[3]);
        category = Word(frame, 4);
        type = Word(frame, 6);
        body = frame.substr(8);
    }
    template <class T>
    T as() const {
        T s;
        std::string f = std::string(4, '\0') + body;
        boost::shared_ptr<T> p;
        EXPECT_TRUE(Serializer::deserialize(f, p));
        return p ? *p : s;
    }
    // The inner frame of a (1, 4) envelope.
    std::string inner(int32_t* server_type) const {
        pcu::ForwardMessage e = as<pcu::ForwardMessage>();
        *server_type = e.server_type;
        return e.enveloped_message;
    }
    uint32_t length;
    int16_t category, type;
    std::string body;
};

std::string Serialize(const Request& r) {
    std::string out;
    EXPECT_TRUE(BRXConvertUtil::request_serialize_to_buffer(r, &out));
    return out;
}

template <class T>
T InnerAs(const std::string& inner) {
    boost::shared_ptr<T> p;
    EXPECT_TRUE(Serializer::deserialize(inner, p));
    return p ? *p : T();
}

TEST(BRXConvertUtil, UserGatewayRequestsBecomeCategoryOneFrames) {
    ReqVersion v;
    v.request_key = 5;
    v.ssn = 11;
    v.contents_protocol = 3;
    v.contents_client = 4;
    std::string f = Serialize(v);
    Written w(f);
    EXPECT_EQ(w.length, f.size() - 4);
    EXPECT_EQ(w.category, 1);
    EXPECT_EQ(w.type, 1);
    pcu::ReqVersion rv = w.as<pcu::ReqVersion>();
    EXPECT_EQ(rv.request_key, 5);
    EXPECT_EQ(rv.ssn, 11);
    EXPECT_EQ(rv.brx_protocol, 14);
    EXPECT_EQ(rv.brx_client, 1);
    EXPECT_EQ(rv.contents_protocol, 3);
    EXPECT_EQ(rv.contents_client, 4);

    ReqLogin login;
    login.ssn = 2;
    login.membership_type = 3;
    login.member_info = std::string("tok\0en", 6);
    Written wl(Serialize(login));
    EXPECT_EQ(wl.type, 2);
    pcu::ReqLogin rl = wl.as<pcu::ReqLogin>();
    EXPECT_EQ(rl.request_key, 0);  // never set by the caller
    EXPECT_EQ(rl.member_info, login.member_info);
    EXPECT_EQ(rl.membership_type, 3);

    ReqRandomJoinRoom join;
    join.request_key = 9;
    join.category_id = 4;
    join.user_info = "u";
    join.search_condition = "s";
    join.room_option = "o";
    Written wj(Serialize(join));
    EXPECT_EQ(wj.type, 8);
    pcu::ReqRandomJoinRoom rj = wj.as<pcu::ReqRandomJoinRoom>();
    EXPECT_EQ(rj.request_key, 9);
    EXPECT_EQ(rj.category_id, 4);
    EXPECT_EQ(rj.user_info + rj.search_condition + rj.room_option, "uso");

    struct Kind {
        const Request* r;
        int16_t type;
    };
    ReqLogout logout;
    ReqCreateAndJoinRoom create;
    ReqJoinRoom joinRoom;
    ReqLeaveRoom leave;
    for (Kind k : {Kind{&logout, 3}, Kind{&create, 6}, Kind{&joinRoom, 7}, Kind{&leave, 9}})
        EXPECT_EQ(Written(Serialize(*k.r)).type, k.type);
}

TEST(BRXConvertUtil, RoomMessageIsTheThirtyEightByteEnvelope) {
    ForwardToRoomContents room;
    room.contents_message = "abc";
    EXPECT_EQ(Hex(Serialize(room)), Hex(Unhex("00 00 00 22 00 01 00 04 08 00 01 00 00 00 02 0B 00 02 00 00 00 0F 00 05 "
                                              "00 01 0B 00 01 00 00 00 03 61 62 63 00 00")));
}

TEST(BRXConvertUtil, BackendRequestsTravelInsideEnvelopes) {
    int32_t server_type = 0;

    ForwardToLobbyContents lobby;
    lobby.request_key = 7;
    lobby.contents_message = "hi";
    std::string inner = Written(Serialize(lobby)).inner(&server_type);
    EXPECT_EQ(server_type, 1);
    EXPECT_EQ(Word(inner, 0), 3);
    EXPECT_EQ(Word(inner, 2), 4);
    EXPECT_EQ(InnerAs<pcl::ForwardToLobbyContents>(inner).request_key, 0);  // not carried over

    ReqSearchRoom search;
    search.request_key = 7;
    search.max_room_count = 5;
    search.category_id = 2;
    search.search_condition = "level>3";
    inner = Written(Serialize(search)).inner(&server_type);
    pcl::ReqSearchRoom rs = InnerAs<pcl::ReqSearchRoom>(inner);
    EXPECT_EQ(rs.request_key, 7);
    EXPECT_EQ(rs.max_room_count, 5);
    EXPECT_EQ(rs.search_condition, "level>3");

    ReqRoomInfoList none;
    inner = Written(Serialize(none)).inner(&server_type);
    // field 2 as a list header of element type 10 and count 0
    EXPECT_NE(Hex(inner).find("0f 00 02 0a 00 00 00 00"), std::string::npos);

    ReqRossaBusinessContents web;
    web.request_key = 2;
    web.url = "/u";
    web.business_contents_message = "b";
    inner = Written(Serialize(web)).inner(&server_type);
    EXPECT_EQ(server_type, 3);
    EXPECT_EQ(Word(inner, 0), 7);
    EXPECT_EQ(InnerAs<pcw::ReqRossaBusinessContents>(inner).url, "/u");

    ReqCategoryList categories;
    categories.request_key = 8;
    inner = Written(Serialize(categories)).inner(&server_type);
    EXPECT_EQ(server_type, 1);
    EXPECT_EQ(InnerAs<pcl::ReqCategoryList>(inner).request_key, 8);
}

TEST(BRXConvertUtil, RequestsWithoutAFrameAreRefused) {
    struct Case {
        const char* name;
        std::function<bool(std::string*)> run;
    };
    const Case cases[] = {
        {"answer category 1",
         [](std::string* o) {
             ReqLogin r;
             r.category = kUserGatewayToClient;
             return BRXConvertUtil::request_serialize_to_buffer(r, o);
         }},
        {"answer category 3",
         [](std::string* o) {
             ReqCategoryList r;
             r.category = kLobbyToClient;
             return BRXConvertUtil::request_serialize_to_buffer(r, o);
         }},
        {"answer category 5",
         [](std::string* o) {
             ForwardToRoomContents r;
             r.category = kRoomToClient;
             return BRXConvertUtil::request_serialize_to_buffer(r, o);
         }},
        {"answer category 7",
         [](std::string* o) {
             ReqRossaBusinessContents r;
             r.category = kWebGatewayToClient;
             return BRXConvertUtil::request_serialize_to_buffer(r, o);
         }},
        {"category out of range",
         [](std::string* o) {
             ReqLogin r;
             r.category = static_cast<MessageCategory>(42);
             return BRXConvertUtil::request_serialize_to_buffer(r, o);
         }},
        {"login retyped as a lobby kind",
         [](std::string* o) {
             ReqLogin r;
             r.message_type = kReqCategoryList;
             return BRXConvertUtil::request_serialize_to_buffer(r, o);
         }},
        {"lobby kind on the gateway branch",
         [](std::string* o) {
             ReqCategoryList r;
             r.category = kClientToUserGateway;
             return BRXConvertUtil::request_serialize_to_buffer(r, o);
         }},
        {"class does not match its kind",
         [](std::string* o) {
             ReqLogout r;
             r.message_type = kReqLogin;
             return BRXConvertUtil::request_serialize_to_buffer(r, o);
         }},
        {"inner category without a server",
         [](std::string* o) { return BRXConvertUtil::wrapping_forward_message(o, 4, "xxxx"); }},
    };
    for (const Case& c : cases) {
        std::string out;
        EXPECT_FALSE(c.run(&out)) << c.name;
        EXPECT_TRUE(out.empty()) << c.name;
    }
}

// Answer frames, built as the servers send them, read back into client answers.
class AnswerConversion : public ::testing::Test {
protected:
    template <class T>
    Answer* Read(int16_t category, int16_t type, const T& s, AnsMessageType kind, Error* error) {
        std::string frame;
        Serializer::serialize(s, category, type, &frame);
        return BRXConvertUtil::answer_deserialize_from_buffer(frame, kind, error, *brxtest::Impl(client_));
    }
    static proto::error::Error Result(proto::error::ErrorCode::type code, const char* text) {
        proto::error::Error e;
        e.__set_error_code(code);
        e.__set_error_string(text);
        return e;
    }
    brxtest::ClientPtr client_ = brxtest::NewClient();
};

TEST_F(AnswerConversion, GatewayAnswersCarryKeyResultAndFields) {
    puc::AnsLogin s;
    s.__set_request_key(3);
    s.__set_result(Result(proto::error::ErrorCode::kInvalidParameter, "bad ssn"));
    s.__set_gsn(1234567890123);
    s.__set_ip("10.0.0.1");
    s.__set_port(7000);
    s.__set_contents_result("r");
    Error error;
    std::unique_ptr<Answer> a(Read(2, 2, s, kAnsLogin, &error));
    ASSERT_NE(a, nullptr);
    const AnsLogin& login = dynamic_cast<const AnsLogin&>(*a);
    EXPECT_EQ(login.category, kUserGatewayToClient);
    EXPECT_EQ(login.request_key, 3);
    EXPECT_EQ(login.error.error_code, kInvalidParameter);
    EXPECT_EQ(login.error.error_string, "bad ssn");
    EXPECT_EQ(login.gsn, 1234567890123);
    EXPECT_EQ(login.ip, "10.0.0.1");
    EXPECT_EQ(login.port, 7000);
    EXPECT_EQ(error.error_code, kInvalidParameter);

    puc::AnsRandomJoinRoom j;
    j.__set_request_key(4);
    j.__set_result(Result(proto::error::ErrorCode::kSuccess, ""));
    j.__set_category_id(6);
    j.__set_room_id(1ll << 40);
    std::unique_ptr<Answer> ja(Read(2, 8, j, kAnsRandomJoinRoom, &error));
    const AnsRandomJoinRoom& join = dynamic_cast<const AnsRandomJoinRoom&>(*ja);
    EXPECT_EQ(join.room_id, 1ll << 40);
    EXPECT_EQ(join.category_id, 6);
    EXPECT_EQ(error.error_code, kSuccess);

    puc::AnsVersion v;
    v.__set_request_key(1);
    v.__set_result(Result(proto::error::ErrorCode::kInvalidVersion, "old"));
    v.__set_brx_protocol(14);
    v.__set_brx_server(2);
    std::unique_ptr<Answer> va(Read(2, 1, v, kAnsVersion, &error));
    EXPECT_EQ(dynamic_cast<const AnsVersion&>(*va).brx_server, 2);
    EXPECT_EQ(error.error_code, kInvalidVersion);
}

TEST_F(AnswerConversion, NoticesLeaveTheCallersErrorAlone) {
    Error error;
    error.error_code = kRossaWeb;
    error.error_string = "untouched";

    puc::NtfNotice n;
    n.__set_notice_message("maintenance");
    std::unique_ptr<Answer> a(Read(2, 14, n, kNtfNotice, &error));
    EXPECT_EQ(dynamic_cast<const NtfNotice&>(*a).notice_message, "maintenance");

    puc::NtfLeaveRoom leave;
    leave.__set_reason(static_cast<proto::RemoveUserReason::type>(7));
    std::unique_ptr<Answer> l(Read(2, 10, leave, kNtfLeaveRoom, &error));
    EXPECT_EQ(dynamic_cast<const NtfLeaveRoom&>(*l).reason, RemoveUserReason::kInternal);

    puc::NtfLoginComplete done;
    done.__set_is_attached(true);
    proto::UserLocation where;
    where.__set_type(proto::UserLocationType::kRoom);
    where.__set_category_id(3);
    where.__set_room_id(99);
    done.__set_user_location(where);
    done.__set_session_info("sess");
    std::unique_ptr<Answer> d(Read(2, 13, done, kNtfLoginComplete, &error));
    const NtfLoginComplete& complete = dynamic_cast<const NtfLoginComplete&>(*d);
    EXPECT_TRUE(complete.is_attached);
    EXPECT_EQ(complete.user_location.type, kRoom);
    EXPECT_EQ(complete.user_location.room_id, 99);
    EXPECT_EQ(complete.host, brxtest::Impl(client_)->host());
    EXPECT_EQ(complete.session_info, "sess");

    EXPECT_EQ(error.error_code, kRossaWeb);
    EXPECT_EQ(error.error_string, "untouched");
}

TEST_F(AnswerConversion, LobbyRoomAndWebAnswers) {
    Error error;
    plc::AnsCategoryList empty;
    empty.__set_request_key(2);
    empty.__set_result(Result(proto::error::ErrorCode::kDuplicated, "d"));
    std::unique_ptr<Answer> e(Read(4, 1, empty, kAnsCategoryList, &error));
    const AnsCategoryList& list = dynamic_cast<const AnsCategoryList&>(*e);
    EXPECT_EQ(list.category, kLobbyToClient);
    EXPECT_TRUE(list.categories.empty());
    EXPECT_EQ(list.error.error_code, kDuplicated);

    plc::AnsSearchRoom search;
    search.__set_result(Result(proto::error::ErrorCode::kSuccess, ""));
    proto::RoomInfo room;
    room.__set_ssn(1);
    room.__set_room_id(2);
    room.__set_category_id(3);
    room.__set_room_contents_data("data");
    search.__set_room_infos({room, room});
    std::unique_ptr<Answer> s(Read(4, 2, search, kAnsSearchRoom, &error));
    const AnsSearchRoom& rooms = dynamic_cast<const AnsSearchRoom&>(*s);
    ASSERT_EQ(rooms.room_infos.size(), 2u);
    EXPECT_EQ(rooms.room_infos[1].room_contents_data, "data");

    plc::ForwardFromLobbyContents fl;
    fl.__set_contents_message("lobby says");
    std::unique_ptr<Answer> l(Read(4, 4, fl, kForwardFromLobbyContents, &error));
    const ForwardFromLobbyContents& from_lobby = dynamic_cast<const ForwardFromLobbyContents&>(*l);
    EXPECT_EQ(from_lobby.category, kLobbyToClient);
    EXPECT_EQ(from_lobby.error.error_code, kSuccess);
    EXPECT_TRUE(from_lobby.error.error_string.empty());

    prc::ForwardFromRoomContents fr;
    fr.__set_contents_message("room says");
    std::unique_ptr<Answer> r(Read(6, 1, fr, kForwardFromRoomContents, &error));
    EXPECT_EQ(r->category, kRoomToClient);
    EXPECT_EQ(dynamic_cast<const ForwardFromRoomContents&>(*r).contents_message, "room says");

    pwc::AnsRossaBusinessContents web;
    web.__set_request_key(5);
    web.__set_result(Result(proto::error::ErrorCode::kRossaWeb, "w"));
    web.__set_url("/x");
    std::unique_ptr<Answer> w(Read(8, 1, web, kAnsRossaBusinessContents, &error));
    EXPECT_EQ(w->category, kWebGatewayToClient);
    EXPECT_EQ(error.error_code, kRossaWeb);
}

TEST_F(AnswerConversion, ErrorForwardMessageRebuildsTheReturnedRequest) {
    ForwardToRoomContents sent;
    sent.request_key = 5;
    sent.contents_message = "lost";
    std::string envelope_frame;
    BRXConvertUtil::request_serialize_to_buffer(sent, &envelope_frame);
    int32_t server_type = 0;
    std::string inner = Written(envelope_frame).inner(&server_type);

    puc::ErrorForwardMessage s;
    s.__set_result(Result(proto::error::ErrorCode::kInvalidState, "no room"));
    s.__set_server_type(server_type);
    s.__set_enveloped_message(inner);
    Error error;
    std::unique_ptr<Answer> a(Read(2, 4, s, kErrorForwardMessage, &error));
    const ErrorForwardMessage& back = dynamic_cast<const ErrorForwardMessage&>(*a);
    EXPECT_EQ(back.server_type, 2);
    EXPECT_EQ(error.error_code, kInvalidState);
    ASSERT_NE(back.enveloped_request, nullptr);
    const ForwardToRoomContents& rebuilt = dynamic_cast<const ForwardToRoomContents&>(*back.enveloped_request);
    EXPECT_EQ(rebuilt.contents_message, "lost");
    EXPECT_EQ(rebuilt.request_key, 0);

    ReqLogout gateway_request;
    std::string ug_frame;
    BRXConvertUtil::request_serialize_to_buffer(gateway_request, &ug_frame);
    s.__set_enveloped_message(ug_frame.substr(4));  // a category 1 frame is never read back
    std::unique_ptr<Answer> b(Read(2, 4, s, kErrorForwardMessage, &error));
    EXPECT_EQ(dynamic_cast<const ErrorForwardMessage&>(*b).enveloped_request, nullptr);
    s.__set_enveloped_message("\x00\x05");
    std::unique_ptr<Answer> c(Read(2, 4, s, kErrorForwardMessage, &error));
    EXPECT_EQ(dynamic_cast<const ErrorForwardMessage&>(*c).enveloped_request, nullptr);
}

TEST_F(AnswerConversion, UnknownKindIsABareAnswerAndBadBodiesGiveNull) {
    Error error;
    std::unique_ptr<Answer> bare(BRXConvertUtil::answer_deserialize_from_buffer(
        "\x00\x02\x00\x63", static_cast<AnsMessageType>(19), &error, *brxtest::Impl(client_)));
    ASSERT_NE(bare, nullptr);
    EXPECT_EQ(bare->message_type, kNone);
    EXPECT_EQ(bare->category, kUserGatewayToClient);

    // AnsLogin whose gsn arrives as an i32: a required field of another type counts as missing.
    std::string wrong = Unhex("00 02 00 02 08 00 03 00 00 00 01 00");
    EXPECT_EQ(BRXConvertUtil::answer_deserialize_from_buffer(wrong, kAnsLogin, &error, *brxtest::Impl(client_)),
              nullptr);
}

TEST(EnumConverter, ProtocolNumbersToClientNumbers) {
    const std::pair<int, ErrorCode> codes[] = {
        {1, kSuccess},      {2, kInvalidVersion},   {3, kUnknown},     {4, kDuplicated},       {5, kIncorrectServer},
        {6, kInvalidState}, {7, kInvalidParameter}, {8, kRossaWeb},    {9, kRejectByContents}, {10, kErrorAuthContents},
        {1000, kInternal},  {1005, kInternal},      {1011, kInternal}, {0, kInternal},         {42, kInternal},
    };
    for (const auto& c : codes)
        EXPECT_EQ(EnumConverter::error_code(static_cast<proto::error::ErrorCode::type>(c.first)), c.second) << c.first;
    for (int v = 0; v <= 8; ++v) {
        RemoveUserReason expected = (v >= 1 && v <= 6) ? static_cast<RemoveUserReason>(v) : RemoveUserReason::kInternal;
        EXPECT_EQ(EnumConverter::remove_user_reason(static_cast<proto::RemoveUserReason::type>(v)), expected) << v;
    }
    const std::pair<int, UserLocationType> places[] = {{0, kLobby}, {1, kLobby}, {2, kRoom}, {3, kLobby}};
    for (const auto& p : places)
        EXPECT_EQ(EnumConverter::user_location_type(static_cast<proto::UserLocationType::type>(p.first)), p.second);
}

TEST(MessageAssorter, HeadersAndKinds) {
    struct Case {
        int16_t category, type;
        bool is_answer;
        AnsMessageType kind;
    };
    const Case cases[] = {
        {2, 1, true, kAnsVersion},
        {2, 2, true, kAnsLogin},
        {2, 3, true, kAnsLogout},
        {2, 4, true, kErrorForwardMessage},
        {2, 5, false, kNone},
        {2, 6, true, kAnsCreateAndJoinRoom},
        {2, 7, true, kAnsJoinRoom},
        {2, 8, true, kAnsRandomJoinRoom},
        {2, 9, true, kAnsLeaveRoom},
        {2, 10, true, kNtfLeaveRoom},
        {2, 11, true, kNtfLogout},
        {2, 12, false, kNone},
        {2, 13, true, kNtfLoginComplete},
        {2, 14, true, kNtfNotice},
        {2, 15, false, kNone},
        {2, 16, false, kNone},
        {4, 1, true, kAnsCategoryList},
        {4, 2, true, kAnsSearchRoom},
        {4, 3, true, kAnsRoomInfoList},
        {4, 4, true, kForwardFromLobbyContents},
        {4, 5, false, kNone},
        {6, 1, true, kForwardFromRoomContents},
        {6, 2, false, kNone},
        {8, 1, true, kAnsRossaBusinessContents},
    };
    for (const Case& c : cases) {
        AnsMessageType kind = kAnsLogout;
        EXPECT_EQ(MessageAssorter::make_answer_message_type(c.category, c.type, &kind), c.is_answer);
        EXPECT_EQ(kind, c.kind) << c.category << "," << c.type;
        EXPECT_EQ(MessageAssorter::is_public_message(c.category, c.type), c.is_answer);
    }
    AnsMessageType kind = kAnsLogout;
    EXPECT_FALSE(MessageAssorter::make_answer_message_type(1, 1, &kind));
    EXPECT_EQ(kind, kAnsLogout);  // other categories leave the kind alone
    EXPECT_TRUE(MessageAssorter::make_answer_message_type(std::string("\x00\x04\x00\x02", 4), &kind));
    EXPECT_EQ(kind, kAnsSearchRoom);

    EXPECT_TRUE(MessageAssorter::is_ping(std::string("\x00\x02\x00\x05", 4)));
    EXPECT_FALSE(MessageAssorter::is_ping(std::string("\x00\x01\x00\x05", 4)));
    EXPECT_TRUE(MessageAssorter::is_answer_message(std::string("\x00\x08\x00\x01", 4)));
    EXPECT_FALSE(MessageAssorter::is_answer_message(std::string("\x00\x07\x00\x01", 4)));
    int16_t c = 9, t = 9;
    MessageAssorter::make_message_category_and_type(std::string("\x00\x02", 2), &c, &t);  // too short
    EXPECT_EQ(c, 0);
    EXPECT_EQ(t, 0);
    EXPECT_EQ(MessageAssorter::message_category_from_buffer(std::string("\xff\xfe\x00\x01", 4)), -2);

    for (int v = 0; v < 8; ++v)
        EXPECT_EQ(MessageAssorter::convert_to_message_category_from_request(static_cast<MessageCategory>(v)), v + 1);
    EXPECT_EQ(MessageAssorter::convert_to_message_category_from_request(static_cast<MessageCategory>(8)), -1);
    const int16_t types[] = {1, 2, 3, 6, 7, 8, 9, 1, 2, 3, 4, 1, 1};
    for (int v = 0; v < 13; ++v)
        EXPECT_EQ(MessageAssorter::convert_to_message_type_from_request(static_cast<ReqMessageType>(v)), types[v]);
    EXPECT_EQ(MessageAssorter::convert_to_message_type_from_request(static_cast<ReqMessageType>(13)), -1);
}

TEST(BRXConvertUtil, EnvelopeChecks) {
    const std::pair<int, int> good[] = {{1, 3}, {2, 5}, {3, 7}};
    for (auto g : good) EXPECT_TRUE(BRXConvertUtil::check_server_type_with_category(g.first, g.second));
    const std::pair<int, int> bad[] = {{1, 4}, {2, 6}, {3, 8}, {0, 3}, {4, 7}, {1, 5}};
    for (auto b : bad) EXPECT_FALSE(BRXConvertUtil::check_server_type_with_category(b.first, b.second));

    ForwardToRoomContents room;
    room.contents_message = "abc";
    std::string frame;
    BRXConvertUtil::request_serialize_to_buffer(room, &frame);
    EXPECT_TRUE(BRXConvertUtil::is_valid_buffer(frame.substr(4)));
    EXPECT_FALSE(BRXConvertUtil::is_valid_buffer(std::string("\x00\x02\x00\x04", 4)));

    auto envelope = boost::shared_ptr<pcu::ForwardMessage>(new pcu::ForwardMessage);
    int32_t st = 0;
    envelope->enveloped_message = Written(frame).inner(&st);
    envelope->server_type = st;
    int16_t c = 0, t = 0;
    std::string out;
    EXPECT_TRUE(BRXConvertUtil::unwrapping_forward_message(envelope, &c, &t, &out));
    EXPECT_EQ(c, 5);
    EXPECT_EQ(t, 1);
    EXPECT_EQ(out, envelope->enveloped_message);
    envelope->server_type = 1;  // lobby server, room message
    out.clear();
    EXPECT_FALSE(BRXConvertUtil::unwrapping_forward_message(envelope, &c, &t, &out));
    EXPECT_TRUE(out.empty());
}

}  // namespace
