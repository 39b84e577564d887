// The item shop's road from a card touch to a purchase request: the card touches open the product popup, whose
// Buy, Gift and Close report here; the checks (level, squad room, currency) and the three purchases (diamonds or
// GP, real money through the store, the monthly item), the double-chance and gift popups in between, the store's
// two notifications, the errors of the purchase requests and the notices they show.
#include "UiConventions.h"
#include "CShop.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "CClubInfoManager.h"
#include "CConnectLoadingUI.h"
#include "CGameData.h"
#include "CPopupBuyItem.h"
#include "CPopupDoubleBuyItem.h"
#include "CPopupNoticeTopUI.h"
#include "CPopupNoticeUI.h"
#include "CPopupSendGiftUI.h"
#include "CYvNet.h"
#include "GameStrings.h"
#include "JQSceneState.h"
#include "JqHelpers.h"
#include "JqSound.h"
#include "PacketsIds.h"
#include "ShopItemRow.h"
#include "stage/LevelLoader.h"
#include "stage/LevelSprite.h"
#include "stage/Log.h"
#include "stage/NotificationCenter.h"
#include "stage/Touch.h"
#include "stage/TouchObservers.h"
#include "UIKitHelpers.h"
#include "ShopItemCard.h"

namespace {

// A touched card becomes m_nSelectIndex, and that index is the one selection which the popups, the
// checks and the senders read back through SelectedProduct(). A press sets it, a clean release
// opens the product popup, and the popup's buttons either send a request or put the double-chance
// or gift popup in between. The requests start in BeginRequest(), which sets m_nState and
// schedules CheckState(); the order's details travel in fields of the shared CYvNet object. The
// index must go back to -1 when the product popup closes, because a card press is ignored while it
// holds anything else.
constexpr int kDoubleChanceZ = 101;
// Added to m_fListTop, so the upper edge moves with the list, while the lower edge is a fixed view
// coordinate. With m_fListTop at 100, touches from y 249 to 774 count.
constexpr float kCardBandTop = 149;  // below the list top
constexpr float kCardBandBottom = 774;
constexpr int kGiftItemFrames = 8;  // a card whose "Item" shows a frame below this may be a gift

constexpr int kLevelText = 1230008;
constexpr int kSquadFullText = 1090005;
constexpr int kFreeOnlyForBuyersText = 4050005;
constexpr int kDiamondsShortText = 4030000;
constexpr int kGPShortText = 1230009;
constexpr int kMonthRunningText = 1230014;
constexpr int kPaidText = 1230015;
constexpr int kMonthPaidText = 1230016;
constexpr int kBuyFailedText = 4050006;
constexpr int kGiftFailedText = 4050007;
constexpr const char* kChooseFriendText = "선물을 보낼 친구를 선택하세요.";

// Products that deliver player cards: the squad must have room for their count.
constexpr int32_t kCardProducts[] = {252030, 1252030};

CGameData* Data() {
    return CGameData::sharedGameData();
}

}  // namespace

// Returns a pointer into the current tab's list, or null when the lists are missing or the tab or
// index is out of range: index 4 in a list of 4 gives null. The pointer holds only as long as that
// vector is not changed, so callers look the product up again instead of keeping it.
tagShopItem* CShop::SelectedProduct() {
    if (!m_pProductLists || m_nCurrentTab < 0 || m_nCurrentTab >= kTabs || m_nSelectIndex < 0) return nullptr;
    std::vector<tagShopItem>& list = m_pProductLists[m_nCurrentTab];
    if (static_cast<std::size_t>(m_nSelectIndex) >= list.size()) return nullptr;
    return &list[static_cast<std::size_t>(m_nSelectIndex)];
}

void CShop::Toast(int textId) {
    CPopupNoticeTopUI::GetInstance()->ShowPopup<stage::Node>(this, textId, nullptr, UI_Z_TOAST, kToastSeconds);
}

