#pragma once
// Shared helpers of the model suites: cards and clubs built in code, and a fixture that gives the club manager's
// balance arrays known values for the duration of a test.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "CClubInfoManager.h"
#include "ScriptedModelHostRole.h"
#include "tagTeamInfo.h"
#include "stage/Object.h"

namespace modeltest {

// A card with the given serial, position and four base stats; player id = serial unless given.
inline tagPlayerInfo Card(uint32_t serial, int position, std::array<int, 4> stats = {50, 50, 50, 50},
                          int32_t playerId = -1) {
    tagPlayerInfo c = tagPlayerInfo::MakeBlank();
    c.player_seq = serial;
    c.player_position = position;
    for (int s = 0; s < 4; ++s) c.base_stat[s] = static_cast<uint16_t>(stats[s]);
    c.player_id = playerId < 0 ? static_cast<int32_t>(serial) : playerId;
    c.player_condition = CONDITION_NORMAL;
    return c;
}

// The default 4-4-2 spots: defenders (y 18-19), midfielders (y 10-11), forwards (y 4).
constexpr tagPoint kSpots442[SPOT_COUNT] = {
    {5, 19}, {10, 18}, {16, 18}, {21, 19}, {4, 10}, {10, 11}, {16, 11}, {22, 10}, {9, 4}, {17, 4},
};

// A club in 4-4-2 with teamwork 100, the given cards in squad order, no boosts, no items.
inline tagTeamInfo Club(const std::vector<tagPlayerInfo>& cards, int teamwork = 100) {
    tagTeamInfo t;
    t.team_work = static_cast<uint8_t>(teamwork);
    std::copy(kSpots442, kSpots442 + SPOT_COUNT, t.spot);
    t.MakeFormation();
    t.gk_item_seq = t.df_item_seq = t.mf_item_seq = t.fw_item_seq = -1;
    t.squad = cards;
    return t;
}

// Eleven starters in line order (GK, 4 DF, 4 MF, 2 FW), serials 1..11, then `extra` bench cards 12...
inline std::vector<tagPlayerInfo> Eleven(int extra = 0) {
    std::vector<tagPlayerInfo> cards;
    const int positions[11] = {POS_GK, POS_DF, POS_DF, POS_DF, POS_DF, POS_MF, POS_MF, POS_MF, POS_MF, POS_FW, POS_FW};
    for (int i = 0; i < 11; ++i) cards.push_back(Card(static_cast<uint32_t>(i + 1), positions[i]));
    for (int i = 0; i < extra; ++i) cards.push_back(Card(static_cast<uint32_t>(12 + i), POS_MF));
    return cards;
}

// Gives the shared manager's balance arrays fixed values and puts the originals back afterwards; puts a model host
// that answers neutrally unless the test scripts it over whatever host is installed, and drains the autorelease
// pool.
class BalanceTest : public ::testing::Test {
protected:
    void SetUp() override {
        m = CClubInfoManager::sharedClubInfoManager();
        ASSERT_NE(m, nullptr);
        savedAddStat = m->AddStat;
        savedStatEff = m->StatEff;
        savedCaptain = m->CaptainSkill_LvEff_Stat;
        savedBoost = m->boost_rows;
        savedMyColour = m->my_team.uniform_color;
        // Level L adds 2 L; conditions 0..4 give 80..120 %; captain levels 1..5 give 1, 2, 3, 5, 7.
        m->AddStat.clear();
        for (int level = 0; level <= 15; ++level) m->AddStat.push_back(2 * level);
        m->StatEff = {80, 90, 100, 110, 120};
        m->CaptainSkill_LvEff_Stat = {1, 2, 3, 5, 7};
        // Thresholds so high that no boost forms unless a test lowers them.
        m->boost_rows.assign(13, {99, 99, 99});
        host = std::make_unique<ScriptedModelHostRole>(ScriptedModelHostRole::Before::Alone);
    }

    void TearDown() override {
        m->AddStat = savedAddStat;
        m->StatEff = savedStatEff;
        m->CaptainSkill_LvEff_Stat = savedCaptain;
        m->boost_rows = savedBoost;
        m->my_team.uniform_color = savedMyColour;
        host.reset();
        stage::AutoreleasePool::drain();
    }

    CClubInfoManager* m = nullptr;
    std::unique_ptr<ScriptedModelHostRole> host;

private:
    std::vector<int> savedAddStat, savedStatEff, savedCaptain;
    std::vector<std::array<int, 3>> savedBoost;
    uint8_t savedMyColour = 0;
};

}  // namespace modeltest
