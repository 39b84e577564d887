// Constants, enums and structs shared by every direction of the realtime protocol.

namespace cpp qmo.brx.protocol

const i32 brx_protocol_version = 14     // default of brx_protocol in ReqVersion
const i32 common_constant_1 = -1
const i32 server_type_lobby = 1         // forward envelope carrying a lobby message (categories 3, 4)
const i32 server_type_room = 2          // forward envelope carrying a room message (categories 5, 6)
const i32 server_type_web_gateway = 3   // forward envelope carrying a web-gateway message (categories 7, 8)
const i32 common_constant_5 = 100
const i32 common_constant_6 = 10
const i32 common_constant_7 = 0

// Why a server removed a user.
enum RemoveUserReason {
  kInternal = 0,
  kSerializeFail = 1,
  kReconnectTimeout = 2,
  kFromUser = 3,
  kFromRoomContents = 4,
  kByPurgeRoom = 5,
  kDuplicated = 6,
}

// Where a user is.
enum UserLocationType {
  kLobby = 1,
  kRoom = 2,
}

struct InternetAddress {
  1: required string ip,
  2: required i32 port,
}

struct RoomInfo {
  1: required i32 ssn,
  2: required i64 room_id,
  3: required i32 category_id,
  4: required binary room_contents_data,
}

struct RoomInfoWithLocation {
  1: required RoomInfo room_info,
  2: required string zvk_address,
  3: required InternetAddress tcp_address,
}

struct RoomLocation {
  1: required i32 ssn,
  2: required i32 category_id,
  3: required i64 room_id,
  4: required string zvk_address,
  5: required InternetAddress tcp_address,
}

struct UserLocation {
  1: required UserLocationType type,
  2: required i32 category_id,
  3: required i64 room_id,
}
