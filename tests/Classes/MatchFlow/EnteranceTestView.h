#pragma once
// EnteranceTestView: what the entrance suites may observe of the match entrance beyond its public face. The screen
// keeps its loaders, labels, request flow, opponent search and item slots to itself; the suites read them here, by
// name, so a test that looks at a gauge, a slot or the search says so in one place, and the screen's public section
// stays what the rest of the game calls. A view is a borrowed pointer, read only while the screen lives.
//
// Most reads are values. The two flags a suite writes stand for what the player would have done by then (an item
// choice changed, a request chain running), and are marked so; the purchase block is the screen's own, handed out
// as the player's choice fills it.

#include <cstddef>
#include <vector>

#include "CEnterance.h"

struct EnteranceTestView {
    explicit EnteranceTestView(CEnterance* entrance) : e(entrance) {}

    template <class T, std::size_t N>
    using Row = T* const (&)[N];
    // Both sides (own, opponent) by line.
    template <class T>
    using Sides = T* const (&)[2][4];

    // ---- the levels and layers ----
    stage::LevelLoader* Loader() const { return e->m_pLoader; }
    stage::Layer* MainLayer() const { return e->m_pMainLayer; }
    stage::LevelSprite* FadeScreen() const { return e->m_pFadeScreen; }

    // ---- the request flow ----
    // Written: a request chain runs (the input is closed behind it).
    bool& LockInput() const { return e->m_bLockInput; }
    bool ReplyDone() const { return e->m_bReplyDone; }
    bool ErrorPending() const { return e->m_bErrorPending; }
    int NextScene() const { return e->m_nNextScene; }  // -1 until a switch is chosen

    // ---- the two clubs face to face ----
    stage::TextLabel* TitleLabel() const { return e->m_pTitleLabel; }
    Row<stage::TextLabel, 2> NameLabels() const { return e->m_pNameLabel; }
    Row<stage::TextLabel, 2> RankPointLabels() const { return e->m_pRankPointLabel; }
    Row<stage::LevelSprite, 2> RankEmblems() const { return e->m_pRankEmblem; }
    Row<stage::LevelSprite, 2> VipEmblems() const { return e->m_pVipEmblem; }
    stage::LevelSprite* LeftEmblem() const { return e->m_pLeftEmblem; }
    stage::LevelSprite* RightEmblem() const { return e->m_pRightEmblem; }
    stage::LevelSprite* VS() const { return e->m_pVS; }
    stage::LevelSprite* LeftArrow() const { return e->m_pLeftArrow; }
    stage::LevelSprite* RightArrow() const { return e->m_pRightArrow; }
    Row<stage::TextLabel, 4> LinePowerLabels() const { return e->m_pLinePowerLabel; }
    Sides<stage::LevelSprite> Gauges() const { return e->m_pGauge; }
    Sides<stage::TextLabel> GaugeLabels() const { return e->m_pGaugeLabel; }
    float GaugeMax() const { return e->m_fGaugeMax; }  // the gauges' full scale

    // ---- the rank-league opponent search and the start countdown ----
    bool Searching() const { return e->m_bSearching; }
    int SearchState() const { return e->m_nSearchState; }       // a CEnterance::eSearchState
    stage::Node* SearchAni() const { return e->m_pSearchAni; }  // null outside the search
    stage::Node* SearchBackAni() const { return e->m_pSearchBackAni; }
    stage::Node* MainBackAni() const { return e->m_pMainBackAni; }
    stage::LevelSprite* SearchBack() const { return e->m_pSearchBack; }
    Row<stage::LevelSprite, 2> SearchShadows() const { return e->m_pSearchShadow; }
    stage::Sprite* BackgroundImage() const { return e->m_pBackgroundImage; }
    stage::TextLabel* SearchCountLabel() const { return e->m_pSearchCountLabel; }
    stage::TextLabel* StartCountLabel() const { return e->m_pStartCountLabel; }
    stage::Sprite* StartBall() const { return e->m_pStartBall; }
    int StartCount() const { return e->m_nStartCount; }

    // ---- the item slots, the item panel and the boost box ----
    // Written: the player changed an item choice on this visit.
    bool& ItemChanged() const { return e->m_bItemChanged; }
    bool ItemPanelOpen() const { return e->m_bItemPanelOpen; }
    stage::LevelSprite* ItemPanel() const { return e->m_pItemPanel; }
    stage::ScrollPane* ItemScroll() const { return e->m_pItemScroll; }
    const std::vector<stage::LevelLoader*>& ItemCardLoaders() const { return e->m_vItemCardLoader; }
    // The panel card chosen for each slot, -1 for none.
    const int (&ChosenCards() const)[4] { return e->m_nChosenCard; }
    Row<stage::LevelSprite, 4> SlotBoxes() const { return e->m_pSlotBox; }
    Row<stage::LevelSprite, 4> SlotArrows() const { return e->m_pSlotArrow; }
    Row<stage::LevelSprite, 4> SlotItemIcons() const { return e->m_pSlotItemIcon; }
    Row<stage::LevelSprite, 4> SlotCardBacks() const { return e->m_pSlotCardBack; }
    Row<stage::LevelSprite, 4> SlotCurrencies() const { return e->m_pSlotCurrency; }
    Row<stage::TextLabel, 4> SlotPriceLabels() const { return e->m_pSlotPriceLabel; }
    stage::LevelSprite* BoostBox() const { return e->m_pBoostBox; }
    stage::LevelSprite* Booster() const { return e->m_pBooster; }
    stage::LevelSprite* BoostCurrency() const { return e->m_pBoostCurrency; }
    stage::TextLabel* BoostPriceLabel() const { return e->m_pBoostPriceLabel; }
    int SpendDia() const { return e->m_nSpendDia; }
    int SpendGP() const { return e->m_nSpendGP; }
    // The purchase the start request sends.
    tagTeamInfo* BuyItem() const { return e->m_pBuyItem; }

    CEnterance* e;
};
