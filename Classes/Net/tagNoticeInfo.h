#pragma once
// One banner notice of the notice reply, held by value in CYvNet::notice_list.

#include <cstdint>

struct tagNoticeInfo {
    static constexpr int kUrlBytes = 100;   // wire width of each address
    static constexpr int kWireBytes = 208;  // one notice on the wire
    char img_url[kUrlBytes + 1];            // banner picture address; always NUL-terminated
    char link_url[kUrlBytes + 1];           // address opened by a touch on the banner
    int64_t reg_Time;                       // time stamp as the server sends it
};
