// Monthly item, skill cost, crash report and manager packets: golden requests and scripted replies for each, and
// the manager table's bounds.
#include "PacketsStage.h"

#include "PacketsIds.h"
#include "PacketsManage.h"

namespace {

using ManagePackets = PacketsStage;

// The packet singleton, whose members these packets read and write.
CYvNet& S() {
    return *CYvNet::getInstance();
}

// The job time is written in 64 bits although the table keeps only the low 32, so a caller can
// pass a value that shows the cut.
Bytes Manager(int32_t seq, uint8_t main, int32_t costume, uint8_t status, uint8_t slot, int64_t job) {
    return Bytes().s32(seq).u8(main).s32(costume).u8(status).u8(slot).s64(job);
}

TEST_F(ManagePackets, EveryPacket) {
    ConnectNow();
    // Two lists, each behind its own count. An entry of the first starts with a level byte and a
    // second byte of 1, so reading both as one number would give 259 instead of 3 for the fourth
    // entry. The captain list writes its level as a plain 16-bit value.
    Bytes costs;
    costs.s32(10);
    for (int i = 0; i < 10; ++i) costs.u8(static_cast<uint8_t>(i)).u8(1).s32(100 * i).s32(i);
    costs.s32(5);
    for (int i = 0; i < 5; ++i) costs.u16(static_cast<uint16_t>(i)).s32(1000 * i).s32(2 * i);

    RunCases({
        {"crash report", API_JQ_CS_INFO_CRASH_CHECK_LOG, [this] { club().user_seq = 4242; }, Bytes().s32(4242), "",
         nullptr},
        {"monthly item", API_JQ_CS_INFO_MONTH_ITEM, nullptr, "",
         Bytes().u8(1).u8(2).s32(300).s32(50).raw(std::string("\x1E\x00", 2)).s32(8765),
         [] {
             EXPECT_EQ(S().month_item_check, 1);
             EXPECT_EQ(S().month_item_ev_check, 2);
             EXPECT_EQ(S().month_item_dia, 300);
             EXPECT_EQ(S().month_ev_item_dia, 50);
             // The two bytes 1E 00 are read low byte first, giving 30.
             EXPECT_EQ(S().month_limit_day, 30);
             EXPECT_EQ(S().month_item_seq, 8765);
         }},
        {"skill costs", API_JQ_CS_INFO_SKILL_LEVEL_UP_DATA,
         [] {
             S().skill_up_data.resize(3);
             // Seven entries are more than the five that arrive, so any left over would show in
             // the size.
             S().captain_skill_up_data.resize(7);
         },
         "", costs,
         [] {
             ASSERT_EQ(S().skill_up_data.size(), 10u) << "the request emptied the earlier lists";
             ASSERT_EQ(S().captain_skill_up_data.size(), 5u);
             EXPECT_EQ(S().skill_up_data[3].level, 3) << "bytes 03 01: the low one";
             EXPECT_EQ(S().skill_up_data[3].gp, 300);
             EXPECT_EQ(S().skill_up_data[3].lv_up_card, 3);
             EXPECT_EQ(S().captain_skill_up_data[4].gp, 4000);
             EXPECT_EQ(S().captain_skill_up_data[4].lv_up_card, 8);
         }},
        {"managers", API_JQ_CS_INFO_MANAGE, [] { S().manage_list[1].held = 1; }, "",
         Bytes().s32(2).raw(Manager(0, 0, 7, 1, 2, 0x100000009LL)).raw(Manager(2, 1, 0x105, 3, 4, 10)),
         [this] {
             EXPECT_EQ(S().manage_list[0].held, 1);
             EXPECT_EQ(S().manage_list[0].costume_dress, 7);
             EXPECT_EQ(S().manage_list[0].status, 1);
             EXPECT_EQ(S().manage_list[0].slot_seq, 2);
             EXPECT_EQ(S().manage_list[0].job_time, 9) << "low 32 bits";
             EXPECT_EQ(S().manage_list[1].held, 0) << "zeroed";
             EXPECT_EQ(S().manage_list[2].held, 1);
             // Only the second record has its main byte set, so its place, 2, becomes the club's
             // main manager. Its costume 0x105 is cut to the low byte, 5.
             EXPECT_EQ(club().main_manage_seq, 2);
             EXPECT_EQ(club().main_costume_dress, 5) << "the costume's low byte";
             EXPECT_EQ(S().manage_num, 2);
         }},
        {"manager costumes", API_JQ_CS_INFO_MANAGE_ITEM, [] { S().manage_list[2].costume_items[0] = 1; }, "",
         Bytes().s32(1).s32(2).s32(2).s32(1).s32(3),
         [] {
             const tagManageInfo& m = S().manage_list[2];
             EXPECT_EQ(m.costume_count, 2);
             // Costume numbers are used as positions: 1 and 3 mark those places. Unlike the
             // manager list, this reply does not clear earlier marks.
             EXPECT_EQ(m.costume_items[0], 1) << "an earlier mark stays";
             EXPECT_EQ(m.costume_items[1], 1);
             EXPECT_EQ(m.costume_items[2], 0);
             EXPECT_EQ(m.costume_items[3], 1);
         }},
    });
}

TEST_F(ManagePackets, ManagerTableBounds) {
    ConnectNow();
    // Managers and costumes outside the table's six places and eight costumes are read and dropped.
    club().main_manage_seq = 9;
    // Valid places run from 0 to 5. Manager 6 claims to be the main one but is dropped, so the old
    // value 9 falls back to 0. Manager 5 comes last to show that the dropped records were still
    // read in full.
    server->expect(API_JQ_CS_INFO_MANAGE)
        .reply(API_JQ_SC_INFO_MANAGE, 0,
               Bytes()
                   .s32(3)
                   .raw(Manager(6, 1, 1, 0, 0, 0))
                   .raw(Manager(-1, 0, 1, 0, 0, 0))
                   .raw(Manager(5, 0, 4, 0, 0, 0)));
    net->Send(API_JQ_CS_INFO_MANAGE);
    EXPECT_EQ(S().manage_list[5].held, 1);
    EXPECT_EQ(S().manage_list[5].costume_dress, 4);
    EXPECT_EQ(club().main_manage_seq, 0) << "no manager of the table is the main one";

    server->expect(API_JQ_CS_INFO_MANAGE_ITEM)
        .reply(API_JQ_SC_INFO_MANAGE_ITEM, 0, Bytes().s32(2).s32(7).s32(1).s32(0).s32(5).s32(3).s32(8).s32(-1).s32(7));
    net->Send(API_JQ_CS_INFO_MANAGE_ITEM);
    // The count stays as announced, 3, although costumes 8 and -1 fall outside the eight places
    // and only 7 is marked.
    EXPECT_EQ(S().manage_list[5].costume_count, 3);
    EXPECT_EQ(S().manage_list[5].costume_items[7], 1);
    for (const tagManageInfo& m : S().manage_list)
        EXPECT_EQ(m.costume_items[0], 0) << "manager 7 names no place of the table";
    EXPECT_EQ(target.events, (std::vector<std::string>{"recv:769", "recv:771"}));

    // A costume count far beyond the reply reads only the costumes present.
    server->expect(API_JQ_CS_INFO_MANAGE_ITEM)
        .reply(API_JQ_SC_INFO_MANAGE_ITEM, 0, Bytes().s32(1).s32(1).s32(1000000).s32(6));
    net->Send(API_JQ_CS_INFO_MANAGE_ITEM);
    // The count says 1000000 but only costume 6 follows, so the loop has to end with the body and
    // keep what it read.
    EXPECT_EQ(S().manage_list[1].costume_items[6], 1);
}

}  // namespace
