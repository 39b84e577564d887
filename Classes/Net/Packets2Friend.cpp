// Friends, gift balls and friendly matches.
#include "Packets2Friend.h"

#include <cstring>

#include "CClubInfoManager.h"
#include "CPacketReader.h"
#include "CPacketWriter.h"
#include "Packets2Host.h"
#include "Packets2Links.h"

// Reaches fields of the other parts, such as other_seq. The downcast holds only while this object
// is the base of a Packets2Host; on a standalone Packets2Friend it would be undefined behaviour.
Packets2Host& Packets2Friend::Host() {
    return static_cast<Packets2Host&>(*this);
}

// The pointer goes into friend_list, so it is good only until the list is cleared or grows. On
// null the builders send friend_seq 0 and the parsers skip their update.
tagFriendListInfo* Packets2Friend::FriendAt(int32_t index) {
    if (index < 0 || index >= static_cast<int32_t>(friend_list.size())) return nullptr;
    return &friend_list[static_cast<std::size_t>(index)];
}

int Packets2Friend::SetAddFriendName(const std::string& name) {
    // The comparison is exact, including case. With no club object only the friend list is
    // checked.
    if (CClubInfoManager* club = Packets2Links::Club())
        if (name == club->my_team.team_name) return 0;
    for (const tagFriendListInfo& f : friend_list)
        if (name == f.friend_team_name) return 0;
    // Marks the name as typed. A caller that took it from recommend_list has to set the index
    // after this call, or it is lost here.
    add_friend_recommend_index = -1;
    add_friend_name = name;
    return 1;
}

// Friend list and invitations -----------------------------------------------------------------------------------

void Packets2Friend::API_JQ_CS_INFO_FRIEND_LIST(CPacketWriter&) {
    // The reply handler only appends, so without this a second request would list the friends
    // twice. Until the reply comes, FriendAt finds nobody.
    friend_list.clear();
}

void Packets2Friend::API_JQ_SC_INFO_FRIEND_LIST(CPacketReader& r, int replyId) {
    // 93 is the wire size of one row: 4 + 4 + 64 + 2 + 1 + 1 + 4 + 4 + 4 + 1 + 4. It has to change
    // together with the fields read in the loop.
    const int count = r.count(r.s16("friend_count"), 93);
    for (int i = 0; i < count; ++i) {
        tagFriendListInfo f;
        f.friend_rank = r.s32("friend_rank");
        f.friend_seq = r.s32("friend_seq");
        r.text("friend_team_name", 64, f.friend_team_name);
        f.friend_emblem = r.s16("friend_emblem");
        f.ball_status = r.s8("ball_status");
        f.match_status = r.s8("match_status");
        f.match_win = r.s32("match_win");
        f.match_draw = r.s32("match_draw");
        f.match_lose = r.s32("match_lose");
        f.rank_league_emblem = r.s8("rank_league_emblem");
        f.vip_grade = r.s32("vip grade");
        friend_list.push_back(f);
    }
    // These totals follow the last row on the wire, so a row that reads too much or too little
    // would shift them.
    max_friend_count = r.s32("max_friend_count");
    max_gift_ball_count = r.s32("max_gift_ball_count");
    now_gift_ball_count = r.s32("now_gift_ball_count");
    Packets2Links::Notify(replyId);
}

void Packets2Friend::API_JQ_CS_INVITE_FRIEND(CPacketWriter& w) {
    w.text("friend_team_name", 64, add_friend_name);
}

void Packets2Friend::API_JQ_SC_INVITE_FRIEND(CPacketReader& r, int replyId) {
    tagFriendListInfo f;
    // This reply carries no rank, so the new friend gets the list size before the append: with 12
    // friends listed it becomes 12.
    f.friend_rank = static_cast<int32_t>(friend_list.size());
    f.friend_seq = r.s32("friend_seq");
    r.text("friend_team_name", 64, f.friend_team_name);
    f.friend_emblem = r.s16("friend_emblem");
    f.ball_status = r.s8("ball_status");
    f.match_status = r.s8("match_status");
    f.match_win = r.s32("match_win");
    f.match_draw = r.s32("match_draw");
    f.match_lose = r.s32("match_lose");
    // The list reply has no rank_grade or rank_point, so only friends added by an invitation get
    // them from the wire.
    f.rank_grade = r.s8("rank_grade");
    f.rank_point = r.s32("rank_point");
    Packets2Links::SetMissionFlag(r.flag("mission_flg"));
    f.rank_league_emblem = r.s8("RANK_EMBLEM");
    f.vip_grade = r.s32("IP grade");
    friend_list.push_back(f);
    Packets2Links::Notify(replyId);
}

