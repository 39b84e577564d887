#pragma once
// The canvas's software painter (engine internal): one pass over a node tree, drawing each visible node as the
// device would, in z order, under its transform, opacity, blend and scissor: pictures (kept resampled when drawn
// scaled), labels in the pixel font (from kept coverage masks), colour layers, and a panel for every picture
// missing from the assets. Its parts live in Painter.cpp (the walk, layers, labels and pictures),
// PainterBlended.cpp (blends worked out pixel by pixel), PainterText.cpp (lines of text), PainterPlaceholder.cpp
// (panels, captions and names) and PainterBackdrops.cpp (which panel each text reads on).

#include <cairo.h>

#include <string>
#include <unordered_map>
#include <vector>

#include "CanvasTextMasks.h"
#include "PixelBox.h"
#include "Placeholder.h"
#include "PlaceholderCaptions.h"
#include "stage/Canvas.h"
#include "stage/ColorLayer.h"
#include "stage/GlyphLabel.h"
#include "stage/Sprite.h"
#include "stage/TextLabel.h"

namespace stage {
namespace canvas {

// Whether the painter takes its shortcuts (Painter::paintFromMask, paintScaled, fillUniform); off draws everything
// the plain way (Canvas::setShortcuts).
extern bool g_shortcuts;
// Whether placeholder panels carry their names (Canvas::setPlaceholderNames).
extern bool g_placeholderNames;

// What a node is to the painter, found once per node (the painter asks several times).
struct NodeKind {
    Sprite* sprite = nullptr;  // labels included
    TextLabel* label = nullptr;
    ColorLayer* layer = nullptr;
    GlyphLabel* glyphs = nullptr;
    Tintable* tint = nullptr;

    explicit NodeKind(Node* n);
    BlendFunc blend() const { return sprite ? sprite->blendFunc() : layer ? layer->blendFunc() : BlendFunc(); }
    double alpha() const { return tint ? tint->opacity() / 255.0 : 1.0; }
};

// The software painter of one canvas pass.
class Painter {
public:
    // `uniform`: whether every pixel of the canvas holds the same value; kept up to date while painting.
    Painter(cairo_t* cr, int height, std::vector<CanvasStamp>& stamps, bool& uniform);
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    // The whole pass over one tree.
    void paint(Node* root);

private:
    // ---- the walk (Painter.cpp) ----
    void paintTree(Node* n);
    // User space = the node's own space (y up); the device is the canvas (y down).
    void toNode(const Affine& w);
    // A world rectangle (y up) in whole device pixels (y down), each edge at its nearest pixel boundary.
    PixelBox deviceBox(const Rect& r) const;
    // `world`: the node's world transform.
    void paintSelf(Node* n, const NodeKind& kind, const Affine& world);
    static bool hasPicture(Sprite* sprite);
    // The node's own drawing in the current operator, user space its own.
    void paintContent(Node* n, const NodeKind& kind);
    void paintLayer(ColorLayer* layer, Size s, double alpha, bool uniform);
    void paintLabel(TextLabel* label, Size s, double alpha);
    void paintGlyphs(GlyphLabel* glyph, Size s, double alpha);
    // Where a label's lines go in its box (node space, y up): the first line's cell top for `total` points of
    // lines, and the left edge of a line `width` points wide.
    static float firstLineTop(const TextLabel* label, Size s, float total);
    static float lineLeft(const TextLabel* label, Size s, float width);
    // A colour layer over the whole of a canvas whose pixels are all the same (as after a clear, under a dimmed
    // back): every pixel becomes the same value, so the blend is worked out once, on one pixel by the same fill,
    // and the canvas is filled with its result. False when the layer does not cover every pixel in full.
    bool fillUniform(Size s);
    void paintSprite(Sprite* sprite, Size s, double alpha);
    // The picture pattern over the sprite's box (node space).
    static void paintPicture(cairo_t* cr, cairo_pattern_t* pat, Size s, double alpha);
    // A sprite drawn opaque with its picture resampled (scaled or turned): the resampling is the costly part of
    // drawing it, so its result is kept. The pixels are made by the very same drawing, on a page of the canvas's
    // size that is clear around the sprite's place (the same transform, box and extent, so the same samples and
    // the same edge coverage), and blending them over the canvas is the blend the resampled drawing ends with:
    // the pixels do not change. False when the sprite is drawn the ordinary way.
    bool paintScaled(Image* img, cairo_pattern_t* pat, Size s);

