// The local game peer's challenge ladder: what it keeps of the result reports and what the progress says after.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "MatchRoadWire.h"

namespace {

using gameserver::Bytes;
using loginwire::ChallengeLadder;

std::string Report(int stage, int clubSeq, int own, int opp, bool cleared) {
    return Bytes().s32(stage).s32(clubSeq).s32(own).s32(opp).u8(cleared ? 1 : 0).s32(9001);
}

// Stage headers and matches in the progress's layout: (own, opp, trophies) per match.
struct StageRow {
    bool cleared;
    std::vector<std::array<int, 3>> matches;
};
std::string Progress(const std::vector<StageRow>& stages) {
    Bytes b;
    b.u16(stages.size());
    for (std::size_t s = 0; s < stages.size(); ++s) {
        b.u16(s).u8(stages[s].cleared ? 1 : 0).u8(0).u8(0).u8(0).u16(stages[s].matches.size());
        for (const auto& m : stages[s].matches) b.s16(m[0]).s16(m[1]).u8(static_cast<uint64_t>(m[2])).s8(0);
    }
    return b;
}

TEST(ChallengeLadder, ReportsKeepScoresAndTheBetterTrophiesAndAClearedStageOpensTheNext) {
    ChallengeLadder ladder({2, 3}, 1);
    const std::array<int, 3> unplayed{-1, -1, 0};
    EXPECT_EQ(ladder.Progress(), Progress({{false, {unplayed, unplayed}}}));

    struct Case {
        const char* what;
        std::string report;
        int trophies;  // returned; -1: refused
    };
    const Case cases[] = {
        {"a 3-0 win: two trophies", Report(0, 101, 3, 0, false), 2},
        {"a weaker win keeps them, the score is the new one", Report(0, 101, 1, 0, false), 2},
        {"a stage not open yet", Report(1, 201, 5, 0, false), -1},
        {"a club seq outside the stage", Report(0, 103, 5, 0, false), -1},
        {"a body too short", Bytes().s32(0).s32(101), -1},
        {"a 5-0 win that clears the stage", Report(0, 102, 5, 0, true), 3},
    };
    for (const Case& c : cases) EXPECT_EQ(ladder.Report(c.report), c.trophies) << c.what;
    EXPECT_EQ(ladder.Progress(), Progress({{true, {{1, 0, 2}, {5, 0, 3}}}, {false, {unplayed, unplayed, unplayed}}}));

    // The last stage cleared opens nothing more.
    EXPECT_EQ(ladder.Report(Report(1, 203, 0, 2, true)), 0);
    EXPECT_EQ(ladder.Progress(), Progress({{true, {{1, 0, 2}, {5, 0, 3}}}, {true, {unplayed, unplayed, {0, 2, 0}}}}));
}

}  // namespace
