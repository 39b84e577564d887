// The legend-point shop's frame: entering and leaving, the request chain and the state machine, the tabs, the Back
// button and the back key, the message box of a failed purchase and the notice of store purchases that arrived.
#include "CSLPShop.h"

#include <cstdio>
#include <cstdlib>

#include "UiConventions.h"
#include "CClubInfoManager.h"
#include "CConnectLoadingUI.h"
#include "CGameData.h"
#include "CPlayerCard.h"
#include "CPopupBuyItem.h"
#include "CPopupGetItemUI.h"
#include "CPopupMissionNoticeUI.h"
#include "CPopupNoticeUI.h"
#include "CPurchaseArrivedNotice.h"
#include "CTopUI.h"
#include "CYvNet.h"
#include "GameStrings.h"
#include "JQScene.h"
#include "JQSceneState.h"
#include "JqHelpers.h"
#include "JqSound.h"
#include "PacketsIds.h"
#include "Rand.h"
#include "stage/Actions.h"
#include "stage/Clock.h"
#include "stage/Engine.h"
#include "stage/FileUtils.h"
#include "stage/LevelLoader.h"
#include "stage/LevelSprite.h"
#include "stage/Sprite.h"
#include "stage/TextLabel.h"
#include "stage/Tintable.h"
#include "stage/Touch.h"
#include "stage/TouchObservers.h"
#include "UIKitHelpers.h"

namespace {

constexpr const char* kLevel = "Levels/SLPShop.plhs";
constexpr const char* kPointFont = "fonts/arialbd.ttf";
constexpr int kBackgroundZ = -100;
constexpr int kBannerZ = 11;
constexpr int kPointZ = 12;
constexpr int kShadowZ = 20;
constexpr int kMissionZ = 500;
constexpr int kGetItemZ = 200;
constexpr int kNoticeZ = 100;
constexpr float kCentreX = 285;
constexpr float kTabMarkerX = 93;
constexpr float kTabStep = 96;
constexpr float kFadeSeconds = 0.3f;
constexpr int kPriceTag = shopcard::GRID_PRICE;
constexpr float kSweepStep = 0.2f;
constexpr float kSweepFirst = 1.0f;

// Starts a node at opacity 0 and fades it in over 0.3 s. A null node or one that is not Tintable
// fails the cast and is left alone, so callers can pass the result of a lookup unchecked.
void FadeIn(stage::Node* node) {
    auto* tint = dynamic_cast<stage::Tintable*>(node);
    if (!tint) return;
    tint->setOpacity(0);
    node->runAction(stage::act::fadeIn(kFadeSeconds));
}

}  // namespace

CSLPShop* CSLPShop::create() {
    auto* layer = new CSLPShop();
    layer->autorelease();
    layer->setTag(kSceneTag);
    return layer;
}

// Releases whatever onExit has not. onExit empties the lists and nulls the loader, so after a
// normal exit these loops find nothing and no object is released twice.
CSLPShop::~CSLPShop() {
    CYvNet::ForgetRecvTarget(this);
    for (CPlayerCard* card : m_vPlayerCards) card->Destroy();
    for (auto& list : m_vCardList)
        for (stage::LevelLoader* loader : list) loader->release();
    if (m_pLoader) m_pLoader->release();
}

void CSLPShop::draw() {
    stage::Layer::draw();
}

void CSLPShop::scrollViewDidScroll(stage::ScrollPane*) {}

void CSLPShop::scrollViewDidZoom(stage::ScrollPane*) {}

bool CSLPShop::OverlayShown() {
    return CConnectLoadingUI::m_Inst && CConnectLoadingUI::m_Inst->m_bShown;
}

// True while the shared touch lock is held; the tab and Back handlers then ignore touches.
bool CSLPShop::Blocked() {
    return CGameData::sharedGameData()->touch_lock != 0;
}

bool CSLPShop::NoticeOpen() {
    return CPopupNoticeUI::m_Inst && CPopupNoticeUI::m_Inst->parent();
}

// ---- entering and leaving --------------------------------------------------------------------------------------

