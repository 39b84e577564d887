#pragma once
// The TOTO betting screen: the screen layer of CTOTOScene. On entry it asks the game server for the list of
// matches and only then builds one panel per match, grouped by day in a vertical scroll view, each with its flags,
// names, time left, scores, the user's bet and one action button whose look and effect follow the match's status:
// an open match opens the bet popup, a settled one collects the payout, a cancelled one takes the stake back. The
// ticket balance is shown top right; the countdown lowers the time left once a minute. Replies only record a
// state word; CheckState acts on it in the next frame.

#include <vector>

#include "CYkRecvTarget.h"
#include "stage/Geometry.h"
#include "stage/Layer.h"
#include "stage/ScrollPane.h"
#include "tagTOTOInfo.h"

namespace stage {
class LevelLoader;
class LevelSprite;
class TextLabel;
struct TouchRecord;
}  // namespace stage

class CPopupTOTOBatting;

enum eTOTOState {
    TOTO_STATE_ERROR = -1,
    TOTO_STATE_IDLE = 0,
    TOTO_STATE_WAIT_LIST = 1,
    TOTO_STATE_LIST = 2,
    TOTO_STATE_WAIT_COLLECT = 3,
    TOTO_STATE_COLLECTED = 4,
    TOTO_STATE_WAIT_CANCEL = 5,
    TOTO_STATE_CANCELLED = 6,
};

class CTOTO : public stage::Layer, public stage::ScrollPaneDelegate, public CYkRecvTarget {
public:
    static constexpr int kSceneTag = 100;  // the screen's tag in its scene

    // Autoreleased.
    static CTOTO* create();
    ~CTOTO() override;

    void onEnter() override;
    void onExit() override;
    void keyBackClicked();
    void backPressed() override { keyBackClicked(); }

    void OnNetReceive(int replyId) override;
    void OnNetError(int cmd, int code) override;

    void CheckState(float dt);
    void TOTOTimeCheck(float dt);
    void InitGUI();
    void InitScroll();
    void InitEventReset();
    void RefreshHaveTicket();

    void EventPanelButtonDown(stage::TouchRecord* record);
    void EventPanelButtonUp(stage::TouchRecord* record);
    void EventBottomButtonDown(stage::TouchRecord* record);
    void EventBottomButtonUp(stage::TouchRecord* record);
    void EventPopupBattingButtonUp(stage::TouchRecord* record);
    void EventNoticeCloseUp(stage::TouchRecord* record);
    void EventExistPuchaseNoticePopup(stage::TouchRecord* record);
    void EventOpenOKPopup(float dt);

    // For the suites.
    int State() const { return m_nState; }
    int TappedMatch() const { return m_nTapped; }
    stage::LevelLoader* GetLoader() const { return m_pLoader; }
    const std::vector<stage::LevelLoader*>& Panels() const { return m_vPanels; }
    stage::ScrollPane* GetScroll() const { return m_pScroll; }
    stage::TextLabel* TicketLabel() const { return m_pTicketLabel; }
    CPopupTOTOBatting* GetBattingPopup() const { return m_pBatting; }

    // The look of a panel's button for the match (normal, or pressed between touch-down and touch-up).
    static void ApplyButtonLook(stage::LevelLoader* panel, const tagTOTOInfo& match, bool pressed);
    // Marks the outcome the user has bet on (tickets label, "Ticket", "SelTxt", "Check").
    static void ApplyBetMark(stage::LevelLoader* panel, const tagTOTOInfo& match);

private:
    CTOTO() = default;
    bool Blocked() const;
    static bool OverlayShown();
    void SendRequest(int waitState, int id);
    void SwitchScene(int scene);
    void Settle(int status);
    void ClosePanelTime(stage::LevelLoader* panel);

    int m_nState = TOTO_STATE_IDLE;
    int m_nErrorCode = 0;
    int m_nTapped = -1;
    std::vector<tagTOTOInfo>* m_pList = nullptr;
    stage::LevelLoader* m_pLoader = nullptr;  // owned
    stage::Layer* m_pMainLayer = nullptr;
    std::vector<stage::LevelLoader*> m_vPanels;  // owned, in list order
    stage::ScrollPane* m_pScroll = nullptr;
    stage::Node* m_pTrophyShine = nullptr;
    stage::TextLabel* m_pTicketLabel = nullptr;
    stage::Point m_DownPoint;
    CPopupTOTOBatting* m_pBatting = nullptr;  // owned
};
