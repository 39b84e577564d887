#pragma once
// The home screen's reply-state tables: which replies end each waiting state's road, how the re-reads of the
// mission lists map the state of the road that asked for them, and the toasts of the error codes.

#include <initializer_list>

#include "PacketsIds.h"

namespace home {

// A waiting state and the replies of its road.
struct tagHomeWaitingState {
    int state;
    int replies[5];  // 0 past the last
};

constexpr tagHomeWaitingState kHomeWaitingStates[] = {
    {1, {API_JQ_CS_ATTEND_CHECK_V2 + 1}},
    {4, {API_JQ_CS_READ_POST + 1}},
    {7, {API_JQ_CS_END_MISSION_INDEMN_ITEM + 1}},
    {10, {API_JQ_CS_INFO_MISSION + 1}},
    {11, {API_JQ_CS_INFO_MISSION + 1}},
    {12, {API_JQ_CS_INFO_MISSION + 1}},
    {13,
     {API_JQ_CS_INFO_REFRESH_COUPON_POST + 1, API_JQ_CS_REFRESH_INFO_GIFT_BALL + 1,
      API_JQ_CS_REFRESH_INFO_MATCH_FRIEND_LIST + 1, API_JQ_CS_INFO_MY_HISTORY_ELITE_CUP + 1,
      API_JQ_CS_INFO_MONTH_ITEM + 1}},
    {20, {API_JQ_CS_GET_MONTH_ITEM + 1}},
    {23, {API_JQ_CS_INFO_MISSION + 1}},
    {24, {API_JQ_CS_INFO_MISSION + 1}},
    {25, {API_JQ_CS_BUY_ITEM_CANCEL + 1}},
    {32, {API_JQ_CS_END_DAILY_MISSION_INDEMN_ITEM + 1}},
    {35, {API_JQ_CS_INFO_DAILY_MISSION + 1}},
    {36, {API_JQ_CS_INFO_DAILY_MISSION + 1}},
};

struct tagHomeStateMap {
    int from;
    int to;
};

// The mission list re-read (534) ends the road that asked for it.
constexpr tagHomeStateMap kMissionRereadMap[] = {{10, 6}, {11, 9}, {12, 3}, {23, 19}, {24, 21}};
// The daily list re-read (562) after a daily reward.
constexpr tagHomeStateMap kDailyRereadMap[] = {{35, 34}, {36, 37}};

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

bool IsWaitingState(int state);
bool BelongsToRoad(int waitingState, int replyId);
int MapMissionReread(int state);
int MapDailyReread(int state);
int ToastForErrorCode(int code);
// The invitation toast of the code; 0 for a code without a text of its own (the toast then shows the code).
int InviteToastForCode(int code);

}  // namespace home
