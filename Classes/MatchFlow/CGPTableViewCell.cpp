/*
 * Hands out autoreleased cells, which last only if something retains them.
 */
#include "CGPTableViewCell.h"

CGPTableViewCell* CGPTableViewCell::create() {
    auto* cell = new CGPTableViewCell();
    cell->autorelease();
    return cell;
}
