/*
 * Offers the squad's cards in a scrolling grid, to choose either the card to build up or the
 * materials for it. MakePopup loads the layout and schedules BuildRow, which adds one row per call
 * up to a target that dragging raises. RefreshCardList then lists, sorts and lays the cards over
 * the slots built so far. A list position p links a card view, its touch tag and m_vecViewIndex,
 * which gives the squad index; chosen materials are kept as squad indexes. Strength materials are
 * ticked here, other card touches go to the owner's handler.
 */
#include "CPopupSelectCardUI.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "UiConventions.h"
#include "CClubInfoManager.h"
#include "CConnectLoadingUI.h"
#include "CGameData.h"
#include "CPlayerCard.h"
#include "CPopupNoticeTopUI.h"
#include "CardListRules.h"
#include "JqHelpers.h"
#include "JqSound.h"
#include "UIKitHelpers.h"
#include "stage/Actions.h"
#include "stage/ColorLayer.h"
#include "stage/Ease.h"
#include "stage/LevelLoader.h"
#include "stage/LevelSprite.h"
#include "stage/TextLabel.h"
#include "stage/Touch.h"

namespace {

constexpr const char* kLevelFile = "Levels/Popup_CardUpgrade.plhs";
constexpr const char* kPanelSheet = "Popup_Enchance.pshs";
constexpr const char* kPanelAnim = "PU_EN_ENTRY";
constexpr const char* kFont = "fonts/arialbd.ttf";
constexpr float kFontSize = 24;
constexpr int kConnectZ = 3000;
constexpr float kViewWidth = 569;
constexpr float kViewHeight = 494;
constexpr float kViewY = 138;
// For 10 rows of 150 the offset is 490 - 1500 = -1010, for a single row 340.
constexpr float kTopOffset = 490;  // content offset y + rows x 150 with the top row showing
constexpr float kMakeX = 93;       // card point of a new view, column 0
constexpr float kShowX = 135;      // main-layer x of a reused view, column 0
constexpr float kCardY = 875;      // card y = rows x 150 - row x 150 - 875
constexpr float kColumnStep = 100;
constexpr float kPanelX = 139;
constexpr float kPanelY = 137;
constexpr float kOutOfSightX = -3000;
constexpr uint8_t kDimmerOpacity = 150;
constexpr float kArrowStep = 100;

// Light lines of the layout: start point and move.
constexpr stage::Point kLineStart[2] = {{700, 743}, {-150, 94}};
constexpr stage::Point kLineMove[2] = {{-850, 0}, {850, 0}};

// Arrangement of the controls per mode: "InfoText" frame, OK button x, toggle x, check x, count shown.
struct ModeArrangement {
    int infoFrame;
    float okX;
    float toggleX;
    float checkX;
    bool countShown;
};
// An x of -1000 parks a control outside the picture. The check is parked rather than hidden
// because its visible flag is the state of the filter.
constexpr ModeArrangement kTargetArrangement = {0, -1000, -1000, -1000, true};
constexpr ModeArrangement kStrengthMaterialArrangement = {1, 284, 148, 75, false};
constexpr ModeArrangement kPotentialMaterialArrangement = {1, -1000, -1000, -1000, true};

// No cards still give one row; 4 cards give one, 5 give (5 + 3) / 4 = 2.
int RowsFor(int cards) {
    return cards <= 4 ? 1 : (cards + 3) / 4;
}

tagTeamInfo& OwnClub() {
    return CClubInfoManager::sharedClubInfoManager()->my_team;
}

// The negative test comes before the cast, so -1, the value for nothing chosen, is not taken for a
// huge index.
bool InSquad(int index) {
    return index >= 0 && static_cast<std::size_t>(index) < OwnClub().squad.size();
}

std::string PowerText(int index) {
    return uikit::Decimal(OwnClub().GetPlayerPower(index, 2, -1));
}

}  // namespace

// The limit is 99 without a vip grade, 110 at grade 1 and 130 at grade 3. In this code it appears
// in the count label and does not shorten the list.
CPopupSelectCardUI::CPopupSelectCardUI() {
    const int vip = OwnClub().vip_grade;
    m_nMaxCardCount = 99 + 10 * vip + (vip > 0 ? 1 : 0);
}

CPopupSelectCardUI::~CPopupSelectCardUI() {
    DropLayout();
}

