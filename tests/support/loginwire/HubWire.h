#pragma once
// The local game peer's answers to the hub's other screens: the squad (kept for the run: cards strengthened,
// released, bought, sold and opened from packs; positions changed), the attendance check, missions, the mailbox,
// training, the friends (invitations and removals kept, gift balls, friend matches), the transfer market (offers,
// purchases, own sales kept), card packs, the other shops' lists, the TOTO (bets kept on the ticket wallet), the
// legend-match league's club pages, the elite cup's registration (kept) and history, the rank league's matches, and
// the rest of the account group. Balances come from the one wallet.

#include <memory>

#include "LoginWire.h"
#include "PeerWallet.h"
#include "ScriptedGameServer.h"

namespace loginwire {

void ServeHub(gameserver::ScriptedGameServer& server, const tagLoginAccount& account,
              std::shared_ptr<PeerWallet> wallet);

}  // namespace loginwire
