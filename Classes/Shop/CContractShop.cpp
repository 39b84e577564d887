// The contract shop's frame: entering and leaving, the replies and errors, the state machine, the exchange button
// and popup, the checks before an exchange, the refresh and the announcement after it, Back and the back key. The
// product list is in CContractShopList.cpp.
#include "CContractShop.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "UiConventions.h"
#include "CClubInfoManager.h"
#include "CConnectLoadingUI.h"
#include "CGameData.h"
#include "CPlayerCard.h"
#include "CPopupExchangeItem.h"
#include "CPopupGetItemUI.h"
#include "CPopupMissionNoticeUI.h"
#include "CPopupNoticeTopUI.h"
#include "CPopupNoticeUI.h"
#include "CPurchaseArrivedNotice.h"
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
#include "stage/Actions.h"
#include "stage/Clock.h"
#include "stage/Engine.h"
#include "stage/LevelLoader.h"
#include "stage/LevelSprite.h"
#include "stage/Sprite.h"
#include "stage/TextLabel.h"
#include "stage/Touch.h"
#include "stage/TouchObservers.h"
#include "tagShopItem.h"

namespace {

constexpr const char* kLevel = "Levels/ContractShop.plhs";
constexpr const char* kBoldFont = "fonts/arialbd.ttf";
constexpr int kBackgroundZ = -100;
constexpr int kCountZ = 12;
constexpr int kShadowZ = 20;
constexpr int kGetItemZ = 200;
constexpr int kContractsShortText = 2110002;
constexpr int kSquadFullText = 1090005;
constexpr int kBallsFullText = 4050000;
constexpr int kBallsLimit = 1000;
constexpr stage::Color3 kRed{255, 0, 0};
constexpr stage::Color3 kWhite{255, 255, 255};

// The server's refusals of an exchange: their texts, and whether the product's button goes off.
struct ExchangeError {
    int code;
    int text;
    bool disablesButton;
};
constexpr ExchangeError kExchangeErrors[] = {{-74, 2110002, true}, {-75, 2110003, true}, {-76, 2110004, true}};
// Used for a code that is not in the table; such a refusal leaves the product's button on.
constexpr int kOtherErrorText = 4050006;

// Tests the instance pointer instead of calling GetInstance, so hiding does nothing when no
// overlay has been made.
void HideOverlay() {
    if (CConnectLoadingUI::m_Inst) CConnectLoadingUI::m_Inst->DisableConnectLayer();
}

// Gives null for a null layer, a missing tag or a child of another type, so callers test the
// result before use.
stage::LevelSprite* Tagged(stage::Node* layer, int tag) {
    return layer ? dynamic_cast<stage::LevelSprite*>(layer->childByTag(tag)) : nullptr;
}

}  // namespace

// Only allocates; the contents are built in onEnter, when the layer joins the stage.
CContractShop* CContractShop::create() {
    auto* layer = new CContractShop();
    layer->autorelease();
    return layer;
}

CContractShop::CContractShop() = default;

CContractShop::~CContractShop() {
    // After onExit the lists are empty and the loader is null, so these lines matter for a layer
    // that is destroyed without having left the stage.
    for (CPlayerCard* card : m_vPlayerCards) card->Destroy();
    for (stage::LevelLoader* card : m_vCardList) card->release();
    if (m_pLoader) m_pLoader->release();
    // The net object holds a plain pointer to its receiver. Without this call a late reply would
    // reach a destroyed screen.
    CYvNet::ForgetRecvTarget(this);
}

void CContractShop::draw() {
    stage::Layer::draw();
}

void CContractShop::scrollViewDidScroll(stage::ScrollPane*) {}

void CContractShop::scrollViewDidZoom(stage::ScrollPane*) {}

// The four kinds are numbered as in CountOf. The two are compared kind by kind, so a change of
// order in one must be made in the other.
int32_t CContractShop::CostOf(const tagContShopItem& item, int kind) {
    switch (kind) {
        case 0:
            return item.contract_item_count_1;
        case 1:
            return item.contract_item_count_2;
        case 2:
            return item.contract_item_count_3;
        default:
            return item.contract_item_count_4;
    }
}

