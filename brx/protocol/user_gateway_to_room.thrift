// User gateway to a room server (category 100): the gateway's requests, the client messages it
// passes on to a room, and the link's ping and pong.

include "common.thrift"

namespace cpp qmo.brx.protocol.user_gateway_to_room

const i32 kCategory = 100

enum MessageType {
  kReqCreateRoom = 1,
  kReqJoinRoom = 2,
  kReqLeaveRoom = 3,
  kForwardMessage = 4,
  kReqAttached = 5,
  kReqDetached = 6,
  kReqUserState = 7,
  kPing = 8,
  kPong = 9,
}

struct ReqCreateRoom {
  1: required i64 request_key,
  2: required i32 ssn,
  3: required i64 gsn,
  4: required i32 category_id,
  5: required binary room_option,
  6: required binary user_info,
  7: required binary session_info,
}

struct ReqJoinRoom {
  1: required i64 request_key,
  2: required i32 ssn,
  3: required i64 gsn,
  4: required i64 room_id,
  5: required binary user_info,
  6: required binary session_info,
}

struct ReqLeaveRoom {
  1: required i64 request_key,
  2: required i32 ssn,
  3: required i64 gsn,
  4: required i64 room_id,
  5: required common.RemoveUserReason remove_user_reason,
}

struct ForwardMessage {
  1: required i32 ssn,
  2: required i64 gsn,
  3: required i64 room_id,
  4: required binary enveloped_message,
}

struct ReqAttached {
  1: required i64 request_key,
  2: required i32 ssn,
  3: required i64 gsn,
  4: required i64 room_id,
}

struct ReqDetached {
  1: required i64 request_key,
  2: required i32 ssn,
  3: required i64 gsn,
  4: required i64 room_id,
}

struct ReqUserState {
  1: required i64 request_key,
  2: required i32 ssn,
  3: required i64 gsn,
  4: required i64 room_id,
}

struct Ping {
  1: required i64 time_stamp,
}

struct Pong {
  1: required i64 time_stamp,
}
