#pragma once
// The rank league's reward tables, built once into the rank league screen and opened by its "Gift" button: tab 0
// the reward of each grade (Rookie at the bottom to LEGEND at the top, a hopping marker on the user's grade), tab
// 1 the hall-of-fame rewards by final rank band in a scrolling table (CRankGiftTableView). Reads the packet
// singleton's reward pages; sends nothing. Tabs switch only while the touch lock is set. Engine thread only.

#include <functional>
#include <string>

#include "stage/Layer.h"
#include "stage/ListView.h"
#include "stage/TouchObservers.h"

namespace stage {
class LevelLoader;
class LevelSprite;
class TextLabel;
}  // namespace stage

// The hall-of-fame reward rows: page r of the place reward pages in the row of view index count - 1 - r.
class CRankGiftTableView : public stage::Layer, public stage::ListViewDataSource, public stage::ListViewDelegate {
public:
    static constexpr int kLabelTag = 101;  // + slot

    CRankGiftTableView(int rows, stage::Point position, stage::Size size);
    ~CRankGiftTableView() override;
    void onEnter() override;
    void onExit() override;
    stage::Size cellSizeForTable(stage::ListView* list) override;
    stage::ListCell* tableCellAtIndex(stage::ListView* list, unsigned idx) override;
    unsigned numberOfCellsInTableView(stage::ListView* list) override;
    void scrollViewDidScroll(stage::ScrollPane*) override {}
    void scrollViewDidZoom(stage::ScrollPane*) override {}
    void SetTableOffset(float y);
    void RefreshNode(stage::ListCell* cell, unsigned idx);
    stage::ListView* Table() const { return m_pTable; }

private:
    std::vector<stage::LevelLoader*> m_vLoaders;
    stage::ListView* m_pTable = nullptr;
    stage::Point m_position;
    stage::Size m_size;
    int m_nRows = 0;
};

class CPopupRankingGiftUI : public stage::Layer {
public:
    static constexpr float kHiddenX = 20000;

    CPopupRankingGiftUI();
    ~CPopupRankingGiftUI() override;

    // Builds the popup into the parent once (0 when it was built already, else 1); `close` is the parent's
    // touch-ended handler of "CloseButton".
    int MakePopup(stage::Layer* parent, void* world, stage::TouchObserverFn close);
    void SetVisible(bool show);
    void SetTab(int tab);

    void EventButtonDown(stage::TouchRecord* record);
    void EventTabButtonDown(stage::TouchRecord* record);
    void EventTabButtonUp(stage::TouchRecord* record);

    stage::LevelLoader* GetLoader() const { return m_pLoader; }
    stage::LevelSprite* GetLHSprite(const std::string& name) const;
    int Tab() const { return m_nTab; }
    CRankGiftTableView* RewardTable() const { return m_pTable; }
    stage::TextLabel* GridLabel(int grade, int slot) const { return m_pGrid[grade][slot]; }

    // The icon frame of a reward item (item 101000 by count, else the item's MainImage) and its count text.
    static int IconFrame(int item, int count, std::string& text);

private:
    stage::LevelLoader* m_pLoader = nullptr;
    stage::Layer* m_pMain = nullptr;
    CRankGiftTableView* m_pTable = nullptr;
    stage::LevelSprite* m_pTabText[2] = {};
    stage::LevelSprite* m_pTabBack = nullptr;
    stage::LevelSprite* m_pLines[2] = {};
    stage::TextLabel* m_pTitle = nullptr;
    stage::TextLabel* m_pGrid[6][3] = {};
    int m_nTab = 0;
};
