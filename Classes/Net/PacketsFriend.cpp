// Friends, gift balls and friendly matches.
#include "PacketsFriend.h"

#include "CPacketTable.h"
#include "CYvNet.h"
#include "PacketsIds.h"

namespace {

// Handles the friend list, gift balls and friendly matches. List requests empty their list while
// being built and the reply appends to it, so the list is empty in between. The two refresh ids
// share builder and parser with the plain requests and so rebuild the list in full. Deleting,
// gifting and finishing a match pick the friend by an index into the friend list; for gifts and
// matches that index must still fit when the reply arrives, because the reply updates the same
// entry. Parsers store their fields first and notify last.
const tagPacketRow kFriendRows[] = {
    {API_JQ_CS_INFO_FRIEND_LIST, "INFO_FRIEND_LIST", &CPacketsFriend::API_JQ_CS_INFO_FRIEND_LIST,
     &CPacketsFriend::API_JQ_SC_INFO_FRIEND_LIST, kPacketTraced},
    {API_JQ_CS_INVITE_FRIEND, "INVITE_FRIEND", &CPacketsFriend::API_JQ_CS_INVITE_FRIEND,
     &CPacketsFriend::API_JQ_SC_INVITE_FRIEND, kPacketTraced},
    {API_JQ_CS_DELETE_FRIEND, "DELETE_FRIEND", &CPacketsFriend::API_JQ_CS_DELETE_FRIEND, &CPacketTable::ParseNotify,
     kPacketTraced},
    {API_JQ_CS_RECOMMEND_FRIEND_LIST, "RECOMMEND_FRIEND_LIST", &CPacketsFriend::API_JQ_CS_RECOMMEND_FRIEND_LIST,
     &CPacketsFriend::API_JQ_SC_RECOMMEND_FRIEND_LIST, kPacketTraced},
    {API_JQ_CS_INFO_GIFT_BALL, "INFO_GIFT_BALL", &CPacketsFriend::API_JQ_CS_INFO_GIFT_BALL,
     &CPacketsFriend::API_JQ_SC_INFO_GIFT_BALL, kPacketTraced},
    {API_JQ_CS_SEND_GIFT_BALL, "SEND_GIFT_BALL", &CPacketsFriend::API_JQ_CS_SEND_GIFT_BALL,
     &CPacketsFriend::API_JQ_SC_SEND_GIFT_BALL, kPacketTraced},
    {API_JQ_CS_GET_GIFT_BALL, "GET_GIFT_BALL", nullptr, &CPacketsFriend::API_JQ_SC_GET_GIFT_BALL, kPacketTraced},
    {API_JQ_CS_INFO_MATCH_FRIEND_LIST, "INFO_MATCH_FRIEND_LIST", &CPacketsFriend::API_JQ_CS_INFO_MATCH_FRIEND_LIST,
     &CPacketsFriend::API_JQ_SC_INFO_MATCH_FRIEND_LIST, kPacketTraced},
    {API_JQ_CS_START_MATCH_FRIEND, "START_MATCH_FRIEND", &CPacketsFriend::API_JQ_CS_START_MATCH_FRIEND,
     &CPacketsFriend::API_JQ_SC_START_MATCH_FRIEND, kPacketTraced},
    {API_JQ_CS_END_MATCH_FRIEND, "END_MATCH_FRIEND", &CPacketsFriend::API_JQ_CS_END_MATCH_FRIEND,
     &CPacketsFriend::API_JQ_SC_END_MATCH_FRIEND, kPacketTraced},
    {API_JQ_CS_GET_GIFT_MATCH_FRIEND, "GET_GIFT_MATCH_FRIEND", nullptr,
     &CPacketsFriend::API_JQ_SC_GET_GIFT_MATCH_FRIEND, kPacketTraced},
    {API_JQ_CS_REFRESH_INFO_GIFT_BALL, "REFRESH_INFO_GIFT_BALL", &CPacketsFriend::API_JQ_CS_INFO_GIFT_BALL,
     &CPacketsFriend::API_JQ_SC_INFO_GIFT_BALL, kPacketTraced},
    {API_JQ_CS_REFRESH_INFO_MATCH_FRIEND_LIST, "REFRESH_INFO_MATCH_FRIEND_LIST",
     &CPacketsFriend::API_JQ_CS_INFO_MATCH_FRIEND_LIST, &CPacketsFriend::API_JQ_SC_INFO_MATCH_FRIEND_LIST,
     kPacketTraced},
};

}  // namespace

// The row count comes from the array itself, so a new row needs no other change here.
extern const tagPacketGroup kPacketGroupFriend = {kFriendRows, sizeof(kFriendRows) / sizeof(kFriendRows[0])};

