#pragma once
// The replies of a challenge-league match after the login chain, for the local game peer: the items bought before
// kick-off (none), the stage's start, the result report, the progress re-read and the chance card after it. The
// ladder remembers what the reports said (scores, the better trophies of a match, a stage cleared opens the next);
// the wallet what a match costs (a ball) and pays (GP).

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "LoginWire.h"
#include "PeerWallet.h"
#include "ScriptedGameServer.h"

namespace loginwire {

// The ladder's progress as the server keeps it. A match is named by its club seq, numbered as the sample catalogue
// does: (stage + 1) * 100 + its place in the stage, from 1. Thread-safe (the server answers on its own thread).
class ChallengeLadder {
public:
    // Clubs of every stage in order; the first `open` stages are open, nothing played.
    ChallengeLadder(std::vector<int> clubsPerStage, int open);

    // The progress reply body: the open stages with their matches.
    std::string Progress() const;
    // Takes a result report's body (episode seq, club seq, own and opponent goals, the cleared byte, the club id):
    // the score is kept, the trophies only when better, a cleared stage opens the next. The match's trophies after
    // it; -1 for a body too short or naming no open match (nothing kept).
    int Report(const std::string& body);

private:
    struct Match {
        int own = -1;  // -1: not played
        int opp = -1;
        int trophies = 0;
    };
    struct Stage {
        std::vector<Match> matches;
        bool cleared = false;
    };
    mutable std::mutex m_mutex;
    std::vector<Stage> m_stages;
    int m_open = 0;
};

// Request ids of the match road, in the order a match sends them.
std::vector<uint16_t> ChallengeMatchRoad();

// Answers every request of the match road by its id, in any order, with the ladder keeping the reports (the
// progress request of the login chain is answered from it too) and the wallet the balances.
void ServeChallengeMatch(gameserver::ScriptedGameServer& server, const tagLoginAccount& account,
                         std::shared_ptr<ChallengeLadder> ladder, std::shared_ptr<PeerWallet> wallet);

}  // namespace loginwire