int32_t CContractShop::CountOf(int kind) const {
    // m_pUser is set when the list arrives; before that the shared club data is used directly.
    CClubInfoManager* user = m_pUser ? m_pUser : CClubInfoManager::sharedClubInfoManager();
    switch (kind) {
        case 0:
            return user->low_contract;
        case 1:
            return user->middle_contract;
        case 2:
            return user->high_contract;
        default:
            return user->special_contract;
    }
}

bool CContractShop::OverlayShown() const {
    return CConnectLoadingUI::m_Inst && CConnectLoadingUI::m_Inst->m_bShown;
}

// The product behind m_nSelectIndex, or null when no list is set, nothing is selected (-1) or the
// index is past the end. The pointer leads into the product list, so it must not be kept beyond a
// change of that list.
tagContShopItem* CContractShop::SelectedProduct() {
    if (!m_pProducts || m_nSelectIndex < 0 || static_cast<std::size_t>(m_nSelectIndex) >= m_pProducts->size())
        return nullptr;
    return &(*m_pProducts)[static_cast<std::size_t>(m_nSelectIndex)];
}

void CContractShop::Toast(const std::string& text) {
    CPopupNoticeTopUI::GetInstance()->ShowPopup<stage::Node>(this, text, 0, nullptr, UI_Z_TOAST, kToastSeconds);
}

// ---- entering and leaving --------------------------------------------------------------------------------------

void CContractShop::onEnter() {
    stage::Layer::onEnter();
    setKeypadEnabled(true);
    if (stage::Sprite* back = stage::Sprite::create("common_background.png")) {
        const stage::Size size = stage::Engine::shared().windowSize();
        back->setPosition(size.width / 2, size.height / 2);
        addChild(back, kBackgroundZ);
    }
    // The level has to be loaded before InitGUI and the shadow loop, which both look up its
    // sprites.
    m_pLoader = stage::LevelLoader::create(kLevel);
    m_pLoader->addObjects(this);
    InitGUI();
    for (const char* name : {"TopShadow", "BotShadow"}) {
        stage::LevelSprite* shadow = m_pLoader->sprite(name);
        // The extra reference keeps the sprite alive between its old parent and its new one. It is
        // given back once addChild has taken the sprite into this layer, where its z order puts it
        // above the counts.
        shadow->retain();
        shadow->removeFromParent(false);
        shadow->setPositionX(285);
        addChild(shadow, kShadowZ);
        shadow->release();
    }
    CTopUI::GetInstance()->InitTopUI(this, UI_Z_TOP_BAR);
    m_nState = STATE_IDLE;
    m_nShineIndex = 0;
    CYvNet* net = CYvNet::getInstance();
    net->recv_target = this;
    CPopupMissionNoticeUI::GetInstance()->AttachMissionPopup(this, UI_Z_OVERLAY);
    CPopupGetItemUI::GetInstance()->AttachGetItemPopup(this, kGetItemZ);
    // The state is set before Send because the reply may arrive inside that call. Set afterwards,
    // it would overwrite STATE_LIST_ARRIVED and the list would not be built.
    m_nState = STATE_LIST_REQUESTED;
    CConnectLoadingUI::GetInstance()->EnableConnectLayer(this, true, UI_Z_OVERLAY);
    net->Send(API_JQ_CS_INFO_CONTRACT_SHOP_LIST, false);
    // Polls the state word until a result is handled. Starting it after Send is fine, because an
    // early reply just leaves its state waiting here.
    schedule(&CContractShop::CheckState);
}

void CContractShop::onExit() {
    HideOverlay();
    // The popup is closed together with the screen whose callbacks it holds.
    if (CPopupExchangeItem::m_Inst) CPopupExchangeItem::m_Inst->DisablePopUp(false);
    for (CPlayerCard* card : m_vPlayerCards) card->Destroy();
    m_vPlayerCards.clear();
    for (stage::LevelLoader* card : m_vCardList) card->release();
    m_vCardList.clear();
    // The shine list holds the same card pointers as m_vCardList without references of its own, so
    // it is cleared and not released.
    m_vShineList.clear();
    if (m_pLoader) m_pLoader->release();
    // Set to null, like the emptied lists above, so that the destructor does not release the same
    // objects again.
    m_pLoader = nullptr;
    stage::Layer::onExit();
}

