// The product popup's contents: the single item card, the same card for a player-card product with the card
// widget on it, the window for one card or for a package, and the package's content cards.

#include <string>

#include "CClubInfoManager.h"
#include "CPlayerCard.h"
#include "CPopupBuyItem.h"
#include "GameStrings.h"
#include "JqHelpers.h"
#include "CYvNet.h"
#include "ShopItemCard.h"
#include "ShopItemRow.h"
#include "stage/GlyphLabel.h"
#include "stage/LevelLoader.h"
#include "stage/LevelSprite.h"
#include "stage/TextLabel.h"

namespace {

constexpr int kUnitText = 1170016;
constexpr int kNoteProducts[] = {252030, 1252030};

// The window's five pieces: y and vertical scale for one card and for a package (0 = the scale is left alone).
struct WindowPiece {
    const char* name;
    float singleY, singleScaleY;
    float packageY, packageScaleY;
};
// From one card to a package the top piece rises by 88 (640 to 728) and the bottom piece drops by
// 95 (213 to 118). The middle piece fills the gap by stretching from 30 to 45. A new window height
// needs all five rows changed together.
constexpr WindowPiece kWindow[] = {
    {"Body0", 640, 0, 728, 0},   {"Body1", 565, 15, 653, 15}, {"Body2", 417, 30, 420, 45},
    {"Body3", 289, 15, 194, 15}, {"Body4", 213, 0, 118, 0},
};

// Where the package cards sit by the number of contents, and the shadows' y with them.
struct PackagePlacement {
    stage::Point slot[CPopupBuyItem::kContents];
    float shadowY;
};
// Indexed by the number of contents minus one. Up to three cards stand in one row at y 405, 130
// points apart; four and five take two rows, at y 525 and 340, with two cards in the upper one.
// Points left out of a row are zero and are not read, because the placing loop stops at the
// content count.
constexpr PackagePlacement kPlacements[CPopupBuyItem::kContents] = {
    {{{222, 405}}, 391},
    {{{157, 405}, {287, 405}}, 391},
    {{{92, 405}, {222, 405}, {352, 405}}, 391},
    {{{157, 525}, {287, 525}, {157, 340}, {287, 340}}, 330},
    {{{157, 525}, {287, 525}, {92, 340}, {222, 340}, {352, 340}}, 330},
};

// "Title" ribbon of a player-card content by its real player.
struct PlayerTitle {
    int playerId;
    int frame;
};
constexpr PlayerTitle kPlayerTitles[] = {{31370, 2}, {31380, 3}, {31400, 12}};
constexpr int kOtherPlayerTitle = 11;

using shopcard::Format;
using shopcard::Frame;
using shopcard::Shown;

// Writes the number with commas and then appends the unit text, which needs no room in the buffer.
// The size is cut to the real 100 bytes, so a caller cannot pass more than there is. The longest
// int with its commas takes 14 characters, well within the 50 and 100 used here.
std::string CommaCount(int value, int bufferSize) {
    char buffer[100];
    NumToCommaString(value, buffer, bufferSize < 100 ? bufferSize : 100);
    return std::string(buffer) + GetStringData(kUnitText);
}

// Tests just whether the product id has an entry in the map; the entry's value plays no part.
bool InCashSet(int productId) {
    return CYvNet::getInstance()->cash_item_seq_map.count(productId) != 0;
}

// Without a club manager the level counts as 0, so any product with a limit above 0 shows as
// locked.
uint32_t UserLevel() {
    CClubInfoManager* club = CClubInfoManager::sharedClubInfoManager();
    return club ? static_cast<uint32_t>(club->Level) : 0u;
}

// Without a club manager the caller gets a blank player instead of a null, so the card can be
// filled either way.
tagPlayerInfo PlayerOf(int cardId) {
    CClubInfoManager* club = CClubInfoManager::sharedClubInfoManager();
    return club ? club->MakePlayerInfo(std::to_string(cardId).c_str(), 0) : tagPlayerInfo::MakeBlank();
}

// An empty name becomes null, which is also what InitPopUp passes for a card without a face. The
// result is no copy: it belongs to the info passed in, which must outlive its use.
const char* FaceOf(const tagPlayerInfo& info) {
    return info.face_image[0] ? info.face_image : nullptr;
}

// The product's badge in the card's corner; none when the card only shows an item or the product has none.
void ShowBadge(stage::LevelSprite* icon, bool showOnly, int badge) {
    // The test for -1 also keeps that value from being set as a frame.
    if (showOnly || badge == -1) {
        Shown(icon, false);
    } else {
        Frame(icon, badge);
        Shown(icon, true);
    }
}

// A product above the club's level is locked, with the level it needs.
void ShowLevelLock(stage::LevelLoader* card, stage::TextLabel* level, bool showOnly, int levelLimit) {
    // The limit itself is enough: with a limit of 12, level 11 is locked and level 12 is open.
    // Both sides are compared unsigned, so the limit is expected to be 0 or more. A card that only
    // shows an item is not locked.
    const bool locked = !showOnly && UserLevel() < static_cast<uint32_t>(levelLimit);
    Shown(card->sprite("Lock"), locked);
    Shown(card->sprite("Block"), locked);
    if (locked) level->setString(Format("Lv.%d", levelLimit));
    Shown(level, locked);
}

// The grade and scout marks of a classed item.
void ShowClassMarks(stage::LevelLoader* card, int itemClass) {
    const shopcard::ClassMarks marks = shopcard::PopupClassMarks(itemClass);
    stage::LevelSprite* grade = card->sprite("Grade");
    Shown(grade, marks.gradeShown);
    if (marks.gradeShown) Frame(grade, marks.gradeFrame);
    Frame(card->sprite("Scout"), marks.scoutFrame);
    Shown(card->sprite("Scout"), true);
}

}  // namespace

