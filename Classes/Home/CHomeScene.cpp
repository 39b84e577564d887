#include "CHomeScene.h"

#include "CHome.h"
#include "CPopupMailUI.h"
#include "CScreenSeams.h"
#include "UserResetNotice.h"
#include "stage/Dict.h"
#include "stage/Engine.h"
#include "stage/NotificationCenter.h"
#include "stage/Scene.h"
#include "stage/Transition.h"

void CHomeScene::runScene() {
    LoadResources();
    stage::Engine::shared().replaceScene(stage::Transition::fade(0.5, this));
}

void CHomeScene::LoadResources() {
    CHome* home = CHome::create();
    addChild(home, 0, kScreenTag);
}

void CHomeScene::RestoreScene() {
    if (auto* home = dynamic_cast<CHome*>(childByTag(kScreenTag))) home->SetReloadScene();
}

namespace {

// The observer's identity in the notification centre; it lives for the run.
stage::Object* ResetObserver() {
    static stage::Object* observer = [] {
        auto* o = new stage::Dict();
        o->markStatic();
        return static_cast<stage::Object*>(o);
    }();
    return observer;
}

}  // namespace

void CHomeScene::ObserveNotifications() {
    stage::NotificationCenter& centre = stage::NotificationCenter::shared();
    if (centre.isObserving(ResetObserver(), kResetUserSettingNotification)) return;
    centre.addObserver(ResetObserver(), &CHomeScene::OnUserReset, kResetUserSettingNotification);
    // A screen refilled the post list: a built mailbox rebuilds its rows.
    centre.addObserver(
        ResetObserver(),
        [](stage::Object*) {
            if (CPopupMailUI::m_Inst) CPopupMailUI::m_Inst->ReloadMailList();
        },
        CScreenSeams::kReloadMailListNotification);
    // The title's entry: a mailbox built in an earlier visit is rebuilt at the next home entry.
    centre.addObserver(
        ResetObserver(),
        [](stage::Object*) {
            if (CPopupMailUI::m_Inst) CPopupMailUI::m_bReloadMail = true;
        },
        CScreenSeams::kMailReloadNeededNotification);
}

void CHomeScene::OnUserReset(stage::Object* payload) {
    auto* dict = dynamic_cast<stage::Dict*>(payload);
    CHome::ResetUserSetting(dict && dict->getString("disconnect") == "true");
}

CHome* CHomeScene::RunningHome() {
    auto* scene = dynamic_cast<CHomeScene*>(stage::Engine::shared().runningScene());
    if (!scene || scene->childCount() == 0) return nullptr;
    return dynamic_cast<CHome*>(scene->childAt(0));
}
