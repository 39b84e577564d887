#pragma once
// The episode list: the challenge league's stages, one row each with the stage's emblem, number, name, trophy
// progress and contract icon. The list reads stage 1 at the top; open stages (up to the open stage count) lead to
// the league screen of that stage, locked ones only answer with a toast. Entered from home (match mode 2) and from
// the league screen's Back; it reads the progress once, on entering.

#include <vector>

#include "stage/Layer.h"
#include "stage/ListView.h"

class CEpisodeTableViewCell;
struct tagCEpisodeInfo;

namespace stage {
class LevelLoader;
struct TouchRecord;
}  // namespace stage

class CEpisode : public stage::Layer, public stage::ListViewDataSource, public stage::ListViewDelegate {
public:
    static constexpr float kCellWidth = 490;
    static constexpr float kCellHeight = 158;
    static constexpr float kViewHeight = 680;
    static constexpr int kMinRows = 10;  // the list shows at least this many stages, locked or not

    // Autoreleased.
    static CEpisode* create();
    ~CEpisode() override;

    void onEnter() override;
    void onExit() override;
    void draw() override;
    void scrollViewDidScroll(stage::ScrollPane* view) override;
    void scrollViewDidZoom(stage::ScrollPane* view) override;
    unsigned numberOfCellsInTableView(stage::ListView* table) override;
    stage::Size cellSizeForTable(stage::ListView* table) override;
    stage::ListCell* tableCellAtIndex(stage::ListView* table, unsigned idx) override;
    void tableCellTouched(stage::ListView* table, stage::ListCell* cell) override;
    void backPressed() override { keyBackClicked(); }
    void keyBackClicked();

    void InitGUI();
    void InitEpisodeList();
    // Refreshes a reused row for the stage of index `idx`.
    void ReloadEpisode(CEpisodeTableViewCell* cell, unsigned idx);
    void EventBottomButtonDown(stage::TouchRecord* record);
    void EventBottomButtonUp(stage::TouchRecord* record);

    // For tests: the list, the row count, the open stage count, the stage a cell index shows.
    stage::ListView* GetTableView() const { return m_pTableView; }
    int GetRowCount() const { return m_nRowCount; }
    int GetOpenCount() const { return m_nOpenCount; }
    int StageOfIndex(unsigned idx) const { return m_nRowCount - static_cast<int>(idx); }

private:
    bool IsOpen(int stage) const { return stage <= m_nOpenCount; }
    // The trophy maximum of a stage number: 3 x "ClubCount" of its row, 0 past the rows read.
    int TrophyMax(int stage) const;
    // The progress record of an open stage, null when the progress holds none.
    const tagCEpisodeInfo* Record(int stage) const;
    void BuildRow(CEpisodeTableViewCell* cell, unsigned idx);
    void FillRow(CEpisodeTableViewCell* cell, int stage);

    stage::LevelLoader* m_pLoader = nullptr;  // owned while the screen runs
    stage::ListView* m_pTableView = nullptr;  // a child
    int m_nRowCount = 1;
    int m_nOpenCount = 0;
    std::vector<int> m_vTrophyMax;  // entry i: stage i + 1
};