void CContractShop::InitGUI() {
    stage::LevelSprite* back = m_pLoader->sprite("Back");
    back->onTouchBegan(this, &CContractShop::EventBottomButtonDown);
    back->onTouchEnded(this, &CContractShop::EventBottomButtonUp);
}

// ---- replies ---------------------------------------------------------------------------------------------------

void CContractShop::OnNetReceive(int replyId) {
    CYvNet* net = CYvNet::getInstance();
    // Replies move the state word or send a follow-up request; the work on sprites and popups
    // waits for CheckState.
    switch (replyId) {
        case API_JQ_CS_INFO_CONTRACT_SHOP_LIST + 1:
            m_nState = STATE_LIST_ARRIVED;
            break;
        case API_JQ_CS_BUY_CONTRACT_SHOP_ITEM + 1:
            // When missions are affected, their data is fetched first and STATE_EXCHANGED comes
            // with that reply. The overlay stays up meanwhile, because CheckState has no result to
            // handle yet.
            if (net->mission_flg)
                net->Send(API_JQ_CS_INFO_MISSION, false);
            else
                m_nState = STATE_EXCHANGED;
            break;
        case API_JQ_CS_INFO_MISSION + 1:
            m_nState = STATE_EXCHANGED;
            break;
        case API_JQ_CS_BUY_ITEM_RESULT + 1:
            if (!net->pay_info_list.empty()) scheduleOnce(&CContractShop::EventOpenOKPopup, 0);
            break;
        default:
            break;
    }
}

// A refused exchange is turned into a text here and shown by CheckState. The code is stored too,
// because CheckState needs it to decide whether the product's button goes off.
void CContractShop::OnNetError(int cmd, int code) {
    m_nErrorCode = code;
    if (cmd == API_JQ_CS_BUY_CONTRACT_SHOP_ITEM + 1) {
        int text = kOtherErrorText;
        for (const ExchangeError& e : kExchangeErrors)
            if (e.code == code) text = e.text;
        m_strErrorText = GetStringData(text);
        m_nState = STATE_FAILED;
        return;
    }
    if (cmd == API_JQ_CS_INFO_MISSION + 1 && m_nState == STATE_EXCHANGE_SENT) {
        // The exchange itself was confirmed: the refresh and the announcement still run (the received cards would
        // otherwise wait in the packet layer for the next screen that takes a card).
        m_nState = STATE_EXCHANGED;
        return;
    }
    // For other failures no result will follow, so the overlay is removed and the polling stops
    // here instead of in CheckState.
    HideOverlay();
    unschedule(&CContractShop::CheckState);
}

// ---- the state machine -----------------------------------------------------------------------------------------

