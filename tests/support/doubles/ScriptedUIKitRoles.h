#pragma once
// The UI kit's roles as suites script them: the connecting overlay, the skill popup and the screens' steps. Each
// installs itself over the role in use when made and puts that role back when it goes, so a script never outlives
// its test. A call it has no script for goes to the role installed before it; a suite that stands for "owner not
// built" makes it Alone, and it then acts as a small stand-in that keeps what it was handed (the overlay shows
// between its show and its hide, the popup remembers the slot and the choice of its last show).

#include <functional>
#include <utility>

#include "CConnectingRole.h"
#include "CScreenNavigationRole.h"
#include "CSkillPopupRole.h"
#include "ScriptedRoleSlot.h"

class ScriptedConnectingRole : public CConnectingRole {
public:
    explicit ScriptedConnectingRole(ScriptBefore before = ScriptBefore::Forward) : m_slot(this, before) {}

    std::function<bool()> connectLayerShowing;
    // The stand-in's overlay (Alone, nothing scripted).
    bool showing = false;

    bool Showing() const override {
        if (connectLayerShowing) return connectLayerShowing();
        return m_slot.before() ? m_slot.before()->Showing() : showing;
    }
    void Show(stage::Node* parent, bool showBackground, int z) override {
        if (m_slot.before())
            m_slot.before()->Show(parent, showBackground, z);
        else
            showing = true;
    }
    void Hide() override {
        if (m_slot.before())
            m_slot.before()->Hide();
        else
            showing = false;
    }

private:
    ScriptedRoleSlot<CConnectingRole> m_slot;
};

class ScriptedScreenNavigationRole : public CScreenNavigationRole {
public:
    explicit ScriptedScreenNavigationRole(ScriptBefore before = ScriptBefore::Forward) : m_slot(this, before) {}

    std::function<void()> teamManagerReloadData;
    std::function<void(int)> shopInitFirstTab;
    std::function<void(bool)> enteranceKeyBack;

    void ReloadTeamBoard() override {
        if (teamManagerReloadData)
            teamManagerReloadData();
        else if (m_slot.before())
            m_slot.before()->ReloadTeamBoard();
    }
    void OpenShopTab(int tab) override {
        if (shopInitFirstTab)
            shopInitFirstTab(tab);
        else if (m_slot.before())
            m_slot.before()->OpenShopTab(tab);
    }
    void EntranceBack(bool toHome) override {
        if (enteranceKeyBack)
            enteranceKeyBack(toHome);
        else if (m_slot.before())
            m_slot.before()->EntranceBack(toHome);
    }

private:
    ScriptedRoleSlot<CScreenNavigationRole> m_slot;
};

class ScriptedSkillPopupRole : public CSkillPopupRole {
public:
    explicit ScriptedSkillPopupRole(ScriptBefore before = ScriptBefore::Forward) : m_slot(this, before) {}

    std::function<void(stage::Node*, bool, stage::TouchObserverFn, bool, int)> showSkillRepairPopup;
    std::function<void(stage::Node*, tagPlayerInfo*, bool, stage::TouchObserverFn, bool, int)> showChangeskillPopup;
    std::function<bool(int)> skillIsAbleButton;
    std::function<void(stage::TouchRecord*)> skillEventButtonUp;
    std::function<void(int)> skillStartChange;
    std::function<void()> skillStartSkillRepair;
    std::function<void(bool)> skillDisablePopUp;
    // The stand-in popup's slot (1 first, 0 second) and choice of its last show (Alone, nothing scripted).
    int slot = 1;
    bool changeChoice = false;

    void ShowRepair(stage::Node* parent, bool firstSlot, stage::TouchObserverFn handler, bool touchLock,
                    int z) override {
        if (showSkillRepairPopup)
            showSkillRepairPopup(parent, firstSlot, std::move(handler), touchLock, z);
        else if (m_slot.before())
            m_slot.before()->ShowRepair(parent, firstSlot, std::move(handler), touchLock, z);
        else
            Remember(firstSlot, false);
    }
    void ShowChange(stage::Node* parent, tagPlayerInfo* player, bool firstSlot, stage::TouchObserverFn handler,
                    bool touchLock, int z) override {
        if (showChangeskillPopup)
            showChangeskillPopup(parent, player, firstSlot, std::move(handler), touchLock, z);
        else if (m_slot.before())
            m_slot.before()->ShowChange(parent, player, firstSlot, std::move(handler), touchLock, z);
        else
            Remember(firstSlot, true);
    }
    bool Able(int button) const override {
        if (skillIsAbleButton) return skillIsAbleButton(button);
        return m_slot.before() && m_slot.before()->Able(button);
    }
    void ButtonUp(stage::TouchRecord* record) override {
        if (skillEventButtonUp)
            skillEventButtonUp(record);
        else if (m_slot.before())
            m_slot.before()->ButtonUp(record);
    }
    void StartChange(int newSkillId) override {
        if (skillStartChange)
            skillStartChange(newSkillId);
        else if (m_slot.before())
            m_slot.before()->StartChange(newSkillId);
    }
    void StartRepair() override {
        if (skillStartSkillRepair)
            skillStartSkillRepair();
        else if (m_slot.before())
            m_slot.before()->StartRepair();
    }
    void Close(bool touchLock) override {
        if (skillDisablePopUp)
            skillDisablePopUp(touchLock);
        else if (m_slot.before())
            m_slot.before()->Close(touchLock);
    }
    int Slot() const override { return m_slot.before() ? m_slot.before()->Slot() : slot; }
    bool ChangeChoice() const override { return m_slot.before() ? m_slot.before()->ChangeChoice() : changeChoice; }

private:
    void Remember(bool firstSlot, bool change) {
        slot = firstSlot ? 1 : 0;
        changeChoice = change;
    }
    ScriptedRoleSlot<CSkillPopupRole> m_slot;
};

// The three together, as the UI kit's fixtures hold them.
struct ScriptedUIKitRoles {
    explicit ScriptedUIKitRoles(ScriptBefore before = ScriptBefore::Forward)
        : connecting(before), navigation(before), skillPopup(before) {}
    ScriptedConnectingRole connecting;
    ScriptedScreenNavigationRole navigation;
    ScriptedSkillPopupRole skillPopup;
};
