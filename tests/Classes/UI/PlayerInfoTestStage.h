#pragma once
// The player information popup's stage: the kit stage with the running screen standing in for the club
// management screen (when a test says so), the skill popup's pay buttons as sprites of the screen, and helpers to
// open the popup on a squad card.

#include <functional>
#include <string>

#include "CPopupPlayerInfo.h"
#include "UiKitStage.h"
#include "stage/TouchObservers.h"

class PlayerInfoStage : public UiKitStage {
public:
    void SetUp() override;

    CPopupPlayerInfo* Popup() { return CPopupPlayerInfo::GetInstance(); }
    // Opens the popup on the screen with the squad entry; `management` makes the screen the management screen.
    CPopupPlayerInfo* OpenSquad(int index, bool management, bool showManage = true);
    tagPlayerInfo& Card(int index);
    int Clicks() const;
    // The text of the notice popup when one is up, "" otherwise.
    std::string NoticeText() const;
    // Builds the skill popup's pay buttons "Skill0".."Skill2" on the screen (high above the popup's buttons)
    // calling the handler the popup handed over.
    void MakeSkillButtons();

    bool management = false;
    stage::TouchObserverFn skillHandler;  // the handler of the last skill popup shown
    int skillShows = 0;
    int skillCloses = 0;
    std::string lastSkillPopup;  // "repair" or "change"
};
