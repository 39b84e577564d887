// Server-to-server structs: the optional fields of BrxWgMessage, maps, 64-bit keys and field layouts.

#include "ThriftBytes.h"
#include "WireStruct.h"

#include "app_to_app_types.h"
#include "presence_to_types.h"
#include "room_manager_to_types.h"
#include "rossa_logic_types.h"
#include "to_presence_types.h"
#include "to_room_manager_types.h"
#include "user_gateway_to_room_types.h"

#include <gtest/gtest.h>

namespace bp = qmo::brx::protocol;
namespace rl = qmo::brx::protocol::rossa_logic;
using apache::thrift::protocol::TProtocolException;
using brxtest::hex;
using brxtest::unhex;
using brxtest::WireStruct;

namespace {

rl::BrxWgMessage wgMessage() {
    rl::BrxWgMessage m;
    m.__set_message_type(rl::MessageType::kContentsLogic);
    m.__set_ssn(9999);
    m.__set_gsn(int64_t{1} << 40);
    m.__set_enveloped_message("env");
    return m;
}

template <class S>
bool readFailsAsInvalidData(const std::string& bytes) {
    S s;
    try {
        brxtest::fromBytes(bytes, s);
    } catch (const TProtocolException& e) {
        return e.getType() == TProtocolException::INVALID_DATA;
    }
    return false;
}

}  // namespace

TEST(ProtocolBrxWgMessage, OptionalFieldsWrittenOnlyWhenSet) {
    struct Case {
        bool status, session;
        std::vector<int16_t> ids;
    };
    const Case cases[] = {
        {false, false, {1, 2, 3, 5}},
        {true, false, {1, 2, 3, 4, 5}},
        {false, true, {1, 2, 3, 5, 6}},
        {true, true, {1, 2, 3, 4, 5, 6}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.status) + std::to_string(c.session));
        rl::BrxWgMessage m = wgMessage();
        EXPECT_FALSE(m.__isset.status);
        EXPECT_FALSE(m.__isset.session_info);
        if (c.status) m.__set_status(rl::UserState::kContentDefine);
        if (c.session) m.__set_session_info("sess");
        std::string bytes = brxtest::toBytes(m);
        EXPECT_EQ(WireStruct::parse(bytes).ids(), c.ids);
        auto back = brxtest::parsed<rl::BrxWgMessage>(bytes);
        EXPECT_EQ(back.__isset.status, c.status);
        EXPECT_EQ(back.__isset.session_info, c.session);
        EXPECT_TRUE(back == m);
    }
    // A set status of 1000 travels as the i32 1000.
    rl::BrxWgMessage m = wgMessage();
    m.__set_status(rl::UserState::kContentDefine);
    EXPECT_EQ(hex(WireStruct::parse(brxtest::toBytes(m)).fields[3].bytes), "08 00 04 00 00 03 e8");
}

TEST(ProtocolBrxWgMessage, ReadingSetsButNeverClearsFlags) {
    rl::BrxWgMessage full = wgMessage();
    full.__set_status(rl::UserState::kInPlay);
    full.__set_session_info("sess");
    WireStruct fields = WireStruct::parse(brxtest::toBytes(full));

    // Without 4 and 6 the read succeeds; into a struct whose status flag is set, flag and value stay.
    WireStruct required = fields;
    required.fields.erase(required.fields.begin() + 5);
    required.fields.erase(required.fields.begin() + 3);
    rl::BrxWgMessage target;
    target.__set_status(rl::UserState::kInLobby);
    brxtest::fromBytes(required.build(), target);
    EXPECT_TRUE(target.__isset.status);
    EXPECT_EQ(target.status, rl::UserState::kInLobby);
    EXPECT_FALSE(target.__isset.session_info);
    EXPECT_EQ(target.enveloped_message, "env");

    // Field 4 arriving as a string is skipped and leaves the flag clear.
    WireStruct wrong = fields;
    wrong.fields[3] = WireStruct::make(11, 4, unhex("00 00 00 01 31"));
    auto skipped = brxtest::parsed<rl::BrxWgMessage>(wrong.build());
    EXPECT_FALSE(skipped.__isset.status);
    EXPECT_TRUE(skipped.__isset.session_info);

    // Without enveloped_message the read fails.
    WireStruct noEnvelope = fields;
    noEnvelope.fields.erase(noEnvelope.fields.begin() + 4);
    EXPECT_TRUE(readFailsAsInvalidData<rl::BrxWgMessage>(noEnvelope.build()));
}

TEST(ProtocolBrxWgMessage, SwapExchangesFlagsWithValues) {
    rl::BrxWgMessage a = wgMessage();
    a.__set_session_info("sess");
    rl::BrxWgMessage b;
    b.__set_status(rl::UserState::kInRoom);
    swap(a, b);
    EXPECT_TRUE(a.__isset.status);
    EXPECT_FALSE(a.__isset.session_info);
    EXPECT_EQ(a.status, rl::UserState::kInRoom);
    EXPECT_FALSE(b.__isset.status);
    EXPECT_TRUE(b.__isset.session_info);
    EXPECT_EQ(b.session_info, "sess");
}

