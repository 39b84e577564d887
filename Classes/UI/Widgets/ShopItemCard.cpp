/*
 * Turns a shop product into what its card shows: small rule functions compute frames, bonuses and
 * texts from plain numbers, and FillGridCard applies them to one card's sprites and labels. The
 * fill first sets the head (body, picture, badge, price, cost), then runs the variant's steps
 * through a short-lived GridCard that carries the product and the shop bonus settled by the head.
 * Labels are made on first need and found again by tag, so a card can be filled again; several
 * steps therefore hide what a former product may have shown. SetCardPressed and ShineStep act on
 * cards that are already built.
 */
#include "ShopItemCard.h"

#include <cstdio>

#include "JqHelpers.h"
#include "ShopItemRow.h"
#include "tagShopItem.h"
#include "stage/GlyphLabel.h"
#include "stage/Layer.h"
#include "stage/LevelLoader.h"
#include "stage/LevelSprite.h"
#include "stage/TextLabel.h"
#include "stage/Node.h"

namespace shopcard {

namespace {

constexpr stage::Color3 kOrange{255, 180, 0};
constexpr stage::Color3 kWhite{255, 255, 255};
constexpr stage::Color3 kBonusColor{120, 238, 255};
constexpr float kPriceSize = 16;
constexpr float kBonusSize = 11;
constexpr float kPriceY = 24;
constexpr int kPriceZ = 8;
constexpr int kCountZ = 5;
constexpr int kBonusZ = 10;
constexpr int kLevelZ = 20;
constexpr stage::Point kCountPos{112, 48};
constexpr stage::Point kLevelPos{72, 158};
constexpr float kCountScale = 0.7f;

// Size and z count only when the label is made. A later call with the same tag returns the
// existing label with its old text, colour and visibility, so callers set what they need each
// time.
stage::TextLabel* TtfLabel(stage::Layer* main, int tag, float size, int z) {
    if (auto* label = main->childByTag<stage::TextLabel>(tag)) return label;
    stage::TextLabel* label = stage::TextLabel::create("", kPriceFont, size);
    label->setTag(tag);
    main->addChild(label, z, tag);
    return label;
}

stage::GlyphLabel* CountLabel(stage::Layer* main, int tag) {
    if (auto* label = main->childByTag<stage::GlyphLabel>(tag)) return label;
    stage::GlyphLabel* label = stage::GlyphLabel::create("", kCountFont);
    // Anchored at its right middle, so a longer number grows to the left and its right edge stays
    // at x 112.
    label->setAnchorPoint({1, 0.5f});
    label->setPosition(kCountPos);
    label->setScale(kCountScale);
    main->addChild(label, kCountZ, tag);
    return label;
}

// Holds references to the caller's product, row and variant, so it must not outlive the
// FillGridCard call that builds it. baseBonus is 0 when the variant or the picture gives no shop
// bonus.
struct GridCard {
    stage::LevelLoader* card;
    stage::Layer* main;
    const tagShopItem& item;
    const ShopItemRow& row;
    int baseBonus;
    uint32_t userLevel;
    const CardVariant& variant;

    stage::LevelSprite* S(const char* name) const { return card->sprite(name); }

    void TitleStep() const {
        stage::LevelSprite* title = S("Title");
        if (row.Title == -1) {
            if (!variant.keepLaidOut) Shown(title, false);
        } else {
            Frame(title, row.Title);
            Shown(title, true);
        }
    }

    // For Class 42 the popup table gives grade frame 3 and scout frame 34, while the grid table
    // hides the grade and uses scout frame 42. For Class 17 both tables give frame 1 for both
    // marks.
    void PackStep() const {
        const ClassMarks marks = variant.popupClassTable ? PopupClassMarks(row.Class) : GridClassMarks(row.Class);
        stage::LevelSprite* grade = S("Grade");
        Shown(grade, marks.gradeShown);
        if (marks.gradeShown) Frame(grade, marks.gradeFrame);
        Frame(S("Scout"), marks.scoutFrame);
        Shown(S("Scout"), true);
    }

    void HideMarks() const {
        Shown(S("Grade"), false);
        Shown(S("Scout"), false);
    }

