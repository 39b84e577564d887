// What the local game peer keeps between requests: the challenge ladder (the result reports and the progress
// after them) and the wallet (prices taken, balls spent).
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "MatchRoadWire.h"
#include "PeerWallet.h"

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

TEST(PeerWallet, APriceIsTakenOnlyInItsKindAndOnlyWhenTheBalanceCovers) {
    tagUserWire user;
    user.dia = 100;
    user.gp = 50;
    user.ball_all = 1;
    loginwire::PeerWallet wallet(user);
    struct Case {
        const char* what;
        int kind, price;
        bool paid;
        int dia, gp;  // after it
    };
    const Case cases[] = {
        {"diamonds", 0, 60, true, 40, 50},         {"more diamonds than are left", 0, 41, false, 40, 50},
        {"GP, all of it", 1, 50, true, 40, 0},     {"real money is not the wallet's", 2, 0, false, 40, 0},
        {"a negative price", 0, -5, false, 40, 0}, {"the last diamonds", 0, 40, true, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(wallet.pay(c.kind, c.price), c.paid) << c.what;
        EXPECT_EQ(wallet.totals().dia, c.dia) << c.what;
        EXPECT_EQ(wallet.totals().gp, c.gp) << c.what;
    }
    EXPECT_TRUE(wallet.spendBall());
    EXPECT_FALSE(wallet.spendBall());
    EXPECT_EQ(wallet.totals().balls, 0);
}

}  // namespace
