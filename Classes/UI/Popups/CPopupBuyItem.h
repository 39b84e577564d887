#pragma once
// The product popup: one product over the opener's screen before the user buys it (a single item, a player card
// or a package of up to five contents), or one reward with Close only. One instance for the run (GetInstance;
// m_Inst is null until the first show), built on its first show from "Levels/Popup_ItemBuy.plhs" and reused.
// It never sends or decides anything: "Buy", "Gift" and "Close" report their touch-ended to the opener's
// handler, which tells them apart by the sprite's name, checks, acts and closes the popup.

#include <string>

#include "CPopupHandler.h"
#include "stage/Layer.h"

namespace stage {
class LevelLoader;
class LevelSprite;
class TextLabel;
}  // namespace stage

class CPlayerCard;
class CTouchSwallowLayer;
struct ShopItemRow;

class CPopupBuyItem : public stage::Layer {
public:
    static constexpr int kContents = 5;  // package content slots
    // Label tags of the single card.
    enum CardLabelTag {
        TAG_PRICE = 100,
        TAG_COUNT = 102,
        TAG_LEVEL = 103,
        TAG_BONUS = 104,
    };
    // Label tag of a package card.
    static constexpr int kSlotLabelTag = 100;
    static constexpr int kPlayerInfoZ = 200;

    static CPopupBuyItem* m_Inst;
    // The instance, made on first use (nothing of the engine is touched before the first show).
    static CPopupBuyItem* GetInstance();

    CPopupBuyItem();
    ~CPopupBuyItem() override;

    void onEnter() override;
    void onExit() override;
    void draw() override;

    // One shop product on the item card; the handler is the target's.
    template <class T>
    void ShowSinglePopup(stage::Node* parent, int productId, int price, int count, int badge, const std::string& title,
                         const std::string& text, T* target, typename PopupNonDeduced<PopupHandlerFn<T>>::type handler,
                         bool showGift, bool touchLock, int z) {
        ShowSingle(parent, productId, price, count, badge, title, text, CPopupHandler::Of(target, handler), showGift,
                   touchLock, z);
    }
    // One shop product that is a player card; the handler is the parent's.
    template <class P>
    void ShowPlayerPopup(P* parent, int productId, int cardId, int price, int count, int badge,
                         const std::string& title, const std::string& text,
                         typename PopupNonDeduced<PopupHandlerFn<P>>::type handler, bool showGift, bool touchLock,
                         int z) {
        ShowPlayer(parent, productId, cardId, price, count, badge, title, text, CPopupHandler::Of(parent, handler),
                   showGift, touchLock, z);
    }
    // One package product: its contents and the package price; a null text leaves the text label empty.
    template <class T>
    void ShowPackagePopup(stage::Node* parent, int packageId, int price, T* target,
                          typename PopupNonDeduced<PopupHandlerFn<T>>::type handler, bool showGift, const char* text,
                          bool touchLock, int z) {
        ShowPackage(parent, packageId, price, CPopupHandler::Of(target, handler), showGift, text, touchLock, z);
    }
    // One reward with "Close" only: kind 1 a player card by card id; else a package when PackageData holds the
    // id, otherwise an item by its ShopItem ItemID.
    template <class T>
    void ShowItemPopup(stage::Node* parent, int id, int kind, int count, T* target,
                       typename PopupNonDeduced<PopupHandlerFn<T>>::type handler, bool touchLock, int z) {
        ShowReward(parent, id, kind, count, CPopupHandler::Of(target, handler), touchLock, z);
    }

    // Closes the popup and writes the flag to the touch lock; a detached popup is left as it is.
    void DisablePopUp(bool touchLock);
    stage::LevelSprite* GetLHSprite(const std::string& name) const;
    stage::LevelLoader* GetLoader() const { return m_pLoader; }
    // Builds the layout on the parent at z (the first show).
    void InitPopUp(stage::Node* parent, int z);

    // Touch handlers.
    void EventButtonDown(stage::TouchRecord* record);
    void EventPlayerCardDown(stage::TouchRecord* record);
    void EventPlayerCardUp(stage::TouchRecord* record);
    // One-shot timers.
    void ShowItemCard(float dt);
    void ShowSelectFX(float dt);

    // Contents.
    void RefreshItemCard(int id, bool showOnly);
    void RefreshPlayerCard(int id, bool showOnly);
    void ResetPopupWindow(bool package);
    void CheckPackageItem();
    void ResetPackageItemCard();