// Takes the layout apart from the inside out and resets the pointers and counters, so that
// MakePopup can build again. A repeated call, as from onExit and then the destructor, finds empty
// lists and null pointers and does nothing more.
void CPopupSelectCardUI::DropLayout() {
    for (CPlayerCard* view : m_vecCardView) view->Destroy();
    m_vecCardView.clear();
    m_vecViewIndex.clear();
    m_vecRowBack.clear();
    m_vecPanel.clear();
    // The list leaves before the layout: the loader's end takes "MAIN_LAYER" and everything in it.
    if (m_pScroll) {
        // The delegate is cut first so that the pane cannot report scrolling to this object while
        // it is being removed.
        m_pScroll->setDelegate(nullptr);
        m_pScroll->removeFromParent(true);
        m_pScroll = nullptr;
    }
    if (m_pLoader) {
        m_pLoader->release();
        m_pLoader = nullptr;
    }
    m_pContent = nullptr;
    m_pMainLayer = nullptr;
    m_pCountLabel = nullptr;
    m_pMaterialLabel = nullptr;
    m_nRowsBuilt = m_nSlotsBuilt = m_nTotalRows = 0;
}

// Builds the layout hidden and without card data. The first batch of rows does not fill itself, so
// the owner has to call RefreshCardList and SetVisible afterwards. Returns false, with nothing
// changed, when a layout exists or there is no owner.
bool CPopupSelectCardUI::MakePopup(stage::Node* owner, const CPopupHandler& handler, bool showConnecting) {
    if (m_pLoader || !owner) return false;
    m_pOwner = owner;
    m_handler = handler;
    m_nRowsBuilt = m_nTotalRows = m_nSlotsBuilt = 0;
    if (!parent()) owner->addChild(this, kZOrder);

    m_pLoader = stage::LevelLoader::create(kLevelFile);
    m_pLoader->addObjects(this);
    m_pMainLayer = m_pLoader->layer("MAIN_LAYER");
    for (const char* name : {"Close", "OKButton"}) {
        stage::LevelSprite* sprite = m_pLoader->sprite(name);
        sprite->onTouchBegan(this, &CPopupSelectCardUI::EventButtonDown);
        // Releases of Close and OK go straight to the owner, whereas the filter toggle below is
        // handled in this class.
        sprite->onTouchEnded(this, &CPopupSelectCardUI::EventOwnerButtonUp);
    }
    m_pLoader->sprite("at_attendance_txt_click");
    m_pLoader->sprite("pop_cardcount");
    stage::LevelSprite* toggle = m_pLoader->sprite("tr_toggle_btn");
    toggle->onTouchBegan(this, &CPopupSelectCardUI::EventButtonDown);
    toggle->onTouchEnded(this, &CPopupSelectCardUI::EventButtonUp);
    m_pLoader->sprite("q_evenpopup_check")->setVisible(false);
    m_pLoader->sprite("Select");
    // The row background and the slot panel of the layout are only the models of the rows' copies.
    m_pLoader->sprite("ListBack")->setVisible(false);
    m_pLoader->sprite("pop_firstl_panel")->setVisible(false);
    // The arrow's place over tab 0; EventTabUp adds 100 for each further tab.
    m_fArrowBaseX = m_pLoader->sprite("Arrow")->positionX();
    for (int tab = 0; tab < 4; ++tab) {
        char name[8];
        // EventTabUp reads the tab number back out of these names, so the pattern has to match
        // there.
        std::snprintf(name, sizeof(name), "Sort%d", tab);
        stage::LevelSprite* sprite = m_pLoader->sprite(name);
        uikit::SetFrameIfValid(sprite, tab == 0 ? 1 : 0);
        sprite->onTouchBegan(this, &CPopupSelectCardUI::EventTabDown);
        sprite->onTouchEnded(this, &CPopupSelectCardUI::EventTabUp);
    }

    m_pCountLabel = stage::TextLabel::create("0/0", kFont, kFontSize);
    m_pCountLabel->setPosition(332, 114);
    m_pMainLayer->addChild(m_pCountLabel, 5);
    m_pMaterialLabel = stage::TextLabel::create("", kFont, kFontSize);
    m_pMaterialLabel->setPosition(310, 700);
    m_pMainLayer->addChild(m_pMaterialLabel, 5);
    SetMaterialLabel();

    StartLineAnimations();
    SetVisible(false, false, 0);

    // Taken once: it fixes the number of rows and how many views BuildRow makes. Cards added to
    // the squad later get their views in RefreshCardList.
    m_nSquadCount = static_cast<int>(OwnClub().squad.size());
    m_nTotalRows = RowsFor(m_nSquadCount);
    m_nRowTarget = std::min(m_nTotalRows, kRowsPerStep);

    m_pContent = stage::Layer::create();
    // The height already covers the whole squad although few rows exist yet. Rows are placed by
    // their distance from the top, so those added later do not shift the earlier ones.
    m_pContent->setContentSize(stage::Size(kViewWidth, kRowHeight * static_cast<float>(m_nTotalRows)));
    m_pScroll = stage::ScrollPane::create(stage::Size(kViewWidth, kViewHeight), m_pContent);
    m_pScroll->setDirection(stage::ScrollDirection::Vertical);
    m_pScroll->setAnchorPoint(stage::Point(0, 1));
    m_pScroll->setPosition(0, kViewY);
    m_pScroll->setDelegate(this);
    m_pScroll->setContentOffset(stage::Point(0, kTopOffset - kRowHeight * static_cast<float>(m_nTotalRows)));
    m_pMainLayer->addChild(m_pScroll, 10);

    // Set before the first batch, so BuildRow ends that batch without a refresh. Batches started
    // by scrolling clear the flag and do end with one.
    m_bReady = true;
    schedule(&CPopupSelectCardUI::BuildRow, 0);
    if (showConnecting) {
        m_bConnecting = true;
        CConnectLoadingUI::GetInstance()->EnableConnectLayer(owner, true, kConnectZ);
    }
    return true;
}

