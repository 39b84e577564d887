// Client to lobby (category 3): sent inside a forward envelope with server_type 1.

namespace cpp qmo.brx.protocol.client_to_lobby

const i32 category = 3

enum MessageType {
  kReqCategoryList = 1,
  kReqSearchRoom = 2,
  kReqRoomInfoList = 3,
  kForwardToLobbyContents = 4,
}

struct ReqCategoryList {
  1: required i32 request_key,
}

struct ReqSearchRoom {
  1: required i32 request_key,
  2: required i32 max_room_count,
  3: required i32 category_id,
  4: required string search_condition,
}

struct ReqRoomInfoList {
  1: required i32 request_key,
  2: required list<i64> room_ids,
}

struct ForwardToLobbyContents {
  1: required i32 request_key,
  2: required binary contents_message,
}
