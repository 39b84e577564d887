#pragma once
// The transfer market screen, the only child (tag 100) of CMarketScene. Four tabs share one table view of
// 160-point rows: 0 the server's recommended offers, 1 a search of the local card catalogue and then the offers
// of one card, 2 the own reserves to put up for sale at a price inside the server's range, 3 the own sales to
// collect or take back. The screen is the packet singleton's receive target while it is shown; a reply only
// records a state number and the per-frame CheckState acts on it. A list reply updates its own list whatever tab
// is current, but sets the table's row count and shows it only while its tab and step are current, and the rows
// and the popup take their records from the list of the current tab and step only.
// The class spreads over CMarket.cpp (frame, tabs, back navigation, restore), CMarketStates.cpp (replies and
// errors), CMarketTrading.cpp, CMarketRows.cpp, CMarketSearch.cpp and CMarketTextFields.cpp.

#include <string>
#include <vector>

#include "CMarketRules.h"
#include "CYkRecvTarget.h"
#include "stage/Layer.h"
#include "stage/ListView.h"
#include "stage/TextInput.h"

namespace stage {
class LevelLoader;
class LevelSprite;
class Node;
class Sprite;
class TextLabel;
struct TouchRecord;
}  // namespace stage

class CPlayerCard;
class CPopupMarket;
class CMarketSelectPopup;
class CMarketTapdownPopup;
class CMarketTableViewCell;

// The reply state machine's numbers.
enum eMarketState {
    MARKET_STATE_ERROR = -1,
    MARKET_STATE_IDLE = 0,
    MARKET_STATE_WAIT_RECOMMEND = 1,
    MARKET_STATE_RECOMMEND = 2,
    MARKET_STATE_WAIT_PRICE = 3,
    MARKET_STATE_PRICE = 4,
    MARKET_STATE_WAIT_SEARCH = 7,
    MARKET_STATE_SEARCH = 8,
    MARKET_STATE_WAIT_OWN_SALES = 9,
    MARKET_STATE_OWN_SALES = 10,
    MARKET_STATE_WAIT_REGISTER = 11,
    MARKET_STATE_REGISTERED = 12,
    MARKET_STATE_WAIT_CANCEL = 13,
    MARKET_STATE_CANCELLED = 14,
    MARKET_STATE_WAIT_COLLECT = 15,
    MARKET_STATE_COLLECTED = 16,
    MARKET_STATE_WAIT_BUY = 17,
    MARKET_STATE_BOUGHT = 18,
};

// The market's tabs.
enum eMarketTab {
    MARKET_TAB_RECOMMEND = 0,  // the recommended offers
    MARKET_TAB_SEARCH = 1,
    MARKET_TAB_REGISTER = 2,  // a reserve put up for sale
    MARKET_TAB_OWN_SALES = 3,
};

// The saved list offsets.
enum eMarketOffset {
    MARKET_OFFSET_TAB0 = 0,
    MARKET_OFFSET_SEARCH1,
    MARKET_OFFSET_SEARCH2,
    MARKET_OFFSET_TAB2,
    MARKET_OFFSET_TAB3,
    MARKET_OFFSET_COUNT,
};