void CPopupSelectCardUI::StartLineAnimations() {
    using namespace stage::act;
    for (int i = 0; i < 2; ++i) {
        stage::LevelSprite* line = m_pLoader->sprite(i == 0 ? "ELine0" : "ELine1");
        // Keeps a second call from stacking another endless sweep on the same line.
        line->stopAllActions();
        line->setOpacity(0);
        // The line fades in and out within the 1.5 seconds of the move, so its jump back to the
        // start point is not seen.
        stage::FiniteAction* sweep =
            spawn({stage::act::easeExponentialIn(moveBy(1.5, kLineMove[i])), sequence({fadeIn(0.5), fadeOut(1.0)})});
        line->runAction(repeatForever(sequence({place(kLineStart[i]), delay(1.0), sweep, delay(4.0)})));
    }
}

// The y axis points up, so later rows get smaller values: with 3 rows, row 0 lies at 450 - 875 =
// -425 and row 1 at -575. Column 2 counted from x 135 lies at 335.
stage::Point CPopupSelectCardUI::ViewPoint(int column, int row, int rows, float x0) const {
    return stage::Point(x0 + kColumnStep * static_cast<float>(column),
                        kRowHeight * static_cast<float>(rows) - kRowHeight * static_cast<float>(row) - kCardY);
}

// Ties a new view to its slot. The touch handlers know the slot from the body's tag alone, so the
// tag must equal the view's index in m_vecCardView plus kBodyTag.
void CPopupSelectCardUI::SetUpView(CPlayerCard* view, int slot) {
    // Looked up without creating: a card layout without the second shadow gets none.
    if (stage::LevelSprite* shadow = view->GetLoader()->findSprite("Shadow")) {
        shadow->setTag(slot + kShadowTag);
        shadow->setVisible(false);
    }
    if (stage::LevelSprite* shadow2 = view->GetLoader()->findSprite("Shadow2")) {
        shadow2->setTag(slot + kShadow2Tag);
        shadow2->setVisible(true);
    }
    stage::LevelSprite* body = view->GetLHSprite("CardBody");
    if (!body) return;
    body->setTag(slot + kBodyTag);
    body->onTouchBegan(this, &CPopupSelectCardUI::EventListDown);
    // SelectCard has two overloads; the cast picks the one that takes the touch record.
    body->onTouchEnded(this,
                       static_cast<void (CPopupSelectCardUI::*)(stage::TouchRecord*)>(&CPopupSelectCardUI::SelectCard));
    const stage::Size size = body->contentSize();
    // A half-transparent black sheet, 6 narrower and 4 lower than the body and centred on its
    // position: a body of 100 x 140 gets 94 x 136. Its visible flag doubles as the mark of a card
    // that cannot be chosen, which IsDimmed reads.
    auto* dimmer = stage::ColorLayer::create(stage::Color4{0, 0, 0, kDimmerOpacity}, size.width - 6, size.height - 4);
    dimmer->setOpacity(kDimmerOpacity);
    dimmer->setPosition(body->position().x - (size.width - 6) / 2, body->position().y - (size.height - 4) / 2);
    dimmer->setBlendFunc(stage::BlendFunc{stage::kGlSrcAlpha, stage::kGlOneMinusSrcAlpha});
    dimmer->setVisible(false);
    view->GetMainLayer()->addChild(dimmer, 100, kDimmerTag);
}

// Makes a view with placeholder data; RefreshCardList supplies the real card. The index list grows
// together with the view list, and -1 means that no squad card is assigned yet.
void CPopupSelectCardUI::BuildCardView(int slot, stage::Point at) {
    auto* view = new CPlayerCard();
    view->MakePlayerCard(m_pContent, 0, 0, 2, 1, "NoName", "0", 0, at, 0, nullptr, 0, 1.0f);
    SetUpView(view, slot);
    m_vecCardView.push_back(view);
    m_vecViewIndex.push_back(-1);
}

