// Message categories: the signed 16-bit category word of every realtime frame.
// 1 to 8 travel between a client and the servers, 100 to 112 only between servers.

namespace cpp qmo.brx.protocol

enum MessageCategory {
  kClientToUserGateway = 1,
  kUserGatewayToClient = 2,
  kClientToLobby = 3,
  kLobbyToClient = 4,
  kClientToRoom = 5,
  kRoomToClient = 6,
  kClientToWebGateway = 7,
  kWebGatewayToClient = 8,
  kUserGatewayToRoom = 100,
  kRoomToUserGateway = 101,
  kUserGatewayToLobby = 102,
  kLobbyToUserGateway = 103,
  kToWebGateway = 104,
  kWebGatewayTo = 105,
  kToPresence = 106,
  kPresenceTo = 107,
  kToRoomManager = 108,
  kRoomManagerTo = 109,
  kToUserGateway = 110,
  kUserGatewayTo = 111,
  kAppToApp = 112,
}
