#include "GamePeer.h"

#include <memory>
#include <vector>

#include "FriendsWire.h"
#include "HubWire.h"
#include "LeaguesWire.h"
#include "MatchRoadWire.h"
#include "PeerWallet.h"
#include "ShopWire.h"

namespace loginwire {

void ServeGamePeer(gameserver::ScriptedGameServer& server, const tagLoginAccount& account) {
    ServeAccount(server, account);
    auto wallet = std::make_shared<PeerWallet>(account.user);
    // The sample ladder's first two stages (four and five clubs), the first one open.
    ServeChallengeMatch(server, account, std::make_shared<ChallengeLadder>(std::vector<int>{4, 5}, 1), wallet);
    ServeShop(server, SampleShopProducts(), wallet);
    ServeLeagues(server, account);
    ServeFriends(server);
    ServeHub(server, account, wallet);
}

}  // namespace loginwire