void CPopupSelectCardUI::BuildRow(float) {
    // Also ends the schedule when the layout has been dropped in the meantime.
    if (!m_pLoader || m_nRowsBuilt >= m_nRowTarget) {
        unschedule(&CPopupSelectCardUI::BuildRow);
        return;
    }
    const int k = m_nRowsBuilt;
    stage::LevelSprite* back = m_pLoader->createSprite("ListBack", nullptr);
    back->setVisible(true);
    m_pContent->addChild(back, -1, kRowBackTag + k);
    back->setAnchorPoint(stage::Point(0.5f, 0));
    // Backgrounds are stacked from the bottom, views and panels from the top. With 3 rows and k =
    // 0 the background lies at y 0, while the panels lie at 300 + 137.
    back->setPosition(285, kRowHeight * static_cast<float>(k));
    m_vecRowBack.push_back(back);
    for (int j = 0; j < kColumns; ++j) {
        const int s = m_nSlotsBuilt;
        // A slot gets a view if the squad has a card for it and the next free index in the list is
        // this very slot, which keeps index and slot equal. Panels are made for empty slots too: 5
        // cards give 8 panels but 5 views.
        if (s < m_nSquadCount && static_cast<int>(m_vecCardView.size()) == s)
            BuildCardView(s, ViewPoint(j, k, m_nTotalRows, kMakeX));
        stage::LevelSprite* panel = m_pLoader->newSprite("pop_firstl_panel", kPanelAnim, kPanelSheet, m_pContent);
        panel->setTag(s + kPanelTag);
        panel->setPosition(kPanelX + kColumnStep * static_cast<float>(j),
                           kRowHeight * static_cast<float>(m_nTotalRows - 1 - k) + kPanelY);
        m_vecPanel.push_back(panel);
        ++m_nSlotsBuilt;
    }
    ++m_nRowsBuilt;
    if (m_nRowsBuilt < m_nRowTarget) return;

    unschedule(&CPopupSelectCardUI::BuildRow);
    // Reached after a batch started by scrolling. The empty handler leaves the owner's in place,
    // and false asks to keep the scroll position.
    if (!m_bReady) RefreshCardList(CPopupHandler(), !m_bTargetMode, false);
    if (m_bConnecting) {
        CConnectLoadingUI::GetInstance()->DisableConnectLayer();
        // The null record tells the owner that the rows are finished, so a handler used with
        // showConnecting has to accept null.
        if (m_handler.callable()) m_handler.fn(nullptr);
    }
}

// Asks for more rows while the user drags and the squad has cards without a view. Clearing
// m_bReady blocks further requests until RefreshCardList sets it again; otherwise each scroll
// event would raise the target.
void CPopupSelectCardUI::scrollViewDidScroll(stage::ScrollPane* view) {
    if (!view || !view->isDragging() || !m_bReady) return;
    if (static_cast<int>(m_vecCardView.size()) >= m_nSquadCount) return;
    m_bReady = false;
    // With 8 rows in all and a step of 3, the target would go 3, 6, 8.
    m_nRowTarget = std::min(m_nTotalRows, m_nRowTarget + kRowsPerStep);
    schedule(&CPopupSelectCardUI::BuildRow, 0);
}

// Sets the mode and the controls but does not list any cards: after a change of mode or category
// RefreshCardList is needed. The global touch_lock is held while the popup is shown and given back
// on hiding.
void CPopupSelectCardUI::SetVisible(bool show, bool targetMode, int category) {
    CGameData* data = CGameData::sharedGameData();
    if (!m_pMainLayer) return;
    if (!show) {
        m_pMainLayer->setPositionX(kHiddenX);
        m_pMainLayer->setVisible(false);
        data->touch_lock = 0;
        return;
    }
    m_bTargetMode = targetMode;
    m_nCategory = category;
    ArrangeMode();
    // Each showing starts with the four tabs sorting upwards again; the chosen tab itself is kept.
    for (bool& up : m_bSortUp) up = true;
    m_pMainLayer->setPositionX(0);
    m_pMainLayer->setVisible(true);
    data->touch_lock = 1;
}

// Target mode wins over the category. For materials, category 0 is strengthening and any other
// value is treated as potential.
void CPopupSelectCardUI::ArrangeMode() {
    const ModeArrangement& a = m_bTargetMode      ? kTargetArrangement
                               : m_nCategory == 0 ? kStrengthMaterialArrangement
                                                  : kPotentialMaterialArrangement;
    uikit::SetFrameIfValid(m_pLoader->sprite("InfoText"), a.infoFrame);
    m_pLoader->sprite("OKButton")->setPositionX(a.okX);
    m_pLoader->sprite("at_attendance_txt_click")->setPositionX(a.okX);
    m_pLoader->sprite("tr_toggle_btn")->setPositionX(a.toggleX);
    m_pLoader->sprite("q_evenpopup_check")->setPositionX(a.checkX);
    m_pCountLabel->setVisible(a.countShown);
    m_pLoader->sprite("pop_cardcount")->setVisible(a.countShown);
    m_pMaterialLabel->setVisible(!a.countShown);
}

