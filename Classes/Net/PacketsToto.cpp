// TOTO betting.
#include "PacketsToto.h"

#include "CPacketTable.h"
#include "CYvNet.h"
#include "PacketsIds.h"

#include "CPacketReader.h"
#include "CPacketWriter.h"
#include "PacketsLinks.h"

namespace {

// The third column builds the request and the fourth parses its reply; a null builder means this
// table supplies no code to write request fields. The three betting actions share one parser
// because each reply is read as a single ticket balance.
const tagPacketRow kTotoRows[] = {
    {API_JQ_CS_INFO_TOTO_MAIN_DATA, "INFO_TOTO_MAIN_DATA", nullptr, &CPacketsToto::API_JQ_SC_INFO_TOTO_MAIN_DATA,
     kPacketTraced},
    {API_JQ_CS_PROGRESS_BATTING, "PROGRESS_BATTING", &CPacketsToto::API_JQ_CS_PROGRESS_BATTING,
     &CPacketsToto::ParseTicketBalance, kPacketTraced},
    {API_JQ_CS_GET_BATTING_INDEM, "GET_BATTING_INDEM", &CPacketsToto::API_JQ_CS_GET_BATTING_INDEM,
     &CPacketsToto::ParseTicketBalance, kPacketTraced},
    {API_JQ_CS_BATTING_CANCEL, "BATTING_CANCEL", &CPacketsToto::API_JQ_CS_BATTING_CANCEL,
     &CPacketsToto::ParseTicketBalance, kPacketTraced},
};

// Odds travel as unsigned hundredths.
float Odds(const NetWire& wire) {
    // A wire value of 185 becomes 1.85.
    return static_cast<float>(wire.low32()) * 0.01f;
}

}  // namespace

// A const at namespace scope has internal linkage by default, so extern is what lets other source
// files link to this group. The row count follows the array.
extern const tagPacketGroup kPacketGroupToto = {kTotoRows, sizeof(kTotoRows) / sizeof(kTotoRows[0])};

void CPacketsToto::API_JQ_SC_INFO_TOTO_MAIN_DATA(CYvNet& net, CPacketReader& r, int replyId) {
    // The reply replaces the list, so a count of zero leaves it empty.
    net.toto_list.clear();
    // The record size must match the reads below: 128 bytes for the two names plus 60 for the
    // numbers make 188. A field added to the loop changes kTotoRecordBytes too.
    const int count = r.count(r.s32("toto_list_count"), kTotoRecordBytes);
    for (int i = 0; i < count; ++i) {
        tagTOTOInfo m;
        m.yaer = r.s16("yaer");
        m.month = r.s16("month");
        m.day = r.s16("day");
        m.play_seq = r.s32("play_seq");
        r.text("team_1_name", 64, m.team_1_name);
        m.team_1_emblem = r.s32("team_1_emblem");
        m.team_1_score = r.s32("team_1_score");
        m.team_1_penalty_score = r.s32("team_1_penalty_score");
        r.text("team_2_name", 64, m.team_2_name);
        m.team_2_emblem = r.s32("team_2_emblem");
        m.team_2_score = r.s32("team_2_score");
        m.team_2_penalty_score = r.s32("team_2_penalty_score");
        m.batting_team_kind = r.s8("batting_team_kind");
        m.batting_ticket_count = r.s32("batting_ticket_count");
        m.left_batting_time = r.s64("left_batting_time");
        m.status = r.s8("status");
        m.draw = Odds(r.u32("draw"));
        m.team_1_win = Odds(r.u32("team_1_win"));
        m.team_2_win = Odds(r.u32("team_2_win"));
        net.toto_list.push_back(m);
    }
    // Notifying last means listeners find the complete list.
    net.NotifyReceive(replyId);
}

void CPacketsToto::API_JQ_CS_PROGRESS_BATTING(CYvNet& net, CPacketWriter& w) {
    w.s32("play_seq", net.play_seq);
    w.s8("team_kind", static_cast<int8_t>(net.team_kind));
    w.s32("ticket_count", net.ticket_count);
}

void CPacketsToto::API_JQ_CS_GET_BATTING_INDEM(CYvNet& net, CPacketWriter& w) {
    w.s32("play_seq", net.play_seq);
}

void CPacketsToto::API_JQ_CS_BATTING_CANCEL(CYvNet& net, CPacketWriter& w) {
    w.s32("play_seq", net.play_seq);
}

// The reply gives the ticket total after the action, so it is set rather than added, and before
// the notification.
void CPacketsToto::ParseTicketBalance(CYvNet& net, CPacketReader& r, int replyId) {
    CPacketsLinks::SetBalance(BAL_TICKET, r.s32("ticket"));
    net.NotifyReceive(replyId);
}
