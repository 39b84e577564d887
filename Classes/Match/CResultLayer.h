#pragma once
// The goal panel and the side notices of the match scene. The board reaches it through the play layer; the
// panels themselves are drawn by the match screens, which record here what the board asked to show.

#include <cstdint>

#include "stage/Layer.h"

struct tagTeamInfo;
struct tagPlayerInfo;
struct tagRecordPlayer;

class CResultLayer : public stage::Layer {
public:
    static CResultLayer* create();

    void ShowGoalPanel(tagTeamInfo* club, tagPlayerInfo* scorer, int line, tagRecordPlayer* record);
    // side: the screen half (the direction of the side concerned); kind: eNoticePanelType; name shown for some kinds.
    void ShowNoticePanel(bool side, int kind, const char* name);

    int m_nGoalPanels = 0;       // goal panels shown
    int m_nNotices = 0;          // side notices shown
    int m_nLastNotice = 0;       // kind of the last notice
    uint32_t m_nLastScorer = 0;  // card serial of the last scorer shown
};