// The filter has no variable of its own: it is on while the check mark is visible.
bool CPopupSelectCardUI::IsFilterOn() const {
    stage::LevelSprite* check = m_pLoader ? m_pLoader->findSprite("q_evenpopup_check") : nullptr;
    return check && check->isVisible();
}

bool CPopupSelectCardUI::IsShown() const {
    return m_pMainLayer && m_pMainLayer->isVisible();
}

// Fills m_vecCardList with squad indexes in display order and returns their number. A return of 0
// does not mean that the list is empty, as SortCardList may have refused it; the caller clears it
// then.
int CPopupSelectCardUI::GetCardList(bool materialMode) {
    const tagTeamInfo& team = OwnClub();
    cardpicker::tagCardListQuery query;
    query.materialMode = materialMode;
    query.category = m_nCategory;
    query.targetIndex = m_nTargetIndex;
    query.hideStrengthened = IsFilterOn();
    m_vecCardList = cardpicker::ListPickerCards(team, query);
    if (materialMode && m_vecCardList.empty()) return 0;
    if (m_pLoader) uikit::SetFrameIfValid(m_pLoader->sprite("Arrow"), m_bSortUp[m_nSortTab] ? 1 : 0);
    if (!cardpicker::SortCardList(m_vecCardList, team, m_nSortTab, m_bSortUp[m_nSortTab])) return 0;
    // Has to follow the general sort, which would otherwise scatter the usable cards again.
    if (materialMode && m_nCategory == 1 && InSquad(m_nTargetIndex))
        cardpicker::SortUsableMaterialsFirst(m_vecCardList, team,
                                             team.squad[static_cast<std::size_t>(m_nTargetIndex)].player_id);
    return static_cast<int>(m_vecCardList.size());
}

