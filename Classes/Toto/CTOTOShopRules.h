#pragma once
// The ticket shop's plain rules: the grid of its product list (rows, card places, when it scrolls), the fill of
// one product card from its record and "ShopItem" row, the merge of a delivered item into an inventory list and
// the "#[]" fill of a text. The card's pack marks use the product popup's class table.

#include <string>
#include <vector>

#include "stage/Geometry.h"

namespace stage {
class Layer;
class LevelLoader;
class LevelSprite;
}  // namespace stage

struct ShopItemRow;
struct tagInvenItem;
struct tagShopItem;

namespace totoshop {

constexpr int kCardsPerRow = 4;
constexpr float kRowHeight = 200;
constexpr float kListWidth = 569;
constexpr float kViewHeight = 495;
constexpr float kViewY = 80;
constexpr int kFixedCards = 8;  // the list scrolls only with more cards than this
constexpr int kTicketCostFrame = 6;
constexpr int kCountLabelTag = 101;

// Rows of the list: one for up to four products (an empty list too), else one per four begun.
int RowsOf(int products);
// The place of the card in column c of row r (row 0 the top band) among `rows`.
stage::Point CardPosition(int column, int row, int rows);
// The price label's x: 72 above 999,999, else 65.
float PriceX(int price);
// A number with a comma every three digits.
std::string Comma(long long value);
// The text with its first "#[]" replaced by the value.
std::string FillMark(const std::string& text, const std::string& value);

// How a card shows its product: the pack look (grade marks) or the count look (sub-pictures).
struct CardLook {
    bool pack = false;
    bool gradeShown = false;
    int gradeFrame = 0;
    bool scoutShown = false;
    int scoutFrame = 0;
    bool subShown = false;  // "Position" and "Add"
    int positionFrame = 0;
    int addFrame = 0;
};
CardLook LookOf(const ShopItemRow& row);

// Fills one card: pictures, tag icon, price, ticket icon, title, count and look.
void FillCard(stage::LevelLoader* card, stage::Layer* main, stage::LevelSprite* body, const tagShopItem& item,
              const ShopItemRow& row);

// Adds the count to every record with the item code; appends {seq, code, count} when none matched.
void MergeInto(std::vector<tagInvenItem>& list, int itemSeq, int itemCode, int count);

}  // namespace totoshop
