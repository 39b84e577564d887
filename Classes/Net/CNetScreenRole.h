#pragma once
// CNetScreenRole: what the packet singleton asks of the screens above it. The error policy decides here, in the
// network core; the scenes, the popups it opens and the reconnect overlay live above the UI, and the wiring
// installs their implementation (CNetErrorPopups). With none installed the connection behaves as before the
// first scene: no scene, so every error reaches the receive target and no popup opens.

#include <cstdint>

class CNetScreenRole {
public:
    virtual ~CNetScreenRole() = default;

    // A game scene has been entered (the scene switch has run once).
    virtual bool HasScene() const = 0;
    // The running scene is the title scene, or the simulated-match scene (a transition is neither).
    virtual bool TitleRunning() const = 0;
    virtual bool SimulatedMatchRunning() const = 0;
    // The running scene takes delivered purchase results (the scene table's item-result column).
    virtual bool RunningSceneTakesPurchaseResults() const = 0;
    // The reconnect overlay is attached and running.
    virtual bool ReconnectShowing() const = 0;

    // The popup steps. Each answers false when the scene is still changing, so the step runs again later.
    // The back-to-title notice over the running scene.
    virtual bool ShowGoTitlePopup(int textId) = 0;
    // The notice that ends the application, over the current game scene.
    virtual bool ShowExitPopup(int textId) = 0;
    // The reconnect overlay for the request that failed.
    virtual bool ShowReconnect(uint16_t lastCmd) = 0;

    // The role in use, or null; set by the wiring.
    static CNetScreenRole* Installed();
    static void Install(CNetScreenRole* role);
};
