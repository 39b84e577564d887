#pragma once
// A render texture with a real RGBA pixel buffer. While open (begin ... end), drawNode(n) draws n's subtree in
// software with Cairo: a sprite as its image (or, when there is no image, a flat panel over its on-screen
// rectangle with a one-pixel border and its name where it fits), labels as text, colour layers as fills;
// visibility, z order, anchor, scale, rotation and opacity apply, a node's blend factors blend its quad as GL's
// would (an additive glow adds its light), and a node's scissor (Node::drawClip) cuts its subtree as on the device.
// Every node drawn while open is also recorded as a stamp (node, world position, blend). The canvas's texture
// holds the picture upside down, as a GL render target does, so its sprite is flipped vertically; the picture a
// reader of the texture sees is the one of the last end(), converted from the pixel buffer on its first read.

#include <cstdint>
#include <string>
#include <vector>

#include "stage/Geometry.h"
#include "stage/Image.h"
#include "stage/Node.h"

struct _cairo;
struct _cairo_surface;

namespace stage {

class Sprite;
class Texture;

struct CanvasStamp {
    Node* node = nullptr;  // not retained
    Point world;           // the node's position in world space (its anchor point, or its corner for layers)
    BlendFunc blend;
};

class Canvas : public Node {
public:
    Canvas();
    ~Canvas() override;
    // Sizes are truncated to whole pixels; null for an empty size.
    static Canvas* create(float width, float height);

    int pixelWidth() const { return m_w; }
    int pixelHeight() const { return m_h; }

    void begin();
    // Colour parts 0..1.
    void beginWithClear(float r, float g, float b, float a);
    void end();
    bool isOpen() const { return m_open; }
    void clear(float r, float g, float b, float a);

    // Draws the node's subtree into the canvas when open, then runs its visit (draw hooks) as a frame would.
    void drawNode(Node* node);
    const std::vector<CanvasStamp>& stamps() const { return m_stamps; }
    void clearStamps() { m_stamps.clear(); }

    // The canvas's own sprite (a child, flipped vertically) and texture.
    Sprite* sprite() const { return m_sprite; }
    Texture* texture() const { return m_texture; }
    // The picture as it looks (top row first), autoreleased.
    Image* newImage() const;
    // Under the writable path; false when it could not be written.
    bool saveToFile(const std::string& name, Image::Format format = Image::Format::Png) const;
    // One pixel as 0xRRGGBBAA, (0, 0) at the bottom-left; 0 outside.
    std::uint32_t pixel(int x, int y) const;

    // The painter's shortcuts: text from coverage masks kept between passes, a large scaled sprite from its kept
    // resampled pixels, a colour layer over a canvas of one colour worked out on one pixel. They give the very
    // pixels of drawing the plain way, which false goes back to (to compare the two). On by default, for every
    // canvas.
    static void setShortcuts(bool on);
    // Whether a picture missing from the assets shows its name on its panel (where it fits); on by default, for
    // every canvas.
    static void setPlaceholderNames(bool on);
    static bool placeholderNames();

private:
    bool init(int w, int h);
    void publish();
    // Before the pixel buffer changes: a published frame nobody has read yet moves aside (a whole clear swaps the
    // buffers, any other change copies), so a later read still sees it.
    void keepPublished(bool clearing);
    Image* shownPicture();

    // Where the texture's picture stands.
    enum class Shown { Converted, InSurface, InKept };

    int m_w = 0, m_h = 0;  // pixels
    _cairo_surface* m_surface = nullptr;
    _cairo_surface* m_kept = nullptr;  // the published frame while the buffer is drawn on again; made on first use
    Shown m_shown = Shown::InSurface;
    Ref<Image> m_picture;  // the texture's picture once converted
    bool m_open = false;
    bool m_uniform = false;  // every pixel holds the same value (after a clear, until something else is drawn)
    std::vector<CanvasStamp> m_stamps;
    Texture* m_texture = nullptr;  // retained
    Sprite* m_sprite = nullptr;    // child
};

}  // namespace stage
