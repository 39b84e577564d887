// The TOTO ticket shop's rules without the screen: rows by product count, the card places and the price's place,
// the ticket mark filled in, and a delivery merged into the inventory list.

#include <gtest/gtest.h>

#include <vector>

#include "CTOTOShopRules.h"
#include "tagInvenItem.h"

namespace {

TEST(TOTOShopRules, RowsPlacesAndPrices) {
    struct Row {
        int products;
        int rows;
    };
    for (const Row& r : {Row{0, 1}, Row{1, 1}, Row{4, 1}, Row{5, 2}, Row{8, 2}, Row{9, 3}, Row{12, 3}, Row{13, 4}})
        EXPECT_EQ(totoshop::RowsOf(r.products), r.rows) << r.products;
    // Row 0 is the top band; columns 118 apart from 44.
    EXPECT_EQ(totoshop::CardPosition(0, 0, 3), (stage::Point{44, 405}));
    EXPECT_EQ(totoshop::CardPosition(3, 2, 3), (stage::Point{398, 5}));
    EXPECT_FLOAT_EQ(totoshop::PriceX(999999), 65);
    EXPECT_FLOAT_EQ(totoshop::PriceX(1000000), 72);
    EXPECT_EQ(totoshop::FillMark("You need #[] tickets, #[]", "12"), "You need 12 tickets, #[]");
}

TEST(TOTOShopRules, MergeAddsToEveryMatchOrAppends) {
    std::vector<tagInvenItem> list = {{1, 500, 2}, {2, 600, 1}, {3, 500, 4}};
    totoshop::MergeInto(list, 77, 500, 3);
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].item_count, 5);
    EXPECT_EQ(list[2].item_count, 7);
    totoshop::MergeInto(list, 77, 700, 2);
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(list[3].db_seq, 77);
    EXPECT_EQ(list[3].item_seq, 700);
    EXPECT_EQ(list[3].item_count, 2);
}

}  // namespace
