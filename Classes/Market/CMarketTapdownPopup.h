#pragma once
// The drop-down picker of the two result filters over the offers of a card: the upgrade band ("ALL", "0~3" ...
// "13~15") and the skill ("ALL", then the skills of "DataSet_Skill" in rowid order). Rows are counted from the
// top ("ALL" = 0). A tap on a row chooses it and reports a change to the market; a tap on the dimmed screen
// outside the panel closes it; a touch on the panel does neither. Nothing reacts while the touch lock is set.

#include <string>
#include <vector>

#include "CMarketPickerLayer.h"

namespace stage {
struct TouchRecord;
}  // namespace stage

enum eMarketResulFilter { MARKET_RESULT_UPGRADE = 0, MARKET_RESULT_SKILL = 1 };

class CMarketSelectTableViewCell;

class CMarketTapdownPopup : public CMarketPickerLayer {
public:
    static constexpr int kPanelTag = 100;  // panel sprites have tags above it

    static CMarketTapdownPopup* create(eMarketResulFilter kind);
    explicit CMarketTapdownPopup(eMarketResulFilter kind);

    void onEnter() override;

    void EnablePopup();
    void ListReload(float dt);
    void DisablePopup(float delay);
    void InitGUI();
    void InitSelectPopup();
    void InitSelectList();
    void ReloadPanel(CMarketSelectTableViewCell* cell, unsigned idx);
    void EventListButtonDown(stage::TouchRecord* record);
    void EventListButtonUp(stage::TouchRecord* record);
    void EventFadeScreenDown(stage::TouchRecord* record);
    void EventFadeScreenUp(stage::TouchRecord* record);

    stage::Size cellSizeForTable(stage::ListView* table) override;
    stage::ListCell* tableCellAtIndex(stage::ListView* table, unsigned idx) override;

    void SetSelectedValue(int value) { m_nSelected = value; }
    bool IsPressed() const { return m_bPressed; }
    eMarketResulFilter GetKind() const { return m_eKind; }
    // The SkillID of the skill row shown with value v (v >= 1), -1 when there is none.
    int SkillIdOf(int value) const;

private:
    bool m_bPressed = false;
    std::vector<int> m_vSkillIds;  // SkillID by position from the top, after "ALL"
    eMarketResulFilter m_eKind;
};
