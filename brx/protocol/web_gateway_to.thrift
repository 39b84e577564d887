// Web gateway to servers (category 105): the answer to a business-logic request.

include "error.thrift"

namespace cpp qmo.brx.protocol.web_gateway_to

const i32 kCategory = 105

enum MessageType {
  kAnsRossaBusinessLogic = 1,
}

struct AnsRossaBusinessLogic {
  1: required i64 request_key,
  2: required error.Error result,
  3: required i32 ssn,
  4: required i64 gsn,
  5: required string url,
  6: required binary business_contents_message,
}
