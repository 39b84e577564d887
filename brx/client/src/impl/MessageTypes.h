// The client's own numbering of the realtime protocol (categories, kinds, codes, reasons, location types) and
// the small value types that messages carry. Client enums count from 0; the conversion to and from the
// protocol's numbers lives in EnumConverter and MessageAssorter.
#pragma once

#include <cstdint>
#include <string>

namespace qmo {
namespace brx {
namespace client {

// Direction of a message; the protocol category is always this value plus one.
enum MessageCategory : int32_t {
    kClientToUserGateway = 0,
    kUserGatewayToClient = 1,
    kClientToLobby = 2,
    kLobbyToClient = 3,
    kClientToRoom = 4,
    kRoomToClient = 5,
    kClientToWebGateway = 6,
    kWebGatewayToClient = 7,
};

enum ReqMessageType : int32_t {
    kReqVersion = 0,
    kReqLogin = 1,
    kReqLogout = 2,
    kReqCreateAndJoinRoom = 3,
    kReqJoinRoom = 4,
    kReqRandomJoinRoom = 5,
    kReqLeaveRoom = 6,
    kReqCategoryList = 7,
    kReqSearchRoom = 8,
    kReqRoomInfoList = 9,
    kForwardToLobbyContents = 10,
    kForwardToRoomContents = 11,
    kReqRossaBusinessContents = 12,
};

enum AnsMessageType : int32_t {
    kNone = 0,
    kAnsVersion = 1,
    kAnsLogin = 2,
    kAnsLogout = 3,
    kErrorForwardMessage = 4,
    kAnsCreateAndJoinRoom = 5,
    kAnsJoinRoom = 6,
    kAnsRandomJoinRoom = 7,
    kAnsLeaveRoom = 8,
    kNtfLeaveRoom = 9,
    kNtfLogout = 10,
    kAnsCategoryList = 11,
    kAnsSearchRoom = 12,
    kAnsRoomInfoList = 13,
    kForwardFromLobbyContents = 14,
    kForwardFromRoomContents = 15,
    kAnsRossaBusinessContents = 16,
    kNtfLoginComplete = 17,
    kNtfNotice = 18,
};

// Only kSuccess (0) means success.
enum ErrorCode : int32_t {
    kSuccess = 0,
    kUnknown = 1,
    kInvalidState = 2,
    kInternal = 3,
    kInvalidParameter = 4,
    kInvalidVersion = 5,
    kDuplicated = 6,
    kIncorrectServer = 7,
    kRossaWeb = 8,
    kRejectByContents = 9,
    kErrorAuthContents = 10,
};

// Why the server removed the user (the protocol's own values). Scoped, since kInternal and kDuplicated are
// also error codes.
enum class RemoveUserReason : int32_t {
    kInternal = 0,
    kSerializeFail = 1,
    kReconnectTimeout = 2,
    kFromUser = 3,
    kFromRoomContents = 4,
    kByPurgeRoom = 5,
    kDuplicated = 6,
};

enum UserLocationType : int32_t {
    kLobby = 0,
    kRoom = 1,
};

class Error {
public:
    ErrorCode error_code = kSuccess;
    std::string error_string;
};

class UserLocation {
public:
    virtual ~UserLocation() {}
    UserLocationType type = kLobby;
    int32_t category_id = 0;
    int64_t room_id = 0;
};

class CategoryInfo {
public:
    int32_t category_id = 0;
    std::string title;
    int32_t max_user_count = 0;
    int32_t current_user_count = 0;
};

class RoomInfo {
public:
    int32_t ssn = 0;
    int64_t room_id = 0;
    int32_t category_id = 0;
    std::string room_contents_data;
};

}  // namespace client
}  // namespace brx
}  // namespace qmo
