/*
 * Runs the transfer market screen, whose four tabs share one list table. ShowTab saves the scroll
 * offset of the tab being left, parks the table off screen, sets m_nRowCount for the new tab and
 * passes the list to PresentList; ListReload then brings the table back with its new rows a moment
 * later. Server requests go through SendRequest, which puts up the connect overlay and a wait
 * state before sending. Touch handlers first ask Blocked, which joins the screen's own block with
 * the game-wide lock. onEnter builds everything and onExit takes it down again.
 */
#include "CMarket.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "UiConventions.h"
#include "CClubInfoManager.h"
#include "CConnectLoadingUI.h"
#include "CGameData.h"
#include "CMarketNet.h"
#include "CMarketSelectPopup.h"
#include "CMarketTableViewCell.h"
#include "CMarketTapdownPopup.h"
#include "CPlayerCard.h"
#include "CPopupGetItemUI.h"
#include "CPopupMarket.h"
#include "CPopupNoticeTopUI.h"
#include "CPopupNoticeUI.h"
#include "CPurchaseArrivedNotice.h"
#include "CTopUI.h"
#include "JQScene.h"
#include "JqHelpers.h"
#include "JqSound.h"
#include "PacketsIds.h"
#include "R2X.h"
#include "stage/Canvas.h"
#include "stage/Engine.h"
#include "stage/FileUtils.h"
#include "stage/LevelLoader.h"
#include "stage/LevelSprite.h"
#include "stage/Sprite.h"
#include "stage/TextLabel.h"
#include "stage/Texture.h"
#include "stage/Touch.h"

namespace {

constexpr float kTabBackX0 = 93;    // "TabBack" over tab 0
constexpr float kTabBackStep = 96;  // per tab
constexpr int kTableWidth = 490;
constexpr int kTableHeight = 480;
constexpr float kTableY = 80;
constexpr int kEmptyTextZ = 12;
constexpr int kHeaderZ = 13;
constexpr int kHomeScene = JQSCENE_HOME;

// View heights of the lists.
constexpr int kViewRecommend = 438;
constexpr int kViewCatalogue = 532;
constexpr int kViewSearch = 457;
constexpr int kViewReserve = 530;

// Gives the number behind the prefix: "Tab2" with prefix "Tab" gives 2, and a name with another
// start gives -1. atoi yields 0 when no digit follows, so pass it only names that end in a number,
// as the sprites hooked up in InitGUI do.
int IndexOfName(const std::string& name, const char* prefix) {
    const std::size_t n = std::strlen(prefix);
    if (name.compare(0, n, prefix) != 0) return -1;
    return std::atoi(name.c_str() + n);
}

}  // namespace

CMarket* CMarket::create() {
    // The new layer is autoreleased, so the caller must add it to a parent or retain it before the
    // pool drains.
    auto* layer = new CMarket();
    layer->autorelease();
    return layer;
}

CMarket::CMarket() = default;

CMarket::~CMarket() {
    // The screen stays the receive target after it leaves, until the next screen takes over; once it is gone a
    // late reply or a purchase hand-over must not reach it.
    CMarketNet::ForgetRecvTarget(this);
    // onExit destroys the cards too and clears its pointers, so after a normal exit this finds
    // nothing left; it covers a screen destroyed with cards still held.
    for (CPlayerCard* card : m_vRowCards) card->Destroy();
    m_vRowCards.clear();
    if (m_pRegiCard) m_pRegiCard->Destroy();
    m_pRegiCard = nullptr;
    if (m_pMaskedSprite) m_pMaskedSprite->release();  // the last restore pass's picture
    m_pMaskedSprite = nullptr;
}

// ---- entering and leaving --------------------------------------------------------------------------------------

