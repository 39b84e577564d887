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

void CScreenSeams::TeamInfoMakePopup(stage::Node* parent, stage::TouchObserverFn handler) {
    if (hooks().TeamInfoMakePopup) hooks().TeamInfoMakePopup(parent, std::move(handler));
}

bool CScreenSeams::TeamInfoSetVisible(bool show, int number, bool withButtons) {
    return hooks().TeamInfoSetVisible ? hooks().TeamInfoSetVisible(show, number, withButtons) : false;
}

void CScreenSeams::TeamInfoAddFriendSuccs() {
    if (hooks().TeamInfoAddFriendSuccs) hooks().TeamInfoAddFriendSuccs();
}

void CScreenSeams::TutorialSetNextStep(float delay) {
    if (hooks().TutorialSetNextStep) hooks().TutorialSetNextStep(delay);
}
