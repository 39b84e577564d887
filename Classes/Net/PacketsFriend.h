#pragma once
// Friends (group 0x06): the friend list with the user's record against each, invitations by club name with the
// check that guards them, deletion, recommended clubs, gift balls sent and taken, friendly matches and their GP
// gifts. A part of the packet singleton: its members are the singleton's, its rows are listed in CPacketTable.

#include <cstdint>
#include <string>
#include <vector>

#include "tagFriendRecords.h"

class CPacketReader;
class CYvNet;
class CPacketWriter;

class CPacketsFriend {
public:
    static constexpr int32_t kMatchCounterMax = 998;

    // 1 and the name kept for the next invitation; 0 (nothing changes) for the own club or a friend already listed.
    static int SetAddFriendName(CYvNet& net, const std::string& name);

    static void API_JQ_CS_INFO_FRIEND_LIST(CYvNet& net, CPacketWriter& w);
    static void API_JQ_SC_INFO_FRIEND_LIST(CYvNet& net, CPacketReader& r, int replyId);
    static void API_JQ_CS_INVITE_FRIEND(CYvNet& net, CPacketWriter& w);
    static void API_JQ_SC_INVITE_FRIEND(CYvNet& net, CPacketReader& r, int replyId);
    static void API_JQ_CS_DELETE_FRIEND(CYvNet& net, CPacketWriter& w);
    static void API_JQ_CS_RECOMMEND_FRIEND_LIST(CYvNet& net, CPacketWriter& w);
    static void API_JQ_SC_RECOMMEND_FRIEND_LIST(CYvNet& net, CPacketReader& r, int replyId);
    static void API_JQ_CS_INFO_GIFT_BALL(CYvNet& net, CPacketWriter& w);               // also 1560
    static void API_JQ_SC_INFO_GIFT_BALL(CYvNet& net, CPacketReader& r, int replyId);  // also 1561
    static void API_JQ_CS_SEND_GIFT_BALL(CYvNet& net, CPacketWriter& w);
    static void API_JQ_SC_SEND_GIFT_BALL(CYvNet& net, CPacketReader& r, int replyId);
    static void API_JQ_SC_GET_GIFT_BALL(CYvNet& net, CPacketReader& r, int replyId);
    static void API_JQ_CS_INFO_MATCH_FRIEND_LIST(CYvNet& net, CPacketWriter& w);               // also 1562
    static void API_JQ_SC_INFO_MATCH_FRIEND_LIST(CYvNet& net, CPacketReader& r, int replyId);  // also 1563
    static void API_JQ_CS_START_MATCH_FRIEND(CYvNet& net, CPacketWriter& w);
    static void API_JQ_SC_START_MATCH_FRIEND(CYvNet& net, CPacketReader& r, int replyId);
    static void API_JQ_CS_END_MATCH_FRIEND(CYvNet& net, CPacketWriter& w);
    static void API_JQ_SC_END_MATCH_FRIEND(CYvNet& net, CPacketReader& r, int replyId);
    static void API_JQ_SC_GET_GIFT_MATCH_FRIEND(CYvNet& net, CPacketReader& r, int replyId);

    // The members of these packets (part of the packet singleton).
    struct State {
        std::vector<tagFriendListInfo> friend_list;  // wire order, invited friends appended
        int32_t max_friend_count = 0;
        int32_t max_gift_ball_count = 0;
        int32_t now_gift_ball_count = 0;
        std::string add_friend_name;
        int32_t add_friend_recommend_index = -1;  // index in recommend_list, -1 a typed name
        int32_t delete_friend_index = 0;
        int32_t gift_friend_index = 0;
        int32_t match_friend_index = 0;
        std::vector<tagFriendRecommendListInfo> recommend_list;
        bool recommend_received = false;
        std::vector<tagFriendBallInfo> gift_ball_list;
        int32_t todayGetBall_count = 0;
        int32_t Add_Ball = 0;  // balls of the last take, 0..255
        std::vector<tagFriendMatchInfo> match_friend_list;
        int32_t friend_my_score = 0;
        int32_t friend_other_score = 0;
        char friend_member_no[33] = {};  // the friend's member number for a push (32 on the wire)
        int32_t platform = 0;
        int8_t use_push = 0;
    };

private:
    // The friend at an index the screen chose, null when the index names none.
    static tagFriendListInfo* FriendAt(CYvNet& net, int32_t index);
};
