#pragma once
// The legend-match reward table: the legend points paid for each final rank of a season, 32 fixed amounts from
// rank 1 at the top to rank 32 at the bottom. No request is made. A panel popup: the screen keeps it hidden
// (x 2000) and shows it from its top menu; while shown it holds the touch lock and swallows every touch that its
// own pieces do not take, so the screen under it gets none; "Close" hides it 0.1 s later.
// The table is made on the first showing and kept; every showing opens it at rank 1. Engine thread only.

#include <string>

#include "stage/Layer.h"
#include "stage/ListView.h"

class CTouchSwallowLayer;

namespace stage {
class LevelLoader;
class LevelSprite;
struct TouchRecord;
}  // namespace stage

class CSLMRewardPopup : public stage::Layer, public stage::ListViewDataSource, public stage::ListViewDelegate {
public:
    static constexpr float kHiddenX = 2000;
    static constexpr float kRowHeight = 72;
    static constexpr float kListWidth = 448;
    static constexpr float kListHeight = 602;
    enum eRowTag { TAG_LAYER = 0, TAG_PANEL = 0, TAG_RANK = 2, TAG_CAPTION = 3, TAG_AMOUNT = 4 };

    // Autoreleased.
    static CSLMRewardPopup* create();
    ~CSLMRewardPopup() override;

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
    void EnablePopup();
    void DisablePopup();
    void InitSelectList();
    void ListReload(float dt);
    void ReloadPanel(stage::ListCell* cell, unsigned idx);
    void EventCloseButtonDown(stage::TouchRecord* record);
    void EventCloseButtonUp(stage::TouchRecord* record);

    stage::ListView* Table() const { return m_pTable; }
    int RowCount() const { return m_nRowCount; }
    const std::string& Amount(int rank) const { return m_sAmounts[rank - 1]; }
    stage::LevelLoader* Loader() const { return m_pLoader; }

private:
    CSLMRewardPopup() = default;
    void CloseLater(float dt);
    void ArmClose();

    stage::LevelLoader* m_pLoader = nullptr;
    CTouchSwallowLayer* m_pSwallow = nullptr;  // child, under the level's pieces
    stage::Layer* m_pMainLayer = nullptr;
    stage::ListView* m_pTable = nullptr;
    stage::LevelSprite* m_pLines[2] = {};
    int m_nRowCount = 0;
    std::string m_sAmounts[32];
};
