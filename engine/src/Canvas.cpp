// The canvas: its pixel buffer, the frame its texture shows, and its passes, each painted by a Painter.

#include "stage/Canvas.h"

#include <cairo.h>

#include <cstring>
#include <utility>

#include "CanvasPixels.h"
#include "Painter.h"
#include "Pictures.h"
#include "stage/FileUtils.h"
#include "stage/Sprite.h"
#include "stage/Texture.h"

namespace stage {

namespace {

// Draws nodes into one Cairo surface while a texture goes on showing the last finished frame. A
// pass runs from begin() or beginWithClear() through drawNode() to end(), which marks the surface
// as the shown frame. The first change after that saves the frame in a second surface, unless it
// has already been converted. Conversion waits until shownPicture() is called through the callback
// registered in init().
int g_canvasSerial = 0;

}  // namespace

Canvas::Canvas() = default;

Canvas::~Canvas() {
    if (m_texture) {
        // The callback registered in init() captures this canvas, so it is withdrawn first, while
        // the texture's key can still be read.
        pictures::forgetCanvas(m_texture->key());
        m_texture->release();
    }
    if (m_surface) cairo_surface_destroy(m_surface);
    if (m_kept) cairo_surface_destroy(m_kept);
}

Canvas* Canvas::create(float width, float height) {
    // Checked before the cast: a size past the int range (or NaN) has no int value. Cairo holds at most 32767.
    constexpr float kMaxSide = 32767;
    // The range is tested as a negated whole because NaN fails each comparison in it; 0.5 is
    // refused, while 100.7 passes and is cut to 100.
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
    // shownPicture() delivers rows bottom first, so the sprite is flipped to show them upright.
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

// Has to run before the surface is drawn on. It acts once per published frame: afterwards the
// state is InKept, so later draws of the same pass return at once.
void Canvas::keepPublished(bool clearing) {
    if (m_shown != Shown::InSurface) return;
    if (!m_kept) m_kept = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, m_w, m_h);
    if (clearing) {
        // The swap saves a copy but leaves old pixels in m_surface, which works because clear()
        // then overwrites every one of them.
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
        m_picture = Ref<Image>::adopt(canvas::imageOf(m_shown == Shown::InSurface ? m_surface : m_kept, true));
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
    // SOURCE replaces the old pixels, alpha included; the default OVER would let them show through
    // a translucent colour.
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
        canvas::Painter(cr, m_h, m_stamps, m_uniform).paint(node);
        cairo_destroy(cr);
    }
    node->visit();
}

// Reads the drawing surface as it stands, so an unfinished pass is included, unlike in
// shownPicture().
Image* Canvas::newImage() const {
    Image* img = canvas::imageOf(m_surface, false);
    img->autorelease();
    return img;
}

bool Canvas::saveToFile(const std::string& name, Image::Format format) const {
    Ref<Image> img = Ref<Image>::adopt(canvas::imageOf(m_surface, false));
    return img->save(FileUtils::shared().writablePath() + name, true, format);
}

void Canvas::setShortcuts(bool on) {
    canvas::g_shortcuts = on;
}

void Canvas::setPlaceholderNames(bool on) {
    canvas::g_placeholderNames = on;
}

bool Canvas::placeholderNames() {
    return canvas::g_placeholderNames;
}

std::uint32_t Canvas::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= m_w || y >= m_h) return 0;
    cairo_surface_flush(m_surface);
    const unsigned char* data = cairo_image_surface_get_data(m_surface);
    const int stride = cairo_image_surface_get_stride(m_surface);
    // y counts from the bottom while rows are stored top first: with a height of 100, y = 0 reads
    // row 99.
    return canvas::unpremultiplied(reinterpret_cast<const std::uint32_t*>(data + (m_h - 1 - y) * stride)[x]);
}

}  // namespace stage
