#pragma once
// The gift popup: before a product is bought for a friend, it lists the user's friends (the friend list the game
// server sent, held by the packet singleton), lets the user choose exactly one with a check mark and shows the
// product with its price. One instance for the run (GetInstance; m_Inst is null until the first opening); its
// layout, "Levels/Popup_SendGift.plhs", is built once and the friend list at every opening. "Close" and "Gift"
// report their touch-ended to the opener, which reads the chosen index and sends the purchase.

#include <string>
#include <vector>

#include "CPopupHandler.h"
#include "stage/Layer.h"
#include "stage/ScrollPane.h"

namespace stage {
class LevelLoader;
class LevelSprite;
class TextLabel;
}  // namespace stage

struct tagFriendListInfo;

class CPopupSendGiftUI : public stage::Layer, public stage::ScrollPaneDelegate {
public:
    static constexpr float kRowHeight = 64;
    static constexpr float kListWidth = 480;
    static constexpr float kViewHeight = 359;
    static constexpr int kFixedRows = 5;    // lists of up to this many friends do not scroll
    static constexpr float kBandTop = 170;  // view y band of the list, where rows take touches
    static constexpr float kBandBottom = 530;
    static constexpr int kMaxTapDrift = 9;  // points a row touch may move and still choose

    static CPopupSendGiftUI* m_Inst;
    // The instance, made on first use (nothing of the engine is touched before the first opening).
    static CPopupSendGiftUI* GetInstance();

    CPopupSendGiftUI();
    ~CPopupSendGiftUI() override;

    void onEnter() override;
    void onExit() override;
    void draw() override;
    void scrollViewDidScroll(stage::ScrollPane* view) override;
    void scrollViewDidZoom(stage::ScrollPane* view) override;

    // Opens the popup for the product; the handler is the parent's.
    template <class P>
    void ShowPopup(P* parent, int productId, int price, int count,
                   typename PopupNonDeduced<PopupHandlerFn<P>>::type handler, bool touchLock, int z,
                   bool doubleChance) {
        Show(parent, productId, price, count, CPopupHandler::Of(parent, handler), touchLock, z, doubleChance);
    }
    // Closes the popup; the touch lock is written only when it was attached.
    void DisablePopUp(bool touchLock);
    stage::LevelSprite* GetLHSprite(const std::string& name) const;
    stage::LevelLoader* GetLoader() const { return m_pLoader; }
    // The chosen friend's team name into `teamName` and the count the popup was opened with into `value`;
    // requires a chosen friend (nothing is written without one).
    void GetSendGiftResult(std::string& teamName, int& value) const;

    void InitPopUp(stage::Node* parent, int z);
    void InitFriendList();
    void InitEvent(const CPopupHandler& handler);
    void ResetItemInfo();
    void EventButtonDown(stage::TouchRecord* record);
    void EventListDown(stage::TouchRecord* record);
    void EventListUp(stage::TouchRecord* record);

    // ---- state (read by openers and tests) ----
    stage::LevelLoader* m_pLoader = nullptr;  // owned; null until the first opening
    stage::Layer* m_pMainLayer = nullptr;
    stage::Layer* m_pRootLayer = nullptr;
    stage::ScrollPane* m_pScrollView = nullptr;  // rebuilt at every opening, dropped on exit
    stage::Node* m_pListContainer = nullptr;
    stage::LevelSprite* m_pClose = nullptr;
    stage::LevelSprite* m_pItemIcon = nullptr;
    stage::LevelSprite* m_pCheck = nullptr;
    stage::LevelSprite* m_pGift = nullptr;
    stage::LevelSprite* m_pGiftText = nullptr;
    stage::LevelSprite* m_pCostIcon = nullptr;
    stage::LevelSprite* m_pELine[2] = {};
    stage::TextLabel* m_pNameLabel = nullptr;     // the chosen friend's team name
    stage::TextLabel* m_pProductLabel = nullptr;  // name, count and unit
    stage::TextLabel* m_pPriceLabel = nullptr;
    bool m_bDoubleChance = false;  // kept from the opening for the opener
    int m_nSelectIndex = -1;       // chosen friend, -1 none
    int m_nFriendCount = 0;
    int m_nPrice = 0;
    int m_nProductId = 0;
    int m_nCount = 0;
    stage::Point m_ptTouchDown;                                     // view coordinates of the last row press
    const std::vector<tagFriendListInfo>* m_pFriendList = nullptr;  // the packet singleton's

private:
    void Show(stage::Node* parent, int productId, int price, int count, const CPopupHandler& handler, bool touchLock,
              int z, bool doubleChance);
    // The icon, the product label, the price label and the currency icon from the product's row.
    void FillProduct();
    stage::LevelSprite* PanelOf(int row) const;
};
