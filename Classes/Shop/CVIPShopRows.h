#pragma once
// What the VIP shop reads of the game database (first row by rowid; a missing row reads as zeros), its texts, and
// the rules that dress a VIP product card, kept as data: the class table and the "BonusDia" frames by count.

#include <cstddef>
#include <string>

namespace vipshop {

// `CN_VIPShop_Package` of a grade: the total paid needed (hundredths), the package price and the package.
struct GradeRow {
    bool found = false;
    int Qualification = 0;
    int Dia = 0;
    int PackageID = 0;
    static GradeRow Of(int grade);
};

// "VIP%dCnt" of `CN_VIPShop_Limit` for the benefit at the grade.
int AllowanceOf(int benefitId, int grade);
// "BenefitID" of `CN_VIPShop_BenefitID` for the product; false when the product has no row.
bool BenefitOf(int productId, int& benefitId);
// "InvenCategory" of the `ItemData` row of the item, 0 without a row.
int InvenCategoryOf(int itemId);

// Replaces the first "#[]" of the text.
std::string FillFirst(std::string text, const std::string& value);

// The texts of a benefit id: its counters on the panel and its allowance at a grade (0: the bare "#[]").
struct BenefitTexts {
    int benefitId;
    int counterText;
    int allowanceText;
};
constexpr BenefitTexts kBenefitTexts[] = {
    {100, 1330002, 1330008},
    {200, 1330003, 1330009},
    {300, 1330004, 1330010},
    {400, 1330005, 1330011},
};
const BenefitTexts* TextsOf(int benefitId);

// ---- the card -------------------------------------------------------------------------------------------------

// "Grade" and "Scout" of a card pack by "Class": a band, its "Grade" rule and its "Scout" frame.
enum class GradeRule { Shown, Hidden, Unchanged };
struct ClassBand {
    int lo, hi;
    GradeRule grade;
    int gradeFixed, gradeOffset;  // frame = gradeFixed when >= 0, else Class - gradeOffset
    int scoutFixed, scoutOffset;  // the same for "Scout"
};
constexpr int kNone = -1;
constexpr ClassBand kClassBands[] = {
    {0, 3, GradeRule::Shown, kNone, 0, kNone, 0},     {16, 19, GradeRule::Shown, kNone, 16, kNone, 16},
    {20, 20, GradeRule::Unchanged, 0, 0, 16, 0},      {21, 37, GradeRule::Hidden, kNone, 0, kNone, 4},
    {38, 41, GradeRule::Shown, kNone, 38, kNone, 38}, {42, 42, GradeRule::Shown, 3, 0, 34, 0},
};
struct ClassMarks {
    GradeRule grade = GradeRule::Hidden;
    int gradeFrame = 0;
    int scoutFrame = 0;  // "Scout" is shown in every case
};
// Any class outside the bands: "Grade" hidden, "Scout" frame = Class.
ClassMarks MarksOf(int cls);

// "BonusDia" by the exact count (only for a "MainImage" below 8); other counts leave it as it is.
struct BonusFrame {
    int count;
    bool shown;
    int frame;
};
constexpr BonusFrame kBonusFrames[] = {
    {220, false, 0}, {570, true, 0}, {1200, true, 1}, {6350, true, 2}, {13300, true, 3}};
const BonusFrame* BonusFrameOf(int count);
constexpr int kBonusMainImageBelow = 8;

}  // namespace vipshop
