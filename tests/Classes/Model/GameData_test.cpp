// Match-data singleton: defaults, match copies of the clubs, substitutions, record moves, table files, memory.
#include <gtest/gtest.h>

#include "AssetSandbox.h"
#include "CGameData.h"
#include "GVXLLoader.h"
#include "ModelTestSupport.h"
#include "stage/Log.h"

using modeltest::BalanceTest;
using modeltest::Card;
using modeltest::Club;
using modeltest::Eleven;

namespace {

// Exercises the match-data object in two ways. The cases on defaults, memory, substitutions and
// tables use local objects or static calls, so they share no match state, while the match-copy
// cases use the shared object. There, MatchTeamInfo copies the manager's two clubs into the match
// teams, and SetMatchTeamInfo later writes the engine's clubs back over those copies. Table
// loading reads from a sandbox and can be repeated: a match table that failed is tried again on
// the next call, and one that loaded is kept.
TEST(GameDataTest, Defaults) {
    CGameData g;
    ASSERT_EQ(g.Create(), 1);
    EXPECT_EQ(g.prev_scene, -1);
    EXPECT_EQ(g.next_scene, 0);
    EXPECT_EQ(g.scene_arg, 0);
    EXPECT_EQ(g.help_topic, -1);
    EXPECT_EQ(g.event_popup_pending, 1);
    EXPECT_EQ(g.touch_lock, 0);
    EXPECT_EQ(g.push_on, 0);
    EXPECT_FALSE(g.login_data);
    // Create loads no table; that is left to LoadXlsData, so the pointers have to be tested before
    // a match uses them.
    EXPECT_FALSE(g.ani_table);
    EXPECT_EQ(CGameData::s_nChannelID, 1000);
    g.SetTouchLock(true);
    EXPECT_EQ(g.touch_lock, 1);
    EXPECT_EQ(CGameData::sharedGameData(), CGameData::sharedGameData());
}

TEST(GameDataTest, FreeMemoryIsNotCutTo32Bits) {
    // The limit is 135 MiB and belongs to the low side: 135 * 1,048,576 = 141,557,760 is low, and
    // one byte more is not. The sizes are 64-bit because 3 GiB already exceeds the largest signed
    // 32-bit value.
    const std::pair<int64_t, bool> cases[] = {
        {141557760, true},
        {141557761, false},
        {100 << 20, true},
        {int64_t{3} << 30, false},                  // 3 GiB: negative when cut to 32 signed bits
        {(int64_t{4} << 30) + (100 << 20), false},  // 4 GiB + 100 MiB: 100 MiB when cut
        {0, true},
    };
    for (const auto& [bytes, low] : cases) EXPECT_EQ(CGameData::IsLowMemorySpace(bytes), low) << bytes;
}

// Saves the manager's two clubs around every test. The shared object's match teams and records are
// not put back, so a test has to fill the ones it reads.
class MatchCopyTest : public BalanceTest {
protected:
    void SetUp() override {
        BalanceTest::SetUp();
        g = CGameData::sharedGameData();
        savedMy = m->my_team;
        savedOpp = m->opp_team;
    }
    void TearDown() override {
        m->my_team = savedMy;
        m->opp_team = savedOpp;
        BalanceTest::TearDown();
    }
    CGameData* g = nullptr;
    tagTeamInfo savedMy, savedOpp;
};

TEST_F(MatchCopyTest, OwnClubKeepsStartersAndBench) {
    // The own copy stops after 18 cards, the eleven starters and seven on the bench. A smaller
    // squad is copied as it is, down to none at all.
    const std::pair<int, std::size_t> cases[] = {{25, 18}, {18, 18}, {14, 14}, {0, 0}};
    for (const auto& [cards, copied] : cases) {
        std::vector<tagPlayerInfo> squad;
        for (int i = 0; i < cards; ++i) squad.push_back(Card(static_cast<uint32_t>(i + 1), POS_MF));
        m->my_team = Club(squad);
        m->opp_team = Club(Eleven(14));
        g->MatchTeamInfo();
        EXPECT_EQ(g->my_match_team.squad.size(), copied) << cards << " cards";
        // The limit applies to the own club alone: the opponent's 11 + 14 = 25 cards all arrive.
        EXPECT_EQ(g->opp_match_team.squad.size(), 25u);
    }
}

TEST_F(MatchCopyTest, CopiesOwnTheirTextsCaptainAndBoosts) {
    // With 99 in the unused rows, a boost taken from a wrong row would push the stat sum checked
    // below far beyond the expected 55.
    m->boost_rows.assign(13, {99, 99, 99});
    m->boost_rows[4] = {6, 8, 11};  // eleven of one club
    m->boost_rows[10] = {1, 2, 4};
    m->my_team = Club(Eleven(9));
    m->my_team.chat_login_id = "user-chat-id";
    for (tagPlayerInfo& c : m->my_team.squad) c.Club = 5;
    m->my_team.squad[7].player_captain_skill = 290;
    // The captain is named by player number and not by index: number 8 is the card at index 7, the
    // one given the captain skill above.
    m->my_team.captain_player_seq = 8;
    m->my_team.CheckCaptain();
    m->opp_team = Club(Eleven());

    g->MatchTeamInfo();
    // The source club is changed and emptied after the copy. Text or cards still shared with it
    // would now show in the match team.
    m->my_team.chat_login_id = "changed";
    m->my_team.squad.clear();  // the source may go away
    m->my_team.CheckCaptain();

    const tagTeamInfo& mine = g->my_match_team;
    EXPECT_EQ(mine.chat_login_id, "user-chat-id");
    ASSERT_NE(mine.GetCaptain(), nullptr);
    // The address is compared and not just the player: the captain has to point into the copy's
    // own squad, because the source's cards have just been cleared.
    EXPECT_EQ(mine.GetCaptain(), &mine.squad[7]);
    EXPECT_EQ(mine.captain_bonus, 1);
    ASSERT_EQ(mine.boost_list.size(), 1u);
    EXPECT_EQ(mine.boost_list[0].code, 62u);
    EXPECT_EQ(mine.GetPlayerStat(0, STAT_MAIN, STAT_TYPE_TEAM, -1), 50 + 4 + 1);
    EXPECT_EQ(g->opp_match_team.boost_list.size(), 1u) << "the opponent gets its own boosts";

    // At the end of a match the engine hands both clubs back: cards and plain part, boosts left alone.
    tagTeamInfo after = mine;
    // The club handed back has no boosts, so the one still found afterwards can only be the match
    // team's own.
    after.boost_list.clear();
    std::swap(after.squad[2], after.squad[12]);
    after.team_work = 40;
    // The second argument is the match team itself, so source and target are the same object. An
    // assignment that cleared its target before reading would lose all eleven cards.
    g->SetMatchTeamInfo(&after, &g->opp_match_team);
    EXPECT_EQ(g->my_match_team.team_work, 40);
    EXPECT_EQ(g->my_match_team.squad[2].player_seq, 13u);
    EXPECT_EQ(g->my_match_team.boost_list.size(), 1u);
    ASSERT_NE(g->my_match_team.GetCaptain(), nullptr);
    // The cards were just copied in from a local club, so the captain pointer has to be set again
    // to the match team's own card. One into the local club would dangle once this test ends.
    EXPECT_EQ(g->my_match_team.GetCaptain(), &g->my_match_team.squad[7]);
    EXPECT_EQ(g->opp_match_team.squad.size(), 11u) << "copying a club onto itself keeps it";
}

TEST_F(MatchCopyTest, MatchRecords) {
    tagRecordTeam own{};
    own.m_nGoal = 3;
    // A goal time is set as well as the goal count, to show that the arrays inside the record are
    // copied too. The first record goes to index 0 and the second to index 1.
    own.m_nGoalTime[2] = 4000;
    tagRecordTeam other{};
    other.m_nGoal = 1;
    g->SetMatchRecord(&own, &other);
    EXPECT_EQ(g->team_record[0].m_nGoal, 3);
    EXPECT_EQ(g->team_record[0].m_nGoalTime[2], 4000);
    EXPECT_EQ(g->team_record[1].m_nGoal, 1);
}

TEST(GameDataSubstitutions, PendingChanges) {
    struct Step {
        uint32_t out, in;
    };
    struct Case {
        const char* what;
        int applied;
        std::vector<Step> steps;
        std::vector<std::pair<uint32_t, uint32_t>> pending;
    };
    // A pending pair holds the player going off and the one coming on. In the third case 7 was to
    // be replaced by 20 and then comes on for 9; 7 therefore stays, and 20 takes the place of 9,
    // which leaves {9, 20}. Applied and pending changes together are limited to three, so with one
    // applied, two may wait. At the limit, {22, 25} still works because it rewrites {2, 22} and
    // adds no pair.
    const Case cases[] = {
        {"a change undone", 0, {{7, 20}, {20, 7}}, {}},
        {"the substitute is replaced", 0, {{7, 20}, {20, 31}}, {{7, 31}}},
        {"the player taken off comes back for another", 0, {{7, 20}, {9, 7}}, {{9, 20}}},
        {"three changes at most", 0, {{1, 21}, {2, 22}, {3, 23}, {4, 24}}, {{1, 21}, {2, 22}, {3, 23}}},
        {"applied ones count", 1, {{1, 21}, {2, 22}, {3, 23}}, {{1, 21}, {2, 22}}},
        {"editing works at the limit", 1, {{1, 21}, {2, 22}, {22, 25}}, {{1, 21}, {2, 25}}},
    };
    for (const Case& k : cases) {
        CGameData g;
        g.Create();
        // The applied entries use numbers from 100 up, which occur in none of the steps, so they
        // affect the result only by how many there are.
        for (int i = 0; i < k.applied; ++i) g.applied_changes[0].push_back(100 + i);
        for (const Step& s : k.steps) g.SetChangePlayer(0, s.out, s.in);
        EXPECT_EQ(g.pending_changes[0], k.pending) << k.what;
        EXPECT_TRUE(g.pending_changes[1].empty());
    }
    CGameData g;
    // Sides 2 and -1 do not exist. The call has to ignore them, without writing to either list or
    // reading outside the array.
    g.SetChangePlayer(2, 1, 2);
    g.SetChangePlayer(-1, 1, 2);
    EXPECT_TRUE(g.pending_changes[0].empty() && g.pending_changes[1].empty());
}

TEST(GameDataSubstitutions, RecordsFollowTheirPlayers) {
    CGameData g;
    g.Create();
    tagTeamInfo team = Club(Eleven(7));
    for (int i = 0; i < 18; ++i) {
        // The serials say whose record sits in which slot. They have to be filled before the squad
        // changes, since the sort finds a moved player by this number.
        g.record_serials[i] = static_cast<int32_t>(team.squad[i].player_seq);
        g.player_record[0][i].m_nPass = 100 + i;
    }
    std::swap(team.squad[3], team.squad[8]);
    g.SortRecordPlayer(team);
    for (int i = 0; i < 18; ++i) {
        // The players at 3 and 8 changed places, so their records do too: slot 3 now holds 108 and
        // slot 8 holds 103, while the others keep 100 + i.
        const int expected = i == 3 ? 108 : (i == 8 ? 103 : 100 + i);
        EXPECT_EQ(g.player_record[0][i].m_nPass, expected) << "record " << i;
    }
    // The sort does not leave the serials matching the new squad order: the player now at index 8
    // has number 4, yet the entry reads -1.
    EXPECT_EQ(g.record_serials[8], -1);

    // A starter exchanged with the bench is not followed: only indexes 0 to 10 are searched.
    CGameData h;
    // The squad still has the earlier swap, but the serials are taken from its present order, so
    // the exchange of 5 and 14 below is the only difference the sort can see.
    for (int i = 0; i < 18; ++i) {
        h.record_serials[i] = static_cast<int32_t>(team.squad[i].player_seq);
        h.player_record[0][i].m_nPass = i;
    }
    std::swap(team.squad[5], team.squad[14]);
    h.SortRecordPlayer(team);
    for (int i = 0; i < 18; ++i) EXPECT_EQ(h.player_record[0][i].m_nPass, i);
}

TEST(GameDataTables, LoadedOnceAndAFailedTableAgainOnTheNextCall) {
    AssetSandbox box(AssetSandbox::Root::Own);
    // This is the only one of the five tables present at first, so one call shows a table that
    // loads next to others that fail.
    ASSERT_TRUE(box.addTable("data/XlsAniTable.dat", "gxl 1\ncolumn step u8\ncolumn time s16\nrow 1 20\nrow 2 -30\n"))
        << box.lastError();
    CGameData g;
    g.Create();
    stage::LogCapture::shared().clear();
    EXPECT_FALSE(g.LoadXlsData()) << "a match cannot play without its formation, value and strategy tables";
    EXPECT_EQ(stage::LogCapture::shared().count("data/XlsFormPos.dat failed to load"), 1u);
    ASSERT_TRUE(g.ani_table);
    EXPECT_EQ(g.ani_table->GetY(), 2);
    EXPECT_EQ(g.ani_table->GetVal(1, 1), -30);
    EXPECT_FALSE(g.form_pos_table || g.game_value_table || g.strategy_table) << "a failed match table is not kept";
    ASSERT_TRUE(g.commentary_table) << "the commentary keeps its empty loader: a match plays without it";
    EXPECT_NE(g.commentary_table->GetError(), 0);

    // The addresses are kept to compare after the next call. Equal contents would not show whether
    // a loader had been thrown away and built again.
    GVXLLoader* ani = g.ani_table.get();
    GVXLLoader* commentary = g.commentary_table.get();
    const char* const kOneRow = "gxl 1\ncolumn x u8\nrow 5\n";
    for (const char* f : {"data/XlsFormPos.dat", "data/XlsGameValue.dat", "data/XlsStrategy.dat"})
        ASSERT_TRUE(box.addTable(f, kOneRow)) << box.lastError();
    ASSERT_TRUE(box.addTable("data/XlsCommentary.dat", kOneRow)) << box.lastError();
    stage::LogCapture::shared().clear();
    EXPECT_TRUE(g.LoadXlsData()) << "the repaired tables load on the next call";
    EXPECT_EQ(stage::LogCapture::shared().count("failed to load"), 0u);
    EXPECT_EQ(g.ani_table.get(), ani) << "a loaded table is kept";
    EXPECT_EQ(g.commentary_table.get(), commentary) << "a present loader is kept";
    ASSERT_TRUE(g.form_pos_table && g.game_value_table && g.strategy_table);
    EXPECT_EQ(g.form_pos_table->GetVal(0, 0), 5);
    // The commentary file is whole by now, but its loader from the first call is still there, so
    // the file is not read again and the table stays empty.
    EXPECT_EQ(g.commentary_table->GetY(), 0);

    // Loaded once: a later change of a loaded file is not read again.
    ASSERT_TRUE(box.addFile("data/XlsStrategy.dat", "cut"));
    // The strategy file now holds bytes that are no table. The call still succeeds because the
    // loader in memory is kept and the file is not opened again.
    EXPECT_TRUE(g.LoadXlsData());
    EXPECT_EQ(g.strategy_table->GetVal(0, 0), 5);
}

TEST(GameDataTables, ADamagedTableIsReportedAndTheMatchCannotStartUntilItIsWholeAgain) {
    const char* const kTable = "gxl 1\ncolumn a u8\nrow 1\n";
    // Damage to any one of these four makes LoadXlsData return false. The commentary table is left
    // out because its absence does not stop a match.
    const char* const kFiles[] = {"data/XlsAniTable.dat", "data/XlsFormPos.dat", "data/XlsGameValue.dat",
                                  "data/XlsStrategy.dat"};
    using Member = std::unique_ptr<GVXLLoader> CGameData::*;
    // One row names the file to damage, the bytes to put there, the member that has to stay empty
    // and the log text to expect. The first row damages nothing and shows that the four whole
    // tables are enough.
    struct Case {
        const char* damaged;  // this file's bytes are cut or wrong, or none
        const char* bytes;
        Member member;
        const char* logged;
    };
    const Case cases[] = {
        {nullptr, "", nullptr, nullptr},
        {"data/XlsAniTable.dat", "GXL\x01\x00", &CGameData::ani_table, "data/XlsAniTable.dat failed to load (error 4)"},
        {"data/XlsFormPos.dat", "", &CGameData::form_pos_table, "data/XlsFormPos.dat failed to load"},
        {"data/XlsGameValue.dat", "GXL", &CGameData::game_value_table, "data/XlsGameValue.dat failed to load"},
        {"data/XlsStrategy.dat", "not a table", &CGameData::strategy_table,
         "data/XlsStrategy.dat failed to load (error 3)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.damaged ? c.damaged : "whole");
        AssetSandbox box(AssetSandbox::Root::Own);
        for (const char* f : kFiles) {
            // The name is turned into a string so that the texts are compared; comparing two char
            // pointers would compare addresses.
            if (c.damaged && std::string(f) == c.damaged)
                ASSERT_TRUE(box.addFile(f, c.bytes));
            else
                ASSERT_TRUE(box.addTable(f, kTable)) << box.lastError();
        }
        CGameData g;
        g.Create();
        stage::LogCapture::shared().clear();
        EXPECT_EQ(g.LoadXlsData(), c.damaged == nullptr);
        // The commentary table is missing in every case: reported, but a match still plays without it.
        EXPECT_EQ(stage::LogCapture::shared().count("data/XlsCommentary.dat failed to load"), 1u);
        // The undamaged case has a null member pointer and no log text, so it has to leave the
        // loop before the lines below use them.
        if (!c.damaged) continue;
        EXPECT_EQ(stage::LogCapture::shared().count(c.logged), 1u);
        EXPECT_FALSE(g.*c.member);
        // Still damaged: reported again, still no match.
        EXPECT_FALSE(g.LoadXlsData());
        // The log is not cleared between the two calls, so the second report brings the count to
        // 2.
        EXPECT_EQ(stage::LogCapture::shared().count(c.logged), 2u);
        // A whole copy in its place (as the patch writes it): the next call loads it and the match can start.
        ASSERT_TRUE(box.addTable(c.damaged, kTable)) << box.lastError();
        // The same object is used again without another Create, so a repaired file is picked up
        // without a restart.
        EXPECT_TRUE(g.LoadXlsData());
        ASSERT_TRUE(g.*c.member);
        EXPECT_EQ((g.*c.member)->GetVal(0, 0), 1);
    }
}

}  // namespace
