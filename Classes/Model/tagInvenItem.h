#pragma once
// One inventory entry. The manager keeps three lists of them, one per inventory tab.

#include <cstdint>

struct tagInvenItem {
    int32_t db_seq;    // the server's row of the item
    int32_t item_seq;  // item code
    int32_t item_count;
};
