// The VIP shop's frame: entering and leaving, the replies and errors, the state machine, the package button, the
// product popup's buttons, the checks before a purchase and the announcement of what it delivered. The grade
// panel is in CVIPShopPanel.cpp, the product list in CVIPShopList.cpp.
#include "CVIPShop.h"

#include <cstdio>
#include <cstdlib>

#include "UiConventions.h"
#include "CClubInfoManager.h"
#include "CConnectLoadingUI.h"
#include "CGameData.h"
#include "CPopupBuyItem.h"
#include "CPopupGetItemUI.h"
#include "CPopupNoticeTopUI.h"
#include "CPopupNoticeUI.h"
#include "CPurchaseArrivedNotice.h"
#include "CPopupSendGiftUI.h"
#include "CShop.h"
#include "CTopUI.h"
#include "CVIPShopRows.h"
#include "CYvNet.h"
#include "GameStrings.h"
#include "JQScene.h"
#include "JQSceneState.h"
#include "JqHelpers.h"
#include "JqSound.h"
#include "PacketsIds.h"
#include "Rand.h"
#include "ShopItemRow.h"
#include "XBPushAndPurchaseManager.h"
#include "stage/Clock.h"
#include "stage/LevelLoader.h"
#include "stage/LevelSprite.h"
#include "stage/Touch.h"
#include "stage/TouchObservers.h"

namespace {

constexpr const char* kLevel = "Levels/VIPShop.plhs";
constexpr int kGetItemZ = 200;  // over the product popup, which stays open after a purchase
constexpr int kBuyFailedText = 4050006;
constexpr int kLevelText = 1230008;
constexpr int kBallsFullText = 4050000;
constexpr int kSquadFullText = 1090005;
constexpr int kDiamondsShortText = 7010035;
constexpr int kPlayerCardType = 1;
// Package rows mark a player card as type 1, but AddItem hands it to the announcement as type 4.
constexpr int kAnnouncedCardType = 4;
// Exclusive means 999 is the most a purchase may lead to: 990 held plus 9 bought passes, 990 plus
// 10 is refused.
constexpr int kBallsLimit = 1000;  // balls the user may hold, exclusive

// Looks at m_Inst directly, so with no overlay object there is simply nothing to hide. onExit,
// CheckState and OnNetError can therefore call it without knowing whether an overlay was ever
// raised.
void HideOverlay() {
    if (CConnectLoadingUI::m_Inst) CConnectLoadingUI::m_Inst->DisableConnectLayer();
}

}  // namespace

CVIPShop* CVIPShop::create() {
    auto* layer = new CVIPShop();
    layer->autorelease();
    return layer;
}

CVIPShop::CVIPShop() = default;

// onExit empties the card list and nulls the loader, so after a normal leave these releases find
// nothing and no object is released twice. The selector target is different: it is kept across
// leaving and entering, and only setSelectorTarget or this destructor lets it go. The network
// object holds this screen as a plain receiver pointer, which must not outlive it.
CVIPShop::~CVIPShop() {
    for (stage::LevelLoader* card : m_vCardList) card->release();
    if (m_pLoader) m_pLoader->release();
    if (m_pSelectorTarget) m_pSelectorTarget->release();
    CYvNet::ForgetRecvTarget(this);
}

void CVIPShop::draw() {
    stage::Layer::draw();
}

// InitItemScroll makes this screen the list's delegate, so both scroll callbacks have to exist;
// the screen has nothing to do in either.
void CVIPShop::scrollViewDidScroll(stage::ScrollPane*) {}

void CVIPShop::scrollViewDidZoom(stage::ScrollPane*) {}

// The retain keeps the target alive for m_fnPayCheck, whose lambda captures only a raw pointer to
// it. Passing null drops the reference and also switches the callback off, since CheckState tests
// the target before calling.
void CVIPShop::setSelectorTarget(stage::Object* target) {
    if (target == m_pSelectorTarget) return;
    if (target) target->retain();
    if (m_pSelectorTarget) m_pSelectorTarget->release();
    m_pSelectorTarget = target;
}

