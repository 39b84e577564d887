#pragma once
// One player card as the client holds it: catalogue data, the owned copy's state from the server and the market
// fields. Plain data: copied whole and zero-filled before use. The card-level stat rules read the balance arrays
// of the club-information manager.

#include <cstdint>

#include "ModelTypes.h"

struct tagPlayerInfo {
    uint32_t player_seq;         // card serial, unique per owned card; 0 means no card
    int32_t CardCategory;        // catalogue category id
    char Category[64];           // category text
    char Tran_CN[64];            // player display name
    int32_t player_id;           // real-player id; two cards of one footballer share it
    uint8_t player_card_class;   // eCardGrade
    int32_t player_position;     // the card's own position, ePosition
    uint16_t base_stat[4];       // by ePlayerStat
    int16_t player_first_skill;  // -1 none
    uint8_t player_first_skill_lv;
    uint8_t first_skill_try_count;
    int16_t player_second_skill;  // -1 none
    uint8_t player_second_skill_lv;
    uint8_t second_skill_try_count;
    int16_t player_captain_skill;  // captain effect code 240..290, -1 none (a wire 0 is stored as -1)
    int8_t player_captain_skill_lv;
    uint8_t Country;
    char Country_String[64];
    uint8_t League;
    char League_String[64];
    uint8_t Club;  // real club id
    char Club_String[64];
    uint8_t UniformNum;  // grouping key of the uniform boosts
    int32_t ImageCode;   // face image code, -1 none
    int32_t Image2;
    int8_t player_key;        // group in the current preset: 0 starter, 1 bench, 2 reserve, 3 not placed
    int8_t preset_group[3];   // group in presets 0..2
    int8_t player_cardtype;   // as the server sends it
    int8_t player_attrib;     // as the server sends it
    int32_t player_cardId;    // catalogue "CardID"; 0 when the catalogue has no such card
    uint8_t player_re_level;  // strengthen level 0..15
    uint8_t player_potenial;
    uint8_t player_condition;  // eCardCondition
    int32_t player_re_point;
    int32_t power_cache;   // written by the automatic line-up while it sorts; meaningless elsewhere
    char face_image[128];  // image path, e.g. "CardFace/1234.png"
    int32_t CARD_PRICE;    // market fields: zero outside the market lists
    int8_t limit_sale_player_cnt;
    int32_t CARD_LATENT;
    int32_t CARD_PM[4];
    int32_t sale_status;
    int32_t CARD_PRICE_get;
    int32_t CARD_PRICE_fee;

    // A zero-filled card with the neutral defaults of a fresh record: presets in group 2, all three skills -1 at
    // level 1. Condition, key and the rest stay 0.
    static tagPlayerInfo MakeBlank();
    // Stored forms of wire values: a captain skill 0 means none (-1); a negative preset group means reserve (2).
    static int16_t CaptainSkillFromWire(int32_t wire) { return wire == 0 ? int16_t{-1} : static_cast<int16_t>(wire); }
    static int8_t PresetGroupFromWire(int8_t wire) { return wire < 0 ? int8_t{2} : wire; }

    // Base stat plus the strengthen bonus of the card's level.
    int GetStatStrengthen(int stat) const;
    // The same at another level, clamped to 0..15.
    int GetStatStrengthenBefore(int stat, int level) const;
    // Strengthened stat (level -1: the card's own) scaled by the condition percentage.
    int GetStat(int stat, int level) const;
    // Quarter of the four stats' sum: current stats (base false) or level-0 stats without condition (base true).
    int GetPowerCmp(bool base) const;
};

// Sort predicates on cards; true when the first goes first. None breaks ties.
bool cmpKeyPlayerPower(const tagPlayerInfo& a, const tagPlayerInfo& b);  // higher power first
bool testcmp(const tagPlayerInfo& a, const tagPlayerInfo& b);            // the same order
bool cmpKeyPlayerFlag(const tagPlayerInfo& a, const tagPlayerInfo& b);   // smaller player_key first
bool cmpKeyPlayerPos(const tagPlayerInfo& a, const tagPlayerInfo& b);    // smaller player_position first
bool Seqcmp(const tagPlayerInfo& a, const tagPlayerInfo& b);             // larger (unsigned) serial first
