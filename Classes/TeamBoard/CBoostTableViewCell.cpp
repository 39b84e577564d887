/*
 * Hands each new cell to the autorelease pool, so a caller must add or retain it.
 */
#include "CBoostTableViewCell.h"

CBoostTableViewCell* CBoostTableViewCell::create() {
    auto* cell = new CBoostTableViewCell();
    cell->autorelease();
    return cell;
}
