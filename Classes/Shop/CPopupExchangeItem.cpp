/*
 * Shows one contract shop product for confirmation, on a layout built once and refilled at each
 * opening. Show stores the index, count and badge, attaches or builds the popup, lays out the
 * contract costs and then fills the card as an item, a package or a player. The later steps read
 * the stored values and the built nodes, so the order matters. Nested layers carry separate
 * motions: the root pops in, the holder unfolds and the card layer bobs. DisablePopUp detaches the
 * popup and writes the shared touch lock.
 */
#include "CPopupExchangeItem.h"

#include <cstdio>
#include <vector>

#include "UiConventions.h"
#include "CClubInfoManager.h"
#include "CConnectLoadingUI.h"
#include "CGameData.h"
#include "CPlayerCard.h"
#include "CPopupNoticeUI.h"
#include "CPopupPlayerInfo.h"
#include "CYvNet.h"
#include "GameStrings.h"
#include "JqHelpers.h"
#include "JqSound.h"
#include "JqStaticInstance.h"
#include "ShopItemCard.h"
#include "ShopItemRow.h"
#include "stage/Actions.h"
#include "stage/Ease.h"
#include "stage/GlyphLabel.h"
#include "stage/LevelLoader.h"
#include "stage/LevelSprite.h"
#include "stage/TextLabel.h"
#include "stage/TouchObservers.h"
#include "tagShopItem.h"

CPopupExchangeItem* CPopupExchangeItem::m_Inst = nullptr;

namespace {

constexpr const char* kLevelFile = "Levels/Popup_ContractExchange.plhs";
constexpr const char* kSheet = "ContractShop.pshs";
constexpr const char* kFont = "fonts/DFYuanW7-GBK.ttf";
constexpr int kCountTag = 102;
constexpr int kLevelTag = 103;
constexpr int kBonusTag = 104;
constexpr int kCardHolderZ = 8;
constexpr int kPlayerCardZ = 4;
constexpr int kCostZ = 5;
constexpr int kInfoZ = 200;
constexpr int kText = 2110001;
constexpr int kPackageBody = 8;
constexpr int kPackageItem = 75;
constexpr int kMonthItem = 100000;
constexpr int kPlayerTitleFrame = 11;
constexpr float kCostY = 385;
constexpr int kDisplayOrder[] = {2, 1, 0, 3};  // high, middle, low, special
constexpr stage::Color3 kTextColor{148, 208, 255};
constexpr stage::Color3 kBonusColor{120, 238, 255};

struct GameMoneyFrame {
    int from;
    int frame;
};
// Sorted from the highest threshold down, because the first row that fits wins: a count of 450
// passes over 1000 and 500 and takes frame 39 at 300. The row with from 0 catches what is left and
// must stay last.
constexpr GameMoneyFrame kGameMoneyFrames[] = {{1000, 41}, {500, 40}, {300, 39}, {100, 38}, {0, 37}};

// Null is accepted, so onExit can call this on members that are null until the layout is built.
void Shown(stage::Node* node, bool shown) {
    if (node) node->setVisible(shown);
}

void Frame(stage::LevelSprite* sprite, int frame) {
    if (sprite) sprite->setFrame(frame);
}

// kind must be 0 to 3, because it indexes the array directly. CheckContractInfo uses the same
// number as the frame of the cost's icon.
int CostOf(const tagContShopItem& item, int kind) {
    const int32_t costs[] = {item.contract_item_count_1, item.contract_item_count_2, item.contract_item_count_3,
                             item.contract_item_count_4};
    return costs[kind];
}

}  // namespace

CPopupExchangeItem* CPopupExchangeItem::GetInstance() {
    return JqStaticInstance(m_Inst);
}

CPopupExchangeItem::CPopupExchangeItem() = default;

CPopupExchangeItem::~CPopupExchangeItem() {
    if (m_pPlayerCard) m_pPlayerCard->Destroy();
    if (m_pCardLoader) m_pCardLoader->release();
    if (m_pLoader) m_pLoader->release();
}

