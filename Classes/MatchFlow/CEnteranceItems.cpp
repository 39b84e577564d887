// The item side of the match entrance: four position-item slots (one per line of the own line-up) with the item
// panel of four cards each, and the GP boost box. A held item is used, any other is bought at match start; the
// screen only records the choice in the own club (purchase block, equipped codes, boost flag) and in the own match
// copy, keeps the diamonds and GP it has promised, and refuses a choice the club cannot pay for.
#include <cstdio>
#include <string>

#include "UiConventions.h"
#include "CClubInfoManager.h"
#include "CEnterance.h"
#include "CGameData.h"
#include "CPopupNoticeTopUI.h"
#include "CTopUI.h"
#include "GameStrings.h"
#include "JQSceneState.h"
#include "JqHelpers.h"
#include "JqSound.h"
#include "ModelTypes.h"
#include "UIKitHelpers.h"
#include "stage/Actions.h"
#include "stage/Ease.h"
#include "stage/LevelLoader.h"
#include "stage/LevelSprite.h"
#include "stage/ScrollPane.h"
#include "stage/TextLabel.h"

namespace {

constexpr const char* kGameDb = "GameData.sqlite";
constexpr const char* kShopTable = "ShopItem";
constexpr const char* kScreenSheet = "Enterance.pshs";
constexpr const char* kCardSheet = "ItemCard.pshs";
constexpr const char* kIconSheet = "ItemIcon.pshs";
constexpr const char* kCardLevel = "Levels/ItemCard.plhs";
constexpr const char* kNumberFont = "fonts/arialbd.ttf";
constexpr int kMoneyDia = 0;
constexpr int kMoneyGP = 1;
// For a position item kFlagBuy goes with the shop product and kFlagHeld with the item code, so the
// number in the purchase block cannot be read without its flag; 0 marks an empty choice.
constexpr int kFlagBuy = 1;
constexpr int kFlagHeld = 2;
constexpr int kPositionList = 1;  // inventory list of the position items
constexpr int kCardLayerTag = 502;
constexpr int kCardPriceTag = 503;
constexpr float kSlotArrowY = 308;
constexpr float kBoostPlateY = 105;
// InitItemCard and CloseItemPanel park the hidden card scroller at this x; OpenItemPanel brings it
// back to x 45.
constexpr float kParkedX = 20000;
// The endless bob of a slot arrow is found and stopped by this tag. Without the stop, a second
// press would start another bob on top of the running one.
constexpr int kArrowBobTag = 0x7A01;
constexpr stage::Color3 kLinePowerColour{15, 46, 0};
constexpr stage::Color3 kLinePowerChosen{255, 255, 255};

// Card k of slot s: item code and shop product. Slot s serves line s (goalkeeper, defenders, midfielders,
// forwards); the thousands digit of a code is the equip effect (5, 3, 2, 1 for cards 0 to 3).
constexpr int kSlotItems[4][4] = {
    {405000, 403000, 402000, 401000},
    {405030, 403030, 402030, 401030},
    {405020, 403020, 402020, 401020},
    {405010, 403010, 402010, 401010},
};
// Indexed like the item table, so an entry in one must change together with its partner in the
// other: slot 1, card 2 is item 402030 sold as product 400080.
constexpr int kSlotProducts[4][4] = {
    {400170, 400090, 400050, 400010},
    {400200, 400120, 400080, 400040},
    {400190, 400110, 400070, 400030},
    {400180, 400100, 400060, 400020},
};

// Where the slot widgets rise while the slot's panel is open (closed: 3, the price label 4).
struct tagSlotDepth {
    int box, marks, icon, plate, price;
};
// 65 to 70 lie above the panel (61), its arrow (62) and the card scroller (63), so the open slot
// is drawn over all three; the closed values put it back level with the other slots.
constexpr tagSlotDepth kOpenDepth{65, 66, 67, 69, 70};
constexpr tagSlotDepth kClosedDepth{3, 3, 3, 3, 4};

CGameData* Data() {
    return CGameData::sharedGameData();
}

CClubInfoManager* Club() {
    return CClubInfoManager::sharedClubInfoManager();
}

// The equipped code of a line.
int32_t& ItemOf(tagTeamInfo& team, int line) {
    // The result is a reference, so callers both compare and assign through it. They store -1 for
    // a line without an item.
    switch (line) {
        case POS_GK:
            return team.gk_item_seq;
        case POS_DF:
            return team.df_item_seq;
        case POS_MF:
            return team.mf_item_seq;
        // Forwards land here, and so does any number that is no other line. Nothing is refused, so
        // callers must keep the line within 0 to 3.
        default:
            return team.fw_item_seq;
    }
}

// Searches by one column; the callers here pass ProductID, because an ItemID may be shared by
// several products.
stage::Dict* ShopRow(const char* column, int value) {
    return uikit::FirstRow(kGameDb, kShopTable, column, uikit::Decimal(value));
}

// The shop row of a card: its item code, and its product (another product may carry the same item code).
stage::Dict* CardRow(int itemCode, int productId) {
    stage::Dict* where = stage::Dict::create();
    where->setString("ItemID", uikit::Decimal(itemCode));
    where->setString("ProductID", uikit::Decimal(productId));
    stage::Array* rows = ZKSQLiteHelper::selectQuery(kGameDb, kShopTable, where, "rowid", true);
    if (!rows || rows->empty()) return nullptr;
    stage::Dict* row = rows->at<stage::Dict>(0);
    // A row carrying query_result counts as no match, so callers get null just as they do for an
    // empty result.
    if (!row || row->has("query_result")) return nullptr;
    return row;
}

// A null row or an absent column reads as 0, which means diamonds when used as a currency and the
// first frame when used as a picture.
int RowInt(stage::Dict* row, const char* column) {
    return row && row->has(column) ? row->getInt(column) : 0;
}

std::string CountText(int count) {
    return uikit::Decimal(count) + GetStringData(CEnterance::kCountSuffixText);
}

// Recovers the slot or card number from the unique name given at building: "ItemBox2" with the
// prefix "ItemBox" gives 2. A different head, or a name with nothing after the prefix, gives -1. A
// tail without digits would read as 0, so names under these prefixes must end in a number.
int NameIndex(const stage::LevelSprite* sprite, const char* prefix) {
    const std::string& name = sprite->name();
    const std::string head(prefix);
    if (name.size() <= head.size() || name.compare(0, head.size(), head) != 0) return -1;
    return std::atoi(name.c_str() + head.size());
}

// A node that is null or has no parent is skipped, since the drawing order can only be changed
// through the parent.
void SetDepth(stage::Node* node, int z) {
    if (node && node->parent()) node->parent()->reorderChild(node, z);
}

stage::LevelSprite* NewSprite(stage::LevelLoader* loader, const char* name, const char* sheetName, const char* file,
                              const char* anim, stage::Node* parent, int z, stage::Point at) {
    stage::LevelSprite* sprite = loader->newSprite(name, sheetName, file, nullptr);
    // Null is passed for the card plates, which keep one picture. The other sprites need the
    // animation, because their state is shown later by choosing one of its frames.
    if (anim) sprite->prepareAnimation(anim, file);
    sprite->setPosition(at);
    parent->addChild(sprite, z);
    return sprite;
}

}  // namespace

