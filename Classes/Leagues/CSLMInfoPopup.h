#pragma once
// The legend-match team info popup: one club's season (emblem, name, record, points, goal points, the GP and
// legend points it received) and the table of its fixtures with each match's score and result. For the own club
// every fixture the server marks as playable carries a VS button that starts the legend match against that club
// (match mode 3, the entrance through the loading scene). A panel popup: the screen makes it on entering, keeps it
// hidden (x 2000) and opens it when a team-data reply (2823, 2833) arrives; while open it holds the touch lock and
// swallows every touch that its own pieces do not take, so the screen under it gets none.
// Its Close asks the screen for the main data again (SendFirstIn) when the club's record changed meanwhile.
// The table shows the fixtures received (slm_team_count held to 0..31). Engine thread only.

#include "stage/Layer.h"
#include "stage/ListView.h"

class CTouchSwallowLayer;
struct tagSlmTeam;

namespace stage {
class LevelLoader;
class LevelSprite;
class TextLabel;
struct TouchRecord;
}  // namespace stage

class CSLMInfoPopup : public stage::Layer, public stage::ListViewDataSource, public stage::ListViewDelegate {
public:
    static constexpr float kHiddenX = 2000;
    static constexpr float kRowHeight = 72;
    static constexpr float kListWidth = 448;
    static constexpr float kListHeight = 602;
    static constexpr float kBandTop = 170;  // view y of the table's visible band
    static constexpr float kBandBottom = 773;
    static constexpr int kScrollRows = 9;  // more rows than this scroll
    enum eRowTag {
        TAG_LAYER = 0,
        TAG_PANEL = 0,
        TAG_EMBLEM = 1,
        TAG_NAME = 2,
        TAG_SCORE = 3,
        TAG_RESULT = 4,
        TAG_VS = 5,
        TAG_NOTE = 6
    };
    enum eLabel { LABEL_NAME, LABEL_RECORD, LABEL_POINTS, LABEL_GOALS, LABEL_GP, LABEL_SLP };

    // Autoreleased.
    static CSLMInfoPopup* create();
    ~CSLMInfoPopup() override;

    void onEnter() override;
    void onExit() override;
    void draw() override { stage::Layer::draw(); }
    void scrollViewDidScroll(stage::ScrollPane*) override {}
    void scrollViewDidZoom(stage::ScrollPane*) override {}
    unsigned numberOfCellsInTableView(stage::ListView* list) override;
    stage::Size cellSizeForTable(stage::ListView* list) override;
    stage::ListCell* tableCellAtIndex(stage::ListView* list, unsigned idx) override;
    void tableCellTouched(stage::ListView*, stage::ListCell*) override {}

    void InitGUI();
    // Opens the popup for the team data last received; the argument is not used.
    void EnablePopup(int unused);
    void DisablePopup();
    void InitSelectList();
    void ListReload(float dt);
    void ReloadPanel(stage::ListCell* cell, unsigned idx);
    void EventCloseButtonDown(stage::TouchRecord* record);
    void EventCloseButtonUp(stage::TouchRecord* record);
    void EventListButtonDown(stage::TouchRecord* record);
    void EventListButtonUp(stage::TouchRecord* record);

    bool IsOpen() const { return m_bOpen; }
    bool OwnClub() const { return m_bOwnClub; }
    int RowCount() const { return m_nRowCount; }
    stage::ListView* Table() const { return m_pTable; }
    stage::LevelLoader* Loader() const { return m_pLoader; }
    stage::TextLabel* Label(eLabel which) const { return m_pLabels[which]; }
    // The row layer of the cell showing fixture k, or null.
    stage::Node* RowOf(int k) const;

private:
    CSLMInfoPopup() = default;
    void CloseOnly();
    void CloseAndReload();
    void ArmClose();

    stage::LevelLoader* m_pLoader = nullptr;
    CTouchSwallowLayer* m_pSwallow = nullptr;  // child, under the level's pieces
    stage::Layer* m_pMainLayer = nullptr;
    stage::ListView* m_pTable = nullptr;
    stage::Point m_ptTouchDown;
    stage::LevelSprite* m_pLines[2] = {};
    stage::TextLabel* m_pLabels[6] = {};
    int m_nRowCount = 0;
    bool m_bOwnClub = false;
    bool m_bOpen = false;
    const tagSlmTeam* m_pData = nullptr;
};
