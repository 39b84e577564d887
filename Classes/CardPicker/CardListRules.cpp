/*
 * Chooses which squad indexes a card list shows and puts them in order. ListPickerCards builds the
 * list, SortCardList then orders it by a tab, and SortUsableMaterialsFirst brings usable potential
 * materials to the front. A list holds positions, not cards, so it goes stale as soon as the squad
 * vector is reordered or shortened. Functions with a team argument read that team, while the cmp
 * predicates read the club manager's own one.
 */
#include "CardListRules.h"

#include <algorithm>
#include <cstddef>
#include <set>
#include <string>

#include "CClubInfoManager.h"
#include "ZKSQLiteHelper.h"
#include "stage/Array.h"
#include "stage/Dict.h"
#include "tagTeamInfo.h"

namespace cardpicker {

namespace {

constexpr int kPowerStatType = 2;
constexpr int kPresetSlots = 3;
constexpr int kBenchRole = 1;  // roles 0 (starter) and 1 (bench) place a card in a preset

bool Valid(const tagTeamInfo& team, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < team.squad.size();
}

// No range check: the index must come from a loop over the squad or have passed Valid first.
const tagPlayerInfo& Card(const tagTeamInfo& team, int index) {
    return team.squad[static_cast<std::size_t>(index)];
}

const tagTeamInfo& OwnClub() {
    return CClubInfoManager::sharedClubInfoManager()->my_team;
}

// The active preset is skipped, so with preset_index 1 only slots 0 and 2 are looked at. A role
// below 0 or above 1 does not count as placed.
bool PlacedInOtherPreset(const tagTeamInfo& team, const tagPlayerInfo& card) {
    for (int slot = 0; slot < kPresetSlots; ++slot) {
        if (slot == team.preset_index) continue;
        const int role = card.preset_group[slot];
        if (role >= 0 && role <= kBenchRole) return true;
    }
    return false;
}

// Category 1 keeps the cards whose player_id occurs at least twice: ids 7, 9, 7 give indexes 0 and
// 2. One card with kAnyPotentialPlayerId in the squad lifts that condition for the whole list.
std::vector<int> TargetList(const tagTeamInfo& team, int category) {
    std::vector<int> list;
    const int n = static_cast<int>(team.squad.size());
    if (category != 1) {
        for (int i = 0; i < n; ++i) list.push_back(i);
        return list;
    }
    bool everyCard = false;
    for (const tagPlayerInfo& card : team.squad) everyCard = everyCard || card.player_id == kAnyPotentialPlayerId;
    for (int i = 0; i < n; ++i) {
        bool duplicate = everyCard;
        for (int j = 0; j < n && !duplicate; ++j)
            duplicate = j != i && Card(team, j).player_id == Card(team, i).player_id;
        if (duplicate) list.push_back(i);
    }
    return list;
}

std::vector<int> MaterialList(const tagTeamInfo& team, const tagCardListQuery& query) {
    std::vector<int> list;
    const int n = static_cast<int>(team.squad.size());
    if (n < kMaterialMinSquad || !Valid(team, query.targetIndex)) return list;
    const uint32_t targetSerial = Card(team, query.targetIndex).player_seq;
    // The first 18 indexes are never offered, so a squad of 19 has index 18 as its one candidate.
    for (int i = kFirstReserve; i < n; ++i) {
        const tagPlayerInfo& card = Card(team, i);
        if (card.player_seq == targetSerial) continue;
        if (query.hideStrengthened && card.player_re_level > 0) continue;
        if (PlacedInOtherPreset(team, card)) continue;
        list.push_back(i);
    }
    return list;
}

int Power(const tagTeamInfo& team, int index) {
    return team.GetPlayerPower(index, kPowerStatType, -1);
}

// Walks the PlayerList rows in name order (from the last row when down) and moves the cards of each row's real
// player to the front in the order they are met; cards of players without a row stay behind.
bool SortByName(std::vector<int>& list, const tagTeamInfo& team, bool up) {
    // The set drops repeated ids, so each player is bound once and the placeholders match the
    // values in number.
    std::set<int> ids;
    for (int index : list) ids.insert(Card(team, index).player_id);
    std::string sql = "SELECT PlayerID FROM PlayerList WHERE PlayerID IN (";
    std::vector<std::string> values;
    for (int id : ids) {
        sql += values.empty() ? "?" : ", ?";
        values.push_back(std::to_string(id));
    }
    sql += ") ORDER BY Tran_CN ASC";
    stage::Array* rows = ZKSQLiteHelper::excute(sql, values, "GameData.sqlite");
    if (!rows) {
        list.clear();
        return false;
    }
    std::vector<int> order;
    for (stage::Object* o : *rows) {
        auto* row = dynamic_cast<stage::Dict*>(o);
        if (row && row->has("PlayerID")) order.push_back(row->getInt("PlayerID"));
    }
    if (!up) std::reverse(order.begin(), order.end());
    std::size_t front = 0;
    for (int playerId : order) {
        // Moving entry i to the front shifts the entries between by one place, so slot i then
        // holds one already checked and the scan may go on at i + 1. Players 5, 8, 5 with rows 8,
        // 5 become 8, 5, 5.
        for (std::size_t i = front; i < list.size(); ++i) {
            if (Card(team, list[i]).player_id != playerId) continue;
            const int moved = list[i];
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
            list.insert(list.begin() + static_cast<std::ptrdiff_t>(front), moved);
            ++front;
        }
    }
    return true;
}

}  // namespace

std::vector<int> ListPickerCards(const tagTeamInfo& team, const tagCardListQuery& query) {
    return query.materialMode ? MaterialList(team, query) : TargetList(team, query.category);
}

bool cmpPlayerStrUpgradeUp(int a, int b) {
    return Card(OwnClub(), a).player_re_level > Card(OwnClub(), b).player_re_level;
}

bool cmpPlayerStrUpgradeDown(int a, int b) {
    return Card(OwnClub(), a).player_re_level < Card(OwnClub(), b).player_re_level;
}

bool cmpPlayerPowerUp(int a, int b) {
    return Power(OwnClub(), a) > Power(OwnClub(), b);
}

bool cmpPlayerPowerDown(int a, int b) {
    return Power(OwnClub(), a) < Power(OwnClub(), b);
}

// An index outside the squad counts as not usable, so the sorts below put it behind the usable
// cards.
bool IsUsablePotentialMaterial(const tagTeamInfo& team, int index, int targetPlayerId) {
    if (!Valid(team, index)) return false;
    const tagPlayerInfo& card = Card(team, index);
    return card.player_id == targetPlayerId || card.CardCategory == kUsableMaterialCategory;
}

bool cmpPlayerPlayerID(int a, int b, int keyPlayerId) {
    return IsUsablePotentialMaterial(OwnClub(), a, keyPlayerId) &&
           !IsUsablePotentialMaterial(OwnClub(), b, keyPlayerId);
}

bool SortCardList(std::vector<int>& list, const tagTeamInfo& team, int tab, bool up) {
    // The whole list is checked before sorting, because the comparisons index the squad unchecked.
    for (int index : list)
        if (!Valid(team, index)) {
            list.clear();
            return false;
        }
    switch (tab) {
        case SORT_SQUAD:
            // Nothing is sorted here: the tab relies on the list arriving in ascending squad
            // order, as ListPickerCards builds it.
            if (!up) std::reverse(list.begin(), list.end());
            return true;
        case SORT_LEVEL:
            // The comparison must stay strict, since std::sort requires equal cards to compare
            // false both ways. Cards of equal level come out in no fixed order.
            std::sort(list.begin(), list.end(), [&team, up](int a, int b) {
                const uint8_t la = Card(team, a).player_re_level;
                const uint8_t lb = Card(team, b).player_re_level;
                return up ? la > lb : la < lb;
            });
            return true;
        case SORT_POWER:
            std::sort(list.begin(), list.end(), [&team, up](int a, int b) {
                const int pa = Power(team, a);
                const int pb = Power(team, b);
                return up ? pa > pb : pa < pb;
            });
            return true;
        case SORT_NAME:
            // An empty list returns early, as it would leave the IN clause without a placeholder.
            return list.empty() || SortByName(list, team, up);
        default:
            return true;
    }
}

void SortUsableMaterialsFirst(std::vector<int>& list, const tagTeamInfo& team, int keyPlayerId) {
    std::sort(list.begin(), list.end(), [&team, keyPlayerId](int a, int b) {
        return IsUsablePotentialMaterial(team, a, keyPlayerId) && !IsUsablePotentialMaterial(team, b, keyPlayerId);
    });
}

}  // namespace cardpicker
