#pragma once
// The rank league suites' stage: the shared screen stage, logged in against the scripted server, with the reply
// bodies of the rank league built byte by byte and the screen entered as the home screen opens it.

#include <string>
#include <vector>

#include "ScreenStage.h"

class CRanking;

namespace rankwire {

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
std::string MainBody(const Main& m);

struct Club {
    int32_t seq;
    std::string name;
    uint8_t grade;  // as sent
    int32_t point;
    int16_t emblem = 3;
    uint8_t rankEmblem = 255;
    uint8_t vip = 0;
};
std::string RankingBody(const std::vector<Club>& top, const std::vector<Club>& friends);
std::string LegendBody(const std::vector<Club>& places);
struct Gift {
    int32_t item;
    int32_t count;
};
std::string RewardBody(int32_t gradeSent, int32_t point, int32_t ranking, const std::vector<Gift>& grade,
                       const std::vector<Gift>& legend);
std::string LegendRequest(int32_t year, int16_t season);
std::vector<Club> TopThree();

}  // namespace rankwire

class RankStage : public ScreenStage {
public:
    void SetUp() override;
    void TearDown() override;

    // The screen of the running rank scene (after Enter).
    CRanking* Screen();
    // Enters the rank scene the way the home opens it, then runs frames until the state words have settled.
    CRanking* EnterRank(int settleFrames = 10, int prevScene = 6);
    // Scripts the normal entry: 2068 → 2069, 2050 → 2051 (and 2052 → 2053 when `legendPage`).
    void ScriptEntry(const rankwire::Main& m, bool legendPage = true);
    void Frames(int n) { d->frames(n); }
    std::vector<uint16_t> Ids() const { return server->ids(); }
    // "RankEmblem" markers of the real alarm store.
    static void ClearMarkers();
    static void AddMarker(int seq);
    int RankFrames() const { return rankFrames; }

    int rankFrames = 0;
};