void CContractShop::CheckState(float) {
    // The three handled states begin alike: stop polling, remove the overlay, go back to idle.
    // Polling therefore runs from a request to its result, and EventExchangePopupUp has to
    // schedule it again for the next exchange.
    switch (m_nState) {
        case STATE_LIST_ARRIVED: {
            unschedule(&CContractShop::CheckState);
            HideOverlay();
            m_nState = STATE_IDLE;
            // Set before CountOf is called below; the exchange branch later uses this pointer
            // without a test, as an exchange needs the list to have arrived.
            m_pUser = CClubInfoManager::sharedClubInfoManager();
            for (int k = 0; k < kKinds; ++k) {
                char text[24];
                std::snprintf(text, sizeof text, "%d", CountOf(k));
                stage::TextLabel* label = stage::TextLabel::create(text, kBoldFont, 20);
                // Anchored at the left edge, so a longer number grows to the right and its start
                // stays at kCountX.
                label->setAnchorPoint({0, 0.5f});
                label->setPosition(kCountX[k], 710);
                addChild(label, kCountZ);
                m_pCountLabel[k] = label;
            }
            InitItemScroll();
            InitFirstTab(0);
            SeedRand(static_cast<long>(stage::Clock::nowSeconds()));
            // Copies pointers only; the references stay with m_vCardList.
            if (m_nCurrentTab == 0) m_vShineList = m_vCardList;
            schedule(&CContractShop::StartShopItemEffect, 0.2, stage::kRepeatForever, 1.0);
            break;
        }
        case STATE_EXCHANGED: {
            unschedule(&CContractShop::CheckState);
            HideOverlay();
            m_nState = STATE_IDLE;
            CTopUI* bar = CTopUI::GetInstance();
            // The bar is refreshed from the club data because an exchange can change these
            // amounts, for example when the product is balls.
            bar->SetDiamond(m_pUser->Dia, false);
            bar->SetGP(m_pUser->game_point, false);
            bar->SetBall(m_pUser->ball_all, false);
            for (int k = 0; k < kKinds; ++k)
                if (m_pCountLabel[k]) m_pCountLabel[k]->setString(CommaString(CountOf(k)));
            // The order matters: AddItem finds the product through m_nSelectIndex, which
            // ClosePopup resets to -1. Closing first would leave nothing to announce.
            RefreshCards();
            AddItem();
            ClosePopup();
            break;
        }
        case STATE_FAILED: {
            unschedule(&CContractShop::CheckState);
            HideOverlay();
            m_nState = STATE_IDLE;
            bool disable = false;
            for (const ExchangeError& e : kExchangeErrors)
                if (e.code == m_nErrorCode) disable = e.disablesButton;
            // The selection is used as a card index here, so it is checked against the cards. This
            // too has to happen before ClosePopup clears it.
            if (disable && m_nSelectIndex >= 0 && static_cast<std::size_t>(m_nSelectIndex) < m_vCardList.size()) {
                stage::Layer* main = m_vCardList[static_cast<std::size_t>(m_nSelectIndex)]->layer("MAIN_LAYER");
                if (stage::LevelSprite* button = Tagged(main, kButtonTag)) {
                    // Frame 2 is the switched-off look. It also acts as a memory: RefreshCards
                    // leaves a button in this frame off, even if the product is affordable again.
                    button->setFrame(2);
                    button->setTouchDisabled(true);
                }
                if (stage::LevelSprite* caption = Tagged(main, kCaptionTag)) caption->setFrame(2);
            }
            ClosePopup();
            Toast(m_strErrorText);
            break;
        }
        default:
            break;
    }
}

// Ends an exchange, whether done, refused or cancelled. The list gets its touches back if it has
// at least three products, and the cleared selection lets EventExchangeDown accept the next press.
void CContractShop::ClosePopup() {
    if (m_pProducts && m_pProducts->size() >= 3 && m_pListView) m_pListView->setTouchEnabled(true);
    if (CPopupExchangeItem::m_Inst) CPopupExchangeItem::m_Inst->DisablePopUp(false);
    m_nSelectIndex = -1;
}