// The id is an item id when showOnly is set and a product id otherwise, so the row comes from a
// different lookup. Count, price and badge are read from the members the show stored. The order of
// the steps matters: ShowItemFace may show the badge that ShowDoubleMark then hides, and
// ShowDoubleMark hides the bonus picture that ShowItemMarks may show again.
void CPopupBuyItem::RefreshItemCard(int id, bool showOnly) {
    const ShopItemRow row = showOnly ? ShopItemRow::ByItem(id) : ShopItemRow::ByProduct(id);
    stage::LevelLoader* card = m_pCardLoader;

    // The card's pictures; the badge icon gives way to the double mark of a shop bonus.
    ShowItemFace(row, id, showOnly);
    const int shopBonus = ShowDoubleMark(row, id, showOnly);
    // The price and its currency, or, when the card only shows an item, its count.
    ShowItemPrice(row, showOnly);

    // The item's title, and the note under the popup's title for the products that carry one.
    stage::LevelSprite* title = card->sprite("Title");
    if (row.Title == -1) {
        Shown(title, false);
    } else {
        Frame(title, row.Title);
        Shown(title, true);
    }

    bool note = false;
    for (int product : kNoteProducts) note = note || id == product;
    // The note label stands at y 352, so a title left at 360 would lie on it; with a note the
    // title moves up by 15.
    m_pTitleLabel->setPosition(285, note ? 375 : 360);
    Shown(m_pNoteLabel, note);

    // A classed item shows its class marks and count, any other item its count with its bonus and its sub
    // pictures.
    ShowItemMarks(row, showOnly, shopBonus);

    ShowLevelLock(card, m_pCardLayer->childByTag<stage::TextLabel>(TAG_LEVEL), showOnly, row.LevelLimit);
}