void CSLPShop::onEnter() {
    stage::Layer::onEnter();
    setKeypadEnabled(true);
    const stage::Size win = stage::Engine::shared().windowSize();  // the design, whatever part of it the screen shows
    if (stage::Sprite* back = stage::Sprite::create("common_background.png")) {
        back->setPosition({win.width / 2, win.height / 2});
        addChild(back, kBackgroundZ);
    }
    if (!m_pLoader) {
        m_pLoader = stage::LevelLoader::create(kLevel);
        m_pLoader->addObjects(this);
    }
    m_pTabBack = m_pLoader->sprite("TabBack");
    m_pTabText[0] = m_pLoader->sprite("TabText0");
    m_pTabText[1] = m_pLoader->sprite("TabText1");

    // The Images folder is on the search path only for this one load, so later lookups by bare
    // file name are not affected by it.
    stage::FileUtils::shared().addSearchPath("Images");
    m_pBanner = stage::Sprite::create("SLP_Banner.png");
    stage::FileUtils::shared().removeSearchPath("Images");
    if (m_pBanner) {
        m_pBanner->setPosition({285, 605});
        addChild(m_pBanner, kBannerZ);
    }

    m_pUser = CClubInfoManager::sharedClubInfoManager();
    char points[32];
    NumToCommaString(m_pUser->SLP, points, sizeof points);
    m_pPointLabel = stage::TextLabel::create(points, kPointFont, 20);
    // Anchored at its right edge, so a longer number grows to the left and its end stays at x 287.
    m_pPointLabel->setAnchorPoint({1, 0.5f});
    m_pPointLabel->setPosition(287, 544);
    addChild(m_pPointLabel, kPointZ);

    InitGUI();
    for (const char* name : {"TopShadow", "BotShadow"}) {
        stage::LevelSprite* shadow = m_pLoader->sprite(name);
        if (!shadow) continue;
        // The shadows are taken out of the level and added to the screen itself, where z 20 puts
        // them over the banner (11) and the points (12). They are detached first because a node
        // can have only one parent.
        shadow->removeFromParent(false);
        shadow->setPositionX(kCentreX);
        addChild(shadow, kShadowZ);
    }
    CTopUI::GetInstance()->InitTopUI(this, UI_Z_TOP_BAR);

    m_nState = STATE_IDLE;
    m_nShineIndex = 0;
    CYvNet* net = CYvNet::getInstance();
    // Set before the first request below, so that its reply reaches OnNetReceive of this screen.
    net->recv_target = this;
    CPopupMissionNoticeUI::GetInstance()->AttachMissionPopup(this, kMissionZ);
    CPopupGetItemUI::GetInstance()->AttachGetItemPopup(this, kGetItemZ);

    // The state is set and the loading overlay shown before the request goes out. The overlay
    // stays until CheckState sees both lists in, a list request fails or the screen exits; while
    // it is up, the tabs, Back and the back key do nothing.
    m_nState = STATE_EVENT_LIST;
    CConnectLoadingUI::GetInstance()->EnableConnectLayer(this, true, UI_Z_OVERLAY);
    net->Send(API_JQ_CS_INFO_SLP_EVENT_SHOP_LIST, false);
    // Interval 0 runs CheckState every frame; it returns at once until a reply has put the state
    // machine in a state it acts on.
    schedule(&CSLPShop::CheckState, 0);
}

void CSLPShop::onExit() {
    if (CConnectLoadingUI::m_Inst) CConnectLoadingUI::m_Inst->DisableConnectLayer();
    unschedule(&CSLPShop::CheckState);
    // The shine timers work on cards that are released below, so they have to stop first.
    unschedule(&CSLPShop::StartShopItemEffect);
    unschedule(&CSLPShop::EndShopItemEffect);
    for (CPlayerCard* card : m_vPlayerCards) card->Destroy();
    m_vPlayerCards.clear();
    for (auto& list : m_vCardList) {
        for (stage::LevelLoader* loader : list) loader->release();
        list.clear();
    }
    // This list only borrows the cards of m_vCardList, which have just been released; left filled,
    // it would hold dangling pointers.
    m_vShineList.clear();
    if (m_pLoader) {
        m_pLoader->release();
        m_pLoader = nullptr;
    }
    // From here on, replies must not be delivered to a screen that has given up its cards and
    // loader.
    CYvNet::ForgetRecvTarget(this);
    stage::Layer::onExit();
}

