// Servers to the room manager (category 108): room servers' registrations and room reports,
// and the searches and lookups of other servers.

include "common.thrift"

namespace cpp qmo.brx.protocol.to_room_manager

const i32 kCategory = 108

enum MessageType {
  kNtfUpdateRoomInfo = 1,
  kNtfUpdateRoomContentsData = 2,
  kNtfUpdateSearchData = 3,
  kNtfInsertRoom = 4,
  kNtfDeleteRoom = 5,
  kNtfRegisterRoomServer = 6,
  kReqSearchRoom = 7,
  kReqRoomInfoList = 8,
  kReqRoomCreateInfo = 9,
  kReqUserCount = 10,
}

struct NtfUpdateRoomInfo {
  1: required i32 ssn,
  2: required i64 room_id,
  3: required i32 category_id,
  4: required i32 user_count,
}

struct NtfUpdateRoomContentsData {
  1: required i32 ssn,
  2: required i64 room_id,
  3: required i32 category_id,
  4: required binary room_contents_data,
}

struct NtfUpdateSearchData {
  1: required i32 ssn,
  2: required i64 room_id,
  3: required i32 category_id,
  4: required map<string, i64> data_integral,
  5: required map<string, string> data_string,
}

struct NtfInsertRoom {
  1: required i32 ssn,
  2: required i64 room_id,
  3: required i32 category_id,
  4: required common.InternetAddress tcp_address,
}

struct NtfDeleteRoom {
  1: required i32 ssn,
  2: required i64 room_id,
  3: required i32 category_id,
}

struct NtfRegisterRoomServer {
  1: required common.InternetAddress tcp_address,
}

struct ReqSearchRoom {
  1: required i64 request_key,
  2: required i32 ssn,
  3: required i32 category_id,
  4: required i32 max_room_count,
  5: required string search_condition,
}

struct ReqRoomInfoList {
  1: required i64 request_key,
  2: required i32 ssn,
  3: required list<i64> room_ids,
}

struct ReqRoomCreateInfo {
  1: required i64 request_key,
}

struct ReqUserCount {
  1: required i64 request_key,
  2: required i32 ssn,
}