    // ---- blends worked out pixel by pixel (PainterBlended.cpp) ----
    // A node under a blend that needs GL's arithmetic: the node is painted as ever onto a clear scratch surface
    // (its fragments), then every pixel whose centre its quad covers (GL's rule, no smoothing of the quad's edge)
    // takes GL's blend of the fragment over the canvas, inside the scissors the painter is in.
    void paintBlended(Node* n, const NodeKind& kind, const Affine& world, BlendFunc blend);
    // The device box of the quad (its four corners) inside the drawing box; false when they do not meet.
    bool quadBox(const Affine& world, Size s, PixelBox& box) const;
    // The quad's pixels in the A8 surface: those whose centre lies inside it.
    void coverQuad(cairo_surface_t* quad, const PixelBox& box, const Affine& world, Size s) const;
    // The node painted over clear pixels, by the painter itself on the scratch surface.
    void paintFragments(cairo_surface_t* fragments, const PixelBox& box, Node* n, const NodeKind& kind,
                        const Affine& world);

    // ---- text (PainterText.cpp) ----
    void setColour(Color3 c, double alpha);
    // One line of text in the pixel font: its left edge at x, its cell's top at `top` (node space, y up), glyph
    // pixels of `pixel` points, filled in the current colour. Characters outside the font show as an outlined box.
    void paintLine(const std::string& line, float x, float top, float lineHeight, float pixel, TextAdvance advance);
    // Text from its coverage mask: the line's shapes are filled once into an alpha-only picture, which every later
    // pass composites in one step instead of filling hundreds of small rectangles again. The mask is made under the
    // same transform up to a whole-pixel shift, so its coverage is the one the fill would give, and compositing a
    // coverage mask with a plain colour is the arithmetic of the fill itself: the pixels do not change. A scissor
    // cuts whole pixels, from the mask as from the fill. False when the line is to be filled as shapes after all.
    bool paintFromMask(const TextLine& t);
    // An opaque colour over the canvas through the mask, straight into its pixels: as the fill blends an opaque
    // colour, each channel becomes colour * coverage + canvas * (255 - coverage), each product over 255 rounded as
    // ((t + 127) + ((t + 127) >> 8)) >> 8 (the canvas test holds the two side by side).
    void blendOpaque(const TextMask& mask, int left, int top);

