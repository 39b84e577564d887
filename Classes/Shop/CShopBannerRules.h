#pragma once
// The item shop banner's card rules, kept as data: where the content cards stand for one to five contents, the
// grade and scout marks of an item content by its "ShopItem" class, the title ribbon of an item content and the
// ribbon of a player-card content by its real player. The banner draws its cards by these rules only; the
// product popup and the VIP and contract shops keep rules of their own.

namespace shopbanner {

constexpr int kContents = 5;
constexpr float kCardY = 490;
constexpr int kPlayerType = 4;       // a player-card content as the banner stores it
constexpr int kPackageCardType = 1;  // a player-card slot as the package table writes it

// x of the shown cards by the number of contents (1 to 5), card 1 first.
constexpr float kCardX[kContents][kContents] = {
    {235}, {186, 282}, {140, 235, 330}, {91, 186, 282, 377}, {46, 140, 234, 328, 422},
};

// ---- grade marks of an item content, by "Class" ----------------------------------------------------------

// One band of classes: "Grade" shown or hidden, its frame fixed (>= 0) or Class minus the offset, and the same
// for "Scout", which the band shows or hides.
struct ClassBand {
    int lo, hi;
    bool gradeShown;
    int gradeFixed, gradeOffset;
    bool scoutShown;
    int scoutFixed, scoutOffset;
};
constexpr int kNoFixed = -1;
constexpr ClassBand kClassBands[] = {
    {-1, -1, false, kNoFixed, 0, false, kNoFixed, 0},  // not a card pack: no marks
    {0, 3, true, kNoFixed, 0, true, kNoFixed, 0},
    {16, 19, true, kNoFixed, 16, true, kNoFixed, 16},
    {20, 20, true, 0, 0, true, 16, 0},
    {21, 37, false, kNoFixed, 0, true, kNoFixed, 4},
    {38, 41, true, kNoFixed, 38, true, kNoFixed, 38},
    {42, 42, true, 3, 0, true, 34, 0},
};

struct ClassMarks {
    bool gradeShown = false;
    int gradeFrame = 0;  // meaningful when shown
    bool scoutShown = true;
    int scoutFrame = 0;
};
// Any class outside the bands: "Grade" hidden, "Scout" shown with frame = Class.
ClassMarks MarksOf(int cls);

// ---- title ribbons ---------------------------------------------------------------------------------------

constexpr float kTitleY = 152;
constexpr int kNoTitle = -1;
constexpr int kTitledCardImage = 7;  // this card picture always carries its ribbon
// An item content shows its ribbon (frame = Title, at y 152) unless it has none and is not of the titled picture.
constexpr bool ItemTitleShown(int title, int cardImage) {
    return title != kNoTitle || cardImage == kTitledCardImage;
}

struct PlayerTitle {
    int playerId;
    int frame;
};
constexpr PlayerTitle kPlayerTitles[] = {{31370, 2}, {31380, 3}, {31400, 12}};
constexpr int kOtherPlayerTitle = 11;
// The ribbon of a player-card content by the card's real player.
int PlayerTitleFrame(int playerId);

}  // namespace shopbanner
