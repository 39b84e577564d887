// The elite-cup team copy of the game data: the squad a club enters in the elite world cup, made from the own
// club on a first visit and rebuilt from the registered team once the club is registered.
#include <cstring>
#include <string>

#include "CClubInfoManager.h"
#include "CGameData.h"
#include "ZKSQLiteHelper.h"
#include "stage/Array.h"
#include "stage/Dict.h"

namespace {

constexpr const char* kGameDb = "GameData.sqlite";
constexpr int kEleven = 11;

// Copies text into a terminated field of `size` bytes, cut before a character that would not fit whole.
void CopyName(char* field, std::size_t size, const std::string& text) {
    std::size_t n = text.size() < size - 1 ? text.size() : size - 1;
    // Step back over continuation bytes so that no character is cut in half.
    if (n < text.size())
        while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) --n;
    std::memcpy(field, text.data(), n);
    field[n] = '\0';
}

// The "Tran_CN" of the first PlayerList row of the player id; false when there is none.
bool RegisteredName(int32_t playerId, std::string& name) {
    stage::Dict* where = stage::Dict::create();
    where->setString("PlayerID", std::to_string(playerId));
    stage::Array* rows = ZKSQLiteHelper::selectQuery(kGameDb, "PlayerList", where, "rowid", true);
    if (!rows || rows->empty()) return false;
    stage::Dict* row = rows->at<stage::Dict>(0);
    if (!row || row->has("query_result")) return false;
    name = row->getString("Tran_CN");
    return true;
}

void ClearPositionItems(tagTeamInfo& team) {
    team.gk_item_seq = -1;
    team.df_item_seq = -1;
    team.mf_item_seq = -1;
    team.fw_item_seq = -1;
}

}  // namespace

void CGameData::MakeEliteCupTeamInfo() {
    const tagTeamInfo& own = CClubInfoManager::sharedClubInfoManager()->my_team;
    elite_cup_team.squad.clear();
    elite_cup_team.CopyClubFrom(own);
    if (!elite_cup_team.squad.empty()) elite_cup_team.MakeBoost();
    ClearPositionItems(elite_cup_team);
}

void CGameData::MakeJoinedEliteCupTamInfo(const int32_t (&playerIds)[11], const int32_t (&posX)[11],
                                          const int32_t (&posY)[11]) {
    const tagTeamInfo& own = CClubInfoManager::sharedClubInfoManager()->my_team;
    elite_cup_team.squad.clear();
    // With fewer than eleven players the copy takes those there are.
    elite_cup_team.CopyClubFrom(own, kEleven);
    const int players = static_cast<int>(elite_cup_team.squad.size());
    for (int i = 0; i < kEleven && i < players; ++i) {
        std::string name;
        // A registered player without a PlayerList row keeps the starter's name.
        if (RegisteredName(playerIds[i], name)) {
            tagPlayerInfo& player = elite_cup_team.squad[static_cast<std::size_t>(i)];
            CopyName(player.Tran_CN, sizeof player.Tran_CN, name);
        }
    }
    for (int i = 0; i < SPOT_COUNT; ++i)
        elite_cup_team.spot[i] = tagPoint{static_cast<float>(posX[i + 1]), static_cast<float>(posY[i + 1])};
    elite_cup_team.MakeFormation();
}
