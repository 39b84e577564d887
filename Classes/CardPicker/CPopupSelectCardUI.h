#pragma once
// The card picker: a scrolling grid of the own squad's cards, four to a row, with a count label, four sort tabs
// and, for strength materials, a filter toggle and an OK button. Target mode picks the one card to improve (or
// the card a chat message carries); material mode picks the cards to be used up. Entries are squad indexes of
// the own club; the picker never copies card data. Card views are costly, so they are built one row per frame,
// 8 rows at first and 8 more each time the user drags the list, refilled and moved for every refresh and
// destroyed only when the picker leaves the stage. It sends nothing to the game server.
//
// Owners: MakePopup once; to open SetVisible(true, targetMode, category) then RefreshCardList(owner, handler,
// !targetMode, true); to close SetVisible(false, false, 0). The handler receives the touch-ups of "Close" and
// "OKButton", card taps in target mode and in potential material mode, and (with showConnecting) a call without
// a sender each time the row builder stops.

#include <string>
#include <vector>

#include "CPopupHandler.h"
#include "stage/Geometry.h"
#include "stage/Layer.h"
#include "stage/ScrollPane.h"
#include "stage/TouchObservers.h"

namespace stage {
class LevelLoader;
class LevelSprite;
class TextLabel;
}  // namespace stage

class CPlayerCard;

class CPopupSelectCardUI : public stage::Layer, public stage::ScrollPaneDelegate {
public:
    static constexpr int kZOrder = 60;
    static constexpr int kMaxMaterials = 6;
    static constexpr int kColumns = 4;
    static constexpr float kRowHeight = 150;
    static constexpr int kRowsPerStep = 8;
    static constexpr float kTapTop = 220;     // window y (downward) of the list band
    static constexpr float kTapBottom = 715;  // window y of its bottom
    static constexpr int kTutorialCardId = 20003139;
    static constexpr int kTextNoCardStrength = 1190030;
    static constexpr int kTextNoCardPotential = 1190031;
    // Tags inside a card view and the content.
    static constexpr int kShadowTag = 1000;
    static constexpr int kShadow2Tag = 2000;
    static constexpr int kBodyTag = 3000;
    static constexpr int kDimmerTag = 4000;
    static constexpr int kPanelTag = 5000;
    static constexpr int kRowBackTag = 100;
    static constexpr float kHiddenX = 20000;

    CPopupSelectCardUI();
    ~CPopupSelectCardUI() override;

    // Adds the picker to the owner at z 60, builds the layout and starts the row builder. Again only after the
    // picker left the stage (false when the layout already exists).
    template <class T>
    bool MakePopup(T* owner, typename PopupNonDeduced<PopupHandlerFn<T>>::type handler, bool showConnecting) {
        return MakePopup(static_cast<stage::Node*>(owner), CPopupHandler::Of(owner, handler), showConnecting);
    }
    bool MakePopup(stage::Node* owner, const CPopupHandler& handler, bool showConnecting);
    void SetVisible(bool show, bool targetMode, int category);
    // Lists the mode's cards into the views; a given owner and handler become the callback.
    template <class T>
    void RefreshCardList(T* owner, typename PopupNonDeduced<PopupHandlerFn<T>>::type handler, bool materialMode,
                         bool resetScroll) {
        RefreshCardList(CPopupHandler::Of(owner, handler), materialMode, resetScroll);
    }
    void RefreshCardList(const CPopupHandler& handler, bool materialMode, bool resetScroll);
    // Rebuilds and sorts m_vecCardList; its length (0 when the name query failed).
    int GetCardList(bool materialMode);

    // The list entry at m_nSelectIndex becomes the target (target mode) or the single material.
    void SelectCard();
    void SelectCancel() { m_nSelectIndex = -1; }
    void ResetIndex(bool keepTarget);
    // Removes entry n of m_vecMaterialList when it exists.
    void DelectCard(int n);
    // The view at m_nSelectIndex exists and is dimmed.
    bool IsVisibleCurIndexCard() const;
    // A card touch-up that counts as a tap: inside the list band, at most 9 points from the touch-down in y, on
    // the card's body as drawn.
    bool IsCardTap(const stage::TouchRecord* record) const;

