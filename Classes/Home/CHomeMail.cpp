// The home screen's side of the mailbox popup: its button handler and its closing step.

#include "CHome.h"

void CHome::EventMailPopupButtonUp(stage::TouchRecord*) {}

void CHome::EventCloseMailPopup(float) {}
