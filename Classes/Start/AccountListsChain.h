#pragma once
// The fixed steps of the title's login chain and of club creation's chain: a reply that answers at once with the
// next request. Both chains go on through the same account lists once the mail list arrived, and both log in to
// the zone's chat once the club arrived; what differs (the steps before the mail list, the notice pictures, the
// crash log's turn, the end) stays with each screen.

#include <cstddef>

namespace chain {

// A fixed step: the reply that arrived and the request it sends (with the send flag where set).
struct tagChainStep {
    int reply;
    int request;
    bool flag;
};

// The account lists from the mail list on: the league and legend gifts, the notice, then (after its pictures)
// the gift balls, the server addresses, the missions (also after the latent-card check), the daily missions and
// the skill level-up data; after the crash log the month items.
extern const tagChainStep kAccountLists[10];

// Sends the request of the step whose reply is `replyId`; false when none of the steps has it.
bool SendNextOf(const tagChainStep* steps, std::size_t count, int replyId);
template <std::size_t N>
bool SendNext(const tagChainStep (&steps)[N], int replyId) {
    return SendNextOf(steps, N, replyId);
}

// Logs in to the current zone's chat server (to none when no zone is chosen).
void LoginChat();

}  // namespace chain
