// Club-information manager: balance tables, default club, inventory, training timer, snapshots, role, files and
// the challenge ladder.
#include <gtest/gtest.h>
#include <functional>
#include <memory>

#include "MarkerWatch.h"
#include "XBPushAndPurchaseManager.h"
#include "stage/Dict.h"
#include "stage/Log.h"
#include "stage/NotificationCenter.h"

#include <filesystem>
#include <fstream>

#include "AssetSandbox.h"
#include "XBPushAndPurchaseManager.h"
#include "AssetSandbox.h"
#include "GVXLLoader.h"
#include "ModelTestSupport.h"
#include "RecordText.h"

using modeltest::BalanceTest;
using modeltest::Card;
using modeltest::Club;
using modeltest::Eleven;

namespace {

// Checks what the club manager loads, resets, looks up and compares. The table cases build a fresh
// manager on a sandbox and call Create, so the sandbox has to stand before that call, because its
// databases decide which arrays fill. The fixture cases work on the manager m from BalanceTest,
// setting its public fields directly, calling one query and comparing the answer, while the
// fixture puts the team, two inventories and the training timer back. The ladder cases use the
// shared manager and rebuild its episode list from a stage table. The snapshot cases depend on
// order: snapshot first, then edit, then ask whether anything changed.
TEST(ClubInfoManagerTables, LoadedFromTheSampleDatabases) {
    AssetSandbox box(AssetSandbox::Root::Sample);
    CClubInfoManager m;
    ASSERT_EQ(m.Create(), 1);

    EXPECT_EQ(m.AddStat, (std::vector<int>{0, 1, 2, 3, 5, 7, 9, 11, 14, 17, 20, 24, 28, 33, 38, 44}));
    EXPECT_EQ(m.StatEff, (std::vector<int>{80, 90, 100, 110, 120}));
    EXPECT_EQ(m.CaptainSkill_LvEff_Stat, (std::vector<int>{1, 2, 3, 5, 7}));
    EXPECT_EQ(m.Skill_LvEff_Rate, (std::vector<int>{100, 110, 120, 135, 150}));
    ASSERT_EQ(m.TRDia.size(), 31u);
    EXPECT_EQ(std::vector<int>(m.TRDia.begin(), m.TRDia.begin() + 3), (std::vector<int>{10, 20, 40}));
    ASSERT_EQ(m.boost_rows.size(), 13u);
    EXPECT_EQ(m.boost_rows[4], (std::array<int, 3>{6, 8, 11}));
    // Row 12 is the last of the 13 rows. Row 13 and column 3 both lie one past the end and answer
    // 0, so a caller need not check the range first.
    EXPECT_EQ(m.GetDataBoost(12, 2), 4);
    EXPECT_EQ(m.GetDataBoost(13, 0), 0);
    EXPECT_EQ(m.GetDataBoost(0, 3), 0);
    EXPECT_EQ(m.strengthen_rate[4].size(), 16u);
    EXPECT_EQ(m.gp_cost[0][1], 2000);
    EXPECT_EQ(m.gp_cost[3], m.gp_cost[2]) << "grade 3 pays as grade 2";
    EXPECT_EQ(m.dia_cost[2][15], 128);
    ASSERT_TRUE(m.condition_loader && m.boost_loader);
    EXPECT_EQ(m.condition_loader->GetError(), 0);
    EXPECT_GT(m.condition_loader->GetY(), 0);
    EXPECT_EQ(m.boost_loader->GetError(), 0);

    // Rate classes: equal grades below the material's level answer 4 without the table.
    EXPECT_EQ(m.GetStrengthenRate(3, 2, 5, 2), 4);
    // The level picks the row, and the grade minus the material's grade picks the column. For {10,
    // 2, 0, 0} the difference is 2 - 0 = 2, so the two-above column is read at row 10 and gives
    // 20.
    struct Case {
        int level, grade, materialLevel, materialGrade, rate;
    };
    const Case rates[] = {
        {5, 2, 3, 2, 60},   // equal grades: "CmpE-Class" at row 5
        {5, 1, 0, 2, 80},   // lower grade: "CmpH-Class"
        {0, 3, 0, 2, 60},   // one above: "CmpL1-Class"
        {10, 2, 0, 0, 20},  // two above: "CmpL2-Class"
        {15, 3, 0, 0, 5},   // further: "CmpL3-Class"
    };
    for (const Case& k : rates)
        EXPECT_EQ(m.GetStrengthenRate(k.level, k.grade, k.materialLevel, k.materialGrade), k.rate)
            << k.level << " " << k.grade << " " << k.materialLevel << " " << k.materialGrade;
    // The pairs take the first grade minus the second from -1 up to 3, and the rate falls by 20 a
    // step: 90, 70, 50, 30, 10.
    const std::pair<std::pair<int, int>, int> potentials[] = {
        {{0, 1}, 90}, {{1, 1}, 70}, {{2, 1}, 50}, {{3, 1}, 30}, {{3, 0}, 10}};
    for (const auto& [grades, rate] : potentials) EXPECT_EQ(m.GetPortenRate(grades.first, grades.second), rate);
}

TEST(ClubInfoManagerTables, DefaultClubAfterCreate) {
    AssetSandbox box(AssetSandbox::Root::Sample);
    CClubInfoManager m;
    m.Create();
    const tagTeamInfo& t = m.my_team;
    EXPECT_STRNE(t.team_name, "");
    EXPECT_EQ(t.team_work, 100);
    // 4 + 0 + 4 + 2 makes ten, so the lines leave out the goalkeeper, and the ten spots checked
    // below run from index 0 to 9.
    EXPECT_EQ(std::vector<int>(t.line_count, t.line_count + 4), (std::vector<int>{4, 0, 4, 2}));
    EXPECT_EQ(t.spot[0].x, 5);
    EXPECT_EQ(t.spot[9].y, 4);
    // Index 10 is the last of the starting eleven, so a new club has a valid kicker index in every
    // entry before a squad exists.
    for (int8_t k : t.kicker_index) EXPECT_EQ(k, 10);
    EXPECT_EQ(t.team_strategy_pass, 1);
    EXPECT_TRUE(t.squad.empty());
    EXPECT_EQ(m.opp_team.gk_item_seq, -1);
    EXPECT_EQ(m.opp_team.fw_item_seq, -1);
    // The field has to be unsigned or wider than 8 bits: a signed byte holding 0xFF would compare
    // as -1 and fail here.
    EXPECT_EQ(m.opp_team.gp_boost, 0xFF);
    EXPECT_EQ(m.training_kind, -1);
    EXPECT_TRUE(m.buy_seq_list.empty());

    // These fields are made non-default first. Otherwise the checks after InitMyClubInfo would
    // pass on the values Create left, even if the reset did nothing.
    m.user_seq = 77;
    m.Dia = 500;
    m.buy_seq_list.push_back(9);
    m.home_refresh_time = 123;
    m.InitMyClubInfo();
    EXPECT_EQ(m.user_seq, 0);
    EXPECT_EQ(m.Dia, 0);
    EXPECT_TRUE(m.buy_seq_list.empty());
    EXPECT_EQ(m.home_refresh_time, 0);
}

// Create still returns 1 when no database is present, so its result does not tell whether the
// balance data arrived. The lookups have to cope with empty arrays.
TEST(ClubInfoManagerTables, MissingTablesLeaveEmptyArrays) {
    AssetSandbox box(AssetSandbox::Root::Own);
    CClubInfoManager m;
    ASSERT_EQ(m.Create(), 1);
    EXPECT_TRUE(m.AddStat.empty());
    EXPECT_TRUE(m.boost_rows.empty());
    // With the sample data the same arguments give 60. Here the rate array is empty, and the
    // answer is 0 instead of a read past its end.
    EXPECT_EQ(m.GetStrengthenRate(5, 2, 3, 2), 0);
    EXPECT_EQ(m.GetDataBoost(0, 0), 0);
    // The two table files are not there: no table is kept, each is named, and the next call tries them again.
    EXPECT_EQ(m.condition_loader, nullptr);
    EXPECT_EQ(m.boost_loader, nullptr);
    // Create has already tried these tables, so the log is emptied to count just the messages of
    // the retry.
    stage::LogCapture::shared().clear();
    EXPECT_FALSE(m.LoadItemTables());
    EXPECT_EQ(stage::LogCapture::shared().count("data/XlsCondition.dat failed to load"), 1u);
    EXPECT_EQ(stage::LogCapture::shared().count("data/XlsBoost.dat failed to load"), 1u);
}

// A balance column reads row by row up to its first NULL, each value as its text's leading number; a Boost row
// reads a NULL as 0; a column the table lacks leaves its array empty.
TEST(ClubInfoManagerTables, ColumnsEndAtTheirFirstNull) {
    AssetSandbox box(AssetSandbox::Root::Own);
    // AddStat has no declared type, so SQLite keeps '7x' as text and 2.9 as a real number, and the
    // reader has to convert both. The rows after each NULL hold ordinary values, which would show
    // up in the arrays if reading went on past it.
    ASSERT_TRUE(box.addDatabase("BallanceData.sqlite", R"sql(
CREATE TABLE Strengthen (AddStat, GPClassC INTEGER, "CmpH-Class" INTEGER);
INSERT INTO Strengthen VALUES (1, 100, NULL), (2, 200, 5), ('7x', NULL, 6), (2.9, 400, 7), (NULL, 500, 8), (5, 600, 9);
CREATE TABLE Boost (Plus1 INTEGER, Plus2 INTEGER, Plus3 INTEGER);
INSERT INTO Boost VALUES (1, NULL, 3), (4, 5, '6');
CREATE TABLE Condition (StatEff INTEGER);
)sql")) << box.lastError();
    CClubInfoManager m;
    ASSERT_EQ(m.Create(), 1);
    // Rows one to four give 1, 2, 7 from '7x' and 2 from 2.9. The NULL in row five ends the
    // column, so the 5 in row six is not read.
    EXPECT_EQ(m.AddStat, (std::vector<int>{1, 2, 7, 2}));
    EXPECT_EQ(m.gp_cost[0], (std::vector<int>{100, 200}));
    EXPECT_TRUE(m.potential_rate[0].empty()) << "NULL in the first row";
    EXPECT_TRUE(m.gp_cost[1].empty()) << "no such column";
    EXPECT_TRUE(m.StatEff.empty()) << "no rows";
    // A NULL does not end this table as it ends a balance column: row one becomes {1, 0, 3} and
    // row two is still read.
    EXPECT_EQ(m.boost_rows, (std::vector<std::array<int, 3>>{{1, 0, 3}, {4, 5, 6}}));
    stage::AutoreleasePool::drain();
}

// Keeps changes to the manager from reaching the next test. Only the team, inventories 0 and 2 and
// the three training fields are put back, so a test that changes anything else on m has to restore
// it itself, as RoleInfo does.
class ClubInfoManagerTest : public BalanceTest {
protected:
    void SetUp() override {
        // The base set-up runs first because the lines below already use m. TearDown goes the
        // other way round and leaves the base for last.
        BalanceTest::SetUp();
        savedTeam = m->my_team;
        savedInventory[0] = m->inventory[0];
        savedInventory[2] = m->inventory[2];
    }
    void TearDown() override {
        m->my_team = savedTeam;
        m->inventory[0] = savedInventory[0];
        m->inventory[2] = savedInventory[2];
        // Active 0, kind -1 and end 0 together mean that no training runs. Clearing just one of
        // them would leave a half-set timer for the next test.
        m->training_active = 0;
        m->training_kind = -1;
        m->training_end = 0;
        BalanceTest::TearDown();
    }
    tagTeamInfo savedTeam;
    std::vector<tagInvenItem> savedInventory[3];
};

TEST_F(ClubInfoManagerTest, InventoryLookups) {
    m->inventory[0] = {{1, 500, 3}};
    // The second value is the item code and the third its count; the answers below are positions
    // in this list. Several codes appear first with count 0, so a lookup that wants a usable item
    // has to pass over that entry.
    m->inventory[2] = {
        {10, 302000, 0}, {11, 305090, 0}, {12, 305060, 2}, {13, 302000, 4}, {14, 305090, 1},
        {15, 306060, 1}, {16, 307000, 0}, {17, 307000, 5}, {18, 302000, 6},
    };
    EXPECT_EQ(m->GetInvenItemCnt(0, 500), 3);
    // Index 0 has the code but count 0, so the search goes on to index 3 and answers 4. It stops
    // there and does not add the 6 at index 8.
    EXPECT_EQ(m->GetInvenItemCnt(2, 302000), 4) << "the first with a count";
    EXPECT_EQ(m->GetInvenItemIndex(2, 302000), 3);
    // -1 means not found, for a code the inventory lacks as well as for the kind numbers 3 and -1.
    // A caller has to test for it before using the result as an index or a count.
    EXPECT_EQ(m->GetInvenItemCnt(1, 500), -1);
    EXPECT_EQ(m->GetInvenItemCnt(3, 500), -1);
    EXPECT_EQ(m->GetInvenItemIndex(-1, 500), -1);
    EXPECT_EQ(m->GetConditionItemIndex(), 0) << "any count";
    EXPECT_EQ(m->GetEtcIvenConditionItemNum(), 10);
    EXPECT_EQ(m->GetSkillRestoreItemIndex(true), 2);
    // Index 1 has code 305090 too, but its count is 0, so the usable entry at index 4 is the
    // answer.
    EXPECT_EQ(m->GetSkillRestoreItemIndex(false), 4);
    EXPECT_EQ(m->GetChangeSkillItemIndex(true), 5);
    EXPECT_EQ(m->GetChangeSkillItemIndex(false), -1);
    EXPECT_EQ(m->GetBlockTeamworkItemIndex(), 7);
}

TEST_F(ClubInfoManagerTest, TrainingTimerOnTheServerClock) {
    int64_t now = 0;
    // The clock callback holds a reference to the local variable, so each assignment to now moves
    // the server time without any waiting. The reference is valid only while this test body runs.
    host->serverTimeMs = [&now] { return now; };
    // The finished training is marked in the push manager (on a sandbox's repository), which refreshes the
    // home badges once per marker.
    AssetSandbox box(AssetSandbox::Root::Sample);
    int marked = 0;
    MarkerWatch watch([&marked] { ++marked; });
    std::vector<std::pair<int, float>> notices;
    host->showTopNotice = [&notices](stage::Node*, int id, float s) { notices.emplace_back(id, s); };

    now = 1'000'000;
    // The duration is given in seconds and the end is kept in milliseconds: 1'000'000 + 60 * 1000
    // = 1'060'000.
    m->SetTeamworkInfo(2, 60);
    EXPECT_EQ(m->training_active, 1);
    EXPECT_EQ(m->training_end, 1'060'000);
    // The remaining milliseconds are cut down to whole seconds: at 1'058'100 there are 1900 left,
    // which gives 1, and at 1'059'999 one is left, which gives 0. After the end the answer stays 0
    // and does not go negative.
    const std::pair<int64_t, int> left[] = {{1'000'000, 60}, {1'058'100, 1}, {1'059'999, 0},
                                            {1'060'000, 0},  {1'060'001, 0}, {0, 1060}};
    for (const auto& [t, seconds] : left) {
        now = t;
        EXPECT_EQ(m->GetTeamworkLeftTime(), seconds) << "at " << t;
    }

    now = 1'050'000;
    m->ProcessTeamworkInfo(nullptr);
    EXPECT_EQ(marked, 0);
    EXPECT_FALSE(m->GetTrainingFinish());
    now = 0;  // clock unknown
    m->ProcessTeamworkInfo(nullptr);
    EXPECT_EQ(marked, 0);
    // One millisecond past the end is enough to finish the training. The second call has to find
    // it already handled, or the marker and the notice would both appear twice.
    now = 1'060'001;
    m->ProcessTeamworkInfo(nullptr);
    m->ProcessTeamworkInfo(nullptr);
    EXPECT_EQ(marked, 1) << "once per training";
    EXPECT_TRUE(XBPushAndPurchaseManager::getInstance()->IsAlarmTraining());
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0], (std::pair<int, float>{1170061, 2.0f}));
    EXPECT_TRUE(m->GetTrainingFinish());
    EXPECT_EQ(m->GetTeamworkLeftTime(), 0);

