#pragma once
// One club: its settings, formation, set-piece takers, boosts and its squad in the fixed squad order
// (0 goalkeeper, 1..10 outfield starters on spots 0..9 ordered by line, 11..17 bench, 18 on reserves).
// The stat and power rules, the squad orderings and the boost rules of the club are members here.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "ModelTypes.h"
#include "tagBoostInfo.h"
#include "tagPlayerInfo.h"

// The plain part of a club: every field before the squad that is copied or cleared as one block.
// Value-initialising it (tagTeamPlain{}) is the zero-fill; the captain reference then reads "none".
struct tagTeamPlain {
    int32_t club_id;  // catalogue club id for computer clubs
    char team_name[64];
    uint8_t team_emblem;
    uint8_t uniform_color;      // kit colour index 0..8
    uint8_t team_work;          // 0..100
    uint8_t line_count[4];      // defenders, defensive midfielders, midfielders, forwards among the ten spots
    tagPoint spot[SPOT_COUNT];  // spot i belongs to squad index i + 1
    uint8_t now_grade;          // rank-league grade, 0-based; +10 while a grade change waits to be shown
    int8_t rank_league_emblem;
    int32_t vip_grade;
    int32_t now_point;
    int32_t point_gain;           // rank-league points won or lost in the last rank-league match
    uint32_t captain_player_seq;  // 0 none
    int8_t kicker_index[4];       // squad index 1..10 of the long free-kick, free-kick, corner, penalty takers; -1 none
    uint32_t take_long_free_player_seq;  // serials of the same takers, -1 none
    uint32_t take_free_player_seq;
    uint32_t take_corner_player_seq;
    uint32_t take_penalty_player_seq;
    uint8_t team_strategy_match;
    uint8_t team_strategy_attack;
    uint8_t team_strategy_defense;
    uint8_t team_strategy_pass;
    int32_t preset_count;  // formation presets the user may use, 1..3
    int8_t captain = -1;   // squad index (0..10) of the captain's card in this club's own squad; -1 none
    int8_t captain_bonus;  // stat bonus of the captain's skill level
    uint8_t gp_boost;      // 1 while the GP boost item is active
    int32_t gk_item_seq;   // position items by ePosition order; -1 none
    int32_t df_item_seq;
    int32_t mf_item_seq;
    int32_t fw_item_seq;
    int32_t m_nBuyPositItem[4];            // pre-match choice per line: product to buy or item to use, 0 none
    int32_t m_nBuyPositFlag[4];            // 0 nothing, 1 buy, 2 use held
    int32_t m_nBuyGPBoost;                 // 304000 or 0
    int32_t m_nBuyGPFlag;                  // 0 none, 1 buy, 2 use held
    uint8_t bonus[SQUAD_STARTERS];         // per-starter boost bonus
    uint8_t equip_effect[SQUAD_STARTERS];  // per-starter position-item bonus
    uint8_t boost_flag[3][9];              // [tier][slot] 1 where a boost is active
    uint8_t boost_count[3][9];             // [tier][slot] active boosts
    int8_t preset_index;                   // current formation preset 0..2
};

struct tagTeamInfo : tagTeamPlain {
    tagTeamInfo() : tagTeamPlain{} {}

    std::string chat_login_id;         // owned text of the club information reply
    std::vector<tagPlayerInfo> squad;  // in squad order
    std::vector<tagBoostInfo> boost_list;

    // Plain part ------------------------------------------------------------------------------------------------
    // Zero-fills the plain part (and the chat text); squad and boosts stay.
    void ClearPlainPart();
    // Copies the plain part and the chat text of src. The captain reference is not carried over: it would name a
    // squad index of src's squad; RelinkCaptain sets it once this club's squad is filled.
    void CopyPlainPart(const tagTeamInfo& src);
    // Points the captain reference at the card of this club's starters that is src's captain, or none.
    void RelinkCaptain(const tagTeamInfo& src);
    // Plain part, chat text and the first maxCards cards of src (all when negative), captain relinked.
    // The boost list is left as it is.
    void CopyClubFrom(const tagTeamInfo& src, int maxCards = -1);
    // The captain's card, or null.
    const tagPlayerInfo* GetCaptain() const;
    // The position item of a line (ePosition), -1 none.
    int32_t GetPositionItem(int position) const;

    // Stat and power rules -----------------------------------------------------------------------------------------
    // Teamwork factor f = 100 - (100 - team_work) / 2.
    int GetTeamworkFactor() const;
    // Line (ePosition) the squad index plays in; -1 for an index outside the squad above 10.
    int GetPlayerEntryPos(int index) const;
    int GetPlayerStat(int index, int stat, int type, int level) const;
    int GetPlayerPower(int index, int type, int level) const;
    int GetPower999() const;
    int GetPower999ByPos(int position) const;
    int GetBest11PlayerState(int stat) const;
    int GetBest11PlayerSkillCount() const;
    void CheckCaptain();

    // Squad order, formation and set-piece takers ---------------------------------------------------------------
    // Line (0 defence, 1 defensive midfield, 2 midfield, 3 attack) of a spot: the line_count index.
    static int GetSpotLine(const tagPoint& spot);
    void MakeFormation();
    void SortFormationPos(bool keepDerived);
    void MakeTeamInfo();
    void InitSort();  // reads the player list reply's first_new_player_cnt
    void InitSort(int firstNewPlayerCount);
    void InitSort2();
    void SwapPlayer(int a, int b);
    void CheckKicker();
    void InitKicker();

    // Boosts and equipment --------------------------------------------------------------------------------------
    void MakeBoost();
    void MakeEquipEffect();

private:
    bool HasCard(int index) const { return index >= 0 && index < static_cast<int>(squad.size()); }
    int CaptainBonusFor(int index) const;
    void SortRange(int first, int last);
};

// Spots: smaller x first.
bool cmprelatepos(const tagPoint& a, const tagPoint& b);
// (squad index, value) candidates of a set-piece taker: larger value first.
bool cmpStat(const std::pair<int, uint16_t>& a, const std::pair<int, uint16_t>& b);
