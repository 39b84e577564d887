#pragma once
// The scene of JQSCENE_STRATEGY: holds CStrategy, the team strategy screen, as child 0 and enters through a 0.5 s
// fade.

#include "JQScene.h"

class CStrategyScene : public JQScene {
public:
    void runScene() override;
    // Creates the screen layer and adds it as child 0.
    void LoadResources();
};