void Packets2Friend::API_JQ_CS_DELETE_FRIEND(CPacketWriter& w) {
    const tagFriendListInfo* f = FriendAt(delete_friend_index);
    // Neither this builder nor its reply handler, NotifyOnly, takes the friend out of friend_list.
    w.s32("friend_seq", f ? f->friend_seq : 0);
}

void Packets2Friend::API_JQ_CS_RECOMMEND_FRIEND_LIST(CPacketWriter&) {
    // Tells a list still awaited from one that arrived empty, as both have no entries.
    recommend_received = false;
    recommend_list.clear();
}

void Packets2Friend::API_JQ_SC_RECOMMEND_FRIEND_LIST(CPacketReader& r, int replyId) {
    // One row takes 4 + 2 + 64 = 70 bytes.
    const int count = r.count(r.s32("friend_count"), 70);
    for (int i = 0; i < count; ++i) {
        tagFriendRecommendListInfo f;
        f.friend_level = r.s32("friend_level");
        f.friend_emblem = r.s16("friend_emblem");
        r.text("friend_team_name", 64, f.friend_team_name);
        recommend_list.push_back(f);
    }
    // Set even for a count of 0, and before Notify, so that whoever is notified already sees it.
    recommend_received = true;
    Packets2Links::Notify(replyId);
}

// Gift balls ----------------------------------------------------------------------------------------------------

void Packets2Friend::API_JQ_CS_INFO_GIFT_BALL(CPacketWriter&) {
    gift_ball_list.clear();
}

void Packets2Friend::API_JQ_SC_INFO_GIFT_BALL(CPacketReader& r, int replyId) {
    // One row takes 2 + 64 + 8 + 1 = 75 bytes.
    const int count = r.count(r.s32("gift_count"), 75);
    for (int i = 0; i < count; ++i) {
        tagFriendBallInfo b;
        b.friend_emblem = r.s16("friend_emblem");
        r.text("friend_team_name", 64, b.friend_team_name);
        b.recv_date = r.s64("recv_date");
        b.ball_status = r.s8("ball_status");
        gift_ball_list.push_back(b);
    }
    todayGetBall_count = r.s32("todayGetBall_count");
    Packets2Links::Notify(replyId);
}

void Packets2Friend::API_JQ_CS_SEND_GIFT_BALL(CPacketWriter& w) {
    const tagFriendListInfo* f = FriendAt(gift_friend_index);
    w.s32("friend_seq", f ? f->friend_seq : 0);
}

void Packets2Friend::API_JQ_SC_SEND_GIFT_BALL(CPacketReader& r, int replyId) {
    Packets2Links::SetMissionFlag(r.flag("mission_flg"));
    // The reply does not name the friend, so gift_friend_index must stay unchanged between request
    // and reply; otherwise another friend is marked.
    if (tagFriendListInfo* f = FriendAt(gift_friend_index)) f->ball_status = 1;
    now_gift_ball_count = r.s32("now_gift_ball_count");
    Packets2Links::SetDailyMissionFlag(r.flag("daily_mission_flg"));
    Packets2Links::Notify(replyId);
}

void Packets2Friend::API_JQ_SC_GET_GIFT_BALL(CPacketReader& r, int replyId) {
    Add_Ball = r.u8("Add_Ball");
    // The reply gives only a number, so the first entries with status 0 are marked in list order:
    // with Add_Ball 2, the statuses 0, 1, 0, 0 become 1, 1, 1, 0.
    int left = Add_Ball;
    for (tagFriendBallInfo& b : gift_ball_list) {
        if (left <= 0) break;
        if (b.ball_status == 0) {
            b.ball_status = 1;
            --left;
        }
    }
    Packets2Links::SetBalance(BAL_BALL, r.s32("ball_All"));
    Packets2Links::SetMissionFlag(r.flag("mission_flg"));
    todayGetBall_count = r.s32("todayGetBall_count");
    Packets2Links::Notify(replyId);
}

