/*
 * Builds formation list cells and hands them over autoreleased, so the caller must retain or
 * parent them.
 */
#include "CEnteranceFormationTableViewCell.h"

CEnteranceFormationTableViewCell* CEnteranceFormationTableViewCell::create() {
    auto* cell = new CEnteranceFormationTableViewCell();
    cell->autorelease();
    return cell;
}
