#pragma once
// Group 0x02, mail and coupons: the mailbox, opening one mail and taking what a gift carries, coupon codes and
// the answer to the review request. The mailbox and the mail being opened are held here beside the coupon text.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "PacketsReward.h"
#include "tabMailListInfo.h"

class CPacketReader;
class CPacketWriter;
class CYvNet;

class CPacketsMail {
public:
    static constexpr int kCouponWidth = 64;   // coupon_id, NUL included
    static constexpr int kNoticeBytes = 608;  // a notice mail after its post kind
    static constexpr int kGiftBytes = 87;     // a gift mail after its post kind

    struct State {
        char coupon_id[kCouponWidth] = {};       // the enciphered code both coupon requests send
        std::vector<tabMailListInfo> mail_list;  // wire order
        int32_t select_mail_index = -1;          // the mail being opened, -1 none
    };

    // The kinds of the gift-mail reward list (reply 525).
    static const tagRewardKind kReadPostRewards[];
    static const std::size_t kReadPostRewardCount;

    // Stores the coupon text. A text of 64 characters or more does not fit: coupon_id is left empty (false).
    static bool SetEventCouponID(const char* text);

    static void API_JQ_CS_READ_POST(CYvNet& net, CPacketWriter& w);
    static void API_JQ_CS_INVITE_COUPON(CYvNet& net, CPacketWriter& w);
    static void API_JQ_SC_INFO_POST(CYvNet& net, CPacketReader& r, int replyId);  // also 541
    static void API_JQ_SC_READ_POST(CYvNet& net, CPacketReader& r, int replyId);
    static void API_JQ_SC_INVITE_REVIEW(CYvNet& net, CPacketReader& r, int replyId);

private:
    static tabMailListInfo* SelectedMail();
};
