/*
 * Runs a shop screen between onEnter and onExit: SendRequest puts up the loading overlay and
 * starts CheckState, the network callbacks change m_nState, and CheckState then builds the cards,
 * delivers a purchase or shows an error. m_nSelectIndex ties the steps of a purchase together: a
 * card touch sets it, the popup's Buy reads it, and AddItem and CheckRestrictionItem still need it
 * after the reply. One index serves the product vector, m_vCardList and the numbered "Body" sprite
 * names, so none of the three may be reordered alone. StartShopItemEffect and EndShopItemEffect
 * take turns on the timer to run the glint.
 */
#include "CTOTOShop.h"

#include <cstdio>

#include "UiConventions.h"
#include "CClubInfoManager.h"
#include "CConnectLoadingUI.h"
#include "CGameData.h"
#include "CPopupBuyItem.h"
#include "CPopupGetItemUI.h"
#include "CPopupMissionNoticeUI.h"
#include "CPopupNoticeTopUI.h"
#include "CPopupNoticeUI.h"
#include "CPurchaseArrivedNotice.h"
#include "CTopUI.h"
#include "CYvNet.h"
#include "GameStrings.h"
#include "JQScene.h"
#include "JqHelpers.h"
#include "JqSound.h"
#include "PacketsIds.h"
#include "Rand.h"
#include "ShopItemCard.h"
#include "ShopItemRow.h"
#include "CTOTOShopRules.h"
#include "XBPushAndPurchaseManager.h"
#include "ZKSQLiteHelper.h"
#include "findParent.h"
#include "stage/Actions.h"
#include "stage/Array.h"
#include "stage/Clock.h"
#include "stage/Dict.h"
#include "stage/Engine.h"
#include "stage/FileUtils.h"
#include "stage/GlyphLabel.h"
#include "stage/LevelLoader.h"
#include "stage/LevelSprite.h"
#include "stage/Sprite.h"
#include "stage/TextLabel.h"
#include "stage/Touch.h"
#include "stage/TouchObservers.h"

namespace {

// Children of the screen stack by these values: the list at 10, the banner and ticket label just
// above it at 11 and 12, the edge shadows at 20, then the message box, the item popup and the
// mission popup.
constexpr int kMissionZ = 500;
constexpr int kGetItemZ = 200;
constexpr int kNoticeZ = 100;
constexpr int kListZ = 10;
constexpr int kShadowZ = 20;
constexpr int kErrorText = 4050006;
constexpr int kSquadFullText = 1090005;
constexpr int kTicketsShortText = 2090003;

constexpr float kBandTop = 272;     // view y where the list's band begins
constexpr float kBandBottom = 774;  // and ends
constexpr float kGlintStep = 0.2f;
constexpr float kGlintFirst = 1.0f;
constexpr float kFadeSeconds = 0.3f;

const char* const kGameDb = "GameData.sqlite";

// The number in the name is the card's index. The touch handlers read it back with sscanf, so
// "Body12" leads to m_vCardList[12]; both formats must change together.
std::string BodyName(int index) {
    char name[32];
    std::snprintf(name, sizeof name, "Body%d", index);
    return name;
}

// The "InvenCategory" of an item code; 0 when the item has no row.
int InvenCategoryOf(int itemCode) {
    stage::Dict* where = stage::Dict::create();
    where->setString("ItemID", std::to_string(itemCode));
    stage::Array* rows = ZKSQLiteHelper::selectQuery(kGameDb, "ItemData", where, "rowid", true);
    if (!rows || rows->empty()) return 0;
    stage::Dict* row = rows->at<stage::Dict>(0);
    // A row that carries "query_result" or lacks the category column counts as no row, so the
    // callers get 0 and just announce the item.
    if (!row || row->has("query_result") || !row->has("InvenCategory")) return 0;
    return row->valueForKey("InvenCategory")->intValue();
}

}  // namespace

CTOTOShop* CTOTOShop::create() {
    auto* layer = new CTOTOShop();
    layer->autorelease();
    layer->setTag(kSceneTag);
    return layer;
}

CTOTOShop::~CTOTOShop() {
    // The network object was given this layer as recv_target and has to forget it before the
    // layer's memory goes away, or a late reply would call a dead object.
    CYvNet::ForgetRecvTarget(this);
}

// ---- entering and leaving --------------------------------------------------------------------------------------

