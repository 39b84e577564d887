/*
 * Makes plain list rows that live until the autorelease pool drains, unless retained.
 */
#include "CSLMInfoTableViewCell.h"

CSLMInfoTableViewCell* CSLMInfoTableViewCell::create() {
    auto* cell = new CSLMInfoTableViewCell();
    cell->autorelease();
    return cell;
}