// Brings prices, limits and buttons in line with the contracts left. A product is affordable when
// each kind it costs is covered: costs 5, 0, 2, 0 against counts 10, 0, 1, 4 give a white first
// price, a red third one and a switched-off button.
void CContractShop::RefreshCards() {
    for (std::size_t i = 0; i < m_vCardList.size() && i < m_pProducts->size(); ++i) {
        const tagContShopItem& item = (*m_pProducts)[i];
        stage::Layer* main = m_vCardList[i]->layer("MAIN_LAYER");
        bool affordable = true;
        for (int k = 0; k < kKinds; ++k) {
            const int32_t cost = CostOf(item, k);
            // A kind that costs nothing cannot make the product too dear and has no price to
            // colour.
            if (cost == 0) continue;
            const bool short_ = CountOf(k) < cost;
            if (short_) affordable = false;
            if (auto* label = main->childByTag<stage::TextLabel>(kCostTag + k)) label->setColor(short_ ? kRed : kWhite);
        }
        // A limit of -1 shows a sign instead of a number and passes the test for 0 below, so it
        // does not switch the button off; a limit of 0 does, however many contracts are held.
        if (auto* limit = main->childByTag<stage::TextLabel>(kLimitTag))
            limit->setString(item.limit_indem_item_count == -1 ? std::string("\xE2\x88\x9E")
                                                               : std::to_string(item.limit_indem_item_count));
        stage::LevelSprite* button = Tagged(main, kButtonTag);
        stage::LevelSprite* caption = Tagged(main, kCaptionTag);
        if (affordable && item.limit_indem_item_count != 0) {
            // Frame 2 is skipped on purpose: a button switched off earlier must not look pressable
            // while its touches are disabled.
            if (button && button->frame() != 2) {
                button->setFrame(0);
                if (caption) caption->setFrame(0);
            }
        } else {
            if (button) {
                button->setFrame(2);
                button->setTouchDisabled(true);
            }
            if (caption) caption->setFrame(2);
        }
    }
}

// ---- the exchange ----------------------------------------------------------------------------------------------

void CContractShop::EventExchangeDown(stage::TouchRecord* record) {
    // A selection other than -1 means that a press or the popup it opened is still in progress, so
    // a second product cannot be chosen.
    if (m_nSelectIndex != -1 || CGameData::sharedGameData()->touch_lock || OverlayShown()) return;
    stage::LevelSprite* button = record->levelSprite();
    if (!button || !record->touch) return;
    m_ptTouchDown = record->touch->locationInView();
    // Rows can scroll beyond the visible band, and a press on such a part must not count.
    if (m_ptTouchDown.y < kBandTop || m_ptTouchDown.y > kBandBottom) {
        m_nSelectIndex = -1;
        return;
    }
    // The first finger down owns the press until EventExchangeUp clears the id; others are
    // ignored.
    if (m_nTouchId == -1)
        m_nTouchId = record->touch->id();
    else if (m_nTouchId != record->touch->id())
        return;
    button->setFrame(1);
    if (stage::LevelSprite* caption = Tagged(button->parent(), kCaptionTag)) caption->setFrame(1);
    // The button's unique name carries the product's index as digits. The same index serves
    // m_pProducts and m_vCardList, so both must keep the same order.
    m_nSelectIndex = std::atoi(button->uniqueName().c_str());
}

void CContractShop::EventExchangeUp(stage::TouchRecord* record) {
    if (m_nSelectIndex == -1 || CGameData::sharedGameData()->touch_lock || OverlayShown()) return;
    stage::LevelSprite* button = record->levelSprite();
    if (!button || !record->touch) return;
    // A release by another finger leaves the press of the owning finger as it is.
    if (m_nTouchId != -1 && m_nTouchId != record->touch->id()) return;
    // The press is over: the next press may come from any finger.
    m_nTouchId = -1;
    button->setFrame(0);
    if (stage::LevelSprite* caption = Tagged(button->parent(), kCaptionTag)) caption->setFrame(0);
    const stage::Point up = record->touch->locationInView();
    // Only the vertical distance counts, since the list moves that way and a longer pull is meant
    // as scrolling.
    const float moved = up.y - m_ptTouchDown.y;
    // A failed press clears the selection; otherwise EventExchangeDown would refuse all later
    // ones.
    if (up.y < kBandTop || up.y > kBandBottom || MovedPastTapSlop(moved) || !IsTouchInside(record)) {
        m_nSelectIndex = -1;
        return;
    }
    const tagContShopItem* item = SelectedProduct();
    if (!item) {
        m_nSelectIndex = -1;
        return;
    }
    // The list stands still under the popup. The selection stays set as long as the popup is open,
    // because the confirm step reads the product through it.
    if (m_pListView) m_pListView->setTouchEnabled(false);
    CPopupExchangeItem* popup = CPopupExchangeItem::GetInstance();
    if (IsPlayerCard(item->item_id))
        popup->ShowPlayerPopup(this, m_nSelectIndex, item->item_id, item->item_count, item->item_tag,
                               &CContractShop::EventExchangePopupUp, true, UI_Z_POPUP);
    else
        popup->ShowSinglePopup(this, m_nSelectIndex, item->item_id, item->item_count, item->item_tag, this,
                               &CContractShop::EventExchangePopupUp, true, UI_Z_POPUP);
    JqPlaySound(UI_SOUND_CLICK, false, SOUND_TYPE_EFFECT);
}

