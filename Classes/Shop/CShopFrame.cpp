// The item shop's frame: the layout built once, the tabs, the Back button and the back key, entering and leaving,
// and the restore after the app returns to the foreground.
#include "UiConventions.h"
#include "CShop.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "CPopupMissionNoticeUI.h"
#include "R2X.h"
#include "CClubInfoManager.h"
#include "CConnectLoadingUI.h"
#include "CGameData.h"
#include "CPopupBuyItem.h"
#include "CPopupDoubleBuyItem.h"
#include "CPopupGetItemUI.h"
#include "CPopupNoticeUI.h"
#include "CPopupSendGiftUI.h"
#include "CTopUI.h"
#include "CVIPShop.h"
#include "CYvNet.h"
#include "GameStrings.h"
#include "JQScene.h"
#include "JQSceneState.h"
#include "JqHelpers.h"
#include "JqSound.h"
#include "PacketsIds.h"
#include "ShopItemCard.h"
#include "findParent.h"
#include "stage/Actions.h"
#include "stage/Engine.h"
#include "stage/LevelLoader.h"
#include "stage/LevelSprite.h"
#include "stage/NotificationCenter.h"
#include "stage/Sprite.h"
#include "stage/TextLabel.h"
#include "UIKitHelpers.h"

namespace {

// One shop layer is built once and reused by later visits, so entering resets its state and
// leaving parks or releases what the visit made. InitShopUI() builds the layout or just attaches
// it again, while onEnter() asks for the event list and leaves the answer to the scheduled
// CheckState(). InitFirstTab() moves the views between x 0 and kHiddenX and is where m_nCurrentTab
// changes; tab 3 shows the VIP child instead of a product list. Leaving sets prev_scene and
// next_scene in CGameData and then puts the scene into its loading state. The guards near the end
// tell the touch handlers and the back key what stands over the shop.
constexpr int kMissionZ = 500;
constexpr int kGetItemZ = 200;
constexpr int kShadowZ = 20;
constexpr int kBannerGlowZ = 10;
constexpr int kVIPChildZ = 5;
constexpr float kCentreX = 285;
constexpr int kCountSuffixText = 1170016;
constexpr float kTabMarkerX = 93;
constexpr float kTabStep = 96;
constexpr float kFadeSeconds = 0.3f;
constexpr float kBannerGlowFade = 2.0f;
constexpr float kLeftOffX = 2000;  // where the exit parks the list views
constexpr int kCountLabelTag = 100;

// Fills a printf pattern with one number: "Tab%d" and 3 give "Tab3". The buffer holds 31
// characters, and a longer result is cut.
std::string Numbered(const char* format, int n) {
    char name[32];
    std::snprintf(name, sizeof name, format, n);
    return name;
}

// The number at the end of a sprite name such as "Tab3"; -1 when there is none.
}  // namespace

// ---- the layout ------------------------------------------------------------------------------------------------

