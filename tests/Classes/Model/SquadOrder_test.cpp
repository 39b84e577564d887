// Squad order: spot zones and line counts, the normalised order, the three line-up builders, swaps and takers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>

#include "ModelTestSupport.h"

using modeltest::BalanceTest;
using modeltest::Card;
using modeltest::Club;
using modeltest::Eleven;

namespace {

class SquadOrderTest : public BalanceTest {};

std::vector<uint32_t> Serials(const tagTeamInfo& t) {
    std::vector<uint32_t> out;
    for (const tagPlayerInfo& c : t.squad) out.push_back(c.player_seq);
    return out;
}

TEST_F(SquadOrderTest, SpotZones) {
    struct Case {
        float x, y;
        int line;  // 0 defence, 1 defensive midfield, 2 midfield, 3 attack
    };
    const Case cases[] = {
        {5, 13, 1}, {4.9f, 13, 2},  {18, 14.9f, 1}, {18.1f, 14, 2}, {12, 15, 0}, {12, 7.9f, 3},
        {12, 8, 2}, {12, 12.9f, 2}, {0, 0, 3},      {26, 20, 0},    {5, 15, 0},  {10, 14.99f, 1},
    };
    for (const Case& k : cases)
        EXPECT_EQ(tagTeamInfo::GetSpotLine({k.x, k.y}), k.line) << "(" << k.x << ", " << k.y << ")";
}

TEST_F(SquadOrderTest, LineCountsFromSpots) {
    tagTeamInfo t = Club({});
    EXPECT_EQ(std::vector<int>(t.line_count, t.line_count + 4), (std::vector<int>{4, 0, 4, 2}));
    t.spot[4] = {6, 13};  // a defensive midfielder
    t.spot[9] = {12, 9};  // a forward drops into midfield
    t.MakeFormation();
    EXPECT_EQ(std::vector<int>(t.line_count, t.line_count + 4), (std::vector<int>{4, 1, 4, 1}));
}

TEST_F(SquadOrderTest, NormalisedOrderMovesStartersWithTheirSpots) {
    // Spots given out of order; starter k + 1 stands on spot k.
    tagTeamInfo t = Club(Eleven());
    const tagPoint shuffled[SPOT_COUNT] = {
        {17, 4}, {16, 11}, {21, 19}, {6, 13}, {5, 19}, {9, 4}, {10, 18}, {4, 10}, {22, 10}, {16, 18},
    };
    std::copy(shuffled, shuffled + SPOT_COUNT, t.spot);
    t.SortFormationPos(false);

    const tagPoint expectedSpots[SPOT_COUNT] = {
        {5, 19}, {10, 18}, {16, 18}, {21, 19}, {6, 13}, {4, 10}, {16, 11}, {22, 10}, {9, 4}, {17, 4},
    };
    // The starter on spot k (serial k + 2) follows it.
    const uint32_t expectedSerials[SPOT_COUNT] = {6, 8, 11, 4, 5, 9, 3, 10, 7, 2};
    for (int k = 0; k < SPOT_COUNT; ++k) {
        EXPECT_EQ(t.spot[k].x, expectedSpots[k].x) << "spot " << k;
        EXPECT_EQ(t.spot[k].y, expectedSpots[k].y) << "spot " << k;
        EXPECT_EQ(t.squad[k + 1].player_seq, expectedSerials[k]) << "spot " << k;
    }
    EXPECT_EQ(t.squad[0].player_seq, 1u);
    EXPECT_EQ(std::vector<int>(t.line_count, t.line_count + 4), (std::vector<int>{4, 1, 3, 2}));

    // keepDerived leaves the line counts alone.
    t.line_count[0] = 9;
    t.SortFormationPos(true);
    EXPECT_EQ(t.line_count[0], 9);
}

TEST_F(SquadOrderTest, BenchAndReservesSortByPowerThenPosition) {
    std::vector<tagPlayerInfo> cards = Eleven();
    // Bench 11..17: positions and powers mixed; reserves 18..20.
    cards.push_back(Card(12, POS_FW, {60, 60, 60, 60}));
    cards.push_back(Card(13, POS_DF, {40, 40, 40, 40}));
    cards.push_back(Card(14, POS_FW, {70, 70, 70, 70}));
    cards.push_back(Card(15, POS_GK, {30, 30, 30, 30}));
    cards.push_back(Card(16, POS_DF, {80, 80, 80, 80}));
    cards.push_back(Card(17, POS_MF, {50, 50, 50, 50}));
    cards.push_back(Card(18, POS_DF, {40, 40, 40, 40}));
    cards.push_back(Card(19, POS_MF, {10, 10, 10, 10}));
    cards.push_back(Card(20, POS_MF, {90, 90, 90, 90}));
    cards.push_back(Card(21, POS_GK, {20, 20, 20, 20}));
    tagTeamInfo t = Club(cards);
    t.SortFormationPos(false);
    const std::vector<uint32_t> serials = Serials(t);
    EXPECT_EQ(std::vector<uint32_t>(serials.begin() + 11, serials.begin() + 18),
              (std::vector<uint32_t>{15, 16, 13, 18, 17, 14, 12}));
    EXPECT_EQ(std::vector<uint32_t>(serials.begin() + 18, serials.end()), (std::vector<uint32_t>{21, 20, 19}));

    // With 12 to 18 cards the whole range from 11 on is one group.
    tagTeamInfo small = Club(std::vector<tagPlayerInfo>(cards.begin(), cards.begin() + 14));
    small.SortFormationPos(false);
    const std::vector<uint32_t> s = Serials(small);
    EXPECT_EQ(std::vector<uint32_t>(s.begin() + 11, s.end()), (std::vector<uint32_t>{13, 14, 12}));
}

TEST_F(SquadOrderTest, SavedFormationOfThePreset) {
    // Cards arrive in any order; preset 1 names serial 6 as goalkeeper and places ten starters.
    std::vector<tagPlayerInfo> cards;
    for (uint32_t s = 1; s <= 14; ++s)
        cards.push_back(Card(s, s == 6 ? POS_GK : POS_MF, {static_cast<int>(90 - s), 50, 50, 50}));
    tagTeamInfo t = Club(cards);
    t.preset_index = 1;
    const int starters[11] = {6, 1, 2, 3, 4, 5, 7, 8, 9, 10, 11};
    const int codes[11] = {0, 519, 1018, 1618, 2119, 410, 1011, 1611, 2210, 904, 1704};
    tagFormationSlot slots[FORMATION_SLOT_COUNT] = {};
    for (int k = 0; k < FORMATION_SLOT_COUNT; ++k) {
        slots[k].preset_seq[1] = starters[k];
        slots[k].preset_xy[1] = codes[k];
        slots[k].preset_seq[0] = 99;  // another preset, not used
    }
    host->formationSlots = [&slots] { return slots; };
    for (tagPlayerInfo& c : t.squad) {
        c.preset_group[1] = c.player_seq <= 11 ? 0 : 1;
        c.preset_group[0] = 2;
    }

    t.MakeTeamInfo();

    EXPECT_EQ(slots[3].player_seq, 3);
    EXPECT_EQ(slots[3].player_xy, 1618);
    EXPECT_EQ(t.squad[0].player_seq, 6u) << "the goalkeeper of the slots moves to index 0";
    for (const tagPlayerInfo& c : t.squad) EXPECT_EQ(c.player_key, c.player_seq <= 11 ? 0 : 1);
    // Starters by power (serial 1 strongest) took the spots of their slots, then the line order.
    EXPECT_EQ(t.spot[0].x, 5);
    EXPECT_EQ(t.spot[0].y, 19);
    EXPECT_EQ(t.squad[1].player_seq, 1u);
    EXPECT_EQ(t.squad[9].player_seq, 10u);
    EXPECT_EQ(t.spot[8].x, 9);
    EXPECT_EQ(t.spot[8].y, 4);
    EXPECT_EQ(std::vector<int>(t.line_count, t.line_count + 4), (std::vector<int>{4, 0, 4, 2}));
    const std::vector<uint32_t> serials = Serials(t);
    EXPECT_EQ(std::set<uint32_t>(serials.begin() + 11, serials.end()), (std::set<uint32_t>{12, 13, 14}));
}

TEST_F(SquadOrderTest, SavedFormationSwapsTheKeeperBeforePlacingSpots) {
    // The card at index 5 after the sort is the keeper of the slots: indexes 0 and 5 exchange places.
    std::vector<tagPlayerInfo> cards;
    for (uint32_t s = 1; s <= 11; ++s) cards.push_back(Card(s, POS_MF, {static_cast<int>(90 - s), 50, 50, 50}));
    tagTeamInfo t = Club(cards);
    tagFormationSlot slots[FORMATION_SLOT_COUNT] = {};
    const int codes[11] = {519, 1018, 1618, 2119, 410, 0, 1011, 1611, 2210, 904, 1704};
    for (int k = 0; k < FORMATION_SLOT_COUNT; ++k) {
        slots[k].preset_seq[0] = k + 1;
        slots[k].preset_xy[0] = codes[k];
    }
    host->formationSlots = [&slots] { return slots; };
    t.MakeTeamInfo();
    EXPECT_EQ(t.squad[0].player_seq, 6u);
    // Serial 1 went to index 5; spots were then placed in index order: index 5 took spot 4 (the code of slot 0).
    bool found = false;
    for (int i = 1; i <= 10; ++i) {
        if (t.squad[i].player_seq == 1u) {
            found = true;
            EXPECT_EQ(t.spot[i - 1].x, 5);
            EXPECT_EQ(t.spot[i - 1].y, 19);
        }
    }
    EXPECT_TRUE(found);
}

TEST_F(SquadOrderTest, NewClubLineUp) {
    std::vector<tagPlayerInfo> cards;
    uint32_t serial = 1;
    auto add = [&](int pos, int power) { cards.push_back(Card(serial++, pos, {power, power, power, power})); };
    add(POS_GK, 40);
    add(POS_GK, 60);
    for (int p : {50, 55, 60, 65, 70}) add(POS_DF, p);
    for (int p : {52, 54, 56}) add(POS_MF, p);  // one midfielder short: the fourth comes from the spare list
    for (int p : {61, 62, 63}) add(POS_FW, p);
    tagPlayerInfo held = Card(serial++, POS_FW, {99, 99, 99, 99});
    held.player_cardId = 20103143;
    cards.insert(cards.begin() + 3, held);

    tagTeamInfo t = Club(cards);
    t.InitSort(0);

    ASSERT_EQ(t.squad.size(), cards.size());
    EXPECT_EQ(t.squad.back().player_cardId, 20103143) << "the held-out card comes last";
    EXPECT_EQ(t.squad[0].player_seq, 2u) << "the stronger keeper";
    // Defence 70, 65, 60, 55 in some spot order; midfield 56, 54, 52 and a spare card.
    std::multiset<int> df, mf, fw;
    for (int i = 1; i <= 4; ++i) df.insert(t.squad[i].base_stat[0]);
    for (int i = 5; i <= 8; ++i) mf.insert(t.squad[i].base_stat[0]);
    for (int i = 9; i <= 10; ++i) fw.insert(t.squad[i].base_stat[0]);
    EXPECT_EQ(df, (std::multiset<int>{55, 60, 65, 70}));
    EXPECT_EQ(fw, (std::multiset<int>{62, 63}));
    // The spare list is forwards' excess first (61), so the fourth midfield place takes the weakest forward.
    EXPECT_EQ(mf, (std::multiset<int>{52, 54, 56, 61}));
    // Left: defender 50 and keeper 40; the bench then sorts by power and position, keeper first.
    EXPECT_EQ(t.squad[11].base_stat[0], 40);
    EXPECT_EQ(t.squad[12].base_stat[0], 50);
}

TEST_F(SquadOrderTest, NewClubKeepsTheNewestCardsFirst) {
    // Older cards are stronger. With new cards the newest min(cnt, 7) stay first, the rest go by power.
    std::vector<tagPlayerInfo> cards;
    for (uint32_t s = 1; s <= 11; ++s)
        cards.push_back(Card(s, POS_DF, {static_cast<int>(100 - 4 * s), 50, 50, 50}));  // power 62 - s
    cards[0].player_position = POS_GK;
    auto defence = [](const tagTeamInfo& t) {
        std::set<uint32_t> out;
        for (int i = 1; i <= 4; ++i) out.insert(t.squad[i].player_seq);
        return out;
    };
    tagTeamInfo withNew = Club(cards);
    withNew.InitSort(2);  // 11, 10, then 1, 2, 3, ... by power
    EXPECT_EQ(defence(withNew), (std::set<uint32_t>{11, 10, 2, 3}));
    EXPECT_EQ(withNew.squad[0].player_seq, 1u);
    tagTeamInfo byPower = Club(cards);
    byPower.InitSort(0);
    EXPECT_EQ(defence(byPower), (std::set<uint32_t>{2, 3, 4, 5}));
}

TEST_F(SquadOrderTest, AutomaticLineUpNeedsEighteenRealPlayers) {
    std::vector<tagPlayerInfo> cards;
    for (uint32_t s = 1; s <= 17; ++s)
        cards.push_back(Card(s, static_cast<int>(s % 4), {static_cast<int>(30 + s), 50, 50, 50}));
    cards.push_back(Card(18, POS_MF, {99, 99, 99, 99}, 17));  // a second card of player 17
    tagTeamInfo t = Club(cards);
    const std::vector<uint32_t> before = Serials(t);
    t.InitSort2();
    EXPECT_EQ(Serials(t), before);
}

TEST_F(SquadOrderTest, AutomaticLineUp) {
    std::vector<tagPlayerInfo> cards;
    uint32_t serial = 1;
    auto add = [&](int pos, int power, int32_t pid = -1) {
        cards.push_back(Card(serial++, pos, {power, power, power, power}, pid));
    };
    for (int p : {70, 60, 20, 19}) add(POS_GK, p);
    for (int p : {90, 54, 53, 52, 15, 14}) add(POS_DF, p);
    for (int p : {46, 45, 44, 43, 12, 11}) add(POS_MF, p);
    for (int p : {99, 83, 82, 81, 80, 79, 78, 77, 76}) add(POS_FW, p);
    const uint32_t star = serial - 9;            // the 99 forward
    add(POS_MF, 5, static_cast<int32_t>(star));  // a second card of the same footballer
    const uint32_t duplicate = serial - 1;
    std::reverse(cards.begin(), cards.end());  // arrival order does not matter, except for who is a duplicate
    std::iter_swap(std::find_if(cards.begin(), cards.end(), [&](auto& c) { return c.player_seq == star; }),
                   cards.begin());
    tagTeamInfo t = Club(cards);
    ASSERT_EQ(t.squad.size(), 26u);
    t.InitSort2();

    ASSERT_EQ(t.squad.size(), 26u);
    EXPECT_EQ(t.squad[0].base_stat[0], 70) << "best keeper";
    std::multiset<int> df, mf, fw;
    for (int i = 1; i <= 10; ++i) {
        const int line = t.GetPlayerEntryPos(i);
        (line == POS_DF ? df : line == POS_MF ? mf : fw).insert(t.squad[i].base_stat[0]);
    }
    EXPECT_EQ(df, (std::multiset<int>{90, 54, 53, 52}));
    EXPECT_EQ(mf, (std::multiset<int>{46, 45, 44, 43}));
    EXPECT_EQ(fw, (std::multiset<int>{99, 83}));
    // More than 13 left: the bench is a keeper, two midfielders, two defenders and two forwards, not the seven
    // strongest (the forwards 82 to 78). The bench is then sorted by power and position.
    const int bench[7] = {60, 15, 14, 12, 11, 82, 81};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(t.squad[11 + i].base_stat[0], bench[i]) << "bench " << i;
    std::multiset<int> reserves;
    bool duplicateInReserves = false;
    for (std::size_t i = 18; i < t.squad.size(); ++i) {
        reserves.insert(t.squad[i].base_stat[0]);
        duplicateInReserves |= t.squad[i].player_seq == duplicate;
    }
    EXPECT_EQ(reserves, (std::multiset<int>{80, 79, 78, 77, 76, 20, 19, 5}));
    EXPECT_TRUE(duplicateInReserves);
}

TEST_F(SquadOrderTest, SetPieceTakerValues) {
    // Each product is divided before the sum: main 33 and pass 33 give a free kick of 23 + 9 = 32, not 33,
    // so the 32 of index 1 (46 * 70 / 100) keeps the free kick by the lower index.
    tagTeamInfo t = Club(Eleven());
    t.squad[1] = Card(2, POS_DF, {46, 0, 0, 0});
    t.squad[2] = Card(3, POS_DF, {0, 0, 0, 46});
    t.squad[3] = Card(4, POS_DF, {33, 0, 0, 33});
    for (int i = 4; i <= 10; ++i) t.squad[i] = Card(static_cast<uint32_t>(i + 1), POS_MF, {10, 0, 0, 10});
    t.InitKicker();
    EXPECT_EQ(t.kicker_index[3], 1);  // penalty: main 46
    EXPECT_EQ(t.kicker_index[1], 1);  // free kick: 32 against 32 at index 3
    EXPECT_EQ(t.kicker_index[0], 2);  // long free kick: 46 * 70 / 100 = 32 against 32 at index 3
    EXPECT_EQ(t.kicker_index[2], 2);  // corner: pass 46
    EXPECT_EQ(t.take_penalty_player_seq, 2u);
    EXPECT_EQ(t.take_free_player_seq, 2u);
    EXPECT_EQ(t.take_long_free_player_seq, 3u);
    EXPECT_EQ(t.take_corner_player_seq, 3u);
}

TEST_F(SquadOrderTest, EqualCornerValuesGoToTheLowerIndex) {
    tagTeamInfo t = Club(Eleven());
    t.squad[10] = Card(11, POS_FW, {10, 10, 10, 70});
    t.squad[9] = Card(10, POS_FW, {10, 10, 10, 70});
    t.InitKicker();
    EXPECT_EQ(t.kicker_index[2], 9);
    EXPECT_EQ(t.take_corner_player_seq, 10u);
}

TEST_F(SquadOrderTest, KeptTakersAndSwaps) {
    tagTeamInfo t = Club(Eleven(7));
    t.squad[4] = Card(5, POS_DF, {90, 50, 50, 90});  // best at everything
    t.squad[8] = Card(9, POS_MF, {80, 50, 50, 80});  // second best
    t.take_penalty_player_seq = 3;                   // a chosen taker is kept while he starts
    t.take_free_player_seq = 12;                     // a bench card is not kept
    t.take_long_free_player_seq = 0xFFFFFFFFu;
    t.take_corner_player_seq = 0xFFFFFFFFu;
    t.CheckKicker();
    EXPECT_EQ(t.kicker_index[3], 2);
    EXPECT_EQ(t.take_penalty_player_seq, 3u);
    EXPECT_EQ(t.kicker_index[1], 4);
    EXPECT_EQ(t.take_free_player_seq, 5u);
    EXPECT_EQ(t.kicker_index[0], 4);
    EXPECT_EQ(t.kicker_index[2], 4);

    // Two starters exchange places: the takers stay with their indexes as they were.
    t.SwapPlayer(4, 8);
    EXPECT_EQ(t.kicker_index[1], 4);
    EXPECT_EQ(t.take_free_player_seq, 5u);

    // The taker at index 4 (now serial 9) goes to the bench: the best remaining starter takes over.
    t.SwapPlayer(4, 15);
    EXPECT_EQ(t.squad[15].player_seq, 9u);
    EXPECT_EQ(t.kicker_index[1], 8);
    EXPECT_EQ(t.take_free_player_seq, 5u);
    EXPECT_EQ(t.take_long_free_player_seq, 5u);
    EXPECT_EQ(t.take_corner_player_seq, 5u);
    EXPECT_EQ(t.take_penalty_player_seq, 3u) << "a taker at another index is left alone";

    // Out of the squad: nothing happens.
    const std::vector<uint32_t> before = Serials(t);
    t.SwapPlayer(4, 40);
    t.SwapPlayer(-1, 3);
    EXPECT_EQ(Serials(t), before);
}

TEST_F(SquadOrderTest, AutoFormationNeedsEighteenDifferentPlayers) {
    tagTeamInfo saved = m->my_team;
    std::vector<tagPlayerInfo> cards;
    for (uint32_t s = 1; s <= 17; ++s) cards.push_back(Card(s, POS_MF));
    cards.push_back(Card(18, POS_MF, {50, 50, 50, 50}, 3));
    m->my_team.squad = cards;
    EXPECT_FALSE(m->IsAutoFormation());
    m->my_team.squad.push_back(Card(19, POS_MF));
    EXPECT_TRUE(m->IsAutoFormation());
    m->my_team = saved;
}

}  // namespace
