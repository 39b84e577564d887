#pragma once
// The local game peer's answers in one place: the login chain and club creation, a challenge-league match, the item
// shop, the leagues, the friends, and the other screens' requests, on one wallet and with what the player did kept
// for the run. Used by game-peer (scripts/run, the host's road suites) and by its own suite.

#include "LoginWire.h"
#include "ScriptedGameServer.h"

namespace loginwire {

// Answers every request the game can send by its id, in any order, for this account.
void ServeGamePeer(gameserver::ScriptedGameServer& server, const tagLoginAccount& account);

}  // namespace loginwire