void CShop::Toast(const std::string& text) {
    CPopupNoticeTopUI::GetInstance()->ShowPopup<stage::Node>(this, text, 0, nullptr, UI_Z_TOAST, kToastSeconds);
}

// ---- card touches ----------------------------------------------------------------------------------------------

void CShop::EventItemCardDown(stage::TouchRecord* record) {
    // The index stays set while a card is held and while its product popup is open, so a second
    // finger or a press beside the popup ends here.
    if (m_nSelectIndex != -1 || Blocked()) return;
    stage::LevelSprite* body = record->levelSprite();
    if (!body || !record->touch) return;
    m_ptTouchDown = record->touch->locationInView();
    if (m_ptTouchDown.y < m_fListTop + kCardBandTop || m_ptTouchDown.y > kCardBandBottom) {
        m_nSelectIndex = -1;
        return;
    }
    // One finger owns the press. Its id is kept until EventItemCardUp() sees the same finger lift.
    if (m_nTouchId != -1) return;
    m_nTouchId = record->touch->id();
    // The glow is the body's sibling on the card's main layer.
    if (stage::Node* card = body->parent()) {
        for (stage::Node* child : card->children()) {
            auto* fx = dynamic_cast<stage::LevelSprite*>(child);
            if (fx && fx->uniqueName() == "SelectFX") {
                fx->setVisible(true);
                fx->restartAnimation();
            }
        }
    }
    shopcard::SetCardPressed(body->parent(), true);
    // The number in the body's name is the product's place in the tab's list: "Body7" selects
    // index 7. It is set last, so a press refused above leaves no selection behind.
    m_nSelectIndex = uikit::TrailingNumber(body->uniqueName());
}

// Ends the press and decides whether it was a tap. The same finger must lift inside the sprite and
// inside the card band without having moved too far; otherwise the selection is dropped and the
// next press is free to choose again.
void CShop::EventItemCardUp(stage::TouchRecord* record) {
    if (m_nSelectIndex == -1 || Blocked()) return;
    stage::LevelSprite* body = record->levelSprite();
    if (!body || !record->touch) return;
    stage::Node* layer = body->parent();
    if (layer) {
        for (stage::Node* child : layer->children()) {
            auto* fx = dynamic_cast<stage::LevelSprite*>(child);
            if (fx && fx->uniqueName() == "SelectFX") {
                fx->setVisible(false);
                fx->pauseAnimation();
            }
        }
    }
    if (record->touch->id() != m_nTouchId) return;
    m_nTouchId = -1;
    shopcard::SetCardPressed(layer, false);
    const stage::Point up = record->touch->locationInView();
    // Only the vertical distance counts: a press at y 400 released at 430 gives 30, and
    // MovedPastTapSlop() judges whether that was a scroll.
    const float moved = up.y - m_ptTouchDown.y;
    if (up.y < m_fListTop + kCardBandTop || up.y > kCardBandBottom || MovedPastTapSlop(moved) ||
        !IsTouchInside(record)) {
        m_nSelectIndex = -1;
        return;
    }
    OpenProductPopup(record);
}