TEST(ProtocolServerStructs, MapsWriteInKeyOrderAndKeepTheLastRepeat) {
    bp::room_manager_to::AnsUserCount counts;
    counts.user_counts = {{2, 20}, {-1, 10}, {10, 100}};
    std::string bytes = brxtest::toBytes(counts);
    EXPECT_NE(hex(bytes).find("0d 00 04 08 08 00 00 00 03 ff ff ff ff 00 00 00 0a 00 00 00 02 00 00 00 14 00 00 00 0a "
                              "00 00 00 64"),
              std::string::npos);
    EXPECT_TRUE(brxtest::parsed<bp::room_manager_to::AnsUserCount>(bytes) == counts);

    // Key 7 twice, values 3 then 5.
    WireStruct fields = WireStruct::parse(bytes);
    fields.fields[3] =
        WireStruct::make(13, 4, unhex("08 08 00 00 00 02 00 00 00 07 00 00 00 03 00 00 00 07 00 00 00 05"));
    auto repeated = brxtest::parsed<bp::room_manager_to::AnsUserCount>(fields.build());
    EXPECT_EQ(repeated.user_counts, (std::map<int32_t, int32_t>{{7, 5}}));

    // String keys in byte order; string values through the string operations (code 11).
    bp::to_room_manager::NtfUpdateSearchData search;
    search.data_string = {{"b", "2"}, {"a", "1"}};
    search.data_integral = {{"z", -5}};
    WireStruct searchFields = WireStruct::parse(brxtest::toBytes(search));
    EXPECT_EQ(hex(searchFields.fields[3].bytes), "0d 00 04 0b 0a 00 00 00 01 00 00 00 01 7a ff ff ff ff ff ff ff fb");
    EXPECT_EQ(hex(searchFields.fields[4].bytes),
              "0d 00 05 0b 0b 00 00 00 02 00 00 00 01 61 00 00 00 01 31 00 00 00 01 62 00 00 00 01 32");
}

TEST(ProtocolServerStructs, ListsKeepOrderRepeatsAndElementCodes) {
    bp::to_room_manager::ReqRoomInfoList list;
    list.__set_request_key(int64_t{1} << 40);
    list.room_ids = {5, 3, 5};
    auto back = brxtest::parsed<bp::to_room_manager::ReqRoomInfoList>(brxtest::toBytes(list));
    EXPECT_EQ(back.room_ids, (std::vector<int64_t>{5, 3, 5}));
    EXPECT_EQ(back.request_key, int64_t{1} << 40);

    bp::room_manager_to::AnsSearchRoom rooms;
    EXPECT_EQ(hex(WireStruct::parse(brxtest::toBytes(rooms)).fields[4].bytes), "0f 00 05 0c 00 00 00 00");
    rooms.room_infos.resize(2);
    rooms.room_infos[1].room_info.__set_room_contents_data(std::string("\0\x01", 2));
    rooms.room_infos[1].tcp_address.__set_ip("10.1.2.3");
    EXPECT_TRUE(brxtest::parsed<bp::room_manager_to::AnsSearchRoom>(brxtest::toBytes(rooms)) == rooms);

    // A count of 0 gives an empty vector whatever element code comes with it.
    WireStruct fields = WireStruct::parse(brxtest::toBytes(rooms));
    fields.fields[4] = WireStruct::make(15, 5, unhex("08 00 00 00 00"));
    EXPECT_TRUE(brxtest::parsed<bp::room_manager_to::AnsSearchRoom>(fields.build()).room_infos.empty());
}

TEST(ProtocolServerStructs, FieldLayouts) {
    // Presence answers lead with the result, room-manager answers with the request key.
    EXPECT_EQ(WireStruct::parse(brxtest::toBytes(bp::presence_to_server::AnsInsertUser())).fields[0].type, 12);
    EXPECT_EQ(WireStruct::parse(brxtest::toBytes(bp::room_manager_to::AnsSearchRoom())).fields[0].type, 10);

    // The room link's ping carries only a time stamp.
    bp::user_gateway_to_room::Ping ping;
    ping.__set_time_stamp(-1);
    EXPECT_EQ(hex(brxtest::toBytes(ping)), "0a 00 01 ff ff ff ff ff ff ff ff 00");
    EXPECT_TRUE(readFailsAsInvalidData<bp::user_gateway_to_room::Ping>(unhex("00")));

    // The room forward read from the lobby's forward layout (field 3 binary) fails.
    EXPECT_TRUE(readFailsAsInvalidData<bp::user_gateway_to_room::ForwardMessage>(
        unhex("08 00 01 00 00 00 01 0a 00 02 00 00 00 00 00 00 00 02 0b 00 03 00 00 00 01 78 00")));

    // An insert request without its gateway address fails although the other fields arrived.
    bp::server_to_presence::ReqInsertUser insert;
    WireStruct fields = WireStruct::parse(brxtest::toBytes(insert));
    fields.fields.pop_back();
    EXPECT_TRUE(readFailsAsInvalidData<bp::server_to_presence::ReqInsertUser>(fields.build()));

    // ObjectId keeps an unnamed type; a channel name arriving as a struct is skipped, then missed.
    EXPECT_EQ(
        brxtest::parsed<bp::app_to_app::ObjectId>(unhex("08 00 01 00 00 00 07 0a 00 02 00 00 00 00 00 00 00 01 00"))
            .type,
        7);
    WireStruct channel = WireStruct::parse(brxtest::toBytes(bp::app_to_app::ForwardToMessagingChannel()));
    channel.fields[2] = WireStruct::make(12, 3, unhex("00"));
    EXPECT_TRUE(readFailsAsInvalidData<bp::app_to_app::ForwardToMessagingChannel>(channel.build()));
}
