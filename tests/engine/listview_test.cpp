// The table view: fill orders, recycling and reuse, offsets across reloads, insertion at 0, taps versus drags.
#include "StepHarness.h"

#include <algorithm>
#include <vector>

#include "stage/ListView.h"

using namespace stage;

namespace {

// Rows of 100 x 50 (columns of 50 x 100 when horizontal); each new cell gets one child, a reused cell keeps it.
struct Rows : ListViewDataSource, ListViewDelegate {
    unsigned n = 10;
    Size cell{100, 50};
    std::vector<unsigned> asked;  // indices asked, in order
    std::vector<bool> reused;     // per request: came from dequeueCell()
    std::vector<long> touched;    // indices of tableCellTouched
    int scrolls = 0;

    Size cellSizeForTable(ListView*) override { return cell; }
    unsigned numberOfCellsInTableView(ListView*) override { return n; }
    ListCell* tableCellAtIndex(ListView* list, unsigned idx) override {
        asked.push_back(idx);
        ListCell* c = list->dequeueCell();
        reused.push_back(c != nullptr);
        if (!c) {
            c = ListCell::create();
            c->addChild(Node::create());
        }
        return c;
    }
    void tableCellTouched(ListView*, ListCell* c) override { touched.push_back(c->idx()); }
    void scrollViewDidScroll(ScrollPane*) override { ++scrolls; }
};

std::vector<long> shownIndices(const ListView* list) {
    std::vector<long> v;
    for (ListCell* c : list->shownCells()) v.push_back(c->idx());
    return v;
}

class ListViewTest : public StepHarness {
protected:
    ListView* make(Size view, ScrollDirection dir = ScrollDirection::Vertical, FillOrder order = FillOrder::BottomUp) {
        ListView* l = ListView::create(&rows, view);
        l->setDirection(dir);
        l->setFillOrder(order);
        l->setDelegate(&rows);
        scene()->addChild(l);
        return l;
    }
    Rows rows;
};

TEST_F(ListViewTest, FirstReloadOpensAtTheTopInEachFillOrder) {
    struct Case {
        const char* what;
        ScrollDirection dir;
        FillOrder order;
        Size view;
        Point offset;
        std::vector<unsigned> asked;
        Point firstAskedAt;  // container position of the first asked cell
        Size content;
    };
    const Case cases[] = {
        {"bottom-up",
         ScrollDirection::Vertical,
         FillOrder::BottomUp,
         {100, 120},
         {0, -380},
         {7, 8, 9},
         {0, 350},
         {100, 500}},
        {"top-down",
         ScrollDirection::Vertical,
         FillOrder::TopDown,
         {100, 120},
         {0, -380},
         {0, 1, 2},
         {0, 450},
         {100, 500}},
        {"horizontal",
         ScrollDirection::Horizontal,
         FillOrder::BottomUp,
         {120, 100},
         {0, 0},
         {0, 1, 2},
         {0, 0},
         {500, 100}},
        {"short list",
         ScrollDirection::Vertical,
         FillOrder::BottomUp,
         {100, 600},
         {0, 100},
         {0, 1, 2, 3, 4, 5, 6, 7, 8, 9},
         {0, 0},
         {100, 500}},
    };
    for (const Case& c : cases) {
        rows = Rows();
        if (c.dir == ScrollDirection::Horizontal) rows.cell = Size(50, 100);
        ListView* l = make(c.view, c.dir, c.order);
        l->reloadData();
        EXPECT_EQ(l->contentOffset(), c.offset) << c.what;
        EXPECT_EQ(l->contentSize(), c.content) << c.what;
        EXPECT_EQ(rows.asked, c.asked) << c.what;
        ASSERT_NE(l->cellAtIndex(c.asked[0]), nullptr) << c.what;
        EXPECT_EQ(l->cellAtIndex(c.asked[0])->position(), c.firstAskedAt) << c.what;
        EXPECT_EQ(l->cellAtIndex(c.asked[0])->parent(), l->container()) << c.what;
        l->removeFromParent();
    }
}

TEST_F(ListViewTest, CellsLeavingTheWindowAreReusedWithTheirChildren) {
    ListView* l = make(Size(100, 120));
    l->reloadData();
    ListCell* top = l->cellAtIndex(9);
    Node* child = top->childAt(0);
    rows.asked.clear();
    rows.reused.clear();
    l->setContentOffset(Point(0, -280));  // window [280, 400]: slots 5..7
    EXPECT_EQ(shownIndices(l), (std::vector<long>{5, 6, 7}));
    EXPECT_EQ(rows.asked, (std::vector<unsigned>{5, 6}));
    EXPECT_EQ(rows.reused, (std::vector<bool>{true, true}));
    ASSERT_EQ(l->cellAtIndex(9), nullptr);
    // The cell that showed 9 now shows 5 or 6 and still has its child.
    const bool moved = l->cellAtIndex(5) == top || l->cellAtIndex(6) == top;
    EXPECT_TRUE(moved);
    EXPECT_EQ(top->childAt(0), child);
    EXPECT_EQ(top->childCount(), 1u);

    // A reload recycles every cell and asks again for the shown ones, reusing all of them.
    rows.asked.clear();
    rows.reused.clear();
    l->reloadData();
    EXPECT_EQ(rows.asked, (std::vector<unsigned>{5, 6, 7}));
    EXPECT_EQ(rows.reused, (std::vector<bool>{true, true, true}));
    EXPECT_EQ(l->contentOffset(), Point(0, -280));  // the offset the caller set is kept
}

TEST_F(ListViewTest, ASourceThatKeepsItsOwnCellsNeverGetsAShownCellFromTheQueue) {
    // This source hands back the cell it made for an index, never asking the queue.
    struct Kept : ListViewDataSource {
        std::vector<Ref<ListCell>> cells = std::vector<Ref<ListCell>>(10);
        Size cellSizeForTable(ListView*) override { return Size(100, 50); }
        unsigned numberOfCellsInTableView(ListView*) override { return 10; }
        ListCell* tableCellAtIndex(ListView*, unsigned idx) override {
            if (!cells[idx]) cells[idx] = ListCell::create();
            return cells[idx].get();
        }
    } kept;
    ListView* l = ListView::create(&kept, Size(100, 120));
    scene()->addChild(l);
    l->reloadData();  // 7, 8, 9 shown
    for (int pass = 0; pass < 2; ++pass) {
        l->setContentOffset(Point(0, -130));  // 2, 3, 4
        l->setContentOffset(Point(0, -380));  // 7, 8, 9 again: the same cells as before
        frames(1);
    }
    EXPECT_EQ(shownIndices(l), (std::vector<long>{7, 8, 9}));
    EXPECT_EQ(l->cellAtIndex(9), kept.cells[9].get());
    std::vector<ListCell*> queued;
    while (ListCell* c = l->dequeueCell()) queued.push_back(c);
    EXPECT_EQ(queued.size(), 3u);  // 2, 3 and 4, once each
    for (ListCell* c : queued) {
        EXPECT_EQ(std::count(queued.begin(), queued.end(), c), 1);
        EXPECT_EQ(c->parent(), nullptr);
    }
}

TEST_F(ListViewTest, OffsetSetBeforeTheFirstReloadIsKept) {
    ListView* l = make(Size(100, 120));
    l->setContentOffset(Point(0, -55));
    l->reloadData();
    EXPECT_EQ(l->contentOffset(), Point(0, -55));
    rows.n = 20;
    l->reloadData();
    EXPECT_EQ(l->contentOffset(), Point(0, -55));
    EXPECT_EQ(l->contentSize(), Size(100, 1000));
    EXPECT_EQ(shownIndices(l), (std::vector<long>{1, 2, 3}));
}

TEST_F(ListViewTest, InsertAtZeroShiftsTheShownCells) {
    rows.n = 3;
    ListView* l = make(Size(100, 200));
    l->reloadData();  // content 150 < view: offset (0, 50), all three shown
    EXPECT_EQ(shownIndices(l), (std::vector<long>{0, 1, 2}));
    ListCell* oldFirst = l->cellAtIndex(0);
    rows.asked.clear();
    rows.n = 4;
    l->insertCellAtIndex(0);
    EXPECT_EQ(rows.asked, (std::vector<unsigned>{0}));
    // The offset stays (0, 50), so the window [-50, 150] no longer reaches slot 3.
    EXPECT_EQ(shownIndices(l), (std::vector<long>{0, 1, 2}));
    EXPECT_EQ(l->cellAtIndex(1), oldFirst);
    EXPECT_EQ(oldFirst->position(), Point(0, 50));
    EXPECT_EQ(l->cellAtIndex(0)->position(), Point(0, 0));
    EXPECT_EQ(l->contentSize(), Size(100, 200));
    EXPECT_EQ(l->contentOffset(), Point(0, 50));  // unchanged

    // An index past the count is ignored; an update asks again for that index only.
    rows.asked.clear();
    l->insertCellAtIndex(9);
    l->updateCellAtIndex(2);
    EXPECT_EQ(rows.asked, (std::vector<unsigned>{2}));
    rows.n = 3;
    l->removeCellAtIndex(0);
    EXPECT_EQ(shownIndices(l), (std::vector<long>{0, 1, 2}));
    EXPECT_EQ(l->cellAtIndex(0), oldFirst);
}

TEST_F(ListViewTest, TapTouchesACellAndADragDoesNot) {
    ListView* l = make(Size(100, 120));
    l->setPosition(50, 100);
    l->reloadData();  // cells 7, 8, 9 in world y [100, 220]: 9 at the top
    struct Case {
        const char* what;
        Point at;
        Point by;  // (0, 0) = tap
        std::vector<long> touched;
    };
    const Case cases[] = {
        {"tap on 9", {100, 200}, {0, 0}, {9}},
        {"tap on 8", {100, 150}, {0, 0}, {8}},
        {"small slide is a tap", {100, 150}, {0, 5}, {8}},
        {"drag", {100, 150}, {0, 30}, {}},
        {"outside", {20, 150}, {0, 0}, {}},
    };
    for (const Case& c : cases) {
        rows.touched.clear();
        l->setContentOffset(Point(0, -380));
        if (c.by == Point(0, 0))
            tap(c.at);
        else
            drag(c.at, c.by, 2);
        EXPECT_EQ(rows.touched, c.touched) << c.what;
        frames(12);
    }
}

}  // namespace