// On success m_nSelectIndex stays set, because Buy and Gift in the popup find the product by it.
// With no product behind the card it is cleared, or later presses would be refused.
void CShop::OpenProductPopup(stage::TouchRecord* record) {
    const tagShopItem* product = SelectedProduct();
    if (!product) {
        m_nSelectIndex = -1;
        return;
    }
    bool gift = false;
    // A gift is offered on tabs 0 and 4 only, and there only when the card's "Item" picture shows
    // a frame below 8. A RestrictionCnt of 1 or more takes the offer back further down.
    if (m_nCurrentTab == 0 || m_nCurrentTab == 4) {
        stage::Node* layer = record->sprite->parent();
        // The conditional yields a temporary vector, which the range-for keeps alive until the
        // loop ends. Without a layer it is empty and gift stays false.
        for (stage::Node* child : layer ? layer->children() : std::vector<stage::Node*>{}) {
            auto* item = dynamic_cast<stage::LevelSprite*>(child);
            if (item && item->uniqueName() == "Item") gift = item->frame() < kGiftItemFrames;
        }
    }
    // Two different keys are at work: the package table goes by item_id, the shop row by item_seq.
    // The row is needed either way for the description text; its name is used only when there is
    // no package.
    const PackageRow package = PackageRow::ByPackage(product->item_id);
    const ShopItemRow row = ShopItemRow::ByProduct(product->item_seq);
    if (row.RestrictionCnt >= 1) gift = false;
    ApplyScrollRule(true);
    CPopupBuyItem* popup = CPopupBuyItem::GetInstance();
    const std::string text = GetStringData(row.TextStringID);
    if (package.found) {
        popup->ShowPackagePopup(this, product->item_id, product->item_price, this, &CShop::EventBuyItemPopupUp, gift,
                                text.c_str(), true, UI_Z_POPUP);
    } else {
        popup->ShowSinglePopup(this, product->item_seq, product->item_price, product->item_count, product->item_tag,
                               GetStringData(row.NameStringID), text, this, &CShop::EventBuyItemPopupUp, gift, true,
                               UI_Z_POPUP);
    }
    JqPlaySound(UI_SOUND_CLICK, false, SOUND_TYPE_EFFECT);
}

// ---- the product popup -----------------------------------------------------------------------------------------

void CShop::EventBuyItemPopupUp(stage::TouchRecord* record) {
    stage::LevelSprite* sprite = record->levelSprite();
    if (!sprite) return;
    // The pressed picture is undone before the guards below, so a refused release does not leave
    // the button looking held.
    sprite->setFrame(0);
    CPopupBuyItem* popup = CPopupBuyItem::GetInstance();
    // With the double-chance popup on top, a release here only restores the two captions and
    // starts nothing.
    if (DoubleChanceOpen()) {
        if (stage::LevelSprite* s = popup->GetLHSprite("GiftText")) s->setFrame(0);
        if (stage::LevelSprite* s = popup->GetLHSprite("BuyText")) s->setFrame(0);
        return;
    }
    // The loading layer is up while a request runs, so this keeps a second purchase from being
    // sent on top of the first.
    if (OverlayShown()) return;
    const std::string name = sprite->uniqueName();
    if (name == "Gift" || name == "Buy") {
        if (stage::LevelSprite* s = popup->GetLHSprite(name + "Text")) s->setFrame(0);
    }
    if (NoticeOpen() || GiftPopupOpen() || !IsTouchInside(record)) return;
    // A delivery being credited finishes before another purchase starts.
    if (m_bResultRoad) return;
    JqPlaySound(UI_SOUND_CLICK, false, SOUND_TYPE_EFFECT);
    // Close has to undo what opening did: long lists may scroll again, and the cleared index lets
    // the next card press through.
    if (name == "Close") {
        ApplyScrollRule(false);
        popup->DisablePopUp(false);
        m_nSelectIndex = -1;
    } else if (name == "Gift") {
        // Set before the popups open, because EventDoubleChancePopupUp() reads it to choose
        // between the gift popup and a purchase for oneself.
        m_bGiftMode = 1;
        const tagShopItem* product = SelectedProduct();
        // A product that m_pCashProducts does not list goes through the double-chance popup first.
        // A listed one goes straight to the gift popup, and so does a missing product, for which
        // OpenGiftPopup() returns without showing anything.
        if (product && m_pCashProducts && m_pCashProducts->count(product->item_seq) == 0)
            OpenDoubleChance();
        else
            OpenGiftPopup(false);
    } else if (name == "Buy") {
        TryBuy();
    }
}

