#pragma once
// The short-lived panels over the pitch: the goal panel (2.0 s), a side notice for match events and strategy
// changes (about 2.4 s, entering from the edge of the club's side), the substitution panel with its display
// queue (1.4 s per pair, in order) and the reserved-substitution notice. A hidden overlay shows and queues nothing.

#include <cstdint>
#include <deque>
#include <string>
#include <utility>

#include "stage/Layer.h"

struct tagTeamInfo;
struct tagPlayerInfo;
struct tagRecordPlayer;

class CResultLayer : public stage::Layer {
public:
    static constexpr double kGoalSeconds = 2.0;
    static constexpr double kChangeRise = 0.2, kChangeHold = 1.0;
    static constexpr double kNoticeSlide = 0.2, kNoticeHold = 2.0;

    static CResultLayer* create();

    void ShowGoalPanel(tagTeamInfo* club, tagPlayerInfo* scorer, int line, tagRecordPlayer* record);
    void closeGoalPanel();
    // side: true for the club on the left; kind: eNoticePanelType (strategy changes 10..21); name shown for kinds
    // 2, 3 and 4 only.
    void ShowNoticePanel(bool side, int kind, const char* name);
    // Names are copied: the queue never points into the squads.
    void ShowChangePanel(const char* outgoing, const char* incoming);
    void EndChangePanel();
    void ShowReservePanel();
    void closeReservePanel();

    bool IsGoalPanelShown() const { return m_bGoalShown; }
    bool IsChangePanelShown() const { return m_bChangeShown; }
    bool IsReservePanelShown() const { return m_bReserveShown; }
    const std::deque<std::pair<std::string, std::string>>& ChangeQueue() const { return m_Queue; }
    // Picture frame of a notice kind (-1: a kind without picture).
    static int NoticeFrame(int kind);
    // Strategy text frame of a notice kind (-1: the text is hidden).
    static int NoticeTextFrame(int kind);

    int m_nGoalPanels = 0;                      // goal panels shown
    int m_nNotices = 0;                         // side notices shown
    int m_nLastNotice = 0;                      // kind of the last notice
    int m_nNoticeSide = -1;                     // 0 left, 1 right, of the last notice
    std::string m_strNoticeName;                // the name shown with the last notice ("" when hidden)
    uint32_t m_nLastScorer = 0;                 // card serial of the last scorer shown
    std::string m_strChangeOut, m_strChangeIn;  // the pair on screen
    int m_nChangeDisplays = 0;                  // substitution displays started

private:
    void StartChangeDisplay();
    void StopChange();

    bool m_bGoalShown = false;
    bool m_bChangeShown = false;
    bool m_bReserveShown = false;
    std::deque<std::pair<std::string, std::string>> m_Queue;
    stage::Node* m_pGoalTimer = nullptr;    // runs the goal panel's 2.0 s
    stage::Node* m_pChangeTimer = nullptr;  // runs the front substitution's display
};
