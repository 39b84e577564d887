// Servers to a user gateway (category 110): user state, contents for a client, disconnecting a user.

namespace cpp qmo.brx.protocol.to_user_gateway

const i32 kCategory = 110

enum MessageType {
  kReqUserState = 1,
  kForwardToClient = 2,
  kReqDisconnectUser = 3,
}

struct ReqUserState {
  1: required i64 request_key,
  2: required i32 ssn,
  3: required i64 gsn,
}

// server_type: 1 lobby, 2 room, 3 web gateway.
struct ForwardToClient {
  1: required i32 ssn,
  2: required i64 gsn,
  3: required i32 server_type,
  4: required binary contents_message,
}

struct ReqDisconnectUser {
  1: required i64 request_key,
  2: required i32 ssn,
  3: required i64 gsn,
}
