#pragma once
// The event layer of the home screen: the banners of the server's notices in a list opened by the event icon,
// and the popup of their large pictures that opens by itself once per run when the home screen is reached.
// The home screen creates one per visit and releases it when it leaves.

#include "stage/Layer.h"

class CHome;

class CEventUI : public stage::Layer {
public:
    // Autoreleased.
    static CEventUI* create();

    CEventUI();
    ~CEventUI() override;

    // Decides whether the event popup opens on the home screen now.
    void CheckEventPopup(CHome* home);
};
