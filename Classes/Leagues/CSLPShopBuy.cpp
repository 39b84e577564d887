// Buying one legend-point product: the product popup's Close and Buy, the checks made before the request (level,
// room, balance), the purchase request and, once its reply is in, the new balances, the purchase count, the
// delivery of the card, the item or the package contents into the club's data, and the removal of a sold-out card.
#include "UiConventions.h"
#include "CSLPShop.h"

#include <cstdint>
#include <string>

#include "CClubInfoManager.h"
#include "CConnectLoadingUI.h"
#include "CGameData.h"
#include "CPopupBuyItem.h"
#include "CPopupGetItemUI.h"
#include "CPopupNoticeTopUI.h"
#include "CPopupNoticeUI.h"
#include "CTopUI.h"
#include "CYvNet.h"
#include "GameStrings.h"
#include "JqHelpers.h"
#include "JqSound.h"
#include "PacketsIds.h"
#include "ShopItemRow.h"
#include "UIKitHelpers.h"
#include "XBPushAndPurchaseManager.h"
#include "tagShopItem.h"
#include "stage/Dict.h"
#include "stage/LevelSprite.h"
#include "stage/TextLabel.h"
#include "stage/Touch.h"
#include "stage/TouchObservers.h"

namespace {

constexpr int kLevelText = 1230008;
constexpr int kSquadFullText = 1090005;
constexpr int kTooManyBallsText = 4050000;
constexpr int kPointsShortText = 2050032;
constexpr int kBallItem = 199000;
constexpr int kBallLimit = 1000;
constexpr const char* kGameDb = "GameData.sqlite";

// The text of the id with its first "#[]" replaced by the value.
std::string Filled(int textId, long long value) {
    std::string text = GetStringData(textId);
    SetRemakeEnterLine(text);
    // Only the first mark is replaced, and 3 is the length of "#[]". A text without the mark comes
    // back without the number, which is not an error.
    const std::size_t mark = text.find("#[]");
    if (mark != std::string::npos) text.replace(mark, 3, std::to_string(value));
    return text;
}

// The "InvenCategory" of an item, 0 when ItemData has no row for it.
int CategoryOf(int itemId) {
    stage::Dict* row = uikit::FirstRow(kGameDb, "ItemData", "ItemID", uikit::Decimal(itemId));
    // A missing row shows up in two ways, as a null result or as a dictionary holding the key
    // "query_result". Both must be caught before InvenCategory is read.
    if (!row || row->has("query_result")) return 0;
    return row->valueForKey("InvenCategory")->intValue();
}

// Adds the entry's count to every element of the same item code; appends it when none matched.
void Merge(std::vector<tagInvenItem>& inventory, const tagInvenItem& entry) {
    bool matched = false;
    // The loop does not stop at the first match, so matched only decides whether a new element is
    // appended. With 3 held and an entry of 2 the held count becomes 5.
    for (tagInvenItem& held : inventory) {
        if (held.item_seq != entry.item_seq) continue;
        held.item_count += entry.item_count;
        matched = true;
    }
    if (!matched) inventory.push_back(entry);
}

void MarkNewItem(int itemId) {
    // The next line goes through inst directly, so the instance has to be created first when it is
    // still null.
    if (!XBPushAndPurchaseManager::inst) XBPushAndPurchaseManager::getInstance();
    XBPushAndPurchaseManager::inst->AddDBAlarmSetData(XBPushAndPurchaseManager::kItem, itemId);
}

}  // namespace

void CSLPShop::Toast(const std::string& text) {
    CPopupNoticeTopUI::GetInstance()->ShowPopup<stage::Node>(this, text, 0, nullptr, UI_Z_TOAST, kToastSeconds);
}

void CSLPShop::EventBuyItemPopupUp(stage::TouchRecord* record) {
    if (OverlayShown()) return;
    stage::LevelSprite* sprite = record->levelSprite();
    if (!sprite) return;
    // The frame goes back to 0 before the inside test, so a button released outside its area does
    // not stay drawn as pressed. The "BuyText" sprite is reset for the same reason, whichever
    // sprite was touched.
    sprite->setFrame(0);
    CPopupBuyItem* popup = CPopupBuyItem::GetInstance();
    const std::string name = sprite->uniqueName();
    if (stage::LevelSprite* text = popup->GetLHSprite("BuyText")) text->setFrame(0);
    if (NoticeOpen() || name == "Body") return;
    if (!IsTouchInside(record)) return;
    JqPlaySound(UI_SOUND_CLICK, false, SOUND_TYPE_EFFECT);
    if (name == "Close") {
        TouchRule(false);
        popup->DisablePopUp(false);
        // EventItemCardDown ignores presses while a card is selected, so the grid takes taps again
        // only once this is back at -1.
        m_nSelectIndex = -1;
    } else if (name == "Buy") {
        TryBuy();
    }
}

