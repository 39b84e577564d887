#pragma once
// The monthly item's view states: how the month tab of the attendance board and the month-item popup lay out
// each one, and the caption frames of their buttons.

namespace home::monthitem {

enum eMonthView {
    MONTH_VIEW_OFFER = 0,    // not bought
    MONTH_VIEW_OPEN = 1,     // bought, today's diamonds to take
    MONTH_VIEW_TAKEN = 2,    // bought, today's diamonds taken
    MONTH_VIEW_PENDING = 3,  // purchase started, payment not confirmed
};

// The view state the record shows when the tab is built.
constexpr int ViewOf(int monthItemCheck, int eventCheck) {
    return monthItemCheck == 0   ? MONTH_VIEW_OFFER
           : monthItemCheck == 1 ? (eventCheck == 0 ? MONTH_VIEW_OPEN : MONTH_VIEW_TAKEN)
           : monthItemCheck == 2 ? MONTH_VIEW_PENDING
                                 : MONTH_VIEW_OFFER;
}

constexpr int kUnchanged = -1;

// One row of the month tab. Shown parts: 1 shown (and taking touches), 0 hidden (and taking none), kUnchanged.
struct tagMonthTabRow {
    int view;
    int monthButton;
    int monthCaption;  // frame; kUnchanged for none; kHiddenCaption hides it at frame 0
    int cancel;        // the cancel button and its caption
    float titleY;
    int detailText;
    float detailY;
    int badge;  // 1 pulsing, 0 hidden with its actions stopped, kUnchanged
};
constexpr int kHiddenCaption = -2;

inline constexpr tagMonthTabRow kMonthTabRows[] = {
    {MONTH_VIEW_OFFER, 1, 0, 0, 262, 1310001, 212, 0},
    {MONTH_VIEW_OPEN, 1, 2, 0, 272, 1310003, 232, 1},
    {MONTH_VIEW_TAKEN, kUnchanged, 4, kUnchanged, 272, 1310003, 232, 0},
    {MONTH_VIEW_PENDING, 0, kHiddenCaption, 1, 272, 1310005, 232, kUnchanged},
};

// One row of the month-item popup (views 0 to 2).
struct tagMonthPopupRow {
    int view;
    float titleY;
    int detailText;
    float detailY;
    int buttonCaption;
    bool priceShown;  // the price label and the sale marks
};
inline constexpr tagMonthPopupRow kMonthPopupRows[] = {
    {MONTH_VIEW_OFFER, 395, 1310001, 355, 0, true},
    {MONTH_VIEW_OPEN, 375, 1310003, 335, 2, false},
    {MONTH_VIEW_TAKEN, 375, 1310003, 335, 4, false},
};

// The button caption's frames of views 0 to 2: at rest 0, 2, 4; pressed 1, 3, 5.
constexpr int CaptionFrame(int view, bool pressed) {
    return 2 * view + (pressed ? 1 : 0);
}

constexpr int kTextTitle = 1310000;
constexpr int kTextCancelQuestion = 1310007;
constexpr int kTextPaymentConfirmed = 1310008;
constexpr int kItemMonthly = 100001;  // the monthly product
constexpr int kSaleMarkFrame = 5;     // the sale mark the month-item info sets

const tagMonthTabRow* MonthTabRow(int view);
const tagMonthPopupRow* MonthPopupRow(int view);

}  // namespace home::monthitem
