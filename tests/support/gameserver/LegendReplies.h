#pragma once
// Reply bodies of the legend-match league as the game server writes them: the main data (2817) with its table
// records (160 bytes, plus vote_status or match_status by slm_status), the final table (2829, 156-byte records
// and the phase end), one club's season with its fixtures (2823 with GP and legend points, 2833 without; 80-byte
// fixtures) and the season reward (2831).

#include <cstdint>
#include <string>
#include <vector>

#include "ScriptedGameServer.h"

namespace gameserver {

struct SlmRankerSpec {
    int32_t uin = 0;
    int16_t rank = 1;
    int16_t emblem = 1;
    std::string teamname;
    std::string comment = "-1";
    int32_t rankLeaguePoint = 0;
    int32_t votes = 0;
    int8_t voteStatus = -1;  // written when slm_status is 0
    int16_t win = 0;
    int16_t draw = 0;
    int16_t lose = 0;
    int16_t nowPoint = 0;
    int8_t matchStatus = 0;  // written when slm_status is 1
};

struct SlmMainSpec {
    int32_t year = 2026;
    int16_t season = 7;
    int8_t kind = 0;
    int8_t flag = 0;
    int64_t leftTime = 0;
    int8_t notNormal = 0;
    int8_t status = 0;
    int32_t count = -1;  // -1: the number of rankers
    std::vector<SlmRankerSpec> rankers;
};

inline std::string SlmMainBody(const SlmMainSpec& m) {
    Bytes b;
    b.s32(m.year).s16(m.season).s8(m.kind).s8(m.flag).s64(m.leftTime).s8(m.notNormal).s8(m.status);
    b.s32(m.count == -1 ? static_cast<int64_t>(m.rankers.size()) : m.count);
    for (const SlmRankerSpec& r : m.rankers) {
        b.s32(r.uin).s16(r.rank).s16(r.emblem).text(r.teamname, 64).text(r.comment, 72);
        b.s32(r.rankLeaguePoint).s32(r.votes);
        if (m.status == 0) b.s8(r.voteStatus);
        b.s16(r.win).s16(r.draw).s16(r.lose).s16(r.nowPoint);
        if (m.status == 1) b.s8(r.matchStatus);
    }
    return b.str();
}

struct SlmTopRankSpec {
    int32_t year = 2026;
    int16_t season = 6;
    int32_t count = -1;
    std::vector<SlmRankerSpec> rankers;
    int64_t leftTime = 0;
};

inline std::string SlmTopRankBody(const SlmTopRankSpec& t) {
    Bytes b;
    b.s32(t.year).s16(t.season).s32(t.count == -1 ? static_cast<int64_t>(t.rankers.size()) : t.count);
    for (const SlmRankerSpec& r : t.rankers) {
        b.s32(r.uin).text(r.teamname, 64).text(r.comment, 72).s16(r.emblem).s32(r.nowPoint).s32(r.votes);
        b.s16(r.win).s16(r.draw).s16(r.lose);
    }
    b.s64(t.leftTime);
    return b.str();
}

struct SlmFixtureSpec {
    int32_t uin = 0;
    std::string teamname;
    int16_t emblem = 1;
    int32_t myScore = 0;
    int32_t otherScore = 0;
    int8_t winStatus = -1;
    int8_t matchStatus = 0;
};

struct SlmTeamSpec {
    int32_t uin = 0;
    int16_t emblem = 1;
    std::string teamname;
    int16_t win = 0;
    int16_t draw = 0;
    int16_t lose = 0;
    int16_t nowPoint = 0;
    int32_t goalPoint = 0;
    int32_t gp = 0;   // not written for an ended season
    int32_t slp = 0;  // not written for an ended season
    std::vector<SlmFixtureSpec> fixtures;
};

inline std::string SlmTeamBody(const SlmTeamSpec& t, bool ended) {
    Bytes b;
    b.s32(t.uin).s16(t.emblem).text(t.teamname, 64).s16(t.win).s16(t.draw).s16(t.lose).s16(t.nowPoint);
    b.s32(t.goalPoint);
    if (!ended) b.s32(t.gp).s32(t.slp);
    b.s32(static_cast<int64_t>(t.fixtures.size()));
    for (const SlmFixtureSpec& f : t.fixtures) {
        b.s32(f.uin).text(f.teamname, 64).s16(f.emblem).s32(f.myScore).s32(f.otherScore);
        b.s8(f.winStatus).s8(f.matchStatus);
    }
    return b.str();
}

struct SlmRewardSpec {
    int32_t year = 2026;
    int16_t season = 6;
    int8_t status = 0;
    int16_t rank = 3;
    int16_t emblem = 5;
    std::string teamname = "My Club";
    std::string comment = "-1";
    int16_t win = 20;
    int16_t draw = 5;
    int16_t lose = 6;
    int16_t nowPoint = 65;
    int32_t slp = 1500;
    int32_t gp = 20000;
};

inline std::string SlmRewardBody(const SlmRewardSpec& w) {
    Bytes b;
    b.s32(w.year).s16(w.season).s8(w.status).s16(w.rank).s16(w.emblem).text(w.teamname, 64).text(w.comment, 72);
    b.s16(w.win).s16(w.draw).s16(w.lose).s16(w.nowPoint).s32(w.slp).s32(w.gp);
    return b.str();
}

// Reply 1551 for another club of that level and name: a 4-3-3 of four sample cards (card, condition, spot, levels,
// skills, serial, position, class, captain skill per starter), then the rank-league emblem byte and the VIP grade.
inline std::string SlmOtherClubBody(int32_t level, const std::string& name) {
    Bytes b;
    b.s32(level).s16(4).text(name, 64).s32(0).s32(0).u8(1).u8(2).u8(3).u8(4).s32(1).s32(777);
    b.s32(901).s32(902).s32(903).s32(904).s32(80).s32(5).s32(6).s32(7).s32(8);
    const int32_t cards[] = {100101, 100102, 100103, 100104};
    const int32_t spots[11] = {0, 417, 1017, 1617, 2217, 410, 1210, 2010, 403, 1303, 2203};
    for (int i = 0; i < 11; ++i) {
        b.s32(cards[i % 4]).s32(3).s32(spots[i]).s32(0x105).s32(0x10004).s32(-1).s32(1000 + i).s32(2).s32(2);
        b.u8(1).s32(250).s32(3).s32(1).s32(2);
    }
    b.u8(1).s32(0);
    return b.str();
}

}  // namespace gameserver