void CPopupExchangeItem::draw() {
    stage::Layer::draw();
}

void CPopupExchangeItem::onEnter() {
    stage::Layer::onEnter();
}

void CPopupExchangeItem::onExit() {
    for (stage::LevelSprite* line : m_pELine)
        if (line) line->stopAllActions();
    Frame(m_pOK, 0);
    Frame(m_pOKTxt, 0);
    Frame(m_pCancel, 0);
    Frame(m_pCancelTxt, 0);
    // CheckContractInfo shows the slots it fills but does not hide the others, so all four are
    // hidden here. Otherwise a product with one cost, opened after one with three, would keep two
    // old costs.
    for (int i = 0; i < kCostSlots; ++i) {
        Shown(m_pCostIcon[i], false);
        Shown(m_pCostLabel[i], false);
    }
    Shown(m_pPlayerCardLayer, false);
    stage::Layer::onExit();
}

bool CPopupExchangeItem::Blocked() {
    if (CConnectLoadingUI::m_Inst && CConnectLoadingUI::m_Inst->m_bShown) return true;
    return CPopupNoticeUI::m_Inst && CPopupNoticeUI::m_Inst->parent();
}

stage::LevelSprite* CPopupExchangeItem::GetLHSprite(const std::string& name) const {
    return m_pLoader ? m_pLoader->findSprite(name) : nullptr;
}

void CPopupExchangeItem::DisablePopUp(bool touchLock) {
    // While detached this returns before the lock is written, so the call cannot be used merely to
    // change touch_lock.
    if (!parent()) return;
    // The player information popup is opened as a child of this one, so it is closed before this
    // one is detached.
    if (CPopupPlayerInfo::m_Inst) CPopupPlayerInfo::m_Inst->DisablePopup();
    if (m_pSelectFX) {
        m_pSelectFX->setVisible(false);
        m_pSelectFX->pauseAnimation();
    }
    removeFromParent(false);
    CGameData::sharedGameData()->touch_lock = touchLock ? 1 : 0;
}