#include <cstring>

#include "CClubInfoManager.h"
#include "CPacketReader.h"
#include "CPacketWriter.h"
#include "PacketsLinks.h"

namespace {

// The friend and the friendly matches played with it, as the friend list and an accepted invitation give them.
void ReadFriendStanding(CPacketReader& r, tagFriendListInfo& f) {
    // These 84 bytes stand in the same order in both replies; what comes before and after them
    // differs, so each caller reads that itself.
    f.friend_seq = r.s32("friend_seq");
    r.text("friend_team_name", 64, f.friend_team_name);
    f.friend_emblem = r.s16("friend_emblem");
    f.ball_status = r.s8("ball_status");
    f.match_status = r.s8("match_status");
    f.match_win = r.s32("match_win");
    f.match_draw = r.s32("match_draw");
    f.match_lose = r.s32("match_lose");
}

}  // namespace

tagFriendListInfo* CPacketsFriend::FriendAt(CYvNet& net, int32_t index) {
    // Negative and too large indices give null, as does any index while the list is empty. The
    // pointer aims into the vector, so it must not be kept across an append or a clear.
    if (index < 0 || index >= static_cast<int32_t>(net.friend_list.size())) return nullptr;
    return &net.friend_list[static_cast<std::size_t>(index)];
}

// Returns 0 for the own team name or that of a present friend and leaves the stored name as it
// was; otherwise stores the name for the invitation and returns 1. The comparison is exact, so a
// different letter case counts as another name.
int CPacketsFriend::SetAddFriendName(CYvNet& net, const std::string& name) {
    if (CClubInfoManager* club = CPacketsLinks::Club())
        if (name == club->my_team.team_name) return 0;
    for (const tagFriendListInfo& f : net.friend_list)
        if (name == f.friend_team_name) return 0;
    net.add_friend_recommend_index = -1;
    net.add_friend_name = name;
    return 1;
}

// Friend list and invitations -----------------------------------------------------------------------------------

void CPacketsFriend::API_JQ_CS_INFO_FRIEND_LIST(CYvNet& net, CPacketWriter&) {
    // The parser only appends, so without this a second request would double every friend.
    net.friend_list.clear();
}

void CPacketsFriend::API_JQ_SC_INFO_FRIEND_LIST(CYvNet& net, CPacketReader& r, int replyId) {
    // 93 is the wire size of one entry: 4 for the rank, 84 for the standing, 1 for the league
    // emblem and 4 for the VIP grade. A field added to the loop must be added here too.
    const int count = r.count(r.s16("friend_count"), 93);
    for (int i = 0; i < count; ++i) {
        tagFriendListInfo f;
        f.friend_rank = r.s32("friend_rank");
        ReadFriendStanding(r, f);
        f.rank_league_emblem = r.s8("rank_league_emblem");
        f.vip_grade = r.s32("vip grade");
        net.friend_list.push_back(f);
    }
    net.max_friend_count = r.s32("max_friend_count");
    net.max_gift_ball_count = r.s32("max_gift_ball_count");
    net.now_gift_ball_count = r.s32("now_gift_ball_count");
    net.NotifyReceive(replyId);
}

void CPacketsFriend::API_JQ_CS_INVITE_FRIEND(CYvNet& net, CPacketWriter& w) {
    // The name must have been set through SetAddFriendName before the request is built.
    w.text("friend_team_name", 64, net.add_friend_name);
}

void CPacketsFriend::API_JQ_SC_INVITE_FRIEND(CYvNet& net, CPacketReader& r, int replyId) {
    tagFriendListInfo f;
    // This reply carries no rank, so the new friend takes the list size before the append: with 5
    // friends stored it gets 5.
    f.friend_rank = static_cast<int32_t>(net.friend_list.size());
    ReadFriendStanding(r, f);
    f.rank_grade = r.s8("rank_grade");
    f.rank_point = r.s32("rank_point");
    // The mission flag stands in the middle of the friend's own fields, so these reads cannot be
    // grouped by target.
    net.mission_flg = r.flag("mission_flg");
    f.rank_league_emblem = r.s8("RANK_EMBLEM");
    f.vip_grade = r.s32("IP grade");
    net.friend_list.push_back(f);
    net.NotifyReceive(replyId);
}

void CPacketsFriend::API_JQ_CS_DELETE_FRIEND(CYvNet& net, CPacketWriter& w) {
    const tagFriendListInfo* f = FriendAt(net, net.delete_friend_index);
    // An index outside the list sends 0, which keeps the field in the request.
    w.s32("friend_seq", f ? f->friend_seq : 0);
}