int CEnterance::SlotItemCode(int slot, int card) {
    // Outside 0 to 3 the answer is 0 instead of a read past the table; slot 2, card 1 gives
    // 403020.
    if (slot < 0 || slot > 3 || card < 0 || card > 3) return 0;
    return kSlotItems[slot][card];
}

int CEnterance::SlotProductID(int slot, int card) {
    if (slot < 0 || slot > 3 || card < 0 || card > 3) return 0;
    return kSlotProducts[slot][card];
}

// Money ------------------------------------------------------------------------------------------------------------

int CEnterance::Holds(int money) const {
    // This is the whole balance, not what is still free: the callers subtract the promised sum
    // themselves.
    if (money == kMoneyDia) return m_pUserInfo->Dia;
    if (money == kMoneyGP) return m_pUserInfo->game_point;
    return 0;  // a currency the screen does not pay with
}

int& CEnterance::Spend(int money) {
    // Whatever is not diamonds is counted as GP here, while Holds gives 0 for an unknown currency,
    // so a card priced in one is refused before it can reach the GP sum.
    return money == kMoneyDia ? m_nSpendDia : m_nSpendGP;
}

int CEnterance::HeldCount(int list, int index) const {
    const std::vector<tagInvenItem>& items = Club()->inventory[list];
    // RestoreSlots stores -1 for an item that is not held, and that mark ends here as a count of
    // 0.
    if (index < 0 || index >= static_cast<int>(items.size())) return 0;
    return items[static_cast<std::size_t>(index)].item_count;
}

// Shows the toast and changes nothing else. Callers must return right after it, before any
// promised sum or equipped code is touched.
void CEnterance::RefuseForMoney(int money) {
    CPopupNoticeTopUI::GetInstance()->ShowPopup(this, money == kMoneyDia ? kNoDiamondsText : kNoGPText, nullptr,
                                                UI_Z_TOAST, kToastSeconds);
}

// Building ---------------------------------------------------------------------------------------------------------

void CEnterance::InitItemGUI() {
    for (int slot = 0; slot < 4; ++slot)
        for (int card = 0; card < 4; ++card) {
            m_nItemCode[slot][card] = kSlotItems[slot][card];
            m_nProductID[slot][card] = kSlotProducts[slot][card];
            // Prices stay 0 until they are needed: RestoreSlots reads one for a kept purchase,
            // ResetItemCard reads those of the unheld cards when a panel opens.
            m_nItemPrice[slot][card] = 0;
            m_nItemMoney[slot][card] = kMoneyDia;
        }
    // Both sums must start from zero before RestoreSlots runs, because it adds the price of every
    // purchase it keeps; a leftover would be counted twice.
    m_nSpendDia = m_nSpendGP = 0;
    m_nBoostPrice = 0;

    stage::Node* main = m_pMainLayer;
    for (int i = 0; i < 4; ++i) {
        // The slots stand 120 apart, at x 106, 226, 346 and 466.
        const float x = 106 + 120.0f * i;
        stage::LevelSprite* box =
            NewSprite(m_pLoader, "ge_itembox", "GE_Back2", kScreenSheet, "GE_ItemBox", main, 3, stage::Point(x, 317));
        // The four boxes share one picture and one pair of handlers; the number in this name is
        // how a handler learns which slot was touched.
        box->setUniqueName("ItemBox" + std::to_string(i));
        box->onTouchBegan(this, &CEnterance::EventItemSlotDown);
        box->onTouchEnded(this, &CEnterance::EventItemSlotUp);
        m_pSlotBox[i] = box;
        m_pSlotText[i] = NewSprite(m_pLoader, "ge_itembox_txt", "GE_Back2", kScreenSheet, "GE_SlotText", main, 3,
                                   stage::Point(x, 340));
        m_pSlotCircle[i] = NewSprite(m_pLoader, "ge_itembox_circle", "GE_Back2", kScreenSheet, "GE_ItemSlotImg0", main,
                                     3, stage::Point(x, 295));
        m_pSlotArrow[i] = NewSprite(m_pLoader, "ge_itembox_arrow", "GE_Back2", kScreenSheet, "GE_ItemSlotImg1", main, 3,
                                    stage::Point(x, kSlotArrowY));
        // The picture named here is a placeholder. The icon stays hidden until a choice gives it
        // the frame of the chosen item.
        m_pSlotItemIcon[i] = NewSprite(m_pLoader, "sh_itemcard_ball001_blue", "Icon_Image0", kIconSheet, "ICON_Item",
                                       main, 3, stage::Point(x, 327));
        m_pSlotItemIcon[i]->setScale(0.9f);
        m_pSlotItemIcon[i]->setVisible(false);
        // This caption already belongs to the level, so it is only moved to the depth of the
        // widgets created around it.
        m_pPosiText[i] = m_pLoader->sprite("PosiText" + std::to_string(i));
        SetDepth(m_pPosiText[i], 3);
        m_pSlotCardBack[i] =
            NewSprite(m_pLoader, "sh_itemcard_back2", "IC_Image0", kCardSheet, nullptr, main, 3, stage::Point(x, 283));
        m_pSlotCardBack[i]->setScale(0.8f);
        m_pSlotCardBack[i]->setVisible(false);
        m_pSlotCurrency[i] = NewSprite(m_pLoader, "common_goldenball", "IC_Image0", kCardSheet, "IC_CType", main, 3,
                                       stage::Point(x - 36, 283));
        m_pSlotCurrency[i]->setVisible(false);
        // -1 marks an empty slot with nothing to pay. RestoreSlots, which runs after the loop,
        // overwrites it where a choice is kept.
        m_nChosenCard[i] = -1;
        m_nSlotMoney[i] = -1;
    }

    InitBoostBox();

    m_pItemPanel = m_pLoader->sprite("ItemPanel");
    SetDepth(m_pItemPanel, 61);
    m_pItemPanel->onTouchBegan(this, &CEnterance::EventEquipDown);
    m_pItemPanel->onTouchEnded(this, &CEnterance::EventEquipUp);
    m_pItemPanel->setVisible(false);
    m_pItemPanel->setPositionY(-2000);
    m_pPanelArrow = m_pLoader->sprite("PanelArrow");
    SetDepth(m_pPanelArrow, 62);
    m_pPanelArrow->setPositionX(m_pItemPanel->position().x);
    m_pPanelArrow->setVisible(false);
    InitItemCard();
    // Comes last because it draws on the slot widgets made above. The price and line-power labels
    // are not made in this method, so they, the club records and the purchase block must exist
    // before it is called.
    RestoreSlots();
}

