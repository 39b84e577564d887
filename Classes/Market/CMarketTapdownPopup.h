#pragma once
// The drop-down picker of the two result filters over the offers of a card: the upgrade band ("ALL", "0~3" ...
// "13~15") and the skill ("ALL", then the skills of "DataSet_Skill" in rowid order). Rows are counted from the
// top ("ALL" = 0). A tap on a row chooses it and reports a change to the market; a tap on the dimmed screen
// outside the panel closes it; a touch on the panel does neither. Nothing reacts while the touch lock is set.

#include <string>
#include <vector>

#include "stage/Layer.h"
#include "stage/ListView.h"

namespace stage {
class LevelLoader;
struct TouchRecord;
}  // namespace stage

enum eMarketResulFilter { MARKET_RESULT_UPGRADE = 0, MARKET_RESULT_SKILL = 1 };

class CMarketSelectTableViewCell;

class CMarketTapdownPopup : public stage::Layer, public stage::ListViewDataSource, public stage::ListViewDelegate {
public:
    static constexpr const char* kLevel = "Levels/MarketSelectPopup.plhs";
    static constexpr float kOffX = 2000;
    static constexpr int kPanelTag = 100;  // panel sprites have tags above it

    static CMarketTapdownPopup* create(eMarketResulFilter kind);
    explicit CMarketTapdownPopup(eMarketResulFilter kind);
    ~CMarketTapdownPopup() override;

    void onEnter() override;
    void onExit() override;
    void draw() override;

    void EnablePopup();
    void ListReload(float dt);
    void DisablePopup(float delay);
    void ParentTouchDelay(float dt);
    void InitGUI();
    void InitSelectPopup();
    void InitSelectList();
    void ReloadPanel(CMarketSelectTableViewCell* cell, unsigned idx);
    void EventListButtonDown(stage::TouchRecord* record);
    void EventListButtonUp(stage::TouchRecord* record);
    void EventFadeScreenDown(stage::TouchRecord* record);
    void EventFadeScreenUp(stage::TouchRecord* record);

    void scrollViewDidScroll(stage::ScrollPane*) override {}
    void scrollViewDidZoom(stage::ScrollPane*) override {}
    unsigned numberOfCellsInTableView(stage::ListView* table) override;
    stage::Size cellSizeForTable(stage::ListView* table) override;
    stage::ListCell* tableCellAtIndex(stage::ListView* table, unsigned idx) override;
    void tableCellTouched(stage::ListView*, stage::ListCell*) override {}

    void SetSelectedValue(int value) { m_nSelected = value; }
    int GetSelectedValue() const { return m_nSelected; }
    int GetRowCount() const { return m_nRowCount; }
    bool IsPressed() const { return m_bPressed; }
    eMarketResulFilter GetKind() const { return m_eKind; }
    std::string LabelOf(int value) const;
    // The SkillID of the skill row shown with value v (v >= 1), -1 when there is none.
    int SkillIdOf(int value) const;
    stage::ListView* GetTable() const { return m_pTable; }

private:
    void DrawRow(CMarketSelectTableViewCell* cell, unsigned idx);

    stage::LevelLoader* m_pLoader = nullptr;  // owned, made on enter
    stage::Node* m_pMainLayer = nullptr;
    stage::ListView* m_pTable = nullptr;
    stage::Point m_startView;
    int m_nRowCount = 0;
    int m_nSelected = 0;
    bool m_bPressed = false;
    std::vector<std::string> m_vLabels;  // table order
    std::vector<int> m_vSkillIds;        // SkillID by position from the top, after "ALL"
    eMarketResulFilter m_eKind;
};
