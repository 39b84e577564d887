// The rows of these groups: one per request id, even ids, replies found by id + 1, none also in another table;
// and the bodies of the requests that carry none or one plain field.
#include "CPacketTable.h"
#include "Packets2Stage.h"
#include "PacketsTable.h"

using PacketRows = Packets2Stage;

// Checks the 68 rows (14 + 24 + 12 + 9 + 4 + 5) against the lookups and the other tables. A new
// packet means raising its group's number in the sum.
TEST_F(PacketRows, OneRowPerRequestAndNoneElsewhere) {
    std::size_t count = 0;
    const tagPacketsRow* rows = Packets2Host::Rows(count);
    ASSERT_EQ(count, 14u + 24u + 12u + 9u + 4u + 5u);  // groups 0x06, 0x07, 0x08, 0x0B, 0x0C, 0x0E
    for (std::size_t i = 0; i < count; ++i) {
        EXPECT_EQ(rows[i].id % 2, 0) << rows[i].name;
        if (i > 0) {
            // Strictly ascending ids also rule out duplicates, so no separate set is needed.
            EXPECT_LT(rows[i - 1].id, rows[i].id) << rows[i].name;
        }
        EXPECT_EQ(Packets2Host::FindRequest(rows[i].id), &rows[i]);
        EXPECT_EQ(Packets2Host::FindReply(static_cast<uint16_t>(rows[i].id + 1)), &rows[i]);
        EXPECT_NE(rows[i].parse, nullptr) << rows[i].name;
        EXPECT_EQ(CPacketTable::FindRequest(rows[i].id), nullptr) << "also in the singleton's table: " << rows[i].name;
        const tagPacketsRow* other = CPacketsTable::FindRequest(rows[i].id);
        // The shared table may know the id, but only through this very row. The addresses are
        // compared, so a copy with the same id would fail.
        EXPECT_TRUE(other == nullptr || other == &rows[i]) << "also in another group: " << rows[i].name;
    }
    EXPECT_EQ(Packets2Host::FindReply(API_JQ_CS_BUY_ITEM_REQUEST), nullptr) << "an even id is no reply";
    // 3793 is odd like a reply id but belongs to no row, so the reply has to be turned down.
    EXPECT_FALSE(Reply(1793 + 2000, ""));
}

TEST_F(PacketRows, EmptyBodies) {
    const uint16_t empty[] = {1536, 1542, 1544, 1548, 1552, 1558, 1560, 1562, 1792, 1804, 1810,
                              1814, 1816, 1822, 1826, 1836, 1844, 2050, 2054, 2056, 2066, 2068 + 2,
                              2076, 2078, 2816, 2828, 2830, 3072, 3584, 3588, 3592};
    // Build returns the body without its header, so a request with no fields gives an empty
    // string.
    for (uint16_t id : empty) EXPECT_EQ(Build(id), "") << id;
}

// Sets the fields a request reads, builds it and compares the bytes. Negative values show that
// signs survive in each width.
TEST_F(PacketRows, PlainRequestBodies) {
    struct Case {
        uint16_t id;
        void (*set)(Packets2Host&);
        std::string want;
    };
    // The first value has four different bytes, so a wrong byte order would show. In the last case
    // 80 letters go into a 64-byte field and 63 remain, leaving room for the end of the text.
    const Case cases[] = {
        {1794, [](Packets2Host& h) { h.item_seq = 0x01020304; }, Bytes().s32(0x01020304)},
        {1812, [](Packets2Host& h) { h.item_seq = 9; }, Bytes().s32(9)},
        {1824,
         [](Packets2Host& h) {
             h.item_seq = 9;
             h.item_kind = -2;
         },
         Bytes().s32(9).s8(-2)},
        {1828, [](Packets2Host& h) { h.item_seq = -1; }, Bytes().s32(-1)},
        {1818, [](Packets2Host& h) { h.item_seq = 100001; }, Bytes().s32(100001)},
        {2068, [](Packets2Host& h) { h.win_status = 1; }, Bytes().u8(1)},
        {2072, [](Packets2Host& h) { h.match_seq = 6; }, Bytes().s32(6)},
        {2052,
         [](Packets2Host& h) {
             h.year = 2024;
             h.month_count = -1;
         },
         Bytes().s32(2024).s16(-1)},
        {3590, [](Packets2Host& h) { h.RecvDay = -1; }, Bytes().s32(-1)},
        {1538, [](Packets2Host& h) { h.add_friend_name = std::string(80, 'n'); },
         Bytes().text(std::string(63, 'n'), 64)},
    };
    for (const Case& c : cases) {
        // Set right before building, because fields such as item_seq are shared by several cases
        // and would otherwise keep the previous value.
        c.set(*p2);
        EXPECT_EQ(Build(c.id), c.want) << c.id;
    }
}
