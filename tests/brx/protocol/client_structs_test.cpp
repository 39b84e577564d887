// Byte-exact forms of the client-facing structs and frames, and how their reading treats odd input.

#include "ThriftBytes.h"
#include "WireStruct.h"

#include "category_types.h"
#include "client_to_lobby_types.h"
#include "client_to_room_types.h"
#include "client_to_user_gateway_types.h"
#include "common_constants.h"
#include "common_types.h"
#include "error_types.h"
#include "lobby_to_client_types.h"
#include "user_gateway_to_client_types.h"

#include <gtest/gtest.h>

namespace bp = qmo::brx::protocol;
using apache::thrift::protocol::TProtocolException;
using brxtest::hex;
using brxtest::unhex;

namespace {

template <class S>
TProtocolException::TProtocolExceptionType readFailure(const std::string& bytes, S& s, uint32_t* left = nullptr) {
    try {
        brxtest::fromBytes(bytes, s, left);
    } catch (const TProtocolException& e) {
        return e.getType();
    }
    return TProtocolException::UNKNOWN;  // no failure
}

}  // namespace

TEST(ProtocolGoldenFrames, LogoutAndForwardedRoomContents) {
    bp::client_to_user_gateway::ReqLogout logout;
    logout.__set_request_key(7);
    EXPECT_EQ(hex(brxtest::frame(bp::MessageCategory::kClientToUserGateway,
                                 bp::client_to_user_gateway::MessageType::kReqLogout, brxtest::toBytes(logout))),
              "00 00 00 0c 00 01 00 03 08 00 01 00 00 00 07 00");

    bp::client_to_room::ForwardToRoomContents contents;
    contents.__set_contents_message("abc");
    std::string inner =
        brxtest::frame(bp::MessageCategory::kClientToRoom, bp::client_to_room::MessageType::kForwardToRoomContents,
                       brxtest::toBytes(contents));
    EXPECT_EQ(hex(inner), "00 05 00 01 0b 00 01 00 00 00 03 61 62 63 00");

    bp::client_to_user_gateway::ForwardMessage envelope;
    envelope.__set_server_type(bp::g_common_constants.server_type_room);
    envelope.__set_enveloped_message(inner);
    std::string outer =
        brxtest::frame(bp::MessageCategory::kClientToUserGateway,
                       bp::client_to_user_gateway::MessageType::kForwardMessage, brxtest::toBytes(envelope));
    EXPECT_EQ(
        hex(outer),
        "00 00 00 22 00 01 00 04 08 00 01 00 00 00 02 0b 00 02 00 00 00 0f 00 05 00 01 0b 00 01 00 00 00 03 61 62 "
        "63 00 00");

    // The envelope's inner frame reads back as the room message.
    auto back = brxtest::parsed<bp::client_to_user_gateway::ForwardMessage>(outer.substr(8));
    auto room = brxtest::parsed<bp::client_to_room::ForwardToRoomContents>(back.enveloped_message.substr(4));
    EXPECT_EQ(room.contents_message, "abc");
}

TEST(ProtocolClientStructs, DefaultsAndKeepAliveForms) {
    // brx_protocol starts at the protocol version; everything else at 0.
    bp::client_to_user_gateway::ReqVersion version;
    EXPECT_EQ(hex(brxtest::toBytes(version)),
              "08 00 01 00 00 00 00 08 00 02 00 00 00 00 08 00 03 00 00 00 0e 08 00 04 00 00 00 00 "
              "08 00 05 00 00 00 00 08 00 06 00 00 00 00 00");

    // A fresh Error writes code 0 (no named value) and an empty text.
    EXPECT_EQ(hex(brxtest::toBytes(bp::error::Error())), "08 00 01 00 00 00 00 0b 00 02 00 00 00 00 00");

    // The client's ping is a Pong written with type 10; its bytes are those of a Ping with the same values.
    bp::client_to_user_gateway::Pong pong;
    pong.__set_request_key(0);
    pong.__set_time_stamp(1700000000);
    bp::client_to_user_gateway::Ping ping;
    ping.__set_time_stamp(1700000000);
    EXPECT_EQ(brxtest::frame(1, bp::client_to_user_gateway::MessageType::kPing, brxtest::toBytes(pong)),
              brxtest::frame(1, 10, brxtest::toBytes(ping)));
    EXPECT_EQ(hex(brxtest::toBytes(pong)), "08 00 01 00 00 00 00 0a 00 02 00 00 00 00 65 53 f1 00 00");

    // An empty list of i64 keeps its element type code (10) with count 0.
    bp::client_to_lobby::ReqRoomInfoList list;
    list.__set_request_key(3);
    EXPECT_EQ(hex(brxtest::toBytes(list)), "08 00 01 00 00 00 03 0f 00 02 0a 00 00 00 00 00");
    list.__set_room_ids({5, -1});
    EXPECT_EQ(hex(brxtest::toBytes(list)),
              "08 00 01 00 00 00 03 0f 00 02 0a 00 00 00 02 00 00 00 00 00 00 00 05 ff ff ff ff ff ff ff ff 00");
}