void CTOTOShop::onEnter() {
    stage::Layer::onEnter();
    setKeypadEnabled(true);
    const stage::Size win = stage::Engine::shared().windowSize();  // the design, whatever part of it the screen shows
    if (stage::Sprite* back = stage::Sprite::create("common_background.png")) {
        back->setPosition({win.width / 2, win.height / 2});
        addChild(back, -100);
    }
    m_pLoader = stage::LevelLoader::create("Levels/TOTOShop.plhs");
    m_pLoader->addObjects(this);

    // The folder is on the search path for the banner's lookup alone. If the picture can't be
    // loaded, the screen goes on without a banner.
    stage::FileUtils::shared().addSearchPath("Images");
    m_pBanner = stage::Sprite::create("Ticket_Banner.png");
    stage::FileUtils::shared().removeSearchPath("Images");
    if (m_pBanner) {
        m_pBanner->setPosition({285, 665});
        addChild(m_pBanner, 11);
    }

    m_pUser = CClubInfoManager::sharedClubInfoManager();
    m_pTicketLabel = stage::TextLabel::create(totoshop::Comma(m_pUser->ticket), "fonts/arialbd.ttf", 20);
    // Anchored at its right edge, so the balance stays flush with x 439 and grows to the left as
    // digits are added.
    m_pTicketLabel->setAnchorPoint({1, 0.5f});
    m_pTicketLabel->setPosition({439, 602});
    addChild(m_pTicketLabel, 12);

    InitGUI();
    for (const char* name : {"TopShadow", "BotShadow"}) {
        stage::LevelSprite* shade = m_pLoader->sprite(name);
        if (!shade) continue;
        // The extra reference keeps the sprite alive between leaving its old parent and joining
        // this layer. The move makes it a sibling of the scroll pane, so that kShadowZ can place
        // it above the cards.
        shade->retain();
        if (shade->parent()) shade->removeFromParent(true);
        shade->setPositionX(285);
        addChild(shade, kShadowZ);
        shade->release();
    }
    CTopUI::GetInstance()->InitTopUI(this, UI_Z_TOP_BAR);

    m_nState = TOTOSHOP_STATE_IDLE;
    m_nShineIndex = 0;
    // Points at the network object's own vector, not at a copy. Nothing reads the products for
    // cards until the list reply has come and CheckState runs InitItemScroll.
    m_pItems = &CYvNet::getInstance()->ticket_shop_list;
    CYvNet::getInstance()->recv_target = this;
    CPopupMissionNoticeUI::GetInstance()->AttachMissionPopup(this, kMissionZ);
    CPopupGetItemUI::GetInstance()->AttachGetItemPopup(this, kGetItemZ);
    SendRequest(TOTOSHOP_STATE_WAIT_LIST, API_JQ_CS_INFO_TICKET_SHOP_LIST, false);
}

void CTOTOShop::onExit() {
    if (CConnectLoadingUI::m_Inst) CConnectLoadingUI::m_Inst->DisableConnectLayer();
    // No timer may outlive this point, because the glint callbacks work on the cards released just
    // below.
    unschedule(&CTOTOShop::CheckState);
    unschedule(&CTOTOShop::StartShopItemEffect);
    unschedule(&CTOTOShop::EndShopItemEffect);
    for (stage::LevelLoader* card : m_vCardList) card->release();
    m_vCardList.clear();
    // Holds the same pointers as m_vCardList without owning them, so it is cleared with no release
    // of its own.
    m_vShineList.clear();
    if (m_pLoader) {
        m_pLoader->release();
        m_pLoader = nullptr;
    }
    stage::Layer::onExit();
}

void CTOTOShop::InitGUI() {
    stage::LevelSprite* back = m_pLoader->sprite("Back");
    back->onTouchBegan(this, &CTOTOShop::EventBottomButtonDown);
    back->onTouchEnded(this, &CTOTOShop::EventBottomButtonUp);
}

void CTOTOShop::RefreshTicketLabel() {
    if (m_pTicketLabel) m_pTicketLabel->setString(totoshop::Comma(m_pUser->ticket));
}

// ---- requests and replies --------------------------------------------------------------------------------------

void CTOTOShop::SendRequest(int waitState, int id, bool flag) {
    m_nState = waitState;
    CConnectLoadingUI::GetInstance()->EnableConnectLayer(this, true, UI_Z_OVERLAY);
    CYvNet* net = CYvNet::getInstance();
    net->recv_target = this;
    // Scheduled before the request goes out: a reply answered inside Send then finds it.
    schedule(&CTOTOShop::CheckState, 0);
    net->Send(static_cast<uint16_t>(id), flag);
}

