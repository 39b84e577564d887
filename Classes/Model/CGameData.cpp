/*
 * Fills and updates the state one match is played from. LoadXlsData brings in the tables and says
 * whether a match may start; MatchTeamInfo or SetMatchTeamInfo then fills the two club copies.
 * Substitutions wait as serial pairs in pending_changes, and GetReservedPartnerPlayerIdx turns
 * such a serial into a squad index of those copies, so the copies have to be filled first. Player
 * records are kept by squad index, which is why SortRecordPlayer has to follow a change of order
 * among the starters.
 */
#include "CGameData.h"

#include <algorithm>

#include "CClubInfoManager.h"
#include "CModelHostRole.h"
#include "GVXLLoader.h"
#include "stage/Log.h"

namespace {

CGameData* g_pGameData = nullptr;

// Pending and already applied changes of one club count together against this limit.
constexpr int kMaxSubstitutions = 3;

}  // namespace

int32_t CGameData::s_nChannelID = 1000;

CGameData* CGameData::sharedGameData() {
    if (!g_pGameData) {
        g_pGameData = new CGameData();
        if (g_pGameData->Create() == 0) {
            delete g_pGameData;
            g_pGameData = nullptr;
        }
    }
    return g_pGameData;
}

CGameData::CGameData() = default;
CGameData::~CGameData() = default;

// Drops the tables and puts the scene and home flags at their starting values. The club copies,
// records, substitutions and sound switches are not touched here. The stamp moves because values
// worked out from the dropped tables must not be reused.
int CGameData::Create() {
    ani_table.reset();
    form_pos_table.reset();
    game_value_table.reset();
    strategy_table.reset();
    commentary_table.reset();
    ++table_stamp;
    prev_scene = -1;
    next_scene = 0;
    scene_arg = 0;
    help_topic = -1;
    touch_lock = 0;
    home_entered = 0;
    push_on = 0;
    home_attendance = 0;
    low_memory = 0;
    event_popup_pending = 1;
    return 1;
}

bool CGameData::LoadXlsData() {
    struct TableFile {
        std::unique_ptr<GVXLLoader> CGameData::*member;
        const char* path;
        bool required;  // the match plays by it; without the commentary it only stays quiet
    };
    static constexpr TableFile kTables[] = {
        {&CGameData::ani_table, "data/XlsAniTable.dat", true},
        {&CGameData::form_pos_table, "data/XlsFormPos.dat", true},
        {&CGameData::game_value_table, "data/XlsGameValue.dat", true},
        {&CGameData::strategy_table, "data/XlsStrategy.dat", true},
        {&CGameData::commentary_table, "data/XlsCommentary.dat", false},
    };
    bool playable = true;
    failed_tables.clear();
    for (const TableFile& t : kTables) {
        std::unique_ptr<GVXLLoader>& loader = this->*t.member;
        // A loader kept from an earlier call is not read again, but it still passes through the
        // check below, so failed_tables is rebuilt in full on every call.
        if (!loader) {
            ++table_stamp;
            loader = std::make_unique<GVXLLoader>();
            if (loader->Create(t.path, true) != 0)
                stage::log("match tables: %s failed to load (error %d)", t.path, loader->GetError());
        }
        // A required table is judged by its size and not by Create's result: one that loads
        // without an error but has no rows also stops the match.
        if (t.required && loader->GetY() <= 0) {
            playable = false;
            failed_tables.push_back(t.path);
            // Not kept: the next call loads the file again, after the patch has fetched a whole copy. The match
            // code reads a table that is not there as empty.
            loader.reset();
        }
    }
    // The card opening's condition and boost tables stop the title the same way: cut, they read as zero items.
    if (!CClubInfoManager::sharedClubInfoManager()->LoadItemTables()) playable = false;
    return playable;
}

int CGameData::GetLastRankingStartTime() const {
    const int64_t now = CModelHostRole::ServerTimeMs();
    if (now != 0 && match_start_deadline < now) return 0;
    // Part seconds are dropped: 1999 ms left gives 1.
    return static_cast<int>(std::max<int64_t>(0, (match_start_deadline - now) / 1000));
}

