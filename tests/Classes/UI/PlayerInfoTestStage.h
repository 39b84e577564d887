#pragma once
// The player information popup's stage: the kit stage with a stand-in club management screen on the running
// screen (the popup's parent when a test says so), the skill popup's pay buttons as sprites of the screen, and helpers
// to open the popup on a squad card.

#include <functional>
#include <string>

#include "CPopupPlayerInfo.h"
#include "StandInManagementScreen.h"
#include "UiKitStage.h"
#include "stage/TouchObservers.h"

class PlayerInfoStage : public UiKitStage {
public:
    void SetUp() override;
    void TearDown() override;

    CPopupPlayerInfo* Popup() { return CPopupPlayerInfo::GetInstance(); }
    // Opens the popup with the squad entry on the screen, or with `management` on the stand-in management screen.
    CPopupPlayerInfo* OpenSquad(int index, bool management, bool showManage = true);
    // The popup's parent by `management`: the stand-in management screen (put on the running screen) or the screen.
    stage::Node* PopupParent();
    tagPlayerInfo& Card(int index);
    int Clicks() const;
    // The text of the notice popup when one is up, "" otherwise.
    std::string NoticeText() const;
    // Builds the skill popup's pay buttons "Skill0".."Skill2" on the screen (high above the popup's buttons)
    // calling the handler the popup handed over.
    void MakeSkillButtons();

    bool management = false;
    StandInManagementScreen* hub = nullptr;  // retained by the stage
    stage::TouchObserverFn skillHandler;     // the handler of the last skill popup shown
    int skillShows = 0;
    int skillCloses = 0;
    std::string lastSkillPopup;  // "repair" or "change"
};
