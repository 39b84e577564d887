// Card and club stat rules: strengthen and condition, the five stat types, powers, captain effects, teamwork.
#include <gtest/gtest.h>

#include <limits>

#include "ModelTestSupport.h"

using modeltest::BalanceTest;
using modeltest::Card;
using modeltest::Club;
using modeltest::Eleven;

namespace {

// The worked numbers below rest on the tables BalanceTest::SetUp installs (level L adds 2 L,
// conditions 80 to 120 percent, captain bonuses 1, 2, 3, 5, 7), so a change there shifts them.
class StatRulesTest : public BalanceTest {};

TEST_F(StatRulesTest, BlankCardDefaults) {
    const tagPlayerInfo c = tagPlayerInfo::MakeBlank();
    EXPECT_EQ(c.player_seq, 0u);
    EXPECT_EQ(c.player_first_skill, -1);
    EXPECT_EQ(c.player_second_skill, -1);
    EXPECT_EQ(c.player_captain_skill, -1);
    EXPECT_EQ(c.player_first_skill_lv, 1);
    EXPECT_EQ(c.player_second_skill_lv, 1);
    EXPECT_EQ(c.player_captain_skill_lv, 1);
    for (int8_t g : c.preset_group) EXPECT_EQ(g, 2);
    // Condition 0 is the 80 percent entry of StatEff, not the neutral one; that is why
    // modeltest::Card sets CONDITION_NORMAL after MakeBlank.
    EXPECT_EQ(c.player_condition, 0);
    EXPECT_EQ(c.player_key, 0);
}

TEST_F(StatRulesTest, StoredFormsOfWireValues) {
    EXPECT_EQ(tagPlayerInfo::CaptainSkillFromWire(0), -1);
    EXPECT_EQ(tagPlayerInfo::CaptainSkillFromWire(250), 250);
    EXPECT_EQ(tagPlayerInfo::CaptainSkillFromWire(-1), -1);
    // Negative groups are stored as 2, the same value a blank card has, down to the lowest 8-bit
    // number; 0 and 1 pass through unchanged.
    EXPECT_EQ(tagPlayerInfo::PresetGroupFromWire(-1), 2);
    EXPECT_EQ(tagPlayerInfo::PresetGroupFromWire(-128), 2);
    EXPECT_EQ(tagPlayerInfo::PresetGroupFromWire(0), 0);
    EXPECT_EQ(tagPlayerInfo::PresetGroupFromWire(1), 1);
}

TEST_F(StatRulesTest, CardStatByLevelAndCondition) {
    struct Case {
        int base, reLevel, condition, level;  // level: argument of GetStat (-1 = the card's own)
        int strengthen, stat;
    };
    const Case cases[] = {
        {60, 0, 2, -1, 60, 60},  {60, 15, 2, -1, 90, 90},  // entry 15
        {60, 5, 0, -1, 70, 56},                            // 70 * 80 / 100
        {61, 0, 1, -1, 61, 54},                            // 61 * 90 / 100 = 54.9 -> 54
        {61, 3, 4, -1, 67, 80},                            // 67 * 120 / 100 = 80.4 -> 80
        {60, 15, 2, 20, 90, 90},                           // another level clamped to 15
        {60, 15, 2, -3, 90, 60},                           // clamped to 0
        {60, 0, 3, 4, 60, 74},                             // (60 + 8) * 110 / 100 = 74.8 -> 74
    };
    for (const Case& k : cases) {
        tagPlayerInfo c = Card(1, POS_MF, {k.base, 0, 0, 0});
        c.player_re_level = static_cast<uint8_t>(k.reLevel);
        c.player_condition = static_cast<uint8_t>(k.condition);
        SCOPED_TRACE(testing::Message() << "base " << k.base << " lv " << k.reLevel << " cond " << k.condition);
        // GetStatStrengthen uses the card's own level and ignores both the condition and the level
        // argument: for the row with level -3 it still gives 60 + 30 = 90, while GetStat falls
        // back to 60.
        EXPECT_EQ(c.GetStatStrengthen(STAT_MAIN), k.strengthen);
        EXPECT_EQ(c.GetStat(STAT_MAIN, k.level), k.stat);
    }
    tagPlayerInfo c = Card(1, POS_MF, {60, 0, 0, 0});
    // The level argument is clamped to the table at both ends: 20 reads entry 15, which adds 30,
    // and -3 reads entry 0, which adds nothing.
    EXPECT_EQ(c.GetStatStrengthenBefore(STAT_MAIN, 20), 60 + 30);
    EXPECT_EQ(c.GetStatStrengthenBefore(STAT_MAIN, -3), 60);
}

TEST_F(StatRulesTest, PowerIsQuarterOfTheSumTruncated) {
    tagPlayerInfo c = Card(1, POS_MF, {10, 10, 10, 13});  // 43 / 4 = 10.75
    EXPECT_EQ(c.GetPowerCmp(false), 10);
    c.player_re_level = 1;  // +2 on each: 51 * 0.25 = 12.75
    EXPECT_EQ(c.GetPowerCmp(false), 12);
    // Each stat is cut to a whole number before the sum: 12 * 120 / 100 = 14.4 counts as 14.
    c.player_condition = 4;  // 12*1.2=14, 12*1.2=14, 14, 15*1.2=18 -> 60 / 4
    EXPECT_EQ(c.GetPowerCmp(false), 15);
    EXPECT_EQ(c.GetPowerCmp(true), 10);  // level 0, no condition
}

TEST_F(StatRulesTest, SortPredicates) {
    tagPlayerInfo a = Card(2147483648u, POS_FW);
    tagPlayerInfo b = Card(2147483647u, POS_GK);
    // Higher serials come first and compare as unsigned: read as a signed 32-bit number,
    // 2147483648 would be negative and sort last.
    EXPECT_TRUE(Seqcmp(a, b));
    EXPECT_FALSE(Seqcmp(b, a));
    EXPECT_TRUE(cmpKeyPlayerPos(b, a));
    a.player_key = -1;
    b.player_key = 0;
    EXPECT_TRUE(cmpKeyPlayerFlag(a, b));
    tagPlayerInfo strong = Card(3, POS_MF, {90, 90, 90, 90});
    EXPECT_TRUE(cmpKeyPlayerPower(strong, a));
    EXPECT_TRUE(testcmp(strong, a));
    // A card must not sort before itself, since std::sort needs a strict order; cards of equal
    // power therefore have no order defined by this predicate.
    EXPECT_FALSE(cmpKeyPlayerPower(a, a));  // no tie break
    // Values compare as 16 bits.
    EXPECT_TRUE(cmpStat({1, 40000}, {2, 30000}));
    EXPECT_TRUE(cmprelatepos({3, 20}, {4, 1}));
}

TEST_F(StatRulesTest, TeamworkFactor) {
    // The pairs follow 50 plus half the teamwork, rounded up: 55 gives 77.5 and so 78, 1 gives 51,
    // and 99 already reaches the full 100.
    const std::pair<int, int> cases[] = {{100, 100}, {0, 50}, {55, 78}, {99, 100}, {1, 51}, {60, 80}};
    for (const auto& [teamwork, factor] : cases) {
        tagTeamInfo t = Club({}, teamwork);
        EXPECT_EQ(t.GetTeamworkFactor(), factor) << "teamwork " << teamwork;
    }
}

TEST_F(StatRulesTest, EntryPositionFollowsLineCounts) {
    tagTeamInfo t = Club(Eleven(2));
    // The two bench cards now differ in position (MF at 11, FW at 12), which shows that places
    // from index 11 on report the card's own position.
    t.squad[12].player_position = POS_FW;
    struct Case {
        uint8_t lines[4];
        int expected[13];  // squad indexes 0..12
    };
    // The counts run defence, defensive midfield, midfield, attack, and both midfield counts map
    // to POS_MF. In the second row, 3 defenders fill indexes 1 to 3, 1 + 3 midfielders fill 4 to
    // 7, and the forwards start at 8.
    const Case cases[] = {
        {{4, 0, 4, 2}, {0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 2, 3}},
        {{3, 1, 3, 3}, {0, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 2, 3}},
        {{5, 2, 0, 3}, {0, 1, 1, 1, 1, 1, 2, 2, 3, 3, 3, 2, 3}},
        {{4, 0, 6, 0}, {0, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 3}},
    };
    for (const Case& k : cases) {
        // Only the counts are overwritten and MakeFormation is not called, so the spots still
        // describe 4-4-2; the results must come from line_count alone.
        std::copy(k.lines, k.lines + 4, t.line_count);
        for (int i = 0; i < 13; ++i) EXPECT_EQ(t.GetPlayerEntryPos(i), k.expected[i]) << "index " << i;
    }
    // The squad holds 13 cards, so index 13 is the first one past its end.
    EXPECT_EQ(t.GetPlayerEntryPos(13), -1);
}

// Squad index 5 is a midfield place; the card there is a defender (out of position).
class PlayerStatTest : public StatRulesTest {
protected:
    // The base SetUp has to run too, because it installs the balance tables and the scripted host
    // that the stat calculations depend on.
    void SetUp() override {
        StatRulesTest::SetUp();
        team = Club(Eleven(1), 60);  // f = 80
        team.squad[5] = Card(6, POS_DF, {80, 40, 41, 43});
        team.squad[11] = Card(12, POS_MF, {70, 70, 70, 70});
        // bonus and equip_effect go by squad index. They get different values because the teamwork
        // type scales the bonus but adds the item effect afterwards.
        team.bonus[5] = 3;
        team.equip_effect[5] = 2;
    }
    // GoogleTest builds a new fixture object for each test, so a test may change this club freely.
    tagTeamInfo team;
};

TEST_F(PlayerStatTest, FiveTypesForStarterAndBench) {
    struct Case {
        int index, type, expected;
    };
    // Truncation happens before the unscaled part is added: in the teamwork row 63 * 80 / 100 =
    // 50.4 becomes 50, then the item makes it 52. The bench card keeps its 70 under
    // STAT_TYPE_POSITION because its entry position is its own position.
    const Case cases[] = {
        {5, STAT_TYPE_BASE, 80},      {5, STAT_TYPE_CARD, 80},      {5, STAT_TYPE_TEAM, 85},  // 80 + 3 + 2
        {5, STAT_TYPE_POSITION, 65},                                                          // 80 * 75 / 100 + 3 + 2
        {5, STAT_TYPE_TEAMWORK, 52},                                                          // (60 + 3) * 80 / 100 + 2
        {11, STAT_TYPE_TEAM, 70},                                    // the bench takes no team bonus
        {11, STAT_TYPE_POSITION, 70}, {11, STAT_TYPE_TEAMWORK, 56},  // 70 * 80 / 100
        {20, STAT_TYPE_TEAM, 0},                                     // outside the squad
    };
    for (const Case& k : cases)
        EXPECT_EQ(team.GetPlayerStat(k.index, STAT_MAIN, k.type, -1), k.expected)
            << "index " << k.index << " type " << k.type;

    // The card's own condition counts from type 1 on; type 0 stays the base.
    team.squad[5].player_condition = 4;
    EXPECT_EQ(team.GetPlayerStat(5, STAT_MAIN, STAT_TYPE_BASE, -1), 80);
    EXPECT_EQ(team.GetPlayerStat(5, STAT_MAIN, STAT_TYPE_CARD, -1), 96);
    // In position there is no penalty: 80 + 3 + 2.
    team.squad[5].player_condition = 2;
    team.squad[5].player_position = POS_MF;
    EXPECT_EQ(team.GetPlayerStat(5, STAT_MAIN, STAT_TYPE_POSITION, -1), 85);
}

TEST_F(PlayerStatTest, PowerIsTheTruncatedAverage) {
    tagTeamInfo t = Club({Card(1, POS_GK, {10, 10, 10, 11})});
    // 41 / 4 = 10.25 is cut to 10. The check below divides evenly (172 / 4 = 43), so this one
    // covers the truncation of the average.
    EXPECT_EQ(t.GetPlayerPower(0, STAT_TYPE_TEAMWORK, -1), 10);
    // Starter at 5: 65 + (40*75/100 + 5 = 35) + (41*75/100 + 5 = 35) + (43*75/100 + 5 = 37) = 172 / 4
    EXPECT_EQ(team.GetPlayerPower(5, STAT_TYPE_POSITION, -1), 43);
}

TEST_F(StatRulesTest, CaptainCodesReachTheirLines) {
    struct Case {
        int code;
        bool reaches[11];  // squad indexes 0..10; captain at index 6 (a midfielder of country 7)
    };
    // As the rows show, 240 reaches the defenders, 250 the midfielders, 260 the forwards, 270 the
    // goalkeeper, 280 the starters of the captain's country including himself, and 290 the whole
    // eleven; 230 and -1 reach nobody.
    const Case cases[] = {
        {240, {0, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0}}, {250, {0, 0, 0, 0, 0, 1, 1, 1, 1, 0, 0}},
        {260, {0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1}}, {270, {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {280, {0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1}}, {290, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
        {230, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}}, {-1, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const Case& k : cases) {
        tagTeamInfo t = Club(Eleven(1));
        // One card of country 7 stands in each outfield line, so code 280 has to cross lines to
        // reach them.
        t.squad[2].Country = 7;
        t.squad[6].Country = 7;
        t.squad[10].Country = 7;
        t.squad[6].player_captain_skill = static_cast<int16_t>(k.code);
        t.squad[6].player_captain_skill_lv = 4;  // bonus 5
        t.captain_player_seq = t.squad[6].player_seq;
        // CheckCaptain looks up the captain by serial and works out captain_bonus, so the skill,
        // level and serial have to be set before it. Level 4 reads the fourth table entry, 5.
        t.CheckCaptain();
        ASSERT_EQ(t.GetCaptain(), &t.squad[6]);
        ASSERT_EQ(t.captain_bonus, 5);
        for (int i = 0; i < 11; ++i) {
            for (int type : {STAT_TYPE_TEAM, STAT_TYPE_POSITION}) {
                EXPECT_EQ(t.GetPlayerStat(i, STAT_MAIN, type, -1), 50 + (k.reaches[i] ? 5 : 0))
                    << "code " << k.code << " index " << i << " type " << type;
            }
        }
        EXPECT_EQ(t.GetPlayerStat(11, STAT_MAIN, STAT_TYPE_TEAM, -1), 50) << "bench gets no captain bonus";
    }
}

TEST_F(StatRulesTest, CaptainCheck) {
    tagTeamInfo t = Club(Eleven(3));
    // Serials here are index + 1, so 13 is the card at index 12. Only the first eleven can supply
    // the captain, even when the bench card has a captain skill.
    t.captain_player_seq = 13;  // on the bench
    t.squad[12].player_captain_skill = 290;
    t.CheckCaptain();
    EXPECT_EQ(t.GetCaptain(), nullptr);
    EXPECT_EQ(t.captain_bonus, 0);

    // No card of this club has serial 0, so the lookup finds nobody.
    t.captain_player_seq = 0;
    t.CheckCaptain();
    EXPECT_EQ(t.GetCaptain(), nullptr);

    // The table value is kept in 8 signed bits: 200 reads -56 and lowers the stats it reaches.
    m->CaptainSkill_LvEff_Stat = {200};
    t.captain_player_seq = 4;
    t.squad[3].player_captain_skill = 290;
    t.squad[3].player_captain_skill_lv = 1;
    t.CheckCaptain();
    EXPECT_EQ(t.captain_bonus, -56);
    // The result is -6: stats are not held at zero when a negative bonus outweighs the base.
    EXPECT_EQ(t.GetPlayerStat(0, STAT_MAIN, STAT_TYPE_TEAM, -1), 50 - 56);

    // Level 0 would read before the table: no bonus instead of stray memory.
    t.squad[3].player_captain_skill_lv = 0;
    // The captain is still found here; only his bonus becomes 0.
    t.CheckCaptain();
    EXPECT_EQ(t.GetCaptain(), &t.squad[3]);
    EXPECT_EQ(t.captain_bonus, 0);
}

TEST_F(StatRulesTest, CaptainBonusWithTeamworkFactor) {
    tagTeamInfo t = Club(Eleven(), 60);  // f = 80
    t.squad[1].player_captain_skill = 240;
    t.squad[1].player_captain_skill_lv = 5;  // 7
    t.captain_player_seq = 2;
    t.CheckCaptain();
    // The order shows in the result: 57 * 80 / 100 = 45.6 becomes 45, plus 4 is 49, whereas an
    // item inside the factor would give 61 * 80 / 100 = 48.
    t.equip_effect[2] = 4;
    // Type 4 adds the captain before the factor and the item after it: (50 + 7) * 80 / 100 + 4.
    EXPECT_EQ(t.GetPlayerStat(2, STAT_MAIN, STAT_TYPE_TEAMWORK, -1), 49);
    // Type 3: 50 + 4 + 7.
    EXPECT_EQ(t.GetPlayerStat(2, STAT_MAIN, STAT_TYPE_POSITION, -1), 61);
}

TEST_F(StatRulesTest, ClubPowers) {
    tagTeamInfo t = Club(Eleven(), 55);  // f = 78
    t.squad[9] = Card(10, POS_FW, {90, 90, 90, 90});
    t.squad[10] = Card(11, POS_MF, {70, 70, 70, 70});  // out of position: 52 each
    // P = 9 * 50 + 90 + 52 = 592; 78 * (592 / 11 = 53) / 100 = 41.
    EXPECT_EQ(t.GetPower999(), 41);
    // Line averages leave out the teamwork factor; with f = 78 the keeper would otherwise come out
    // at 39.
    EXPECT_EQ(t.GetPower999ByPos(POS_GK), 50);
    EXPECT_EQ(t.GetPower999ByPos(POS_DF), 50);
    // Lines go by place, not by the card's own position: the midfielder at index 10 counts among
    // the forwards with his reduced 52.
    EXPECT_EQ(t.GetPower999ByPos(POS_FW), 71);  // (90 + 52) / 2
    // A line average with a remainder truncates: midfielders 50, 50, 50, 53 -> 203 / 4 = 50.
    t.squad[8] = Card(9, POS_MF, {53, 53, 53, 53});
    EXPECT_EQ(t.GetPower999ByPos(POS_MF), 50);
    const uint8_t noForwards[4] = {4, 0, 6, 0};
    std::copy(noForwards, noForwards + 4, t.line_count);
    // An empty line yields 0 instead of dividing by a count of zero.
    EXPECT_EQ(t.GetPower999ByPos(POS_FW), 0);
}

TEST_F(StatRulesTest, Best11CountsTheItemTwice) {
    tagTeamInfo t = Club(Eleven(), 60);  // f = 80
    t.equip_effect[0] = 5;
    t.bonus[0] = 1;
    t.squad[5].player_position = POS_FW;  // out of position: 50 * 75 / 100 = 37
    // Index 0: 80 * (50 + 1 + 5) / 100 + 5 = 49; index 5: 80 * 37 / 100 = 29; the other nine: 40 each.
    EXPECT_EQ(t.GetBest11PlayerState(STAT_MAIN), 49 + 29 + 9 * 40);
}

TEST_F(StatRulesTest, SkillCountOfTheEleven) {
    tagTeamInfo t = Club(Eleven(2));
    t.squad[0].player_first_skill = 10;
    t.squad[10].player_first_skill = 11;
    // Code 0 is a real skill, since an empty slot holds -1; one skill at index 0 and two at index
    // 10 make 3.
    t.squad[10].player_second_skill = 0;
    t.squad[11].player_first_skill = 12;  // bench: not counted
    EXPECT_EQ(t.GetBest11PlayerSkillCount(), 3);
}

TEST_F(StatRulesTest, CopiedClubOwnsItsTextAndCaptain) {
    tagTeamInfo src = Club(Eleven(9));
    src.chat_login_id = "chat-login-of-source";
    src.squad[7].player_captain_skill = 290;
    src.captain_player_seq = 8;
    src.CheckCaptain();
    ASSERT_EQ(src.GetCaptain(), &src.squad[7]);

    tagTeamInfo copy;
    copy.boost_list.push_back(tagBoostInfo{81, 5, {0, 3}});
    copy.CopyClubFrom(src, 18);
    // The source changes only after the copy, so text or cards still shared between the clubs
    // would show up in the checks below.
    src.chat_login_id.assign(100, 'x');
    src.squad[7].player_seq = 99;

    EXPECT_EQ(copy.chat_login_id, "chat-login-of-source");
    EXPECT_EQ(copy.squad.size(), 18u);
    ASSERT_NE(copy.GetCaptain(), nullptr);
    EXPECT_EQ(copy.GetCaptain(), &copy.squad[7]) << "the captain must be a card of the copy's own squad";
    EXPECT_EQ(copy.GetCaptain()->player_seq, 8u);
    EXPECT_EQ(copy.boost_list.size(), 1u) << "boost list left as it was";

    // A copy that does not take the captain's card has no captain.
    tagTeamInfo few;
    // The captain stands at index 7, beyond the first five cards taken.
    few.CopyClubFrom(src, 5);
    EXPECT_EQ(few.GetCaptain(), nullptr);

    // The copy's captain survives growth of its squad.
    for (int i = 0; i < 100; ++i) copy.squad.push_back(Card(static_cast<uint32_t>(200 + i), POS_MF));
    // Growing from 18 to 118 cards moves the vector's storage, so GetCaptain must find the card in
    // the current storage; a pointer kept from before would dangle.
    EXPECT_EQ(copy.GetCaptain()->player_seq, 8u);

    tagTeamInfo cleared = copy;
    // ClearPlainPart drops the captain and the chat text but keeps the cards.
    cleared.ClearPlainPart();
    EXPECT_EQ(cleared.GetCaptain(), nullptr);
    EXPECT_TRUE(cleared.chat_login_id.empty());
    EXPECT_EQ(cleared.squad.size(), copy.squad.size());
}

}  // namespace