void CTOTOShop::OnNetReceive(int replyId) {
    CYvNet* net = CYvNet::getInstance();
    // A reply's id is its request's id plus one; OnNetError matches its cmd in the same way.
    switch (replyId) {
        case API_JQ_CS_INFO_TICKET_SHOP_LIST + 1:
            m_nState = TOTOSHOP_STATE_LIST;
            break;
        case API_JQ_CS_BUY_TICKET_SHOP_ITEM + 1:
            // Noted now because delivery runs later: RealAddItem and RealAddPackItem read this
            // flag so that items the reply has already filed are not added a second time.
            m_bReplyFiledItems = net->purchase_item_entries > 0;
            if (net->mission_flg) {
                // The mission list (and its toasts) is made fresh before the delivery.
                m_bMissionPending = true;
                // CheckState has no case for this state, so the overlay stays up and delivery
                // holds back until the mission reply, or its error, sets TOTOSHOP_STATE_BOUGHT.
                m_nState = TOTOSHOP_STATE_WAIT_BUY;
                net->Send(API_JQ_CS_INFO_MISSION, false);
            } else {
                m_nState = TOTOSHOP_STATE_BOUGHT;
            }
            break;
        case API_JQ_CS_INFO_MISSION + 1:
            // Separates the mission list this purchase asked for from other mission replies, which
            // must not set off a delivery.
            if (m_bMissionPending) {
                m_bMissionPending = false;
                m_nState = TOTOSHOP_STATE_BOUGHT;
            }
            break;
        case API_JQ_SC_BUY_ITEM_RESULT:
            // The notice opens from the scheduler and not inside the network callback. With an
            // empty pay_info_list there is nothing to announce.
            if (!net->pay_info_list.empty()) scheduleOnce(&CTOTOShop::EventOpenOKPopup, 0);
            break;
        default:
            break;
    }
}

void CTOTOShop::OnNetError(int cmd, int code) {
    (void)code;
    switch (cmd) {
        case API_JQ_CS_BUY_TICKET_SHOP_ITEM + 1:
            // The text is kept for CheckState, which shows it. The selection is left alone, so the
            // player can return to the product popup after closing the message.
            m_strErrorText = GetStringData(kErrorText);
            m_nState = TOTOSHOP_STATE_ERROR;
            return;
        case API_JQ_CS_INFO_MISSION + 1:
            // The purchase is confirmed: a failed mission list does not undo it.
            if (m_bMissionPending) {
                m_bMissionPending = false;
                m_nState = TOTOSHOP_STATE_BOUGHT;
            }
            return;
        case API_JQ_CS_INFO_TICKET_SHOP_LIST + 1:
        case 0:
        case -1:
            break;
        default:
            // Only errors on the screen's own replies end its wait (the purchase-result poll is not one).
            return;
    }
    // A failed list request, like cmd 0 or -1, ends the wait with no message: the overlay goes and
    // the polling stops.
    if (CConnectLoadingUI::m_Inst) CConnectLoadingUI::m_Inst->DisableConnectLayer();
    unschedule(&CTOTOShop::CheckState);
}

// Each case that acts first stops the timer and returns to idle, then does its work. One reply is
// thus handled once, and a later SendRequest can start the timer again.
void CTOTOShop::CheckState(float) {
    switch (m_nState) {
        case TOTOSHOP_STATE_ERROR:
            unschedule(&CTOTOShop::CheckState);
            CConnectLoadingUI::GetInstance()->DisableConnectLayer();
            m_nState = TOTOSHOP_STATE_IDLE;
            CPopupNoticeUI::GetInstance()->ShowPopup(this, m_strErrorText, &CTOTOShop::EventNoticeCloseUp, true,
                                                     kNoticeZ);
            break;
        case TOTOSHOP_STATE_BOUGHT:
            unschedule(&CTOTOShop::CheckState);
            CConnectLoadingUI::GetInstance()->DisableConnectLayer();
            m_nState = TOTOSHOP_STATE_IDLE;
            CTopUI::GetInstance()->SetBall(m_pUser->ball_all, true);
            RefreshTicketLabel();
            // Raised before CheckRestrictionItem compares it with the limit, so this purchase
            // counts. The cast removes just the const that SelectedItem adds; the vector itself is
            // not const.
            if (tagShopItem* item = const_cast<tagShopItem*>(SelectedItem())) ++item->item_restriction_count;
            // Has to come before CheckRestrictionItem, which may clear the selection; AddItem
            // would then find no product and deliver nothing.
            AddItem();
            CheckRestrictionItem();
            break;
        case TOTOSHOP_STATE_LIST:
            unschedule(&CTOTOShop::CheckState);
            CConnectLoadingUI::GetInstance()->DisableConnectLayer();
            m_nState = TOTOSHOP_STATE_IDLE;
            InitItemScroll();
            // InitItemScroll has left the pane hidden and m_nCurrentTab at -1, so this call gets
            // past its first check and brings the list into view.
            InitFirstTab(0);
            SeedRand(static_cast<long>(stage::Clock::nowSeconds()));
            m_vShineList = m_vCardList;
            // The first glint step comes after 1 second and the next ones 0.2 seconds apart, until
            // StartShopItemEffect stops the timer.
            schedule(&CTOTOShop::StartShopItemEffect, kGlintStep, stage::kRepeatForever, kGlintFirst);
            break;
        default:
            break;
    }
}

