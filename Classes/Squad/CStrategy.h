#pragma once
// The strategy and set-piece page of the management hub (tab 4), also the screen layer of CStrategyScene. This
// build carries the page's frame only: it shows and hides itself, switches its view on the hub's OwnPlayer and
// Strategy toggles (hiding the pressed one) and records what it was asked.

#include <string>
#include <vector>

#include "stage/Layer.h"

namespace stage {
struct TouchRecord;
}

class CStrategy : public stage::Layer {
public:
    // Autoreleased (the stand-alone scene).
    static CStrategy* create();

    void SetShowLayer(bool show);
    void RefreshKicker();
    // OwnPlayer or Strategy of the hub: switches the view and hides the pressed toggle.
    void EventBottomButtonUp(stage::TouchRecord* record);
    bool IsShown() const { return m_bShown; }

    // Set while the hub must show the OwnPlayer toggle (the page shows the set-piece takers).
    bool m_bShowOwnPlayer = false;
    std::vector<std::string> m_Calls;  // "show", "hide", "kicker", "button:<name>"

private:
    bool m_bShown = false;
};
