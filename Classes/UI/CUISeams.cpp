/*
 * Each call runs its hook if one is set; Reset puts the do-nothing defaults back, so hooks
 * installed before it must be installed again.
 */
#include "CUISeams.h"

namespace {

CUISeams::Hooks MakeDefaults() {
    CUISeams::Hooks h;
    h.CheckItemResult = [] {};
    h.AppDestroy = [] {};
    return h;
}

}  // namespace

CUISeams::Hooks& CUISeams::hooks() {
    static Hooks h = MakeDefaults();
    return h;
}

void CUISeams::Reset() {
    hooks() = MakeDefaults();
}

void CUISeams::CheckItemResult() {
    if (hooks().CheckItemResult) hooks().CheckItemResult();
}

void CUISeams::AppDestroy() {
    if (hooks().AppDestroy) hooks().AppDestroy();
}
