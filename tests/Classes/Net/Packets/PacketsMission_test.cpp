// Mission and attendance packets: golden requests and scripted replies for each, the "MS_%d" markers and the
// toasts they decide, every kind of the mission reward table, and the check-in gift.
#include "PacketsStage.h"

#include "PacketsIds.h"
#include "CMissionToastRole.h"
#include "PacketsMission.h"
#include "PacketsReward.h"
#include "stage/Settings.h"

namespace {

// One recorded announcement. The equality operator is what lets the tests compare whole vectors,
// and so check the number and order of toasts as well as their contents.
struct Toast {
    bool cleared;
    int id;
    bool daily;
    bool operator==(const Toast& o) const { return cleared == o.cleared && id == o.id && daily == o.daily; }
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Toast.
// Flags print as digits: a cleared ordinary mission 3002 shows as {1,3002,0}.
void PrintTo(const Toast& t, std::ostream* os) {
    *os << "{" << t.cleared << "," << t.id << "," << t.daily << "}";
}

class MissionPackets : public PacketsStage {
protected:
    // The banner goes in after the stage has been set up, so it takes over from whatever role is
    // installed at that point and remembers it.
    void SetUp() override {
        PacketsStage::SetUp();
        banner = std::make_unique<Banner>(toasts);
    }
    // Runs in the reverse order of SetUp: the earlier role is put back first, while the stage
    // still exists.
    void TearDown() override {
        banner.reset();
        PacketsStage::TearDown();
    }
    // The mission notice popup's queue, recorded, over the wired one for one test.
    struct Banner : CMissionToastRole {
        // The member initialiser reads the installed role before the body installs this one.
        // Asking for it after Install would save the banner itself, and the destructor would then
        // leave a dangling pointer installed.
        explicit Banner(std::vector<Toast>& into) : toasts(into), before(Installed()) { Install(this); }
        ~Banner() override { Install(before); }
        void Announce(bool cleared, int missionId, bool daily) override {
            toasts.push_back({cleared, missionId, daily});
        }
        // Refers to the vector of the fixture, which is declared ahead of the banner and therefore
        // outlives it. The saved role below is only put back, not owned.
        std::vector<Toast>& toasts;
        CMissionToastRole* before;
    };
    std::vector<Toast> toasts;
    std::unique_ptr<Banner> banner;
};

// The packet singleton, whose members these packets read and write.
CYvNet& S() {
    return *CYvNet::getInstance();
}

stage::Settings& Store() {
    return stage::Settings::shared();
}

TEST_F(MissionPackets, EveryPacket) {
    ConnectNow();
    RunCases({
        {"mission reward", API_JQ_CS_END_MISSION_INDEMN_ITEM,
         [this] {
             S().success_mission_id = 3005;
             club().Dia = 100;
             club().ticket = 2;
         },
         Bytes().s32(3005), Bytes().u8(2).u8(0).s32(500).u8(8).s32(7),
         [this] {
             EXPECT_EQ(club().Dia, 500);
             // Rewards state the new balance, and the change is the difference: Dia 100 to 500
             // gives 400, and tickets 2 to 7 give 5. The leading byte 2 in the reply is the number
             // of rewards.
             EXPECT_EQ(CPacketsReward::change().Dia, 400);
             EXPECT_EQ(club().ticket, 7);
             EXPECT_EQ(CPacketsReward::change().ticket, 5);
         }},
        {"missions", API_JQ_CS_INFO_MISSION,
         [this] {
             S().mission_list.resize(4);
             toasts.clear();
         },
         "", Bytes().s32(2).s8(0).s32(3001).s32(5).s8(1).s32(3002).s32(1),
         [this] {
             ASSERT_EQ(S().mission_list.size(), 2u);
             EXPECT_EQ(S().mission_list[1].mission_clear_status, 1);
             EXPECT_EQ(S().mission_list[1].mission_id, 3002);
             EXPECT_EQ(S().mission_list[0].mission_count, 5);
             // Toasts follow the order of the list. Status 0 announces 3001 as open and status 1
             // announces 3002 as cleared; both depend on no marker having been stored for these
             // ids that would silence them.
             EXPECT_EQ(toasts, (std::vector<Toast>{{false, 3001, false}, {true, 3002, false}}));
         }},
        {"attendance", API_JQ_CS_INFO_ATTEND_V2, nullptr, "",
         Bytes().u8(1).u16(0xFFFF).s32(2).s8(1).s32(302000).s32(2).s8(4).s32(100101).s32(1),
         [] {
             EXPECT_EQ(S().today_attend_status, 1);
             // Sent as 0xFFFF to show the count is taken as unsigned 16 bits; read as signed it
             // would be -1.
             EXPECT_EQ(S().month_attend_count, 65535);
             ASSERT_EQ(S().attend_item_list.size(), 2u);
             EXPECT_EQ(S().attend_item_list[1].attendance_indemn_item_type, 4);
             EXPECT_EQ(S().attend_item_list[1].attendance_indemn_item_seq, 100101);
             EXPECT_EQ(S().attend_item_list[1].attendance_indemn_item_num, 1);
         }},
        {"check-in", API_JQ_CS_ATTEND_CHECK_V2, [this] { club().Dia = 100; }, "",
         Bytes().s32(150).s32(2000).s32(8).u8(0).u8(1),
         [this] {
             EXPECT_EQ(club().Dia, 150);
             EXPECT_EQ(CPacketsReward::change().Dia, 50);
             EXPECT_EQ(club().game_point, 2000);
             EXPECT_EQ(club().ball_all, 8);
             EXPECT_EQ(CPacketsReward::change().ball_all, 0) << "the ball change is left";
             EXPECT_TRUE(net->mission_flg);
         }},
        {"daily missions", API_JQ_CS_INFO_DAILY_MISSION,
         [this] {
             // Raised beforehand so that the check below proves the daily list reply lowers it.
             net->daily_mission_flg = true;
             toasts.clear();
         },
         "", Bytes().s32(1).s8(1).s32(4001).s32(1),
         [this] {
             EXPECT_FALSE(net->daily_mission_flg);
             EXPECT_EQ(toasts, (std::vector<Toast>{{true, 4001, true}}));
         }},
        {"daily mission reward", API_JQ_CS_END_DAILY_MISSION_INDEMN_ITEM, [] { S().success_mission_id = 4001; },
         Bytes().s32(4001), Bytes().u8(1).u8(1).s32(900), [this] { EXPECT_EQ(club().game_point, 900); }},
    });
}

// Each row sets a marker, sends a one-mission list and checks the marker and toasts left behind. A
// clear is announced when the marker is absent or 2, and moves it to 3. An ordinary mission that
// is not cleared is announced only without a marker, which becomes 1. A daily one that is open
// again goes from 3 to 2 without a toast.
TEST_F(MissionPackets, Markers) {
    ConnectNow();
    struct Row {
        const char* name;
        bool daily;
        int8_t status;
        int markerBefore;  // -1: absent
        int wantMarker;
        std::vector<Toast> wantToasts;
    };
    const Row rows[] = {
        {"cleared, marker 2", false, 1, 2, 3, {{true, 7, false}}},
        {"cleared, marker absent", false, 1, -1, 3, {{true, 7, false}}},
        {"cleared, marker 3", false, 1, 3, 3, {}},
        {"cleared, marker 4", false, 1, 4, 4, {}},
        {"open, no marker", false, 0, -1, 1, {{false, 7, false}}},
        {"open, marker 1", false, 0, 1, 1, {}},
        {"open, marker 2", false, 0, 2, 2, {}},
        {"other status, no marker", false, 5, -1, 1, {{false, 7, false}}},
        {"daily open again", true, 0, 3, 2, {}},
        {"daily cleared, marker 2", true, 1, 2, 3, {{true, 7, true}}},
        {"daily cleared, marker 3", true, 1, 3, 3, {}},
        {"daily other status", true, 2, 3, 3, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        toasts.clear();
        // All rows share mission 7, so the marker has to go first: the 3 left by the opening row
        // would otherwise silence the second one, which expects an absent marker.
        Store().remove("MS_7");
        if (row.markerBefore >= 0) Store().setInt("MS_7", row.markerBefore);
        const uint16_t request = row.daily ? API_JQ_CS_INFO_DAILY_MISSION : API_JQ_CS_INFO_MISSION;
        // The reply id is the request id plus one. The sum is an int in C++, hence the cast back
        // to 16 bits.
        server->expect(request).reply(static_cast<uint16_t>(request + 1), 0,
                                      Bytes().s32(1).s8(row.status).s32(7).s32(0));
        net->Send(request);
        // The default of -1 makes an absent marker differ from each expected value, so a marker
        // that was not written fails the row.
        EXPECT_EQ(Store().getInt("MS_7", -1), row.wantMarker);
        EXPECT_EQ(toasts, row.wantToasts);
    }

    // A daily mission opens again and is cleared again: the clear is announced a second time.
    toasts.clear();
    Store().setInt("MS_8", 3);
    // Two replies are queued for the same request. The first, with status 0, turns marker 3 into
    // 2; the second, with status 1, finds the 2 and announces the clear. Without that step down
    // the second clear would stay silent.
    server->expect(API_JQ_CS_INFO_DAILY_MISSION)
        .reply(API_JQ_SC_INFO_DAILY_MISSION, 0, Bytes().s32(1).s8(0).s32(8).s32(0));
    server->expect(API_JQ_CS_INFO_DAILY_MISSION)
        .reply(API_JQ_SC_INFO_DAILY_MISSION, 0, Bytes().s32(1).s8(1).s32(8).s32(0));
    net->Send(API_JQ_CS_INFO_DAILY_MISSION);
    net->Send(API_JQ_CS_INFO_DAILY_MISSION);
    EXPECT_EQ(toasts, (std::vector<Toast>{{true, 8, true}}));

    // The markers are on the settings file once the list is read, an empty list too.
    S().mission_list.resize(3);
    server->expect(API_JQ_CS_INFO_MISSION).reply(API_JQ_SC_INFO_MISSION, 0, Bytes().s32(0));
    net->Send(API_JQ_CS_INFO_MISSION);
    EXPECT_TRUE(S().mission_list.empty());
    EXPECT_EQ(target.events.back(), "recv:535");
    // Rereads the store, so the 3 below must have been saved and not just held in memory. It was
    // set by the second daily reply above.
    Store().reload();
    EXPECT_EQ(Store().getInt("MS_8"), 3);
}

TEST_F(MissionPackets, EveryMissionRewardKind) {
    ConnectNow();
    // The fields hold only the bytes after the kind byte, because the loop writes the kind itself.
    // The check runs after the whole reply has been read.
    struct Row {
        int kind;
        std::string fields;
        std::function<void()> verify;
    };
    const std::vector<Row> rows = {
        {0, Bytes().s32(70), [this] { EXPECT_EQ(CPacketsReward::change().Dia, 60); }},
        {1, Bytes().s32(80), [this] { EXPECT_EQ(CPacketsReward::change().game_point, 60); }},
        {2, Bytes().s32(9), [this] { EXPECT_EQ(CPacketsReward::change().ball_all, 6); }},
        {3, CardRecord(81, 100103, 5003, 2, 1, 4, 0x105),
         [this] {
             ASSERT_EQ(net->received_cards.size(), 1u) << "kind 3 of a mission is a card";
             const tagPlayerInfo& c = net->received_cards[0];
             EXPECT_EQ(c.player_seq, 81u);
             EXPECT_EQ(c.player_potenial, 5);
             EXPECT_EQ(c.player_condition, 4);
             EXPECT_EQ(c.player_first_skill, -1);
             // This card has skill level 1 and preset group 2, where a bought market card keeps
             // zeros in both.
             EXPECT_EQ(c.player_first_skill_lv, 1);
             EXPECT_EQ(c.preset_group[0], 2);
             EXPECT_EQ(net->player_id_count.at(5003), 1);
             EXPECT_TRUE(club().inventory[0].empty());
         }},
        {4, ItemRecord(91, 0, 301000, 3),
         [this] {
             ASSERT_EQ(club().inventory[0].size(), 1u) << "kind 4 of a mission is an item";
             EXPECT_EQ(club().inventory[0][0].item_count, 3);
         }},
        {8, Bytes().s32(12), [this] { EXPECT_EQ(club().ticket, 12); }},
    };
    // Ties the rows to the size of the reward table, so a kind added there without a row here
    // stops the test.
    ASSERT_EQ(CPacketsMission::kMissionRewardCount, rows.size()) << "every kind of the table has a row";
    for (const Row& row : rows) {
        SCOPED_TRACE("kind " + std::to_string(row.kind));
        // Reset comes before the balances are set, so each row starts from Dia 10, points 20 and
        // balls 3. The expected changes depend on these: 70 - 10, 80 - 20 and 9 - 3.
        ResetState();
        club().Dia = 10;
        club().game_point = 20;
        club().ball_all = 3;
        // The entry, then one of kind 5, which carries no fields, then a last one on another balance.
        const uint8_t last = row.kind == 0 ? 1 : 0;
        // The count of 3 includes the empty kind 5. The last entry avoids the balance under test:
        // for kind 0 it is points, since a second Dia entry would overwrite the 70 with 1234
        // before the row is checked.
        server->expect(API_JQ_CS_END_MISSION_INDEMN_ITEM)
            .reply(API_JQ_SC_END_MISSION_INDEMN_ITEM, 0,
                   Bytes().u8(3).u8(static_cast<uint8_t>(row.kind)).raw(row.fields).u8(5).u8(last).s32(1234));
        net->Send(API_JQ_CS_END_MISSION_INDEMN_ITEM);
        row.verify();
        EXPECT_EQ(last == 0 ? club().Dia : club().game_point, 1234)
            << "kind 5 carries nothing; the next byte is the next kind";
    }
}

// The kind numbers here are not those of the mission reward table: a card is 1 and an item 2,
// against 3 and 4 there.
TEST_F(MissionPackets, CheckInGiftKinds) {
    ConnectNow();
    struct Row {
        const char* name;
        uint8_t kind;
        std::string reward;
        std::size_t wantCards, wantItems;
    };
    const Row rows[] = {
        {"nothing further", 0, "", 0, 0},
        {"a card", 1, CardRecord(5, 100104, 5004), 1, 0},
        {"an item", 2, ItemRecord(6, 2, 307000, 2), 0, 1},
        {"another kind carries nothing", 9, "", 0, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ResetState();
        // Three balances come first, then the kind, its record if it has one, and the mission
        // flag. For kind 9 the flag follows at once, so a reader that took any bytes for an
        // unknown kind would miss it.
        server->expect(API_JQ_CS_ATTEND_CHECK_V2)
            .reply(API_JQ_SC_ATTEND_CHECK_V2, 0, Bytes().s32(1).s32(2).s32(3).u8(row.kind).raw(row.reward).u8(1));
        net->Send(API_JQ_CS_ATTEND_CHECK_V2);
        EXPECT_EQ(net->received_cards.size(), row.wantCards);
        // The inventory looked at is number 2 because the item row passes 2 as the second value of
        // its record.
        EXPECT_EQ(club().inventory[2].size(), row.wantItems);
        EXPECT_TRUE(net->mission_flg) << "the flag right after the reward";
    }
}

TEST_F(MissionPackets, RefusedClaimChangesNothing) {
    ConnectNow();
    club().Dia = 40;
    Store().remove("MS_9");
    server->expect(API_JQ_CS_END_MISSION_INDEMN_ITEM).reply(API_JQ_SC_END_MISSION_INDEMN_ITEM, -20);
    server->expect(API_JQ_CS_INFO_MISSION).reply(API_JQ_SC_INFO_MISSION, -20);
    net->Send(API_JQ_CS_END_MISSION_INDEMN_ITEM);
    net->Send(API_JQ_CS_INFO_MISSION);
    EXPECT_EQ(club().Dia, 40);
    // A refused list must not leave a marker, or a later successful list could find a mission
    // already announced.
    EXPECT_FALSE(Store().has("MS_9"));
    EXPECT_TRUE(toasts.empty());
    // Each refusal is reported under the id of the reply, 527 and 535, together with its code.
    EXPECT_EQ(target.events, (std::vector<std::string>{"error:527:-20", "error:535:-20"}));
}

}  // namespace
