#pragma once
// The reply states of the home screen: every request of the screen stores a waiting state (WAIT_, REREAD_); its
// replies and errors store the acting state that CheckState handles once. The numbers are the screen's own.
enum eHomeReplyState : int {
    HOME_STATE_IDLE = 0,                          // no request of the screen waits
    HOME_STATE_WAIT_CHECK_IN = 1,                 // the check-in request (560) is out
    HOME_STATE_CHECK_IN_FAILED = 2,               // reply 561 failed
    HOME_STATE_CHECKED_IN = 3,                    // reply 561 succeeded
    HOME_STATE_WAIT_MAIL = 4,                     // the mail read request (524) is out
    HOME_STATE_MAIL_FAILED = 5,                   // reply 525 failed
    HOME_STATE_MAIL_READ = 6,                     // reply 525 succeeded
    HOME_STATE_WAIT_MISSION_REWARD = 7,           // the mission reward request (526) is out
    HOME_STATE_MISSION_REWARD_FAILED = 8,         // reply 527 failed
    HOME_STATE_MISSION_REWARDED = 9,              // reply 527 succeeded and the missions were re-read
    HOME_STATE_REREAD_AFTER_MAIL = 10,            // 525 arrived, the mission list (534) re-read
    HOME_STATE_REREAD_AFTER_MISSION_REWARD = 11,  // 527 arrived, the mission list re-read
    HOME_STATE_REREAD_AFTER_CHECK_IN = 12,        // 561 arrived, the mission list re-read
    HOME_STATE_WAIT_REFRESH = 13,                 // the minute refresh chain runs (540 sent)
    HOME_STATE_REFRESH_FAILED = 14,               // a link of the refresh chain failed
    HOME_STATE_REFRESHED = 15,                    // the refresh chain completed
    HOME_STATE_MONTH_BUY_ANSWERED = 17,           // reply 1819 to the monthly purchase request arrived
    HOME_STATE_MONTH_BUY_CONFIRMED = 19,          // reply 1821 succeeded
    HOME_STATE_WAIT_MONTH_DIAMONDS = 20,          // the month-item diamonds request (1822) is out
    HOME_STATE_MONTH_DIAMONDS_TAKEN = 21,         // reply 1823 succeeded
    HOME_STATE_MONTH_ITEM_FAILED = 22,            // reply 1819, 1823 or 1833 failed
    HOME_STATE_REREAD_AFTER_MONTH_CONFIRM = 23,   // 1821 arrived, the mission list re-read
    HOME_STATE_REREAD_AFTER_MONTH_DIAMONDS = 24,  // 1823 arrived, the mission list re-read
    HOME_STATE_WAIT_MONTH_CANCEL = 25,            // the cancel request (1832) is out
    HOME_STATE_MONTH_CANCELLED = 26,              // reply 1833 succeeded
    HOME_STATE_MONTH_CONFIRM_FAILED = 27,         // reply 1821 failed
    HOME_STATE_OTHER_CLUB_READ = 28,              // reply 1551 (another club) succeeded
    HOME_STATE_OTHER_CLUB_FAILED = 29,            // reply 1551 failed
    HOME_STATE_FRIEND_INVITED = 30,               // reply 1539 (friend invitation) succeeded
    HOME_STATE_INVITE_FAILED = 31,                // reply 1539 failed
    HOME_STATE_WAIT_DAILY_REWARD = 32,            // the daily reward request (564) is out
    HOME_STATE_DAILY_REWARD_FAILED = 33,          // reply 565 failed
    HOME_STATE_DAILY_REWARDED = 34,               // the daily missions re-read after a daily reward
    HOME_STATE_REREAD_AFTER_DAILY_REWARD = 35,    // 565 arrived, the daily list (562) re-read
    HOME_STATE_REREAD_AFTER_EXPIRED_DAILY = 36,   // an expired daily reward (-73), the daily list re-read
    HOME_STATE_EXPIRED_DAILY_REREAD = 37,         // the daily missions re-read after the expiry
    HOME_STATE_FREE_DRAW_READ = 38,               // reply 3329 (free draws) succeeded
    HOME_STATE_FREE_DRAW_FAILED = 39,             // reply 3329 failed
    HOME_STATE_REVIEW_INVITED = 40,               // reply 543 (review invitation) succeeded
    HOME_STATE_REVIEW_FAILED = 41,                // reply 543 failed
};