void CMarket::onEnter() {
    stage::Layer::onEnter();
    R2X::m_Inst.EnableDisplayLayer(this, 10);
    setKeypadEnabled(true);

    // The offsets go back to -1 on every entry, so no scroll position carries over from an earlier
    // visit.
    for (int& offset : m_nSavedOffset) offset = -1;
    for (int k = 0; k < 4; ++k) m_bGrade[k] = m_bPosition[k] = false;

    // InitGUI must come first, as it creates the loader and the main layer, and ShowTab last, as
    // it moves the table made by InitPlayerList. The force argument lets that first call through
    // even when m_nTab already is 0.
    InitGUI();
    InitPlayerList();
    InitTab1();
    InitTab2();
    InitSelectPopup();
    ShowTab(0, true);

    CTopUI::GetInstance()->InitTopUI(this, UI_Z_TOP_BAR);
    CMarketNet::SetRecvTarget(this);
    CPopupGetItemUI::GetInstance()->AttachGetItemPopup(this, 200);
    CConnectLoadingUI::GetInstance()->EnableConnectLayer(this, true, UI_Z_OVERLAY);

    // The receive target, the wait state and the CheckState schedule are all in place before the
    // request goes out, so a reply finds the screen waiting for it.
    m_nState = MARKET_STATE_WAIT_RECOMMEND;
    schedule(&CMarket::CheckState, 0);
    CMarketNet::Send(API_JQ_CS_INFO_RECOMMEND_TRANSFER_LIST);
}

// Takes down what onEnter built. Pointers are set to null as they are given up, because code that
// can still run later, such as ListReload, SetTouchBlock or the destructor, tests them before use.
void CMarket::onExit() {
    stage::FileUtils::shared().removeSearchPath("Images/Flag");
    if (CConnectLoadingUI::m_Inst) CConnectLoadingUI::m_Inst->DisableConnectLayer();
    R2X::m_Inst.DisableDisplayLayer();
    for (CPlayerCard* card : m_vRowCards) card->Destroy();
    m_vRowCards.clear();
    if (m_pRegiCard) m_pRegiCard->Destroy();
    m_pRegiCard = nullptr;
    m_vCardIds.clear();
    // A field's measuring label sits in the main layer: take it out before the layer goes, so the field's own
    // end does not reach into a layer that is being destroyed.
    for (stage::TextInput* field : {m_pNameField, m_pPriceField})
        if (field) field->setAutoScroll(false, nullptr, field->fontName(), field->fontSize());
    // The release pairs with the retain in InitGUI. Removing the popup from its parent first means
    // our own reference still keeps it alive during that call.
    if (m_pPopup) {
        m_pPopup->removeFromParent();
        m_pPopup->release();
        m_pPopup = nullptr;
    }
    for (CMarketSelectPopup*& picker : m_pSelectPopup) {
        if (!picker) continue;
        picker->removeFromParent();
        picker->release();
        picker = nullptr;
    }
    for (CMarketTapdownPopup*& picker : m_pTapdownPopup) {
        if (!picker) continue;
        picker->removeFromParent();
        picker->release();
        picker = nullptr;
    }
    // InitPlayerList took no reference of its own on the table, so leaving its parent is enough
    // here and the pointer must not be used afterwards.
    if (m_pTable) {
        m_pTable->removeFromParent();
        m_pTable = nullptr;
    }
    if (m_pLoader) {
        m_pLoader->release();
        m_pLoader = nullptr;
    }
    stage::Layer::onExit();
}

// ---- the frame --------------------------------------------------------------------------------------------------

