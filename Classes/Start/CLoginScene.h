#pragma once
// The scene of JQSCENE_LOGIN: holds CLogin, the club-creation screen, as child 0 and enters through a 0.5 s fade (a
// tiled one from the top-right corner when the ranking screen came before).

#include "JQScene.h"

class CLoginScene : public JQScene {
public:
    void runScene() override;
    // Creates the screen layer and adds it as child 0.
    void LoadResources();
};
