// The home screen's side of the mission popup (its button handlers, the reward's item popup) and the hooks the
// tutorial calls on the home screen.

#include "CHome.h"

void CHome::EventMissionPopupButtonUp(stage::TouchRecord*) {}

void CHome::EventCloseMissionPopup(float) {}

void CHome::EventMissionShowItemPopupUp(stage::TouchRecord*) {}

void CHome::EventCloseMissionShowItemPopup(float) {}

void CHome::TutorialFunc0() {}

void CHome::TutorialFunc1() {}

void CHome::TutorialFunc2() {}

void CHome::TutorialFunc3() {}

void CHome::TutorialFunc4() {}

void CHome::TutorialFunc5() {}