void CMarket::InitGUI() {
    // This search path stays for as long as the screen is entered; onExit removes it.
    stage::FileUtils::shared().addSearchPath("Images/Flag");
    m_pLoader = stage::LevelLoader::create(kLevel);
    m_pLoader->addObjects(this);
    m_pMainLayer = m_pLoader->layer("MAIN_LAYER");

    // One sprite serves for all the "list is empty" messages: ShowEmptyText picks the message by
    // frame, and the sprite stays hidden until then.
    m_pEmptyText = m_pLoader->newSprite("ts_msg_03", kSheetName, kSheet, nullptr);
    m_pEmptyText->prepareAnimation("Market_EmptyTxt", kSheet);
    m_pEmptyText->setPosition(284, 402);
    m_pMainLayer->addChild(m_pEmptyText, kEmptyTextZ);
    m_pEmptyText->setVisible(false);

    m_pTopLine = m_pLoader->sprite("TopLine");
    m_pTabBack = m_pLoader->sprite("TabBack");
    char name[16];
    for (int i = 0; i < 4; ++i) {
        std::snprintf(name, sizeof(name), "TabText%d", i);
        m_pTabText[i] = m_pLoader->sprite(name);
    }

    // This path is needed for the banner picture only and is removed right after it.
    stage::FileUtils::shared().addSearchPath("Images");
    m_pBanner = stage::Sprite::create("Market_Banner.png");
    // An empty sprite stands in for a missing picture, so ShowTab and ListReload can use m_pBanner
    // without a null check.
    if (!m_pBanner) m_pBanner = stage::Sprite::create();
    m_pBanner->setName("Market_Banner");
    m_pBanner->setPosition(284, 598);
    m_pMainLayer->addChild(m_pBanner);
    stage::FileUtils::shared().removeSearchPath("Images");

    for (int i = 0; i < 4; ++i) {
        std::snprintf(name, sizeof(name), "Tab%d", i);
        stage::LevelSprite* tab = m_pLoader->sprite(name);
        tab->onTouchBegan(this, &CMarket::EventTabButtonDown);
        tab->onTouchEnded(this, &CMarket::EventTabButtonUp);
    }
    stage::LevelSprite* action = m_pLoader->sprite("SearchButton");
    action->onTouchBegan(this, &CMarket::EventTryButtonDown);
    action->onTouchEnded(this, &CMarket::EventTryButtonUp);
    stage::LevelSprite* back = m_pLoader->sprite("Back");
    back->onTouchBegan(this, &CMarket::EventBottomButtonDown);
    back->onTouchEnded(this, &CMarket::EventBottomButtonUp);

    m_pHeader = stage::TextLabel::create("", "fonts/arialbd.ttf", 24);
    m_pHeader->setName("MarketHeader");
    m_pHeader->setPosition(465, 45);
    m_pMainLayer->addChild(m_pHeader, kHeaderZ);
    RefreshHeader();

    // The popup has no parent yet, so without the retain it would be gone once the autorelease
    // pool drains.
    m_pPopup = CPopupMarket::create();
    m_pPopup->retain();
}

void CMarket::InitPlayerList() {
    // The table is built once per entry; onExit sets the pointer back to null, so the next onEnter
    // builds a new one. This screen is both its data source and its delegate.
    if (m_pTable) return;
    m_pTable = stage::ListView::create(this, stage::Size(kTableWidth, kTableHeight));
    m_pTable->setName("MarketTable");
    m_pTable->setDirection(stage::ScrollDirection::Vertical);
    m_pTable->setPosition(kTableX, kTableY);
    m_pTable->setDelegate(this);
    m_pTable->reloadData();
    addChild(m_pTable);
}

void CMarket::RefreshHeader() {
    if (!m_pHeader) return;
    char text[32];
    const auto squad = CClubInfoManager::sharedClubInfoManager()->my_team.squad.size();
    std::snprintf(text, sizeof(text), "%d/99", static_cast<int>(squad));
    m_pHeader->setString(text);
}

void CMarket::ShowEmptyText(int frame) {
    m_pEmptyText->setFrame(frame);
    m_pEmptyText->setVisible(true);
}

void CMarket::HideEmptyText() {
    m_pEmptyText->setVisible(false);
}

// Visibility and touch change together, so a hidden button cannot be pressed. The caption frame
// matters only when the button is shown: ShowTab passes 0 for the search form and 2 for the price
// step.
void CMarket::SetSearchButton(bool shown, int captionFrame) {
    stage::LevelSprite* button = m_pLoader->sprite("SearchButton");
    stage::LevelSprite* caption = m_pLoader->sprite("SearchButtonTxt");
    button->setVisible(shown);
    button->setTouchDisabled(!shown);
    caption->setVisible(shown);
    if (shown) {
        button->setFrame(0);
        caption->setFrame(captionFrame);
    }
}

// The offset is cut to whole points, and a screen without a table reports 0.
int CMarket::CurrentOffset() const {
    return m_pTable ? static_cast<int>(m_pTable->contentOffset().y) : 0;
}

void CMarket::SaveOffset(int which) {
    m_nSavedOffset[which] = CurrentOffset();
}

int CMarket::ListSize(eMarketList list) const {
    switch (list) {
        case MARKET_LIST_RECOMMEND:
            return static_cast<int>(CMarketNet::RecommendList().size());
        case MARKET_LIST_CATALOGUE:
            return static_cast<int>(m_vCardIds.size());
        case MARKET_LIST_SEARCH:
            return static_cast<int>(CMarketNet::SearchList().size());
        case MARKET_LIST_RESERVE: {
            // Only players from index kFirstReserve on are listed: a squad of kFirstReserve + 4
            // gives 4 rows. A smaller squad gives 0 rather than a negative row count.
            const int squad = static_cast<int>(CClubInfoManager::sharedClubInfoManager()->my_team.squad.size());
            return squad > CMarketRules::kFirstReserve ? squad - CMarketRules::kFirstReserve : 0;
        }
        case MARKET_LIST_OWN_SALE:
            return static_cast<int>(CMarketNet::OwnSales().size());
        default:
            return 0;
    }
}

