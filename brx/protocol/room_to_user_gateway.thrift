// Room server to user gateway (category 101): the room's answers, its messages for a client,
// its leave and logout notices, and the link's ping and pong.

include "common.thrift"
include "error.thrift"

namespace cpp qmo.brx.protocol.room_to_user_gateway

const i32 kCategory = 101

enum MessageType {
  kAnsCreateRoom = 1,
  kAnsJoinRoom = 2,
  kAnsLeaveRoom = 3,
  kForwardToClient = 4,
  kNtfLeaveRoom = 5,
  kNtfLogout = 6,
  kAnsAttached = 7,
  kAnsDetached = 8,
  kAnsUserState = 9,
  kPing = 10,
  kPong = 11,
}

struct AnsCreateRoom {
  1: required i64 request_key,
  2: required error.Error result,
  3: required i32 ssn,
  4: required i64 gsn,
  5: required common.RoomLocation room_location,
}

struct AnsJoinRoom {
  1: required i64 request_key,
  2: required error.Error result,
  3: required i32 ssn,
  4: required i64 gsn,
  5: required common.RoomLocation room_location,
}

struct AnsLeaveRoom {
  1: required i64 request_key,
  2: required error.Error result,
  3: required i32 ssn,
  4: required i64 gsn,
}

struct ForwardToClient {
  1: required i32 ssn,
  2: required i64 gsn,
  3: required binary contents_message,
}

struct NtfLeaveRoom {
  1: required i32 ssn,
  2: required i64 gsn,
  3: required common.RemoveUserReason remove_user_reason,
}

struct NtfLogout {
  1: required i32 ssn,
  2: required i64 gsn,
  3: required common.RemoveUserReason remove_user_reason,
}

struct AnsAttached {
  1: required i64 request_key,
  2: required error.Error result,
  3: required i32 ssn,
  4: required i64 gsn,
}

struct AnsDetached {
  1: required i64 request_key,
  2: required error.Error result,
  3: required i32 ssn,
  4: required i64 gsn,
}

struct AnsUserState {
  1: required i64 request_key,
  2: required error.Error result,
  3: required i32 ssn,
  4: required i64 gsn,
  5: required i32 user_state,
}

struct Ping {
  1: required i64 time_stamp,
}

struct Pong {
  1: required i64 time_stamp,
}