void CEnterance::InitBoostBox() {
    m_pBoostBox = m_pLoader->sprite("BoostBox");
    m_pBoostBox->onTouchBegan(this, &CEnterance::EventBoostBoxDown);
    m_pBoostBox->onTouchEnded(this, &CEnterance::EventBoostBoxUp);
    m_pBooster = m_pLoader->sprite("Booster");
    m_pBoostMsg = m_pLoader->sprite("BoostMSG0");
    m_pBoostCardBack = NewSprite(m_pLoader, "sh_itemcard_back2", "IC_Image0", kCardSheet, nullptr, m_pMainLayer, 3,
                                 stage::Point(467, kBoostPlateY));
    m_pBoostCardBack->setScale(0.8f);
    m_pBoostCardBack->setVisible(false);
    m_pBoostCurrency = NewSprite(m_pLoader, "common_goldenball", "IC_Image0", kCardSheet, "IC_CType", m_pMainLayer, 3,
                                 stage::Point(431, kBoostPlateY));
    m_pBoostCurrency->setVisible(false);

    tagTeamInfo& own = *m_pMyEquip;
    m_nBoostInvenIdx = -1;
    m_bOwnBoostItem = false;
    const std::vector<tagInvenItem>& others = Club()->inventory[INVEN_TAB_OTHER];
    for (std::size_t i = 0; i < others.size(); ++i)
        if (others[i].item_seq == kBoostItem && others[i].item_count > 0) {
            // The first stack with something left is enough. Entries with a count of 0 are passed
            // over, so a used-up stack does not count as owning the item.
            m_nBoostInvenIdx = static_cast<int>(i);
            break;
        }
    if (m_nBoostInvenIdx >= 0) {
        m_bOwnBoostItem = true;
        m_pBoostPriceLabel->setString(CountText(HeldCount(INVEN_TAB_OTHER, m_nBoostInvenIdx)));
        // The own club's flag carries the earlier choice over; the pictures and the purchase block
        // are set again from it.
        if (own.gp_boost) {
            uikit::SetFrameIfValid(m_pBooster, 1);
            uikit::SetFrameIfValid(m_pBoostMsg, 1);
            m_pBuyItem->m_nBuyGPBoost = kBoostItem;
            m_pBuyItem->m_nBuyGPFlag = kFlagHeld;
        } else {
            m_pBuyItem->m_nBuyGPBoost = 0;
            m_pBuyItem->m_nBuyGPFlag = 0;
        }
    } else {
        // With none in the inventory the boost is offered from the shop. The same number serves as
        // the product here and as the item code in the search above.
        stage::Dict* row = ShopRow("ProductID", kBoostItem);
        m_nBoostMoney = RowInt(row, "Money");
        m_nBoostPrice = RowInt(row, "Price");
        // The currency number doubles as the frame of the currency icon: 0 shows diamonds, 1 shows
        // GP.
        uikit::SetFrameClamped(m_pBoostCurrency, m_nBoostMoney);
        m_pBoostCurrency->setVisible(true);
        m_pBoostPriceLabel->setString(CommaString(m_nBoostPrice));
        m_pBuyItem->m_nBuyGPBoost = 0;
        m_pBuyItem->m_nBuyGPFlag = 0;
        // Without the item the boost starts off; a boost bought before a visit to the squad view is not kept either.
        own.gp_boost = 0;
        m_pMatchEquip->gp_boost = 0;
    }

    if (Club()->match_mode == MATCH_LEGEND_LEAGUE) {
        m_pBoostBox->setVisible(false);
        // The touch is switched off along with the picture, so the boost cannot be toggled in this
        // mode.
        m_pBoostBox->setTouchDisabled(true);
        for (stage::Node* node :
             {static_cast<stage::Node*>(m_pBooster), static_cast<stage::Node*>(m_pBoostMsg),
              static_cast<stage::Node*>(m_pLoader->sprite("BoostMSG1")), static_cast<stage::Node*>(m_pBoostCardBack),
              static_cast<stage::Node*>(m_pBoostCurrency)})
            node->setVisible(false);
    }
}

