/*
 * The tutorial call goes through a replaceable hook that starts out empty, while the mail reload
 * bypasses the hooks and posts straight to the notification center.
 */
#include "CScreenSeams.h"

#include <utility>

#include "stage/NotificationCenter.h"

CScreenSeams::Hooks& CScreenSeams::hooks() {
    static Hooks h;
    return h;
}

void CScreenSeams::Reset() {
    hooks() = Hooks();
}

void CScreenSeams::ReloadMailList() {
    stage::NotificationCenter::shared().post(kReloadMailListNotification);
}

void CScreenSeams::TutorialSetNextStep(float delay) {
    if (hooks().TutorialSetNextStep) hooks().TutorialSetNextStep(delay);
}
