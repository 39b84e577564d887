// Room manager to servers (category 109): its answers and its start notice.

include "common.thrift"
include "error.thrift"

namespace cpp qmo.brx.protocol.room_manager_to

const i32 kCategory = 109

enum MessageType {
  kAnsSearchRoom = 1,
  kAnsRoomInfoList = 2,
  kAnsRoomCreateInfo = 3,
  kNtfRoomManagerServerStart = 4,
  kAnsUserCount = 5,
}

struct AnsSearchRoom {
  1: required i64 request_key,
  2: required error.Error result,
  3: required i32 ssn,
  4: required i32 category_id,
  5: required list<common.RoomInfoWithLocation> room_infos,
}

struct AnsRoomInfoList {
  1: required i64 request_key,
  2: required error.Error result,
  3: required i32 ssn,
  4: required list<common.RoomInfoWithLocation> room_infos,
}

struct AnsRoomCreateInfo {
  1: required i64 request_key,
  2: required error.Error result,
  3: required common.InternetAddress tcp_address,
  4: required string zvk_address,
}

struct NtfRoomManagerServerStart {
  1: required string zvk_address,
}

struct AnsUserCount {
  1: required i64 request_key,
  2: required error.Error result,
  3: required i32 ssn,
  4: required map<i32, i32> user_counts,
}
