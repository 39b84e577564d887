// Lobby to user gateway (category 103): the lobby's answers, its messages for a client and its logout notice.

include "common.thrift"
include "error.thrift"

namespace cpp qmo.brx.protocol.lobby_to_user_gateway

const i32 kCategory = 103

enum MessageType {
  kAnsEnterLobby = 1,
  kAnsLeaveLobby = 2,
  kAnsEnterRoomNotify = 3,
  kAnsLeaveRoomNotify = 4,
  kAnsRoomCreateInfo = 5,
  kAnsSearchRoom = 6,
  kAnsRoomLocation = 7,
  kForwardToClient = 8,
  kNtfLogout = 9,
}

struct AnsEnterLobby {
  1: required i64 request_key,
  2: required error.Error result,
  3: required i32 ssn,
  4: required i64 gsn,
}

struct AnsLeaveLobby {
  1: required i64 request_key,
  2: required error.Error result,
  3: required i32 ssn,
  4: required i64 gsn,
}

struct AnsEnterRoomNotify {
  1: required i64 request_key,
  2: required error.Error result,
  3: required i32 ssn,
  4: required i64 gsn,
}

struct AnsLeaveRoomNotify {
  1: required i64 request_key,
  2: required error.Error result,
  3: required i32 ssn,
  4: required i64 gsn,
}

struct AnsRoomCreateInfo {
  1: required i64 request_key,
  2: required error.Error result,
  3: required i32 ssn,
  4: required i64 gsn,
  5: required common.InternetAddress tcp_address,
  6: required string zvk_address,
}

struct AnsSearchRoom {
  1: required i64 request_key,
  2: required error.Error result,
  3: required i32 ssn,
  4: required i64 gsn,
  5: required list<common.RoomLocation> room_locations,
}

struct AnsRoomLocation {
  1: required i64 request_key,
  2: required error.Error result,
  3: required i32 ssn,
  4: required i64 gsn,
  5: required common.RoomLocation room_location,
}

struct ForwardToClient {
  1: required i32 ssn,
  2: required i64 gsn,
  3: required binary contents_message,
}

struct NtfLogout {
  1: required i32 ssn,
  2: required i64 gsn,
  3: required common.RemoveUserReason remove_user_reason,
}