// ---- the product list ------------------------------------------------------------------------------------------

void CTOTOShop::InitItemScroll() {
    // The references to an earlier build's cards are given up first, so the method can run again
    // for a new list.
    for (stage::LevelLoader* card : m_vCardList) card->release();
    m_vCardList.clear();
    m_vShineList.clear();
    if (m_pScroll) {
        m_pScroll->removeFromParent(true);
        m_pScroll = nullptr;
    }
    m_nCurrentTab = -1;

    const std::vector<tagShopItem>& items = *m_pItems;
    const int n = static_cast<int>(items.size());
    // RowsOf gives 1 even for no products, so an empty list still gets one row of background.
    const int rows = totoshop::RowsOf(n);
    stage::Layer* container = stage::Layer::create();
    container->setContentSize({totoshop::kListWidth, totoshop::kRowHeight * static_cast<float>(rows)});
    container->setTag(0);

    int index = 0;
    for (int r = 0; r < rows; ++r) {
        if (stage::LevelSprite* pattern = m_pLoader->sprite("ListBack")) {
            stage::LevelSprite* back = pattern->duplicate();
            back->setAnchorPoint({0.5f, 0});
            back->setPosition(285, totoshop::kRowHeight * static_cast<float>(r));
            back->setVisible(true);
            container->addChild(back, -100);
        }
        for (int c = 0; c < totoshop::kCardsPerRow && index < n; ++c, ++index) {
            const tagShopItem& item = items[static_cast<std::size_t>(index)];
            stage::LevelLoader* card = stage::LevelLoader::createFromCache(shopcard::kCardLevel);
            card->addObjects(container);
            stage::Layer* main = card->layer("MAIN_LAYER");
            main->setPosition(totoshop::CardPosition(c, r, rows));
            stage::LevelSprite* body = card->sprite("Body");
            // The cards all come from the same level and share its sprite names. The index makes
            // this body's name unique, which is how a touch finds its card.
            body->setUniqueName(BodyName(index));
            totoshop::FillCard(card, main, body, item, ShopItemRow::ByProduct(item.item_seq));
            m_vCardList.push_back(card);
        }
    }

    m_pScroll = stage::ScrollPane::create({totoshop::kListWidth, totoshop::kViewHeight}, container);
    m_pScroll->setDirection(stage::ScrollDirection::Vertical);
    m_pScroll->setContentSize(container->contentSize());
    m_pScroll->setPosition({0, totoshop::kViewY});
    m_pScroll->setDelegate(this);
    // View height less content height brings the top row to the pane's top edge. If, for instance,
    // the view were 500 high and the rows 800 together, the content would start at -300.
    m_pScroll->setContentOffset({0, totoshop::kViewHeight - totoshop::kRowHeight * static_cast<float>(rows)}, false);
    // Parked far off to the side and hidden until InitFirstTab moves it to x 0, so the cards don't
    // show before their fade begins.
    m_pScroll->setPositionX(20000);
    m_pScroll->setVisible(false);
    addChild(m_pScroll, kListZ);
    if (rows == 1) m_pScroll->setTouchEnabled(false);

    for (std::size_t i = 0; i < m_vCardList.size(); ++i) {
        stage::LevelLoader* card = m_vCardList[i];
        if (stage::LevelSprite* body = card->findSprite(BodyName(static_cast<int>(i)))) {
            body->onTouchBegan(this, &CTOTOShop::EventItemCardDown);
            body->onTouchEnded(this, &CTOTOShop::EventItemCardUp);
        }
        stage::LevelSprite* lock = card->sprite("Lock");
        // A lock that is visible in the card level is hidden together with its "Block" sprite, so
        // the cards of this shop start without one.
        if (lock && lock->isVisible()) {
            lock->setVisible(false);
            if (stage::LevelSprite* block = card->sprite("Block")) block->setVisible(false);
        }
    }
}

