/*
 * Looks up texts whose ids arrive by different routes: literals picked by a condition, named
 * constants, an enum, table rows matched by code or range, and helpers that take or return an id.
 */
#include "Screen.h"

namespace {
constexpr int kOpenTitle = 2000011;
constexpr int kClosedTitle = 2000012;
constexpr int kPlainTitle = 2000013;
struct ErrorRow {
    int code;
    int message;
    bool closes;
};
constexpr ErrorRow kErrorRows[] = {{-1, 2000014, false}, {-2, 2000015, true}};
struct Step {
    int kind;
    int text;
};
constexpr Step kSteps[] = {{1, 2000016}};
enum Texts { TEXT_FULL = 2000017 };
void Toast(int textId) {
    GetStringData(textId);
}
struct Rule {
    int lo, hi;
    int textId;
};
constexpr Rule kRules[] = {{-3, -1, 2000019}};
int HintTextId(bool lost) {
    return lost ? 2000020 : 2000021;
}
}  // namespace

void Forms(bool open, int kind, int code) {
    GetStringData(kind == 3 ? 2000009 : 2000010);
    GetStringData(open ? kOpenTitle : kClosedTitle);
    GetStringData(kPlainTitle);
    // Code -2 picks 2000015; a code that matches no row looks up nothing here.
    for (const ErrorRow& row : kErrorRows)
        if (row.code == code) GetStringData(row.message);
    int kept = 0;
    for (const Step& s : kSteps) kept = s.text;
    Toast(2000018);
    Toast(TEXT_FULL);
    int shownTextId = 0;
    if (open) shownTextId = 2000022;
    GetStringData(shownTextId);
    GetStringData(HintTextId(open));
    // Both bounds count, so -3, -2 and -1 give 2000019, and -1 and -2 match a row in kErrorRows
    // too.
    for (const Rule& r : kRules)
        if (code >= r.lo && code <= r.hi) GetStringData(r.textId);
    (void)kept;
}