    // Kind -1 ends the training altogether: the timer stops and the finished state goes with it.
    m->SetTeamworkInfo(-1, 0);
    EXPECT_EQ(m->training_active, 0);
    EXPECT_FALSE(m->GetTrainingFinish());
    // The push manager is a singleton that now carries this training's marker. It is destroyed
    // while the sandbox still exists, so a later test does not inherit it.
    XBPushAndPurchaseManager::destroyInstance();
}

TEST_F(ClubInfoManagerTest, SquadSnapshotChanges) {
    struct Case {
        const char* what;
        std::function<void(tagTeamInfo&)> edit;
        bool changed;
    };
    // Indexes 0 to 10 start, 11 to 17 sit on the bench and 18 to 20 are reserves. A starter counts
    // by position, whereas the bench counts as a group, so a swap inside it is no change and a
    // swap across a group border is one.
    const Case cases[] = {
        {"nothing", [](tagTeamInfo&) {}, false},
        {"within the bench", [](tagTeamInfo& t) { std::swap(t.squad[12], t.squad[16]); }, false},
        {"within the reserves", [](tagTeamInfo& t) { std::swap(t.squad[18], t.squad[20]); }, false},
        {"bench and reserves", [](tagTeamInfo& t) { std::swap(t.squad[17], t.squad[18]); }, true},
        {"starter and bench", [](tagTeamInfo& t) { std::swap(t.squad[3], t.squad[11]); }, true},
        {"two starters", [](tagTeamInfo& t) { std::swap(t.squad[3], t.squad[4]); }, true},
        {"a spot moves", [](tagTeamInfo& t) { t.spot[4].x += 0.5f; }, true},
        {"a new card appended", [](tagTeamInfo& t) { t.squad.push_back(Card(99, POS_MF)); }, false},
        {"an appended card swapped into the eleven",
         [](tagTeamInfo& t) {
             // The squad has 21 cards, so the new one lands at index 21, where it alone would not
             // count. The swap then brings it to index 5, among the starters.
             t.squad.push_back(Card(99, POS_MF));
             std::swap(t.squad[5], t.squad.back());
         },
         true},
        {"a new card on the bench", [](tagTeamInfo& t) { t.squad[14] = Card(99, POS_MF); }, true},
    };
    for (const Case& k : cases) {
        // The club is rebuilt and the snapshot retaken for every case, so one case's edit cannot
        // show up as a change in the next. The edit has to come after MakeCmpPlayerList.
        m->my_team = Club(Eleven(10));
        m->MakeCmpPlayerList();
        k.edit(m->my_team);
        EXPECT_EQ(m->IsChangePlayerList(), k.changed) << k.what;
    }
}

