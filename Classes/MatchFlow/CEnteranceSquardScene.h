#pragma once
// The scene of JQSCENE_ENTERANCE_SQUARD: holds CEnteranceSquard, the squad check before a match, as child 0 and
// enters through a 0.5 s fade.

#include "JQScene.h"

class CEnteranceSquardScene : public JQScene {
public:
    void runScene() override;
    // Creates the screen layer and adds it as child 0.
    void LoadResources();
};
