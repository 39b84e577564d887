// The roots of the client message tree: BrxMessage, the request and answer bases, and the intermediate bases
// that fix a message's category. Messages are plain data with public members and a virtual destructor; they
// hold no protocol code (BRXConvertUtil turns them into frames and back).
#pragma once

#include "impl/MessageTypes.h"

namespace qmo {
namespace brx {
namespace client {

class BrxMessage {
public:
    explicit BrxMessage(MessageCategory c) : category(c), request_key(0) {}
    virtual ~BrxMessage() {}

    MessageCategory category;
    int32_t request_key;
};

// Something the caller sends; it belongs to the caller.
class Request : public BrxMessage {
public:
    Request(MessageCategory c, ReqMessageType t) : BrxMessage(c), message_type(t) {}

    ReqMessageType message_type;
};

// Something the library delivers in a MESSAGE event; it belongs to the event.
class Answer : public BrxMessage {
public:
    Answer(MessageCategory c, AnsMessageType t) : BrxMessage(c), message_type(t) {}

    AnsMessageType message_type;
};

class ReqGateway : public Request {
public:
    explicit ReqGateway(ReqMessageType t) : Request(kClientToUserGateway, t) {}
};

class ReqLobby : public Request {
public:
    explicit ReqLobby(ReqMessageType t) : Request(kClientToLobby, t) {}
};

class ReqRoom : public Request {
public:
    explicit ReqRoom(ReqMessageType t) : Request(kClientToRoom, t) {}
};

class ReqWebGateway : public Request {
public:
    explicit ReqWebGateway(ReqMessageType t) : Request(kClientToWebGateway, t) {}
};

class AnsGateway : public Answer {
public:
    explicit AnsGateway(AnsMessageType t) : Answer(kUserGatewayToClient, t) {}

    Error error;
};

class NtfMessage : public Answer {
public:
    explicit NtfMessage(AnsMessageType t) : Answer(kUserGatewayToClient, t) {}
};

class AnsLobby : public Answer {
public:
    explicit AnsLobby(AnsMessageType t) : Answer(kLobbyToClient, t) {}

    Error error;
};

class AnsRoom : public Answer {
public:
    explicit AnsRoom(AnsMessageType t) : Answer(kRoomToClient, t) {}
};

class AnsWebGateway : public Answer {
public:
    explicit AnsWebGateway(AnsMessageType t) : Answer(kWebGatewayToClient, t) {}

    Error error;
};

}  // namespace client
}  // namespace brx
}  // namespace qmo
