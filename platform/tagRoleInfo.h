#pragma once
// The player's role as the platform SDK's role reports take it: five texts in this order.

#include <string>

struct tagRoleInfo {
    std::string user_id;  // user_seq in decimal
    std::string club_name;
    std::string zone_id;  // current zone id in decimal, empty with no zone
    std::string zone_name;
    std::string user_level;  // Level in decimal
};
