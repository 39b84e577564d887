// The answers and notices the library delivers in MESSAGE events; the conversion fills them. The caller picks
// the class by message_type.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "impl/BrxMessage.h"

namespace qmo {
namespace brx {
namespace client {

class AnsVersion : public AnsGateway {
public:
    AnsVersion() : AnsGateway(kAnsVersion) {}
    int32_t ssn = 0;
    int32_t brx_protocol = 0;
    int32_t brx_server = 0;
    int32_t contents_protocol = 0;
    int32_t contents_server = 0;
};

class AnsLogin : public AnsGateway {
public:
    AnsLogin() : AnsGateway(kAnsLogin) {}
    int64_t gsn = 0;
    std::string ip;
    int32_t port = 0;
    std::string contents_result;
};

class AnsLogout : public AnsGateway {
public:
    AnsLogout() : AnsGateway(kAnsLogout) {}
};

// The user gateway's refusal to forward a request; the request comes back rebuilt (null when it cannot be).
// The answer owns the rebuilt request.
class ErrorForwardMessage : public AnsGateway {
public:
    ErrorForwardMessage() : AnsGateway(kErrorForwardMessage) {}
    ~ErrorForwardMessage() override { delete enveloped_request; }
    ErrorForwardMessage(const ErrorForwardMessage&) = delete;
    ErrorForwardMessage& operator=(const ErrorForwardMessage&) = delete;

    int32_t server_type = 0;  // 1 lobby, 2 room, 3 web gateway
    Request* enveloped_request = nullptr;
};

class AnsCreateAndJoinRoom : public AnsGateway {
public:
    AnsCreateAndJoinRoom() : AnsGateway(kAnsCreateAndJoinRoom) {}
    int32_t category_id = 0;
    int64_t room_id = 0;
};

class AnsJoinRoom : public AnsGateway {
public:
    AnsJoinRoom() : AnsGateway(kAnsJoinRoom) {}
    int32_t category_id = 0;
    int64_t room_id = 0;
};

class AnsRandomJoinRoom : public AnsGateway {
public:
    AnsRandomJoinRoom() : AnsGateway(kAnsRandomJoinRoom) {}
    int32_t category_id = 0;
    int64_t room_id = 0;
};

class AnsLeaveRoom : public AnsGateway {
public:
    AnsLeaveRoom() : AnsGateway(kAnsLeaveRoom) {}
};

class NtfLeaveRoom : public NtfMessage {
public:
    NtfLeaveRoom() : NtfMessage(kNtfLeaveRoom) {}
    RemoveUserReason reason = RemoveUserReason::kInternal;
};

class NtfLogout : public NtfMessage {
public:
    NtfLogout() : NtfMessage(kNtfLogout) {}
    RemoveUserReason reason = RemoveUserReason::kInternal;
};

class NtfLoginComplete : public NtfMessage {
public:
    NtfLoginComplete() : NtfMessage(kNtfLoginComplete) {}
    bool is_attached = false;
    UserLocation user_location;
    std::string host;  // the user gateway the client is connected to, as passed to connect
    std::string session_info;
};

class NtfNotice : public NtfMessage {
public:
    NtfNotice() : NtfMessage(kNtfNotice) {}
    std::string notice_message;
};

class AnsCategoryList : public AnsLobby {
public:
    AnsCategoryList() : AnsLobby(kAnsCategoryList) {}
    std::vector<CategoryInfo> categories;
};

class AnsSearchRoom : public AnsLobby {
public:
    AnsSearchRoom() : AnsLobby(kAnsSearchRoom) {}
    std::vector<RoomInfo> room_infos;
};

class AnsRoomInfoList : public AnsLobby {
public:
    AnsRoomInfoList() : AnsLobby(kAnsRoomInfoList) {}
    std::vector<RoomInfo> room_infos;
};

// Its frame carries no result: error stays kSuccess.
class ForwardFromLobbyContents : public AnsLobby {
public:
    ForwardFromLobbyContents() : AnsLobby(kForwardFromLobbyContents) {}
    std::string contents_message;
};

class ForwardFromRoomContents : public AnsRoom {
public:
    ForwardFromRoomContents() : AnsRoom(kForwardFromRoomContents) {}
    std::string contents_message;
};

class AnsRossaBusinessContents : public AnsWebGateway {
public:
    AnsRossaBusinessContents() : AnsWebGateway(kAnsRossaBusinessContents) {}
    std::string url;
    std::string business_contents_message;
};

}  // namespace client
}  // namespace brx
}  // namespace qmo