void CTOTOShop::InitFirstTab(int tab) {
    // Asking for the current tab again does nothing, which keeps the fade from restarting. Without
    // a pane there is nothing to show.
    if (tab == m_nCurrentTab || !m_pScroll) return;
    m_pScroll->resetTouches();
    if (tab == 0) {
        for (stage::LevelLoader* card : m_vCardList) {
            // FillCard adds the price label in code, so it is not among the level's own sprites
            // and needs a fade of its own.
            if (auto* price = dynamic_cast<stage::TextLabel*>(card->layer("MAIN_LAYER")->childByTag(kPriceTag))) {
                price->setOpacity(0);
                price->runAction(stage::act::fadeIn(kFadeSeconds));
            }
            for (stage::LevelSprite* sprite : card->allSprites()) {
                sprite->setOpacity(0);
                sprite->runAction(stage::act::fadeIn(kFadeSeconds));
            }
        }
    }
    m_pScroll->setPositionX(0);
    m_pScroll->setVisible(true);
    // A list this short stays fixed in place, even where it fills more than the single row that
    // InitItemScroll checks for.
    if (m_vCardList.size() <= static_cast<std::size_t>(totoshop::kFixedCards)) m_pScroll->setTouchEnabled(false);
    m_nCurrentTab = tab;
}

// ---- the glint cycle -------------------------------------------------------------------------------------------

void CTOTOShop::StartShopItemEffect(float) {
    // On false the pass goes on and the timer calls again 0.2 seconds later. On true the repeating
    // timer is dropped, and EndShopItemEffect sets up the next pass with a new pause.
    if (!shopcard::ShineStep(m_vShineList, m_nShineIndex)) return;
    unschedule(&CTOTOShop::StartShopItemEffect);
    scheduleOnce(&CTOTOShop::EndShopItemEffect, 0);
}

void CTOTOShop::EndShopItemEffect(float) {
    m_vShineList = m_vCardList;
    // The random number is the delay before the next pass, so passes come at uneven intervals of 5
    // to 10 seconds while the steps inside one keep their 0.2-second pace.
    schedule(&CTOTOShop::StartShopItemEffect, kGlintStep, stage::kRepeatForever, Random(5, 10));
}

// ---- touches ---------------------------------------------------------------------------------------------------

bool CTOTOShop::OverlayShown() {
    return CConnectLoadingUI::m_Inst && CConnectLoadingUI::m_Inst->m_bShown;
}

// The card and back button handlers ask this. The popup's handler tests OverlayShown alone, so
// touch_lock does not stop a release there.
bool CTOTOShop::Blocked() const {
    return OverlayShown() || CGameData::sharedGameData()->touch_lock != 0;
}

const tagShopItem* CTOTOShop::SelectedItem() const {
    // Null stands for no selection (-1) or an index past the end of the list. The result points
    // into the shared vector, so don't keep it across a change of that list.
    if (!m_pItems || m_nSelectIndex < 0 || static_cast<std::size_t>(m_nSelectIndex) >= m_pItems->size()) return nullptr;
    return &(*m_pItems)[static_cast<std::size_t>(m_nSelectIndex)];
}

void CTOTOShop::EventItemCardDown(stage::TouchRecord* record) {
    // The selection lasts as long as the product popup is open, so this also keeps other cards
    // from being pressed meanwhile.
    if (m_nSelectIndex != -1 || Blocked()) return;
    m_DownPoint = record->touch->locationInView();
    // Cards scrolled out of view are still in the container, so presses at a view y under 272 or
    // over 774 are turned away by position.
    if (m_DownPoint.y < kBandTop || m_DownPoint.y > kBandBottom) return;
    if (m_nTouchId != -1) return;  // another finger holds a card
    m_nTouchId = record->touch->id();
    int index = -1;
    std::sscanf(record->levelSprite()->uniqueName().c_str(), "Body%d", &index);
    if (index < 0 || static_cast<std::size_t>(index) >= m_vCardList.size()) {
        // index stays -1 when the name doesn't match the format. The touch id is given back here,
        // or no later press would get past the check above.
        m_nTouchId = -1;
        return;
    }
    stage::LevelLoader* card = m_vCardList[static_cast<std::size_t>(index)];
    if (stage::LevelSprite* fx = card->sprite("SelectFX")) {
        fx->setVisible(true);
        fx->restartAnimation();
    }
    shopcard::SetCardPressed(card->layer("MAIN_LAYER"), true);
    m_nSelectIndex = index;
}

