#pragma once
// The monthly item's popup on its own: the month-item level over any layer, in a buy view (the offer with its
// price and sale marks) or a bought view (the days left, with today's diamonds open or taken). It reads the
// packet singleton's month-item record and leaves every action to the callback of the layer that shows it. The
// layer that shows it keeps a reference: closing takes the widget out of its parent, and it lives on for the next
// showing.

#include <string>

#include "stage/Layer.h"
#include "stage/TouchObservers.h"

namespace stage {
class LevelLoader;
class LevelSprite;
class Sprite;
class TextLabel;
}  // namespace stage

class CPopupMonthItem : public stage::Layer {
public:
    static constexpr const char* kLevel = "Levels/Popup_MonthItem.plhs";

    // Autoreleased.
    static CPopupMonthItem* create();
    CPopupMonthItem() = default;
    ~CPopupMonthItem() override;

    void onEnter() override;
    void onExit() override;

    // Builds the widget into the parent at z.
    void InitPopUp(stage::Node* parent, int z);
    // The buy view.
    void EnablePopupBuy(stage::Node* target, stage::TouchObserverFn callback, int busy, int z);
    // The bought view: today's diamonds taken (view 2) or still open (view 1).
    void EnablePopupGet(stage::Node* target, stage::TouchObserverFn callback, bool taken, int busy, int z);
    // The texts of the view.
    void RefreshItemCard();
    // Moves the widget away and takes it out of its parent 0.1 s later.
    void DisablePopUp();
    void RemovePopup(float dt);
    void EventButtonDown(stage::TouchRecord* record);

    stage::LevelLoader* GetLoader() const { return m_pLoader; }
    stage::LevelSprite* GetLHSprite(const std::string& name) const;

    stage::LevelLoader* m_pLoader = nullptr;  // owned; null until built
    stage::Layer* m_pMainLayer = nullptr;
    stage::Layer* m_pContentLayer = nullptr;
    stage::LevelSprite* m_pClose = nullptr;
    stage::LevelSprite* m_pButton = nullptr;
    stage::LevelSprite* m_pButtonTxt = nullptr;
    stage::LevelSprite* m_pLines[2] = {nullptr, nullptr};
    stage::Sprite* m_pManager = nullptr;
    stage::TextLabel* m_pTitleLabel = nullptr;
    stage::TextLabel* m_pDetailLabel = nullptr;
    stage::TextLabel* m_pPriceLabel = nullptr;
    bool m_bTouchLock = true;
    int m_nView = 0;

private:
    void Show(stage::Node* target, const stage::TouchObserverFn& callback, int busy, int z);
};
