#pragma once
// The scene of JQSCENE_SIMUL: holds CGameMainLayer, the match HUD of the match scene, as child 0 and enters through a
// 1.0 s fade.

#include "JQScene.h"

class CSimulScene : public JQScene {
public:
    void runScene() override;
    // Creates the screen layer and adds it as child 0.
    void LoadResources();
};
