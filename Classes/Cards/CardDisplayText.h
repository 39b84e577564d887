#pragma once
// The "/"-separated texts a client registers for the notice ticker of every client (request 36870): the kind
// first, then the club name, then the kind's numbers. A "/" inside the name would shift the fields every client
// splits, so it becomes a blank; the field holds 128 bytes with its closing zero, so the text is cut to 127.

#include <string>
#include <vector>

namespace carddisplay {

constexpr int kKindPotentialSuccess = 1;  // a Gold or Red card's potential went up
constexpr int kKindPackCard = 2;          // a tier-3 card drawn from a pack
constexpr std::size_t kFieldBytes = 128;

std::string MakeDisplayText(int kind, const std::string& clubName, const std::vector<int>& numbers);

}  // namespace carddisplay
