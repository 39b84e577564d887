#include "stage/Canvas.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <unordered_map>
#include <utility>

#include "PixelFont.h"
#include "Pictures.h"
#include "stage/ColorLayer.h"
#include "stage/FileUtils.h"
#include "stage/GlyphLabel.h"
#include "stage/LevelSprite.h"
#include "stage/ResetRegistry.h"
#include "stage/Sprite.h"
#include "stage/TextLabel.h"
#include "stage/TextMetrics.h"
#include "stage/Texture.h"

namespace stage {

namespace {

// GL's blend factor names (the numbers as GL gives them).
enum : unsigned {
    kGlZero = 0,
    kGlOne = 1,
    kGlSrcColor = 768,
    kGlOneMinusSrcColor = 769,
    kGlSrcAlpha = 770,
    kGlOneMinusSrcAlpha = 771,
    kGlDstAlpha = 772,
    kGlOneMinusDstAlpha = 773,
    kGlDstColor = 774,
    kGlOneMinusDstColor = 775,
    kGlSrcAlphaSaturate = 776,
    kGlConstantColor = 0x8001,
    kGlOneMinusConstantColor = 0x8002,
    kGlConstantAlpha = 0x8003,
    kGlOneMinusConstantAlpha = 0x8004,
};

// GL blend factors whose result Cairo's own operator paints, and that operator. Every other pair is worked out
// pixel by pixel with GL's arithmetic (see Painter::paintBlended).
struct BlendRow {
    unsigned src, dst;
    cairo_operator_t op;
};
constexpr BlendRow kBlends[] = {
    {kGlSrcAlpha, kGlOneMinusSrcAlpha, CAIRO_OPERATOR_OVER},
    {kGlOne, kGlOneMinusSrcAlpha, CAIRO_OPERATOR_OVER},       // premultiplied
    {kGlDstAlpha, kGlZero, CAIRO_OPERATOR_IN},                // the source where the canvas is opaque (masks)
    {kGlZero, kGlSrcAlpha, CAIRO_OPERATOR_DEST_IN},           // keep the canvas where the source is opaque
    {kGlZero, kGlOneMinusSrcAlpha, CAIRO_OPERATOR_DEST_OUT},  // cut the source out
    {kGlOne, kGlZero, CAIRO_OPERATOR_SOURCE},                 // copy
};

// The Cairo operator of a pair, or none when the pair needs GL's arithmetic.
bool cairoOperator(BlendFunc b, cairo_operator_t& op) {
    for (const BlendRow& r : kBlends)
        if (r.src == b.src && r.dst == b.dst) {
            op = r.op;
            return true;
        }
    return false;
}

bool isOver(BlendFunc b) {
    return b.dst == kGlOneMinusSrcAlpha && (b.src == kGlOne || b.src == kGlSrcAlpha);
}

bool knownFactor(unsigned f) {
    return f <= kGlOne || (f >= kGlSrcColor && f <= kGlSrcAlphaSaturate) ||
           (f >= kGlConstantColor && f <= kGlOneMinusConstantAlpha);
}

// One blend factor for channel k (0..2 colour, 3 alpha) of fragment s over framebuffer d, all 0..255 (255 is one).
// The blend colour is never set, so it is GL's initial (0, 0, 0, 0).
unsigned glFactor(unsigned f, int k, const unsigned s[4], const unsigned d[4]) {
    switch (f) {
        case kGlZero:
            return 0;
        case kGlOne:
            return 255;
        case kGlSrcColor:
            return s[k];
        case kGlOneMinusSrcColor:
            return 255 - s[k];
        case kGlSrcAlpha:
            return s[3];
        case kGlOneMinusSrcAlpha:
            return 255 - s[3];
        case kGlDstAlpha:
            return d[3];
        case kGlOneMinusDstAlpha:
            return 255 - d[3];
        case kGlDstColor:
            return d[k];
        case kGlOneMinusDstColor:
            return 255 - d[k];
        case kGlSrcAlphaSaturate:
            return k == 3 ? 255 : std::min(s[3], 255 - d[3]);
        case kGlConstantColor:
        case kGlConstantAlpha:
            return 0;
        default:
            return 255;  // one minus a constant of zero
    }
}

// A pair whose source factor weighs the source by its own alpha is the pair of a straight (not premultiplied)
// picture, so the fragment is given to it straight; every other pair takes it premultiplied, as the engine's
// pictures and default blend are.
bool takesStraight(BlendFunc b) {
    return b.src == kGlSrcAlpha || b.src == kGlOneMinusSrcAlpha || b.src == kGlSrcAlphaSaturate;
}

// A premultiplied pixel holds no more colour than alpha: where GL's alpha falls below its colour, the colour (what
// the screen shows) is kept and the alpha raised to it.
std::uint32_t packBlended(unsigned r, unsigned g, unsigned b, unsigned a) {
    a = std::max({a, r, g, b});
    return (a << 24) | (r << 16) | (g << 8) | b;
}

// GL's blend of one fragment over one framebuffer pixel, both premultiplied ARGB32 as the canvas holds them, each
// sum clamped to one.
std::uint32_t glBlend(BlendFunc b, std::uint32_t fragment, std::uint32_t pixel) {
    unsigned s[4], d[4];
    for (int k = 0; k < 3; ++k) {
        s[k] = (fragment >> (16 - 8 * k)) & 0xFF;
        d[k] = (pixel >> (16 - 8 * k)) & 0xFF;
    }
    s[3] = fragment >> 24;
    d[3] = pixel >> 24;
    if (takesStraight(b))
        for (int k = 0; k < 3; ++k) s[k] = s[3] ? std::min(255u, (s[k] * 255 + s[3] / 2) / s[3]) : 0;
    unsigned out[4];
    for (int k = 0; k < 4; ++k)
        out[k] = std::min(255u, (s[k] * glFactor(b.src, k, s, d) + d[k] * glFactor(b.dst, k, s, d) + 127) / 255);
    return packBlended(out[0], out[1], out[2], out[3]);
}

// The four bytes of x and y added, each held at 255 (the low seven bits of each byte add without a carry into the
// next; the top bit and the carry out come from the three top bits).
std::uint32_t addBytesSaturated(std::uint32_t x, std::uint32_t y) {
    const std::uint32_t t = (x & 0x7F7F7F7Fu) + (y & 0x7F7F7F7Fu);
    const std::uint32_t hx = x & 0x80808080u, hy = y & 0x80808080u, ht = t & 0x80808080u;
    const std::uint32_t sum = (t & 0x7F7F7F7Fu) | (ht ^ hx ^ hy);
    const std::uint32_t carry = (ht & hx) | (ht & hy) | (hx & hy);
    return sum | (carry >> 7) * 0xFFu;
}

// The additive pairs of glows, (one or source alpha, one), over the pixels of a row that the quad covers: the
// premultiplied colour added to the canvas's (the straight colour times its alpha is that colour); the alpha adds
// the fragment's alpha, squared for source alpha. Branch-free, so the compiler may do several pixels at once.
template <bool SourceAlpha>
void addRow(std::uint32_t* row, const std::uint32_t* fragments, const unsigned char* covered, int x0, int x1) {
    for (int x = x0; x < x1; ++x) {
        const std::uint32_t f = fragments[x], p = row[x];
        const std::uint32_t colour = addBytesSaturated(f & 0xFFFFFFu, p & 0xFFFFFFu);
        const std::uint32_t sa = f >> 24;
        const std::uint32_t term = SourceAlpha ? (sa * sa + 127) / 255 : sa;
        std::uint32_t a = std::min(255u, (p >> 24) + term);
        a = std::max({a, (colour >> 16) & 0xFF, (colour >> 8) & 0xFF, colour & 0xFF});
        row[x] = covered[x] ? (a << 24) | colour : p;
    }
}

// A premultiplied ARGB32 surface of an RGBA picture.
cairo_surface_t* surfaceOf(const Image& img) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, img.width(), img.height());
    cairo_surface_flush(s);
    unsigned char* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    const auto& px = img.pixels();
    for (int y = 0; y < img.height(); ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(data + y * stride);
        for (int x = 0; x < img.width(); ++x) {
            const std::uint8_t* p = &px[(static_cast<std::size_t>(y) * img.width() + x) * 4];
            const unsigned a = p[3];
            // Opaque and clear pixels (most of a picture) need no arithmetic: c * 255 / 255 is c, c * 0 is 0.
            if (a == 255)
                row[x] = 0xFF000000u | (static_cast<unsigned>(p[0]) << 16) | (static_cast<unsigned>(p[1]) << 8) | p[2];
            else if (a == 0)
                row[x] = 0;
            else
                row[x] = (a << 24) | ((p[0] * a / 255) << 16) | ((p[1] * a / 255) << 8) | (p[2] * a / 255);
        }
    }
    cairo_surface_mark_dirty(s);
    return s;
}

// Straight RGBA (r << 24 | g << 16 | b << 8 | a) of a premultiplied ARGB32 pixel.
std::uint32_t unpremultiplied(std::uint32_t argb) {
    const unsigned a = argb >> 24;
    // Opaque: (c * 255 + 127) / 255 is c, so the channels move as they are.
    if (a == 255) return (argb << 8) | 0xFF;
    auto un = [a](unsigned c) { return a ? std::min(255u, (c * 255 + a / 2) / a) : 0u; };
    return (un((argb >> 16) & 0xFF) << 24) | (un((argb >> 8) & 0xFF) << 16) | (un(argb & 0xFF) << 8) | a;
}

