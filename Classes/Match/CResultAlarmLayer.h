#pragma once
// The half-time and full-time panel of the match scene. The panel stays until the user closes it with its OK
// button; the board waits while it is visible.

#include "stage/Layer.h"

struct tagTeamInfo;
struct tagRecordTeam;

class CResultAlarmLayer : public stage::Layer {
public:
    static CResultAlarmLayer* create();

    // period 0 half time, 1 full time.
    void ShowPeriodPanel(int period, tagTeamInfo* own, tagTeamInfo* opponent, tagRecordTeam* ownRecord,
                         tagRecordTeam* opponentRecord);
    bool IsPeriodPanelVisible() const { return m_bPanelVisible; }
    // The panel's OK button.
    void ClosePeriodPanel() { m_bPanelVisible = false; }

    bool m_bPanelVisible = false;
    int m_nPanelPeriod = -1;  // period of the panel last shown
    int m_nPanelsShown = 0;
};