void CTOTOShop::EventItemCardUp(stage::TouchRecord* record) {
    if (m_nSelectIndex == -1 || Blocked()) return;
    int index = -1;
    std::sscanf(record->levelSprite()->uniqueName().c_str(), "Body%d", &index);
    if (index < 0 || static_cast<std::size_t>(index) >= m_vCardList.size()) return;
    stage::LevelLoader* card = m_vCardList[static_cast<std::size_t>(index)];
    if (stage::LevelSprite* fx = card->sprite("SelectFX")) {
        fx->setVisible(false);
        fx->pauseAnimation();
    }
    // Another finger's release must not finish the tap of the finger that holds the card.
    if (record->touch->id() != m_nTouchId) return;
    m_nTouchId = -1;
    shopcard::SetCardPressed(card->layer("MAIN_LAYER"), false);
    const stage::Point up = record->touch->locationInView();
    const float moved = up.y - m_DownPoint.y;
    // A tap has to end inside the band and on the card, with little vertical movement. Anything
    // else is taken as a scroll or a cancelled press, and dropping the selection lets the next
    // press through.
    if (up.y < kBandTop || up.y > kBandBottom || MovedPastTapSlop(moved) || !IsTouchInside(record)) {
        ClearSelection();
        return;
    }
    const tagShopItem* item = SelectedItem();
    if (!item) {
        ClearSelection();
        return;
    }
    const ShopItemRow row = ShopItemRow::ByProduct(item->item_seq);
    // The selection stays set from here on, because the popup's Buy and the later delivery both
    // look the product up through it.
    CPopupBuyItem::GetInstance()->ShowSinglePopup(
        this, item->item_seq, item->item_price, item->item_count, item->item_tag, GetStringData(row.NameStringID),
        GetStringData(row.TextStringID), this, &CTOTOShop::EventBuyItemPopupUp, false, true, UI_Z_POPUP);
    JqPlaySound(UI_SOUND_CLICK, false, SOUND_TYPE_EFFECT);
}

void CTOTOShop::Toast(const std::string& text) {
    CPopupNoticeTopUI::GetInstance()->ShowPopup<stage::Node>(this, text, 0, nullptr, UI_Z_TOAST, kToastSeconds);
}

void CTOTOShop::EventBuyItemPopupUp(stage::TouchRecord* record) {
    if (OverlayShown()) return;
    stage::LevelSprite* sprite = record->levelSprite();
    if (!sprite) return;
    // The button returns to its unpressed frame before the later checks, so a release outside it
    // doesn't leave it looking held down.
    sprite->setFrame(0);
    const std::string name = sprite->uniqueName();
    CPopupBuyItem* popup = CPopupBuyItem::GetInstance();
    if (name == "Buy") {
        if (stage::LevelSprite* text = popup->GetLHSprite("BuyText")) text->setFrame(0);
    }
    // While a message box is on screen, releases on the popup beneath it do nothing.
    if (CPopupNoticeUI::m_Inst && CPopupNoticeUI::m_Inst->parent()) return;
    if (!IsTouchInside(record)) return;
    JqPlaySound(UI_SOUND_CLICK, false, SOUND_TYPE_EFFECT);
    if (name == "Close") {
        popup->DisablePopUp(false);
        ClearSelection();
        return;
    }
    if (name != "Buy") return;
    const tagShopItem* item = SelectedItem();
    if (!item) return;
    CClubInfoManager* club = CClubInfoManager::sharedClubInfoManager();
    // Checked for every product, whatever it contains: with 30 players and a capacity of 30, the
    // toast appears and nothing is sent. The popup stays open with its selection.
    if (static_cast<int>(club->my_team.squad.size()) >= club->player_capacity) {
        Toast(GetStringData(kSquadFullText));
        return;
    }
    // A balance equal to the price is enough. With 4 tickets and a price of 5, the toast has 4 in
    // place of its mark.
    if (club->ticket < item->item_price) {
        Toast(totoshop::FillMark(GetStringData(kTicketsShortText), std::to_string(club->ticket)));
        return;
    }
    CYvNet* net = CYvNet::getInstance();
    // Send takes just an id and a flag, so the product is handed over in these fields and they
    // must be set before SendRequest.
    net->item_seq = item->item_seq;
    net->buy_kind = 0;
    net->item_kind = 0;
    net->friend_uin = -1;
    // Both flags describe a single purchase. A leftover m_bMissionPending would let an older
    // mission reply pass for the confirmation of this one.
    m_bMissionPending = false;
    m_bReplyFiledItems = false;
    SendRequest(TOTOSHOP_STATE_WAIT_BUY, API_JQ_CS_BUY_TICKET_SHOP_ITEM, true);
}

