// Servers to the web gateway (category 104): a business-logic request or an enveloped message.

namespace cpp qmo.brx.protocol.to_web_gateway

const i32 kCategory = 104

enum MessageType {
  kReqRossaBusinessLogic = 1,
  kForwardMessage = 2,
}

struct ReqRossaBusinessLogic {
  1: required i64 request_key,
  2: required i32 ssn,
  3: required i64 gsn,
  4: required i32 user_state,
  5: required string url,
  6: required binary business_contents_message,
  7: required binary session_info,
}

struct ForwardMessage {
  1: required i32 ssn,
  2: required i64 gsn,
  3: required binary enveloped_message,
  4: required binary session_info,
}
