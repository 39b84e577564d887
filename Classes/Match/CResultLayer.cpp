#include "CResultLayer.h"

#include "tagPlayerInfo.h"

CResultLayer* CResultLayer::create() {
    auto* layer = new CResultLayer();
    layer->autorelease();
    return layer;
}

void CResultLayer::ShowGoalPanel(tagTeamInfo* club, tagPlayerInfo* scorer, int line, tagRecordPlayer* record) {
    (void)club;
    (void)line;
    (void)record;
    m_nLastScorer = scorer ? scorer->player_seq : 0;
    ++m_nGoalPanels;
}

void CResultLayer::ShowNoticePanel(bool side, int kind, const char* name) {
    (void)side;
    (void)name;
    m_nLastNotice = kind;
    ++m_nNotices;
}
