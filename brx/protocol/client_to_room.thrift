// Client to room (category 5): sent inside a forward envelope with server_type 2.

namespace cpp qmo.brx.protocol.client_to_room

const i32 category = 5

enum MessageType {
  kForwardToRoomContents = 1,
}

struct ForwardToRoomContents {
  1: required binary contents_message,
}
