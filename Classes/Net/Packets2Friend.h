#pragma once
// Friends (group 0x06): the friend list with the user's record against each, invitations by club name with the
// check that guards them, deletion, recommended clubs, gift balls sent and taken, friendly matches and their GP
// gifts. A part of the packet singleton (see Packets2Host).

#include <cstdint>
#include <string>
#include <vector>

#include "tagFriendRecords.h"

class CPacketReader;
class CPacketWriter;
class Packets2Host;

class Packets2Friend {
public:
    static constexpr int32_t kMatchCounterMax = 998;

    // 1 and the name kept for the next invitation; 0 (nothing changes) for the own club or a friend already listed.
    int SetAddFriendName(const std::string& name);

    void API_JQ_CS_INFO_FRIEND_LIST(CPacketWriter& w);
    void API_JQ_SC_INFO_FRIEND_LIST(CPacketReader& r, int replyId);
    void API_JQ_CS_INVITE_FRIEND(CPacketWriter& w);
    void API_JQ_SC_INVITE_FRIEND(CPacketReader& r, int replyId);
    void API_JQ_CS_DELETE_FRIEND(CPacketWriter& w);
    void API_JQ_CS_RECOMMEND_FRIEND_LIST(CPacketWriter& w);
    void API_JQ_SC_RECOMMEND_FRIEND_LIST(CPacketReader& r, int replyId);
    void API_JQ_CS_INFO_GIFT_BALL(CPacketWriter& w);               // also 1560
    void API_JQ_SC_INFO_GIFT_BALL(CPacketReader& r, int replyId);  // also 1561
    void API_JQ_CS_SEND_GIFT_BALL(CPacketWriter& w);
    void API_JQ_SC_SEND_GIFT_BALL(CPacketReader& r, int replyId);
    void API_JQ_SC_GET_GIFT_BALL(CPacketReader& r, int replyId);
    void API_JQ_CS_INFO_MATCH_FRIEND_LIST(CPacketWriter& w);               // also 1562
    void API_JQ_SC_INFO_MATCH_FRIEND_LIST(CPacketReader& r, int replyId);  // also 1563
    void API_JQ_CS_START_MATCH_FRIEND(CPacketWriter& w);
    void API_JQ_SC_START_MATCH_FRIEND(CPacketReader& r, int replyId);
    void API_JQ_CS_END_MATCH_FRIEND(CPacketWriter& w);
    void API_JQ_SC_END_MATCH_FRIEND(CPacketReader& r, int replyId);
    void API_JQ_SC_GET_GIFT_MATCH_FRIEND(CPacketReader& r, int replyId);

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

private:
    Packets2Host& Host();
    // The friend at an index the screen chose, null when the index names none.
    tagFriendListInfo* FriendAt(int32_t index);
};
