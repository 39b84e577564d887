// Web gateway to client (category 8): received inside a forward envelope or as frames of their own.

include "error.thrift"

namespace cpp qmo.brx.protocol.web_gateway_to_client

const i32 category = 8

enum MessageType {
  kAnsRossaBusinessContents = 1,
}

struct AnsRossaBusinessContents {
  1: required i32 request_key,
  2: required error.Error result,
  3: required string url,
  4: required binary business_contents_message,
}
