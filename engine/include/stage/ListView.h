#pragma once
// The table view: a scroll pane whose container holds one cell per visible index, asked from a data source and
// recycled when they leave the window. Vertical lists fill bottom-up by default (index 0 at the bottom, cell i at
// y = i·h) or top-down; horizontal lists fill left to right (cell i at x = i·w).

#include <deque>
#include <vector>

#include "stage/ScrollPane.h"

namespace stage {

class ListView;

// A row. Knows its index; a reused cell keeps its children.
class ListCell : public Node {
public:
    static constexpr long kNoIndex = -1;
    static ListCell* create();
    long idx() const { return m_idx; }
    void setIdx(long i) { m_idx = i; }
    // Forgets its index (the list recycles it).
    void reset() { m_idx = kNoIndex; }

private:
    long m_idx = kNoIndex;
};

class ListViewDataSource {
public:
    virtual ~ListViewDataSource() = default;
    // One size for every cell.
    virtual Size cellSizeForTable(ListView* list) = 0;
    // A cell for the index: a new one, or one from list->dequeueCell().
    virtual ListCell* tableCellAtIndex(ListView* list, unsigned idx) = 0;
    virtual unsigned numberOfCellsInTableView(ListView* list) = 0;
};

class ListViewDelegate : public ScrollPaneDelegate {
public:
    // A tap (no drag) inside a cell.
    virtual void tableCellTouched(ListView* list, ListCell* cell) {
        (void)list;
        (void)cell;
    }
};

enum class FillOrder { BottomUp, TopDown };

class ListView : public ScrollPane {
public:
    ListView();
    ~ListView() override;
    // Vertical, bottom-up, autoreleased.
    static ListView* create(ListViewDataSource* source, Size viewSize, Node* container = nullptr);

    ListViewDataSource* dataSource() const { return m_source; }
    void setDataSource(ListViewDataSource* s) { m_source = s; }
    ListViewDelegate* listDelegate() const { return m_listDelegate; }
    // Also the scroll delegate.
    void setDelegate(ListViewDelegate* d);
    FillOrder fillOrder() const { return m_order; }
    void setFillOrder(FillOrder o);

    // Content size from the count, every cell recycled, the visible ones asked again. Keeps the offset, except
    // that the first reload of a list whose offset was never set opens it at the top.
    void reloadData();
    // The shown cell of an index, or null.
    ListCell* cellAtIndex(unsigned idx) const;
    // The data source already counts the new cell: later cells move up one index.
    void insertCellAtIndex(unsigned idx);
    // Asks the data source again for a shown index.
    void updateCellAtIndex(unsigned idx);
    // The data source no longer counts the cell: later cells move down one index.
    void removeCellAtIndex(unsigned idx);
    // A recycled cell (autoreleased), or null.
    ListCell* dequeueCell();
    // Shown cells in index order.
    std::vector<ListCell*> shownCells() const;
    // Where cell idx sits in the container.
    Point offsetFromIndex(unsigned idx) const;

    void setContentOffset(Point offset, bool animated = false) override;
    void setContentOffsetInDuration(Point offset, double seconds) override;
    // The index whose slot holds a point of the container's space, or -1.
    long indexAt(Point containerPoint) const;

    bool touchBegan(Touch* touch) override;

protected:
    void offsetChanged() override;
    void tapped(Touch* touch) override;

private:
    unsigned count() const;
    Size cellSize() const;
    void updateContentSize();
    void updatePositions();
    void refill();
    void moveOut(ListCell* cell);
    void place(ListCell* cell, unsigned idx);

    ListViewDataSource* m_source = nullptr;
    ListViewDelegate* m_listDelegate = nullptr;
    FillOrder m_order = FillOrder::BottomUp;
    std::vector<ListCell*> m_used;           // retained, sorted by index
    std::deque<ListCell*> m_free;            // retained
    bool m_offsetSet = false;                // the caller (or a drag) has placed the offset
    bool m_reloaded = false;                 // reloadData has run once
    long m_touchedIdx = ListCell::kNoIndex;  // cell under the began point
    bool m_refilling = false;
};

}  // namespace stage
