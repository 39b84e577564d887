// Categories, message-type numbering, constants and value-to-name tables of every direction.

#include "app_to_app_constants.h"
#include "category_types.h"
#include "client_to_lobby_constants.h"
#include "client_to_room_constants.h"
#include "client_to_user_gateway_constants.h"
#include "client_to_web_gateway_constants.h"
#include "common_constants.h"
#include "error_types.h"
#include "lobby_to_client_constants.h"
#include "lobby_to_user_gateway_constants.h"
#include "presence_to_constants.h"
#include "room_manager_to_constants.h"
#include "room_to_client_constants.h"
#include "room_to_user_gateway_constants.h"
#include "rossa_logic_types.h"
#include "to_presence_constants.h"
#include "to_room_manager_constants.h"
#include "to_user_gateway_constants.h"
#include "to_web_gateway_constants.h"
#include "user_gateway_to_client_constants.h"
#include "user_gateway_to_constants.h"
#include "user_gateway_to_lobby_constants.h"
#include "user_gateway_to_room_constants.h"
#include "web_gateway_to_client_constants.h"
#include "web_gateway_to_constants.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <map>
#include <string>
#include <vector>

namespace bp = qmo::brx::protocol;

namespace {

using NameMap = std::map<int, const char*>;

// Expects exactly these value-name pairs.
void expectTable(const NameMap& map, const std::vector<std::pair<int, std::string>>& expected) {
    std::vector<std::pair<int, std::string>> actual;
    for (const auto& entry : map) actual.emplace_back(entry.first, entry.second);
    EXPECT_EQ(actual, expected);
}

// Expects the names numbered 1, 2, 3 ...
void expectNumbered(const NameMap& map, const std::vector<std::string>& names) {
    std::vector<std::pair<int, std::string>> expected;
    for (size_t i = 0; i < names.size(); ++i) expected.emplace_back(static_cast<int>(i + 1), names[i]);
    expectTable(map, expected);
}

struct Direction {
    const char* name;
    int constant;                        // category member of the direction's constants instance
    int category;                        // its MessageCategory value
    const char* categoryName;            // the MessageCategory enumerator
    const NameMap* types;                // its _MessageType_VALUES_TO_NAMES
    std::vector<std::string> typeNames;  // numbered from 1
};

}  // namespace

