// R4XNet: the chat library's facade. Static operations on the one library state; none returns an error, every
// failure comes back through a GameLogic callback at the next on_tick. The caller pumps the library once per
// frame with on_tick, on one thread, and every callback runs inside that call.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "r4x/ChatTypes.h"
#include "r4x/GameLogic.h"

namespace r4x {
namespace client {
namespace ver_01 {

// The library's states (the numbers are fixed).
enum R4XNetState : int {
    R4X_NO_CLIENT = 0,      // creating the realtime client failed
    R4X_IDLE = 1,           // no login has started
    R4X_LOGGING_IN = 2,     // a connect is under way or the login answers are awaited
    R4X_LOBBY = 3,          // in the lobby
    R4X_LOBBY_LOST = 4,     // lobby connection lost, reconnecting
    R4X_ENTERING_ROOM = 5,  // moving into a chat room
    R4X_ROOM = 6,           // in a chat room
    R4X_ROOM_LOST = 7,      // chat-room connection lost, reconnecting (the room is entered again afterwards)
    R4X_LEAVING_ROOM = 8,   // leaving the chat room for the lobby
};

using ServerList = std::vector<std::pair<std::string, int>>;

class R4XNet {
public:
    // Starts a login to one of the servers (host, port) with the member-info text as the login id.
    static void login(const ServerList& servers, const std::string& id);
    static void logout();
    static void enter_room();
    static void exit_room();
    static void send_msg_in_room(const std::string& text);
    static void send_friend_msg_in_room(const User& target, const std::string& text);
    static void set_ban_word_list(const std::vector<std::string>& words);
    // Keep-alive, deferred callbacks, then every pending event of the realtime client.
    static void on_tick(GameLogic* logic);

    // The state (R4XNetState), for the caller's checks and the suites.
    static int state();
    // The time source in whole seconds since 1970; default time(). The game hands in the engine's wall clock.
    static void set_time_source(std::function<int64_t()> now);
    // Destroys the realtime client (stopping its thread) and starts again from idle: program exit and the test
    // driver's reset. The client is created again on the next login.
    static void reset();
};

}  // namespace ver_01
}  // namespace client
}  // namespace r4x
