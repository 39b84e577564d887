#pragma once
// The contract shop, scene 29: products paid in the four contract kinds (low, middle, high, special), one card per
// product in a vertical list with its costs, the exchanges left and the end of the sale; an exchange button opens
// the exchange popup, whose OK checks the exchange locally and sends it (1838). Replies only record a state;
// CheckState acts on it in the next frame. Leaves to the home screen (Back, back key) or to the item shop (a
// real-money purchase confirmed while here).

#include <cstdint>
#include <string>
#include <vector>

#include "CYkRecvTarget.h"
#include "stage/Geometry.h"
#include "stage/Layer.h"
#include "stage/ScrollPane.h"

namespace stage {
class LevelLoader;
class LevelSprite;
class TextLabel;
struct TouchRecord;
}  // namespace stage

class CClubInfoManager;
class CPlayerCard;
struct tagContShopItem;

class CContractShop : public stage::Layer, public stage::ScrollPaneDelegate, public CYkRecvTarget {
public:
    static constexpr int kKinds = 4;                            // 0 low, 1 middle, 2 high, 3 special
    static constexpr int kDisplayOrder[kKinds] = {2, 1, 0, 3};  // the cost row: high, middle, low, special
    static constexpr float kCountX[kKinds] = {255, 175, 95, 335};
    static constexpr float kRowHeight = 220;
    static constexpr float kBandTop = 170;  // view coordinates of the list's touch band
    static constexpr float kBandBottom = 774;
    static constexpr int kLimitTag = 8;
    static constexpr int kButtonTag = 9;
    static constexpr int kCaptionTag = 10;
    static constexpr int kTimeTag = 11;
    static constexpr int kCostTag = 100;  // + kind
    static constexpr int kBallItem = 199000;

    enum State : int32_t {
        STATE_FAILED = -1,
        STATE_IDLE = 0,
        STATE_EXCHANGE_SENT = 1,
        STATE_EXCHANGED = 2,
        STATE_LIST_REQUESTED = 3,
        STATE_LIST_ARRIVED = 4,
    };

    // Autoreleased.
    static CContractShop* create();
    CContractShop();
    ~CContractShop() override;

    void onEnter() override;
    void onExit() override;
    void draw() override;
    void scrollViewDidScroll(stage::ScrollPane* view) override;
    void scrollViewDidZoom(stage::ScrollPane* view) override;
    void OnNetReceive(int replyId) override;
    void OnNetError(int cmd, int code) override;
    void backPressed() override { keyBackClicked(); }
    void keyBackClicked();

    void InitGUI();
    void InitItemScroll();
    void InitFirstTab(int tab);
    void CheckState(float dt);
    void StartShopItemEffect(float dt);
    void EndShopItemEffect(float dt);
    void EventOpenOKPopup(float dt);
    void EventBottomButtonDown(stage::TouchRecord* record);
    void EventBottomButtonUp(stage::TouchRecord* record);
    void EventExchangeDown(stage::TouchRecord* record);
    void EventExchangeUp(stage::TouchRecord* record);
    void EventExchangePopupUp(stage::TouchRecord* record);
    void EventExistPuchaseNoticePopup(stage::TouchRecord* record);
    void AddItem();
    void RealAddItem(int itemId);
    void RealAddPackItem(int itemId, int count);

    // The start x of a cost row of m costs (the row stays centred on x 275, 70 points per cost).
    static float CostRowStart(int costs) { return 275 - 35.0f * static_cast<float>(costs - 1); }
    // The cost of a kind.
    static int32_t CostOf(const tagContShopItem& item, int kind);
    // The time label of an end time, `now` the device clock: hidden (empty), the date, or the hour in red.
    struct TimeLabel {
        bool shown = false;
        bool red = false;
        std::string text;
    };
    static TimeLabel TimeLabelOf(int64_t endTime, int64_t now);
    // Whether the card id is a row of "Player".
    static bool IsPlayerCard(int itemId);

    // ---- the screen's data ----
    stage::LevelLoader* m_pLoader = nullptr;  // owned, from entering to leaving
    stage::TextLabel* m_pCountLabel[kKinds] = {};
    stage::ScrollPane* m_pListView = nullptr;
    std::vector<stage::LevelLoader*> m_vCardList;   // owned, one per product
    std::vector<stage::LevelLoader*> m_vShineList;  // not owned
    std::vector<CPlayerCard*> m_vPlayerCards;       // owned
    stage::Point m_ptTouchDown;
    int32_t m_nTouchId = -1;
    int32_t m_nCurrentTab = -1;
    int32_t m_nSelectIndex = -1;
    int32_t m_nShineIndex = 0;
    int32_t m_nErrorCode = 0;
    std::string m_strErrorText;
    int32_t m_nState = STATE_IDLE;
    std::vector<tagContShopItem>* m_pProducts = nullptr;
    CClubInfoManager* m_pUser = nullptr;

private:
    int32_t CountOf(int kind) const;
    // The steps of InitItemScroll, one product card each.
    void ShowPlayerFace(stage::LevelLoader* card, stage::Layer* main, stage::LevelSprite* body, int itemId);
    static void ShowPackageFace(stage::LevelLoader* card, stage::LevelSprite* body);
    static void ShowItemFace(stage::LevelLoader* card, stage::LevelSprite* body, const tagContShopItem& item);
    static void AddCountAndLimit(stage::LevelLoader* card, stage::Layer* main, const tagContShopItem& item);
    bool AddCostRow(stage::LevelLoader* card, stage::Layer* main, const tagContShopItem& item);
    void AddExchangeButton(stage::LevelLoader* card, stage::Layer* main, int index, bool affordable);
    static void AddSaleEnd(stage::Layer* main, const tagContShopItem& item, int64_t now);
    void RefreshCards();
    void LeaveForHome();
    void ClosePopup();
    void Toast(const std::string& text);
    bool OverlayShown() const;
    tagContShopItem* SelectedProduct();
};