TEST_F(ClubInfoManagerTest, SettingSnapshots) {
    m->my_team = Club(Eleven());
    m->my_team.InitKicker();
    m->my_team.MakeBoost();
    // Three snapshot calls serve four questions, so all three are retaken together before any
    // answer is expected to be false.
    const auto retakeAndExpectNoChange = [&](const char* when) {
        m->MakeCmpPlayerList();
        m->MakeCmpChangeKicker();
        m->MakeCmpChangeStrategy();
        EXPECT_FALSE(m->IsChangeFormation()) << when;
        EXPECT_FALSE(m->IsChangeKicker()) << when;
        EXPECT_FALSE(m->IsChangeStrategy()) << when;
        EXPECT_FALSE(m->IsChangeNetBoost()) << when;
    };
    retakeAndExpectNoChange("first snapshot");

    tagTeamInfo& t = m->my_team;
    // Defensive midfielders and midfielders count together.
    t.line_count[1] = 1;
    // 1 + 3 keeps the middle total at 4, the same as in the snapshot, so the formation counts as
    // unchanged.
    t.line_count[2] = 3;
    EXPECT_FALSE(m->IsChangeFormation());
    // From here the edits pile up without a new snapshot. The last call below then shows that
    // retaking the snapshots clears all four answers at once.
    t.preset_index = 1;
    EXPECT_TRUE(m->IsChangeFormation());
    t.take_corner_player_seq = 4;
    EXPECT_TRUE(m->IsChangeKicker());
    t.team_strategy_defense = 2;
    EXPECT_TRUE(m->IsChangeStrategy());
    t.boost_count[2][8] = 1;
    EXPECT_TRUE(m->IsChangeNetBoost());
    retakeAndExpectNoChange("snapshot retaken");
}