TEST(ProtocolDirections, CategoryConstantsAndMessageTypes) {
    const std::vector<Direction> directions = {
        {"client_to_user_gateway",
         bp::client_to_user_gateway::g_client_to_user_gateway_constants.category,
         bp::MessageCategory::kClientToUserGateway,
         "kClientToUserGateway",
         &bp::client_to_user_gateway::_MessageType_VALUES_TO_NAMES,
         {"kReqVersion", "kReqLogin", "kReqLogout", "kForwardMessage", "kPong", "kReqCreateAndJoinRoom", "kReqJoinRoom",
          "kReqRandomJoinRoom", "kReqLeaveRoom", "kPing"}},
        {"user_gateway_to_client",
         bp::user_gateway_to_client::g_user_gateway_to_client_constants.category,
         bp::MessageCategory::kUserGatewayToClient,
         "kUserGatewayToClient",
         &bp::user_gateway_to_client::_MessageType_VALUES_TO_NAMES,
         {"kAnsVersion", "kAnsLogin", "kAnsLogout", "kErrorForwardMessage", "kPing", "kAnsCreateAndJoinRoom",
          "kAnsJoinRoom", "kAnsRandomJoinRoom", "kAnsLeaveRoom", "kNtfLeaveRoom", "kNtfLogout", "kForwardMessage",
          "kNtfLoginComplete", "kNtfNotice", "kNtfClientNetLibConfig", "kPong"}},
        {"client_to_lobby",
         bp::client_to_lobby::g_client_to_lobby_constants.category,
         bp::MessageCategory::kClientToLobby,
         "kClientToLobby",
         &bp::client_to_lobby::_MessageType_VALUES_TO_NAMES,
         {"kReqCategoryList", "kReqSearchRoom", "kReqRoomInfoList", "kForwardToLobbyContents"}},
        {"lobby_to_client",
         bp::lobby_to_client::g_lobby_to_client_constants.category,
         bp::MessageCategory::kLobbyToClient,
         "kLobbyToClient",
         &bp::lobby_to_client::_MessageType_VALUES_TO_NAMES,
         {"kAnsCategoryList", "kAnsSearchRoom", "kAnsRoomInfoList", "kForwardFromLobbyContents"}},
        {"client_to_room",
         bp::client_to_room::g_client_to_room_constants.category,
         bp::MessageCategory::kClientToRoom,
         "kClientToRoom",
         &bp::client_to_room::_MessageType_VALUES_TO_NAMES,
         {"kForwardToRoomContents"}},
        {"room_to_client",
         bp::room_to_client::g_room_to_client_constants.category,
         bp::MessageCategory::kRoomToClient,
         "kRoomToClient",
         &bp::room_to_client::_MessageType_VALUES_TO_NAMES,
         {"kForwardFromRoomContents"}},
        {"client_to_web_gateway",
         bp::client_to_web_gateway::g_client_to_web_gateway_constants.category,
         bp::MessageCategory::kClientToWebGateway,
         "kClientToWebGateway",
         &bp::client_to_web_gateway::_MessageType_VALUES_TO_NAMES,
         {"kReqRossaBusinessContents"}},
        {"web_gateway_to_client",
         bp::web_gateway_to_client::g_web_gateway_to_client_constants.category,
         bp::MessageCategory::kWebGatewayToClient,
         "kWebGatewayToClient",
         &bp::web_gateway_to_client::_MessageType_VALUES_TO_NAMES,
         {"kAnsRossaBusinessContents"}},
        {"user_gateway_to_room",
         bp::user_gateway_to_room::g_user_gateway_to_room_constants.kCategory,
         bp::MessageCategory::kUserGatewayToRoom,
         "kUserGatewayToRoom",
         &bp::user_gateway_to_room::_MessageType_VALUES_TO_NAMES,
         {"kReqCreateRoom", "kReqJoinRoom", "kReqLeaveRoom", "kForwardMessage", "kReqAttached", "kReqDetached",
          "kReqUserState", "kPing", "kPong"}},
        {"room_to_user_gateway",
         bp::room_to_user_gateway::g_room_to_user_gateway_constants.kCategory,
         bp::MessageCategory::kRoomToUserGateway,
         "kRoomToUserGateway",
         &bp::room_to_user_gateway::_MessageType_VALUES_TO_NAMES,
         {"kAnsCreateRoom", "kAnsJoinRoom", "kAnsLeaveRoom", "kForwardToClient", "kNtfLeaveRoom", "kNtfLogout",
          "kAnsAttached", "kAnsDetached", "kAnsUserState", "kPing", "kPong"}},
        {"user_gateway_to_lobby",
         bp::user_gateway_to_lobby::g_user_gateway_to_lobby_constants.kCategory,
         bp::MessageCategory::kUserGatewayToLobby,
         "kUserGatewayToLobby",
         &bp::user_gateway_to_lobby::_MessageType_VALUES_TO_NAMES,
         {"kReqEnterLobby", "kReqLeaveLobby", "kReqEnterRoomNotify", "kReqLeaveRoomNotify", "kReqRoomCreateInfo",
          "kReqSearchRoom", "kReqRoomLocation", "kForwardMessage"}},
        {"lobby_to_user_gateway",
         bp::lobby_to_user_gateway::g_lobby_to_user_gateway_constants.kCategory,
         bp::MessageCategory::kLobbyToUserGateway,
         "kLobbyToUserGateway",
         &bp::lobby_to_user_gateway::_MessageType_VALUES_TO_NAMES,
         {"kAnsEnterLobby", "kAnsLeaveLobby", "kAnsEnterRoomNotify", "kAnsLeaveRoomNotify", "kAnsRoomCreateInfo",
          "kAnsSearchRoom", "kAnsRoomLocation", "kForwardToClient", "kNtfLogout"}},
        {"to_web_gateway",
         bp::to_web_gateway::g_to_web_gateway_constants.kCategory,
         bp::MessageCategory::kToWebGateway,
         "kToWebGateway",
         &bp::to_web_gateway::_MessageType_VALUES_TO_NAMES,
         {"kReqRossaBusinessLogic", "kForwardMessage"}},
        {"web_gateway_to",
         bp::web_gateway_to::g_web_gateway_to_constants.kCategory,
         bp::MessageCategory::kWebGatewayTo,
         "kWebGatewayTo",
         &bp::web_gateway_to::_MessageType_VALUES_TO_NAMES,
         {"kAnsRossaBusinessLogic"}},
        {"server_to_presence",
         bp::server_to_presence::g_to_presence_constants.kCategory,
         bp::MessageCategory::kToPresence,
         "kToPresence",
         &bp::server_to_presence::_MessageType_VALUES_TO_NAMES,
         {"kReqInsertUser", "kReqDeleteUser", "kReqSelectUser"}},
        {"presence_to_server",
         bp::presence_to_server::g_presence_to_constants.kCategory,
         bp::MessageCategory::kPresenceTo,
         "kPresenceTo",
         &bp::presence_to_server::_MessageType_VALUES_TO_NAMES,
         {"kAnsInsertUser", "kAnsDeleteUser", "kAnsSelectUser"}},
        {"to_room_manager",
         bp::to_room_manager::g_to_room_manager_constants.kCategory,
         bp::MessageCategory::kToRoomManager,
         "kToRoomManager",
         &bp::to_room_manager::_MessageType_VALUES_TO_NAMES,
         {"kNtfUpdateRoomInfo", "kNtfUpdateRoomContentsData", "kNtfUpdateSearchData", "kNtfInsertRoom",
          "kNtfDeleteRoom", "kNtfRegisterRoomServer", "kReqSearchRoom", "kReqRoomInfoList", "kReqRoomCreateInfo",
          "kReqUserCount"}},
        {"room_manager_to",
         bp::room_manager_to::g_room_manager_to_constants.kCategory,
         bp::MessageCategory::kRoomManagerTo,
         "kRoomManagerTo",
         &bp::room_manager_to::_MessageType_VALUES_TO_NAMES,
         {"kAnsSearchRoom", "kAnsRoomInfoList", "kAnsRoomCreateInfo", "kNtfRoomManagerServerStart", "kAnsUserCount"}},
        {"to_user_gateway",
         bp::to_user_gateway::g_to_user_gateway_constants.kCategory,
         bp::MessageCategory::kToUserGateway,
         "kToUserGateway",
         &bp::to_user_gateway::_MessageType_VALUES_TO_NAMES,
         {"kReqUserState", "kForwardToClient", "kReqDisconnectUser"}},
        {"user_gateway_to",
         bp::user_gateway_to::g_user_gateway_to_constants.kCategory,
         bp::MessageCategory::kUserGatewayTo,
         "kUserGatewayTo",
         &bp::user_gateway_to::_MessageType_VALUES_TO_NAMES,
         {"kAnsUserState", "kAnsDisconnectUser"}},
        {"app_to_app",
         bp::app_to_app::g_app_to_app_constants.kCategory,
         bp::MessageCategory::kAppToApp,
         "kAppToApp",
         &bp::app_to_app::_MessageType_VALUES_TO_NAMES,
         {"kForwardToObject", "kForwardToMessagingChannel"}},
    };

    std::vector<std::pair<int, std::string>> categories;
    for (const Direction& d : directions) {
        SCOPED_TRACE(d.name);
        EXPECT_EQ(d.constant, d.category);
        categories.emplace_back(d.category, d.categoryName);
        expectNumbered(*d.types, d.typeNames);
    }
    // The directions above are exactly the categories, 1 to 8 and 100 to 112: the numbers on the wire, written
    // out here so that a wrong number in both the constants and the enum cannot pass.
    expectTable(bp::_MessageCategory_VALUES_TO_NAMES, categories);
    expectTable(bp::_MessageCategory_VALUES_TO_NAMES,
                {{1, "kClientToUserGateway"}, {2, "kUserGatewayToClient"},  {3, "kClientToLobby"},
                 {4, "kLobbyToClient"},       {5, "kClientToRoom"},         {6, "kRoomToClient"},
                 {7, "kClientToWebGateway"},  {8, "kWebGatewayToClient"},   {100, "kUserGatewayToRoom"},
                 {101, "kRoomToUserGateway"}, {102, "kUserGatewayToLobby"}, {103, "kLobbyToUserGateway"},
                 {104, "kToWebGateway"},      {105, "kWebGatewayTo"},       {106, "kToPresence"},
                 {107, "kPresenceTo"},        {108, "kToRoomManager"},      {109, "kRoomManagerTo"},
                 {110, "kToUserGateway"},     {111, "kUserGatewayTo"},      {112, "kAppToApp"}});

    // rossa_logic names the kinds of BrxWgMessage, not frames.
    expectNumbered(bp::rossa_logic::_MessageType_VALUES_TO_NAMES, {"kAdmin", "kContentsLogic"});
}

