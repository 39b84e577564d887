#pragma once
// The scene of JQSCENE_TITLE: holds CTitle, the title screen, under tag 100. It replaces the running scene without
// a transition (the patch finish and the loading scene run it so); the title's own no-zone popup fades a fresh one
// in. Coming back from the background redraws the title's textures.

#include "JQScene.h"

class CTitleScene : public JQScene {
public:
    static constexpr int kLayerTag = 100;

    void runScene() override;
    void RestoreScene() override;
    // Cancels the pending local reminders and adds the screen layer.
    void LoadResources();
};
