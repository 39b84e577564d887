/*
 * Registers one fixed reply, built once from a constant table, that lists the recommended clubs
 * behind their count.
 */
#include "FriendsWire.h"

namespace loginwire {

namespace {
constexpr uint16_t kRecommendations = 1542;

struct Recommended {
    int32_t level;
    int16_t emblem;
    const char* name;
};
constexpr Recommended kRecommended[] = {{14, 2, "Harbour City"}, {9, 5, "Valley Athletic"}, {21, 1, "Eastfield"}};
}  // namespace

void ServeFriends(gameserver::ScriptedGameServer& server) {
    gameserver::Bytes b;
    // Taken from the array's size, so a row added to the table is counted without a change here.
    b.s32(static_cast<int64_t>(sizeof kRecommended / sizeof kRecommended[0]));
    for (const Recommended& r : kRecommended) b.s32(r.level).s16(r.emblem).text(r.name, 64);
    server.standing(kRecommendations, kRecommendations + 1, 0, b);
}

}  // namespace loginwire
