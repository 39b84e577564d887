/*
 * Follows one finger from press to release on a grid of cards. Press stores the finger's id and
 * starting point through references into the screen's record, and Release compares against them,
 * so that record has to outlive this object and its id has to start at -1, or Press is refused.
 */
#include "CardBandTap.h"

#include <cmath>

#include "ShopItemCard.h"
#include "UIKitHelpers.h"
#include "stage/LevelSprite.h"
#include "stage/Touch.h"

namespace uikit {

namespace {

bool InBand(const tagCardBand& band, const stage::Point& p) {
    return p.y >= band.top && p.y <= band.bottom;
}

}  // namespace

bool IsBandTap(const tagCardBand& band, const stage::Point& down, const stage::Point& up) {
    if (!InBand(band, down) || !InBand(band, up)) return false;
    const float moved = std::fabs(up.y - down.y);
    // With a slop of 10, a travel of 10.6 is cut to 10 and is still a tap; the other rule rejects
    // it, and rejects exactly 10 too.
    if (band.drag == eDragRule::kBeyondSlop) return static_cast<int>(moved) <= band.slop;
    return moved < static_cast<float>(band.slop);
}

int CardBandTap::Press(stage::TouchRecord* record, stage::LevelSprite* glow) {
    stage::LevelSprite* body = record->levelSprite();
    if (!body || !record->touch) return -1;
    m_down = record->touch->locationInView();
    if (!InBand(m_band, m_down) || m_touchId != -1) return -1;
    m_touchId = record->touch->id();
    if (glow) {
        glow->setVisible(true);
        glow->restartAnimation();
    }
    shopcard::SetCardPressed(body->parent(), true);
    return TrailingNumber(body->uniqueName());
}

CardBandTap::eRelease CardBandTap::Release(stage::TouchRecord* record, stage::LevelSprite* glow) {
    stage::LevelSprite* body = record->levelSprite();
    if (!body || !record->touch) return eRelease::kOtherFinger;
    if (glow) {
        glow->setVisible(false);
        glow->pauseAnimation();
    }
    if (record->touch->id() != m_touchId) return eRelease::kOtherFinger;
    // Freed whether or not the lift counts as a tap, so the next Press can take a card.
    m_touchId = -1;
    shopcard::SetCardPressed(body->parent(), false);
    return IsBandTap(m_band, m_down, record->touch->locationInView()) ? eRelease::kTap : eRelease::kNoTap;
}

}  // namespace uikit
