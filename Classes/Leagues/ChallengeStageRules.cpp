/*
 * Reads a stage's reward columns from the game database and combines them with the club's progress
 * to decide which reward tier can be claimed. ReadStageRow copies the columns into a plain value,
 * and FirstClaimableTier sets that value against a progress record, asking TierCount how far to
 * look and TierTaken what is gone. StageRecord and MatchRecord return pointers into the club
 * manager's own data, so SetTierTaken on such a record changes the shared progress in memory and
 * nothing else. No row is cached here: a second ReadStageRow runs the query again.
 */
#include "ChallengeStageRules.h"

#include <algorithm>

#include "CClubInfoManager.h"
#include "ZKSQLiteHelper.h"
#include "stage/Array.h"
#include "stage/Dict.h"

namespace challenge {

namespace {

constexpr const char* kGameDb = "GameData.sqlite";
constexpr char kTierLetters[kMaxTiers] = {'A', 'B', 'C'};

// A missing column reads as 0, which TierCount takes as an empty slot when it is a reward type.
int IntColumn(stage::Dict* row, const std::string& column) {
    return row->has(column) ? row->getInt(column) : 0;
}

}  // namespace

StageRow ReadStageRow(int stageIndex) {
    StageRow out;
    stage::Dict* where = stage::Dict::create();
    where->setString("StageSeq", std::to_string(stageIndex));
    stage::Array* rows = ZKSQLiteHelper::selectQuery(kGameDb, "StageData", where, "rowid", true);
    if (!rows || rows->count() == 0) return out;
    auto* row = rows->at<stage::Dict>(0);
    // A row that carries a "query_result" column counts as no stage, so the zeroed result goes
    // back with found still false.
    if (!row || row->has("query_result")) return out;
    out.found = true;
    out.stageId = row->has("StageID") ? row->getString("StageID") : std::string();
    out.clubCount = IntColumn(row, "ClubCount");
    out.clearTarget = IntColumn(row, "NextTrophy1");
    for (int t = 0; t < kMaxTiers; ++t) {
        const std::string letter(1, kTierLetters[t]);
        out.target[t] = IntColumn(row, "Trophy" + letter);
        for (int k = 0; k < 2; ++k) {
            // The slot name is the letter plus a 1-based number: t = 1, k = 0 gives "B1", so
            // "RewardTypeB1" lands in kind[1][0].
            const std::string slot = letter + std::to_string(k + 1);
            out.kind[t][k] = IntColumn(row, "RewardType" + slot);
            out.id[t][k] = IntColumn(row, "RewardID" + slot);
            out.count[t][k] = IntColumn(row, "Count" + slot);
        }
    }
    return out;
}

// Tiers count only without a gap: kinds 5, 0, 7 give 1, so a filled tier C behind an empty B is
// not offered.
int TierCount(int kindA1, int kindB1, int kindC1) {
    if (kindA1 == 0) return 0;
    if (kindB1 == 0) return 1;
    if (kindC1 == 0) return 2;
    return 3;
}

int TierCount(const StageRow& row) {
    return TierCount(row.kind[0][0], row.kind[1][0], row.kind[2][0]);
}

bool TierClaimable(int trophies, int target, bool taken) {
    return !taken && trophies >= target;
}

bool TierTaken(const tagCEpisodeInfo* stage, int tier) {
    if (!stage) return false;
    switch (tier) {
        case 0:
            return stage->episode_indemn_1_status != 0;
        case 1:
            return stage->episode_indemn_2_status != 0;
        case 2:
            return stage->episode_indemn_3_status != 0;
        default:
            return false;
    }
}

void SetTierTaken(tagCEpisodeInfo* stage, int tier) {
    if (!stage) return;
    if (tier == 0) stage->episode_indemn_1_status = 1;
    if (tier == 1) stage->episode_indemn_2_status = 1;
    if (tier == 2) stage->episode_indemn_3_status = 1;
}

int FirstClaimableTier(const StageRow& row, const tagCEpisodeInfo* stage) {
    // Without a record the stage has 0 trophies, so only a tier whose target is 0 or less can be
    // claimed.
    const int trophies = stage ? stage->trophy_sum : 0;
    const int n = TierCount(row);
    for (int t = 0; t < n; ++t)
        if (TierClaimable(trophies, row.target[t], TierTaken(stage, t))) return t;
    return -1;
}

tagCEpisodeInfo* StageRecord(int stage) {
    CClubInfoManager* club = CClubInfoManager::sharedClubInfoManager();
    if (!club || stage < 1 || static_cast<std::size_t>(stage) > club->episode_list.size()) return nullptr;
    // Stage 1 is element 0. The pointer aims into the manager's list, so fetch it again after the
    // list changes instead of keeping it.
    return &club->episode_list[static_cast<std::size_t>(stage - 1)];
}

tagChallengeInfo* MatchRecord(tagCEpisodeInfo* stage, int club) {
    if (!stage || club < 0 || static_cast<std::size_t>(club) >= stage->matches.size()) return nullptr;
    return &stage->matches[static_cast<std::size_t>(club)];
}

int ClampStage(int stage, int openCount) {
    // The inner max keeps the upper bound at 1 or more; std::clamp with bounds 1 and 0 would be
    // undefined. Stage 7 with 5 open gives 5.
    return std::clamp(stage, 1, std::max(openCount, 1));
}

}  // namespace challenge