// Runs at the first opening only, which Show recognises by a null m_pLoader. The count, bonus and
// level labels are not kept in members; the refresh methods find them again by tag, so those tags
// must stay distinct among the children of m_pCardLayer.
void CPopupExchangeItem::InitPopUp(stage::Node* parent, int z) {
    if (parent) parent->addChild(this, z);
    m_pRootLayer = stage::Layer::create();
    addChild(m_pRootLayer);
    m_pLoader = stage::LevelLoader::create(kLevelFile);
    m_pLoader->addObjects(m_pRootLayer);
    m_pMainLayer = m_pLoader->layer("MAIN_LAYER");
    // The holder and the card layer are separate nodes, so ShowItemCard can scale one while the
    // bob moves the other.
    m_pCardHolder = stage::Layer::create();
    m_pCardHolder->setPositionX(0);
    m_pMainLayer->addChild(m_pCardHolder, kCardHolderZ);
    m_pCardLoader = stage::LevelLoader::createFromCache(shopcard::kCardLevel);
    m_pCardLoader->addObjects(m_pCardHolder);
    m_pCardLayer = m_pCardLoader->layer("MAIN_LAYER");

    stage::GlyphLabel* count = stage::GlyphLabel::create("", shopcard::kCountFont);
    count->setAnchorPoint({1, 0.5f});
    count->setPosition(112, 24);
    count->setScale(0.7f);
    count->setTag(kCountTag);
    m_pCardLayer->addChild(count, 5);
    stage::TextLabel* bonus = stage::TextLabel::create("", shopcard::kPriceFont, 11);
    bonus->setColor(kBonusColor);
    if (stage::LevelSprite* dia = m_pCardLoader->findSprite("BonusDia")) bonus->setPosition(dia->position());
    bonus->setVisible(false);
    bonus->setTag(kBonusTag);
    m_pCardLayer->addChild(bonus, 10);
    stage::TextLabel* level = stage::TextLabel::create("", shopcard::kPriceFont, 16);
    level->setPosition(72, 158);
    level->setTag(kLevelTag);
    m_pCardLayer->addChild(level, 20);

    m_pPlayerCardLayer = stage::Layer::create();
    m_pCardLayer->addChild(m_pPlayerCardLayer, kPlayerCardZ);
    m_pPlayerCardLayer->setVisible(false);
    // Made once with neutral values on a hidden layer; RefreshPlayerCard fills in the real player
    // through RefreshCard before showing that layer.
    m_pPlayerCard = new CPlayerCard();
    m_pPlayerCard->MakePlayerCard(m_pPlayerCardLayer, 0, 0, 0, 1, "NoName", "00", 0, {0, 0}, 0, nullptr, 0, 0.9f);
    if (stage::Layer* node = m_pPlayerCard->GetMainLayer()) {
        // The card's place and scale are written for its bottom-left corner: so scaled, it stands on the shop
        // card's body below the ribbon (a layer scales about its centre by default).
        node->setAnchorPoint({0, 0});
        node->setPosition(63, -620);
    }
    Shown(m_pPlayerCard->GetLHSprite("Shadow"), false);

    m_pClose = m_pLoader->sprite("Close");
    m_pOK = m_pLoader->sprite("OK");
    m_pOKTxt = m_pLoader->sprite("OKTxt");
    m_pCancel = m_pLoader->sprite("Cancel");
    m_pCancelTxt = m_pLoader->sprite("CancelTxt");
    m_pSelectFX = m_pCardLoader->sprite("SelectFX");
    m_pSelectFX->setAnimationLoop(true);
    m_pTextLabel = stage::TextLabel::create(GetStringData(kText), kFont, 16, {400, 50}, stage::HAlign::Center,
                                            stage::VAlign::Center);
    m_pTextLabel->setColor(kTextColor);
    m_pTextLabel->setPosition(285, 300);
    m_pMainLayer->addChild(m_pTextLabel);
    m_pELine[0] = m_pLoader->sprite("ELine0");
    m_pELine[1] = m_pLoader->sprite("ELine1");
    // Four cost slots: a product may cost all four kinds.
    for (int i = 0; i < kCostSlots; ++i) {
        stage::TextLabel* label = stage::TextLabel::create("", shopcard::kPriceFont, 20);
        // Anchored at its right edge, a cost ends at its x however many digits it has, so the icon
        // can stand at a fixed 15 to the right.
        label->setAnchorPoint({1, 0.5f});
        label->setVisible(false);
        label->setPositionY(kCostY);
        m_pMainLayer->addChild(label, kCostZ);
        m_pCostLabel[i] = label;
        stage::LevelSprite* icon = m_pLoader->newSprite("ex_contract_01_small", "CS_Contract", kSheet, m_pMainLayer);
        icon->setVisible(false);
        icon->setPositionY(kCostY);
        m_pCostIcon[i] = icon;
    }
}

