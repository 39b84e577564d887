// PNG and JPEG decoding of downloaded pictures on hostile bytes: the engine's image reads the file from memory.
// A decoded picture holds exactly its width x height RGBA pixels within the size limits; a refused one is empty.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "stage/Image.h"
#include "stage/Object.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto image = stage::Ref<stage::Image>::adopt(new stage::Image());
    const bool ok = image->initWithData(data, size);
    if (!ok) {
        if (!image->isEmpty()) std::abort();
        return 0;
    }
    const int w = image->width(), h = image->height();
    if (w <= 0 || h <= 0 || w > stage::Image::kMaxSide || h > stage::Image::kMaxSide ||
        static_cast<std::size_t>(w) * static_cast<std::size_t>(h) > stage::Image::kMaxPixels)
        std::abort();
    if (image->pixels().size() != static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4) std::abort();
    image->pixel(w - 1, h - 1);
    image->pixel(w, h);
    return 0;
}
