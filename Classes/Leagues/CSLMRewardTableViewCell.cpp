/*
 * Allocates a reward-table row and hands it to the autorelease pool.
 */
#include "CSLMRewardTableViewCell.h"

CSLMRewardTableViewCell* CSLMRewardTableViewCell::create() {
    auto* cell = new CSLMRewardTableViewCell();
    cell->autorelease();
    return cell;
}
