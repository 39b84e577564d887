// chat-peer: the local chat server of scripts/run, the same code as the suites' chat peer. It knows the users it is
// given (--sample-account: the game peer's sample account, by the member-info text, user id and club name that the
// game peer hands the game; --users-file: the lines "MEMBER_INFO ID NAME" of a file read at each login, first, as
// the game peer's --account-file writes it, so that a club made at club creation chats under its new name), sends
// one lobby notice and one game notice to every client once it is in the lobby,
// prints "chat peer 127.0.0.1:PORT" as its first line, then "chat login" for each login and one line per chat line
// or whisper it relays, naming the sender, the room and the text's length (what users write stays private), and
// stops when its standard input closes or on SIGINT / SIGTERM.
// Its clock, which stamps what it sends, is the wall clock, or with --clock T starts at T (seconds since 1970) and
// moves on with the real seconds (scripts/run hands it the host's --clock).
//   chat-peer [--sample-account] [--users-file FILE] [--user MEMBER_INFO ID NAME]... [--clock T]
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "ChatPeer.h"
#include "ClubWire.h"
#include "StopOnSignalOrInput.h"

namespace {
// The user of a member-info text in a users file (a missing file knows nobody): lines "MEMBER_INFO ID NAME", the
// name the rest of the line.
bool FindUser(const std::string& file, const std::string& memberInfo, realtime_peer::ChatPeer::ChatUser& user) {
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string info, id, name;
        if (!(fields >> info >> id) || info != memberInfo) continue;
        std::getline(fields >> std::ws, name);
        if (name.empty()) continue;
        user = {id, name};
        return true;
    }
    return false;
}
}  // namespace

int main(int argc, char** argv) {
    realtime_peer::ChatPeer::Options options;
    options.greeting_system = "Welcome to the local chat server";
    options.greeting_game = "3/Local Lions";
    realtime_peer::ChatPeer peer(options);
    long long clock = -1;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--user") == 0 && i + 3 < argc) {
            peer.add_user(argv[i + 1], argv[i + 2], argv[i + 3]);
            i += 3;
        } else if (std::strcmp(argv[i], "--sample-account") == 0) {
            const tagClubWire club;
            peer.add_user(club.chat_id, std::to_string(tagUserWire().user_seq), club.name);
        } else if (std::strcmp(argv[i], "--users-file") == 0 && i + 1 < argc) {
            const std::string file = argv[++i];
            peer.set_user_lookup([file](const std::string& memberInfo, realtime_peer::ChatPeer::ChatUser& user) {
                return FindUser(file, memberInfo, user);
            });
        } else if (std::strcmp(argv[i], "--clock") == 0 && i + 1 < argc) {
            char* end = nullptr;
            clock = std::strtoll(argv[++i], &end, 10);
            if (*argv[i] == '\0' || *end != '\0' || clock < 0) {
                std::fprintf(stderr, "chat-peer: --clock takes whole seconds since 1970 (got %s)\n", argv[i]);
                return 2;
            }
        } else {
            if (std::strcmp(argv[i], "--user") == 0 || std::strcmp(argv[i], "--users-file") == 0 ||
                std::strcmp(argv[i], "--clock") == 0)
                std::fprintf(stderr, "chat-peer: %s needs %s\n", argv[i],
                             std::strcmp(argv[i], "--user") == 0 ? "three values" : "a value");
            else
                std::fprintf(stderr, "chat-peer: unknown option %s\n", argv[i]);
            std::fprintf(stderr,
                         "usage: chat-peer [--sample-account] [--users-file FILE] [--user MEMBER_INFO ID "
                         "NAME]... [--clock T]\n");
            return 2;
        }
    }
    const auto started = std::chrono::steady_clock::now();
    std::printf("chat peer 127.0.0.1:%u\n", static_cast<unsigned>(peer.port()));
    std::fflush(stdout);
    WatchForTheStop();
    size_t logins = 0;
    size_t lines = 0;
    while (!StopRequested()) {
        const auto passed =
            std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - started);
        peer.set_time(clock >= 0 ? static_cast<int64_t>(clock + passed.count())
                                 : static_cast<int64_t>(std::time(nullptr)));
        size_t n = peer.frames_of(2).size();  // logins
        for (; logins < n; ++logins) std::printf("chat login\n");
        const std::vector<realtime_peer::ChatPeer::RelayedLine> relayed = peer.relayed();
        for (; lines < relayed.size(); ++lines) {
            const realtime_peer::ChatPeer::RelayedLine& l = relayed[lines];
            std::printf("chat peer: relayed a %s of %zu bytes from %s (%s) in room %lld\n",
                        l.whisper ? "whisper" : "chat line", l.length, l.sender.name.c_str(), l.sender.id.c_str(),
                        static_cast<long long>(l.room));
        }
        std::fflush(stdout);
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return 0;
}
