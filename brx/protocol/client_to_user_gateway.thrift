// Client to user gateway (category 1): every frame a client puts on its connection.
// Lobby, room and web-gateway requests travel inside ForwardMessage.

include "common.thrift"

namespace cpp qmo.brx.protocol.client_to_user_gateway

const i32 category = 1

enum MessageType {
  kReqVersion = 1,
  kReqLogin = 2,
  kReqLogout = 3,
  kForwardMessage = 4,
  kPong = 5,
  kReqCreateAndJoinRoom = 6,
  kReqJoinRoom = 7,
  kReqRandomJoinRoom = 8,
  kReqLeaveRoom = 9,
  kPing = 10,
}

struct ReqVersion {
  1: required i32 request_key,
  2: required i32 ssn,
  3: required i32 brx_protocol = common.brx_protocol_version,
  4: required i32 brx_client,
  5: required i32 contents_protocol,
  6: required i32 contents_client,
}

struct ReqLogin {
  1: required i32 request_key,
  2: required i32 ssn,
  3: required i32 membership_type,
  4: required binary member_info,
}

struct ReqLogout {
  1: required i32 request_key,
}

// server_type: 1 lobby, 2 room, 3 web gateway; enveloped_message: an inner frame without its length word.
struct ForwardMessage {
  1: required i32 server_type,
  2: required binary enveloped_message,
}

struct Pong {
  1: required i32 request_key,
  2: required i64 time_stamp,
}

struct ReqCreateAndJoinRoom {
  1: required i32 request_key,
  2: required i32 category_id,
  3: required binary room_option,
  4: required binary user_info,
}

struct ReqJoinRoom {
  1: required i32 request_key,
  2: required i64 room_id,
  3: required binary user_info,
}

struct ReqRandomJoinRoom {
  1: required i32 request_key,
  2: required i32 category_id,
  3: required binary user_info,
  4: required string search_condition,
  5: required binary room_option,
}

struct ReqLeaveRoom {
  1: required i32 request_key,
}

struct Ping {
  1: required i32 request_key,
  2: required i64 time_stamp,
}
