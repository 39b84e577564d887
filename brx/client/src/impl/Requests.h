// The requests a caller can send. Numeric members start at 0; the caller sets what the request needs.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "impl/BrxMessage.h"

namespace qmo {
namespace brx {
namespace client {

class ReqVersion : public ReqGateway {
public:
    ReqVersion() : ReqGateway(kReqVersion) {}
    int32_t ssn = 0;
    int32_t contents_protocol = 0;
    int32_t contents_client = 0;
};

class ReqLogin : public ReqGateway {
public:
    ReqLogin() : ReqGateway(kReqLogin) {}
    int32_t ssn = 0;
    int32_t membership_type = 0;
    std::string member_info;  // the caller's credentials: never logged
};

class ReqLogout : public ReqGateway {
public:
    ReqLogout() : ReqGateway(kReqLogout) {}
};

class ReqCreateAndJoinRoom : public ReqGateway {
public:
    ReqCreateAndJoinRoom() : ReqGateway(kReqCreateAndJoinRoom) {}
    int32_t category_id = 0;
    std::string room_option;
    std::string user_info;
};

class ReqJoinRoom : public ReqGateway {
public:
    ReqJoinRoom() : ReqGateway(kReqJoinRoom) {}
    int64_t room_id = 0;
    std::string user_info;
};

class ReqRandomJoinRoom : public ReqGateway {
public:
    ReqRandomJoinRoom() : ReqGateway(kReqRandomJoinRoom) {}
    int32_t category_id = 0;
    std::string user_info;
    std::string search_condition;
    std::string room_option;
};

class ReqLeaveRoom : public ReqGateway {
public:
    ReqLeaveRoom() : ReqGateway(kReqLeaveRoom) {}
};

class ReqCategoryList : public ReqLobby {
public:
    ReqCategoryList() : ReqLobby(kReqCategoryList) {}
};

class ReqSearchRoom : public ReqLobby {
public:
    ReqSearchRoom() : ReqLobby(kReqSearchRoom) {}
    int32_t max_room_count = 0;
    int32_t category_id = 0;
    std::string search_condition;
};

class ReqRoomInfoList : public ReqLobby {
public:
    ReqRoomInfoList() : ReqLobby(kReqRoomInfoList) {}
    std::vector<int64_t> room_ids;
};

class ForwardToLobbyContents : public ReqLobby {
public:
    ForwardToLobbyContents() : ReqLobby(kForwardToLobbyContents) {}
    std::string contents_message;
};

class ForwardToRoomContents : public ReqRoom {
public:
    ForwardToRoomContents() : ReqRoom(kForwardToRoomContents) {}
    std::string contents_message;
};

class ReqRossaBusinessContents : public ReqWebGateway {
public:
    ReqRossaBusinessContents() : ReqWebGateway(kReqRossaBusinessContents) {}
    std::string url;
    std::string business_contents_message;
};

}  // namespace client
}  // namespace brx
}  // namespace qmo
