// GameLogic: what the chat library tells its caller. Every operation has an empty default; the caller overrides
// what it needs. The library calls them only from R4XNet::on_tick, on the caller's thread.
#pragma once

#include <string>

#include "r4x/ChatTypes.h"

namespace r4x {
namespace client {
namespace ver_01 {

class GameLogic {
public:
    // The lobby was joined after a login or after a lost lobby connection.
    virtual void on_login_success() {}
    // A login was refused before it started, or the server refused the login or the lobby join.
    virtual void on_login_fail(int /*code*/, std::string /*text*/) {}
    // The logout answer arrived.
    virtual void on_logout() {}
    // The connection dropped in the lobby or in a chat room.
    virtual void on_disconnect() {}
    virtual void on_gameserver_msg_in_lobby(Msg /*msg*/) {}
    // A "system" message while not in a chat room.
    virtual void on_system_msg_in_lobby(Msg /*msg*/) {}
    virtual void on_room_enter_success() {}
    virtual void on_room_enter_fail(int /*code*/, std::string /*text*/) {}
    // The lobby was joined again after leaving a chat room.
    virtual void on_room_exit() {}
    virtual void on_system_msg_in_room(Msg /*msg*/) {}
    virtual void on_system_lobbymsg_in_room(Msg /*msg*/) {}
    virtual void on_chat_msg_in_room(User /*sender*/, Msg /*msg*/) {}
    virtual void on_friend_chat_msg_in_room(User /*sender*/, User /*target*/, Msg /*msg*/) {}
    // A chat line or whisper was offered while not in a chat room.
    virtual void on_send_msg_in_room_fail(Msg /*msg*/, int /*code*/, std::string /*text*/) {}
    virtual void on_gameserver_msg_in_room(Msg /*msg*/) {}

protected:
    // The library never deletes a GameLogic.
    ~GameLogic() = default;
};

}  // namespace ver_01
}  // namespace client
}  // namespace r4x
