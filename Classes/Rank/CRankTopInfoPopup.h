#pragma once
// The top clubs of the rank league: a list of the top-club records opened from the rank league screen; a tap on
// a row asks the game server for that club (1550) and shows its squad read-only on the shared formation board
// inside the other-club popup. Taps count only when the touch began inside the list's visible band and moved at
// most 9 points. The row count is fixed at the first opening; a row whose record no longer exists is empty.
// Receive target of its own request; a popup destroyed while it is still the target clears it. Engine thread
// only.

#include "CYkRecvTarget.h"
#include "stage/Layer.h"
#include "stage/ListView.h"
#include "stage/TouchObservers.h"

namespace stage {
class LevelLoader;
class LevelSprite;
}  // namespace stage
class CPopupTeamInfo;

class CRankTopInfoPopup : public stage::Layer,
                          public stage::ListViewDataSource,
                          public stage::ListViewDelegate,
                          public CYkRecvTarget {
public:
    static constexpr float kBandLow = 170;  // view y of the list's visible band
    static constexpr float kBandHigh = 773;
    static constexpr int kErrorToast = 993004;

    static CRankTopInfoPopup* create();
    ~CRankTopInfoPopup() override;

    void onEnter() override;
    void onExit() override;
    void draw() override;
    void InitGUI();
    void EnablePopup(int unused);
    void DisablePopup();

    stage::Size cellSizeForTable(stage::ListView* list) override;
    stage::ListCell* tableCellAtIndex(stage::ListView* list, unsigned idx) override;
    unsigned numberOfCellsInTableView(stage::ListView* list) override;
    void scrollViewDidScroll(stage::ScrollPane*) override {}
    void scrollViewDidZoom(stage::ScrollPane*) override {}

    void OnNetConnect() override {}
    void OnNetConnectError(int) override {}
    void OnNetReceive(int replyId) override;
    void OnNetError(int cmd, int code) override;

    void EventListButtonDown(stage::TouchRecord* record);
    void EventListButtonUp(stage::TouchRecord* record);
    void EventCloseButtonDown(stage::TouchRecord* record);
    void EventCloseButtonUp(stage::TouchRecord* record);
    void EventTeamInfoPopupButtonUp(stage::TouchRecord* record);
    void ShowOtherTeamSquard(float dt);
    void CloseTeamInfoPopup(float dt);
    void ListReload(float dt);

    stage::ListView* Table() const { return m_pTable; }
    int Rows() const { return m_nRows; }
    bool SquadShown() const { return m_bSquadShown; }
    stage::LevelLoader* Loader() const { return m_pLoader; }
    CPopupTeamInfo* TeamInfoPopup() const { return m_pTeamInfoPopup; }

private:
    void ReloadPanel(stage::ListCell* cell, unsigned idx);

    stage::LevelLoader* m_pLoader = nullptr;
    stage::Layer* m_pMain = nullptr;
    stage::ListView* m_pTable = nullptr;
    stage::Point m_touchDown;
    stage::LevelSprite* m_pLines[2] = {};
    CPopupTeamInfo* m_pTeamInfoPopup = nullptr;  // the other-club popup, retained
    int m_nToast = -1;
    int m_nRows = 0;
    bool m_bSquadShown = false;
    bool m_bBound = false;  // the top-club list is the row source
};
