#pragma once
// The item shop: one static layer (GetInstance; m_Inst is null until the first use) that lives for the whole run
// and sells the server's product lists in five tabs: four grids of product cards and the VIP shop in tab 3. The
// layout is built on the first visit and kept; every visit re-parents the layer into the new scene, asks for the
// event and main lists and rebuilds the grids. A card opens the product popup; its Buy and Gift lead through the
// checks to a purchase paid with diamonds or GP, a real-money purchase through the platform's store (the server
// hands out a purchase number first) or the monthly item. Replies only record a state; CheckState acts on it in
// the next frame. Real-money purchases are credited when the result report (the scene base's re-sends) says they
// were delivered: formation presets first after a VIP level-up, then missions, then ShopBuyPaySuccs.
//
// The sources follow the screen's parts: CShop.cpp the grids, CShopFrame.cpp the layout, tabs and leaving,
// CShopBuy.cpp the card touches, popup handlers and checks, CShopStates.cpp the state machine and the crediting.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "CShopPresets.h"
#include "CYkRecvTarget.h"
#include "stage/Geometry.h"
#include "stage/Layer.h"
#include "stage/ScrollPane.h"
#include "stage/TimelineReader.h"

namespace stage {
class LevelLoader;
class LevelSprite;
class Sprite;
class TextLabel;
struct TouchRecord;
}  // namespace stage

class CPlayerCard;
class CPopupDoubleBuyItem;
class CVIPShop;
class CClubInfoManager;
struct tagShopItem;
struct tabPayInfo;

