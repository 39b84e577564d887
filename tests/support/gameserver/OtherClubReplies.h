#pragma once
// Reply 1551 as the game server writes it: another club's header (level, emblem, name, strategy, grade and points,
// the set-piece takers, teamwork), its eleven starters, its rank-league emblem byte and its VIP grade.

#include <cstdint>
#include <string>

#include "ScriptedGameServer.h"

namespace otherclubwire {

using gameserver::Bytes;

// One starter: card, condition, spot, levels, skills, serial, position, class, captain skill.
inline Bytes Starter(int32_t cardId, int32_t seq, int32_t xy, int32_t captainSkill = 250) {
    return Bytes()
        .s32(cardId)
        .s32(3)
        .s32(xy)
        .s32(0x105)
        .s32(0x10004)
        .s32(-1)
        .s32(seq)
        .s32(2)
        .s32(2)
        .u8(1)
        .s32(captainSkill)
        .s32(3)
        .s32(1)
        .s32(2);
}

// The header before the starters: strategy 1-2-3-4, 777 points, takers 901-904, teamwork, four boost bytes.
inline Bytes Header(int32_t level, int16_t emblem, const std::string& name, int32_t grade, int32_t teamWork) {
    Bytes b;
    b.s32(level).s16(emblem).text(name, 64).s32(0).s32(0).u8(1).u8(2).u8(3).u8(4).s32(grade).s32(777);
    b.s32(901).s32(902).s32(903).s32(904).s32(teamWork).s32(5).s32(6).s32(7).s32(8);
    return b;
}

struct Club {
    int32_t level = 12;
    int16_t emblem = 9;
    std::string name = "Rivals";
    int32_t grade = 1;
    int32_t teamWork = 100;
    uint8_t rankEmblem = 255;  // as sent: 255 is none
    int32_t vip = 0;
};

// The whole reply: the sample catalogue's four cards in turn on a 4-3-3 of the formation grid (x * 100 + y,
// the keeper on code 0), serials 1000 to 1010.
inline std::string Reply(const Club& c) {
    Bytes b = Header(c.level, c.emblem, c.name, c.grade, c.teamWork);
    const int32_t cards[] = {100101, 100102, 100103, 100104};
    const int32_t spots[11] = {0, 417, 1017, 1617, 2217, 410, 1210, 2010, 403, 1303, 2203};
    for (int i = 0; i < 11; ++i) b.raw(Starter(cards[i % 4], 1000 + i, spots[i]));
    b.u8(c.rankEmblem).s32(c.vip);
    return b.str();
}

}  // namespace otherclubwire
