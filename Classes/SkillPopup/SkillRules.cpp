/*
 * Plain functions that keep no state between calls: the card, button and price rules work on their
 * arguments alone, while SortByName also queries the game database and reorders the caller's list
 * in place.
 */
#include "SkillRules.h"

#include <string>

#include "ZKSQLiteHelper.h"
#include "stage/Array.h"
#include "stage/Dict.h"
#include "tagPlayerInfo.h"
#include "tagTeamInfo.h"

namespace skillrules {

bool IsSkillItemCard(const tagPlayerInfo& card, bool firstSkill, bool change) {
    if (card.CardCategory != 14 && card.CardCategory != 15) return false;
    const int a = card.player_first_skill;
    const int b = card.player_second_skill;
    if ((a == 160 && b == 170) || (a == 170 && b == 160)) return false;
    // The limit itself is refused: level 6 passes for the first skill, and the second needs 9.
    if (card.player_re_level <= (firstSkill ? 5 : 8)) return false;
    const int slot = firstSkill ? a : b;
    return change ? slot != kNoSkill : slot == kNoSkill;
}

tagPayButtons PayButtons(bool change, int grade) {
    if (!change) return {{true, false, false}, {0, 0, 0}};
    if (grade <= 1) return {{true, false, false}, {2, 0, 0}};
    return {{false, true, true}, {0, 2, 2}};
}

bool PriceRed(int held, int price) {
    return held < price;
}

bool RestoreRed(int heldItems) {
    return heldItems <= 0;
}

void SortByName(std::vector<int>& list, const tagTeamInfo& team) {
    if (list.empty()) return;
    std::string query = "SELECT PlayerID FROM PlayerList WHERE PlayerID IN (";
    std::vector<std::string> ids;
    for (std::size_t i = 0; i < list.size(); ++i) {
        // Three entries give "IN (?,?,?)", with one id pushed per mark so that the two counts
        // agree.
        query += i == 0 ? "?" : ",?";
        ids.push_back(std::to_string(team.squad[static_cast<std::size_t>(list[i])].player_id));
    }
    query += ") ORDER BY PlayerName_KOR ASC";
    stage::Array* rows = ZKSQLiteHelper::excute(query, ids, "GameData.sqlite");
    if (!rows) return;
    std::size_t front = 0;
    for (std::size_t r = 0; r < rows->count(); ++r) {
        stage::Dict* row = rows->at<stage::Dict>(r);
        if (!row || !row->has("PlayerID")) continue;
        const int id = row->getInt("PlayerID");
        for (std::size_t i = front; i < list.size(); ++i) {
            if (team.squad[static_cast<std::size_t>(list[i])].player_id != id) continue;
            // Entries from front up to i have already failed to match this id, so the one swapped
            // out to i needs no second look.
            std::swap(list[front], list[i]);
            ++front;
        }
    }
}

}  // namespace skillrules
