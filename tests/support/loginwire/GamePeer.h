#pragma once
// The local game peer's answers in one place: the login chain and club creation, a challenge-league match, the item
// shop, the leagues, the friends, and the other screens' requests, on one wallet and with what the player did kept
// for the run. Used by game-peer (scripts/run, the host's road suites) and by its own suite.

#include <memory>

#include "LoginWire.h"
#include "PeerWallet.h"
#include "ScriptedGameServer.h"

namespace loginwire {

// Answers every request the game can send by its id, in any order, for this account; the wallet they share (for
// the runnable peer's log of its totals).
std::shared_ptr<const PeerWallet> ServeGamePeer(gameserver::ScriptedGameServer& server, const tagLoginAccount& account);

// The sample account as the peer serves it: GP enough for a legend-match vote (10,000 asked) and, besides the 18
// cards of the starters and the bench, three reserves of strengthen level 0 that the card picker offers as
// materials (it lists materials from the 19th card on, only reserves in every formation preset), one of them a
// second card of a squad footballer (a potential material); strengthening and finishing a training
// charged by the build's sample balance.
tagLoginAccount PeerAccount();

}  // namespace loginwire