// Works in two halves around the change of m_nTab: the first switch puts away the tab being left,
// the second sets up tab n. The offsets must be saved in the first half, because PresentList
// overwrites the table's offset in the second. With force on the current tab, both halves run for
// that same tab.
void CMarket::ShowTab(int n, bool force) {
    if (n == m_nTab && !force) return;
    if (n < 0 || n > 3) return;

    // The table is parked off screen, not hidden; ListReload moves it back to kTableX, so a tab
    // that presents no list leaves it out of sight.
    m_pTable->setPositionX(kOffX);
    m_pBanner->setVisible(false);
    m_pTopLine->setVisible(false);
    HideEmptyText();
    // Clearing all four captions also removes the highlight that EventTabButtonDown put on a tab.
    for (stage::LevelSprite* caption : m_pTabText) caption->setFrame(0);

    switch (m_nTab) {
        case MARKET_TAB_RECOMMEND:
            SaveOffset(MARKET_OFFSET_TAB0);
            break;
        case MARKET_TAB_SEARCH:
            // Steps 1 and 2 each keep an offset of their own; step 0 has no list, so nothing is
            // saved for it.
            if (m_nSearchStep == 1) SaveOffset(MARKET_OFFSET_SEARCH1);
            if (m_nSearchStep == 2) SaveOffset(MARKET_OFFSET_SEARCH2);
            m_pSearchRoot->setPositionX(kOffX);
            CloseNameField();
            SetSearchButton(false, 0);
            break;
        case MARKET_TAB_REGISTER:
            SaveOffset(MARKET_OFFSET_TAB2);
            m_pRegiRoot->setPositionX(kOffX);
            ClosePriceField();
            break;
        case MARKET_TAB_OWN_SALES:
            SaveOffset(MARKET_OFFSET_TAB3);
            break;
        default:
            break;
    }

    m_pTabText[n]->setFrame(1);
    // Tab 2 puts the marker at 93 + 96 * 2 = 285.
    m_pTabBack->setPositionX(kTabBackX0 + kTabBackStep * static_cast<float>(n));
    m_nTab = n;

    switch (n) {
        case MARKET_TAB_RECOMMEND:
            // m_nRowCount has to be set before PresentList, which uses it for both the content
            // height and the restored offset.
            m_nRowCount = ListSize(MARKET_LIST_RECOMMEND);
            m_pTopLine->setVisible(true);
            if (m_nRowCount == 0) ShowEmptyText(0);
            PresentList(MARKET_LIST_RECOMMEND, kViewRecommend, m_nSavedOffset[MARKET_OFFSET_TAB0]);
            break;
        case MARKET_TAB_SEARCH:
            m_pSearchRoot->setPositionX(0);
            // Step 0 is the search form: it presents no list and needs the button, while the two
            // list steps hide it.
            if (m_nSearchStep == 0) {
                SetSearchButton(true, 0);
            } else if (m_nSearchStep == 1) {
                m_nRowCount = ListSize(MARKET_LIST_CATALOGUE);
                SetSearchButton(false, 0);
                PresentList(MARKET_LIST_CATALOGUE, kViewCatalogue, m_nSavedOffset[MARKET_OFFSET_SEARCH1]);
            } else {
                m_nRowCount = ListSize(MARKET_LIST_SEARCH);
                if (m_nRowCount == 0) ShowEmptyText(2);
                m_pStepBar->childByTag(1)->setVisible(true);
                SetSearchButton(false, 0);
                PresentList(MARKET_LIST_SEARCH, kViewSearch, m_nSavedOffset[MARKET_OFFSET_SEARCH2]);
            }
            break;
        case MARKET_TAB_REGISTER:
            m_pRegiRoot->setPositionX(0);
            m_nRowCount = ListSize(MARKET_LIST_RESERVE);
            if (m_nRowCount == 0) ShowEmptyText(2);
            if (m_nRegiStep == 0) {
                m_pPricePanel->setPositionX(kOffX);
                SetSearchButton(false, 0);
                PresentList(MARKET_LIST_RESERVE, kViewReserve, m_nSavedOffset[MARKET_OFFSET_TAB2]);
            } else {
                // The price step replaces the list, so an empty-list message set just above is
                // taken back and the table stays parked.
                HideEmptyText();
                m_pPricePanel->setPositionX(0);
                SetSearchButton(true, 2);
            }
            break;
        case MARKET_TAB_OWN_SALES:
            m_pTopLine->setVisible(true);
            // Own sales are requested again each time the tab is opened, so no list is presented
            // here; the screen waits in this state first.
            SendRequest(MARKET_STATE_WAIT_OWN_SALES, API_JQ_CS_INFO_USER_ON_SALE_TRANSFER_PLAYER);
            break;
        default:
            break;
    }
    // For a list presented above this is only provisional: ListReload decides again through
    // SetTouchBlock and CMarketRules::Scrolls.
    if (m_nRowCount > 3) m_pTable->setTouchEnabled(true);
}

