#pragma once
// The team-work training page of the management hub (tab 3), also the screen layer of CTrainingScene. This build
// carries the page's frame only: it shows and hides itself and records what it was asked.

#include <string>
#include <vector>

#include "stage/Layer.h"

class CTraining : public stage::Layer {
public:
    // Autoreleased (the stand-alone scene).
    static CTraining* create();

    void SetShowLayer(bool show);
    // After a return from the background.
    void RefreshTraining();
    bool IsShown() const { return m_bShown; }

    std::vector<std::string> m_Calls;  // "show", "hide", "refresh"

private:
    bool m_bShown = false;
};