void CSLPShop::InitGUI() {
    stage::LevelSprite* back = m_pLoader->sprite("Back");
    back->onTouchBegan(this, &CSLPShop::EventBottomButtonDown);
    back->onTouchEnded(this, &CSLPShop::EventBottomButtonUp);
    for (const char* name : {"Tab0", "Tab1"}) {
        stage::LevelSprite* tab = m_pLoader->sprite(name);
        tab->onTouchBegan(this, &CSLPShop::EventTabButtonDown);
        tab->onTouchEnded(this, &CSLPShop::EventTabButtonUp);
    }
}

// ---- replies and the state machine -----------------------------------------------------------------------------

void CSLPShop::OnNetReceive(int replyId) {
    // A reply's id is its request's id plus one. The event list's reply sends the request for the
    // normal list, and only the second reply sets STATE_LISTS_IN, so the grids are never built
    // from one list alone. Apart from that request, the list and purchase replies just record a
    // state.
    CYvNet* net = CYvNet::getInstance();
    switch (replyId) {
        case API_JQ_CS_INFO_SLP_EVENT_SHOP_LIST + 1:
            m_nState = STATE_NORMAL_LIST;
            net->Send(API_JQ_CS_INFO_SLP_SHOP_LIST, false);
            break;
        case API_JQ_CS_INFO_SLP_SHOP_LIST + 1:
            m_nState = STATE_LISTS_IN;
            break;
        case API_JQ_CS_BUY_SLP_SHOP_ITEM + 1:
            m_nState = STATE_BUY_DONE;
            break;
        case API_JQ_SC_BUY_ITEM_RESULT:
            // Put off to the next frame instead of opening a notice from inside the network
            // callback; an empty pay_info_list shows nothing.
            if (!net->pay_info_list.empty()) scheduleOnce(&CSLPShop::EventOpenOKPopup, 0);
            break;
        default:
            break;
    }
}

void CSLPShop::OnNetError(int cmd, int) {
    // Only the screen's own replies end its wait: the purchase-result poll the scene base sends in the same frame
    // as a list request must not leave the list chain without its state machine.
    switch (cmd) {
        case API_JQ_CS_BUY_SLP_SHOP_ITEM + 1:
            // Only the text and the state are recorded here; CheckState opens the message box.
            m_strErrorText = GetStringData(4050006);
            m_nState = STATE_FAILED;
            break;
        case API_JQ_CS_INFO_SLP_EVENT_SHOP_LIST + 1:
        case API_JQ_CS_INFO_SLP_SHOP_LIST + 1:
            // Without its lists the shop has nothing to build, so the wait ends: the overlay goes,
            // CheckState stops and the tabs stay empty. Back works again, because OverlayShown()
            // no longer holds it.
            if (CConnectLoadingUI::m_Inst) CConnectLoadingUI::m_Inst->DisableConnectLayer();
            unschedule(&CSLPShop::CheckState);
            m_nState = STATE_IDLE;
            break;
        default:
            break;
    }
}

void CSLPShop::CheckState(float) {
    // All other states mean idle or still waiting for a reply.
    if (m_nState != STATE_FAILED && m_nState != STATE_BUY_DONE && m_nState != STATE_LISTS_IN) return;
    // The state is copied and reset before the switch, so a handler below can set a new one
    // without its being overwritten. CheckState also unschedules itself here, so whoever sends a
    // further request has to schedule it again for the reply to be acted on.
    const int state = m_nState;
    unschedule(&CSLPShop::CheckState);
    if (CConnectLoadingUI::m_Inst) CConnectLoadingUI::m_Inst->DisableConnectLayer();
    m_nState = STATE_IDLE;
    switch (state) {
        case STATE_LISTS_IN:
            InitItemScroll();
            // Parks tab 0's grid off screen; InitFirstTab then brings it to x 0 by the same path
            // as a later tab change.
            if (m_pListView[0]) m_pListView[0]->setPositionX(kHiddenX);
            InitFirstTab(0);
            SeedRand(static_cast<long>(stage::Clock::nowSeconds()));
            m_vShineList.clear();
            // A copy of the pointers, not of the cards; m_vCardList stays the owner.
            if (m_nCurrentTab >= 0 && m_nCurrentTab < kTabs) m_vShineList = m_vCardList[m_nCurrentTab];
            // The first shine comes after 1 s, the following ones every 0.2 s.
            schedule(&CSLPShop::StartShopItemEffect, kSweepStep, stage::kRepeatForever, kSweepFirst);
            break;
        case STATE_BUY_DONE:
            CompletePurchase();
            break;
        case STATE_FAILED:
            CPopupNoticeUI::GetInstance()->ShowPopup(this, m_strErrorText, &CSLPShop::EventNoticeCloseUp, true,
                                                     kNoticeZ);
            break;
        default:
            break;
    }
}