    // The record's count includes both bonuses, so the card shows the bonuses as one "+" label and
    // the rest as the count. A count of 1200 with badge 6 and a shop bonus of 50 has a tag bonus
    // of 200, so the label reads +250 and the count X950.
    void CountBonusStep() const {
        uint32_t tagBonus = 0;
        // The mark follows the percentage, not the amount: a count of 1 with badge 4 rounds to a
        // tag bonus of 0, so without a shop bonus the mark shows and the label does not.
        if (PercentOf(item.item_tag) != 0) {
            tagBonus = GridTagBonus(item.item_count, item.item_tag);
            Shown(S("BonusDia"), true);
        } else if (baseBonus != 0) {
            Shown(S("BonusDia"), true);
        }
        const uint32_t total = static_cast<uint32_t>(baseBonus) + tagBonus;
        if (total != 0) {
            stage::TextLabel* bonus = TtfLabel(main, GRID_BONUS, kBonusSize, kBonusZ);
            bonus->setColor(kBonusColor);
            bonus->setAnchorPoint({0.5f, 0.5f});
            if (stage::LevelSprite* dia = S("BonusDia")) bonus->setPosition(dia->position());
            bonus->setString(Format("+%d", static_cast<int>(total)));
            // An earlier fill may have hidden this label, so it is shown again explicitly.
            bonus->setVisible(true);
        } else if (stage::Node* bonus = main->childByTag(GRID_BONUS)) {
            bonus->setVisible(false);
        }
        // Subtracted as unsigned and cast back, so a total above the count comes out negative: 100
        // less 150 reads X-50.
        FullCount(static_cast<int>(static_cast<uint32_t>(item.item_count) - total));
    }

    void FullCount(int value) const { CountLabel(main, GRID_COUNT)->setString(Format("X%d", value)); }

    void LockStep() const {
        // A user exactly at the limit is unlocked. Both sides are compared as unsigned numbers.
        if (userLevel < static_cast<uint32_t>(item.item_level_limit)) {
            Shown(S("Lock"), true);
            stage::TextLabel* level = TtfLabel(main, variant.levelTag, kPriceSize, kLevelZ);
            level->setPosition(kLevelPos);
            level->setString(Format("Lv.%d", item.item_level_limit));
            level->setVisible(true);
            Shown(S("Block"), true);
        } else if (!variant.keepLaidOut) {
            if (stage::Node* level = main->childByTag(variant.levelTag)) level->setVisible(false);
            Shown(S("Lock"), false);
            Shown(S("Block"), false);
        }
    }

    void SubPictureStep() const {
        Frame(S("Position"), row.SubImage1);
        Frame(S("Add"), row.SubImage2);
        Shown(S("Position"), true);
        Shown(S("Add"), true);
    }

    void HideSubPictures() const {
        Shown(S("Position"), false);
        Shown(S("Add"), false);
    }

    // A row without a first sub-image shows neither sub-picture.
    void SubPicturesOrNone() const {
        if (row.SubImage1 == -1) {
            HideSubPictures();
        } else {
            SubPictureStep();
        }
    }

    // A row that shows no count and has a class is a card pack, shown by its grade marks instead of a count.
    bool GradeMode() const { return row.ShowCount == 0 && row.Class != -1; }

    void Run(CardStep step) const {
        switch (step) {
            case CardStep::None:
                break;
            case CardStep::Title:
                TitleStep();
                break;
            case CardStep::CountBonus:
                CountBonusStep();
                break;
            case CardStep::Lock:
                LockStep();
                break;
            case CardStep::SubPicture:
                SubPictureStep();
                break;
            case CardStep::PackTab0:
                // A pack shows its whole item_count with no bonus taken off. In the other branch
                // CountBonusStep writes the count label itself.
                if (GradeMode()) {
                    PackStep();
                    FullCount(item.item_count);
                } else {
                    HideMarks();
                    CountBonusStep();
                    SubPicturesOrNone();
                }
                break;
            case CardStep::Picture:
                Frame(S("Item"), row.MainImage);
                // CountBonus shows this mark, so in a variant that has both steps the mark stays
                // hidden only if Picture comes later.
                if (row.MainImage <= 7) Shown(S("BonusDia"), false);
                break;
            case CardStep::PackOrSub:
                if (GradeMode()) {
                    PackStep();
                    FullCount(item.item_count);
                    HideSubPictures();
                } else {
                    HideMarks();
                    FullCount(item.item_count);
                    SubPicturesOrNone();
                }
                break;
            case CardStep::PackTab1:
                if (row.Class == -1) {
                    HideMarks();
                    TitleStep();
                } else {
                    PackStep();
                    Shown(S("Title"), false);
                }
                break;
        }
    }
};

}  // namespace

void Shown(stage::Node* node, bool shown) {
    if (node) node->setVisible(shown);
}

void Frame(stage::LevelSprite* sprite, int frame) {
    if (sprite) sprite->setFrame(frame);
}

std::string Format(const char* format, int value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, format, value);
    return buffer;
}

