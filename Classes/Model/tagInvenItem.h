#pragma once
// One inventory entry. The manager keeps three lists of them, one per inventory tab (the item kind of the
// server's item records).

#include <cstdint>

struct tagInvenItem {
    int32_t db_seq;    // the server's row of the item
    int32_t item_seq;  // item code
    int32_t item_count;
};

// The inventory tabs, the index of CClubInfoManager::inventory.
enum eInvenTab {
    INVEN_TAB_PACKS = 0,      // card packs and the prizes that open into cards
    INVEN_TAB_EQUIPMENT = 1,  // the position items (boots and the like) a line wears
    INVEN_TAB_OTHER = 2,      // every other item: condition, skill, team-work block, boosts, level-up cards
    INVEN_TAB_COUNT = 3,
};