TEST(ProtocolDirections, SharedEnumTables) {
    expectTable(bp::error::_ErrorCode_VALUES_TO_NAMES, {{1, "kSuccess"},
                                                        {2, "kInvalidVersion"},
                                                        {3, "kUnknown"},
                                                        {4, "kDuplicated"},
                                                        {5, "kIncorrectServer"},
                                                        {6, "kInvalidState"},
                                                        {7, "kInvalidParameter"},
                                                        {8, "kRossaWeb"},
                                                        {9, "kRejectByContents"},
                                                        {10, "kErrorAuthContents"},
                                                        {1000, "kInternal"},
                                                        {1001, "kNoExistUser"},
                                                        {1002, "kErrorInvalidState"},
                                                        {1003, "kErrorInvalidParam"},
                                                        {1004, "kParse"},
                                                        {1005, "kSearchInvalidVersion"},
                                                        {1006, "kAlreadyExist"},
                                                        {1007, "kNotExist"},
                                                        {1008, "kUnkownSsn"},
                                                        {1009, "kErrorExistInLobby"},
                                                        {1010, "kErrorNotExistInLobby"},
                                                        {1011, "kErrorExistInRoom"}});
    expectTable(bp::_RemoveUserReason_VALUES_TO_NAMES, {{0, "kInternal"},
                                                        {1, "kSerializeFail"},
                                                        {2, "kReconnectTimeout"},
                                                        {3, "kFromUser"},
                                                        {4, "kFromRoomContents"},
                                                        {5, "kByPurgeRoom"},
                                                        {6, "kDuplicated"}});
    expectTable(bp::_UserLocationType_VALUES_TO_NAMES, {{1, "kLobby"}, {2, "kRoom"}});
    expectTable(bp::rossa_logic::_UserState_VALUES_TO_NAMES,
                {{0, "kUnknown"}, {1, "kInLobby"}, {2, "kInRoom"}, {3, "kInPlay"}, {1000, "kContentDefine"}});
    expectTable(bp::app_to_app::_ObjectType_VALUES_TO_NAMES,
                {{0, "kInvalid"}, {1, "kUser"}, {2, "kRoom"}, {3, "kDiy"}, {4, "kMax"}});
}

