// The item shop's state machine (replies and errors record a state, CheckState acts on it in the next frame), the
// start of a store payment, and the result road of real-money purchases: formation presets after a VIP level-up,
// the mission refresh, then the crediting (ShopBuyPaySuccs).
//
// The purchase road and the result road share the state and the selected card, and a result report can arrive at
// any time (the scene base re-sends it whenever no request is held). So they never interleave: while a purchase,
// a mailbox refresh or the lists are under way a report waits in the pay-info list and the pay check runs once the
// state is back at idle; once the result road has started, the cards and popup buttons ignore touches until the
// crediting has ended.
#include "UiConventions.h"
#include "CShop.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "CClubInfoManager.h"
#include "CConnectLoadingUI.h"
#include "CGameData.h"
#include "CPopupBuyItem.h"
#include "CPopupDoubleBuyItem.h"
#include "CPopupGetItemUI.h"
#include "CPopupNoticeTopUI.h"
#include "CPopupNoticeUI.h"
#include "CPopupSendGiftUI.h"
#include "CScreenSeams.h"
#include "CTopUI.h"
#include "CVIPShop.h"
#include "CYvNet.h"
#include "GameStrings.h"
#include "JqHelpers.h"
#include "PacketsIds.h"
#include "PacketsPurchase.h"
#include "PlatformBridge.h"
#include "ShopItemRow.h"
#include "XBPushAndPurchaseManager.h"
#include "stage/Actions.h"
#include "stage/Clock.h"
#include "stage/Engine.h"
#include "stage/FileUtils.h"
#include "stage/LevelLoader.h"
#include "stage/LevelSprite.h"
#include "stage/NotificationCenter.h"
#include "stage/Scene.h"
#include "stage/TextureStore.h"

namespace {

constexpr int kNoticeZ = 100;
constexpr int kLevelUpZ = 50;
constexpr int kFastRetryInterval = 10;
constexpr int kFastRetryTries = 5;
constexpr int kBuyFailedText = 4050006;
constexpr int kGiftDeliveredText = 6000003;
constexpr float kCreditDelay = 0.1f;
constexpr float kMailRefreshDelay = 3.0f;
constexpr float kGiftNoticeFirst = 0.05f;
constexpr float kGiftNoticeNext = 2.2f;
constexpr const char* kLevelUpFile = "vipgrade_effect.ccbi";
constexpr const char* kLevelUpPath = "ccb/VIPEmblem";
constexpr const char* kTimeline = "Default Timeline";

CClubInfoManager* Club() {
    return CClubInfoManager::sharedClubInfoManager();
}

void HideOverlay() {
    if (CConnectLoadingUI::m_Inst) CConnectLoadingUI::m_Inst->DisableConnectLayer();
}

// Replaces the first "#[]" from the start of the text.
void FillMark(std::string& text, const std::string& value) {
    const std::size_t mark = text.find("#[]");
    if (mark != std::string::npos) text.replace(mark, 3, value);
}

}  // namespace

bool CShop::PurchaseRoadBusy() const {
    switch (m_nState) {
        case STATE_BUY_FAILED:
        case STATE_BUY_SENT:
        case STATE_BUY_DELIVERED:
        case STATE_CASH_REQUESTED:
        case STATE_GIFT_REQUESTED:
        case STATE_CASH_NUMBER:
        case STATE_GIFT_NUMBER:
        case STATE_EVENT_LIST:
        case STATE_MAIN_LIST:
        case STATE_LISTS_RECEIVED:
        case STATE_MAIL_REFRESH:
        case STATE_MAIL_REFRESHED:
        case STATE_MONTH_REQUESTED:
            // A request whose check was stopped by an error is over.
            return isScheduled(&CShop::CheckState);
        default:
            return false;
    }
}

// ---- replies ---------------------------------------------------------------------------------------------------