void CEnterance::InitItemCard() {
    stage::Layer* holder = stage::Layer::create();
    holder->setContentSize(stage::Size(480, 240));
    for (int i = 0; i < 4; ++i) {
        // Every card gets its own loader, because the sprites are looked up by names such as
        // "Used" and "Cost" that repeat on all four cards.
        stage::LevelLoader* loader = stage::LevelLoader::createFromCache(kCardLevel);
        loader->addObjects(holder);
        stage::Layer* card = loader->layer("MAIN_LAYER");
        // The cards start at x 0, 118, 236 and 354 of the 480-wide holder.
        card->setPosition(stage::Point(118.0f * i, 21));
        card->setTag(kCardLayerTag);
        stage::LevelSprite* block = loader->sprite("Block");
        block->onTouchBegan(this, &CEnterance::EventEquipDown);
        block->onTouchEnded(this, &CEnterance::EventEquipUp);
        // EventEquipUp reads the card number back from this name.
        block->setUniqueName("Button" + std::to_string(i));
        uikit::SetFrameIfValid(loader->sprite("Body"), 0);
        uikit::SetFrameIfValid(loader->sprite("Item"), 0);
        loader->sprite("Cost")->setVisible(false);
        loader->sprite("Grade")->setVisible(false);
        for (const char* name : {"Position", "Add"}) {
            stage::LevelSprite* mark = loader->sprite(name);
            uikit::SetFrameIfValid(mark, 0);
            mark->setVisible(true);
        }
        loader->sprite("Used")->setVisible(false);
        stage::TextLabel* price = stage::TextLabel::create("", kNumberFont, 16);
        price->setPosition(stage::Point(64, 24));
        // The label is not part of the card's level, so ResetItemCard finds it by this tag and not
        // through the loader.
        price->setTag(kCardPriceTag);
        card->addChild(price, 20);
        // Kept in card order: index k must reach card k, as the panel code uses the chosen card's
        // number as the index.
        m_vItemCardLoader.push_back(loader);
    }
    m_pItemScroll = stage::ScrollPane::create(stage::Size(480, 230), holder);
    m_pItemScroll->setDirection(stage::ScrollDirection::Horizontal);
    m_pItemScroll->setContentSize(holder->contentSize());
    m_pItemScroll->setContentOffset(stage::Point(0, 0));
    // The pane itself takes no touches and so does not scroll; taps are handled by the blocks on
    // the cards.
    m_pItemScroll->setTouchEnabled(false);
    m_pItemScroll->setPosition(stage::Point(kParkedX, 368));
    m_pItemScroll->setVisible(false);
    m_pMainLayer->addChild(m_pItemScroll, 63);
}

// Restoring the slots at stage entry -------------------------------------------------------------------------------

void CEnterance::RestoreSlots() {
    // The squad view is the one place from which a choice that still has to be bought is taken
    // over.
    const bool fromSquad = Data()->prev_scene == JQSCENE_ENTERANCE_SQUARD;
    const std::vector<tagInvenItem>& held = Club()->inventory[kPositionList];
    // Runs from the forwards back to the goalkeeper, which decides who is served first when the
    // balance no longer covers every kept purchase.
    for (int s = 3; s >= 0; --s) {
        m_vSlotInvenIdx[s].clear();
        for (int k = 0; k < 4; ++k) {
            const int code = m_nItemCode[s][k];
            stage::Dict* row = CardRow(code, m_nProductID[s][k]);
            m_nItemMoney[s][k] = RowInt(row, "Money");
            int index = -1;
            for (std::size_t i = 0; i < held.size(); ++i)
                if (held[i].item_seq == code && held[i].item_count > 0) {
                    index = static_cast<int>(i);
                    break;
                }
            // One entry goes in for every card, held or not, so the list can be indexed by card
            // number. The entries are positions in the inventory list and lose their meaning if
            // that list is reordered or rebuilt.
            m_vSlotInvenIdx[s].push_back(index);
            // Either record may name the card: a held item stands in both, while one still to be
            // bought stands in the match copy alone.
            if (code != ItemOf(*m_pMyEquip, s) && code != ItemOf(*m_pMatchEquip, s)) continue;
            // An item that is held needs no money, so it is kept from whichever scene the player
            // comes, and both records are brought to the same code.
            if (index >= 0) {
                ItemOf(*m_pMyEquip, s) = code;
                ItemOf(*m_pMatchEquip, s) = code;
                m_pBuyItem->m_nBuyPositItem[s] = code;
                m_pBuyItem->m_nBuyPositFlag[s] = kFlagHeld;
                ShowChosenOnSlot(s, k, true);
                continue;
            }
            // Reached when the item is not held. A match copy with -1 means the own club names an
            // item that has run out, so there is no purchase to carry over; otherwise the purchase
            // lives on only after the squad view.
            if (ItemOf(*m_pMatchEquip, s) == -1 || !fromSquad) {
                ClearSlot(s);
                continue;
            }
            stage::Dict* product = ShopRow("ProductID", m_nProductID[s][k]);
            const int money = RowInt(product, "Money");
            const int price = RowInt(product, "Price");
            // Stored now because no panel has been opened yet, while ShowChosenOnSlot and a later
            // removal take the price from this table.
            m_nItemPrice[s][k] = price;
            m_nItemMoney[s][k] = money;
            // The promises restored so far count against the balance. With 100 held and 70
            // promised, a price of 30 is kept and a price of 40 empties the slot.
            if (Spend(money) + price > Holds(money)) {
                ClearSlot(s);
                continue;
            }
            // The own club carries -1 until the item is really held; the match copy keeps the
            // code, so the item still counts in the line power.
            ItemOf(*m_pMyEquip, s) = -1;
            m_pBuyItem->m_nBuyPositItem[s] = m_nProductID[s][k];
            m_pBuyItem->m_nBuyPositFlag[s] = kFlagBuy;
            Spend(money) += price;
            m_nSlotMoney[s] = money;
            ShowChosenOnSlot(s, k, false);
        }
    }
}

