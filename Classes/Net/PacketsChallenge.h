#pragma once
// Group 0x05, the challenge league: the ladder of stages, the start of a match (a ball spent), the score report
// that updates the local ladder before the server answers, and the stage rewards.

#include <cstddef>
#include <cstdint>

#include "PacketsReward.h"

class CPacketReader;
class CPacketWriter;
class CYvNet;
struct tagCEpisodeInfo;
struct tagChallengeInfo;

class CPacketsChallenge {
public:
    static constexpr int kLastNewClearLevel = 47;  // stages past it never announce a first clear
    static constexpr int kStageHeaderBytes = 8;    // a stage of the ladder reply before its matches
    static constexpr int kMatchBytes = 6;          // one match of a stage

    struct State {
        uint8_t new_stage_cleared = 0;  // the last score report cleared a stage for the first time
        int32_t stage_seq = 0;          // stage and reward slot of a reward claim, set by the league screen
        int32_t stage_item_slot_seq = 0;
        uint8_t level_status = 0;  // level change reported by the score reply
        int32_t lv_gp = 0;         // GP of a level-up reported by the score reply
    };

    // Kinds (indemn_item_status, u8) of the stage reward list.
    static const tagRewardKind kStageRewards[];
    static const std::size_t kStageRewardCount;

    // The stage being played and its current match, null when the indexes name none.
    static tagCEpisodeInfo* CurrentStage();
    static tagChallengeInfo* CurrentMatch();

    static void API_JQ_CS_UPDATE_RESULT_CH_SCORE(CYvNet& net, CPacketWriter& w);
    static void API_JQ_CS_INFO_CHALLENGE_INDEMN(CYvNet& net, CPacketWriter& w);
    static void API_JQ_CS_START_CH_LEAGUE(CYvNet& net, CPacketWriter& w);
    static void API_JQ_CS_INFO_CH_LEAGUE(CYvNet& net, CPacketWriter& w);
    static void API_JQ_SC_UPDATE_RESULT_CH_SCORE(CYvNet& net, CPacketReader& r, int replyId);
    static void API_JQ_SC_INFO_CHALLENGE_INDEMN(CYvNet& net, CPacketReader& r, int replyId);
    static void API_JQ_SC_START_CH_LEAGUE(CYvNet& net, CPacketReader& r, int replyId);
    static void API_JQ_SC_INFO_CH_LEAGUE(CYvNet& net, CPacketReader& r, int replyId);
};