void CPopupExchangeItem::Show(stage::Node* parent, int index, int id, int count, int badge, bool player,
                              const CPopupHandler& handler, bool touchLock, int z) {
    CGameData::sharedGameData()->touch_lock = touchLock ? 1 : 0;
    m_nIndex = index;
    m_nCount = count;
    m_nBadge = badge;
    // Kept only for player products: EventPlayerCardUp makes the player information from it. Item
    // and package cards disable the body's touch, so they do not need it.
    if (player) m_nCardId = id;
    if (m_pLoader) {
        // A popup that is still attached is first taken off its parent; for a detached one this
        // call returns at once.
        DisablePopUp(false);
        if (parent) parent->addChild(this, z);
    } else {
        InitPopUp(parent, z);
    }
    CheckContractInfo();
    m_pClose->setPosition(480, 617);
    for (stage::LevelSprite* button : {m_pClose, m_pOK, m_pCancel}) {
        button->onTouchBegan(this, &CPopupExchangeItem::EventButtonDown);
        if (handler.callable()) button->onTouchEnded(handler.target, handler.fn);
    }
    m_pRootLayer->stopAllActions();
    m_pRootLayer->setScale(0.5f);
    m_pRootLayer->runAction(stage::act::sequence({stage::act::scaleTo(0.1, 1.1f), stage::act::scaleTo(0.1, 1.0f)}));
    if (player)
        RefreshPlayerCard(id);
    else
        RefreshItemCard(id);
    m_pCardLayer->stopAllActions();
    // moveBy is relative, so the card goes back to its base position before a new bob. Without
    // this, an opening that cut the last bob short would start up to 10 too high, and the offsets
    // could add up.
    m_pCardLayer->setPosition(222, 435);
    stage::FiniteAction* bob = stage::act::easeInOut(stage::act::moveBy(1.5, {0, 10}), 2);
    m_pCardLayer->runAction(stage::act::repeatForever(stage::act::sequence({bob, bob->reverse()})));
    // Zero width hides the card until ShowItemCard widens it over 0.2 seconds. ShowSelectFX is
    // scheduled at 0.3, so the effect starts after the card has unfolded.
    m_pCardHolder->setScaleX(0);
    scheduleOnce(&CPopupExchangeItem::ShowItemCard, 0);
    scheduleOnce(&CPopupExchangeItem::ShowSelectFX, 0.3);
    const stage::Point starts[2] = {{700, 646}, {-150, 208}};
    const float moves[2] = {-850, 850};
    for (int i = 0; i < 2; ++i) {
        stage::LevelSprite* line = m_pELine[i];
        line->stopAllActions();
        line->setOpacity(0);
        // The fades last 0.5 + 1.0 = 1.5 seconds, as long as the move, so a line has faded out
        // when it arrives. The first runs from x 700 to 700 - 850 = -150, the second from -150 to
        // 700.
        stage::FiniteAction* sweep = stage::act::easeExponentialIn(
            stage::act::spawn({stage::act::moveBy(1.5, {moves[i], 0}),
                               stage::act::sequence({stage::act::fadeIn(0.5), stage::act::fadeOut(1.0)})}));
        // place has to come first in each round because moveBy only shifts the line from where it
        // stands. One round lasts 1.0 + 1.5 + 2.5 = 5 seconds.
        line->runAction(stage::act::repeatForever(stage::act::sequence(
            {stage::act::place(starts[i]), stage::act::delay(1.0), sweep, stage::act::delay(2.5)})));
    }
}

void CPopupExchangeItem::ShowItemCard(float) {
    m_pCardHolder->runAction(stage::act::scaleTo(0.2, 1.0f, 1.0f));
}

void CPopupExchangeItem::ShowSelectFX(float) {
    if (!m_pCardHolder->isVisible() || !m_pSelectFX) return;
    m_pSelectFX->setVisible(true);
    m_pSelectFX->restartAnimation();
}

void CPopupExchangeItem::CheckContractInfo() {
    const std::vector<tagContShopItem>& list = CYvNet::getInstance()->contract_shop_list;
    // An index outside the list, such as the initial -1, leaves the cost slots as they are; the
    // rest of the popup still opens.
    if (m_nIndex < 0 || static_cast<std::size_t>(m_nIndex) >= list.size()) return;
    const tagContShopItem& item = list[static_cast<std::size_t>(m_nIndex)];
    int n = 0;
    for (int k = 0; k < 4; ++k) n += CostOf(item, k) != 0;
    // Columns are 70 apart and centred on x 275: one cost stands at 275, two at 240 and 310, four
    // at 170, 240, 310 and 380.
    const float start = 275 - 35.0f * static_cast<float>(n - 1);
    int slot = 0;
    // The slot advances only for a non-zero cost, so no gaps appear. Costs {5, 0, 3, 0} put 3 with
    // frame 2 in slot 0, then 5 with frame 0 in slot 1.
    for (int k : kDisplayOrder) {
        const int cost = CostOf(item, k);
        if (cost == 0) continue;
        const float x = start + 70.0f * static_cast<float>(slot);
        m_pCostLabel[slot]->setString(std::to_string(cost));
        m_pCostLabel[slot]->setPositionX(x);
        m_pCostLabel[slot]->setVisible(true);
        m_pCostIcon[slot]->setPositionX(x + 15);
        m_pCostIcon[slot]->setFrame(k);
        m_pCostIcon[slot]->setVisible(true);
        ++slot;
    }
}

