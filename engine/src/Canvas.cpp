#include "stage/Canvas.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <unordered_map>
#include <utility>

#include "PixelFont.h"
#include "Pictures.h"
#include "stage/ClipArea.h"
#include "stage/ColorLayer.h"
#include "stage/FileUtils.h"
#include "stage/GlyphLabel.h"
#include "stage/Sprite.h"
#include "stage/TextLabel.h"
#include "stage/TextMetrics.h"
#include "stage/Texture.h"

namespace stage {

namespace {

// GL blend factors the game uses, and the Cairo operator that paints the same result.
struct BlendRow {
    unsigned src, dst;
    cairo_operator_t op;
};
constexpr BlendRow kBlends[] = {
    {770, 771, CAIRO_OPERATOR_OVER},  // src alpha, one minus src alpha
    {1, 771, CAIRO_OPERATOR_OVER},    // premultiplied over
    {770, 1, CAIRO_OPERATOR_ADD},     // additive
    {1, 1, CAIRO_OPERATOR_ADD},
    {772, 0, CAIRO_OPERATOR_IN},        // dst alpha, zero: the source where the canvas is opaque (masks)
    {0, 770, CAIRO_OPERATOR_DEST_IN},   // zero, src alpha: keep the canvas where the source is opaque
    {0, 771, CAIRO_OPERATOR_DEST_OUT},  // zero, one minus src alpha: cut the source out
    {774, 0, CAIRO_OPERATOR_MULTIPLY},  // dst colour, zero
    {1, 0, CAIRO_OPERATOR_SOURCE},      // copy
};

cairo_operator_t operatorFor(BlendFunc b) {
    for (const BlendRow& r : kBlends)
        if (r.src == b.src && r.dst == b.dst) return r.op;
    return CAIRO_OPERATOR_OVER;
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

BlendFunc blendOf(Node* n) {
    if (auto* s = dynamic_cast<Sprite*>(n)) return s->blendFunc();
    if (auto* c = dynamic_cast<ColorLayer*>(n)) return c->blendFunc();
    return BlendFunc();
}

double alphaOf(Node* n) {
    auto* t = dynamic_cast<Tintable*>(n);
    return t ? t->opacity() / 255.0 : 1.0;
}

// The software painter of one canvas pass.
class Painter {
public:
    Painter(cairo_t* cr, int height, std::vector<CanvasStamp>& stamps) : m_cr(cr), m_h(height), m_stamps(stamps) {}
    ~Painter() {
        for (auto& entry : m_surfaces) cairo_surface_destroy(entry.second.second);
    }
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    void paintTree(Node* n) {
        if (!n->isVisible()) return;
        // The world point of the node's position (its anchor, or its corner when the anchor is ignored).
        const Point world = n->parent() ? n->parent()->convertToWorldSpace(n->position()) : n->position();
        m_stamps.push_back({n, world, blendOf(n)});
        // A node scaled to nothing covers no pixel, nor does anything inside it; its singular matrix would also put
        // the painter into its error state and end the whole pass.
        const Affine w = n->nodeToWorldTransform();
        if (w.a * w.d - w.b * w.c == 0) return;
        auto* clip = dynamic_cast<ClipArea*>(n);
        cairo_save(m_cr);
        if (clip) {
            toNode(n);
            const Rect r = clip->clipRect();
            cairo_rectangle(m_cr, r.origin.x, r.origin.y, r.size.width, r.size.height);
            cairo_identity_matrix(m_cr);
            cairo_clip(m_cr);
        }
        const bool glyphs = dynamic_cast<GlyphLabel*>(n) != nullptr;
        std::vector<Node*> kids = n->children();
        std::size_t i = 0;
        for (; i < kids.size() && kids[i]->zOrder() < 0; ++i)
            if (!(glyphs && GlyphLabel::isGlyph(kids[i]))) paintTree(kids[i]);
        paintSelf(n);
        for (; i < kids.size(); ++i)
            if (!(glyphs && GlyphLabel::isGlyph(kids[i]))) paintTree(kids[i]);
        cairo_restore(m_cr);
    }

private:
    // User space = the node's own space (y up); the device is the canvas (y down).
    void toNode(Node* n) {
        const Affine w = n->nodeToWorldTransform();
        cairo_matrix_t m;
        cairo_matrix_init(&m, w.a, -w.b, w.c, -w.d, w.tx, m_h - w.ty);
        cairo_set_matrix(m_cr, &m);
    }

    void paintSelf(Node* n) {
        const Size s = n->contentSize();
        cairo_save(m_cr);
        toNode(n);
        cairo_set_operator(m_cr, operatorFor(blendOf(n)));
        const double alpha = alphaOf(n);
        if (auto* layer = dynamic_cast<ColorLayer*>(n)) {
            const Color3 c = layer->color();
            cairo_set_source_rgba(m_cr, c.r / 255.0, c.g / 255.0, c.b / 255.0, alpha);
            cairo_rectangle(m_cr, 0, 0, s.width, s.height);
            cairo_fill(m_cr);
        } else if (auto* label = dynamic_cast<TextLabel*>(n)) {
            const float size = label->fontSize();
            const float lh = static_cast<float>(TextMetrics::lineHeight(size));
            const float total = lh * static_cast<float>(label->lines().size());
            float top = s.height;  // the first line's cell top
            if (label->verticalAlignment() == VAlign::Center) top = s.height - (s.height - total) / 2;
            if (label->verticalAlignment() == VAlign::Bottom) top = total;
            setColour(label->color(), alpha);
            const float pixel = static_cast<float>(TextMetrics::advance('a', size)) / 6;
            for (const std::string& line : label->lines()) {
                const float w = static_cast<float>(TextMetrics::lineWidth(line, size));
                float x = 0;
                if (label->horizontalAlignment() == HAlign::Center) x = (s.width - w) / 2;
                if (label->horizontalAlignment() == HAlign::Right) x = s.width - w;
                paintLine(line, x, top, lh, pixel,
                          [size](std::uint32_t cp) { return static_cast<float>(TextMetrics::advance(cp, size)); });
                top -= lh;
            }
        } else if (auto* glyph = dynamic_cast<GlyphLabel*>(n)) {
            const float adv = static_cast<float>(glyph->advance());
            const float lh = static_cast<float>(glyph->lineHeight());
            setColour(glyph->color(), alpha);
            float top = s.height;
            std::string rest = glyph->string();
            for (;;) {
                const std::size_t lf = rest.find('\n');
                paintLine(rest.substr(0, lf), 0, top, lh, adv / 6, [adv](std::uint32_t) { return adv; });
                if (lf == std::string::npos) break;
                rest = rest.substr(lf + 1);
                top -= lh;
            }
        } else if (auto* sprite = dynamic_cast<Sprite*>(n)) {
            paintSprite(sprite, s, alpha);
        }
        cairo_restore(m_cr);
    }

    void setColour(Color3 c, double alpha) {
        cairo_set_source_rgba(m_cr, c.r / 255.0, c.g / 255.0, c.b / 255.0, alpha);
    }

    // One line of text in the pixel font: its left edge at x, its cell's top at `top` (node space, y up), glyph
    // pixels of `pixel` points. Characters outside the font show as an outlined box.
    template <class Advance>
    void paintLine(const std::string& line, float x, float top, float lineHeight, float pixel, Advance advance) {
        const float glyphTop = top - (lineHeight - pixel * pixelfont::kRows) / 2;
        for (std::uint32_t cp : TextMetrics::decode(line)) {
            const float adv = advance(cp);
            if (const std::uint8_t* g = pixelfont::glyph(cp)) {
                for (int col = 0; col < pixelfont::kColumns; ++col)
                    for (int row = 0; row < pixelfont::kRows; ++row)
                        if (g[col] & (1u << row))
                            cairo_rectangle(m_cr, x + pixel * static_cast<float>(col),
                                            glyphTop - pixel * static_cast<float>(row + 1), pixel, pixel);
            } else {
                const float l = x + pixel, r = x + adv - pixel, t = glyphTop - pixel, b = glyphTop - pixel * 7;
                cairo_rectangle(m_cr, l, b, r - l, pixel);
                cairo_rectangle(m_cr, l, t - pixel, r - l, pixel);
                cairo_rectangle(m_cr, l, b, pixel, t - b);
                cairo_rectangle(m_cr, r - pixel, b, pixel, t - b);
            }
            x += adv;
        }
        cairo_fill(m_cr);
    }

    // The picture as a Cairo surface, converted once per pass however many sprites show it (the pictures of a
    // pass do not change while it paints; each is held until the pass ends, so its address stays its own).
    cairo_surface_t* surfaceFor(Image* img) {
        auto it = m_surfaces.find(img);
        if (it == m_surfaces.end())
            it = m_surfaces.emplace(img, std::make_pair(Ref<Image>(img), surfaceOf(*img))).first;
        return it->second.second;
    }

    void paintSprite(Sprite* sprite, Size s, double alpha) {
        if (s.width <= 0 || s.height <= 0) return;
        Image* img = pictures::of(sprite->texture());
        const Rect r = sprite->textureRect();
        if (img && r.size.width > 0 && r.size.height > 0) {
            cairo_surface_t* src = surfaceFor(img);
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
            cairo_set_source(m_cr, pat);
            cairo_rectangle(m_cr, 0, 0, s.width, s.height);
            cairo_clip(m_cr);
            cairo_paint_with_alpha(m_cr, alpha);
            cairo_pattern_destroy(pat);
            return;
        }
        // No picture: a framed placeholder with the sprite's name (or its file).
        std::string name = sprite->name();
        if (name.empty() && sprite->texture()) {
            name = sprite->texture()->key();
            name = name.substr(name.find_last_of('/') + 1);
        }
        cairo_set_operator(m_cr, CAIRO_OPERATOR_OVER);
        cairo_set_source_rgba(m_cr, 0.5, 0.5, 0.5, 0.35 * alpha);
        cairo_rectangle(m_cr, 0, 0, s.width, s.height);
        cairo_fill(m_cr);
        // The frame runs along the inside of the box (whole pixels when unscaled).
        cairo_set_source_rgba(m_cr, 1, 1, 1, alpha);
        cairo_set_line_width(m_cr, 1);
        cairo_rectangle(m_cr, 0.5, 0.5, std::max(0.0f, s.width - 1), std::max(0.0f, s.height - 1));
        cairo_stroke(m_cr);
        if (!name.empty()) {
            // The name in 10-point text, centred.
            const float w = static_cast<float>(TextMetrics::lineWidth(name, 10));
            const float lh = static_cast<float>(TextMetrics::lineHeight(10));
            paintLine(name, (s.width - w) / 2, (s.height + lh) / 2, lh, 5.0f / 6,
                      [](std::uint32_t cp) { return static_cast<float>(TextMetrics::advance(cp, 10)); });
        }
    }

    cairo_t* m_cr;
    int m_h;
    std::vector<CanvasStamp>& m_stamps;
    std::unordered_map<const Image*, std::pair<Ref<Image>, cairo_surface_t*>> m_surfaces;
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
        Painter(cr, m_h, m_stamps).paintTree(node);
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

std::uint32_t Canvas::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= m_w || y >= m_h) return 0;
    cairo_surface_flush(m_surface);
    const unsigned char* data = cairo_image_surface_get_data(m_surface);
    const int stride = cairo_image_surface_get_stride(m_surface);
    return unpremultiplied(reinterpret_cast<const std::uint32_t*>(data + (m_h - 1 - y) * stride)[x]);
}

}  // namespace stage
