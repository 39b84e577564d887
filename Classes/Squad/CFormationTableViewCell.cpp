/*
 * Creates cells that the autorelease pool frees unless something retains them.
 */
#include "CFormationTableViewCell.h"

CFormationTableViewCell* CFormationTableViewCell::create() {
    auto* cell = new CFormationTableViewCell();
    cell->autorelease();
    return cell;
}