TEST(ProtocolClientStructs, ListsOfStructsReadInPlace) {
    bp::lobby_to_client::AnsCategoryList answer;
    answer.__set_request_key(4);
    answer.result.__set_error_code(bp::error::ErrorCode::kSuccess);
    bp::lobby_to_client::CategoryInfo info;
    info.__set_category_id(2);
    info.__set_title("lobby");
    info.__set_max_user_count(500);
    info.__set_current_user_count(17);
    answer.categories = {info, info};
    answer.categories[1].__set_title(std::string("\0\xc3", 2));
    std::string bytes = brxtest::toBytes(answer);
    EXPECT_NE(hex(bytes).find("0f 00 03 0c 00 00 00 02"), std::string::npos);  // list of structs: code 12
    auto back = brxtest::parsed<bp::lobby_to_client::AnsCategoryList>(bytes);
    EXPECT_TRUE(back == answer);
    EXPECT_EQ(back.categories[1].title, std::string("\0\xc3", 2));

    // An empty list reads as no categories; a missing list fails the answer.
    answer.categories.clear();
    EXPECT_TRUE(brxtest::parsed<bp::lobby_to_client::AnsCategoryList>(brxtest::toBytes(answer)).categories.empty());
    brxtest::WireStruct noList = brxtest::WireStruct::parse(brxtest::toBytes(answer));
    noList.fields.pop_back();
    bp::lobby_to_client::AnsCategoryList failed;
    EXPECT_EQ(readFailure(noList.build(), failed), TProtocolException::INVALID_DATA);
}

TEST(ProtocolClientStructs, FailedReadConsumesTheStructAndKeepsWhatArrived) {
    bp::user_gateway_to_client::AnsLogin login;
    login.__set_request_key(9);
    login.result.__set_error_code(bp::error::ErrorCode::kUnkownSsn);
    login.__set_gsn(int64_t{1} << 40);
    login.__set_ip("10.0.0.2");
    login.__set_port(7000);
    login.__set_contents_result("ok");
    brxtest::WireStruct fields = brxtest::WireStruct::parse(brxtest::toBytes(login));

    // An unknown id 9 is skipped.
    brxtest::WireStruct extra = fields;
    extra.fields.insert(extra.fields.begin() + 2, brxtest::WireStruct::make(11, 9, unhex("00 00 00 02 68 69")));
    EXPECT_TRUE(brxtest::parsed<bp::user_gateway_to_client::AnsLogin>(extra.build()) == login);

    // gsn sent as i32: skipped, then the missing gsn fails the read after the whole struct was consumed,
    // bytes that follow the struct untouched; the fields read before and after keep their values.
    brxtest::WireStruct wrong = fields;
    wrong.fields[2] = brxtest::WireStruct::make(8, 3, unhex("00 00 00 05"));
    bp::user_gateway_to_client::AnsLogin partial;
    uint32_t left = 0;
    EXPECT_EQ(readFailure(wrong.build() + "tail", partial, &left), TProtocolException::INVALID_DATA);
    EXPECT_EQ(left, 4u);
    EXPECT_EQ(partial.request_key, 9);
    EXPECT_EQ(partial.gsn, 0);
    EXPECT_EQ(partial.contents_result, "ok");
    EXPECT_EQ(partial.result.error_code, bp::error::ErrorCode::kUnkownSsn);

    // A nested struct missing a required field fails the outer read.
    bp::user_gateway_to_client::NtfLoginComplete complete;
    complete.__set_is_attached(true);
    complete.user_location.__set_type(bp::UserLocationType::kRoom);
    complete.user_location.__set_category_id(3);
    complete.user_location.__set_room_id(77);
    std::string ok = brxtest::toBytes(complete);
    EXPECT_TRUE(brxtest::parsed<bp::user_gateway_to_client::NtfLoginComplete>(ok) == complete);
    brxtest::WireStruct outer = brxtest::WireStruct::parse(ok);
    brxtest::WireStruct location = brxtest::WireStruct::parse(outer.fields[1].bytes.substr(3));
    location.fields.pop_back();  // room_id
    outer.fields[1] = brxtest::WireStruct::make(12, 2, location.build());
    bp::user_gateway_to_client::NtfLoginComplete broken;
    EXPECT_EQ(readFailure(outer.build(), broken), TProtocolException::INVALID_DATA);
}