void CPacketsFriend::API_JQ_CS_RECOMMEND_FRIEND_LIST(CYvNet& net, CPacketWriter&) {
    // The flag tells a reply with no proposals from one that has not arrived, as the list is empty
    // in both cases.
    net.recommend_received = false;
    net.recommend_list.clear();
}

void CPacketsFriend::API_JQ_SC_RECOMMEND_FRIEND_LIST(CYvNet& net, CPacketReader& r, int replyId) {
    // 70 bytes an entry: 4 for the level, 2 for the emblem and 64 for the name.
    const int count = r.count(r.s32("friend_count"), 70);
    for (int i = 0; i < count; ++i) {
        tagFriendRecommendListInfo f;
        f.friend_level = r.s32("friend_level");
        f.friend_emblem = r.s16("friend_emblem");
        r.text("friend_team_name", 64, f.friend_team_name);
        net.recommend_list.push_back(f);
    }
    net.recommend_received = true;
    net.NotifyReceive(replyId);
}

// Gift balls ----------------------------------------------------------------------------------------------------

void CPacketsFriend::API_JQ_CS_INFO_GIFT_BALL(CYvNet& net, CPacketWriter&) {
    net.gift_ball_list.clear();
}

void CPacketsFriend::API_JQ_SC_INFO_GIFT_BALL(CYvNet& net, CPacketReader& r, int replyId) {
    // 75 bytes an entry: 2 for the emblem, 64 for the name, 8 for the date and 1 for the status.
    const int count = r.count(r.s32("gift_count"), 75);
    for (int i = 0; i < count; ++i) {
        tagFriendBallInfo b;
        b.friend_emblem = r.s16("friend_emblem");
        r.text("friend_team_name", 64, b.friend_team_name);
        b.recv_date = r.s64("recv_date");
        b.ball_status = r.s8("ball_status");
        net.gift_ball_list.push_back(b);
    }
    net.todayGetBall_count = r.s32("todayGetBall_count");
    net.NotifyReceive(replyId);
}

void CPacketsFriend::API_JQ_CS_SEND_GIFT_BALL(CYvNet& net, CPacketWriter& w) {
    // The index must stay unchanged until the reply, which marks the ball as sent on the same
    // entry.
    const tagFriendListInfo* f = FriendAt(net, net.gift_friend_index);
    w.s32("friend_seq", f ? f->friend_seq : 0);
}

void CPacketsFriend::API_JQ_SC_SEND_GIFT_BALL(CYvNet& net, CPacketReader& r, int replyId) {
    net.mission_flg = r.flag("mission_flg");
    // The reply does not name the friend, so the entry is found by the requested index; if the
    // list has since been emptied, the mark is skipped and the remaining fields are still read.
    if (tagFriendListInfo* f = FriendAt(net, net.gift_friend_index)) f->ball_status = 1;
    net.now_gift_ball_count = r.s32("now_gift_ball_count");
    net.daily_mission_flg = r.flag("daily_mission_flg");
    net.NotifyReceive(replyId);
}

void CPacketsFriend::API_JQ_SC_GET_GIFT_BALL(CYvNet& net, CPacketReader& r, int replyId) {
    net.Add_Ball = r.u8("Add_Ball");
    // The reply gives only a number of balls, so that many open entries are marked from the front.
    // With 2 balls, statuses 1, 0, 0, 0 become 1, 1, 1, 0. Surplus balls change nothing.
    int left = net.Add_Ball;
    for (tagFriendBallInfo& b : net.gift_ball_list) {
        if (left <= 0) break;
        if (b.ball_status == 0) {
            b.ball_status = 1;
            --left;
        }
    }
    // The server sends the new total, so it replaces the balance and Add_Ball must not be added to
    // it.
    CPacketsLinks::SetBalance(BAL_BALL, r.s32("ball_All"));
    net.mission_flg = r.flag("mission_flg");
    net.todayGetBall_count = r.s32("todayGetBall_count");
    net.NotifyReceive(replyId);
}

// Friendly matches ----------------------------------------------------------------------------------------------

void CPacketsFriend::API_JQ_CS_INFO_MATCH_FRIEND_LIST(CYvNet& net, CPacketWriter&) {
    net.match_friend_list.clear();
}