void CMarket::PresentList(eMarketList list, int viewHeight, int saved) {
    PresentListAt(viewHeight, CMarketRules::RestoreOffset(list, viewHeight, m_nRowCount, saved));
}

// Resizes and scrolls the table while it is off screen, so the change of height and offset is not
// seen. The content height comes from m_nRowCount, which must already belong to the new list. The
// offset is set without animation.
void CMarket::PresentListAt(int viewHeight, int offset) {
    m_pTable->setViewSize(stage::Size(kTableWidth, static_cast<float>(viewHeight)));
    m_pTable->setContentSize(stage::Size(kTableWidth, static_cast<float>(CMarketRules::kRowHeight * m_nRowCount)));
    m_pTable->setContentOffset(stage::Point(0, static_cast<float>(offset)), false);
    m_pTable->setPositionX(kOffX);
    // The reload is put off to a scheduler call, so this method returns with the table still at
    // kOffX.
    scheduleOnce(&CMarket::ListReload, 0.01);
}

void CMarket::ListReload(float) {
    if (!m_pTable) return;
    // m_nListTab names the tab whose rows are loaded. It is set here and not in ShowTab, so
    // between the two calls it still names the previous list's tab while m_nTab is already the new
    // one.
    m_nListTab = m_nTab;
    m_pTable->setPositionX(kTableX);
    m_pTable->reloadData();
    // ShowTab hid the banner; it comes back together with the rows of tab 0, not before them.
    if (m_nTab == 0) m_pBanner->setVisible(true);
    SetTouchBlock(false);
}

// Keeps three things in step: this screen's flag, the top bar's flag and the table's touch.
// Lifting the block does not simply switch the table on, since a list that CMarketRules::Scrolls
// turns down stays still.
void CMarket::SetTouchBlock(bool flag) {
    // Only setting a block raises the count, so the count serves as the number of the latest block
    // for ReleaseTouchBlockOf.
    if (flag) ++m_nTouchBlockCount;
    m_bTouchBlock = flag;
    CTopUI::GetInstance()->m_bTouchBlock = flag ? 1 : 0;
    if (!m_pTable) return;
    m_pTable->setTouchEnabled(!flag && CMarketRules::Scrolls(m_nTab, m_nRowCount));
}

// The scheduler-callable form of lifting the block; it ends in the same state as
// SetTouchBlock(false) and leaves the count alone.
void CMarket::EnableTouch(float) {
    m_bTouchBlock = false;
    CTopUI::GetInstance()->m_bTouchBlock = 0;
    if (m_pTable) m_pTable->setTouchEnabled(CMarketRules::Scrolls(m_nTab, m_nRowCount));
}

// Lifts a block only if no newer one was set since. A caller that noted count 5 does nothing once
// another block has raised it to 6, so a late release cannot cut the newer block short.
void CMarket::ReleaseTouchBlockOf(unsigned count) {
    if (count == m_nTouchBlockCount) SetTouchBlock(false);
}

bool CMarket::Blocked() const {
    return m_bTouchBlock || CGameData::sharedGameData()->touch_lock != 0;
}

