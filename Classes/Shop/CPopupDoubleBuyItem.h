#pragma once
// The double-chance popup: a short modal notice (text 1230010) with "Normal" and "Close" that the item shop shows
// before some real-money purchases. It only shows and reports: both buttons hand their touch-ended to the
// opener's handler. Not a shared instance: the shop makes it with new on first need, keeps it for later
// openings and releases it when it leaves. Its layout, "Levels/Popup_DChanceBuy.plhs", is built on the first
// opening. Closing pops it out and detaches it after a delay; until it is entered again it is "closing".

#include <string>

#include "CPopupHandler.h"
#include "stage/Layer.h"

namespace stage {
class LevelLoader;
class LevelSprite;
class TextLabel;
}  // namespace stage

class CPopupDoubleBuyItem : public stage::Layer {
public:
    static constexpr int kNoticeText = 1230010;

    CPopupDoubleBuyItem();
    ~CPopupDoubleBuyItem() override;

    void onEnter() override;
    void onExit() override;
    // Draws the node, then keeps the text where it shows.
    void draw() override;

    // Opens the popup on a detached instance; the handler is the parent's.
    template <class P>
    void ShowPopup(P* parent, typename PopupNonDeduced<PopupHandlerFn<P>>::type handler, bool touchLock, int z) {
        Show(parent, CPopupHandler::Of(parent, handler), touchLock, z);
    }
    // Pops out and, after `delay` seconds, leaves the parent and writes `touchLock` to the touch lock.
    void DisablePopUp(bool touchLock, float delay);
    stage::LevelSprite* GetLHSprite(const std::string& name) const;
    stage::LevelLoader* GetLoader() const { return m_pLoader; }

    void InitPopUp(stage::Node* parent, int z);
    void EventButtonDown(stage::TouchRecord* record);
    void ClosePopup(float dt);

    stage::LevelLoader* m_pLoader = nullptr;  // owned; null until the first opening
    stage::Layer* m_pMainLayer = nullptr;
    stage::Layer* m_pRootLayer = nullptr;  // the pop-in and pop-out scale it
    stage::LevelSprite* m_pClose = nullptr;
    stage::LevelSprite* m_pNormal = nullptr;
    stage::LevelSprite* m_pNormalText = nullptr;
    stage::LevelSprite* m_pELine[2] = {};
    stage::TextLabel* m_pTextLabel = nullptr;
    bool m_bClosing = false;        // from DisablePopUp until the next entry; the opener reads it
    bool m_bTouchLockValue = true;  // given to the touch lock when the closing ends

private:
    void Show(stage::Node* parent, const CPopupHandler& handler, bool touchLock, int z);
};
