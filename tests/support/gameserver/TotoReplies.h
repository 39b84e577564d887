#pragma once
// Reply bodies of the TOTO group as the game server writes them: the match list (a count, then 188-byte records)
// and the ticket balance that the bet, the collection and the cancel answer with.

#include <cstdint>
#include <string>
#include <vector>

#include "ScriptedGameServer.h"

namespace gameserver {

struct TotoMatchSpec {
    int16_t year = 2026;
    int16_t month = 12;
    int16_t day = 27;
    int32_t playSeq = 1;
    std::string team1 = "Home FC";
    int32_t emblem1 = 1;
    int32_t score1 = 0;
    int32_t penalty1 = -1;
    std::string team2 = "Away United";
    int32_t emblem2 = 2;
    int32_t score2 = 0;
    int32_t penalty2 = -1;
    int8_t betKind = 0;
    int32_t betTickets = 0;
    int64_t secondsLeft = 3600;
    int8_t status = 0;
    uint32_t drawOdd = 300;  // hundredths
    uint32_t win1Odd = 150;
    uint32_t win2Odd = 420;
};

inline Bytes TotoMatchRecord(const TotoMatchSpec& m) {
    Bytes b;
    b.s16(m.year).s16(m.month).s16(m.day).s32(m.playSeq);
    b.text(m.team1, 64).s32(m.emblem1).s32(m.score1).s32(m.penalty1);
    b.text(m.team2, 64).s32(m.emblem2).s32(m.score2).s32(m.penalty2);
    b.s8(m.betKind).s32(m.betTickets).s64(m.secondsLeft).s8(m.status);
    b.u32(m.drawOdd).u32(m.win1Odd).u32(m.win2Odd);
    return b;
}

inline std::string TotoMatchList(const std::vector<TotoMatchSpec>& matches) {
    Bytes b;
    b.s32(static_cast<int64_t>(matches.size()));
    for (const TotoMatchSpec& m : matches) b.raw(TotoMatchRecord(m).str());
    return b.str();
}

inline std::string TicketBalance(int32_t tickets) {
    return Bytes().s32(tickets).str();
}

}  // namespace gameserver