class CMarket : public stage::Layer,
                public stage::ListViewDataSource,
                public stage::ListViewDelegate,
                public stage::TextInputDelegate,
                public CYkRecvTarget {
public:
    static constexpr int kSceneTag = 100;  // the screen's tag in its scene
    static constexpr float kTableX = 47;   // the table's x when shown
    static constexpr float kOffX = 2000;   // x of whatever is hidden
    static constexpr int kPickerZ = 60;

    // Layout names.
    static constexpr const char* kLevel = "Levels/Market.plhs";
    static constexpr const char* kSheet = "Market.pshs";
    static constexpr const char* kSheetName = "M_Image0";

    static CMarket* create();
    CMarket();
    ~CMarket() override;

    void onEnter() override;
    void onExit() override;
    void draw() override;
    void backPressed() override { keyBackClicked(); }

    // ---- table view ----
    void scrollViewDidScroll(stage::ScrollPane*) override {}
    void scrollViewDidZoom(stage::ScrollPane*) override {}
    unsigned numberOfCellsInTableView(stage::ListView* table) override;
    stage::Size cellSizeForTable(stage::ListView* table) override;
    stage::ListCell* tableCellAtIndex(stage::ListView* table, unsigned idx) override;
    void tableCellTouched(stage::ListView*, stage::ListCell*) override {}

    // ---- text fields (the engine's delegate calls forward to the four handlers below) ----
    bool onTextInputAttach(stage::TextInput* field) override { return onTextFieldAttachWithIME(field); }
    bool onTextInputDetach(stage::TextInput* field) override { return onTextFieldDetachWithIME(field); }
    bool onTextInputInsert(stage::TextInput* field, const char* text, int length) override {
        return onTextFieldInsertText(field, text, length);
    }
    bool onTextInputDelete(stage::TextInput* field, const char* text, int length) override {
        return onTextFieldDeleteBackward(field, text, length);
    }
    bool onTextFieldAttachWithIME(stage::TextInput* field);
    bool onTextFieldDetachWithIME(stage::TextInput* field);
    bool onTextFieldInsertText(stage::TextInput* field, const char* text, int length);
    bool onTextFieldDeleteBackward(stage::TextInput* field, const char* text, int length);

    // ---- receive target ----
    void OnNetConnect() override {}
    void OnNetConnectError(int) override {}
    void OnNetReceive(int replyId) override;
    void OnNetError(int replyId, int code) override;
    void keyBackClicked();

    // ---- frame ----
    void InitGUI();
    void InitPlayerList();
    void InitTab0();
    void InitTab1();
    void InitTab2();
    void InitSelectPopup();
    void ShowTab(int tab, bool force);
    void EventTabButtonDown(stage::TouchRecord* record);
    void EventTabButtonUp(stage::TouchRecord* record);
    void EventBottomButtonDown(stage::TouchRecord* record);
    void EventBottomButtonUp(stage::TouchRecord* record);
    void CheckState(float dt);
    void ListReload(float dt);
    void SetTouchBlock(bool flag);
    void EnableTouch(float dt);
    // Each setting of the touch block is counted; a release that was arranged earlier (a picker's, which comes a
    // moment after it hides) hands the screen back only when no one has set the block again since it read the count,
    // so it cannot open the screen under a popup shown in the meantime.
    unsigned TouchBlockCount() const { return m_nTouchBlockCount; }
    void ReleaseTouchBlockOf(unsigned count);
    void EventOpenOKPopup(float dt);
    void EventExistPuchaseNoticePopup(stage::TouchRecord* record);
    void SetReloadScene();
    void RecoveryScreen(float dt);
    stage::Sprite* MaskedSpriteWithSprite(stage::Sprite* textureSprite, stage::Sprite* maskSprite);

    // ---- rows ----
    void ReloadPanel(CMarketTableViewCell* cell, unsigned idx);
    void EventListButtonDown(stage::TouchRecord* record);
    void EventListButtonUp(stage::TouchRecord* record);

    // ---- trading ----
    void SetRegiPlayer();
    void EventSaleCostInputDown(stage::TouchRecord* record);
    void EventSaleCostInputUp(stage::TouchRecord* record);
    void EventMarketPopupUp(stage::TouchRecord* record);
    void EventMarketSaleCancelPopupUp(stage::TouchRecord* record);
    void EventTryButtonDown(stage::TouchRecord* record);
    void EventTryButtonUp(stage::TouchRecord* record);
    void EventStepButtonDown(stage::TouchRecord* record);
    void EventStepButtonUp(stage::TouchRecord* record);

    // ---- search ----
    void EventFilterButtonDown(stage::TouchRecord* record);
    void EventFilterButtonUp(stage::TouchRecord* record);
    void EventSelBoxButtonDown(stage::TouchRecord* record);
    void EventSelBoxButtonUp(stage::TouchRecord* record);
    void EventSearchEndFilterDown(stage::TouchRecord* record);
    void EventSearchEndFilterUp(stage::TouchRecord* record);
    void EventPNameInputDown(stage::TouchRecord* record);
    void EventPNameInputUp(stage::TouchRecord* record);
    void SetSelectLeague(int value, const char* text);
    void SetSelectYear(int value, const char* text);
    void SetSelectCoutry(int value, const char* text);
    void SetSelectUpgrade(int value, const char* text);
    void SetSelectSkill(int value, const char* text);
    // Runs the catalogue search with the form's conditions; false when nothing was found.
    bool RunSearch();
    float CalcCursorPosition(const char* text, bool half);

    // ---- read by tests and the popups ----
    int GetState() const { return m_nState; }
    int GetTab() const { return m_nTab; }
    int GetListTab() const { return m_nListTab; }
    int GetSearchStep() const { return m_nSearchStep; }
    int GetRegiStep() const { return m_nRegiStep; }
    int GetRowCount() const { return m_nRowCount; }
    int GetSavedOffset(int which) const { return m_nSavedOffset[which]; }
    int GetLastError() const { return m_nLastError; }
    int GetRegiIndex() const { return m_nRegiIndex; }
    bool IsTouchBlocked() const { return m_bTouchBlock; }
    bool IsTextAttached() const { return m_bTextAttached; }
    const std::vector<int>& GetCatalogueIds() const { return m_vCardIds; }
    int GetUpgradeFilter() const { return m_nUpgradeFilter; }
    int GetSkillFilter() const { return m_nSkillFilter; }
    int GetLeaguePick() const { return m_nLeaguePick; }
    int GetYearPick() const { return m_nYearPick; }
    int GetCountryPick() const { return m_nCountryPick; }
    bool GetGradeToggle(int k) const { return m_bGrade[k]; }
    bool GetPositionToggle(int k) const { return m_bPosition[k]; }
    stage::ListView* GetTable() const { return m_pTable; }
    stage::LevelLoader* GetLoader() const { return m_pLoader; }
    stage::Node* GetSearchRoot() const { return m_pSearchRoot; }
    stage::Node* GetRegiRoot() const { return m_pRegiRoot; }
    stage::Node* GetPricePanel() const { return m_pPricePanel; }
    stage::Node* GetResultHeader() const { return m_pResultHeader; }
    stage::Node* GetFilterForm() const { return m_pFilterForm; }
    stage::Node* GetStepBar() const { return m_pStepBar; }
    stage::Node* GetRegiStepBar() const { return m_pRegiStepBar; }
    stage::LevelSprite* GetEmptyText() const { return m_pEmptyText; }
    stage::Sprite* GetBanner() const { return m_pBanner; }
    stage::TextLabel* GetHeaderLabel() const { return m_pHeader; }
    stage::TextInput* GetNameField() const { return m_pNameField; }
    stage::TextInput* GetPriceField() const { return m_pPriceField; }
    stage::TextLabel* GetPriceZeros() const { return m_pPriceZeros; }
    stage::TextLabel* GetNameCursor() const { return m_pNameCursor; }
    stage::TextLabel* GetPriceCursor() const { return m_pPriceCursor; }
    stage::TextLabel* GetMaxLabel() const { return m_pMaxLabel; }
    stage::TextLabel* GetMinLabel() const { return m_pMinLabel; }
    stage::TextLabel* GetFeeLabel() const { return m_pFeeLabel; }
    stage::TextLabel* GetUpgradeLabel() const { return m_pUpgradeLabel; }
    stage::TextLabel* GetSkillLabel() const { return m_pSkillLabel; }
    stage::TextLabel* GetPickLabel(int kind) const { return m_pPickLabel[kind]; }
    CPopupMarket* GetPopup() const { return m_pPopup; }
    CMarketSelectPopup* GetSelectPopup(int kind) const { return m_pSelectPopup[kind]; }
    CMarketTapdownPopup* GetTapdownPopup(int kind) const { return m_pTapdownPopup[kind]; }
    CPlayerCard* GetRegiCard() const { return m_pRegiCard; }
    std::size_t GetRowCardCount() const { return m_vRowCards.size(); }
    stage::Sprite* GetMaskedSprite() const { return m_pMaskedSprite; }
    // The list the table shows for the current tab and step.
    eMarketList CurrentList() const { return CMarketRules::ListOf(m_nTab, m_nSearchStep); }
    // The records of a list and their number (the catalogue ids for the card list, the reserves for tab 2).
    int ListSize(eMarketList list) const;

private:
    // The whole head of an acting state: overlay off, CheckState off, state 0.
    void StateHead();
    // Shows the overlay, sets the waiting state, schedules CheckState and sends the request.
    void SendRequest(int waitState, uint16_t id, bool withBackground = true);
    void Toast(int textId);
    // Presents the current tab's list with view height H and its saved offset (see CMarketRules).
    void PresentList(eMarketList list, int viewHeight, int saved);
    // The same at a given offset.
    void PresentListAt(int viewHeight, int offset);
    // Completes each offer of the list from the catalogue.
    static void CompleteOffers(std::vector<tagPlayerInfo>& list);
    void RefreshHeader();
    void ShowEmptyText(int frame);
    void HideEmptyText();
    void SetSearchButton(bool shown, int captionFrame);
    void SaveOffset(int which);
    int CurrentOffset() const;
    void RemoveBoughtOffer();
    // What CheckState does on the larger replies.
    void ShowPriceRange();
    void ShowSearchResults();
    void FinishRegistration();
    void FinishPurchase();
    void ActOnError();
    bool Blocked() const;  // touch block or touch lock
    bool OverlayShown() const;
    // Record of row n of the current list, or null when n lies outside it.
    const tagPlayerInfo* RowRecord(unsigned n, tagPlayerInfo& scratch) const;
    // Row building.
    CMarketTableViewCell* BuildRow(unsigned idx);
    void FillRow(CMarketTableViewCell* cell, unsigned idx, bool fresh);
    // Search helpers.
    void ResetResultFilters();
    void SendSearch();
    void SetStepBarTo(int step);
    void RevealSearchStep(int step);
    void CloseNameField();
    void ClosePriceField();
    void ShowRegiStep(int step);
    void StartCursor(stage::TextLabel* cursor);
    void StopCursor(stage::TextLabel* cursor);
    void BuyFromPopup();
    void RegisterFromPopup();
    void CollectFromPopup();
    void OnOwnSaleTap(int n);
    void OnReserveTap(int n);
    void OnOfferTap(int n);
    void OnCatalogueTap(int n);
    // One level up by tab and step; from the key an open price field only closes.
    void GoBack(bool fromKey);
    // The register tab's parts, in the order they are added (InitTab2).
    void InitRegiStepBar();
    void InitRegiCard();
    void InitPriceRows();
    void InitPriceField();

    // Layout objects of the frame.
    stage::LevelLoader* m_pLoader = nullptr;  // owned; released in onExit
    stage::Node* m_pMainLayer = nullptr;
    stage::ListView* m_pTable = nullptr;
    stage::LevelSprite* m_pTabBack = nullptr;
    stage::LevelSprite* m_pTopLine = nullptr;
    stage::LevelSprite* m_pTabText[4] = {};
    stage::LevelSprite* m_pEmptyText = nullptr;
    stage::Sprite* m_pBanner = nullptr;
    stage::TextLabel* m_pHeader = nullptr;
    CPopupMarket* m_pPopup = nullptr;          // retained
    stage::Sprite* m_pMaskedSprite = nullptr;  // only during the restore pass

    // Search tab.
    stage::Node* m_pSearchRoot = nullptr;
    stage::Node* m_pStepBar = nullptr;
    stage::Node* m_pFilterForm = nullptr;
    stage::Node* m_pResultHeader = nullptr;
    stage::TextInput* m_pNameField = nullptr;
    stage::TextLabel* m_pNameCursor = nullptr;
    stage::TextLabel* m_pNameMeasure = nullptr;
    stage::TextLabel* m_pPickLabel[3] = {};
    stage::TextLabel* m_pUpgradeLabel = nullptr;
    stage::TextLabel* m_pSkillLabel = nullptr;
    CMarketSelectPopup* m_pSelectPopup[3] = {};    // retained
    CMarketTapdownPopup* m_pTapdownPopup[2] = {};  // retained

    // Register tab.
    stage::Node* m_pRegiRoot = nullptr;
    stage::Node* m_pRegiStepBar = nullptr;
    stage::Node* m_pPricePanel = nullptr;
    stage::TextInput* m_pPriceField = nullptr;
    stage::TextLabel* m_pPriceZeros = nullptr;
    stage::TextLabel* m_pPriceMeasure = nullptr;
    stage::TextLabel* m_pPriceCursor = nullptr;
    stage::TextLabel* m_pMaxLabel = nullptr;
    stage::TextLabel* m_pMinLabel = nullptr;
    stage::TextLabel* m_pFeeLabel = nullptr;
    stage::LevelSprite* m_pCardLine[2] = {};
    CPlayerCard* m_pRegiCard = nullptr;  // owned

    // List state.
    int m_nRowCount = 0;
    int m_nTab = -1;      // current market tab 0..3
    int m_nListTab = -1;  // the tab the table was last reloaded for
    int m_nSearchStep = 0;
    int m_nRegiStep = 0;
    int m_nSavedOffset[MARKET_OFFSET_COUNT] = {-1, -1, -1, -1, -1};  // points, -1 none
    std::vector<CPlayerCard*> m_vRowCards;                           // owned, one per row object
    std::vector<int> m_vCardIds;                                     // catalogue search result
    int m_nLeaguePick = 0;
    int m_nYearPick = 0;
    int m_nCountryPick = 0;
    int m_nUpgradeFilter = 0;
    int m_nSkillFilter = 0;
    bool m_bGrade[4] = {};
    bool m_bPosition[4] = {};  // FW, MF, DF, GK
    int m_nRegiIndex = 0;      // squad index of the player put up for sale

    // Interaction state.
    int m_nPressTouch = -1;
    stage::Point m_pressView;  // view coordinates of the last row press
    bool m_bTouchBlock = false;
    unsigned m_nTouchBlockCount = 0;  // times the touch block was set
    bool m_bTabPressed = false;
    bool m_bTextAttached = false;
    int m_nState = MARKET_STATE_IDLE;
    int m_nLastError = 0;
};
