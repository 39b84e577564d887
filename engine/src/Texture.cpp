/*
 * Records a texture's key, pixel size and existence flag. The format is copied from an atomic
 * default at construction, so a later change of default leaves existing textures alone.
 */
#include "stage/Texture.h"

#include <atomic>

namespace stage {

namespace {
std::atomic<PixelFormat> g_defaultFormat{PixelFormat::RGBA8888};
}  // namespace

Texture::Texture(std::string key, int pixelWidth, int pixelHeight, bool exists)
    : m_key(std::move(key)),
      m_width(pixelWidth),
      m_height(pixelHeight),
      m_format(g_defaultFormat.load()),
      m_exists(exists) {}

void Texture::setDefaultPixelFormat(PixelFormat f) {
    g_defaultFormat.store(f);
}

PixelFormat Texture::defaultPixelFormat() {
    return g_defaultFormat.load();
}

}  // namespace stage
