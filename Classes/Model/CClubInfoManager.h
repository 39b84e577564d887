#pragma once
// The game state of the logged-in user: the balance tables the card and club rules read, the user's club and
// the current opponent, the account values, inventory and challenge ladder as the replies store them, the
// match mode, the teamwork-training timer and the snapshots that decide which squad edits must be saved.
// Also the card catalogue and the computer clubs built from it. One instance for the whole run, engine thread only.

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ModelTypes.h"
#include "tagCEpisodeInfo.h"
#include "tagInvenItem.h"
#include "tagPlayerInfo.h"
#include "tagRoleInfo.h"
#include "tagTeamInfo.h"
#include "tagUserInfo.h"

class GVXLLoader;

namespace stage {
class Dict;
class Node;
class Sprite;
}  // namespace stage

class CClubInfoManager : public tagUserInfo {
public:
    // The instance, built on first use (construct, then Create; null if Create fails).
    static CClubInfoManager* sharedClubInfoManager();

    CClubInfoManager();
    ~CClubInfoManager();
    CClubInfoManager(const CClubInfoManager&) = delete;
    CClubInfoManager& operator=(const CClubInfoManager&) = delete;

    // Loads the balance tables and builds the default club; 1 on success.
    int Create();
    void InitMyClubInfo();
    int LoadMyClubInfo() { return 0; }  // there is no stored club

    // Entry i of a balance array, 0 outside it (the balance data never asks for one).
    static int BalanceAt(const std::vector<int>& values, int i);
    // Value of column "Plus<tier+1>" of row 0..12 of the "Boost" table; 0 outside the table.
    int GetDataBoost(int row, int tier) const;
    int GetStrengthenRate(int level, int grade, int materialLevel, int materialGrade) const;
    int GetPortenRate(int grade, int materialGrade) const;

    // Inventory lookups; tab 0..2, -1 when absent or for another tab.
    int GetInvenItemCnt(int tab, int code) const;
    int GetInvenItemIndex(int tab, int code) const;
    int GetConditionItemIndex() const;
    int GetEtcIvenConditionItemNum() const;
    int GetSkillRestoreItemIndex(bool first) const;
    int GetChangeSkillItemIndex(bool first) const;
    int GetBlockTeamworkItemIndex() const;
    // The inventory record the screens that enter the pack screen selected (list and index, kept as numbers so a
    // reply that grows the list cannot leave it dangling); null when the index is -1 or outside the list.
    tagInvenItem* SelectedInvenItem();
    void SetSelectedInvenItem(int list, int index) {
        selected_inven_list = list;
        selected_inven_index = index;
    }

    // Teamwork training timer on the server clock.
    void SetTeamworkInfo(int kind, int seconds);
    int GetTeamworkLeftTime() const;  // whole seconds
    bool GetTrainingFinish() const;
    void ProcessTeamworkInfo(stage::Node* layer);

    // Snapshots of my_team and their change tests.
    void MakeCmpPlayerList();
    bool IsChangePlayerList() const;
    void MakeCmpFormation();
    bool IsChangeFormation() const;
    void MakeCmpChangeKicker();
    bool IsChangeKicker() const;
    void MakeCmpChangeStrategy();
    bool IsChangeStrategy() const;
    void MakeCmpNetBoost();
    bool IsChangeNetBoost() const;

    // True when the squad holds at least 18 cards of different real players.
    bool IsAutoFormation() const;

    tagRoleInfo getRoleInfo() const;
    // Removes a file of the writable folder: 0, -1 on failure, -11 for a name longer than 30 characters.
    int FileRemove(const char* name) const;
    // Rebuilds the challenge ladder from the "StageData" table.
    void MakeEpisodeInfo();

