// Lobby to client (category 4): received inside a forward envelope or as frames of their own.

include "common.thrift"
include "error.thrift"

namespace cpp qmo.brx.protocol.lobby_to_client

const i32 category = 4

enum MessageType {
  kAnsCategoryList = 1,
  kAnsSearchRoom = 2,
  kAnsRoomInfoList = 3,
  kForwardFromLobbyContents = 4,
}

// One room category; only ever an element of AnsCategoryList.
struct CategoryInfo {
  1: required i32 category_id,
  2: required string title,
  3: required i32 max_user_count,
  4: required i32 current_user_count,
}

struct AnsCategoryList {
  1: required i32 request_key,
  2: required error.Error result,
  3: required list<CategoryInfo> categories,
}

struct AnsSearchRoom {
  1: required i32 request_key,
  2: required error.Error result,
  3: required list<common.RoomInfo> room_infos,
}

struct AnsRoomInfoList {
  1: required i32 request_key,
  2: required error.Error result,
  3: required list<common.RoomInfo> room_infos,
}

struct ForwardFromLobbyContents {
  1: required binary contents_message,
}