    // The highlighted list entry becomes the target (the automatic reselection after a result uses it too).
    void TutorialSelectLeftCard();
    // The list position of the listed card that is the tutorial's card (m_nMaterialIndex); 0 when it is not
    // listed.
    int GetTutorialLatencyCardIDX() const;
    // The tutorial's card becomes a chosen strength material: its view is marked and the material label counts
    // it. A card already chosen stays chosen once.
    void TutorialFunc0();

    // Handlers.
    void EventButtonDown(stage::TouchRecord* record);
    void EventButtonUp(stage::TouchRecord* record);
    void EventOwnerButtonUp(stage::TouchRecord* record);
    void EventTabDown(stage::TouchRecord* record);
    void EventTabUp(stage::TouchRecord* record);
    void EventListDown(stage::TouchRecord* record);
    void SelectCard(stage::TouchRecord* record);
    void SelectCardList(stage::TouchRecord* record);

    void scrollViewDidScroll(stage::ScrollPane* view) override;
    void onExit() override;

    stage::LevelSprite* GetLHSprite(const std::string& name) const;
    stage::LevelLoader* GetLoader() const { return m_pLoader; }
    stage::TextLabel* CountLabel() const { return m_pCountLabel; }
    stage::TextLabel* MaterialLabel() const { return m_pMaterialLabel; }
    stage::ScrollPane* ScrollView() const { return m_pScroll; }
    stage::Layer* Content() const { return m_pContent; }
    int RowsBuilt() const { return m_nRowsBuilt; }
    int ListedRows() const { return m_nListedRows; }
    int SortTab() const { return m_nSortTab; }
    bool SortUp(int tab) const { return tab >= 0 && tab < 4 && m_bSortUp[tab]; }
    bool IsFilterOn() const;
    bool IsShown() const;
    // The view showing list position p, null when there is none.
    CPlayerCard* ViewAt(int p) const;
    bool IsDimmed(int p) const;

    int m_nSelectIndex = -1;
    int m_nTargetIndex = -1;
    int m_nMaterialIndex = -1;
    std::vector<int> m_vecMaterialList;
    std::vector<int> m_vecCardList;
    std::vector<CPlayerCard*> m_vecCardView;  // owned
    std::vector<int> m_vecViewIndex;          // squad index each view shows
    bool m_bTargetMode = true;
    int m_nCategory = 0;
    stage::Point m_ptTouchDown;
    stage::Layer* m_pMainLayer = nullptr;
    int m_nMaxCardCount = 99;

private:
    void BuildRow(float dt);
    void BuildCardView(int slot, stage::Point at);
    void SetUpView(CPlayerCard* view, int slot);
    void StartLineAnimations();
    void ArrangeMode();
    void SetMaterialLabel();
    void ShowNoCardToast();
    stage::Point ViewPoint(int column, int row, int rows, float x0) const;
    void DropLayout();

    int m_nSortTab = 0;
    bool m_bSortUp[4] = {true, true, true, true};
    int m_nSquadCount = 0;  // cards when the layout was built
    int m_nTotalRows = 0;
    int m_nRowTarget = 0;
    int m_nRowsBuilt = 0;
    int m_nSlotsBuilt = 0;
    int m_nListedRows = 0;
    bool m_bReady = true;
    bool m_bConnecting = false;
    float m_fArrowBaseX = 0;
    CPopupHandler m_handler;
    stage::Node* m_pOwner = nullptr;  // not retained: the owner holds the picker
    stage::LevelLoader* m_pLoader = nullptr;
    stage::TextLabel* m_pCountLabel = nullptr;
    stage::TextLabel* m_pMaterialLabel = nullptr;
    stage::ScrollPane* m_pScroll = nullptr;
    stage::Layer* m_pContent = nullptr;
    std::vector<stage::Node*> m_vecRowBack;
    std::vector<stage::LevelSprite*> m_vecPanel;
};