// The game-money product takes its pictures from its amount instead of the row: body frame 0 and
// an item frame chosen by m_nCount. Other ids use the row's frames.
void CPopupBuyItem::ShowItemFace(const ShopItemRow& row, int id, bool showOnly) {
    stage::LevelLoader* card = m_pCardLoader;
    const bool gameMoney = id == shopcard::kGameMoneyProduct;

    stage::LevelSprite* body = card->sprite("Body");
    Frame(body, gameMoney ? 0 : row.CardImage);
    // The same card also serves player products, for which RefreshPlayerCard makes the body open
    // the player info. That has to be off for an item.
    body->setTouchDisabled(true);
    stage::LevelSprite* item = card->sprite("Item");
    Frame(item, gameMoney ? shopcard::GameMoneyItemFrame(m_nCount) : row.MainImage);
    // RefreshPlayerCard hides this sprite, so it must be shown again when the card goes back to an
    // item.
    Shown(item, true);
    ShowBadge(card->sprite("Icon"), showOnly, m_nBadge);
}

// Returns the shop bonus of the product (0 when the card only shows an item or the item cannot carry one).
int CPopupBuyItem::ShowDoubleMark(const ShopItemRow& row, int id, bool showOnly) {
    stage::LevelLoader* card = m_pCardLoader;
    stage::LevelSprite* icon = card->sprite("Icon");
    Shown(card->sprite("BonusDia"), false);
    int shopBonus = 0;
    stage::LevelSprite* dbl = card->sprite("Double");
    // Only main images up to 7 can carry a shop bonus; for 8 and above the mark is hidden and the
    // bonus stays 0.
    if (showOnly || row.MainImage > 7) {
        Shown(dbl, false);
    } else {
        shopBonus = ShopBonusCount(id);
        // The bonus has been looked up in both cases and is returned in both. The cash map decides
        // just the look: a product without an entry shows the double mark in place of the badge,
        // one with an entry keeps its badge.
        if (!InCashSet(id)) {
            Shown(dbl, true);
            Shown(icon, false);
        } else {
            Shown(dbl, false);
        }
    }
    return shopBonus;
}

void CPopupBuyItem::ShowItemPrice(const ShopItemRow& row, bool showOnly) {
    stage::LevelLoader* card = m_pCardLoader;
    auto* price = m_pCardLayer->childByTag<stage::TextLabel>(TAG_PRICE);
    stage::LevelSprite* cost = card->sprite("Cost");
    // With nothing to pay, the price label takes over the count with its unit and the currency
    // picture goes.
    if (showOnly) {
        Shown(cost, false);
        price->setString(CommaCount(m_nCount, 50));
        price->setPosition(65, 24);
    } else {
        Frame(cost, row.Money);
        Shown(cost, true);
        // Colour and height of the currency picture depend on the currency. They are set on each
        // product show because the reused card may still carry those of the last product.
        const shopcard::CostLook look = shopcard::CostLookOf(row.Money);
        cost->setColor(look.color);
        cost->setPositionY(look.y);
        price->setString(shopcard::PriceText(row.Money, m_nPrice));
        // The x is worked out from the price on each show, so it also replaces the fixed 65 that a
        // reward leaves behind.
        price->setPosition(shopcard::PriceX(m_nPrice), 24);
    }
}

void CPopupBuyItem::ShowItemMarks(const ShopItemRow& row, bool showOnly, int shopBonus) {
    stage::LevelLoader* card = m_pCardLoader;
    auto* count = m_pCardLayer->childByTag<stage::GlyphLabel>(TAG_COUNT);
    auto* bonusLabel = m_pCardLayer->childByTag<stage::TextLabel>(TAG_BONUS);
    // Both conditions must hold. An item that has a class but a ShowCount other than 0 goes to the
    // other branch, without class marks and with its bonus.
    if (row.ShowCount == 0 && row.Class != -1) {
        ShowClassMarks(card, row.Class);
        count->setString(Format("X%d", m_nCount));
        // A reward has its count in the price label already, so the glyph count would show it
        // twice.
        Shown(count, !showOnly);
        Shown(card->sprite("Position"), false);
        Shown(card->sprite("Add"), false);
        Shown(bonusLabel, false);
    } else {
        Shown(card->sprite("Grade"), false);
        Shown(card->sprite("Scout"), false);
        // From the delivered total, the badge and the shop bonus this decides which count is
        // printed and whether a bonus is printed beside it. For a label value of 50 the label
        // reads "+50".
        const shopcard::PopupBonus bonus = shopcard::PopupBonusOf(m_nCount, m_nBadge, shopBonus);
        // There is no hiding branch here because ShowDoubleMark has already hidden the picture in
        // the same refresh.
        if (bonus.bonusDia) Shown(card->sprite("BonusDia"), true);
        if (bonus.label) bonusLabel->setString(Format("+%d", bonus.labelValue));
        Shown(bonusLabel, bonus.label);
        count->setString(Format("X%d", bonus.shownCount));
        Shown(count, !showOnly);
        // SubImage1 decides for both pictures: at -1 both are hidden, otherwise both are shown and
        // SubImage2 is used without a test of its own.
        if (row.SubImage1 == -1) {
            Shown(card->sprite("Position"), false);
            Shown(card->sprite("Add"), false);
        } else {
            Frame(card->sprite("Position"), row.SubImage1);
            Frame(card->sprite("Add"), row.SubImage2);
            Shown(card->sprite("Position"), true);
            Shown(card->sprite("Add"), true);
        }
    }
}