void CShop::InitShopUI(stage::Layer* layer) {
    // A loader that already exists means a later visit: the built layout is kept, and only the
    // parent and the top bar are renewed. Building again would add the shadows, the glow and the
    // banner cards a second time.
    if (m_pShopLoader) {
        removeFromParent(true);
        layer->addChild(this);
        CTopUI::GetInstance()->InitTopUI(this, UI_Z_TOP_BAR);
        CTopUI::GetInstance()->SetPower999(CTopUI::OwnTeamPower(), false);
        return;
    }
    removeFromParent(false);
    layer->addChild(this);
    const stage::Size win = stage::Engine::shared().windowSize();  // the design, whatever part of it the screen shows
    if (stage::Sprite* back = stage::Sprite::create("common_background.png")) {
        back->setPosition({win.width / 2, win.height / 2});
        addChild(back, -100);
    }
    LoadLayout();
    for (const char* name : {"TopShadow", "BotShadow"}) {
        stage::LevelSprite* shadow = m_pShopLoader->sprite(name);
        // Taken out of the loaded layout and made a direct child of the shop, so that its depth of
        // 20 counts against the shop's other children, such as the banner glow at 10.
        shadow->removeFromParent(false);
        shadow->setPositionX(kCentreX);
        addChild(shadow, kShadowZ);
    }
    m_pBannerBackFX = m_pShopLoader->sprite("BannerBackFX");
    m_pBannerBackFX->removeFromParent(false);
    m_pBannerBackFX->setPositionX(kCentreX);
    // These factors add the glow's light to what lies beneath instead of covering it.
    m_pBannerBackFX->setBlendFunc(stage::BlendFunc{stage::kGlSrcAlpha, stage::kGlOne});  // source alpha, one
    addChild(m_pBannerBackFX, kBannerGlowZ);

    const std::string suffix = GetStringData(kCountSuffixText);
    for (int i = 0; i < kBannerCards; ++i) {
        stage::LevelLoader* card = stage::LevelLoader::createFromCache(shopcard::kCardLevel);
        card->addObjects(m_pBannerContainer);
        card->sprite("Cost")->setVisible(false);
        stage::Layer* main = card->layer("MAIN_LAYER");
        // The banner's card places (x by the number of contents, y 490) and the 0.8 scale are written for the
        // card's bottom-left corner: so the cards stand centred in the banner, below its text and the tabs.
        main->setAnchorPoint({0, 0});
        // The place kCardX and kCardY give to a single content. With more contents the x differs,
        // for instance 186 and 282 for two.
        main->setPosition({235, 490});
        main->setScale(0.8f);
        stage::TextLabel* count = stage::TextLabel::create("0" + suffix, shopcard::kPriceFont, 16);
        count->setTag(kCountLabelTag);
        count->setPosition({64, 24});
        main->addChild(count, 8);
        m_pBannerCardFX[i] = card->sprite("SelectFX");
        m_pBannerCardFX[i]->setAnimationLoop(true);
        m_pBannerCard[i] = card;
    }
    CTopUI::GetInstance()->InitTopUI(this, UI_Z_TOP_BAR);
    CTopUI::GetInstance()->SetPower999(CTopUI::OwnTeamPower(), false);
}

// Connects the buttons and cards to their handlers. The card lists must be filled before this
// call, since a card added later would get no handler. Card i of a tab is looked up by "Body" and
// i, the same number EventItemCardDown() reads back as the product's index.
void CShop::InitGUI() {
    stage::LevelSprite* back = m_pShopLoader->sprite("Back");
    back->onTouchBegan(this, &CShop::EventBottomButtonDown);
    back->onTouchEnded(this, &CShop::EventBottomButtonUp);
    for (int t = 0; t < kTabs; ++t) {
        stage::LevelSprite* tab = m_pShopLoader->sprite(Numbered("Tab%d", t));
        tab->onTouchBegan(this, &CShop::EventTabButtonDown);
        tab->onTouchEnded(this, &CShop::EventTabButtonUp);
    }
    for (int t = 0; t < kTabs; ++t) {
        for (std::size_t i = 0; i < m_vCardList[t].size(); ++i) {
            stage::LevelSprite* body = m_vCardList[t][i]->findSprite(Numbered("Body%d", static_cast<int>(i)));
            if (!body) continue;
            body->onTouchBegan(this, &CShop::EventItemCardDown);
            body->onTouchEnded(this, &CShop::EventItemCardUp);
            body->setTouchDisabled(false);
        }
    }
}

// ---- tabs ------------------------------------------------------------------------------------------------------