void CPopupExchangeItem::RefreshItemCard(int itemId) {
    stage::LevelLoader* card = m_pCardLoader;
    auto* level = m_pCardLayer->childByTag<stage::TextLabel>(kLevelTag);
    stage::LevelSprite* body = card->sprite("Body");
    // RefreshPlayerCard puts touch handlers on this same sprite; disabling its touch keeps an item
    // or package card from opening the player information.
    body->setTouchDisabled(true);
    Shown(m_pPlayerCardLayer, false);
    char text[24];
    // A package shows the one package picture, none of the item marks and its count.
    if (PackageRow::ByPackage(itemId).found) {
        ShowPackageFace();
        return;
    }
    const ShopItemRow row = ShopItemRow::ByItem(itemId);
    // The item's pictures: GP by the amount, the month item its own frame, and the badge's icon.
    ShowItemPictures(row, itemId);
    // Hidden before ShowItemMarks runs, because that method shows it again for a bonus; in the
    // other order the bonus mark would be lost.
    Shown(card->sprite("BonusDia"), false);
    Shown(card->sprite("Double"), false);
    // Rows with a MainImage above 7 get no shop bonus, so their count can be reduced only by a
    // badge percentage.
    const int shopBonus = row.MainImage <= 7 ? ShopBonusCount(itemId) : 0;
    Shown(card->sprite("Cost"), false);
    Shown(card->sprite("CostBack"), false);
    if (row.Title == -1) {
        Shown(card->sprite("Title"), false);
    } else {
        Frame(card->sprite("Title"), row.Title);
        Shown(card->sprite("Title"), true);
    }
    // A classed item shows its class marks and count; any other item its count less the bonus, the bonus beside
    // it, and its sub pictures.
    ShowItemMarks(row, shopBonus);
    // A product above the club's level is locked, with the level it needs.
    const bool locked = CClubInfoManager::sharedClubInfoManager()->Level < row.LevelLimit;
    Shown(card->sprite("Lock"), locked);
    Shown(card->sprite("Block"), locked);
    Shown(level, locked);
    if (locked) {
        std::snprintf(text, sizeof text, "Lv.%d", row.LevelLimit);
        level->setString(text);
    }
}

// The same card sprites also serve items and players, so their marks are hidden here by name.
// "Item" is shown explicitly because RefreshPlayerCard hides it.
void CPopupExchangeItem::ShowPackageFace() {
    stage::LevelLoader* card = m_pCardLoader;
    auto* count = m_pCardLayer->childByTag<stage::GlyphLabel>(kCountTag);
    auto* bonus = m_pCardLayer->childByTag<stage::TextLabel>(kBonusTag);
    auto* level = m_pCardLayer->childByTag<stage::TextLabel>(kLevelTag);
    stage::LevelSprite* body = card->sprite("Body");
    char text[24];
    Frame(body, kPackageBody);
    Frame(card->sprite("Item"), kPackageItem);
    Shown(card->sprite("Item"), true);
    for (const char* name : {"Title", "Grade", "Scout", "BonusDia", "Position", "Add", "Lock", "Block"})
        Shown(card->sprite(name), false);
    Shown(bonus, false);
    std::snprintf(text, sizeof text, "X%d", m_nCount);
    count->setString(text);
    count->setVisible(true);
    Shown(level, false);
}