// Checks the level, then the squad room, then the means of payment, and stops with a message at
// the first check that fails. A pay_kind of 0 is paid from Dia, 1 from game_point, and 2 or more
// goes to the monthly or store purchase.
void CShop::TryBuy() {
    const tagShopItem* product = SelectedProduct();
    if (!product) return;
    CClubInfoManager* club = CClubInfoManager::sharedClubInfoManager();
    if (static_cast<uint32_t>(club->Level) < static_cast<uint32_t>(product->item_level_limit)) {
        std::string text = GetStringData(kLevelText);
        SetRemakeEnterLine(text);
        // The text marks the level's place with "#[]": a limit of 10 puts "10" there. Only the
        // first mark is replaced, and a text without one is shown as it is.
        const std::size_t mark = text.find("#[]");
        if (mark != std::string::npos) text.replace(mark, 3, std::to_string(product->item_level_limit));
        Toast(text);
        return;
    }
    for (int32_t cards : kCardProducts) {
        if (product->item_seq != cards) continue;
        // The largest squad that still leaves space for the cards: a capacity of 60 and 10 cards
        // give 50, so a squad of 50 passes and one of 51 is refused.
        const uint32_t room = static_cast<uint32_t>(club->player_capacity - product->item_count);
        if (room < static_cast<uint32_t>(club->my_team.squad.size())) {
            Toast(kSquadFullText);
            return;
        }
    }
    // Clears the mark an earlier Gift touch may have left; otherwise Normal in the double-chance
    // popup would open the gift popup instead of buying.
    m_bGiftMode = 0;
    if (product->pay_kind == 0) {
        // A price of 0 would pass the balance check below with any balance, so free products are
        // held back here until buy_dia_check is set.
        if (product->item_price == 0 && club->buy_dia_check == 0) {
            Toast(kFreeOnlyForBuyersText);
        } else if (static_cast<uint32_t>(product->item_price) > static_cast<uint32_t>(club->Dia)) {
            CPopupNoticeUI::GetInstance()->ShowOKPopup(this, kDiamondsShortText, this, &CShop::EventNoticeCloseUp, true,
                                                       UI_Z_POPUP, true);
        } else {
            SendShopBuy(product->item_seq);
        }
    } else if (product->pay_kind == 1) {
        // A balance equal to the price is enough, as with diamonds above: 500 points buy a product
        // of 500.
        if (static_cast<uint32_t>(club->game_point) >= static_cast<uint32_t>(product->item_price))
            SendShopBuy(product->item_seq);
        else
            Toast(kGPShortText);
    } else if (product->pay_kind >= 2) {
        // Tested before the double-chance rule, because the monthly item has a request of its own
        // and must not reach that popup even when m_pCashProducts does not list it.
        if (product->item_id == kMonthItemId) {
            SendMonthBuy();
        } else if (m_pCashProducts && m_pCashProducts->count(product->item_seq) == 0) {
            OpenDoubleChance();
        } else {
            SendCashBuy();
        }
    }
}

// The common start of the shop's requests. The loading layer blocks the popups' buttons through
// OverlayShown(), and the state and the receiver are in place before the caller fills the CYvNet
// fields and calls Send().
void CShop::BeginRequest(int state, bool withBackground) {
    CConnectLoadingUI::GetInstance()->EnableConnectLayer(this, withBackground, UI_Z_OVERLAY);
    m_nState = state;
    CYvNet::getInstance()->recv_target = this;
    schedule(&CShop::CheckState, 0);
}

void CShop::SendShopBuy(int32_t itemSeq) {
    CYvNet* net = CYvNet::getInstance();
    BeginRequest(STATE_BUY_SENT, true);
    net->item_seq = itemSeq;
    // A buy_kind of 0 with friend_uin -1 is a purchase for oneself; a gift sets 1 and the friend's
    // number. Both are written for each purchase, since the shared object may still hold the
    // values of an earlier gift.
    net->buy_kind = 0;
    net->friend_uin = -1;
    net->Send(API_JQ_CS_BUY_SHOP_ITEM, true);
}

