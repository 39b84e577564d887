#pragma once
// The legend-match league: the season the game server runs. In the vote phase the user votes for a listed club
// (2818) and the listed own club writes its comment (2820); in the league phase the listed clubs challenge each
// other (a VS button hands over to the match entrance in match mode 3); with no running season (2816 fails with
// -60) the final ranking of the last season shows with its champion panel, and the season result once when a
// reward waits (2828, 2830). The header counts down to the end of the phase on the server clock and fetches the
// next state a minute after it. Every entering starts waiting and reloads the season with 2816.
//
// The screen is the table view's data source and delegate (the rows and their buttons), the packet singleton's
// receive target, and the parent its popups call back: the vote popup (SendVote), the comment input
// (SendComment) and the info popup (SendFirstIn). The info, result and reward popups stay hidden children; the
// vote popup, comment input and invitation are modal boxes made when needed. Engine thread only.

#include <vector>

#include "CYkRecvTarget.h"
#include "stage/Layer.h"
#include "stage/ListView.h"

class CPopupTeamInfo;
class CTouchSwallowLayer;
class CSLMInfoPopup;
class CSLMResultPopup;
class CSLMRewardPopup;
struct tagSlmRanker;

namespace stage {
class LevelLoader;
class LevelSprite;
class TextLabel;
struct TouchRecord;
}  // namespace stage

