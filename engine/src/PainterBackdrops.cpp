// Which placeholder panel each text of a pass reads on, so a panel's fill keeps its texts readable.

#include <algorithm>

#include "CanvasBlend.h"
#include "Painter.h"
#include "PlaceholderCaptions.h"
#include "stage/TextMetrics.h"

namespace stage {
namespace canvas {

namespace {

// The points of a line whose cell's middle is at `middle` (node space): at a sixth, a half and five sixths of its
// width, inside the text's box of size s.
void addLinePoints(std::vector<Point>& points, Size s, float x, float width, float middle) {
    for (float at : {1.0f / 6, 0.5f, 5.0f / 6})
        points.emplace_back(std::clamp(x + width * at, 0.0f, s.width), std::clamp(middle, 0.0f, s.height));
}

// The points of a bitmap-font label's lines.
void addGlyphPoints(std::vector<Point>& points, const GlyphLabel* glyph, Size s) {
    const float adv = static_cast<float>(glyph->advance()), lh = static_cast<float>(glyph->lineHeight());
    float top = s.height;
    std::string rest = glyph->string();
    for (;;) {
        const std::size_t lf = rest.find('\n');
        const std::string line = rest.substr(0, lf);
        const float lw = adv * static_cast<float>(TextMetrics::decode(line).size());
        if (lw > 0) addLinePoints(points, s, 0, lw, top - lh / 2);
        if (lf == std::string::npos) break;
        rest = rest.substr(lf + 1);
        top -= lh;
    }
}

}  // namespace

void Painter::findBackdrops() {
    if (m_backdropsFound) return;
    m_backdropsFound = true;
    std::vector<Piece> pieces;
    if (m_root) addBackdrops(m_root, pieces);
}

void Painter::addBackdrops(Node* n, std::vector<Piece>& pieces) {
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

// A text's points are the middle of each of its lines' cells (see addLinePoints); any other node may be a piece.
void Painter::addBackdrop(Node* n, const NodeKind& kind, const Affine& w, std::vector<Piece>& pieces) {
    const Size s = n->contentSize();
    if (s.width <= 0 || s.height <= 0 || kind.alpha() <= 0) return;
    std::vector<Point> points;
    Color3 colour;
    if (TextLabel* label = kind.label) {
        if (label->string().empty()) return;
        colour = label->color();
        const float size = label->fontSize();
        const float lh = static_cast<float>(TextMetrics::lineHeight(size));
        const float total = lh * static_cast<float>(label->lines().size());
        float top = firstLineTop(label, s, total);
        for (const std::string& line : label->lines()) {
            const float lw = static_cast<float>(TextMetrics::lineWidth(line, size));
            if (lw > 0) addLinePoints(points, s, lineLeft(label, s, lw), lw, top - lh / 2);
            top -= lh;
        }
    } else if (GlyphLabel* glyph = kind.glyphs) {
        if (glyph->string().empty()) return;
        colour = glyph->color();
        addGlyphPoints(points, glyph, s);
    } else {
        addPiece(n, kind, w, pieces);
        return;
    }
    noteReader(points, luminance(colour), w, pieces);
}

void Painter::addPiece(Node* n, const NodeKind& kind, const Affine& w, std::vector<Piece>& pieces) {
    // A sprite that draws nothing (no picture, no name) is none.
    if (!(kind.sprite || kind.layer) || kind.alpha() < 0.5 || !isOver(kind.blend())) return;
    const bool panel = kind.sprite && !hasPicture(kind.sprite);
    if (panel && !kind.sprite->texture() && n->name().empty()) return;
    // A see-through picture and a caption's words alone are no backdrop.
    if (panel) {
        const MissingPicture& missing = missingPicture(kind.sprite);
        if (kind.alpha() * missing.alpha < 0.5) return;
        if (missing.caption && !missing.caption.onPanel) return;
    }
    const Size s = n->contentSize();
    pieces.push_back({n, deviceBox(w.apply(Rect(0, 0, s.width, s.height))), panel});
}

void Painter::noteReader(const std::vector<Point>& points, double lum, const Affine& w,
                         const std::vector<Piece>& pieces) {
    for (const Point& local : points) {
        const Point p = w.apply(local);
        const double x = p.x, y = m_h - static_cast<double>(p.y);
        for (auto it = pieces.rbegin(); it != pieces.rend(); ++it) {
            const PixelBox& b = it->box;
            if (!(x >= b.x0 && x < b.x1 && y >= b.y0 && y < b.y1)) continue;
            if (it->panel) m_readOn[it->node].push_back(lum);
            break;
        }
    }
}

}  // namespace canvas
}  // namespace stage
