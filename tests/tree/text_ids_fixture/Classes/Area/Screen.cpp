#include "Screen.h"

namespace {
constexpr int kTextShown = 2000002;
constexpr int kErrNoList = 2000003;  // handed on as an error code, shown by the caller
constexpr int kTabs[] = {2000004, 2000005};
constexpr int kTextUnused = 2000006;
}  // namespace

void Show() {
    GetStringData(2000007);
    ZKSQLiteHelper::GetStringData(2000008, nullptr);
    GetStringData(kTextShown);
    GetStringData(kTitleText);
    for (int i = 0; i < 2; ++i) GetStringData(kTabs[i]);
    for (int i = 0; i < kTipCount; ++i) GetStringData(kFirstTip + i);
    // GetStringData(2000099) in a comment is not a use
}
