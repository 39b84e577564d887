// The painter's walk over the tree, and its colour layers, labels and pictures.

#include "Painter.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <cwchar>

#include "CanvasBlend.h"
#include "CanvasPictures.h"
#include "PixelFont.h"
#include "Pictures.h"
#include "stage/TextMetrics.h"
#include "stage/Texture.h"

namespace stage {
namespace canvas {

bool g_shortcuts = true;
bool g_placeholderNames = true;

NodeKind::NodeKind(Node* n) {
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

Painter::Painter(cairo_t* cr, int height, std::vector<CanvasStamp>& stamps, bool& uniform)
    : m_cr(cr), m_h(height), m_uniform(uniform), m_stamps(stamps) {
    pictureStore().sweep();
    m_box = m_canvas = {0, 0, cairo_image_surface_get_width(cairo_get_target(cr)), height};
}

void Painter::paint(Node* root) {
    m_root = root;
    paintTree(root);
}

void Painter::paintTree(Node* n) {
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
    const PixelBox outer = m_box;
    cairo_save(m_cr);
    if (clip) {
        m_box = m_box.meet(deviceBox(scissor));
        cairo_identity_matrix(m_cr);
        cairo_rectangle(m_cr, m_box.x0, m_box.y0, std::max(0, m_box.x1 - m_box.x0), std::max(0, m_box.y1 - m_box.y0));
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

void Painter::toNode(const Affine& w) {
    cairo_matrix_t m;
    cairo_matrix_init(&m, w.a, -w.b, w.c, -w.d, w.tx, m_h - w.ty);
    cairo_set_matrix(m_cr, &m);
}

PixelBox Painter::deviceBox(const Rect& r) const {
    auto px = [](float v) { return static_cast<int>(std::lround(std::max(-1e6f, std::min(1e6f, v)))); };
    return {px(r.origin.x), m_h - px(r.origin.y + r.size.height), px(r.origin.x + r.size.width), m_h - px(r.origin.y)};
}

void Painter::paintSelf(Node* n, const NodeKind& kind, const Affine& world) {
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

bool Painter::hasPicture(Sprite* sprite) {
    const Rect r = sprite->textureRect();
    return pictures::of(sprite->texture()) && r.size.width > 0 && r.size.height > 0;
}

void Painter::paintContent(Node* n, const NodeKind& kind) {
    const Size s = n->contentSize();
    const double alpha = kind.alpha();
    const bool uniform = m_uniform;
    m_uniform = false;
    if (ColorLayer* layer = kind.layer)
        paintLayer(layer, s, alpha, uniform);
    else if (TextLabel* label = kind.label)
        paintLabel(label, s, alpha);
    else if (GlyphLabel* glyph = kind.glyphs)
        paintGlyphs(glyph, s, alpha);
    else if (Sprite* sprite = kind.sprite)
        paintSprite(sprite, s, alpha);
    else
        m_uniform = uniform;  // nothing drawn
}

// `uniform`: the canvas's pixels were all the same before the layer.
void Painter::paintLayer(ColorLayer* layer, Size s, double alpha, bool uniform) {
    const Color3 c = layer->color();
    cairo_set_source_rgba(m_cr, c.r / 255.0, c.g / 255.0, c.b / 255.0, alpha);
    if (g_shortcuts && uniform && fillUniform(s)) {
        m_uniform = true;
    } else {
        cairo_rectangle(m_cr, 0, 0, s.width, s.height);
        cairo_fill(m_cr);
    }
}

float Painter::firstLineTop(const TextLabel* label, Size s, float total) {
    float top = s.height;
    if (label->verticalAlignment() == VAlign::Center) top = s.height - (s.height - total) / 2;
    if (label->verticalAlignment() == VAlign::Bottom) top = total;
    return top;
}

float Painter::lineLeft(const TextLabel* label, Size s, float width) {
    float x = 0;
    if (label->horizontalAlignment() == HAlign::Center) x = (s.width - width) / 2;
    if (label->horizontalAlignment() == HAlign::Right) x = s.width - width;
    return x;
}

void Painter::paintLabel(TextLabel* label, Size s, double alpha) {
    const float size = label->fontSize();
    const float lh = static_cast<float>(TextMetrics::lineHeight(size));
    const float total = lh * static_cast<float>(label->lines().size());
    float top = firstLineTop(label, s, total);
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
        paintLine(line, lineLeft(label, s, w), top, lh, pixel, TextAdvance{size, 0});
        top -= lh;
    }
    m_cutText = false;
}

void Painter::paintGlyphs(GlyphLabel* glyph, Size s, double alpha) {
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
}

bool Painter::fillUniform(Size s) {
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
    // A canvas's rows have no padding (four bytes a pixel). The C library's wide fill writes four-byte units with
    // its own vector code; a loop compiled in here ran at half speed or full speed as the code around it moved.
    static_assert(sizeof(wchar_t) == sizeof(std::uint32_t), "the wide fill writes pixels");
    wchar_t unit;
    std::memcpy(&unit, &result, sizeof unit);
    std::wmemset(reinterpret_cast<wchar_t*>(data), unit, static_cast<std::size_t>(tw) * static_cast<std::size_t>(th));
    cairo_surface_mark_dirty(target);
    return true;
}

void Painter::paintSprite(Sprite* sprite, Size s, double alpha) {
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

void Painter::paintPicture(cairo_t* cr, cairo_pattern_t* pat, Size s, double alpha) {
    cairo_set_source(cr, pat);
    cairo_rectangle(cr, 0, 0, s.width, s.height);
    cairo_clip(cr);
    cairo_paint_with_alpha(cr, alpha);
}

bool Painter::paintScaled(Image* img, cairo_pattern_t* pat, Size s) {
    if (cairo_get_operator(m_cr) != CAIRO_OPERATOR_OVER) return false;
    cairo_matrix_t ctm, pm;
    cairo_get_matrix(m_cr, &ctm);
    cairo_pattern_get_matrix(pat, &pm);
    // A picture shown pixel for pixel is a plain copy, cheap as it is.
    if (ctm.xy == 0 && ctm.yx == 0 && std::fabs(pm.xx / ctm.xx) == 1 && std::fabs(pm.yy / ctm.yy) == 1) return false;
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
        PixelBox box;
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
    const PixelBox& b = kept->box;
    cairo_save(m_cr);
    cairo_identity_matrix(m_cr);
    cairo_set_source_surface(m_cr, kept->page, 0, 0);
    cairo_rectangle(m_cr, b.x0, b.y0, b.x1 - b.x0, b.y1 - b.y0);
    cairo_fill(m_cr);
    cairo_restore(m_cr);
    return true;
}

}  // namespace canvas
}  // namespace stage