class CSLegendMatch : public stage::Layer,
                      public stage::ListViewDataSource,
                      public stage::ListViewDelegate,
                      public CYkRecvTarget {
public:
    // What the table shows.
    enum eView {
        VIEW_WAITING = 0,      // nothing received yet
        VIEW_VOTE = 1,         // current season, vote phase
        VIEW_MATCH = 2,        // current season, league phase
        VIEW_FINAL_PANEL = 3,  // no running season: the champion panel
        VIEW_FINAL_TABLE = 4,  // no running season: the final table
    };

    static constexpr int kTableRows = 32;
    static constexpr float kCellWidth = 474;
    static constexpr float kCellHeight = 120;
    static constexpr float kTableWidth = 569;
    static constexpr float kTableHeight = 414;
    static constexpr float kBandTop = 363;  // view y of the table's visible band
    static constexpr float kBandBottom = 773;
    static constexpr int kVoteCost = 10000;
    static constexpr int kErrorToast = 993004;
    // Tags of the final ranking's labels.
    static constexpr int kFinalLabelFirst = 1000;
    static constexpr int kFinalLabelLast = 1004;

    // Autoreleased.
    static CSLegendMatch* create();
    ~CSLegendMatch() override;

    void onEnter() override;
    void onExit() override;
    void draw() override;
    void backPressed() override { keyBackClicked(); }
    void keyBackClicked();

    // Table data source and delegate (the rows: CSLegendMatchTable.cpp).
    void scrollViewDidScroll(stage::ScrollPane*) override {}
    void scrollViewDidZoom(stage::ScrollPane*) override {}
    stage::Size cellSizeForTable(stage::ListView* list) override;
    stage::ListCell* tableCellAtIndex(stage::ListView* list, unsigned idx) override;
    unsigned numberOfCellsInTableView(stage::ListView* list) override;
    void tableCellTouched(stage::ListView*, stage::ListCell*) override {}

    void OnNetConnect() override {}
    void OnNetConnectError(int) override {}
    void OnNetReceive(int replyId) override;
    void OnNetError(int cmd, int code) override;

    // Overlay, receive target, then 2816 / 2818 / 2820.
    void SendFirstIn();
    void SendVote();
    void SendComment();

    void ReloadScene();
    void UpdateScene(float dt);
    void ChangeSLMBeforeInfo(bool show);
    void ChangeSLMBeforeInfoTrue();
    void ChangeSLMBeforeInfoFalse();
    void ShowSLMTeamInfo();
    void ShowOtherTeamSquard();
    void CloseTeamInfoPopup(float dt);
    void SetTableOffset(float) {}
    // Fills the row of a cell.
    void RefreshNode(stage::ListCell* cell, unsigned idx);

    void EventBottomButtonDown(stage::TouchRecord* record);
    void EventBottomButtonUp(stage::TouchRecord* record);
    void EventChangeInfoButtonDown(stage::TouchRecord* record);
    void EventChangeInfoButtonUp(stage::TouchRecord* record);
    void EventPanelButtonDown(stage::TouchRecord* record);
    void EventPanelButtonUp(stage::TouchRecord* record);
    void EventTeamInfoPopupButtonUp(stage::TouchRecord* record);
    void EventHomeNoticePopup(stage::TouchRecord* record);
    void EventOpenOKPopup(float dt);
    void EventExistPuchaseNoticePopup(stage::TouchRecord* record);

    // For the suites.
    eView View() const;
    int RowCount() const { return m_nRowCount; }
    bool IsCurrentSeason() const { return m_bCurrentSeason; }
    bool IsVoteKind() const { return m_bVoteKind; }
    bool IsVoted() const { return m_bVoted; }
    bool IsChampionShown() const { return m_bChampionShown; }
    int PendingToast() const { return m_nToast; }
    stage::LevelLoader* Loader() const { return m_pLoader; }
    stage::ListView* Table() const { return m_pTable; }
    stage::TextLabel* TitleLabel() const { return m_pTitleLabel; }
    stage::TextLabel* TimeLabel() const { return m_pTimeLabel; }
    CSLMInfoPopup* InfoPopup() const { return m_pInfoPopup; }
    CSLMResultPopup* ResultPopup() const { return m_pResultPopup; }
    CSLMRewardPopup* RewardPopup() const { return m_pRewardPopup; }
    CPopupTeamInfo* TeamInfoPopup() const { return m_pTeamInfoPopup; }
    bool TeamInfoShown() const { return m_bTeamInfoShown; }
    // The loader of the row shown by data row r, or null when no cell shows it.
    stage::LevelLoader* RowLoader(int r) const;
    // The data row of the shown list (null past the row count).
    const tagSlmRanker* Row(int r) const;

private:
    CSLegendMatch() = default;

    void InitGUI();
    void InitReset();
    // The steps of RefreshNode, one table row each.
    void ShowRowPanel(stage::LevelLoader* loader, const tagSlmRanker& row, bool own);
    void ArmRowButtons(stage::LevelLoader* loader, const tagSlmRanker& row, bool own, int status);
    void FillRowTexts(stage::LevelLoader* loader, const tagSlmRanker& row);
    void FirstInLater(float dt);
    void DeferredReload(float dt);
    void DeferredOtherTeam(float dt);
    void DeferredTeamInfo(float dt);
    // Overlay on, the screen the receive target, the request out.
    void SendWaiting(int requestId);
    // Counts the main data: row count, flags.
    void ReadMainData();
    bool Busy() const;
    bool OverlayShown() const;
    bool ModalChildShown(bool withNotice) const;
    // The season result, the reward list or the club info is open: each holds the touch lock while it is, and the
    // season result keeps the screen under it quiet by that lock alone.
    bool PanelPopupShown() const;
    void ShowFinalLabels(bool show);
    void BuildFinalLabels();
    void SetTopMenu(stage::LevelSprite* sprite, bool shown, int frame);
    void OpenInvitation(bool mode1);
    void PlayClick();
    // The data row of the cell that holds the sprite, or -1.
    int DataRowOf(stage::Node* sprite) const;
    void BuildRow(stage::ListCell* cell);

    stage::LevelLoader* m_pLoader = nullptr;
    std::vector<stage::LevelLoader*> m_vRowLoaders;
    stage::Layer* m_pMainLayer = nullptr;
    stage::ListView* m_pTable = nullptr;
    stage::TextLabel* m_pTitleLabel = nullptr;
    stage::TextLabel* m_pTimeLabel = nullptr;
    stage::Point m_ptTouchDown;
    bool m_bCurrentSeason = false;
    bool m_bChampionShown = true;
    bool m_bVoteKind = false;
    bool m_bVoted = false;
    bool m_bRewardPending = false;
    bool m_bGPChanged = false;
    bool m_bReceived = false;
    bool m_bTeamInfoShown = false;
    int m_nToast = -1;
    int m_nRowCount = 0;
    CSLMInfoPopup* m_pInfoPopup = nullptr;       // child at z 50, retained
    CSLMResultPopup* m_pResultPopup = nullptr;   // child at z 51, retained
    CSLMRewardPopup* m_pRewardPopup = nullptr;   // child at z 51, retained
    CPopupTeamInfo* m_pTeamInfoPopup = nullptr;  // retained
    // Child; swallows the touches the other-club popup's pieces leave while it is shown (the popup is laid in this
    // layer and lays no such piece of its own).
    CTouchSwallowLayer* m_pTeamInfoSwallow = nullptr;
};
