/*
 * Declares the ids Screen looks up and the notice Reach keeps between calls.
 */
#pragma once
struct Screen {
    /* Tips take consecutive ids, 6050001 to 6050003. */
    static constexpr int kFirstTip = 6050001;
    static constexpr int kTipCount = 3;
    static constexpr int kTitleText = 2000001;
};
struct Reach {
    void Answer(int code);
    void Show(int code);
    int m_nNotice = -1;
};