// The first band that contains cls wins, with both bounds inclusive. The popup and grid tables
// cover the whole int range without gaps, so the default marks at the end can only come from
// another table. Class 25, for example, falls in 21 to 37, which hides the grade and gives scout
// frame 25 - 4 = 21.
ClassMarks MarksOf(const ClassBand* bands, std::size_t count, int cls) {
    for (std::size_t i = 0; i < count; ++i) {
        const ClassBand& b = bands[i];
        if (cls < b.lo || cls > b.hi) continue;
        ClassMarks m;
        m.gradeShown = b.gradeShown;
        m.gradeFrame = b.gradeFixed != kNoFixed ? b.gradeFixed : cls - b.gradeOffset;
        m.scoutFrame = b.scoutFixed != kNoFixed ? b.scoutFixed : cls - b.scoutOffset;
        return m;
    }
    return {};
}

ClassMarks PopupClassMarks(int cls) {
    return MarksOf(kPopupClassBands, sizeof kPopupClassBands / sizeof kPopupClassBands[0], cls);
}

ClassMarks GridClassMarks(int cls) {
    return MarksOf(kGridClassBands, sizeof kGridClassBands / sizeof kGridClassBands[0], cls);
}

int PercentOf(int badge) {
    for (const BadgePercent& b : kBadgePercents)
        if (b.badge == badge) return b.percent;
    return 0;
}

PopupBonus PopupBonusOf(int count, int badge, int shopBonus) {
    PopupBonus b;
    const int p = PercentOf(badge);
    if (p != 0) {
        // Works back from the delivered amount to the amount before the badge bonus; both
        // divisions drop the fraction. Count 1150 with badge 5 gives base 115000 / 115 = 1000 and
        // bonus 150; count 100 with badge 4 gives base 90 and bonus 9.
        const int base = count * 100 / (100 + p);
        b.badgeBonus = base * p / 100;
    }
    b.total = shopBonus + b.badgeBonus;
    if (p != 0) {
        b.bonusDia = true;
        // The mark shows for any badge with a percentage, but the label is left out when both
        // bonuses are 0.
        b.label = b.badgeBonus != 0 || shopBonus != 0;
        b.labelValue = b.total;
    } else if (shopBonus != 0) {
        b.bonusDia = true;
        b.label = true;
        b.labelValue = shopBonus;
    }
    b.shownCount = count - b.total;
    return b;
}

uint32_t GridTagBonus(int count, int tag) {
    const uint32_t p = static_cast<uint32_t>(PercentOf(tag));
    if (p == 0) return 0;
    const uint32_t base = static_cast<uint32_t>(count) * 100u / (100u + p);
    return base * p / 100u;
}

std::string PriceText(int money, int price) {
    char buffer[50];
    if (money == 3 || money == 5) {
        // The price is in hundredths for these two kinds, so 499 reads 4.99.
        const float value = static_cast<float>(price) / 100.0f;
        std::snprintf(buffer, sizeof buffer, "%.2f", static_cast<double>(value));
    } else {
        NumToCommaString(price, buffer, sizeof buffer);
    }
    return buffer;
}

float PriceX(int price) {
    return price > 999999 ? 72.0f : 65.0f;
}

CostLook CostLookOf(int money) {
    if (money == 2 || money == 3) return {kOrange, 24};
    return {kWhite, 27};
}

int GameMoneyItemFrame(int count) {
    // Tested from the largest threshold down, so the first match decides: 500 gives frame 40, 499
    // gives 39.
    if (count >= 1000) return 41;
    if (count >= 500) return 40;
    if (count >= 300) return 39;
    if (count >= 100) return 38;
    return 37;
}

