/*
 * Fills the mailbox, opens the selected mail and sends coupon codes. The state lives in the
 * network singleton: the mailbox reply rebuilds mail_list, the caller sets select_mail_index, and
 * the read request and its reply both find the mail through SelectedMail. The selection must
 * therefore hold until the reply has been parsed, since the mail's kind decides how that reply is
 * read.
 */
#include "PacketsMail.h"

#include <cstring>

#include "CClubInfoManager.h"
#include "CPacketReader.h"
#include "CPacketWriter.h"
#include "CYvNet.h"
#include "MC_net.h"
#include "PacketsIds.h"
#include "CPacketTable.h"

namespace {

// The two mailbox requests share one parser and the two coupon requests one builder, so a change
// to either serves both ids. A null builder marks a request without fields.
const tagPacketRow kMailRows[] = {
    {API_JQ_CS_INFO_POST, "INFO_POST", nullptr, &CPacketsMail::API_JQ_SC_INFO_POST, kPacketTraced},
    {API_JQ_CS_READ_POST, "READ_POST", &CPacketsMail::API_JQ_CS_READ_POST, &CPacketsMail::API_JQ_SC_READ_POST,
     kPacketTraced},
    {API_JQ_CS_INVITE_COUPON, "INVITE_COUPON", &CPacketsMail::API_JQ_CS_INVITE_COUPON, &CPacketTable::ParseNotify,
     kPacketTraced},
    {API_JQ_CS_INFO_REFRESH_COUPON_POST, "INFO_REFRESH_COUPON_POST", nullptr, &CPacketsMail::API_JQ_SC_INFO_POST,
     kPacketTraced},
    {API_JQ_CS_INVITE_REVIEW, "INVITE_REVIEW", nullptr, &CPacketsMail::API_JQ_SC_INVITE_REVIEW, kPacketTraced},
    {API_JQ_CS_EVENT_INVITE_COUPON, "EVENT_INVITE_COUPON", &CPacketsMail::API_JQ_CS_INVITE_COUPON,
     &CPacketTable::ParseNotify, kPacketTraced},
};

constexpr int kPostNotice = 0;
constexpr int kPostGift = 1;

}  // namespace

extern const tagPacketGroup kPacketGroupMail = {kMailRows, sizeof(kMailRows) / sizeof(kMailRows[0])};

// Kind byte (s8) of a gift mail's reward entry. Numbered apart from every other reward list.
const tagRewardKind CPacketsMail::kReadPostRewards[] = {
    {-1, REWARD_NOTHING},
    {0, REWARD_DIA},
    {1, REWARD_GP},
    {2, REWARD_BALL},
    {3, REWARD_ITEM},
    {4, REWARD_MAIL_CARDS},
    {5, REWARD_SLP},
    {6, REWARD_TICKET},
    {7, REWARD_LOW_CONTRACT},
    {8, REWARD_MIDDLE_CONTRACT},
    {9, REWARD_HIGH_CONTRACT},
    {10, REWARD_SPECIAL_CONTRACT},
};
const std::size_t CPacketsMail::kReadPostRewardCount = sizeof(kReadPostRewards) / sizeof(kReadPostRewards[0]);

bool CPacketsMail::SetEventCouponID(const char* text) {
    CYvNet& net = *CYvNet::getInstance();
    // Clearing the whole buffer first leaves it empty when the text is refused and puts the NUL
    // behind a shorter text.
    std::memset(net.coupon_id, 0, sizeof(net.coupon_id));
    // The search stops at 64, so an unterminated text is not read further. 63 characters fit with
    // their NUL; 64 give a length of 64 and are refused. Null counts as an empty text and
    // succeeds.
    const std::size_t len = text ? strnlen(text, kCouponWidth) : 0;
    if (len >= static_cast<std::size_t>(kCouponWidth)) return false;
    if (len) std::memcpy(net.coupon_id, text, len);
    return true;
}

// Returns a pointer into mail_list, good until the list is next rebuilt; hence it is looked up
// anew for each use and not kept.
tabMailListInfo* CPacketsMail::SelectedMail() {
    CYvNet& net = *CYvNet::getInstance();
    const int32_t i = net.select_mail_index;
    if (i < 0 || static_cast<std::size_t>(i) >= net.mail_list.size()) return nullptr;
    return &net.mail_list[static_cast<std::size_t>(i)];
}

void CPacketsMail::API_JQ_CS_READ_POST(CYvNet& net, CPacketWriter& w) {
    const tabMailListInfo* mail = SelectedMail();
    if (!mail) {
        // No mail is selected: the request goes out empty and its reply opens nothing.
        MC_knlPrintk("[ERROR] select_mail_index %d names no mail\r\n", net.select_mail_index);
        return;
    }
    w.s8("post_kind", mail->post_kind);  // 0
    w.s32("db_seq", mail->db_seq);       // 1
}

void CPacketsMail::API_JQ_CS_INVITE_COUPON(CYvNet& net, CPacketWriter& w) {
    w.text("coupon_id", kCouponWidth, net.coupon_id);
}

void CPacketsMail::API_JQ_SC_INFO_POST(CYvNet& net, CPacketReader& r, int replyId) {
    net.mail_list.clear();
    // The 1 is the smallest possible mail, its kind byte alone; the real length depends on the
    // kind.
    const int n = r.count(r.s32("post_count"), 1);
    for (int i = 0; i < n; ++i) {
        tabMailListInfo mail{};
        mail.post_kind = r.u8("post_kind");
        if (mail.post_kind == kPostNotice) {
            mail.db_seq = r.s32("db_seq");
            mail.status = r.s32("status");
            r.text("title", sizeof(mail.title), mail.title);
            r.text("contents", sizeof(mail.contents), mail.contents);
        } else if (mail.post_kind == kPostGift) {
            mail.db_seq = r.s32("db_seq");
            mail.kind = r.u8("kind");
            r.text("friend_team_name", sizeof(mail.friend_team_name), mail.friend_team_name);
            mail.item_seq = r.s32("item_seq");
            mail.item_id = r.s32("item_id");
            mail.item_amount = r.s32("item_amount");
            mail.mail_id = r.s32("mail_id");
            mail.leftday = r.u16("leftday");
        }
        // A mail of another kind is kept as well, with its kind and zeroed fields, so list indexes
        // match the wire order.
        net.mail_list.push_back(mail);
    }
    net.NotifyReceive(replyId);
}

void CPacketsMail::API_JQ_SC_READ_POST(CYvNet& net, CPacketReader& r, int replyId) {
    tabMailListInfo* mail = SelectedMail();
    // A notice is marked as read in the local list; nothing of the reply is parsed for it.
    if (mail && mail->post_kind == kPostNotice) {
        mail->status = 1;
    } else if (mail && mail->post_kind == kPostGift) {
        // The entry count is read before ApplyList starts on the entries. The mission flag lies
        // behind them, so it can be read only after the list is consumed.
        CPacketsReward::ApplyList(net, r, r.count(r.s32("item_num"), 1), kReadPostRewards, kReadPostRewardCount, true);
        net.mission_flg = r.flag("mission_flg");
    }
    // Reset last, because the lookup above needs it. Until a new mail is chosen, a further read
    // request goes out without fields.
    net.select_mail_index = -1;
    net.NotifyReceive(replyId);
}

void CPacketsMail::API_JQ_SC_INVITE_REVIEW(CYvNet& net, CPacketReader&, int replyId) {
    CClubInfoManager::sharedClubInfoManager()->review_status = 0;
    net.NotifyReceive(replyId);
}
