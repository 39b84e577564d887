// The local game peer answers every request of the game's packet table itself: none is left to the refusal.
#include <gtest/gtest.h>

#include <string>

#include "CPacketTable.h"
#include "GamePeer.h"

namespace {

TEST(GamePeer, AnswersEveryRequestOfThePacketTable) {
    for (bool hasClub : {true, false}) {
        tagLoginAccount account;
        account.has_club = hasClub;
        gameserver::ScriptedGameServer server;
        loginwire::ServeGamePeer(server, account);
        std::size_t count = 0;
        const tagPacketRow* const* rows = CPacketTable::Rows(count);
        ASSERT_GT(count, 100u);
        std::string missing;
        for (std::size_t i = 0; i < count; ++i)
            if (!server.answers(rows[i]->id)) missing += " " + std::to_string(rows[i]->id) + " " + rows[i]->name;
        EXPECT_EQ(missing, "") << (hasClub ? "with a club" : "without a club");
    }
}

}  // namespace