// Empties the records alone. Promised money and widgets are the caller's part: RemoveChosenCard
// takes the price back itself, and RestoreSlots calls this before the card's price was added.
void CEnterance::ClearSlot(int slot) {
    ItemOf(*m_pMyEquip, slot) = -1;
    ItemOf(*m_pMatchEquip, slot) = -1;
    m_pBuyItem->m_nBuyPositItem[slot] = 0;
    m_pBuyItem->m_nBuyPositFlag[slot] = 0;
}

// Draws a restored choice and leaves records and sums alone. It takes the icon from the shop row,
// unlike ChooseCard, because the panel's cards still show their first frame until a panel has been
// opened.
void CEnterance::ShowChosenOnSlot(int slot, int card, bool held) {
    stage::Dict* row = CardRow(m_nItemCode[slot][card], m_nProductID[slot][card]);
    m_pSlotCardBack[slot]->setVisible(true);
    uikit::SetFrameClamped(m_pSlotItemIcon[slot], RowInt(row, "MainImage"));
    m_pSlotItemIcon[slot]->setVisible(true);
    m_pSlotCircle[slot]->setVisible(false);
    m_pSlotArrow[slot]->setVisible(false);
    m_pSlotText[slot]->setVisible(false);
    m_pLinePowerLabel[slot]->setColor(kLinePowerChosen);
    m_nChosenCard[slot] = card;
    if (held) {
        m_pSlotCurrency[slot]->setVisible(false);
        // A held item shows how many are left in place of a price, and the currency icon goes away
        // with it.
        m_pSlotPriceLabel[slot]->setString(CountText(HeldCount(kPositionList, m_vSlotInvenIdx[slot][card])));
        m_nSlotMoney[slot] = -1;
    } else {
        // Price and currency come from the tables, so the caller must have filled both for this
        // card before an unheld item is shown.
        uikit::SetFrameClamped(m_pSlotCurrency[slot], m_nItemMoney[slot][card]);
        m_pSlotCurrency[slot]->setVisible(true);
        m_pSlotPriceLabel[slot]->setString(CommaString(m_nItemPrice[slot][card]));
    }
    m_pSlotPriceLabel[slot]->setVisible(true);
}

// The panel --------------------------------------------------------------------------------------------------------

void CEnterance::ResetItemCard(int slot) {
    if (slot < 0 || slot > 3) return;
    // The same four cards serve every slot, so the mark left by the slot shown before has to go
    // first.
    for (stage::LevelLoader* loader : m_vItemCardLoader) loader->sprite("Used")->setVisible(false);
    for (int j = 0; j < 4 && j < static_cast<int>(m_vItemCardLoader.size()); ++j) {
        stage::LevelLoader* loader = m_vItemCardLoader[static_cast<std::size_t>(j)];
        stage::Dict* row = CardRow(m_nItemCode[slot][j], m_nProductID[slot][j]);
        uikit::SetFrameClamped(loader->sprite("Body"), RowInt(row, "CardImage"));
        uikit::SetFrameClamped(loader->sprite("Item"), RowInt(row, "MainImage"));
        uikit::SetFrameClamped(loader->sprite("Position"), RowInt(row, "SubImage1"));
        uikit::SetFrameClamped(loader->sprite("Add"), RowInt(row, "SubImage2"));
        stage::LevelSprite* cost = loader->sprite("Cost");
        auto* price = dynamic_cast<stage::TextLabel*>(loader->layer("MAIN_LAYER")->childByTag(kCardPriceTag));
        // A list shorter than the card number is read as not held, so the method also works before
        // the slots were restored.
        const int index = m_vSlotInvenIdx[slot].size() > static_cast<std::size_t>(j)
                              ? m_vSlotInvenIdx[slot][static_cast<std::size_t>(j)]
                              : -1;
        const int count = HeldCount(kPositionList, index);
        if (index >= 0 && count > 0) {
            cost->setVisible(false);
            if (price) price->setString(CountText(count));
        } else {
            // ChooseCard checks and books with the values stored here, so an unheld card must pass
            // through this branch before it can be tapped.
            m_nItemMoney[slot][j] = RowInt(row, "Money");
            uikit::SetFrameClamped(cost, m_nItemMoney[slot][j]);
            cost->setVisible(true);
            m_nItemPrice[slot][j] = RowInt(row, "Price");
            if (price) price->setString(CommaString(m_nItemPrice[slot][j]));
        }
        if (j == m_nChosenCard[slot]) loader->sprite("Used")->setVisible(true);
    }
}

void CEnterance::StopSlotArrow(int slot) {
    stage::LevelSprite* arrow = m_pSlotArrow[slot];
    arrow->stopActionByTag(kArrowBobTag);
    // A bob stopped halfway leaves the arrow up to 8 above its place, so the height is set back by
    // hand.
    arrow->setPositionY(kSlotArrowY);
    uikit::SetFrameIfValid(arrow, 0);
}

void CEnterance::BobSlotArrow(int slot) {
    using namespace stage::act;
    stage::LevelSprite* arrow = m_pSlotArrow[slot];
    arrow->stopActionByTag(kArrowBobTag);
    // The moves are relative, so a bob restarted from a half-risen arrow would swing around the
    // wrong height. It rises 8 in half a second, sinks back in the next, and repeats until stopped
    // by its tag.
    arrow->setPositionY(kSlotArrowY);
    stage::Action* bob = repeatForever(
        sequence({easeInOut(moveBy(0.5, stage::Point(0, 8)), 2), easeInOut(moveBy(0.5, stage::Point(0, -8)), 2)}));
    bob->setTag(kArrowBobTag);
    arrow->runAction(bob);
}

