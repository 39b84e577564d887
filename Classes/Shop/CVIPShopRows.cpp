/*
 * Reads the VIP shop's tables by one integer key, fills number marks in texts and picks card
 * frames from constant tables. The database readers share the local FirstRow and turn a missing
 * row into zeros or false, so callers get no null row. The table searches run in order and stop at
 * the first match.
 */
#include "CVIPShopRows.h"

#include <cstdio>

#include "JqHelpers.h"
#include "UIKitHelpers.h"
#include "stage/Dict.h"

namespace vipshop {

namespace {

constexpr const char* kGameDb = "GameData.sqlite";

// The first row by rowid where the column equals the value; null for the no-row marker or a failed query.
stage::Dict* FirstRow(const char* table, const char* column, int value) {
    return uikit::FirstRow(kGameDb, table, column, std::to_string(value));
}

// The row must not be null; callers test it first.
int IntOf(stage::Dict* row, const char* column) {
    return row->valueForKey(column)->intValue();
}

}  // namespace

// The found flag tells a missing row from one that holds zeros.
GradeRow GradeRow::Of(int grade) {
    GradeRow r;
    stage::Dict* row = FirstRow("CN_VIPShop_Package", "VIPGrade", grade);
    if (!row) return r;
    r.found = true;
    r.Qualification = IntOf(row, "Qualification");
    r.Dia = IntOf(row, "Dia");
    r.PackageID = IntOf(row, "PackageID");
    return r;
}

// The grade is part of the column name: grade 3 reads VIP3Cnt.
int AllowanceOf(int benefitId, int grade) {
    stage::Dict* row = FirstRow("CN_VIPShop_Limit", "BenefitID", benefitId);
    if (!row) return 0;
    char column[16];
    std::snprintf(column, sizeof column, "VIP%dCnt", grade);
    return IntOf(row, column);
}

// Without a row benefitId keeps the value it had.
bool BenefitOf(int productId, int& benefitId) {
    stage::Dict* row = FirstRow("CN_VIPShop_BenefitID", "ID", productId);
    if (!row) return false;
    benefitId = IntOf(row, "BenefitID");
    return true;
}

int InvenCategoryOf(int itemId) {
    stage::Dict* row = FirstRow("ItemData", "ItemID", itemId);
    return row ? IntOf(row, "InvenCategory") : 0;
}

// Repeated calls fill the marks from left to right; a text without one comes back unchanged.
std::string FillFirst(std::string text, const std::string& value) {
    const std::size_t mark = text.find("#[]");
    if (mark != std::string::npos) text.replace(mark, 3, value);
    return text;
}

const BenefitTexts* TextsOf(int benefitId) {
    for (const BenefitTexts& t : kBenefitTexts)
        if (t.benefitId == benefitId) return &t;
    return nullptr;
}

// Band limits are inclusive. Class 17 gives frame 1 for both marks, 25 hides the grade and gives
// scout frame 21, and 42 gives the fixed frames 3 and 34.
ClassMarks MarksOf(int cls) {
    ClassMarks m;
    for (const ClassBand& b : kClassBands) {
        if (cls < b.lo || cls > b.hi) continue;
        m.grade = b.grade;
        m.gradeFrame = b.gradeFixed >= 0 ? b.gradeFixed : cls - b.gradeOffset;
        m.scoutFrame = b.scoutFixed >= 0 ? b.scoutFixed : cls - b.scoutOffset;
        return m;
    }
    m.grade = GradeRule::Hidden;
    m.scoutFrame = cls;
    return m;
}

const BonusFrame* BonusFrameOf(int count) {
    for (const BonusFrame& b : kBonusFrames)
        if (b.count == count) return &b;
    return nullptr;
}

}  // namespace vipshop
