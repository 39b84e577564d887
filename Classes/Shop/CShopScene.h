#pragma once
// The scene of JQSCENE_SHOP: holds the item shop's one layer, CShop::m_Inst, in a plain layer and enters through a
// 0.5 s fade.

#include "JQScene.h"

class CShopScene : public JQScene {
public:
    void runScene() override;
    // A plain layer as child 0 with the shop layer in it (built on the first visit, re-parented later).
    void LoadResources();
    void RestoreScene() override;
    // Shows that tab on the shop that exists (the top bar's diamond button inside the shop).
    static void ShowFirstTab(int tab);
};
