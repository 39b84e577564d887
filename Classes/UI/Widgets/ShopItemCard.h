#pragma once
// The product card of "Levels/ItemCard.plhs": the rules that turn a product into the card's frames, texts and
// marks, and the fill of one grid card of the item shop. The rules differ by caller and are kept apart as data:
// the product popup's class table against the grid's, the popup's bonus against the grid's unsigned tag bonus.
// The grid fill is one function of the product record, its "ShopItem" row and the variant (the item shop's tab);
// the labels it makes are children of the card's "MAIN_LAYER", found again by tag.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "stage/Geometry.h"

namespace stage {
class Layer;
class Node;
class LevelLoader;
class LevelSprite;
}  // namespace stage

struct ShopItemRow;
struct tagShopItem;

namespace shopcard {

constexpr const char* kCardLevel = "Levels/ItemCard.plhs";
constexpr const char* kPriceFont = "fonts/arialbd.ttf";
constexpr const char* kCountFont = "fonts/shopnumfont.fnt";
constexpr int kGameMoneyProduct = 101000;  // the GP product: its picture follows the count

// ---- the card's pieces, as the grid fill and the product popup set them ------------------------------------

// Shows or hides a piece the level may lack (null is left alone).
void Shown(stage::Node* node, bool shown);
// Frames from data are used as they stand: the kit keeps the current frame for a number outside the list.
void Frame(stage::LevelSprite* sprite, int frame);
// One number in a printf format, as the card's labels read ("Lv.%d", "X%d", "+%d").
std::string Format(const char* format, int value);

// ---- grade marks of a card pack, by the row's "Class" -----------------------------------------------------

struct ClassMarks {
    bool gradeShown = false;
    int gradeFrame = 0;  // meaningful when shown
    int scoutFrame = 0;  // "Scout" is always shown
};

// One band of "Class" values: a fixed frame (>= 0) or Class minus the offset; grade hidden when not shown.
struct ClassBand {
    int lo, hi;
    bool gradeShown;
    int gradeFixed, gradeOffset;
    int scoutFixed, scoutOffset;
};

constexpr int kNoFixed = -1;
constexpr int kLowest = -2147483647 - 1;
constexpr int kHighest = 2147483647;

// The product popup's table: 42 has its own marks, 43 and above hide the grade.
constexpr ClassBand kPopupClassBands[] = {
    {kLowest, 3, true, kNoFixed, 0, kNoFixed, 0},
    {4, 15, false, kNoFixed, 0, kNoFixed, 0},
    {16, 19, true, kNoFixed, 16, kNoFixed, 16},
    {20, 20, true, 0, 0, 16, 0},
    {21, 37, false, kNoFixed, 0, kNoFixed, 4},
    {38, 41, true, kNoFixed, 38, kNoFixed, 38},
    {42, 42, true, 3, 0, 34, 0},
    {43, kHighest, false, kNoFixed, 0, kNoFixed, 0},
};
// The item shop grid's table: 42 and above hide the grade, with the scout frame = Class.
constexpr ClassBand kGridClassBands[] = {
    {kLowest, 3, true, kNoFixed, 0, kNoFixed, 0},    {4, 15, false, kNoFixed, 0, kNoFixed, 0},
    {16, 19, true, kNoFixed, 16, kNoFixed, 16},      {20, 20, true, 0, 0, 16, 0},
    {21, 37, false, kNoFixed, 0, kNoFixed, 4},       {38, 41, true, kNoFixed, 38, kNoFixed, 38},
    {42, kHighest, false, kNoFixed, 0, kNoFixed, 0},
};

ClassMarks MarksOf(const ClassBand* bands, std::size_t count, int cls);
ClassMarks PopupClassMarks(int cls);
ClassMarks GridClassMarks(int cls);

// ---- bonus of a count ------------------------------------------------------------------------------------

// Badge kinds that carry a bonus percentage.
struct BadgePercent {
    int badge;
    int percent;
};
constexpr BadgePercent kBadgePercents[] = {{4, 10}, {5, 15}, {6, 20}, {7, 25}, {8, 30}};
// The percentage of a badge kind, 0 for a badge without one.
int PercentOf(int badge);

// The product popup's bonus: the count passed is the delivered amount with every bonus included.
struct PopupBonus {
    int badgeBonus = 0;
    int total = 0;          // shop bonus + badge bonus
    bool bonusDia = false;  // "BonusDia" shown
    bool label = false;     // the bonus label shows "+total" (for a badge without percentage: "+shop bonus")
    int labelValue = 0;
    int shownCount = 0;  // count - total
};
PopupBonus PopupBonusOf(int count, int badge, int shopBonus);

// The grid card's tag bonus, in unsigned 32-bit arithmetic as the card has always drawn it.
uint32_t GridTagBonus(int count, int tag);

// ---- price and cost -------------------------------------------------------------------------------------

// Money 3 or 5: "%.2f" of price / 100 in single precision; any other: the price with thousands commas.
std::string PriceText(int money, int price);
// The price label's x: 72 above 999999, else 65.
float PriceX(int price);
struct CostLook {
    stage::Color3 color;
    float y;
};
// Money 2 or 3: orange at y 24; any other: white at y 27.
CostLook CostLookOf(int money);
// "Item" frame of the GP product by its count.
int GameMoneyItemFrame(int count);

// ---- the item shop's grid card ---------------------------------------------------------------------------

// Label tags of a grid card.
enum GridLabelTag {
    GRID_PRICE = 100,
    GRID_COUNT = 101,
    GRID_BONUS = 102,
    GRID_LEVEL = 103,
};

// The steps a tab runs after the head, in order.
enum class CardStep : uint8_t {
    None,
    Title,       // "Title" hidden at -1, else its frame
    CountBonus,  // tag bonus, bonus label, count label
    Lock,        // lock mark, cover and level label
    SubPicture,  // "Position" and "Add" by the sub-images
    PackTab0,    // grade mode (pack step, full count) or count mode with the sub-pictures (-1 hides them)
    PackTab1,    // Class -1: marks hidden and the title step; else pack step with "Title" hidden
    Picture,     // "Item" frame MainImage; "BonusDia" hidden up to MainImage 7
    PackOrSub,   // grade mode (pack step) or marks hidden with the sub-pictures; full count, no bonus
};

constexpr int kTabs = 5;
constexpr int kMaxSteps = 4;
constexpr int kCostByPayKind = -1;

// One way of filling a card: the steps after the head and the differences between the shops that use the card.
struct CardVariant {
    CardStep steps[kMaxSteps];
    int costFrame;         // "Cost" frame; kCostByPayKind: the pay kind's frame, tinted and placed by it
    bool baseBonus;        // the head's double mark and shop bonus
    int levelTag;          // tag of the level label of the lock step
    bool popupClassTable;  // the pack step maps "Class" by the popup's table (42 has marks), else the grid's
    // What the steps do not set is left as laid out: no "Item" frame and no "BonusDia" in the head, "Icon" kept
    // for a product without badge, "Title" kept at -1, the lock marks kept on an unlocked card.
    bool keepLaidOut = false;
};

// The item shop's tabs 0 to 4.
constexpr CardVariant kTabVariants[kTabs] = {
    {{CardStep::Title, CardStep::PackTab0, CardStep::Lock, CardStep::None}, kCostByPayKind, true, GRID_LEVEL, false},
    {{CardStep::Lock, CardStep::PackTab1, CardStep::CountBonus, CardStep::None},
     kCostByPayKind,
     true,
     GRID_LEVEL,
     false},
    {{CardStep::Title, CardStep::CountBonus, CardStep::Lock, CardStep::SubPicture},
     kCostByPayKind,
     true,
     GRID_LEVEL,
     false},
    {{CardStep::Title, CardStep::CountBonus, CardStep::Lock, CardStep::None}, kCostByPayKind, true, GRID_LEVEL, false},
    {{CardStep::Title, CardStep::CountBonus, CardStep::Lock, CardStep::None}, kCostByPayKind, true, GRID_LEVEL, false},
};

// What the card needs beside its record and row.
struct GridCardContext {
    bool inCashSet = false;  // the product's item_seq is in the set of real-money item seqs
    int shopBonus = 0;       // ShopBonusCount of the item_seq
    int userLevel = 0;
};

// Fills one grid card: the head, then the variant's steps. `body` is the card's renamed body sprite ("Body%d");
// the labels are made in `main` on first need.
void FillGridCard(stage::LevelLoader* card, stage::Layer* main, stage::LevelSprite* body, const tagShopItem& item,
                  const ShopItemRow& row, const CardVariant& variant, const GridCardContext& context);
// The item shop's tab 0 to 4 (a tab outside them runs the head only).
void FillGridCard(stage::LevelLoader* card, stage::Layer* main, stage::LevelSprite* body, const tagShopItem& item,
                  const ShopItemRow& row, int tab, const GridCardContext& context);

// A grid card's pressed look: its layer shrinks to 0.9 and moves by (6, 8); released, it moves back at scale 1.
void SetCardPressed(stage::Node* layer, bool pressed);

// One step of the shine that walks over a grid's cards: the card at `index` (when it is one of the list's) plays
// its "SelectFX" from the start, and the index moves on. True when the walk has passed the last card (the index
// is back at 0); false for an empty list, which is left as it is.
bool ShineStep(const std::vector<stage::LevelLoader*>& cards, int32_t& index);

}  // namespace shopcard
