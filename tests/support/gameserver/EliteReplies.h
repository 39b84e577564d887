#pragma once
// Reply bodies of the elite cup as the game server writes them: the main data (3585) with the bracket part of its
// status, the registered team (3589), the own cup history (3593) and one day of results (3591).

#include <cstdint>
#include <string>
#include <vector>

#include "ScriptedGameServer.h"

namespace gameserver {

struct EliteMainSpec {
    uint8_t joined = 0;
    int8_t status = 0;
    int64_t limitTime = 600;  // the client adds 2
    int64_t serverTime = 1798000000;
    std::vector<std::string> teams;  // by slot, for the statuses that carry a bracket part
    bool withUin = false;            // statuses 5 to 8
    std::vector<int32_t> advanced;   // user numbers of the clubs that went through
};

inline std::string EliteMain(const EliteMainSpec& m) {
    Bytes b;
    b.u8(m.joined).s8(m.status).s64(m.limitTime);
    for (std::size_t i = 0; i < m.teams.size(); ++i) {
        if (m.withUin) b.s32(static_cast<int64_t>(1000 + i));
        b.s32(static_cast<int64_t>(i % 7)).text(m.teams[i], 64);
    }
    for (int32_t uin : m.advanced) b.s32(uin);
    b.s64(m.serverTime);
    return b.str();
}

inline std::string MyEliteHistory(int32_t status, int32_t lastRank) {
    return Bytes().s32(status).s32(lastRank).str();
}

// The registered team: power, then eleven player ids with their spots (x * 100 + y).
inline std::string MyEliteTeam(int32_t power, const std::vector<int32_t>& ids, const std::vector<int32_t>& xy) {
    Bytes b;
    b.s32(power);
    for (std::size_t i = 0; i < 11; ++i) b.s32(i < ids.size() ? ids[i] : 0).s32(i < xy.size() ? xy[i] : 0);
    return b.str();
}

// One day of results: the last eight (rank, emblem, name), then the sixteen (user number, emblem, name).
inline std::string EliteDay(const std::string& champion = "Champion FC") {
    Bytes b;
    for (int i = 0; i < 8; ++i)
        b.s32(i < 4 ? i + 1 : 0).s32(i).text(i == 0 ? champion : "Club " + std::to_string(i), 64);
    for (int j = 0; j < 16; ++j) b.s32(2000 + j).s32(j).text(j == 0 ? champion : "Club " + std::to_string(j), 64);
    return b.str();
}

// One day of results that gives the sixteen the reached values `reached` (1 to 4 places, 8 out in a quarter-final,
// anything else out in the round of 16): the places and the quarter-final losers are named among the last eight by
// their bracket names; entry `own` carries the name `ownName`.
inline std::string EliteDayReached(const std::vector<int>& reached, int own = -1, const std::string& ownName = "") {
    auto name = [&](int j) { return j == own ? ownName : "Club " + std::to_string(j); };
    std::vector<int> places(4, -1);
    std::vector<int> quarter;
    for (int j = 0; j < 16 && j < static_cast<int>(reached.size()); ++j) {
        if (reached[j] >= 1 && reached[j] <= 4) places[reached[j] - 1] = j;
        if (reached[j] == 8) quarter.push_back(j);
    }
    Bytes b;
    for (int i = 0; i < 8; ++i) {
        const int j = i < 4 ? places[i] : (i - 4 < static_cast<int>(quarter.size()) ? quarter[i - 4] : -1);
        b.s32(i < 4 ? i + 1 : 0).s32(20 + i).text(j >= 0 ? name(j) : "Other " + std::to_string(i), 64);
    }
    for (int j = 0; j < 16; ++j) b.s32(2000 + j).s32(30 + j).text(name(j), 64);
    return b.str();
}

}  // namespace gameserver
