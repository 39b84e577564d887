// Application objects to one another (category 112): a message for an object or a named channel.

namespace cpp qmo.brx.protocol.app_to_app

const i32 kCategory = 112

enum MessageType {
  kForwardToObject = 1,
  kForwardToMessagingChannel = 2,
}

enum ObjectType {
  kInvalid = 0,
  kUser = 1,
  kRoom = 2,
  kDiy = 3,
  kMax = 4,
}

// The address of an object.
struct ObjectId {
  1: required ObjectType type,
  2: required i64 serial,
}

struct ForwardToObject {
  1: required i32 ssn,
  2: required ObjectId source,
  3: required ObjectId destination,
  4: required binary message,
}

struct ForwardToMessagingChannel {
  1: required i32 ssn,
  2: required ObjectId source,
  3: required string destination,
  4: required binary message,
}
