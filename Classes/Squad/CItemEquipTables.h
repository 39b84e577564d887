#pragma once
// The items page's fixed data: the tags inside a tab's scroll container, where the cards of a row sit, the touch
// band of the lists' view, the usable codes of the other-items tab and the grade and pack badges a card pack
// shows by its `Class`. The page and its suite walk the same rows.

#include <climits>

namespace itemequip {

// Tags of the nodes in a tab's scroll container.
constexpr int kCardButtonTag = 0;      // + card index: the card button
constexpr int kActionButtonTag = 100;  // + card index: use, or equip on the position-items tab
constexpr int kBuyButtonTag = 200;     // + card index: buy
constexpr int kContainerTag = 500;
constexpr int kRowBackTag = 501;
constexpr int kCardLayerTag = 502;   // the card level's MAIN_LAYER
constexpr int kCountLabelTag = 503;  // child of that layer

constexpr int kTabs = 3;
constexpr int kPerRow = 4;
constexpr int kLines = 4;  // goalkeeper, defender, midfielder, forward

// Card and row geometry, container points.
constexpr float kContainerWidth = 569;
constexpr float kRowHeight = 245;
constexpr float kRowBackX = 285;
constexpr float kRowBackScaleX = 1.3f;
constexpr int kRowBackZ = -100;
constexpr float kFirstCardX = 44;
constexpr float kCardStep = 118;
constexpr float kButtonDx = 64;
constexpr float kButtonDy = 30;
constexpr float kCardLayerDy = 50;
constexpr float kCountLabelX = 64;
constexpr float kCountLabelY = 24;
constexpr float kCountFontSize = 16;
constexpr float kLockLabelX = 64;
constexpr float kLockLabelY = 82;
constexpr float kLockFontSize = 20;
constexpr int kLabelZ = 20;
constexpr float kTitleY = 152;
constexpr int kLockedBodyFrame = 7;
constexpr const char* kLabelFont = "fonts/arialbd.ttf";
constexpr const char* kLockText = "Lv.15";

// The lists' view.
constexpr float kViewX = 0;
constexpr float kViewY = 80;
constexpr float kViewWidth = 569;
constexpr float kViewHeight = 550;
constexpr float kTopOffset = 548;  // content offset of an empty list; minus one row height per row
constexpr int kViewZ = 10;
constexpr float kHiddenViewX = 20000;
constexpr float kSwitchedOffX = 2000;
constexpr int kScrollFromRows = 3;

// A card press or release counts only inside this band of view y (top-left origin), and a release is a tap only
// within this many points of its press.
constexpr float kBandTop = 223;
constexpr float kBandBottom = 775;
constexpr int kTapDistance = 9;

// Action button frames.
constexpr int kFrameNormal = 0;
constexpr int kFrameEquipped = 2;

// Left edge of the card in column c (0..3) and bottom of row r of `rows` (row 0 at the top).
constexpr float CardX(int column) {
    return kFirstCardX + kCardStep * static_cast<float>(column);
}
constexpr float RowBottom(int row, int rows) {
    return kRowHeight * static_cast<float>(rows - 1 - row);
}
// Rows for n cards: four to a row.
constexpr int RowsFor(int n) {
    return n <= 0 ? 0 : (n + kPerRow - 1) / kPerRow;
}

// The other-items tab's usable codes.
constexpr int kSkillRestoreFirst = 305060;
constexpr int kSkillRestoreSecond = 305090;
constexpr int kSkillChangeFirst = 306060;
constexpr int kSkillChangeSecond = 306090;
constexpr int kBlockItem = 307000;
constexpr int kUsableCodes[] = {kSkillRestoreFirst, kSkillRestoreSecond, kSkillChangeFirst, kSkillChangeSecond,
                                kBlockItem};
constexpr bool IsUsableCode(int code) {
    for (int c : kUsableCodes)
        if (c == code) return true;
    return false;
}

// Pack kinds of the two special pack pictures; any other pack opens as its `Class`.
constexpr int kSpecialPackImageA = 42;
constexpr int kSpecialPackImageB = 43;
constexpr int kSpecialPackKindA = 80;
constexpr int kSpecialPackKindB = 81;
constexpr int PackKind(int mainImage, int packClass) {
    return mainImage == kSpecialPackImageA ? kSpecialPackKindA
                                           : (mainImage == kSpecialPackImageB ? kSpecialPackKindB : packClass);
}

// Texts and sounds.
constexpr int kCountSuffixText = 1170016;
constexpr int kGotoShopText = 4030003;
constexpr int kEliteRefusalText = 2120000;
constexpr int kBlockConfirmText = 1170073;
constexpr int kBlockRunningText = 1170074;
constexpr int kEliteMinCount = 5;  // in elite-cup mode an item needs at least this count
constexpr double kFadeSeconds = 0.3;
constexpr int kNoClass = -1;

// Grade and pack badges of a card pack by `Class` (nothing for -1). A frame is scale * Class + add.
struct ClassBadgeRow {
    int from;
    int to;  // inclusive
    bool gradeShown;
    int gradeScale;
    int gradeAdd;
    int scoutScale;
    int scoutAdd;
};
constexpr ClassBadgeRow kClassBadges[] = {
    {INT_MIN, 3, true, 1, 0, 1, 0},  // up to 3: the grade and pack of the class
    {4, 15, false, 0, 0, 1, 0},       {16, 19, true, 1, -16, 1, -16}, {20, 20, true, 0, 0, 0, 16},
    {21, 37, false, 0, 0, 1, -4},     {38, 41, true, 1, -38, 1, -38}, {42, 42, true, 0, 3, 0, 34},
    {43, INT_MAX, false, 0, 0, 1, 0},
};
constexpr const ClassBadgeRow* ClassBadgeOf(int packClass) {
    for (const ClassBadgeRow& row : kClassBadges)
        if (packClass >= row.from && packClass <= row.to) return &row;
    return nullptr;
}

}  // namespace itemequip