void CContractShop::EventExchangePopupUp(stage::TouchRecord* record) {
    // While a request is running the popup's buttons do nothing, so one exchange cannot be sent
    // twice.
    if (OverlayShown()) return;
    stage::LevelSprite* sprite = record->levelSprite();
    if (!sprite) return;
    sprite->setFrame(0);
    const std::string name = sprite->uniqueName();
    CPopupExchangeItem* popup = CPopupExchangeItem::GetInstance();
    if (name == "OK" || name == "Cancel") {
        if (stage::LevelSprite* text = popup->GetLHSprite(name + "Txt")) text->setFrame(0);
    }
    // A notice on top of the popup has to be closed first; until then a release here restores the
    // button's picture and does no more.
    if (CPopupNoticeUI::m_Inst && CPopupNoticeUI::m_Inst->parent()) return;
    if (!IsTouchInside(record)) return;
    JqPlaySound(UI_SOUND_CLICK, false, SOUND_TYPE_EFFECT);
    if (name == "Cancel" || name == "Close") {
        ClosePopup();
        return;
    }
    if (name != "OK") return;
    const tagContShopItem* item = SelectedProduct();
    if (!item) return;
    // The limits are tested before anything is sent. A failed test shows its text and leaves the
    // popup open with the product still selected.
    for (int k = 0; k < kKinds; ++k) {
        if (CountOf(k) < CostOf(*item, k)) {
            Toast(GetStringData(kContractsShortText));
            return;
        }
    }
    CClubInfoManager* club = CClubInfoManager::sharedClubInfoManager();
    if (IsPlayerCard(item->item_id)) {
        // Filling the squad exactly is allowed: 48 players plus 2 with room for 50 pass, 49 plus 2
        // do not.
        if (static_cast<int>(club->my_team.squad.size()) + item->item_count > club->player_capacity) {
            Toast(GetStringData(kSquadFullText));
            return;
        }
    } else if (item->item_id == kBallItem && item->item_count + club->ball_all >= kBallsLimit) {
        Toast(GetStringData(kBallsFullText));
        return;
    }
    if (m_pListView) m_pListView->setTouchEnabled(false);
    // Set before Send, whose reply may come at once. It also lets OnNetError recognise a failed
    // mission request that follows a confirmed exchange.
    m_nState = STATE_EXCHANGE_SENT;
    CConnectLoadingUI::GetInstance()->EnableConnectLayer(this, true, UI_Z_OVERLAY);
    CYvNet* net = CYvNet::getInstance();
    net->recv_target = this;
    // The request takes its product from these shared fields, so they are filled before Send.
    net->contract_item_seq = item->item_seq;
    net->contract_item_index = m_nSelectIndex;
    schedule(&CContractShop::CheckState);
    net->Send(API_JQ_CS_BUY_CONTRACT_SHOP_ITEM, true);
}

// ---- what an exchange gave -------------------------------------------------------------------------------------

void CContractShop::AddItem() {
    const tagContShopItem* item = SelectedProduct();
    if (!item) return;
    // A package is announced by its contents, anything else as itself. Slots without an item or
    // with a count of 0 are skipped.
    const PackageRow package = PackageRow::ByPackage(item->item_id);
    if (!package.found) {
        RealAddItem(item->item_id);
        return;
    }
    for (int i = 0; i < PackageRow::kContents; ++i)
        if (package.itemId[i] != 0 && package.count[i] > 0) RealAddPackItem(package.itemId[i], package.count[i]);
}