void CEnterance::EventItemSlotDown(stage::TouchRecord* record) {
    if (InputClosed()) return;
    stage::LevelSprite* box = record ? record->levelSprite() : nullptr;
    const int slot = box ? NameIndex(box, "ItemBox") : -1;
    if (slot < 0 || slot > 3) return;
    // The frame is more than looks: EventItemSlotUp takes frame 1 as the sign that the touch began
    // on this box.
    uikit::SetFrameIfValid(box, 1);
    // A filled slot has its text, circle and arrow hidden, so there is nothing to light up or bob.
    if (m_nChosenCard[slot] >= 0) return;
    for (stage::LevelSprite* mark : {m_pSlotText[slot], m_pSlotCircle[slot], m_pSlotArrow[slot]})
        uikit::SetFrameIfValid(mark, 1);
    BobSlotArrow(slot);
}

void CEnterance::EventItemSlotUp(stage::TouchRecord* record) {
    // The open panel sets the touch lock, so slot taps do nothing while it is open.
    if (Data()->touch_lock || m_bLockInput) return;
    stage::LevelSprite* box = record ? record->levelSprite() : nullptr;
    const int slot = box ? NameIndex(box, "ItemBox") : -1;
    if (slot < 0 || slot > 3) return;
    // Only a touch that began on the button while input was open acts (a tap that closes the item panel lands
    // on the dimmer and on whatever lies beneath it).
    const bool pressed = box->frame() == 1;
    // The press is read before this reset; in the other order every tap would look as if it had
    // begun elsewhere.
    uikit::SetFrameIfValid(box, 0);
    if (!pressed || (m_bItemPanelOpen && m_nOpenSlot != slot)) return;
    const bool empty = m_nChosenCard[slot] < 0;
    if (empty) {
        uikit::SetFrameIfValid(m_pSlotText[slot], 0);
        uikit::SetFrameIfValid(m_pSlotCircle[slot], 0);
    }
    if (!IsTouchInside(record)) {
        // A release outside undoes the press. After a release inside, the arrow goes on bobbing
        // until a card is chosen or the panel closes.
        if (empty) StopSlotArrow(slot);
        return;
    }
    m_pPanelArrow->setPositionX(box->position().x);
    if (m_bItemPanelOpen)
        CloseItemPanel();
    else
        OpenItemPanel(slot);
    JqPlaySound(UI_SOUND_CLICK, false, SOUND_TYPE_EFFECT);
}

void CEnterance::OpenItemPanel(int slot) {
    SetDepth(m_pSlotBox[slot], kOpenDepth.box);
    SetDepth(m_pPosiText[slot], kOpenDepth.box);
    SetDepth(m_pLinePowerLabel[slot], kOpenDepth.box);
    for (stage::Node* mark : {m_pSlotCircle[slot], m_pSlotArrow[slot], m_pSlotText[slot]})
        SetDepth(mark, kOpenDepth.marks);
    SetDepth(m_pSlotItemIcon[slot], kOpenDepth.icon);
    SetDepth(m_pSlotCardBack[slot], kOpenDepth.plate);
    SetDepth(m_pSlotCurrency[slot], kOpenDepth.plate);
    SetDepth(m_pSlotPriceLabel[slot], kOpenDepth.price);
    for (stage::LevelSprite* sprite : {m_pSlotBox[slot], m_pSlotCircle[slot], m_pSlotArrow[slot], m_pSlotText[slot]})
        uikit::SetFrameIfValid(sprite, 1);
    m_pFadeScreen->setVisible(true);
    // The dimmer takes touches just while the panel is open, so that it does not swallow taps
    // meant for the screen.
    m_pFadeScreen->setTouchDisabled(false);
    m_pPanelArrow->setVisible(true);

    using namespace stage::act;
    // A bounce still running from an earlier opening would fight the new one over the position.
    m_pItemScroll->stopAllActions();
    m_pItemScroll->setPosition(stage::Point(45, 350));
    m_pItemScroll->setVisible(true);
    // Overshoots and settles within 0.2 seconds: y runs 350, 378, 358, 368. The panel below runs
    // 464, 492, 472, 482 in the same times, so the cards keep their distance of 114 to it
    // throughout.
    m_pItemScroll->runAction(sequence({moveTo(0.1, stage::Point(45, 378)), moveTo(0.05, stage::Point(45, 358)),
                                       moveTo(0.05, stage::Point(45, 368))}));
    m_pItemPanel->stopAllActions();
    m_pItemPanel->setPositionY(464);
    m_pItemPanel->setVisible(true);
    m_pItemPanel->runAction(sequence({moveTo(0.1, stage::Point(285, 492)), moveTo(0.05, stage::Point(285, 472)),
                                      moveTo(0.05, stage::Point(285, 482))}));
    m_nOpenSlot = slot;
    m_bItemPanelOpen = true;
    // This closes the slot boxes while the panel is open. The card handlers do not look at this
    // lock, so the cards stay usable; m_bLockInput stops them.
    Data()->SetTouchLock(true);
    ResetItemCard(slot);
}

