#pragma once
// The scene of JQSCENE_CARDOPEN: a plain layer as child 0 that the one pack screen (CCardOpen) attaches itself to;
// enters through a 0.5 s split-rows transition after the shop, else a 0.5 s fade.

#include "JQScene.h"

class CCardOpenScene : public JQScene {
public:
    void runScene() override;
    // Makes the plain layer, adds it and hands it to the pack screen.
    void LoadResources();
};
