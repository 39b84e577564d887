#pragma once
// One stage of the challenge league with its computer clubs; the manager keeps the ladder as a list of them.

#include <cstdint>
#include <vector>

// One club of a stage.
struct tagChallengeInfo {
    int16_t episode_my_score = 0;    // own goals in the last reported match against the club
    int16_t episode_ai_score = 0;    // the computer club's goals
    int32_t episode_trophy_num = 0;  // trophies earned against it, 0..3
    int8_t contract_check_flg = 0;
    int32_t club_seq = 0;  // "ClubSeq" of the stage-club table, filled by the challenge-league screen

    // The trophies a result earns against a stage's club, by the goal difference: 3 from five goals up, 2 from
    // three, 1 from one, none for a draw or a loss.
    static int TrophiesOf(int ownGoals, int opponentGoals) {
        const int d = ownGoals - opponentGoals;
        return d >= 5 ? 3 : (d >= 3 ? 2 : (d >= 1 ? 1 : 0));
    }
};

struct tagCEpisodeInfo {
    int32_t episode_seq = 0;
    uint8_t episode_play_clear_re = 0;  // the stage is cleared
    uint8_t episode_indemn_1_status = 0;
    uint8_t episode_indemn_2_status = 0;
    uint8_t episode_indemn_3_status = 0;
    uint8_t contract_check = 0;
    std::vector<tagChallengeInfo> matches;
    int32_t trophy_sum = 0;
    int32_t trophy_max = 0;   // 3 x the number of matches
    int32_t trophy_need = 0;  // filled by the challenge-league screen
};
