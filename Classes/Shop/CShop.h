#pragma once
// The item shop: one static layer (GetInstance; m_Inst is null until the first use) that lives for the whole run
// and sells the server's product lists in five tabs. This part of it turns the lists into five scrolling grids of
// product cards (InitItemScroll, RefreshList) and takes a card out of its grid once its purchase limit is reached
// (CheckRestrictionItem). The screen's frame, its tabs, its state machine and its purchases stand on these
// members; CShopScene enters an empty screen until the frame is built.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "stage/Geometry.h"
#include "stage/Layer.h"
#include "stage/ScrollPane.h"

namespace stage {
class LevelLoader;
class LevelSprite;
class Sprite;
class TextLabel;
class TimelineReader;
}  // namespace stage

class CPlayerCard;
class CPopupDoubleBuyItem;
class CVIPShop;
class CClubInfoManager;
struct tagShopItem;

class CShop : public stage::Layer, public stage::ScrollPaneDelegate {
public:
    static constexpr int kTabs = 5;
    static constexpr int kBannerCards = 5;
    static constexpr float kGridWidth = 569;
    static constexpr float kRowHeight = 200;
    static constexpr int kCardsPerRow = 4;
    static constexpr float kListHeight = 622;    // view height without the banner
    static constexpr float kBannerHeight = 225;  // taken from the view by the banner
    static constexpr stage::Point kListPos{0, 80};
    static constexpr float kHiddenX = 20000;  // where hidden list views wait
    static constexpr int kListZ = 10;

    // The shop's states (the state machine moves them; the grids only read them).
    enum State : int32_t {
        STATE_IDLE = 0,
        STATE_BUY_FAILED = 1,
        STATE_BUY_SENT = 2,
        STATE_BUY_DELIVERED = 3,
        STATE_CASH_REQUESTED = 4,
        STATE_MISSION_REFRESH = 5,
        STATE_GIFT_REQUESTED = 6,
        STATE_CASH_NUMBER = 9,
        STATE_GIFT_NUMBER = 10,
        STATE_EVENT_LIST = 15,
        STATE_MAIN_LIST = 17,
        STATE_LISTS_RECEIVED = 18,
        STATE_MAIL_REFRESH = 19,
        STATE_MAIL_REFRESHED = 20,
        STATE_MONTH_REQUESTED = 21,
    };

    static CShop* m_Inst;
    // The instance, made on first use (nothing of the engine is touched until its layout is built).
    static CShop* GetInstance();

    CShop();
    ~CShop() override;

    void draw() override;
    void scrollViewDidScroll(stage::ScrollPane* view) override;
    void scrollViewDidZoom(stage::ScrollPane* view) override;

    // Loads "Levels/Shop.plhs" into the layer with the banner label and container, once; the grids need it.
    void LoadLayout();
    // Rebuilds the five grids from the product lists; every list view hidden off screen, current tab -1.
    void InitItemScroll();
    // The rebuild that follows the lists' arrival (a one-shot timer; the elapsed time is ignored).
    void RefreshList(float dt);
    // After a purchase of the selected product: takes its card out of the grid once the limit is reached.
    void CheckRestrictionItem();

    // Rows of a tab's grid for n products (tab 0 keeps one row more, see the definition).
    static int RowsOf(int tab, int products);
    // The card's place in its grid.
    static stage::Point CardPosition(int column, int row, int rows);

    // ---- the screen's data ----
    stage::LevelLoader* m_pShopLoader = nullptr;  // owned; null until the layout is built
    stage::LevelSprite* m_pTabBack = nullptr;
    stage::LevelSprite* m_pTabText[kTabs] = {};
    stage::ScrollPane* m_pListView[kTabs] = {};
    std::vector<stage::LevelLoader*> m_vCardList[kTabs];  // owned; entry i = the card of product i
    std::vector<stage::LevelLoader*> m_vShineList;        // not owned: a copy of the current tab's card list
    stage::Layer* m_pBannerContainer = nullptr;
    stage::LevelLoader* m_pBannerCard[kBannerCards] = {};  // owned
    CPlayerCard* m_pBannerPlayerCard[kBannerCards] = {};   // owned
    stage::LevelSprite* m_pBannerCardFX[kBannerCards] = {};
    stage::LevelSprite* m_pBannerBack = nullptr;
    stage::LevelSprite* m_pBannerBackFX = nullptr;
    stage::Sprite* m_pMaskedBackground = nullptr;
    stage::Point m_ptTouchDown;   // view coordinates of the current card press
    int32_t m_nTouchId = -1;      // the touch that pressed a card, -1 none
    int32_t m_nCurrentTab = -1;   // 0..4, -1 none
    int32_t m_nSelectIndex = -1;  // card of the current tab pressed or shown in the product popup, -1 none
    int32_t m_nShineIndex = 0;
    uint8_t m_bTabPressed = 0;
    uint8_t m_bGiftMode = 0;
    uint8_t m_bMonthPurchase = 0;
    std::string m_strErrorText;
    std::vector<std::string> m_vGiftNotice;
    stage::Layer* m_pBannerPlayerHolder[kBannerCards] = {};
    stage::TextLabel* m_pBannerLabel = nullptr;
    float m_fListTop = 0;  // 0, or 225 while the banner is shown
    int32_t m_nBannerItem[kBannerCards] = {};
    int32_t m_nBannerCount[kBannerCards] = {};
    int32_t m_nBannerType[kBannerCards] = {};
    int32_t m_nBannerContents = 0;
    uint8_t m_bBannerShown = 0;
    uint8_t m_nSavedClubByte = 0;  // kept across the squad update after a VIP level-up
    stage::Node* m_pLevelUpNode = nullptr;
    stage::TimelineReader* m_pLevelUpReader = nullptr;
    int32_t m_nState = STATE_IDLE;
    std::vector<tagShopItem>* m_pProductLists = nullptr;    // the five product lists of the packet layer
    CClubInfoManager* m_pUser = nullptr;                    // level, balances and the first-purchase state
    int32_t* m_pBannerItemId = nullptr;                     // the banner record: item id, then the comment
    std::map<int32_t, int32_t>* m_pCashProducts = nullptr;  // real-money item seqs whose double chance is over
    CPopupDoubleBuyItem* m_pDoubleBuyPopup = nullptr;       // owned, made on first need
    CVIPShop* m_pVIPShop = nullptr;                         // made when the lists arrive, released on exit

private:
    // Takes the card of product i of the tab (reusing its loader) into the container; returns its loader.
    stage::LevelLoader* ObtainCard(int tab, int index, stage::Node* container, stage::LevelSprite*& body, bool& made);
    // The user block and the product lists of the packet layer.
    void BindLists();
};
