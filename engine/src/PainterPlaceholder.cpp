// The painter's panels for pictures missing from the assets: fill, border, caption picture or name.

#include <algorithm>
#include <cmath>
#include <vector>

#include "CanvasPictures.h"
#include "Painter.h"
#include "PixelFont.h"
#include "PlaceholderCaptions.h"
#include "stage/TextMetrics.h"

namespace stage {
namespace canvas {

void Painter::paintPlaceholder(Sprite* sprite, Size s, double alpha) {
    const std::string name = placeholderName(sprite);
    // A sprite that never asked for a picture (no texture, no name: an empty stand-in for an animation file, a
    // fallback node) has nothing to show.
    if (name.empty() && !sprite->texture()) return;
    // A see-through picture (a glow, a selection or dimming frame) stays see-through whatever the node's own
    // opacity: what lies under it still reads.
    const MissingPicture& missing = missingPicture(sprite);
    alpha *= missing.alpha;
    const Caption caption = missing.caption;
    if (caption && !caption.onPanel && paintCaption(sprite, caption.image, s, alpha)) return;
    findBackdrops();
    const auto read = m_readOn.find(sprite);
    const PanelColours colours(name, sprite->color(), read == m_readOn.end() ? std::vector<double>() : read->second);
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
    PixelBox b{static_cast<int>(std::lround(std::min(ax, bx))), static_cast<int>(std::lround(std::min(ay, by))),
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
        if (paintPanelCaption(sprite, caption.image, s, b, alpha)) return;
    }
    if (g_placeholderNames && !name.empty() && alpha > 0) paintName(name, b, colours, alpha);
}

const Painter::MissingPicture& Painter::missingPicture(const Sprite* sprite) {
    const auto [it, added] = m_missing.try_emplace(sprite);
    if (added) it->second = {captions().of(sprite), pictureAlpha(sprite)};
    return it->second;
}

namespace {

// The scale that fits a caption picture whole in a device box: whole from 1 up to `most`, else below 1.
double FittingScale(const Image* caption, double bw, double bh, int most) {
    const double k = std::min(bw / caption->width(), bh / caption->height());
    return k >= 1 ? std::min<double>(most, std::floor(k)) : k;
}

// The device matrix of a node's own space, as the painter sets it.
cairo_matrix_t DeviceMatrix(const Node* n, int height) {
    const Affine w = n->nodeToWorldTransform();
    cairo_matrix_t m;
    cairo_matrix_init(&m, w.a, -w.b, w.c, -w.d, w.tx, height - w.ty);
    return m;
}

}  // namespace

bool Painter::captionBox(Image* caption, Size s, const cairo_matrix_t& m, int most, double box[4]) {
    if (m.xy != 0 || m.yx != 0) return false;
    const double ax = m.x0, bx = m.x0 + m.xx * s.width, ay = m.y0, by = m.y0 + m.yy * s.height;
    const double bw = std::fabs(bx - ax), bh = std::fabs(by - ay);
    const double iw = caption->width(), ih = caption->height();
    if (iw <= 0 || ih <= 0) return false;
    const double k = FittingScale(caption, bw, bh, most);
    const double w = iw * k, h = ih * k;
    box[0] = std::round(std::min(ax, bx) + (bw - w) / 2);
    box[1] = std::round(std::min(ay, by) + (bh - h) / 2);
    box[2] = w;
    box[3] = h;
    return true;
}

int Painter::rowScale(const Sprite* sprite) {
    const Node* parent = sprite->parent();
    if (!parent) return kMaxCaptionScale;
    if (auto it = m_rowScales.find(sprite); it != m_rowScales.end()) return it->second;
    // The parent's captioned sprites: how their captions are drawn, the box's height and middle on the screen, and
    // the scale that fits each alone.
    struct Member {
        const Node* node;
        bool onPanel;
        double height, middle, fits;
    };
    std::vector<Member> members;
    for (Node* kid : parent->children()) {
        auto* s = dynamic_cast<Sprite*>(kid);
        if (!s || dynamic_cast<TextLabel*>(kid) || hasPicture(s)) continue;
        const Caption caption = missingPicture(s).caption;
        if (!caption || caption.image->width() <= 0 || caption.image->height() <= 0) continue;
        const cairo_matrix_t m = DeviceMatrix(kid, m_h);
        if (m.xy != 0 || m.yx != 0) continue;
        const Size size = kid->contentSize();
        const double bw = std::fabs(m.xx * size.width), bh = std::fabs(m.yy * size.height);
        members.push_back({kid, caption.onPanel, bh, m.y0 + m.yy * size.height / 2,
                           FittingScale(caption.image, bw, bh, kMaxCaptionScale)});
    }
    constexpr double kSameLine = 0.5;  // pixels: boxes this close in height and middle stand in one row
    int own = kMaxCaptionScale;
    for (const Member& a : members) {
        double least = kMaxCaptionScale;
        for (const Member& b : members)
            if (a.onPanel == b.onPanel && std::fabs(a.height - b.height) < kSameLine &&
                std::fabs(a.middle - b.middle) < kSameLine)
                least = std::min(least, b.fits);
        const int scale = std::max(1, static_cast<int>(least));
        m_rowScales[a.node] = scale;
        if (a.node == sprite) own = scale;
    }
    return own;
}

bool Painter::paintCaption(const Sprite* sprite, Image* caption, Size s, double alpha) {
    cairo_matrix_t m;
    cairo_get_matrix(m_cr, &m);
    double box[4];
    if (!captionBox(caption, s, m, rowScale(sprite), box)) return false;
    paintCaptionIn(caption, box, alpha);
    return true;
}

bool Painter::paintPanelCaption(const Sprite* sprite, Image* caption, Size s, const PixelBox& panel, double alpha) {
    cairo_matrix_t m;
    cairo_get_matrix(m_cr, &m);
    double box[4];
    if (!captionBox(caption, s, m, rowScale(sprite), box)) return false;
    const PixelBox centred{static_cast<int>(box[0]), static_cast<int>(box[1]),
                           static_cast<int>(std::ceil(box[0] + box[2])), static_cast<int>(std::ceil(box[1] + box[3]))};
    findText();
    // The free run of the panel's width left and right of the labels the centred word would meet (the word's own
    // box, listed among the pass's text, is no label).
    int left = panel.x1, right = panel.x0;
    for (const PixelBox& t : m_textBoxes) {
        if (!t.meets(centred) || !panel.holds(t.meet(panel)) ||
            (t.x0 == centred.x0 && t.y0 == centred.y0 && t.x1 == centred.x1 && t.y1 == centred.y1))
            continue;
        left = std::min(left, t.x0);
        right = std::max(right, t.x1);
    }
    if (left < right) {
        constexpr int kGap = 4;  // pixels between the word and the label, and the word and the panel's edge
        const int leftRun = left - panel.x0 - 2 * kGap, rightRun = panel.x1 - right - 2 * kGap;
        const int w = centred.x1 - centred.x0;
        if (leftRun >= w && leftRun >= rightRun)
            box[0] = panel.x0 + kGap + (leftRun - w) / 2;
        else if (rightRun >= w)
            box[0] = right + kGap + (rightRun - w) / 2;
    }
    paintCaptionIn(caption, box, alpha);
    return true;
}

void Painter::paintCaptionIn(Image* caption, const double box[4], double alpha) {
    if (alpha <= 0) return;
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
}

void Painter::paintName(const std::string& name, const PixelBox& panel, const PanelColours& colours, double alpha) {
    constexpr int kCell = pixelfont::kRows + 4;  // the name's cell height
    const int tw = static_cast<int>(TextMetrics::lineWidth(name, kNameSize));
    const int bw = panel.x1 - panel.x0, bh = panel.y1 - panel.y0;
    if (tw + 4 > bw || kCell + 2 > bh) return;
    const int x0 = panel.x0 + (bw - tw) / 2, y0 = panel.y0 + (bh - kCell) / 2;
    const PixelBox box{x0, y0, x0 + tw, y0 + kCell};
    if (!m_box.holds(box)) return;
    findText();
    for (const PixelBox& t : m_textBoxes)
        if (t.meets(box)) return;
    for (const PixelBox& t : m_names)
        if (t.meets(box)) return;
    m_names.push_back(box);
    // Screen pixels with y up, as the line painter takes them.
    cairo_matrix_t up;
    cairo_matrix_init(&up, 1, 0, 0, -1, 0, m_h);
    cairo_set_matrix(m_cr, &up);
    setColour(colours.text, alpha);
    paintLine(name, static_cast<float>(x0), static_cast<float>(m_h - y0), kCell, 1, TextAdvance{kNameSize, 0});
}

void Painter::findText() {
    if (m_textFound) return;
    m_textFound = true;
    if (m_root) addText(m_root);
}

void Painter::addText(Node* n) {
    if (!n->isVisible()) return;
    bool text = false;
    Sprite* missing = nullptr;  // a sprite without its picture
    if (auto* sprite = dynamic_cast<Sprite*>(n)) {
        if (auto* label = dynamic_cast<TextLabel*>(sprite))
            text = label->opacity() > 0 && !label->string().empty();
        else if (!hasPicture(sprite))
            missing = sprite;
    } else if (auto* glyphs = dynamic_cast<GlyphLabel*>(n)) {
        text = glyphs->opacity() > 0 && !glyphs->string().empty();
    }
    if (text) {
        const Size s = n->contentSize();
        m_textBoxes.push_back(deviceBox(n->nodeToWorldTransform().apply(Rect(0, 0, s.width, s.height))));
    }
    // A caption's words are text a name must not lie over.
    if (Sprite* sprite = missing)
        if (const Caption caption = missingPicture(sprite).caption) {
            const cairo_matrix_t m = DeviceMatrix(n, m_h);
            double box[4];
            if (sprite->opacity() > 0 && captionBox(caption.image, n->contentSize(), m, rowScale(sprite), box))
                m_textBoxes.push_back({static_cast<int>(box[0]), static_cast<int>(box[1]),
                                       static_cast<int>(std::ceil(box[0] + box[2])),
                                       static_cast<int>(std::ceil(box[1] + box[3]))});
        }
    for (Node* kid : n->children()) addText(kid);
}

}  // namespace canvas
}  // namespace stage
