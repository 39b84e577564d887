#pragma once
// The balance data a game server shares with its clients, read from the sample balance database the build makes
// (the one the game reads): the GP a strengthening costs, by card grade and level.

#include <array>
#include <string>
#include <vector>

namespace loginwire {

struct PeerBalance {
    // GP of each strengthen step by card grade 0..3, in the table's row order (grade 3 pays as grade 2); empty when
    // the account is served without the balance (the steps then cost nothing).
    std::array<std::vector<int>, 4> strengthenGp;

    // The strengthening of a card of that grade and strengthen level with that many materials: the step's GP
    // (entry level + 1) times 1 + 0.5 for each material after the first, truncated; 0 past the table's end.
    int strengthenCost(int grade, int level, int materials) const;
};

// The balance of the database at that path; false (the balance left as it was) when it cannot be read.
bool ReadBalance(const std::string& path, PeerBalance& balance);

// The sample balance database of the build.
std::string SampleBalancePath();

}  // namespace loginwire