// RGBA rows of the surface, top first, or bottom first when `glOrder`.
Image* imageOf(cairo_surface_t* s, bool glOrder) {
    cairo_surface_flush(s);
    const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    const unsigned char* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + (glOrder ? h - 1 - y : y) * stride);
        std::uint8_t* p = &rgba[static_cast<std::size_t>(y) * w * 4];
        for (int x = 0; x < w; ++x, p += 4) {
            const std::uint32_t argb = row[x];
            if ((argb >> 24) == 255) {
                // Opaque, as most of a frame is: the channels as they are.
                p[0] = static_cast<std::uint8_t>(argb >> 16);
                p[1] = static_cast<std::uint8_t>(argb >> 8);
                p[2] = static_cast<std::uint8_t>(argb);
                p[3] = 255;
                continue;
            }
            const std::uint32_t c = unpremultiplied(argb);
            for (int k = 0; k < 4; ++k) p[k] = static_cast<std::uint8_t>(c >> (24 - 8 * k));
        }
    }
    auto* img = new Image();
    img->initWithPixels(w, h, std::move(rgba), true);
    return img;
}

// What a node is to the painter, found once per node (the painter asks several times).
struct NodeKind {
    Sprite* sprite = nullptr;  // labels included
    TextLabel* label = nullptr;
    ColorLayer* layer = nullptr;
    GlyphLabel* glyphs = nullptr;
    Tintable* tint = nullptr;

    explicit NodeKind(Node* n) {
        if ((sprite = dynamic_cast<Sprite*>(n))) {
            label = dynamic_cast<TextLabel*>(sprite);
            tint = sprite;
        } else if ((layer = dynamic_cast<ColorLayer*>(n))) {
            tint = layer;
        } else if ((glyphs = dynamic_cast<GlyphLabel*>(n))) {
            tint = glyphs;
        } else {
            tint = dynamic_cast<Tintable*>(n);
        }
    }
    BlendFunc blend() const { return sprite ? sprite->blendFunc() : layer ? layer->blendFunc() : BlendFunc(); }
    double alpha() const { return tint ? tint->opacity() / 255.0 : 1.0; }
};

// Whether the painter takes its shortcuts (Painter::paintFromMask, paintScaled, fillUniform); off draws everything
// the plain way.
bool g_shortcuts = true;
// Whether placeholder panels carry their names.
bool g_placeholderNames = true;
constexpr float kNameSize = 12;  // points; one glyph pixel is one screen pixel

