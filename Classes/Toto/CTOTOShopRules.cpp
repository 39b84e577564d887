/*
 * Turns product data into what a shop card shows, and holds the grid arithmetic, text helpers and
 * inventory merge that CTOTOShop calls. RowsOf and CardPosition belong together: the row count
 * from the first sets how high the second places each card. FillCard writes a row's pictures to a
 * card's sprites and takes its marks from LookOf, which decides them without touching the card.
 */
#include "CTOTOShopRules.h"

#include <cstdio>

#include "ShopItemCard.h"
#include "ShopItemRow.h"
#include "TotoRules.h"
#include "stage/GlyphLabel.h"
#include "stage/Layer.h"
#include "stage/LevelLoader.h"
#include "stage/LevelSprite.h"
#include "stage/TextLabel.h"
#include "tagInvenItem.h"
#include "tagShopItem.h"

namespace totoshop {

namespace {

constexpr float kCardX0 = 44;
constexpr float kCardStep = 118;
constexpr float kCardLift = 5;
constexpr float kPriceY = 24;
constexpr int kPriceZ = 8;
constexpr int kCountZ = 5;
const stage::Point kCountPos = {112, 48};
constexpr float kCountScale = 0.7f;
constexpr int kBonusDiaLastPicture = 7;  // "BonusDia" is hidden up to this picture

}  // namespace

int RowsOf(int products) {
    // With four cards to a row, 0 to 4 products give 1 row, 5 to 8 give 2 and 9 gives 3.
    if (products <= kCardsPerRow) return 1;
    return products / kCardsPerRow + (products % kCardsPerRow != 0 ? 1 : 0);
}

stage::Point CardPosition(int column, int row, int rows) {
    // y grows upward, so row 0 gets the greatest height. Column 2 lies at 44 + 2 * 118 = 280; of
    // three rows, the first sits two row heights plus 5 up and the last just 5.
    return {kCardX0 + kCardStep * static_cast<float>(column),
            kRowHeight * static_cast<float>(rows - 1 - row) + kCardLift};
}

float PriceX(int price) {
    return shopcard::PriceX(price);
}

std::string Comma(long long value) {
    return toto::Comma(value);
}

std::string FillMark(const std::string& text, const std::string& value) {
    std::string out = text;
    // Fills the first mark only; text without one comes back unchanged.
    const std::size_t at = out.find("#[]");
    if (at != std::string::npos) out.replace(at, 3, value);
    return out;
}

CardLook LookOf(const ShopItemRow& row) {
    CardLook look;
    // A pack returns early, so the class marks and the sub-image marks never appear on the same
    // card.
    look.pack = row.ShowCount == 0 && row.Class != -1;
    if (look.pack) {
        const shopcard::ClassMarks marks = shopcard::PopupClassMarks(row.Class);
        look.gradeShown = marks.gradeShown;
        look.gradeFrame = marks.gradeFrame;
        look.scoutShown = true;
        look.scoutFrame = marks.scoutFrame;
        return look;
    }
    if (row.SubImage1 != -1) {
        look.subShown = true;
        look.positionFrame = row.SubImage1;
        look.addFrame = row.SubImage2;
    }
    return look;
}

void FillCard(stage::LevelLoader* card, stage::Layer* main, stage::LevelSprite* body, const tagShopItem& item,
              const ShopItemRow& row) {
    auto S = [card](const char* name) { return card->sprite(name); };
    body->setFrame(row.CardImage);
    S("Item")->setFrame(row.MainImage);
    if (row.MainImage <= kBonusDiaLastPicture) S("BonusDia")->setVisible(false);
    if (item.item_tag != -1) {
        S("Icon")->setVisible(true);
        S("Icon")->setFrame(item.item_tag);
    }

    char text[32];
    stage::TextLabel* price = stage::TextLabel::create(Comma(item.item_price), shopcard::kPriceFont, 16);
    price->setPosition({PriceX(item.item_price), kPriceY});
    // The tag must stay equal to CTOTOShop::kPriceTag, by which InitFirstTab finds this label for
    // its fade.
    main->addChild(price, kPriceZ, 100);
    S("Cost")->setFrame(kTicketCostFrame);
    if (row.Title != -1) {
        S("Title")->setFrame(row.Title);
        S("Title")->setVisible(true);
    }
    std::snprintf(text, sizeof text, "X%d", item.item_count);
    stage::GlyphLabel* count = stage::GlyphLabel::create(text, shopcard::kCountFont);
    // The right edge is held at x 112, so "X100" reaches further left than "X5".
    count->setAnchorPoint({1, 0.5f});
    count->setPosition(kCountPos);
    count->setScale(kCountScale);
    main->addChild(count, kCountZ, kCountLabelTag);

    const CardLook look = LookOf(row);
    S("Grade")->setVisible(look.gradeShown);
    if (look.gradeShown) S("Grade")->setFrame(look.gradeFrame);
    S("Scout")->setVisible(look.scoutShown);
    if (look.scoutShown) S("Scout")->setFrame(look.scoutFrame);
    S("Position")->setVisible(look.subShown);
    S("Add")->setVisible(look.subShown);
    // The frames are set just when shown, since without a sub-image there is no valid frame to
    // set.
    if (look.subShown) {
        S("Position")->setFrame(look.positionFrame);
        S("Add")->setFrame(look.addFrame);
    }
}

void MergeInto(std::vector<tagInvenItem>& list, int itemSeq, int itemCode, int count) {
    bool matched = false;
    for (tagInvenItem& record : list) {
        if (record.item_seq != itemCode) continue;
        record.item_count += count;
        matched = true;
    }
    if (!matched) list.push_back(tagInvenItem{itemSeq, itemCode, count});
}

}  // namespace totoshop
