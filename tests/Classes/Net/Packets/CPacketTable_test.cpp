// The one packet table: one row per request id across every group, even request ids sorted, replies found by
// request id + 1, a parser for every reply that is read; and the bodies of the requests that carry none or one
// plain field, built through their rows.
#include <gtest/gtest.h>

#include <set>

#include "CPacketTable.h"
#include "NetPacketIds.h"
#include "PacketBodyStage.h"
#include "PacketsIds.h"

namespace {

TEST(PacketTable, OneRowPerRequestId) {
    std::size_t count = 0;
    const tagPacketRow* const* rows = CPacketTable::Rows(count);
    // Every request of groups 0x01 to 0x0E and 0x90: 9, 24, 2, 21, 4, 14, 24, 12, 6, 8, 9, 4, 2, 5, 2.
    ASSERT_EQ(count, 146u);
    std::set<uint16_t> ids;
    for (std::size_t i = 0; i < count; ++i) {
        const tagPacketRow* row = rows[i];
        SCOPED_TRACE(row->name);
        EXPECT_EQ(row->id % 2, 0) << "request ids are even";
        EXPECT_TRUE(ids.insert(row->id).second) << "id " << row->id << " has two rows";
        if (i > 0) {
            EXPECT_LT(rows[i - 1]->id, row->id) << "sorted by request id";
        }
        EXPECT_EQ(CPacketTable::FindRequest(row->id), row);
        EXPECT_EQ(CPacketTable::FindReply(static_cast<uint16_t>(row->id + 1)), row);
        EXPECT_EQ(CPacketTable::FindReply(row->id), nullptr) << "an even id is no reply";
        if (row->id != API_JQ_CS_PING) {
            EXPECT_NE(row->parse, nullptr) << "every reply but the ping's is read";
        }
    }
    EXPECT_EQ(CPacketTable::FindRequest(1), nullptr);
    EXPECT_EQ(CPacketTable::FindReply(1793 + 2000), nullptr);
}

TEST(PacketTable, EveryPacketHasItsRow) {
    // Ids of the account, user, club, mail, mission, manager, squad, growth, training, challenge, friend, shop,
    // purchase, item, rank-league, ranking, chance-card, market, legend-match, TOTO, free-draw and elite-cup
    // packets, and the keep-alive; each has a row.
    const uint16_t requests[] = {
        256,  258,  260,  262,  264,  266,  268,  270,  272,  512,  514,  516,  518,  520,  530,   536,   568,
        522,  524,  538,  540,  542,  548,  526,  534,  558,  560,  562,  564,  546,  556,  566,   544,   768,
        770,  1024, 1026, 1028, 1030, 1042, 1046, 1048, 1050, 1052, 1054, 1056, 1064, 1040, 1060,  1062,  1066,
        2310, 2312, 2314, 1032, 1034, 1036, 1038, 1058, 1280, 1282, 1284, 1286, 2560, 2562, 2564,  2566,  2568,
        2570, 2572, 2574, 3328, 3330, 2304, 2306, 2308, 1536, 1542, 1544, 1548, 1552, 1558, 1560,  1562,  1792,
        1794, 1804, 1810, 1812, 1814, 1816, 1818, 1822, 1824, 1826, 1828, 1836, 1844, 2050, 2052,  2054,  2056,
        2066, 2068, 2070, 2072, 2076, 2078, 2816, 2828, 2830, 3072, 3584, 3588, 3590, 3592, 36864, 36870,
    };
    for (uint16_t id : requests) EXPECT_NE(CPacketTable::FindRequest(id), nullptr) << id;
}

using PacketTableBodies = PacketBodyStage;

TEST_F(PacketTableBodies, EmptyBodies) {
    const uint16_t empty[] = {1536, 1542, 1544, 1548, 1552, 1558, 1560, 1562, 1792, 1804, 1810,
                              1814, 1816, 1822, 1826, 1836, 1844, 2050, 2054, 2056, 2066, 2068 + 2,
                              2076, 2078, 2816, 2828, 2830, 3072, 3584, 3588, 3592};
    for (uint16_t id : empty) EXPECT_EQ(Build(id), "") << id;
}

TEST_F(PacketTableBodies, PlainRequestBodies) {
    struct Case {
        uint16_t id;
        void (*set)(CYvNet&);
        std::string want;
    };
    const Case cases[] = {
        {1794, [](CYvNet& h) { h.item_seq = 0x01020304; }, Bytes().s32(0x01020304)},
        {1812, [](CYvNet& h) { h.item_seq = 9; }, Bytes().s32(9)},
        {1824,
         [](CYvNet& h) {
             h.item_seq = 9;
             h.item_kind = -2;
         },
         Bytes().s32(9).s8(-2)},
        {1828, [](CYvNet& h) { h.item_seq = -1; }, Bytes().s32(-1)},
        {1818, [](CYvNet& h) { h.item_seq = 100001; }, Bytes().s32(100001)},
        {2068, [](CYvNet& h) { h.win_status = 1; }, Bytes().u8(1)},
        {2072, [](CYvNet& h) { h.match_seq = 6; }, Bytes().s32(6)},
        {2052,
         [](CYvNet& h) {
             h.year = 2024;
             h.month_count = -1;
         },
         Bytes().s32(2024).s16(-1)},
        {3590, [](CYvNet& h) { h.RecvDay = -1; }, Bytes().s32(-1)},
        {1538, [](CYvNet& h) { h.add_friend_name = std::string(80, 'n'); }, Bytes().text(std::string(63, 'n'), 64)},
    };
    for (const Case& c : cases) {
        c.set(*net);
        EXPECT_EQ(Build(c.id), c.want) << c.id;
    }
}

}  // namespace