// Dresses the item card as a player card: the shown player comes from m_nCardId, which the caller
// must have stored. The card is shared with item shows, so each piece an item may have left
// visible is hidden here, and ShowItemFace and its fellow steps bring back what they need.
void CPopupBuyItem::RefreshPlayerCard(int id, bool showOnly) {
    const ShopItemRow row = ShopItemRow::ByProduct(id);
    stage::LevelLoader* card = m_pCardLoader;
    const tagPlayerInfo player = PlayerOf(m_nCardId);

    stage::LevelSprite* body = card->sprite("Body");
    // A reward takes its body from the player's card class, shifted by 2: class 3 gives frame 5.
    // The package cards use the same shift. A product uses its row's frame.
    Frame(body, showOnly ? player.player_card_class + 2 : row.CardImage);
    // Registered on each refresh, as leaving the stage drops the observers. It has to happen after
    // Attach has renewed the swallow, or the swallow would take the tap first.
    body->onTouchBegan(this, &CPopupBuyItem::EventPlayerCardDown);
    body->onTouchEnded(this, &CPopupBuyItem::EventPlayerCardUp);
    // Undoes the switch-off that ShowItemFace leaves on the shared body.
    body->setTouchDisabled(false);

    Shown(card->sprite("Item"), false);
    Shown(card->sprite("BonusDia"), false);
    Shown(m_pCardLayer->childByTag(TAG_BONUS), false);
    ShowBadge(card->sprite("Icon"), showOnly, m_nBadge);

    ShowItemPrice(row, showOnly);

    stage::LevelSprite* title = card->sprite("Title");
    if (showOnly || row.Title == -1) {
        Shown(title, false);
    } else {
        Frame(title, row.Title);
        Shown(title, true);
    }

    for (const char* name : {"Grade", "Scout", "Position", "Add", "Double"}) Shown(card->sprite(name), false);
    Shown(m_pCardLayer->childByTag(TAG_COUNT), false);
    Shown(m_pNoteLabel, false);

    ShowLevelLock(card, m_pCardLayer->childByTag<stage::TextLabel>(TAG_LEVEL), showOnly, row.LevelLimit);

    // The widget was built with dummy values in InitPopUp and gets its real player here, before
    // its layer is made visible.
    m_pPlayerCard->RefreshCard(player.player_position, player.player_card_class, player.player_condition,
                               player.player_potenial, player.Tran_CN, Format("%d", player.GetPowerCmp(false)),
                               player.player_re_level, player.CardCategory, FaceOf(player), 0, 0.9f);
    Shown(m_pPlayerCardLayer, true);
}

