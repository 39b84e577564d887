#include "CUISeams.h"

namespace {

int32_t g_PayRetryTime = 0;  // seconds since 1970, 0 = never

CUISeams::Hooks MakeDefaults() {
    CUISeams::Hooks h;
    h.UpdatePing = [] {};
    h.Send = [](unsigned short, bool) {};
    h.HeldRequestId = [] { return -1; };
    h.GetPayRetryTime = [] { return g_PayRetryTime; };
    h.SetPayRetryTime = [](int32_t s) { g_PayRetryTime = s; };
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
    g_PayRetryTime = 0;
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

int32_t CUISeams::PayRetryTime() {
    return hooks().GetPayRetryTime ? hooks().GetPayRetryTime() : g_PayRetryTime;
}

void CUISeams::SetPayRetryTime(int32_t seconds) {
    if (hooks().SetPayRetryTime)
        hooks().SetPayRetryTime(seconds);
    else
        g_PayRetryTime = seconds;
}

void CUISeams::CheckItemResult() {
    if (hooks().CheckItemResult) hooks().CheckItemResult();
}

void CUISeams::AppDestroy() {
    if (hooks().AppDestroy) hooks().AppDestroy();
}
