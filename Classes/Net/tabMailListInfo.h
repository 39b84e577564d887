#pragma once
// One mail of the mailbox: a notice (a title and a text) or a gift (an attachment from a sender). Zero-filled
// before a reply fills it; the fields its post kind does not carry stay 0.

#include <cstdint>

struct tabMailListInfo {
    int32_t db_seq;             // the server's number of the mail; sent back to open it
    int8_t kind;                // kind of a gift mail (picks the popup's icon); 0 for notices
    char friend_team_name[64];  // club name of a gift's sender
    int32_t item_seq;           // type of a gift's attachment (4 = a player card)
    int32_t item_id;
    int32_t item_amount;
    int32_t mail_id;
    int32_t leftday;   // days until the mail expires; 0 for notices
    int8_t post_kind;  // 0 notice, 1 gift; other values carry nothing
    int32_t status;    // state of a notice; 1 once opened
    char title[100];
    char contents[500];
};
