#pragma once
// The list picker of the search form's club, season and country filters. Rows are counted from the top: value
// 0 is the all row (id -1, no filter), then the tradeable rows of the catalogue table in rowid order, each keeping
// its position in the whole table as its id. A tap on a row chooses it, reports a change to the market and hides
// the picker; the market's touch block is released 0.1 s later.

#include <string>
#include <vector>

#include "stage/Layer.h"
#include "stage/ListView.h"

namespace stage {
class LevelLoader;
struct TouchRecord;
}  // namespace stage

enum eMarketFilter { MARKET_FILTER_CLUB = 0, MARKET_FILTER_SEASON = 1, MARKET_FILTER_COUNTRY = 2 };

class CMarketSelectTableViewCell;

class CMarketSelectPopup : public stage::Layer, public stage::ListViewDataSource, public stage::ListViewDelegate {
public:
    static constexpr const char* kLevel = "Levels/MarketSelectPopup.plhs";
    static constexpr float kOffX = 2000;

    static CMarketSelectPopup* create(eMarketFilter kind);
    explicit CMarketSelectPopup(eMarketFilter kind);
    ~CMarketSelectPopup() override;

    void onEnter() override;
    void onExit() override;
    void draw() override;

    void EnablePopup();
    void DisablePopup(float delay);
    void ParentTouchDelay(float dt);
    void InitGUI();
    void InitSelectPopup();
    void InitSelectList();
    void ReloadPanel(CMarketSelectTableViewCell* cell, unsigned idx);
    void EventListButtonDown(stage::TouchRecord* record);
    void EventListButtonUp(stage::TouchRecord* record);

    void scrollViewDidScroll(stage::ScrollPane*) override {}
    void scrollViewDidZoom(stage::ScrollPane*) override {}
    unsigned numberOfCellsInTableView(stage::ListView* table) override;
    stage::Size cellSizeForTable(stage::ListView* table) override;
    stage::ListCell* tableCellAtIndex(stage::ListView* table, unsigned idx) override;
    void tableCellTouched(stage::ListView*, stage::ListCell*) override {}

    eMarketFilter GetKind() const { return m_eKind; }
    int GetRowCount() const { return m_nRowCount; }
    int GetSelectedValue() const { return m_nSelected; }
    // The id of the selected row: -1 for the all row.
    int SelectedId() const;
    // Label and id of the row with value v (counted from the top).
    std::string LabelOf(int value) const;
    int IdOf(int value) const;
    stage::ListView* GetTable() const { return m_pTable; }
    stage::Node* GetMainLayer() const { return m_pMainLayer; }

private:
    void DrawRow(CMarketSelectTableViewCell* cell, unsigned idx);
    void Report(int value);

    stage::LevelLoader* m_pLoader = nullptr;  // owned, made on enter
    stage::Node* m_pMainLayer = nullptr;
    stage::ListView* m_pTable = nullptr;
    stage::Point m_startView;  // view coordinates of the last row press
    int m_nRowCount = 0;
    int m_nSelected = 0;
    std::vector<int> m_vIds;             // table order
    std::vector<std::string> m_vLabels;  // table order
    eMarketFilter m_eKind;
};
