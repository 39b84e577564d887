#pragma once
// The connecting animation a screen puts over itself while it waits for a reply it asked for. It takes no part in
// the exchange: screens show it before CYvNet::Send, hide it in their reply or error callback and read m_bShown to
// ignore their own buttons meanwhile. One instance, re-parented on every show.

#include "stage/Layer.h"

namespace stage {
class LevelLoader;
class LevelSprite;
}  // namespace stage

class CConnectLoadingUI : public stage::Layer {
public:
    static CConnectLoadingUI* m_Inst;
    static CConnectLoadingUI* GetInstance();

    CConnectLoadingUI();
    ~CConnectLoadingUI() override;

    void onEnter() override;
    void onExit() override;
    void draw() override;

    // Shows the animation over the parent at z order z; the back layer (the layout) only when showBack.
    void EnableConnectLayer(stage::Node* parent, bool showBack, int z);
    void DisableConnectLayer();
    // First-time set-up (from EnableConnectLayer).
    void InitPopUp(stage::Node* parent, int z);

    stage::LevelLoader* m_pLoader = nullptr;     // owned; "Levels/Connect.plhs"
    stage::Layer* m_pBackLayer = nullptr;        // child of the overlay, carries the layout
    stage::Layer* m_pMainLayer = nullptr;        // the layout's "MAIN_LAYER"
    stage::LevelSprite* m_pAniSprite = nullptr;  // "Ani", a looping animation
    bool m_bShown = false;                       // from EnableConnectLayer until hidden or off the stage
};