TEST(ProtocolClientStructs, EnumFieldsKeepUnnamedValues) {
    bp::user_gateway_to_client::NtfLogout logout;
    logout.__set_reason(static_cast<bp::RemoveUserReason::type>(42));
    auto back = brxtest::parsed<bp::user_gateway_to_client::NtfLogout>(brxtest::toBytes(logout));
    EXPECT_EQ(static_cast<int32_t>(back.reason), 42);

    // Any 32-bit value: the enums have a fixed 32-bit underlying type.
    bp::user_gateway_to_client::AnsLogout answer;
    for (int32_t code : {42, -7, 5000, INT32_MAX, INT32_MIN}) {
        answer.result.__set_error_code(static_cast<bp::error::ErrorCode::type>(code));
        auto read = brxtest::parsed<bp::user_gateway_to_client::AnsLogout>(brxtest::toBytes(answer));
        EXPECT_EQ(static_cast<int32_t>(read.result.error_code), code);
    }
    static_assert(sizeof(bp::error::ErrorCode::type) == 4, "32-bit enums");
}

TEST(ProtocolClientStructs, SwapExchangesListsWithoutCopying) {
    bp::client_to_lobby::ReqRoomInfoList a, b;
    a.__set_request_key(1);
    a.room_ids = {1, 2, 3};
    b.__set_request_key(2);
    const int64_t* storage = a.room_ids.data();
    swap(a, b);
    EXPECT_EQ(a.request_key, 2);
    EXPECT_TRUE(a.room_ids.empty());
    EXPECT_EQ(b.request_key, 1);
    EXPECT_EQ(b.room_ids.data(), storage);
}

// Reading from a peer: the container and string limits of the protocol bound what a read allocates.
// An announced count or length beyond the bytes present fails before any element is made.
TEST(ProtocolClientStructs, PeerInputBoundedByProtocolLimits) {
    using apache::thrift::protocol::TBinaryProtocol;
    using apache::thrift::transport::TMemoryBuffer;
    // AnsSearchRoom announcing 2^31 - 1 rooms in a 33-byte body.
    std::string hugeList =
        unhex("08 00 01 00 00 00 01 0c 00 02 08 00 01 00 00 00 01 0b 00 02 00 00 00 00 00 0f 00 03 0c 7f ff ff ff");
    std::string hugeText = unhex("0b 00 01 7f ff ff ff 61");
    auto read = [](const std::string& bytes, auto& s) {
        auto buffer = std::make_shared<TMemoryBuffer>(reinterpret_cast<uint8_t*>(const_cast<char*>(bytes.data())),
                                                      static_cast<uint32_t>(bytes.size()));
        int32_t limit = static_cast<int32_t>(bytes.size());
        TBinaryProtocol protocol(buffer, limit, limit, false, true);  // string and container limits
        try {
            s.read(&protocol);
        } catch (const TProtocolException& e) {
            return e.getType();
        }
        return TProtocolException::UNKNOWN;
    };
    bp::lobby_to_client::AnsSearchRoom rooms;
    EXPECT_EQ(read(hugeList, rooms), TProtocolException::SIZE_LIMIT);
    EXPECT_TRUE(rooms.room_infos.empty());
    bp::user_gateway_to_client::NtfNotice notice;
    EXPECT_EQ(read(hugeText, notice), TProtocolException::SIZE_LIMIT);
}
