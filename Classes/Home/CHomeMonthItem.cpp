// The home screen's month-item tab of the attendance board: buying, the day's diamonds and the cancel.

#include "CHome.h"

void CHome::InitMonthItem() {}

void CHome::RefreshMonthInfo() {}

void CHome::CompleteBuyMonthItem() {}

void CHome::EventCanelMonthItemPopup(stage::TouchRecord*) {}

void CHome::EventMonthItemCompletePopup(stage::TouchRecord*) {}
