// The portal-logic record: an admin or contents-logic message for a user. No message category.

namespace cpp qmo.brx.protocol.rossa_logic

// Kinds of BrxWgMessage (its message_type field); no struct carries these names.
enum MessageType {
  kAdmin = 1,
  kContentsLogic = 2,
}

enum UserState {
  kUnknown = 0,
  kInLobby = 1,
  kInRoom = 2,
  kInPlay = 3,
  kContentDefine = 1000,
}

// status and session_info are written only when their __isset flags are set.
struct BrxWgMessage {
  1: required MessageType message_type,
  2: required i32 ssn,
  3: required i64 gsn,
  4: optional UserState status,
  5: required string enveloped_message,
  6: optional string session_info,
}
