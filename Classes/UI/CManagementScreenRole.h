#pragma once
// CManagementScreenRole: what the shared widgets ask of the club-management screen's pages. The player
// information popup reloads the own-players page after a level-up or a captain change made while the hub is its
// parent; the top bar, the player popup and the skill items' card list bring the items page up to date after an
// item was used. The wiring installs the management screen's implementation; with none installed nothing is
// reloaded.

class CManagementScreenRole {
public:
    virtual ~CManagementScreenRole() = default;

    // Rebuilds the own-players page's rows from the squad, when the page exists.
    virtual void ReloadOwnPlayers() = 0;
    // Refreshes the items page's counts and buttons, while the page is attached to the hub.
    virtual void RefreshItem() = 0;

    // The role in use, or null; set by the wiring.
    static CManagementScreenRole* Installed();
    static void Install(CManagementScreenRole* role);
};