// Lays the current list over the existing slots, reusing views by position. An empty handler keeps
// the one already set. It can be called at any time after MakePopup, and does no more than take
// over the handler when there is no layout.
void CPopupSelectCardUI::RefreshCardList(const CPopupHandler& handler, bool materialMode, bool resetScroll) {
    if (handler.callable()) m_handler = handler;
    if (!m_pLoader) return;
    tagTeamInfo& team = OwnClub();
    CGameData* data = CGameData::sharedGameData();
    // Until the tutorial is finished, the first squad card with the tutorial's card id is preset
    // as the material; GetTutorialLatencyCardIDX searches for it later.
    if (!data->tutorial_finished) {
        for (std::size_t i = 0; i < team.squad.size(); ++i) {
            if (team.squad[i].player_cardId == kTutorialCardId) {
                m_nMaterialIndex = static_cast<int>(i);
                break;
            }
        }
    }
    const int listed = GetCardList(materialMode);
    if (listed == 0) m_vecCardList.clear();
    // Limited to the slots built so far: of 30 listed cards 12 are laid out if there are 12 slots,
    // and the rest follow as scrolling adds rows. The label shows this limited number.
    const int c = std::min(listed, m_nSlotsBuilt);
    char count[32];
    std::snprintf(count, sizeof(count), "%d/%d", c, m_nMaxCardCount);
    m_pCountLabel->setString(count);

    // Everything is hidden first and the slots in use are shown again below. A view left over
    // keeps its old entry in m_vecViewIndex, so readers of that list also check that the view is
    // visible.
    for (stage::Node* back : m_vecRowBack) back->setVisible(false);
    for (CPlayerCard* view : m_vecCardView) {
        view->GetMainLayer()->setVisible(false);
        view->GetMainLayer()->setPositionX(kOutOfSightX);
        if (stage::LevelSprite* body = view->GetLHSprite("CardBody")) body->setTouchDisabled(false);
    }
    for (stage::LevelSprite* panel : m_vecPanel) panel->setVisible(false);

    const int rows = RowsFor(c);
    m_nListedRows = rows;
    // The height now follows the listed cards instead of the whole squad, so the positions are
    // worked out anew with this row count.
    m_pContent->setContentSize(stage::Size(kViewWidth, kRowHeight * static_cast<float>(rows)));
    for (int r = 0; r < rows && r < static_cast<int>(m_vecRowBack.size()); ++r) m_vecRowBack[r]->setVisible(true);

    const bool potentialMaterial = materialMode && m_nCategory == 1;
    const int targetPlayer =
        InSquad(m_nTargetIndex) ? team.squad[static_cast<std::size_t>(m_nTargetIndex)].player_id : -1;
    bool anyChoosable = false;
    // Here p is the place in the list and q the index in the squad. With four columns p = 6 falls
    // in row 1, column 2.
    for (int p = 0; p < c; ++p) {
        const int r = p / kColumns;
        const int j = p % kColumns;
        const int q = m_vecCardList[static_cast<std::size_t>(p)];
        const tagPlayerInfo& card = team.squad[static_cast<std::size_t>(q)];
        // Bonuses are read for squad indexes 0 to 10; later cards get 0, and the array is not read
        // beyond that.
        const int bonus = q <= 10 ? team.bonus[q] : 0;
        const stage::Point at = ViewPoint(j, r, rows, kShowX);
        CPlayerCard* view = ViewAt(p);
        // A missing view is possible when the squad has grown since MakePopup: with 5 cards then
        // and 7 now, the 8 slots hold 5 views and places 5 and 6 are made here. As p rises one by
        // one, the new view lands at index p.
        if (view) {
            view->RefreshCard(card.player_position, card.player_card_class, card.player_condition, card.player_potenial,
                              card.Tran_CN, PowerText(q), card.player_re_level, card.CardCategory, card.face_image,
                              bonus, 1.0f);
            view->GetMainLayer()->setPosition(at);
        } else {
            auto* made = new CPlayerCard();
            made->MakePlayerCard(m_pContent, card.player_position, card.player_card_class, card.player_condition,
                                 card.player_potenial, card.Tran_CN, PowerText(q), card.player_re_level,
                                 ViewPoint(j, r, rows, kMakeX), card.CardCategory, card.face_image, bonus, 1.0f);
            SetUpView(made, p);
            m_vecCardView.push_back(made);
            m_vecViewIndex.push_back(-1);
            view = made;
        }
        view->GetMainLayer()->setVisible(true);
        m_vecViewIndex[static_cast<std::size_t>(p)] = q;
        // Ticks are restored from the squad indexes, so they follow their card to its new place
        // after sorting.
        view->SelectCard(std::find(m_vecMaterialList.begin(), m_vecMaterialList.end(), q) != m_vecMaterialList.end());
        if (stage::LevelSprite* shadow = view->GetLoader()->findSprite("Shadow")) shadow->setVisible(false);
        if (stage::LevelSprite* shadow2 = view->GetLoader()->findSprite("Shadow2")) shadow2->setVisible(true);
        // For potential materials a card stays bright if it is the same player as the target or
        // has CardCategory 1. In the other modes no card is dimmed.
        const bool dimmed = potentialMaterial && card.player_id != targetPlayer && card.CardCategory != 1;
        if (stage::Node* dimmer = view->GetMainLayer()->childByTag(kDimmerTag)) dimmer->setVisible(dimmed);
        anyChoosable = anyChoosable || !dimmed;
        if (p < static_cast<int>(m_vecPanel.size())) {
            stage::LevelSprite* panel = m_vecPanel[static_cast<std::size_t>(p)];
            panel->setPosition(kPanelX + kColumnStep * static_cast<float>(j),
                               kRowHeight * static_cast<float>(rows - 1 - r) + kPanelY);
            // Squad indexes 0 to 10 get frame 0, 11 to 17 frame 1 and those from 18 on frame 2.
            uikit::SetFrameIfValid(panel, q <= 10 ? 0 : (q <= 17 ? 1 : 2));
            panel->setVisible(true);
        }
    }

    // A negative y goes back to the top row even when the caller asked to keep the position.
    if (resetScroll || m_pScroll->contentOffset().y < 0)
        m_pScroll->setContentOffset(stage::Point(0, kTopOffset - kRowHeight * static_cast<float>(rows)));
    // An empty list counts as well, since the loop then never sets the flag.
    if (!anyChoosable) ShowNoCardToast();
    // Lets the next drag ask for more rows.
    m_bReady = true;
}

void CPopupSelectCardUI::ShowNoCardToast() {
    CPopupNoticeTopUI::GetInstance()->ShowPopup<CPopupSelectCardUI>(
        this, m_nCategory == 0 ? kTextNoCardStrength : kTextNoCardPotential, nullptr, UI_Z_TOAST, kToastSeconds);
}

// Gives null for a place without a view; the callers rely on that instead of testing the range
// themselves.
CPlayerCard* CPopupSelectCardUI::ViewAt(int p) const {
    return p >= 0 && p < static_cast<int>(m_vecCardView.size()) ? m_vecCardView[static_cast<std::size_t>(p)] : nullptr;
}

// A missing view also gives false, so false alone does not prove that there is a card to choose.
bool CPopupSelectCardUI::IsDimmed(int p) const {
    CPlayerCard* view = ViewAt(p);
    if (!view || !view->GetMainLayer()) return false;
    stage::Node* dimmer = view->GetMainLayer()->childByTag(kDimmerTag);
    return dimmer && dimmer->isVisible();
}

