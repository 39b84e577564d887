// Room to client (category 6): received inside a forward envelope or as frames of their own.

namespace cpp qmo.brx.protocol.room_to_client

const i32 category = 6

enum MessageType {
  kForwardFromRoomContents = 1,
}

struct ForwardFromRoomContents {
  1: required binary contents_message,
}