void CSLPShop::TryBuy() {
    // The checks run in a fixed order: level, room, balance. The first one that fails shows its
    // notice and returns with nothing sent, and the popup and the selection stay as they are.
    const tagShopItem* product = SelectedProduct();
    if (!product) return;
    CClubInfoManager* user = CClubInfoManager::sharedClubInfoManager();
    // Both sides are compared as unsigned numbers, so a limit of -1 would count as 4294967295 and
    // refuse everyone below that.
    if (static_cast<uint32_t>(user->Level) < static_cast<uint32_t>(product->item_level_limit)) {
        Toast(Filled(kLevelText, product->item_level_limit));
        return;
    }
    if (m_nCurrentTab == 0) {
        // Tab 0 sells player cards, which need a free squad place: with a capacity of 40 a squad
        // of 39 passes and one of 40 is refused.
        if (static_cast<int>(user->my_team.squad.size()) >= user->player_capacity) {
            Toast(GetStringData(kSquadFullText));
            return;
        }
    } else if (product->item_id == kBallItem &&
               static_cast<long long>(product->item_count) + user->ball_all >= kBallLimit) {
        // The limit itself is already too many: 989 balls plus 10 pass with 999, while 990 plus 10
        // reach 1000 and are refused. The sum is made in long long so that two large ints cannot
        // overflow.
        Toast(GetStringData(kTooManyBallsText));
        return;
    }
    if (static_cast<uint32_t>(user->SLP) < static_cast<uint32_t>(product->item_price)) {
        Toast(Filled(kPointsShortText, user->SLP));
        return;
    }
    m_nState = STATE_BUY_SENT;
    CConnectLoadingUI::GetInstance()->EnableConnectLayer(this, true, UI_Z_OVERLAY);
    CYvNet* net = CYvNet::getInstance();
    // Send takes only the request id and a flag, so the product and the receiver are left in
    // CYvNet's fields beforehand. The state, the loading overlay and the CheckState timer are also
    // set up before the request leaves.
    net->item_seq = product->item_seq;
    net->buy_kind = 0;
    net->friend_uin = -1;
    net->recv_target = this;
    schedule(&CSLPShop::CheckState, 0);
    net->Send(API_JQ_CS_BUY_SLP_SHOP_ITEM, true);
}

void CSLPShop::CompletePurchase() {
    CClubInfoManager* user = CClubInfoManager::sharedClubInfoManager();
    // The balances are refreshed before the product is looked up, so they are shown even when no
    // product is selected any more.
    CTopUI::GetInstance()->SetBall(user->ball_all, true);
    m_pUser = user;
    char points[32];
    NumToCommaString(user->SLP, points, sizeof points);
    if (m_pPointLabel) m_pPointLabel->setString(points);
    tagShopItem* product = SelectedProduct();
    if (!product) return;
    // SelectedProduct points into CYvNet's own list, so the new count is kept there. It is raised
    // before CheckRestrictionItem, which compares it with the limit.
    product->item_restriction_count += 1;
    // Delivery must come before the sold-out check: that check may reset m_nSelectIndex, and
    // AddItem and its helpers look the product up through it.
    AddItem();
    CheckRestrictionItem();
}

// ---- delivery --------------------------------------------------------------------------------------------------

void CSLPShop::AddItem() {
    const tagShopItem* product = SelectedProduct();
    if (!product) return;
    // The product's item id is tried as a package id first. Without a package row the product is
    // delivered as a single item; otherwise its contents are delivered one by one, and slots with
    // id 0 or no positive count are skipped.
    const PackageRow package = PackageRow::ByPackage(product->item_id);
    if (!package.found) {
        RealAddItem(product->item_id);
        return;
    }
    for (int i = 0; i < PackageRow::kContents; ++i)
        if (package.itemId[i] != 0 && package.count[i] > 0) RealAddPackItem(package.itemId[i], package.count[i]);
}

void CSLPShop::RealAddItem(int itemId) {
    const tagShopItem* product = SelectedProduct();
    if (!product) return;
    const tagInvenItem entry{product->item_seq, product->item_id, product->item_count};
    CPopupGetItemUI* getItem = CPopupGetItemUI::GetInstance();
    // On tab 0 nothing is added to the inventory here; the branch only lets long lists scroll
    // again and announces the card.
    if (m_nCurrentTab == 0) {
        TouchRule(false);
        // Only a card the reply carried is announced: without one the newest squad card is not what was bought.
        if (CYvNet::getInstance()->GetCardOpenPlayer() >= 0) getItem->AddMessage(1, 100, itemId, product->item_count);
        return;
    }
    const int category = CategoryOf(itemId);
    if (category == 2 || category == 3) {
        MarkNewItem(itemId);
        getItem->AddMessage(1, 0, itemId, product->item_count);
        // Inventory lists are indexed from 0 and categories from 1, so category 2 goes to list 1
        // and category 3 to list 2. Other categories get only the message.
        Merge(CClubInfoManager::sharedClubInfoManager()->inventory[category - 1], entry);
    } else {
        getItem->AddMessage(1, 0, itemId, product->item_count);
    }
}

void CSLPShop::RealAddPackItem(int itemId, int count) {
    const tagShopItem* product = SelectedProduct();
    if (!product) return;
    // The id and count come from the package slot, not from the product, while item_seq stays that
    // of the product bought.
    const tagInvenItem entry{product->item_seq, itemId, count};
    CPopupGetItemUI* getItem = CPopupGetItemUI::GetInstance();
    std::vector<tagInvenItem>* inventory = CClubInfoManager::sharedClubInfoManager()->inventory;
    const int category = CategoryOf(itemId);
    if (category == 1) {
        Merge(inventory[INVEN_TAB_PACKS], entry);
        getItem->AddMessage(1, 0, itemId, count);
    } else if (category == 2 || category == 3) {
        MarkNewItem(itemId);
        getItem->AddMessage(1, 0, itemId, count);
        Merge(inventory[category - 1], entry);
    } else {
        getItem->AddMessage(1, 0, itemId, count);
    }
}
