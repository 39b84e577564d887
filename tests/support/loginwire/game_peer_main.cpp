// game-peer: the local game server of scripts/run. It answers every request of the game's packet table by its id, in
// any order, for the sample account (its club, the 18 cards of the sample catalogue and three reserves, a mailbox of a
// notice and a gift of every reward kind, one event notice, the first challenge stage open): the login chain and club
// creation (the club keeps the name it was made with), a challenge-league match (the ladder keeps the scores reported),
// the item shop (three products for diamonds and GP), the TOTO ticket shop (four products for tickets), the
// transfer market (recommended offers, and the offers of a card searched for), the leagues, the friends and the
// hub's other screens (see GamePeer.h), all on one wallet, and the keep-alive. A request it has no answer for gets the
// refusal -8, which the screens show as a failed request; the connection stays up. The notice's banner picture (it
// opens the TOTO) is served from its own loopback port, as a picture host beside the game server. It prints "game peer
// 127.0.0.1:PORT" as its first line, then one line per request with its id and its name in the game's packet table
// (never its body: bodies carry tokens; the keep-alive's only with --verbose), one per refusal and one per notice
// picture fetched, and the wallet's totals as they start and after every change; it stops when its standard input
// closes or on SIGINT / SIGTERM.
//   game-peer [--no-club] [--legend-club] [--legend-league] [--contract-notice] [--potential-fails]
//             [--elite-status N] [--notices DIR] [--account-file FILE] [--clock T] [--verbose]
//     --no-club       the account has no club yet (the club and the player list answer -3 until club creation has
//                     made them)
//     --legend-club   the account's club is listed in the legend-match season: it writes its comment there instead
//                     of voting
//     --legend-league the season is in its league phase and the account's club, listed, is invited to play the
//                     other listed clubs
//     --contract-notice a second notice, whose banner opens the contract shop
//     --potential-fails
//                     every potential training fails: its GP and its material are spent, the potential stays
//     --elite-status N
//                     the elite cup at that stage (-1 to 10; 3 the round of 32, 4 to 8 the bracket, 9 and 10 the
//                     results), the account's club registered and drawn
//     --notices DIR   the notice pictures (default: the sample folder assets/notices/)
//     --account-file FILE
//                     the account as the chat server knows it, one line "MEMBER_INFO ID CLUB_NAME", written at the
//                     start for a club that exists and again when club creation has made one (chat-peer
//                     --users-file reads it)
//     --clock T       the server's time at the start, in seconds since 1970 (default: now), from which the dates it
//                     serves are made (the TOTO's rounds, the legend-match season, a club's founding): scripts/run
//                     hands it the host's --clock, so that the game's clock and the server's agree
//     --verbose       a line for every keep-alive too (without it, the keep-alives the game sends every few seconds
//                     are answered without a line)
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>
#include <thread>

#include "CPacketTable.h"
#include "NetPacketIds.h"
#include "GamePeer.h"
#include "LoginWire.h"
#include "NoticeHost.h"

namespace {
std::atomic<bool> g_stop{false};

// Requests answered with the refusal, for the log (the server's thread adds, the main thread takes).
class Refusals {
public:
    void add(uint16_t id) {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_ids.push_back(id);
    }
    std::vector<uint16_t> take() {
        std::lock_guard<std::mutex> lock(m_mutex);
        return std::exchange(m_ids, {});
    }

private:
    std::mutex m_mutex;
    std::vector<uint16_t> m_ids;
};
void OnSignal(int) {
    g_stop = true;
}

// The account's line, whole or not at all for a reader at any moment: written beside the file, then renamed over it.
bool WriteAccountFile(const std::string& file, const std::string& memberInfo, const std::string& id,
                      const std::string& clubName) {
    const std::string temporary = file + ".new";
    std::FILE* f = std::fopen(temporary.c_str(), "w");
    if (!f) return false;
    const bool written = std::fprintf(f, "%s %s %s\n", memberInfo.c_str(), id.c_str(), clubName.c_str()) > 0;
    if (std::fclose(f) != 0 || !written) return false;
    return std::rename(temporary.c_str(), file.c_str()) == 0;
}

std::string WalletLine(const loginwire::PeerWallet& wallet) {
    const loginwire::PeerWallet::Totals t = wallet.totals();
    return std::to_string(t.dia) + " diamonds, " + std::to_string(t.gp) + " GP, " + std::to_string(t.balls) +
           " balls, " + std::to_string(wallet.tickets()) + " tickets, " + std::to_string(wallet.slp()) +
           " legend points";
}
}  // namespace

