#pragma once
// The layer both market pickers (the search form's filters and the result filters) are: it loads the pickers'
// level on entering and frees it on leaving, keeps the rows' labels in table order (rows are counted from the top,
// so value v is label rowCount - 1 - v) and the chosen value, hides to the right (x 2000) and hands the market's
// touches back when told. What a picker lists, how its rows look and what a tap reports are the picker's own.

#include <string>
#include <vector>

#include "MarketPickerRows.h"
#include "stage/Layer.h"
#include "stage/ListView.h"

class CMarketSelectTableViewCell;

namespace stage {
class LevelLoader;
class LevelSprite;
}  // namespace stage

class CMarketPickerLayer : public stage::Layer, public stage::ListViewDataSource, public stage::ListViewDelegate {
public:
    static constexpr const char* kLevel = "Levels/MarketSelectPopup.plhs";
    static constexpr float kOffX = 2000;

    ~CMarketPickerLayer() override;

    void onExit() override;
    void draw() override;

    // Releases the market's touch block (the picker's parent), unless the market has set it again since the
    // picker hid.
    void ParentTouchDelay(float dt);

    void scrollViewDidScroll(stage::ScrollPane*) override {}
    void scrollViewDidZoom(stage::ScrollPane*) override {}
    unsigned numberOfCellsInTableView(stage::ListView* table) override;
    void tableCellTouched(stage::ListView*, stage::ListCell*) override {}

    int GetRowCount() const { return m_nRowCount; }
    int GetSelectedValue() const { return m_nSelected; }
    // The label of the row with value v (counted from the top); "" outside the rows.
    std::string LabelOf(int value) const;
    stage::ListView* GetTable() const { return m_pTable; }

protected:
    CMarketPickerLayer() = default;
    // Hands the market's touches back `delay` seconds after the picker hides.
    void ScheduleParentRelease(float delay);
    // Loads the level once: false when it is loaded already.
    bool LoadLevel();
    // A cell for a row: one the table has to spare, or a new one made as `made` says, its row sprite and label
    // tagged as `look` says. The picker fills it after (FillRow).
    CMarketSelectTableViewCell* CellFor(stage::ListView* table, const marketpicker::tagPickerLook& look,
                                        const marketpicker::tagPickerCell& made);
    // Fills the cell of table index idx: the row sprite is named by its value, the label gets the row's text and
    // the row shows whether it is the chosen one. Returns the row sprite.
    stage::LevelSprite* FillRow(stage::ListCell* cell, unsigned idx, const marketpicker::tagPickerLook& look);
    // A tap on the row of value v: false when v is chosen already; otherwise v becomes the chosen value, its row
    // shows so and the row chosen before no longer does.
    bool Choose(stage::LevelSprite* sprite, int v, const marketpicker::tagPickerLook& look);

    stage::LevelLoader* m_pLoader = nullptr;  // owned, made on enter
    stage::Node* m_pMainLayer = nullptr;
    stage::ListView* m_pTable = nullptr;
    stage::Point m_startView;  // view coordinates of the last row press
    int m_nRowCount = 0;
    int m_nSelected = 0;
    std::vector<std::string> m_vLabels;  // table order
    unsigned m_nParentBlock = 0;         // the market's touch block count when the picker last hid
};
