#pragma once
// Reply bodies of opening a card pack as the game server writes them: the received card records (31 bytes each)
// and the open reply (the cards, then the mission and daily-mission flags).

#include <string>
#include <vector>

#include "ScriptedGameServer.h"

namespace gameserver {

// One received card record: serial, catalogue card, real player, position, grade; condition 2.
inline std::string PackCardRecord(int serial, int cardId, int playerId, int grade, int position = 1) {
    return Bytes()
        .s32(serial)
        .s32(cardId)
        .s32(playerId)
        .u8(position)
        .u8(3)
        .u8(0)
        .u8(0)
        .u8(2)
        .s32(1)
        .s32(1)
        .s32(0)
        .u8(grade)
        .u8(0);
}

inline std::string PackOpenReply(const std::vector<std::string>& cards, int mission = 0, int daily = 0) {
    Bytes b;
    b.s32(static_cast<int64_t>(cards.size()));
    for (const std::string& c : cards) b.raw(c);
    b.u8(mission).u8(daily);
    return b;
}

}  // namespace gameserver