int main(int argc, char** argv) {
    tagLoginAccount account = loginwire::PeerAccount();
    std::string notices = GAME_PEER_NOTICE_DIR;
    bool contractNotice = false;
    std::string accountFile;
    bool verbose = false;
    long long clock = -1;
    const char* const usage =
        "usage: game-peer [--no-club] [--legend-club] [--legend-league] [--contract-notice] [--potential-fails] "
        "[--elite-status N] [--notices DIR] [--account-file FILE] [--clock T] [--verbose]\n";
    // The options that take a value: one missing is named as such, not taken for an unknown option.
    static constexpr const char* kValued[] = {"--elite-status", "--notices", "--account-file", "--clock"};
    for (int i = 1; i < argc; ++i) {
        for (const char* valued : kValued) {
            if (std::strcmp(argv[i], valued) == 0 && i + 1 >= argc) {
                std::fprintf(stderr, "game-peer: %s needs a value\n%s", valued, usage);
                return 2;
            }
        }
        if (std::strcmp(argv[i], "--no-club") == 0) {
            account.has_club = false;
        } else if (std::strcmp(argv[i], "--legend-club") == 0) {
            account.legend_listed = true;
        } else if (std::strcmp(argv[i], "--legend-league") == 0) {
            account.legend_listed = account.legend_league = true;
        } else if (std::strcmp(argv[i], "--contract-notice") == 0) {
            contractNotice = true;
        } else if (std::strcmp(argv[i], "--potential-fails") == 0) {
            account.potential_fails = true;
        } else if (std::strcmp(argv[i], "--elite-status") == 0 && i + 1 < argc) {
            char* end = nullptr;
            const long status = std::strtol(argv[++i], &end, 10);
            if (*end != '\0' || status < -1 || status > 10) {
                std::fprintf(stderr, "game-peer: --elite-status takes -1 to 10\n");
                return 2;
            }
            account.elite_status = static_cast<int>(status);
        } else if (std::strcmp(argv[i], "--notices") == 0 && i + 1 < argc) {
            notices = argv[++i];
        } else if (std::strcmp(argv[i], "--account-file") == 0 && i + 1 < argc) {
            accountFile = argv[++i];
        } else if (std::strcmp(argv[i], "--clock") == 0 && i + 1 < argc) {
            char* end = nullptr;
            clock = std::strtoll(argv[++i], &end, 10);
            if (*argv[i] == '\0' || *end != '\0' || clock < 0) {
                std::fprintf(stderr, "game-peer: --clock takes whole seconds since 1970 (got %s)\n", argv[i]);
                return 2;
            }
        } else if (std::strcmp(argv[i], "--verbose") == 0) {
            verbose = true;
        } else {
            std::fprintf(stderr, "game-peer: unknown option %s\n%s", argv[i], usage);
            return 2;
        }
    }
    if (account.balance.strengthenGp[0].empty())
        std::fprintf(stderr, "game-peer: no balance data in %s: strengthening and training cost nothing\n",
                     loginwire::SampleDatabaseFolder().c_str());
    loginwire::NoticeHost pictures(notices);
    if (!pictures.start()) {
        std::fprintf(stderr, "game-peer: no free port for the notice pictures\n");
        return 1;
    }
    account.notices = pictures.notices();
    if (contractNotice)
        account.notices.push_back(
            {pictures.address("contract_banner.png"), "CONTRACT", loginwire::NoticeHost::kRegTime});
    account.server_seconds = clock >= 0 ? static_cast<uint64_t>(clock)
                                        : static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::seconds>(
                                                                    std::chrono::system_clock::now().time_since_epoch())
                                                                    .count());

    if (!accountFile.empty()) {
        const std::string memberInfo = account.club.chat_id, id = std::to_string(account.user.user_seq);
        account.club_named = [accountFile, memberInfo, id](const std::string& name) {
            WriteAccountFile(accountFile, memberInfo, id, name);
        };
        if (account.has_club && !WriteAccountFile(accountFile, memberInfo, id, account.club.name)) {
            std::fprintf(stderr, "game-peer: cannot write the account file %s\n", accountFile.c_str());
            return 1;
        }
    }
    gameserver::ScriptedGameServer server;
    const std::shared_ptr<const loginwire::PeerWallet> wallet = loginwire::ServeGamePeer(server, account);
    auto refused = std::make_shared<Refusals>();
    loginwire::RefuseTheRest(server, [refused](uint16_t id) { refused->add(id); });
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
    std::string walletLine;
    std::size_t logged = 0;
    std::size_t failed = 0;
    std::size_t fetched = 0;
    while (!g_stop) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        const std::vector<uint16_t> seen = server.ids();
        for (; logged < seen.size(); ++logged) {
            if (seen[logged] == API_JQ_CS_PING && !verbose) continue;
            const tagPacketRow* row = CPacketTable::FindRequest(seen[logged]);
            std::fprintf(stderr, "game peer: request %u %s\n", seen[logged], row ? row->name : "(not in the table)");
        }
        for (uint16_t id : refused->take())
            std::fprintf(stderr, "game peer: refused %u with %d (no answer here)\n", id, loginwire::kNotServed);
        // The wallet as it starts and after every change: what purchases, matches and gifts did to it.
        const std::string nowWallet = WalletLine(*wallet);
        if (nowWallet != walletLine) {
            walletLine = nowWallet;
            std::fprintf(stderr, "game peer: wallet %s\n", walletLine.c_str());
        }
        const std::vector<std::string> files = pictures.requests();
        for (; fetched < files.size(); ++fetched)
            std::fprintf(stderr, "game peer: notice picture %s\n", files[fetched].c_str());
        // A request the peer has no answer for ends its connection; say which (its id, not its body).
        const std::vector<std::string> failures = server.failures();
        for (; failed < failures.size(); ++failed)
            std::fprintf(stderr, "game peer: no answer: %.24s\n", failures[failed].c_str());
    }
    return 0;
}