void CEnterance::CloseItemPanel() {
    const int slot = m_nOpenSlot;
    // With no panel open the slot is -1 and this part is skipped. The pointer checks here and
    // below also let the method run before the widgets exist.
    if (slot >= 0 && slot <= 3 && m_pSlotBox[slot]) {
        SetDepth(m_pSlotBox[slot], kClosedDepth.box);
        SetDepth(m_pPosiText[slot], kClosedDepth.box);
        SetDepth(m_pLinePowerLabel[slot], kClosedDepth.box);
        for (stage::Node* node : {m_pSlotCircle[slot], m_pSlotArrow[slot], m_pSlotText[slot]})
            SetDepth(node, kClosedDepth.marks);
        SetDepth(m_pSlotItemIcon[slot], kClosedDepth.icon);
        SetDepth(m_pSlotCardBack[slot], kClosedDepth.plate);
        SetDepth(m_pSlotCurrency[slot], kClosedDepth.plate);
        SetDepth(m_pSlotPriceLabel[slot], kClosedDepth.price);
        for (stage::LevelSprite* sprite :
             {m_pSlotBox[slot], m_pSlotCircle[slot], m_pSlotArrow[slot], m_pSlotText[slot]})
            uikit::SetFrameIfValid(sprite, 0);
        // A filled slot's arrow is hidden and its bob was stopped by ChooseCard, so only an empty
        // slot needs this.
        if (m_nChosenCard[slot] < 0) StopSlotArrow(slot);
    }
    if (m_pFadeScreen) {
        m_pFadeScreen->setVisible(false);
        m_pFadeScreen->setTouchDisabled(true);
    }
    if (m_pItemPanel) {
        m_pItemPanel->stopAllActions();
        m_pItemPanel->setVisible(false);
        m_pItemPanel->setPositionY(-2000);
    }
    if (m_pPanelArrow) m_pPanelArrow->setVisible(false);
    if (m_pItemScroll) {
        m_pItemScroll->stopAllActions();
        m_pItemScroll->setPositionX(kParkedX);
        m_pItemScroll->setVisible(false);
    }
    m_bItemPanelOpen = false;
    m_nOpenSlot = -1;
    // Gives back the lock taken by OpenItemPanel; without it the slot boxes would stay dead after
    // the panel closes.
    Data()->SetTouchLock(false);
}

void CEnterance::EventEquipDown(stage::TouchRecord* record) {
    if (m_bLockInput) return;
    if (stage::LevelSprite* sprite = record ? record->levelSprite() : nullptr) uikit::SetFrameIfValid(sprite, 1);
    m_bPanelTouched = true;
}

void CEnterance::EventEquipUp(stage::TouchRecord* record) {
    if (m_bLockInput || !m_bItemPanelOpen) return;
    stage::LevelSprite* sprite = record ? record->levelSprite() : nullptr;
    if (!sprite) return;
    uikit::SetFrameIfValid(sprite, 0);
    // The panel's background shares these handlers with the cards, and a tap on it must neither
    // choose a card nor close the panel.
    if (sprite == m_pItemPanel) return;
    const int card = NameIndex(sprite, "Button");
    if (card < 0 || card > 3 || !IsTouchInside(record)) return;
    const int slot = m_nOpenSlot;
    // A tap on the card already in use takes it off again.
    if (m_nChosenCard[slot] == card) {
        // Set here because RemoveChosenCard does not do it; ChooseCard sets it itself once the
        // money check has passed.
        m_bItemChanged = true;
        JqPlaySound(UI_SOUND_CLICK, false, SOUND_TYPE_EFFECT);
        RemoveChosenCard(slot);
    } else {
        ChooseCard(slot, card);
    }
}

void CEnterance::RemoveChosenCard(int slot) {
    // The slot must hold a choice and the cards must be showing this slot: the number is used as
    // an index unchecked, and the "Used" mark belongs to the shared cards.
    const int card = m_nChosenCard[slot];
    m_vItemCardLoader[static_cast<std::size_t>(card)]->sprite("Used")->setVisible(false);
    m_nChosenCard[slot] = -1;
    m_pSlotItemIcon[slot]->setVisible(false);
    ClearSlot(slot);
    for (stage::Node* mark : {m_pSlotText[slot], m_pSlotCircle[slot], m_pSlotArrow[slot]}) mark->setVisible(true);
    // The panel is still open, so the arrow returns in its lit frame and bobbing, as on an open
    // empty slot.
    uikit::SetFrameIfValid(m_pSlotArrow[slot], 1);
    BobSlotArrow(slot);
    m_pSlotPriceLabel[slot]->setVisible(false);
    m_pSlotCardBack[slot]->setVisible(false);
    m_pSlotCurrency[slot]->setVisible(false);
    m_pLinePowerLabel[slot]->setColor(kLinePowerColour);
    // The promise of an item that was to be bought is taken back.
    if (m_nSlotMoney[slot] >= 0) Spend(m_nSlotMoney[slot]) -= m_nItemPrice[slot][card];
    // Reset after the refund has read it, so the same price cannot be given back twice.
    m_nSlotMoney[slot] = -1;
    AfterItemChange(slot);
}

