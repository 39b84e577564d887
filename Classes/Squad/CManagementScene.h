#pragma once
// The scene of JQSCENE_MANAGEMENT: holds CManagement, the club management screen, as child 0 and enters through a 0.5
// s fade.

#include "JQScene.h"

class CManagementScene : public JQScene {
public:
    void runScene() override;
    // Creates the screen layer and adds it as child 0.
    void LoadResources();
};