// ---- tabs ------------------------------------------------------------------------------------------------------

void CSLPShop::InitFirstTab(int tab) {
    // Choosing the tab already shown does nothing; otherwise the hiding step at the end would move
    // away the grid just brought in.
    if (tab < 0 || tab >= kTabs || tab == m_nCurrentTab) return;
    for (stage::LevelSprite* caption : m_pTabText)
        if (caption) caption->setFrame(0);
    if (m_pTabText[tab]) m_pTabText[tab]->setFrame(1);
    // The marker stands at x 93 for tab 0 and at 96 + 93 = 189 for tab 1.
    if (m_pTabBack) m_pTabBack->setPositionX(kTabStep * static_cast<float>(tab) + kTabMarkerX);
    stage::ScrollPane* view = m_pListView[tab];
    if (!view) return;
    view->resetTouches();

    if (stage::Node* container = view->container()) {
        // Fades in the level sprites that sit directly in the scrolled container; the sprites of
        // the cards are reached through their loaders in the next loop.
        for (stage::Node* child : container->children())
            if (dynamic_cast<stage::LevelSprite*>(child)) FadeIn(child);
    }
    for (stage::LevelLoader* card : m_vCardList[tab]) {
        // The price is looked up by its tag and faded separately from the loader's own sprites.
        FadeIn(card->layer("MAIN_LAYER")->childByTag(kPriceTag));
        for (stage::LevelSprite* sprite : card->allSprites()) FadeIn(sprite);
    }
    view->setPositionX(0);
    view->setVisible(true);
    // Eight products make two rows of four, 2 * 200 = 400 high, which fits the 435 of the view, so
    // there is nothing to scroll.
    if (ProductsOf(tab) <= kCardsFixed) view->setTouchEnabled(false);
    // m_nCurrentTab still names the old tab here, which is why it is updated only after this
    // block. On the first call it is -1 and there is nothing to hide.
    if (m_nCurrentTab >= 0 && m_nCurrentTab < kTabs && m_pListView[m_nCurrentTab]) {
        m_pListView[m_nCurrentTab]->setPositionX(kHiddenX);
        m_pListView[m_nCurrentTab]->setVisible(false);
    }
    m_nCurrentTab = tab;
}

void CSLPShop::EventTabButtonDown(stage::TouchRecord* record) {
    if (Blocked() || OverlayShown()) return;
    stage::LevelSprite* sprite = record->levelSprite();
    if (!sprite) return;
    // The tab's index is the number that ends its sprite's name: "Tab1" gives 1.
    const int n = uikit::TrailingNumber(sprite->uniqueName());
    if (n < 0 || n >= kTabs) return;
    m_pTabText[n]->setFrame(1);
    // Lets the release handler tell a press accepted here from one that was turned away, for
    // instance under the overlay.
    m_bTabPressed = true;
}

void CSLPShop::EventTabButtonUp(stage::TouchRecord* record) {
    if (Blocked() || !m_bTabPressed || OverlayShown()) return;
    m_bTabPressed = false;
    stage::LevelSprite* sprite = record->levelSprite();
    if (!sprite) return;
    const int n = uikit::TrailingNumber(sprite->uniqueName());
    // A release on the current tab leaves its caption lit, since that tab stays selected.
    if (n < 0 || n >= kTabs || n == m_nCurrentTab) return;
    if (IsTouchInside(record)) {
        InitFirstTab(n);
        CGameData::sharedGameData()->scene_arg = n;
        JqPlaySound(UI_SOUND_CLICK, false, SOUND_TYPE_EFFECT);
    } else {
        // The finger was lifted outside the tab: the caption lit by the press goes back to unlit
        // and the tab does not change.
        m_pTabText[n]->setFrame(0);
    }
}

