#pragma once
// The scene of JQSCENE_SLP_SHOP: holds CSLPShop, the legend-point shop, as child 0 and enters through a 0.5 s fade.

#include "JQScene.h"

class CSLPShopScene : public JQScene {
public:
    void runScene() override;
    // Creates the screen layer and adds it as child 0.
    void LoadResources();
};
