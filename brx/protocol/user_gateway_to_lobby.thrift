// User gateway to lobby (category 102): the gateway's requests and the client messages it passes on.

include "common.thrift"

namespace cpp qmo.brx.protocol.user_gateway_to_lobby

const i32 kCategory = 102

enum MessageType {
  kReqEnterLobby = 1,
  kReqLeaveLobby = 2,
  kReqEnterRoomNotify = 3,
  kReqLeaveRoomNotify = 4,
  kReqRoomCreateInfo = 5,
  kReqSearchRoom = 6,
  kReqRoomLocation = 7,
  kForwardMessage = 8,
}

struct ReqEnterLobby {
  1: required i64 request_key,
  2: required i32 ssn,
  3: required i64 gsn,
}

struct ReqLeaveLobby {
  1: required i64 request_key,
  2: required i32 ssn,
  3: required i64 gsn,
  4: required common.RemoveUserReason remove_user_reason,
}

struct ReqEnterRoomNotify {
  1: required i64 request_key,
  2: required i32 ssn,
  3: required i64 gsn,
}

struct ReqLeaveRoomNotify {
  1: required i64 request_key,
  2: required i32 ssn,
  3: required i64 gsn,
}

struct ReqRoomCreateInfo {
  1: required i64 request_key,
  2: required i32 ssn,
  3: required i64 gsn,
  4: required i32 category_id,
}

struct ReqSearchRoom {
  1: required i64 request_key,
  2: required i32 ssn,
  3: required i64 gsn,
  4: required i32 category_id,
  5: required i32 max_room_count,
  6: required string search_condition,
}

struct ReqRoomLocation {
  1: required i64 request_key,
  2: required i32 ssn,
  3: required i64 gsn,
  4: required i64 room_id,
}

struct ForwardMessage {
  1: required i32 ssn,
  2: required i64 gsn,
  3: required binary enveloped_message,
}
