#include "CUISeams.h"

namespace {

CUISeams::Hooks MakeDefaults() {
    CUISeams::Hooks h;
    h.UpdatePing = [] {};
    h.Send = [](unsigned short, bool) {};
    h.HeldRequestId = [] { return -1; };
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

void CUISeams::UpdatePing() {
    if (hooks().UpdatePing) hooks().UpdatePing();
}

void CUISeams::Send(unsigned short id, bool flag) {
    if (hooks().Send) hooks().Send(id, flag);
}

int CUISeams::HeldRequestId() {
    return hooks().HeldRequestId ? hooks().HeldRequestId() : -1;
}

void CUISeams::CheckItemResult() {
    if (hooks().CheckItemResult) hooks().CheckItemResult();
}

void CUISeams::AppDestroy() {
    if (hooks().AppDestroy) hooks().AppDestroy();
}
