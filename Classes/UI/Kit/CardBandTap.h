#pragma once
// The touch rule of a shop's grid of product cards: a card is pressed by a finger that lands on it inside the
// list's visible band while no other finger holds a card, and it is tapped when that finger lifts inside the band
// having moved along y by less than the screen's slop. Screens count the slop differently (the legend-point shop
// allows a travel of the slop in whole points, the VIP shop counts a travel of the slop already as a drag), so the
// rule is the screen's own.

#include <cstdint>

#include "stage/Geometry.h"

namespace stage {
class LevelSprite;
struct TouchRecord;
}  // namespace stage

namespace uikit {

// When a finger's travel along y turns a tap into a drag.
enum class eDragRule {
    kBeyondSlop,   // more than the slop, in whole points: a travel of the slop and a fraction is still a tap
    kReachesSlop,  // the slop or more
};

// A screen's card band: the view y of the list's visible band (edges inside) and its slop.
struct tagCardBand {
    float top;
    float bottom;
    int slop;
    eDragRule drag;
};

// Whether a finger that went down at `down` and came up at `up` (view points) tapped: both inside the band and the
// travel along y not a drag.
bool IsBandTap(const tagCardBand& band, const stage::Point& down, const stage::Point& up);

// The card touches of one screen, kept in the screen's own record of them: where the finger went down and which
// finger holds a card (-1 none).
class CardBandTap {
public:
    CardBandTap(const tagCardBand& band, stage::Point& down, int32_t& touchId)
        : m_band(band), m_down(down), m_touchId(touchId) {}

    // A finger landed on a card's body (the record's sprite). Inside the band, with no other finger on a card, the
    // card is pressed: its layer (the body's parent) shows pressed, `glow` (the card's selection glow, may be
    // null) plays from its start, and the result is the card's index (the number its body's name ends with).
    // Otherwise -1: no card is chosen.
    int Press(stage::TouchRecord* record, stage::LevelSprite* glow);

    enum class eRelease {
        kOtherFinger,  // not the finger that holds the card (or no touch): the card stays chosen
        kNoTap,        // the card's finger lifted, but not as a tap: the choice ends
        kTap,          // the card's finger tapped it
    };
    // A finger lifted from a card's body: `glow` (may be null) stops and hides; the card's finger releases the
    // card's pressed look, and the result says whether it tapped.
    eRelease Release(stage::TouchRecord* record, stage::LevelSprite* glow);

private:
    const tagCardBand& m_band;
    stage::Point& m_down;
    int32_t& m_touchId;
};

}  // namespace uikit
