// The colours and name of a missing picture's panel.

#include "Placeholder.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "stage/LevelSprite.h"
#include "stage/Texture.h"

namespace stage {
namespace canvas {

namespace {

// The luminance of a colour of 0..1 channels.
double luminance(const double c[3]) {
    double l[3];
    for (int k = 0; k < 3; ++k) l[k] = c[k] <= 0.04045 ? c[k] / 12.92 : std::pow((c[k] + 0.055) / 1.055, 2.4);
    return 0.2126 * l[0] + 0.7152 * l[1] + 0.0722 * l[2];
}

// The contrast a placeholder's fill keeps with the texts that read on it; below it the fill is made lighter or
// darker for them.
constexpr double kReadableContrast = 3.0;
// The contrast a fill made for them gives the texts where it can.
constexpr double kComfortableContrast = 4.5;

}  // namespace

double luminance(Color3 c) {
    const double rgb[3] = {c.r / 255.0, c.g / 255.0, c.b / 255.0};
    return luminance(rgb);
}
double contrast(double a, double b) {
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

std::string placeholderName(const Sprite* sprite) {
    std::string name = sprite->name();
    if (name.empty() && sprite->texture()) {
        name = sprite->texture()->key();
        name = name.substr(name.find_last_of('/') + 1);
    }
    return name;
}

double pictureAlpha(const Sprite* sprite) {
    const auto* level = dynamic_cast<const LevelSprite*>(sprite);
    return level ? level->pictureAlpha() / 255.0 : 1.0;
}

PanelColours::PanelColours(const std::string& name, Color3 tint, const std::vector<double>& texts) {
    std::uint32_t h = 2166136261u;  // FNV-1a
    for (unsigned char ch : name) h = (h ^ ch) * 16777619u;
    const double hue = static_cast<double>(h % 360) / 60, value = 0.30 + static_cast<double>((h >> 12) % 16) / 100;
    const double tints[3] = {tint.r / 255.0, tint.g / 255.0, tint.b / 255.0};
    hsv(hue, 0.45, value, tints, fill);
    hsv(hue, 0.30, 0.80, tints, edge);
    // Lightnesses from the default outwards, the nearer first: the first at which every text stands out
    // comfortably, else the one at which the least readable stands out best.
    if (worstContrast(fill, texts) < kReadableContrast) {
        double best[3], bestContrast = 0;
        bool found = false;
        for (int step = 1; step <= 16 && !found; ++step)
            for (int sign : {1, -1}) {
                const double v = value + sign * 0.05 * step;
                if (v < 0.18 || v > 0.96) continue;
                double f[3];
                hsv(hue, v > 0.6 ? 0.30 : 0.45, v, tints, f);  // pale fills less saturated
                const double c = worstContrast(f, texts);
                if (c > bestContrast + 0.01) {
                    bestContrast = c;
                    std::copy(f, f + 3, best);
                }
                if (c >= kComfortableContrast) {
                    found = true;
                    break;
                }
            }
        if (bestContrast > worstContrast(fill, texts)) std::copy(best, best + 3, fill);
        // The border and name: pale or deep, whichever stands out more from the new fill.
        double pale[3], deep[3];
        hsv(hue, 0.20, 0.97, tints, pale);
        hsv(hue, 0.45, 0.12, tints, deep);
        const double l = luminance(fill);
        std::copy_n(contrast(luminance(deep), l) > contrast(luminance(pale), l) ? deep : pale, 3, edge);
    }
    text = Color3{static_cast<std::uint8_t>(std::lround(edge[0] * 255)),
                  static_cast<std::uint8_t>(std::lround(edge[1] * 255)),
                  static_cast<std::uint8_t>(std::lround(edge[2] * 255))};
}

double PanelColours::worstContrast(const double fill[3], const std::vector<double>& texts) {
    const double l = luminance(fill);
    double worst = 21;
    for (double t : texts) worst = std::min(worst, contrast(t, l));
    return worst;
}

void PanelColours::hsv(double hue, double sat, double value, const double tint[3], double out[3]) {
    const double c = value * sat, x = c * (1 - std::fabs(std::fmod(hue, 2) - 1)), low = value - c;
    const int sector = static_cast<int>(hue) % 6;
    const double rgb[6][3] = {{c, x, 0}, {x, c, 0}, {0, c, x}, {0, x, c}, {x, 0, c}, {c, 0, x}};
    for (int k = 0; k < 3; ++k) out[k] = (rgb[sector][k] + low) * tint[k];
}

}  // namespace canvas
}  // namespace stage
