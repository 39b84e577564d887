// Squad save packets: golden requests and scripted replies for each, the change list against the snapshot, the
// batches of 50, the preset copy and the release of players.
#include "PacketsStage.h"

#include "PacketsIds.h"
#include "PacketsReward.h"
#include "PacketsSquad.h"

namespace {

// The packet singleton, whose members these packets read and write.
CYvNet& S() {
    return *CYvNet::getInstance();
}

// Builds squads whose golden bodies can be worked out by hand on top of the connected stage: the
// card at index i has serial i + 1 and real player 5001 + i.
class SquadPackets : public PacketsStage {
protected:
    // A squad of `n` cards (serials 1..n, real players 5000 + serial) on the default 4-4-2, keys by squad group.
    void MakeSquad(int n) {
        // The squad is replaced, not extended, since CardsPastTheSnapshotAreSaved calls this twice
        // per case to go from 18 to 20 cards.
        team().squad.clear();
        for (int i = 0; i < n; ++i) {
            tagPlayerInfo c = tagPlayerInfo::MakeBlank();
            c.player_seq = static_cast<uint32_t>(i + 1);
            c.player_id = 5000 + i + 1;
            // Index 0 is the goalkeeper, 1 to 4 are defenders, 5 to 8 midfielders and the rest
            // forwards, so bench and reserve cards show up as POS_FW in the golden bodies.
            c.player_position = i == 0 ? POS_GK : (i <= 4 ? POS_DF : (i <= 8 ? POS_MF : POS_FW));
            c.player_key = static_cast<int8_t>(SquadGroupOf(i));
            team().squad.push_back(c);
        }
    }
    // One position entry as the wire carries it.
    static Bytes Entry(int32_t serial, uint8_t key, int32_t xy, uint8_t position, int32_t preset) {
        // 4 + 1 + 4 + 1 + 4 = 14 bytes, the entry size that the length check in Batches relies on.
        // The last field is the preset number, counted from 1.
        return Bytes().s32(serial).u8(key).s32(xy).u8(position).s32(preset);
    }
    std::vector<uint32_t> ListedSerials() const {
        std::vector<uint32_t> out;
        for (const tagPositionUpdate& e : S().position_update_list) out.push_back(e.player_seq);
        return out;
    }
};

TEST_F(SquadPackets, EveryPacket) {
    ConnectNow();
    RunCases({
        {"positions", API_JQ_CS_UPDATE_POSITION_PLAYER,
         [this] {
             MakeSquad(13);
             // Each pair is a squad index and the serial expected there. An outfield starter takes
             // its code from spot index - 1, so index 1 sends 519 from spot 0, while the
             // goalkeeper and the bench card at index 12 send 0.
             S().position_update_list = {{0, 1}, {1, 2}, {12, 13}};
         },
         Bytes().s32(3).raw(Entry(1, 0, 0, 0, 1)).raw(Entry(2, 0, 519, 1, 1)).raw(Entry(13, 1, 0, 3, 1)), Bytes().u8(1),
         [this] {
             // A good reply takes the sent entries off the list and zeroes the count of the batch
             // under way. Its one body byte becomes mission_flg.
             EXPECT_TRUE(S().position_update_list.empty());
             EXPECT_EQ(S().update_player_num, 0);
             EXPECT_TRUE(net->mission_flg);
         }},
        {"formation", API_JQ_CS_UPDATE_PORMATION, nullptr, Bytes().s32(442).u8(4).u8(4).u8(2).u8(1).u8(1), "", nullptr},
        {"boosts", API_JQ_CS_UPDATE_BOOST_TEAM_PM,
         [this] {
             for (int t = 0; t < 3; ++t)
                 for (int s = 0; s < 9; ++s) {
                     // Each slot gets its own number, and counts lie 100 above flags, so a
                     // mixed-up row, slot or field shows in the body: row 2, slot 3 holds flag 23
                     // and count 123.
                     team().boost_flag[t][s] = static_cast<uint8_t>(t * 10 + s);
                     team().boost_count[t][s] = static_cast<uint8_t>(100 + t * 10 + s);
                 }
         },
         [] {
             Bytes b;
             // The wire does not go row by row: slots 0 to 4 of all three rows come first, then
             // slots 5 to 8 of all three. After 24, 124 for row 2, slot 4 comes 5, 105 for row 0,
             // slot 5.
             for (int t = 0; t < 3; ++t)
                 for (int s = 0; s < 5; ++s) b.u8(t * 10 + s).u8(100 + t * 10 + s);
             for (int t = 0; t < 3; ++t)
                 for (int s = 5; s < 9; ++s) b.u8(t * 10 + s).u8(100 + t * 10 + s);
             return b.str();
         }(),
         Bytes().u8(0), [this] { EXPECT_FALSE(net->mission_flg); }},
        {"position items", API_JQ_CS_UPDATE_POSIT_ITEM,
         [this] {
             team().gp_boost = 1;
             team().fw_item_seq = 303040;
             team().mf_item_seq = 303030;
             team().df_item_seq = -1;
             team().gk_item_seq = 303010;
         },
         Bytes().u8(1).s32(303040).s32(303030).s32(-1).s32(303010), Bytes().u8(1),
         [this] { EXPECT_TRUE(net->mission_flg); }},
        {"set-piece takers", API_JQ_CS_UPDATE_KICK_PLAYER,
         [this] {
             team().take_penalty_player_seq = 9;
             team().take_free_player_seq = 8;
             team().take_long_free_player_seq = 7;
             team().take_corner_player_seq = 0xFFFFFFFFu;
         },
         Bytes().s32(9).s32(8).s32(7).s32(-1), "", nullptr},
        {"condition restore", API_JQ_CS_UPDATE_CONDITION_PLAYER, [] { S().player_seq = 321; }, Bytes().s32(321),
         Bytes().u8(1), [this] { EXPECT_TRUE(net->mission_flg); }},
        {"release", API_JQ_CS_OUT_PLAYER,
         [this] {
             MakeSquad(20);
             // Listed from the higher index down, yet the body names 19 before 20, so the request
             // does not copy the list's order.
             S().release_list = {{19, 20}, {18, 19}};
             // Keyed by real player, not by serial: cards 19 and 20 are players 5019 and 5020. A
             // released card takes one off its player's count, and an entry that would reach 0 is
             // erased.
             net->player_id_count = {{5019, 1}, {5020, 3}};
             club().game_point = 100;
         },
         Bytes().s32(2).s32(19).s32(20), Bytes().s32(350),
         [this] {
             EXPECT_EQ(club().game_point, 350);
             // The reply carries the new balance, not the amount earned, so the change entry is
             // 350 - 100 = 250.
             EXPECT_EQ(CPacketsReward::change().game_point, 250);
             EXPECT_EQ(net->player_id_count.count(5019), 0u) << "a count of 1 goes";
             EXPECT_EQ(net->player_id_count.at(5020), 2);
             EXPECT_EQ(team().squad.size(), 20u) << "the squad is the screen's";
         }},
        {"saved positions", API_JQ_CS_INFO_POSITION_PLAYER, nullptr, "",
         [] {
             Bytes b;
             for (int k = 0; k < 11; ++k) b.s32(100 + k).s32(k == 0 ? 0 : 500 + k);
             return b.str();
         }(),
         [] {
             for (int k = 0; k < 11; ++k) {
                 EXPECT_EQ(S().formation_slots[k].player_seq, 100 + k);
                 // The reply fills the slot's current serial and preset 0 together. Preset 1 stays
                 // at the 0 the reset gave it, so the saved line-up does not spill into the next
                 // preset.
                 EXPECT_EQ(S().formation_slots[k].preset_seq[0], 100 + k);
                 EXPECT_EQ(S().formation_slots[k].preset_xy[0], k == 0 ? 0 : 500 + k);
                 EXPECT_EQ(S().formation_slots[k].preset_seq[1], 0);
             }
         }},
        {"saved position items", API_JQ_CS_INFO_POSIT_ITEM, nullptr, "", Bytes().u8(5).s32(1).s32(2).s32(3).s32(4),
         [this] {
             EXPECT_EQ(team().gp_boost, 1) << "any byte but 0";
             EXPECT_EQ(team().fw_item_seq, 1);
             EXPECT_EQ(team().mf_item_seq, 2);
             EXPECT_EQ(team().df_item_seq, 3);
             EXPECT_EQ(team().gk_item_seq, 4);
         }},
        {"strategy", API_JQ_CS_UPDATE_TEAM_STRATEGY,
         [this] {
             team().team_strategy_match = 2;
             team().team_strategy_attack = 3;
             team().team_strategy_defense = 4;
             team().team_strategy_pass = 5;
         },
         Bytes().u8(2).u8(3).u8(4).u8(5), "", nullptr},
        {"saved takers", API_JQ_CS_INFO_KICK_PLAYER, nullptr, "", Bytes().s32(11).s32(12).s32(13).s32(14),
         [this] {
             EXPECT_EQ(team().take_penalty_player_seq, 11u);
             EXPECT_EQ(team().take_free_player_seq, 12u);
             EXPECT_EQ(team().take_long_free_player_seq, 13u);
             EXPECT_EQ(team().take_corner_player_seq, 14u);
         }},
        {"captain", API_JQ_CS_SELECT_CAPTAIN_PLAYER, [] { S().player_seq = 77; }, Bytes().s32(77), "",
         [this] { EXPECT_EQ(team().captain_player_seq, 77u); }},
    });
}

// Checks how lists of several lengths are split: a batch holds at most 50 entries, and the next
// one leaves after the previous one has been answered with success.
TEST_F(SquadPackets, Batches) {
    ConnectNow();
    struct Row {
        const char* name;
        int entries;
        std::vector<int> wantBatches;
    };
    // An empty list still sends one request, with a count of 0, and exactly 50 entries are not
    // followed by an empty batch.
    const Row rows[] = {
        {"empty", 0, {0}},
        {"exactly 50", 50, {50}},
        {"51", 51, {50, 1}},
        {"120", 120, {50, 50, 20}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ResetState();
        MakeSquad(row.entries);
        CPacketsSquad::MakeAllListUPDATE_POSITION_PLAYER();
        const std::size_t before = server->frames().size();
        for (int n : row.wantBatches) {
            server->expect(API_JQ_CS_UPDATE_POSITION_PLAYER)
                .check([n](const gameserver::Frame& f) {
                    // 4 bytes of count and 14 per entry: 704 bytes for 50 entries, 18 for one and
                    // 4 for the empty list.
                    return f.body.size() == static_cast<std::size_t>(4 + 14 * n) ? std::string()
                                                                                 : "batch of the wrong size";
                })
                .reply(API_JQ_SC_UPDATE_POSITION_PLAYER, 0, Bytes().u8(1));
        }
        net->Send(API_JQ_CS_UPDATE_POSITION_PLAYER);
        Pump();
        EXPECT_EQ(server->frames().size() - before, row.wantBatches.size());
        EXPECT_EQ(target.events, std::vector<std::string>{"recv:1025"}) << "one notice, after the last batch";
        EXPECT_TRUE(S().position_update_list.empty());
        EXPECT_TRUE(net->mission_flg);
    }
    EXPECT_EQ(server->failures(), std::vector<std::string>{});

    // The first batch of a second 51 fails: it stays at the head and nothing else leaves.
    ResetState();
    MakeSquad(51);
    CPacketsSquad::MakeAllListUPDATE_POSITION_PLAYER();
    server->expect(API_JQ_CS_UPDATE_POSITION_PLAYER).reply(API_JQ_SC_UPDATE_POSITION_PLAYER, -20);
    net->Send(API_JQ_CS_UPDATE_POSITION_PLAYER);
    Pump();
    EXPECT_EQ(S().position_update_list.size(), 51u);
    // The failed batch's count is kept, where a good reply would have set it back to 0.
    EXPECT_EQ(S().update_player_num, 50);
    EXPECT_EQ(target.events, std::vector<std::string>{"error:1025:-20"});
}

TEST_F(SquadPackets, ChangeList) {
    ConnectNow();
    MakeSquad(22);
    // The snapshot has to be taken before the swaps: the change list is the difference between it
    // and the squad at the time of the call.
    club().MakeCmpPlayerList();
    tagTeamInfo& t = team();

    // Nothing changed: nothing listed.
    CPacketsSquad::MakeListUPDATE_POSITION_PLAYER();
    EXPECT_TRUE(S().position_update_list.empty());

    // Two bench cards swapped: not listed. A bench card and a reserve swapped: both listed.
    std::swap(t.squad[11], t.squad[12]);
    std::swap(t.squad[13], t.squad[19]);
    // A new goalkeeper from the reserves; the old one to the reserves.
    std::swap(t.squad[0], t.squad[20]);
    // An outfield starter whose spot moved (spot 2 is squad index 3's).
    t.spot[2].x += 1;
    CPacketsSquad::MakeListUPDATE_POSITION_PLAYER();
    // Entries come in squad order, not in the order of the edits: card 21 at index 0, 4 at 3, 20
    // at 13, 14 at 19 and 1 at 20. Cards 12 and 13 changed index but not group, so they are
    // absent.
    EXPECT_EQ(ListedSerials(), (std::vector<uint32_t>{21, 4, 20, 14, 1}));
    // Building the list also rewrites the group of moved cards. Card 14 left the bench with key 1
    // and now has 2, in player_key and in preset_group[0] alike; card 21 went from 2 to 0.
    EXPECT_EQ(t.squad[19].player_key, 2);
    EXPECT_EQ(t.squad[19].preset_group[0], 2);
    EXPECT_EQ(t.squad[0].player_key, 0);

    // Moving spot 2 by 1 in x adds 100 to its code, 1618 to 1718. Card 21 was built as a forward
    // but leaves as POS_GK because it now stands at index 0, while card 1 keeps POS_GK among the
    // reserves.
    server->expect(API_JQ_CS_UPDATE_POSITION_PLAYER)
        .body(Bytes()
                  .s32(5)
                  .raw(Entry(21, 0, 0, POS_GK, 1))
                  .raw(Entry(4, 0, 1718, POS_DF, 1))
                  .raw(Entry(20, 1, 0, POS_FW, 1))
                  .raw(Entry(14, 2, 0, POS_FW, 1))
                  .raw(Entry(1, 2, 0, POS_GK, 1)))
        .reply(API_JQ_SC_UPDATE_POSITION_PLAYER, 0, Bytes().u8(0));
    net->Send(API_JQ_CS_UPDATE_POSITION_PLAYER);
    EXPECT_EQ(target.events, std::vector<std::string>{"recv:1025"});
}

// Every squad entry is compared, also those past the snapshot's end (the squad grew since it was taken): a list
// bounded by the snapshot would leave out a card moved there, so a starter swapped with a newer card would stay
// a starter on the server beside the card that took his place.
TEST_F(SquadPackets, CardsPastTheSnapshotAreSaved) {
    ConnectNow();
    struct Listed {
        uint32_t serial;
        int key;
    };
    struct Case {
        const char* what;
        bool swapStarterWithNewest;
        std::vector<Listed> listed;
    };
    const Case cases[] = {
        {"two cards joined the reserves", false, {{19, 2}, {20, 2}}},
        {"starter 6 swapped with the newest card", true, {{20, 0}, {19, 2}, {6, 2}}},
    };
    for (const Case& c : cases) {
        // The snapshot was taken with 18 cards; two bought cards joined the reserves since.
        MakeSquad(18);
        // Rebuilding the squad afterwards leaves the snapshot at 18 cards and puts cards 1 to 18
        // back at the same indexes, so the differences are the two newcomers and the swap.
        club().MakeCmpPlayerList();
        MakeSquad(20);
        // Card 20 goes to index 5 and card 6 to index 19, which in squad order lists 20, 19, 6.
        if (c.swapStarterWithNewest) std::swap(team().squad[5], team().squad[19]);
        // The state is not reset between the cases, so the exact match below also shows that the
        // call starts a fresh list instead of adding to the last one.
        CPacketsSquad::MakeListUPDATE_POSITION_PLAYER();
        std::vector<uint32_t> serials;
        for (const Listed& l : c.listed) serials.push_back(l.serial);
        ASSERT_EQ(ListedSerials(), serials) << c.what;
        for (const Listed& l : c.listed) {
            const tagPositionUpdate* entry = nullptr;
            for (const tagPositionUpdate& e : S().position_update_list)
                if (e.player_seq == l.serial) entry = &e;
            ASSERT_NE(entry, nullptr) << c.what;
            // Guards the subscript that follows: a negative index becomes a huge unsigned value in
            // the cast and fails here too.
            ASSERT_LT(static_cast<std::size_t>(entry->index), team().squad.size()) << c.what;
            EXPECT_EQ(team().squad[static_cast<std::size_t>(entry->index)].player_key, l.key)
                << c.what << ": card " << l.serial;
        }
    }
}

TEST_F(SquadPackets, StaleListEntriesAreNotWritten) {
    ConnectNow();
    MakeSquad(13);
    CPacketsSquad::MakeAllListUPDATE_POSITION_PLAYER();
    // Card 12 was released and card 13 moved up before the save left.
    team().squad.erase(team().squad.begin() + 11);
    // With 12 cards left, index 11 holds card 13 and index 12 is past the end, so neither pair
    // fits the squad any more. The golden body counts 1 and names card 13 once.
    S().position_update_list = {{11, 12}, {12, 13}};
    server->expect(API_JQ_CS_UPDATE_POSITION_PLAYER)
        .body(Bytes().s32(1).raw(Entry(13, 1, 0, POS_FW, 1)))
        .reply(API_JQ_SC_UPDATE_POSITION_PLAYER, 0, Bytes().u8(0));
    net->Send(API_JQ_CS_UPDATE_POSITION_PLAYER);
    EXPECT_TRUE(S().position_update_list.empty()) << "both entries were taken";
}

TEST_F(SquadPackets, PresetNumbers) {
    ConnectNow();
    MakeSquad(11);
    // Presets count from 0 in memory and from 1 on the wire, so 1 is sent as 2, in the position
    // entry and in the formation request alike.
    team().preset_index = 1;
    S().position_update_list = {{5, 6}};
    server->expect(API_JQ_CS_UPDATE_POSITION_PLAYER)
        .body(Bytes().s32(1).raw(Entry(6, 0, 410, POS_MF, 2)))
        .reply(API_JQ_SC_UPDATE_POSITION_PLAYER, 0, Bytes().u8(0));
    server->expect(API_JQ_CS_UPDATE_PORMATION)
        .body(Bytes().s32(442).u8(4).u8(4).u8(2).u8(1).u8(2))
        .reply(API_JQ_SC_UPDATE_PORMATION, 0);
    net->Send(API_JQ_CS_UPDATE_POSITION_PLAYER);
    net->Send(API_JQ_CS_UPDATE_PORMATION);

    // A preset chosen for the save wins over the current one.
    S().preset_key = 2;
    S().position_update_list = {{5, 6}};
    server->expect(API_JQ_CS_UPDATE_POSITION_PLAYER)
        .body(Bytes().s32(1).raw(Entry(6, 0, 410, POS_MF, 3)))
        .reply(API_JQ_SC_UPDATE_POSITION_PLAYER, 0, Bytes().u8(0));
    net->Send(API_JQ_CS_UPDATE_POSITION_PLAYER);

    // Four defenders, one defensive midfielder, three midfielders and two forwards still pack as 442.
    team().line_count[0] = 4;
    // The two midfield lines are added, 1 + 3 = 4, which gives 4 * 100 + 4 * 10 + 2 = 442 and the
    // single bytes 4, 4, 2.
    team().line_count[1] = 1;
    team().line_count[2] = 3;
    team().line_count[3] = 2;
    team().preset_index = 0;
    server->expect(API_JQ_CS_UPDATE_PORMATION)
        .body(Bytes().s32(442).u8(4).u8(4).u8(2).u8(1).u8(1))
        .reply(API_JQ_SC_UPDATE_PORMATION, 0);
    net->Send(API_JQ_CS_UPDATE_PORMATION);
    EXPECT_EQ(server->stepsLeft(), 0u);
}

TEST_F(SquadPackets, PresetCopy) {
    ConnectNow();
    MakeSquad(13);
    for (int k = 0; k < 11; ++k) {
        S().formation_slots[k].player_seq = 1 + k;
        S().formation_slots[k].player_xy = 700 + k;
    }
    S().preset_key = 2;
    S().position_update_list = {{3, 4}, {12, 13}};
    CPacketsSquad::MakeAllListUPDATE_POSITION_PLAYER_SlotInfoKeyPos();
    for (int k = 0; k < 11; ++k) {
        EXPECT_EQ(S().formation_slots[k].preset_seq[2], 1 + k);
        EXPECT_EQ(S().formation_slots[k].preset_xy[2], 700 + k);
        EXPECT_EQ(S().formation_slots[k].preset_seq[0], 0);
    }
    // The two listed cards get their present group written into preset 2: 0 for the starter at
    // index 3, 1 for the bench card at index 12.
    EXPECT_EQ(team().squad[3].preset_group[2], 0);
    EXPECT_EQ(team().squad[12].preset_group[2], 1);
    EXPECT_EQ(S().position_update_list.size(), 2u) << "the list is not emptied";

    // Spot codes: 100 x truncated first, then y added: 25.5 -> 25, + 0.9 -> 25 (not 26).
    team().spot[0] = tagPoint{0.255f, 0.9f};
    // The argument is a squad index, so 1 reads spot 0. Adding y before truncating would give 25.5
    // + 0.9 = 26.4, hence 26.
    EXPECT_EQ(CPacketsSquad::SpotCode(1), 25);
    // The goalkeeper at index 0 and the first bench card at index 11 have no spot and get code 0.
    EXPECT_EQ(CPacketsSquad::SpotCode(0), 0);
    EXPECT_EQ(CPacketsSquad::SpotCode(11), 0);
}

}  // namespace