void CShop::OnNetReceive(int replyId) {
    CYvNet* net = CYvNet::getInstance();
    switch (replyId) {
        case API_JQ_CS_INFO_EVENT_SHOP_LIST + 1:
            m_nState = STATE_MAIN_LIST;
            net->Send(API_JQ_CS_INFO_SHOP_LIST, false);
            break;
        case API_JQ_CS_INFO_SHOP_LIST + 1:
            m_nState = STATE_LISTS_RECEIVED;
            CheckState(0);
            break;
        case API_JQ_CS_BUY_SHOP_ITEM + 1:
            if (net->mission_flg)
                net->Send(API_JQ_CS_INFO_MISSION, false);
            else if (net->daily_mission_flg)
                net->Send(API_JQ_CS_INFO_DAILY_MISSION, false);
            else
                m_nState = STATE_BUY_DELIVERED;
            break;
        case API_JQ_CS_INFO_MISSION + 1:
            if (net->daily_mission_flg) {
                net->Send(API_JQ_CS_INFO_DAILY_MISSION, false);
            } else if (m_nState == STATE_BUY_SENT) {
                m_nState = STATE_BUY_DELIVERED;
            } else if (m_nState == STATE_MISSION_REFRESH) {
                m_nState = STATE_IDLE;
                CreditLater();
            }
            break;
        case API_JQ_CS_INFO_DAILY_MISSION + 1:
            if (m_nState == STATE_BUY_SENT) {
                m_nState = STATE_BUY_DELIVERED;
            } else if (m_nState == STATE_MISSION_REFRESH) {
                m_nState = STATE_IDLE;
                CreditLater();
            }
            break;
        case API_JQ_CS_BUY_ITEM_REQUEST + 1:
            m_nState = m_nState == STATE_GIFT_REQUESTED ? STATE_GIFT_NUMBER : STATE_CASH_NUMBER;
            break;
        case API_JQ_CS_BUY_MONTH_ITEM_REQUEST + 1:
            if (m_nState == STATE_MONTH_REQUESTED) m_nState = STATE_CASH_NUMBER;
            break;
        case API_JQ_CS_INFO_REFRESH_COUPON_POST + 1:
            m_nState = STATE_MAIL_REFRESHED;
            break;
        case API_JQ_CS_BUY_ITEM_RESULT + 1:
            ResultReport();
            break;
        case API_JQ_CS_UPDATE_POSITION_PLAYER + 1:
            if (!m_presets.OnUpdated()) MissionStepOrCredit();
            break;
        default:
            break;
    }
}

// ---- the per-frame check ---------------------------------------------------------------------------------------

void CShop::CheckState(float) {
    switch (m_nState) {
        case STATE_BUY_FAILED:
            unschedule(&CShop::CheckState);
            HideOverlay();
            m_nState = STATE_IDLE;
            CPopupNoticeUI::GetInstance()->ShowPopup(this, m_strErrorText, &CShop::EventNoticeCloseUp, true, kNoticeZ);
            EnsureVIPChild();
            BackToIdle();
            break;
        case STATE_BUY_DELIVERED:
            DeliverShopBuy();
            break;
        case STATE_MISSION_REFRESH:
            // The stored rows go with their numbers, one by one, as the crediting removes them.
            unschedule(&CShop::CheckState);
            break;
        case STATE_CASH_NUMBER:
        case STATE_GIFT_NUMBER:
            StartPayment();
            break;
        case STATE_LISTS_RECEIVED:
            unschedule(&CShop::CheckState);
            m_nState = STATE_IDLE;
            scheduleOnce(&CShop::RefreshList, 0.1);
            break;
        case STATE_MAIL_REFRESHED:
            unschedule(&CShop::CheckState);
            HideOverlay();
            m_nState = STATE_IDLE;
            // The mailbox lives in another screen area: it observes the reload.
            stage::NotificationCenter::shared().post(CScreenSeams::kReloadMailListNotification);
            if (Club()->buy_dia_check == 2)
                ClaimFirstPurchase();
            else
                BackToIdle();
            break;
        default:
            break;
    }
}

void CShop::BackToIdle() {
    if (m_nState != STATE_IDLE || !m_bPayCheckDue) return;
    m_bPayCheckDue = false;
    StartPayCheck();
}

void CShop::DeliverShopBuy() {
    unschedule(&CShop::CheckState);
    HideOverlay();
    m_nState = STATE_IDLE;
    CClubInfoManager* club = Club();
    CTopUI* bar = CTopUI::GetInstance();
    bar->SetDiamond(club->Dia, true);
    bar->SetGP(club->game_point, true);
    bar->SetBall(club->ball_all, true);
    m_pDeliveredProduct = SelectedProduct();
    if (club->buy_dia_check != 2) {
        if (tagShopItem* product = SelectedProduct()) ++product->item_restriction_count;
        CheckRestrictionItem();
    }
    AddItem();
    m_pDeliveredProduct = nullptr;
    if (club->buy_dia_check == 2) club->buy_dia_check = 1;
    BackToIdle();
}

void CShop::ClaimFirstPurchase() {
    const ShopItemRow row = ShopItemRow::ByItem(kFirstPurchaseItem);
    if (!row.found) {
        BackToIdle();
        return;
    }
    BeginRequest(STATE_BUY_SENT, true);
    CYvNet* net = CYvNet::getInstance();
    net->item_seq = row.ProductID;
    net->buy_kind = 0;
    net->friend_uin = -1;
    net->item_kind = 0;
    net->Send(API_JQ_CS_BUY_SHOP_ITEM, true);
}

