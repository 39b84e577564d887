#pragma once
// The scene of JQSCENE_SETTING: a fresh holder layer as child 0 with the one settings screen (CSetting::m_Inst)
// re-parented into it; it enters through a 0.5 s fade. A return from the background runs the screen's pass again.

#include "JQScene.h"

class CSettingScene : public JQScene {
public:
    void runScene() override;
    void RestoreScene() override;
    // Creates the holder, builds the screen into it and adds it as child 0.
    void LoadResources();
};
