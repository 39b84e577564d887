#pragma once
// Products of the server's shop lists. Names, pictures and texts come from the local product tables by item_seq;
// a list record carries only what the server decides for the user. Records start zeroed.

#include <cstdint>

// One product of the item, legend-point, VIP or ticket shop.
struct tagShopItem {
    int32_t item_seq = 0;                // product number, sent back by the buy requests
    int32_t item_id = 0;                 // what the product delivers (item or card id)
    int32_t item_count = 0;              // how many it delivers
    int8_t pay_kind = 0;                 // 0 diamonds, 1 GP, 2 and above real money
    int32_t item_price = 0;              // in the product's currency
    int32_t item_level_limit = 0;        // club level needed
    int32_t item_restriction_count = 0;  // times the user has bought it
    int8_t item_tag = 0;                 // label byte of the product card
};

// One product of the contract shop, priced in the four contract kinds.
struct tagContShopItem {
    int32_t item_seq = 0;
    int32_t item_id = 0;
    int32_t item_count = 0;
    int32_t contract_item_count_1 = 0;   // low contracts
    int32_t contract_item_count_2 = 0;   // middle
    int32_t contract_item_count_3 = 0;   // high
    int32_t contract_item_count_4 = 0;   // special
    int32_t limit_indem_item_count = 0;  // purchase-limit count as the server keeps it
    int8_t item_tag = -1;                // the contract list carries no tag
    int64_t left_item_time = 0;          // as received
};

// One limited VIP item.
struct tagVItem {
    int32_t vip_limit_item_id = 0;
    int32_t left_buy_item = 0;   // purchases left
    int32_t limit_buy_item = 0;  // the limit
};
