/*
 * Makes an empty picker cell, leaving its row layer to the caller.
 */
#include "CMarketSelectTableViewCell.h"

CMarketSelectTableViewCell* CMarketSelectTableViewCell::create() {
    auto* cell = new CMarketSelectTableViewCell();
    cell->autorelease();
    return cell;
}