    // ---- state (read by openers and tests) ----
    stage::LevelLoader* m_pLoader = nullptr;               // owned; null until the first show
    stage::LevelLoader* m_pCardLoader = nullptr;           // owned: the single card
    stage::LevelLoader* m_pPackageLoader[kContents] = {};  // owned: the package content cards
    stage::Layer* m_pMainLayer = nullptr;
    stage::Layer* m_pCardLayer = nullptr;      // the single card's "MAIN_LAYER"
    stage::Layer* m_pRootLayer = nullptr;      // carries the layout; the pop-in scales it
    CTouchSwallowLayer* m_pSwallow = nullptr;  // takes every touch the popup's own pieces leave, while shown
    stage::Layer* m_pSingleContainer = nullptr;
    stage::Layer* m_pPackageContainer = nullptr;
    stage::Layer* m_pPlayerCardLayer = nullptr;
    stage::Layer* m_pContentPlayerLayer[kContents] = {};
    stage::LevelSprite* m_pClose = nullptr;
    stage::LevelSprite* m_pGift = nullptr;
    stage::LevelSprite* m_pGiftText = nullptr;
    stage::LevelSprite* m_pBuy = nullptr;
    stage::LevelSprite* m_pBuyText = nullptr;
    stage::LevelSprite* m_pLine[2] = {};
    stage::LevelSprite* m_pSelectFX = nullptr;
    stage::LevelSprite* m_pPackageSelectFX[kContents] = {};
    stage::LevelSprite* m_pELine[2] = {};
    stage::TextLabel* m_pTitleLabel = nullptr;
    stage::TextLabel* m_pTextLabel = nullptr;
    stage::TextLabel* m_pPackagePriceLabel = nullptr;
    stage::TextLabel* m_pNoteLabel = nullptr;
    bool m_bDoubleChance = false;  // the input block: the popup's own handlers ignore touches while set
    int m_nPrice = 0;
    int m_nCount = 0;   // delivered amount, bonuses included
    int m_nBadge = -1;  // "Icon" frame, -1 none
    int m_nCardId = 0;  // player card of a player product or reward; the item id of an item reward
    int m_nPackageId = 0;
    int m_nContentItem[kContents] = {};
    int m_nContentAmount[kContents] = {};
    int m_nContentType[kContents] = {};
    int m_nContentCount = 0;                            // contents shown, 0..5
    CPlayerCard* m_pPlayerCard = nullptr;               // owned
    CPlayerCard* m_pContentPlayerCard[kContents] = {};  // owned

private:
    // The steps of RefreshItemCard.
    void ShowItemFace(const ShopItemRow& row, int id, bool showOnly);
    int ShowDoubleMark(const ShopItemRow& row, int id, bool showOnly);
    void ShowItemPrice(const ShopItemRow& row, bool showOnly);
    void ShowItemMarks(const ShopItemRow& row, bool showOnly, int shopBonus);

    enum class Mode {
        Single,   // ShowSinglePopup
        Player,   // ShowPlayerPopup
        Package,  // ShowPackagePopup
    };

    void ShowSingle(stage::Node* parent, int productId, int price, int count, int badge, const std::string& title,
                    const std::string& text, const CPopupHandler& handler, bool showGift, bool touchLock, int z);
    void ShowPlayer(stage::Node* parent, int productId, int cardId, int price, int count, int badge,
                    const std::string& title, const std::string& text, const CPopupHandler& handler, bool showGift,
                    bool touchLock, int z);
    void ShowPackage(stage::Node* parent, int packageId, int price, const CPopupHandler& handler, bool showGift,
                     const char* text, bool touchLock, int z);
    void ShowReward(stage::Node* parent, int id, int kind, int count, const CPopupHandler& handler, bool touchLock,
                    int z);
    // What a reward shows: a player card (kind 1), a package (an id of the package table) or an item card.
    enum class Reward { Player, Package, Item };
    static Reward RewardOf(int id, int kind);
    void HideRewardCommerce(bool package, const CPopupHandler& handler);
    void PlaceRewardCard();
    // Steps 3 to 13 of a purchase show.
    void ShowPurchase(Mode mode, stage::Node* parent, int productId, const std::string& title, const std::string* text,
                      const CPopupHandler& handler, bool showGift, int z);
    // Attaches a built popup (detaching it first) or builds it.
    void Attach(stage::Node* parent, int z);
    void SwallowBelowButtons();
    void Register(stage::LevelSprite* button, const CPopupHandler& handler);
    void PopIn();
    void StartLightLines(stage::Point start0, stage::Point start1);
    // The shared guards of the popup's own handlers.
    bool IgnoresTouches() const;
    // The price, count, level and bonus labels of the single card.
    void MakeCardLabels();
};