// Turns the place last pressed, noted by EventListDown, into a squad index and stores it as target
// or material depending on the mode. A place outside the current list leaves both as they were.
void CPopupSelectCardUI::SelectCard() {
    if (m_nSelectIndex < 0 || m_nSelectIndex >= static_cast<int>(m_vecCardList.size())) return;
    const int q = m_vecCardList[static_cast<std::size_t>(m_nSelectIndex)];
    if (m_bTargetMode)
        m_nTargetIndex = q;
    else
        m_nMaterialIndex = q;
}

// Forgets the single choices; the list of ticked materials is not touched.
void CPopupSelectCardUI::ResetIndex(bool keepTarget) {
    m_nMaterialIndex = -1;
    m_nSelectIndex = -1;
    if (!keepTarget) m_nTargetIndex = -1;
}

// Here n is a place in the material list, not a squad index. The label and the card's tick are not
// updated, so SetMaterialLabel and a refresh are up to the caller.
void CPopupSelectCardUI::DelectCard(int n) {
    if (n >= 0 && n < static_cast<int>(m_vecMaterialList.size()))
        m_vecMaterialList.erase(m_vecMaterialList.begin() + n);
}

// True when the card last pressed is dimmed, that is, when it cannot be used as a material.
bool CPopupSelectCardUI::IsVisibleCurIndexCard() const {
    return IsDimmed(m_nSelectIndex);
}

// Separates a tap from a scroll: the finger must lift inside the list window, close in height to
// where it went down, and still over the card. The first two tests use view coordinates, like the
// stored press, the last one world coordinates.
bool CPopupSelectCardUI::IsCardTap(const stage::TouchRecord* record) const {
    if (!record || !record->touch || !record->sprite) return false;
    const stage::Point up = record->touch->locationInView();
    if (up.y < kTapTop || up.y > kTapBottom) return false;
    if (std::fabs(up.y - m_ptTouchDown.y) > kTapSlop) return false;
    return record->sprite->worldBoundingBox().containsPoint(record->touch->location());
}

// Stores the pressed card as the target whatever the mode, unlike SelectCard.
void CPopupSelectCardUI::TutorialSelectLeftCard() {
    if (m_nSelectIndex >= 0 && m_nSelectIndex < static_cast<int>(m_vecCardList.size()))
        m_nTargetIndex = m_vecCardList[static_cast<std::size_t>(m_nSelectIndex)];
}

// Finds the place of the preset material among the cards shown. The result 0 stands for the first
// place and also for not found.
int CPopupSelectCardUI::GetTutorialLatencyCardIDX() const {
    if (m_nMaterialIndex < 0) return 0;
    // Only the views of the current listing count: a hidden view still remembers the card of an earlier one.
    const std::size_t listed = std::min(m_vecCardList.size(), m_vecCardView.size());
    for (std::size_t p = 0; p < listed; ++p)
        if (m_vecViewIndex[p] == m_nMaterialIndex && m_vecCardView[p]->GetMainLayer()->isVisible())
            return static_cast<int>(p);
    return 0;
}

// Ticks the tutorial's card as a tap would, but does not untick it when it is already chosen.
void CPopupSelectCardUI::TutorialFunc0() {
    const int p = GetTutorialLatencyCardIDX();
    CPlayerCard* view = ViewAt(p);
    if (!view || !view->GetMainLayer()->isVisible() || p >= static_cast<int>(m_vecCardList.size())) return;
    const int q = m_vecViewIndex[static_cast<std::size_t>(p)];
    const bool chosen = std::find(m_vecMaterialList.begin(), m_vecMaterialList.end(), q) != m_vecMaterialList.end();
    if (!chosen) {
        if (static_cast<int>(m_vecMaterialList.size()) >= kMaxMaterials) return;  // a seventh, as a tap would
        m_vecMaterialList.push_back(q);
    }
    view->SelectCard(true);
    SetMaterialLabel();
}

void CPopupSelectCardUI::SetMaterialLabel() {
    // The count can change while no layout exists, and then there is no label to write to.
    if (!m_pMaterialLabel) return;
    char text[32];
    std::snprintf(text, sizeof(text), "(%d/%d)", static_cast<int>(m_vecMaterialList.size()), kMaxMaterials);
    m_pMaterialLabel->setString(text);
}

// Handlers -----------------------------------------------------------------------------------------------------

void CPopupSelectCardUI::EventButtonDown(stage::TouchRecord* record) {
    stage::LevelSprite* sprite = record ? record->levelSprite() : nullptr;
    // The toggle keeps its frame when pressed; its state shows in the check mark.
    if (!sprite || sprite->uniqueName() == "tr_toggle_btn") return;
    uikit::SetFrameIfValid(sprite, 1);
}

void CPopupSelectCardUI::EventOwnerButtonUp(stage::TouchRecord* record) {
    if (m_handler.callable()) m_handler.fn(record);
}