TEST_F(ClubInfoManagerTest, RoleInfo) {
    m->user_seq = 4711;
    m->Level = 12;
    SetRecordText(m->my_team.team_name, "Harbour FC");
    tagRoleInfo role = m->getRoleInfo();
    EXPECT_EQ(role.user_id, "4711");
    EXPECT_EQ(role.club_name, "Harbour FC");
    // Until the host names a server, both zone fields are empty strings; the other role fields are
    // filled all the same.
    EXPECT_EQ(role.zone_id, "");
    EXPECT_EQ(role.zone_name, "");
    EXPECT_EQ(role.user_level, "12");

    // The callback fills both arguments and returns true; the zone number then appears in the role
    // as text, 3 as "3".
    host->currentServer = [](int& id, std::string& name) {
        id = 3;
        name = "Zone Three";
        return true;
    };
    role = m->getRoleInfo();
    EXPECT_EQ(role.zone_id, "3");
    EXPECT_EQ(role.zone_name, "Zone Three");
    // The fixture does not save these two fields, so they are reset by hand. The club name needs
    // no such step, since it belongs to the saved team.
    m->user_seq = 0;
    m->Level = 0;
}

TEST_F(ClubInfoManagerTest, FileRemoveStaysInTheWritableFolder) {
    AssetSandbox box(AssetSandbox::Root::Own);
    const std::string file = box.writablePath() + "old_table.dat";
    // The temporary stream closes at the end of the statement, so the file is complete and no
    // longer open when FileRemove is called.
    std::ofstream(file) << "x";
    const std::string outside = box.resourceRoot() + "keep.dat";
    std::ofstream(outside) << "x";

    EXPECT_EQ(m->FileRemove("old_table.dat"), 0);
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_EQ(m->FileRemove("old_table.dat"), -1) << "already gone";
    // A name of 31 characters is refused for its length with -11. One of 30 passes that check and
    // fails with -1 because no such file exists, which puts the limit at 30.
    EXPECT_EQ(m->FileRemove(std::string(31, 'a').c_str()), -11);
    EXPECT_EQ(m->FileRemove(std::string(30, 'a').c_str()), -1);
    EXPECT_EQ(m->FileRemove("../res/keep.dat"), -1);
    EXPECT_EQ(m->FileRemove(".."), -1);
    EXPECT_EQ(m->FileRemove(""), -1);
    EXPECT_EQ(m->FileRemove(nullptr), -1);
    // The return codes alone would not show that the file outside the writable folder survived, so
    // its presence is checked as well.
    EXPECT_TRUE(std::filesystem::exists(outside));
}

