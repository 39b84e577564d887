// User gateway to client (category 2): every frame the servers send to a client,
// the envelopes of lobby, room and web-gateway messages included.

include "common.thrift"
include "error.thrift"

namespace cpp qmo.brx.protocol.user_gateway_to_client

const i32 category = 2

enum MessageType {
  kAnsVersion = 1,
  kAnsLogin = 2,
  kAnsLogout = 3,
  kErrorForwardMessage = 4,
  kPing = 5,
  kAnsCreateAndJoinRoom = 6,
  kAnsJoinRoom = 7,
  kAnsRandomJoinRoom = 8,
  kAnsLeaveRoom = 9,
  kNtfLeaveRoom = 10,
  kNtfLogout = 11,
  kForwardMessage = 12,
  kNtfLoginComplete = 13,
  kNtfNotice = 14,
  kNtfClientNetLibConfig = 15,
  kPong = 16,
}

struct AnsVersion {
  1: required i32 request_key,
  2: required error.Error result,
  3: required i32 ssn,
  4: required i32 brx_protocol,
  5: required i32 brx_server,
  6: required i32 contents_protocol,
  7: required i32 contents_server,
}

struct AnsLogin {
  1: required i32 request_key,
  2: required error.Error result,
  3: required i64 gsn,
  4: required string ip,
  5: required i32 port,
  6: required string contents_result,
}

struct AnsLogout {
  1: required i32 request_key,
  2: required error.Error result,
}

// A forwarded request the gateway could not deliver, returned with its inner frame.
struct ErrorForwardMessage {
  1: required error.Error result,
  2: required i32 server_type,
  3: required binary enveloped_message,
}

struct Ping {
  1: required i32 request_key,
  2: required i64 time_stamp,
}

struct AnsCreateAndJoinRoom {
  1: required i32 request_key,
  2: required error.Error result,
  3: required i32 category_id,
  4: required i64 room_id,
}

struct AnsJoinRoom {
  1: required i32 request_key,
  2: required error.Error result,
  3: required i32 category_id,
  4: required i64 room_id,
}

struct AnsRandomJoinRoom {
  1: required i32 request_key,
  2: required error.Error result,
  3: required i32 category_id,
  4: required i64 room_id,
}

struct AnsLeaveRoom {
  1: required i32 request_key,
  2: required error.Error result,
}

struct NtfLeaveRoom {
  1: required common.RemoveUserReason reason,
}

struct NtfLogout {
  1: required common.RemoveUserReason reason,
}

// server_type: 1 lobby, 2 room, 3 web gateway; enveloped_message: an inner frame without its length word.
struct ForwardMessage {
  1: required i32 server_type,
  2: required binary enveloped_message,
}

struct NtfLoginComplete {
  1: required bool is_attached,
  2: required common.UserLocation user_location,
  3: required binary session_info,
}

struct NtfNotice {
  1: required string notice_message,
}

// contents names the client library's log level.
struct NtfClientNetLibConfig {
  1: required string contents,
}

struct Pong {
  1: required i32 request_key,
  2: required i64 time_stamp,
}