// Walks up the ancestors instead of testing only the direct parent, so the shop is found at any
// depth. With no shop object the comparison never matches, because n is not null inside the loop,
// and the screen itself is returned.
stage::Node* CVIPShop::PopupParent() {
    for (stage::Node* n = parent(); n; n = n->parent())
        if (n == CShop::m_Inst) return n;
    return this;
}

bool CVIPShop::OverlayShown() const {
    return CConnectLoadingUI::m_Inst && CConnectLoadingUI::m_Inst->m_bShown;
}

bool CVIPShop::Locked() const {
    return CGameData::sharedGameData()->touch_lock != 0;
}

// Null before entering and after leaving, as well as for a name the level does not have; callers
// test the result.
stage::LevelSprite* CVIPShop::Sprite(const std::string& name) const {
    return m_pLoader ? m_pLoader->findSprite(name) : nullptr;
}

// The pointer leads straight into the network object's product list, so use it at once and do not
// keep it across a new list load. Null covers three cases: no list yet, nothing selected (-1), and
// an index beyond a list that has become shorter.
tagShopItem* CVIPShop::SelectedProduct() {
    if (!m_pProducts || m_nSelectIndex < 0 || static_cast<std::size_t>(m_nSelectIndex) >= m_pProducts->size())
        return nullptr;
    return &(*m_pProducts)[static_cast<std::size_t>(m_nSelectIndex)];
}

void CVIPShop::Toast(const std::string& text) {
    CPopupNoticeTopUI::GetInstance()->ShowPopup<stage::Node>(PopupParent(), text, 0, nullptr, UI_Z_TOAST,
                                                             kToastSeconds);
}

// ---- entering and leaving --------------------------------------------------------------------------------------

void CVIPShop::onEnter() {
    stage::Layer::onEnter();
    if (m_pLoader) m_pLoader->release();
    m_pLoader = stage::LevelLoader::create(kLevel);
    m_pLoader->addObjects(this);
    InitGUI();
    m_nShineIndex = 0;
    // State and receiver are set before the request goes out: ListArrived ignores a reply that
    // finds the state idle, and the screen would then wait forever behind its overlay.
    m_nState = STATE_LIST_REQUESTED;
    CYvNet* net = CYvNet::getInstance();
    net->recv_target = this;
    CConnectLoadingUI::GetInstance()->EnableConnectLayer(PopupParent(), true, UI_Z_OVERLAY);
    // On its own (no item shop around it) the screen itself shows what a purchase delivered; inside the item
    // shop the shop holds the received-item popup already.
    if (PopupParent() == this) CPopupGetItemUI::GetInstance()->AttachGetItemPopup(this, kGetItemZ);
    net->Send(API_JQ_CS_INFO_VIP_SHOP_LIST, false);
    schedule(&CVIPShop::CheckState);
    // Held until CheckState handles either the arrived list or the failure. Until then Locked()
    // makes the card and package buttons ignore touches.
    CGameData::sharedGameData()->touch_lock = 1;
}

void CVIPShop::onExit() {
    HideOverlay();
    // Stops CheckState and the highlight loop before the cards they work on are released.
    unscheduleAll();
    for (stage::LevelLoader* card : m_vCardList) card->release();
    m_vCardList.clear();
    // These are the same pointers as in m_vCardList without a reference of their own, so they must
    // not survive the release above.
    m_vShineList.clear();
    if (m_pListView) m_pListView->removeFromParent(true);
    m_pListView = nullptr;
    // The panel's labels and emblem hang on this layer and on the level's main layer: they come down before the
    // level goes with its loader. A new entry builds them again.
    for (stage::Node* n : std::initializer_list<stage::Node*>{m_pTotalChargeLabel, m_pConditionLabel, m_pPackPriceLabel,
                                                              m_pCaptionLabel, m_pEmblem, m_pEmblemGlow})
        if (n) n->removeFromParent(true);
    for (int i = 0; i < kPanelRows; ++i) {
        if (m_pLimitLabel[i]) m_pLimitLabel[i]->removeFromParent(true);
        if (m_pBenefitLabel[i]) m_pBenefitLabel[i]->removeFromParent(true);
        m_pLimitLabel[i] = m_pBenefitLabel[i] = nullptr;
    }
    m_pTotalChargeLabel = m_pConditionLabel = m_pPackPriceLabel = m_pCaptionLabel = nullptr;
    m_pEmblem = m_pEmblemGlow = nullptr;
    if (m_pLoader) m_pLoader->release();
    m_pLoader = nullptr;
    stage::Layer::onExit();
}