TEST(ProtocolDirections, CommonConstantsInOrder) {
    const bp::commonConstants& c = bp::g_common_constants;
    struct Member {
        const char* name;
        size_t offset;
        int32_t value;
        int32_t expected;
    };
    const Member members[] = {
        {"brx_protocol_version", offsetof(bp::commonConstants, brx_protocol_version), c.brx_protocol_version, 14},
        {"common_constant_1", offsetof(bp::commonConstants, common_constant_1), c.common_constant_1, -1},
        {"server_type_lobby", offsetof(bp::commonConstants, server_type_lobby), c.server_type_lobby, 1},
        {"server_type_room", offsetof(bp::commonConstants, server_type_room), c.server_type_room, 2},
        {"server_type_web_gateway", offsetof(bp::commonConstants, server_type_web_gateway), c.server_type_web_gateway,
         3},
        {"common_constant_5", offsetof(bp::commonConstants, common_constant_5), c.common_constant_5, 100},
        {"common_constant_6", offsetof(bp::commonConstants, common_constant_6), c.common_constant_6, 10},
        {"common_constant_7", offsetof(bp::commonConstants, common_constant_7), c.common_constant_7, 0},
    };
    EXPECT_EQ(sizeof(bp::commonConstants), sizeof(members) / sizeof(members[0]) * sizeof(int32_t));
    for (size_t i = 0; i < sizeof(members) / sizeof(members[0]); ++i) {
        SCOPED_TRACE(members[i].name);
        EXPECT_EQ(members[i].value, members[i].expected);
        EXPECT_EQ(members[i].offset, i * sizeof(int32_t));  // declared in this order
    }
}