void CShop::InitFirstTab(int tab) {
    if (tab < 0 || tab >= kTabs) return;
    // Stands before the same-tab check, so a call for the tab already shown still resets its
    // touches and changes nothing else.
    if (m_pListView[tab]) m_pListView[tab]->resetTouches();
    if (tab == m_nCurrentTab) return;
    if (!m_pShopLoader) return;

    for (stage::LevelSprite* caption : m_pTabText) caption->setFrame(0);
    if (m_pBannerBack) m_pBannerBack->setVisible(false);
    if (m_pBannerContainer) m_pBannerContainer->setVisible(false);
    if (m_pBannerLabel) m_pBannerLabel->setVisible(false);

    if (tab != 3) {
        for (stage::LevelLoader* card : m_vCardList[tab]) {
            for (stage::LevelSprite* sprite : card->allSprites()) {
                sprite->setOpacity(0);
                sprite->runAction(stage::act::fadeIn(kFadeSeconds));
            }
            // The count label is a TextLabel and not one of the card's level sprites, so it is
            // found by its tag and faded on its own. A card without the label is passed over.
            if (auto* label = dynamic_cast<stage::TextLabel*>(card->layer("MAIN_LAYER")->childByTag(kCountLabelTag))) {
                label->setOpacity(0);
                label->runAction(stage::act::fadeIn(kFadeSeconds));
            }
        }
        if (stage::ScrollPane* view = m_pListView[tab]) {
            view->setPositionX(0);
            view->setVisible(true);
            const int cards = static_cast<int>(m_pProductLists ? m_pProductLists[tab].size() : 0);
            // A list whose cards all fit is kept from scrolling, so 8 cards under the banner
            // switch it off and a ninth leaves it as it was. Switching a list on is left to
            // ApplyScrollRule(false).
            if (m_bBannerShown) {
                if (cards <= kCardsFixedBanner) view->setTouchEnabled(false);
            } else if (cards <= kCardsFixedNoBanner) {
                view->setTouchEnabled(false);
            }
        }
        if (m_bBannerShown) {
            if (m_pBannerBack) m_pBannerBack->setVisible(true);
            if (m_pBannerContainer) m_pBannerContainer->setVisible(true);
            if (m_pBannerLabel) m_pBannerLabel->setVisible(true);
            if (m_pBannerBackFX) {
                // A fade from an earlier switch may still be running. It is stopped and the
                // opacity put back to 255, so the glow starts from full strength each time.
                m_pBannerBackFX->stopAllActions();
                m_pBannerBackFX->setVisible(true);
                m_pBannerBackFX->setOpacity(255);
                m_pBannerBackFX->runAction(stage::act::fadeOut(kBannerGlowFade));
            }
        }
    } else {
        if (m_pBannerBackFX) m_pBannerBackFX->setVisible(false);
        if (m_pVIPShop) {
            m_pVIPShop->setPositionX(0);
            m_pVIPShop->setVisible(true);
            CYvNet* net = CYvNet::getInstance();
            // vip_status is read and cleared in one go, so a change refreshes the player's VIP
            // details once. The cash total is refreshed at every switch to this tab.
            const bool changed = net->vip_status;
            net->vip_status = false;
            if (changed) m_pVIPShop->RefreshPlayerVIPInfo();
            m_pVIPShop->RefreshTotalBuyCashLabel();
        }
    }
    m_pTabText[tab]->setFrame(1);
    // Tab 0 puts the marker at x 93 and tab 3 at 93 + 96 * 3 = 381.
    if (m_pTabBack) m_pTabBack->setPositionX(kTabMarkerX + kTabStep * static_cast<float>(tab));

    // The old view is put away only after the new one is in place, and m_nCurrentTab changes last
    // because this step needs the old number. An old number outside the tabs hides nothing. The
    // VIP child is only moved aside, while a list is also made invisible.
    const int old = m_nCurrentTab;
    if (old >= 0 && old < kTabs) {
        if (old == 3) {
            if (m_pVIPShop) m_pVIPShop->setPositionX(kHiddenX);
        } else if (m_pListView[old]) {
            m_pListView[old]->setPositionX(kHiddenX);
            m_pListView[old]->setVisible(false);
        }
    }
    m_nCurrentTab = tab;
}

void CShop::EventTabButtonDown(stage::TouchRecord* record) {
    if (CGameData::sharedGameData()->touch_lock) return;
    stage::LevelSprite* sprite = record->levelSprite();
    if (!sprite) return;
    const int tab = uikit::TrailingNumber(sprite->uniqueName());
    if (tab < 0 || tab >= kTabs) return;
    m_pTabText[tab]->setFrame(1);
    // Lets the release act only after a press that passed the lock and range checks.
    m_bTabPressed = 1;
}

void CShop::EventTabButtonUp(stage::TouchRecord* record) {
    if (CGameData::sharedGameData()->touch_lock || !m_bTabPressed) return;
    m_bTabPressed = 0;
    stage::LevelSprite* sprite = record->levelSprite();
    if (!sprite) return;
    const int tab = uikit::TrailingNumber(sprite->uniqueName());
    // A release on the tab already shown ends here with its caption still lit, which is right
    // because that tab stays open.
    if (tab < 0 || tab >= kTabs || tab == m_nCurrentTab) return;
    if (IsTouchInside(record)) {
        InitFirstTab(tab);
        // Keeps the chosen tab with the scene data; the ordinary way out in LeaveScreen() sets it
        // back to 0.
        CGameData::sharedGameData()->scene_arg = tab;
        JqPlaySound(UI_SOUND_CLICK, false, SOUND_TYPE_EFFECT);
    } else {
        // The finger slid off, so the caption lit by the press goes dark again and the tab does
        // not change.
        m_pTabText[tab]->setFrame(0);
    }
}

