#pragma once
// The scene of JQSCENE_SETTING: holds CSetting, the settings screen, as child 0 and enters through a 0.5 s fade.

#include "JQScene.h"

class CSettingScene : public JQScene {
public:
    void runScene() override;
    // Creates the screen layer and adds it as child 0.
    void LoadResources();
};
