// Frames as the serializer writes and reads them, byte for byte.
#include <gtest/gtest.h>

#include "ClientTestSupport.h"
#include "client_to_lobby_types.h"
#include "client_to_room_types.h"
#include "client_to_user_gateway_types.h"
#include "impl/Serializer.h"
#include "lobby_to_client_types.h"
#include "user_gateway_to_client_types.h"

namespace {

using brxtest::Hex;
using brxtest::Unhex;
using qmo::brx::client::Serializer;
namespace pcu = qmo::brx::protocol::client_to_user_gateway;
namespace puc = qmo::brx::protocol::user_gateway_to_client;
namespace pcr = qmo::brx::protocol::client_to_room;
namespace pcl = qmo::brx::protocol::client_to_lobby;
namespace plc = qmo::brx::protocol::lobby_to_client;

TEST(Serializer, WritesTheByteExactFramesOfTheProtocol) {
    pcu::ReqLogout logout;
    logout.__set_request_key(7);
    std::string out;
    ASSERT_TRUE(Serializer::serialize(logout, 1, 3, &out));
    EXPECT_EQ(Hex(out), Hex(Unhex("00 00 00 0c 00 01 00 03 08 00 01 00 00 00 07 00")));

    pcr::ForwardToRoomContents room;
    room.__set_contents_message("abc");
    std::string inner;
    ASSERT_TRUE(Serializer::serialize(room, 5, 1, &inner));
    EXPECT_EQ(Hex(inner), Hex(Unhex("00 05 00 01 0b 00 01 00 00 00 03 61 62 63 00")));

    pcu::ForwardMessage envelope;
    envelope.__set_server_type(2);
    envelope.__set_enveloped_message(inner);
    std::string frame;
    ASSERT_TRUE(Serializer::serialize(envelope, 1, 4, &frame));
    EXPECT_EQ(Hex(frame), Hex(Unhex("00 00 00 22 00 01 00 04 08 00 01 00 00 00 02 0B 00 02 00 00 00 0F 00 05 00 01 "
                                    "0B 00 01 00 00 00 03 61 62 63 00 00")));
    EXPECT_EQ(frame.size(), 38u);
}

TEST(Serializer, OnlyCategoryOneCarriesALengthWordAndOutputIsAppended) {
    pcu::ReqLogout logout;
    logout.__set_request_key(1);
    for (int16_t category : {2, 3, 5, 7, 257, -255}) {
        std::string out;
        Serializer::serialize(logout, category, 3, &out);
        EXPECT_EQ(out.size(), 12u) << category;  // category, type, body
        EXPECT_EQ(static_cast<int16_t>((static_cast<uint8_t>(out[0]) << 8) | static_cast<uint8_t>(out[1])), category);
    }
    std::string out = "prefix";
    Serializer::serialize(logout, 1, 3, &out);
    ASSERT_EQ(out.size(), 6u + 16u);
    EXPECT_EQ(out.substr(0, 6), "prefix");
    EXPECT_EQ(Hex(out.substr(6, 4)), "00 00 00 0c");
}

TEST(Serializer, ReadsSkippingTheHeaderAndIgnoringTrailingBytes) {
    puc::NtfNotice notice;
    notice.__set_notice_message("hello");
    std::string frame;
    Serializer::serialize(notice, 2, 14, &frame);
    frame[0] = '\x7f';  // category and type are not looked at
    frame[3] = '\x55';
    frame += "trailing garbage";
    boost::shared_ptr<puc::NtfNotice> read;
    ASSERT_TRUE(Serializer::deserialize(frame, read));
    EXPECT_EQ(read->notice_message, "hello");
}

TEST(Serializer, BadInputGivesFalseNeverAnException) {
    struct Case {
        const char* name;
        std::string frame;
    };
    const Case cases[] = {
        {"shorter than the header", Unhex("00 02 00")},
        {"empty body", Unhex("00 02 00 0e")},
        {"body ends early", Unhex("00 02 00 0e 0b 00 01 00 00 00 09 61 62")},
        {"negative string length", Unhex("00 02 00 0e 0b 00 01 ff ff ff ff 00")},
        {"required field missing", Unhex("00 02 00 0e 00")},
        {"known id, wrong type", Unhex("00 02 00 0e 08 00 01 00 00 00 05 00")},
        {"field type outside the protocol", Unhex("00 02 00 0e 15 00 01 00 00 00 05 00")},
        {"unknown field of a type outside the protocol", Unhex("00 02 00 0e 7f 00 09 00")},
    };
    for (const Case& c : cases) {
        boost::shared_ptr<puc::NtfNotice> read;
        EXPECT_FALSE(Serializer::deserialize(c.frame, read)) << c.name;
    }
    boost::shared_ptr<puc::NtfNotice> none;
    EXPECT_FALSE(Serializer::deserialize(nullptr, 8, none));
}

// A list header may announce any count; the reader must not size its vector beyond what the frame could
// hold (every element takes at least one byte).
TEST(Serializer, AnnouncedListCountIsBoundedByTheFrame) {
    const std::string huge_list = Unhex(
        "00 04 00 01"                                            // category 4, type 1
        "08 00 01 00 00 00 01"                                   // request_key 1
        "0c 00 02 08 00 01 00 00 00 01 0b 00 02 00 00 00 00 00"  // result
        "0f 00 03 0c 7f ff ff ff"                                // categories: 2^31 - 1 structs announced
        "00");
    boost::shared_ptr<plc::AnsCategoryList> read;
    EXPECT_FALSE(Serializer::deserialize(huge_list, read));

    // 1,048,576 i64 announced in a 20-byte frame.
    const std::string many_i64 = Unhex("00 03 00 03 08 00 01 00 00 00 01 0f 00 02 0a 00 10 00 00 00");
    boost::shared_ptr<pcl::ReqRoomInfoList> rooms;
    EXPECT_FALSE(Serializer::deserialize(many_i64, rooms));
}

TEST(Serializer, RoundTripsEveryFieldKind) {
    plc::AnsCategoryList list;
    list.__set_request_key(-3);
    qmo::brx::protocol::error::Error e;
    e.__set_error_code(static_cast<qmo::brx::protocol::error::ErrorCode::type>(42));  // kept as it stands
    e.__set_error_string(std::string("\x00\xff", 2));
    list.__set_result(e);
    plc::CategoryInfo c;
    c.__set_category_id(9);
    c.__set_title("t");
    c.__set_max_user_count(3);
    c.__set_current_user_count(1);
    list.__set_categories({c, c});
    std::string frame;
    Serializer::serialize(list, 4, 1, &frame);
    boost::shared_ptr<plc::AnsCategoryList> read;
    ASSERT_TRUE(Serializer::deserialize(frame, read));
    EXPECT_EQ(*read, list);
    EXPECT_EQ(static_cast<int>(read->result.error_code), 42);
}

}  // namespace
