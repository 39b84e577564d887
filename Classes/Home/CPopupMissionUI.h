#pragma once
// The mission popup of the home screen: the normal and the daily missions in two tabs, with a detail sub-popup
// for one mission and its reward. One instance for the run (m_Inst, null until first use); the home screen builds
// it hidden on its first entry and shows it from its side menu. Its buttons report their touch-up to the caller's
// handler.

#include <string>

#include "CPopupHandler.h"
#include "stage/Layer.h"

namespace stage {
class LevelSprite;
class Node;
}  // namespace stage

class CPopupMissionUI : public stage::Layer {
public:
    static CPopupMissionUI* m_Inst;
    // The instance, made on first use.
    static CPopupMissionUI* GetInstance();

    CPopupMissionUI();
    ~CPopupMissionUI() override;

    // Opens the popup on the parent at z; `busy` is written to the input-busy flag.
    void ShowPopup(stage::Node* parent, const CPopupHandler& handler, bool busy, int z);
    // Closes the popup (and its detail) and writes `busy` to the input-busy flag; nothing without a parent.
    void DisablePopUp(bool busy);
    // Opens and closes the detail of a row of the current tab.
    void ShowSubPopup(int row);
    void DisableSubPopup();
    // Forgets the local marker of the claimed mission.
    void DeleteMission();
    void RefreshMissionList();
    void RefreshDailyMissionList();
    // Clears the reward types and ids of both reward slots.
    void ResetRewardInfo();
    // Sprites of the main and the detail layout, null when none.
    stage::LevelSprite* GetLHSprite(const std::string& name) const;
    stage::LevelSprite* GetSubLHSprite(const std::string& name) const;

    // A reward's item popup is open over the popup.
    bool m_bShowItemPopup = false;
    // The detail sub-popup is open.
    bool m_bShowSubPopup = false;
};
