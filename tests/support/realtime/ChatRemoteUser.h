// A second chat user for the suites: its own realtime client with its own member-info text, logged in to a chat
// peer and moved into a chat room, so the suite can send lines, whispers and card links to the user under test
// and read what reaches it. Waits are bounded; nothing sleeps beyond a millisecond poll between checks.
#pragma once

#include <poll.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "impl/BRXClient.h"

namespace realtime_peer {

class ChatRemoteUser {
public:
    ChatRemoteUser() : client_(create_brx_client()) {}
    ~ChatRemoteUser() {
        drain();
        destroy_brx_client(client_);
    }
    ChatRemoteUser(const ChatRemoteUser&) = delete;
    ChatRemoteUser& operator=(const ChatRemoteUser&) = delete;

    // Connects, logs in with the member-info text and joins a chat room (category 3); true once it is in.
    bool enter(uint16_t port, const std::string& member_info) {
        using namespace qmo::brx::client;
        if (!client_->connect("127.0.0.1", port)) return false;
        if (!wait([&] { return connected_; })) return false;
        ReqLogin login;
        login.ssn = 9999;
        login.membership_type = 1;
        login.member_info = member_info;
        client_->send(login);
        if (!wait([&] { return logged_in_; })) return false;
        ReqRandomJoinRoom join;
        join.category_id = 3;
        join.search_condition = "ver2|type=default|category_id=3|user_cnt=500";
        join.room_option = "room";
        client_->send(join);
        return wait([&] { return in_room_; });
    }
    void say(const std::string& body) { send_contents("ver_01$chat$" + body); }
    void whisper(const std::string& id, const std::string& name, const std::string& text) {
        send_contents("ver_01$chat_to$" + id + "$" + name + "$" + text);
    }
    void send_contents(const std::string& contents) {
        qmo::brx::client::ForwardToRoomContents c;
        c.contents_message = contents;
        client_->send(c);
    }
    // Waits until `n` room contents reached this user; they are kept in received().
    bool wait_received(size_t n) {
        return wait([&] { return received_.size() >= n; });
    }
    const std::vector<std::string>& received() const { return received_; }

private:
    bool wait(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::milliseconds(5000)) {
        auto deadline = std::chrono::steady_clock::now() + limit;
        for (;;) {
            drain();
            if (done()) return true;
            if (std::chrono::steady_clock::now() >= deadline) return false;
            poll(nullptr, 0, 1);
        }
    }
    void drain() {
        using namespace qmo::brx::client;
        while (BRXEvent* e = client_->pop_event()) {
            if (e->event_type() == CONNECT) connected_ = true;
            if (e->event_type() == MESSAGE) {
                const Answer* a = e->message();
                if (a->message_type == kNtfLoginComplete) logged_in_ = true;
                if (a->message_type == kAnsRandomJoinRoom && static_cast<const AnsRandomJoinRoom*>(a)->category_id == 3)
                    in_room_ = true;
                if (a->message_type == kForwardFromRoomContents)
                    received_.push_back(static_cast<const ForwardFromRoomContents*>(a)->contents_message);
            }
            client_->destroy_event(e);
        }
    }

    qmo::brx::client::BRXClient* client_;
    bool connected_ = false, logged_in_ = false, in_room_ = false;
    std::vector<std::string> received_;
};

}  // namespace realtime_peer