// ---- leaving ---------------------------------------------------------------------------------------------------

void CShop::EventBottomButtonDown(stage::TouchRecord* record) {
    if (CGameData::sharedGameData()->touch_lock) return;
    stage::LevelSprite* sprite = record->levelSprite();
    if (!sprite) return;
    sprite->setFrame(1);
    // The caption is found by the button's name plus "Text", so "Back" lights "BackText". A button
    // without such a sprite just has no caption to change.
    if (stage::LevelSprite* text = m_pShopLoader->findSprite(sprite->uniqueName() + "Text")) text->setFrame(1);
}

void CShop::EventBottomButtonUp(stage::TouchRecord* record) {
    if (CGameData::sharedGameData()->touch_lock) return;
    stage::LevelSprite* sprite = record->levelSprite();
    if (!sprite) return;
    sprite->setFrame(0);
    if (stage::LevelSprite* text = m_pShopLoader->findSprite(sprite->uniqueName() + "Text")) text->setFrame(0);
    if (!IsTouchInside(record)) return;
    // When the previous scene is the shop itself, going back would only lead here again, so the
    // button then does no more than play its sound.
    if (sprite->uniqueName() == "Back" && CGameData::sharedGameData()->prev_scene != JQSCENE_SHOP) LeaveScreen();
    JqPlaySound(UI_SOUND_CLICK, false, SOUND_TYPE_EFFECT);
}

// Coming from the elite world cup or the card opening, the way out is the home screen and
// scene_arg is kept. Otherwise the two scene numbers trade places: prev 5 and next 9 become prev 9
// and next 5. The numbers are complete before the scene enters its loading state.
void CShop::LeaveScreen() {
    CGameData* data = CGameData::sharedGameData();
    if (data->prev_scene == JQSCENE_ELITE_WORLDCUP || data->prev_scene == JQSCENE_CARDOPEN) {
        data->prev_scene = data->next_scene;
        data->next_scene = JQSCENE_HOME;
    } else {
        data->scene_arg = 0;
        const int back = data->prev_scene;
        data->prev_scene = data->next_scene;
        data->next_scene = back;
    }
    if (JQScene* scene = findParent<JQScene>(this)) scene->SetState(JQSCENE_LOADING);
}

// Unlike LeaveScreen(), this takes the target from the caller and leaves scene_arg alone.
void CShop::SwitchTo(int sceneId) {
    CGameData* data = CGameData::sharedGameData();
    data->prev_scene = data->next_scene;
    data->next_scene = sceneId;
    if (JQScene* scene = findParent<JQScene>(this)) scene->SetState(JQSCENE_LOADING);
}

// Each press closes one popup. The children are walked from last to first, so of several open
// popups the one latest in the list goes first, and the shop itself is left only when none is
// found. Each branch returns at once, also because closing may change the child list that the loop
// is walking.
void CShop::keyBackClicked() {
    if (!JQScene::IsSettled()) return;
    if (OverlayShown()) return;
    const auto& kids = children();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
        stage::Node* child = *it;
        if (m_pDoubleBuyPopup && child == m_pDoubleBuyPopup) {
            m_pDoubleBuyPopup->DisablePopUp(false, 0);
            // The product popup underneath must learn that the double-chance popup is gone, as it
            // does when that popup's own Close button is used.
            if (CPopupBuyItem::m_Inst) CPopupBuyItem::m_Inst->m_bDoubleChance = false;
            return;
        }
        if (auto* gift = dynamic_cast<CPopupSendGiftUI*>(child)) {
            gift->DisablePopUp(false);
            return;
        }
        if (auto* notice = dynamic_cast<CPopupNoticeUI*>(child)) {
            notice->DisablePopUp(false);
            return;
        }
        if (auto* product = dynamic_cast<CPopupBuyItem*>(child)) {
            // The same steps as the popup's Close button; without the cleared index no card would
            // react afterwards.
            ApplyScrollRule(false);
            m_nSelectIndex = -1;
            product->DisablePopUp(false);
            return;
        }
    }
    LeaveScreen();
}

