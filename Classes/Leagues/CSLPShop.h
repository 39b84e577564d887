#pragma once
// The legend-point shop: the screen layer of CSLPShopScene. It sells player cards (tab 0) and items (tab 1) for
// the legend points the legend-match league pays out. On entry it asks for the event list (1814), then the normal
// list (1810); once both are in, the next frame builds the two grids of product cards (the item card of the product
// popup and the item shop, filled by the legend-point variants). A card opens the product popup; its Buy checks
// level, room and balance and sends the purchase (1812), whose reply is delivered into the squad or the
// inventories on the next frame. Replies only record a state; CheckState acts on it. "Back" and the back key
// return to the legend-match screen.
//
// The sources follow the screen's parts: CSLPShop.cpp the frame, tabs, states and leaving, CSLPShopList.cpp the
// grids, card touches, shine sweep and the removal of sold-out cards, CSLPShopBuy.cpp the purchase and delivery.

#include <cstdint>
#include <string>
#include <vector>

#include "CYkRecvTarget.h"
#include "ShopItemCard.h"
#include "stage/Geometry.h"
#include "stage/Layer.h"
#include "stage/ScrollPane.h"

namespace stage {
class LevelLoader;
class LevelSprite;
class Sprite;
class TextLabel;
struct TouchRecord;
}  // namespace stage

class CClubInfoManager;
class CPlayerCard;
struct tagShopItem;

class CSLPShop : public stage::Layer, public stage::ScrollPaneDelegate, public CYkRecvTarget {
public:
    static constexpr int kSceneTag = 100;  // the screen's tag in its scene
    static constexpr int kTabs = 2;
    static constexpr int kCardsPerRow = 4;
    static constexpr float kGridWidth = 569;
    static constexpr float kRowHeight = 200;
    static constexpr float kViewHeight = 435;
    static constexpr stage::Point kListPos{0, 80};
    static constexpr float kHiddenX = 20000;
    static constexpr int kCardsFixed = 8;   // a tab of this many products or fewer does not scroll
    static constexpr float kBandTop = 330;  // view y of the list band
    static constexpr float kBandBottom = 774;
    static constexpr int kLevelLabelTag = 150;
    static constexpr int kLegendCostFrame = 4;  // the legend-point icon of "Cost"
    static constexpr int kBackScene = 24;       // the legend-match screen

    // How the two tabs fill the item card: the steps after the head, the legend-point cost, no base bonus, the
    // level label's tag, the popup's class table (Class 42 has its marks) and the laid-out look where no step
    // says otherwise. The player-card widget of tab 0 is the screen's own.
    static constexpr shopcard::CardVariant kTabVariants[kTabs] = {
        {{shopcard::CardStep::Lock, shopcard::CardStep::Title, shopcard::CardStep::None, shopcard::CardStep::None},
         kLegendCostFrame,
         false,
         kLevelLabelTag,
         true,
         true},
        {{shopcard::CardStep::Picture, shopcard::CardStep::Title, shopcard::CardStep::PackOrSub,
          shopcard::CardStep::Lock},
         kLegendCostFrame,
         false,
         kLevelLabelTag,
         true,
         true},
    };

    enum State : int32_t {
        STATE_FAILED = -1,
        STATE_IDLE = 0,
        STATE_BUY_SENT = 1,
        STATE_BUY_DONE = 2,
        STATE_EVENT_LIST = 3,
        STATE_NORMAL_LIST = 5,
        STATE_LISTS_IN = 6,
    };

    // Autoreleased.
    static CSLPShop* create();
    ~CSLPShop() override;

    void onEnter() override;
    void onExit() override;
    void draw() override;
    void backPressed() override { keyBackClicked(); }
    void keyBackClicked();
    void scrollViewDidScroll(stage::ScrollPane* view) override;
    void scrollViewDidZoom(stage::ScrollPane* view) override;

    void OnNetReceive(int replyId) override;
    void OnNetError(int cmd, int code) override;

    // ---- the frame ----
    void InitGUI();
    void InitFirstTab(int tab);
    void CheckState(float dt);
    void EventTabButtonDown(stage::TouchRecord* record);
    void EventTabButtonUp(stage::TouchRecord* record);
    void EventBottomButtonDown(stage::TouchRecord* record);
    void EventBottomButtonUp(stage::TouchRecord* record);
    void EventOpenOKPopup(float dt);
    void EventExistPuchaseNoticePopup(stage::TouchRecord* record);
    void EventNoticeCloseUp(stage::TouchRecord* record);

    // ---- the grids ----
    void InitItemScroll();
    void EventItemCardDown(stage::TouchRecord* record);
    void EventItemCardUp(stage::TouchRecord* record);
    void StartShopItemEffect(float dt);
    void EndShopItemEffect(float dt);
    void CheckRestrictionItem();
    // Rows of a grid of n products.
    static int RowsOf(int products);
    // The card's place in its grid.
    static stage::Point CardPosition(int column, int row, int rows);

    // ---- buying ----
    void EventBuyItemPopupUp(stage::TouchRecord* record);
    void AddItem();
    void RealAddItem(int itemId);
    void RealAddPackItem(int itemId, int count);

    // For the suites.
    int State() const { return m_nState; }
    int CurrentTab() const { return m_nCurrentTab; }
    int SelectedIndex() const { return m_nSelectIndex; }
    stage::LevelLoader* GetLoader() const { return m_pLoader; }
    stage::ScrollPane* ListView(int tab) const { return m_pListView[tab]; }
    const std::vector<stage::LevelLoader*>& Cards(int tab) const { return m_vCardList[tab]; }
    const std::vector<CPlayerCard*>& PlayerCards() const { return m_vPlayerCards; }
    const std::vector<stage::LevelLoader*>& ShineList() const { return m_vShineList; }
    stage::TextLabel* PointLabel() const { return m_pPointLabel; }

private:
    tagShopItem* SelectedProduct();
    std::vector<tagShopItem>& ListOf(int tab);
    int ProductsOf(int tab);
    void FillPlayerCard(stage::Layer* main, const tagShopItem& item);
    void TouchRule(bool opening);
    void TryBuy();
    void Toast(const std::string& text);
    void CompletePurchase();
    void Leave();
    void SwitchTo(int scene);
    static bool OverlayShown();
    static bool Blocked();
    static bool NoticeOpen();

    stage::LevelLoader* m_pLoader = nullptr;  // owned: "Levels/SLPShop.plhs"
    stage::LevelSprite* m_pTabBack = nullptr;
    stage::LevelSprite* m_pTabText[kTabs] = {};
    stage::Sprite* m_pBanner = nullptr;
    stage::TextLabel* m_pPointLabel = nullptr;
    stage::ScrollPane* m_pListView[kTabs] = {};
    std::vector<CPlayerCard*> m_vPlayerCards;             // owned
    std::vector<stage::LevelLoader*> m_vCardList[kTabs];  // owned; entry i = the card of product i
    std::vector<stage::LevelLoader*> m_vShineList;        // not owned: a copy of the current tab's cards
    stage::Point m_ptTouchDown;
    int32_t m_nTouchId = -1;
    int32_t m_nCurrentTab = -1;
    int32_t m_nSelectIndex = -1;
    int32_t m_nShineIndex = 0;
    bool m_bTabPressed = false;
    std::string m_strErrorText;
    int32_t m_nState = STATE_IDLE;
    std::vector<tagShopItem>* m_pProductLists[kTabs] = {};
    CClubInfoManager* m_pUser = nullptr;
};
