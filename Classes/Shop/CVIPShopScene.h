#pragma once
// The scene of JQSCENE_VIP_SHOP: holds CVIPShop, the VIP shop, as child 0 and enters through a 0.5 s fade.

#include "JQScene.h"

class CVIPShopScene : public JQScene {
public:
    void runScene() override;
    // Creates the screen layer and adds it as child 0.
    void LoadResources();
};
