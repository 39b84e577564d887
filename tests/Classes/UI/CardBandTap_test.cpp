// The card-band tap rule of the shops' product grids at its edges: the legend-point shop's band (view y 330 to 774)
// where a travel of more than 9 points, cut to a whole number, is a drag, and the VIP shop's band (446 to 774)
// where 10 points or more is one.
#include <gtest/gtest.h>

#include "CardBandTap.h"

namespace {

TEST(CardBandTap, TheTwoDragRulesAtTheSlopAndTheBandsEdges) {
    constexpr uikit::tagCardBand kLegendShop{330, 774, 9, uikit::eDragRule::kBeyondSlop};
    constexpr uikit::tagCardBand kVipShop{446, 774, 10, uikit::eDragRule::kReachesSlop};
    struct Case {
        const char* what;
        const uikit::tagCardBand& band;
        float down, up;  // view y
        bool tap;
    };
    const Case cases[] = {
        {"legend shop: 9 points", kLegendShop, 500, 509, true},
        {"legend shop: 9 and a fraction, cut to 9", kLegendShop, 500, 509.9f, true},
        {"legend shop: 9 and a fraction upwards", kLegendShop, 500, 490.1f, true},
        {"legend shop: 10 points", kLegendShop, 500, 510, false},
        {"legend shop: 10 points upwards", kLegendShop, 500, 490, false},
        {"legend shop: at the band's top edge", kLegendShop, 332, 330, true},
        {"legend shop: above the band", kLegendShop, 332, 329.5f, false},
        {"legend shop: at the band's bottom edge", kLegendShop, 770, 774, true},
        {"legend shop: below the band", kLegendShop, 770, 774.5f, false},
        {"legend shop: began outside the band", kLegendShop, 329, 331, false},
        {"VIP shop: 9 points", kVipShop, 500, 509, true},
        {"VIP shop: just under 10 points", kVipShop, 500, 509.9f, true},
        {"VIP shop: 10 points", kVipShop, 500, 510, false},
        {"VIP shop: 10 points upwards", kVipShop, 500, 490, false},
        {"VIP shop: at the band's top edge", kVipShop, 450, 446, true},
        {"VIP shop: above the band", kVipShop, 450, 445.5f, false},
        {"VIP shop: at the band's bottom edge", kVipShop, 770, 774, true},
        {"VIP shop: below the band", kVipShop, 770, 774.5f, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(uikit::IsBandTap(c.band, stage::Point(100, c.down), stage::Point(100, c.up)), c.tap) << c.what;
}

}  // namespace
