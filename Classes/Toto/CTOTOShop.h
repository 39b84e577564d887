#pragma once
// The TOTO ticket shop: the screen layer of CTOTOShopScene. On entry it asks the game server for the products of
// this shop and lays them out as item cards, four to a row, in a vertical scroll view; each card takes its
// pictures and marks from the product's "ShopItem" row and shows the price in tickets. A tap opens the product
// popup; its Buy checks the squad's room and the ticket balance and sends the purchase. A confirmed purchase
// refreshes the balances, announces and files the items (with "new" markers for two inventory lists) and takes a
// product off the list once its purchase limit is reached. Replies only record a state word; CheckState acts on
// it in the next frame.

#include <string>
#include <vector>

#include "CYkRecvTarget.h"
#include "stage/Geometry.h"
#include "stage/Layer.h"
#include "stage/ScrollPane.h"

namespace stage {
class LevelLoader;
class Sprite;
class TextLabel;
struct TouchRecord;
}  // namespace stage

struct tagShopItem;
struct tagUserInfo;

enum eTOTOShopState {
    TOTOSHOP_STATE_ERROR = -1,     // the purchase failed: the message box is due
    TOTOSHOP_STATE_IDLE = 0,       //
    TOTOSHOP_STATE_WAIT_BUY = 1,   // the purchase (or the mission list after it) is on its way
    TOTOSHOP_STATE_BOUGHT = 2,     // the purchase is confirmed: balances and delivery are due
    TOTOSHOP_STATE_WAIT_LIST = 3,  // the product list is on its way
    TOTOSHOP_STATE_LIST = 4,       // the product list arrived: the cards are due
};

class CTOTOShop : public stage::Layer, public stage::ScrollPaneDelegate, public CYkRecvTarget {
public:
    static constexpr int kSceneTag = 100;  // the screen's tag in its scene
    static constexpr int kPriceTag = 100;  // the price label in a card's "MAIN_LAYER"

    // Autoreleased.
    static CTOTOShop* create();
    ~CTOTOShop() override;

    void onEnter() override;
    void onExit() override;
    void keyBackClicked();
    void backPressed() override { keyBackClicked(); }

    void OnNetReceive(int replyId) override;
    void OnNetError(int cmd, int code) override;

    void CheckState(float dt);
    void InitGUI();
    void InitItemScroll();
    void InitFirstTab(int tab);
    void StartShopItemEffect(float dt);
    void EndShopItemEffect(float dt);

    void EventBottomButtonDown(stage::TouchRecord* record);
    void EventBottomButtonUp(stage::TouchRecord* record);
    void EventItemCardDown(stage::TouchRecord* record);
    void EventItemCardUp(stage::TouchRecord* record);
    void EventBuyItemPopupUp(stage::TouchRecord* record);
    void EventNoticeCloseUp(stage::TouchRecord* record);
    void EventExistPuchaseNoticePopup(stage::TouchRecord* record);
    void EventOpenOKPopup(float dt);

    // Delivery of the selected product after a confirmed purchase.
    void AddItem();
    void RealAddItem(int itemCode);
    void RealAddPackItem(int itemCode, int count);
    // Takes the selected product off the list once its purchase limit is reached.
    void CheckRestrictionItem();

    // For the suites.
    int State() const { return m_nState; }
    int Selected() const { return m_nSelectIndex; }
    int CurrentTab() const { return m_nCurrentTab; }
    int GlintCursor() const { return m_nShineIndex; }
    stage::LevelLoader* GetLoader() const { return m_pLoader; }
    const std::vector<stage::LevelLoader*>& Cards() const { return m_vCardList; }
    stage::ScrollPane* GetScroll() const { return m_pScroll; }
    stage::TextLabel* TicketLabel() const { return m_pTicketLabel; }
    stage::Sprite* Banner() const { return m_pBanner; }

private:
    CTOTOShop() = default;
    static bool OverlayShown();
    bool Blocked() const;
    const tagShopItem* SelectedItem() const;
    void SendRequest(int waitState, int id, bool flag);
    void GoBack();
    void ClearSelection() { m_nSelectIndex = -1; }
    void RefreshTicketLabel();
    void Toast(const std::string& text);

    stage::LevelLoader* m_pLoader = nullptr;  // owned; "Levels/TOTOShop.plhs"
    stage::Sprite* m_pBanner = nullptr;
    stage::TextLabel* m_pTicketLabel = nullptr;
    stage::ScrollPane* m_pScroll = nullptr;
    std::vector<stage::LevelLoader*> m_vCardList;   // owned, in product order
    std::vector<stage::LevelLoader*> m_vShineList;  // the cards of the current glint pass
    stage::Point m_DownPoint;
    int m_nTouchId = -1;  // the touch that holds a card
    int m_nCurrentTab = -1;
    int m_nSelectIndex = -1;
    int m_nShineIndex = 0;
    std::string m_strErrorText;
    int m_nState = TOTOSHOP_STATE_IDLE;
    bool m_bMissionPending = false;   // the mission list asked for after a confirmed purchase
    bool m_bReplyFiledItems = false;  // the confirmed purchase's reply carried item entries
    std::vector<tagShopItem>* m_pItems = nullptr;
    tagUserInfo* m_pUser = nullptr;
};