bool CMarket::OverlayShown() const {
    return CConnectLoadingUI::m_Inst && CConnectLoadingUI::m_Inst->m_bShown;
}

void CMarket::Toast(int textId) {
    CPopupNoticeTopUI::GetInstance()->ShowPopup<CMarket>(this, textId, nullptr, UI_Z_TOAST, kToastSeconds);
}

// The order matters: overlay, state and schedule come before Send, so the wait is fully set up
// when the reply arrives. CheckState is scheduled with interval 0, which means every frame.
void CMarket::SendRequest(int waitState, uint16_t id, bool withBackground) {
    CConnectLoadingUI::GetInstance()->EnableConnectLayer(this, withBackground, UI_Z_OVERLAY);
    m_nState = waitState;
    schedule(&CMarket::CheckState, 0);
    CMarketNet::Send(id);
}

// ---- tabs -------------------------------------------------------------------------------------------------------

void CMarket::EventTabButtonDown(stage::TouchRecord* record) {
    if (Blocked()) return;
    // -1 means that no finger holds a tab. While one does, a second finger is ignored, so two tabs
    // cannot be pressed at once.
    if (m_nPressTouch != -1 && m_nPressTouch != record->touch->id()) return;
    m_nPressTouch = record->touch->id();
    const int n = IndexOfName(record->levelSprite()->uniqueName(), "Tab");
    if (n < 0 || n > 3) return;
    // The caption lights up on touch, before the tab changes; EventTabButtonUp takes this back if
    // the finger is lifted elsewhere.
    m_pTabText[n]->setFrame(1);
    m_bTabPressed = true;
}

void CMarket::EventTabButtonUp(stage::TouchRecord* record) {
    if (Blocked() || !m_bTabPressed) return;
    m_bTabPressed = false;
    if (m_nPressTouch != record->touch->id()) return;
    m_nPressTouch = -1;
    const int n = IndexOfName(record->levelSprite()->uniqueName(), "Tab");
    // Releasing on the tab already open returns before the frame reset below, so its caption stays
    // lit.
    if (n < 0 || n > 3 || n == m_nTab) return;
    if (IsTouchInside(record)) {
        ShowTab(n, false);
        JqPlaySound(UI_SOUND_CLICK, false, SOUND_TYPE_EFFECT);
    } else {
        m_pTabText[n]->setFrame(0);
    }
}

// ---- back navigation -------------------------------------------------------------------------------------------

void CMarket::EventBottomButtonDown(stage::TouchRecord* record) {
    if (Blocked()) return;
    stage::LevelSprite* sprite = record->levelSprite();
    sprite->setFrame(1);
    // The caption is found by name: the sprite "Back" pairs with "BackText", so renaming one in
    // the level file means renaming the other.
    m_pLoader->sprite(sprite->uniqueName() + "Text")->setFrame(1);
}

void CMarket::EventBottomButtonUp(stage::TouchRecord* record) {
    if (Blocked()) return;
    stage::LevelSprite* sprite = record->levelSprite();
    // The pressed look is cleared before the inside test, so a finger that slid off the button
    // does not leave it looking pressed.
    sprite->setFrame(0);
    m_pLoader->sprite(sprite->uniqueName() + "Text")->setFrame(0);
    if (!IsTouchInside(record)) return;
    GoBack(false);
    JqPlaySound(UI_SOUND_CLICK, false, SOUND_TYPE_EFFECT);
}

// The hardware key acts only when this layer is running in the game's own scene, no scene
// transition is under way, the tutorial is finished and nothing blocks touches.
void CMarket::keyBackClicked() {
    const stage::Engine& engine = stage::Engine::shared();
    if (engine.runningScene() != g_pJqScene || engine.isRunningSceneTransition() || !isRunning()) return;
    CGameData* data = CGameData::sharedGameData();
    if (!data->tutorial_finished || Blocked()) return;
    GoBack(true);
}

