#pragma once
// The scene of JQSCENE_LOADING: holds CLoading, the loading screen between two screens, as child 0 and enters at
// once.

#include "JQScene.h"

class CLoadingScene : public JQScene {
public:
    void runScene() override;
    // Creates the screen layer and adds it as child 0.
    void LoadResources();
};
