/*
 * Creates autoreleased row cells for the market's lists and finds a row's elements by tag, giving
 * null while the cell has no row node.
 */
#include "CMarketTableViewCell.h"

CMarketTableViewCell* CMarketTableViewCell::create() {
    auto* cell = new CMarketTableViewCell();
    cell->autorelease();
    return cell;
}

void CMarketTableViewCell::draw() {
    stage::Node::draw();
}

stage::Node* CMarketTableViewCell::RowNode() const {
    return childByTag(kRowNodeTag);
}

stage::Node* CMarketTableViewCell::Element(int tag) const {
    stage::Node* row = RowNode();
    return row ? row->childByTag(tag) : nullptr;
}