// The user's copy is cut to the 18 match cards while the opponent's is taken without a limit.
// Boosts are made after the copy because they are worked out from the squad just copied.
void CGameData::MatchTeamInfo() {
    CClubInfoManager* m = CClubInfoManager::sharedClubInfoManager();
    my_match_team.CopyClubFrom(m->my_team, SQUAD_MATCH_SIZE);
    if (!my_match_team.squad.empty()) my_match_team.MakeBoost();
    opp_match_team.CopyClubFrom(m->opp_team);
    if (!opp_match_team.squad.empty()) opp_match_team.MakeBoost();
}

// A null side keeps the copy it already has, so one club can be replaced alone.
void CGameData::SetMatchTeamInfo(const tagTeamInfo* own, const tagTeamInfo* opponent) {
    if (own) my_match_team.CopyClubFrom(*own);
    if (opponent) opp_match_team.CopyClubFrom(*opponent);
}

void CGameData::SetMatchRecord(const tagRecordTeam* own, const tagRecordTeam* opponent) {
    if (own) team_record[0] = *own;
    if (opponent) team_record[1] = *opponent;
}

int CGameData::GetReservedPartnerPlayerIdx(int side, uint32_t serial) const {
    if (side < 0 || side > 1) return -1;
    // Kept apart from partner, whose starting 0 would otherwise be searched for as if it were a
    // serial.
    bool found = false;
    uint32_t partner = 0;
    for (const auto& change : pending_changes[side]) {
        if (change.first == serial) {
            partner = change.second;
            found = true;
        } else if (change.second == serial) {
            partner = change.first;
            found = true;
        }
    }
    if (!found) return -1;
    const tagTeamInfo& club = side == 0 ? my_match_team : opp_match_team;
    const size_t n = std::min<size_t>(club.squad.size(), 18);
    for (size_t i = 0; i < n; ++i)
        if (club.squad[i].player_seq == partner) return static_cast<int>(i);
    return -1;
}

// Keeps the pending list down to net exchanges. With (5, 12) pending, taking 12 off for 14 leaves
// (5, 14), and taking 12 off for 5 removes the pair.
void CGameData::SetChangePlayer(int club, uint32_t out, uint32_t in) {
    if (club < 0 || club > 1) return;
    auto& pending = pending_changes[club];
    // The leaving player came on through a pending change: that change now brings `in` on, or is undone.
    for (auto it = pending.begin(); it != pending.end(); ++it) {
        if (it->second != out) continue;
        if (it->first == in)
            pending.erase(it);
        else
            it->second = in;
        // Leaving at once matters: after the erase the iterator is no longer valid.
        return;
    }
    // The arriving player was taken off by a pending change: that change now takes `out` off instead.
    for (auto& change : pending) {
        // With (5, 12) pending, taking 7 off for 5 gives (7, 12): 5 stays on the pitch and 7 goes
        // instead.
        if (change.first == in) {
            change.first = out;
            return;
        }
    }
    // Tested only here, since rewriting a pending pair uses up no further substitution. Past the
    // limit the request is dropped without a sign to the caller.
    if (pending.size() + applied_changes[club].size() >= kMaxSubstitutions) return;
    pending.emplace_back(out, in);
}

void CGameData::SortRecordPlayer(const tagTeamInfo& team) {
    const int starters = std::min<int>(SQUAD_STARTERS, static_cast<int>(team.squad.size()));
    for (int i = 0; i < SQUAD_STARTERS; ++i) {
        const int32_t s = record_serials[i];
        // Either there was no card at this index or an earlier swap has already settled it.
        if (s == -1) continue;
        for (int j = 0; j < starters; ++j) {
            if (j == i || team.squad[j].player_seq != static_cast<uint32_t>(s)) continue;
            std::swap(player_record[0][i], player_record[0][j]);
            // Marks the other end as done. If the cards at 3 and 7 changed places, the pass for 3
            // swaps both records; without the mark the pass for 7 would swap them back.
            record_serials[j] = -1;
            break;
        }
    }
}