TEST(ClubInfoManagerLadder, FromTheStageTable) {
    AssetSandbox box(AssetSandbox::Root::Sample);
    CClubInfoManager* m = CClubInfoManager::sharedClubInfoManager();
    m->MakeEpisodeInfo();
    ASSERT_EQ(m->episode_list.size(), 14u);
    // Index and sequence number agree here, so episode 1 sits at index 1. Its five matches and its
    // maximum of 15 work out at three trophies a match.
    EXPECT_EQ(m->episode_list[1].episode_seq, 1);
    EXPECT_EQ(m->episode_list[1].matches.size(), 5u);
    EXPECT_EQ(m->episode_list[1].trophy_max, 15);
    EXPECT_EQ(m->episode_list[0].trophy_sum, 0);
    EXPECT_EQ(m->episode_clear_count, 1);
    // The shared manager outlives this test, so the sample ladder is taken out again.
    m->episode_list.clear();
}

TEST(ClubInfoManagerLadder, EmptyStageTable) {
    AssetSandbox box(AssetSandbox::Root::Own);
    ASSERT_TRUE(box.addDatabase("GameData.sqlite", "CREATE TABLE StageData (StageSeq INTEGER, ClubCount INTEGER);"))
        << box.lastError();
    CClubInfoManager* m = CClubInfoManager::sharedClubInfoManager();
    // Two leftover entries are put in first, so an empty list afterwards proves that the rebuild
    // drops old entries even when the table has no rows.
    m->episode_list.resize(2);
    m->MakeEpisodeInfo();
    EXPECT_TRUE(m->episode_list.empty());
    // The case above leaves 1 in this field if both run in one process, so the 0 has to come from
    // this rebuild.
    EXPECT_EQ(m->episode_clear_count, 0);
}

}  // namespace
