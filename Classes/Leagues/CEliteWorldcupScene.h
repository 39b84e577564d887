#pragma once
// The scene of JQSCENE_ELITE_WORLDCUP: holds CEliteWorldcup, the elite world cup, as child 0 and enters through a 0.5
// s fade.

#include "JQScene.h"

class CEliteWorldcupScene : public JQScene {
public:
    void runScene() override;
    // Creates the screen layer and adds it as child 0.
    void LoadResources();
};
