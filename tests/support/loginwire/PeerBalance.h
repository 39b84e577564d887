#pragma once
// The balance data a game server shares with its clients, read from the sample databases the build makes (the ones
// the game reads): the GP a strengthening costs by card grade and level (BallanceData.sqlite), and the diamonds that
// finish a team-work training at once by the time left (GameData.sqlite).

#include <array>
#include <string>
#include <vector>

namespace loginwire {

struct PeerBalance {
    // GP of each strengthen step by card grade 0..3, in the table's row order (grade 3 pays as grade 2); empty when
    // the account is served without the balance (the steps then cost nothing).
    std::array<std::vector<int>, 4> strengthenGp;
    // Diamonds that finish a training at once: one row per started minute of the last half hour, then one row for
    // anything longer; empty: nothing.
    std::vector<int> trainingDia;

    // The strengthening of a card of that grade and strengthen level with that many materials: the step's GP
    // (entry level + 1) times 1 + 0.5 for each material after the first, truncated; 0 past the table's end.
    int strengthenCost(int grade, int level, int materials) const;
    // Finishing a training with that many seconds left: row (seconds - 1) / 60 up to 1800 seconds, row 30 above;
    // 0 with no time left or past the table's end.
    int finishNowCost(long long secondsLeft) const;
};

// The balance of the databases in that folder (BallanceData.sqlite, GameData.sqlite); false (the balance left as it
// was) when either cannot be read.
bool ReadBalance(const std::string& folder, PeerBalance& balance);

// The folder of the build's sample databases.
std::string SampleDatabaseFolder();

}  // namespace loginwire
