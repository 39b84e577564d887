// The home screen's free-card timer popup and the review request popup.

#include "CHome.h"

void CHome::InitFreeTimer() {}

void CHome::UpdateFreeTimer(float) {}

void CHome::EventFreeTimerDown(stage::TouchRecord*) {}

void CHome::EventFreeTimerUp(stage::TouchRecord*) {}

void CHome::InitReview() {}

void CHome::EventReviewDown(stage::TouchRecord*) {}

void CHome::EventReviewUp(stage::TouchRecord*) {}
