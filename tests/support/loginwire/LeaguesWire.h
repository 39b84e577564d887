#pragma once
// The main data of the legend-match league, the elite cup and the rank league for the local game peer: a legend
// season in its vote phase with the account's club among three, an elite cup open for registration, and the rank
// league's standing with its rankings. What follows on those screens (votes, registration, their matches) is the
// hub's (HubWire.h).

#include "LoginWire.h"
#include "ScriptedGameServer.h"

namespace loginwire {

void ServeLeagues(gameserver::ScriptedGameServer& server, const tagLoginAccount& account);

}  // namespace loginwire