    // Card catalogue (autoreleased copies; null when the query fails).
    stage::Dict* GetPlayerNameList(const char* playerId) const;
    stage::Dict* GetCardInfo(const char* cardId) const;
    stage::Dict* GetCardInfoByPlayerID(const char* playerId) const;
    stage::Dict* GetClubData(const char* clubId) const;
    // Image path of a card dictionary into buffer (the size of face_image by default).
    void GetPlayerSpriteName(stage::Dict* card, char* buffer, std::size_t size = 128) const;
    // A new sprite of the card's image ("CardFace/tmp.png" when that cannot be loaded), retained once for the
    // caller; null only when neither loads.
    stage::Sprite* GetPlayerSprite(stage::Dict* card) const;
    tagPlayerInfo MakePlayerInfo(const char* cardId, int level) const;
    // Rebuilds opp_team as the computer club of the catalogue.
    void MakeOppClubInfo(const char* clubId, bool randomConditions);

    // Balance tables ------------------------------------------------------------------------------------------
    // Loads the two table files not loaded whole yet; false while either is missing, cut or damaged (logged with
    // its name; the title then stops at the damaged-download notice, whose patch fetches it again, and the next
    // call loads it again). The card opening never reads a short table as zero items per use.
    bool LoadItemTables();
    std::vector<std::string> failed_tables;        // the table files the last LoadItemTables could not load
    std::vector<std::string> damaged_said;         // present table files that failed and were logged, until loaded
    std::unique_ptr<GVXLLoader> condition_loader;  // data/XlsCondition.dat
    std::unique_ptr<GVXLLoader> boost_loader;      // data/XlsBoost.dat
    std::vector<int> AddStat;                      // stat bonus by strengthen level
    std::vector<int> StatEff;                      // stat percentage by condition 0..4
    std::vector<int> CaptainSkill_LvEff_Stat;      // captain bonus by captain-skill level, from level 1
    std::vector<int> Skill_LvEff_Rate;
    std::vector<int> gp_cost[4];  // by card grade 0..3
    std::vector<int> dia_cost[4];
    std::vector<int> strengthen_rate[5];  // "CmpH-Class" .. "CmpL3-Class" of PlayerStrengthen
    std::vector<int> potential_rate[5];   // the same columns of Strengthen
    std::vector<int> TRDia;
    std::vector<std::array<int, 3>> boost_rows;  // Plus1..Plus3 of each "Boost" row

    // Clubs ---------------------------------------------------------------------------------------------------
    tagTeamInfo my_team;
    tagTeamInfo opp_team;

    // Challenge ladder ----------------------------------------------------------------------------------------
    std::vector<tagCEpisodeInfo> episode_list;
    int32_t episode_level = 0;        // 1-based stage being played
    int32_t episode_match_index = 0;  // 0-based match within it
    int32_t episode_clear_count = 0;  // 1-based highest stage the user may play
    uint8_t episode_cleared = 0;      // a stage was cleared by the last score report

    std::vector<tagInvenItem> inventory[INVEN_TAB_COUNT];  // by inventory tab (eInvenTab)
    int32_t selected_inven_list = 0;                       // the inventory selection: list 0..2
    int32_t selected_inven_index = -1;                     // and index in it, -1 none

    // Match and snapshots -------------------------------------------------------------------------------------
    int32_t match_mode = MATCH_FRIEND;                     // eMatchMode
    std::vector<std::pair<uint32_t, int>> squad_snapshot;  // (card serial, squad index)
    tagPoint spot_snapshot[SPOT_COUNT] = {};
    uint8_t formation_snapshot[4] = {};  // preset, defenders, (defensive) midfielders, forwards
    uint8_t strategy_snapshot[4] = {};
    uint32_t kicker_snapshot[4] = {};
    uint8_t boost_snapshot[2][27] = {};  // boost_flag, boost_count

    // Teamwork training ---------------------------------------------------------------------------------------
    uint8_t training_active = 0;
    int8_t training_kind = -1;  // -1 none
    int64_t training_end = 0;   // ms on the server clock, 0 when none or finished

    int32_t home_refresh_time = 0;  // C time (s) of the home screen's last automatic refresh, 0 unset

private:
    void LoadTables();
};
