// Presence service to servers (category 107): its answers, result first.

include "common.thrift"
include "error.thrift"

namespace cpp qmo.brx.protocol.presence_to_server

const i32 kCategory = 107

enum MessageType {
  kAnsInsertUser = 1,
  kAnsDeleteUser = 2,
  kAnsSelectUser = 3,
}

struct AnsInsertUser {
  1: required error.Error result,
  2: required i64 request_key,
  3: required i32 ssn,
  4: required i64 gsn,
  5: required common.InternetAddress gateway_address,
}

struct AnsDeleteUser {
  1: required error.Error result,
  2: required i64 request_key,
  3: required i32 ssn,
  4: required i64 gsn,
}

struct AnsSelectUser {
  1: required error.Error result,
  2: required i64 request_key,
  3: required i32 ssn,
  4: required i64 gsn,
  5: required common.InternetAddress gateway_address_tcp,
  6: required string gateway_address_zvk,
}
