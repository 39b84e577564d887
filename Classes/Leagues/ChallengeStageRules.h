#pragma once
// The challenge league's stage rules shared by the league screen and its reward popup: how many reward tiers a
// stage offers, when a tier may be claimed, and the guarded reads of a stage's progress record and of its matches
// (a stage or match the progress does not hold reads as not played, 0 trophies, no tier taken).

#include <string>

struct tagCEpisodeInfo;
struct tagChallengeInfo;

namespace challenge {

constexpr int kMaxTiers = 3;

// The reward columns of one "StageData" row (0 everywhere when the row is missing).
struct StageRow {
    bool found = false;
    std::string stageId;
    int clubCount = 0;
    int clearTarget = 0;           // "NextTrophy1"
    int target[kMaxTiers] = {};    // "TrophyA".."TrophyC"
    int kind[kMaxTiers][2] = {};   // "RewardTypeA1".."RewardTypeC2"
    int id[kMaxTiers][2] = {};     // "RewardIDA1".."RewardIDC2"
    int count[kMaxTiers][2] = {};  // "CountA1".."CountC2"
};

// The row whose "StageSeq" is the stage index (stage number - 1).
StageRow ReadStageRow(int stageIndex);

// 0 when tier A's first slot is empty, else the tiers up to the first whose first slot is empty.
int TierCount(int kindA1, int kindB1, int kindC1);
int TierCount(const StageRow& row);
// Not taken and the trophies reach the target (signed comparison).
bool TierClaimable(int trophies, int target, bool taken);
// The tier's reward-taken flag of a record; false for no record.
bool TierTaken(const tagCEpisodeInfo* stage, int tier);
void SetTierTaken(tagCEpisodeInfo* stage, int tier);
// The first claimable tier of the stage, -1 when none.
int FirstClaimableTier(const StageRow& row, const tagCEpisodeInfo* stage);

// The record of a stage number (1-based) and of match c of it; null when the progress holds none.
tagCEpisodeInfo* StageRecord(int stage);
tagChallengeInfo* MatchRecord(tagCEpisodeInfo* stage, int club);
// The stage clamped to 1..max(open count, 1).
int ClampStage(int stage, int openCount);

}  // namespace challenge
