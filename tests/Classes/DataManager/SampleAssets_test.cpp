/*
 * Checks that the sample databases and table files have the shape the rest of the code relies on.
 * Column names are compared with a list kept here, row counts with fixed numbers, and the cards of
 * the user and the clubs are followed from table to table. The queries go through ZKSQLiteHelper
 * against the sample root that the fixture opens. A lookup that finds nothing still hands back a
 * row, marked with the key "query_result", so the tests look for that key instead of an empty
 * list.
 */
#include <gtest/gtest.h>

#include <set>

#include "AssetSandbox.h"
#include "GVXLLoader.h"
#include "ZKSQLiteHelper.h"

using stage::Array;
using stage::Dict;

namespace {

// The tables and columns that the data model, the push manager and the packet parsers read.
struct TableColumns {
    // The database file to open; the same table name would be a different table in another file.
    const char* db;
    const char* table;
    std::vector<const char*> columns;
};

// For numbered columns only some of the series are listed, such as CardID1 and CardID11, so a gap
// between them does not show up here. A column newly read by the code has to be added by hand.
const TableColumns kRead[] = {
    {"GameData.sqlite", "StringData", {"StringID", "String", "Color"}},
    {"GameData.sqlite", "ItemData", {"ItemID", "MainImage", "Class"}},
    {"GameData.sqlite", "ShopItem", {"ProductID", "Market", "App ID", "RestrictionCnt"}},
    {"GameData.sqlite",
     "Player",
     {"CardID", "PlayerID", "CardCategory", "Class", "Ab1_Main", "Ab2_Speed", "Ab3_Physical", "Ab4_Pass", "Country",
      "League", "Club", "UniformNum", "Position", "ImageCode", "Image2", "Level", "Potential", "Ability"}},
    {"GameData.sqlite", "PlayerList", {"PlayerID", "Tran_CN"}},
    {"GameData.sqlite", "CardInfo_Category", {"ID", "StringID"}},
    {"GameData.sqlite", "CardInfo_Club", {"ID", "StringID"}},
    {"GameData.sqlite", "CardInfo_League", {"ID", "StringID"}},
    {"GameData.sqlite", "CardInfo_Country", {"ID", "StringID"}},
    {"GameData.sqlite",
     "ClubData",
     {"ClubID", "ClubName", "EmblemID", "TeamWork", "CardID1", "CardID11", "Lev1", "Lev11", "Loc2", "Loc11"}},
    {"GameData.sqlite", "StageData", {"StageSeq", "ClubCount"}},
    {"GameData.sqlite", "TrainingCost", {"TRDia"}},
    {"BallanceData.sqlite", "PushData", {"PUSHID", "Time", "Type", "StringID1", "StringID2", "StringID3"}},
    {"BallanceData.sqlite", "Boost", {"Plus1", "Plus2", "Plus3"}},
    {"BallanceData.sqlite",
     "PlayerStrengthen",
     {"CmpH-Class", "CmpE-Class", "CmpL1-Class", "CmpL2-Class", "CmpL3-Class"}},
    {"BallanceData.sqlite",
     "Strengthen",
     {"AddStat", "GPClassC", "GPClassB", "GPClassA", "DiaClassC", "DiaClassB", "DiaClassA", "CmpH-Class", "CmpE-Class",
      "CmpL1-Class", "CmpL2-Class", "CmpL3-Class"}},
    {"BallanceData.sqlite", "SkillLvEffectData", {"Level", "CaptainSkill_LvEff_Stat", "Skill_LvEff_Rate"}},
    {"BallanceData.sqlite", "Condition", {"StatEff"}},
    {"BallanceData.sqlite",
     "SkillData",
     {"Count", "Black_GP", "Silver_GP", "Gold_Dia", "Gold_Item", "Red_Dia", "Red_Item", "Orange_Dia", "Orange_Item"}},
    {"BallanceData.sqlite", "PlayerColor", {"EmblemID", "ColorID"}},
    {"BallanceData.sqlite", "PlayerColorContrast", {"ColorID", "Contrast"}},
    {"TempReposit.sqlite", "AlarmSet", {"type", "seq"}},
    {"TempReposit.sqlite", "Data", {"ProductID", "DBseq", "Ts", "ppmsg"}},
};

class SampleAssetsTest : public ::testing::Test {
protected:
    AssetSandbox box{AssetSandbox::Root::Sample};
};

TEST_F(SampleAssetsTest, EveryTableTheModelReadsHasItsColumns) {
    for (const TableColumns& t : kRead) {
        Array* info = ZKSQLiteHelper::excute("SELECT name FROM pragma_table_info(?)", {t.table}, t.db);
        ASSERT_NE(info, nullptr) << t.table;
        std::set<std::string> names;
        for (stage::Object* o : *info) names.insert(static_cast<Dict*>(o)->getString("name"));
        // EXPECT keeps the loop going, so one run reports all the missing columns together.
        for (const char* c : t.columns) EXPECT_TRUE(names.count(c)) << t.db << " " << t.table << " lacks " << c;
    }
}

TEST_F(SampleAssetsTest, RowCountsTheRulesDependOn) {
    // The counts are exact: an added row fails the test just as a lost one does.
    const std::tuple<const char*, const char*, size_t> counts[] = {
        {"BallanceData.sqlite", "Boost", 13},
        {"BallanceData.sqlite", "Strengthen", 16},
        {"BallanceData.sqlite", "PlayerStrengthen", 16},
        {"BallanceData.sqlite", "Condition", 5},
        {"BallanceData.sqlite", "PlayerColorContrast", 9},
    };
    // A null condition selects the whole table.
    for (const auto& [db, table, n] : counts)
        EXPECT_EQ(ZKSQLiteHelper::selectQuery(db, table, nullptr)->count(), n) << table;
}

TEST_F(SampleAssetsTest, ClubsAndSquadAreMadeOfCatalogueCards) {
    // The user's squad: 18 cards of different footballers (enough for the automatic line-up).
    Array* own = ZKSQLiteHelper::excute("SELECT DISTINCT PlayerID FROM Player WHERE CardID BETWEEN ? AND ?",
                                        {"100101", "100118"}, "GameData.sqlite");
    ASSERT_NE(own, nullptr);
    // BETWEEN includes both ends, so 100101 to 100118 is 18 cards. Getting 18 distinct PlayerIDs
    // means that each card exists and no footballer appears twice.
    EXPECT_EQ(own->count(), 18u);
    for (const char* club : {"9001", "9002"}) {
        Dict* where = Dict::create();
        where->setString("ClubID", club);
        Dict* row = ZKSQLiteHelper::selectQuery("GameData.sqlite", "ClubData", where)->at<Dict>(0);
        // The club's columns are numbered from 1, so the loop runs from CardID1 to CardID11.
        for (int n = 1; n <= 11; ++n) {
            Dict* card = Dict::create();
            card->setString("CardID", row->getString("CardID" + std::to_string(n)));
            Dict* player = ZKSQLiteHelper::selectQuery("GameData.sqlite", "Player", card)->at<Dict>(0);
            // The marker key means that the card number in ClubData has no row in Player.
            EXPECT_FALSE(player->has("query_result")) << club << " card " << n;
            // Holds in both directions: the first card must have position 0, and none of the other
            // ten may have it.
            EXPECT_EQ(player->getInt("Position") == 0, n == 1) << club << " card " << n;
            Dict* name = Dict::create();
            // The card leads to a footballer, who needs a row in PlayerList as well.
            name->setString("PlayerID", player->getString("PlayerID"));
            EXPECT_FALSE(
                ZKSQLiteHelper::selectQuery("GameData.sqlite", "PlayerList", name)->at<Dict>(0)->has("query_result"));
        }
    }
}

TEST_F(SampleAssetsTest, TableFilesLoad) {
    for (const char* path : {"data/XlsCondition.dat", "data/XlsBoost.dat"}) {
        GVXLLoader l;
        // Create returns 0 on success. The row check after it catches a file that loads but holds
        // nothing.
        EXPECT_EQ(l.Create(path, true), 0) << path;
        EXPECT_GT(l.GetY(), 0) << path;
    }
}

}  // namespace
