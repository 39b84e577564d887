#pragma once
// The half-time and full-time panel: the period title, both clubs and eight statistic lines per club. The board
// waits while it shows ("FadeScreen" visible). It closes when a touch on its OK button ends, or by itself: 10 s
// after opening it presses the button (click sound) and closes 0.2 s later.

#include <string>

#include "stage/Layer.h"

struct tagTeamInfo;
struct tagRecordTeam;

class CResultAlarmLayer : public stage::Layer {
public:
    static constexpr double kAutoCloseSeconds = 10.0;
    static constexpr double kCloseAfterClick = 0.2;

    // The eight lines of one club's column: goals, shots on target, possession, cards "%d/%d", fouls, corners,
    // offsides, goals per shot in per cent.
    struct Column {
        std::string line[8];
    };
    // own's possession is own's counters x 100 / both clubs' counters; the other column shows 100 - that.
    static void MakeColumns(const tagRecordTeam& own, const tagRecordTeam& opponent, Column& ownColumn,
                            Column& opponentColumn);

    static CResultAlarmLayer* create();

    // period 0 half time, 1 full time.
    void ShowPeriodPanel(int period, tagTeamInfo* own, tagTeamInfo* opponent, tagRecordTeam* ownRecord,
                         tagRecordTeam* opponentRecord);
    // The backdrop "FadeScreen" is visible.
    bool IsPeriodPanelVisible() const;
    // The OK button pressed (frame 1, click sound 2000).
    void ClickButton();
    // Hides the panel and stops the auto-close.
    void closeLayer();
    // The OK button's touch-ended observer: closes wherever the finger is.
    void OnOkTouchEnded() {
        if (IsPeriodPanelVisible()) closeLayer();
    }
    void ClosePeriodPanel() { closeLayer(); }

    int m_nPanelPeriod = -1;  // period of the panel last shown
    int m_nPanelsShown = 0;
    int m_nTitleFrame = -1;
    int m_nButtonFrame = 0;
    int m_nClicks = 0;
    int m_nOwnColumn = 0;        // 0 left, 1 right
    Column m_Column[2];          // left, right
    std::string m_strName[2];    // club names left, right
    bool m_bRankEmblem[2] = {};  // left, right: the rank-league emblem shows
    int m_nRankFrame[2] = {-1, -1};
    int m_nVipFrame[2] = {-1, -1};  // -1: no VIP emblem

private:
    stage::Node* m_pFadeScreen = nullptr;  // child; its visibility is the panel's
};
