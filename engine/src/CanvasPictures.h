#pragma once
// The pictures the canvas's painter draws from, as Cairo surfaces kept between passes (engine internal): each
// picture is converted once, not on every pass that shows it, and a sprite drawn scaled keeps its resampled pixels
// (see Painter::paintScaled).

#include <cairo.h>

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "PixelBox.h"
#include "stage/Image.h"

namespace stage {
namespace canvas {

// Each entry holds its picture, so the address stays its own; an entry whose picture nobody else holds any more
// goes at the next pass.
class PictureStore {
public:
    using Box = PixelBox;
    // Resampled pixels are kept on pages of a canvas's size, each sprite at its own place on the canvas, in a box
    // no other kept sprite of the page shares (the page is clear around it).
    struct Kept {
        cairo_surface_t* page = nullptr;
        Box box;
    };

    PictureStore();

    // The picture's surface, converted on first use (and again when the picture object is filled again).
    cairo_surface_t* surface(Image* img);

    // The kept pixels under `key`, or null; `box` on a canvas of w x h pixels.
    const Kept* findScaled(const std::string& key) const;
    // A clear place for a new entry's box; its pixels are then drawn there by the caller.
    const Kept& addScaled(const std::string& key, Image* img, int w, int h, const Box& box);

    // Drops what belongs to pictures no one else holds.
    void sweep();
    void clear();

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
    void release(const Kept& kept);
    void clearScaled();

    std::unordered_map<const Image*, Converted> m_surfaces;
    std::unordered_map<std::string, Scaled> m_scaled;
    std::map<std::pair<int, int>, std::vector<Page>> m_pages;  // by canvas size
    std::size_t m_pageBytes = 0;
};

PictureStore& pictureStore();

}  // namespace canvas
}  // namespace stage
