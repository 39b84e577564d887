// The runnable chat peer of scripts/run as a program: started with the sample account's member-info text, it
// takes the chat library's login and greets the lobby with one lobby notice and one game notice.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "PeerProgram.h"
#include "r4x/R4XNet.h"

using namespace r4x::client::ver_01;

namespace {

struct Greeted : GameLogic {
    virtual ~Greeted() = default;
    std::vector<std::string> calls;
    void on_login_success() override { calls.push_back("login_success"); }
    void on_system_msg_in_lobby(Msg m) override { calls.push_back("system " + m.text); }
    void on_gameserver_msg_in_lobby(Msg m) override { calls.push_back("game " + m.text); }
    void on_room_enter_success() override { calls.push_back("room"); }
    void on_chat_msg_in_room(User sender, Msg m) override {
        calls.push_back("chat " + sender.first + " " + sender.second + " " + m.text);
    }
};

// Ticks the library until `logic` has seen `n` calls, at most 5 s.
void TickUntil(Greeted& logic, std::size_t n) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (logic.calls.size() < n && std::chrono::steady_clock::now() < deadline) {
        R4XNet::on_tick(&logic);
        poll(nullptr, 0, 1);
    }
}

int PortOf(const std::string& first) {
    const std::string prefix = "chat peer 127.0.0.1:";
    return first.rfind(prefix, 0) == 0 ? std::stoi(first.substr(prefix.size())) : -1;
}

}  // namespace

TEST(ChatPeerProgram, TheLibraryLogsInAndTheLobbyIsGreeted) {
    R4XNet::reset();
    PeerProgram peer({CHAT_PEER_PROGRAM, "--user", "chat-77", "77", "Local Lions"});
    const std::string first = peer.line();
    ASSERT_EQ(first.rfind("chat peer 127.0.0.1:", 0), 0u) << first;
    const int port = std::stoi(first.substr(std::string("chat peer 127.0.0.1:").size()));
    Greeted logic;
    R4XNet::login({{"127.0.0.1", port}}, "chat-77");
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (logic.calls.size() < 3 && std::chrono::steady_clock::now() < deadline) {
        R4XNet::on_tick(&logic);
        poll(nullptr, 0, 1);
    }
    EXPECT_EQ(logic.calls, (std::vector<std::string>{"login_success", "system Welcome to the local chat server",
                                                     "game 3/Local Lions"}));
    EXPECT_EQ(peer.line(), "chat login");
    R4XNet::reset();
}

// Started for the game peer's sample account, the program names the account's lines by its club, as the game peer
// has it, and logs each line it relays by its sender, room and length, never its words.
TEST(ChatPeerProgram, TheSampleAccountsLinesCarryItsClubNameAndAreLoggedWithoutTheirWords) {
    R4XNet::reset();
    PeerProgram peer({CHAT_PEER_PROGRAM, "--sample-account"});
    const int port = PortOf(peer.line());
    ASSERT_GT(port, 0);
    Greeted logic;
    R4XNet::login({{"127.0.0.1", port}}, "chat-77");
    TickUntil(logic, 3);
    ASSERT_EQ(logic.calls.size(), 3u);
    EXPECT_EQ(logic.calls[0], "login_success");
    EXPECT_EQ(peer.line(), "chat login");
    R4XNet::enter_room();
    TickUntil(logic, 4);
    ASSERT_EQ(logic.calls.size(), 4u);
    EXPECT_EQ(logic.calls[3], "room");
    R4XNet::send_msg_in_room("107Hello there");
    TickUntil(logic, 5);
    ASSERT_EQ(logic.calls.size(), 5u);
    EXPECT_EQ(logic.calls[4], "chat 77 Northgate 107Hello there");
    const std::string logged = peer.line();
    EXPECT_EQ(logged, "chat peer: relayed a chat line of 14 bytes from Northgate (77) in room 7700000103");
    EXPECT_EQ(logged.find("Hello"), std::string::npos);
    R4XNet::reset();
}

// With a users file (the game peer's account file), the program names the account as the file has it at the login:
// a club made at club creation chats under its new name; without the file, under the sample account's.
TEST(ChatPeerProgram, AUsersFileReadAtTheLoginNamesTheAccount) {
    const std::string file = testing::TempDir() + "chat_peer_program_users";
    std::remove(file.c_str());
    struct Case {
        const char* what;
        const char* line;  // nullptr: no file
        const char* sender;
    };
    const Case cases[] = {
        {"no file yet", nullptr, "77 Northgate"},
        {"the club made at creation", "chat-77 77 Riverside Rovers\n", "77 Riverside Rovers"},
        {"another account's line only", "chat-12 12 Tigers\n", "77 Northgate"},
    };
    for (const Case& c : cases) {
        R4XNet::reset();
        PeerProgram peer({CHAT_PEER_PROGRAM, "--sample-account", "--users-file", file});
        const int port = PortOf(peer.line());
        ASSERT_GT(port, 0) << c.what;
        // Written after the program started, as the game peer writes it at club creation.
        if (c.line) {
            std::FILE* f = std::fopen(file.c_str(), "w");
            ASSERT_NE(f, nullptr);
            std::fputs(c.line, f);
            std::fclose(f);
        }
        Greeted logic;
        R4XNet::login({{"127.0.0.1", port}}, "chat-77");
        TickUntil(logic, 3);
        R4XNet::enter_room();
        TickUntil(logic, 4);
        R4XNet::send_msg_in_room("101Hi");
        TickUntil(logic, 5);
        ASSERT_EQ(logic.calls.size(), 5u) << c.what;
        EXPECT_EQ(logic.calls[4], std::string("chat ") + c.sender + " 101Hi") << c.what;
        std::remove(file.c_str());
    }
    R4XNet::reset();
}
