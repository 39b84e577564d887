#include "CResultAlarmLayer.h"

#include <cstdio>

#include "CMatchSeams.h"
#include "XBPushAndPurchaseManager.h"
#include "stage/Actions.h"
#include "tagRecordTeam.h"
#include "tagTeamInfo.h"

namespace {
std::string Num(int v) {
    return std::to_string(v);
}

void FillColumn(const tagRecordTeam& r, int possession, CResultAlarmLayer::Column& c) {
    char cards[32];
    std::snprintf(cards, sizeof cards, "%d/%d", r.m_nYellow, r.m_nRed);
    c.line[0] = Num(r.m_nGoal);
    c.line[1] = Num(r.m_nShootOnTarget);
    c.line[2] = Num(possession);
    c.line[3] = cards;
    c.line[4] = Num(r.m_nFoul);
    c.line[5] = Num(r.m_nCorner);
    c.line[6] = Num(r.m_nOffside);
    c.line[7] = Num(r.m_nShoot > 0 ? r.m_nGoal * 100 / r.m_nShoot : 0);
}
}  // namespace

CResultAlarmLayer* CResultAlarmLayer::create() {
    auto* layer = new CResultAlarmLayer();
    layer->autorelease();
    layer->m_pFadeScreen = stage::Node::create();
    layer->m_pFadeScreen->setName("FadeScreen");
    layer->m_pFadeScreen->setVisible(false);
    layer->addChild(layer->m_pFadeScreen);
    return layer;
}

void CResultAlarmLayer::MakeColumns(const tagRecordTeam& own, const tagRecordTeam& opponent, Column& ownColumn,
                                    Column& opponentColumn) {
    const long s0 = static_cast<long>(own.m_nThird[0]) + own.m_nThird[1] + own.m_nThird[2];
    const long s1 = static_cast<long>(opponent.m_nThird[0]) + opponent.m_nThird[1] + opponent.m_nThird[2];
    const int p = s0 + s1 > 0 ? static_cast<int>(s0 * 100 / (s0 + s1)) : 0;
    FillColumn(own, p, ownColumn);
    FillColumn(opponent, 100 - p, opponentColumn);
}

bool CResultAlarmLayer::IsPeriodPanelVisible() const {
    return m_pFadeScreen && m_pFadeScreen->isVisible();
}

void CResultAlarmLayer::ShowPeriodPanel(int period, tagTeamInfo* own, tagTeamInfo* opponent, tagRecordTeam* ownRecord,
                                        tagRecordTeam* opponentRecord) {
    m_nPanelPeriod = period;
    m_nTitleFrame = period;
    ++m_nPanelsShown;
    m_nOwnColumn = period % 2;
    const int other = m_nOwnColumn ^ 1;
    m_strName[m_nOwnColumn] = own ? own->team_name : "";
    m_strName[other] = opponent ? opponent->team_name : "";
    // Rank-league and VIP emblems of each side: none for -1 (255 read unsigned); the user's own rank emblem also
    // waits while its new-emblem marker -1 is stored.
    const tagTeamInfo* club[2] = {};
    club[m_nOwnColumn] = own;
    club[other] = opponent;
    for (int side = 0; side < 2; ++side) {
        const tagTeamInfo* c = club[side];
        bool rank = c && c->rank_league_emblem != -1;
        if (rank && side == m_nOwnColumn) rank = !XBPushAndPurchaseManager::getInstance()->IsSameAlarmRankEmbleData(-1);
        m_bRankEmblem[side] = rank;
        m_nRankFrame[side] = rank ? c->rank_league_emblem : -1;
        m_nVipFrame[side] = c && c->vip_grade > 0 ? c->vip_grade - 1 : -1;
    }
    tagRecordTeam none{};
    MakeColumns(ownRecord ? *ownRecord : none, opponentRecord ? *opponentRecord : none, m_Column[m_nOwnColumn],
                m_Column[other]);
    m_nButtonFrame = 0;
    m_pFadeScreen->setVisible(true);
    stopAllActions();
    runAction(stage::act::sequence(
        {stage::act::delay(kAutoCloseSeconds), stage::act::callFunc(this, &CResultAlarmLayer::ClickButton),
         stage::act::delay(kCloseAfterClick), stage::act::callFunc(this, &CResultAlarmLayer::closeLayer)}));
}

void CResultAlarmLayer::ClickButton() {
    m_nButtonFrame = 1;
    ++m_nClicks;
    CMatchSeams::PlaySound(2000, false, 0);
}

void CResultAlarmLayer::closeLayer() {
    stopAllActions();
    m_nButtonFrame = 0;
    if (m_pFadeScreen) m_pFadeScreen->setVisible(false);
}