// Uses the same packet as a gift, so only buy_kind and friend_uin tell the two apart. The product
// is looked up before BeginRequest(), or a missing one would leave the loading layer up with
// nothing sent.
void CShop::SendCashBuy() {
    const tagShopItem* product = SelectedProduct();
    if (!product) return;
    CYvNet* net = CYvNet::getInstance();
    BeginRequest(STATE_CASH_REQUESTED, false);
    net->item_seq = product->item_seq;
    net->buy_kind = 0;
    net->friend_uin = -1;
    net->Send(API_JQ_CS_BUY_ITEM_REQUEST, true);
}

// month_item_check decides the road: 1 only shows a message, 2 leaves for the home screen, and any
// other value sends the request.
void CShop::SendMonthBuy() {
    const tagShopItem* product = SelectedProduct();
    if (!product) return;
    CYvNet* net = CYvNet::getInstance();
    if (net->month_item_check == 1) {
        Toast(kMonthRunningText);
        return;
    }
    if (net->month_item_check == 2) {
        // A monthly payment waits for its confirmation, which the home screen's attendance panel makes.
        CPopupBuyItem::GetInstance()->DisablePopUp(false);
        m_nSelectIndex = -1;
        Data()->home_attendance = 1;
        SwitchTo(JQSCENE_HOME);
        return;
    }
    BeginRequest(STATE_MONTH_REQUESTED, false);
    net->item_seq = product->item_seq;
    net->buy_kind = 0;
    net->friend_uin = -1;
    net->Send(API_JQ_CS_BUY_MONTH_ITEM_REQUEST, false);
}

// ---- the double-chance and gift popups -------------------------------------------------------------------------

void CShop::OpenDoubleChance() {
    // Built at first use and kept for later ones in the same visit. onExit() releases it and
    // clears the pointer, so the next visit builds a new one.
    if (!m_pDoubleBuyPopup) {
        m_pDoubleBuyPopup = new CPopupDoubleBuyItem();
    }
    m_pDoubleBuyPopup->ShowPopup(this, &CShop::EventDoubleChancePopupUp, true, kDoubleChanceZ);
    // Tells the product popup that the double-chance popup lies over it. The Close button, the
    // gift road and the back key each clear it again when they take that popup down.
    CPopupBuyItem::GetInstance()->m_bDoubleChance = true;
}

// doubleChance is false when the gift popup opens straight from the product popup and true when it
// follows the double-chance popup.
void CShop::OpenGiftPopup(bool doubleChance) {
    const tagShopItem* product = SelectedProduct();
    if (!product) return;
    CPopupSendGiftUI::GetInstance()->ShowPopup(this, product->item_seq, product->item_price, product->item_count,
                                               &CShop::EventGiftSendPopupUp, true, UI_Z_POPUP, doubleChance);
}

void CShop::EventDoubleChancePopupUp(stage::TouchRecord* record) {
    // m_bClosing refuses touches that come while the popup is on its way out, so a quick second
    // tap on Normal cannot open the gift popup twice.
    if (OverlayShown() || !m_pDoubleBuyPopup || m_pDoubleBuyPopup->m_bClosing) return;
    stage::LevelSprite* sprite = record->levelSprite();
    if (!sprite) return;
    sprite->setFrame(0);
    const std::string name = sprite->uniqueName();
    if (name == "Normal") {
        if (stage::LevelSprite* s = m_pDoubleBuyPopup->GetLHSprite("NormalText")) s->setFrame(0);
    }
    if (NoticeOpen() || !IsTouchInside(record)) return;
    if (m_bResultRoad) return;
    JqPlaySound(UI_SOUND_CLICK, false, SOUND_TYPE_EFFECT);
    if (name == "Close") {
        m_pDoubleBuyPopup->DisablePopUp(true, 0.2f);
        CPopupBuyItem::GetInstance()->m_bDoubleChance = false;
    } else if (name == "Normal") {
        // For a gift the friend is still to be chosen, so this popup makes way for the gift popup.
        // For a purchase the request goes out at once and the popup stays open under the loading
        // layer.
        if (m_bGiftMode) {
            m_pDoubleBuyPopup->DisablePopUp(true, 0.2f);
            CPopupBuyItem::GetInstance()->m_bDoubleChance = false;
            OpenGiftPopup(true);
        } else {
            SendCashBuy();
        }
    }
}

