#pragma once
// The main data of the legend-match league, the elite cup and the rank league for the local game peer: a legend
// season in its vote phase with the account's club among three (the account votes for one of them, kept for the
// run; or, when the account's club is listed, it writes the club's comment, kept too), an elite cup open for
// registration, and the rank league's standing with its rankings. What follows on the cup's and the rank league's
// screens (registration, their matches) is the hub's (HubWire.h).

#include <memory>

#include "LoginWire.h"
#include "PeerWallet.h"
#include "ScriptedGameServer.h"

namespace loginwire {

void ServeLeagues(gameserver::ScriptedGameServer& server, const tagLoginAccount& account,
                  std::shared_ptr<PeerWallet> wallet);

}  // namespace loginwire
