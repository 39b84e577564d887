// Team boosts of the starting eleven and position-item effects.
#include <gtest/gtest.h>

#include "ModelTestSupport.h"

using modeltest::BalanceTest;
using modeltest::Club;
using modeltest::Eleven;

namespace {

class BoostTest : public BalanceTest {
protected:
    void SetUp() override {
        BalanceTest::SetUp();
        m->boost_rows = {
            {2, 3, 4},   // 0 uniform groups of a line
            {2, 3, 4},   // 1 forwards of a club
            {3, 4, 5},   // 2 midfielders of a club
            {3, 4, 5},   // 3 defenders of a club
            {6, 8, 11},  // 4 starters of a club
            {6, 8, 11},  // 5 starters of a country
            {2, 3, 4},   // 6 cards of one footballer
            {4, 5, 6},   // 7 the defence line
            {1, 2, 3},   // 8 bonus of the uniform kinds
            {2, 3, 4},   // 9 bonus of the line club kinds
            {1, 2, 4},   // 10 bonus of the all-club kind
            {1, 2, 3},   // 11 bonus of the country and footballer kinds
            {2, 3, 4},   // 12 bonus of the defence line
        };
        team = Club(Eleven(3));
        // Nothing shared unless a test says so; the defence line is switched off by its threshold.
        for (int i = 0; i < static_cast<int>(team.squad.size()); ++i) {
            team.squad[i].Club = static_cast<uint8_t>(100 + i);
            team.squad[i].Country = static_cast<uint8_t>(100 + i);
            team.squad[i].UniformNum = static_cast<uint8_t>(100 + i);
        }
        m->boost_rows[7] = {9, 9, 9};
    }

    std::vector<uint32_t> Codes() const {
        std::vector<uint32_t> codes;
        for (const tagBoostInfo& b : team.boost_list) codes.push_back(b.code);
        return codes;
    }

    std::vector<int> Bonus() const { return std::vector<int>(team.bonus, team.bonus + 11); }

