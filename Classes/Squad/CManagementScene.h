#pragma once
// The scene of JQSCENE_MANAGEMENT: a plain layer (child 0) into which the management hub CManagement::m_Inst is
// attached again on every visit; enters through a 0.5 s fade.

#include "JQScene.h"

class CManagementScene : public JQScene {
public:
    void runScene() override;
    // Adds a plain layer and attaches the hub to it.
    void LoadResources();
    // Back from the background: the training page refreshes its timer.
    void RestoreScene() override;
};
