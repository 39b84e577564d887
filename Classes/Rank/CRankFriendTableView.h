#pragma once
// The friends' ranking inside the rank league screen's ranking window: the user's friends and the user's own club
// by points, a medal for the first three places and a number for the others, the emblem (the own club's hops),
// the grade, the name (the own club's in blue) and the points. The row count is set when the table is built and
// again whenever the screen refills it from a new friend list; a row whose record no longer exists in the friend
// list shows an empty row. Touching a row does nothing; the
// table sends no request. Engine thread only.

#include <vector>

#include "stage/Layer.h"
#include "stage/ListView.h"

namespace stage {
class LevelLoader;
}

class CRankFriendTableView : public stage::Layer, public stage::ListViewDataSource, public stage::ListViewDelegate {
public:
    static constexpr int kPlaceTag = 1;
    static constexpr int kNameTag = 4;
    static constexpr int kPointTag = 7;

    // Autoreleased; the caller adds it to the window's layer.
    CRankFriendTableView(int rows, stage::Point position, stage::Size size);
    ~CRankFriendTableView() override;

    void onEnter() override;
    void onExit() override;

    stage::Size cellSizeForTable(stage::ListView* list) override;
    stage::ListCell* tableCellAtIndex(stage::ListView* list, unsigned idx) override;
    unsigned numberOfCellsInTableView(stage::ListView* list) override;
    void tableCellTouched(stage::ListView* list, stage::ListCell* cell) override;
    void scrollViewDidScroll(stage::ScrollPane*) override {}
    void scrollViewDidZoom(stage::ScrollPane*) override {}

    void SetTableOffset(float y);
    // Takes a new row count and builds the table anew.
    void Refill(int rows);
    void RefreshNode(stage::ListCell* cell, unsigned idx);

    stage::ListView* Table() const { return m_pTable; }
    int Rows() const { return m_nRows; }

private:
    stage::ListCell* BuildNode(unsigned idx);
    void BuildTable();

    std::vector<stage::LevelLoader*> m_vLoaders;
    stage::ListView* m_pTable = nullptr;
    stage::Point m_position;
    stage::Size m_size;
    int m_nRows = 0;
};