// Both arrows share one pair of handlers. The sprites are used without a null test, so the level
// must contain "Left", "Right" and "Buy".
void CVIPShop::InitGUI() {
    for (const char* name : {"Left", "Right"}) {
        stage::LevelSprite* arrow = m_pLoader->sprite(name);
        arrow->onTouchBegan(this, &CVIPShop::EventArrowDown);
        arrow->onTouchEnded(this, &CVIPShop::EventArrowUp);
    }
    stage::LevelSprite* buy = m_pLoader->sprite("Buy");
    buy->onTouchBegan(this, &CVIPShop::EventPackBuyDown);
    buy->onTouchEnded(this, &CVIPShop::EventPackBuyUp);
}

// ---- replies ---------------------------------------------------------------------------------------------------

void CVIPShop::ListArrived() {
    if (m_nState == STATE_LIST_REQUESTED)
        m_nState = STATE_LIST_ARRIVED;
    else if (m_nState == STATE_LIST_AGAIN)
        m_nState = STATE_LIST_AGAIN_ARRIVED;
}

// The mission replies end both a list load and a purchase, and carry no hint of which one they
// belong to. The state tells: 3 becomes 4 for a purchase, everything else is left to ListArrived.
void CVIPShop::Advance() {
    if (m_nState == STATE_BUY_SENT)
        m_nState = STATE_BUY_DONE;
    else
        ListArrived();
}

// With the mission flag set the list does not count as arrived yet: the state stays as it is until
// the mission reply comes through OnNetReceive and calls Advance. The overlay and the touch lock
// stay up for that time too.
void CVIPShop::MissionOrAdvanceList() {
    if (CYvNet::getInstance()->mission_flg)
        CYvNet::getInstance()->Send(API_JQ_CS_INFO_MISSION, false);
    else
        ListArrived();
}

// Each reply id is its request's id plus one. Replies can chain further requests before the state
// moves: a purchase with both mission flags set sends the mission request, then the daily mission
// request, and only the daily reply turns STATE_BUY_SENT into STATE_BUY_DONE. CheckState sees
// nothing of the steps between.
void CVIPShop::OnNetReceive(int replyId) {
    CYvNet* net = CYvNet::getInstance();
    switch (replyId) {
        case API_JQ_CS_INFO_VIP_SHOP_LIST + 1:
            // Only the presets the level-up opened and that were not set up yet are filled: a second list load
            // while the flag still waits for the VIP tab leaves the user's presets alone.
            if (net->vip_status && net->prev_vip_grade <= 1 && m_presets.Begin()) break;
            MissionOrAdvanceList();
            break;
        case API_JQ_CS_UPDATE_POSITION_PLAYER + 1:
            // As long as OnUpdated returns true more updates are expected. When it returns false
            // the postponed list arrival goes on from here.
            if (m_presets.Running() && !m_presets.OnUpdated()) MissionOrAdvanceList();
            break;
        case API_JQ_CS_BUY_VIP_SHOP_ITEM + 1:
            if (net->mission_flg)
                net->Send(API_JQ_CS_INFO_MISSION, false);
            else if (net->daily_mission_flg)
                net->Send(API_JQ_CS_INFO_DAILY_MISSION, false);
            else
                m_nState = STATE_BUY_DONE;
            break;
        case API_JQ_CS_INFO_MISSION + 1:
            if (net->daily_mission_flg)
                net->Send(API_JQ_CS_INFO_DAILY_MISSION, false);
            else
                Advance();
            break;
        case API_JQ_CS_INFO_DAILY_MISSION + 1:
            Advance();
            break;
        case API_JQ_CS_BUY_ITEM_RESULT + 1:
            // Independent of the state machine: the notice is opened from a scheduled call rather
            // than from inside the network callback.
            if (!net->pay_info_list.empty()) scheduleOnce(&CVIPShop::EventOpenOKPopup, 0);
            break;
        default:
            break;
    }
}