void FillGridCard(stage::LevelLoader* card, stage::Layer* main, stage::LevelSprite* body, const tagShopItem& item,
                  const ShopItemRow& row, const CardVariant& variant, const GridCardContext& context) {
    if (!card || !main) return;
    // Head.
    Frame(body, row.CardImage);
    if (!variant.keepLaidOut) Frame(card->sprite("Item"), row.MainImage);
    stage::LevelSprite* icon = card->sprite("Icon");
    if (item.item_tag == -1) {
        if (!variant.keepLaidOut) Shown(icon, false);
    } else {
        Frame(icon, item.item_tag);
        Shown(icon, true);
    }
    // CountBonus only ever shows this mark, so it is cleared before the steps; otherwise a
    // refilled card could keep the mark of its former product.
    if (!variant.keepLaidOut) Shown(card->sprite("BonusDia"), false);
    int baseBonus = 0;
    if (variant.baseBonus) {
        stage::LevelSprite* dbl = card->sprite("Double");
        // Pictures above 7 get neither the double mark nor the shop bonus. For the others the
        // bonus counts either way, and inCashSet decides only whether the double mark shows.
        if (row.MainImage > 7) {
            Shown(dbl, false);
        } else {
            baseBonus = context.shopBonus;
            if (!context.inCashSet) {
                Shown(dbl, true);
                // The double mark takes the place of the badge icon, so this has to come after the
                // icon is set above.
                Shown(icon, false);
            } else {
                Shown(dbl, false);
            }
        }
    }
    stage::TextLabel* price = TtfLabel(main, GRID_PRICE, kPriceSize, kPriceZ);
    price->setString(PriceText(item.pay_kind, item.item_price));
    price->setPosition(PriceX(item.item_price), kPriceY);
    stage::LevelSprite* cost = card->sprite("Cost");
    if (variant.costFrame != kCostByPayKind) {
        Frame(cost, variant.costFrame);
    } else {
        Frame(cost, item.pay_kind);
        // Colour and height are written for every pay kind, so a card refilled from kind 3 to kind
        // 0 turns white again and returns to y 27.
        const CostLook look = CostLookOf(item.pay_kind);
        if (cost) {
            cost->setColor(look.color);
            cost->setPositionY(look.y);
        }
    }

    const GridCard fill{card, main, item, row, baseBonus, static_cast<uint32_t>(context.userLevel), variant};
    // All the slots run in order; None does nothing and does not end the list.
    for (CardStep step : variant.steps) fill.Run(step);
}

void FillGridCard(stage::LevelLoader* card, stage::Layer* main, stage::LevelSprite* body, const tagShopItem& item,
                  const ShopItemRow& row, int tab, const GridCardContext& context) {
    static constexpr CardVariant kHeadOnly = {
        {CardStep::None, CardStep::None, CardStep::None, CardStep::None}, kCostByPayKind, true, GRID_LEVEL, false};
    // With kHeadOnly the price, cost and double mark are still set, but the shop bonus is not
    // drawn and no count label is made.
    FillGridCard(card, main, body, item, row, tab >= 0 && tab < kTabs ? kTabVariants[tab] : kHeadOnly, context);
}

void SetCardPressed(stage::Node* layer, bool pressed) {
    constexpr float kPressScale = 0.9f;
    constexpr stage::Point kPressMove{6, 8};
    if (!layer) return;
    const float sign = pressed ? 1.0f : -1.0f;
    // The move is relative to the current position, so presses and releases must alternate: two
    // presses in a row shift the layer by (12, 16), and one release takes back only half of that.
    layer->setPosition({layer->positionX() + sign * kPressMove.x, layer->positionY() + sign * kPressMove.y});
    layer->setScale(pressed ? kPressScale : 1.0f);
}

// The caller keeps the index between calls, and the list must hold no null card. With three cards
// and index 0, three calls play cards 0, 1 and 2; the third sets the index back to 0 and returns
// true. An index of -1 costs one call that plays nothing.
bool ShineStep(const std::vector<stage::LevelLoader*>& cards, int32_t& index) {
    if (cards.empty()) return false;
    if (index >= 0 && static_cast<std::size_t>(index) < cards.size()) {
        if (stage::LevelSprite* fx = cards[static_cast<std::size_t>(index)]->findSprite("SelectFX")) {
            fx->setVisible(true);
            fx->restartAnimation();
        }
    }
    ++index;
    // An index already past the end, as after the list got shorter, plays nothing and also falls
    // through to the reset.
    if (static_cast<std::size_t>(index) < cards.size()) return false;
    index = 0;
    return true;
}

}  // namespace shopcard
