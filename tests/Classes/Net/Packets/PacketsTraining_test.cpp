// Team-work training packets: start, finish at once, collect, cancel and restore, on the server clock; and the
// seconds left of the block on teamwork.
#include "PacketsStage.h"

#include "PacketsClub.h"
#include "PacketsIds.h"
#include "PacketsTraining.h"

namespace {

using TrainingPackets = PacketsStage;

TEST_F(TrainingPackets, EveryPacket) {
    ConnectNow();
    // The end times below are reckoned from the server clock, which the login sets and the reset
    // before each row leaves alone. Exact equality works because the clock moves with the driver,
    // not with real time.
    Login();
    const int64_t nowMs = static_cast<int64_t>(kServerSeconds) * 1000;
    RunCases({
        {"start", API_JQ_CS_TEAM_WORK_TRAINING_START, [] { CYvNet::getInstance()->team_work_slot = 1; }, Bytes().u8(1),
         "",
         [&] {
             EXPECT_EQ(club().training_active, 1);
             EXPECT_EQ(club().training_kind, 1);
             // The end time is kept in milliseconds: slot 1 lasts 1800 seconds from now.
             EXPECT_EQ(club().training_end, nowMs + 1800 * 1000);
         }},
        {"finish now", API_JQ_CS_TEAM_WORK_NOW_END,
         [this] {
             club().SetTeamworkInfo(0, 300);
             club().Dia = 90;
         },
         "", Bytes().s32(300).s16(20).s32(40).u8(1),
         [this] {
             // 300 does not fit the one-byte field: 300 - 256 = 44. The 40 after it is the new Dia
             // balance, not a cost, so 90 becomes 40.
             EXPECT_EQ(team().team_work, 44) << "the low byte of 300";
             EXPECT_EQ(club().Dia, 40);
             EXPECT_EQ(club().training_end, 0);
             EXPECT_EQ(club().training_active, 1) << "finished, waiting to be collected";
             EXPECT_TRUE(club().GetTrainingFinish());
             EXPECT_TRUE(net->daily_mission_flg);
         }},
        {"collect", API_JQ_CS_TEAM_WORK_TRAINING_END, [this] { club().SetTeamworkInfo(2, 0); }, "",
         Bytes().s32(120).s16(5).u8(1).u8(0),
         [this] {
             // The reply says 120, which fits a byte, yet 100 is stored, so this value is not
             // simply cut to its low byte.
             EXPECT_EQ(team().team_work, 100);
             EXPECT_EQ(club().training_active, 0);
             EXPECT_EQ(club().training_end, 0);
             EXPECT_TRUE(net->mission_flg);
             EXPECT_FALSE(net->daily_mission_flg);
         }},
        {"cancel", API_JQ_CS_TEAM_WORK_CANCLE, [this] { club().SetTeamworkInfo(2, 7200); }, "", "",
         [this] {
             EXPECT_EQ(club().training_active, 0);
             EXPECT_EQ(club().training_end, 0);
         }},
        {"restore", API_JQ_CS_INFO_TEAM_WORK_TRAINING, nullptr, "", Bytes().s8(2).u64(65),
         [&] {
             EXPECT_EQ(club().training_kind, 2);
             // The wire carries the seconds left, not an end time, so 65 becomes now + 65000 ms.
             EXPECT_EQ(club().training_end, nowMs + 65000);
             EXPECT_EQ(club().GetTeamworkLeftTime(), 65);
         }},
    });

    // Slot 3 does not exist: a training of length 0.
    CYvNet::getInstance()->team_work_slot = 3;
    server->expect(API_JQ_CS_TEAM_WORK_TRAINING_START).body(Bytes().u8(3)).reply(API_JQ_SC_TEAM_WORK_TRAINING_START, 0);
    net->Send(API_JQ_CS_TEAM_WORK_TRAINING_START);
    EXPECT_EQ(club().training_end, nowMs);

    // A failed collect leaves the timer.
    club().SetTeamworkInfo(1, 30);
    server->expect(API_JQ_CS_TEAM_WORK_TRAINING_END).reply(API_JQ_SC_TEAM_WORK_TRAINING_END, -21);
    net->Send(API_JQ_CS_TEAM_WORK_TRAINING_END);
    // SetTeamworkInfo set the end 30 seconds ahead. The error result must not clear it, or a
    // training that was not collected would be lost on the client.
    EXPECT_EQ(club().training_end, nowMs + 30000);
}

TEST_F(TrainingPackets, BlockTime) {
    ConnectNow();
    // A reference into the singleton, so each assignment changes what the next call reads. Unlike
    // training_end, this value is in seconds.
    int64_t& end = CYvNet::getInstance()->left_team_work_item_time;
    end = 500;
    EXPECT_EQ(CPacketsTraining::GetBlockTimeTeamwork(*net), 500) << "no clock yet: the value as it stands";
    end = -1;
    // A negative value is raised to 0, with or without a clock.
    EXPECT_EQ(CPacketsTraining::GetBlockTimeTeamwork(*net), 0);

    Login();
    // From the login on, the field is read as an end time and the result is end minus now, not
    // below 0: one second ahead gives 1, one second past gives 0.
    end = static_cast<int64_t>(kServerSeconds);
    EXPECT_EQ(CPacketsTraining::GetBlockTimeTeamwork(*net), 0) << "ends now";
    end = static_cast<int64_t>(kServerSeconds) + 1;
    EXPECT_EQ(CPacketsTraining::GetBlockTimeTeamwork(*net), 1);
    end = static_cast<int64_t>(kServerSeconds) - 1;
    EXPECT_EQ(CPacketsTraining::GetBlockTimeTeamwork(*net), 0);

    end = static_cast<int64_t>(kServerSeconds) + 90;
    d->seconds(30);
    EXPECT_EQ(CPacketsTraining::GetBlockTimeTeamwork(), 60) << "the clock runs on";
}

}  // namespace