// Switching the filter drops the ticked materials, as the new list may no longer show them. The
// list is read again in material mode, from the top.
void CPopupSelectCardUI::EventButtonUp(stage::TouchRecord* record) {
    if (!IsTouchInside(record)) return;
    stage::LevelSprite* check = m_pLoader->sprite("q_evenpopup_check");
    check->setVisible(!check->isVisible());
    m_vecMaterialList.clear();
    RefreshCardList(CPopupHandler(), true, true);
    SetMaterialLabel();
}

void CPopupSelectCardUI::EventTabDown(stage::TouchRecord* record) {
    uikit::SetFrameIfValid(record ? record->levelSprite() : nullptr, 1);
}

// Pressing the current tab again turns its direction round; another tab takes over with the
// direction stored for it. Going from tab 0 to tab 2 moves the arrow to its base plus 200.
void CPopupSelectCardUI::EventTabUp(stage::TouchRecord* record) {
    stage::LevelSprite* sprite = record ? record->levelSprite() : nullptr;
    if (!sprite) return;
    int tab = -1;
    // The range check protects m_bSortUp and the sort from a number that fits no tab.
    if (std::sscanf(sprite->uniqueName().c_str(), "Sort%d", &tab) != 1 || tab < 0 || tab > 3) return;
    if (!IsTouchInside(record)) {
        // A press that slides off loses its highlight, except on the current tab, which stays lit.
        if (tab != m_nSortTab) uikit::SetFrameIfValid(sprite, 0);
        return;
    }
    if (tab == m_nSortTab) {
        m_bSortUp[tab] = !m_bSortUp[tab];
    } else {
        char old[8];
        std::snprintf(old, sizeof(old), "Sort%d", m_nSortTab);
        uikit::SetFrameIfValid(m_pLoader->sprite(old), 0);
        m_nSortTab = tab;
    }
    uikit::SetFrameIfValid(sprite, 1);
    m_pLoader->sprite("Arrow")->setPositionX(m_fArrowBaseX + kArrowStep * static_cast<float>(tab));
    m_pLoader->sprite("Select")->setPositionX(sprite->positionX());
    RefreshCardList(CPopupHandler(), !m_bTargetMode, true);
    JqPlaySound(UI_SOUND_CLICK, false, SOUND_TYPE_EFFECT);
}

// Remembers where the finger went down, for IsCardTap. A press outside the list window, on a card
// part that is scrolled away, leaves the earlier m_nSelectIndex in place.
void CPopupSelectCardUI::EventListDown(stage::TouchRecord* record) {
    if (!record || !record->touch || !record->sprite) return;
    m_ptTouchDown = record->touch->locationInView();
    if (m_ptTouchDown.y >= kTapTop && m_ptTouchDown.y <= kTapBottom) m_nSelectIndex = record->sprite->tag() - kBodyTag;
}

// Several strength materials can be ticked, so these are handled here. In the other modes the
// owner gets the release without any tap test.
void CPopupSelectCardUI::SelectCard(stage::TouchRecord* record) {
    if (!m_bTargetMode && m_nCategory == 0) {
        SelectCardList(record);
        return;
    }
    if (m_handler.callable()) m_handler.fn(record);
}

// Ticks or unticks the tapped card. With kMaxMaterials already chosen, a further card is ignored,
// while unticking still works.
void CPopupSelectCardUI::SelectCardList(stage::TouchRecord* record) {
    if (!IsCardTap(record)) return;
    const int p = record->sprite->tag() - kBodyTag;
    CPlayerCard* view = ViewAt(p);
    if (!view || !view->GetMainLayer()->isVisible() || p >= static_cast<int>(m_vecViewIndex.size())) return;
    const int q = m_vecViewIndex[static_cast<std::size_t>(p)];
    auto it = std::find(m_vecMaterialList.begin(), m_vecMaterialList.end(), q);
    if (it != m_vecMaterialList.end()) {
        m_vecMaterialList.erase(it);
        view->SelectCard(false);
    } else if (static_cast<int>(m_vecMaterialList.size()) < kMaxMaterials) {
        m_vecMaterialList.push_back(q);
        view->SelectCard(true);
    }
    SetMaterialLabel();
}

stage::LevelSprite* CPopupSelectCardUI::GetLHSprite(const std::string& name) const {
    return m_pLoader ? m_pLoader->sprite(name) : nullptr;
}

// Leaving the scene gives up the layout. The row building is unscheduled and the endless line
// actions are stopped while their sprites still exist, and the base class comes last. The popup
// needs a new MakePopup before it can be shown again.
void CPopupSelectCardUI::onExit() {
    unschedule(&CPopupSelectCardUI::BuildRow);
    if (m_pLoader) {
        for (const char* name : {"ELine0", "ELine1"})
            if (stage::LevelSprite* line = m_pLoader->findSprite(name)) line->stopAllActions();
    }
    DropLayout();
    stage::Layer::onExit();
}