void CShop::EventGiftSendPopupUp(stage::TouchRecord* record) {
    if (OverlayShown() || NoticeOpen()) return;
    stage::LevelSprite* sprite = record->levelSprite();
    if (!sprite) return;
    sprite->setFrame(0);
    CPopupSendGiftUI* gift = CPopupSendGiftUI::GetInstance();
    const std::string name = sprite->uniqueName();
    if (name == "Gift") {
        if (stage::LevelSprite* s = gift->GetLHSprite("GiftText")) s->setFrame(0);
    }
    if (!IsTouchInside(record)) return;
    if (m_bResultRoad) return;
    JqPlaySound(UI_SOUND_CLICK, false, SOUND_TYPE_EFFECT);
    if (name == "Close") {
        gift->DisablePopUp(true);
    } else if (name == "Gift") {
        const int chosen = gift->m_nSelectIndex;
        CYvNet* net = CYvNet::getInstance();
        // The choice is an index into net->friend_list. With nothing chosen or an index past the
        // end, the popup stays open so that a friend can still be picked.
        if (chosen < 0 || static_cast<std::size_t>(chosen) >= net->friend_list.size()) {
            Toast(std::string(kChooseFriendText));
            return;
        }
        const tagShopItem* product = SelectedProduct();
        if (!product) return;
        BeginRequest(STATE_GIFT_REQUESTED, false);
        net->item_seq = product->item_seq;
        // OnNetError() reads this value back to choose between the gift's and the purchase's error
        // text, so it has to stay unchanged until the answer comes.
        net->buy_kind = 1;
        net->friend_uin = net->friend_list[static_cast<std::size_t>(chosen)].friend_seq;
        net->Send(API_JQ_CS_BUY_ITEM_REQUEST, true);
        gift->DisablePopUp(true);
    }
}

// ---- notices ---------------------------------------------------------------------------------------------------

void CShop::EventNoticeCloseUp(stage::TouchRecord* record) {
    stage::LevelSprite* sprite = record->levelSprite();
    if (!sprite) return;
    sprite->setFrame(0);
    CPopupNoticeUI* notice = CPopupNoticeUI::GetInstance();
    const bool ok = sprite->uniqueName() == "OK";
    if (ok) {
        if (stage::LevelSprite* s = notice->GetLHSprite("OKText")) s->setFrame(0);
    }
    if (!IsTouchInside(record)) return;
    // With the product popup still open, only the notice goes and the selection stays for another
    // try. Without it nothing needs the index any more, so it is dropped.
    const bool productOpen = CPopupBuyItem::m_Inst && CPopupBuyItem::m_Inst->parent();
    if (productOpen) {
        notice->DisablePopUp(true);
    } else {
        notice->DisablePopUp(false);
        m_nSelectIndex = -1;
    }
    // OK also closes the product popup and moves to tab 4, with the index cleared so that the
    // cards there react. Any other button leaves the product open.
    if (ok) {
        ApplyScrollRule(false);
        m_nSelectIndex = -1;
        if (CPopupBuyItem::m_Inst) CPopupBuyItem::m_Inst->DisablePopUp(false);
        InitFirstTab(4);
    }
    JqPlaySound(UI_SOUND_CLICK, false, SOUND_TYPE_EFFECT);
}

void CShop::EventPayNoticeCloseUp(stage::TouchRecord* record) {
    stage::LevelSprite* sprite = record->levelSprite();
    if (!sprite) return;
    sprite->setFrame(0);
    CPopupNoticeUI* notice = CPopupNoticeUI::GetInstance();
    if (sprite->uniqueName() == "OK") {
        if (stage::LevelSprite* s = notice->GetLHSprite("OKText")) s->setFrame(0);
    }
    if (!IsTouchInside(record)) return;
    notice->DisablePopUp(false);
    // Whichever button closes the notice, a monthly purchase leads on to the home screen, the same
    // place SendMonthBuy() goes to while a payment waits.
    if (m_bMonthPurchase) SwitchTo(JQSCENE_HOME);
}

