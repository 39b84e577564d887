#pragma once
// The scene of JQSCENE_SHOP: holds the item shop's one layer, CShop::m_Inst, as child 0 and enters through a 0.5 s
// fade.

#include "JQScene.h"

class CShopScene : public JQScene {
public:
    void runScene() override;
    // Moves the shop layer in as child 0.
    void LoadResources();
};
