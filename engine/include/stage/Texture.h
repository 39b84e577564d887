#pragma once
// A texture: the key it is cached under, its pixel size, the pixel format in force when it was loaded and its
// sampling. There is no GPU; a texture holds no pixels yet.

#include <string>

#include "stage/Object.h"

namespace stage {

enum class PixelFormat { RGBA8888, RGBA4444 };

class Texture : public Object {
public:
    // `exists` is false for the placeholder that stands in for a missing image.
    Texture(std::string key, int pixelWidth, int pixelHeight, bool exists = true);

    // The full path it was loaded from, or the name it was added under.
    const std::string& key() const { return m_key; }
    int pixelWidth() const { return m_width; }
    int pixelHeight() const { return m_height; }
    PixelFormat pixelFormat() const { return m_format; }
    bool exists() const { return m_exists; }

    // Sampling: smooth (linear, the default) or aliased (nearest).
    bool isSmooth() const { return m_smooth; }
    void setAntiAliasTexParameters() { m_smooth = true; }
    void setAliasTexParameters() { m_smooth = false; }

    // Context loss: a reload is counted per texture.
    int reloadCount() const { return m_reloads; }
    void markReloaded() { ++m_reloads; }

    // The format recorded on every texture made from now on (the engine's default texture pixel format).
    static void setDefaultPixelFormat(PixelFormat f);
    static PixelFormat defaultPixelFormat();

private:
    std::string m_key;
    int m_width;   // pixels
    int m_height;  // pixels
    PixelFormat m_format;
    bool m_exists;
    bool m_smooth = true;
    int m_reloads = 0;
};

}  // namespace stage