// Friendly matches ----------------------------------------------------------------------------------------------

void Packets2Friend::API_JQ_CS_INFO_MATCH_FRIEND_LIST(CPacketWriter&) {
    match_friend_list.clear();
}

void Packets2Friend::API_JQ_SC_INFO_MATCH_FRIEND_LIST(CPacketReader& r, int replyId) {
    // The count is a single byte here, so at most 255 rows. One row takes 4 + 2 + 64 + 4 + 4 + 4 +
    // 1 + 8 = 91 bytes.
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
        match_friend_list.push_back(m);
    }
    Packets2Links::Notify(replyId);
}

void Packets2Friend::API_JQ_CS_START_MATCH_FRIEND(CPacketWriter& w) {
    w.s32("other_seq", Host().other_seq);
}

void Packets2Friend::API_JQ_SC_START_MATCH_FRIEND(CPacketReader& r, int replyId) {
    Packets2Links::SetBalance(BAL_BALL, r.s32("ball_all"));
    // Read outside the condition, so the field is taken from the packet even when there is no club
    // to store it.
    const int64_t ballTime = r.s64("ball_time");
    if (CClubInfoManager* club = Packets2Links::Club()) club->ball_time = ballTime;
    Packets2Links::Notify(replyId);
}

void Packets2Friend::API_JQ_CS_END_MATCH_FRIEND(CPacketWriter& w) {
    w.s32("other_seq", Host().other_seq);
    w.s32("my_score", friend_my_score);
    w.s32("other_score", friend_other_score);
    // Pairs with SetPrimed for the same two balances in the reply handler. The push fields are
    // cleared below so that nothing of the previous match remains while the reply is awaited.
    Packets2Links::Prime(BAL_GP);
    Packets2Links::Prime(BAL_EXP);
    Packets2Links::SetLevelStatus(0);
    std::memset(friend_member_no, 0, sizeof(friend_member_no));
    platform = 0;
    use_push = 0;
}

void Packets2Friend::API_JQ_SC_END_MATCH_FRIEND(CPacketReader& r, int replyId) {
    // The value is dropped, but the read is needed to reach gp; the same goes for level below.
    r.s32("gift_amount");
    Packets2Links::SetPrimed(BAL_GP, r.s32("gp"));
    Packets2Links::SetPrimed(BAL_EXP, r.s32("Exp"));
    Packets2Links::SetLevelStatus(r.s8("level_status"));
    r.s32("level");
    const NetWire teamWork = r.s32("team_work");
    Packets2Links::SetBalance(BAL_BALL, r.s32("ball_all"));
    Packets2Links::SetMissionFlag(r.flag("mission_flg"));
    r.text("member_no", 32, friend_member_no);
    platform = r.s32("platform");
    use_push = r.s8("use_push");
    Packets2Links::SetLevelUpGp(r.u16("lv_gp"));
    Packets2Links::SetDailyMissionFlag(r.flag("daily_mission_flg"));
    if (CClubInfoManager* club = Packets2Links::Club())
        club->my_team.team_work = static_cast<uint8_t>(teamWork.clamp(0, 100));
    if (tagFriendListInfo* f = FriendAt(match_friend_index)) {
        // The record is counted locally from the two scores that were sent: 3-1 adds a win, 2-2 a
        // draw, 0-1 a loss. The scores and match_friend_index must therefore not change before the
        // reply.
        int32_t& counter = friend_my_score > friend_other_score
                               ? f->match_win
                               : (friend_my_score == friend_other_score ? f->match_draw : f->match_lose);
        // Tested before adding, so 997 becomes 998 and then stays there.
        if (counter < kMatchCounterMax) ++counter;
    }
    Packets2Links::Notify(replyId);
}

void Packets2Friend::API_JQ_SC_GET_GIFT_MATCH_FRIEND(CPacketReader& r, int replyId) {
    Packets2Links::SetBalance(BAL_GP, r.s32("gp"));
    r.s32("gift_amount");
    // Applies to the whole list, whatever status an entry had, as the reply names no single match.
    for (tagFriendMatchInfo& m : match_friend_list) m.gift_status = 2;
    Packets2Links::Notify(replyId);
}
