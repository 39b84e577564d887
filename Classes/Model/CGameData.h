#pragma once
// What one screen hands to the next: the match copies of both clubs with their statistics and substitutions, the
// match table files, the scene hand-over values, the sound and push switches, the stored platform-login data and
// a few flags of the home and tutorial flow. Screens read and write the members directly. One instance for the
// whole run, engine thread only.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "tagRecordPlayer.h"
#include "tagRecordTeam.h"
#include "tagTeamInfo.h"
#include "stage/Dict.h"
#include "stage/Object.h"

class GVXLLoader;

class CGameData {
public:
    // Devices reporting at most this many free bytes (135 MiB) run in low-memory mode.
    static constexpr int64_t LOW_MEMORY_BYTES = 141557760;

    // The instance, built on first use (construct, then Create).
    static CGameData* sharedGameData();

    CGameData();
    ~CGameData();
    CGameData(const CGameData&) = delete;
    CGameData& operator=(const CGameData&) = delete;

    int Create();
    // Loads the five match table files that are not loaded yet. A table that fails is logged with its file and the
    // loader's error code; the answer is false while any table a match plays by (motion, formation positions, game
    // values, strategy) is not loaded, and a match must not start then. Such a table's loader is not kept, so the
    // next call loads the file again (a repaired copy after the patch); the commentary keeps its empty loader.
    bool LoadXlsData();
    std::vector<std::string> failed_tables;  // the match table files without which the last LoadXlsData stopped
    // Match copies of the user's club (starters and bench) and of the opponent from the club manager.
    void MatchTeamInfo();
    // Copies the plain part and the cards of both clubs into the match copies; boost lists stay.
    void SetMatchTeamInfo(const tagTeamInfo* own, const tagTeamInfo* opponent);
    void SetMatchRecord(const tagRecordTeam* own, const tagRecordTeam* opponent);
    // Records the exchange of card serial `out` for `in` in club 0 (own) or 1; at most three per match.
    void SetChangePlayer(int club, uint32_t out, uint32_t in);
    // The partner of card `serial` in club `side`'s pending changes, as a squad index of that club's match copy
    // (its first 18 cards); the last pair holding the serial wins. -1 when it is in no pending pair or the partner
    // is not among the cards.
    int GetReservedPartnerPlayerIdx(int side, uint32_t serial) const;
    // Moves the own club's starter records to their cards' new squad indexes after a swap.
    void SortRecordPlayer(const tagTeamInfo& team);
    void SetTouchLock(bool flag) { touch_lock = flag ? 1 : 0; }
    // The elite-cup team copy from the own club: its settings and whole squad, boosts made, no position items.
    void MakeEliteCupTeamInfo();
    // The elite-cup team copy of a registered club: the own club's settings and starters under the registered
    // names (PlayerList "Tran_CN" of each PlayerID) and at the registered spots of entries 1..10.
    void MakeJoinedEliteCupTamInfo(const int32_t (&playerIds)[11], const int32_t (&posX)[11],
                                   const int32_t (&posY)[11]);
    // Whole seconds until the rank-league start time on the server clock, never below 0.
    int GetLastRankingStartTime() const;
    // The free-memory figure decides low-memory mode; it is taken whole (64 bits), never cut to 32.
    static bool IsLowMemorySpace(int64_t freeBytes) { return freeBytes <= LOW_MEMORY_BYTES; }

    std::unique_ptr<GVXLLoader> ani_table;         // data/XlsAniTable.dat
    std::unique_ptr<GVXLLoader> form_pos_table;    // data/XlsFormPos.dat
    std::unique_ptr<GVXLLoader> game_value_table;  // data/XlsGameValue.dat
    std::unique_ptr<GVXLLoader> strategy_table;    // data/XlsStrategy.dat
    std::unique_ptr<GVXLLoader> commentary_table;  // data/XlsCommentary.dat
    // Bumped whenever the match tables above are loaded or dropped (and by whoever replaces one): what the match
    // works out from their cells is kept only while it stays the same.
    uint32_t table_stamp = 0;
    tagTeamInfo my_match_team;
    tagTeamInfo opp_match_team;
    tagTeamInfo elite_cup_team;
    tagRecordTeam team_record[2] = {};          // 0 own club, 1 opponent
    tagRecordPlayer player_record[2][18] = {};  // by squad index 0..17
    uint8_t bgm_on = 0;
    uint8_t fx_on = 0;
    uint8_t voice_on = 0;
    uint8_t push_on = 0;
    int64_t match_start_deadline = 0;  // ms on the server clock
    int32_t record_serials[18] = {};   // own match squad serials before a change, -1 past the squad's end
    std::vector<std::pair<uint32_t, uint32_t>> pending_changes[2];  // (out, in) serials per club
    std::vector<int32_t> applied_changes[2];                        // serials already taken off, per club
    stage::Ref<stage::Dict> login_data;                             // the platform login data, none at first
    int32_t prev_scene = 0;
    int32_t next_scene = 0;
    int32_t scene_arg = 0;   // first tab, mode or coded card reference of the screen being opened
    int32_t help_topic = 0;  // -1 none
    int32_t card_open_class = 0;
    int32_t card_open_target = 0;  // squad index an item is used on
    uint8_t low_memory = 0;
    uint8_t touch_lock = 0;
    uint8_t tutorial_finished = 0;
    uint8_t home_entered = 0;
    uint8_t home_attendance = 0;
    uint8_t event_popup_pending = 0;

    // Platform number sent by the login requests; 1000 until the platform SDK's channel replaces it.
    static int32_t s_nChannelID;
};