// ---- the store payment -----------------------------------------------------------------------------------------

void CShop::StartPayment() {
    CClubInfoManager* club = Club();
    CYvNet* net = CYvNet::getInstance();
    club->result_retry_interval = kFastRetryInterval;
    club->result_retry_count = kFastRetryTries;
    net->pay_retry_time = static_cast<int32_t>(stage::Clock::nowSeconds());

    unschedule(&CShop::CheckState);
    HideOverlay();
    m_nState = STATE_IDLE;

    const tagShopItem* product = SelectedProduct();
    const ShopItemRow row = product ? ShopItemRow::ByProduct(product->item_seq) : ShopItemRow();
    if (!product || !row.found) {
        // Nothing to offer the store: the number stays pending (unpaid) and the user is told.
        if (CPopupSendGiftUI::m_Inst) CPopupSendGiftUI::m_Inst->DisablePopUp(true);
        if (CPopupBuyItem::m_Inst) CPopupBuyItem::m_Inst->DisablePopUp(true);
        if (DoubleChanceOpen()) m_pDoubleBuyPopup->DisablePopUp(true, 0.2f);
        m_nSelectIndex = -1;
        CPopupNoticeUI::GetInstance()->ShowPopup(this, GetStringData(kBuyFailedText), &CShop::EventNoticeCloseUp, true,
                                                 kNoticeZ);
        BackToIdle();
        return;
    }

    const std::string name = GetStringData(row.NameStringID);
    const long long newest = club->buy_seq_list.empty() ? -1 : static_cast<long long>(club->buy_seq_list.back());
    const long long order = std::max<long long>(newest, club->MonthSeq);

    // The manager's watch over a purchase restored at start must not answer this payment.
    XBPushAndPurchaseManager::getInstance()->EndRePurchaseItem();
    stage::NotificationCenter& centre = stage::NotificationCenter::shared();
    centre.addObserver(
        this, [this](stage::Object* p) { InAppPurchaseFail(p); }, kPurchaseFail);
    centre.addObserver(
        this, [this](stage::Object* p) { InAppPurchase(p); }, kPurchaseSuccess);

    char title[256];
    std::snprintf(title, sizeof title, "%d %s", row.Count, name.c_str());
    PlatformBridge::runPurchase(row.AppID, title, row.Price, 1, std::to_string(order));

    if (CPopupSendGiftUI::m_Inst) CPopupSendGiftUI::m_Inst->DisablePopUp(true);
    if (CPopupBuyItem::m_Inst) CPopupBuyItem::m_Inst->DisablePopUp(true);
    if (DoubleChanceOpen())
        m_pDoubleBuyPopup->DisablePopUp(false, 0.2f);
    else
        CGameData::sharedGameData()->touch_lock = 0;
    m_nSelectIndex = -1;
    BackToIdle();
}

// ---- the result road -------------------------------------------------------------------------------------------

void CShop::ResultReport() {
    CYvNet* net = CYvNet::getInstance();
    if (m_bResultRoad) return;  // the crediting under way takes the new records too
    if (PurchaseRoadBusy()) {
        m_bPayCheckDue = true;
        return;
    }
    if (net->pay_info_list.empty() && !net->vip_status) {
        // Nothing was delivered: only the balances the report carried.
        CClubInfoManager* club = Club();
        CTopUI::GetInstance()->SetDiamond(club->Dia, true);
        CTopUI::GetInstance()->SetGP(club->game_point, true);
        return;
    }
    m_bResultRoad = true;
    CGameData::sharedGameData()->touch_lock = 1;
    if (net->vip_status && net->prev_vip_grade <= 1 && m_presets.Begin()) return;
    MissionStepOrCredit();
}

void CShop::StartPayCheck() {
    CYvNet* net = CYvNet::getInstance();
    if (net->pay_info_list.empty()) return;
    if (m_bResultRoad) return;
    if (PurchaseRoadBusy()) {
        m_bPayCheckDue = true;
        return;
    }
    m_bResultRoad = true;
    CGameData::sharedGameData()->touch_lock = 1;
    if (net->mission_flg) {
        net->recv_target = this;
        m_nState = STATE_MISSION_REFRESH;
        net->Send(API_JQ_CS_INFO_MISSION, false);
    } else {
        ShopBuyPaySuccs();
    }
}

