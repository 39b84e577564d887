// The free-function packet table: one row per request id across every group and the packet singleton's own
// table, even request ids, replies found by request id + 1, and a builder or parser for each of this set's ids.
#include <gtest/gtest.h>

#include <set>

#include "CPacketTable.h"
#include "PacketsIds.h"
#include "PacketsTable.h"

namespace {

TEST(PacketsTable, OneRowPerRequestId) {
    std::size_t count = 0;
    const tagPacketsRow* const* rows = CPacketsTable::Rows(count);
    ASSERT_GT(count, 0u);
    std::set<uint16_t> ids;
    for (std::size_t i = 0; i < count; ++i) {
        const tagPacketsRow* row = rows[i];
        SCOPED_TRACE(row->name);
        EXPECT_EQ(row->id % 2, 0) << "request ids are even";
        EXPECT_TRUE(ids.insert(row->id).second) << "id " << row->id << " has two rows";
        EXPECT_EQ(CPacketTable::FindRequest(row->id), nullptr) << "id " << row->id << " is in both tables";
        EXPECT_EQ(CPacketsTable::FindRequest(row->id), row);
        EXPECT_EQ(CPacketsTable::FindReply(static_cast<uint16_t>(row->id + 1)), row);
        EXPECT_EQ(CPacketsTable::FindReply(row->id), nullptr) << "an even id is no reply";
    }
}

TEST(PacketsTable, EveryPacketOfThisSetHasItsRow) {
    // Ids of the user, club, mail, mission, manager, squad, growth, training, challenge, market, free-draw and
    // chance-card packets; each has a row with a parser (and a builder unless its body is empty).
    const uint16_t requests[] = {
        512,  514,  516,  518,  520,  530,  536,  568,  522,  524,  538,  540,  542,  548,  526,  534,  558,
        560,  562,  564,  546,  556,  566,  768,  770,  1024, 1026, 1028, 1030, 1042, 1046, 1048, 1050, 1052,
        1054, 1056, 1064, 1040, 1060, 1062, 1066, 2310, 2312, 2314, 1032, 1034, 1036, 1038, 1058, 1280, 1282,
        1284, 1286, 2560, 2562, 2564, 2566, 2568, 2570, 2572, 2574, 3328, 3330, 2304, 2306, 2308,
    };
    for (uint16_t id : requests) {
        const tagPacketsRow* row = CPacketsTable::FindRequest(id);
        ASSERT_NE(row, nullptr) << id;
        EXPECT_NE(row->parse, nullptr) << id;
    }
    EXPECT_EQ(CPacketsTable::FindRequest(API_JQ_CS_GET_USER_UIN), nullptr) << "the session check is the singleton's";
}

}  // namespace
