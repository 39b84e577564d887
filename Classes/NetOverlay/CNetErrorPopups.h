#pragma once
// CNetErrorPopups: the screens' side of the packet singleton's error policy. It answers which scene is running
// and opens the policy's popups: the back-to-title and exit notices over a touch-swallowing layer, and the
// reconnect overlay. The wiring installs the one instance as the connection's screen role.

#include "CNetScreenRole.h"

class CNetErrorPopups : public CNetScreenRole {
public:
    static CNetErrorPopups& shared();

    bool HasScene() const override;
    bool TitleRunning() const override;
    bool SimulatedMatchRunning() const override;
    bool RunningSceneTakesPurchaseResults() const override;
    bool ReconnectShowing() const override;
    bool ShowGoTitlePopup(int textId) override;
    bool ShowExitPopup(int textId) override;
    bool ShowReconnect(uint16_t lastCmd) override;
};
