// Servers to the presence service (category 106): insert, delete and select a user.

include "common.thrift"

namespace cpp qmo.brx.protocol.server_to_presence

const i32 kCategory = 106

enum MessageType {
  kReqInsertUser = 1,
  kReqDeleteUser = 2,
  kReqSelectUser = 3,
}

struct ReqInsertUser {
  1: required i64 request_key,
  2: required i32 ssn,
  3: required i64 gsn,
  4: required common.InternetAddress gateway_address,
}

struct ReqDeleteUser {
  1: required i64 request_key,
  2: required i32 ssn,
  3: required i64 gsn,
}

struct ReqSelectUser {
  1: required i64 request_key,
  2: required i32 ssn,
  3: required i64 gsn,
}
