#pragma once
// The received item record that many replies carry: an item's new total count in one inventory tab.

#include <cstdint>

struct tagReceivedItem {
    static constexpr int kWireBytes = 15;
    int32_t db_seq;      // the server's row of the item
    uint8_t item_show;   // read, not kept
    uint8_t item_buy;    // read, not kept
    uint8_t item_kind;   // inventory tab 0..2
    int32_t item_seq;    // catalogue id
    int32_t item_count;  // the new total, not an increment
};