// Errors arrive with the reply's id, not the request's, hence the same "+ 1" as in OnNetReceive.
void CVIPShop::OnNetError(int cmd, int) {
    switch (cmd) {
        case API_JQ_CS_INFO_VIP_SHOP_LIST + 1:
        case API_JQ_CS_BUY_VIP_SHOP_ITEM + 1:
            m_strErrorText = GetStringData(kBuyFailedText);
            // Only the text and the state are recorded here; CheckState takes down the overlay and
            // shows the notice.
            m_nState = STATE_FAILED;
            break;
        case API_JQ_CS_UPDATE_POSITION_PLAYER + 1:
            // A failed preset update must not cost the user the shop, so the set-up is given up
            // and the list goes on as if it had finished.
            m_presets.Abort();
            MissionOrAdvanceList();
            break;
        case API_JQ_CS_INFO_MISSION + 1:
        case API_JQ_CS_INFO_DAILY_MISSION + 1:
            // The missions are only refreshed for the mission screens: the list or the purchase goes on as if the
            // reply had come (a stopped check would leave the touch lock set or the delivery unannounced).
            Advance();
            break;
        default:
            HideOverlay();
            unschedule(&CVIPShop::CheckState);
            break;
    }
}

// ---- the state machine -----------------------------------------------------------------------------------------

void CVIPShop::CheckState(float) {
    switch (m_nState) {
        case STATE_FAILED:
        case STATE_LIST_ARRIVED:
        case STATE_BUY_DONE:
        case STATE_LIST_AGAIN_ARRIVED:
            break;
        default:
            return;
    }
    // The state is copied because m_nState goes back to idle before the work starts. Anything
    // called below that sets a new state then keeps it, instead of having it overwritten at the
    // end.
    const int32_t state = m_nState;
    unschedule(&CVIPShop::CheckState);
    HideOverlay();
    m_nState = STATE_IDLE;
    CYvNet* net = CYvNet::getInstance();
    switch (state) {
        case STATE_FAILED:
            CGameData::sharedGameData()->touch_lock = 0;
            CPopupNoticeUI::GetInstance()->ShowPopup<CVIPShop>(this, m_strErrorText, &CVIPShop::EventNoticeCloseUp,
                                                               true, UI_Z_POPUP);
            // The notice belongs on the shop's layer while this screen is its child.
            if (stage::Node* parentNode = PopupParent();
                parentNode != this && CPopupNoticeUI::m_Inst && CPopupNoticeUI::m_Inst->parent() == this) {
                // Removing the notice from its old parent drops that parent's reference. The extra
                // retain carries it over until addChild holds it again.
                CPopupNoticeUI::m_Inst->retain();
                CPopupNoticeUI::m_Inst->removeFromParent(false);
                parentNode->addChild(CPopupNoticeUI::m_Inst, UI_Z_POPUP);
                CPopupNoticeUI::m_Inst->release();
            }
            break;
        case STATE_LIST_ARRIVED:
            // A pointer, not a copy: cards and products are matched by index from here on, so a
            // changed list shows up in SelectedProduct and RefreshVIPShop at once.
            m_pProducts = &net->vip_shop_list;
            m_pUser = CClubInfoManager::sharedClubInfoManager();
            // Must be set before RefreshVIPShop, which returns without doing anything while this
            // is null. InitItemScroll has to come before it as well, since the refresh walks the
            // cards built there.
            m_pVIPData = net;
            InitPlayerVIPInfo();
            InitItemScroll();
            // Grades start at 1, so a user with VIP grade 0 browses grade 1 first.
            m_nBrowsedGrade = std::max(1, m_pUser->my_team.vip_grade);
            ShowCurVIPInfo();
            RefreshVIPShop();
            SeedRand(static_cast<long>(stage::Clock::nowSeconds()));
            m_vShineList = m_vCardList;
            // The first flash comes after one second, then the loop steps every 0.2 seconds.
            schedule(&CVIPShop::StartShopItemEffect, 0.2, stage::kRepeatForever, 1.0);
            if (m_pSelectorTarget && m_fnPayCheck) m_fnPayCheck();
            CGameData::sharedGameData()->touch_lock = 0;
            break;
        case STATE_BUY_DONE: {
            CTopUI* bar = CTopUI::GetInstance();
            // The last argument is true only if the balance differs from the one SendBuy saved, so
            // buying something else does not mark game points or balls as changed.
            bar->SetGP(m_pUser->game_point, m_pUser->game_point != m_nGPBefore);
            bar->SetDiamond(m_pUser->Dia, true);
            bar->SetBall(m_pUser->ball_all, m_pUser->ball_all != m_nBallsBefore);
            // Has to run before RefreshVIPShop. The refresh clears m_nSelectIndex when the
            // purchase used up the product's limit, and AddItem would then find no product to
            // announce.
            AddItem();
            RefreshVIPShop();
            break;
        }
        case STATE_LIST_AGAIN_ARRIVED:
            ShowGradeDigits();
            m_nBrowsedGrade = std::max(1, m_pUser->my_team.vip_grade);
            RefreshTotalBuyCashLabel();
            MakeEmblem();
            RefreshVIPShop();
            break;
        default:
            break;
    }
    // Inside the item shop the replies that follow (result reports above all) are the shop's again: its result
    // road credits what arrives while the user is there.
    if (PopupParent() == CShop::m_Inst && net->recv_target == this) net->recv_target = CShop::m_Inst;
}

