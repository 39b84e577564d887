#include "CResultAlarmLayer.h"

CResultAlarmLayer* CResultAlarmLayer::create() {
    auto* layer = new CResultAlarmLayer();
    layer->autorelease();
    return layer;
}

void CResultAlarmLayer::ShowPeriodPanel(int period, tagTeamInfo* own, tagTeamInfo* opponent, tagRecordTeam* ownRecord,
                                        tagRecordTeam* opponentRecord) {
    (void)own;
    (void)opponent;
    (void)ownRecord;
    (void)opponentRecord;
    m_nPanelPeriod = period;
    m_bPanelVisible = true;
    ++m_nPanelsShown;
}
