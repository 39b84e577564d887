#pragma once
// What the tutorial asks of the screens it visits: one small interface per screen role, implemented by the screen
// class (or, for the pages and the formation board, handed out by the management screen). The overlay finds a role
// by walking up from the screen it is attached to; a screen that does not offer the role of a step gets no call.
// Each hook performs one action of the screen as the user's tap would.

// The home screen: mode panel, mission popup and claim, club-management panel, mailbox, mode highlight, and the
// two operations of its mission popup.
class CTutorialHomeRole {
public:
    virtual ~CTutorialHomeRole() = default;
    virtual void TutorialFunc0() = 0;  // opens the mode button's panel
    virtual void TutorialFunc1() = 0;  // opens the mission popup
    virtual void TutorialFunc2() = 0;  // claims the shown mission's reward; SetNextStep(4.5) follows the list
    virtual void TutorialFunc3() = 0;  // opens the club-management button's panel
    virtual void TutorialFunc4() = 0;  // opens the mailbox
    virtual void TutorialFunc5() = 0;  // starts the mode button's looping highlight
    // CPopupMissionUI::ShowSubPopup(index) and CPopupMissionUI::DisablePopUp(busy) on the home's mission popup.
    virtual void TutorialMissionShowSubPopup(int index) = 0;
    virtual void TutorialMissionDisablePopUp(bool busy) = 0;
};

// The challenge league: sets up the first stage's match and opens the entrance.
class CTutorialChallengeRole {
public:
    virtual ~CTutorialChallengeRole() = default;
    virtual void TutorialFunc0() = 0;
};

// The match entrance: starts the match.
class CTutorialEntranceRole {
public:
    virtual ~CTutorialEntranceRole() = default;
    virtual void TutorialFunc0() = 0;
};

// The management screen's own-players page.
class CTutorialPlayersPageRole {
public:
    virtual ~CTutorialPlayersPageRole() = default;
    virtual void TutorialFunc0() = 0;  // selects the first row
    virtual void TutorialFunc1() = 0;  // exchanges the selected player with line-up slot 10
};

// The management screen's items page.
class CTutorialItemsPageRole {
public:
    virtual ~CTutorialItemsPageRole() = default;
    virtual void TutorialFunc0() = 0;  // uses the first card pack
};

// The formation board shown by the management screen.
class CTutorialBoardRole {
public:
    virtual ~CTutorialBoardRole() = default;
    virtual void TutorialFunc0() = 0;  // player information of squad entry 10
    virtual void TutorialFunc1() = 0;  // selects a boost and marks its players
    virtual void TutorialFunc2() = 0;  // clears the marks of the selected boost
};

// The management screen: its own tab changes and its pages (null while a page does not exist).
class CTutorialManagementRole {
public:
    virtual ~CTutorialManagementRole() = default;
    virtual void TutorialFunc0() = 0;  // own-players tab with the release controls
    virtual void TutorialFunc1() = 0;  // back to the formation board; SetNextStep(0) follows the tab change
    virtual CTutorialPlayersPageRole* TutorialPlayersPage() = 0;
    virtual CTutorialItemsPageRole* TutorialItemsPage() = 0;
    virtual CTutorialBoardRole* TutorialBoard() = 0;
};

// The pack screen's condition-item screen: uses a condition item on the target card.
class CTutorialPackRole {
public:
    virtual ~CTutorialPackRole() = default;
    virtual void TutorialFunc0() = 0;
};

// The strengthen screen: the strength and potential builds, step by step, and the card picker's slot to highlight.
class CTutorialStrengthenRole {
public:
    virtual ~CTutorialStrengthenRole() = default;
    virtual void TutorialFunc0() = 0;   // picker for the target (strength)
    virtual void TutorialFunc1() = 0;   // card 10 becomes the target
    virtual void TutorialFunc2() = 0;   // picker for material
    virtual void TutorialFunc3() = 0;   // the picker marks the card to choose
    virtual void TutorialFunc4() = 0;   // the material shows, the picker closes
    virtual void TutorialFunc5() = 0;   // the build animation starts
    virtual void TutorialFunc6() = 0;   // the result is cleared away
    virtual void TutorialFunc7() = 0;   // potential category
    virtual void TutorialFunc8() = 0;   // picker for the target (potential)
    virtual void TutorialFunc9() = 0;   // card 10 becomes the target
    virtual void TutorialFunc10() = 0;  // picker for material
    virtual void TutorialFunc11() = 0;  // the first card becomes the material
    virtual void TutorialFunc12() = 0;  // the potential training is sent
    virtual void TutorialFunc13() = 0;  // the result is cleared away, input released
    // 0-based position of the card to pick in the picker's list (0 when absent).
    virtual int GetTutoLatencyCardIDX() = 0;
};

// The settings screen: switches to the help topics.
class CTutorialSettingsRole {
public:
    virtual ~CTutorialSettingsRole() = default;
    virtual void TutorialFunc0() = 0;
};