// ---- the package button ----------------------------------------------------------------------------------------

void CVIPShop::EventPackBuyDown(stage::TouchRecord* record) {
    if (Locked() || OverlayShown()) return;
    stage::LevelSprite* sprite = record->levelSprite();
    if (!sprite) return;
    sprite->setFrame(1);
    if (stage::LevelSprite* text = Sprite("BuyTxt")) text->setFrame(1);
}

// The pressed look is taken back before the inside test, so a finger that slides off and lifts
// elsewhere cancels the tap but does not leave the button pressed.
void CVIPShop::EventPackBuyUp(stage::TouchRecord* record) {
    if (Locked() || OverlayShown()) return;
    stage::LevelSprite* sprite = record->levelSprite();
    if (!sprite) return;
    sprite->setFrame(0);
    if (stage::LevelSprite* text = Sprite("BuyTxt")) text->setFrame(0);
    if (!IsTouchInside(record)) return;
    // The package belongs to the grade being browsed, not to the user's own. A user of grade 2 can
    // open the package of grade 4; the grade is checked when "Buy" is tapped in the popup.
    const vipshop::GradeRow row = vipshop::GradeRow::Of(m_nBrowsedGrade);
    // This flag steers three later places: the branch in EventBuyItemPopupUp, the announcement in
    // AddItem and the blocking of the package button in RefreshVIPShop. A tap on a product card
    // clears it.
    m_bPackage = true;
    m_nPackageId = row.PackageID;
    CPopupBuyItem::GetInstance()->ShowPackagePopup(PopupParent(), m_nPackageId, row.Dia, this,
                                                   &CVIPShop::EventBuyItemPopupUp, false, nullptr, true, UI_Z_POPUP);
    JqPlaySound(UI_SOUND_CLICK, false, SOUND_TYPE_EFFECT);
}

// ---- the product popup -----------------------------------------------------------------------------------------

