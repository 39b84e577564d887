// User gateway to servers (category 111): answers to the state and disconnect requests.

include "common.thrift"
include "error.thrift"

namespace cpp qmo.brx.protocol.user_gateway_to

const i32 kCategory = 111

enum MessageType {
  kAnsUserState = 1,
  kAnsDisconnectUser = 2,
}

struct AnsUserState {
  1: required i64 request_key,
  2: required error.Error result,
  3: required i32 ssn,
  4: required i64 gsn,
  5: required i32 user_state,
  6: required common.UserLocationType location_type,
}

struct AnsDisconnectUser {
  1: required i64 request_key,
  2: required error.Error result,
  3: required i32 ssn,
  4: required i64 gsn,
}
