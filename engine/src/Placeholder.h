#pragma once
// What the canvas shows for a picture missing from the assets (engine internal): the name the panel goes by, its
// colours (a hue of its own per name, lighter or darker where the texts that read on it would not stand out), and
// how see-through the missing picture is.

#include <string>
#include <vector>

#include "stage/Geometry.h"
#include "stage/Sprite.h"

namespace stage {
namespace canvas {

constexpr float kNameSize = 12;  // points of a panel's name; one glyph pixel is one screen pixel

// The name a placeholder goes by: the sprite's own, else its picture's file name.
std::string placeholderName(const Sprite* sprite);
// How opaque a sprite's own picture is (a glow or a dimming frame of a sheet animation is not), 0..1.
double pictureAlpha(const Sprite* sprite);

// The relative luminance of a colour (sRGB), and the contrast ratio of two luminances: 1 for the same, 21 for
// black on white.
double luminance(Color3 c);
double contrast(double a, double b);

// A placeholder panel's colours, 0..1: a fill whose hue comes from the name, a one-pixel border and the name in a
// colour that stands out from the fill, all under the node's tint. The fill is dark (so the white text of the real
// labels reads over it and a dimming piece still dims) unless texts that read on the panel (`texts`: their
// luminances) would not stand out from it; then it takes the lightness nearest its own at which they all stand
// out comfortably (else the one at which the least readable stands out best), so a black caption gets a pale panel
// and a mid-blue one a deep panel.
struct PanelColours {
    double fill[3], edge[3];
    Color3 text;
    PanelColours(const std::string& name, Color3 tint, const std::vector<double>& texts);

private:
    // The lowest contrast of the texts with the fill; no text reads on it at all: as high as it goes.
    static double worstContrast(const double fill[3], const std::vector<double>& texts);
    static void hsv(double hue, double sat, double value, const double tint[3], double out[3]);
};

}  // namespace canvas
}  // namespace stage
