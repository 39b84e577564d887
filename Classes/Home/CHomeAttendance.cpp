// The home screen's attendance board (the month's gifts and the day's check-in) and the popup of the day's gift.

#include "CHome.h"

void CHome::InitAttendance() {
    InitMonthItem();
}

void CHome::ShowFirstAttendance(float) {
    m_sIsFirst = true;
}

void CHome::EventAttendaceDown(stage::TouchRecord*) {}

void CHome::EventAttendaceUp(stage::TouchRecord*) {}

void CHome::OpenNoticePopup(int) {}

void CHome::EventOpenNoticePopup(float) {}

void CHome::EventNoticeCloseUp(stage::TouchRecord*) {}

void CHome::EventCloseNoticePopup(float) {}
