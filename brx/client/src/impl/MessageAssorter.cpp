#include "impl/MessageAssorter.h"

namespace qmo {
namespace brx {
namespace client {

namespace {

struct RequestKind {
    ReqMessageType kind;
    int16_t category;  // protocol
    int16_t type;      // protocol, the type word of its (inner) frame
};

constexpr RequestKind kRequestKinds[] = {
    {kReqVersion, 1, 1},
    {kReqLogin, 1, 2},
    {kReqLogout, 1, 3},
    {kReqCreateAndJoinRoom, 1, 6},
    {kReqJoinRoom, 1, 7},
    {kReqRandomJoinRoom, 1, 8},
    {kReqLeaveRoom, 1, 9},
    {kReqCategoryList, 3, 1},
    {kReqSearchRoom, 3, 2},
    {kReqRoomInfoList, 3, 3},
    {kForwardToLobbyContents, 3, 4},
    {kForwardToRoomContents, 5, 1},
    {kReqRossaBusinessContents, 7, 1},
};

struct AnswerKind {
    int16_t category;  // protocol
    int16_t type;      // protocol
    AnsMessageType kind;
};

constexpr AnswerKind kAnswerKinds[] = {
    {2, 1, kAnsVersion},
    {2, 2, kAnsLogin},
    {2, 3, kAnsLogout},
    {2, 4, kErrorForwardMessage},
    {2, 6, kAnsCreateAndJoinRoom},
    {2, 7, kAnsJoinRoom},
    {2, 8, kAnsRandomJoinRoom},
    {2, 9, kAnsLeaveRoom},
    {2, 10, kNtfLeaveRoom},
    {2, 11, kNtfLogout},
    {2, 13, kNtfLoginComplete},
    {2, 14, kNtfNotice},
    {4, 1, kAnsCategoryList},
    {4, 2, kAnsSearchRoom},
    {4, 3, kAnsRoomInfoList},
    {4, 4, kForwardFromLobbyContents},
    {6, 1, kForwardFromRoomContents},
    {8, 1, kAnsRossaBusinessContents},
};

bool KindOf(int16_t category, int16_t type, AnsMessageType* kind) {
    for (const AnswerKind& a : kAnswerKinds) {
        if (a.category == category && a.type == type) {
            *kind = a.kind;
            return true;
        }
    }
    *kind = kNone;
    return false;
}

int16_t Word(const std::string& frame, size_t at) {
    if (frame.size() < 4) return 0;
    return static_cast<int16_t>((static_cast<uint8_t>(frame[at]) << 8) | static_cast<uint8_t>(frame[at + 1]));
}

}  // namespace

void MessageAssorter::make_message_category_and_type(const std::string& frame, int16_t* category, int16_t* type) {
    *category = Word(frame, 0);
    *type = Word(frame, 2);
}

int16_t MessageAssorter::message_category_from_buffer(const std::string& frame) {
    return Word(frame, 0);
}
int16_t MessageAssorter::message_type_from_buffer(const std::string& frame) {
    return Word(frame, 2);
}

int16_t MessageAssorter::convert_to_message_category_from_request(MessageCategory category) {
    if (category < kClientToUserGateway || category > kWebGatewayToClient) return -1;
    return static_cast<int16_t>(category + 1);
}

int16_t MessageAssorter::convert_to_message_type_from_request(ReqMessageType type) {
    for (const RequestKind& r : kRequestKinds)
        if (r.kind == type) return r.type;
    return -1;
}

bool MessageAssorter::make_answer_message_type(int16_t category, int16_t type, AnsMessageType* kind) {
    switch (category) {
        case 2:
            return user_gateway_message_type(type, kind);
        case 4:
            return lobby_message_type(type, kind);
        case 6:
            return room_message_type(type, kind);
        case 8:
            return web_gateway_message_type(type, kind);
        default:
            return false;
    }
}

bool MessageAssorter::make_answer_message_type(const std::string& frame, AnsMessageType* kind) {
    int16_t category, type;
    make_message_category_and_type(frame, &category, &type);
    return make_answer_message_type(category, type, kind);
}

bool MessageAssorter::user_gateway_message_type(int16_t type, AnsMessageType* kind) {
    return KindOf(2, type, kind);
}
bool MessageAssorter::lobby_message_type(int16_t type, AnsMessageType* kind) {
    return KindOf(4, type, kind);
}
bool MessageAssorter::room_message_type(int16_t type, AnsMessageType* kind) {
    return KindOf(6, type, kind);
}
bool MessageAssorter::web_gateway_message_type(int16_t type, AnsMessageType* kind) {
    return KindOf(8, type, kind);
}

bool MessageAssorter::is_public_message(int16_t category, int16_t type) {
    AnsMessageType kind = kNone;
    return make_answer_message_type(category, type, &kind) && kind != kNone;
}

bool MessageAssorter::is_answer_message(const std::string& frame) {
    int16_t c = message_category_from_buffer(frame);
    return c == 2 || c == 4 || c == 6 || c == 8;
}

bool MessageAssorter::is_ping(const std::string& frame) {
    return message_category_from_buffer(frame) == 2 && message_type_from_buffer(frame) == 5;
}

}  // namespace client
}  // namespace brx
}  // namespace qmo
