// Client to web gateway (category 7): sent inside a forward envelope with server_type 3.

namespace cpp qmo.brx.protocol.client_to_web_gateway

const i32 category = 7

enum MessageType {
  kReqRossaBusinessContents = 1,
}

struct ReqRossaBusinessContents {
  1: required i32 request_key,
  2: required string url,
  3: required binary business_contents_message,
}