// Brings the reused window back to a known layout for one card or for a package. Every position
// that a reward, a note or a larger package may have moved is written again. For a package it also
// fills the contents, so m_nPackageId and m_nPrice must be set before the call.
void CPopupBuyItem::ResetPopupWindow(bool package) {
    for (const WindowPiece& piece : kWindow) {
        stage::LevelSprite* sprite = m_pLoader->sprite(piece.name);
        sprite->setPositionY(package ? piece.packageY : piece.singleY);
        const float scaleY = package ? piece.packageScaleY : piece.singleScaleY;
        if (scaleY != 0) sprite->setScaleY(scaleY);
    }
    stage::LevelSprite* costType = m_pLoader->sprite("CostType");
    if (!package) {
        Shown(m_pSingleContainer, true);
        Shown(m_pPackageContainer, false);
        // The shadows may still be at 341 from a reward or at 330 from a package with two rows.
        m_pLoader->sprite("Shadow")->setPositionY(391);
        m_pLoader->sprite("Shadow0")->setPositionY(391);
        Shown(costType, false);
        Shown(m_pLine[0], true);
        Shown(m_pLine[1], true);
        Shown(m_pPackagePriceLabel, false);
        m_pTitleLabel->setPosition(285, 360);
        m_pTextLabel->setPosition(285, 325);
        return;
    }
    Shown(m_pSingleContainer, false);
    Shown(m_pPackageContainer, true);
    Shown(m_pLine[0], false);
    Shown(m_pLine[1], false);
    Shown(m_pNoteLabel, false);
    char price[50];
    NumToCommaString(m_nPrice, price, sizeof price);
    m_pPackagePriceLabel->setString(price);
    Shown(m_pPackagePriceLabel, true);
    Shown(costType, true);
    // Keeps the currency picture left of the price whatever its length, so it must come after the
    // price text is set. A text 60 wide gives x 249.5, one 100 wide gives 229.5: the picture moves
    // by half of what the text gains.
    costType->setPositionX(284.5f - (m_pPackagePriceLabel->contentSize().width * 0.5f + 5));
    m_pTitleLabel->setPosition(285, 290);
    m_pTextLabel->setPosition(285, 255);
    CheckPackageItem();
}

void CPopupBuyItem::CheckPackageItem() {
    const PackageRow row = PackageRow::ByPackage(m_nPackageId);
    m_pTitleLabel->setString(GetStringData(row.StringID));

    m_nContentCount = 0;
    for (int n = 0; n < kContents; ++n) {
        m_nContentItem[n] = row.itemId[n];
        if (row.itemId[n] == 0) continue;
        m_nContentAmount[n] = row.count[n];
        if (row.count[n] <= 0) continue;
        // Type 1 is stored as 4, the one value ResetPackageItemCard tests for a player card, so
        // both types end up as player cards.
        m_nContentType[n] = row.type[n] == 1 ? 4 : row.type[n];
        ++m_nContentCount;
    }

    for (int slot = 0; slot < kContents; ++slot) {
        Shown(m_pPackageLoader[slot]->layer("MAIN_LAYER"), slot < m_nContentCount);
        // All player layers go off first and ResetPackageItemCard turns on those it needs. A slot
        // that held a player in the last package and holds an item now keeps no player card on
        // top.
        Shown(m_pContentPlayerLayer[slot], false);
    }
    // An empty package would index the table at -1. Five contents use kPlacements[4].
    if (m_nContentCount > 0) {
        const PackagePlacement& placement = kPlacements[m_nContentCount - 1];
        for (int slot = 0; slot < m_nContentCount; ++slot)
            m_pPackageLoader[slot]->layer("MAIN_LAYER")->setPosition(placement.slot[slot]);
        m_pLoader->sprite("Shadow")->setPositionY(placement.shadowY);
        m_pLoader->sprite("Shadow0")->setPositionY(placement.shadowY);
    }
    ResetPackageItemCard();
}