void CEnterance::ChooseCard(int slot, int card) {
    const int before = m_nChosenCard[slot];
    // What the earlier choice gives back if it was to be bought.
    const int refundMoney = before >= 0 ? m_nSlotMoney[slot] : -1;
    const int refund = refundMoney >= 0 ? m_nItemPrice[slot][before] : 0;
    const int index = m_vSlotInvenIdx[slot][static_cast<std::size_t>(card)];
    const int count = HeldCount(kPositionList, index);
    const bool held = index >= 0 && count > 0;
    if (!held) {
        const int money = m_nItemMoney[slot][card];
        const int price = m_nItemPrice[slot][card];
        // Money freed by the earlier choice helps only when the new card is priced in the same
        // currency.
        const int back = refundMoney == money ? refund : 0;
        // Say the club has 100 GP and has promised 80, 30 of it for this slot's earlier card. A
        // new card at 45 passes, as 100 + 30 - 80 - 45 is 5, and the promise becomes 95. Had the
        // earlier card cost diamonds, the result would be -25 and the card refused.
        if (Holds(money) + back - Spend(money) - price < 0) {
            // Refused: an earlier choice of the slot stays as it was.
            RefuseForMoney(money);
            return;
        }
        // The earlier promise is dropped after the check, not before it, so a refusal leaves the
        // sums as they were.
        if (refundMoney >= 0) Spend(refundMoney) -= refund;
        ItemOf(*m_pMyEquip, slot) = -1;
        // The match copy takes the code although the item is not held yet, so that AfterItemChange
        // shows the line power with it.
        ItemOf(*m_pMatchEquip, slot) = m_nItemCode[slot][card];
        m_pBuyItem->m_nBuyPositItem[slot] = m_nProductID[slot][card];
        m_pBuyItem->m_nBuyPositFlag[slot] = kFlagBuy;
        Spend(money) += price;
        m_nSlotMoney[slot] = money;
    } else {
        // A held item needs no check; what remains is to take back the promise for an earlier card
        // that was to be bought.
        if (refundMoney >= 0) Spend(refundMoney) -= refund;
        const int code = Club()->inventory[kPositionList][static_cast<std::size_t>(index)].item_seq;
        m_pBuyItem->m_nBuyPositItem[slot] = code;
        m_pBuyItem->m_nBuyPositFlag[slot] = kFlagHeld;
        ItemOf(*m_pMyEquip, slot) = code;
        ItemOf(*m_pMatchEquip, slot) = code;
        m_nSlotMoney[slot] = -1;
    }
    m_bItemChanged = true;
    JqPlaySound(UI_SOUND_CLICK, false, SOUND_TYPE_EFFECT);

    if (before >= 0) m_vItemCardLoader[static_cast<std::size_t>(before)]->sprite("Used")->setVisible(false);
    stage::LevelLoader* chosen = m_vItemCardLoader[static_cast<std::size_t>(card)];
    chosen->sprite("Used")->setVisible(true);
    m_nChosenCard[slot] = card;
    m_pSlotCircle[slot]->setVisible(false);
    m_pSlotArrow[slot]->setVisible(false);
    // The bob started by the press on the empty slot is still running and would go on under the
    // hidden arrow.
    m_pSlotArrow[slot]->stopActionByTag(kArrowBobTag);
    m_pSlotText[slot]->setVisible(false);
    // Takes the frame from the panel's card, which ResetItemCard set when the panel opened, and so
    // needs no second shop query.
    uikit::SetFrameClamped(m_pSlotItemIcon[slot], chosen->sprite("Item")->frame());
    m_pSlotItemIcon[slot]->setVisible(true);
    m_pSlotCardBack[slot]->setVisible(true);
    if (held) {
        m_pSlotPriceLabel[slot]->setString(CountText(count));
        m_pSlotCurrency[slot]->setVisible(false);
    } else {
        uikit::SetFrameClamped(m_pSlotCurrency[slot], chosen->sprite("Cost")->frame());
        m_pSlotCurrency[slot]->setVisible(true);
        m_pSlotPriceLabel[slot]->setString(CommaString(m_nItemPrice[slot][card]));
    }
    m_pSlotPriceLabel[slot]->setVisible(true);
    m_pLinePowerLabel[slot]->setColor(kLinePowerChosen);
    AfterItemChange(slot);
}

void CEnterance::AfterItemChange(int slot) {
    m_pMyEquip->SortFormationPos(false);
    m_pMatchEquip->SortFormationPos(false);
    // The rating comes from the match copy, so items still to be bought count as well. The bar may
    // not exist, hence the check.
    if (CTopUI* bar = CTopUI::m_Inst) bar->SetPower999(TeamRating(*m_pMatchEquip), true);
    m_pMyEquip->MakeEquipEffect();
    m_pMatchEquip->MakeEquipEffect();
    // Read after MakeEquipEffect has run on the match copy, so the number reflects the changed
    // item.
    const int power = m_pMatchEquip->GetPower999ByPos(slot);
    m_pLinePowerLabel[slot]->setString(uikit::Decimal(power));
    // Gauge rows run opposite to the slots: the goalkeeper's slot 0 fills row 3, the forwards'
    // slot 3 fills row 0. Side 0 is the own club.
    FillGauge(0, 3 - slot, power);
}

// The boost box ----------------------------------------------------------------------------------------------------

void CEnterance::EventBoostBoxDown(stage::TouchRecord* record) {
    if (InputClosed()) return;
    if (stage::LevelSprite* box = record ? record->levelSprite() : nullptr) uikit::SetFrameIfValid(box, 1);
}

void CEnterance::EventBoostBoxUp(stage::TouchRecord* record) {
    if (InputClosed()) return;
    stage::LevelSprite* box = record ? record->levelSprite() : nullptr;
    if (!box) return;
    // Only a touch that began on the button while input was open acts (a tap that closes the item panel lands
    // on the dimmer and on whatever lies beneath it).
    const bool pressed = box->frame() == 1;
    // As with the slots, the press must be read before the frame is reset.
    uikit::SetFrameIfValid(box, 0);
    if (!pressed || !IsTouchInside(record)) return;
    JqPlaySound(UI_SOUND_CLICK, false, SOUND_TYPE_EFFECT);
    const bool on = m_pMyEquip->gp_boost != 0;
    // An owned boost moves no money in either direction; an unowned one is promised when switched
    // on and released when switched off.
    if (!m_bOwnBoostItem) {
        if (!on) {
            // No refund enters this check, since the box is off at this point and has nothing
            // promised. A refusal returns before any picture or flag changes.
            if (Holds(m_nBoostMoney) - Spend(m_nBoostMoney) - m_nBoostPrice < 0) {
                RefuseForMoney(m_nBoostMoney);
                return;
            }
            Spend(m_nBoostMoney) += m_nBoostPrice;
        } else {
            // The price is read once in InitBoostBox, so exactly the promised amount comes back.
            Spend(m_nBoostMoney) -= m_nBoostPrice;
        }
    }
    m_bItemChanged = true;
    const uint8_t flag = on ? 0 : 1;
    // The flag doubles as the frame number: 0 is the off picture, 1 the on picture.
    uikit::SetFrameIfValid(m_pBooster, flag);
    uikit::SetFrameIfValid(m_pBoostMsg, flag);
    // Both records take the flag even when the boost is still to be bought, unlike a position
    // item, for which the own club keeps -1 until it is held.
    m_pMyEquip->gp_boost = flag;
    m_pMatchEquip->gp_boost = flag;
    m_pBuyItem->m_nBuyGPBoost = flag ? kBoostItem : 0;
    // Switched on, this gives 2 for an owned boost and 1 for one to be bought; switched off, both
    // fields are 0.
    m_pBuyItem->m_nBuyGPFlag = flag ? (m_bOwnBoostItem ? kFlagHeld : kFlagBuy) : 0;
}