    tagTeamInfo team;
};

TEST_F(BoostTest, EquipEffectIsTheThousandsDigitOfTheLineItem) {
    const std::pair<int32_t, int> cases[] = {{7000, 7}, {12345, 2}, {-1, 0}, {0, 0}, {9999, 9}, {999, 0}, {-5000, 0}};
    for (const auto& [item, effect] : cases) {
        team.gk_item_seq = item;
        team.df_item_seq = -1;
        team.mf_item_seq = 3000;
        team.fw_item_seq = 41000;
        team.MakeEquipEffect();
        EXPECT_EQ(team.equip_effect[0], effect) << "item " << item;
        EXPECT_EQ(team.equip_effect[1], 0);
        EXPECT_EQ(team.equip_effect[5], 3);
        EXPECT_EQ(team.equip_effect[10], 1);
    }
}

TEST_F(BoostTest, NoGroupNoBoost) {
    team.MakeBoost();
    EXPECT_TRUE(team.boost_list.empty());
    EXPECT_EQ(Bonus(), std::vector<int>(11, 0));
}

TEST_F(BoostTest, DefendersOfOneClubByTier) {
    struct Case {
        std::array<int, 3> plus;  // row 3
        int code;                 // -1: no record
        int bonus;                // added to each defender
    };
    const Case cases[] = {
        {{3, 4, 5}, 51, 3},
        {{4, 5, 6}, 50, 2},
        {{2, 3, 4}, 52, 4},
        {{5, 6, 7}, -1, 0},
    };
    for (const Case& k : cases) {
        m->boost_rows[3] = k.plus;
        for (int i = 1; i <= 4; ++i) team.squad[i].Club = 7;
        team.squad[11].Club = 7;  // the bench does not count
        team.MakeBoost();
        SCOPED_TRACE(testing::Message() << "Plus " << k.plus[0] << " " << k.plus[1] << " " << k.plus[2]);
        if (k.code < 0) {
            EXPECT_TRUE(team.boost_list.empty());
            continue;
        }
        ASSERT_EQ(Codes(), std::vector<uint32_t>{static_cast<uint32_t>(k.code)});
        EXPECT_EQ(team.boost_list[0].key, 7);
        EXPECT_EQ(team.boost_list[0].members, (std::vector<int>{1, 2, 3, 4}));
        const int t = k.code % 10;
        EXPECT_EQ(team.boost_flag[t][8], 1);
        EXPECT_EQ(team.boost_count[t][8], 1);
        EXPECT_EQ(Bonus(), (std::vector<int>{0, k.bonus, k.bonus, k.bonus, k.bonus, 0, 0, 0, 0, 0, 0}));
    }
}

TEST_F(BoostTest, ElevenOfOneClub) {
    for (tagPlayerInfo& c : team.squad) c.Club = 3;
    m->boost_rows[7] = {4, 5, 6};  // the four defenders make a defence line
    team.MakeBoost();
    // Line club kinds first (forwards 2: tier 0, midfielders 4: tier 1, defenders 4: tier 1), then all eleven
    // (tier 2), then the defence line.
    EXPECT_EQ(Codes(), (std::vector<uint32_t>{30, 41, 51, 62, 90}));
    // Keeper: all-club 4 + defence line 2; defenders and midfielders: line 3 + 4; forwards: line 2 + 4.
    EXPECT_EQ(Bonus(), (std::vector<int>{6, 7, 7, 7, 7, 7, 7, 7, 7, 6, 6}));
    EXPECT_EQ(team.boost_flag[2][5], 1);
    EXPECT_EQ(team.boost_flag[0][6], 1);
    EXPECT_EQ(team.boost_flag[1][7], 1);
    EXPECT_EQ(team.boost_flag[0][4], 1);
    EXPECT_EQ(team.boost_list[4].key, 0);

    // Rebuilding replaces the records.
    team.MakeBoost();
    EXPECT_EQ(team.boost_list.size(), 5u);
    EXPECT_EQ(team.boost_count[2][5], 1);
}

TEST_F(BoostTest, SameFootballerTwiceLeavesOnlyThatBoost) {
    for (tagPlayerInfo& c : team.squad) {
        c.Club = 3;
        c.Country = 4;
    }
    m->boost_rows[7] = {4, 5, 6};
    team.squad[10].player_id = team.squad[0].player_id;  // keeper and forward show one footballer
    team.MakeBoost();
    ASSERT_EQ(Codes(), std::vector<uint32_t>{80});
    EXPECT_EQ(team.boost_list[0].members, (std::vector<int>{0, 10}));
    EXPECT_EQ(Bonus(), std::vector<int>(11, 1));
    EXPECT_EQ(team.boost_flag[0][0], 1);
    EXPECT_EQ(team.boost_count[0][0], 1);
}

TEST_F(BoostTest, DefenceLineRaisesOnlyTheKeeper) {
    m->boost_rows[7] = {4, 5, 6};
    team.MakeBoost();
    ASSERT_EQ(Codes(), std::vector<uint32_t>{90});
    EXPECT_EQ(Bonus(), (std::vector<int>{2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(team.boost_flag[0][4], 1);

    // Five defenders still give tier 0 only.
    const uint8_t fiveAtTheBack[4] = {5, 0, 3, 2};
    std::copy(fiveAtTheBack, fiveAtTheBack + 4, team.line_count);
    team.MakeBoost();
    ASSERT_EQ(Codes(), std::vector<uint32_t>{90});
    EXPECT_EQ(team.boost_list[0].members.size(), 5u);
}

TEST_F(BoostTest, TwoForwardGroupsAddTwice) {
    const uint8_t lines[4] = {3, 0, 3, 4};  // forwards at indexes 7..10
    std::copy(lines, lines + 4, team.line_count);
    team.squad[7].UniformNum = 7;
    team.squad[8].UniformNum = 7;
    team.squad[9].UniformNum = 9;
    team.squad[10].UniformNum = 9;
    team.MakeBoost();
    EXPECT_EQ(Codes(), (std::vector<uint32_t>{0, 0}));
    EXPECT_EQ(team.boost_list[0].key, 7);
    EXPECT_EQ(team.boost_list[1].key, 9);
    EXPECT_EQ(team.boost_count[0][1], 2);
    EXPECT_EQ(Bonus(), (std::vector<int>{0, 0, 0, 0, 0, 0, 0, 2, 2, 2, 2}));
}

TEST_F(BoostTest, BonusReachesTheStats) {
    for (int i = 9; i <= 10; ++i) team.squad[i].Club = 8;
    team.fw_item_seq = 5000;
    team.SortFormationPos(false);  // boosts and items follow a normalisation
    EXPECT_EQ(team.bonus[9], 2);
    EXPECT_EQ(team.equip_effect[9], 5);
    EXPECT_EQ(team.GetPlayerStat(9, STAT_MAIN, STAT_TYPE_TEAM, -1), 50 + 2 + 5);
}

}  // namespace
