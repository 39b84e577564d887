#pragma once
// The scene of JQSCENE_STRENGTHEN: holds CStengthen, the card strengthening screen, as child 0 with tag 100 and
// enters through a 0.5 s fade. Back from the background it has the screen rebuild its gray fail card.

#include "JQScene.h"

class CStengthenScene : public JQScene {
public:
    void runScene() override;
    // Creates the screen layer and adds it as child 0 (tag 100).
    void LoadResources();
    void RestoreScene() override;
};
