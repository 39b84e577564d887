#pragma once
// Reply bodies of the rank league as the game server writes them: the main data (2069) with the neighbours above
// and below, the top and friends' rankings (2051), a past season's legends (2053) and the season reward.

#include <cstdint>
#include <string>
#include <vector>

#include "ScriptedGameServer.h"

namespace rankwire {

using gameserver::Bytes;

struct Neighbour {
    int32_t seq = -1;
    int32_t rank = 0;
    int16_t emblem = 0;
    std::string name;
    uint8_t grade = 0;  // as sent (1-based, 0 = none)
    int32_t point = 0;
};

struct Main {
    int32_t year = 2026;
    int16_t season = 5;
    int16_t startMonth = 3, startDay = 1, endMonth = 3, endDay = 14;
    int16_t endDayLimit = 1;
    int16_t lastSeasons = 12;
    int32_t win = 7, draw = 2, lose = 3;
    uint8_t grade = 3;  // as sent
    int32_t gradeRank = 1234;
    int32_t point = 1500;
    Neighbour above{77, 1233, 4, "Upper FC", 3, 1510};
    Neighbour below{78, 1235, 9, "Lower FC", 3, 1490};
    int16_t friendRank = 1;
    int64_t left = 3 * 86400 + 5 * 3600;
};

struct Club {
    int32_t seq;
    std::string name;
    uint8_t grade;  // as sent
    int32_t point;
    int16_t emblem = 3;
    uint8_t rankEmblem = 255;
    uint8_t vip = 0;
    uint8_t rank = 1;  // the place the server gives the club in its list
};
struct Gift {
    int32_t item;
    int32_t count;
};

inline Bytes NeighbourBytes(const Neighbour& n) {
    return Bytes().s32(n.seq).s32(n.rank).s16(n.emblem).text(n.name, 64).u8(n.grade).s32(n.point);
}

inline std::string MainBody(const Main& m) {
    Bytes b;
    b.s32(m.year).s16(m.season).s16(m.startMonth).s16(m.startDay).s16(m.endMonth).s16(m.endDay).s16(m.endDayLimit);
    b.s16(m.lastSeasons).s32(m.win).s32(m.draw).s32(m.lose).u8(m.grade).s32(m.gradeRank).s32(m.point);
    b.raw(NeighbourBytes(m.above)).raw(NeighbourBytes(m.below)).s16(m.friendRank).s64(m.left);
    return b.str();
}

inline std::string RankingBody(const std::vector<Club>& top, const std::vector<Club>& friends) {
    Bytes b;
    b.s32(static_cast<int64_t>(top.size()));
    for (const Club& c : top)
        b.s32(c.seq).u8(c.rank).s16(c.emblem).text(c.name, 64).u8(c.grade).s32(c.point).u8(c.rankEmblem).u8(c.vip);
    b.s32(static_cast<int64_t>(friends.size()));
    for (const Club& c : friends) b.s32(c.seq).u8(c.rank).s16(c.emblem).text(c.name, 64).u8(c.grade).s32(c.point);
    return b.str();
}

inline std::string LegendBody(const std::vector<Club>& places) {
    Bytes b;
    b.s32(static_cast<int64_t>(places.size()));
    for (const Club& c : places) b.s32(c.seq).u8(1).s16(c.emblem).text(c.name, 64).s32(9000).u8(c.grade).s32(c.point);
    return b.str();
}

inline std::string RewardBody(int32_t gradeSent, int32_t point, int32_t ranking, const std::vector<Gift>& grade,
                              const std::vector<Gift>& legend) {
    Bytes b;
    b.s32(gradeSent).s32(point).s32(ranking).u8(grade.size());
    for (const Gift& g : grade) b.s32(g.item).s32(g.count);
    b.u8(legend.size());
    for (const Gift& g : legend) b.s32(g.item).s32(g.count);
    return b.str();
}

inline std::string LegendRequest(int32_t year, int16_t season) {
    return Bytes().s32(year).s16(season).str();
}

// Bravo and Charlie tie on points and share the second place.
inline std::vector<Club> TopThree() {
    return {{11, "Alpha", 6, 3000, 3, 255, 0, 1},
            {12, "Bravo", 6, 2500, 3, 255, 0, 2},
            {13, "Charlie", 5, 2500, 3, 255, 0, 2}};
}

}  // namespace rankwire
