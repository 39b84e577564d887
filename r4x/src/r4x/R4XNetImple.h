// R4XNetImple: the chat library's state behind R4XNet, one global instance. The realtime client is created on
// first use (so a program that never logs in to the chat runs no I/O thread) and destroyed at exit or reset.
#pragma once

#include <cstdint>
#include <ctime>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "impl/BRXClient.h"
#include "r4x/R4XNet.h"

namespace r4x {
namespace client {
namespace ver_01 {

class R4XNetImple {
public:
    R4XNetImple() = default;
    ~R4XNetImple();
    R4XNetImple(const R4XNetImple&) = delete;
    R4XNetImple& operator=(const R4XNetImple&) = delete;

    static R4XNetImple& instance();

    void login(const ServerList& servers, const std::string& id, bool retry);
    void logout();
    void enter_room();
    void exit_room();
    void send_msg_in_room(const std::string& text);
    void send_friend_msg_in_room(const User& target, const std::string& text);
    void set_ban_word_list(const std::vector<std::string>& words) { ban_words = words; }
    void on_tick(GameLogic* logic);
    void reset();

    int64_t now() const { return time_source ? time_source() : static_cast<int64_t>(std::time(nullptr)); }

    qmo::brx::client::BRXClient* client = nullptr;  // owned; created by ensure_client
    int state = R4X_IDLE;
    GameLogic* logic = nullptr;  // the one passed to the latest on_tick
    int64_t last_ping_time = 0;
    int ping_interval = 60;
    std::multimap<int64_t, std::function<void(GameLogic*)>> callback_queue;
    std::string login_id;  // the member-info text: a credential, never logged
    ServerList servers;
    std::vector<std::string> ban_words;
    std::function<int64_t()> time_source;
    int retries_queued = 0;  // login retries waiting in the queue

private:
    bool ensure_client();
    void send(const qmo::brx::client::Request& request);
    void push_login_err_handler(int code);
    void push_enter_room_err_handler(int code);
    void push_send_chatmsg_err_handler(int code, const std::string& text);
    void add_login_timer();
    void process_callback_queue();
    void send_ping_msg();
    void send_lobby_join();
    void send_room_join();
    void send_leave_room();
    void on_connected();
    void on_disconnected();
    void on_recv_msg(const qmo::brx::client::Answer* answer);
    void on_login(const qmo::brx::client::AnsLogin& answer);
    void on_random_join_room(const qmo::brx::client::AnsRandomJoinRoom& answer);
    void on_leave_room();
    void on_recv_r4x_msg(const std::string& contents);
};

}  // namespace ver_01
}  // namespace client
}  // namespace r4x