// The relative luminance of a colour of 0..1 channels (sRGB), and the contrast ratio of two luminances: 1 for
// the same, 21 for black on white.
double luminance(const double c[3]) {
    double l[3];
    for (int k = 0; k < 3; ++k) l[k] = c[k] <= 0.04045 ? c[k] / 12.92 : std::pow((c[k] + 0.055) / 1.055, 2.4);
    return 0.2126 * l[0] + 0.7152 * l[1] + 0.0722 * l[2];
}
double luminance(Color3 c) {
    const double rgb[3] = {c.r / 255.0, c.g / 255.0, c.b / 255.0};
    return luminance(rgb);
}
double contrast(double a, double b) {
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

// The contrast a placeholder's fill keeps with the texts that read on it; below it the fill is made lighter or
// darker for them.
constexpr double kReadableContrast = 3.0;
// The contrast a fill made for them gives the texts where it can.
constexpr double kComfortableContrast = 4.5;

// A placeholder panel's colours, 0..1: a fill whose hue comes from the name, a one-pixel border and the name in a
// colour that stands out from the fill, all under the node's tint. The fill is dark (so the white text of the real
// labels reads over it and a dimming piece still dims) unless texts that read on the panel (`texts`: their
// luminances) would not stand out from it; then it takes the lightness nearest its own at which they all stand
// out comfortably (else the one at which the least readable stands out best), so a black caption gets a pale panel
// and a mid-blue one a deep panel.
struct PanelColours {
    double fill[3], edge[3];
    Color3 text;
    PanelColours(const std::string& name, Color3 tint, const std::vector<double>& texts) {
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
    // The lowest contrast of the texts with the fill; no text reads on it at all: as high as it goes.
    static double worstContrast(const double fill[3], const std::vector<double>& texts) {
        const double l = luminance(fill);
        double worst = 21;
        for (double t : texts) worst = std::min(worst, contrast(t, l));
        return worst;
    }
    static void hsv(double hue, double sat, double value, const double tint[3], double out[3]) {
        const double c = value * sat, x = c * (1 - std::fabs(std::fmod(hue, 2) - 1)), low = value - c;
        const int sector = static_cast<int>(hue) % 6;
        const double rgb[6][3] = {{c, x, 0}, {x, c, 0}, {0, c, x}, {0, x, c}, {x, 0, c}, {c, 0, x}};
        for (int k = 0; k < 3; ++k) out[k] = (rgb[sector][k] + low) * tint[k];
    }
};

// How far a character moves the pen: the label font's advance for a point size, or a bitmap font's fixed advance.
struct TextAdvance {
    float size = 0;   // the label font's point size, when `fixed` is 0
    float fixed = 0;  // points per character
    float operator()(std::uint32_t cp) const {
        return fixed > 0 ? fixed : static_cast<float>(TextMetrics::advance(cp, size));
    }
};

// One line of pixel-font text: its left edge, the top of its glyphs (node space, y up) and its glyph pixel size.
struct TextLine {
    const std::string& text;
    float x, glyphTop, pixel;
    TextAdvance advance;
};

// The line's shapes as a path: one square per lit glyph pixel, an outlined box per character outside the font.
void addLineShapes(cairo_t* cr, const TextLine& t) {
    const float pixel = t.pixel, glyphTop = t.glyphTop;
    float x = t.x;
    for (std::uint32_t cp : TextMetrics::decode(t.text)) {
        const float adv = t.advance(cp);
        if (const std::uint8_t* g = pixelfont::glyph(cp)) {
            for (int col = 0; col < pixelfont::kColumns; ++col)
                for (int row = 0; row < pixelfont::kRows; ++row)
                    if (g[col] & (1u << row))
                        cairo_rectangle(cr, x + pixel * static_cast<float>(col),
                                        glyphTop - pixel * static_cast<float>(row + 1), pixel, pixel);
        } else {
            const float l = x + pixel, r = x + adv - pixel, t2 = glyphTop - pixel, b = glyphTop - pixel * 7;
            cairo_rectangle(cr, l, b, r - l, pixel);
            cairo_rectangle(cr, l, t2 - pixel, r - l, pixel);
            cairo_rectangle(cr, l, b, pixel, t2 - b);
            cairo_rectangle(cr, r - pixel, b, pixel, t2 - b);
        }
        x += adv;
    }
}

// A line's coverage: alpha only, its corner (x, y) in device pixels from the whole-pixel part of the transform's
// offset. No surface when the line covers nothing or is too large for a mask (`shapes`: it is filled as shapes).
struct TextMask {
    cairo_surface_t* surface = nullptr;
    bool shapes = false;
    int x = 0, y = 0;
};

// The masks of the lines drawn so far, by everything that shapes them: the text, its place and pixel size in the
// node, the transform's linear part and the fraction of its offset. Shared by every canvas (they depend on
// nothing else); past a bound the store starts over, so it never grows with what has been shown.
class TextMaskStore {
public:
    TextMaskStore() {
        ResetRegistry::onEngineReset("canvas-text", [this] { clear(); });
    }
    template <class Make>
    TextMask* find(const std::string& key, Make make) {
        auto it = m_masks.find(key);
        if (it != m_masks.end()) return &it->second;
        if (m_masks.size() >= kMaxMasks) clear();
        return &m_masks.emplace(key, make()).first->second;
    }
    void clear() {
        for (auto& entry : m_masks)
            if (entry.second.surface) cairo_surface_destroy(entry.second.surface);
        m_masks.clear();
    }

private:
    static constexpr std::size_t kMaxMasks = 4096;
    std::unordered_map<std::string, TextMask> m_masks;
};

TextMaskStore& textMasks() {
    static TextMaskStore* s = new TextMaskStore();
    return *s;
}

// The pictures the painter draws from, as Cairo surfaces, kept between passes: each picture is converted once
// (not on every pass that shows it), and a sprite drawn scaled keeps its resampled pixels (see
// Painter::paintScaled). Each entry holds its picture, so the address stays its own; an entry whose picture
// nobody else holds any more goes at the next pass.
class PictureStore {
public:
    // Device pixels [x0, x1) x [y0, y1).
    struct Box {
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        bool meets(const Box& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
        bool holds(const Box& o) const { return x0 <= o.x0 && y0 <= o.y0 && o.x1 <= x1 && o.y1 <= y1; }
        // The common part (empty when they do not meet: x1 <= x0 or y1 <= y0).
        Box meet(const Box& o) const {
            return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
        }
    };
    // Resampled pixels are kept on pages of a canvas's size, each sprite at its own place on the canvas, in a box
    // no other kept sprite of the page shares (the page is clear around it).
    struct Kept {
        cairo_surface_t* page = nullptr;
        Box box;
    };

    PictureStore() {
        ResetRegistry::onEngineReset("canvas-pictures", [this] { clear(); });
    }

    cairo_surface_t* surface(Image* img) {
        auto it = m_surfaces.find(img);
        if (it != m_surfaces.end() && it->second.pixels == img->pixels().data()) return it->second.surface;
        if (it != m_surfaces.end()) {
            // The same picture object filled again: its pixels are new.
            cairo_surface_destroy(it->second.surface);
            m_surfaces.erase(it);
        }
        Converted c{Ref<Image>(img), img->pixels().data(), surfaceOf(*img)};
        return m_surfaces.emplace(img, std::move(c)).first->second.surface;
    }

    // The kept pixels under `key`, or null; `box` on a canvas of w x h pixels.
    const Kept* findScaled(const std::string& key) const {
        auto it = m_scaled.find(key);
        return it == m_scaled.end() ? nullptr : &it->second.kept;
    }
    // A clear place for a new entry's box; its pixels are then drawn there by the caller.
    const Kept& addScaled(const std::string& key, Image* img, int w, int h, const Box& box) {
        std::vector<Page>& pages = m_pages[{w, h}];
        Page* page = nullptr;
        for (Page& p : pages)
            if (std::none_of(p.boxes.begin(), p.boxes.end(), [&](const Box& b) { return b.meets(box); })) {
                page = &p;
                break;
            }
        if (!page) {
            const std::size_t bytes = static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4;
            if (m_pageBytes + bytes > kMaxPageBytes) {
                clearScaled();
                return addScaled(key, img, w, h, box);
            }
            m_pageBytes += bytes;
            std::vector<Page>& fresh = m_pages[{w, h}];
            fresh.push_back(Page{cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h), {}});
            page = &fresh.back();
        }
        page->boxes.push_back(box);
        Scaled entry{Ref<Image>(img), Kept{page->surface, box}};
        return m_scaled.emplace(key, std::move(entry)).first->second.kept;
    }

    // Drops what belongs to pictures no one else holds.
    void sweep() {
        for (auto it = m_scaled.begin(); it != m_scaled.end();)
            if (it->second.picture->refCount() <= 2) {  // this entry's and the converted surface's holds
                release(it->second.kept);
                it = m_scaled.erase(it);
            } else {
                ++it;
            }
        for (auto it = m_surfaces.begin(); it != m_surfaces.end();)
            if (it->second.picture->refCount() == 1) {
                cairo_surface_destroy(it->second.surface);
                it = m_surfaces.erase(it);
            } else {
                ++it;
            }
    }

    void clear() {
        clearScaled();
        for (auto& entry : m_surfaces) cairo_surface_destroy(entry.second.surface);
        m_surfaces.clear();
    }

private:
    struct Converted {
        Ref<Image> picture;
        const std::uint8_t* pixels;  // the picture's pixels when converted
        cairo_surface_t* surface;
    };
    struct Scaled {
        Ref<Image> picture;
        Kept kept;
    };
    struct Page {
        cairo_surface_t* surface;
        std::vector<Box> boxes;  // the kept sprites' places
    };
    static constexpr std::size_t kMaxPageBytes = 32u << 20;

    // The entry's place is cleared and free again.
    void release(const Kept& kept) {
        for (auto& size : m_pages)
            for (Page& p : size.second) {
                if (p.surface != kept.page) continue;
                cairo_t* cr = cairo_create(p.surface);
                cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
                cairo_rectangle(cr, kept.box.x0, kept.box.y0, kept.box.x1 - kept.box.x0, kept.box.y1 - kept.box.y0);
                cairo_fill(cr);
                cairo_destroy(cr);
                for (auto b = p.boxes.begin(); b != p.boxes.end(); ++b)
                    if (b->x0 == kept.box.x0 && b->y0 == kept.box.y0 && b->x1 == kept.box.x1 && b->y1 == kept.box.y1) {
                        p.boxes.erase(b);
                        break;
                    }
                return;
            }
    }

    void clearScaled() {
        for (auto& size : m_pages)
            for (Page& p : size.second) cairo_surface_destroy(p.surface);
        m_pages.clear();
        m_scaled.clear();
        m_pageBytes = 0;
    }

    std::unordered_map<const Image*, Converted> m_surfaces;
    std::unordered_map<std::string, Scaled> m_scaled;
    std::map<std::pair<int, int>, std::vector<Page>> m_pages;  // by canvas size
    std::size_t m_pageBytes = 0;
};

PictureStore& pictureStore() {
    static PictureStore* s = new PictureStore();
    return *s;
}

// Scratch surfaces for blends worked out pixel by pixel (Painter::paintBlended), of the size of the canvas last
// drawn with one, kept between passes: the node's fragments and the pixels its quad covers.
class BlendScratch {
public:
    BlendScratch() {
        ResetRegistry::onEngineReset("canvas-blend-scratch", [this] { clear(); });
    }
    void ensure(int w, int h) {
        if (m_fragments && w == m_w && h == m_h) return;
        clear();
        m_w = w;
        m_h = h;
        m_fragments = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
        m_quad = cairo_image_surface_create(CAIRO_FORMAT_A8, w, h);
    }
    cairo_surface_t* fragments() const { return m_fragments; }
    cairo_surface_t* quad() const { return m_quad; }

private:
    void clear() {
        if (m_fragments) cairo_surface_destroy(m_fragments);
        if (m_quad) cairo_surface_destroy(m_quad);
        m_fragments = m_quad = nullptr;
    }
    int m_w = 0, m_h = 0;
    cairo_surface_t* m_fragments = nullptr;
    cairo_surface_t* m_quad = nullptr;
};

BlendScratch& blendScratch() {
    static BlendScratch* s = new BlendScratch();
    return *s;
}

// The name a placeholder goes by: the sprite's own, else its picture's file name.
std::string placeholderName(const Sprite* sprite) {
    std::string name = sprite->name();
    if (name.empty() && sprite->texture()) {
        name = sprite->texture()->key();
        name = name.substr(name.find_last_of('/') + 1);
    }
    return name;
}

// The sample captions that stand in for missing caption pictures: a picture of the caption's words, made by the
// sample asset build, under "Captions/<name>.png" of the resource root (<name> as the placeholder would be
// labelled, without a ".png"), or under "Captions/OnPanel/" for a button or tab whose picture carries its word
// (its words are shown on its panel). Looked up once per resource root and name, the misses too.
struct Caption {
    Image* image = nullptr;
    bool onPanel = false;
    explicit operator bool() const { return image != nullptr; }
};

class CaptionStore {
public:
    CaptionStore() {
        ResetRegistry::onEngineReset("canvas-captions", [this] { m_captions.clear(); });
    }
    // The caption of a sprite: by its name with its animation ("Tab0Text@FR_TabText"), by its name, then the same
    // for the sheet sprite it was made from (the game may have renamed it).
    Caption of(const Sprite* sprite) {
        std::vector<std::string> names{placeholderName(sprite)};
        std::string anim;
        if (const auto* level = dynamic_cast<const LevelSprite*>(sprite)) {
            anim = level->animationName();
            if (!level->sheetSprite().empty() && level->sheetSprite() != names[0])
                names.push_back(level->sheetSprite());
        }
        for (const std::string& name : names) {
            if (name.empty()) continue;
            if (!anim.empty())
                if (Caption c = find(name + "@" + anim)) return c;
            if (Caption c = find(name)) return c;
        }
        return {};
    }

    Caption find(const std::string& name) {
        std::string stem = name;
        if (stem.size() > 4 && stem.compare(stem.size() - 4, 4, ".png") == 0) stem.resize(stem.size() - 4);
        const std::string root = FileUtils::shared().resourceRoot() + kFolder;
        if (Image* img = load(root + stem + ".png")) return {img, false};
        if (Image* img = load(root + kPanelFolder + stem + ".png")) return {img, true};
        return {};
    }

private:
    Image* load(const std::string& path) {
        auto it = m_captions.find(path);
        if (it == m_captions.end()) {
            Ref<Image> img;
            if (FileUtils::shared().isFileOnDisk(path)) {
                img = Ref<Image>::adopt(new Image());
                if (!img->initWithFile(path)) img = Ref<Image>();
            }
            it = m_captions.emplace(path, std::move(img)).first;
        }
        return it->second.get();
    }

    static constexpr const char* kFolder = "Captions/";
    static constexpr const char* kPanelFolder = "OnPanel/";
    std::unordered_map<std::string, Ref<Image>> m_captions;
};

CaptionStore& captions() {
    static CaptionStore* s = new CaptionStore();
    return *s;
}

// The largest whole scale a caption is shown at: its words grow with the box, in whole glyph pixels, up to this.
constexpr int kMaxCaptionScale = 2;

// How opaque a sprite's own picture is (a glow or a dimming frame of a sheet animation is not), 0..1.
double pictureAlpha(const Sprite* sprite) {
    const auto* level = dynamic_cast<const LevelSprite*>(sprite);
    return level ? level->pictureAlpha() / 255.0 : 1.0;
}

// The software painter of one canvas pass.
class Painter {
public:
    // `uniform`: whether every pixel of the canvas holds the same value; kept up to date while painting.
    Painter(cairo_t* cr, int height, std::vector<CanvasStamp>& stamps, bool& uniform)
        : m_cr(cr), m_h(height), m_uniform(uniform), m_stamps(stamps) {
        pictureStore().sweep();
        m_box = m_canvas = {0, 0, cairo_image_surface_get_width(cairo_get_target(cr)), height};
    }

    // The whole pass over one tree.
    void paint(Node* root) {
        m_root = root;
        paintTree(root);
    }
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    void paintTree(Node* n) {
        if (!n->isVisible()) return;
        // The world point of the node's position (its anchor, or its corner when the anchor is ignored).
        const Point world = n->parent() ? n->parent()->convertToWorldSpace(n->position()) : n->position();
        const NodeKind kind(n);
        m_stamps.push_back({n, world, kind.blend()});
        // A node scaled to nothing covers no pixel, nor does anything inside it; its singular matrix would also put
        // the painter into its error state and end the whole pass.
        const Affine w = n->nodeToWorldTransform();
        if (w.a * w.d - w.b * w.c == 0) return;
        // A node that cuts its subtree's drawing (the scissor of its visit) narrows the box the painter may draw
        // in; the box is in whole pixels, as a scissor is.
        Rect scissor;
        const bool clip = n->drawClip(scissor);
        const PictureStore::Box outer = m_box;
        cairo_save(m_cr);
        if (clip) {
            m_box = m_box.meet(deviceBox(scissor));
            cairo_identity_matrix(m_cr);
            cairo_rectangle(m_cr, m_box.x0, m_box.y0, std::max(0, m_box.x1 - m_box.x0),
                            std::max(0, m_box.y1 - m_box.y0));
            cairo_clip(m_cr);
        }
        const bool glyphs = kind.glyphs != nullptr;
        std::vector<Node*> kids = n->children();
        std::size_t i = 0;
        for (; i < kids.size() && kids[i]->zOrder() < 0; ++i)
            if (!(glyphs && GlyphLabel::isGlyph(kids[i]))) paintTree(kids[i]);
        paintSelf(n, kind, w);
        for (; i < kids.size(); ++i)
            if (!(glyphs && GlyphLabel::isGlyph(kids[i]))) paintTree(kids[i]);
        m_box = outer;
        cairo_restore(m_cr);
    }

private:
    // User space = the node's own space (y up); the device is the canvas (y down).
    void toNode(const Affine& w) {
        cairo_matrix_t m;
        cairo_matrix_init(&m, w.a, -w.b, w.c, -w.d, w.tx, m_h - w.ty);
        cairo_set_matrix(m_cr, &m);
    }

    // A world rectangle (y up) in whole device pixels (y down), each edge at its nearest pixel boundary.
    PictureStore::Box deviceBox(const Rect& r) const {
        auto px = [](float v) { return static_cast<int>(std::lround(std::max(-1e6f, std::min(1e6f, v)))); };
        return {px(r.origin.x), m_h - px(r.origin.y + r.size.height), px(r.origin.x + r.size.width),
                m_h - px(r.origin.y)};
    }

    // `world`: the node's world transform.
    void paintSelf(Node* n, const NodeKind& kind, const Affine& world) {
        BlendFunc blend = kind.blend();
        // Factors GL does not know leave its blend as it was: the engine's default.
        if (!knownFactor(blend.src) || !knownFactor(blend.dst)) blend = BlendFunc();
        // Cairo's operators paint a picture's or a layer's quad as GL blends it. A label, a bitmap-font label and
        // a placeholder panel are several shapes to Cairo but one quad to GL, so only the plain over is theirs.
        cairo_operator_t op = CAIRO_OPERATOR_OVER;
        const bool picture = kind.layer || (kind.sprite && !kind.label && hasPicture(kind.sprite));
        if (!isOver(blend) && !(picture && cairoOperator(blend, op))) {
            paintBlended(n, kind, world, blend);
            return;
        }
        cairo_save(m_cr);
        toNode(world);
        cairo_set_operator(m_cr, op);
        paintContent(n, kind);
        cairo_restore(m_cr);
    }

    static bool hasPicture(Sprite* sprite) {
        const Rect r = sprite->textureRect();
        return pictures::of(sprite->texture()) && r.size.width > 0 && r.size.height > 0;
    }

    // A node under a blend that needs GL's arithmetic: the node is painted as ever onto a clear scratch surface
    // (its fragments), then every pixel whose centre its quad covers (GL's rule, no smoothing of the quad's edge)
    // takes GL's blend of the fragment over the canvas, inside the scissors the painter is in.
    void paintBlended(Node* n, const NodeKind& kind, const Affine& world, BlendFunc blend) {
        if (!kind.sprite && !kind.layer && !kind.glyphs) return;  // nothing of its own to draw
        const Size s = n->contentSize();
        if (s.width <= 0 || s.height <= 0) return;
        // The quad's device box (its four corners), inside the drawing box.
        double x0 = HUGE_VAL, y0 = HUGE_VAL, x1 = -HUGE_VAL, y1 = -HUGE_VAL;
        for (float ux : {0.0f, s.width})
            for (float uy : {0.0f, s.height}) {
                const Point p = world.apply(Point(ux, uy));
                const double dx = p.x, dy = m_h - static_cast<double>(p.y);
                x0 = std::min(x0, dx), x1 = std::max(x1, dx), y0 = std::min(y0, dy), y1 = std::max(y1, dy);
            }
        if (!(x1 > m_box.x0 && y1 > m_box.y0 && x0 < m_box.x1 && y0 < m_box.y1)) return;  // outside (or not a number)
        const PictureStore::Box box = m_box.meet({static_cast<int>(std::floor(x0)), static_cast<int>(std::floor(y0)),
                                                  static_cast<int>(std::ceil(x1)), static_cast<int>(std::ceil(y1))});
        if (box.x1 <= box.x0 || box.y1 <= box.y0) return;
        const int tw = cairo_image_surface_get_width(cairo_get_target(m_cr));
        blendScratch().ensure(tw, m_h);
        cairo_surface_t* fragments = blendScratch().fragments();
        cairo_surface_t* quad = blendScratch().quad();
        const int bw = box.x1 - box.x0, bh = box.y1 - box.y0;
        // The quad's pixels: those whose centre lies inside it.
        cairo_t* q = cairo_create(quad);
        cairo_set_operator(q, CAIRO_OPERATOR_SOURCE);
        cairo_set_source_rgba(q, 0, 0, 0, 0);
        cairo_rectangle(q, box.x0, box.y0, bw, bh);
        cairo_fill(q);
        cairo_rectangle(q, box.x0, box.y0, bw, bh);
        cairo_clip(q);
        cairo_matrix_t m;
        cairo_matrix_init(&m, world.a, -world.b, world.c, -world.d, world.tx, m_h - world.ty);
        cairo_set_matrix(q, &m);
        cairo_set_antialias(q, CAIRO_ANTIALIAS_NONE);
        cairo_set_source_rgba(q, 0, 0, 0, 1);
        cairo_rectangle(q, 0, 0, s.width, s.height);
        cairo_fill(q);
        cairo_destroy(q);
        // The fragments: the node painted over clear pixels, by the painter itself on the scratch surface.
        cairo_t* f = cairo_create(fragments);
        cairo_set_operator(f, CAIRO_OPERATOR_CLEAR);
        cairo_rectangle(f, box.x0, box.y0, bw, bh);
        cairo_fill(f);
        cairo_set_operator(f, CAIRO_OPERATOR_OVER);
        cairo_rectangle(f, box.x0, box.y0, bw, bh);
        cairo_clip(f);
        cairo_t* canvas = m_cr;
        const PictureStore::Box outer = m_box;
        m_cr = f;
        m_box = box;
        m_uniform = false;
        toNode(world);
        paintContent(n, kind);
        m_cr = canvas;
        m_box = outer;
        cairo_destroy(f);
        m_uniform = false;
        // GL's blend, pixel by pixel.
        cairo_surface_t* target = cairo_get_target(m_cr);
        cairo_surface_flush(target);
        cairo_surface_flush(fragments);
        cairo_surface_flush(quad);
        unsigned char* dst = cairo_image_surface_get_data(target);
        const unsigned char* src = cairo_image_surface_get_data(fragments);
        const unsigned char* cover = cairo_image_surface_get_data(quad);
        const int stride = cairo_image_surface_get_stride(target), fstride = cairo_image_surface_get_stride(fragments),
                  qstride = cairo_image_surface_get_stride(quad);
        // A clear fragment leaves the canvas as it is when the destination factor is then one.
        const bool clearKeeps = blend.dst == kGlOne || blend.dst == kGlOneMinusSrcAlpha ||
                                blend.dst == kGlOneMinusSrcColor || blend.dst == kGlOneMinusConstantColor ||
                                blend.dst == kGlOneMinusConstantAlpha;
        const bool additive = blend.dst == kGlOne && (blend.src == kGlOne || blend.src == kGlSrcAlpha);
        for (int y = box.y0; y < box.y1; ++y) {
            auto* row = reinterpret_cast<std::uint32_t*>(dst + y * stride);
            const auto* frow = reinterpret_cast<const std::uint32_t*>(src + y * fstride);
            const unsigned char* qrow = cover + y * qstride;
            if (additive && blend.src == kGlSrcAlpha) {
                addRow<true>(row, frow, qrow, box.x0, box.x1);
                continue;
            }
            if (additive) {
                addRow<false>(row, frow, qrow, box.x0, box.x1);
                continue;
            }
            for (int x = box.x0; x < box.x1; ++x)
                if (qrow[x] && !(clearKeeps && frow[x] == 0)) row[x] = glBlend(blend, frow[x], row[x]);
        }
        cairo_surface_mark_dirty_rectangle(target, box.x0, box.y0, bw, bh);
    }

    // The node's own drawing in the current operator, user space its own.
    void paintContent(Node* n, const NodeKind& kind) {
        const Size s = n->contentSize();
        const double alpha = kind.alpha();
        const bool uniform = m_uniform;
        m_uniform = false;
        if (ColorLayer* layer = kind.layer) {
            const Color3 c = layer->color();
            cairo_set_source_rgba(m_cr, c.r / 255.0, c.g / 255.0, c.b / 255.0, alpha);
            if (g_shortcuts && uniform && fillUniform(s)) {
                m_uniform = true;
            } else {
                cairo_rectangle(m_cr, 0, 0, s.width, s.height);
                cairo_fill(m_cr);
            }
        } else if (TextLabel* label = kind.label) {
            const float size = label->fontSize();
            const float lh = static_cast<float>(TextMetrics::lineHeight(size));
            const float total = lh * static_cast<float>(label->lines().size());
            float top = s.height;  // the first line's cell top
            if (label->verticalAlignment() == VAlign::Center) top = s.height - (s.height - total) / 2;
            if (label->verticalAlignment() == VAlign::Bottom) top = total;
            setColour(label->color(), alpha);
            const float pixel = static_cast<float>(TextMetrics::advance('a', size)) / 6;
            // Text past the label's box is cut, as the device draws the label into a texture of that size.
            bool past = total > s.height;
            for (const std::string& line : label->lines())
                past = past || static_cast<float>(TextMetrics::lineWidth(line, size)) > s.width;
            if (past) {
                cairo_rectangle(m_cr, 0, 0, s.width, s.height);
                cairo_clip(m_cr);
            }
            m_cutText = past;
            for (const std::string& line : label->lines()) {
                const float w = static_cast<float>(TextMetrics::lineWidth(line, size));
                float x = 0;
                if (label->horizontalAlignment() == HAlign::Center) x = (s.width - w) / 2;
                if (label->horizontalAlignment() == HAlign::Right) x = s.width - w;
                paintLine(line, x, top, lh, pixel, TextAdvance{size, 0});
                top -= lh;
            }
            m_cutText = false;
        } else if (GlyphLabel* glyph = kind.glyphs) {
            const float adv = static_cast<float>(glyph->advance());
            const float lh = static_cast<float>(glyph->lineHeight());
            setColour(glyph->color(), alpha);
            float top = s.height;
            std::string rest = glyph->string();
            for (;;) {
                const std::size_t lf = rest.find('\n');
                paintLine(rest.substr(0, lf), 0, top, lh, adv / 6, TextAdvance{0, adv});
                if (lf == std::string::npos) break;
                rest = rest.substr(lf + 1);
                top -= lh;
            }
        } else if (Sprite* sprite = kind.sprite) {
            paintSprite(sprite, s, alpha);
        } else {
            m_uniform = uniform;  // nothing drawn
        }
    }

    // A colour layer over the whole of a canvas whose pixels are all the same (as after a clear, under a dimmed
    // back): every pixel becomes the same value, so the blend is worked out once, on one pixel by the same fill,
    // and the canvas is filled with its result. False when the layer does not cover every pixel in full.
    bool fillUniform(Size s) {
        if (!m_box.holds(m_canvas)) return false;
        cairo_matrix_t m;
        cairo_get_matrix(m_cr, &m);
        if (m.xy != 0 || m.yx != 0) return false;
        cairo_surface_t* target = cairo_get_target(m_cr);
        const int tw = cairo_image_surface_get_width(target), th = cairo_image_surface_get_height(target);
        const double x0 = std::min(m.x0, m.x0 + m.xx * s.width), x1 = std::max(m.x0, m.x0 + m.xx * s.width);
        const double y0 = std::min(m.y0, m.y0 + m.yy * s.height), y1 = std::max(m.y0, m.y0 + m.yy * s.height);
        if (!(x0 <= 0 && y0 <= 0 && x1 >= tw && y1 >= th)) return false;
        cairo_surface_flush(target);
        auto* data = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(target));
        cairo_surface_t* one = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
        cairo_surface_flush(one);
        *reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(one)) = data[0];
        cairo_surface_mark_dirty(one);
        cairo_t* cr = cairo_create(one);
        cairo_set_operator(cr, cairo_get_operator(m_cr));
        cairo_set_source(cr, cairo_get_source(m_cr));
        cairo_rectangle(cr, 0, 0, 1, 1);
        cairo_fill(cr);
        cairo_destroy(cr);
        cairo_surface_flush(one);
        const std::uint32_t result = *reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(one));
        cairo_surface_destroy(one);
        // A canvas's rows have no padding (four bytes a pixel).
        std::fill_n(data, static_cast<std::size_t>(tw) * static_cast<std::size_t>(th), result);
        cairo_surface_mark_dirty(target);
        return true;
    }

    void setColour(Color3 c, double alpha) {
        m_textColour = c;
        m_textAlpha = alpha;
        cairo_set_source_rgba(m_cr, c.r / 255.0, c.g / 255.0, c.b / 255.0, alpha);
    }

    // One line of text in the pixel font: its left edge at x, its cell's top at `top` (node space, y up), glyph
    // pixels of `pixel` points, filled in the current colour. Characters outside the font show as an outlined box.
    void paintLine(const std::string& line, float x, float top, float lineHeight, float pixel, TextAdvance advance) {
        const TextLine t{line, x, top - (lineHeight - pixel * pixelfont::kRows) / 2, pixel, advance};
        if (!g_shortcuts || m_cutText || !paintFromMask(t)) {
            addLineShapes(m_cr, t);
            cairo_fill(m_cr);
        }
    }

    // Text from its coverage mask: the line's shapes are filled once into an alpha-only picture, which every later
    // pass composites in one step instead of filling hundreds of small rectangles again. The mask is made under the
    // same transform up to a whole-pixel shift, so its coverage is the one the fill would give, and compositing a
    // coverage mask with a plain colour is the arithmetic of the fill itself: the pixels do not change. A scissor
    // cuts whole pixels, from the mask as from the fill. False when the line is to be filled as shapes after all.
    bool paintFromMask(const TextLine& t) {
        cairo_matrix_t m;
        cairo_get_matrix(m_cr, &m);
        const double shiftX = std::floor(m.x0), shiftY = std::floor(m.y0);
        std::string key;
        key.reserve(t.text.size() + 80);
        auto put = [&key](const auto& v) { key.append(reinterpret_cast<const char*>(&v), sizeof v); };
        put(t.x), put(t.glyphTop), put(t.pixel), put(t.advance.fixed), put(t.advance.size);
        put(m.xx), put(m.yx), put(m.xy), put(m.yy);
        put(m.x0 - shiftX), put(m.y0 - shiftY);
        key += t.text;
        TextMask* mask = textMasks().find(key, [&] { return makeMask(t, m, shiftX, shiftY); });
        if (mask->shapes) return false;
        if (!mask->surface) return true;
        const cairo_operator_t op = cairo_get_operator(m_cr);
        if (op == CAIRO_OPERATOR_OVER && m_textAlpha == 1.0) {
            blendOpaque(*mask, static_cast<int>(shiftX) + mask->x, static_cast<int>(shiftY) + mask->y);
            return true;
        }
        // A copy is blended by the fill in its own way (as an opaque colour is, above); every other blend goes
        // through the compositing that a mask does too.
        if (op == CAIRO_OPERATOR_SOURCE) return false;
        cairo_save(m_cr);
        cairo_identity_matrix(m_cr);
        cairo_mask_surface(m_cr, mask->surface, shiftX + mask->x, shiftY + mask->y);
        cairo_restore(m_cr);
        return true;
    }

    // An opaque colour over the canvas through the mask, straight into its pixels: as the fill blends an opaque
    // colour, each channel becomes colour * coverage + canvas * (255 - coverage), each product over 255 rounded as
    // ((t + 127) + ((t + 127) >> 8)) >> 8 (the canvas test holds the two side by side).
    void blendOpaque(const TextMask& mask, int left, int top) {
        cairo_surface_t* target = cairo_get_target(m_cr);
        const int tw = cairo_image_surface_get_width(target), th = cairo_image_surface_get_height(target);
        const int mw = cairo_image_surface_get_width(mask.surface), mh = cairo_image_surface_get_height(mask.surface);
        const int x0 = std::max({0, left, m_box.x0}), y0 = std::max({0, top, m_box.y0});
        const int x1 = std::min({tw, left + mw, m_box.x1}), y1 = std::min({th, top + mh, m_box.y1});
        if (x0 >= x1 || y0 >= y1) return;
        cairo_surface_flush(target);
        unsigned char* data = cairo_image_surface_get_data(target);
        const int stride = cairo_image_surface_get_stride(target);
        const unsigned char* coverage = cairo_image_surface_get_data(mask.surface);
        const int mstride = cairo_image_surface_get_stride(mask.surface);
        const std::uint32_t colour = 0xFF000000u | (static_cast<std::uint32_t>(m_textColour.r) << 16) |
                                     (static_cast<std::uint32_t>(m_textColour.g) << 8) | m_textColour.b;
        // Two channels at a time (red and blue, alpha and green), each in its own 16 bits: a product with its
        // rounding stays below 65536, so the lanes never mix, and the two terms of a channel add to at most 255.
        auto mul2 = [](std::uint32_t lanes, std::uint32_t m) {
            const std::uint32_t t = (lanes & 0x00FF00FFu) * m + 0x007F007Fu;
            return ((t + ((t >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
        };
        const std::uint32_t colourRB = colour & 0x00FF00FFu, colourAG = (colour >> 8) & 0x00FF00FFu;
        for (int y = y0; y < y1; ++y) {
            auto* row = reinterpret_cast<std::uint32_t*>(data + y * stride);
            const unsigned char* cov = coverage + (y - top) * mstride - left;
            for (int x = x0; x < x1; ++x) {
                const std::uint32_t m = cov[x];
                if (m == 0) continue;
                if (m == 255) {
                    row[x] = colour;
                    continue;
                }
                const std::uint32_t d = row[x];
                row[x] = (mul2(colourRB, m) + mul2(d, 255 - m)) | ((mul2(colourAG, m) + mul2(d >> 8, 255 - m)) << 8);
            }
        }
        cairo_surface_mark_dirty_rectangle(target, x0, y0, x1 - x0, y1 - y0);
    }

    // The line's coverage in an alpha-only picture over its device box, the box's corner relative to the whole
    // pixel part of the transform's offset.
    static TextMask makeMask(const TextLine& t, const cairo_matrix_t& m, double shiftX, double shiftY) {
        // The box: the line's cell (every shape lies inside it), through the transform, with a pixel to spare.
        float width = 0;
        for (std::uint32_t cp : TextMetrics::decode(t.text)) width += t.advance(cp);
        const double ux[2] = {t.x, t.x + width};
        const double uy[2] = {t.glyphTop, t.glyphTop - t.pixel * pixelfont::kRows};
        double x0 = HUGE_VAL, y0 = HUGE_VAL, x1 = -HUGE_VAL, y1 = -HUGE_VAL;
        for (double px : ux)
            for (double py : uy) {
                double dx = px, dy = py;
                cairo_matrix_transform_point(&m, &dx, &dy);
                x0 = std::min(x0, dx), x1 = std::max(x1, dx), y0 = std::min(y0, dy), y1 = std::max(y1, dy);
            }
        TextMask mask;
        // A box past what a canvas holds (a label scaled up far, or off in the distance): drawn as shapes.
        constexpr double kMaxSide = 4096;
        if (!(x1 - x0 <= kMaxSide && y1 - y0 <= kMaxSide && std::fabs(x0 - shiftX) <= kMaxSide &&
              std::fabs(y0 - shiftY) <= kMaxSide)) {
            mask.shapes = true;
            return mask;
        }
        const int left = static_cast<int>(std::floor(x0 - shiftX)) - 1,
                  top = static_cast<int>(std::floor(y0 - shiftY)) - 1;
        const int w = static_cast<int>(std::ceil(x1 - shiftX)) + 1 - left,
                  h = static_cast<int>(std::ceil(y1 - shiftY)) + 1 - top;
        mask.x = left;
        mask.y = top;
        if (width <= 0 || w <= 0 || h <= 0) return mask;
        mask.surface = cairo_image_surface_create(CAIRO_FORMAT_A8, w, h);
        cairo_t* cr = cairo_create(mask.surface);
        // The same transform, moved by whole pixels so the box's corner is the mask's (0, 0).
        cairo_matrix_t at = m;
        at.x0 = m.x0 - shiftX - left;
        at.y0 = m.y0 - shiftY - top;
        cairo_set_matrix(cr, &at);
        cairo_set_source_rgba(cr, 0, 0, 0, 1);
        addLineShapes(cr, t);
        cairo_fill(cr);
        cairo_destroy(cr);
        cairo_surface_flush(mask.surface);
        return mask;
    }

    // The picture pattern over the sprite's box (node space).
    static void paintPicture(cairo_t* cr, cairo_pattern_t* pat, Size s, double alpha) {
        cairo_set_source(cr, pat);
        cairo_rectangle(cr, 0, 0, s.width, s.height);
        cairo_clip(cr);
        cairo_paint_with_alpha(cr, alpha);
    }

    // A sprite drawn opaque with its picture resampled (scaled or turned): the resampling is the costly part of
    // drawing it, so its result is kept. The pixels are made by the very same drawing, on a page of the canvas's
    // size that is clear around the sprite's place (the same transform, box and extent, so the same samples and
    // the same edge coverage), and blending them over the canvas is the blend the resampled drawing ends with:
    // the pixels do not change. False when the sprite is drawn the ordinary way.
    bool paintScaled(Image* img, cairo_pattern_t* pat, Size s) {
        if (cairo_get_operator(m_cr) != CAIRO_OPERATOR_OVER) return false;
        cairo_matrix_t ctm, pm;
        cairo_get_matrix(m_cr, &ctm);
        cairo_pattern_get_matrix(pat, &pm);
        // A picture shown pixel for pixel is a plain copy, cheap as it is.
        if (ctm.xy == 0 && ctm.yx == 0 && std::fabs(pm.xx / ctm.xx) == 1 && std::fabs(pm.yy / ctm.yy) == 1)
            return false;
        cairo_surface_t* target = cairo_get_target(m_cr);
        const int tw = cairo_image_surface_get_width(target), th = cairo_image_surface_get_height(target);
        std::string key;
        key.reserve(160);
        auto put = [&key](const auto& v) { key.append(reinterpret_cast<const char*>(&v), sizeof v); };
        put(img), put(img->pixels().data()), put(tw), put(th), put(s.width), put(s.height);
        put(ctm), put(pm), put(cairo_pattern_get_filter(pat));
        const PictureStore::Kept* kept = pictureStore().findScaled(key);
        if (!kept) {
            // The box's device pixels, with one to spare around the edge's partly covered ones.
            double x0 = HUGE_VAL, y0 = HUGE_VAL, x1 = -HUGE_VAL, y1 = -HUGE_VAL;
            for (double ux : {0.0, static_cast<double>(s.width)})
                for (double uy : {0.0, static_cast<double>(s.height)}) {
                    double dx = ux, dy = uy;
                    cairo_matrix_transform_point(&ctm, &dx, &dy);
                    x0 = std::min(x0, dx), x1 = std::max(x1, dx), y0 = std::min(y0, dy), y1 = std::max(y1, dy);
                }
            if (!(x1 > 0 && y1 > 0 && x0 < tw && y0 < th)) return false;  // off the canvas (or not a number)
            PictureStore::Box box;
            box.x0 = std::max(0, static_cast<int>(std::floor(x0)) - 1);
            box.y0 = std::max(0, static_cast<int>(std::floor(y0)) - 1);
            box.x1 = std::min(tw, static_cast<int>(std::ceil(x1)) + 1);
            box.y1 = std::min(th, static_cast<int>(std::ceil(y1)) + 1);
            kept = &pictureStore().addScaled(key, img, tw, th, box);
            cairo_t* cr = cairo_create(kept->page);
            cairo_set_matrix(cr, &ctm);
            paintPicture(cr, pat, s, 1.0);
            cairo_destroy(cr);
            cairo_surface_flush(kept->page);
        }
        const PictureStore::Box& b = kept->box;
        cairo_save(m_cr);
        cairo_identity_matrix(m_cr);
        cairo_set_source_surface(m_cr, kept->page, 0, 0);
        cairo_rectangle(m_cr, b.x0, b.y0, b.x1 - b.x0, b.y1 - b.y0);
        cairo_fill(m_cr);
        cairo_restore(m_cr);
        return true;
    }

    void paintSprite(Sprite* sprite, Size s, double alpha) {
        if (s.width <= 0 || s.height <= 0) return;
        Image* img = pictures::of(sprite->texture());
        const Rect r = sprite->textureRect();
        if (img && r.size.width > 0 && r.size.height > 0) {
            cairo_surface_t* src = pictureStore().surface(img);
            cairo_pattern_t* pat = cairo_pattern_create_for_surface(src);
            // User (node space, y up) to picture pixels (y down) over the shown rectangle, with the flips.
            const double kx = r.size.width / s.width, ky = r.size.height / s.height;
            cairo_matrix_t m;
            cairo_matrix_init(&m, sprite->isFlipX() ? -kx : kx, 0, 0, sprite->isFlipY() ? ky : -ky,
                              sprite->isFlipX() ? r.origin.x + r.size.width : r.origin.x,
                              sprite->isFlipY() ? r.origin.y : r.origin.y + r.size.height);
            cairo_pattern_set_matrix(pat, &m);
            cairo_pattern_set_filter(pat, sprite->texture()->isSmooth() ? CAIRO_FILTER_BILINEAR : CAIRO_FILTER_NEAREST);
            // Edge pixels repeat outward, so the picture does not fade into its border.
            cairo_pattern_set_extend(pat, CAIRO_EXTEND_PAD);
            if (!(g_shortcuts && alpha == 1.0 && paintScaled(img, pat, s))) paintPicture(m_cr, pat, s, alpha);
            cairo_pattern_destroy(pat);
            return;
        }
        paintPlaceholder(sprite, s, alpha);
    }

    // A picture missing from the assets, as a wireframe panel over its on-screen rectangle: a flat fill in a colour
    // of its name (neighbouring pieces differ) under the node's tint and opacity, a one-pixel border, and the name
    // in screen-sized text where it fits. Nothing of it scales with the node, so a band stretched wide stays a thin
    // band, and the name never lies over real text nor over another name.
    void paintPlaceholder(Sprite* sprite, Size s, double alpha) {
        const std::string name = placeholderName(sprite);
        // A sprite that never asked for a picture (no texture, no name: an empty stand-in for an animation file, a
        // fallback node) has nothing to show.
        if (name.empty() && !sprite->texture()) return;
        // A see-through picture (a glow, a selection or dimming frame) stays see-through whatever the node's own
        // opacity: what lies under it still reads.
        alpha *= pictureAlpha(sprite);
        const Caption caption = captions().of(sprite);
        if (caption && !caption.onPanel && paintCaption(caption.image, s, alpha)) return;
        findBackdrops();
        const auto read = m_readOn.find(sprite);
        const PanelColours colours(name, sprite->color(),
                                   read == m_readOn.end() ? std::vector<double>() : read->second);
        cairo_matrix_t m;
        cairo_get_matrix(m_cr, &m);
        if (m.xy != 0 || m.yx != 0) {
            // Turned: the quad as it lies, its border a pixel wide on the screen.
            cairo_rectangle(m_cr, 0, 0, s.width, s.height);
            cairo_identity_matrix(m_cr);
            cairo_set_source_rgba(m_cr, colours.fill[0], colours.fill[1], colours.fill[2], alpha);
            cairo_fill_preserve(m_cr);
            cairo_set_source_rgba(m_cr, colours.edge[0], colours.edge[1], colours.edge[2], alpha);
            cairo_set_line_width(m_cr, 1);
            cairo_stroke(m_cr);
            return;
        }
        // The on-screen box in whole pixels, at least one pixel across each way.
        const double ax = m.x0, bx = m.x0 + m.xx * s.width, ay = m.y0, by = m.y0 + m.yy * s.height;
        PictureStore::Box b{
            static_cast<int>(std::lround(std::min(ax, bx))), static_cast<int>(std::lround(std::min(ay, by))),
            static_cast<int>(std::lround(std::max(ax, bx))), static_cast<int>(std::lround(std::max(ay, by)))};
        b.x1 = std::max(b.x1, b.x0 + 1);
        b.y1 = std::max(b.y1, b.y0 + 1);
        const int bw = b.x1 - b.x0, bh = b.y1 - b.y0;
        cairo_identity_matrix(m_cr);
        if (bw <= 2 || bh <= 2) {
            // A band a pixel or two thick is all border.
            cairo_set_source_rgba(m_cr, colours.edge[0], colours.edge[1], colours.edge[2], alpha);
            cairo_rectangle(m_cr, b.x0, b.y0, bw, bh);
            cairo_fill(m_cr);
            return;
        }
        cairo_set_source_rgba(m_cr, colours.fill[0], colours.fill[1], colours.fill[2], alpha);
        cairo_rectangle(m_cr, b.x0 + 1, b.y0 + 1, bw - 2, bh - 2);
        cairo_fill(m_cr);
        cairo_set_source_rgba(m_cr, colours.edge[0], colours.edge[1], colours.edge[2], alpha);
        cairo_set_line_width(m_cr, 1);
        cairo_rectangle(m_cr, b.x0 + 0.5, b.y0 + 0.5, bw - 1, bh - 1);
        cairo_stroke(m_cr);
        // A button whose picture carries its word: the word on the panel, in place of the name.
        if (caption) {
            cairo_set_matrix(m_cr, &m);
            if (paintCaption(caption.image, s, alpha)) return;
        }
        if (g_placeholderNames && !name.empty() && alpha > 0) paintName(name, b, colours, alpha);
    }

    // The device box a caption picture takes in the sprite's box: centred, at the largest whole scale that fits
    // (up to kMaxCaptionScale), else shrunk to fit. False when the sprite is turned (it is drawn as a panel).
    bool captionBox(Image* caption, Size s, const cairo_matrix_t& m, double box[4]) const {
        if (m.xy != 0 || m.yx != 0) return false;
        const double ax = m.x0, bx = m.x0 + m.xx * s.width, ay = m.y0, by = m.y0 + m.yy * s.height;
        const double bw = std::fabs(bx - ax), bh = std::fabs(by - ay);
        const double iw = caption->width(), ih = caption->height();
        if (iw <= 0 || ih <= 0) return false;
        double k = std::min(bw / iw, bh / ih);
        if (k >= 1) k = std::min<double>(kMaxCaptionScale, std::floor(k));
        const double w = iw * k, h = ih * k;
        box[0] = std::round(std::min(ax, bx) + (bw - w) / 2);
        box[1] = std::round(std::min(ay, by) + (bh - h) / 2);
        box[2] = w;
        box[3] = h;
        return true;
    }

    // A caption picture in place of the panel: its words over what lies under the sprite, whole glyph pixels
    // kept sharp.
    bool paintCaption(Image* caption, Size s, double alpha) {
        cairo_matrix_t m;
        cairo_get_matrix(m_cr, &m);
        double box[4];
        if (!captionBox(caption, s, m, box)) return false;
        if (alpha <= 0) return true;
        cairo_identity_matrix(m_cr);
        cairo_pattern_t* pat = cairo_pattern_create_for_surface(pictureStore().surface(caption));
        cairo_matrix_t pm;
        const double k = box[2] / caption->width();
        cairo_matrix_init(&pm, 1 / k, 0, 0, 1 / k, -box[0] / k, -box[1] / k);
        cairo_pattern_set_matrix(pat, &pm);
        cairo_pattern_set_filter(pat, k >= 1 ? CAIRO_FILTER_NEAREST : CAIRO_FILTER_BILINEAR);
        cairo_set_source(m_cr, pat);
        cairo_rectangle(m_cr, box[0], box[1], box[2], box[3]);
        cairo_clip(m_cr);
        cairo_paint_with_alpha(m_cr, alpha);
        cairo_pattern_destroy(pat);
        return true;
    }

    // The name centred in the panel's box in the 12-point pixel font (one glyph pixel per screen pixel), where it
    // fits with a pixel to spare, lies wholly in the drawing box and meets no real text of the pass and no name
    // drawn before it.
    void paintName(const std::string& name, const PictureStore::Box& panel, const PanelColours& colours, double alpha) {
        constexpr int kCell = pixelfont::kRows + 4;  // the name's cell height
        const int tw = static_cast<int>(TextMetrics::lineWidth(name, kNameSize));
        const int bw = panel.x1 - panel.x0, bh = panel.y1 - panel.y0;
        if (tw + 4 > bw || kCell + 2 > bh) return;
        const int x0 = panel.x0 + (bw - tw) / 2, y0 = panel.y0 + (bh - kCell) / 2;
        const PictureStore::Box box{x0, y0, x0 + tw, y0 + kCell};
        if (!m_box.holds(box)) return;
        findText();
        for (const PictureStore::Box& t : m_textBoxes)
            if (t.meets(box)) return;
        for (const PictureStore::Box& t : m_names)
            if (t.meets(box)) return;
        m_names.push_back(box);
        // Screen pixels with y up, as the line painter takes them.
        cairo_matrix_t up;
        cairo_matrix_init(&up, 1, 0, 0, -1, 0, m_h);
        cairo_set_matrix(m_cr, &up);
        setColour(colours.text, alpha);
        paintLine(name, static_cast<float>(x0), static_cast<float>(m_h - y0), kCell, 1, TextAdvance{kNameSize, 0});
    }

    // The device boxes of the pass's shown text, found once (only passes with placeholder names need them).
    void findText() {
        if (m_textFound) return;
        m_textFound = true;
        if (m_root) addText(m_root);
    }
    void addText(Node* n) {
        if (!n->isVisible()) return;
        bool text = false;
        if (auto* label = dynamic_cast<TextLabel*>(n))
            text = label->opacity() > 0 && !label->string().empty();
        else if (auto* glyphs = dynamic_cast<GlyphLabel*>(n))
            text = glyphs->opacity() > 0 && !glyphs->string().empty();
        if (text) {
            const Size s = n->contentSize();
            m_textBoxes.push_back(deviceBox(n->nodeToWorldTransform().apply(Rect(0, 0, s.width, s.height))));
        }
        // A caption's words are text a name must not lie over.
        if (auto* sprite = dynamic_cast<Sprite*>(n); sprite && !dynamic_cast<TextLabel*>(n) && !hasPicture(sprite))
            if (const Caption caption = captions().of(sprite)) {
                const Affine w = n->nodeToWorldTransform();
                cairo_matrix_t m;
                cairo_matrix_init(&m, w.a, -w.b, w.c, -w.d, w.tx, m_h - w.ty);
                double box[4];
                if (sprite->opacity() > 0 && captionBox(caption.image, n->contentSize(), m, box))
                    m_textBoxes.push_back({static_cast<int>(box[0]), static_cast<int>(box[1]),
                                           static_cast<int>(std::ceil(box[0] + box[2])),
                                           static_cast<int>(std::ceil(box[1] + box[3]))});
            }
        for (Node* kid : n->children()) addText(kid);
    }

    // Which placeholder panel each text of the pass reads on: walking the tree in painting order, a few points
    // along each of its lines take the topmost piece painted before it under them (a picture, a panel or a colour
    // layer at half opacity or more, blended over); where that piece is a panel, the text's luminance is noted
    // for it. Found once, at the pass's first panel.
    struct Piece {
        const Node* node;
        PictureStore::Box box;
        bool panel;  // a placeholder panel
    };
    void findBackdrops() {
        if (m_backdropsFound) return;
        m_backdropsFound = true;
        std::vector<Piece> pieces;
        if (m_root) addBackdrops(m_root, pieces);
    }
    void addBackdrops(Node* n, std::vector<Piece>& pieces) {
        if (!n->isVisible()) return;
        const Affine w = n->nodeToWorldTransform();
        if (w.a * w.d - w.b * w.c == 0) return;
        const NodeKind kind(n);
        const bool glyphs = kind.glyphs != nullptr;
        const std::vector<Node*> kids = n->children();
        std::size_t i = 0;
        for (; i < kids.size() && kids[i]->zOrder() < 0; ++i)
            if (!(glyphs && GlyphLabel::isGlyph(kids[i]))) addBackdrops(kids[i], pieces);
        addBackdrop(n, kind, w, pieces);
        for (; i < kids.size(); ++i)
            if (!(glyphs && GlyphLabel::isGlyph(kids[i]))) addBackdrops(kids[i], pieces);
    }
    void addBackdrop(Node* n, const NodeKind& kind, const Affine& w, std::vector<Piece>& pieces) {
        const Size s = n->contentSize();
        if (s.width <= 0 || s.height <= 0 || kind.alpha() <= 0) return;
        // The points of a text's lines, in node space: the middle of each line's cell, at a sixth, a half and
        // five sixths of its width, inside the label's box.
        std::vector<Point> points;
        auto addLine = [&](float x, float width, float middle) {
            for (float at : {1.0f / 6, 0.5f, 5.0f / 6})
                points.emplace_back(std::clamp(x + width * at, 0.0f, s.width), std::clamp(middle, 0.0f, s.height));
        };
        Color3 colour;
        if (TextLabel* label = kind.label) {
            if (label->string().empty()) return;
            colour = label->color();
            const float size = label->fontSize();
            const float lh = static_cast<float>(TextMetrics::lineHeight(size));
            const float total = lh * static_cast<float>(label->lines().size());
            float top = s.height;
            if (label->verticalAlignment() == VAlign::Center) top = s.height - (s.height - total) / 2;
            if (label->verticalAlignment() == VAlign::Bottom) top = total;
            for (const std::string& line : label->lines()) {
                const float lw = static_cast<float>(TextMetrics::lineWidth(line, size));
                float x = 0;
                if (label->horizontalAlignment() == HAlign::Center) x = (s.width - lw) / 2;
                if (label->horizontalAlignment() == HAlign::Right) x = s.width - lw;
                if (lw > 0) addLine(x, lw, top - lh / 2);
                top -= lh;
            }
        } else if (GlyphLabel* glyph = kind.glyphs) {
            if (glyph->string().empty()) return;
            colour = glyph->color();
            const float adv = static_cast<float>(glyph->advance()), lh = static_cast<float>(glyph->lineHeight());
            float top = s.height;
            std::string rest = glyph->string();
            for (;;) {
                const std::size_t lf = rest.find('\n');
                const std::string line = rest.substr(0, lf);
                const float lw = adv * static_cast<float>(TextMetrics::decode(line).size());
                if (lw > 0) addLine(0, lw, top - lh / 2);
                if (lf == std::string::npos) break;
                rest = rest.substr(lf + 1);
                top -= lh;
            }
        } else {
            // A piece: what a text painted later reads on where it covers. A sprite that draws nothing (no
            // picture, no name) is none.
            if (!(kind.sprite || kind.layer) || kind.alpha() < 0.5 || !isOver(kind.blend())) return;
            const bool panel = kind.sprite && !hasPicture(kind.sprite);
            if (panel && !kind.sprite->texture() && n->name().empty()) return;
            // A see-through picture and a caption's words alone are no backdrop.
            if (panel && kind.alpha() * pictureAlpha(kind.sprite) < 0.5) return;
            if (panel) {
                const Caption caption = captions().of(kind.sprite);
                if (caption && !caption.onPanel) return;
            }
            pieces.push_back({n, deviceBox(w.apply(Rect(0, 0, s.width, s.height))), panel});
            return;
        }
        const double lum = luminance(colour);
        for (const Point& local : points) {
            const Point p = w.apply(local);
            const double x = p.x, y = m_h - static_cast<double>(p.y);
            for (auto it = pieces.rbegin(); it != pieces.rend(); ++it) {
                const PictureStore::Box& b = it->box;
                if (!(x >= b.x0 && x < b.x1 && y >= b.y0 && y < b.y1)) continue;
                if (it->panel) m_readOn[it->node].push_back(lum);
                break;
            }
        }
    }

    cairo_t* m_cr;
    int m_h;
    bool& m_uniform;
    PictureStore::Box m_canvas;  // the whole canvas
    PictureStore::Box m_box;     // where the painter may draw: the canvas cut by the scissors it is inside
    Node* m_root = nullptr;      // the tree of the pass
    bool m_cutText = false;      // a label's text is cut to its box (filled as shapes under the clip)
    // Device boxes of the pass's real text (found at the first placeholder name) and of the names drawn so far.
    std::vector<PictureStore::Box> m_textBoxes;
    bool m_textFound = false;
    std::vector<PictureStore::Box> m_names;
    // The luminances of the texts that read on each placeholder panel of the pass (found at the first panel).
    std::unordered_map<const Node*, std::vector<double>> m_readOn;
    bool m_backdropsFound = false;
    Color3 m_textColour;  // the colour text is painted in (the source set by setColour)
    double m_textAlpha = 1;
    std::vector<CanvasStamp>& m_stamps;
};

int g_canvasSerial = 0;

}  // namespace

Canvas::Canvas() = default;

Canvas::~Canvas() {
    if (m_texture) {
        pictures::forgetCanvas(m_texture->key());
        m_texture->release();
    }
    if (m_surface) cairo_surface_destroy(m_surface);
    if (m_kept) cairo_surface_destroy(m_kept);
}

Canvas* Canvas::create(float width, float height) {
    // Checked before the cast: a size past the int range (or NaN) has no int value. Cairo holds at most 32767.
    constexpr float kMaxSide = 32767;
    if (!(width >= 1 && width <= kMaxSide && height >= 1 && height <= kMaxSide)) return nullptr;
    const int w = static_cast<int>(width), h = static_cast<int>(height);
    auto* c = new Canvas();
    if (!c->init(w, h)) {
        c->release();
        return nullptr;
    }
    c->autorelease();
    return c;
}

bool Canvas::init(int w, int h) {
    m_w = w;
    m_h = h;
    m_surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    if (cairo_surface_status(m_surface) != CAIRO_STATUS_SUCCESS) return false;
    setContentSize(Size(static_cast<float>(w), static_cast<float>(h)));
    m_texture = new Texture("stage-canvas-" + std::to_string(++g_canvasSerial), w, h, true);
    pictures::setCanvas(m_texture->key(), [this] { return shownPicture(); });
    publish();
    auto* s = new Sprite();
    s->initWithTexture(m_texture);
    s->setFlipY(true);
    s->setPosition(static_cast<float>(w) / 2, static_cast<float>(h) / 2);
    m_sprite = s;
    addChild(s);
    s->release();
    return true;
}

void Canvas::publish() {
    m_shown = Shown::InSurface;
}

void Canvas::keepPublished(bool clearing) {
    if (m_shown != Shown::InSurface) return;
    if (!m_kept) m_kept = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, m_w, m_h);
    if (clearing) {
        std::swap(m_surface, m_kept);
    } else {
        cairo_surface_flush(m_surface);
        cairo_surface_flush(m_kept);
        std::memcpy(cairo_image_surface_get_data(m_kept), cairo_image_surface_get_data(m_surface),
                    static_cast<std::size_t>(cairo_image_surface_get_stride(m_surface)) * m_h);
        cairo_surface_mark_dirty(m_kept);
    }
    m_shown = Shown::InKept;
}

Image* Canvas::shownPicture() {
    if (m_shown != Shown::Converted) {
        m_picture = Ref<Image>::adopt(imageOf(m_shown == Shown::InSurface ? m_surface : m_kept, true));
        m_shown = Shown::Converted;
    }
    return m_picture.get();
}

void Canvas::begin() {
    m_open = true;
}

void Canvas::beginWithClear(float r, float g, float b, float a) {
    // Opened first, so the cleared surface is converted only once, by end(), with the frame drawn on it.
    m_open = true;
    clear(r, g, b, a);
}

void Canvas::clear(float r, float g, float b, float a) {
    keepPublished(true);
    cairo_t* cr = cairo_create(m_surface);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_rgba(cr, r, g, b, a);
    cairo_paint(cr);
    cairo_destroy(cr);
    m_uniform = true;
    if (!m_open) publish();
}

void Canvas::end() {
    m_open = false;
    publish();
}

void Canvas::drawNode(Node* node) {
    if (!node) return;
    if (m_open) {
        keepPublished(false);
        cairo_t* cr = cairo_create(m_surface);
        Painter(cr, m_h, m_stamps, m_uniform).paint(node);
        cairo_destroy(cr);
    }
    node->visit();
}

Image* Canvas::newImage() const {
    Image* img = imageOf(m_surface, false);
    img->autorelease();
    return img;
}

bool Canvas::saveToFile(const std::string& name, Image::Format format) const {
    Ref<Image> img = Ref<Image>::adopt(imageOf(m_surface, false));
    return img->save(FileUtils::shared().writablePath() + name, true, format);
}

void Canvas::setShortcuts(bool on) {
    g_shortcuts = on;
}

void Canvas::setPlaceholderNames(bool on) {
    g_placeholderNames = on;
}

bool Canvas::placeholderNames() {
    return g_placeholderNames;
}

std::uint32_t Canvas::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= m_w || y >= m_h) return 0;
    cairo_surface_flush(m_surface);
    const unsigned char* data = cairo_image_surface_get_data(m_surface);
    const int stride = cairo_image_surface_get_stride(m_surface);
    return unpremultiplied(reinterpret_cast<const std::uint32_t*>(data + (m_h - 1 - y) * stride)[x]);
}

}  // namespace stage
