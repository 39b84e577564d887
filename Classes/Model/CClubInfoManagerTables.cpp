// Balance tables of the club-information manager and the challenge ladder from the stage table.
#include "CClubInfoManager.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

#include "GVXLLoader.h"
#include "ZKSQLiteHelper.h"
#include "stage/Array.h"
#include "stage/Dict.h"
#include "stage/FileUtils.h"
#include "stage/Log.h"

namespace {

constexpr const char* kBalanceDb = "BallanceData.sqlite";
constexpr const char* kGameDb = "GameData.sqlite";

constexpr const char* kRateColumns[5] = {"CmpH-Class", "CmpE-Class", "CmpL1-Class", "CmpL2-Class", "CmpL3-Class"};
// Cost columns by card grade 0..3; grade 3 pays as grade 2.
constexpr const char* kGpCostColumns[4] = {"GPClassC", "GPClassB", "GPClassA", "GPClassA"};
constexpr const char* kDiaCostColumns[4] = {"DiaClassC", "DiaClassB", "DiaClassA", "DiaClassA"};

// Every row of a table, as the texts its dictionaries would hold (no dictionary is made for them).
ZKSQLiteHelper::TextRows AllRows(const char* db, const char* table) {
    ZKSQLiteHelper::TextRows rows;
    ZKSQLiteHelper::selectTexts("SELECT * FROM " + ZKSQLiteHelper::quoteName(table), {}, db, rows);
    return rows;
}

// A text read as a dictionary's getInt reads it.
int IntOf(const std::string& text) {
    return static_cast<int>(std::strtol(text.c_str(), nullptr, 10));
}

// Whether row r holds a value in column c (-1: a column the rows lack).
bool Holds(const ZKSQLiteHelper::TextRows& rows, std::size_t r, int c) {
    return c >= 0 && rows.has(r, static_cast<std::size_t>(c));
}

// The value of column c in row r as an integer, 0 without one (as a dictionary reads a missing key).
int IntAt(const ZKSQLiteHelper::TextRows& rows, std::size_t r, int c) {
    return Holds(rows, r, c) ? IntOf(rows.text(r, static_cast<std::size_t>(c))) : 0;
}

// The column's values in row order as integers, up to the first row without it (NULL there).
std::vector<int> ColumnArray(const ZKSQLiteHelper::TextRows& rows, const char* column) {
    std::vector<int> values;
    const int c = rows.columnOf(column);
    for (std::size_t r = 0; r < rows.count() && Holds(rows, r, c); ++r) values.push_back(IntAt(rows, r, c));
    return values;
}

}  // namespace

bool CClubInfoManager::LoadItemTables() {
    struct TableFile {
        std::unique_ptr<GVXLLoader> CClubInfoManager::*member;
        const char* path;
    };
    static constexpr TableFile kTables[] = {
        {&CClubInfoManager::condition_loader, "data/XlsCondition.dat"},
        {&CClubInfoManager::boost_loader, "data/XlsBoost.dat"},
    };
    std::vector<std::string> failed;
    for (const TableFile& t : kTables) {
        std::unique_ptr<GVXLLoader>& loader = this->*t.member;
        if (loader) continue;
        loader = std::make_unique<GVXLLoader>();
        if (loader->Create(t.path, true) == 0 && loader->GetY() > 0) {
            damaged_said.erase(std::remove(damaged_said.begin(), damaged_said.end(), t.path), damaged_said.end());
            continue;
        }
        // A damaged file is said once, when it first fails (the manager's own load at start and the title's come
        // one after the other); a missing one each time.
        const bool present = stage::FileUtils::shared().isFileOnDisk(t.path);
        const bool said = std::find(damaged_said.begin(), damaged_said.end(), t.path) != damaged_said.end();
        if (!present || !said) stage::log("club tables: %s failed to load (error %d)", t.path, loader->GetError());
        if (present && !said) damaged_said.push_back(t.path);
        // Not kept: a table that is not there reads as absent, and the next call loads the fetched copy.
        loader.reset();
        failed.push_back(t.path);
    }
    failed_tables = std::move(failed);
    return failed_tables.empty();
}

void CClubInfoManager::LoadTables() {
    condition_loader.reset();
    boost_loader.reset();
    LoadItemTables();

    boost_rows.clear();
    {
        const ZKSQLiteHelper::TextRows rows = AllRows(kBalanceDb, "Boost");
        // A row holding a "query_result" value ends the rows, as the lookup's no-row answer would.
        const int stop = rows.columnOf("query_result");
        const int plus[3] = {rows.columnOf("Plus1"), rows.columnOf("Plus2"), rows.columnOf("Plus3")};
        for (std::size_t r = 0; r < rows.count(); ++r) {
            if (Holds(rows, r, stop)) break;
            boost_rows.push_back({IntAt(rows, r, plus[0]), IntAt(rows, r, plus[1]), IntAt(rows, r, plus[2])});
        }
    }

    ZKSQLiteHelper::TextRows rows = AllRows(kBalanceDb, "PlayerStrengthen");
    for (int k = 0; k < 5; ++k) strengthen_rate[k] = ColumnArray(rows, kRateColumns[k]);

    rows = AllRows(kBalanceDb, "Strengthen");
    AddStat = ColumnArray(rows, "AddStat");
    for (int k = 0; k < 5; ++k) potential_rate[k] = ColumnArray(rows, kRateColumns[k]);
    for (int g = 0; g < 4; ++g) {
        gp_cost[g] = ColumnArray(rows, kGpCostColumns[g]);
        dia_cost[g] = ColumnArray(rows, kDiaCostColumns[g]);
    }

    rows = AllRows(kBalanceDb, "SkillLvEffectData");
    CaptainSkill_LvEff_Stat = ColumnArray(rows, "CaptainSkill_LvEff_Stat");
    Skill_LvEff_Rate = ColumnArray(rows, "Skill_LvEff_Rate");
    StatEff = ColumnArray(AllRows(kBalanceDb, "Condition"), "StatEff");
    TRDia = ColumnArray(AllRows(kGameDb, "TrainingCost"), "TRDia");
}

void CClubInfoManager::MakeEpisodeInfo() {
    episode_list.clear();
    stage::Array* rows = ZKSQLiteHelper::selectQuery(kGameDb, "StageData", nullptr, "rowid", true);
    if (rows) {
        for (stage::Object* o : *rows) {
            auto* row = dynamic_cast<stage::Dict*>(o);
            if (!row || row->has("query_result")) continue;
            tagCEpisodeInfo stage;
            stage.episode_seq = row->getInt("StageSeq");
            const int clubs = row->getInt("ClubCount");
            stage.matches.assign(clubs > 0 ? clubs : 0, tagChallengeInfo{});
            stage.trophy_max = 3 * clubs;
            episode_list.push_back(std::move(stage));
        }
    }

    const int stages = static_cast<int>(episode_list.size());
    int cleared = 0;
    while (cleared < stages && episode_list[cleared].episode_play_clear_re) ++cleared;
    episode_clear_count = stages == 0 ? 0 : std::min(1 + cleared, stages);
}
