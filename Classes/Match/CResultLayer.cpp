#include "CResultLayer.h"

#include "stage/Actions.h"
#include "tagPlayerInfo.h"

namespace {
// Notice kind -> event picture frame and strategy text frame (-1: hidden).
struct NoticeRow {
    int kind;
    int frame;
    int textFrame;
};
constexpr NoticeRow kNoticeFrames[] = {
    {1, 1, -1},  {2, 2, -1},  {3, 3, -1},   {4, 4, -1},   {5, 5, -1},   {10, 7, 1},
    {11, 8, 2},  {12, 9, 3},  {13, 10, 4},  {14, 11, 5},  {15, 12, 6},  {16, 13, 7},
    {17, 14, 8}, {18, 15, 9}, {19, 16, 10}, {20, 17, 11}, {21, 18, 12},
};
}  // namespace

CResultLayer* CResultLayer::create() {
    auto* layer = new CResultLayer();
    layer->autorelease();
    layer->m_pGoalTimer = stage::Node::create();
    layer->m_pChangeTimer = stage::Node::create();
    layer->addChild(layer->m_pGoalTimer);
    layer->addChild(layer->m_pChangeTimer);
    return layer;
}

int CResultLayer::NoticeFrame(int kind) {
    for (const NoticeRow& r : kNoticeFrames)
        if (r.kind == kind) return r.frame;
    return -1;
}

int CResultLayer::NoticeTextFrame(int kind) {
    for (const NoticeRow& r : kNoticeFrames)
        if (r.kind == kind) return r.textFrame;
    return -1;
}

void CResultLayer::ShowGoalPanel(tagTeamInfo* club, tagPlayerInfo* scorer, int line, tagRecordPlayer* record) {
    (void)club;
    (void)line;
    (void)record;
    if (!isVisible()) return;
    m_nNoticeSide = -1;
    m_strNoticeName.clear();
    closeReservePanel();
    StopChange();
    m_nLastScorer = scorer ? scorer->player_seq : 0;
    ++m_nGoalPanels;
    m_bGoalShown = true;
    m_pGoalTimer->stopAllActions();
    m_pGoalTimer->runAction(stage::act::sequence(
        {stage::act::delay(kGoalSeconds), stage::act::callFunc(this, &CResultLayer::closeGoalPanel)}));
}

void CResultLayer::closeGoalPanel() {
    m_bGoalShown = false;
}

void CResultLayer::ShowNoticePanel(bool side, int kind, const char* name) {
    if (!isVisible()) return;
    m_nLastNotice = kind;
    m_nNoticeSide = side ? 0 : 1;
    // Only the foul and card notices carry a name; any other kind hides the label (no name left from before).
    m_strNoticeName = (kind >= 2 && kind <= 4 && name) ? name : "";
    ++m_nNotices;
}

void CResultLayer::StopChange() {
    m_pChangeTimer->stopAllActions();
    m_Queue.clear();
    m_bChangeShown = false;
}

void CResultLayer::StartChangeDisplay() {
    m_strChangeOut = m_Queue.front().first;
    m_strChangeIn = m_Queue.front().second;
    ++m_nChangeDisplays;
    m_pChangeTimer->stopAllActions();
    m_pChangeTimer->runAction(stage::act::sequence({stage::act::delay(kChangeRise + kChangeHold + kChangeRise),
                                                    stage::act::callFunc(this, &CResultLayer::EndChangePanel)}));
}

void CResultLayer::ShowChangePanel(const char* outgoing, const char* incoming) {
    if (!isVisible()) return;
    m_bChangeShown = true;
    m_bReserveShown = false;
    m_bGoalShown = false;
    m_pGoalTimer->stopAllActions();
    const bool start = m_Queue.empty();
    m_Queue.emplace_back(outgoing ? outgoing : "", incoming ? incoming : "");
    if (start) StartChangeDisplay();
}

void CResultLayer::EndChangePanel() {
    if (!m_Queue.empty()) m_Queue.pop_front();
    if (!m_Queue.empty()) StartChangeDisplay();
}

void CResultLayer::ShowReservePanel() {
    if (!isVisible()) return;
    StopChange();
    m_bReserveShown = true;
}

void CResultLayer::closeReservePanel() {
    m_bReserveShown = false;
}