// The scroll rule: a list scrolls only when it holds more cards than fit (12, or 8 under the banner). An opening
// popup switches fitting lists off, a closing one switches the others on.
void CShop::ApplyScrollRule(bool opening) {
    const int fit = m_bBannerShown ? kCardsFixedBanner : kCardsFixedNoBanner;
    for (int t = 0; t < kTabs; ++t) {
        if (!m_pListView[t] || !m_pProductLists) continue;
        const int cards = static_cast<int>(m_pProductLists[t].size());
        // Under the banner, a list of 8 is switched off on opening and stays off after closing. A
        // list of 9 is not touched on opening and is switched on at closing.
        if (opening && cards <= fit) m_pListView[t]->setTouchEnabled(false);
        if (!opening && cards > fit) m_pListView[t]->setTouchEnabled(true);
    }
}

// ---- entering and leaving --------------------------------------------------------------------------------------

void CShop::onEnter() {
    // Cleared first, because the tab, Back and card handlers ignore touches while the lock is set.
    CGameData::sharedGameData()->touch_lock = 0;
    stage::Layer::onEnter();
    setKeypadEnabled(true);
    // The layer outlives a visit, so the fields that describe one visit have to start over here.
    m_nState = STATE_IDLE;
    m_nShineIndex = 0;
    m_pLevelUpReader = nullptr;
    m_pLevelUpNode = nullptr;
    m_pVIPShop = nullptr;
    m_pMaskedBackground = nullptr;
    m_bResultRoad = false;
    m_bPayCheckDue = false;
    CPopupMissionNoticeUI::GetInstance()->AttachMissionPopup(this, kMissionZ);
    CPopupGetItemUI::GetInstance()->AttachGetItemPopup(this, kGetItemZ);
    CYvNet* net = CYvNet::getInstance();
    // The receiver, the loading layer and the state are all set before Send(), so the answer finds
    // the shop waiting in STATE_EVENT_LIST.
    net->recv_target = this;
    CConnectLoadingUI::GetInstance()->EnableConnectLayer(this, true, UI_Z_OVERLAY);
    m_nState = STATE_EVENT_LIST;
    schedule(&CShop::CheckState, 0);
    net->Send(API_JQ_CS_INFO_EVENT_SHOP_LIST, false);
}

