#pragma once
// CManagementScreenRole: what the shared widgets ask of the club-management screen. The screen implements it
// itself; a widget finds it on its parent (or a node further up) or, failing that, as the running scene's screen
// layer. On any other screen there is none and the widgets' management roads do nothing.
//
// The top bar's ball button and emblem leave through the screen's leave request and back key; the player popup
// saves the squad before its captain request, leaves with its two management buttons and reloads the own-players
// page after a level-up or a captain change; the top bar, the player popup and the skill items' card list bring
// the items page up to date after an item was used; the formation board asks for the preset panel.

#include <functional>

namespace stage {
class Node;
}

class CManagementScreenRole {
public:
    virtual ~CManagementScreenRole() = default;

    // A leave request with a target (the top bar's ball button 1, the player popup's buttons 2 and 3).
    virtual void GoNextScene(int value) = 0;
    // The device back key (also the top bar's emblem).
    virtual void keyBackClicked() = 0;
    // Runs the action once the squad is saved (at once when nothing is left to save).
    virtual void RunUpdatePlayer(std::function<void()> action) = 0;
    // Whether the items page is attached to the screen.
    virtual bool IsItemsAttached() const = 0;
    // Refreshes the items page's counts and buttons, while the page is attached; otherwise nothing.
    virtual void RefreshItem() = 0;
    // Rebuilds the own-players page's rows from the squad, when the page exists.
    virtual void ReloadOwnPlayers() = 0;
    // The formation-preset panel is shown, and the board's request to hide it.
    virtual bool IsPresetShown() const = 0;
    virtual void SetPresetHideRequest() = 0;

    // The node itself or the first node above it that is the management screen; null when none is.
    static CManagementScreenRole* FindFrom(stage::Node* node);
    // FindFrom(node), else the running scene's screen layer or one of its children when that is the management
    // screen; null otherwise.
    static CManagementScreenRole* FindFromOrScreen(stage::Node* node);
};