void CContractShop::RealAddItem(int itemId) {
    const tagContShopItem* item = SelectedProduct();
    // The amount comes from the selected product, with 1 as the fallback when nothing is selected.
    const int count = item ? item->item_count : 1;
    CPopupGetItemUI* announce = CPopupGetItemUI::GetInstance();
    if (!IsPlayerCard(itemId)) {
        announce->AddMessage(0, 3, itemId, count);
        return;
    }
    // Received players are taken from the net object one at a time, so a count of 3 makes three
    // calls, each with its own message.
    for (int n = 0; n < count; ++n) {
        CYvNet::getInstance()->GetCardOpenPlayer();
        announce->AddMessage(0, 4, itemId, count);
    }
}

void CContractShop::RealAddPackItem(int itemId, int count) {
    CPopupGetItemUI::GetInstance()->AddMessage(0, IsPlayerCard(itemId) ? 4 : 3, itemId, count);
}

// ---- leaving ---------------------------------------------------------------------------------------------------

void CContractShop::LeaveForHome() {
    CGameData* data = CGameData::sharedGameData();
    // The current target becomes the previous scene before it is overwritten; swapping these two
    // lines would record home as the place the player came from.
    data->prev_scene = data->next_scene;
    data->next_scene = JQSCENE_HOME;
    // The switch goes through the loading scene, with the real destination waiting in next_scene.
    if (JQScene* scene = findParent<JQScene>(this)) scene->SetState(JQSCENE_LOADING);
}

void CContractShop::EventBottomButtonDown(stage::TouchRecord* record) {
    if (CGameData::sharedGameData()->touch_lock || OverlayShown()) return;
    stage::LevelSprite* sprite = record->levelSprite();
    if (!sprite) return;
    sprite->setFrame(1);
    // Looked up by name with the ending "Text"; a button without such a caption is accepted.
    if (stage::LevelSprite* text = m_pLoader->findSprite(sprite->uniqueName() + "Text")) text->setFrame(1);
}

void CContractShop::EventBottomButtonUp(stage::TouchRecord* record) {
    if (CGameData::sharedGameData()->touch_lock || OverlayShown()) return;
    stage::LevelSprite* sprite = record->levelSprite();
    if (!sprite) return;
    sprite->setFrame(0);
    if (stage::LevelSprite* text = m_pLoader->findSprite(sprite->uniqueName() + "Text")) text->setFrame(0);
    // The pictures are restored before this test, so sliding off the button cancels the press
    // without leaving it drawn as pressed.
    if (!IsTouchInside(record)) return;
    if (sprite->uniqueName() == "Back") LeaveForHome();
    JqPlaySound(UI_SOUND_CLICK, false, SOUND_TYPE_EFFECT);
}

void CContractShop::keyBackClicked() {
    // The key is ignored while another scene, such as a transition, is running, so that leaving
    // cannot be triggered twice.
    if (!g_pJqScene || stage::Engine::shared().runningScene() != g_pJqScene) return;
    if (OverlayShown()) return;
    const std::vector<stage::Node*> kids = children();
    // Walks from the last child back and closes one popup per press, so a notice over the exchange
    // popup goes first. With no popup open the key leaves the shop.
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
        if (auto* notice = dynamic_cast<CPopupNoticeUI*>(*it)) {
            notice->DisablePopUp(false);
            return;
        }
        if (auto* popup = dynamic_cast<CPopupExchangeItem*>(*it)) {
            popup->DisablePopUp(false);
            // The same clean-up as in ClosePopup; a change to one belongs in the other, or the
            // list would stay locked or the selection set after the back key.
            m_nSelectIndex = -1;
            if (m_pProducts && m_pProducts->size() >= 3 && m_pListView) m_pListView->setTouchEnabled(true);
            return;
        }
    }
    LeaveForHome();
}

void CContractShop::EventOpenOKPopup(float) {
    CPurchaseArrivedNotice::Show(this, &CContractShop::EventExistPuchaseNoticePopup);
}

void CContractShop::EventExistPuchaseNoticePopup(stage::TouchRecord* record) {
    CPurchaseArrivedNotice::ButtonUp(this, record);
}
