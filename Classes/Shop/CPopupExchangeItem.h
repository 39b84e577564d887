#pragma once
// The contract exchange popup: a modal confirmation over the contract shop showing the product as a shop card (an
// item or package card, or a player card whose body opens the player information), the count, the non-zero
// contract costs with their icons (four slots, high, middle, low, special) and a fixed text, with OK, Cancel and
// Close. It only shows and reports: every button's touch-ended goes to the opener's handler, which decides. One
// instance (GetInstance; m_Inst is null until the first use); the layout is built at the first opening and kept.

#include <string>

#include "CPopupHandler.h"
#include "stage/Layer.h"

namespace stage {
class LevelLoader;
class LevelSprite;
class TextLabel;
struct TouchRecord;
}  // namespace stage

class CPlayerCard;
struct ShopItemRow;

class CPopupExchangeItem : public stage::Layer {
public:
    static constexpr int kCostSlots = 4;

    static CPopupExchangeItem* m_Inst;
    static CPopupExchangeItem* GetInstance();

    CPopupExchangeItem();
    ~CPopupExchangeItem() override;

    void onEnter() override;
    void onExit() override;
    void draw() override;

    // A player product; the handler is the parent's.
    template <class P>
    void ShowPlayerPopup(P* parent, int index, int cardId, int count, int badge,
                         typename PopupNonDeduced<PopupHandlerFn<P>>::type handler, bool touchLock, int z) {
        Show(parent, index, cardId, count, badge, true, CPopupHandler::Of(parent, handler), touchLock, z);
    }
    // An item or package product; the handler is the target's.
    template <class T>
    void ShowSinglePopup(stage::Node* parent, int index, int itemId, int count, int badge, T* target,
                         typename PopupNonDeduced<PopupHandlerFn<T>>::type handler, bool touchLock, int z) {
        Show(parent, index, itemId, count, badge, false, CPopupHandler::Of(target, handler), touchLock, z);
    }
    // Closes the popup and writes the touch lock; nothing while it is not attached.
    void DisablePopUp(bool touchLock);
    stage::LevelSprite* GetLHSprite(const std::string& name) const;
    stage::LevelLoader* GetLoader() const { return m_pLoader; }

    void InitPopUp(stage::Node* parent, int z);
    void CheckContractInfo();
    void RefreshItemCard(int itemId);
    void RefreshPlayerCard(int cardId);
    void EventButtonDown(stage::TouchRecord* record);
    void EventPlayerCardDown(stage::TouchRecord* record);
    void EventPlayerCardUp(stage::TouchRecord* record);
    void ShowItemCard(float dt);
    void ShowSelectFX(float dt);

    stage::LevelLoader* m_pLoader = nullptr;      // owned; null until the first opening
    stage::LevelLoader* m_pCardLoader = nullptr;  // owned
    stage::Layer* m_pMainLayer = nullptr;
    stage::Layer* m_pCardLayer = nullptr;
    stage::Layer* m_pRootLayer = nullptr;
    stage::Layer* m_pCardHolder = nullptr;
    stage::Layer* m_pPlayerCardLayer = nullptr;
    CPlayerCard* m_pPlayerCard = nullptr;  // owned
    stage::LevelSprite* m_pClose = nullptr;
    stage::LevelSprite* m_pOK = nullptr;
    stage::LevelSprite* m_pOKTxt = nullptr;
    stage::LevelSprite* m_pCancel = nullptr;
    stage::LevelSprite* m_pCancelTxt = nullptr;
    stage::LevelSprite* m_pSelectFX = nullptr;
    stage::LevelSprite* m_pELine[2] = {};
    stage::TextLabel* m_pTextLabel = nullptr;
    stage::TextLabel* m_pCostLabel[kCostSlots] = {};
    stage::LevelSprite* m_pCostIcon[kCostSlots] = {};
    int m_nIndex = -1;
    int m_nCardId = 0;
    int m_nCount = 0;
    int m_nBadge = -1;

private:
    // The steps of RefreshItemCard.
    void ShowPackageFace();
    void ShowItemPictures(const ShopItemRow& row, int itemId);
    void ShowItemMarks(const ShopItemRow& row, int shopBonus);
    void Show(stage::Node* parent, int index, int id, int count, int badge, bool player, const CPopupHandler& handler,
              bool touchLock, int z);
    static bool Blocked();
};