// Goes back one step at a time and leaves the screen only when the open tab has no inner step
// left. From the search results the calls lead to step 1, then to step 0, then home. The offset is
// saved before the step changes, so that ShowTab can later return the list to the same place.
void CMarket::GoBack(bool fromKey) {
    if (m_nTab == 1 && m_nSearchStep == 1) {
        SaveOffset(MARKET_OFFSET_SEARCH1);
        RevealSearchStep(0);
        return;
    }
    if (m_nTab == 1 && m_nSearchStep == 2) {
        SaveOffset(MARKET_OFFSET_SEARCH2);
        RevealSearchStep(1);
        return;
    }
    if (m_nTab == 2 && m_nRegiStep == 1) {
        // Only the back key closes an open price field first and stays on the price step; the
        // on-screen button goes straight to the reserve list.
        if (fromKey && m_bTextAttached) {
            ClosePriceField();
            return;
        }
        ShowRegiStep(0);
        return;
    }
    JQScene::GoThroughLoading(this, kHomeScene);
}

// ---- the purchase-arrived notice -------------------------------------------------------------------------------

void CMarket::EventOpenOKPopup(float) {
    CPurchaseArrivedNotice::Show(this, &CMarket::EventExistPuchaseNoticePopup);
}

void CMarket::EventExistPuchaseNoticePopup(stage::TouchRecord* record) {
    CPurchaseArrivedNotice::ButtonUp(this, record);
}

// ---- the restore pass after the background ---------------------------------------------------------------------

void CMarket::SetReloadScene() {
    scheduleOnce(&CMarket::RecoveryScreen, 0.1);
}

// Draws a black, screen-sized picture through MaskedSpriteWithSprite and keeps it in
// m_pMaskedSprite. If either source sprite cannot be made, it returns early and the picture of the
// last pass stays held.
void CMarket::RecoveryScreen(float) {
    const stage::Size win = stage::Engine::shared().visibleSize();
    const stage::Rect rect(0, 0, win.width, win.height);
    stage::Sprite* first = stage::Sprite::create("common_background.png", rect);
    stage::Sprite* second = stage::Sprite::create("common_background.png", rect);
    if (!first || !second) return;
    first->setPosition(285, 426);
    second->setPosition(285, 426);
    first->setColor(stage::Color3{0, 0, 0});
    if (m_pMaskedSprite) {
        m_pMaskedSprite->removeFromParent();
        m_pMaskedSprite->release();
        m_pMaskedSprite = nullptr;
    }
    stage::Sprite* masked = MaskedSpriteWithSprite(first, second);
    if (!masked) return;
    m_pMaskedSprite = masked;
    // This reference keeps the picture alive through the removeFromParent below; the next pass or
    // the destructor gives it back.
    m_pMaskedSprite->retain();
    if (m_pMaskedSprite->texture()) m_pMaskedSprite->texture()->setAliasTexParameters();
    m_pMaskedSprite->setPosition(285, 428);
    // The sprite is added and removed within the same call, so it is not part of the layer when
    // the next frame is drawn.
    addChild(m_pMaskedSprite, 100);
    m_pMaskedSprite->removeFromParent();
}

// Multiplies one sprite by the alpha of another in an offscreen canvas. The blend functions rely
// on the mask being drawn first, and both sprites passed in are left changed in position and
// blending.
stage::Sprite* CMarket::MaskedSpriteWithSprite(stage::Sprite* textureSprite, stage::Sprite* maskSprite) {
    const stage::Size size = maskSprite->contentSize();
    // Centring both sprites at half the size makes them fill the canvas from its origin, whatever
    // position the caller gave them.
    maskSprite->setPosition(size.width / 2, size.height / 2);
    textureSprite->setPosition(size.width / 2, size.height / 2);
    // One and zero copy the mask into the canvas unblended, alpha included.
    maskSprite->setBlendFunc(stage::BlendFunc{stage::kGlOne, stage::kGlZero});
    if (maskSprite->texture()) maskSprite->texture()->setAliasTexParameters();
    // Each texture pixel is scaled by the alpha the mask left behind, and the mask's own colour
    // drops out: a value of 1.0 over alpha 0.5 gives 0.5.
    textureSprite->setBlendFunc(stage::BlendFunc{stage::kGlDstAlpha, stage::kGlZero});
    stage::Canvas* canvas = stage::Canvas::create(size.width, size.height);
    if (!canvas) return nullptr;
    canvas->begin();
    canvas->drawNode(maskSprite);
    canvas->drawNode(textureSprite);
    canvas->end();
    stage::Sprite* result = stage::Sprite::createWithTexture(canvas->texture());
    // The canvas texture comes out upside down relative to normal sprites, so the result is
    // flipped.
    if (result) result->setFlipY(true);
    return result;
}
