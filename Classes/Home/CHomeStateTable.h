#pragma once
// The home screen's reply-state tables: which replies end each waiting state's road, how the re-reads of the
// mission lists map the state of the road that asked for them, and the toasts of the error codes.

#include <initializer_list>

#include "CHomeReplyState.h"
#include "PacketsIds.h"

namespace home {

// A waiting state and the replies of its road.
struct tagHomeWaitingState {
    eHomeReplyState state;
    int replies[5];  // 0 past the last
};

constexpr tagHomeWaitingState kHomeWaitingStates[] = {
    {HOME_STATE_WAIT_CHECK_IN, {API_JQ_CS_ATTEND_CHECK_V2 + 1}},
    {HOME_STATE_WAIT_MAIL, {API_JQ_CS_READ_POST + 1}},
    {HOME_STATE_WAIT_MISSION_REWARD, {API_JQ_CS_END_MISSION_INDEMN_ITEM + 1}},
    {HOME_STATE_REREAD_AFTER_MAIL, {API_JQ_CS_INFO_MISSION + 1}},
    {HOME_STATE_REREAD_AFTER_MISSION_REWARD, {API_JQ_CS_INFO_MISSION + 1}},
    {HOME_STATE_REREAD_AFTER_CHECK_IN, {API_JQ_CS_INFO_MISSION + 1}},
    {HOME_STATE_WAIT_REFRESH,
     {API_JQ_CS_INFO_REFRESH_COUPON_POST + 1, API_JQ_CS_REFRESH_INFO_GIFT_BALL + 1,
      API_JQ_CS_REFRESH_INFO_MATCH_FRIEND_LIST + 1, API_JQ_CS_INFO_MY_HISTORY_ELITE_CUP + 1,
      API_JQ_CS_INFO_MONTH_ITEM + 1}},
    {HOME_STATE_WAIT_MONTH_DIAMONDS, {API_JQ_CS_GET_MONTH_ITEM + 1}},
    {HOME_STATE_REREAD_AFTER_MONTH_CONFIRM, {API_JQ_CS_INFO_MISSION + 1}},
    {HOME_STATE_REREAD_AFTER_MONTH_DIAMONDS, {API_JQ_CS_INFO_MISSION + 1}},
    {HOME_STATE_WAIT_MONTH_CANCEL, {API_JQ_CS_BUY_ITEM_CANCEL + 1}},
    {HOME_STATE_WAIT_DAILY_REWARD, {API_JQ_CS_END_DAILY_MISSION_INDEMN_ITEM + 1}},
    {HOME_STATE_REREAD_AFTER_DAILY_REWARD, {API_JQ_CS_INFO_DAILY_MISSION + 1}},
    {HOME_STATE_REREAD_AFTER_EXPIRED_DAILY, {API_JQ_CS_INFO_DAILY_MISSION + 1}},
};

struct tagHomeStateMap {
    eHomeReplyState from;
    eHomeReplyState to;
};

// The mission list re-read (534) ends the road that asked for it.
constexpr tagHomeStateMap kMissionRereadMap[] = {
    {HOME_STATE_REREAD_AFTER_MAIL, HOME_STATE_MAIL_READ},
    {HOME_STATE_REREAD_AFTER_MISSION_REWARD, HOME_STATE_MISSION_REWARDED},
    {HOME_STATE_REREAD_AFTER_CHECK_IN, HOME_STATE_CHECKED_IN},
    {HOME_STATE_REREAD_AFTER_MONTH_CONFIRM, HOME_STATE_MONTH_BUY_CONFIRMED},
    {HOME_STATE_REREAD_AFTER_MONTH_DIAMONDS, HOME_STATE_MONTH_DIAMONDS_TAKEN}};
// The daily list re-read (562) after a daily reward.
constexpr tagHomeStateMap kDailyRereadMap[] = {
    {HOME_STATE_REREAD_AFTER_DAILY_REWARD, HOME_STATE_DAILY_REWARDED},
    {HOME_STATE_REREAD_AFTER_EXPIRED_DAILY, HOME_STATE_EXPIRED_DAILY_REREAD}};

struct tagHomeCodeText {
    int code;
    int text;
};

// Toast of a failed check-in or mail read by its code; any other code shows kTextOtherError.
constexpr tagHomeCodeText kErrorCodeToasts[] = {{-16, 1090005}, {-30, 4050000}};
constexpr int kTextOtherError = 993004;
// Toast of a failed friend invitation by its code.
constexpr tagHomeCodeText kInviteErrorToasts[] = {{-3, 1210015}, {-25, 1210026}, {-17, 1210016}, {-35, 1210017}};

constexpr int kTextErrorWithCode = 993000;  // its first "#[]" takes the code
constexpr int kTextDailyExpired = 1130000;
constexpr int kCodeDailyExpired = -73;
constexpr int kTextInvited = 1210024;
constexpr int kTextReviewFailed = 1990015;
constexpr int kTextReviewThanks = 1990016;
constexpr int kItemDiamonds = 100000;
constexpr int kSoundStamp = 2016;
constexpr int kRefreshGraceSeconds = 10;  // after entering
constexpr int kRefreshSeconds = 60;
// The store page of the game, opened when the user agreed to review it.
constexpr const char* kReviewStoreUrl = "market://details?id=com.glenvar.football";

bool IsWaitingState(eHomeReplyState state);
bool BelongsToRoad(eHomeReplyState waitingState, int replyId);
eHomeReplyState MapMissionReread(eHomeReplyState state);
eHomeReplyState MapDailyReread(eHomeReplyState state);
int ToastForErrorCode(int code);
// The invitation toast of the code; 0 for a code without a text of its own (the toast then shows the code).
int InviteToastForCode(int code);

}  // namespace home