void CShop::MissionStepOrCredit() {
    CYvNet* net = CYvNet::getInstance();
    if (net->mission_flg) {
        net->recv_target = this;
        m_nState = STATE_MISSION_REFRESH;
        net->Send(API_JQ_CS_INFO_MISSION, false);
    } else {
        m_nState = STATE_IDLE;
        CreditLater();
    }
}

void CShop::CreditLater() {
    runAction(
        stage::act::sequence({stage::act::delay(kCreditDelay), stage::act::callFunc([this] { ShopBuyPaySuccs(); })}));
}

void CShop::ShopBuyPaySuccs() {
    CClubInfoManager* club = Club();
    CYvNet* net = CYvNet::getInstance();
    CTopUI* bar = CTopUI::GetInstance();
    bar->SetDiamond(club->Dia, true);
    bar->SetGP(club->game_point, true);
    bar->SetBall(club->ball_all, true);

    CreditDeliveredPurchases();
    if (!m_vGiftNotice.empty()) schedule(&CShop::EventFriendGiftItemPopup, kGiftNoticeFirst);

    const bool animating = net->vip_status != 0;
    if (animating) PlayVipLevelUp();
    EnsureVIPChild();

    // The crediting is over: purchases may start again. The lock is what the screen now shows: the crediting may
    // have taken away the popup that held it when the road began.
    if (m_bResultRoad) {
        m_bResultRoad = false;
        CGameData::sharedGameData()->touch_lock = animating ? 1 : LockOfScreen();
    } else if (animating) {
        CGameData::sharedGameData()->touch_lock = 1;
    }
    if (club->buy_dia_check == 2 && m_nState == STATE_IDLE) ClaimFirstPurchase();
}

// Every delivered purchase is credited on screen and forgotten as pending; the list is emptied. A double-chance
// bonus among them refreshes the mail a little later.
void CShop::CreditDeliveredPurchases() {
    CYvNet* net = CYvNet::getInstance();
    if (net->pay_info_list.empty()) return;
    m_vGiftNotice.clear();
    const std::string giftText = GetStringData(kGiftDeliveredText);
    bool mailRefresh = false;
    for (const tabPayInfo& pay : net->pay_info_list) {
        m_nState = STATE_IDLE;
        if (CreditPurchase(pay, giftText)) mailRefresh = true;
        CPacketsPurchase::ForgetPending(static_cast<uint32_t>(pay.Buy_Seq));
    }
    if (mailRefresh) scheduleOnce(&CShop::SendRefreshCoupon, kMailRefreshDelay);
    net->pay_info_list.clear();
}

// Where a delivered product stands among the diamond and package tabs (0, then 4); false when on neither.
bool CShop::FindOnTabs(int32_t itemSeq, int& tab, int& index) const {
    for (int t : {0, 4}) {
        if (!m_pProductLists) break;
        const std::vector<tagShopItem>& list = m_pProductLists[t];
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (list[i].item_seq != itemSeq) continue;
            tab = t;
            index = static_cast<int>(i);
            return true;
        }
    }
    return false;
}

// Credits one delivered purchase: a gift to a friend queues its notice, an own purchase its get-item message; a
// purchase with money ends the product's double chance on its card. Returns whether its double-chance bonus
// asks for a mail refresh.
bool CShop::CreditPurchase(const tabPayInfo& pay, const std::string& giftText) {
    int tab = -1;
    int index = -1;
    FindOnTabs(pay.iItem_Id, tab, index);
    const tagShopItem* product = tab >= 0 ? &m_pProductLists[tab][static_cast<std::size_t>(index)] : nullptr;
    stage::LevelLoader* card = tab >= 0 && static_cast<std::size_t>(index) < m_vCardList[tab].size()
                                   ? m_vCardList[tab][static_cast<std::size_t>(index)]
                                   : nullptr;
    // A product on neither tab is credited from its table row.
    const ShopItemRow row = product ? ShopItemRow() : ShopItemRow::ByProduct(pay.iItem_Id);
    const int itemId = product ? product->item_id : row.ItemID;
    const int count = product ? product->item_count : row.Count;
    const bool inCashSet = m_pCashProducts && m_pCashProducts->count(pay.iItem_Id) != 0;

    bool doubleStep = false;
    if (pay.Friend_status != 0) {
        if (inCashSet) {
            std::string text = giftText;
            FillMark(text, pay.chFriend_name);
            FillMark(text, CommaString(count));
            SetRemakeEnterLine(text);
            m_strErrorText = text;
            if (card) card->sprite("Double")->setVisible(false);
            ReleaseSelection();
            doubleStep = true;
            m_vGiftNotice.push_back(text);
        }
    } else {
        CPopupGetItemUI::GetInstance()->AddMessage(1, 0, itemId, count);
        if (inCashSet) {
            if (card) {
                card->sprite("Double")->setVisible(false);
                if (product && product->item_tag != -1) {
                    stage::LevelSprite* icon = card->sprite("Icon");
                    icon->setFrame(product->item_tag);
                    icon->setVisible(true);
                }
            }
            ReleaseSelection();
            doubleStep = true;
        }
    }
    if (!inCashSet && DoubleChanceOpen()) {
        // The double chance of a product the newest list no longer counts as bought with money.
        m_pDoubleBuyPopup->DisablePopUp(true, 0.2f);
        if (CPopupBuyItem::m_Inst) CPopupBuyItem::m_Inst->m_bDoubleChance = false;
    }
    if (!doubleStep || pay.chDouble_status == 0) return false;
    if (m_pDoubleBuyPopup) {
        m_pDoubleBuyPopup->removeFromParent(true);
        m_pDoubleBuyPopup->release();
        m_pDoubleBuyPopup = nullptr;
    }
    return true;
}