void CPopupExchangeItem::ShowItemPictures(const ShopItemRow& row, int itemId) {
    stage::LevelLoader* card = m_pCardLoader;
    stage::LevelSprite* body = card->sprite("Body");
    Frame(body, itemId == shopcard::kGameMoneyProduct ? 0 : row.CardImage);
    stage::LevelSprite* item = card->sprite("Item");
    item->setVisible(true);
    if (itemId == shopcard::kGameMoneyProduct) {
        for (const GameMoneyFrame& f : kGameMoneyFrames) {
            // The test for from 0 lets the last row match even a negative count, so a frame is set
            // in every case.
            if (m_nCount >= f.from || f.from == 0) {
                item->setFrame(f.frame);
                break;
            }
        }
    } else {
        item->setFrame(itemId == kMonthItem ? 1 : row.MainImage);
    }
    stage::LevelSprite* icon = card->sprite("Icon");
    // -1 means no badge. Any other value is used directly as the icon's frame, and ShowItemMarks
    // passes the same number to PercentOf.
    Shown(icon, m_nBadge != -1);
    if (m_nBadge != -1) Frame(icon, m_nBadge);
}

// The shop bonus and, with a badge, its percentage of the count make the bonus shown.
void CPopupExchangeItem::ShowItemMarks(const ShopItemRow& row, int shopBonus) {
    stage::LevelLoader* card = m_pCardLoader;
    auto* count = m_pCardLayer->childByTag<stage::GlyphLabel>(kCountTag);
    auto* bonus = m_pCardLayer->childByTag<stage::TextLabel>(kBonusTag);
    char text[24];
    // The class marks need both conditions: a classed row whose ShowCount is not 0 takes the bonus
    // branch below.
    if (row.ShowCount == 0 && row.Class != -1) {
        const shopcard::ClassMarks marks = shopcard::PopupClassMarks(row.Class);
        Shown(card->sprite("Grade"), marks.gradeShown);
        if (marks.gradeShown) Frame(card->sprite("Grade"), marks.gradeFrame);
        Frame(card->sprite("Scout"), marks.scoutFrame);
        Shown(card->sprite("Scout"), true);
        std::snprintf(text, sizeof text, "X%d", m_nCount);
        count->setString(text);
        count->setVisible(true);
        Shown(card->sprite("Position"), false);
        Shown(card->sprite("Add"), false);
        Shown(bonus, false);
    } else {
        Shown(card->sprite("Grade"), false);
        Shown(card->sprite("Scout"), false);
        const int percent = shopcard::PercentOf(m_nBadge);
        if (percent > 0) {
            Shown(card->sprite("BonusDia"), true);
            // m_nCount already includes the percentage, so the base is worked out first and the
            // bonus taken from it. With a count of 120 and 20 percent, the base is 12000 / 120 =
            // 100 and d is 100 * 20 / 100 = 20. Both divisions round down: a count of 110 gives a
            // base of 91 and d = 18.
            const int d = (m_nCount * 100 / (100 + percent)) * percent / 100;
            bonus->setVisible(false);
            if (shopBonus != 0 || d != 0) {
                shopBonus += d;
                std::snprintf(text, sizeof text, "+%d", shopBonus);
                bonus->setString(text);
                bonus->setVisible(true);
            }
        } else if (shopBonus != 0) {
            Shown(card->sprite("BonusDia"), true);
            std::snprintf(text, sizeof text, "+%d", shopBonus);
            bonus->setString(text);
            bonus->setVisible(true);
        } else {
            bonus->setVisible(false);
        }
        // shopBonus now includes d, so the two numbers on the card add up to m_nCount: 120 at 20
        // percent without a shop bonus reads "X100" and "+20".
        std::snprintf(text, sizeof text, "X%d", m_nCount - shopBonus);
        count->setString(text);
        count->setVisible(true);
        const bool sub = row.SubImage1 != -1;
        Shown(card->sprite("Position"), sub);
        Shown(card->sprite("Add"), sub);
        if (sub) {
            Frame(card->sprite("Position"), row.SubImage1);
            Frame(card->sprite("Add"), row.SubImage2);
        }
    }
}