// Fills the slots below m_nContentCount, each either as a player card or as an item. The cards are
// reused from package to package, so both branches write the visibility of the pieces they share,
// not just of those they show.
void CPopupBuyItem::ResetPackageItemCard() {
    for (int slot = 0; slot < m_nContentCount; ++slot) {
        stage::LevelLoader* card = m_pPackageLoader[slot];
        stage::Layer* main = card->layer("MAIN_LAYER");
        const ShopItemRow row = ShopItemRow::ByItem(m_nContentItem[slot]);
        auto* label = main->childByTag<stage::TextLabel>(kSlotLabelTag);

        if (m_nContentType[slot] == 4) {
            const tagPlayerInfo player = PlayerOf(m_nContentItem[slot]);
            const std::string power = Format("%d", player.GetPowerCmp(false));
            // A reference to the member, so a widget created below is stored in its slot, where
            // later packages find it and the destructor can destroy it.
            CPlayerCard*& widget = m_pContentPlayerCard[slot];
            // A slot builds its player widget the first time it holds a player; after that the
            // widget is only refreshed. Packages without players therefore cost no widgets.
            if (!widget) {
                m_pContentPlayerLayer[slot] = stage::Layer::create();
                widget = new CPlayerCard();
                widget->MakePlayerCard(m_pContentPlayerLayer[slot], player.player_position, player.player_card_class,
                                       player.player_condition, player.player_potenial, player.Tran_CN, power,
                                       player.player_re_level, {0, 0}, player.CardCategory, FaceOf(player), 0, 1.0f);
                if (stage::Layer* node = widget->GetMainLayer()) {
                    // The card's place and scale are written for its bottom-left corner: so scaled, it stands on
                    // the content card's body below the ribbon (a layer scales about its centre by default).
                    node->setAnchorPoint({0, 0});
                    node->setPosition(63, -620);
                    node->setScale(0.9f);
                }
                Shown(widget->GetLHSprite("Shadow"), false);
                // Added at z 4, under the amount label, which InitPopUp put at z 8.
                main->addChild(m_pContentPlayerLayer[slot], 4);
            } else {
                widget->RefreshCard(player.player_position, player.player_card_class, player.player_condition,
                                    player.player_potenial, player.Tran_CN, power, player.player_re_level,
                                    player.CardCategory, FaceOf(player), 0, 1.0f);
                // RefreshCard is given 1.0, so the scale of 0.9 is set again after it to keep the
                // size a newly built widget has.
                if (stage::Layer* node = widget->GetMainLayer()) node->setScale(0.9f);
            }
            Shown(m_pContentPlayerLayer[slot], true);
            Frame(card->sprite("Body"), player.player_card_class + 2);
            Shown(card->sprite("Item"), false);
            label->setString(CommaCount(m_nContentAmount[slot], 100));
            for (const char* name : {"Grade", "Scout", "Position", "Add"}) Shown(card->sprite(name), false);
            int titleFrame = kOtherPlayerTitle;
            // The frame starts at 11 for any other player and is replaced when the id is in the
            // table: player 31400, for example, gets frame 12.
            for (const PlayerTitle& t : kPlayerTitles)
                if (t.playerId == player.player_id) titleFrame = t.frame;
            stage::LevelSprite* title = card->sprite("Title");
            Frame(title, titleFrame);
            Shown(title, true);
            continue;
        }

        Frame(card->sprite("Body"), row.CardImage);
        Frame(card->sprite("Item"), row.MainImage);
        // Shown explicitly because the player branch hides it when the same slot holds a player.
        Shown(card->sprite("Item"), true);
        label->setString(CommaCount(m_nContentAmount[slot], 100));
        // Here the class alone decides on the marks; the ShowCount test of the single card does
        // not apply.
        if (row.Class == -1) {
            Shown(card->sprite("Grade"), false);
            Shown(card->sprite("Scout"), false);
        } else {
            ShowClassMarks(card, row.Class);
        }
        stage::LevelSprite* title = card->sprite("Title");
        if (row.Title != -1 || row.CardImage == 7) {
            title->setPositionY(152);
            Frame(title, row.Title);
            Shown(title, true);
        } else {
            Shown(title, false);
        }
        // The category decides on the sub pictures here, while the single card goes by SubImage1.
        // An item can therefore show them in one place and not in the other.
        if (row.Category == 2) {
            Frame(card->sprite("Position"), row.SubImage1);
            Frame(card->sprite("Add"), row.SubImage2);
            Shown(card->sprite("Position"), true);
            Shown(card->sprite("Add"), true);
        } else {
            Shown(card->sprite("Position"), false);
            Shown(card->sprite("Add"), false);
        }
    }
}
