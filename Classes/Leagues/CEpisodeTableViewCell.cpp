/*
 * Hands out autoreleased cells, so whoever keeps one must retain it.
 */
#include "CEpisodeTableViewCell.h"

CEpisodeTableViewCell* CEpisodeTableViewCell::create() {
    auto* cell = new CEpisodeTableViewCell();
    cell->autorelease();
    return cell;
}
