#pragma once
struct Screen {
    static constexpr int kFirstTip = 6050001;
    static constexpr int kTipCount = 3;
    static constexpr int kTitleText = 2000001;
};
