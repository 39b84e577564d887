// game-peer: the local game server of scripts/run. It answers every request of the login chain and of club creation
// by its id with the sample account (its club and the 18 cards of the sample catalogue, an empty mailbox, no
// notices, the first challenge stage open), in any order, the requests of a challenge-league match (the ladder
// keeps the scores reported) and of the item shop (three products for diamonds and GP), both on one wallet, the main
// data of the legend-match league, the elite cup and the rank league, the friends screen's recommendations, and the
// keep-alive. It prints "game peer 127.0.0.1:PORT" as its first line, then one line per request with its id only
// (bodies carry tokens) and one per request it has no answer for, and stops when its standard input closes or on
// SIGINT / SIGTERM.
//   game-peer [--no-club]     --no-club: the account has no club yet (the club and the player list answer -3
//                             until club creation has made them)
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>
#include <thread>

#include "LoginWire.h"
#include "FriendsWire.h"
#include "LeaguesWire.h"
#include "MatchRoadWire.h"
#include "ShopWire.h"

namespace {
std::atomic<bool> g_stop{false};
void OnSignal(int) {
    g_stop = true;
}
}  // namespace

int main(int argc, char** argv) {
    tagLoginAccount account;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--no-club") == 0) {
            account.has_club = false;
        } else {
            std::fprintf(stderr, "usage: game-peer [--no-club]\n");
            return 2;
        }
    }
    account.server_seconds = static_cast<uint64_t>(
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count());

    gameserver::ScriptedGameServer server;
    loginwire::ServeAccount(server, account);
    auto wallet = std::make_shared<loginwire::PeerWallet>(account.user);
    // The sample ladder's first two stages (four and five clubs), the first one open.
    loginwire::ServeChallengeMatch(server, account,
                                   std::make_shared<loginwire::ChallengeLadder>(std::vector<int>{4, 5}, 1), wallet);
    loginwire::ServeShop(server, loginwire::SampleShopProducts(), wallet);
    loginwire::ServeLeagues(server, account);
    loginwire::ServeFriends(server);
    std::printf("game peer %s\n", server.address().c_str());
    std::fflush(stdout);
    signal(SIGINT, OnSignal);
    signal(SIGTERM, OnSignal);
    std::thread stdinWatch([] {
        char buf[256];
        while (read(STDIN_FILENO, buf, sizeof buf) > 0) {
        }
        g_stop = true;
    });
    stdinWatch.detach();
    std::size_t logged = 0;
    std::size_t failed = 0;
    while (!g_stop) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        const std::vector<uint16_t> seen = server.ids();
        for (; logged < seen.size(); ++logged) std::fprintf(stderr, "game peer: request %u\n", seen[logged]);
        // A request the peer has no answer for ends its connection; say which (its id, not its body).
        const std::vector<std::string> failures = server.failures();
        for (; failed < failures.size(); ++failed)
            std::fprintf(stderr, "game peer: no answer: %.24s\n", failures[failed].c_str());
    }
    return 0;
}