void CPopupExchangeItem::RefreshPlayerCard(int cardId) {
    stage::LevelLoader* card = m_pCardLoader;
    const ShopItemRow row = ShopItemRow::ByItem(cardId);
    const tagPlayerInfo player =
        CClubInfoManager::sharedClubInfoManager()->MakePlayerInfo(std::to_string(cardId).c_str(), 0);
    stage::LevelSprite* body = card->sprite("Body");
    Frame(body, player.player_card_class + 2);
    body->onTouchBegan(this, &CPopupExchangeItem::EventPlayerCardDown);
    body->onTouchEnded(this, &CPopupExchangeItem::EventPlayerCardUp);
    // RefreshItemCard disables this touch, so it must be enabled again in case the last product
    // was an item or a package.
    body->setTouchDisabled(false);
    for (const char* name : {"Item", "BonusDia", "Cost", "CostBack", "Grade", "Scout", "Position", "Add", "Double"})
        Shown(card->sprite(name), false);
    Shown(m_pCardLayer->childByTag(kBonusTag), false);
    stage::LevelSprite* icon = card->sprite("Icon");
    Shown(icon, m_nBadge != -1);
    if (m_nBadge != -1) Frame(icon, m_nBadge);
    Frame(card->sprite("Title"), kPlayerTitleFrame);
    Shown(card->sprite("Title"), true);
    char text[24];
    std::snprintf(text, sizeof text, "X%d", m_nCount);
    auto* count = m_pCardLayer->childByTag<stage::GlyphLabel>(kCountTag);
    count->setString(text);
    count->setVisible(true);
    auto* level = m_pCardLayer->childByTag<stage::TextLabel>(kLevelTag);
    const bool locked = CClubInfoManager::sharedClubInfoManager()->Level < row.LevelLimit;
    Shown(card->sprite("Lock"), locked);
    Shown(card->sprite("Block"), locked);
    Shown(level, locked);
    if (locked) {
        std::snprintf(text, sizeof text, "Lv.%d", row.LevelLimit);
        level->setString(text);
    }
    char power[16];
    std::snprintf(power, sizeof power, "%d", player.GetPowerCmp(false));
    // An empty face_image is passed as null instead of an empty string. The power is formatted
    // beforehand because RefreshCard gets it as text.
    m_pPlayerCard->RefreshCard(player.player_position, player.player_card_class, player.player_condition,
                               player.player_potenial, player.Tran_CN, power, player.player_re_level,
                               player.CardCategory, player.face_image[0] ? player.face_image : nullptr, 0, 0.9f);
    Shown(m_pPlayerCardLayer, true);
}

// Changes only the pressed look; the opener's handler gets the release. OK and Cancel have
// separate text sprites that must change frame with them, and onExit sets all four back to 0.
void CPopupExchangeItem::EventButtonDown(stage::TouchRecord* record) {
    if (Blocked()) return;
    stage::LevelSprite* sprite = record->levelSprite();
    if (!sprite) return;
    sprite->setFrame(1);
    if (sprite == m_pOK) Frame(m_pOKTxt, 1);
    if (sprite == m_pCancel) Frame(m_pCancelTxt, 1);
}

// Pressing the card changes nothing; the player information opens on release.
void CPopupExchangeItem::EventPlayerCardDown(stage::TouchRecord*) {}

void CPopupExchangeItem::EventPlayerCardUp(stage::TouchRecord* record) {
    // A release outside the card counts as a cancelled click.
    if (Blocked() || !IsTouchInside(record)) return;
    // The player is made again from m_nCardId, because RefreshPlayerCard holds its copy only in a
    // local variable.
    const tagPlayerInfo player =
        CClubInfoManager::sharedClubInfoManager()->MakePlayerInfo(std::to_string(m_nCardId).c_str(), 0);
    CPopupPlayerInfo* info = CPopupPlayerInfo::GetInstance();
    info->InitPopup(this, false, true, kInfoZ);
    info->SetPopupInfo(player);
    JqPlaySound(UI_SOUND_CLICK, false, SOUND_TYPE_EFFECT);
}