// ---- the store's answers ---------------------------------------------------------------------------------------

void CShop::InAppPurchase(stage::Object*) {
    CClubInfoManager* club = CClubInfoManager::sharedClubInfoManager();
    const std::vector<uint32_t>& pending = club->buy_seq_list;
    if (pending.empty())
        m_bMonthPurchase = club->MonthSeq >= 0 ? 1 : 0;
    else
        m_bMonthPurchase = static_cast<uint32_t>(club->MonthSeq) >= pending.back() ? 1 : 0;
    CPopupNoticeUI::GetInstance()->ShowOKPopup(this, m_bMonthPurchase ? kMonthPaidText : kPaidText, this,
                                               &CShop::EventPayNoticeCloseUp, true, UI_Z_POPUP, false);
    // One answer uses up the observer, so a further success shows no second notice until the
    // observer is added again.
    stage::NotificationCenter::shared().removeObserver(this, kPurchaseSuccess);
}

void CShop::InAppPurchaseFail(stage::Object*) {
    // The payload is the store's order data: only the fact and the order number go to the log.
    CClubInfoManager* club = CClubInfoManager::sharedClubInfoManager();
    const long long order =
        club->buy_seq_list.empty() ? club->MonthSeq : static_cast<long long>(club->buy_seq_list.back());
    stage::log("shop: the store payment of order %lld failed or was cancelled; it stays pending", order);
    stage::NotificationCenter::shared().removeObserver(this, kPurchaseFail);
}

// ---- request errors --------------------------------------------------------------------------------------------

void CShop::OnNetError(int cmd, int) {
    CYvNet* net = CYvNet::getInstance();
    switch (cmd) {
        // Errors are matched by the request's number plus 1, so this case belongs to SendShopBuy()
        // and the next to SendMonthBuy().
        case API_JQ_CS_BUY_SHOP_ITEM + 1:
        case API_JQ_CS_BUY_MONTH_ITEM_REQUEST + 1:
            m_strErrorText = GetStringData(kBuyFailedText);
            // Nothing is shown here. The text and the state are left for CheckState(), which
            // BeginRequest() scheduled and which this path leaves running.
            m_nState = STATE_BUY_FAILED;
            break;
        case API_JQ_CS_BUY_ITEM_REQUEST + 1:
            m_strErrorText = GetStringData(net->buy_kind == 1 ? kGiftFailedText : kBuyFailedText);
            m_nState = STATE_BUY_FAILED;
            break;
        case API_JQ_CS_BUY_ITEM_RESULT + 1:
            // Unlike the default case, this one leaves the state, the loading layer and the
            // CheckState() schedule untouched.
            break;
        case API_JQ_CS_UPDATE_POSITION_PLAYER + 1:
            // The preset work is given up, but MissionStepOrCredit() still runs, so a failed
            // position update does not stop the steps that follow it.
            m_presets.Abort();
            MissionStepOrCredit();
            break;
        default:
            // This clean-up comes before StartPayCheck(); done afterwards, it could take down the
            // loading layer or the schedule that the new check needs.
            if (CConnectLoadingUI::m_Inst) CConnectLoadingUI::m_Inst->DisableConnectLayer();
            unschedule(&CShop::CheckState);
            // The road that failed is over: a report waiting for it goes on.
            if (m_bPayCheckDue && !m_bResultRoad) {
                // Cleared before the call, so one waiting report starts one check.
                m_bPayCheckDue = false;
                StartPayCheck();
            }
            break;
    }
}

// ---- the mailbox refresh after a double-chance delivery ---------------------------------------------------------

void CShop::SendRefreshCoupon(float) {
    BeginRequest(STATE_MAIL_REFRESH, false);
    CYvNet::getInstance()->Send(API_JQ_CS_INFO_REFRESH_COUPON_POST, false);
}
