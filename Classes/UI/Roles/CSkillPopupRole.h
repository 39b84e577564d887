#pragma once
// CSkillPopupRole: the skill popup of the card screens (CPopupSkillUI, built above the UI kit) as the player
// information popup uses it: shown for a skill repair or a skill change, its buttons, the two steps it starts and
// which slot and choice it shows. The wiring installs the popup's own calls; with none installed nothing shows, no
// button is able, the first slot is meant and the choice is the repair.

#include "stage/TouchObservers.h"

namespace stage {
class Node;
}

struct tagPlayerInfo;

class CSkillPopupRole {
public:
    virtual ~CSkillPopupRole() = default;

    // CPopupSkillUI::ShowSkillRepairPopup and ::ShowChangeskillPopup.
    virtual void ShowRepair(stage::Node* parent, bool firstSlot, stage::TouchObserverFn handler, bool touchLock,
                            int z) = 0;
    virtual void ShowChange(stage::Node* parent, tagPlayerInfo* player, bool firstSlot, stage::TouchObserverFn handler,
                            bool touchLock, int z) = 0;
    // CPopupSkillUI::IsAbleButton and ::EventButtonUp of the existing popup.
    virtual bool Able(int button) const = 0;
    virtual void ButtonUp(stage::TouchRecord* record) = 0;
    // CPopupSkillUI::StartChangeSkill and ::StartSkillRepair.
    virtual void StartChange(int newSkillId) = 0;
    virtual void StartRepair() = 0;
    // CPopupSkillUI::DisablePopUp.
    virtual void Close(bool touchLock) = 0;
    // 1 first slot, 0 second.
    virtual int Slot() const = 0;
    // "SkillText0" at frame 2: the change choice.
    virtual bool ChangeChoice() const = 0;

    // The role in use, or null; set by the wiring.
    static CSkillPopupRole* Installed();
    static void Install(CSkillPopupRole* role);

    // The calls the player information popup makes, each with the neutral answer when no role is installed.
    static void ShowSkillRepairPopup(stage::Node* parent, bool firstSlot, stage::TouchObserverFn handler,
                                     bool touchLock, int z);
    static void ShowChangeskillPopup(stage::Node* parent, tagPlayerInfo* player, bool firstSlot,
                                     stage::TouchObserverFn handler, bool touchLock, int z);
    static bool SkillIsAbleButton(int button);
    static void SkillEventButtonUp(stage::TouchRecord* record);
    static void SkillStartChange(int newSkillId);
    static void SkillStartSkillRepair();
    static void SkillDisablePopUp(bool touchLock);
    static int SkillSlotFlag();
    static bool SkillChangeMode();
};