// The VIP level-up animation with the club's new emblem, over the running scene; its reader is made once and kept.
void CShop::PlayVipLevelUp() {
    stage::FileUtils& files = stage::FileUtils::shared();
    files.addSearchPath(kLevelUpPath);
    if (!m_pLevelUpReader) {
        m_pLevelUpReader = stage::TimelineReader::create();
        m_pLevelUpReader->retain();
        m_pLevelUpNode = m_pLevelUpReader->read(kLevelUpFile, this);
        if (m_pLevelUpNode) {
            m_pLevelUpNode->setVisible(true);
            if (stage::Scene* running = stage::Engine::shared().runningScene())
                running->addChild(m_pLevelUpNode, kLevelUpZ);
        }
        if (m_pLevelUpReader->animationManager()) m_pLevelUpReader->animationManager()->setDelegate(this);
    }
    char icon[48];
    std::snprintf(icon, sizeof icon, "vipicon_%.2d_big.png", Club()->my_team.vip_grade);
    m_strLevelUpIcon = icon;
    if (m_pLevelUpNode) {
        stage::Node* holder = m_pLevelUpNode->childByTag(0);
        auto* sprite = holder ? dynamic_cast<stage::Sprite*>(holder->childByTag(0)) : nullptr;
        if (sprite) {
            if (stage::Texture* texture = stage::TextureStore::shared().add(icon)) sprite->setTexture(texture);
        }
    }
    if (m_pLevelUpReader->animationManager()) m_pLevelUpReader->animationManager()->run(kTimeline);
    files.removeSearchPath(kLevelUpPath);
}

// Every popup of the shop holds the touch lock while it is open, and so does the VIP page while its own request
// runs; a closing double-chance popup holds what its close will write.
uint8_t CShop::LockOfScreen() const {
    const bool heldByPopup = (CPopupBuyItem::m_Inst && CPopupBuyItem::m_Inst->parent()) ||
                             (CPopupSendGiftUI::m_Inst && CPopupSendGiftUI::m_Inst->parent()) ||
                             (CPopupNoticeUI::m_Inst && CPopupNoticeUI::m_Inst->parent());
    if (heldByPopup) return 1;
    if (m_pVIPShop && m_pVIPShop->isRunning() && m_pVIPShop->m_nState != CVIPShop::STATE_IDLE) return 1;
    if (DoubleChanceOpen()) return !m_pDoubleBuyPopup->m_bClosing || m_pDoubleBuyPopup->m_bTouchLockValue ? 1 : 0;
    return 0;
}

// The crediting lets go of the pressed card, but not of the product an open product popup still offers (its
// Buy would find no product).
void CShop::ReleaseSelection() {
    if (CPopupBuyItem::m_Inst && CPopupBuyItem::m_Inst->parent()) return;
    m_nSelectIndex = -1;
}

void CShop::sequenceCompleted(const std::string&) {
    CGameData::sharedGameData()->touch_lock = 0;
    CTopUI::GetInstance()->SetVIPEmblem();
}

void CShop::EventFriendGiftItemPopup(float) {
    unschedule(&CShop::EventFriendGiftItemPopup);
    if (m_vGiftNotice.empty()) return;
    CPopupNoticeTopUI::GetInstance()->ShowPopup<stage::Node>(this, m_vGiftNotice.front(), 0, nullptr, UI_Z_TOAST,
                                                             kToastSeconds);
    m_vGiftNotice.erase(m_vGiftNotice.begin());
    if (!m_vGiftNotice.empty()) schedule(&CShop::EventFriendGiftItemPopup, kGiftNoticeNext);
}