void CShop::onExit() {
    stage::NotificationCenter& centre = stage::NotificationCenter::shared();
    // Without these two removals a late store notification could still call a shop that has left
    // the screen.
    centre.removeObserver(this, kPurchaseFail);
    centre.removeObserver(this, kPurchaseSuccess);
    if (m_pLevelUpReader) {
        // The delegate goes before the release, so an animation cut short by leaving has no way to
        // call back into this layer.
        if (m_pLevelUpReader->animationManager()) m_pLevelUpReader->animationManager()->clearDelegate();
        m_pLevelUpReader->release();
        if (m_pLevelUpNode) m_pLevelUpNode->removeFromParent(true);
        m_pLevelUpReader = nullptr;
        m_pLevelUpNode = nullptr;
        CTopUI::GetInstance()->SetVIPEmblem();
    }
    if (m_pVIPShop) {
        // EnsureVIPChild() makes the child with new, so taking it off its parent is not enough:
        // release() gives up the shop's own reference. The null pointer lets the next visit make a
        // new one. The double-chance popup below is handled the same way.
        m_pVIPShop->removeFromParent(true);
        m_pVIPShop->release();
        m_pVIPShop = nullptr;
    }
    for (int t = 0; t < kTabs; ++t) {
        // The lists and cards are kept for the next visit, so they are only moved out of the way
        // and hidden, not destroyed.
        if (m_pListView[t]) m_pListView[t]->setPositionX(kLeftOffX);
        for (stage::LevelLoader* card : m_vCardList[t]) {
            stage::Layer* main = card->layer("MAIN_LAYER");
            main->setPositionY(-100);
            main->setVisible(false);
        }
    }
    R2X::m_Inst.DisableDisplayLayer();
    if (CConnectLoadingUI::m_Inst) CConnectLoadingUI::m_Inst->DisableConnectLayer();
    // The product popup is a child of this layer, which lives for the whole run: left open by a road that leaves the
    // screen (a request error that goes back to the title), it would come back with the next visit with no live
    // button, since leaving the stage dropped its buttons' observers. It closes with the visit; the touch lock is
    // left as the road set it.
    if (CPopupBuyItem::m_Inst && CPopupBuyItem::m_Inst->parent() == this) {
        const CGameData* data = CGameData::sharedGameData();
        CPopupBuyItem::m_Inst->DisablePopUp(data && data->touch_lock);
    }
    if (m_pDoubleBuyPopup) {
        m_pDoubleBuyPopup->removeFromParent(true);
        m_pDoubleBuyPopup->release();
        m_pDoubleBuyPopup = nullptr;
    }
    // Ends CheckState() and any delayed call such as RecoveryScreen(), which could otherwise run
    // after the visit is over.
    unscheduleAll();
    // A crediting still due goes too: its records wait in the pay-info list for the next pay check.
    stopAllActions();
    // A selection carried over into the next visit would make EventItemCardDown() refuse every
    // card.
    m_nSelectIndex = -1;
    m_bBannerShown = 0;
    if (m_pBannerBack) m_pBannerBack->setVisible(false);
    if (m_pBannerLabel) m_pBannerLabel->setVisible(false);
    for (int i = 0; i < kBannerCards; ++i) {
        if (m_pBannerCard[i]) m_pBannerCard[i]->layer("MAIN_LAYER")->setVisible(false);
        if (m_pBannerPlayerHolder[i]) m_pBannerPlayerHolder[i]->setVisible(false);
    }
    CYvNet* net = CYvNet::getInstance();
    // Only cleared while it is still this layer; a receiver that has taken over in the meantime
    // keeps its place.
    if (net->recv_target == this) net->recv_target = nullptr;
    stage::Layer::onExit();
}

// ---- restore ---------------------------------------------------------------------------------------------------

void CShop::RestoreScene() {
    // The short delay puts the work off until after this call has returned; an exit before then
    // cancels it through unscheduleAll().
    scheduleOnce(&CShop::RecoveryScreen, 0.1);
}

// The off-screen pass of the restore leaves nothing on screen; all that is left of it here is dropping a masked
// copy an earlier pass kept.
void CShop::RecoveryScreen(float) {
    if (m_pMaskedBackground) {
        m_pMaskedBackground->removeFromParent(true);
        m_pMaskedBackground = nullptr;
    }
}

// ---- shared guards ---------------------------------------------------------------------------------------------

bool CShop::OverlayShown() {
    // Asks m_Inst, which may be null, so that the question does not create a loading layer. The
    // layer tells by its own flag whether it is shown, while the popups below are judged by having
    // a parent.
    return CConnectLoadingUI::m_Inst && CConnectLoadingUI::m_Inst->m_bShown;
}

// An instance alone does not mean the notice is open, because it can exist while not shown; only
// one with a parent counts.
bool CShop::NoticeOpen() {
    return CPopupNoticeUI::m_Inst && CPopupNoticeUI::m_Inst->parent();
}

bool CShop::GiftPopupOpen() {
    return CPopupSendGiftUI::m_Inst && CPopupSendGiftUI::m_Inst->parent();
}

bool CShop::DoubleChanceOpen() const {
    return m_pDoubleBuyPopup && m_pDoubleBuyPopup->parent();
}

bool CShop::Blocked() const {
    return CGameData::sharedGameData()->touch_lock != 0;
}

// Does nothing until the layout is loaded or when the child already exists, so repeated calls make
// one child per visit. The child waits at kHiddenX until InitFirstTab(3) moves it to x 0, and its
// callback lets it start the shop's own pay check.
void CShop::EnsureVIPChild() {
    if (m_pVIPShop || !m_pShopLoader) return;
    CVIPShop* child = new CVIPShop();
    child->setCallBackPayCheck(this, &CShop::StartPayCheck);
    child->setPositionX(kHiddenX);
    m_pShopLoader->layer("MAIN_LAYER")->addChild(child, kVIPChildZ);
    m_pVIPShop = child;
}
