// The painter's kept picture surfaces and resampled sprites.

#include "CanvasPictures.h"

#include <algorithm>

#include "CanvasPixels.h"
#include "stage/ResetRegistry.h"

namespace stage {
namespace canvas {

// Keeps two caches of pictures: whole converted surfaces, and resampled sprites laid out on shared
// pages. A sprite is looked up with findScaled(), and on a miss addScaled() reserves its box,
// which the caller then paints. Each entry holds a reference to its picture, so sweep() judges by
// the reference count whether others still use it. The pages own the sprite pixels and entries
// merely point at them, so clearScaled() drops both together.
PictureStore::PictureStore() {
    ResetRegistry::onEngineReset("canvas-pictures", [this] { clear(); });
}

cairo_surface_t* PictureStore::surface(Image* img) {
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

// The pointer stays good only until the entry is dropped, by sweep(), clear() or an addScaled()
// that overruns the page budget.
const PictureStore::Kept* PictureStore::findScaled(const std::string& key) const {
    auto it = m_scaled.find(key);
    return it == m_scaled.end() ? nullptr : &it->second.kept;
}

const PictureStore::Kept& PictureStore::addScaled(const std::string& key, Image* img, int w, int h, const Box& box) {
    std::vector<Page>& pages = m_pages[{w, h}];
    Page* page = nullptr;
    for (Page& p : pages)
        if (std::none_of(p.boxes.begin(), p.boxes.end(), [&](const Box& b) { return b.meets(box); })) {
            page = &p;
            break;
        }
    if (!page) {
        const std::size_t bytes = static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4;
        // With 1024 x 1024 canvases a page takes 4 MiB, so eight fit in the 32 MiB budget; a ninth
        // drops all the kept sprites and starts again.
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

// Scaled entries go first because they hold pictures too. A picture with one scaled copy and no
// other user stands at 2: the first loop brings it down to 1, and only then does the second loop
// let its surface go.
void PictureStore::sweep() {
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

void PictureStore::clear() {
    clearScaled();
    for (auto& entry : m_surfaces) cairo_surface_destroy(entry.second.surface);
    m_surfaces.clear();
}

// Wipes the box to transparent before giving it up, as the next sprite placed there needs a clear
// page. The page itself stays allocated and counted in m_pageBytes, even with no boxes left.
void PictureStore::release(const Kept& kept) {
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

void PictureStore::clearScaled() {
    for (auto& size : m_pages)
        for (Page& p : size.second) cairo_surface_destroy(p.surface);
    m_pages.clear();
    m_scaled.clear();
    m_pageBytes = 0;
}

PictureStore& pictureStore() {
    static PictureStore* s = new PictureStore();
    return *s;
}

}  // namespace canvas
}  // namespace stage
