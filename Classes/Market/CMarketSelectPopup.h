#pragma once
// The list picker of the search form's club, season and country filters. Rows are counted from the top: value
// 0 is the all row (id -1, no filter), then the tradeable rows of the catalogue table in rowid order, each keeping
// its position in the whole table as its id. A tap on a row chooses it, reports a change to the market and hides
// the picker; the market's touch block is released 0.1 s later.

#include <string>
#include <vector>

#include "CMarketPickerLayer.h"

namespace stage {
struct TouchRecord;
}  // namespace stage

enum eMarketFilter { MARKET_FILTER_CLUB = 0, MARKET_FILTER_SEASON = 1, MARKET_FILTER_COUNTRY = 2 };

class CMarketSelectTableViewCell;

class CMarketSelectPopup : public CMarketPickerLayer {
public:
    static CMarketSelectPopup* create(eMarketFilter kind);
    explicit CMarketSelectPopup(eMarketFilter kind);

    void onEnter() override;
    void onExit() override;

    void EnablePopup();
    void DisablePopup(float delay);
    void InitGUI();
    void InitSelectPopup();
    void InitSelectList();
    void ReloadPanel(CMarketSelectTableViewCell* cell, unsigned idx);
    void EventListButtonDown(stage::TouchRecord* record);
    void EventListButtonUp(stage::TouchRecord* record);

    stage::Size cellSizeForTable(stage::ListView* table) override;
    stage::ListCell* tableCellAtIndex(stage::ListView* table, unsigned idx) override;

    eMarketFilter GetKind() const { return m_eKind; }
    // The id of the selected row: -1 for the all row.
    int SelectedId() const;
    // The id of the row with value v (counted from the top).
    int IdOf(int value) const;
    stage::Node* GetMainLayer() const { return m_pMainLayer; }

private:
    void Report(int value);

    std::vector<int> m_vIds;  // table order
    eMarketFilter m_eKind;
};