void CPacketsFriend::API_JQ_SC_INFO_MATCH_FRIEND_LIST(CYvNet& net, CPacketReader& r, int replyId) {
    // 91 bytes an entry: user number 4, emblem 2, name 64, three numbers of 4 each, status 1 and
    // date 8.
    const int count = r.count(r.u8("Match_Count"), 91);
    for (int i = 0; i < count; ++i) {
        tagFriendMatchInfo m;
        m.f_uin = r.s32("f_uin");
        m.f_emblem = r.s16("f_emblem");
        r.text("f_team_name", 64, m.f_team_name);
        m.my_score = r.s32("my_score");
        m.f_score = r.s32("f_score");
        m.gift_amount = r.s32("gift_amount");
        m.gift_status = r.s8("gift_status");
        m.match_date = r.s64("match_date");
        net.match_friend_list.push_back(m);
    }
    net.NotifyReceive(replyId);
}

void CPacketsFriend::API_JQ_CS_START_MATCH_FRIEND(CYvNet& net, CPacketWriter& w) {
    // The same number is sent again with the result, so it must be kept until the match has ended.
    w.s32("other_seq", net.other_seq);
}

void CPacketsFriend::API_JQ_SC_START_MATCH_FRIEND(CYvNet& net, CPacketReader& r, int replyId) {
    CPacketsLinks::SetBalance(BAL_BALL, r.s32("ball_all"));
    // Read into a local first, so the field is consumed even when there is no club to take it.
    const int64_t ballTime = r.s64("ball_time");
    if (CClubInfoManager* club = CPacketsLinks::Club()) club->ball_time = ballTime;
    net.NotifyReceive(replyId);
}

void CPacketsFriend::API_JQ_CS_END_MATCH_FRIEND(CYvNet& net, CPacketWriter& w) {
    w.s32("other_seq", net.other_seq);
    w.s32("my_score", net.friend_my_score);
    w.s32("other_score", net.friend_other_score);
    // Experience and GP are primed before the request leaves; the reply then delivers both through
    // SetPrimed rather than SetBalance.
    CPacketsLinks::Prime(BAL_GP);
    CPacketsLinks::Prime(BAL_EXP);
    CPacketsLinks::SetLevelStatus(0);
    // Clears what the reply will fill, so that the member number and push settings of an earlier
    // opponent are not taken for this one.
    std::memset(net.friend_member_no, 0, sizeof(net.friend_member_no));
    net.platform = 0;
    net.use_push = 0;
}

void CPacketsFriend::API_JQ_SC_END_MATCH_FRIEND(CYvNet& net, CPacketReader& r, int replyId) {
    r.s32("gift_amount");
    CPacketsLinks::SetPrimed(BAL_GP, r.s32("gp"));
    CPacketsLinks::SetPrimed(BAL_EXP, r.s32("Exp"));
    CPacketsLinks::SetLevelStatus(r.s8("level_status"));
    r.s32("level");
    // Kept in a local because its place on the wire comes before the point where the club is
    // updated.
    const NetWire teamWork = r.s32("team_work");
    CPacketsLinks::SetBalance(BAL_BALL, r.s32("ball_all"));
    net.mission_flg = r.flag("mission_flg");
    r.text("member_no", 32, net.friend_member_no);
    net.platform = r.s32("platform");
    net.use_push = r.s8("use_push");
    CPacketsLinks::SetLevelUpGp(r.u16("lv_gp"));
    net.daily_mission_flg = r.flag("daily_mission_flg");
    // Clamped before the narrowing cast: 130 becomes 100 and -5 becomes 0, where a bare cast to
    // one byte would turn -5 into 251.
    if (CClubInfoManager* club = CPacketsLinks::Club())
        club->my_team.team_work = static_cast<uint8_t>(teamWork.clamp(0, 100));
    if (tagFriendListInfo* f = FriendAt(net, net.match_friend_index)) {
        // The reply brings no match counters, so the friend's record is advanced from the scores
        // sent with the request: 2:1 adds a win, 1:1 a draw, 0:1 a defeat. Scores and friend index
        // must therefore stay untouched until the reply.
        int32_t& counter = net.friend_my_score > net.friend_other_score
                               ? f->match_win
                               : (net.friend_my_score == net.friend_other_score ? f->match_draw : f->match_lose);
        // A counter at the limit stays there.
        if (counter < kMatchCounterMax) ++counter;
    }
    net.NotifyReceive(replyId);
}

void CPacketsFriend::API_JQ_SC_GET_GIFT_MATCH_FRIEND(CYvNet& net, CPacketReader& r, int replyId) {
    CPacketsLinks::SetBalance(BAL_GP, r.s32("gp"));
    r.s32("gift_amount");
    // The reply names no single match, so every listed match gets status 2.
    for (tagFriendMatchInfo& m : net.match_friend_list) m.gift_status = 2;
    net.NotifyReceive(replyId);
}