    // ---- missing pictures (PainterPlaceholder.cpp) ----
    // A picture missing from the assets, as a wireframe panel over its on-screen rectangle: a flat fill in a colour
    // of its name (neighbouring pieces differ) under the node's tint and opacity, a one-pixel border, and the name
    // in screen-sized text where it fits. Nothing of it scales with the node, so a band stretched wide stays a thin
    // band, and the name never lies over real text nor over another name.
    void paintPlaceholder(Sprite* sprite, Size s, double alpha);
    // What a missing picture shows beside its panel: its sample caption (captions().of) and how opaque its picture
    // is (pictureAlpha). Found once per sprite and pass: the panel, the texts' search, the backdrops' search and
    // the row scales each want it, and nothing of the tree changes while the pass paints it.
    struct MissingPicture {
        Caption caption;
        double alpha = 1;
    };
    const MissingPicture& missingPicture(const Sprite* sprite);
    // The device box a caption picture takes in the sprite's box: centred, at the largest whole scale that fits
    // (up to `most`), else shrunk to fit. False when the sprite is turned (it is drawn as a panel).
    static bool captionBox(Image* caption, Size s, const cairo_matrix_t& m, int most, double box[4]);
    // The largest whole scale a sprite's caption may take: the smallest whole scale that fits of the captions of
    // its row (itself and its siblings whose captions are drawn the same way, alone or on their panels, in boxes
    // of the same height at the same height on the screen: a row of tabs or buttons), shown or not, so one row's
    // words read at one size; at least 1 (a caption too long for its box shrinks alone), at most
    // kMaxCaptionScale. Found once per parent and pass.
    int rowScale(const Sprite* sprite);
    // A caption picture in place of the panel: its words over what lies under the sprite, whole glyph pixels
    // kept sharp.
    bool paintCaption(const Sprite* sprite, Image* caption, Size s, double alpha);
    // The word of a button whose picture carries it, on its panel: centred, unless a label lies on the panel
    // where the word would go (a price at one end of the button, as its picture leaves room for): then in the
    // wider free part of the panel beside the label, where it fits there.
    bool paintPanelCaption(const Sprite* sprite, Image* caption, Size s, const PixelBox& panel, double alpha);
    // Draws a caption picture into a device box that captionBox gave.
    void paintCaptionIn(Image* caption, const double box[4], double alpha);
    // The name centred in the panel's box in the 12-point pixel font (one glyph pixel per screen pixel), where it
    // fits with a pixel to spare, lies wholly in the drawing box and meets no real text of the pass and no name
    // drawn before it.
    void paintName(const std::string& name, const PixelBox& panel, const PanelColours& colours, double alpha);
    // The device boxes of the pass's shown text, found once (only passes with placeholder names need them).
    void findText();
    void addText(Node* n);

    // ---- what each panel's texts read on (PainterBackdrops.cpp) ----
    // Which placeholder panel each text of the pass reads on: walking the tree in painting order, a few points
    // along each of its lines take the topmost piece painted before it under them (a picture, a panel or a colour
    // layer at half opacity or more, blended over); where that piece is a panel, the text's luminance is noted
    // for it. Found once, at the pass's first panel.
    struct Piece {
        const Node* node;
        PixelBox box;
        bool panel;  // a placeholder panel
    };
    void findBackdrops();
    void addBackdrops(Node* n, std::vector<Piece>& pieces);
    void addBackdrop(Node* n, const NodeKind& kind, const Affine& w, std::vector<Piece>& pieces);
    // A picture, panel or colour layer that a text painted later reads on where it covers.
    void addPiece(Node* n, const NodeKind& kind, const Affine& w, std::vector<Piece>& pieces);
    // The text's luminance for the panel under each of its points (node space), if the topmost piece there is one.
    void noteReader(const std::vector<Point>& points, double lum, const Affine& w, const std::vector<Piece>& pieces);

    cairo_t* m_cr;
    int m_h;
    bool& m_uniform;
    PixelBox m_canvas;       // the whole canvas
    PixelBox m_box;          // where the painter may draw: the canvas cut by the scissors it is inside
    Node* m_root = nullptr;  // the tree of the pass
    bool m_cutText = false;  // a label's text is cut to its box (filled as shapes under the clip)
    // Device boxes of the pass's real text (found at the first placeholder name) and of the names drawn so far.
    std::vector<PixelBox> m_textBoxes;
    bool m_textFound = false;
    std::vector<PixelBox> m_names;
    // The missing pictures asked for so far (missingPicture).
    std::unordered_map<const Sprite*, MissingPicture> m_missing;
    // The row scale of each captioned sprite of the parents met so far (rowScale).
    std::unordered_map<const Node*, int> m_rowScales;
    // The luminances of the texts that read on each placeholder panel of the pass (found at the first panel).
    std::unordered_map<const Node*, std::vector<double>> m_readOn;
    bool m_backdropsFound = false;
    Color3 m_textColour;  // the colour text is painted in (the source set by setColour)
    double m_textAlpha = 1;
    std::vector<CanvasStamp>& m_stamps;
};

}  // namespace canvas
}  // namespace stage
