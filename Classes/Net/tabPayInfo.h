#pragma once
// One delivered real-money purchase as the purchase-result reply reports it.

#include <cstdint>

struct tabPayInfo {
    int32_t Buy_Seq = 0;          // the purchase number
    int32_t Succes = 0;           // delivery state, not 0 for kept records; 1 a diamond purchase
    int32_t iItem_Id = 0;         // product number (item_seq) delivered
    int8_t chDouble_status = 0;   // double-chance bonus state
    int8_t Friend_status = 0;     // gift state
    char chFriend_name[65] = {};  // club of the friend who got a gift (64 on the wire), terminated
};
