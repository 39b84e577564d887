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

std::shared_ptr<const PeerWallet> ServeGamePeer(gameserver::ScriptedGameServer& server,
                                                const tagLoginAccount& account) {
    ServeAccount(server, account);
    auto wallet = std::make_shared<PeerWallet>(account.user);
    // The sample ladder's first two stages (four and five clubs), the first one open.
    ServeChallengeMatch(server, account, std::make_shared<ChallengeLadder>(std::vector<int>{4, 5}, 1), wallet);
    ServeShop(server, SampleShopProducts(), wallet);
    ServeLeagues(server, account, wallet);
    ServeFriends(server);
    ServeHub(server, account, wallet);
    ServeContractShop(server, SampleContractProducts(), wallet);
    ServeSlpShop(server, SampleSlpProducts(), wallet);
    return wallet;
}

tagLoginAccount PeerAccount() {
    tagLoginAccount account;
    account.user.gp = 30000;
    // (serial, card, footballer, position): a second card of footballer 5010 and two of the catalogue's others.
    const int32_t reserves[][4] = {{19, 100201, 5010, 3}, {20, 200101, 5021, 0}, {21, 200106, 5026, 2}};
    for (const auto& r : reserves) {
        tagPageCardWire c;
        c.serial = r[0];
        c.card_id = r[1];
        c.player_id = r[2];
        c.position = static_cast<uint8_t>(r[3]);
        c.key = 2;
        c.key2 = c.key3 = 2;
        c.re_level = 0;
        account.cards.push_back(c);
    }
    ReadBalance(SampleDatabaseFolder(), account.balance);
    return account;
}

}  // namespace loginwire