void CVIPShop::EventBuyItemPopupUp(stage::TouchRecord* record) {
    if (OverlayShown()) return;
    stage::LevelSprite* sprite = record->levelSprite();
    if (!sprite) return;
    sprite->setFrame(0);
    CPopupBuyItem* popup = CPopupBuyItem::GetInstance();
    const std::string name = sprite->uniqueName();
    if (name == "Gift" || name == "Buy") {
        if (stage::LevelSprite* text = popup->GetLHSprite(name + "Text")) text->setFrame(0);
    }
    // With a notice or the gift popup open, the button still gets its normal look back but its
    // action is dropped, so no second purchase starts underneath.
    const bool noticeShown = CPopupNoticeUI::m_Inst && CPopupNoticeUI::m_Inst->parent();
    const bool giftShown = CPopupSendGiftUI::m_Inst && CPopupSendGiftUI::m_Inst->parent();
    if (noticeShown || giftShown || !IsTouchInside(record)) return;
    JqPlaySound(UI_SOUND_CLICK, false, SOUND_TYPE_EFFECT);

    if (name == "Close") {
        if (m_vCardList.size() >= 5 && m_pListView) m_pListView->setTouchEnabled(true);
        popup->DisablePopUp(false);
        // EventItemCardDown refuses each press while a product is selected, so without this reset
        // no card could be opened again.
        m_nSelectIndex = -1;
        return;
    }
    if (name != "Buy") return;
    CClubInfoManager* club = CClubInfoManager::sharedClubInfoManager();
    if (!m_bPackage) {
        const tagShopItem* product = SelectedProduct();
        if (!product) return;
        if (club->Level < product->item_level_limit) {
            Toast(vipshop::FillFirst(GetStringData(kLevelText), std::to_string(product->item_level_limit)));
        } else if (product->item_id == kBallItem && product->item_count + club->ball_all > kBallsLimit - 1) {
            Toast(GetStringData(kBallsFullText));
        } else if (static_cast<uint32_t>(product->item_price) <= static_cast<uint32_t>(club->Dia)) {
            SendBuy(product->item_seq, 0);
        } else {
            Toast(GetStringData(kDiamondsShortText));
        }
        return;
    }
    if (club->my_team.vip_grade < m_nBrowsedGrade) {
        Toast("VIP" + vipshop::FillFirst(GetStringData(kLevelText), std::to_string(m_nBrowsedGrade)));
        return;
    }
    if (club->Dia < m_nPackPrice) {
        Toast(GetStringData(kDiamondsShortText));
        return;
    }
    // The contents are added up before sending, because the package must fit as a whole. Empty
    // entries, with id 0 or no count, are skipped. With a squad of 38 and a capacity of 40, two
    // player card entries still pass (40 is not above 40) and a third is refused.
    const PackageRow package = PackageRow::ByPackage(m_nPackageId);
    int cards = 0;
    int balls = 0;
    for (int i = 0; i < PackageRow::kContents; ++i) {
        if (package.itemId[i] == 0 || package.count[i] <= 0) continue;
        if (package.type[i] == kPlayerCardType) ++cards;
        if (package.itemId[i] == kBallItem) balls += package.count[i];
    }
    if (balls + club->ball_all >= kBallsLimit) {
        Toast(GetStringData(kBallsFullText));
    } else if (static_cast<int>(club->my_team.squad.size()) + cards > club->player_capacity) {
        Toast(GetStringData(kSquadFullText));
    } else {
        SendBuy(m_nPackageId, 1);
    }
}

// kind tells how itemSeq is to be read: 0 for a product's item_seq, 1 for a package id. The
// request's fields and the receiver are filled in before Send.
void CVIPShop::SendBuy(int32_t itemSeq, int8_t kind) {
    m_nState = STATE_BUY_SENT;
    CYvNet* net = CYvNet::getInstance();
    net->recv_target = this;
    CConnectLoadingUI::GetInstance()->EnableConnectLayer(PopupParent(), true, UI_Z_OVERLAY);
    net->item_seq = itemSeq;
    net->buy_kind = 0;
    net->friend_uin = -1;
    net->item_kind = kind;
    CClubInfoManager* club = CClubInfoManager::sharedClubInfoManager();
    // Saved before the request because the reply changes the balances in place. CheckState
    // compares against these values, and RealAddItem subtracts to get the game money delivered.
    m_nGPBefore = club->game_point;
    m_nBallsBefore = club->ball_all;
    schedule(&CVIPShop::CheckState);
    net->Send(API_JQ_CS_BUY_VIP_SHOP_ITEM, true);
}

