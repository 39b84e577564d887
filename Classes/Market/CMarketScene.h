#pragma once
// The scene of JQSCENE_MARKET: holds CMarket, the transfer market, as its one child (tag 100), enters through a
// 0.5 s fade and, back from the background, lets the screen run its restore pass.

#include "JQScene.h"

class CMarketScene : public JQScene {
public:
    void runScene() override;
    // Creates the screen layer and adds it with tag 100.
    void LoadResources();
    void RestoreScene() override;
};
