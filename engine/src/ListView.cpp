/*
 * Scrolls a list of equally sized cells while keeping only those that overlap the view. Shown
 * cells sit in m_used, sorted by index, and recycled ones wait in m_free; each list owns one
 * reference per cell. An offset change leads to refill, which moves departed cells to m_free and
 * asks the data source for missing ones; the source may take a recycled cell through dequeueCell,
 * and place then puts it on show. The source must already report the new count when a cell is
 * inserted or removed, since sizes and positions are computed from it.
 */
#include "stage/ListView.h"

#include <algorithm>
#include <cmath>

#include "stage/Touch.h"

namespace stage {

ListCell* ListCell::create() {
    auto* c = new ListCell();
    c->autorelease();
    return c;
}

ListView::ListView() {
    setDirection(ScrollDirection::Vertical);
}

ListView::~ListView() {
    for (ListCell* c : m_used) c->release();
    for (ListCell* c : m_free) c->release();
}

ListView* ListView::create(ListViewDataSource* source, Size viewSize, Node* container) {
    auto* l = new ListView();
    if (container) l->setContainer(container);
    l->setViewSize(viewSize);
    l->setDataSource(source);
    l->autorelease();
    return l;
}

void ListView::setDelegate(ListViewDelegate* d) {
    // Kept here with its full type for tableCellTouched, while the base class gets the same object
    // for its own callbacks.
    m_listDelegate = d;
    ScrollPane::setDelegate(d);
}

void ListView::setFillOrder(FillOrder o) {
    if (m_order == o) return;
    m_order = o;
    updatePositions();
}

unsigned ListView::count() const {
    return m_source ? m_source->numberOfCellsInTableView(const_cast<ListView*>(this)) : 0;
}

Size ListView::cellSize() const {
    return m_source ? m_source->cellSizeForTable(const_cast<ListView*>(this)) : Size();
}

Point ListView::offsetFromIndex(unsigned idx) const {
    const Size cs = cellSize();
    if (direction() == ScrollDirection::Horizontal) return {cs.width * static_cast<float>(idx), 0};
    // The y axis points up, so top-down order counts rows from the end: with 5 cells of height 20,
    // index 0 sits at y 80 and index 4 at y 0.
    if (m_order == FillOrder::TopDown) {
        const unsigned n = count();
        const float row = n > idx ? static_cast<float>(n - 1 - idx) : 0.0f;
        return {0, cs.height * row};
    }
    return {0, cs.height * static_cast<float>(idx)};
}

void ListView::updateContentSize() {
    const Size cs = cellSize();
    const float n = static_cast<float>(count());
    if (direction() == ScrollDirection::Horizontal)
        ScrollPane::setContentSize(Size(n * cs.width, viewSize().height));
    else
        ScrollPane::setContentSize(Size(viewSize().width, n * cs.height));
}

void ListView::updatePositions() {
    for (ListCell* c : m_used) c->setPosition(offsetFromIndex(static_cast<unsigned>(c->idx())));
}

void ListView::moveOut(ListCell* cell) {
    auto it = std::find(m_used.begin(), m_used.end(), cell);
    if (it == m_used.end()) return;
    // The erase does not release: the reference moves to m_free, which keeps the cell alive when
    // the container drops its own below.
    m_used.erase(it);
    m_free.push_back(cell);  // takes the reference m_used held
    cell->reset();
    if (cell->parent() == container()) container()->removeChild(cell, true);
}

void ListView::place(ListCell* cell, unsigned idx) {
    if (!cell) return;
    // Holds the cell while list references are released below, as one of them may be the last.
    Ref<ListCell> keep(cell);
    // A cell handed back from dequeueCell is no longer in the free list; one the source kept itself and hands back
    // without asking the queue leaves it here; one still shown elsewhere moves here.
    auto freed = std::find(m_free.begin(), m_free.end(), cell);
    if (freed != m_free.end()) {
        m_free.erase(freed);
        cell->release();
    }
    auto used = std::find(m_used.begin(), m_used.end(), cell);
    if (used != m_used.end()) {
        m_used.erase(used);
        cell->release();
    }
    // The index must be set before the lower_bound below, which sorts by it.
    cell->setIdx(static_cast<long>(idx));
    cell->setPosition(offsetFromIndex(idx));
    if (cell->parent() != container()) {
        // addChild ignores a node that still has a parent, so the cell is detached first, without
        // cleanup so that its actions and timers survive.
        if (cell->parent()) cell->removeFromParent(false);
        container()->addChild(cell);
    }
    cell->retain();
    auto at = std::lower_bound(m_used.begin(), m_used.end(), cell,
                               [](const ListCell* a, const ListCell* b) { return a->idx() < b->idx(); });
    m_used.insert(at, cell);
}

ListCell* ListView::dequeueCell() {
    // With nothing to recycle the result is null, and the source has to create a cell itself.
    if (m_free.empty()) return nullptr;
    ListCell* c = m_free.front();
    m_free.pop_front();
    c->autorelease();  // the free list's reference
    return c;
}

ListCell* ListView::cellAtIndex(unsigned idx) const {
    for (ListCell* c : m_used)
        if (c->idx() == static_cast<long>(idx)) return c;
    return nullptr;
}

std::vector<ListCell*> ListView::shownCells() const {
    return m_used;
}

void ListView::refill() {
    // The flag stops re-entry: a source that moves the content while supplying a cell would come
    // back here through offsetChanged.
    if (!m_source || m_refilling) return;
    m_refilling = true;
    const unsigned n = count();
    const Size cs = cellSize();
    const bool horizontal = direction() == ScrollDirection::Horizontal;
    const float extent = horizontal ? cs.width : cs.height;
    // The window in container space along the scrolling axis.
    const Point off = contentOffset();
    const float scale = horizontal ? container()->scaleX() : container()->scaleY();
    const float s = scale != 0 ? scale : 1;
    // Scrolling moves the container the opposite way, so an offset of -150 at scale 1 puts the
    // window's start at 150. Dividing by the scale converts view lengths to container lengths.
    const float lo = (horizontal ? -off.x : -off.y) / s;
    const float hi = lo + (horizontal ? viewSize().width : viewSize().height) / s;
    // An empty range: if it stays so, each used cell is recycled and the fill loop does not run.
    long first = 0, last = -1;
    if (n > 0 && extent > 0) {
        // Slots along the axis (slot k spans [k·extent, (k+1)·extent)); a slot is shown when it overlaps the window.
        long k0 = static_cast<long>(std::floor(lo / extent));
        // The -1 leaves out a slot that only touches the window's end. With cells of 40 and a
        // window of 150 to 250, k0 is 3 and k1 is 6; a window ending at 240 gives 5.
        long k1 = static_cast<long>(std::ceil(hi / extent)) - 1;
        k0 = std::max(0L, k0);
        k1 = std::min(static_cast<long>(n) - 1, k1);
        if (k0 <= k1) {
            if (!horizontal && m_order == FillOrder::TopDown) {
                // Slots count upwards but top-down indices count downwards, so the ends swap: with
                // 20 cells, slots 3 to 6 are indices 13 to 16.
                first = static_cast<long>(n) - 1 - k1;
                last = static_cast<long>(n) - 1 - k0;
            } else {
                first = k0;
                last = k1;
            }
        }
    }
    // Cells that left the window (or the list) are recycled first, so the data source can reuse them.
    std::vector<ListCell*> gone;
    // Collected first because moveOut erases from m_used, which would invalidate this loop's
    // iterator.
    for (ListCell* c : m_used)
        if (c->idx() < first || c->idx() > last) gone.push_back(c);
    for (ListCell* c : gone) moveOut(c);
    for (long i = first; i <= last; ++i) {
        if (cellAtIndex(static_cast<unsigned>(i))) continue;
        // If the source returns null, place does nothing and the index is asked for again at the
        // next refill.
        place(m_source->tableCellAtIndex(this, static_cast<unsigned>(i)), static_cast<unsigned>(i));
    }
    m_refilling = false;
}

void ListView::reloadData() {
    // Works on a copy, as moveOut changes m_used.
    std::vector<ListCell*> used = m_used;
    for (ListCell* c : used) moveOut(c);
    updateContentSize();
    // Only the first reload picks a starting position, and only if neither a caller nor a drag has
    // set one.
    const bool openAtTop = !m_reloaded && !m_offsetSet;
    m_reloaded = true;
    if (openAtTop) {
        const Point top = direction() == ScrollDirection::Horizontal ? Point(0, 0) : Point(0, minContainerOffset().y);
        // Calls the base directly, because the override here would set m_offsetSet as if a caller
        // had chosen the position.
        ScrollPane::setContentOffset(top, false);  // refills through offsetChanged
    }
    // Later reloads skip the branch above and are filled here; cells already shown are left alone.
    refill();
}

void ListView::insertCellAtIndex(unsigned idx) {
    if (!m_source) return;
    const unsigned n = count();
    // The count already includes the new cell, so appending uses index n - 1.
    if (n == 0 || idx > n - 1) return;
    // Makes room in the numbering: inserting at 2 turns shown indices 1, 2, 3 into 1, 3, 4. The
    // sort order holds.
    for (ListCell* c : m_used)
        if (c->idx() >= static_cast<long>(idx)) c->setIdx(c->idx() + 1);
    updateContentSize();
    // All shown cells move, since in top-down order each position depends on the count.
    updatePositions();
    place(m_source->tableCellAtIndex(this, idx), idx);
    // The new cell was placed without a window check; this recycles it if it lies outside.
    refill();
}

void ListView::updateCellAtIndex(unsigned idx) {
    if (!m_source || idx >= count()) return;
    // Recycling the old cell first lets the source dequeue and refill it.
    if (ListCell* c = cellAtIndex(idx)) moveOut(c);
    place(m_source->tableCellAtIndex(this, idx), idx);
}

void ListView::removeCellAtIndex(unsigned idx) {
    if (ListCell* c = cellAtIndex(idx)) moveOut(c);
    // Closes the gap: removing 2 from 1, 2, 3, 4 leaves 1, 2, 3.
    for (ListCell* c : m_used)
        if (c->idx() > static_cast<long>(idx)) c->setIdx(c->idx() - 1);
    updateContentSize();
    updatePositions();
    refill();
}

void ListView::setContentOffset(Point offset, bool animated) {
    m_offsetSet = true;
    ScrollPane::setContentOffset(offset, animated);
}

void ListView::setContentOffsetInDuration(Point offset, double seconds) {
    m_offsetSet = true;
    ScrollPane::setContentOffsetInDuration(offset, seconds);
}

void ListView::offsetChanged() {
    if (isDragging()) m_offsetSet = true;
    refill();
    ScrollPane::offsetChanged();
}

long ListView::indexAt(Point p) const {
    const unsigned n = count();
    const Size cs = cellSize();
    const bool horizontal = direction() == ScrollDirection::Horizontal;
    const float along = horizontal ? p.x : p.y;
    const float across = horizontal ? p.y : p.x;
    const float extent = horizontal ? cs.width : cs.height;
    const float cross = horizontal ? cs.height : cs.width;
    // Also guards the division below against a zero extent.
    if (n == 0 || extent <= 0 || along < 0 || across < 0 || across > cross) return ListCell::kNoIndex;
    const long k = static_cast<long>(std::floor(along / extent));
    if (k >= static_cast<long>(n)) return ListCell::kNoIndex;
    // At 80 along cells of 40 the slot is 2; in a top-down list of 6 that is index 3.
    return (!horizontal && m_order == FillOrder::TopDown) ? static_cast<long>(n) - 1 - k : k;
}

bool ListView::touchBegan(Touch* touch) {
    if (!ScrollPane::touchBegan(touch)) return false;
    // Remembers where the touch began, so that tapped can require the same cell at the end.
    m_touchedIdx = indexAt(container()->convertToNodeSpace(touch->location()));
    return true;
}

void ListView::tapped(Touch* touch) {
    const long idx = m_touchedIdx;
    // Cleared before the delegate runs, so no stale index outlives the tap.
    m_touchedIdx = ListCell::kNoIndex;
    if (idx == ListCell::kNoIndex || !m_listDelegate) return;
    ListCell* c = cellAtIndex(static_cast<unsigned>(idx));
    // The cell must still be shown and still lie under the touch; otherwise the tap is dropped.
    if (c && indexAt(container()->convertToNodeSpace(touch->location())) == idx)
        m_listDelegate->tableCellTouched(this, c);
}

}  // namespace stage