// ---- what a purchase delivered ---------------------------------------------------------------------------------

void CVIPShop::AddItem() {
    const tagShopItem* product = SelectedProduct();
    const int id = m_bPackage ? m_nPackageId : (product ? product->item_id : 0);
    const PackageRow package = PackageRow::ByPackage(id);
    CPopupGetItemUI* announce = CPopupGetItemUI::GetInstance();
    if (package.found) {
        for (int i = 0; i < PackageRow::kContents; ++i) {
            if (package.itemId[i] == 0 || package.count[i] <= 0) continue;
            int type = package.type[i];
            if (type == kPlayerCardType) {
                CYvNet::getInstance()->GetCardOpenPlayer();
                type = kAnnouncedCardType;
            }
            announce->AddMessage(0, type, package.itemId[i], package.count[i]);
        }
        return;
    }
    if (m_bPackage) {
        // A package without its row: announced as itself, once (the selected product may be none).
        announce->AddMessage(1, 0, id, 1);
        return;
    }
    RealAddItem(id);
}

// The category comes from itemId, while the announced id and count come from the selected product;
// with none selected, itemId and a count of 1 stand in.
void CVIPShop::RealAddItem(int itemId) {
    const tagShopItem* product = SelectedProduct();
    const int id = product ? product->item_id : itemId;
    const int count = product ? product->item_count : 1;
    CPopupGetItemUI* announce = CPopupGetItemUI::GetInstance();
    switch (vipshop::InvenCategoryOf(itemId)) {
        case 1:
            announce->AddMessage(1, 0, id, count);
            break;
        case 2:
        case 3:
            XBPushAndPurchaseManager::getInstance()->AddDBAlarmSetData(XBPushAndPurchaseManager::kItem, id);
            announce->AddMessage(1, 0, id, count);
            break;
        default:
            if (id == kGameMoneyItem)
                announce->AddMessage(1, 0, kGameMoneyItem, m_pUser ? m_pUser->game_point - m_nGPBefore : 0);
            else
                announce->AddMessage(1, 0, id, count);
            break;
    }
}

// ---- notices ---------------------------------------------------------------------------------------------------

void CVIPShop::EventNoticeCloseUp(stage::TouchRecord* record) {
    stage::LevelSprite* sprite = record->levelSprite();
    if (!sprite) return;
    sprite->setFrame(0);
    CPopupNoticeUI* notice = CPopupNoticeUI::GetInstance();
    if (sprite->uniqueName() == "OK") {
        if (stage::LevelSprite* text = notice->GetLHSprite("OKText")) text->setFrame(0);
    }
    if (!IsTouchInside(record)) return;
    // If the notice lies over an open product popup, the selection must survive, since that
    // popup's "Buy" still needs it. Without a popup the selection is cleared so that the cards
    // react again.
    if (CPopupBuyItem::m_Inst && CPopupBuyItem::m_Inst->parent()) {
        notice->DisablePopUp(true);
    } else {
        notice->DisablePopUp(false);
        m_nSelectIndex = -1;
    }
    JqPlaySound(UI_SOUND_CLICK, false, SOUND_TYPE_EFFECT);
}

void CVIPShop::EventOpenOKPopup(float) {
    CPurchaseArrivedNotice::Show(this, &CVIPShop::EventExistPuchaseNoticePopup);
}

void CVIPShop::EventExistPuchaseNoticePopup(stage::TouchRecord* record) {
    CPurchaseArrivedNotice::ButtonUp(this, record);
}
