#pragma once
// The scene of JQSCENE_LOADING: holds CLoading, the loading screen between two screens, as its first child and
// enters at once (no transition).

#include "JQScene.h"

class CLoadingScene : public JQScene {
public:
    void runScene() override;
    // Creates the loading layer and adds it as the first child.
    void LoadResources();
};