// ---- delivery --------------------------------------------------------------------------------------------------

void CTOTOShop::AddItem() {
    const tagShopItem* item = SelectedItem();
    if (!item) return;
    // item_id may name a package, whose contents are then delivered slot by slot; with no package
    // row it is the item itself. Slots without an id or a positive count are skipped.
    const PackageRow package = PackageRow::ByPackage(item->item_id);
    if (!package.found) {
        RealAddItem(item->item_id);
        return;
    }
    for (int k = 0; k < PackageRow::kContents; ++k) {
        if (package.itemId[k] != 0 && package.count[k] > 0) RealAddPackItem(package.itemId[k], package.count[k]);
    }
}

void CTOTOShop::RealAddItem(int itemCode) {
    const tagShopItem* item = SelectedItem();
    if (!item) return;
    const int category = InvenCategoryOf(itemCode);
    // Categories 2 and 3 go to inventory[1] and inventory[2] and also get an alarm record. Other
    // categories get the message alone, with no change to the inventory here.
    if (category == 2 || category == 3) {
        XBPushAndPurchaseManager::getInstance()->AddDBAlarmSetData(XBPushAndPurchaseManager::kItem, itemCode);
        CPopupGetItemUI::GetInstance()->AddMessage(1, 0, itemCode, item->item_count);
        // The purchase reply's item entries already set the inventory to the server's totals.
        if (!m_bReplyFiledItems)
            totoshop::MergeInto(CClubInfoManager::sharedClubInfoManager()->inventory[category - 1], item->item_seq,
                                itemCode, item->item_count);
        return;
    }
    CPopupGetItemUI::GetInstance()->AddMessage(1, 0, itemCode, item->item_count);
}

// Differs from RealAddItem in two ways: the count comes from the package slot and not from the
// product, and category 1 is filed as well, under INVEN_TAB_PACKS and without an alarm record.
void CTOTOShop::RealAddPackItem(int itemCode, int count) {
    const tagShopItem* item = SelectedItem();
    if (!item) return;
    CClubInfoManager* club = CClubInfoManager::sharedClubInfoManager();
    const int category = InvenCategoryOf(itemCode);
    if (category == 1) {
        if (!m_bReplyFiledItems) totoshop::MergeInto(club->inventory[INVEN_TAB_PACKS], item->item_seq, itemCode, count);
        CPopupGetItemUI::GetInstance()->AddMessage(1, 0, itemCode, count);
        return;
    }
    if (category == 2 || category == 3) {
        XBPushAndPurchaseManager::getInstance()->AddDBAlarmSetData(XBPushAndPurchaseManager::kItem, itemCode);
        CPopupGetItemUI::GetInstance()->AddMessage(1, 0, itemCode, count);
        if (!m_bReplyFiledItems) totoshop::MergeInto(club->inventory[category - 1], item->item_seq, itemCode, count);
        return;
    }
    CPopupGetItemUI::GetInstance()->AddMessage(1, 0, itemCode, count);
}

