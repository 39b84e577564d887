// Substitutions across two matches of one run: the lists of the first match (three substitutions, the cap
// reached) stay readable after its final whistle and are gone when the next match starts, so that the next
// match's substitution is accepted, applied at its restart and counted alone against the cap.
#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "CGameBoard.h"
#include "CGameData.h"
#include "CJqPlayer.h"
#include "CMatchDriver.h"

namespace {

constexpr uint32_t kSerialBase = 7000;

struct Change {
    int slot;   // starter slot the incoming card takes
    int bench;  // bench index the card comes from
};

// The user's cards get distinct serials on the board's copy of the club (the same cards in every match).
void NumberCards(CGameBoard* board) {
    std::vector<tagPlayerInfo>& squad = board->m_GameTeam[0].m_Info.squad;
    for (size_t i = 0; i < squad.size(); ++i) squad[i].player_seq = kSerialBase + static_cast<uint32_t>(i);
}

// What the formation board does for a dragged card: the cards swap places in the squad and the pair is reserved
// through the game data's cap. Returns whether the pair was accepted.
bool Reserve(CGameBoard* board, const Change& c) {
    CGameData* data = CGameData::sharedGameData();
    std::vector<tagPlayerInfo>& squad = board->m_GameTeam[0].m_Info.squad;
    const uint32_t out = squad[static_cast<size_t>(c.slot)].player_seq;
    const uint32_t in = squad[static_cast<size_t>(c.bench)].player_seq;
    const size_t before = data->pending_changes[0].size();
    std::swap(squad[static_cast<size_t>(c.slot)], squad[static_cast<size_t>(c.bench)]);
    data->SetChangePlayer(0, out, in);
    if (data->pending_changes[0].size() == before + 1) return true;
    std::swap(squad[static_cast<size_t>(c.slot)], squad[static_cast<size_t>(c.bench)]);  // refused: undo the drag
    return false;
}

// Ticks until the reserved pairs were applied at a restart (the kick-off ends into play).
bool TickUntilApplied(CMatchDriver& driver, size_t applied) {
    const CGameData* data = CGameData::sharedGameData();
    for (int i = 0; i < 2000 && !driver.IsOver(); ++i) {
        if (data->applied_changes[0].size() == applied && data->pending_changes[0].empty()) return true;
        driver.Tick();
    }
    return false;
}

// Every applied pair put the incoming card on the pitch, fresh, in the slot it took.
void ExpectOnPitch(CGameBoard* board, const std::vector<Change>& changes) {
    const std::vector<tagPlayerInfo>& squad = board->m_GameTeam[0].m_Info.squad;
    for (const Change& c : changes) {
        const CJqPlayer* p = board->GetPlayer(0, c.slot);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->m_nSquadIdx, c.slot) << "slot " << c.slot;
        EXPECT_EQ(squad[static_cast<size_t>(c.slot)].player_seq, kSerialBase + static_cast<uint32_t>(c.bench))
            << "slot " << c.slot;
    }
}

CMatchDriver::Options Match(long seed) {
    CMatchDriver::Options o;
    o.seed = seed;
    o.speed = 2;
    o.requireTables = false;
    return o;
}

TEST(SubstitutionsAcrossMatches, TheNextMatchStartsWithEmptyListsAndItsOwnCap) {
    CGameData* data = CGameData::sharedGameData();
    const std::vector<Change> first = {{3, 11}, {5, 12}, {7, 13}};
    {
        CMatchDriver driver(Match(7));
        ASSERT_TRUE(driver.SetUp());
        NumberCards(driver.board());
        for (const Change& c : first) EXPECT_TRUE(Reserve(driver.board(), c)) << "slot " << c.slot;
        EXPECT_FALSE(Reserve(driver.board(), {9, 14})) << "a fourth pair is over the cap";
        ASSERT_TRUE(TickUntilApplied(driver, 3));
        ExpectOnPitch(driver.board(), first);
        EXPECT_FALSE(Reserve(driver.board(), {9, 14})) << "three applied: the cap still holds";
        const CMatchDriver::Result r = driver.Run();
        ASSERT_TRUE(r.finished);
    }
    // After the final whistle the result screen still reads who came off.
    const std::vector<int32_t> off = {int32_t(kSerialBase + 3), int32_t(kSerialBase + 5), int32_t(kSerialBase + 7)};
    EXPECT_EQ(data->applied_changes[0], off);

    CMatchDriver driver(Match(8));
    ASSERT_TRUE(driver.SetUp());
    for (int club = 0; club < 2; ++club) {
        EXPECT_TRUE(data->applied_changes[club].empty()) << club;
        EXPECT_TRUE(data->pending_changes[club].empty()) << club;
    }
    NumberCards(driver.board());
    ASSERT_TRUE(Reserve(driver.board(), {2, 15})) << "the last match's substitutions do not count here";
    ASSERT_TRUE(TickUntilApplied(driver, 1));
    ExpectOnPitch(driver.board(), {{2, 15}});
    EXPECT_EQ(data->applied_changes[0], std::vector<int32_t>({int32_t(kSerialBase + 2)}));
    // The cap counts this match alone: two more pairs, then no more.
    EXPECT_TRUE(Reserve(driver.board(), {4, 16}));
    EXPECT_TRUE(Reserve(driver.board(), {6, 17}));
    EXPECT_FALSE(Reserve(driver.board(), {8, 14}));
    data->pending_changes[0].clear();
}

}  // namespace
