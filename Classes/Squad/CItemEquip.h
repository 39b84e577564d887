#pragma once
// The items page of the management hub (tab 2), also the screen layer of CItemEquipScene. This build carries the
// page's frame: the flag that the position items changed (the hub saves them with the position-item request when
// the tab is left) and the refresh the top bar and the popups call after an item was used.

#include <string>
#include <vector>

#include "stage/Layer.h"

class CItemEquip : public stage::Layer {
public:
    // Autoreleased (the stand-alone scene).
    static CItemEquip* create();

    void RefreshItem();
    void TutorialFunc0();

    // The equipped position items changed since the last save.
    bool m_bChangePositionItem = false;
    std::vector<std::string> m_Calls;  // "refresh", "tutorial0"
};