void CTOTOShop::CheckRestrictionItem() {
    const tagShopItem* item = SelectedItem();
    if (!item || static_cast<std::size_t>(m_nSelectIndex) >= m_vCardList.size()) return;
    const ShopItemRow row = ShopItemRow::ByProduct(item->item_seq);
    // A limit of 0 means no limit. Compared as unsigned, a limit of -1 turns into 4294967295,
    // which is out of reach in practice. Below the limit the selection is kept, so the same
    // product can be bought again.
    if (row.RestrictionCnt == 0 ||
        static_cast<uint32_t>(item->item_restriction_count) < static_cast<uint32_t>(row.RestrictionCnt))
        return;

    const std::size_t selected = static_cast<std::size_t>(m_nSelectIndex);
    // The places are collected before any card moves. Take cards 0 to 5 with 2 selected and 4
    // already hidden: places holds those of 2, 3 and 5, then card 3 moves to the place of 2 and
    // card 5 to the place of 3.
    std::vector<stage::Point> places;
    for (std::size_t i = selected; i < m_vCardList.size(); ++i) {
        stage::Layer* main = m_vCardList[i]->layer("MAIN_LAYER");
        if (main->isVisible()) places.push_back(main->position());
    }
    if (stage::LevelSprite* body = m_vCardList[selected]->findSprite(BodyName(m_nSelectIndex)))
        body->setTouchDisabled(true);
    // Hidden and not erased, because the indexes of the cards behind it must go on matching the
    // product vector and the "Body" names.
    m_vCardList[selected]->layer("MAIN_LAYER")->setVisible(false);
    std::size_t next = 0;
    for (std::size_t i = selected + 1; i < m_vCardList.size() && next < places.size(); ++i) {
        stage::Layer* main = m_vCardList[i]->layer("MAIN_LAYER");
        if (!main->isVisible()) continue;
        main->setPosition(places[next++]);
    }
    if (CPopupBuyItem::m_Inst) CPopupBuyItem::m_Inst->DisablePopUp(false);
    ClearSelection();
}

// ---- leaving ---------------------------------------------------------------------------------------------------

void CTOTOShop::EventBottomButtonDown(stage::TouchRecord* record) {
    if (Blocked()) return;
    stage::LevelSprite* sprite = record->levelSprite();
    sprite->setFrame(1);
    // The caption is a separate sprite named after its button, so "Back" looks for "BackText" and
    // both change frame together.
    if (stage::LevelSprite* text = m_pLoader->sprite(sprite->uniqueName() + "Text")) text->setFrame(1);
}

void CTOTOShop::EventBottomButtonUp(stage::TouchRecord* record) {
    if (Blocked()) return;
    stage::LevelSprite* sprite = record->levelSprite();
    sprite->setFrame(0);
    if (stage::LevelSprite* text = m_pLoader->sprite(sprite->uniqueName() + "Text")) text->setFrame(0);
    if (!IsTouchInside(record)) return;
    JqPlaySound(UI_SOUND_CLICK, false, SOUND_TYPE_EFFECT);
    if (sprite->uniqueName() == "Back") GoBack();
}

void CTOTOShop::GoBack() {
    JQScene::GoThroughLoading(this, JQSCENE_TOTO);
}

void CTOTOShop::keyBackClicked() {
    if (!JQScene::IsSettled()) return;
    if (OverlayShown()) return;
    // Walked from the last child to the first, so that of two open boxes the later one closes. One
    // key press closes one box, and with none open it leaves the shop.
    const auto& kids = children();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
        if (auto* box = dynamic_cast<CPopupNoticeUI*>(*it)) {
            box->DisablePopUp(false);
            return;
        }
        if (auto* popup = dynamic_cast<CPopupBuyItem*>(*it)) {
            popup->DisablePopUp(false);
            ClearSelection();
            return;
        }
    }
    GoBack();
}

void CTOTOShop::EventNoticeCloseUp(stage::TouchRecord* record) {
    if (stage::LevelSprite* sprite = record->levelSprite()) {
        sprite->setFrame(0);
        if (sprite->uniqueName() == "OK") {
            if (stage::LevelSprite* text = CPopupNoticeUI::GetInstance()->GetLHSprite("OKText")) text->setFrame(0);
        }
    }
    if (!IsTouchInside(record)) return;
    // A message over the product popup leads back to it with the selection kept. With no popup
    // behind it the selection is cleared, or the cards would stay unresponsive.
    const bool productOpen = CPopupBuyItem::m_Inst && CPopupBuyItem::m_Inst->parent();
    CPopupNoticeUI::GetInstance()->DisablePopUp(productOpen);
    if (!productOpen) ClearSelection();
    JqPlaySound(UI_SOUND_CLICK, false, SOUND_TYPE_EFFECT);
}

// ---- the purchase-arrived notice -------------------------------------------------------------------------------

void CTOTOShop::EventOpenOKPopup(float) {
    CPurchaseArrivedNotice::Show(this, &CTOTOShop::EventExistPuchaseNoticePopup);
}

void CTOTOShop::EventExistPuchaseNoticePopup(stage::TouchRecord* record) {
    CPurchaseArrivedNotice::ButtonUp(this, record);
}