class CShop : public stage::Layer,
              public stage::ScrollPaneDelegate,
              public CYkRecvTarget,
              public stage::TimelineDelegate {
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
    static constexpr int kCardsFixedNoBanner = 12;  // a tab of this many cards or fewer does not scroll
    static constexpr int kCardsFixedBanner = 8;     // the same while the banner is shown
    static constexpr int kMonthItemId = 100001;     // item_id of the monthly item
    static constexpr int kFirstPurchaseItem = 10120;
    static constexpr const char* kPurchaseSuccess = "RossaPlusPurchaseSuccess";
    static constexpr const char* kPurchaseFail = "RossaPlusPurchaseFail";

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

    void onEnter() override;
    void onExit() override;
    void draw() override;
    void backPressed() override { keyBackClicked(); }
    void keyBackClicked();
    void scrollViewDidScroll(stage::ScrollPane* view) override;
    void scrollViewDidZoom(stage::ScrollPane* view) override;

    // CYkRecvTarget.
    void OnNetReceive(int replyId) override;
    void OnNetError(int cmd, int code) override;
    // The end of the VIP level-up animation.
    void sequenceCompleted(const std::string& name) override;

    // ---- the frame ----
    // Builds the layout once and attaches the layer to `layer` (a later visit only re-parents it).
    void InitShopUI(stage::Layer* layer);
    // Loads "Levels/Shop.plhs" into the layer with the banner label and container, once; the grids need it.
    void LoadLayout();
    void InitGUI();
    void InitFirstTab(int tab);
    void RestoreScene();
    void RecoveryScreen(float dt);
    void EventTabButtonDown(stage::TouchRecord* record);
    void EventTabButtonUp(stage::TouchRecord* record);
    void EventBottomButtonDown(stage::TouchRecord* record);
    void EventBottomButtonUp(stage::TouchRecord* record);

    // ---- buying ----
    void EventItemCardDown(stage::TouchRecord* record);
    void EventItemCardUp(stage::TouchRecord* record);
    void EventBuyItemPopupUp(stage::TouchRecord* record);
    void EventDoubleChancePopupUp(stage::TouchRecord* record);
    void EventGiftSendPopupUp(stage::TouchRecord* record);
    void EventNoticeCloseUp(stage::TouchRecord* record);
    void EventPayNoticeCloseUp(stage::TouchRecord* record);
    void InAppPurchase(stage::Object* payload);
    void InAppPurchaseFail(stage::Object* payload);
    void SendRefreshCoupon(float dt);

    // ---- the state machine and the crediting ----
    void CheckState(float dt);
    void StartPayCheck();
    void ShopBuyPaySuccs();
    // While a purchase or mailbox request is under way (the result road then waits for the state to be idle).
    bool PurchaseRoadBusy() const;
    // While the result road runs (its presets, missions and crediting): purchases wait.
    bool ResultRoadBusy() const { return m_bResultRoad; }

    // The banner, the shine and the deliveries of purchases paid with diamonds or GP (CShopBanner.cpp).
    void AddItem();
    void RealAddItem(int itemId);
    void CheckBannerItem();
    void ResetBannerItemCard();
    void StartShopItemEffect(float dt);
    void EndShopItemEffect(float dt);
    void EventFriendGiftItemPopup(float dt);
    // Seeds the random stream with the clock and starts the shine over the current tab, first after 1 s.
    void StartShineWalk();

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
    CShopPresetSetUp m_presets;  // the formation presets set up after a VIP level-up (holds the user's preset)
    stage::Node* m_pLevelUpNode = nullptr;
    stage::TimelineReader* m_pLevelUpReader = nullptr;
    int32_t m_nState = STATE_IDLE;
    std::vector<tagShopItem>* m_pProductLists = nullptr;    // the five product lists of the packet layer
    CClubInfoManager* m_pUser = nullptr;                    // level, balances and the first-purchase state
    int32_t* m_pBannerItemId = nullptr;                     // the banner record: item id, then the comment
    std::map<int32_t, int32_t>* m_pCashProducts = nullptr;  // real-money item seqs whose double chance is over
    CPopupDoubleBuyItem* m_pDoubleBuyPopup = nullptr;       // owned, made on first need
    CVIPShop* m_pVIPShop = nullptr;                         // made when the lists arrive, released on exit

    bool m_bResultRoad = false;    // the result road has started (presets, missions, crediting)
    bool m_bPayCheckDue = false;   // a result report waits in the pay-info list for the state to be idle
    std::string m_strLevelUpIcon;  // the picture the last VIP level-up animation showed
    // The product a purchase reply delivers, taken before the limit check lets go of the selected card.
    const tagShopItem* m_pDeliveredProduct = nullptr;

private:
    // Takes the card of product i of the tab (reusing its loader) into the container; returns its loader.
    stage::LevelLoader* ObtainCard(int tab, int index, stage::Node* container, stage::LevelSprite*& body, bool& made);
    // The user block and the product lists of the packet layer.
    void BindLists();
    // Frame helpers.
    void LeaveScreen();
    void SwitchTo(int scene);
    void ApplyScrollRule(bool opening);
    void EnsureVIPChild();
    bool Blocked() const;
    static bool OverlayShown();
    static bool NoticeOpen();
    static bool GiftPopupOpen();
    bool DoubleChanceOpen() const;
    // The selected product of the current tab, null when none.
    tagShopItem* SelectedProduct();
    // The product being delivered, else the selected one.
    const tagShopItem* DeliveredProduct();
    void CopyShineList();
    // Buying.
    void OpenProductPopup(stage::TouchRecord* record);
    void TryBuy();
    void SendShopBuy(int32_t itemSeq);
    void SendCashBuy();
    void SendMonthBuy();
    void OpenDoubleChance();
    void OpenGiftPopup(bool doubleChance);
    void Toast(int textId);
    void Toast(const std::string& text);
    void BeginRequest(int state, bool withBackground);
    // The state machine.
    void StartPayment();
    void DeliverShopBuy();
    void ClaimFirstPurchase();
    void MissionStepOrCredit();
    void ResultReport();
    void CreditLater();
    // The crediting of ShopBuyPaySuccs.
    void CreditDeliveredPurchases();
    bool FindOnTabs(int32_t itemSeq, int& tab, int& index) const;
    bool CreditPurchase(const tabPayInfo& pay, const std::string& giftText);
    void PlayVipLevelUp();
    void ReleaseSelection();
    // The touch lock the popups on screen hold.
    uint8_t LockOfScreen() const;
    void BackToIdle();
};
