#pragma once
// The VIP shop: the user's VIP grade with the benefits and the package of every grade (the grade panel) and the VIP
// products bought with diamonds (the product list), loaded with one request (1816) and bought with another (1824).
// It is the item shop's hidden child (its list arrival starts the shop's pay check), the shop's VIP tab, and the
// screen layer of scene 26. Replies only record a state; CheckState acts on it in the next frame. A VIP level-up
// first sets up the formation presets it opened (only those not set up yet), then the missions follow.
//
// Overlay, popups and toasts go on the item shop's layer while this screen is its child; in scene 26, where that
// layer is not on screen, they go on this screen. No back key, no back button.

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "CShopPresets.h"
#include "CYkRecvTarget.h"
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
class CYvNet;
struct tagShopItem;

class CVIPShop : public stage::Layer, public stage::ScrollPaneDelegate, public CYkRecvTarget {
public:
    static constexpr int kGrades = 15;
    static constexpr int kPanelRows = 4;  // room for four limit entries in each column of the panel
    static constexpr float kListWidth = 569;
    static constexpr float kListHeight = 327;
    static constexpr float kRowHeight = 200;
    static constexpr int kCardsPerRow = 4;
    static constexpr float kBandTop = 446;  // the visible list band, view coordinates
    static constexpr float kBandBottom = 774;
    // A card touch that moved this much opens nothing: 10 points or more, where a list's tap rule allows 9.
    static constexpr int kCardTapSlop = 10;
    static constexpr int kBallItem = 199000;
    static constexpr int kGameMoneyItem = 101000;

    enum State : int32_t {
        STATE_FAILED = -1,
        STATE_IDLE = 0,
        STATE_LIST_REQUESTED = 1,
        STATE_LIST_ARRIVED = 2,
        STATE_BUY_SENT = 3,
        STATE_BUY_DONE = 4,
        STATE_LIST_AGAIN = 5,
        STATE_LIST_AGAIN_ARRIVED = 6,
    };

    // Autoreleased.
    static CVIPShop* create();
    CVIPShop();
    ~CVIPShop() override;

    void onEnter() override;
    void onExit() override;
    void draw() override;
    void scrollViewDidScroll(stage::ScrollPane* view) override;
    void scrollViewDidZoom(stage::ScrollPane* view) override;
    void OnNetReceive(int replyId) override;
    void OnNetError(int cmd, int code) override;

    stage::Object* getSelectorTarget() const { return m_pSelectorTarget; }
    void setSelectorTarget(stage::Object* target);
    // The callback runs once each time the list arrives after entering, before the touch lock is released.
    template <class T>
    void setCallBackPayCheck(T* target, void (T::*fn)()) {
        setSelectorTarget(target);
        m_fnPayCheck = [target, fn]() { (target->*fn)(); };
    }

    // ---- the grade panel ----
    void InitPlayerVIPInfo();
    void ShowCurVIPInfo();
    void RefreshPlayerVIPInfo();
    void RefreshTotalBuyCashLabel();
    void EventArrowDown(stage::TouchRecord* record);
    void EventArrowUp(stage::TouchRecord* record);
    void EventPackBuyDown(stage::TouchRecord* record);
    void EventPackBuyUp(stage::TouchRecord* record);

    // ---- the product list ----
    void InitItemScroll();
    void RefreshVIPShop();
    void EventItemCardDown(stage::TouchRecord* record);
    void EventItemCardUp(stage::TouchRecord* record);
    void StartShopItemEffect(float dt);
    void EndShopItemEffect(float dt);

    // ---- buying and the state machine ----
    void InitGUI();
    void CheckState(float dt);
    void EventBuyItemPopupUp(stage::TouchRecord* record);
    void EventNoticeCloseUp(stage::TouchRecord* record);
    void EventOpenOKPopup(float dt);
    void EventExistPuchaseNoticePopup(stage::TouchRecord* record);
    void AddItem();
    void RealAddItem(int itemId);

    // Rows of the list for n products, and the list's first content offset.
    static int RowsOf(int products);
    static float OffsetOf(int rows) { return kListHeight - kRowHeight * static_cast<float>(rows); }
    // Texts with their "#[]" filled: the total paid, the counters and the allowance of a benefit.
    static std::string TotalPaidText(int32_t chargeMoney);
    static std::string CounterText(int32_t benefitId, int32_t left, int32_t limit);
    // Where overlay, popups and toasts go: the item shop's layer while it holds this screen, else this screen.
    stage::Node* PopupParent();

    // ---- the screen's data ----
    stage::LevelLoader* m_pLoader = nullptr;  // owned, from entering to leaving
    stage::TextLabel* m_pTotalChargeLabel = nullptr;
    stage::TextLabel* m_pLimitLabel[kPanelRows] = {};
    stage::TextLabel* m_pConditionLabel = nullptr;
    stage::TextLabel* m_pBenefitLabel[kPanelRows] = {};
    stage::TextLabel* m_pPackPriceLabel = nullptr;
    stage::TextLabel* m_pCaptionLabel = nullptr;
    stage::ScrollPane* m_pListView = nullptr;
    stage::Sprite* m_pEmblem = nullptr;
    stage::Sprite* m_pEmblemGlow = nullptr;
    std::vector<stage::LevelLoader*> m_vCardList;   // owned, one per product in list order
    std::vector<stage::LevelLoader*> m_vShineList;  // not owned: a copy the highlight loop walks
    stage::Point m_ptTouchDown;
    int32_t m_nTouchId = -1;
    int32_t m_nBrowsedGrade = 1;
    int32_t m_nShineIndex = 0;
    int32_t m_nPackPrice = 0;
    int32_t m_nPackageId = 0;
    int32_t m_nSelectIndex = -1;
    std::string m_strErrorText;
    bool m_bPackage = false;
    int32_t m_nState = STATE_IDLE;
    std::vector<tagShopItem>* m_pProducts = nullptr;
    std::map<int32_t, int32_t> m_mBenefitIndex;  // benefit id -> its entry in the VIP limit list
    CClubInfoManager* m_pUser = nullptr;
    CYvNet* m_pVIPData = nullptr;  // null until the list first arrived
    CShopPresetSetUp m_presets;
    int32_t m_nGPBefore = 0;  // balances when the last purchase was sent: the reply's changes
    int32_t m_nBallsBefore = 0;

private:
    void SendBuy(int32_t itemSeq, int8_t kind);
    void ListArrived();  // advances the list: 1 -> 2, 5 -> 6
    void Advance();      // 1 -> 2, 3 -> 4, 5 -> 6
    void MissionOrAdvanceList();
    void ShowGradeDigits();
    void MakeEmblem();
    void Toast(const std::string& text);
    bool OverlayShown() const;
    bool Locked() const;
    tagShopItem* SelectedProduct();
    stage::LevelSprite* Sprite(const std::string& name) const;

    stage::Object* m_pSelectorTarget = nullptr;  // retained
    std::function<void()> m_fnPayCheck;
};