// ---- leaving ---------------------------------------------------------------------------------------------------

void CSLPShop::EventBottomButtonDown(stage::TouchRecord* record) {
    if (Blocked() || OverlayShown()) return;
    stage::LevelSprite* sprite = record->levelSprite();
    if (!sprite) return;
    sprite->setFrame(1);
    // A button's caption is a separate sprite named after it, "BackText" for "Back"; a button
    // without one is accepted.
    if (stage::LevelSprite* text = m_pLoader->sprite(sprite->uniqueName() + "Text")) text->setFrame(1);
}

void CSLPShop::EventBottomButtonUp(stage::TouchRecord* record) {
    if (Blocked() || OverlayShown()) return;
    stage::LevelSprite* sprite = record->levelSprite();
    if (!sprite) return;
    // The pressed look is undone before the inside test, so a finger that slid off the button does
    // not leave it pressed.
    sprite->setFrame(0);
    if (stage::LevelSprite* text = m_pLoader->sprite(sprite->uniqueName() + "Text")) text->setFrame(0);
    if (!IsTouchInside(record)) return;
    JqPlaySound(UI_SOUND_CLICK, false, SOUND_TYPE_EFFECT);
    if (sprite->uniqueName() == "Back") Leave();
}

void CSLPShop::Leave() {
    SwitchTo(kBackScene);
}

void CSLPShop::SwitchTo(int scene) {
    JQScene::GoThroughLoading(this, scene);
}

void CSLPShop::keyBackClicked() {
    // The key does nothing while the scene is not settled or the loading overlay is up, so the
    // screen cannot be left in the middle of a request that shows the overlay.
    if (!JQScene::IsSettled()) return;
    if (OverlayShown()) return;
    // Children are walked from the last to the first, so of several open popups the one added on
    // top closes first. One key press closes one popup; the screen is left only when neither kind
    // is found.
    const auto& kids = children();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
        if (auto* box = dynamic_cast<CPopupNoticeUI*>(*it)) {
            // A message box can lie over a product popup that stays open after it; DisablePopUp is
            // told so through its argument, as in EventNoticeCloseUp.
            const bool productOpen = CPopupBuyItem::m_Inst && CPopupBuyItem::m_Inst->parent();
            box->DisablePopUp(productOpen);
            return;
        }
        if (auto* popup = dynamic_cast<CPopupBuyItem*>(*it)) {
            popup->DisablePopUp(false);
            TouchRule(false);
            // With the product popup gone no product is selected; -1 stands for none.
            m_nSelectIndex = -1;
            return;
        }
    }
    Leave();
}

// ---- message boxes ---------------------------------------------------------------------------------------------

void CSLPShop::EventNoticeCloseUp(stage::TouchRecord* record) {
    stage::LevelSprite* sprite = record->levelSprite();
    if (!sprite) return;
    sprite->setFrame(0);
    CPopupNoticeUI* box = CPopupNoticeUI::GetInstance();
    // Only "OK" has a caption sprite to put back; the box's other buttons need just their own
    // frame reset.
    if (sprite->uniqueName() == "OK")
        if (stage::LevelSprite* text = box->GetLHSprite("OKText")) text->setFrame(0);
    if (!IsTouchInside(record)) return;
    JqPlaySound(UI_SOUND_CLICK, false, SOUND_TYPE_EFFECT);
    // If the product popup is still open under the box, the selection is kept, because that popup
    // still refers to the chosen product. Otherwise the selection is cleared along with the box.
    if (CPopupBuyItem::m_Inst && CPopupBuyItem::m_Inst->parent()) {
        box->DisablePopUp(true);
    } else {
        box->DisablePopUp(false);
        m_nSelectIndex = -1;
    }
}

void CSLPShop::EventOpenOKPopup(float) {
    // Runs one frame after the purchase result, scheduled by OnNetReceive. The notice's button
    // touches come back through the handler below, which passes them on to CPurchaseArrivedNotice
    // with this screen.
    CPurchaseArrivedNotice::Show(this, &CSLPShop::EventExistPuchaseNoticePopup);
}

void CSLPShop::EventExistPuchaseNoticePopup(stage::TouchRecord* record) {
    CPurchaseArrivedNotice::ButtonUp(this, record);
}
